// The compiled-in images (":/Common/...", ":/Editor/..."): call once before
// the first image is loaded.
#ifndef RESOURCES_IMAGES_ZQIMAGES_H
#define RESOURCES_IMAGES_ZQIMAGES_H

void zqInitImages();

#endif

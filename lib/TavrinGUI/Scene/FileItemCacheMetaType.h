// A storage browser entry and a load selection travel between views as
// named open arguments ("_ItemCache", "_LoadSelector").
#ifndef TAVRINGUI_SCENE_FILEITEMCACHEMETATYPE_H
#define TAVRINGUI_SCENE_FILEITEMCACHEMETATYPE_H

#include <QMetaType>

#include "MMSFunc/config/mmsf_SelectedItemLoaderForZQ.h"
#include "TavrinGUI/Scene/ItemCacheRecords.h"

Q_DECLARE_METATYPE(TAVRIN::FileItemCache)
Q_DECLARE_METATYPE(MMSFUNC::LoadItemSelectorForZQ)

#endif

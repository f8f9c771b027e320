// Where the item lists find a bank's scene or library list: the process's
// facades, or banks a test hands in.
#ifndef TAVRINGUI_SCENE_ITEMCACHESOURCES_H
#define TAVRINGUI_SCENE_ITEMCACHESOURCES_H

namespace MMSFUNC {
class ILibraryList;
class ISceneList;
}  // namespace MMSFUNC

namespace TAVRIN {
namespace itemcache {

struct ListSources {
    MMSFUNC::ISceneList* (*sceneList)(unsigned int bank);
    MMSFUNC::ILibraryList* (*libraryList)(unsigned int bank);
};

// Bank 0 is A, any other bank B; null when the bank has no list.
MMSFUNC::ISceneList* sceneListOf(unsigned int bank);
MMSFUNC::ILibraryList* libraryListOf(unsigned int bank);
// Null puts the facades back.
void setListSources(const ListSources* sources);

}  // namespace itemcache
}  // namespace TAVRIN

#endif

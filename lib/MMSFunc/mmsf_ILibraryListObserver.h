// The one observer of the scene, library and file lists, told of every
// operation from inside it.
#ifndef MMSFUNC_MMSF_ILIBRARYLISTOBSERVER_H
#define MMSFUNC_MMSF_ILIBRARYLISTOBSERVER_H

#include "MMSFunc/mmsf_LibraryAction.h"

namespace MMSFUNC {

class IFileList;
class ILibraryList;
class ISceneList;
class ListItemHandle;

class ILibraryListObserver {
public:
    virtual unsigned int onSceneListOperated(ISceneList* list, const ListItemHandle& item, LIBRARY_ACTION action,
                                             unsigned int factor) = 0;
    virtual unsigned int onLibraryListOperated(ILibraryList* list, const ListItemHandle& item,
                                               LIBRARY_ACTION action, unsigned int factor) = 0;
    virtual unsigned int onFileListOperated(IFileList* list, const ListItemHandle& item, LIBRARY_ACTION action,
                                            unsigned int factor) = 0;
    virtual ~ILibraryListObserver() {}
};

} // namespace MMSFUNC

#endif

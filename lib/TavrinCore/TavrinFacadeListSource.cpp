/*
 * Serves the copy buffer's list requests by forwarding them to the static calls of the library and
 * file list facades, keeping no state of its own.
 */
#include "TavrinCore/TavrinFacadeListSource.h"

#include "MMSFunc/mmsf_ExclusiveFileList.h"
#include "TavrinCore/TavrinFileListFacade.h"
#include "TavrinCore/TavrinLibraryListFacade.h"

namespace TAVRIN {

TavrinFacadeListSource& TavrinFacadeListSource::getInstance()
{
    // Made on the first call, and only once even when several threads arrive together.
    static TavrinFacadeListSource source;
    return source;
}

MMSFUNC::ILibraryList* TavrinFacadeListSource::libraryList(unsigned int category)
{
    return TavrinLibraryListFacade::libraryList(category);
}

MMSFUNC::IFileList* TavrinFacadeListSource::fileList()
{
    return TavrinFileListFacade::fileList();
}

} // namespace TAVRIN

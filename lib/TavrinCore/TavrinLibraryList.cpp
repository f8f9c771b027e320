#include "TavrinCore/TavrinLibraryList.h"

#include "TavrinCore/SyncStatusInfo.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

bool TavrinLibraryList::isOperatable() const
{
    if (isLibraryInitSyncFinished(false) && isLibraryInitSyncFinished(true)) {
        return true;
    }
    (void)WMSG::requestWarningMessage("WMID_LIBRARYOPE_REFUSED");
    return false;
}

}  // namespace TAVRIN

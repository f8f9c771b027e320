/*
 * Publishes one connection's outstanding-sync counts to the console status field and answers
 * whether such counts have all reached zero. Both directions of use build the same kind of text
 * path, resolve it against a field collection that lives for one call, and then pick channels by
 * level: the connection at level 0, the bank at level 2. Nothing is kept between calls, so each
 * query reads the field afresh.
 */
#include "TavrinCore/SyncStatusInfo.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinInternal.h"

#include <string>

namespace TAVRIN {

namespace {

const unsigned int kConsoleStatus = 17;
// Levels: 0 "CommSession", 1 the direction, 2 the bank list.
const unsigned int kConnectionLevel = 0;
const unsigned int kBankLevel = 2;

std::string path(bool fromConsole, const char* list, const char* count)
{
    return std::string("CommSession/DirSync") + (fromConsole ? "From" : "To") + "/" + list + "/" + count;
}

bool initSyncFinished(bool fromConsole, const char* list)
{
    // Declared before the addresses that receive its pointer, so it is destroyed after them.
    MMSFUNC::FieldCollectionForZQ collection;
    MMSFUNC::MMSAddress address;
    if ((address.setAddress(&collection, kConsoleStatus, nullptr, path(fromConsole, list, "InitSyncNum").c_str()) &
         kFailed) != 0 ||
        !address.isValid()) {
        return true;
    }
    // Counts come from the console as they are: no sum, which could wrap to 0.
    for (unsigned int c = 0; c < address.getChNum(kConnectionLevel); ++c) {
        for (unsigned int b = 0; b < address.getChNum(kBankLevel); ++b) {
            // Works on a copy, so the channel counts that bound both loops are asked of an address
            // with no channel chosen.
            MMSFUNC::MMSAddress one(address);
            (void)one.setCh(kConnectionLevel, c);
            (void)one.setCh(kBankLevel, b);
            JVariant value;
            // A read that does not return 0 is skipped, so it cannot hold the answer at
            // unfinished.
            if (one.getValue(value) == 0 && value.toUInt32() != 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool SyncStatusInfo::operator==(const SyncStatusInfo& other) const
{
    for (unsigned int i = 0; i < DIR_NUM; ++i) {
        if (dirs[i] != other.dirs[i]) {
            return false;
        }
    }
    return true;
}

unsigned int SyncStatusInfo::setToMMS(unsigned int connection, bool fromConsole) const
{
    MMSFUNC::FieldCollectionForZQ collection;
    // Indexed by bank; l * 2 picks entry 0 for the scenes and entry 2 for the libraries.
    const char* const lists[] = {"SceneList", "SceneList", "LibraryList", "LibraryList"};
    MMSFUNC::MMSAddress addresses[2][2];  // [scene/library][init/requested]
    // Resolves all four addresses and selects the connection before the first write, so an early
    // return leaves the field untouched.
    for (unsigned int l = 0; l < 2; ++l) {
        for (unsigned int k = 0; k < 2; ++k) {
            MMSFUNC::MMSAddress& address = addresses[l][k];
            const std::string text = path(fromConsole, lists[l * 2], k == 0 ? "InitSyncNum" : "RequestedNum");
            if ((address.setAddress(&collection, kConsoleStatus, nullptr, text.c_str()) & kFailed) != 0 ||
                !address.isValid() || connection >= address.getChNum(kConnectionLevel) ||
                (address.setCh(kConnectionLevel, connection) & kFailed) != 0) {
                return kFailed;
            }
        }
    }
    unsigned int result = 0;
    for (unsigned int d = 0; d < DIR_NUM; ++d) {
        for (unsigned int k = 0; k < 2; ++k) {
            // For LIBRARY_B, d is 3: 3 / 2 picks the library addresses and 3 % 2 picks bank 1.
            MMSFUNC::MMSAddress address(addresses[d / 2][k]);
            (void)address.setCh(kBankLevel, d % 2);
            // Results are gathered with OR, so one failed write does not stop the others but still
            // shows in the return value.
            result |= address.setValue(JVariant(k == 0 ? dirs[d].initSyncNum : dirs[d].requestedNum));
        }
    }
    return (result & kFailed) != 0 ? kFailed : 0;
}

bool isSceneInitSyncFinished(bool fromConsole)
{
    return initSyncFinished(fromConsole, "SceneList");
}

bool isLibraryInitSyncFinished(bool fromConsole)
{
    return initSyncFinished(fromConsole, "LibraryList");
}

}  // namespace TAVRIN

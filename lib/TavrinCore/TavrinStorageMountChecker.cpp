/*
 * Holds the list of storage media and lets file-system operations through. The constructor reads
 * the storage path, which for the shared instance happens at the first getInstance call, so the
 * list has the path set at that moment. After that only setStorageList changes it.
 */
#include "TavrinCore/TavrinStorageMountChecker.h"

#include "TavrinCore/TavrinProductInfo.h"

namespace TAVRIN {

const char* const TavrinStorageMountChecker::kDeviceName = "/dev/pc";

TavrinStorageMountChecker& TavrinStorageMountChecker::getInstance()
{
    static TavrinStorageMountChecker instance;
    return instance;
}

TavrinStorageMountChecker::TavrinStorageMountChecker()
{
    StorageInfo medium;
    medium.deviceName = kDeviceName;
    medium.mountPath = TavrinProductInfo::getInstance().storagePath();
    // An entry that is not valid is left out, so the list can be empty.
    if (medium.isValid()) {
        m_StorageList.push_back(medium);
    }
}

TavrinStorageMountChecker::~TavrinStorageMountChecker() {}

// The callback is not kept, so it need not outlive this call.
uint32_t TavrinStorageMountChecker::initialize(ITavrinStorageMountCallback*)
{
    return 0;
}

uint32_t TavrinStorageMountChecker::finalize()
{
    return 0;
}

uint32_t TavrinStorageMountChecker::dump()
{
    return 0;
}

// Does not read the storage path again; the list stays as it is.
uint32_t TavrinStorageMountChecker::refreshList()
{
    return 0;
}

uint32_t TavrinStorageMountChecker::addMountableItem(const std::string&)
{
    return 0;
}

uint32_t TavrinStorageMountChecker::addFormatableItem(const std::string&)
{
    return 0;
}

uint32_t TavrinStorageMountChecker::getStorageList(std::vector<StorageInfo>& out) const
{
    out = m_StorageList;
    return 0;
}

uint32_t TavrinStorageMountChecker::setStorageList(const std::vector<StorageInfo>& list)
{
    // Replaces the whole list without the validity test of the constructor.
    m_StorageList = list;
    return 0;
}

// Defines one pre and post hook pair. The parameter lists are pasted in as given, so each pre list
// must name a callPost pointer; it may be null, and is otherwise set to 0.
#define TAVRIN_FSW_PASS_HOOK(name, pre, post)          \
    int TavrinStorageMountChecker::hookPre##name pre   \
    {                                                  \
        if (callPost != nullptr) {                     \
            *callPost = 0;                             \
        }                                              \
        return 0;                                      \
    }                                                  \
    int TavrinStorageMountChecker::hookPost##name post \
    {                                                  \
        return 0;                                      \
    }
TAVRIN_FSW_HOOKS(TAVRIN_FSW_PASS_HOOK)
#undef TAVRIN_FSW_PASS_HOOK

#define TAVRIN_FSW_PASS_NOTICE(name)                                 \
    int TavrinStorageMountChecker::hookNotify##name(const char*)     \
    {                                                                \
        return 0;                                                    \
    }
TAVRIN_FSW_NOTICES(TAVRIN_FSW_PASS_NOTICE)
#undef TAVRIN_FSW_PASS_NOTICE

}  // namespace TAVRIN

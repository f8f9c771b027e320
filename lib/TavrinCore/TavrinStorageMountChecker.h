// The process-wide list of storage media. On this system it is one folder,
// the product information's storage path; nothing is mounted or
// unmounted, so the callback is never called and every file-system hook
// lets its operation pass.
#ifndef TAVRINCORE_TAVRINSTORAGEMOUNTCHECKER_H
#define TAVRINCORE_TAVRINSTORAGEMOUNTCHECKER_H

#include "TavrinCore/IFswCallback.h"
#include "TavrinCore/ITavrinStorageMountCallback.h"
#include "TavrinCore/StorageInfo.h"

#include <string>
#include <vector>

namespace TAVRIN {

class TavrinStorageMountChecker : public IFswCallback {
public:
    static const char* const kDeviceName;  // "/dev/pc"

    static TavrinStorageMountChecker& getInstance();

    // Lists the storage path the product information holds now.
    TavrinStorageMountChecker();
    ~TavrinStorageMountChecker() override;

    uint32_t initialize(ITavrinStorageMountCallback* callback);
    uint32_t finalize();
    uint32_t dump();
    uint32_t refreshList();
    uint32_t addMountableItem(const std::string& path);
    uint32_t addFormatableItem(const std::string& path);
    // Replaces out by a copy of the list; 0.
    uint32_t getStorageList(std::vector<StorageInfo>& out) const;
    // This platform mounts nothing: a test stands in its removable media
    // here (and puts the list back). 0.
    uint32_t setStorageList(const std::vector<StorageInfo>& list);

#define TAVRIN_FSW_OVERRIDE_HOOK(name, pre, post) \
    int hookPre##name pre override;               \
    int hookPost##name post override;
    TAVRIN_FSW_HOOKS(TAVRIN_FSW_OVERRIDE_HOOK)
#undef TAVRIN_FSW_OVERRIDE_HOOK

#define TAVRIN_FSW_OVERRIDE_NOTICE(name) int hookNotify##name(const char* path) override;
    TAVRIN_FSW_NOTICES(TAVRIN_FSW_OVERRIDE_NOTICE)
#undef TAVRIN_FSW_OVERRIDE_NOTICE

private:
    TavrinStorageMountChecker(const TavrinStorageMountChecker&) = delete;
    TavrinStorageMountChecker& operator=(const TavrinStorageMountChecker&) = delete;

    std::vector<StorageInfo> m_StorageList;
};

}  // namespace TAVRIN

#endif

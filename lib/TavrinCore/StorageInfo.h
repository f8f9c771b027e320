// One storage medium of the save and load views.
#ifndef TAVRINCORE_STORAGEINFO_H
#define TAVRINCORE_STORAGEINFO_H

#include <string>

namespace TAVRIN {

struct StorageInfo {
    std::string deviceName;
    std::string mountPath;     // where the medium's files lie
    std::string formatDevice;  // empty: cannot be formatted
    // Flag 0 lets the medium be formatted; the others are kept as read.
    bool flags[3] = {true, false, false};

    bool isValid() const { return !deviceName.empty(); }
};

}  // namespace TAVRIN

#endif

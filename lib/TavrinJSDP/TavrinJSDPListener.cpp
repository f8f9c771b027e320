#include "TavrinJSDP/TavrinJSDPListener.h"

#include <string.h>

#include "JSDP/jsdp_api.h"
#include "vsock/vsock.h"

namespace TAVRIN {

TavrinJSDPListener& TavrinJSDPListener::getInstance()
{
    static TavrinJSDPListener instance;
    return instance;
}

unsigned int TavrinJSDPListener::getServices(std::vector<ServiceRecord>& records, const char* type) const
{
    records.clear();
    uint32_t count = 0;
    (void)jsdp_getNumOfHost(&count);
    const size_t typeLength = type != nullptr ? strlen(type) : 0;
    for (uint32_t index = 0; index < count; ++index) {
        static thread_local _JSDP_HOST_INFO info;  // 1.3 KB: kept off the caller's stack
        if (jsdp_getHostInfo(index, &info) != 0) {
            continue;  // the host left in between
        }
        // Exact match: "_jvqx" is another service than "_jvqx-zq".
        if (type != nullptr && (info.nameLength != typeLength || memcmp(info.name, type, typeLength) != 0)) {
            continue;
        }
        try {
            std::vector<std::string> texts;
            if (getExInfo(texts, info.ext, info.extLength) != 0 || texts.size() < 3) {
                continue;
            }
            ServiceRecord record;
            record.name.assign(reinterpret_cast<const char*>(info.name), info.nameLength);
            char address[40] = "";
            (void)vsock_ntop(&info.cpuAddress, address, sizeof address);
            record.ipAddress = address;
            memcpy(record.macAddress, info.macAddress, sizeof record.macAddress);
            record.maker = texts[0];
            record.productName = texts[1];
            record.hostName = texts[2];
            record.status = info.status;
            records.push_back(record);
        } catch (...) {
            continue;
        }
    }
    return 0;
}

}  // namespace TAVRIN

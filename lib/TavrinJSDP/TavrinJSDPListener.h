// Asks the network for services (JSDP role 2) and lists what answered.
#ifndef TAVRINJSDP_TAVRINJSDPLISTENER_H
#define TAVRINJSDP_TAVRINJSDPLISTENER_H

#include "TavrinJSDP/TavrinJSDPAbstract.h"

namespace TAVRIN {

class TavrinJSDPListener : public TavrinJSDPAbstract {
public:
    struct ServiceRecord {
        std::string name;
        std::string ipAddress;
        unsigned char macAddress[6] = {};
        std::string maker;
        std::string productName;
        std::string hostName;
        unsigned char status = 0;
    };

    static TavrinJSDPListener& getInstance();
    unsigned char role() const override { return 2; }

    // The discovered services whose name equals type (all for a null type).
    unsigned int getServices(std::vector<ServiceRecord>& records, const char* type) const;
};

}  // namespace TAVRIN

#endif  // TAVRINJSDP_TAVRINJSDPLISTENER_H

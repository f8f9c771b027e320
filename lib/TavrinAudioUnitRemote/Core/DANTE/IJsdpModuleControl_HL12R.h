// Remote-unit discovery as the card controller drives it, and the observer
// told of every change of the discovered set.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_IJSDPMODULECONTROL_HL12R_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_IJSDPMODULECONTROL_HL12R_H

#include "TavrinJSDP/TavrinJSDPListener.h"

#include <cstdint>
#include <vector>

// Called on the discovery task.
class IJsdpUpdatedObserver {
public:
    virtual ~IJsdpUpdatedObserver() = default;
    virtual uint32_t onJsdpUpdated(bool flag, const TAVRIN::TavrinJSDPListener::ServiceRecord* record) = 0;
};

class IJsdpModuleControl_HL12R {
public:
    virtual ~IJsdpModuleControl_HL12R() = default;

    virtual uint32_t init(const char* name, const char* maker, const char* product) = 0;
    virtual uint32_t term(const char* name) = 0;
    virtual uint32_t start(const char* name, const char* ipAddress, const char* subnetMask,
                           const unsigned char* mac, const char* hostName) = 0;
    virtual uint32_t stop(const char* name) = 0;
    virtual uint32_t getRemoteUnitList(std::vector<TAVRIN::TavrinJSDPListener::ServiceRecord>& records) = 0;
    virtual uint32_t EntryCallback(IJsdpUpdatedObserver& observer) = 0;
    virtual uint32_t ClearCallback(IJsdpUpdatedObserver& observer) = 0;

    // The process-wide discovery object (defined with it).
    static IJsdpModuleControl_HL12R* GetInsJsdpModule_HL12R();
};

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_IJSDPMODULECONTROL_HL12R_H

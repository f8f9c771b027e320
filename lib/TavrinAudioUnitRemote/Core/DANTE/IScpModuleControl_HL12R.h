// The remote-rack SCP client module as the card controller drives it, and
// the observer the card registers for rack device changes.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_ISCPMODULECONTROL_HL12R_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_ISCPMODULECONTROL_HL12R_H

#include "TavrinAudioUnitRemote/Core/DANTE/SlotControlTypes.h"
#include "TavrinJSDP/TavrinJSDPListener.h"
#include "jlib/JHeap.h"

#include <cstdint>
#include <string>

namespace SCPMMS {
class FacadeCollection;
}

// Which rack device value changed.
enum EScpDataIndex : uint32_t {
    SCP_DATA_48V_MASTER = 0,
    SCP_DATA_SYSTEM_STATUS = 1,
    SCP_DATA_SYNC_STATUS = 2,
    SCP_DATA_QUICK_CONFIG_TARGET = 3
};

// Called on the SCP client task when a rack reports a device value.
class IScpParamChangedObserver {
public:
    virtual ~IScpParamChangedObserver() = default;
    virtual uint32_t onScpParamChanged(unsigned char unit, EScpDataIndex index) = 0;
};

class IScpModuleControl_HL12R {
public:
    virtual ~IScpModuleControl_HL12R() = default;

    virtual uint32_t init(const char* name) = 0;
    virtual uint32_t pause(const char* name) = 0;
    virtual uint32_t resume(const char* name) = 0;
    virtual uint32_t term(const char* name) = 0;
    virtual uint32_t setup(JLIB::HeapId heap, SCPMMS::FacadeCollection& facades) = 0;
    virtual uint32_t updateProduct(TAVRIN::SLOT_CONTROL_PRODUCT product) = 0;
    virtual uint32_t enableSessionTarget(const std::string& unitId, const std::string& model,
                                         const std::string& maker, bool isStatic) = 0;
    virtual uint32_t disableSessionTarget(const std::string& unitId, const std::string& model,
                                          const std::string& maker, bool& isStatic) = 0;
    virtual uint32_t disableAllSessionTarget() = 0;
    virtual uint32_t editSessionTargetStatic(const std::string& unitId, const std::string& model,
                                             const std::string& maker, bool isStatic) = 0;
    // port 0xFFFF clears the console input's patch.
    virtual uint32_t setInputPatch(uint8_t channel, uint16_t port, const char* unitId, const char* model) = 0;
    virtual uint32_t setInputPatchExec() = 0;
    virtual uint32_t setOutputPatch(uint8_t channel, uint16_t port, const char* unitId, const char* model,
                                    bool enable) = 0;
    virtual uint32_t setOutputPatchExec() = 0;
    // ipv4: the lowest byte is the first dotted octet.
    virtual uint32_t setNetworkInfo(uint32_t ipv4, const unsigned char mac[6], uint32_t maxSessions) = 0;
    virtual uint32_t getNetworkInfo(uint32_t& ipv4, unsigned char (&mac)[6], uint32_t& maxSessions) = 0;
    virtual uint32_t UpdateJsdpInfo(bool flag, const TAVRIN::TavrinJSDPListener::ServiceRecord* record) = 0;
    virtual uint32_t EntrySCPCtrlModelName(const char* const* names, uint32_t count) = 0;
    virtual uint32_t activateRemoteHACtrl(bool on) = 0;
    virtual uint32_t updateMMSParam() = 0;
    virtual uint32_t recall() = 0;
    // 0 identify, 1 quick config, 2 head-amp cache.
    virtual uint32_t updateCacheParam(uint32_t content) = 0;
    virtual uint32_t EntryCallback(IScpParamChangedObserver& observer) = 0;
    virtual uint32_t ClearCallback(IScpParamChangedObserver& observer) = 0;

    // The process-wide module (defined with the module).
    static IScpModuleControl_HL12R* GetInsScpModule_HL12R();
};

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_ISCPMODULECONTROL_HL12R_H

// What a rack's SCP reports do on the console side: the head-amp rows and
// device tables that the request applicants are started with, their
// adaptors (which write the unit's cache and mark console channels for the
// roll-out, never the tree itself), and the converter between rack input
// ports and console slot input channels through the Dante input patch.
#ifndef TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINREMOTESCPADAPTOR_H
#define TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINREMOTESCPADAPTOR_H

#include "SCPMMS/scpmms_ScpParameter.h"
#include "TavrinAudioUnitRemote/Core/DANTE/IScpModuleControl_HL12R.h"

#include <atomic>
#include <cstdint>

namespace TAVRIN {

class TavrinDantePatchHolder;

// Borrows the patch holder it converts with and never owns it. There is no holder before init() or
// after clear(), so a conversion has to read the pointer once and cope with null.
class TavrinHACtrl_SCPSubAddressConverter : public SCPMMS::ISubAddressConverter {
public:
    static const bool k_uLAvailablePortTable[64];
    // Console channel indexes run from 0 to 63, so 64 can end a channel list without being
    // mistaken for an entry.
    static constexpr uint32_t kListEnd = 64;

    TavrinHACtrl_SCPSubAddressConverter() : m_holder(nullptr) {}
    uint32_t init(TavrinDantePatchHolder& holder)
    {
        // Keeps the address, not a copy: the holder has to stay alive until clear() has run and
        // conversions already under way have finished.
        m_holder.store(&holder);
        return 0;
    }
    uint32_t clear()
    {
        m_holder.store(nullptr);
        return 0;
    }

    bool isValid(uint32_t x, uint32_t y, uint32_t position) const override;
    uint32_t scp2mms(uint32_t& xOut, uint32_t& yOut, uint32_t x, uint32_t y, uint32_t position) const override;
    // Console channel to rack port; the last argument is the unit index.
    uint32_t mms2scp(uint32_t& xOut, uint32_t& yOut, uint32_t x, uint32_t y, uint32_t unit) const override;
    // The console channels patched from a rack port into list (64 ends it).
    uint32_t scpXAddr2mmsChVector(unsigned char* list, uint32_t port, uint32_t unit) const;

private:
    // Atomic so that init() and clear() can switch the holder while a const conversion runs on
    // another thread. This covers the pointer alone, not the contents of the holder.
    std::atomic<TavrinDantePatchHolder*> m_holder;
};

// Common base of the device-row adaptors. It overrides the exception-adaptor interface, so a
// derived class needs to replace only setValue(), and it adds one observer slot per object.
class TavrinRemoteSCP_AudioUnitInfoAdaptor : public SCPMMS::IParameterAdaptorException {
public:
    TavrinRemoteSCP_AudioUnitInfoAdaptor() : m_observer(nullptr) {}
    ~TavrinRemoteSCP_AudioUnitInfoAdaptor() override {}

    uint32_t setValue(uint8_t factor, const char* name, uint32_t x, uint32_t y, const JVariant& value) const override;
    uint32_t setRatio(uint8_t factor, const char* name, uint32_t x, uint32_t y, uint32_t ratio,
                      uint32_t resolution) const override;
    uint32_t incDec(uint8_t factor, const char* name, uint32_t x, uint32_t y, int32_t delta, uint32_t fineness,
                    uint32_t speed) const override;
    uint32_t setText(uint8_t factor, const char* name, uint32_t x, uint32_t y,
                     const SCPMMS::JString& text) const override;
    uint32_t setAttrib(SCP::ScpAddressAttrib& attrib, const char* name) const override;
    uint32_t getValue(JVariant& value, const char* name, uint32_t x, uint32_t y) const override;
    uint32_t getRatio(uint32_t& ratio, uint32_t resolution, const char* name, uint32_t x, uint32_t y) const override;
    uint32_t getText(SCPMMS::JString& text, const char* name, uint32_t x, uint32_t y) const override;
    uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, const char* name) const override;
    bool isChangedParam(uint8_t& factor, uint32_t& x, uint32_t& y, const char* name) const override;
    // The slot is a member, not shared between adaptors, so an observer that wants several device
    // rows has to be registered with each of their adaptors. One adaptor holds one observer at a
    // time, and that observer has to outlive its registration.
    virtual uint32_t EntryCallback(IScpParamChangedObserver& observer);
    virtual uint32_t ClearCallback(IScpParamChangedObserver& observer);
    // Const so that the const setValue() overrides can call it.
    virtual uint32_t ExecCallback(uint32_t unit, EScpDataIndex index) const;

private:
    // Registered from the card's thread while the SCP task reports.
    std::atomic<IScpParamChangedObserver*> m_observer;
};

// Declares a class that differs from the base in setValue() alone. The macro closes the class
// itself, which is why the uses below carry no semicolon, and each setValue() still needs its own
// definition outside the class.
#define ZQ_RACK_DEVICE_ADAPTOR(Name)                                                                          \
    class Name : public TavrinRemoteSCP_AudioUnitInfoAdaptor {                                                \
    public:                                                                                                   \
        uint32_t setValue(uint8_t factor, const char* name, uint32_t x, uint32_t y,                           \
                          const JVariant& value) const override;                                              \
    };
// These eight classes stand in the order of the device numbers in ERackScpAddress, from
// RACK_SCP_EXEC_MODE (2) to RACK_SCP_QUICK_CONFIG_TARGET (9).
ZQ_RACK_DEVICE_ADAPTOR(TavrinAdaptor_IO_Dev_ExecMode)
ZQ_RACK_DEVICE_ADAPTOR(TavrinAdaptor_IO_Dev_Identify)
ZQ_RACK_DEVICE_ADAPTOR(TavrinAdaptor_IO_Dev_MuteOn)
ZQ_RACK_DEVICE_ADAPTOR(TavrinAdaptor_IO_Dev_SystemStatus)
ZQ_RACK_DEVICE_ADAPTOR(TavrinAdaptor_IO_Dev_SyncStatus)
ZQ_RACK_DEVICE_ADAPTOR(TavrinAdaptor_IO_Dev_48VMasterOn)
ZQ_RACK_DEVICE_ADAPTOR(TavrinAdaptor_QVI_QuickConfig_Status)
ZQ_RACK_DEVICE_ADAPTOR(TavrinAdaptor_QVI_QuickConfig_Target)
#undef ZQ_RACK_DEVICE_ADAPTOR

class TavrinRemoteSCP_MMSAdaptor : public SCPMMS::ParameterAdaptor {};

// One declaration of the setValue() and getValue() pair for the four head-amp classes, so their
// signatures cannot drift apart; override makes the build fail if they no longer fit the base
// interface.
#define ZQ_RACK_HEAD_AMP_OVERRIDES                                                                               \
    uint32_t setValue(DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr, uint8_t factor,          \
                      const Expression::IExpression* expression, const Expression::PrmAttribute& attrib,        \
                      const JVariant& value) const override;                                                    \
    uint32_t getValue(JVariant& value, DeviceControl::IFacade* facade, const SCPMMS::MMSAddrInfo& addr) const override;

// Head-amp reports while the association fills the cache only.
class TavrinRemoteSCP_CacheAdaptorBase : public TavrinRemoteSCP_MMSAdaptor {
public:
    explicit TavrinRemoteSCP_CacheAdaptorBase(int unit = 0) : m_unit(unit) {}
    void setUnit(int unit) { m_unit = unit; }

protected:
    int m_unit;
};

class TavrinAdaptor_IO_InCh_HAGainCache : public TavrinRemoteSCP_CacheAdaptorBase {
public:
    using TavrinRemoteSCP_CacheAdaptorBase::TavrinRemoteSCP_CacheAdaptorBase;
    ZQ_RACK_HEAD_AMP_OVERRIDES
};

class TavrinAdaptor_IO_InCh_48VOnCache : public TavrinRemoteSCP_CacheAdaptorBase {
public:
    using TavrinRemoteSCP_CacheAdaptorBase::TavrinRemoteSCP_CacheAdaptorBase;
    ZQ_RACK_HEAD_AMP_OVERRIDES
};

// Head-amp reports of a running rack: cache, then roll-out marks.
class TavrinRemoteSCP_RolloutAdaptorBase : public TavrinRemoteSCP_MMSAdaptor {
public:
    // Has to run before reports arrive: both fields are plain, not atomic, so changing them while
    // another thread reads them in setValue() would be a data race. The converter is borrowed and
    // must outlive its use here.
    uint32_t setup(unsigned char unit, const TavrinHACtrl_SCPSubAddressConverter* converter)
    {
        m_unit = unit;
        m_converter = converter;
        return 0;
    }

protected:
    unsigned char m_unit = 255;
    const TavrinHACtrl_SCPSubAddressConverter* m_converter = nullptr;
};

class TavrinAdaptor_IO_InCh_HAGainMMS : public TavrinRemoteSCP_RolloutAdaptorBase {
public:
    ZQ_RACK_HEAD_AMP_OVERRIDES
};

class TavrinAdaptor_IO_InCh_48VOnMMS : public TavrinRemoteSCP_RolloutAdaptorBase {
public:
    ZQ_RACK_HEAD_AMP_OVERRIDES
};
#undef ZQ_RACK_HEAD_AMP_OVERRIDES

// Rack SCP parameter numbers: the two head-amp rows, then the device rows.
enum ERackScpAddress : uint32_t {
    // These numbers go to the rack as they are: the mute release sends RACK_SCP_MUTE, that is 4,
    // through sendSET(). Renumbering would address a different parameter, so the values are
    // written out and not left to the order of the list.
    RACK_SCP_HA_GAIN = 0,
    RACK_SCP_48V = 1,
    RACK_SCP_EXEC_MODE = 2,
    RACK_SCP_IDENTIFY = 3,
    RACK_SCP_MUTE = 4,
    RACK_SCP_SYSTEM_STATUS = 5,
    RACK_SCP_SYNC_STATUS = 6,
    RACK_SCP_48V_MASTER = 7,
    RACK_SCP_QUICK_CONFIG_STATUS = 8,
    RACK_SCP_QUICK_CONFIG_TARGET = 9
};

uint32_t initTavrinRackIOHACtrlParameterSet();
uint32_t changeTavrinRackIOHACtrlParameterSet(bool useCache, uint32_t unit);
const SCPMMS::ParameterItem* getTavrinRackIOHACtrlScpParameterItemTable(uint32_t unit);
uint32_t getTavrinRackIOHACtrlScpParameterItemTableSize();
TavrinHACtrl_SCPSubAddressConverter* getTavrinRackIOHACtrlSubAddressConverter();
uint32_t setupSubAddressConverter(uint32_t unit, TavrinDantePatchHolder& holder);
uint32_t throwAwaySubAddressConverter(uint32_t unit);
const SCPMMS::ParameterItemException* getTavrinWqProductsSetupScpParameterItemTable();
uint32_t getTavrinWqProductsSetupScpParameterItemTableSize();
const SCPMMS::ParameterItemException* getTavrinQvi2412ESetupScpParameterItemTable();
uint32_t getTavrinQvi2412ESetupScpParameterItemTableSize();
// The entries are fixed but the adaptors behind them are not const, which lets a caller register
// an observer on each through EntryCallback().
TavrinRemoteSCP_AudioUnitInfoAdaptor* const* getTavrinQvi2412ESetupAdaptorTable();
uint32_t getTavrinQvi2412ESetupAdaptorTableSize();

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINREMOTESCPADAPTOR_H

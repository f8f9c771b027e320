// What the server reaches of the device: the parameter set, the meter set
// and the device controller, each with harmless defaults, and the two
// callbacks by which they report back.
#ifndef SCP_SCPDEVICE_H
#define SCP_SCPDEVICE_H

#include "SCPServer/ScpCore/ScpAttrib.h"
#include "SCPServer/ScpCore/ScpUnicodeStringTable.h"
#include "jlib/JVariant.h"

namespace SCP {

class IScpParameterCallback {
public:
    enum SSChangeReason {
        SS_RECALL_START = 0,
        SS_RECALL_END = 1,
        SS_STORE_END = 2,
        SS_EDIT_END = 3,
        SS_RELOADED = 4,
    };
    virtual uint32_t onParameterChanged(uint8_t factor, uint32_t index, uint32_t x, uint32_t y) = 0;
    virtual uint32_t onFoundDirty(uint8_t factor, uint32_t index, uint32_t x, uint32_t y) = 0;
    virtual uint32_t onFoundDirtyWithTarget(uint8_t factor, uint32_t index, uint32_t x, uint32_t y) = 0;
    virtual uint32_t onSnapshotChanged(uint8_t factor, const ScpString& category, uint32_t number,
                                       SSChangeReason reason) = 0;
    virtual ~IScpParameterCallback() {}
};

class IScpDeviceCallback {
public:
    virtual uint32_t onDeviceStatusChanged(const wchar_t* name, const wchar_t* value) = 0;
    virtual ~IScpDeviceCallback() {}
};

class ScpParameter {
public:
    ScpParameter() : m_pCallback(nullptr) {}
    virtual ~ScpParameter() {}
    virtual uint32_t initialize(IScpParameterCallback* callback)
    {
        m_pCallback = callback;
        return 0;
    }
    virtual uint32_t getIndexFromAddress(uint32_t& index, const ScpString& address) const;
    virtual uint32_t getAddress(ScpString& address, uint32_t index) const;
    virtual uint32_t getAddressNum() const { return 0; }
    virtual uint32_t setAddressNum(int) { return 0; }
    virtual uint32_t setValue(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, const JVariant& value);
    virtual uint32_t setRatio(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, uint32_t ratio,
                              uint32_t resolution);
    virtual uint32_t incDec(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, int32_t delta, uint32_t fineness,
                            uint32_t speed);
    virtual uint32_t setText(uint8_t factor, uint32_t index, uint32_t x, uint32_t y, const ScpString& text);
    virtual uint32_t setAttrib(ScpAddressAttrib& attrib, uint32_t index);
    virtual uint32_t getValue(uint8_t factor, JVariant& value, uint32_t index, uint32_t x, uint32_t y) const;
    virtual uint32_t getRatio(uint8_t factor, uint32_t& ratio, uint32_t resolution, uint32_t index, uint32_t x,
                              uint32_t y) const;
    virtual uint32_t getText(uint8_t factor, ScpString& text, uint32_t index, uint32_t x, uint32_t y) const;
    virtual uint32_t getAttrib(ScpAddressAttrib& attrib, uint32_t index) const;
    virtual uint32_t checkDirty(uint32_t& count);
    virtual uint32_t getSnapshotNum(const ScpString& category) const;
    virtual uint32_t setSnapshotNum(const ScpString& category, uint32_t number);
    virtual uint32_t getSnapshotAttrib(ScpSnapshotAttrib& attrib, const ScpString& category, uint32_t index) const;
    virtual uint32_t setSnapshotAttrib(ScpSnapshotAttrib& attrib, const ScpString& category, uint32_t index);
    virtual uint32_t getCurrentSnapshot(uint32_t& index, bool& flag, const ScpString& category) const;
    virtual uint32_t setCurrentSnapshot(uint32_t& index, bool flag, uint8_t factor, const ScpString& category);
    virtual uint32_t recallSnapshot(uint8_t factor, const ScpString& category, uint32_t index);
    virtual uint32_t updateSnapshot(uint8_t factor, const ScpString& category, uint32_t index);

    IScpParameterCallback* callback() const { return m_pCallback; }

protected:
    IScpParameterCallback* m_pCallback;
};

class ScpMeterAttrib;

class ScpMeter {
public:
    virtual ~ScpMeter() {}
    virtual uint32_t initialize() { return 0; }
    virtual uint32_t getIndexFromAddress(uint32_t&, const ScpString&) const { return 0; }
    virtual uint32_t getAddress(ScpString&, uint32_t) const { return 0; }
    virtual uint32_t getAddressNum() const { return 0; }
    virtual uint32_t getMeters(const uint8_t*&, uint32_t&, uint32_t) const { return 0; }
    virtual uint32_t getAttrib(ScpMeterAttrib&, uint32_t) const { return 0; }
};

class ScpDeviceController {
public:
    ScpDeviceController() : m_pCallback(nullptr) {}
    virtual ~ScpDeviceController() {}
    virtual uint32_t initialize(IScpDeviceCallback* callback)
    {
        m_pCallback = callback;
        return 0;
    }
    virtual uint32_t getDeviceInfo(ScpString&, const ScpString&) const { return 0; }
    virtual uint32_t getDeviceStatus(ScpString&, const ScpString&) const { return 0; }
    virtual uint32_t changeDeviceMode(const ScpString&) { return 0; }
    virtual uint32_t runEvent(const ScpString&, const ScpUnicodeStringTable&) { return 0; }

    IScpDeviceCallback* callback() const { return m_pCallback; }

protected:
    IScpDeviceCallback* m_pCallback;
};

}  // namespace SCP

#endif  // SCP_SCPDEVICE_H

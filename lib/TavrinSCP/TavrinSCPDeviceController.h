// What the console answers to "devinfo", "devstatus", "devmode" and
// "event": parameters of the Property field, fixed texts, the model in use,
// and the scene-step events.
#ifndef TAVRINSCP_TAVRINSCPDEVICECONTROLLER_H
#define TAVRINSCP_TAVRINSCPDEVICECONTROLLER_H

#include "SCPServer/ScpCore/ScpDevice.h"

namespace TAVRIN {

class SCPEventDataItem {
public:
    SCPEventDataItem(const wchar_t* id, int kind, int dataSize) : m_id(id), m_kind(kind), m_dataSize(dataSize) {}
    virtual ~SCPEventDataItem() {}
    const wchar_t* eventID() const { return m_id; }
    int eventKind() const { return m_kind; }
    int dataSize() const { return m_dataSize; }

private:
    const wchar_t* m_id;
    int m_kind;  // 0 next scene, 1 previous scene
    int m_dataSize;
    const void* m_descriptor = nullptr;
};

class TavrinSCPEventDataTable {
public:
    static const SCPEventDataItem* getEventDataItem(const SCP::ScpString& id);
};

class TavrinSCPDeviceController : public SCP::ScpDeviceController {
public:
    uint32_t initialize(SCP::IScpDeviceCallback* callback) override;
    uint32_t getDeviceInfo(SCP::ScpString& text, const SCP::ScpString& tag) const override;
    uint32_t getDeviceStatus(SCP::ScpString& text, const SCP::ScpString& tag) const override;
    uint32_t changeDeviceMode(const SCP::ScpString& mode) override;
    uint32_t runEvent(const SCP::ScpString& id, const SCP::ScpUnicodeStringTable& data) override;
    uint32_t start();
    uint32_t stop();
};

}  // namespace TAVRIN

#endif  // TAVRINSCP_TAVRINSCPDEVICECONTROLLER_H

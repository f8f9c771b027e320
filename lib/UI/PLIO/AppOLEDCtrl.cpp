#include "UI/PLIO/AppOLEDCtrl.h"

#include <algorithm>
#include <new>

namespace PLIO {

namespace {

unsigned int oledBytes(unsigned char* buffer, unsigned long room, unsigned long* written, unsigned long size,
                       unsigned char first, unsigned char second)
{
    if (buffer == nullptr) {
        return 0x80000000u;
    }
    if (room < size) {
        return 0x80000001u;
    }
    buffer[0] = first;
    if (size > 1) {
        buffer[1] = second;
    }
    if (written != nullptr) {
        *written = size;
    }
    return 0;
}

}  // namespace

unsigned int PLIOOLEDCtrl_SetContrast(unsigned char* buffer, unsigned long room, unsigned long* written,
                                      unsigned char contrast)
{
    return oledBytes(buffer, room, written, 1, contrast, 0);
}

unsigned int PLIOOLEDCtrl_SetModuleSleep(unsigned char* buffer, unsigned long room, unsigned long* written,
                                         unsigned char sleep)
{
    return oledBytes(buffer, room, written, 1, sleep, 0);
}

unsigned int PLIOOLEDCtrl_SetControlerMode(unsigned char* buffer, unsigned long room, unsigned long* written,
                                           unsigned char mode, unsigned char parameter)
{
    return oledBytes(buffer, room, written, 2, mode, parameter);
}

AppOLEDCtrl::AppOLEDCtrl(unsigned long displays)
    : AbstractApp(kBlock),
      m_Pending(0),
      m_Count(displays),
      m_Records(displays, OLEDCtrl{kUnassigned, 0x7F, 0, 0, 0}),
      m_Elements(displays, nullptr)
{
}

AppOLEDCtrl::~AppOLEDCtrl()
{
    leaveStack();
    for (HUISYSTEM::AppOLEDCtrlElement* element : m_Elements) {
        delete element;
    }
}

AppOLEDCtrl::OLEDCtrl* AppOLEDCtrl::find(unsigned long display)
{
    for (OLEDCtrl& record : m_Records) {
        if (record.number == display) {
            return &record;
        }
    }
    return nullptr;
}

HUISYSTEM::AppOLEDCtrlElement* AppOLEDCtrl::getElement(unsigned short display)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (display == kUnassigned || find(display) != nullptr) {
        return nullptr;
    }
    auto record =
        std::find_if(m_Records.begin(), m_Records.end(), [](const OLEDCtrl& r) { return r.number == kUnassigned; });
    auto slot = std::find(m_Elements.begin(), m_Elements.end(), nullptr);
    if (record == m_Records.end() || slot == m_Elements.end()) {
        return nullptr;
    }
    HUISYSTEM::AppOLEDCtrlElement* element =
        new (std::nothrow) HUISYSTEM::AppOLEDCtrlElement(static_cast<unsigned char>(display), this);
    if (element == nullptr) {
        return nullptr;
    }
    *slot = element;
    record->number = display;
    std::stable_sort(m_Records.begin(), m_Records.end(),
                     [](const OLEDCtrl& a, const OLEDCtrl& b) { return a.number < b.number; });
    return element;
}

unsigned int AppOLEDCtrl::setOLEDLibrary(HUISYSTEM::IOLEDCtrl* library)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    for (HUISYSTEM::AppOLEDCtrlElement* element : m_Elements) {
        if (element != nullptr) {
            (void)element->setOLEDLibrary(library);
        }
    }
    return 0;
}

template <typename Change>
bool AppOLEDCtrl::change(unsigned long display, unsigned char bit, Change apply)
{
    if (display >= m_Count) {
        return false;
    }
    HUISYSTEM::PNLMutexLocker lock(mutex());
    OLEDCtrl* record = find(display);
    if (record == nullptr) {
        return false;
    }
    if (apply(*record)) {
        m_Pending |= bit;
        (void)updatePanel();
    }
    return true;
}

bool AppOLEDCtrl::setOLEDContrast(unsigned long display, unsigned char contrast)
{
    return change(display, PENDING_CONTRAST, [contrast](OLEDCtrl& r) {
        const bool differs = r.contrast != contrast;
        r.contrast = contrast;
        return differs;
    });
}

bool AppOLEDCtrl::setOLEDModuleSleep(unsigned long display, unsigned char sleep)
{
    return change(display, PENDING_SLEEP, [sleep](OLEDCtrl& r) {
        const bool differs = r.sleep != sleep;
        r.sleep = sleep;
        return differs;
    });
}

bool AppOLEDCtrl::setOLEDCtrlMode(unsigned long display, unsigned char mode, unsigned char parameter)
{
    // The mode goes out at every call.
    return change(display, PENDING_MODE, [mode, parameter](OLEDCtrl& r) {
        r.mode = mode;
        r.parameter = parameter;
        return true;
    });
}

bool AppOLEDCtrl::eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                                     unsigned char const*, unsigned long, unsigned char& flags)
{
    flags = CoreStack::FLAG_MORE;
    if (send == nullptr || sendCapacity == 0) {
        return true;
    }
    const struct {
        unsigned char bit;
        unsigned char command;
    } order[] = {{PENDING_CONTRAST, 0x10}, {PENDING_SLEEP, 0x11}, {PENDING_MODE, 0x80}};
    for (const auto& row : order) {
        if ((m_Pending & row.bit) == 0) {
            continue;
        }
        unsigned long at = 0;
        send[at++] = row.command;
        bool visited = true;
        // Every assigned display in number order carries its setting.
        for (const OLEDCtrl& record : m_Records) {
            if (record.number >= m_Count) {
                continue;
            }
            unsigned long written = 0;
            unsigned int result = 0;
            if (row.bit == PENDING_CONTRAST) {
                result = PLIOOLEDCtrl_SetContrast(send + at, sendCapacity - at, &written, record.contrast);
            } else if (row.bit == PENDING_SLEEP) {
                result = PLIOOLEDCtrl_SetModuleSleep(send + at, sendCapacity - at, &written, record.sleep);
            } else {
                result = PLIOOLEDCtrl_SetControlerMode(send + at, sendCapacity - at, &written, record.mode,
                                                       record.parameter);
            }
            if (result == 0x80000001u) {
                visited = false;
                break;
            }
            if (result != 0) {
                return false;
            }
            at += written;
        }
        if (visited) {
            m_Pending &= static_cast<unsigned char>(~row.bit);
        }
        if (at > 1) {
            sendLength = at;
            break;
        }
        if (!visited) {
            break;
        }
    }
    flags = 0;
    if (m_Pending != 0) {
        // The others follow in the next calls.
        flags = CoreStack::FLAG_MORE;
    }
    return true;
}

}  // namespace PLIO

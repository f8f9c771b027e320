/*
 * Keeps one brightness per LCD and sends the values of the registered LCDs together in one frame.
 * getElement claims a record and an element slot under the mutex; setLcdBackLight stores a changed
 * value, raises m_Pending and asks for an update; eventCommunication then builds the frame and
 * clears the flag. eventReset raises the same flag, so a restart follows the same path as a
 * change. Records stay sorted by LCD number because the frame carries brightness values without
 * their numbers.
 */
#include "UI/PLIO/AppLcd.h"

#include "UI/PLIO/CommandBytes.h"

#include <algorithm>
#include <new>

namespace PLIO {

unsigned int PLIOLcdBackLigth_SetBrightness(unsigned char* buffer, unsigned long available, unsigned long* written,
                                            unsigned char brightness)
{
    return detail::encodeOneByte(buffer, available, written, brightness);
}

// Both vectors get their full size here, with each record free at brightness 255, so registering
// fills places and never grows them.
AppLcd::AppLcd(unsigned long count)
    : AbstractApp(kBlock), m_Count(count), m_Pending(false), m_Records(count, LCD{kFree, 255}),
      m_Elements(count, nullptr)
{
}

AppLcd::~AppLcd()
{
    // Unfilled slots still hold nullptr, which delete ignores.
    leaveStack();
    for (HUISYSTEM::AppLcdElement* element : m_Elements) {
        delete element;
    }
}

AppLcd::LCD* AppLcd::find(unsigned long lcd)
{
    for (LCD& record : m_Records) {
        if (record.number == lcd) {
            return &record;
        }
    }
    return nullptr;
}

HUISYSTEM::AppLcdElement* AppLcd::getElement(unsigned short lcd)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // kFree marks an unused record, so it cannot be registered as a number itself.
    if (lcd == kFree || find(lcd) != nullptr) {
        return nullptr;
    }
    auto record = std::find_if(m_Records.begin(), m_Records.end(), [](const LCD& r) { return r.number == kFree; });
    auto slot = std::find(m_Elements.begin(), m_Elements.end(), nullptr);
    if (record == m_Records.end() || slot == m_Elements.end()) {
        return nullptr;
    }
    HUISYSTEM::AppLcdElement* element = new (std::nothrow) HUISYSTEM::AppLcdElement(lcd, this);
    if (element == nullptr) {
        return nullptr;
    }
    *slot = element;
    record->number = lcd;
    // Sorting moves records, so the iterator may now point at another LCD; that is why the
    // brightness is looked up by number afterwards. Registering 3 and then 1 gives 1, 3, 0xFFFF.
    std::stable_sort(m_Records.begin(), m_Records.end(), [](const LCD& a, const LCD& b) { return a.number < b.number; });
    (void)element->setBrightness(find(lcd)->brightness);
    return element;
}

bool AppLcd::setLcdBackLight(unsigned long lcd, unsigned char brightness)
{
    if (lcd >= m_Count) {
        return false;
    }
    HUISYSTEM::PNLMutexLocker lock(mutex());
    LCD* record = find(lcd);
    if (record == nullptr) {
        return false;
    }
    if (record->brightness != brightness) {
        record->brightness = brightness;
        m_Pending = true;
        (void)updatePanel();
    }
    return true;
}

bool AppLcd::eventReset(bool)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // A board that restarted shows its default brightness until told.
    for (const LCD& record : m_Records) {
        // One registered LCD in range is enough to stop, since a single frame covers them all.
        if (record.number < m_Count) {
            m_Pending = true;
            (void)updatePanel();
            break;
        }
    }
    return true;
}

bool AppLcd::eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                                unsigned char const*, unsigned long, unsigned char& flags)
{
    flags = CoreStack::FLAG_MORE;
    if (send == nullptr || sendCapacity == 0) {
        return true;
    }
    unsigned long at = 0;
    if (m_Pending) {
        send[at++] = 0x10;
        // Every registered LCD in number order, not only the first.
        for (const LCD& record : m_Records) {
            if (record.number >= m_Count) {
                continue;
            }
            unsigned long written = 0;
            if (PLIOLcdBackLigth_SetBrightness(send + at, sendCapacity - at, &written, record.brightness) != 0) {
                break;
            }
            at += written;
        }
        m_Pending = false;
    }
    // With only the command byte written there is no brightness to send, and sendLength stays
    // untouched.
    if (at >= 2) {
        sendLength = at;
    }
    flags = 0;
    return true;
}

}  // namespace PLIO

/*
 * Turns the touch reports of a received block into touch points for the GUI and notifications for
 * elements. eventCommunication hands the bytes to eventRecv, which decodes them report by report,
 * stores each in the record of its touch id and passes the point to the sender. One send and one
 * updateElement then close the block. A record belongs to a touch id only once getElement has
 * claimed it, so reports for unclaimed ids are dropped. The sender may not be ready at
 * construction, so its setup is tried again with each block until it succeeds.
 */
#include "UI/PLIO/AppTouchPanel.h"

#include "UI/GUIWidget/HUITouchPanelEventSender.h"
#include "UI/PLIO/CommandBytes.h"

#include <algorithm>
#include <new>

namespace PLIO {


// Nothing is written until all pointers and the nine-byte length have been checked. The first byte
// packs three fields: 0x93 gives upperBits 2, kind 1 and touchId 3. The next three bytes hold two
// 12-bit coordinates: 0x12 0x34 0x56 gives x 0x123 and y 0x456. The time stamp is four bytes,
// highest first.
unsigned int PLIOTouchPanel_GetTouchEvent(const unsigned char* source, unsigned long length, unsigned long* used,
                                          unsigned char* upperBits, unsigned char* touchId, unsigned char* kind,
                                          unsigned short* x, unsigned short* y, unsigned char* pressure,
                                          int* timeStamp)
{
    if (source == nullptr || used == nullptr || upperBits == nullptr || touchId == nullptr || kind == nullptr ||
        x == nullptr || y == nullptr || pressure == nullptr || timeStamp == nullptr) {
        return 0x80000000u;
    }
    if (length < 9) {
        return 0x80000001u;
    }
    *upperBits = static_cast<unsigned char>(source[0] >> 6);
    *kind = static_cast<unsigned char>((source[0] >> 4) & 0x03);
    *touchId = static_cast<unsigned char>(source[0] & 0x0F);
    *x = static_cast<unsigned short>(source[1] << 4 | source[2] >> 4);
    *y = static_cast<unsigned short>((source[2] & 0x0F) << 8 | source[3]);
    *pressure = source[4];
    *timeStamp = static_cast<int>(static_cast<unsigned int>(source[5]) << 24 | static_cast<unsigned int>(source[6]) << 16 |
                                  static_cast<unsigned int>(source[7]) << 8 | source[8]);
    *used = 9;
    return 0;
}

unsigned int PLIOTouchPanel_SetNumOfDetectTouch(unsigned char* b, unsigned long a, unsigned long* w, unsigned char v)
{
    return detail::encodeOneByte(b, a, w, v);
}

unsigned int PLIOTouchPanel_SetTouchSensitivity(unsigned char* b, unsigned long a, unsigned long* w, unsigned char v)
{
    return detail::encodeOneByte(b, a, w, v);
}

// Packs the coordinates the way PLIOTouchPanel_GetTouchEvent unpacks them, behind the value byte:
// x 0x123 and y 0x456 become 0x12 0x34 0x56. Only the low 12 bits of each survive.
unsigned int PLIOTouchPanel_SetCoordinateTouchPanel(unsigned char* buffer, unsigned long available,
                                                    unsigned long* written, unsigned char value, unsigned short x,
                                                    unsigned short y)
{
    if (buffer == nullptr) {
        return 0x80000000u;
    }
    if (available < 4) {
        return 0x80000001u;
    }
    buffer[0] = value;
    buffer[1] = static_cast<unsigned char>(x >> 4);
    buffer[2] = static_cast<unsigned char>((x & 0x0F) << 4 | ((y >> 8) & 0x0F));
    buffer[3] = static_cast<unsigned char>(y);
    // Unlike the decoder's used, this output is optional.
    if (written != nullptr) {
        *written = 4;
    }
    return 0;
}

AppTouchPanel::AppTouchPanel(unsigned long count)
    : AbstractApp(kBlock),
      m_Records(count, TouchEvent{nullptr, 255, NoAssign, 0, 0, 0, 0, 0, false}),
      m_pSender(new (std::nothrow) UIWidgets::HUITouchPanelEventSender()),
      m_SenderReady(false)
{
    (void)initializeSender();
}

AppTouchPanel::~AppTouchPanel()
{
    // Has to come before the elements are deleted. Left to the base class destructor, it would run
    // after m_Records was already gone.
    leaveStack();
    for (TouchEvent& record : m_Records) {
        delete record.element;
        record.element = nullptr;
    }
}

bool AppTouchPanel::initializeSender()
{
    // With no sender or a count of zero there is nothing to set up, so points are never sent;
    // records and elements work without it.
    if (m_pSender == nullptr || m_Records.empty()) {
        return false;
    }
    if (!m_SenderReady) {
        m_SenderReady = m_pSender->initialize(0, static_cast<unsigned char>(m_Records.size()), 4096, 4096, 256) == 0;
    }
    return m_SenderReady;
}

// Decoded ids are at most 15, so a report can never match a free record, whose id is 255.
AppTouchPanel::TouchEvent* AppTouchPanel::find(unsigned char touchId)
{
    for (TouchEvent& record : m_Records) {
        if (record.touchId == touchId) {
            return &record;
        }
    }
    return nullptr;
}

// Returns the same element each time for an id, creating it on the first call. The panel keeps
// ownership. Null means an id of 16 or more, no free record, or a failed allocation.
HUISYSTEM::AppTouchPanelElement* AppTouchPanel::getElement(unsigned char touchId)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (touchId >= kTouchIds) {
        return nullptr;
    }
    if (TouchEvent* record = find(touchId)) {
        return record->element;
    }
    auto free =
        std::find_if(m_Records.begin(), m_Records.end(), [](const TouchEvent& r) { return r.touchId == NoAssign; });
    if (free == m_Records.end()) {
        return nullptr;
    }
    HUISYSTEM::AppTouchPanelElement* element = new (std::nothrow) HUISYSTEM::AppTouchPanelElement(touchId, this);
    if (element == nullptr) {
        return nullptr;
    }
    // The record is claimed only after the allocation worked, so a failure leaves it free for a
    // later call.
    free->element = element;
    free->touchId = touchId;
    // Free records carry 255 and so sort to the back: claiming 5 and then 2 gives 2, 5, 255.
    // Sorting moves records, so the free iterator no longer marks the new one, but element
    // pointers stay good.
    std::stable_sort(m_Records.begin(), m_Records.end(),
                     [](const TouchEvent& a, const TouchEvent& b) { return a.touchId < b.touchId; });
    return element;
}

bool AppTouchPanel::eventCommunication(unsigned char*, unsigned long, unsigned long&, unsigned char const* received,
                                       unsigned long receivedLength, unsigned char&)
{
    if (received != nullptr) {
        (void)eventRecv(received, receivedLength);
    }
    return true;
}

bool AppTouchPanel::eventRecv(unsigned char const* received, unsigned long length)
{
    if (length == 0 || received[0] != 0x10) {
        return false;
    }
    // A sender made before the GUI system existed is made now.
    const bool sending = initializeSender();
    unsigned long at = 1;
    while (at < length) {
        unsigned long used = 0;
        unsigned char upper = 0, id = 0, kind = 0, pressure = 0;
        unsigned short x = 0, y = 0;
        int stamp = 0;
        if (PLIOTouchPanel_GetTouchEvent(received + at, length - at, &used, &upper, &id, &kind, &x, &y, &pressure,
                                         &stamp) != 0) {
            // A cut-off report ends the block: with 14 bytes, the tag and one report take 10, and
            // the last 4 are ignored.
            break;
        }
        at += used;
        TouchEvent* record = find(id);
        if (record == nullptr) {
            continue;
        }
        // A record keeps just the latest report. If one block holds two reports for the same id,
        // the sender gets both points but the element hears only of the second.
        record->upperBits = upper;
        record->kind = kind;
        record->x = x;
        record->y = y;
        record->pressure = pressure;
        record->timeStamp = stamp;
        record->changed = true;
        static const UIWidgets::HUITouchPoint::TouchStatus kStatus[3] = {
            UIWidgets::HUITouchPoint::Released, UIWidgets::HUITouchPoint::Pressed, UIWidgets::HUITouchPoint::Moved};
        // The two-bit kind can also be 3, which lies past the end of kStatus. Such a report sends
        // no point, yet the element is still notified with it.
        if (kind <= 2 && sending) {
            (void)m_pSender->setTouchPoint(id, kStatus[kind], x, y, pressure, static_cast<unsigned int>(stamp));
        }
    }
    if (sending) {
        (void)m_pSender->send();
    }
    (void)updateElement();
    return false;
}

bool AppTouchPanel::eventUpdateElement()
{
    for (TouchEvent& record : m_Records) {
        if (record.changed && record.element != nullptr) {
            // Cleared before the call, so a change recorded during notify stays marked for the
            // next pass.
            record.changed = false;
            (void)record.element->notify(record.x, record.y, record.pressure,
                                         static_cast<unsigned int>(record.timeStamp), record.kind);
        }
    }
    return true;
}

}  // namespace PLIO

/*
 * Stores reported knob positions and passes them to elements and, in the supervisor's update, to
 * an observer. eventCommunication decodes number and value pairs into the records and marks them
 * changed; updateElement then starts the delivery, which clears the marks. The volume number is
 * the index into m_Volumes, and elements are created when first asked for.
 */
#include "UI/PLIO/AppVolume.h"

#include "UI/PLIO/CommandBytes.h"

#include <new>

namespace PLIO {

unsigned int PLIOVolume_GetValue(unsigned char const* data, unsigned long length, unsigned long* used,
                                 unsigned char* volume, unsigned char* value)
{
    return detail::decodeBytePair(data, length, used, volume, value);
}

AppVolume::AppVolume(unsigned char count)
    : AbstractApp(kBlock), m_Volumes(count, Volume{false, 0, nullptr}), m_Context(0), m_pObserver(nullptr)
{
}

AppVolume::~AppVolume()
{
    // Comes before the deletes so that the object has left the stack while its elements still
    // exist.
    leaveStack();
    for (Volume& record : m_Volumes) {
        delete record.element;
        record.element = nullptr;
    }
}

bool AppVolume::setObserver(IAppVolumeDiagnosticsObserver* observer, unsigned long long context)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    m_pObserver = observer;
    m_Context = context;
    return true;
}

HUISYSTEM::AppVolumeElement* AppVolume::getElement(unsigned long volume)
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    if (volume >= m_Volumes.size()) {
        return nullptr;
    }
    Volume& record = m_Volumes[volume];
    if (record.element != nullptr) {
        return record.element;
    }
    // Drops any report from before the element existed, so the new element is first notified by
    // the next one. Until then volume() gives 0. If the allocation fails, the next call tries
    // again.
    record.changed = false;
    record.value = 0;
    record.element = new (std::nothrow) HUISYSTEM::AppVolumeElement();
    return record.element;
}

unsigned char AppVolume::volume(unsigned char volume) const
{
    HUISYSTEM::PNLMutexLocker lock(mutex());
    // A number out of range gives 0, the same as a knob reported at 0.
    return volume < m_Volumes.size() ? m_Volumes[volume].value : 0;
}

bool AppVolume::eventCommunication(unsigned char*, unsigned long, unsigned long&, unsigned char const* received,
                                   unsigned long receivedLength, unsigned char&)
{
    if (received == nullptr || receivedLength == 0 || received[0] != 0x10) {
        return true;
    }
    unsigned long at = 1;
    while (at < receivedLength) {
        unsigned long used = 0;
        unsigned char number = 0;
        unsigned char value = 0;
        if (PLIOVolume_GetValue(received + at, receivedLength - at, &used, &number, &value) != 0) {
            break;
        }
        at += used;
        // The value is stored even when no element exists, so volume() can read it; unknown
        // numbers are skipped and decoding goes on.
        if (number < m_Volumes.size()) {
            m_Volumes[number].value = value;
            m_Volumes[number].changed = true;
        }
    }
    (void)updateElement();
    return true;
}

bool AppVolume::eventUpdateElement()
{
    for (Volume& record : m_Volumes) {
        // A change without an element stays marked, and getElement clears that mark when it
        // creates the element.
        if (record.changed && record.element != nullptr) {
            (void)record.element->notify(record.value);
            record.changed = false;
        }
    }
    return true;
}

bool AppVolume::eventUpdateElementForSupervisor()
{
    // Goes by index because the observer needs the volume number, which the record does not hold.
    // It is told before the element, and only of volumes that have one.
    for (size_t i = 0; i < m_Volumes.size(); ++i) {
        Volume& record = m_Volumes[i];
        if (!record.changed || record.element == nullptr) {
            continue;
        }
        if (m_pObserver != nullptr) {
            (void)m_pObserver->onVolumeValue(m_Context, static_cast<unsigned long>(i), record.value);
        }
        (void)record.element->notify(record.value);
        record.changed = false;
    }
    return true;
}

}  // namespace PLIO

/*
 * Passes fader conversions through to the PLIO correction functions and keeps a mutex-guarded list
 * of key numbers. The two classes are independent singletons, each built on the first call of its
 * getInstance. For the list, what counts is whether it is empty: one remaining entry is enough to
 * report the unlinked state.
 */
#include "TavrinHUI/PanelSystem/TavrinHUIFaderPositionLib.h"

#include "UI/PLIO/FaderCorrection.h"

#include <algorithm>

namespace TAVRIN {

TavrinHUIFaderPositionLib& TavrinHUIFaderPositionLib::getInstance()
{
    static TavrinHUIFaderPositionLib library;
    return library;
}

unsigned int TavrinHUIFaderPositionLib::initializeLibrary(unsigned char* data, unsigned int size)
{
    // The flags are collected locally first, so a null or short output still gets the tables
    // initialised and the result returned.
    unsigned char flags[kFaders] = {};
    const bool own = PLIO::fad_correct_init(flags);
    if (data != nullptr && size >= kFaders) {
        std::copy(flags, flags + kFaders, data);
    }
    return own ? 1u : 0u;
}

unsigned short TavrinHUIFaderPositionLib::internalDataToFader(int mode, int fader, unsigned short internal)
{
    return PLIO::fad_dt2ad(mode, fader, internal);
}

unsigned short TavrinHUIFaderPositionLib::faderDataToInternal(int mode, int fader, unsigned short raw)
{
    return PLIO::faddis_ad2dt(mode, fader, raw);
}

unsigned int TavrinHUIFaderPositionLib::setFaderADSurveyData(int fader, const unsigned short* points)
{
    (void)PLIO::fad_setadsurvey(fader, points);
    return 0;
}

TavrinHUISubLevelLink& TavrinHUISubLevelLink::getInstance()
{
    static TavrinHUISubLevelLink list;
    return list;
}

unsigned int TavrinHUISubLevelLink::addList(unsigned char number)
{
    if (!((number >= 97 && number <= 144) || number == 149)) {
        return 0x80000000u;
    }
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Duplicates are kept, so a number added twice has to be removed twice.
    m_Pushed.push_back(number);
    return 0;
}

unsigned int TavrinHUISubLevelLink::removeList(unsigned char number)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Erases the first match alone: removing 97 from 97, 98, 97 leaves 98, 97, and isUnlinked
    // stays true. A number that is absent is no error.
    const std::vector<unsigned char>::iterator at = std::find(m_Pushed.begin(), m_Pushed.end(), number);
    if (at != m_Pushed.end()) {
        m_Pushed.erase(at);
    }
    return 0;
}

unsigned int TavrinHUISubLevelLink::reset()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Pushed.clear();
    return 0;
}

bool TavrinHUISubLevelLink::isUnlinked() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return !m_Pushed.empty();
}

std::vector<unsigned char> TavrinHUISubLevelLink::list() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // The copy is made while the lock is held, so the caller can walk it while other threads
    // change the list.
    return m_Pushed;
}

}  // namespace TAVRIN

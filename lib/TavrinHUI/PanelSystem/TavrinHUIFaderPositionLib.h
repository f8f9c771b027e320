// Process-wide panel helpers: the conversion between internal fader values
// and the motor faders' A/D positions, and the list of SEL keys held down
// (while it holds one the strips treat their level links as unlinked).
#ifndef TAVRINHUI_PANELSYSTEM_TAVRINHUIFADERPOSITIONLIB_H
#define TAVRINHUI_PANELSYSTEM_TAVRINHUIFADERPOSITIONLIB_H

#include "UI/HUIEntity/HUIFader.h"

#include <mutex>
#include <vector>

namespace TAVRIN {

class TavrinHUIFaderPositionLib : public HUISYSTEM::IFaderPositionLib {
public:
    static const unsigned int kFaders = 33;

    static TavrinHUIFaderPositionLib& getInstance();

    // 1 when every fader's table was built from its own survey points. The
    // per-fader flags are written only into an output of 33 bytes or more.
    unsigned int initializeLibrary(unsigned char* data, unsigned int size) override;
    unsigned short internalDataToFader(int mode, int fader, unsigned short internal) override;
    unsigned short faderDataToInternal(int mode, int fader, unsigned short raw) override;
    unsigned int setFaderADSurveyData(int fader, const unsigned short* points) override;
};

class TavrinHUISubLevelLink {
public:
    static TavrinHUISubLevelLink& getInstance();

    // SEL keys 97..144 and 149 only; others give 0x80000000.
    unsigned int addList(unsigned char number);
    unsigned int removeList(unsigned char number);
    unsigned int reset();
    bool isUnlinked() const;
    std::vector<unsigned char> list() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<unsigned char> m_Pushed;
};

}  // namespace TAVRIN

#endif

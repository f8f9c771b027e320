// The panel port's packet trace (one line naming the packet's application
// and command, then a hex dump) and the source of dummy switch packets that
// exercises the panel logic without a board answering.
#ifndef TAVRINHUI_PANELSYSTEM_TAVRINHUIPLIOCHECKER_H
#define TAVRINHUI_PANELSYSTEM_TAVRINHUIPLIOCHECKER_H

#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/UnderPort.h"

#include <map>
#include <string>

namespace TAVRIN {

class TavrinHUIPLIOChecker : public COMM::ICommPortPacketChecker {
public:
    struct NameEntry {
        unsigned char code;  // 255 ends a table
        const char* name;
    };
    typedef std::map<unsigned char, std::string> NameMap;

    TavrinHUIPLIOChecker();
    ~TavrinHUIPLIOChecker() override;

    unsigned int initDisplayPacket() override;
    unsigned int displayPacket(unsigned char const* data, unsigned int length, bool display, bool withFrameHeader,
                               char* label) override;

    // Fills `map` from `table`; unless `application` is 255 the map becomes
    // that application's command names.
    unsigned int makeCommStrMap(NameMap& map, const NameEntry* table, unsigned char application);

private:
    NameMap m_Applications;
    NameMap m_Commands[12];
    std::map<unsigned char, const NameMap*> m_CommandsOf;
};

class TavrinHUIPLIOPacketMaker : public PLIO::IDummyPLIOEvent {
public:
    static const unsigned int kPacketBytes = 6;

    ~TavrinHUIPLIOPacketMaker() override;
    // The next packet of the four-step switch cycle; an output of fewer
    // than six bytes is refused with 0x80000000 and nothing written.
    unsigned int makePLIOPacket(unsigned char* buffer, unsigned int size, unsigned int& length) override;

    // The cycle is shared by every packet maker of the process.
    static void resetCycleForTests();
};

}  // namespace TAVRIN

#endif

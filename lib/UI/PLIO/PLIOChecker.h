// The packet trace: one readable line per payload the serial port sends
// or receives, naming the function block and the command.
#ifndef UI_PLIO_PLIOCHECKER_H
#define UI_PLIO_PLIOCHECKER_H

#include "UI/PLIO/ComPort/ICommPort.h"

#include <map>
#include <string>

namespace PLIO {

class PLIOChecker : public COMM::ICommPortPacketChecker {
public:
    PLIOChecker();
    ~PLIOChecker() override;

    unsigned int initDisplayPacket() override;
    unsigned int displayPacket(unsigned char const* data, unsigned int length, bool display, bool withFrameHeader,
                               char* label) override;

    // The line displayPacket prints, without its line feed.
    std::string traceLine(unsigned char const* data, unsigned int length, bool withFrameHeader,
                          const char* label) const;

private:
    typedef std::map<unsigned char, std::string> NameTable;
    NameTable m_Blocks;
    std::map<unsigned char, NameTable> m_Commands;
};

}  // namespace PLIO

#endif

// Incremental reader of U2S frames from the receive queue: bytes before a
// header are skipped, a header whose length makes no frame within 512
// bytes is dropped at once, and the search goes on right after it.
#ifndef UI_PLIO_COMPORT_U2S_PARSER_H
#define UI_PLIO_COMPORT_U2S_PARSER_H

#include "UI/PLIO/ComPort/CQueBuf.h"

namespace COMM {

class U2SFrameParser {
public:
    static const unsigned int kFrameSize = 512;

    U2SFrameParser();

    // 0 with the command byte when a good frame is complete; 0x80000000
    // when the queue ran dry (state kept), on a bad checksum or when the
    // frame was abandoned.
    unsigned int parse(CQueBuf& queue, unsigned char& command);
    // The payload of the frame that parse() just completed; valid until
    // the next parse().
    const unsigned char* payload() const { return m_Frame + m_HeadStart + 6; }
    unsigned int payloadLength() const { return m_LastLength; }

private:
    enum Stage { SEARCH, BODY };
    void reset();
    void search(unsigned char byte);
    void dropHeader();
    static bool isHeader(unsigned char a, unsigned char b, unsigned char c);

    unsigned char m_Frame[kFrameSize];
    Stage m_Stage;
    unsigned int m_Pos;
    unsigned int m_HeadStart;
    bool m_HeaderFound;
    unsigned int m_AfterHeader;
    unsigned char m_Command;
    unsigned int m_End;
    unsigned int m_LastLength;
    unsigned char m_Sum;
};

}  // namespace COMM

#endif

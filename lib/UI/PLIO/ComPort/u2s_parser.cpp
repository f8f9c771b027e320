#include "UI/PLIO/ComPort/u2s_parser.h"

namespace COMM {

U2SFrameParser::U2SFrameParser() : m_Frame(), m_LastLength(0)
{
    reset();
}

void U2SFrameParser::reset()
{
    m_Stage = SEARCH;
    m_Pos = 0;
    m_HeadStart = 0;
    m_HeaderFound = false;
    m_AfterHeader = 0;
    m_Command = 0;
    m_End = 0;
    m_Sum = 0;
}

bool U2SFrameParser::isHeader(unsigned char a, unsigned char b, unsigned char c)
{
    // Senders write "U2S"; the converter has been seen to garble the first
    // two bytes into one of these forms.
    if (c != 0x53) {
        return false;
    }
    return (a == 0x55 && b == 0x32) || (a == 0x32 && b == 0x32) || (a == 0x53 && b == 0x32) ||
           (a == 0x32 && b == 0x53);
}

unsigned int U2SFrameParser::parse(CQueBuf& queue, unsigned char& command)
{
    for (;;) {
        unsigned char byte = 0;
        int taken = 0;
        if (queue.Deque(&byte, taken, 1) == 0) {
            return 0x80000000u;
        }
        if (m_Stage == SEARCH && !m_HeaderFound) {
            search(byte);
            continue;
        }
        m_Frame[m_Pos] = byte;
        bool finished = false;
        bool good = false;
        if (m_Stage == SEARCH) {
            if (++m_AfterHeader == 3) {
                // Command, high and now low length byte.
                m_Command = m_Frame[m_Pos - 2];
                const unsigned int l = (static_cast<unsigned int>(m_Frame[m_Pos - 1]) << 8) | byte;
                if (l == 0 || m_Pos + l >= kFrameSize) {
                    dropHeader();
                    continue;
                }
                m_End = m_Pos + l;
                m_Stage = BODY;
            }
        } else {
            m_Sum = static_cast<unsigned char>(m_Sum + byte);
            if (m_Pos == m_End) {
                finished = true;
                good = m_Sum == 0;
            }
        }
        ++m_Pos;
        if (finished) {
            const unsigned int headStart = m_HeadStart;
            const unsigned int length = m_End - headStart - 6;
            const unsigned char frameCommand = m_Command;
            reset();
            m_HeadStart = headStart;
            if (good) {
                m_LastLength = length;
                command = frameCommand;
                return 0;
            }
            m_LastLength = 0;
            return 0x80000000u;
        }
        if (m_Pos >= kFrameSize) {
            reset();
            m_LastLength = 0;
            return 0x80000000u;
        }
    }
}

void U2SFrameParser::search(unsigned char byte)
{
    // Only the last two bytes can begin a header: noise never piles up in
    // the frame buffer, and a header always starts at its first byte.
    if (m_Pos == 3) {
        m_Frame[0] = m_Frame[1];
        m_Frame[1] = m_Frame[2];
        m_Pos = 2;
    }
    m_Frame[m_Pos++] = byte;
    if (m_Pos == 3 && isHeader(m_Frame[0], m_Frame[1], m_Frame[2])) {
        m_HeadStart = 0;
        m_HeaderFound = true;
        m_AfterHeader = 0;
    }
}

void U2SFrameParser::dropHeader()
{
    // A length of 0 or one the buffer cannot hold makes no frame: the search
    // goes on with the bytes after the header's first three, which may
    // themselves begin the next header.
    const unsigned char rest[3] = {m_Frame[m_HeadStart + 3], m_Frame[m_HeadStart + 4], m_Frame[m_HeadStart + 5]};
    reset();
    for (unsigned char byte : rest) {
        search(byte);
    }
}

}  // namespace COMM

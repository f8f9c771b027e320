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
        m_Frame[m_Pos] = byte;
        bool finished = false;
        bool good = false;
        if (m_Stage == SEARCH) {
            if (!m_HeaderFound) {
                if (m_Pos >= 2 && isHeader(m_Frame[m_Pos - 2], m_Frame[m_Pos - 1], byte)) {
                    m_HeadStart = m_Pos - 2;
                    m_HeaderFound = true;
                    m_AfterHeader = 0;
                }
            } else if (++m_AfterHeader == 3) {
                // Command, high and now low length byte.
                m_Command = m_Frame[m_Pos - 2];
                const unsigned int l = (static_cast<unsigned int>(m_Frame[m_Pos - 1]) << 8) | byte;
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

}  // namespace COMM

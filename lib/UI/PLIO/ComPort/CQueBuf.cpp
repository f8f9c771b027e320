/*
 * A byte ring addressed by two masked indices: Que advances the write index and Deque the read
 * index, while GetQueContents copies without consuming. It takes no lock itself.
 */
#include "UI/PLIO/ComPort/CQueBuf.h"

namespace {
// Works as a wrap-around only because kSize is a power of two.
const unsigned int kMask = CQueBuf::kSize - 1;
}

CQueBuf::CQueBuf(int, int) : m_Data(), m_Write(0), m_Read(0) {}

CQueBuf::~CQueBuf() {}

int CQueBuf::GetQueCount() const
{
    // The mask also corrects a wrapped difference: write 2 and read 8190 give 4.
    return static_cast<int>((m_Write - m_Read) & kMask);
}

int CQueBuf::Que(unsigned char* data, int length)
{
    // All or nothing: data that does not fit whole is refused.
    if (length < 0 || (length > 0 && data == nullptr) || kSize - 1 - GetQueCount() < length) {
        return 0;
    }
    for (int i = 0; i < length; ++i) {
        m_Data[m_Write] = data[i];
        m_Write = (m_Write + 1) & kMask;
    }
    return 1;
}

int CQueBuf::Deque(unsigned char* out, int& count)
{
    (void)Deque(out, count, kSize - 1);
    return 1;
}

int CQueBuf::Deque(unsigned char* out, int& count, int max)
{
    count = 0;
    if (out == nullptr) {
        return 0;
    }
    while (count < max && m_Read != m_Write) {
        out[count++] = m_Data[m_Read];
        m_Read = (m_Read + 1) & kMask;
    }
    return count > 0 ? 1 : 0;
}

int CQueBuf::GetQueContents(unsigned char* out, int& count, int max) const
{
    count = 0;
    if (out == nullptr) {
        return 0;
    }
    for (unsigned int at = m_Read; count < max && at != m_Write; at = (at + 1) & kMask) {
        out[count++] = m_Data[at];
    }
    return count > 0 ? 1 : 0;
}

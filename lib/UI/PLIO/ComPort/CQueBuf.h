// Byte ring of the serial port's receive side: 8192 bytes, one always kept
// free so that equal indices mean empty.
#ifndef UI_PLIO_COMPORT_CQUEBUF_H
#define UI_PLIO_COMPORT_CQUEBUF_H

class CQueBuf {
public:
    static const int kSize = 8192;

    CQueBuf(int, int);
    virtual ~CQueBuf();

    int Que(unsigned char* data, int length);
    int Deque(unsigned char* out, int& count);
    int Deque(unsigned char* out, int& count, int max);
    int GetQueCount() const;
    int GetQueContents(unsigned char* out, int& count, int max) const;

private:
    unsigned char m_Data[kSize];
    unsigned int m_Write;
    unsigned int m_Read;
};

#endif

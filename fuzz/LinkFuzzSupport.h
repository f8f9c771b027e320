// Shared checks of the console link's fuzz harnesses: the received message
// as an exact copy (so that one byte read past it is caught), its header
// made to pass for most inputs (so that the items behind it are reached),
// and bounds on what the decoders hand out.
#ifndef FUZZ_LINKFUZZSUPPORT_H
#define FUZZ_LINKFUZZSUPPORT_H

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace linkfuzz {

class Message {
public:
    // command 0 keeps the input's version and command bytes.
    Message(const uint8_t* data, size_t size, unsigned int command) : m_Bytes(data, data + size)
    {
        if (size >= 9 && (data[0] & 0x80) == 0) {
            const unsigned int rest = static_cast<unsigned int>(size - 5);
            for (int i = 0; i < 4; ++i) {
                m_Bytes[1 + i] = static_cast<unsigned char>(rest >> (24 - 8 * i));
            }
            if (command != 0) {
                m_Bytes[0] = 0x11;
                for (int i = 0; i < 3; ++i) {
                    m_Bytes[5 + i] = static_cast<unsigned char>(command >> (16 - 8 * i));
                }
            }
        }
    }

    const unsigned char* data() const
    {
        return m_Bytes.empty() ? reinterpret_cast<const unsigned char*>("") : m_Bytes.data();
    }
    unsigned int size() const { return static_cast<unsigned int>(m_Bytes.size()); }

    void inside(const void* p, size_t n) const
    {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        if (b < data() || b + n > data() + size()) {
            std::abort();
        }
    }
    // A text of the message of at most bound characters (0: any); an
    // absent one may read as an empty text of the decoder's own.
    void text(const char* t, size_t bound = 0) const
    {
        if (t == nullptr) {
            std::abort();
        }
        const size_t n = std::strlen(t);
        if (n > 0) {
            inside(t, n + 1);
        }
        if (bound != 0 && n > bound) {
            std::abort();
        }
    }

    void optionalText(const char* t, size_t bound = 0) const
    {
        if (t != nullptr) {
            text(t, bound);
        }
    }

private:
    std::vector<unsigned char> m_Bytes;
};

}  // namespace linkfuzz

#endif  // FUZZ_LINKFUZZSUPPORT_H

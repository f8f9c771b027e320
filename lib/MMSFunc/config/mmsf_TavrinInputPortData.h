// The physical input that feeds a channel: a port kind (1 built-in mono,
// 2 built-in stereo, 3 USB, 4 USB playback, 5 slot) and a number within it.
#ifndef MMSFUNC_CONFIG_MMSF_TAVRININPUTPORTDATA_H
#define MMSFUNC_CONFIG_MMSF_TAVRININPUTPORTDATA_H

namespace MMSFUNC {

// The element of the constant port tables.
struct ConstTavrinInputPortData {
    unsigned int kind;
    unsigned int port;
};

class TavrinInputPortData {
public:
    enum : unsigned int { KIND_NONE = 0, KIND_BUILTIN = 1, KIND_STIN = 2, KIND_USB = 3, KIND_PLAYBACK = 4, KIND_SLOT = 5 };

    TavrinInputPortData() : kind(0), port(0) {}
    TavrinInputPortData(const ConstTavrinInputPortData& other) : kind(other.kind), port(other.port) {}
    TavrinInputPortData& operator=(const ConstTavrinInputPortData& other)
    {
        kind = other.kind;
        port = other.port;
        return *this;
    }
    bool isValid() const { return kind >= KIND_BUILTIN && kind <= KIND_SLOT; }
    bool operator==(const TavrinInputPortData& other) const { return kind == other.kind && port == other.port; }
    bool operator!=(const TavrinInputPortData& other) const { return !(*this == other); }

    unsigned int kind;
    unsigned int port;
};

} // namespace MMSFUNC

#endif

// Shared types of the link plug-ins: the changed address as link nodes see
// it, the categories of address sets, the field ids of the linked roots and
// the stereo-link kinds.
#ifndef TAVRINMMS_TAVRINMMSLINKTYPES_H
#define TAVRINMMS_TAVRINMMSLINKTYPES_H

namespace TAVRIN {

// Relative to the node where the plug-in is attached; nothing is owned.
// Array index 0 is the channel.
struct MMS_FAST_ADDR {
    const unsigned int* nodeIndex;
    const unsigned int* chIndex;
    unsigned int depth;

    MMS_FAST_ADDR() : nodeIndex(nullptr), chIndex(nullptr), depth(0) {}
    MMS_FAST_ADDR(const unsigned int* nodes, const unsigned int* channels, unsigned int count)
        : nodeIndex(nodes), chIndex(channels), depth(count)
    {
    }
};

// Order of the address maps: shallower first, then node indices level by
// level; array indices are not compared.
struct CmpAddrVector {
    bool operator()(const MMS_FAST_ADDR& a, const MMS_FAST_ADDR& b) const
    {
        if (a.nodeIndex == nullptr || b.nodeIndex == nullptr) return false;
        if (a.depth != b.depth) return a.depth < b.depth;
        for (unsigned int i = 0; i < a.depth; ++i) {
            if (a.nodeIndex[i] != b.nodeIndex[i]) return a.nodeIndex[i] < b.nodeIndex[i];
        }
        return false;
    }
};

enum MMS_CATEGORY {
    MMS_CATEGORY_INPUT = 0,
    MMS_CATEGORY_STIN = 1,
    MMS_CATEGORY_FXRTN = 2,
    MMS_CATEGORY_GROUP = 3,
    MMS_CATEGORY_MIX = 4,
    MMS_CATEGORY_STMIX = 5,
    MMS_CATEGORY_MATRIX = 6,
    MMS_CATEGORY_STEREO = 7,
    MMS_CATEGORY_MONO = 8,
    MMS_CATEGORY_DCA = 9,
    MMS_CATEGORY_CUEMODE = 12,
    MMS_CATEGORY_STLINK_SETUP = 13,
    MMS_CATEGORY_CUESTACK = 14,
    MMS_CATEGORY_STLINK_VOLATILE = 15,
    MMS_CATEGORY_STLINK_PROCESSING = 16,
    MMS_CATEGORY_STEREOSUB = 17,
    MMS_CATEGORY_STLINK_SECURITY = 18,
    MMS_CATEGORY_STLINK_SCENEINFO = 20,
    MMS_CATEGORY_MUTESAFE = 21,
    MMS_CATEGORY_MUTEMASTER = 22
};

enum MMSFIELDID {
    MMSFIELD_MIXING = 0,
    MMSFIELD_PROCESSING = 1,
    MMSFIELD_FX = 2,
    MMSFIELD_SETUP = 3,
    MMSFIELD_STATICSETUP = 4,
    MMSFIELD_SECURITY = 5,
    MMSFIELD_VOLATILE = 6,
    MMSFIELD_STATUS = 7,
    MMSFIELD_CALIBRATION = 8,
    MMSFIELD_PROPERTY = 9,
    MMSFIELD_SCENELIST = 10,
    MMSFIELD_SCENESTATUS = 11,
    MMSFIELD_SCENEINFO = 12
};

enum STLINK_CHANNEL_CATEGORY {
    STLINK_INPUT = 0,
    STLINK_STIN = 1,
    STLINK_FXRTN = 2,
    STLINK_GROUP = 3,
    STLINK_MIX = 4,
    STLINK_STMIX = 5,
    STLINK_STEREO = 6,
    STLINK_MONO = 7,
    STLINK_MATRIX = 8,
    STLINK_NONE = 9
};

enum STLINK_TYPE { STLINK_TYPE_NONE = 0, STLINK_TYPE_FIRST = 1, STLINK_TYPE_SECOND = 2 };

constexpr unsigned int kLinkFailure = 0x80000000u;
inline bool linkFailed(unsigned int result) { return (result & 0x80000000u) != 0; }

}  // namespace TAVRIN

#endif

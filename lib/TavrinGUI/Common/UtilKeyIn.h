// Key-in sources of the gate, compressor and ducker: which sources a kind
// of channel may pick, the 32-bit value the tree stores for each, the text
// shown for it and the address of a channel's key-in parameter. The same
// on every console model.
#ifndef TAVRINGUI_COMMON_UTILKEYIN_H
#define TAVRINGUI_COMMON_UTILKEYIN_H

#include <QString>

namespace TAVRIN {

class TavrinChInfo;

enum E_DYNA_TYPE : int { E_DYNA_GATE = 0, E_DYNA_COMP = 1, E_DYNA_DUCKER = 2 };

enum E_DYNA_CH_TYPE : int {
    E_DYNA_CH_NONE = 0,
    E_DYNA_CH_INPUT_1_16 = 1,
    E_DYNA_CH_INPUT_17_32 = 2,
    E_DYNA_CH_STIN = 3,
    E_DYNA_CH_GROUP = 4,
    E_DYNA_CH_AUX = 5,
    E_DYNA_CH_STAUX = 6,
    E_DYNA_CH_SUB_STEREO = 7,
    E_DYNA_CH_MONITOR = 8
};

class UtilKeyIn {
public:
    // The channel itself before and after its EQ; the latter is also the
    // answer for every index without a source.
    static constexpr unsigned int kSelfPreEQ = 0x00040000u;
    static constexpr unsigned int kSelfPostEQ = 0x00050000u;

    UtilKeyIn() {}
    ~UtilKeyIn() {}

    E_DYNA_CH_TYPE GetDynaChType(const TavrinChInfo& channel) const;
    QString GetKeyInSourceAddress(E_DYNA_TYPE type, const TavrinChInfo& channel) const;

    int GetKeyInSourceToIndex(const TavrinChInfo& channel, unsigned int source) const;
    int InputChKeyInSourceToIndex(E_DYNA_CH_TYPE kind, unsigned int source) const;
    int OutputChKeyInSourceToIndex(E_DYNA_CH_TYPE kind, unsigned int source) const;

    unsigned int GetIndexToKeyInSource(const TavrinChInfo& channel, int index) const;
    unsigned int InputChIndexToKeyInSource(E_DYNA_CH_TYPE kind, int index) const;
    unsigned int OutputChIndexToKeyInSource(E_DYNA_CH_TYPE kind, int index) const;

    QString GetKeyInSourceToStr(const TavrinChInfo& channel, unsigned int source) const;
    QString InputChKeyInSourceToStr(E_DYNA_CH_TYPE kind, unsigned int source) const;
    QString OutputChKeyInSourceToStr(E_DYNA_CH_TYPE kind, unsigned int source) const;

    // The first text of the kind's list; null for a kind without one.
    const char* GetKeyInSourceStr(const TavrinChInfo& channel) const;
    unsigned int GetKeyInSourceNum(const TavrinChInfo& channel) const;
    unsigned int GetKeyInSourceNum(E_DYNA_CH_TYPE kind) const;
};

}  // namespace TAVRIN

#endif

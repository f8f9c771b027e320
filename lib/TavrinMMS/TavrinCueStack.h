// Keeps the cue switches of the Volatile root consistent by priority, in
// last-cue mode (one cue on) or mix-cue mode (several cues of one class),
// with stereo partners together; remembers cues that a cue of higher
// priority switched off so that they come back when it is released.
#ifndef TAVRINMMS_TAVRINCUESTACK_H
#define TAVRINMMS_TAVRINCUESTACK_H

#include <vector>

#include "TavrinMMS/TavrinMMSPluginNodeObserver.h"
#include "TavrinMMS/TavrinStLinkOtherField.h"

namespace TAVRIN {

class TavrinMMSPluginAddressSet;

class TavrinCueStack : public TavrinStLinkOtherField, public TavrinMMSPluginNodeObserver {
public:
    enum CUESTACK_ADDR { CUE_COLLECTION = 0, CUE_ACTIVE_CATEGORY = 1, CUE_FIRST = 2, CUE_LAST = 16, CUE_NONE = 17 };
    enum { CUE_INPUT = 2, CUE_INPUT_KEYIN = 3, CUE_MIX = 7, CUE_MATRIX = 9 };
    static constexpr unsigned int kTopPriority = 0x8000;

    struct AddrPriority {
        unsigned int addr = CUE_NONE;
        int category = 0;
        unsigned int prio = 0;
    };
    struct CueOnData {
        AddrPriority priority;
        std::vector<unsigned int> channels;
        bool isCue() const { return priority.addr != CUE_NONE && !channels.empty(); }
        bool has(unsigned int channel) const;
    };

    TavrinCueStack(MMS::IField* field, TavrinMMSStLinkInfo* info) : TavrinStLinkOtherField(field, info) {}
    ~TavrinCueStack() override;

    unsigned int initialize() override;
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;
    unsigned int onMakePair(MMS_CATEGORY category, unsigned int channel, unsigned int partner,
                            unsigned int* count) override;
    unsigned int onBreakPair(MMS_CATEGORY category, unsigned int channel, unsigned int* count) override;
    // The cue mode changed (or is applied again after a recall).
    unsigned int update(const JVariant& value, const char* address, unsigned int length,
                        const MMS_FAST_ADDR& fastAddress) override;

    unsigned int clearCue();
    unsigned int buildCueCacheFromCurrentMMS(const JVariant& mode);
    unsigned int getStLinkPairId(unsigned int channel, unsigned int addr) const;
    bool isLastCueMode() const { return m_isLastCueMode; }
    bool hasHandler() const { return m_handlerSet; }

private:
    typedef MMS::MMS_PLUGIN_STRUCT Ctx;
    unsigned int executeLastCue(const JVariant& value, unsigned int channel, const MMS_FAST_ADDR& address,
                                Ctx* context, const AddrPriority& priority);
    unsigned int executeMixCue(const JVariant& value, unsigned int channel, const MMS_FAST_ADDR& address,
                               Ctx* context, const AddrPriority& priority);
    CueOnData newCue(const AddrPriority& priority, unsigned int channel) const;
    bool plugInWrite(unsigned int addr, unsigned int channel, const JVariant& value, Ctx* context) const;
    bool fieldWrite(unsigned int addr, unsigned int channel, const JVariant& value) const;
    // A field write that the cue stack does not act on.
    bool writeQuietly(unsigned int addr, unsigned int channel, const JVariant& value);
    unsigned int setCue(const JVariant& value, const std::vector<CueOnData>& cues, Ctx* context,
                        unsigned int* count) const;
    unsigned int setActiveCategory(const CueOnData& cue, Ctx* context) const;
    void setMode(const JVariant& mode);

    TavrinMMSPluginAddressSet* m_set = nullptr;
    bool m_isLastCueMode = false;
    bool m_handlerSet = false;
    bool m_isClearing = false;
    CueOnData m_lastCue;
    std::vector<CueOnData> m_lastCueStack;
    std::vector<CueOnData> m_mixCue;
    std::vector<std::vector<CueOnData>> m_mixCueStack;
};

}  // namespace TAVRIN

#endif

// One knob drives a channel's parametric EQ in the Intensity, Vocal or
// Loudness mode, on the written channel and its stereo partner.
#ifndef TAVRINMMS_TAVRINONEKNOBEQ_H
#define TAVRINMMS_TAVRINONEKNOBEQ_H

#include <map>

#include "TavrinMMS/TavrinMMSPluginNode.h"
#include "TavrinMMS/TavrinOneKnobMode.h"

namespace TAVRIN {

class TavrinMMSPluginAddressSet;

class TavrinOneKnobEQ : public TavrinMMSPluginNode {
public:
    enum ONEKNOB_EQ_MODE { MODE_INTENSITY = 0, MODE_VOCAL = 1, MODE_LOUDNESS = 2, MODE_NONE = 3 };
    enum ONEKNOB_EQ_STATE { STATE_WRITE = 0, STATE_MODE = 1, STATE_ON = 2, STATE_OFF = 3 };

    ~TavrinOneKnobEQ() override;
    unsigned int initialize() override;
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;

    static bool isValid(ONEKNOB_EQ_MODE mode, unsigned int kind, unsigned int channel);
    static TavrinOneKnobMode& getModeInstance(ONEKNOB_EQ_MODE mode);

private:
    unsigned int executeCore(TavrinOneKnobMode& mode, ONEKNOB_EQ_STATE state, TavrinOneKnobMode::Arguments& arguments,
                             unsigned int* counter);

    std::map<unsigned int, TavrinMMSPluginAddressSet*> m_sets;
};

}  // namespace TAVRIN

#endif

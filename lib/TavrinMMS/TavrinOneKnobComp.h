// One knob drives a channel's compressor: while "OneKnob/On" the depth
// morphs threshold, ratio and gain along fixed tables and attack, release
// and knee are held; editing a morphed parameter by hand switches it off.
#ifndef TAVRINMMS_TAVRINONEKNOBCOMP_H
#define TAVRINMMS_TAVRINONEKNOBCOMP_H

#include <map>

#include "TavrinMMS/TavrinMMSPluginNode.h"
#include "TavrinMMS/TavrinOneKnobMode.h"
#include "TavrinMMS/TavrinOneKnobMorphing.h"

namespace TAVRIN {

class TavrinMMSPluginAddressSet;

class TavrinOneKnobCompMode : public TavrinOneKnobMode {
public:
    // The numbers index both the address set and the list of path tails, which must be kept in the
    // same order. execute() scans ENTRY_TYPE to ENTRY_KNEE as one range, so a new entry must fall
    // inside it to be watched.
    enum ENTRY {
        ENTRY_CHANNEL = 0,
        ENTRY_RELATION = 1,
        ENTRY_TYPE = 2,
        ENTRY_ON = 3,
        ENTRY_DEPTH = 4,
        ENTRY_THRESHOLD = 5,
        ENTRY_RATIO = 6,
        ENTRY_GAIN = 7,
        ENTRY_ATTACK = 8,
        ENTRY_RELEASE = 9,
        ENTRY_KNEE = 10,
        ENTRY_COUNT = 11
    };

    unsigned int onOneKnobOn(Arguments& arguments, unsigned int* counter) override;
    unsigned int onOneKnobOff(Arguments& arguments, unsigned int* counter) override;
    unsigned int onExecute(Arguments& arguments, unsigned int* counter) override;
    // Checks neither the arguments nor the counter pointer; onOneKnobOn() and onExecute() do so
    // before they call it.
    unsigned int updateCurrentAll(const JVariant& knob, Arguments& arguments, unsigned int* counter);
    static JVariant getFixedValue(int entry);
    static ONE_KNOB::TableKey getKey(int entry);

private:
    TavrinOneKnobCompMorphing m_morphing;
};

class TavrinOneKnobComp : public TavrinMMSPluginNode {
public:
    // STATE_WRITE stands for a write to a watched entry other than the On switch.
    enum ONEKNOB_COMP_STATE { STATE_WRITE = 0, STATE_ON = 1, STATE_OFF = 2 };

    ~TavrinOneKnobComp() override;
    unsigned int initialize() override;
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;
    static bool isValid(unsigned int kind, unsigned int channel);

private:
    unsigned int executeCore(ONEKNOB_COMP_STATE state, TavrinOneKnobMode::Arguments& arguments,
                             unsigned int* counter);

    // Keyed by the first node index of an address, which is how execute() searches it. The sets
    // belong to this node and are deleted in its destructor.
    std::map<unsigned int, TavrinMMSPluginAddressSet*> m_sets;
    TavrinOneKnobCompMode m_mode;
};

}  // namespace TAVRIN

#endif

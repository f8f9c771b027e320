// Gangs the head-amp gains of stereo input pairs on the Processing root:
// the partner's built-in and slot port gains follow with a stored offset,
// or the offset is measured again where the pair is unlinked for gain.
#ifndef TAVRINMMS_TAVRINSTLINKPROCESSING_H
#define TAVRINMMS_TAVRINSTLINKPROCESSING_H

#include <map>
#include <vector>

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinMMS/TavrinStLinkOtherField.h"

namespace MMSFUNC {
class FieldCollection;
}

namespace TAVRIN {

class TavrinMMSPluginAddressSet;

class TavrinStLinkProcessing : public TavrinStLinkOtherField {
public:
    enum { SLOT_BUILTIN_GAIN = 0, SLOT_SLOT_GAIN = 1 };

    TavrinStLinkProcessing(MMSFUNC::FieldCollection* collection, MMS::IField* field, TavrinMMSStLinkInfo* info);
    ~TavrinStLinkProcessing() override;

    unsigned int initialize() override;
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;
    unsigned int onMakePair(MMS_CATEGORY category, unsigned int channel, unsigned int partner,
                            unsigned int* count) override;
    unsigned int onBreakPair(MMS_CATEGORY, unsigned int, unsigned int*) override { return 0; }

    static unsigned int builtIn_getMaxPortNum();
    static unsigned int getMaxInputChannelNum();
    static unsigned int builtIn_getPortId(unsigned int channel);
    static void builtIn_getInputChannels(std::vector<unsigned int>& out, unsigned int port);
    static unsigned int slot_getPortId(unsigned int category, unsigned int channel);
    static unsigned int slot_getChannelInfo(unsigned int slotPort, unsigned int* channel, unsigned int* category);

private:
    typedef MMS::MMS_PLUGIN_STRUCT Ctx;
    unsigned int updateBuiltInAnalogGain(const JVariant& value, unsigned int port, const MMS_FAST_ADDR& address,
                                         Ctx* context, unsigned int* count);
    unsigned int updateSlotAnalogGain(const JVariant& value, unsigned int slotPort, const MMS_FAST_ADDR& address,
                                      Ctx* context, unsigned int* count);
    unsigned int updateGainOffset(unsigned int channel, unsigned int partner, unsigned int port,
                                  unsigned int partnerPort, const MMS_FAST_ADDR& address, Ctx* context,
                                  const MMSFUNC::MMSAddress* offset, STLINK_CHANNEL_CATEGORY kind,
                                  unsigned int* count);
    void builtIn_getChainedInputChannels(std::vector<unsigned int>& list, unsigned int channel);
    unsigned int builtIn_getPortGainHDR(std::map<unsigned int, int>& gains, unsigned int port);
    unsigned int getInputPortIdGroup(std::vector<unsigned int>& out, unsigned int port);
    unsigned int getPatchSelect(unsigned int channel) const;
    bool isOn(const MMSFUNC::MMSAddress& flag, unsigned int level, unsigned int channel) const;
    // Plug-in read and write at [0, port] of a node path.
    bool readPort(const MMS_FAST_ADDR& address, unsigned int port, JVariant* value, Ctx* context) const;
    unsigned int writePort(const MMS_FAST_ADDR& address, unsigned int port, const JVariant& value,
                           Ctx* context) const;

    TavrinMMSPluginAddressSet* m_set;
    MMSFUNC::FieldCollection* m_collection;
    MMSFUNC::MMSAddress m_inputGainUnlink;
    MMSFUNC::MMSAddress m_inputBuiltInOffset;
    MMSFUNC::MMSAddress m_inputSlotOffset;
    MMSFUNC::MMSAddress m_stInGainUnlink;
    MMSFUNC::MMSAddress m_stInSlotOffset;
    MMSFUNC::MMSAddress m_inputPatch;
    MMSFUNC::MMSAddress m_haControl;
    bool m_executable;
};

}  // namespace TAVRIN

#endif

// What views, strips and fader banks use to make, break and ask about
// stereo, L/R and pan links under the user's rights. It writes only the
// acting channel's link parameter; the link plug-ins do the rest.
#ifndef TAVRINMMS_TAVRINMMSLINKCONTROL_H
#define TAVRINMMS_TAVRINMMSLINKCONTROL_H

#include <vector>

#include "FaderBank/faderbank_ILinkControl.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinChInfo.h"

namespace TAVRIN {

class TavrinMMSLinkControl : public FaderBank::ILinkControl {
public:
    enum MMSADDR {
        ADDR_INPUT_RELATION = 0,
        ADDR_STIN_DELAY_LRLINK = 1,
        ADDR_MIX_RELATION = 2,
        ADDR_MIX_PANLINK = 3,
        ADDR_MIX_GEQ_LRLINK = 4,
        ADDR_MIX_GEQ_GAIN = 5,
        ADDR_STMIX_PANLINK = 6,
        ADDR_STEREO_GEQ_LRLINK = 7,
        ADDR_STEREO_GEQ_GAIN = 8,
        ADDR_MATRIX_RELATION = 9,
        ADDR_MATRIX_DELAY_LRLINK = 10,
        ADDR_NONE = 11
    };
    // The modules whose L/R link a channel may have.
    enum ModuleType : int { MODULE_TYPE_GEQ = 4, MODULE_TYPE_DELAY = 18 };
    static constexpr unsigned int kMaxAvailableBands = 12;
    static constexpr unsigned int kPermissionDenied = 0x8000000Eu;

    TavrinMMSLinkControl() { m_addresses.reserve(ADDR_NONE); }
    ~TavrinMMSLinkControl() override {}

    unsigned int initialize(MMSFUNC::FieldCollection& collection) override;
    unsigned int makeStereoLink(const TavrinChInfo& first, const TavrinChInfo& second);
    unsigned int breakStereoLink(const TavrinChInfo& channel);
    bool isStereoLink(const TavrinChInfo& channel) const;
    bool isStereoLinkPermitted(const TavrinChInfo& channel) const;
    unsigned int getStereoLinkPair(const TavrinChInfo& channel, TavrinChInfo& partner) const override;
    unsigned int makeLRLink(const TavrinChInfo& channel, ModuleType module);
    unsigned int breakLRLink(const TavrinChInfo& channel, ModuleType module);
    bool isLRLink(const TavrinChInfo& channel, ModuleType module) const;
    bool isLRLinkPermitted(const TavrinChInfo& channel, ModuleType module) const;
    unsigned int makePanLink(const TavrinChInfo& channel);
    unsigned int breakPanLink(const TavrinChInfo& channel);
    bool isPanLink(const TavrinChInfo& channel) const;
    bool isPanLinkPermitted() const;
    unsigned int getAvailableBands(const TavrinChInfo& bus, unsigned int* available) const;
    static unsigned int getMaxAvailableBands() { return kMaxAvailableBands; }

    // Makes every fader bank's link control one of these.
    static void registerWithFaderBanks();

private:
    unsigned int setPrm(const JVariant& value, unsigned int channel, MMSADDR index, unsigned char option) const;
    JVariant getPrm(unsigned int channel, MMSADDR index, unsigned char* flags) const;
    JVariant getPrm(const std::vector<unsigned int>& indices, MMSADDR index, unsigned char* flags) const;
    int getChannelPairId(const TavrinChInfo& channel) const;
    static int getLRLinkAddressIndex(int category, ModuleType module);
    // The Relation address and tree channel of a linkable channel, or false.
    bool relationOf(const TavrinChInfo& channel, MMSADDR* index, unsigned int* treeChannel) const;
    bool isRelationLinked(unsigned int channel, MMSADDR index) const;
    static unsigned int refused();
    static unsigned int inputOffset(int category);

    MMSFUNC::FieldCollection* m_collection = nullptr;
    std::vector<MMSFUNC::MMSAddress> m_addresses;
};

}  // namespace TAVRIN

#endif

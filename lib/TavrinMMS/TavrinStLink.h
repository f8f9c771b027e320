// Keeps stereo pairs of the Mixing root consistent: makes and breaks pairs
// on a Relation write, mirrors a paired channel's writes to its partner,
// mirrors sends to linked bus pairs and lets an input gain follow its
// partner with the kept offset.
#ifndef TAVRINMMS_TAVRINSTLINK_H
#define TAVRINMMS_TAVRINSTLINK_H

#include <map>
#include <vector>

#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinMMS/TavrinMMSPluginNode.h"

namespace MMSFUNC {
class FieldCollection;
}

namespace TAVRIN {

class TavrinMMSPluginAddressSet;
class TavrinMMSStLinkInfo;
class TavrinStLinkOtherField;

// Owns the address sets and borrows the other objects it points to. The wrapper for reads and
// writes, m_wrapper, is inherited and has to be set before initialize.
class TavrinStLink : public TavrinMMSPluginNode {
public:
    // NONE stands for a write to something other than a Relation, not for an unlinked channel.
    enum STLINK_STATE { STLINK_STATE_NONE = 0, STLINK_STATE_MAKE = 1, STLINK_STATE_BREAK = 2 };
    // Channel counts the refresh reads, per kind with a Relation; the
    // information keeps fewer (inputs 40, mixes 8, matrices 4).
    static constexpr unsigned int kRefreshInputs = 40;
    static constexpr unsigned int kRefreshMixes = 12;
    static constexpr unsigned int kRefreshMatrices = 8;
    // Fixed bounds of the bus-wide resets.
    static constexpr unsigned int kResetMixes = 8;
    static constexpr unsigned int kResetStMixes = 12;
    static constexpr unsigned int kResetMatrices = 4;

    TavrinStLink(MMSFUNC::FieldCollection* collection, TavrinMMSStLinkInfo* info);
    ~TavrinStLink() override;

    // A return of 0 does not prove that the pair record was filled, because the result of that
    // refresh is dropped; updateStLinkInfo reports it when called directly.
    unsigned int initialize() override;
    // Returns the number of accepted writes, 0 when nothing needed doing, or kLinkFailure for
    // unusable arguments. A step that fails inside is not reported, and previousValue is not used.
    unsigned int execute(const JVariant& newValue, const JVariant& previousValue, unsigned int collectionIndex,
                         const MMS_FAST_ADDR& address, MMS::MMS_PLUGIN_STRUCT* context) override;
    // Has to be called again when Relations change by a route that does not pass through execute;
    // otherwise breakPair works from outdated types.
    unsigned int updateStLinkInfo();
    unsigned int addStLinkOtherField(TavrinStLinkOtherField* link);

    static STLINK_CHANNEL_CATEGORY categoryMMS2STLINK(unsigned int category);
    TavrinMMSPluginAddressSet* setOf(MMS_CATEGORY category) const;

private:
    typedef MMS::MMS_PLUGIN_STRUCT Ctx;

    TavrinMMSPluginAddressSet* getLinkAddressSet(const MMS_FAST_ADDR& address) const;
    unsigned int getMaxChannel(const TavrinMMSPluginAddressSet* set, Ctx* context) const;
    unsigned int getPairChannelId(const TavrinMMSPluginAddressSet* set, unsigned int channel, Ctx* context) const;
    bool isPair(const TavrinMMSPluginAddressSet* set, unsigned int channel, Ctx* context) const;
    STLINK_STATE isStateChange(const TavrinMMSPluginAddressSet* set, const JVariant& newValue,
                               const MMS_FAST_ADDR& address) const;

    // Making and breaking expect a non-null set and add to *count, which the caller has set to a
    // start value. The return value tells failure, not the number of writes.
    unsigned int makePair(TavrinMMSPluginAddressSet* set, unsigned int channel, Ctx* context, unsigned int* count);
    unsigned int breakPair(TavrinMMSPluginAddressSet* set, unsigned int channel, Ctx* context, unsigned int* count);
    // Returns 0 for a handled send and also for an address that is not a send, so the caller has
    // to look at the count to tell them apart.
    unsigned int syncToMix(const TavrinMMSPluginAddressSet* set, const JVariant& value, const MMS_FAST_ADDR& address,
                           Ctx* context, unsigned int* count);
    unsigned int syncToMatrix(const TavrinMMSPluginAddressSet* set, const JVariant& value,
                              const MMS_FAST_ADDR& address, Ctx* context, unsigned int* count);
    // Does not test the not-mirrored map itself; the caller must have done so.
    unsigned int syncPairChannel(const TavrinMMSPluginAddressSet* set, const JVariant& value,
                                 const MMS_FAST_ADDR& address, Ctx* context, unsigned int* count);
    // Expects the address to be the input gain of a paired channel. Gains and offsets are
    // calculated as 32-bit integers.
    unsigned int updateDigitalGain(const TavrinMMSPluginAddressSet* set, const JVariant& value,
                                   const MMS_FAST_ADDR& address, Ctx* context, unsigned int* count);

    // Bus-wide resets on make and break.
    unsigned int syncToMixAllAtMixStLink(unsigned int c, unsigned int p, Ctx* context, unsigned int* count,
                                         STLINK_STATE state);
    unsigned int syncToMatrixAllAtMixStLink(unsigned int c, unsigned int p, Ctx* context, unsigned int* count,
                                            STLINK_STATE state);
    unsigned int syncToMatrixAllAtMatrixStLink(unsigned int c, unsigned int p, Ctx* context, unsigned int* count,
                                               STLINK_STATE state);
    unsigned int syncToMixAllAtInputStLink(unsigned int c, unsigned int p, Ctx* context, unsigned int* count,
                                           STLINK_STATE state);

    // One parameter of a slot at [channel, bus]; the write counts when the
    // tree accepts it.
    bool readSlot(const TavrinMMSPluginAddressSet* set, int slot, unsigned int channel, unsigned int bus,
                  JVariant* value, Ctx* context) const;
    void writeSlot(const TavrinMMSPluginAddressSet* set, int slot, unsigned int channel, unsigned int bus,
                   const JVariant& value, Ctx* context, unsigned int* count) const;
    // Takes a ready index array, for writes whose deeper indexes come from the original address;
    // writeSlot sets those to zero.
    void writeAt(const unsigned int* nodeIndex, unsigned int depth, const unsigned int* chIndex,
                 const JVariant& value, Ctx* context, unsigned int* count) const;
    bool invalidPreconditions(Ctx* context, unsigned int* count, STLINK_STATE state) const;

    // Keyed by the first node index of an address; the destructor deletes the sets through this
    // map.
    std::map<unsigned int, TavrinMMSPluginAddressSet*> m_byNode;
    // Keyed by MMS category, with the same pointers and no ownership.
    std::map<unsigned int, TavrinMMSPluginAddressSet*> m_byCategory;
    MMSFUNC::FieldCollection* m_collection;
    // When this is null, breakPair, the gain step and the refresh return kLinkFailure.
    TavrinMMSStLinkInfo* m_info;
    // Indexed by channel: while the flag is on, a gain move redefines the offset instead of moving
    // the partner.
    MMSFUNC::MMSAddress m_inputGainUnlink;
    MMSFUNC::MMSAddress m_stInGainUnlink;
    std::vector<TavrinStLinkOtherField*> m_otherFields;
};

}  // namespace TAVRIN

#endif

/*
 * Tells whether a channel is stereo and which channel is its partner, applies offsets to fader
 * levels, and reads or writes single parameters through a field address. The pair look-ups share
 * readRelation, which fetches a channel's link relation through the wrapper. Level rounding works
 * on a table of levels that is built from kSegments on first use and shared from then on.
 */
#include "TavrinMMS/TavrinMMSLinkUtility.h"

#include "Expression/Utilities.h"
#include "MMS/Core/CollectionWrapper.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "TavrinMMS/TavrinMMSPluginAddressSet.h"

namespace TAVRIN {

namespace {

// Reads the relation record of `slot` for the channel; false when it cannot.
bool readRelation(JVariant* value, const TavrinMMSPluginAddressSet* set, int slot, unsigned int channel,
                  MMS::CollectionWrapper* wrapper, MMS::MMS_PLUGIN_STRUCT* context)
{
    const MMS::PLUGIN_ADDR_INFO* record = set->getAddr(slot);
    if (record == nullptr || wrapper == nullptr || context == nullptr) return false;
    const unsigned int ch[5] = {channel, 0, 0, 0, 0};
    return !linkFailed(wrapper->getPrm(value, 0, record->nodeIndex, ch, record->depth, context));
}

// The five segments of the fader scale: from, to, step.
struct Segment {
    int from, to, step;
};
const Segment kSegments[] = {
    {-13800, -9600, 300}, {-9600, -7800, 100}, {-7800, -4000, 20}, {-4000, -2000, 10}, {-2000, 1000, 5},
};

// Minus infinity stands first so that the table ascends. The segments give 15 + 18 + 190 + 200 +
// 600 = 1023 entries, which with minus infinity fills kFaderTableSize exactly; a changed segment
// needs a matching size, or the loop writes past the array or leaves entries unset.
struct FaderTable {
    int entries[TavrinMMSLinkUtility::kFaderTableSize];
    FaderTable()
    {
        unsigned int n = 0;
        entries[n++] = TavrinMMSLinkUtility::kMinusInfinity;
        for (const Segment& s : kSegments) {
            // Each segment starts where the last one ended.
            for (int v = (n == 1) ? s.from : s.from + s.step; v <= s.to; v += s.step) entries[n++] = v;
        }
    }
};

}  // namespace

// Five categories count as stereo by kind, without any read. For the rest the relation decides,
// first and second of a pair alike, and an unreadable relation gives false.
bool TavrinMMSLinkUtility::isStereo(const TavrinMMSPluginAddressSet* set, int slot, unsigned int channel,
                                    MMS::CollectionWrapper* wrapper, MMS::MMS_PLUGIN_STRUCT* context)
{
    if (set == nullptr) return false;
    switch (set->getCategory()) {
    case MMS_CATEGORY_STIN:
    case MMS_CATEGORY_FXRTN:
    case MMS_CATEGORY_GROUP:
    case MMS_CATEGORY_STMIX:
    case MMS_CATEGORY_STEREO:
        return true;
    default:
        break;
    }
    JVariant value;
    if (!readRelation(&value, set, slot, channel, wrapper, context)) return false;
    return value == TavrinMMSLinkConstants::get(LINK_RELATION_FIRST) ||
           value == TavrinMMSLinkConstants::get(LINK_RELATION_SECOND);
}

// Returns the channel itself when no partner is found. With no record in the slot, pairs are fixed
// as even and odd: 4 gives 5 and 5 gives 4. With one, the relation decides: the first of a pair
// gets channel + 1, the second channel - 1.
unsigned int TavrinMMSLinkUtility::getPairChannelId(const TavrinMMSPluginAddressSet* set, int slot,
                                                    unsigned int channel, MMS::CollectionWrapper* wrapper,
                                                    MMS::MMS_PLUGIN_STRUCT* context)
{
    if (set == nullptr || context == nullptr || wrapper == nullptr) return channel;
    if (set->getAddr(slot) == nullptr) return (channel & 1u) ? channel - 1 : channel + 1;
    JVariant value;
    if (!readRelation(&value, set, slot, channel, wrapper, context)) return channel;
    if (value == TavrinMMSLinkConstants::get(LINK_RELATION_SECOND)) return (channel > 0) ? channel - 1 : channel;
    if (value == TavrinMMSLinkConstants::get(LINK_RELATION_FIRST)) return channel + 1;
    return channel;
}

const int* TavrinMMSLinkUtility::faderTable()
{
    static const FaderTable table;
    return table.entries;
}

int TavrinMMSLinkUtility::roundFaderLevel(int level, int offset)
{
    // Minus infinity counts as -14400 so that an offset can lift it: +600 reaches -13800, the
    // lowest finite level, while +500 gives -13900 and stays at minus infinity. The sum is 64-bit
    // so that adding the two ints cannot overflow.
    if (level == kMinusInfinity) level = -14400;
    const long long sum = static_cast<long long>(level) + offset;
    if (sum < -13800) return kMinusInfinity;
    if (sum > 1000) return 1000;
    return ParameterProc::Utilities::roundSInt(faderTable(), kFaderTableSize, static_cast<int>(sum));
}

// Only the array level named by level gets index, the others stay 0: level 1 with index 3
// addresses {0, 3, 0, 0, 0}.
unsigned int TavrinMMSLinkUtility::setValue(const JVariant& value, const MMSFUNC::MMSAddress& address,
                                            unsigned int level, unsigned int index, unsigned char option)
{
    unsigned int ch[5] = {0, 0, 0, 0, 0};
    if (level < 5) ch[level] = index;
    MMS::IField* field = address.field();
    if (field == nullptr) return kLinkFailure;
    return field->setPrmFast(value, address.rootId(), address.addrVector(), ch, address.vectorLen(), option, 1, 0, 0,
                             nullptr);
}

// The status of the read is not passed on; without a field the result is a default-constructed
// JVariant.
JVariant TavrinMMSLinkUtility::getValue(const MMSFUNC::MMSAddress& address, unsigned int level, unsigned int index)
{
    JVariant result;
    unsigned int ch[5] = {0, 0, 0, 0, 0};
    if (level < 5) ch[level] = index;
    MMS::IField* field = address.field();
    if (field != nullptr) {
        (void)field->getPrmFast(&result, nullptr, address.rootId(), address.addrVector(), ch, address.vectorLen(), 0,
                                0);
    }
    return result;
}

}  // namespace TAVRIN

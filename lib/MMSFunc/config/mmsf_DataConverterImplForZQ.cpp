/*
 * Upgrades recall-safe masks in the Setup field from the old bit layout to the new one. Both
 * convert overloads first check the data's version, then hand over to one shared routine that
 * reads each target row, rewrites the masks holding the old bit and writes back only rows that
 * changed. Nothing is kept between calls. The overloads return 1 when data was converted without a
 * failure, and 0 otherwise.
 */
#include "MMSFunc/config/mmsf_DataConverterImplForZQ.h"

#include <vector>

#include "MMSFunc/config/mmsf_FieldIndexForZQ.h"
#include "MMSFunc/mmsf_DataContainer.h"
#include "MMSFunc/mmsf_Internal.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "jlib/jlib_makeVersion.h"

namespace MMSFUNC {

namespace {

const unsigned int kSetupConversion = 0x100000u;
const unsigned int kOldSafeBit = 0x40u;
const unsigned int kNewSafeBits = 0x300u;

struct TargetRow {
    const char* address;
    // The least number of values the address must deliver; only that many are examined.
    unsigned int elements;
};

// Recall-safe target masks of the Setup field that data older than V4.0.0a
// hold in the old layout.
const TargetRow kRecallSafeTargets[] = {
    {"RecallSafe/ZQ/InputChannel/Target", 40}, {"RecallSafe/ZQ/StInChannel/Target", 4},
    {"RecallSafe/ZQ/FxRtnChannel/Target", 4},  {"RecallSafe/ZQ/Group/Target", 16},
    {"RecallSafe/ZQ/Mix/Target", 8},           {"RecallSafe/ZQ/StMix/Target", 12},
    {"RecallSafe/ZQ/Matrix/Target", 4},        {"RecallSafe/ZQ/Stereo/Target", 2},
    {"RecallSafe/ZQ/Mono/Target", 1},          {"RecallSafe/ZQ/DCA/Target", 8},
};

unsigned int prevToV400Field(unsigned int flags, unsigned int fieldIndex, MMS::IField* field)
{
    // Both must hold: the caller asked for Setup conversion and this is the Setup field. Otherwise
    // 0 is returned before the field is even looked at.
    if ((flags & kSetupConversion) == 0 || fieldIndex != kSetup) {
        return 0;
    }
    if (field == nullptr) {
        return kFailure;
    }
    bool broken = false;
    bool converted = false;
    for (const TargetRow& row : kRecallSafeTargets) {
        MMSAddress address(field, "Setup", row.address);
        // A conversion of stored data, not a user's write.
        (void)address.ignoreUserLevelRestriction();
        // Opens the second-to-last level to all channels, so one read fetches the whole row: a
        // vector length of 3 gives level 1, and a length of 1 falls back to level 0.
        if (!address.isValid() || address.setAnyCh(address.vectorLen() >= 2 ? address.vectorLen() - 2 : 0) != 0) {
            broken = true;
            // One bad row does not stop the others from being converted.
            continue;
        }
        std::vector<JVariant> values;
        if (failed(address.getValues(MMSAddress::GET_VALUE, values)) || values.size() < row.elements) {
            broken = true;
            continue;
        }
        bool changed = false;
        for (unsigned int i = 0; i < row.elements; ++i) {
            const unsigned int mask = values[i].toUInt32(nullptr);
            if ((mask & kOldSafeBit) != 0) {
                // Other bits survive: 0x41 becomes 0x301. The old bit is gone afterwards, so a
                // second run leaves the value alone.
                values[i].setUInt32((mask & ~kOldSafeBit) | kNewSafeBits);
                changed = true;
            }
        }
        if (changed) {
            converted = true;
            if (failed(address.setValues(values))) {
                broken = true;
            }
        }
    }
    // A failure in any row outranks conversions that succeeded in others.
    return broken ? kFailure : (converted ? 1u : 0u);
}

} // namespace

DataConverterImplForZQ::DataConverterImplForZQ() {}

DataConverterImplForZQ::~DataConverterImplForZQ() {}

unsigned int DataConverterImplForZQ::initialize()
{
    return 0;
}

// The one rule (V4.0.0a) runs for version 0 (unknown) and for every older
// version.
static bool ruleApplies(unsigned int version)
{
    if (version == 0) {
        return true;
    }
    unsigned int rule = 0;
    if (jlib_encodeVersion(&rule, 1, 4, 0, 0, 'a') != 0) {
        // With a rule of 0 the unsigned comparison below is never true, so only version 0 would
        // still be converted.
        rule = 0;
    }
    return version < rule;
}

unsigned int DataConverterImplForZQ::convert(unsigned int flags, IDataContainer* target, unsigned int version,
                                             const char*, const IDataContainer&) const
{
    if (!ruleApplies(version)) {
        return 0;
    }
    if (target == nullptr) {
        return 0;
    }
    const unsigned int rc = prevToV400Field(flags, kSetup, target->field(kSetup));
    // A failure gives 0, the same as no change, so the caller cannot tell the two apart.
    return !failed(rc) && rc > 0 ? 1u : 0u;
}

unsigned int DataConverterImplForZQ::convert(unsigned int flags, unsigned int fieldIndex, MMS::IField* field,
                                             unsigned int version, const char*, const IDataContainer&) const
{
    if (!ruleApplies(version)) {
        return 0;
    }
    // Here the caller's field index is passed on, so fields other than Setup come back as 0
    // untouched.
    const unsigned int rc = prevToV400Field(flags, fieldIndex, field);
    return !failed(rc) && rc > 0 ? 1u : 0u;
}

} // namespace MMSFUNC

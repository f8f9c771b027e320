/*
 * Computes the EQ settings for the one-knob modes. A shared row list pairs live EQ entries with
 * their backups and drives the bulk copies and updates. Intensity derives the live gains from the
 * backup and the depth, so switching it on takes the backup first; Vocal and Loudness leave the
 * backup alone and look their values up in morphing tables. While the one knob is on, onExecute()
 * stores the incoming value before it recomputes what depends on it.
 */
#include "TavrinMMS/TavrinOneKnobEQMode.h"

#include "TavrinMMS/TavrinMMSInternal.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "TavrinMMS/TavrinMMSPluginAddressSet.h"

namespace TAVRIN {

namespace {

// An address that exists but is not marked valid counts as missing too.
bool hasEntry(const TavrinOneKnobMode::Arguments& a, int entry)
{
    const MMS::PLUGIN_ADDR_INFO* r = a.set->getAddr(entry);
    return r != nullptr && r->valid;
}

}  // namespace

const std::vector<TavrinOneKnobEQMode::BankAddrPair>& TavrinOneKnobEQMode::getBankAddressList()
{
    // The columns are count, band, parameter, current and backup. Only the middle band has two
    // elements. The backup entry is the current one plus 16, as with the middle gain at 16 and 32.
    static const std::vector<BankAddrPair> rows = {
        {1, 0, 1, 7, 23},  {1, 0, 3, 8, 24},  {1, 1, 0, 9, 25},  {1, 1, 1, 10, 26}, {1, 1, 3, 11, 27}, {1, 1, 4, 12, 28},
        {1, 1, 5, 13, 29}, {2, 2, 0, 14, 30}, {2, 2, 3, 15, 31}, {2, 2, 4, 16, 32}, {2, 2, 5, 17, 33}, {1, 3, 0, 18, 34},
        {1, 3, 2, 19, 35}, {1, 3, 3, 20, 36}, {1, 3, 4, 21, 37}, {1, 3, 5, 22, 38},
    };
    return rows;
}

bool TavrinOneKnobEQMode::isBackupAddr(const Arguments& arguments) const
{
    for (const BankAddrPair& row : getBankAddressList()) {
        if (arguments.isEqualAddress(row.backup)) return true;
    }
    return false;
}

// Copies the live values to the backup, element by element. A failed read or write skips just that
// element and the result is still 0, so only the counter tells how much was copied.
unsigned int TavrinOneKnobEQMode::updateBackupAll(Arguments& arguments, unsigned int* counter) const
{
    if (!arguments.isValid() || counter == nullptr) return kLinkFailure;
    for (const BankAddrPair& row : getBankAddressList()) {
        if (!hasEntry(arguments, row.current) || !hasEntry(arguments, row.backup)) continue;
        for (std::size_t j = 0; j < row.count; ++j) {
            JVariant v;
            if (!arguments.read(row.current, &v, static_cast<unsigned int>(j))) continue;
            if (!linkFailed(arguments.write(row.backup, v, static_cast<unsigned int>(j)))) ++*counter;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Intensity

int TavrinOneKnobEQModeIntensity::calc(const JVariant& backup, const JVariant& depth)
{
    // Multiplying as unsigned makes a huge product wrap, where signed overflow would be undefined.
    // The cast back restores the sign: backup -75 at depth 25 gives -1875, and dividing by 50
    // gives -37.
    const int product = static_cast<int>(static_cast<unsigned int>(backup.toInt32()) *
                                         static_cast<unsigned int>(depth.toInt32()));
    return product / 50;
}

unsigned int TavrinOneKnobEQModeIntensity::onOneKnobOn(Arguments& arguments, unsigned int* counter)
{
    if (!arguments.isValid() || counter == nullptr) return kLinkFailure;
    // The live EQ becomes the reference, and the depth is then set to 50, where calc() returns the
    // backup unchanged. Switching on therefore leaves the gains as they were.
    const unsigned int backup = updateBackupAll(arguments, counter);
    if (linkFailed(backup)) return backup;
    if (clearDepth(arguments, 50) == 0) ++*counter;
    return 0;
}

unsigned int TavrinOneKnobEQModeIntensity::onOneKnobOff(Arguments& arguments, unsigned int* counter)
{
    // The same steps suit switching off: the gains as last scaled become the new backup and the
    // depth returns to 50, so the knob's result is kept.
    return onOneKnobOn(arguments, counter);
}

unsigned int TavrinOneKnobEQModeIntensity::onModeChange(Arguments& arguments, unsigned int* counter)
{
    if (!arguments.isValid() || counter == nullptr) return kLinkFailure;
    return isOneKnobEQOn(arguments) ? onOneKnobOn(arguments, counter) : 0;
}

unsigned int TavrinOneKnobEQModeIntensity::onExecute(Arguments& arguments, unsigned int* counter)
{
    if (!arguments.isValid() || counter == nullptr) return kLinkFailure;
    if (!isOneKnobEQOn(arguments)) return 0;
    // Stored before the branches below, because a changed backup entry is read back by
    // updateCurrentAll() and must already hold the new value.
    if (!linkFailed(arguments.setPrm(0))) ++*counter;
    if (arguments.isEqualAddress(ENTRY_DEPTH)) return updateCurrentAll(*arguments.value, arguments, counter);
    if (isBackupAddr(arguments)) {
        JVariant depth;
        if (!arguments.read(ENTRY_DEPTH, &depth)) return kLinkFailure;
        return updateCurrentAll(depth, arguments, counter);
    }
    return 0;
}

// Scales from the backup and not from the live gains, so moving the knob back and forth does not
// pile up rounding.
unsigned int TavrinOneKnobEQModeIntensity::updateCurrentAll(const JVariant& depth, Arguments& arguments,
                                                            unsigned int* counter) const
{
    JVariant low, high;
    // A band whose type equals its link constant keeps its gain. A type that cannot be read does
    // not hold the scaling back.
    const bool lowType2 = arguments.read(ENTRY_LOW_TYPE, &low) && low == K(LINK_EQ_LOW_TYPE);
    const bool highType2 = arguments.read(ENTRY_HIGH_TYPE, &high) && high == K(LINK_EQ_HIGH_TYPE);
    for (const BankAddrPair& row : getBankAddressList()) {
        if (row.parameter != 4 || (row.band == 1 && lowType2) || (row.band == 3 && highType2)) continue;
        if (!hasEntry(arguments, row.current) || !hasEntry(arguments, row.backup)) continue;
        for (std::size_t j = 0; j < row.count; ++j) {
            JVariant backup;
            if (!arguments.read(row.backup, &backup, static_cast<unsigned int>(j))) continue;
            if (!linkFailed(arguments.write(row.current, JVariant(calc(backup, depth)), static_cast<unsigned int>(j)))) {
                ++*counter;
            }
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Vocal and Loudness

ONE_KNOB::TableKey TavrinOneKnobEQModeMorphingBase::getKey(const BankAddrPair& row, std::size_t element)
{
    int band = ONE_KNOB::BAND_OTHER;
    switch (row.band) {
    case 0: band = ONE_KNOB::BAND_HPF; break;
    case 1: band = ONE_KNOB::BAND_LOW; break;
    case 2: band = element == 0 ? ONE_KNOB::BAND_MID1 : ONE_KNOB::BAND_MID2; break;
    case 3: band = ONE_KNOB::BAND_HIGH; break;
    default: break;
    }
    // Indexed by the row's parameter code. The high-pass and low-pass switches share EQ_FILTER,
    // and the band in the key tells them apart.
    static const int kParameter[] = {ONE_KNOB::EQ_TYPE, ONE_KNOB::EQ_FILTER, ONE_KNOB::EQ_FILTER,
                                     ONE_KNOB::EQ_FREQUENCY, ONE_KNOB::EQ_GAIN, ONE_KNOB::EQ_Q};
    const int parameter = (row.parameter >= 0 && row.parameter < 6) ? kParameter[row.parameter] : ONE_KNOB::EQ_OTHER;
    return ONE_KNOB::TableKey(band, parameter);
}

// Needs only the live entry, not a backup. An element without a valid table or a usable value
// keeps what it had.
unsigned int TavrinOneKnobEQModeMorphingBase::updateCurrentAll(const JVariant& knob, Arguments& arguments,
                                                               unsigned int* counter) const
{
    for (const BankAddrPair& row : getBankAddressList()) {
        if (!hasEntry(arguments, row.current)) continue;
        for (std::size_t j = 0; j < row.count; ++j) {
            const ONE_KNOB::TableKey key = getKey(row, j);
            const ONE_KNOB::Table& table = m_morphing.getTable(key);
            JVariant value;
            if (!table.isValid() || linkFailed(m_morphing.getValue(&value, key.parameter, &table, knob))) continue;
            if (!linkFailed(arguments.write(row.current, value, static_cast<unsigned int>(j)))) ++*counter;
        }
    }
    return 0;
}

unsigned int TavrinOneKnobEQModeMorphingBase::onOneKnobOn(Arguments& arguments, unsigned int* counter)
{
    if (!arguments.isValid() || counter == nullptr) return kLinkFailure;
    if (clearDepth(arguments, 0) == 0) ++*counter;
    const unsigned int all = updateCurrentAll(JVariant(0), arguments, counter);
    return linkFailed(all) ? all : 0;
}

// Resets the knob alone; the EQ keeps its present values.
unsigned int TavrinOneKnobEQModeMorphingBase::onOneKnobOff(Arguments& arguments, unsigned int* counter)
{
    if (!arguments.isValid() || counter == nullptr) return kLinkFailure;
    if (clearDepth(arguments, 0) == 0) ++*counter;
    return 0;
}

// With the one knob off nothing is written; with it on, this mode starts again from depth 0.
unsigned int TavrinOneKnobEQModeMorphingBase::onModeChange(Arguments& arguments, unsigned int* counter)
{
    if (!arguments.isValid() || counter == nullptr) return kLinkFailure;
    return isOneKnobEQOn(arguments) ? onOneKnobOn(arguments, counter) : 0;
}

unsigned int TavrinOneKnobEQModeMorphingBase::onExecute(Arguments& arguments, unsigned int* counter)
{
    if (!arguments.isValid() || counter == nullptr) return kLinkFailure;
    if (!isOneKnobEQOn(arguments)) return 0;
    if (!linkFailed(arguments.setPrm(0))) ++*counter;
    return arguments.isEqualAddress(ENTRY_DEPTH) ? updateCurrentAll(*arguments.value, arguments, counter) : 0;
}

unsigned int TavrinOneKnobEQModeVocal::onExecute(Arguments& arguments, unsigned int* counter)
{
    // Runs first because it stores the incoming value, so the reads of depth and PEQ switch below
    // also see a write to those very entries.
    const unsigned int base = TavrinOneKnobEQModeMorphingBase::onExecute(arguments, counter);
    if (linkFailed(base)) return base;
    // The base returns 0 for an off switch as well, so the check is repeated before the filter is
    // touched.
    if (!isOneKnobEQOn(arguments)) return 0;
    JVariant depth, peq;
    if (!arguments.read(ENTRY_DEPTH, &depth)) return kLinkFailure;
    if (depth.toUInt32() == 0) return 0;
    // Above knob 0 the high-pass filter follows the PEQ switch.
    if (!arguments.read(ENTRY_PEQ_ON, &peq)) return kLinkFailure;
    if (!linkFailed(arguments.write(ENTRY_HPF_ON, peq))) ++*counter;
    return 0;
}

}  // namespace TAVRIN

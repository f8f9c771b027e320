/*
 * Implements one graphic EQ band as a range-checked value, and a map of such bands keyed by band
 * id. A band's setters check their input before they write, so a refused value prints a line,
 * returns the failure code and leaves the band as it was. Accepting a band id also picks the
 * frequency text that goes with it. The collection stores plain pointers, and its lookups by band
 * id share one helper that checks the id against the band count before it searches the map.
 */
#include "TavrinHUI/HUIViewSection/TavrinGEQBandInfo.h"

#include <cstdio>

namespace TAVRIN {

namespace {

// Result of each failing call here; success is 0, so a caller need only test for nonzero.
const unsigned int kBandFail = 0x80000000u;

// Indexed by band id: 0 gives "20.0", 17 gives "1.00k" and 30 gives "20.0k". The closing null sits
// at index 31, which no valid id reaches.
const char* const kBandTexts[TavrinGEQBandInfo::kBands + 1] = {
    "20.0", "25.0", "31.5", "40.0", "50.0", "63.0", "80.0", "100",   "125",   "160",   "200",
    "250",  "315",  "400",  "500",  "630",  "800",  "1.00k", "1.25k", "1.60k", "2.00k", "2.50k",
    "3.15k", "4.00k", "5.00k", "6.30k", "8.00k", "10.0k", "12.5k", "16.0k", "20.0k", nullptr};

}  // namespace

const char* TavrinGEQBandInfo::bandText(unsigned int bandID) { return isValidBandID(bandID) ? kBandTexts[bandID] : nullptr; }

// The placeholder state has id 0 but null text, unlike a band that was set to id 0, whose text is
// "20.0".
TavrinGEQBandInfo::TavrinGEQBandInfo() : m_Channel(GEQ_BAND_NONE), m_BandID(0), m_Gain(0), m_BandString(nullptr) {}

// Delegating first fills in the placeholder, so one bad argument leaves all of it in place, with
// nothing printed. A gain of 1501, for example, gives channel 0, id 0, gain 0 and null text.
TavrinGEQBandInfo::TavrinGEQBandInfo(GEQBandChannel channel, unsigned int bandID, int gain) : TavrinGEQBandInfo()
{
    if (isValidChannel(channel) && isValidBandID(bandID) && isValidGain(gain)) {
        m_Channel = channel;
        m_BandID = bandID;
        m_Gain = gain;
        m_BandString = kBandTexts[bandID];
    }
}

unsigned int TavrinGEQBandInfo::clear()
{
    *this = TavrinGEQBandInfo();
    return 0;
}

unsigned int TavrinGEQBandInfo::set(GEQBandChannel channel, unsigned int bandID, int gain)
{
    // All three values are checked before any is stored, so a refused call never leaves a mix of
    // old and new.
    if (!isValidChannel(channel) || !isValidBandID(bandID) || !isValidGain(gain)) {
        std::printf("[E] TavrinGEQBandInfo::set() - fail to set [%d:%d:%d]\n", static_cast<int>(channel),
                    static_cast<int>(bandID), gain);
        return kBandFail;
    }
    m_Channel = channel;
    m_BandID = bandID;
    m_Gain = gain;
    m_BandString = kBandTexts[bandID];
    return 0;
}

unsigned int TavrinGEQBandInfo::setChannel(GEQBandChannel channel)
{
    if (!isValidChannel(channel)) {
        std::printf("[E] TavrinGEQBandInfo::setChannel() - invalid channel [%d]\n", static_cast<int>(channel));
        return kBandFail;
    }
    m_Channel = channel;
    return 0;
}

unsigned int TavrinGEQBandInfo::setBandID(unsigned int bandID)
{
    if (!isValidBandID(bandID)) {
        std::printf("[E] TavrinGEQBandInfo::setBandID() - invalid bandID [%d]\n", static_cast<int>(bandID));
        return kBandFail;
    }
    m_BandID = bandID;
    // The text is stored, not looked up on reading, so it has to change together with the id.
    m_BandString = kBandTexts[bandID];
    return 0;
}

unsigned int TavrinGEQBandInfo::setGain(unsigned int gain)
{
    // The gain arrives unsigned and is turned back into a signed value before the range check:
    // -100 comes in as 0xFFFFFF9C and is stored as -100.
    const int value = static_cast<int>(gain);
    if (!isValidGain(value)) {
        std::printf("[E] TavrinGEQBandInfo::setGain() - invalid gain [%d]\n", value);
        return kBandFail;
    }
    m_Gain = value;
    return 0;
}

unsigned int TavrinGEQBandInfo::toChannelTypeString(std::string& text) const
{
    // A placeholder channel gives an empty text and still counts as success.
    text = isMix() ? "Mix" : isStereo() ? "Stereo" : "";
    return 0;
}

unsigned int TavrinGEQBandInfo::dump() const
{
    // A placeholder has null text, which must not reach printf's %s.
    std::printf("channel = %d, bandID = %u : %s, gain = %d\n", static_cast<int>(m_Channel), m_BandID,
                m_BandString != nullptr ? m_BandString : "", m_Gain);
    return 0;
}

// The limit is this collection's own band count, not the 31 entries of the text table. The method
// and missing arguments only fill in the printed line, so the message names the public call that
// failed.
TavrinGEQBandInfo* TavrinGEQBandCollection::find(unsigned int bandID, const char* method, const char* missing) const
{
    if (bandID >= m_BandCount) {
        std::printf("[E] TavrinGEQBandCollection::%s() - invalid bandID [%d]\n", method, static_cast<int>(bandID));
        return nullptr;
    }
    const auto found = m_Bands.find(bandID);
    if (found == m_Bands.end()) {
        std::printf("[E] TavrinGEQBandCollection::%s() - %s [%d]\n", method, missing, static_cast<int>(bandID));
        return nullptr;
    }
    return found->second;
}

TavrinGEQBandInfo* TavrinGEQBandCollection::getBandInfo(unsigned int bandID) const
{
    return find(bandID, "getBandInfo", "no match band info");
}

unsigned int TavrinGEQBandCollection::getChannel(GEQBandChannel& channel) const
{
    // Set first, so a failed call hands back the placeholder channel. Band 0 answers for the whole
    // collection; without it the call fails even if other bands are present.
    channel = GEQ_BAND_NONE;
    const auto found = m_Bands.find(0);
    if (found == m_Bands.end() || found->second == nullptr) {
        std::printf("[E] TavrinGEQBandCollection::getChannel() - no element\n");
        return kBandFail;
    }
    channel = found->second->getChannel();
    return 0;
}

unsigned int TavrinGEQBandCollection::getGain(unsigned int bandID, int& gain) const
{
    // A failed call leaves 0, which is also a valid gain, so only the return code tells the two
    // apart.
    gain = 0;
    const TavrinGEQBandInfo* band = find(bandID, "getGain", "no specified band info");
    if (band == nullptr) {
        return kBandFail;
    }
    gain = band->getGain();
    return 0;
}

unsigned int TavrinGEQBandCollection::getBandFrquencyString(unsigned int bandID, const char*& text) const
{
    text = nullptr;
    const TavrinGEQBandInfo* band = find(bandID, "getBandFrquencyString", "no specified band info");
    if (band == nullptr) {
        return kBandFail;
    }
    // This can be null on success too, when the stored band is a placeholder without text.
    text = band->getBandString();
    return 0;
}

unsigned int TavrinGEQBandCollection::addBandInfo(unsigned int bandID, TavrinGEQBandInfo* info)
{
    if (bandID >= m_BandCount) {
        std::printf("[E] TavrinGEQBandCollection::addBandInfo() - invalid bandID [%d]\n", static_cast<int>(bandID));
        return kBandFail;
    }
    if (info == nullptr) {
        std::printf("[E] TavrinGEQBandCollection::addBandInfo() - invalid bandInfo\n");
        return kBandFail;
    }
    // A failed add changes nothing: the band already there stays.
    if (m_Bands.count(bandID) != 0) {
        std::printf("[E] TavrinGEQBandCollection::addBandInfo() - already exist the bandInfo of same bandID\n");
        return kBandFail;
    }
    // The map keeps the caller's pointer, so the band must outlive its entry, and later changes to
    // it show through the collection.
    m_Bands[bandID] = info;
    return 0;
}

unsigned int TavrinGEQBandCollection::deleteBandInfo(unsigned int bandID)
{
    // Adding refuses null pointers, so a stored entry is never null.
    if (find(bandID, "deleteBandInfo", "no band info to delete") == nullptr) {
        return kBandFail;
    }
    // Only the entry goes; the band object stays with its owner, and the id can be added again.
    m_Bands.erase(bandID);
    return 0;
}

unsigned int TavrinGEQBandCollection::deleteAllBandInfo()
{
    // The band count is kept, so the same range of ids can be filled again.
    m_Bands.clear();
    return 0;
}

}  // namespace TAVRIN

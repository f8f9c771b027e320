// The value model of GEQ-on-fader mode: one band of an output bus's graphic
// EQ, and the bands of one bus by band id (not owned).
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINGEQBANDINFO_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINGEQBANDINFO_H

#include <map>
#include <string>

namespace TAVRIN {

// 0 a placeholder band, 1 to 8 mix 1 to 8, 9 and 10 the stereo bus sides.
enum GEQBandChannel : int { GEQ_BAND_NONE = 0, GEQ_BAND_MIX1 = 1, GEQ_BAND_STEREO_L = 9, GEQ_BAND_STEREO_R = 10 };

// Holds a channel, band id and gain that stay within the limits below, because each setter refuses
// anything outside them. Copies are cheap and independent: the text pointer refers to a static
// table, so nobody frees it.
class TavrinGEQBandInfo {
public:
    static const unsigned int kBands = 31;
    // Largest gain in either direction, both ends included: -1500 and 1500 pass, 1501 does not.
    static const int kGainLimit = 1500;

    TavrinGEQBandInfo();
    TavrinGEQBandInfo(GEQBandChannel channel, unsigned int bandID, int gain);

    unsigned int clear();
    unsigned int set(GEQBandChannel channel, unsigned int bandID, int gain);
    unsigned int setChannel(GEQBandChannel channel);
    unsigned int setBandID(unsigned int bandID);
    unsigned int setGain(unsigned int gain);
    GEQBandChannel getChannel() const { return m_Channel; }
    unsigned int getBandID() const { return m_BandID; }
    int getGain() const { return m_Gain; }
    const char* getBandString() const { return m_BandString; }
    bool isMix() const { return m_Channel >= 1 && m_Channel <= 8; }
    bool isStereo() const { return m_Channel == 9 || m_Channel == 10; }
    unsigned int toChannelTypeString(std::string& text) const;
    unsigned int dump() const;

    // The enum names only some of the channels; its fixed int type lets it carry the others, such
    // as 2 to 8, so the check is by range.
    static bool isValidChannel(GEQBandChannel channel) { return channel >= 0 && channel <= 10; }
    static bool isValidBandID(unsigned int bandID) { return bandID < kBands; }
    static bool isValidGain(int gain) { return gain >= -kGainLimit && gain <= kGainLimit; }
    static const char* bandText(unsigned int bandID);

    // The text is not compared: a default band with null text equals one set to channel 0, id 0
    // and gain 0, whose text is "20.0".
    bool operator==(const TavrinGEQBandInfo& other) const
    {
        return m_Channel == other.m_Channel && m_BandID == other.m_BandID && m_Gain == other.m_Gain;
    }
    bool operator!=(const TavrinGEQBandInfo& other) const { return !(*this == other); }

private:
    GEQBandChannel m_Channel;
    unsigned int m_BandID;
    int m_Gain;
    // Points into the static text table, or is null until a band id has been accepted.
    const char* m_BandString;
};

// Maps band ids below a fixed count to bands that live elsewhere. Destroying or emptying the
// collection deletes no band.
class TavrinGEQBandCollection {
public:
    // With a count of 0 no id is valid, so every add is refused.
    TavrinGEQBandCollection() : m_BandCount(0) {}
    explicit TavrinGEQBandCollection(unsigned int bandCount) : m_BandCount(bandCount) {}
    virtual ~TavrinGEQBandCollection() {}

    TavrinGEQBandInfo* getBandInfo(unsigned int bandID) const;
    unsigned int getChannel(GEQBandChannel& channel) const;
    unsigned int getGain(unsigned int bandID, int& gain) const;
    unsigned int getBandFrquencyString(unsigned int bandID, const char*& text) const;
    // Refuses an id at or above the count, a null pointer and an id already present; replacing a
    // band means deleting its entry first.
    unsigned int addBandInfo(unsigned int bandID, TavrinGEQBandInfo* info);
    unsigned int deleteBandInfo(unsigned int bandID);
    unsigned int deleteAllBandInfo();
    unsigned int bandCount() const { return m_BandCount; }

private:
    // The band of a valid id, or null with the caller's line printed.
    TavrinGEQBandInfo* find(unsigned int bandID, const char* method, const char* missing) const;

    std::map<unsigned int, TavrinGEQBandInfo*> m_Bands;
    // Exclusive upper limit for ids, not the number of bands stored: a count of 31 allows 0 to 30
    // even while the map is empty.
    unsigned int m_BandCount;
};

}  // namespace TAVRIN

#endif

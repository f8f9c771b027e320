// A strip's column of its board's channel-name display in GEQ-on-fader
// mode: the band's centre frequency and its gain.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUICHNAMEGEQDISPLAY_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUICHNAMEGEQDISPLAY_H

#include "TavrinHUI/HUIViewSection/TavrinGEQBandInfo.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIDisplayViewParts.h"

namespace TAVRIN {

// Owns the two text parts and a copy of the band, but only borrows the display. Call initialize
// before expecting output; the destructor runs finalize, even if it was already called.
class TavrinHUIChNameGEQDisplay : public HUISYSTEM::HUIObject, public HUISYSTEM::ITavrinHUIDisplayUpdateObserver {
public:
    typedef HUISYSTEM::TavrinHUIDisplayViewParts Parts;
    // The two bases lie 8 apart, so indexes 0 to 7 give 56 to 63 for frequencies and 64 to 71 for
    // gains without a clash.
    static const unsigned char kFrequencyEntityBase = 56;
    static const unsigned char kGainEntityBase = 64;

    TavrinHUIChNameGEQDisplay();
    ~TavrinHUIChNameGEQDisplay() override;

    unsigned int initialize(HUISYSTEM::HUIDisplay* display, unsigned char index, unsigned short x, unsigned short y);
    unsigned int finalize();
    unsigned int setBandInfo(const TavrinGEQBandInfo& band);
    // Binds the gain part to the current band's address, or to a dummy address for a placeholder.
    unsigned int updateObserveTarget();
    // Empty for a placeholder band (channel 0).
    unsigned int getGainAddress(HUISYSTEM::HUIString& address) const;

    unsigned int update(bool first, bool second) override;
    // Model changes are ignored at this level, since the gain part has its own parameter binding.
    unsigned int modelValueChanged(unsigned int, const ModelFramework::IModelData&) override { return 0; }
    unsigned int dataChanged(const ModelFramework::IModelDataCollection&, const unsigned int*, size_t,
                             unsigned int) override
    {
        return 0;
    }
    using HUISYSTEM::HUIObject::dataChanged;
    unsigned int elementsMoved(Parts* part) override;

    const TavrinGEQBandInfo& band() const { return m_Band; }
    Parts& frequencyPart() { return m_Frequency; }
    Parts& gainPart() { return m_Gain; }
    unsigned char index() const { return m_Index; }

private:
    void setUpGEQPart(Parts& part, unsigned char entity, unsigned short top, unsigned short height,
                      unsigned char font, MINILCD::XALIGNMODE xAlign);
    void drawFrequency();

    HUISYSTEM::HUIDisplay* m_pDisplay;
    unsigned char m_Index;
    unsigned short m_X;
    unsigned short m_Y;
    Parts m_Frequency;
    Parts m_Gain;
    // Starts as the placeholder; setBandInfo compares against it to skip repeated work.
    TavrinGEQBandInfo m_Band;
};

}  // namespace TAVRIN

#endif

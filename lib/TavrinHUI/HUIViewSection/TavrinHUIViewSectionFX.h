// The two effect-return strips of the panel, FX1 and FX2: their Edit keys
// go to the GUI, their auto-select requests select a channel with a short
// hold-off so a burst selects the first channel only.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONFX_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONFX_H

#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionBase.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIChStrip.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"

namespace TAVRIN {

class TavrinHUIViewSectionFX : public TavrinHUIViewSectionBase, public ITavrinHUIChStripSelChEventListener {
public:
    static const unsigned int kStrips = 2;
    static const unsigned int kMeterMs = 40;
    static const unsigned int kHoldOffMs = 150;
    static const unsigned int kHoldOffRestartMs = 250;
    static const unsigned char kFirstStripCode = 147;
    static const unsigned int kLastSendsTarget = 16;

    TavrinHUIViewSectionFX();
    ~TavrinHUIViewSectionFX() override;

    unsigned int initialize() override;
    unsigned int onTimer(unsigned int timerId, unsigned int count) override;

    unsigned int selSWStateChanged(const TavrinChInfo& ch, unsigned int stripNo, bool pressed) override;
    unsigned int selChMemoryChange(const TavrinChInfo* ch, unsigned int stripNo) override;

    unsigned int setSendsOnFaderMode(bool on, unsigned int target);
    unsigned int setMuteGroupMaster(unsigned int mask);
    // Strip i shows effect return 2 i.
    static TavrinChInfo stripChannel(unsigned int strip);

    bool holdOff() const { return m_HoldOff; }
    TavrinHUIChStrip& strip(unsigned int index) { return m_Strips[index % kStrips]; }

private:
    TavrinHUIChStrip m_Strips[kStrips];
    MMSFUNC::FieldCollectionForZQ m_Fields;
    MMSFUNC::MMSAddress m_SelectedCh;
    bool m_HoldOff;
    TavrinChInfo m_HoldOffChannel;
};

}  // namespace TAVRIN

#endif

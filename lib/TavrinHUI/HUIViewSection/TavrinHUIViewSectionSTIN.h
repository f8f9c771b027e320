// The two stereo-input strips of the common panel, ST IN 1 and ST IN 2
// (stereo-input channels 0 and 2): SEL, CUE and ON keys, the level knob
// with its ring and the meter. A SEL press selects the strip's channel at
// once; auto-selection by the strip's other elements goes through a short
// hold-off so that one gesture selects one channel.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONSTIN_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONSTIN_H

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionBase.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIChStrip.h"

namespace TAVRIN {

class TavrinHUIViewSectionSTIN : public TavrinHUIViewSectionBase, public ITavrinHUIChStripSelChEventListener {
public:
    static const unsigned int kStrips = 2;
    static const unsigned int kStripKind = 3;
    static const unsigned int kFirstStripCode = 145;
    static const unsigned int kHoldOffMs = 150;
    static const unsigned int kHoldOffRestartMs = 250;
    static const unsigned int kMeterMs = 40;

    TavrinHUIViewSectionSTIN();
    ~TavrinHUIViewSectionSTIN() override;

    unsigned int initialize() override;
    unsigned int finalize() override;
    unsigned int onTimer(unsigned int timerId, unsigned int count) override;

    unsigned int selSWStateChanged(const TavrinChInfo& ch, unsigned int stripNo, bool pressed) override;
    unsigned int selChMemoryChange(const TavrinChInfo* ch, unsigned int stripNo) override;

    // Both strips back on their channels; the arguments are not used.
    unsigned int setChannelStrip(const TavrinChInfo& ch, unsigned int position);
    // A target above 16 is no target: the strips show their own levels.
    unsigned int setSendsOnFaderMode(bool on, unsigned int target);
    unsigned int setMuteGroupMaster(unsigned int mask);

    static TavrinChInfo stripChannel(unsigned int strip);
    TavrinHUIChStrip& strip(unsigned int index) { return m_Strips[index % kStrips]; }
    bool holdOffRunning() const { return m_HoldOff; }

private:
    void bindStrip(unsigned int index);
    unsigned int writeSelectedChannel(const TavrinChInfo& ch, unsigned int stripNo);

    TavrinHUIChStrip m_Strips[kStrips];
    bool m_HoldOff;
    TavrinChInfo m_HoldOffCh;
};

}  // namespace TAVRIN

#endif

// The master strip of the panel: the bank's last-position channel, or in
// sends-on-fader mode the master of the target bus with the label LED
// blinking.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONMASTER_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONMASTER_H

#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionBase.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIChStrip.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "UI/HUIEntity/HUILed.h"

namespace TAVRIN {

class TavrinHUIViewSectionMaster : public TavrinHUIViewSectionBase, public ITavrinHUIChStripSelChEventListener {
public:
    static const unsigned int kMeterMs = 40;
    static const unsigned int kParkedFaderPosition = 823;
    static const unsigned int kLabelColour = 0xFF0F7FFFu;
    static const unsigned int kLastSendsTarget = 16;
    static const unsigned char kStripCode = 149;

    TavrinHUIViewSectionMaster();
    ~TavrinHUIViewSectionMaster() override;

    unsigned int initialize() override;
    unsigned int faderBankChanged(FaderBank::KindOfFaderBank kind, bool forced) override;
    unsigned int onTimer(unsigned int timerId, unsigned int count) override;

    unsigned int selSWStateChanged(const TavrinChInfo& ch, unsigned int stripNo, bool pressed) override;
    unsigned int selChMemoryChange(const TavrinChInfo* ch, unsigned int stripNo) override;

    unsigned int setChStripCollection(TavrinChStripCollection* collection);
    unsigned int setSendsOnFaderMode(bool on, unsigned int target);
    unsigned int setChannelStrip(const TavrinChInfo& ch, unsigned int position, unsigned int shownPosition);
    // The channel the master strip shows for a sends-on-fader target 1 to
    // 14; category 0 (a blank strip) for the others.
    static TavrinChInfo targetMasterChannel(unsigned int target);

    unsigned int bankKind() const { return m_BankKind; }
    unsigned int sendsTarget() const { return m_Target; }
    bool sendsOn() const { return m_SendsOn; }
    TavrinHUIChStrip& strip() { return m_Strip; }
    HUISYSTEM::HUILed& labelLed() { return m_Label; }

private:
    TavrinChStripCollection* m_pCollection;
    unsigned int m_BankKind;
    bool m_SendsOn;
    unsigned int m_Target;
    HUISYSTEM::HUILed m_Label;
    TavrinHUIChStrip m_Strip;
};

}  // namespace TAVRIN

#endif

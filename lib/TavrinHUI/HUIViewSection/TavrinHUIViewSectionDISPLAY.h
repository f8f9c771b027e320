// The keys and knobs around the main touch screen and its backlight: every
// press, release and turn goes to the console GUI as a panel event, the key
// LEDs follow the LED states the GUI writes, the backlight follows the
// screen brightness of the selected brightness bank.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONDISPLAY_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIVIEWSECTIONDISPLAY_H

#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionBase.h"
#include "UI/GUIWidget/HUIEventSender.h"
#include "UI/GUIWidget/PanelId.h"
#include "UI/HUIEntity/HUIDisplay.h"
#include "UI/HUIEntity/HUIEncoder.h"
#include "UI/HUIEntity/HUISwitch.h"

namespace TAVRIN {

class TavrinHUIViewSectionDISPLAY : public TavrinHUIViewSectionBase {
public:
    enum Key : unsigned int { KEY_HOME, KEY_MENU, KEY_LIBRARY, KEY_SHIFT, KEY_COUNT };
    enum Knob : unsigned int { KNOB_DIAL, KNOB_A, KNOB_B, KNOB_C, KNOB_D, KNOB_COUNT };
    static const char* const kScreenBrightness[2];

    TavrinHUIViewSectionDISPLAY();
    ~TavrinHUIViewSectionDISPLAY() override;

    unsigned int initialize() override;
    unsigned int entityChanged(const HUISYSTEM::HUISwitch& sw, SwitchReason reason) override;
    unsigned int entityChanged(const HUISYSTEM::HUIEncoder& encoder, EncoderReason reason) override;
    unsigned int setPowerSave(bool on) override;
    unsigned int update(bool first, bool second) override;
    unsigned int modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;

    static UIWidgets::PanelId keyPanelId(Key key);
    static UIWidgets::PanelId knobPanelId(Knob knob);
    HUISYSTEM::HUISwitch& key(Key which) { return m_Keys[which]; }
    HUISYSTEM::HUIEncoder& knob(Knob which) { return m_Knobs[which]; }
    HUISYSTEM::HUILcdCtrl& backlight() { return m_Backlight; }

private:
    void bindBacklight(unsigned int select);

    UIWidgets::HUIEventSender m_Sender;
    HUISYSTEM::HUISwitch m_Keys[KEY_COUNT];
    HUISYSTEM::HUIEncoder m_Knobs[KNOB_COUNT];
    HUISYSTEM::HUILcdCtrl m_Backlight;
};

}  // namespace TAVRIN

#endif

// A key with its LED registered under a board, a view and a switch entity
// bound to a parameter of the panel test model.
#ifndef UI_HUIENTITY_TESTS_SWITCHTESTSUPPORT_H
#define UI_HUIENTITY_TESTS_SWITCHTESTSUPPORT_H

#include "UI/HUIEntity/HUISwitch.h"
#include "UI/HUISystem/hui_HUIView.h"
#include "UI/HUISystem/tests/PanelTestSupport.h"

#include <string>
#include <vector>

namespace switchtest {

class KeyView : public HUISYSTEM::HUIView {
public:
    KeyView(HUISYSTEM::ViewInfo& info, HUISYSTEM::HUIObject* parent) : HUISYSTEM::HUIView(info, parent) {}
    unsigned int faderMoved(const HUISYSTEM::HUIFader&, bool&) override { return HUISYSTEM::RES_NONE; }
    unsigned int entityChanged(const HUISYSTEM::HUISwitch& sw,
                               HUISYSTEM::IHUISwitchEventListener::SwitchReason reason) override
    {
        reasons.push_back(static_cast<int>(reason));
        pressedSeen.push_back(sw.isPressed());
        return HUISYSTEM::RES_NONE;
    }
    std::vector<int> reasons;
    std::vector<bool> pressedSeen;
};

// Two toggle states on a key's "On" parameter, the view as listener.
inline void twoStates(HUISYSTEM::HUISwitch& sw, KeyView& view)
{
    (void)sw.addState(JVariant(0), Expression::ColorFormat(0u), true);
    (void)sw.addState(JVariant(1), Expression::ColorFormat(0x00FF0000u), true);
    (void)sw.setEnabled(true);
    (void)sw.setEventListener(&view);
}

}  // namespace switchtest

#endif

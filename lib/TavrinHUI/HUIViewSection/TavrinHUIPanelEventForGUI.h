// Lends the GUI five knobs of the panel while the panel is dark: every turn
// and push of the user-defined knobs and the Razuv&Azod knob becomes a
// panel event posted to the GUI. Forwarding runs between startSendEvent
// and endSendEvent; the panel's own entities keep their elements meanwhile.
#ifndef TAVRINHUI_HUIVIEWSECTION_TAVRINHUIPANELEVENTFORGUI_H
#define TAVRINHUI_HUIVIEWSECTION_TAVRINHUIPANELEVENTFORGUI_H

#include "TavrinHUI/PanelSystem/TavrinHUIElementNameTables.h"
#include "TavrinHUI/PanelSystem/TavrinHUIServices.h"
#include "UI/GUIWidget/HUIEventSender.h"
#include "UI/GUIWidget/PanelId.h"
#include "UI/HUISystem/hui_Element.h"
#include "UI/HUISystem/hui_HUIString.h"

namespace TAVRIN {

class TavrinHUIPanelEventForGUI : public HUISYSTEM::IHUIElementObserver, public ITavrinHUIPanelEventForGUI {
public:
    static const unsigned int kKnobs = TavrinEncoderTable_USERKEY_Num;

    TavrinHUIPanelEventForGUI();
    ~TavrinHUIPanelEventForGUI() override;

    unsigned int elementStateChanged(HUISYSTEM::IHUIElement& element) override;
    unsigned int startSendEvent() override;
    unsigned int endSendEvent() override;
    unsigned int registElementObserver(HUISYSTEM::IHUIElementObserver* observer);
    unsigned int unregistElementObserver(HUISYSTEM::IHUIElementObserver* observer);

    static HUISYSTEM::IEncoderElement* findEncoder(const HUISYSTEM::HUIString& key, HUISYSTEM::IHUIElement& element);
    static HUISYSTEM::ISwitchElement* findSwitch(const HUISYSTEM::HUIString& key, HUISYSTEM::IHUIElement& element);
    static unsigned int elementSecondObserver(const HUISYSTEM::HUIString& key, HUISYSTEM::IHUIElementObserver* observer,
                                              unsigned char reg);
    unsigned int secondObserverManage(HUISYSTEM::IHUIElementObserver* observer, unsigned char reg);

    // The id under which the GUI receives knob i (0 to 4); invalid past it.
    static UIWidgets::PanelId knobId(unsigned int knob);
    // "PLCOM/UDefKnobA" on a ZQ-RACK, "PNCOM/UDefKnobA" otherwise.
    static HUISYSTEM::HUIString knobKey(unsigned int board, unsigned int knob);
    bool knobPushed(unsigned int knob) const { return knob < kKnobs && m_Pushed[knob]; }
    bool isSending() const { return m_Sending; }

private:
    TavrinHUIPanelEventForGUI(const TavrinHUIPanelEventForGUI&) = delete;
    TavrinHUIPanelEventForGUI& operator=(const TavrinHUIPanelEventForGUI&) = delete;
    static unsigned int currentBoard();

    HUISYSTEM::IHUIElement* m_pLastEncoder;
    HUISYSTEM::IHUIElement* m_pLastSwitch;
    UIWidgets::HUIEventSender m_Sender;
    bool m_Pushed[kKnobs];
    // The board the forwarder registered on: unregistering walks the same
    // elements even if the model changed meanwhile, so no element keeps a
    // pointer to a forwarder that is gone.
    unsigned int m_Board;
    bool m_Sending;
};

}  // namespace TAVRIN

#endif

/*
 * Forwards turns and pushes of five panel knobs to the GUI by joining their elements as a second
 * observer. startSendEvent() fixes the board and registers on the elements found under the knob
 * keys. elementStateChanged() then searches the same keys to learn which knob a changed element
 * belongs to, and posts an encoder or button event under that knob's id. endSendEvent(), or the
 * destructor, unregisters through those keys again, so m_Board must stay as it is while m_Sending
 * is set.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIPanelEventForGUI.h"

#include "TavrinCore/TavrinProductInfo.h"
#include "UI/GUIWidget/HUIEventSenderCore.h"
#include "UI/HUISystem/hui_HUIEntity.h"

#include <string>
#include <vector>

namespace TAVRIN {

namespace {

// Route, course, category, sub-category and index of each knob.
const unsigned int kPanelEventKnobIds[TavrinHUIPanelEventForGUI::kKnobs][5] = {
    {0, 0, 12, 0, 0}, {0, 0, 12, 0, 1}, {0, 0, 12, 0, 2}, {0, 0, 12, 0, 3}, {2, 0, 8, 0, 0},
};

}  // namespace

TavrinHUIPanelEventForGUI::TavrinHUIPanelEventForGUI()
    : m_pLastEncoder(nullptr), m_pLastSwitch(nullptr), m_Pushed{}, m_Board(kBoardPNCOM), m_Sending(false)
{
}

TavrinHUIPanelEventForGUI::~TavrinHUIPanelEventForGUI()
{
    if (m_Sending) {
        (void)endSendEvent();
    }
}

unsigned int TavrinHUIPanelEventForGUI::currentBoard()
{
    return TavrinProductInfo::getInstance().productType() == TavrinProductInfo::PRODUCT_ZQRACK ? kBoardPLCOM
                                                                                                 : kBoardPNCOM;
}

HUISYSTEM::HUIString TavrinHUIPanelEventForGUI::knobKey(unsigned int board, unsigned int knob)
{
    // Both arguments index name tables, so one out of range gives an empty key instead of a read
    // past the table.
    if (board >= SubCpuTable_Num || knob >= kKnobs) {
        return HUISYSTEM::HUIString();
    }
    return HUISYSTEM::HUIString((std::string(SubCpuTable[board]) + TavrinEncoderTable_USERKEY[knob]).c_str());
}

UIWidgets::PanelId TavrinHUIPanelEventForGUI::knobId(unsigned int knob)
{
    UIWidgets::PanelId id;
    if (knob < kKnobs) {
        const unsigned int* f = kPanelEventKnobIds[knob];
        (void)id.set(static_cast<int>(f[0]), f[1], f[2], f[3], f[4]);
    }
    return id;
}

unsigned int TavrinHUIPanelEventForGUI::startSendEvent()
{
    // A repeated start must not pick the board again, or the elements of the first board could no
    // longer be found for unregistering.
    if (m_Sending) {
        return 0;
    }
    // The board comes first because secondObserverManage() builds its keys from m_Board.
    m_Board = currentBoard();
    m_Sending = true;
    return registElementObserver(this);
}

unsigned int TavrinHUIPanelEventForGUI::endSendEvent()
{
    if (!m_Sending) {
        return 0;
    }
    m_Sending = false;
    return unregistElementObserver(this);
}

unsigned int TavrinHUIPanelEventForGUI::registElementObserver(HUISYSTEM::IHUIElementObserver* observer)
{
    return secondObserverManage(observer, 1);
}

unsigned int TavrinHUIPanelEventForGUI::unregistElementObserver(HUISYSTEM::IHUIElementObserver* observer)
{
    return secondObserverManage(observer, 0);
}

unsigned int TavrinHUIPanelEventForGUI::secondObserverManage(HUISYSTEM::IHUIElementObserver* observer,
                                                             unsigned char reg)
{
    for (unsigned int knob = 0; knob < kKnobs; ++knob) {
        (void)elementSecondObserver(knobKey(m_Board, knob), observer, reg);
    }
    return 0;
}

// Works on all elements stacked under the key. A reg of 1 registers the observer and any other
// value unregisters it. A key without a stack or a null observer changes nothing and still answers
// 0.
unsigned int TavrinHUIPanelEventForGUI::elementSecondObserver(const HUISYSTEM::HUIString& key,
                                                              HUISYSTEM::IHUIElementObserver* observer,
                                                              unsigned char reg)
{
    HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(key);
    if (stack == nullptr || observer == nullptr) {
        return 0;
    }
    // The loop runs over a local copy of the list, so a change to the stack during registration
    // cannot invalidate the iteration.
    const std::vector<HUISYSTEM::IUnknownElement*> elements = stack->getElements();
    for (HUISYSTEM::IUnknownElement* element : elements) {
        if (element == nullptr) {
            continue;
        }
        if (reg == 1) {
            (void)element->registerSecondObserver(*observer);
        } else {
            (void)element->unregisterSecondObserver(*observer);
        }
    }
    return 0;
}

namespace {

// Asks each element under the key for the wanted interface and accepts it only if it is the very
// element that changed. Both pointers are compared as IHUIElement, since the address of a derived
// interface may differ from that of its base.
template <typename Face>
Face* findFace(const HUISYSTEM::HUIString& key, HUISYSTEM::IHUIElement& element, const char* name)
{
    HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(key);
    if (stack == nullptr) {
        return nullptr;
    }
    for (HUISYSTEM::IUnknownElement* candidate : stack->getElements()) {
        if (candidate == nullptr) {
            continue;
        }
        Face* face = candidate->getElementAs<Face>(name);
        if (face != nullptr && static_cast<HUISYSTEM::IHUIElement*>(face) == &element) {
            return face;
        }
    }
    return nullptr;
}

}  // namespace

HUISYSTEM::IEncoderElement* TavrinHUIPanelEventForGUI::findEncoder(const HUISYSTEM::HUIString& key,
                                                                   HUISYSTEM::IHUIElement& element)
{
    return findFace<HUISYSTEM::IEncoderElement>(key, element, "IEncoderElement");
}

HUISYSTEM::ISwitchElement* TavrinHUIPanelEventForGUI::findSwitch(const HUISYSTEM::HUIString& key,
                                                                 HUISYSTEM::IHUIElement& element)
{
    return findFace<HUISYSTEM::ISwitchElement>(key, element, "ISwitchElement");
}

unsigned int TavrinHUIPanelEventForGUI::elementStateChanged(HUISYSTEM::IHUIElement& element)
{
    HUISYSTEM::IEncoderElement* encoder = nullptr;
    HUISYSTEM::ISwitchElement* sw = nullptr;
    unsigned int knob = 0;
    // The element does not say which knob it is, so the knob number comes from the first key that
    // holds it. When no key matches, both last pointers become null and nothing is sent.
    for (; knob < kKnobs; ++knob) {
        const HUISYSTEM::HUIString key = knobKey(m_Board, knob);
        encoder = findEncoder(key, element);
        sw = findSwitch(key, element);
        if (encoder != nullptr || sw != nullptr) {
            break;
        }
    }
    m_pLastEncoder = encoder;
    m_pLastSwitch = sw;
    if (knob >= kKnobs) {
        return 0;
    }
    // The push state is stored before any event goes out, because a later turn of the same knob
    // sends it along: push, then turn, reports a pushed turn.
    if (sw != nullptr) {
        m_Pushed[knob] = sw->isConducted(nullptr);
    }
    const UIWidgets::PanelId id = knobId(knob);
    // An element that offers both interfaces is reported as an encoder only; its push state then
    // travels in the encoder event.
    if (encoder != nullptr) {
        const int ticks = static_cast<int>(encoder->lastticks(nullptr));
        (void)m_Sender.sendEncoderEvent(id, ticks, encoder->lastspeed(nullptr), m_Pushed[knob], false);
    } else if (sw != nullptr) {
        (void)m_Sender.sendButtonEvent(id,
                                       m_Pushed[knob] ? UIWidgets::HUIEventSenderCore::Press
                                                      : UIWidgets::HUIEventSenderCore::Release,
                                       false);
    }
    return 0;
}

}  // namespace TAVRIN

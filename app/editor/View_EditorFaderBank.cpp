/*
 * Builds the column of bank buttons from a row table and ties all four to one model address, so
 * the selected bank is held in the model rather than in this panel. The button states pair a bank
 * number with the image shown for it. Two paths write a bank directly: releasing a lit INPUT
 * button, and a keyboard shortcut, whose key is looked up in a small table. Both end in setValue
 * on the selected-bank parameter.
 */
#include "View_EditorFaderBank.h"

#include <QKeySequence>
#include <QShortcut>

#include "EditorInternal.h"
#include "EditorLayoutRows.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

using namespace EditorRows;

const char* const kOff = ":/Editor/Faderbank/faderbank_bt_off";
const char* const kOffHandled = ":/Editor/Faderbank/faderbank_bt_off_handled";
const char* const kGreen = ":/Editor/Faderbank/faderbank_bt_on_green";
const char* const kGreenHandled = ":/Editor/Faderbank/faderbank_bt_on_green_handled";
const char* const kOrange = ":/Editor/Faderbank/faderbank_bt_on_orange";
const char* const kOrangeHandled = ":/Editor/Faderbank/faderbank_bt_on_orange_handled";
const char* const kOffColour = "#dfdfdf";
const char* const kOnColour = "#FFFFFF";

// The first state carries -1, a number no button here uses for a bank, and holds the off images;
// the second carries the button's own bank and holds the lit ones.
#define BANK_BUTTON(title, value, on, onHandled)                                                                   \
    {UIWidgets::PAButton::Radio,                                                                                   \
     true,                                                                                                         \
     title,                                                                                                        \
     kCentred,                                                                                                     \
     2,                                                                                                            \
     {{JVariant(-1), 5, kOffColour, nullptr, nullptr, UIWidgets::PaintStateInfo::Image, kOff, kOffHandled},       \
      {JVariant(value), 5, kOnColour, nullptr, nullptr, UIWidgets::PaintStateInfo::Image, on, onHandled}},          \
     0}

// Bank numbers do not follow the order on screen: GROUP is 3 and OUTPUT is 2. They must agree with
// kShortcuts, or a key and the button of the same place would select different banks.
const UIWidgets::PAButtonData kInput = BANK_BUTTON("INPUT", 0, kGreen, kGreenHandled);
const UIWidgets::PAButtonData kGroup = BANK_BUTTON("GROUP", 3, kGreen, kGreenHandled);
const UIWidgets::PAButtonData kOutput = BANK_BUTTON("OUTPUT", 2, kOrange, kOrangeHandled);
const UIWidgets::PAButtonData kCustom = BANK_BUTTON("CUSTOM", 4, kOrange, kOrangeHandled);
#undef BANK_BUTTON

// Tops are 40 pixels apart and buttons 36 high, which leaves a gap of 4. The shared address makes
// the four act as one choice.
const Row kFaderBankLayout[] = {
    buttonRow("Button_Input", 0, {9, 47, 96, 36}, "/ConsoleSetup/FaderBank:0/SelectedBank:0", kClick, &kInput),
    buttonRow("Button_Group", 0, {9, 87, 96, 36}, "/ConsoleSetup/FaderBank:0/SelectedBank:0", kClick, &kGroup),
    buttonRow("Button_Output", 0, {9, 127, 96, 36}, "/ConsoleSetup/FaderBank:0/SelectedBank:0", kClick, &kOutput),
    buttonRow("Button_Custon", 0, {9, 167, 96, 36}, "/ConsoleSetup/FaderBank:0/SelectedBank:0", kClick, &kCustom),
    endRow()};

} // namespace

// Each key is a modifier and a key joined in one int, the form in which QKeySequence hands back
// its entries. Ctrl+2 gives 3 and Ctrl+3 gives 2, following the buttons from top to bottom.
const View_EditorFaderBank::Shortcut View_EditorFaderBank::kShortcuts[4] = {
    {Qt::CTRL + Qt::Key_1, 0}, {Qt::CTRL + Qt::Key_2, 3}, {Qt::CTRL + Qt::Key_3, 2}, {Qt::CTRL + Qt::Key_4, 4}};

const char* const View_EditorFaderBank::kSelectedBankAddress = "/ConsoleSetup/FaderBank:0/SelectedBank:0";

View_EditorFaderBank::View_EditorFaderBank(UIWidgets::ViewInfo& info, QWidget* parent) : View_EditorPanel(info, parent)
{
    setObjectName(QStringLiteral("View_EditorFaderBank"));
    setPanelImage(":/Editor/Faderbank/faderbank_bg");
    const QRect layer = getGUISystem().viewLayer(info.getLayerName()).rect();
    // The position is fixed, while the size comes from the layer this view is assigned to.
    setGeometry(4, 480, layer.width(), layer.height());
    TavrinWidgetFactory factory;
    (void)factory.create(this, kFaderBankLayout);
    if (UIWidgets::PAButton* input = findChild<UIWidgets::PAButton*>(QStringLiteral("Button_Input"))) {
        connect(input, &UIWidgets::PAButton::released, this, &View_EditorFaderBank::releaseInputButton);
        // The second input bank lights INPUT too.
        if (input->stateCount() == 2) {
            (void)input->addState(JVariant(1), 5, kOnColour, nullptr, nullptr, UIWidgets::PaintStateInfo::Image, kGreen,
                                  kGreenHandled);
        }
    }
}

void View_EditorFaderBank::releaseInputButton(UIWidgets::PAButton* button)
{
    // Bank 1 is also an on state of INPUT, so a release while it is lit may come from either input
    // bank; writing 0 settles on the first.
    if (button == nullptr || !button->isOnState()) {
        return;
    }
    if (ModelFramework::IModelData* bank = button->modelData(0)) {
        (void)bank->setValue(JVariant(0u), 0);
    }
}

// On false, bank keeps the caller's value, so the result has to be tested before bank is used.
bool View_EditorFaderBank::bankOfKey(int key, unsigned int& bank)
{
    bool found = false;
    for (const Shortcut& row : kShortcuts) {
        if (row.key == key) {
            bank = row.bank;
            found = true;
        }
    }
    return found;
}

void View_EditorFaderBank::onShortcutControls()
{
    // sender() is null when the slot is called directly instead of by a signal, and the call then
    // does nothing. An empty key sequence is turned away before its first entry is read.
    const QShortcut* shortcut = qobject_cast<const QShortcut*>(sender());
    if (shortcut == nullptr || shortcut->key().isEmpty()) {
        return;
    }
    unsigned int bank = 0;
    if (!bankOfKey(shortcut->key()[0], bank)) {
        return;
    }
    ModelFramework::TempModelData data;
    // A set top bit in the result means failure. The parameter is looked up afresh on each
    // shortcut, and nothing is written unless the lookup succeeds and the handle is valid.
    if ((modelData(data, QString::fromLatin1(kSelectedBankAddress)) & 0x80000000u) != 0 || !data.isValid()) {
        return;
    }
    (void)data.setValue(JVariant(bank), 0);
}

} // namespace TAVRIN

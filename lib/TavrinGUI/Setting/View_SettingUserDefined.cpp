/*
 * Builds the page from static widget tables and keeps its key, knob and foot switch panels in step
 * with the model. The tab buttons carry the address that is also the view's parameter 1; a change
 * of it arrives in modelValueChanged, and setShowHidePage shows the matching panel. Texts are not
 * cached: a changed bank or assignment asks for a repaint, and the paint handler of a control's
 * background reads the stored assignment and fills three labels. Mouse events on the labels go on
 * to the setup button, whose release opens the pop-up if the account has the right.
 */
#include "TavrinGUI/Setting/View_SettingUserDefined.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setup/SetupLooks.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/UserDefined/Util_userDefinedFootSwitch.h"
#include "TavrinGUI/UserDefined/Util_userDefinedKey.h"
#include "TavrinGUI/UserDefined/Util_userDefinedKnob.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const uint32_t C = F::ROW_CLICKABLE;

// Used twice: as the address in the tab button rows and as parameter 1 of the view. The two have
// to stay the same, or pressing a tab would no longer switch the panels.
const char* const kTabPage = "/ConsoleStatus/GUI:0/View_SettingUserDefined:0/Tab:0/Page:0";
// The order is that of the Tab values, and entry i becomes parameter 2 + i, so keys, knobs and
// foot switch read their bank from 2, 3 and 4.
const char* const kBankSelects[3] = {"/ConsoleSetup/UserDefinedKeys:0/BankSelect:0",
                                     "/ConsoleSetup/UserDefinedKnobs:0/BankSelect:0",
                                     "/ConsoleSetup/FootSwitch:0/BankSelect:0"};
// The position matters twice: it is the offset of the field's notice parameter in its group of
// four, and the index of its text in the list from storedAssignment, where 3 is the option.
const char* const kFields[4] = {"Function", "Parameter1", "Parameter2", "Option"};
// The notices of any control's assignment: the parameter across banks and controls.
const char* const kNoticeNodes[3] = {"/ConsoleSetup/UserDefinedKeys/Bank/Key/", "/ConsoleSetup/UserDefinedKnobs/Bank/Knob/",
                                     "/ConsoleSetup/FootSwitch/Bank/Port/"};
const unsigned int kUserDefinedControlsRight = 20;

// A group holds one tag per control, in a row: six for a key group, four for a knob group. Key
// letters are 14 to 19 and key backgrounds start at 20, so the groups touch without a gap. The
// mouse handlers count on that, and one more key or knob would run into the next group unless the
// later tags move up.
enum : unsigned int {
    TAG_KEY_PANEL = 2, TAG_KNOB_PANEL = 3, TAG_FOOT_PANEL = 4,
    TAG_KEY_BUTTON = 8, TAG_KEY_LETTER = 14, TAG_KEY_BG = 20, TAG_KEY_FUNC = 26, TAG_KEY_P1 = 32, TAG_KEY_P2 = 38,
    TAG_KNOB_LETTER = 44, TAG_KNOB_BG = 48, TAG_KNOB_FUNC = 52, TAG_KNOB_P1 = 56, TAG_KNOB_P2 = 60, TAG_KNOB_BUTTON = 64,
    TAG_FOOT_ICON = 68, TAG_FOOT_BG = 69, TAG_FOOT_FUNC = 70, TAG_FOOT_P1 = 71, TAG_FOOT_P2 = 72, TAG_FOOT_BUTTON = 73
};

const UIWidgets::PAImageStateData kPlain = looks::base(1, "transparent");
// The last argument of the three tab faces runs 0, 1, 2 like TAB_KEYS, TAB_KNOBS and
// TAB_FOOT_SWITCH, the page numbers that setShowHidePage compares with.
const UIWidgets::PAButtonData kTabKeys = setup::pairFace(3, "Keys", "bt_tab_l", JVariant(-1), 0);
const UIWidgets::PAButtonData kTabKnobs = setup::pairFace(3, "Knobs", "bt_tab_c", JVariant(-1), 1);
const UIWidgets::PAButtonData kTabFoot = setup::pairFace(3, "Foot Switch", "bt_tab_r", JVariant(-1), 2);

UIWidgets::PALabelData image(const char* path)
{
    return looks::label(false, 0, "white", looks::ALIGN_CENTRE, "", 2, path);
}
const UIWidgets::PALabelData kFunction = looks::label(false, 14, "#1c1c1c", looks::ALIGN_CENTRE, "", 1, "transparent");
const UIWidgets::PALabelData kParameter = looks::label(false, 12, "#6e6e6e", looks::ALIGN_CENTRE, "", 1, "transparent");
// Differs from kSetupStill in the first argument alone, 2 against 0; the moving flag of a
// control's geometry picks between the two.
const UIWidgets::PAButtonData kSetupMoving = looks::button(
    2, false, "", looks::state(0, 0, "white", 2, ":/Common/Button/bt_jump_off", ":/Common/Button/bt_jump_off_handled"));
const UIWidgets::PAButtonData kSetupStill = looks::button(
    0, false, "", looks::state(0, 0, "white", 2, ":/Common/Button/bt_jump_off", ":/Common/Button/bt_jump_off_handled"));

const UIWidgets::PALabelData kKeyBg = image(":/Setting/UserDefined/ud_keys_title_bg");
const UIWidgets::PALabelData kKeyLetters[6] = {
    image(":/Setting/UserDefined/ud_keys_title_a"), image(":/Setting/UserDefined/ud_keys_title_b"),
    image(":/Setting/UserDefined/ud_keys_title_c"), image(":/Setting/UserDefined/ud_keys_title_d"),
    image(":/Setting/UserDefined/ud_keys_title_e"), image(":/Setting/UserDefined/ud_keys_title_f")};
const UIWidgets::PALabelData kKnobBg = image(":/Setting/UserDefined/ud_knobs_title_bg");
const UIWidgets::PALabelData kKnobLetters[4] = {
    image(":/Setting/UserDefined/ud_knobs_title_a"), image(":/Setting/UserDefined/ud_knobs_title_b"),
    image(":/Setting/UserDefined/ud_knobs_title_c"), image(":/Setting/UserDefined/ud_knobs_title_d")};
const UIWidgets::PALabelData kFootBg = image(":/Setting/UserDefined/ud_foot_title_bg");
const UIWidgets::PALabelData kFootIcon = image(":/Setting/UserDefined/ud_foot_title_icon");

// One control's six widgets: background, letter, function, parameter 1,
// parameter 2, setup button.
struct ControlGeometry {
    // The tables below fill these fields by position, so a rectangle put elsewhere in the list
    // would have to move in the ten entries too.
    F::Rect background, letter, function, param1, param2, button;
    bool moving;
};
// Keys lie in two rows of three, about 240 apart across and 145 down: the first background is at
// 47, 45, the second at 287, 45 and the fourth at 47, 190. A few entries differ by a pixel or two,
// so a formula would not give exactly these values.
const ControlGeometry kKeys[6] = {
    {{47, 45, 228, 106}, {124, 17, 73, 43}, {47, 62, 228, 28}, {47, 97, 228, 22}, {47, 119, 228, 22}, {244, 118, 26, 29}, true},
    {{287, 45, 228, 106}, {364, 17, 73, 43}, {287, 62, 228, 28}, {287, 97, 228, 22}, {287, 119, 228, 22}, {484, 118, 26, 29}, false},
    {{527, 45, 228, 106}, {604, 17, 73, 43}, {527, 63, 228, 28}, {527, 97, 228, 22}, {527, 119, 228, 20}, {724, 118, 26, 29}, false},
    {{47, 190, 228, 106}, {124, 162, 73, 43}, {47, 207, 228, 28}, {47, 242, 228, 22}, {47, 264, 228, 22}, {244, 263, 26, 29}, false},
    {{287, 190, 228, 106}, {364, 162, 73, 43}, {287, 207, 228, 28}, {287, 242, 228, 22}, {287, 264, 228, 22}, {484, 263, 26, 29}, false},
    {{527, 189, 228, 106}, {604, 162, 73, 43}, {527, 207, 228, 28}, {527, 242, 228, 22}, {527, 264, 228, 22}, {724, 263, 26, 29}, false},
};
// Four knobs side by side, their backgrounds 190 apart: 26, 216, 406, 596. Letters and buttons
// step by slightly different amounts, hence the full list.
const ControlGeometry kKnobs[4] = {
    {{26, 104, 178, 132}, {78, 22, 76, 110}, {26, 136, 178, 28}, {26, 173, 178, 22}, {26, 195, 178, 22}, {171, 204, 26, 29}, true},
    {{216, 104, 178, 132}, {267, 22, 76, 110}, {216, 136, 178, 28}, {216, 173, 178, 22}, {216, 195, 178, 22}, {362, 204, 26, 29}, true},
    {{406, 104, 178, 132}, {456, 22, 76, 110}, {406, 136, 178, 28}, {406, 173, 178, 22}, {406, 195, 178, 22}, {553, 204, 26, 29}, true},
    {{596, 104, 178, 132}, {645, 22, 76, 110}, {596, 136, 178, 28}, {596, 173, 178, 22}, {596, 195, 178, 22}, {742, 204, 26, 29}, false},
};

// Expands to six rows separated by commas, with no comma at the end, so the table that uses it
// adds its own and closes with endRow. The rows hold addresses of the face data, which therefore
// has to be static like the constants above.
#define UD_CONTROL(g, k, bgData, letterData, tBg, tLetter, tFunc, tP1, tP2, tButton)                                      \
    F::labelRow(nullptr, tBg + k, g[k].background, nullptr, C, &bgData),                                               \
        F::labelRow(nullptr, tLetter + k, g[k].letter, nullptr, C, &letterData[k]),                                     \
        F::labelRow(nullptr, tFunc + k, g[k].function, nullptr, C, &kFunction),                                     \
        F::labelRow(nullptr, tP1 + k, g[k].param1, nullptr, C, &kParameter),                                        \
        F::labelRow(nullptr, tP2 + k, g[k].param2, nullptr, C, &kParameter),                                        \
        F::buttonRow(nullptr, tButton + k, g[k].button, nullptr, nullptr, C, g[k].moving ? &kSetupMoving : &kSetupStill)
#define UD_KEY(k) UD_CONTROL(kKeys, k, kKeyBg, kKeyLetters, TAG_KEY_BG, TAG_KEY_LETTER, TAG_KEY_FUNC, TAG_KEY_P1, TAG_KEY_P2, TAG_KEY_BUTTON)
#define UD_KNOB(k) UD_CONTROL(kKnobs, k, kKnobBg, kKnobLetters, TAG_KNOB_BG, TAG_KNOB_LETTER, TAG_KNOB_FUNC, TAG_KNOB_P1, TAG_KNOB_P2, TAG_KNOB_BUTTON)

const F::WidgetData kTabRows[] = {
    F::buttonRow(nullptr, 5, {190, 0, 140, 42}, kTabPage, nullptr, C, &kTabKeys),
    F::buttonRow(nullptr, 6, {330, 0, 140, 42}, kTabPage, nullptr, C, &kTabKnobs),
    F::buttonRow(nullptr, 7, {470, 0, 140, 42}, kTabPage, nullptr, C, &kTabFoot),
    F::endRow()};
const F::WidgetData kKeyRows[] = {UD_KEY(0), UD_KEY(1), UD_KEY(2), UD_KEY(3), UD_KEY(4), UD_KEY(5), F::endRow()};
const F::WidgetData kKnobRows[] = {UD_KNOB(0), UD_KNOB(1), UD_KNOB(2), UD_KNOB(3), F::endRow()};
// Written out by hand, since there is a single foot switch and no index to add to the tags; an
// icon stands where keys and knobs have their letter.
const F::WidgetData kFootRows[] = {
    F::labelRow(nullptr, TAG_FOOT_BG, {283, 100, 234, 132}, nullptr, C, &kFootBg),
    F::labelRow(nullptr, TAG_FOOT_ICON, {373, 36, 53, 93}, nullptr, C, &kFootIcon),
    F::labelRow(nullptr, TAG_FOOT_FUNC, {283, 130, 234, 28}, nullptr, C, &kFunction),
    F::labelRow(nullptr, TAG_FOOT_P1, {283, 167, 234, 22}, nullptr, C, &kParameter),
    F::labelRow(nullptr, TAG_FOOT_P2, {283, 189, 234, 22}, nullptr, C, &kParameter),
    F::buttonRow(nullptr, TAG_FOOT_BUTTON, {483, 200, 26, 29}, nullptr, nullptr, C, &kSetupStill),
    F::endRow()};
#undef UD_KEY
#undef UD_KNOB
#undef UD_CONTROL

// The three panels share one rectangle, 800 by 300 at y 110, just below the tabs that end at 63 +
// 42 = 105. They would cover each other if setShowHidePage did not hide those of the other pages.
const F::WidgetData kRows[] = {
    F::baseRow("Tab", 1, {0, 63, 800, 42}, C, &kPlain, kTabRows),
    F::baseRow("KEY", TAG_KEY_PANEL, {0, 110, 800, 300}, C, &kPlain, kKeyRows),
    F::baseRow("KNOB", TAG_KNOB_PANEL, {0, 110, 800, 300}, C, &kPlain, kKnobRows),
    F::baseRow("FOOT", TAG_FOOT_PANEL, {0, 110, 800, 300}, C, &kPlain, kFootRows),
    F::endRow()};

// Looks at immediate children only and returns the first PAWidget with the tag, or null if there
// is none. The parent must not be null, as its child list is read without a check.
UIWidgets::PAWidget* directChild(QObject* parent, unsigned int tag)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<UIWidgets::PAWidget*>(child);
        if (widget != nullptr && widget->tag() == tag) {
            return widget;
        }
    }
    return nullptr;
}

}  // namespace

// The tab starts as TAB_UNREAD, so until setShowHidePage has read the model no notice matches the
// page and no bookmark title is given.
View_SettingUserDefined::View_SettingUserDefined(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractUserSetting(info, parent), m_tabPage(TAB_UNREAD)
{
    setObjectName(QStringLiteral("View_SettingUserDefined"));
    // The pop-ups, reached only from here, rely on these lists too.
    (void)Util_userDefinedKey::initialize();
    (void)Util_userDefinedKnob::initialize();
    TavrinWidgetFactory factory;
    (void)factory.create(this, kRows);
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_userdefinedcontrols"));
    // The parameter numbers are a contract with modelValueChanged: 1 is the tab, 2 to 4 are the
    // banks, and 5 to 16 are the assignment notices.
    setParameterName(QString::fromLatin1(kTabPage), 1, true);
    for (unsigned int i = 0; i < 3; ++i) {
        setParameterName(QString::fromLatin1(kBankSelects[i]), 2 + i, true);
    }
    // Four notices for each kind of control: Parameter2 of a knob is kind 1, field 2, and so gets
    // number 5 + 4 * 1 + 2 = 11.
    for (unsigned int kind = 0; kind < 3; ++kind) {
        for (unsigned int f = 0; f < 4; ++f) {
            setParameterName(QString::fromLatin1(kNoticeNodes[kind]) + QLatin1String(kFields[f]), 5 + 4 * kind + f,
                             true);
        }
    }
    // Has to follow factory.create, because it finds the panels and their children by tag.
    constructWidget();
}

View_SettingUserDefined::~View_SettingUserDefined()
{
    (void)Util_userDefinedKey::deleteItemInfo();
}

void View_SettingUserDefined::constructWidget()
{
    m_keyPanel = directChild(this, TAG_KEY_PANEL);
    m_knobPanel = directChild(this, TAG_KNOB_PANEL);
    m_footPanel = directChild(this, TAG_FOOT_PANEL);
    // One entry per panel, naming its tag ranges and the handlers as member pointers, so that one
    // loop can wire three different panels.
    struct Wiring {
        UIWidgets::PAWidget* panel;
        unsigned int firstButton, buttons, firstBackground, backgrounds;
        void (View_SettingUserDefined::*mouse)(UIWidgets::PAWidget&, QMouseEvent&, bool&);
        void (View_SettingUserDefined::*paint)(UIWidgets::PAWidget&, QPaintEvent&, bool&);
    };
    const Wiring wirings[] = {
        {m_keyPanel, TAG_KEY_BUTTON, KEY_COUNT, TAG_KEY_BG, KEY_COUNT, &View_SettingUserDefined::mouseEventKeyLabel,
         &View_SettingUserDefined::paintEventKeyTitle},
        {m_knobPanel, TAG_KNOB_BUTTON, KNOB_COUNT, TAG_KNOB_BG, KNOB_COUNT, &View_SettingUserDefined::mouseEventKnobLabel,
         &View_SettingUserDefined::paintEventKnobTitle},
        {m_footPanel, TAG_FOOT_BUTTON, 1, TAG_FOOT_BG, 1, &View_SettingUserDefined::mouseEventFootSwLabel,
         &View_SettingUserDefined::paintEventFootSwTitle}};
    for (const Wiring& w : wirings) {
        if (w.panel == nullptr) {
            continue;
        }
        for (QObject* child : w.panel->children()) {
            auto* widget = qobject_cast<UIWidgets::PAWidget*>(child);
            if (widget == nullptr) {
                continue;
            }
            const unsigned int tag = widget->tag();
            // The setup button gets the release handler and skips the mouse handler below. This
            // matters most in the foot switch panel, whose mouse handler forwards without checking
            // the tag and would send a button's own events back to that button.
            if (tag >= w.firstButton && tag < w.firstButton + w.buttons) {
                if (auto* button = qobject_cast<UIWidgets::PAButton*>(widget)) {
                    connect(button, &UIWidgets::PAButton::released, this, &View_SettingUserDefined::releaseButtonSetup);
                }
                continue;
            }
            connect(widget, &UIWidgets::PAWidget::delegateMouseEvent, this, w.mouse);
            // The background alone drives the texts. Connecting the labels as well would run the
            // handler for tags that are not backgrounds, and the control number worked out from
            // the tag would be wrong.
            if (tag >= w.firstBackground && tag < w.firstBackground + w.backgrounds) {
                connect(widget, &UIWidgets::PAWidget::delegatePaintEvent, this, w.paint);
            }
        }
    }
}

// Opens on the page given as _TabPage, if there is one, by writing it to the tab parameter first
// and then showing the panel from the model. After a failure the panels stay as they are and the
// error bits are returned.
jerr_t View_SettingUserDefined::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    jerr_t result = View_AbstractUserSetting::eventOpen(rect, options);
    setGeometry(rect);
    const auto tab = options.constFind(QStringLiteral("_TabPage"));
    if (tab != options.constEnd()) {
        bool ok = false;
        const unsigned int page = tab.value().toUInt(&ok);
        // An option that is no number, or a tab parameter without model data, sets the top bit,
        // which marks failure throughout this class.
        if (!ok || modelData(1) == nullptr) {
            result |= 0x80000000u;
        } else {
            result |= setModelValue(JVariant(page), 1) & 0x80000000u;
        }
    }
    if (result == 0) {
        result = setShowHidePage();
    }
    return result;
}

// Takes the page from the model, never from a caller, so buttons, options and outside changes end
// in the same state. If the value can't be read, nothing changes. A number above 2 is still
// stored, but it hides all three panels.
unsigned int View_SettingUserDefined::setShowHidePage()
{
    if (modelData(1) == nullptr) {
        return 0x80000000u;
    }
    bool ok = false;
    const unsigned int page = modelValue(1).toUInt32(&ok);
    if (!ok) {
        return 0x80000000u;
    }
    m_tabPage = page;
    if (m_keyPanel != nullptr) {
        m_keyPanel->setVisible(page == TAB_KEYS);
    }
    if (m_knobPanel != nullptr) {
        m_knobPanel->setVisible(page == TAB_KNOBS);
    }
    if (m_footPanel != nullptr) {
        m_footPanel->setVisible(page == TAB_FOOT_SWITCH);
    }
    return 0;
}

unsigned View_SettingUserDefined::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    unsigned result = View_AbstractUserSetting::modelValueChanged(index, data);
    // Parameter 1 switches the panel at once; the other parameters lead to a repaint at most,
    // because the texts are read while painting.
    if (index == 1) {
        result |= setShowHidePage();
    } else if (index >= 2 && index <= 4) {
        update();
    } else if (index >= 5 && index <= 16 && m_tabPage == (index - 5) / 4) {
        // The division turns the parameter number back into a page: for 11, (11 - 5) / 4 = 1, the
        // knobs. Notices for a page that is not showing are passed over, as its texts are read
        // anew when its backgrounds are painted.
        update();
    }
    return result;
}

// Leaves the title untouched while the page is unread or out of range, and still returns 0, so the
// caller should give it a sensible value beforehand.
unsigned int View_SettingUserDefined::getBookmarkTitle(QString& title) const
{
    static const char* const kTitles[3] = {"USER DEFINED KEYS", "USER DEFINED KNOBS", "FOOT SWITCH"};
    if (m_tabPage < 3) {
        title = QString::fromLatin1(kTitles[m_tabPage]);
    }
    return 0;
}

unsigned int View_SettingUserDefined::getBookmarkOptions(QMap<QString, QVariant>& options) const
{
    // The same key that eventOpen looks for, so a bookmark leads back to the page it was made on.
    options.insert(QStringLiteral("_TabPage"), m_tabPage);
    return 0;
}

unsigned int View_SettingUserDefined::setDefaultFocus()
{
    TavrinGUISystem* gui = tavrinGUISystem();
    // Refuses unless this page is the focused view, so that it doesn't disturb the focus while
    // another view has it.
    if (gui == nullptr || gui->getFocusedView() != this) {
        return 0x80000000u;
    }
    clearFocus();
    return 0;
}

QStringList View_SettingUserDefined::storedAssignment(const char* pattern, unsigned int bank, unsigned int control,
                                                      bool withOption) const
{
    // The list gets four entries in each case, with an empty text for an option not asked for or a
    // value without text, so callers may use s[0] to s[3] unchecked. For bank 1 and key 2 the
    // first address read is /ConsoleSetup/UserDefinedKeys:0/Bank:1/Key:2/Function:0.
    QStringList texts;
    for (unsigned int f = 0; f < 4; ++f) {
        if (f == 3 && !withOption) {
            texts << QString();
            continue;
        }
        const JVariant value =
            modelValue(QString::fromLatin1(pattern).arg(bank).arg(control).arg(QLatin1String(kFields[f])));
        const char* text = value.toString();
        texts << (text != nullptr ? QString::fromUtf8(text) : QString());
    }
    return texts;
}

void View_SettingUserDefined::showTexts(UIWidgets::PAWidget* panel, unsigned int tags[3], const QString texts[3])
{
    for (unsigned int i = 0; i < 3; ++i) {
        // A label that is absent or of another class is skipped, and the others still get their
        // text.
        if (auto* label = qobject_cast<UIWidgets::PALabel*>(directChild(panel, tags[i]))) {
            label->setTitle(texts[i]);
            label->update();
        }
    }
}

void View_SettingUserDefined::paintEventKeyTitle(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (m_keyPanel == nullptr) {
        return;
    }
    // The handler is connected to the backgrounds only, so the result is 0 to 5. A lower tag would
    // wrap around to a huge unsigned number.
    const unsigned int k = widget.tag() - TAG_KEY_BG;
    unsigned int tags[3] = {TAG_KEY_FUNC + k, TAG_KEY_P1 + k, TAG_KEY_P2 + k};
    // With a label absent the handler stops before reading the model, and returnConsumed keeps the
    // value it came with.
    for (unsigned int tag : tags) {
        if (directChild(m_keyPanel, tag) == nullptr) {
            return;
        }
    }
    const unsigned int bank = modelData(2) != nullptr ? modelValueUInt(2) : 0u;
    const QStringList s = storedAssignment("/ConsoleSetup/UserDefinedKeys:0/Bank:%1/Key:%2/%3:0", bank, k, true);
    QString texts[3];
    // An assignment the helper can't put into words is shown as function 0 with both parameters
    // blank, so no text of an earlier assignment is left standing.
    if (!Util_userDefinedKey::getDispParameterText(s[0], s[1], s[2], s[3], texts[0], texts[1], texts[2])) {
        texts[0] = Util_userDefinedKey::getFuncTitle(0);
        texts[1].clear();
        texts[2].clear();
    }
    showTexts(m_keyPanel, tags, texts);
    returnConsumed = false;
}

void View_SettingUserDefined::paintEventKnobTitle(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (m_knobPanel == nullptr) {
        return;
    }
    // Works as for the keys, with the knob tags 48 to 51 giving 0 to 3 and the bank taken from
    // parameter 3.
    const unsigned int k = widget.tag() - TAG_KNOB_BG;
    unsigned int tags[3] = {TAG_KNOB_FUNC + k, TAG_KNOB_P1 + k, TAG_KNOB_P2 + k};
    for (unsigned int tag : tags) {
        if (directChild(m_knobPanel, tag) == nullptr) {
            return;
        }
    }
    const unsigned int bank = modelData(3) != nullptr ? modelValueUInt(3) : 0u;
    // A knob's option is never shown.
    const QStringList s = storedAssignment("/ConsoleSetup/UserDefinedKnobs:0/Bank:%1/Knob:%2/%3:0", bank, k, false);
    QString texts[3];
    if (!Util_userDefinedKnob::getDispParameterText(s[0], s[1], s[2], QString(), texts[0], texts[1], texts[2])) {
        texts[0] = Util_userDefinedKnob::getFuncTitle(0);
        texts[1].clear();
        texts[2].clear();
    }
    showTexts(m_knobPanel, tags, texts);
    returnConsumed = false;
}

void View_SettingUserDefined::paintEventFootSwTitle(UIWidgets::PAWidget&, QPaintEvent&, bool& returnConsumed)
{
    if (m_footPanel == nullptr) {
        return;
    }
    unsigned int tags[3] = {TAG_FOOT_FUNC, TAG_FOOT_P1, TAG_FOOT_P2};
    for (unsigned int tag : tags) {
        if (directChild(m_footPanel, tag) == nullptr) {
            return;
        }
    }
    const unsigned int bank = modelData(4) != nullptr ? modelValueUInt(4) : 0u;
    // The control number is fixed at 0 for the single port, which is why the widget's tag is not
    // needed; the option is read here, as for keys.
    const QStringList s = storedAssignment("/ConsoleSetup/FootSwitch:0/Bank:%1/Port:%2/%3:0", bank, 0, true);
    QString texts[3];
    if (!Util_userDefinedFootSwitch::getDispParameterText(s[0], s[1], s[2], s[3], texts[0], texts[1], texts[2])) {
        texts[0] = Util_userDefinedFootSwitch::getFuncTitle(0);
        texts[1].clear();
        texts[2].clear();
    }
    showTexts(m_footPanel, tags, texts);
    returnConsumed = false;
}

// Sends a copy of the event with the position converted by way of global coordinates, since the
// original position is relative to the label. The copy may live on the stack because sendEvent
// returns only after delivery.
void View_SettingUserDefined::forward(UIWidgets::PAWidget* panel, unsigned int buttonTag, QMouseEvent& event)
{
    if (panel == nullptr) {
        return;
    }
    if (UIWidgets::PAWidget* button = directChild(panel, buttonTag)) {
        QMouseEvent copy(event.type(), button->mapFromGlobal(event.globalPos()), event.windowPos(), event.screenPos(),
                         event.button(), event.buttons(), event.modifiers());
        (void)QCoreApplication::sendEvent(button, &copy);
    }
}

void View_SettingUserDefined::mouseEventKeyLabel(UIWidgets::PAWidget& widget, QMouseEvent& event, bool&)
{
    const unsigned int tag = widget.tag();
    if (tag >= TAG_KEY_LETTER && tag < TAG_KEY_P2 + KEY_COUNT) {
        // The remainder gives the control whichever label was hit: tag 34, the first parameter of
        // key 2, gives (34 - 14) % 6 = 2 and so button 8 + 2 = 10. This holds only while the
        // groups follow each other in steps of KEY_COUNT.
        forward(m_keyPanel, TAG_KEY_BUTTON + (tag - TAG_KEY_LETTER) % KEY_COUNT, event);
    }
}

void View_SettingUserDefined::mouseEventKnobLabel(UIWidgets::PAWidget& widget, QMouseEvent& event, bool&)
{
    const unsigned int tag = widget.tag();
    if (tag >= TAG_KNOB_LETTER && tag < TAG_KNOB_P2 + KNOB_COUNT) {
        // The same sum with groups of four: tag 57 gives (57 - 44) % 4 = 1 and so button 65.
        forward(m_knobPanel, TAG_KNOB_BUTTON + (tag - TAG_KNOB_LETTER) % KNOB_COUNT, event);
    }
}

void View_SettingUserDefined::mouseEventFootSwLabel(UIWidgets::PAWidget&, QMouseEvent& event, bool&)
{
    forward(m_footPanel, TAG_FOOT_BUTTON, event);
}

void View_SettingUserDefined::releaseButtonSetup(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    TavrinUserLevelFacade rights;
    // The right is checked at the moment of release, before the tag is looked at, so one test
    // covers the three kinds of pop-up.
    if (!rights.isPermitted(kUserDefinedControlsRight, 0)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    const unsigned int tag = button->tag();
    QMap<QString, QVariant> options;
    if (tag >= TAG_KEY_BUTTON && tag < TAG_KEY_BUTTON + KEY_COUNT) {
        // The pop-up gets the control's number, not its tag: button 10 opens key 2.
        options.insert(QStringLiteral("_Index"), tag - TAG_KEY_BUTTON);
        (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SettingUserDefinedKey"), options, true);
    } else if (tag >= TAG_KNOB_BUTTON && tag < TAG_KNOB_BUTTON + KNOB_COUNT) {
        // Knob buttons start at 64, so tag 66 opens knob 2. The foot switch below passes no index,
        // having a single control.
        options.insert(QStringLiteral("_Index"), tag - TAG_KNOB_BUTTON);
        (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SettingUserDefinedKnob"), options, true);
    } else if (tag == TAG_FOOT_BUTTON) {
        (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SettingUserDefinedFootSwitch"), options, true);
    }
}

}  // namespace TAVRIN

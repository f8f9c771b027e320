/*
 * Builds one page of preference settings from a table of rows chosen by type, then wires up the
 * controls that the table alone cannot serve. Buttons whose row has a parameter address work
 * through that binding. The pull-down and [Home] buttons are drawn by the page from its own
 * numbered slots, and modelValueChanged redraws the one whose slot changed. In the other
 * direction, a released button opens a popup or is read into a mask; the result is written to the
 * model and the button is redrawn from there.
 */
#include "TavrinGUI/Setting/Widget_SettingPreference.h"

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUISystem/View.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const uint32_t C = F::ROW_CLICKABLE;
// These numbers tie the page's own bindings together: setParameterName registers an address under
// one, modelValueUInt reads through it and modelValueChanged receives it as index. They must stay
// distinct.
enum : unsigned int { SLOT_HELP_LANGUAGE = 1, SLOT_SCALE = 2, SLOT_FRAME = 3, SLOT_HOME = 4 };
const char* const kHelpLanguage = "/StaticSetup/Preference:0/Help:0/Language:0";
const char* const kScale = "/ConsoleSetup/Preference:0/Delay:0/Scale:0";
const char* const kFrame = "/ConsoleSetup/Preference:0/Delay:0/Frame:0";
const char* const kHomeMode = "/StaticSetup/Preference:0/HomeKey:0/Mode:0";
const char* const kRtaOffset = "/ConsoleSetup/Preference:0/RTA:0/Offset:0";

struct Choice {
    const char* text;
    unsigned int value;
};
// The order is that of the menu rows, not of the values: the first row, frame, stores 3 and the
// second, meter, stores 0. A new entry also means raising the 4 that the getters and
// selectDelayScalePopup use as the count.
const Choice kScales[] = {{"frame", 3}, {"meter", 0}, {"feet", 1}, {"ms", 2}};
// Row position and value agree here, but the code still translates through the table. The count 6
// is repeated in the getters and in selectDelayFramePopup.
const Choice kFrames[] = {{"30", 0}, {"30D", 1}, {"29.97", 2}, {"29.97D", 3}, {"25", 4}, {"24", 5}};
// The buttons lit for each [Home] mode: bit 0 CH Strip, 1 Fader, 2 Selected Channel.
const unsigned int kHomeLit[7] = {1, 2, 3, 4, 5, 6, 7};

const UIWidgets::PALabelData kLabel = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, nullptr, 1, "transparent");
const UIWidgets::PAButtonData kOn =
    looks::button(0, true, "ON", looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_on_handled"),
                  looks::state(1, 13, "#181818", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
UIWidgets::PAButtonData homeButton(const char* title)
{
    return looks::button(0, false, title,
                         looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_on_handled"),
                         looks::state(1, 13, "#181818", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
}
const UIWidgets::PAButtonData kHomeChStrip = homeButton("CH Strip");
const UIWidgets::PAButtonData kHomeFader = homeButton("Fader");
const UIWidgets::PAButtonData kHomeSelected = homeButton("Selected Channel");
UIWidgets::PAButtonData pullDown(unsigned int alignment)
{
    UIWidgets::PAButtonData data = looks::button(
        2, false, "", looks::state(0, 13, "#dadada", 3, ":/Common/PullDown/pulldown_bt", ":/Common/PullDown/pulldown_bt_handled"));
    data.titleAlignment = alignment;
    return data;
}
const UIWidgets::PAButtonData kPullDownLeft = pullDown(looks::ALIGN_LEFT);
const UIWidgets::PAButtonData kPullDownCentre = pullDown(looks::ALIGN_CENTRE);
// Stand and Sit are bound to the same address. The on picture belongs to state 1 here and to state
// 0 in kSit, so the one stored value decides which of the two is lit; state -1 carries the off
// picture.
const UIWidgets::PAButtonData kStand =
    looks::button(3, true, "Stand", looks::state(-1, 11, "#dadada", 3, ":/Common/Button/bt_l_off", ":/Common/Button/bt_l_off_handled"),
                  looks::state(1, 13, "#181818", 3, ":/Common/Button/bt_l_on", ":/Common/Button/bt_l_on_handled"));
const UIWidgets::PAButtonData kSit =
    looks::button(3, true, "Sit", looks::state(-1, 13, "#dadada", 3, ":/Common/Button/bt_r_off", ":/Common/Button/bt_r_off_handled"),
                  looks::state(0, 13, "#181818", 3, ":/Common/Button/bt_r_on", ":/Common/Button/bt_r_on_handled"));
const UIWidgets::PAImageStateData kHomeBackground = looks::base(2, ":/Setting/Preference/prf_bg_home_key");
// Has no picture: it only marks the place of the field that makeRtaOffsetField puts in later.
const UIWidgets::PAImageStateData kPlaceHolder = looks::base(0, nullptr);

// Labels show their fixed title: a label row per title.
#define PREF_LABEL(name, x, y, w, h, title) F::labelRow(name, 0, {x, y, w, h}, nullptr, 0, &title)
// PREF_LABEL takes the address of its title argument, so a title has to be a named object that
// outlives the rows.
const UIWidgets::PALabelData kInput = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "INPUT", 1, "transparent");
const UIWidgets::PALabelData kOutput = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "OUTPUT", 1, "transparent");
const UIWidgets::PALabelData kCueSel = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "[CUE] > [SEL] Link", 1, "transparent");
const UIWidgets::PALabelData kMemHi = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "Memorize[SEL]Position for", 1, "transparent");
const UIWidgets::PALabelData kMemLo = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "Each FADER BANK", 1, "transparent");
const UIWidgets::PALabelData kSelCue = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "[SEND SEL] > [CUE] Link", 1, "transparent");
const UIWidgets::PALabelData kStore = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "Store", 1, "transparent");
const UIWidgets::PALabelData kRecall = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "Recall", 1, "transparent");
const UIWidgets::PALabelData kPatch = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "INPUT Select / OUTPUT Patch", 1, "transparent");
const UIWidgets::PALabelData kHelpLang = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "Help Language", 1, "transparent");
const UIWidgets::PALabelData kShowHelp = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "Show Help at Startup", 1, "transparent");
const UIWidgets::PALabelData kTapBlink = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "[TAP] Key Blink", 1, "transparent");
const UIWidgets::PALabelData kHomeKey = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "[Home] Key", 1, "transparent");
const UIWidgets::PALabelData kTouchHi = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "Touch Sensing Area", 1, "transparent");
const UIWidgets::PALabelData kTouchLo = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "Optimization", 1, "transparent");
const UIWidgets::PALabelData kScaleLabel = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "Display Delay Scale", 1, "transparent");
const UIWidgets::PALabelData kFrameLabel = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "Frame Rate", 1, "transparent");
const UIWidgets::PALabelData kRtaLabel = looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "RTA Offset", 1, "transparent");

// Rows are 42 high at a step of 53, giving y 10, 63, 116, 169 and 222. A title of two lines uses
// two labels of 21, here at 222 and 243, to fill the same height. The end row closes the table,
// because the factory gets a pointer and no count.
const F::WidgetData kAutoChSelectRows[] = {
    PREF_LABEL("LabelAutoChSelectInput", 0, 10, 260, 42, kInput),
    PREF_LABEL("LabelAutoChSelectOutput", 0, 63, 260, 42, kOutput),
    PREF_LABEL("LabelAutoChSelectCueSelLink", 0, 116, 260, 42, kCueSel),
    PREF_LABEL("LabelAutoChSelectMemSelPosForFaderbankHi", 0, 222, 260, 21, kMemHi),
    PREF_LABEL("LabelAutoChSelectMemSelPosForFaderbankLo", 0, 243, 260, 21, kMemLo),
    F::buttonRow("BtnAutoChSelectInput", 0, {305, 10, 60, 42}, "/ConsoleSetup/Preference:0/AutoSelect:0/Input:0", nullptr, C, &kOn),
    F::buttonRow("BtnAutoChSelectOutput", 0, {305, 63, 60, 42}, "/ConsoleSetup/Preference:0/AutoSelect:0/Output:0", nullptr, C, &kOn),
    F::buttonRow("BtnAutoChSelectCueSelLink", 0, {305, 116, 60, 42}, "/ConsoleSetup/Preference:0/AutoSelect:0/Cue:0", nullptr, C, &kOn),
    F::buttonRow("BtnAutoChSelectCueSelLink", 0, {305, 222, 60, 42}, "/ConsoleSetup/Preference:0/FaderBank:0/MemorizeSel:0", nullptr, C, &kOn),
    PREF_LABEL("LabelAutoChSelectSelCueLink", 0, 169, 260, 42, kSelCue),
    F::buttonRow("BtnAutoChSelectSelCueLink", 0, {305, 169, 60, 42}, "/ConsoleSetup/Preference:0/AutoSelect:0/SelCueLink:0", nullptr, C, &kOn),
    F::endRow()};
const F::WidgetData kConfirmationRows[] = {
    PREF_LABEL("LabelStore", 0, 10, 260, 42, kStore),
    PREF_LABEL("LabelRecall", 0, 63, 260, 42, kRecall),
    PREF_LABEL("LabelInputSelectOutputPatch", 0, 116, 260, 42, kPatch),
    F::buttonRow("BtnStore", 0, {305, 10, 60, 42}, "/ConsoleSetup/Preference:0/Confirmation:0/Store:0", nullptr, C, &kOn),
    F::buttonRow("BtnRecall", 0, {305, 63, 60, 42}, "/ConsoleSetup/Preference:0/Confirmation:0/Recall:0", nullptr, C, &kOn),
    F::buttonRow("BtnInputSelectOutputPatch", 0, {305, 116, 60, 42}, "/ConsoleSetup/Preference:0/Confirmation:0/Patch:0", nullptr, C, &kOn),
    F::endRow()};
const F::WidgetData kHelpRows[] = {
    PREF_LABEL("LabelHelpLanguage", 0, 10, 175, 42, kHelpLang),
    PREF_LABEL("LabelShowHelpStartup", 0, 63, 260, 42, kShowHelp),
    F::buttonRow("PopupmenuHelpLanguage", 0, {202, 10, 163, 42}, nullptr, nullptr, C, &kPullDownLeft),
    F::buttonRow("BtnHelpShowAtStartup", 0, {305, 63, 60, 42}, "/StaticSetup/Preference:0/Help:0/ShowAtStartup:0", nullptr, C, &kOn),
    F::endRow()};
// The [Home] buttons share one stored mode, so their rows have no address and the page combines
// them itself. The background stands to their left from y 83 to 192, close to the middles of the
// first and last button, 84 and 190.
const F::WidgetData kKeyFunctionRows[] = {
    PREF_LABEL("LabelTapBlink", 0, 10, 170, 42, kTapBlink),
    PREF_LABEL("LabelHomeKey", 0, 63, 170, 42, kHomeKey),
    F::buttonRow("BtnHomeKeyCHStrip", 0, {180, 63, 185, 42}, nullptr, nullptr, C, &kHomeChStrip),
    F::buttonRow("BtnHomeKeyFader", 0, {180, 116, 185, 42}, nullptr, nullptr, C, &kHomeFader),
    F::buttonRow("BtnHomeKeySelectedCh", 0, {180, 169, 185, 42}, nullptr, nullptr, C, &kHomeSelected),
    F::buttonRow("BtnTapBlink", 0, {305, 10, 60, 42}, "/ConsoleSetup/Preference:0/TapBlink:0/On:0", nullptr, C, &kOn),
    F::baseRow(nullptr, 0, {122, 83, 36, 109}, 0, &kHomeBackground),
    F::endRow()};
// Stand ends at x 283, where Sit begins, so the two read as one switch. RTAOffset is a holder that
// is looked up by this name and then replaced.
const F::WidgetData kOthersRows[] = {
    PREF_LABEL("LabelTouchSensingHi", 0, 10, 170, 21, kTouchHi),
    PREF_LABEL("LabelTouchSensingLo", 0, 31, 170, 21, kTouchLo),
    F::buttonRow("BtnStand", 0, {203, 10, 80, 42}, "/StaticSetup/Preference:0/TouchPanel:0/EyesightLevel:0", nullptr, C, &kStand),
    F::buttonRow("BtnSit", 0, {283, 10, 80, 42}, "/StaticSetup/Preference:0/TouchPanel:0/EyesightLevel:0", nullptr, C, &kSit),
    PREF_LABEL(nullptr, 0, 63, 170, 42, kScaleLabel),
    F::buttonRow("PopupmenuDelayScale", 0, {250, 63, 115, 42}, nullptr, nullptr, C, &kPullDownCentre),
    PREF_LABEL(nullptr, 0, 116, 170, 42, kFrameLabel),
    F::buttonRow("PopupmenuDelayFrame", 0, {250, 116, 115, 42}, nullptr, nullptr, C, &kPullDownCentre),
    PREF_LABEL(nullptr, 0, 169, 170, 42, kRtaLabel),
    F::baseRow("RTAOffset", 0, {250, 169, 115, 42}, 0, &kPlaceHolder),
    F::endRow()};
#undef PREF_LABEL
// Indexed by PreferenceType, as is kTitles, so both must follow the order of the enum values.
const F::WidgetData* const kGroups[Widget_SettingPreference::TYPE_NUM] = {kAutoChSelectRows, kConfirmationRows, kHelpRows,
                                                                        kKeyFunctionRows, kOthersRows};
const char* const kTitles[Widget_SettingPreference::TYPE_NUM] = {"Auto CH Select", "Confirmation", "Help",
                                                               "Key Function", "Others"};

// Searches by stored value and gives a null string when no entry has it, which leaves the button
// title blank.
QString textOfValue(const Choice* table, unsigned int count, unsigned int value)
{
    for (unsigned int i = 0; i < count; ++i) {
        if (table[i].value == value) {
            return QString::fromLatin1(table[i].text);
        }
    }
    return QString();
}

QStringList textsOf(const Choice* table, unsigned int count)
{
    QStringList texts;
    for (unsigned int i = 0; i < count; ++i) {
        texts << QString::fromLatin1(table[i].text);
    }
    return texts;
}

}  // namespace

Widget_SettingPreference::Widget_SettingPreference(UIWidgets::PAWidget* parent, PreferenceType type)
    : UIWidgets::PABase(parent), m_type(type)
{
    setObjectName(QStringLiteral("Widget_SettingPreference"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    (void)addState(JVariant(0), UIWidgets::PaintStateInfo::ImageType(0), nullptr);
    // Must come before the table lookup, since kGroups has TYPE_NUM entries; a type out of range
    // leaves a page without rows.
    if (type >= TYPE_NUM) {
        jlib_cfg_dbgbrk("lib/TavrinGUI/Setting/widget_SettingPreference", 123);
        return;
    }
    TavrinWidgetFactory factory;
    (void)factory.create(this, kGroups[type]);
    // The factory has made the child widgets by now, which the findChild calls below depend on.
    // The confirmation group needs no case, as its buttons all have an address in their rows.
    switch (type) {
    case TYPE_AUTO_CH_SELECT:
        (void)setConditionAutoChSelect();
        break;
    case TYPE_HELP:
        (void)TavrinGUIHelper::getHelpLanguages(m_helpLanguages);
        m_helpButton = findChild<UIWidgets::PAButton*>(QStringLiteral("PopupmenuHelpLanguage"));
        if (m_helpButton != nullptr) {
            connect(m_helpButton, &UIWidgets::PAButton::released, this, &Widget_SettingPreference::showPopup);
        }
        // The slot is bound before the first update, because the update reads its value from that
        // slot.
        setParameterName(QString::fromLatin1(kHelpLanguage), SLOT_HELP_LANGUAGE, true);
        (void)updateHelpLangButton();
        break;
    case TYPE_KEY_FUNCTION: {
        const char* const names[HOME_BUTTONS] = {"BtnHomeKeyCHStrip", "BtnHomeKeyFader", "BtnHomeKeySelectedCh"};
        // The index of a name is its bit in the mask: CH Strip 0, Fader 1, Selected Channel 2, as
        // in kHomeLit.
        for (unsigned int i = 0; i < HOME_BUTTONS; ++i) {
            m_homeButtons[i] = findChild<UIWidgets::PAButton*>(QString::fromLatin1(names[i]));
            if (m_homeButtons[i] != nullptr) {
                connect(m_homeButtons[i], &UIWidgets::PAButton::released, this,
                        &Widget_SettingPreference::releaseHomeKeyButton);
            }
        }
        setParameterName(QString::fromLatin1(kHomeMode), SLOT_HOME, true);
        (void)updateHomeKeyButtons();
        break;
    }
    case TYPE_OTHERS:
        m_scaleButton = findChild<UIWidgets::PAButton*>(QStringLiteral("PopupmenuDelayScale"));
        if (m_scaleButton != nullptr) {
            connect(m_scaleButton, &UIWidgets::PAButton::released, this, &Widget_SettingPreference::showPopup);
        }
        setParameterName(QString::fromLatin1(kScale), SLOT_SCALE, true);
        (void)updateDelayScaleButton();
        m_frameButton = findChild<UIWidgets::PAButton*>(QStringLiteral("PopupmenuDelayFrame"));
        if (m_frameButton != nullptr) {
            connect(m_frameButton, &UIWidgets::PAButton::released, this, &Widget_SettingPreference::showPopup);
        }
        setParameterName(QString::fromLatin1(kFrame), SLOT_FRAME, true);
        (void)updateDelayFrameButton();
        makeRtaOffsetField();
        break;
    default:
        break;
    }
}

Widget_SettingPreference::~Widget_SettingPreference() {}

QString Widget_SettingPreference::getPreferenceTitle(PreferenceType type)
{
    return type < TYPE_NUM ? QString::fromLatin1(kTitles[type]) : QString();
}

// Replaces the holder from the row table by a Widget_FocusableLabel that takes over its place, tag
// and name. Without a holder no field is made.
void Widget_SettingPreference::makeRtaOffsetField()
{
    UIWidgets::PAWidget* holder = findChild<UIWidgets::PAWidget*>(QStringLiteral("RTAOffset"));
    if (holder == nullptr) {
        return;
    }
    m_rtaOffset = new (std::nothrow) Widget_FocusableLabel(this);
    if (m_rtaOffset != nullptr) {
        m_rtaOffset->setGeometry(holder->geometry());
        m_rtaOffset->setTitleFontId(13);
        m_rtaOffset->setTitleColor(QColor(QStringLiteral("#dadada")));
        m_rtaOffset->setTag(holder->tag());
        m_rtaOffset->setObjectName(QStringLiteral("RTAOffset"));
        m_rtaOffset->setFocus();
        m_rtaOffset->setParameterName(QString::fromLatin1(kRtaOffset), 0, true);
        connect(m_rtaOffset, &Widget_FocusableLabel::releasedOnFocus, this,
                &Widget_SettingPreference::requestWeightKeyboard);
    }
    // Runs even when the field could not be allocated, so the holder does not stay on the page.
    delete holder;
}

// Calls the updates whatever the page type; a button that this page lacks is skipped at the null
// check.
unsigned int Widget_SettingPreference::refresh()
{
    (void)updateHelpLangButton();
    (void)updateDelayScaleButton();
    (void)updateDelayFrameButton();
    (void)updateHomeKeyButtons();
    return 0;
}

unsigned Widget_SettingPreference::modelValueChanged(unsigned index, const ModelFramework::IModelData&)
{
    switch (index) {
    case SLOT_HELP_LANGUAGE:
        return updateHelpLangButton();
    case SLOT_SCALE:
        return updateDelayScaleButton();
    case SLOT_FRAME:
        return updateDelayFrameButton();
    case SLOT_HOME:
        return updateHomeKeyButtons();
    default:
        return 0;
    }
}

QStringList Widget_SettingPreference::getDelayScaleList() const
{
    return textsOf(kScales, 4);
}

QStringList Widget_SettingPreference::getDelayFrameList() const
{
    return textsOf(kFrames, 6);
}

QString Widget_SettingPreference::getDelayScaleDisplayName(unsigned int value) const
{
    return textOfValue(kScales, 4, value);
}

QString Widget_SettingPreference::getDelayFrameDisplayName(unsigned int value) const
{
    return textOfValue(kFrames, 6, value);
}

// A position outside the table gives 0, which is also the real value of meter, so a caller that
// stores the result must check the range first.
unsigned int Widget_SettingPreference::getDelayScaleMMSValue(unsigned int position) const
{
    return position < 4 ? kScales[position].value : 0u;
}

unsigned int Widget_SettingPreference::getDelayFrameMMSValue(unsigned int position) const
{
    return position < 6 ? kFrames[position].value : 0u;
}

// The result is used as an index into kHomeLit without a further check, so it has to lie in 0 to 6
// whatever the model holds.
unsigned int Widget_SettingPreference::getCurrentHomeKeyMMSValue() const
{
    return homeMode(modelValueUInt(SLOT_HOME));
}

// Acts on one product type and leaves the page as it is on the others. The input and output rows
// stay in place but are disabled, and their buttons are set to off.
unsigned int Widget_SettingPreference::setConditionAutoChSelect()
{
    if (TavrinProductInfo::getInstance().productType() != TavrinProductInfo::PRODUCT_ZQRACK) {
        return 0;
    }
    for (const char* name : {"LabelAutoChSelectInput", "LabelAutoChSelectOutput"}) {
        if (QWidget* label = findChild<QWidget*>(QString::fromLatin1(name))) {
            label->setEnabled(false);
        }
    }
    for (const char* name : {"BtnAutoChSelectInput", "BtnAutoChSelectOutput"}) {
        if (auto* button = findChild<UIWidgets::PAButton*>(QString::fromLatin1(name))) {
            // An empty (not null) address unbinds: the button shows and writes nothing.
            button->setParameterName(QStringLiteral(""), 0, true);
            // Comes after the unbinding, so the off state set here does not go to the old address.
            button->setEnabled(false);
            (void)button->changeState(0, false);
        }
    }
    return 0;
}

unsigned int Widget_SettingPreference::updateHelpLangButton()
{
    if (m_helpButton == nullptr) {
        return 0;
    }
    // The variant stays in a local while text is in use, as the pointer may refer to its storage.
    // A null text is shown as an empty one.
    const JVariant value = modelValue(SLOT_HELP_LANGUAGE);
    const char* text = value.toString();
    // Four spaces indent the title; createPopup trims them before it looks for the current
    // language in the list.
    m_helpButton->setTitle(QStringLiteral("    ") + QString::fromUtf8(text != nullptr ? text : ""));
    // With a single language there is nothing to choose, and createPopup would refuse the list
    // anyway.
    m_helpButton->setEnabled(m_helpLanguages.size() > 1);
    m_helpButton->update();
    return 0;
}

unsigned int Widget_SettingPreference::updateDelayScaleButton()
{
    if (m_scaleButton != nullptr) {
        m_scaleButton->setTitle(getDelayScaleDisplayName(modelValueUInt(SLOT_SCALE)));
        m_scaleButton->update();
    }
    return 0;
}

unsigned int Widget_SettingPreference::updateDelayFrameButton()
{
    if (m_frameButton != nullptr) {
        m_frameButton->setTitle(getDelayFrameDisplayName(modelValueUInt(SLOT_FRAME)));
        m_frameButton->update();
    }
    return 0;
}

unsigned int Widget_SettingPreference::updateHomeKeyButtons()
{
    // Turns the stored mode into a mask with one bit per button: mode 4 gives 5, binary 101, so CH
    // Strip and Selected Channel light up and Fader goes dark.
    const unsigned int lit = kHomeLit[getCurrentHomeKeyMMSValue()];
    for (unsigned int i = 0; i < HOME_BUTTONS; ++i) {
        if (m_homeButtons[i] != nullptr) {
            (void)m_homeButtons[i]->changeState((lit >> i) & 1u, true);
        }
    }
    return 0;
}

void Widget_SettingPreference::releaseHomeKeyButton(UIWidgets::PAButton* pButton)
{
    // Collects the on states into a mask and stores it less one, the reverse of kHomeLit: CH Strip
    // and Fader lit give 1 + 2 = 3, stored as mode 2. This relies on the released button already
    // having its new state.
    unsigned int lit = 0;
    for (unsigned int i = 0; i < HOME_BUTTONS; ++i) {
        // With a button absent the mask would be incomplete, so nothing is written.
        if (m_homeButtons[i] == nullptr) {
            return;
        }
        lit |= (m_homeButtons[i]->isOnState() ? 1u : 0u) << i;
    }
    // An empty mask has no mode: less one, it would wrap round to the largest unsigned value.
    if (lit == 0) {
        // One button stays lit: the last one cannot be turned off.
        if (pButton != nullptr) {
            (void)pButton->changeState(1, false);
        }
        return;
    }
    (void)setModelValue(JVariant(lit - 1), SLOT_HOME);
    (void)updateHomeKeyButtons();
}

// Places the menu to the left of the button, inside the view that is the page's parent. Returns
// null if the parent is no such view, the button is null or there are fewer than two choices. The
// caller keeps the menu and has to delete it.
Widget_PopupMenu* Widget_SettingPreference::createPopup(UIWidgets::PAButton* pButton, const QStringList& list)
{
    auto* view = qobject_cast<UIWidgets::View*>(parentWidget());
    if (view == nullptr || pButton == nullptr || list.size() < 2) {
        return nullptr;
    }
    // The height is worked out for nine rows at most, while the menu still gets the full list.
    const unsigned int rows = static_cast<unsigned int>(qMin(list.size(), 9));
    const int h = Widget_PopupMenu::getHeight(rows);
    const QPoint p = pButton->mapTo(view, QPoint(0, 0));
    const int w = pButton->width() + 20;
    // The menu's right edge meets the button's left edge: a button 115 wide at x 400 gives a menu
    // 135 wide at x 265.
    const int x = p.x() - w;
    const int c = p.y() + pButton->height() / 2;
    // Centred on the middle of the button; nozzle stays -1 unless the menu has to be shifted.
    int y = c - h / 2;
    int nozzle = -1;
    // Too high: the menu moves down to y 10, and nozzle becomes the button's middle less y less
    // 10. With the middle at 41 and a height of 200, y goes from -59 to 10 and nozzle is 21.
    if (y < 0) {
        nozzle = c - 20;
        y = 10;
    }
    // Checked second, so the bottom edge decides when both are crossed. The offset follows the
    // same rule: middle 561 and height 200 in a view 600 high move y from 461 to 400 and give 561
    // - 400 - 10 = 151.
    if (y + h > view->height()) {
        y = view->height() - h;
        nozzle = pButton->height() / 2 + p.y() - y - 10;
    }
    // The current row is found by its text; indexOf gives -1 when the title is not in the list.
    QString shown = pButton->title().trimmed();
    auto* menu = new (std::nothrow) Widget_PopupMenu(*view, QRect(x, y, w, h), list, list.indexOf(shown));
    if (menu != nullptr) {
        (void)menu->setNozzle(Widget_PopupMenu::NOZZLE_RIGHT, nozzle);
    }
    return menu;
}

void Widget_SettingPreference::showPopup(UIWidgets::PAButton* pButton)
{
    // The old popup goes first, and the pointer is cleared because createPopup may return null or
    // no branch may match.
    delete m_popup;
    m_popup = nullptr;
    // The null test matters because a page without this button has a null member, which a null
    // pButton would equal.
    if (pButton == m_helpButton && pButton != nullptr) {
        m_popup = createPopup(pButton, m_helpLanguages);
        if (m_popup != nullptr) {
            connect(m_popup, &Widget_PopupMenu::selected, this, &Widget_SettingPreference::selectHelpLangPopup);
        }
    } else if (pButton == m_scaleButton && pButton != nullptr) {
        m_popup = createPopup(pButton, getDelayScaleList());
        if (m_popup != nullptr) {
            connect(m_popup, &Widget_PopupMenu::selected, this, &Widget_SettingPreference::selectDelayScalePopup);
        }
    } else if (pButton == m_frameButton && pButton != nullptr) {
        m_popup = createPopup(pButton, getDelayFrameList());
        if (m_popup != nullptr) {
            connect(m_popup, &Widget_PopupMenu::selected, this, &Widget_SettingPreference::selectDelayFramePopup);
        }
    }
    if (m_popup != nullptr) {
        (void)m_popup->show(true);
    }
}

void Widget_SettingPreference::selectHelpLangPopup(int32_t selectedIndex)
{
    // The language is stored as its text, not as a number like scale and frame. An index outside
    // the list leaves the model unchanged.
    if (selectedIndex >= 0 && selectedIndex < m_helpLanguages.size()) {
        const QByteArray text = m_helpLanguages.at(selectedIndex).toLatin1();
        (void)setModelValue(QString::fromLatin1(kHelpLanguage),
                            JVariant(text.constData(), static_cast<unsigned int>(text.size())));
        (void)updateHelpLangButton();
    }
}

void Widget_SettingPreference::selectDelayScalePopup(int32_t selectedIndex)
{
    // Row 1, meter, is stored as 0. The check keeps a negative index from turning into a huge
    // unsigned position, whose fallback 0 would be stored as meter.
    if (selectedIndex >= 0 && selectedIndex < 4) {
        (void)setModelValue(QString::fromLatin1(kScale), JVariant(getDelayScaleMMSValue(static_cast<unsigned int>(selectedIndex))));
        (void)updateDelayScaleButton();
    }
}

void Widget_SettingPreference::selectDelayFramePopup(int32_t selectedIndex)
{
    // An index outside 0 to 5 must not reach the getter, whose fallback 0 would be stored as 30,
    // the first row.
    if (selectedIndex >= 0 && selectedIndex < 6) {
        (void)setModelValue(QString::fromLatin1(kFrame), JVariant(getDelayFrameMMSValue(static_cast<unsigned int>(selectedIndex))));
        (void)updateDelayFrameButton();
    }
}

}  // namespace TAVRIN

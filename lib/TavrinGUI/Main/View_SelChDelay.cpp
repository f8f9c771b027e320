/*
 * Builds the delay page of the selected channel and keeps it in step with the model. The
 * constructor creates the widgets from a static table, swaps four placeholders for focusable time
 * boxes, and only then registers its own parameter slots and connects the link buttons. A refresh
 * or a change of slot 0 reattaches the unit expressions and updates the menu and the link buttons,
 * while slots 2 to 4 update only the part that depends on them. User actions go the other way: the
 * side tabs write the selected channel, the middle button makes or breaks the link, and the time
 * boxes and the Default item open another view with a map of options.
 */
#include "TavrinGUI/Main/View_SelChDelay.h"

#include <new>

#include <QPainter>

#include "Expression/DelayTimeDistanceExpression.h"
#include "Expression/DelayTimeExpression.h"
#include "Expression/DelayTimeFrameExpression.h"
#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const char* const kTime = "#SEL_CH/Delay:0/Time:0";

// One instance per unit serves every page object. attachExpression() hands out their addresses, so
// they need static storage rather than the lifetime of a page.
Expression::DelayTimeFrameExpression s_frame;
Expression::DelayTimeMeterExpression s_meter;
Expression::DelayTimeFeetExpression s_feet;
Expression::DelayTimeExpression s_milliseconds;
// The name ties a unit to its widgets: "Base" plus name is the placeholder and "FLabel" plus name
// the time box. Lookups take the first entry whose text occurs in the object name, so no name or
// word may occur inside the object name of another unit.
const View_SelChDelay::Unit kUnits[View_SelChDelay::kUnitNum] = {{"DelayFrame", &s_frame, "frame"},
                                                                 {"DelayMeter", &s_meter, "meter"},
                                                                 {"DelayFeet", &s_feet, "feet"},
                                                                 {"DelayMS", &s_milliseconds, "ms"}};

looks::State delayTab(unsigned int value, const char* colour, const char* image, const char* handled,
                      const char* icon = nullptr)
{
    return looks::state(value, 13, colour, 3, image, handled, icon, icon);
}
const UIWidgets::PAButtonData kDelayOn = looks::button(
    0, true, "", looks::state(0, 13, "#dadada", 2, ":/Delay/Delay_bt_off", ":/Delay/Delay_bt_off_handled"),
    looks::state(1, 13, "#181818", 2, ":/Delay/Delay_bt_on", ":/Delay/Delay_bt_on_handled"));
const UIWidgets::PAButtonData kLinkL = looks::button(
    2, false, "L", delayTab(0, "#dadada", ":/Common/Button/bt_tab_l_off", ":/Common/Button/bt_tab_l_off_handled"),
    delayTab(1, "#181818", ":/Common/Button/bt_tab_l_on", ":/Common/Button/bt_tab_l_on_handled"));
const UIWidgets::PAButtonData kLinkOn = looks::button(
    2, false, nullptr,
    delayTab(0, "#dadada", ":/Common/Button/bt_tab_c_off", ":/Common/Button/bt_tab_c_off_handled",
        ":/Common/Icon/icon_link_off"),
    delayTab(1, "#181818", ":/Common/Button/bt_tab_c_on", ":/Common/Button/bt_tab_c_on_handled",
        ":/Common/Icon/icon_link_on"));
const UIWidgets::PAButtonData kLinkR = looks::button(
    2, false, "R", delayTab(0, "#dadada", ":/Common/Button/bt_tab_r_off", ":/Common/Button/bt_tab_r_off_handled"),
    delayTab(1, "#181818", ":/Common/Button/bt_tab_r_on", ":/Common/Button/bt_tab_r_on_handled"));
// Has no image because the bases that use it only reserve a rectangle. setFocusableLabels() takes
// over their geometry and deletes them.
const UIWidgets::PAImageStateData kPlace = looks::base(0, nullptr);
UIWidgets::PALabelData unitLabel(const char* word)
{
    return looks::label(false, 10, "#bebebe", looks::ALIGN_LEFT, word, 0, nullptr);
}
const UIWidgets::PALabelData kFrame = unitLabel("frame");
const UIWidgets::PALabelData kMeter = unitLabel("meter");
const UIWidgets::PALabelData kFeet = unitLabel("feet");
const UIWidgets::PALabelData kMS = unitLabel("ms");
const F::SliderData kSlider =
    looks::slider(Qt::Horizontal, ":/Common/Slider/sld_bar_h_fg", ":/Common/Slider/sld_bar_h_bg", 44, 46,
                  ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", 0, 1, false);

// The positions depend on each other. The three link tabs touch: 154 + 78 = 232 and 232 + 54 =
// 286. Each unit label starts where its box ends, 266 + 110 = 376, and is centred on it: 124 + (48
// - 20) / 2 = 138. The object names matter too, as the constructor and setFocusableLabels() find
// the buttons and bases by them.
const F::WidgetData kDelayWidgets[] = {
    F::buttonRow("ButtonDelayOn", 0, {5, 8, 126, 52}, "#SEL_CH/Delay:0/On:0", nullptr, C, &kDelayOn),
    F::buttonRow("LinkL", 0, {154, 13, 78, 42}, nullptr, nullptr, C, &kLinkL),
    F::buttonRow("LinkOn", 0, {232, 13, 54, 42}, nullptr, nullptr, C, &kLinkOn),
    F::buttonRow("LinkR", 0, {286, 13, 78, 42}, nullptr, nullptr, C, &kLinkR),
    F::baseRow("BaseDelayFrame", 0, {266, 124, 110, 48}, 0, &kPlace),
    F::labelRow("LabelDelayFrame", 0, {376, 138, 71, 20}, nullptr, 0, &kFrame),
    F::baseRow("BaseDelayMeter", 0, {266, 175, 110, 48}, 0, &kPlace),
    F::labelRow("LabelDelayMeter", 0, {376, 189, 71, 20}, nullptr, 0, &kMeter),
    F::baseRow("BaseDelayFeet", 0, {266, 226, 110, 48}, 0, &kPlace),
    F::labelRow("LabelDelayFeetr", 0, {376, 240, 71, 20}, nullptr, 0, &kFeet),
    F::baseRow("BaseDelayMS", 0, {266, 277, 110, 48}, 0, &kPlace),
    F::labelRow("LabelDelayMS", 0, {376, 291, 71, 20}, nullptr, 0, &kMS),
    F::sliderRow("SliderDelay", 0, {228, 326, 240, 46}, kTime, C | F::ROW_FOCUSABLE, &kSlider),
    F::endRow()};

// Item indices count the empty slots, so Copy is 0, Paste is 1 and Default is 4.
// updateMenuStatus() uses these numbers, and a row added or removed here must be matched there.
const TavrinContextMenuItemData kMenu[] = {
    {TavrinContextMenuItemData::KIND_ITEM, "Copy", true, true, ":/Common/ContextMenu/icon_copy", SLOT(menuCopy())},
    {TavrinContextMenuItemData::KIND_ITEM, "Paste", false, true, ":/Common/ContextMenu/icon_paste",
     SLOT(menuPaste())},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "Default", true, true, ":/Common/ContextMenu/icon_default",
     SLOT(menuDefault())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

// The length 6 is the five letters plus the terminating zero.
JVariant delayWord()
{
    return JVariant("Delay", 6);
}

}  // namespace

const View_SelChDelay::Unit* View_SelChDelay::units()
{
    return kUnits;
}

View_SelChDelay::View_SelChDelay(UIWidgets::ViewInfo& info, QWidget* parent) : View_AbstractSelCh(info, parent)
{
    setObjectName(QStringLiteral("View_SelChDelay"));
    (void)m_linkControl.initialize(m_fields);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kDelayWidgets);
    (void)getContextMenu()->createItems(this, kMenu);
    // The value boxes take over their parent's parameters when made: made
    // first, they carry none of the page's own.
    (void)setFocusableLabels();
    // Slots 2 to 4 are told apart by number in modelValueChanged(), and isStereo() reads slot 3.
    // Slot 0 is not set here, yet changeSelCh() writes the selected channel through it.
    setParameterName(QStringLiteral("/StaticSetup/UserAccount/CurrentUserIndex"), 2, false);
    setParameterName(QStringLiteral("#SEL_CH/Signal:0/Relation:0"), 3, false);
    setParameterName(QStringLiteral("#SEL_CH/Delay:0/LRLink:0"), 4, false);
    // Found by the object names in kDelayWidgets. A renamed row leaves the pointer null, which
    // skips the connection below and makes updateLRLink() fail.
    m_linkOn = findChild<UIWidgets::PAButton*>(QStringLiteral("LinkOn"));
    m_linkL = findChild<UIWidgets::PAButton*>(QStringLiteral("LinkL"));
    m_linkR = findChild<UIWidgets::PAButton*>(QStringLiteral("LinkR"));
    if (m_linkOn != nullptr) {
        connect(m_linkOn.data(), &UIWidgets::PAButton::released, this, &View_SelChDelay::releaseButtonLinkOn);
    }
    if (m_linkL != nullptr) {
        connect(m_linkL.data(), &UIWidgets::PAButton::released, this, &View_SelChDelay::releaseButtonLinkL);
    }
    if (m_linkR != nullptr) {
        connect(m_linkR.data(), &UIWidgets::PAButton::released, this, &View_SelChDelay::releaseButtonLinkR);
    }
}

View_SelChDelay::~View_SelChDelay() {}

// Puts a time box in place of each placeholder base. A base that is gone is skipped, so a second
// call does not add a second set of boxes.
unsigned int View_SelChDelay::setFocusableLabels()
{
    for (const Unit& unit : kUnits) {
        UIWidgets::PABase* place =
            findChild<UIWidgets::PABase*>(QStringLiteral("Base") + QLatin1String(unit.name));
        if (place == nullptr) {
            continue;
        }
        Widget_FocusableLabel* label = new (std::nothrow) Widget_FocusableLabel(this);
        // A failed allocation leaves the placeholder standing and this unit without a box, while
        // the other units still get theirs.
        if (label == nullptr) {
            continue;
        }
        // Must come before the placeholder is deleted at the end of the loop, as its rectangle is
        // the only source of the box's position.
        label->setGeometry(place->geometry());
        label->setTitleFontId(11);
        label->setObjectName(QStringLiteral("FLabel") + QLatin1String(unit.name));
        // All four boxes carry the same delay time parameter. They differ only in the expression
        // that attachExpression() gives them.
        label->setParameterName(QString::fromLatin1(kTime), 0, false);
        connect(label, &Widget_FocusableLabel::releasedOnFocus, this, &View_SelChDelay::releasedDelayTime);
        label->show();
        delete place;
    }
    return 0;
}

// Matches boxes to units by object name, so "FLabelDelayMeter" contains "DelayMeter" and gets the
// metre expression. It runs again on each refresh and channel change, and a box whose name matches
// no unit is left as it is.
unsigned int View_SelChDelay::attachExpression()
{
    for (Widget_FocusableLabel* label : findChildren<Widget_FocusableLabel*>()) {
        for (const Unit& unit : kUnits) {
            if (label->objectName().contains(QLatin1String(unit.name), Qt::CaseInsensitive)) {
                (void)label->setExpression(unit.expression, 0, true);
                break;
            }
        }
    }
    return 0;
}

// Searches for the unit's word, not its name, and ignores case: "FLabelDelayMS" gives "ms". The
// result is an empty string when no word occurs.
QString View_SelChDelay::unitWordOf(const QString& objectName)
{
    for (const Unit& unit : kUnits) {
        if (objectName.contains(QLatin1String(unit.word), Qt::CaseInsensitive)) {
            return QLatin1String(unit.word);
        }
    }
    return QString();
}

bool View_SelChDelay::isStereo() const
{
    return modelValueUInt(3) != 0;
}

unsigned int View_SelChDelay::updateLRLink()
{
    // All three buttons are needed. If one is missing, nothing is changed, so the group is not
    // left half updated.
    if (m_linkOn == nullptr || m_linkL == nullptr || m_linkR == nullptr) {
        return kFail;
    }
    const TavrinChInfo& channel = ChInfo();
    const int id = channel.getId();
    // Only matrix channels hide the group when they are not stereo. Every other category shows it
    // regardless of slot 3 and gets the STIN titles.
    if (channel.getCategory() == TavrinChInfo::CHCAT_MATRIX) {
        const bool stereo = isStereo();
        m_linkL->setVisible(stereo);
        m_linkR->setVisible(stereo);
        m_linkOn->setVisible(stereo);
        // Ids count from zero and id / 2 * 2 rounds down to the even one of the pair. Ids 4 and 5
        // both give MTRX5 on the left and MTRX6 on the right.
        m_linkL->setTitle(QStringLiteral("MTRX%1").arg(id / 2 * 2 + 1));
        m_linkR->setTitle(QStringLiteral("MTRX%1").arg(id / 2 * 2 + 2));
    } else {
        m_linkL->show();
        m_linkR->show();
        m_linkOn->show();
        // Here the number counts pairs instead of channels: ids 4 and 5 both give STIN3L and
        // STIN3R.
        m_linkL->setTitle(QStringLiteral("STIN%1L").arg(id / 2 + 1));
        m_linkR->setTitle(QStringLiteral("STIN%1R").arg(id / 2 + 1));
    }
    (void)m_linkOn->changeState(m_linkControl.isLRLink(channel, TavrinMMSLinkControl::MODULE_TYPE_DELAY) ? 1 : 0,
                                true);
    (void)m_linkL->changeState(id % 2 == 0 ? 1 : 0, true);
    (void)m_linkR->changeState(id % 2 != 0 ? 1 : 0, true);
    // By now the tab of the selected side is lit: an even id is the left side and an odd id the
    // right, the same rule that changeSelCh() uses.
    m_linkL->update();
    m_linkR->update();
    m_linkOn->update();
    return 0;
}

// Decides from the link state held by m_linkControl, not from the look of the button. The button
// itself is not touched here; updateLRLink() sets it, for instance when slot 4 reports a change.
unsigned int View_SelChDelay::toggleLRLink(const TavrinChInfo& channel)
{
    if (m_linkControl.isLRLink(channel, TavrinMMSLinkControl::MODULE_TYPE_DELAY)) {
        return m_linkControl.breakLRLink(channel, TavrinMMSLinkControl::MODULE_TYPE_DELAY);
    }
    return m_linkControl.makeLRLink(channel, TavrinMMSLinkControl::MODULE_TYPE_DELAY);
}

unsigned int View_SelChDelay::changeSelCh(bool left)
{
    const int id = ChInfo().getId();
    const bool even = id % 2 == 0;
    // An even id is the left side, so equality means the wanted side is already selected. With id
    // 6, left returns here and right goes on to 7; with id 7, left goes on to 6.
    if (even == left) {
        return 0;
    }
    // A copy, so that stepping the id does not alter the page's own channel. That one follows the
    // model.
    TavrinChInfo partner = ChInfo();
    if (even) {
        (void)partner.incId();
    } else {
        (void)partner.decId();
    }
    // Selecting means writing the model value of slot 0. The page is not redrawn here; the change
    // comes back through modelValueChanged() with slot 0, which updates all dependent parts.
    ModelFramework::IModelData* selected = modelData(0);
    if (selected == nullptr) {
        return kFail;
    }
    return selected->setValue(JVariant(partner.toData()), 0);
}

// Shared by the four time boxes. The box passed in decides which unit the keypad opens with,
// through its object name.
void View_SelChDelay::releasedDelayTime(Widget_FocusableLabel* label)
{
    if (label == nullptr) {
        return;
    }
    TavrinUserLevelFacade rights;
    // Checked before the keypad opens, so a user without the right to process this channel gets
    // the warning instead of an entry view.
    if (!rights.isPermitted(ChInfo(), CHANNEL_USER_LEVEL_PROC)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Title"), QStringLiteral("DelayTime"));
    options.insert(QStringLiteral("_Unit"), unitWordOf(label->objectName()));
    // Names the channel itself instead of using the #SEL_CH form in kTime. The address and _ChInfo
    // thus both describe the channel that was selected when the box was released.
    options.insert(QStringLiteral("_MMSAddress"), QString::fromStdString(ChInfo().toString(0)) +
                                                      QStringLiteral("/Delay:0/Time:0"));
    options.insert(QStringLiteral("_ChInfo"), QVariant::fromValue(ChInfo()));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_KeyboardDelayTime"), options, true);
}

void View_SelChDelay::releaseButtonLinkOn(UIWidgets::PAButton*)
{
    (void)toggleLRLink(ChInfo());
}

// Releasing the tab of the side already selected writes nothing, because changeSelCh() returns
// early. The same holds for the right tab.
void View_SelChDelay::releaseButtonLinkL(UIWidgets::PAButton*)
{
    (void)changeSelCh(true);
}

void View_SelChDelay::releaseButtonLinkR(UIWidgets::PAButton*)
{
    (void)changeSelCh(false);
}

// Depends on the channel, the current user and the copy buffer, and has to run again when one of
// them changes. Default needs the processing right, while Paste needs a buffered delay setting
// that this channel can take.
unsigned int View_SelChDelay::updateMenuStatus()
{
    TavrinContextMenu* menu = getContextMenu();
    TavrinUserLevelFacade rights;
    if (TavrinContextMenuItem* reset = menu->getItem(4)) {
        (void)reset->setEnable(rights.isPermitted(ChInfo(), CHANNEL_USER_LEVEL_PROC));
    }
    if (TavrinContextMenuItem* copy = menu->getItem(0)) {
        (void)copy->setEnable(true);
    }
    if (TavrinContextMenuItem* paste = menu->getItem(1)) {
        (void)paste->setEnable(TavrinCopyBuffer::bufferedType(nullptr) == TavrinCopyBuffer::COPY_DELAY &&
                               TavrinCopyBuffer::canPasteCh(ChInfo()));
    }
    return refreshContextMenu();
}

void View_SelChDelay::menuCopy()
{
    if (UIWidgets::isError(TavrinCopyBuffer::copyCH(TavrinCopyBuffer::COPY_DELAY, ChInfo()))) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return;
    }
    (void)WMSG::requestWarningMessage("WMID_MENU_COPY", delayWord());
    (void)updateMenuStatus();
}

void View_SelChDelay::menuPaste()
{
    // The conditions for enabling the menu item are tested again because a "_Paste" notification
    // calls this directly, whatever state the item is in. An unsuitable buffer ends the call
    // without a message.
    if (TavrinCopyBuffer::bufferedType(nullptr) != TavrinCopyBuffer::COPY_DELAY ||
        !TavrinCopyBuffer::canPasteCh(ChInfo())) {
        return;
    }
    if (UIWidgets::isError(TavrinCopyBuffer::pasteCH(ChInfo()))) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return;
    }
    (void)WMSG::requestWarningMessage("WMID_MENU_PASTE", delayWord());
}

// Resets nothing itself. It opens the confirmation view and passes the page name, the channel and
// the kind of setting.
void View_SelChDelay::menuDefault()
{
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ViewName"), QStringLiteral("View_SelChDelay"));
    options.insert(QStringLiteral("_ChInfoData"), ChInfo().toData());
    options.insert(QStringLiteral("_CopyType"), static_cast<int>(TavrinCopyBuffer::COPY_DELAY));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmReturnDefaultChSetting"), options, true);
}

jerr_t View_SelChDelay::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    return View_AbstractSelCh::eventOpen(rect, options);
}

jerr_t View_SelChDelay::eventRefresh()
{
    // The result of the base class is kept and returned, but the page's own parts are updated even
    // when it reports an error.
    const jerr_t result = View_AbstractMain::eventRefresh();
    (void)attachExpression();
    (void)updateMenuStatus();
    (void)updateLRLink();
    return result;
}

jerr_t View_SelChDelay::eventClose()
{
    return View_AbstractSelCh::eventClose();
}

// Lets the commands "_Copy" and "_Paste" do the same as the menu items; other commands are left to
// the base class. The return value is the base class's and does not tell whether the copy or paste
// worked.
jerr_t View_SelChDelay::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSelCh::eventNotification(options);
    const QString command = menuCommandOf(options);
    if (command == QLatin1String("_Copy")) {
        menuCopy();
    } else if (command == QLatin1String("_Paste")) {
        menuPaste();
    }
    return result;
}

unsigned View_SelChDelay::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    // The base class goes first, and on its error nothing on the page is updated.
    const unsigned result = View_AbstractSelCh::modelValueChanged(slot, data);
    if (UIWidgets::isError(result)) {
        return kFail;
    }
    switch (slot) {
    // With another channel everything may differ: the paste target, the user's rights on it, the
    // link state and the tab titles.
    case 0:
        (void)attachExpression();
        (void)updateMenuStatus();
        (void)updateLRLink();
        update();
        break;
    case 2:
        (void)updateMenuStatus();
        break;
    // Both the stereo relation and the link flag affect the three link buttons, one their
    // visibility on matrix channels, the other the lit state of the middle one.
    case 3:
    case 4:
        (void)updateLRLink();
        break;
    default:
        break;
    }
    return result;
}

unsigned int View_SelChDelay::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("Delay");
    return 0;
}

void View_SelChDelay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

}  // namespace TAVRIN

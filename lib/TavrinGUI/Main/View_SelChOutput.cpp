/*
 * Builds the output page once from constant widget tables and then re-aims it at whichever output
 * channel is selected. What ties a widget to its channel is the tag of the strip around it:
 * changeViewLaout writes these tags, and address evaluation, the paint slots and the gain keyboard
 * read them back. A change of the selected channel arrives in modelValueChanged as slot 0 and
 * brings a new layout, then a new focus; a change of the port patch arrives as slot 1 and only
 * repaints. Channel names and port lists are worked out while their labels paint.
 */
#include "TavrinGUI/Main/View_SelChOutput.h"

#include <new>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;

// Tags of the widgets inside a strip or the SUB block. Both strips are built from the same rows,
// so a tag is unique only within its strip and findChildByTag has to start from the strip, not
// from the page.
enum OutputTag : unsigned int {
    TAG_CH_LABEL = 100,
    TAG_OMNI_AREA = 101,
    TAG_OMNI_LIST = 102,
    TAG_GAIN_BOX = 106,
    TAG_OUTPUT_JUMP = 107,
    TAG_SUB_SLIDER = 113
};
const char* const kStripNames[2] = {"BASE_MONO", "BASE_ST_R"};
const int kStripX[2] = {34, 294};
// Where strip 0 goes when it stands alone; in a pair it goes to kStripX[0], which is 34. The
// positions in kOutputWidgets hold only until changeViewLaout moves the strips.
const int kSingleStripX = 234;
const int kStripY = 90;
// Used twice: as slot 1 of the page, so that a patch change reaches modelValueChanged, and as the
// address omniOutText reads port by port.
const char* const kPatchSource = "/Processing/BuiltIn/OutputPort/Patch/Source";

const UIWidgets::PAImageStateData kOutputTitle = looks::base(2, ":/Output/opt_title");
const UIWidgets::PAImageStateData kEmpty = looks::base(0, nullptr);
const UIWidgets::PALabelData kChLabel = looks::label(false, 10, "white", looks::ALIGN_LEFT, "", 1, "black");
const UIWidgets::PALabelData kOutputGainCaption = looks::label(false, 10, "#b4b4b4", looks::ALIGN_CENTRE, "Out Gain", 1, "black");
const UIWidgets::PAButtonData kOutputPhase = looks::button(
    0, true, nullptr,
    looks::state(0, 13, "#dadada", 3, ":/Output/opt_bt_phase_off", ":/Output/opt_bt_phase_off_handled"),
    looks::state(1, 13, "#181818", 3, ":/Output/opt_bt_phase_on", ":/Output/opt_bt_phase_on_handled"));
const UIWidgets::PAButtonData kOmniArea =
    looks::button(2, false, "OMNI OUT", looks::state(0, 10, "#1b1b1b", 2, ":/Output/opt_area", ":/Output/opt_area"),
                  looks::state(1, 10, "#1b1b1b", 2, ":/Output/opt_area_slot", ":/Output/opt_area"));
const UIWidgets::PALabelData kOmniList =
    looks::label(false, 10, "#1b1b1b", looks::ALIGN_CENTRE, "", 1, "transparent");
const UIWidgets::PAButtonData kJump = looks::button(
    0, false, nullptr,
    looks::state(0, 0, "white", 2, ":/Common/Button/bt_jump_off", ":/Common/Button/bt_jump_off_handled"));
const UIWidgets::PAImageStateData kSeparator = looks::base(1, "#808080");
const UIWidgets::PAButtonData kOutputStereo = looks::button(
    0, true, "ST", looks::offState(),
    looks::state(1, 13, "white", 3, ":/Common/Button/bt_red", ":/Common/Button/bt_red_handled"));
const UIWidgets::PAButtonData kOutputSub = looks::button(0, true, "SUB", looks::offState(), looks::onState());
const F::SliderData kSubLevel =
    looks::slider(Qt::Vertical, ":/Common/Slider/sld_bar_v_fg", ":/Common/Slider/sld_bar_v_bg", 44, 46,
                  ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", 0, 1, true);
const UIWidgets::PALabelData kSubLevelText = looks::label(true, 13, "white", looks::ALIGN_CENTRE, nullptr);

// Rows shared by both strips. evaluateParameterAddress replaces #SEL_CH per strip, which is how
// one phase row serves id 4 on the left and id 5 on the right. The area, list and jump rows have
// no address; slots connected in the constructor serve them.
const F::WidgetData kStrip[] = {
    F::labelRow(nullptr, TAG_CH_LABEL, {0, 6, 90, 28}, nullptr, 0, &kChLabel),
    // 4 px above the place drawn on the console: the gain box below clips the
    // caption's last pixels in the editor's fonts.
    F::labelRow(nullptr, 103, {4, 60, 94, 26}, nullptr, 0, &kOutputGainCaption),
    F::buttonRow(nullptr, 104, {134, 86, 84, 42}, "#SEL_CH/Output:0/Phase:0", nullptr, C, &kOutputPhase),
    F::buttonRow(nullptr, TAG_OMNI_AREA, {52, 161, 128, 154}, nullptr, nullptr, C, &kOmniArea),
    F::labelRow(nullptr, TAG_OMNI_LIST, {66, 260, 100, 20}, nullptr, C, &kOmniList),
    F::buttonRow(nullptr, TAG_OUTPUT_JUMP, {149, 283, 26, 29}, nullptr, nullptr, C, &kJump),
    F::baseRow(nullptr, 105, {4, 143, 224, 1}, F::ROW_OPAQUE, &kSeparator),
    F::endRow()};
const F::WidgetData kSubBlock[] = {
    F::baseRow(nullptr, 108, {0, 0, 1, 343}, 0, &kLineV),
    F::buttonRow(nullptr, 109, {30, 0, 80, 42}, "#SEL_CH/ToStereo:0/Assign:0", nullptr, C, &kOutputStereo),
    F::buttonRow(nullptr, 111, {30, 84, 80, 42}, "#SEL_CH/ToMono:0/On:0", nullptr, C, &kOutputSub),
    F::baseRow(nullptr, 110, {30, 62, 80, 1}, 0, &kSeparator),
    F::sliderRow("slider_sub_level", TAG_SUB_SLIDER, {48, 150, 44, 186}, "#SEL_CH/ToMono:0/Level:0",
                 C | F::ROW_FOCUSABLE, &kSubLevel),
    F::labelRow(nullptr, 112, {30, 135, 80, 25}, "#SEL_CH/ToMono:0/Level:0", 0, &kSubLevelText),
    F::endRow()};
const F::WidgetData kOutputWidgets[] = {
    F::baseRow("Title", 0, {4, 12, 133, 52}, 0, &kOutputTitle),
    F::baseRow("BASE_MONO", 0, {234, 90, 278, 420}, 0, &kEmpty, kStrip),
    F::baseRow("BASE_ST_R", 0, {294, 90, 278, 420}, 0, &kEmpty, kStrip),
    F::baseRow("BASE_SUB", 0, {554, 90, 142, 420}, 0, &kEmpty, kSubBlock),
    F::baseRow(nullptr, 0, {455, 21, 201, 44}, 0, &kEmpty, looks::recallSafeRows()),
    F::endRow()};

// Layout kind by channel category 0 to 14.
const View_SelChOutput::LayoutKind kLayouts[15] = {
    View_SelChOutput::LAYOUT_NONE, View_SelChOutput::LAYOUT_NONE,    View_SelChOutput::LAYOUT_NONE,
    View_SelChOutput::LAYOUT_NONE, View_SelChOutput::LAYOUT_NONE,    View_SelChOutput::LAYOUT_NONE,
    View_SelChOutput::LAYOUT_NONE, View_SelChOutput::LAYOUT_NONE,    View_SelChOutput::LAYOUT_NONE,
    View_SelChOutput::LAYOUT_ONE,  View_SelChOutput::LAYOUT_TWO_SUB, View_SelChOutput::LAYOUT_NONE,
    View_SelChOutput::LAYOUT_ONE,  View_SelChOutput::LAYOUT_TWO,     View_SelChOutput::LAYOUT_ONE};

// Recall-safe nodes of the output categories 9 to 14 (none for MONITOR).
const char* const kRecallSafeNodes[6] = {"Mix", "StMix", nullptr, "Mono", "Stereo", "Matrix"};

// Reads back the channel that changeViewLaout stored in the strip's tag. Null, or a widget that is
// no PAWidget, gives a channel made from INVALID_DATA.
TavrinChInfo stripChannel(const QWidget* strip)
{
    const UIWidgets::PAWidget* base = qobject_cast<const UIWidgets::PAWidget*>(strip);
    return TavrinChInfo(base != nullptr ? base->tag() : TavrinChInfo::INVALID_DATA);
}

// Tells a channel tag from the tag of a plain container. The base rows start with tag 0, so a
// strip is refused here until its first layout.
bool isChannelTag(unsigned int tag)
{
    const TavrinChInfo channel(tag);
    return tag != 0 && channel.isValid() && channel.getCategory() >= TavrinChInfo::CHCAT_INPUT;
}

}  // namespace

// Creates the widgets and wires both strips. Each early return leaves m_sub null, so
// changeViewLaout later fails at its null check instead of working on a half-wired page.
View_SelChOutput::View_SelChOutput(UIWidgets::ViewInfo& info, QWidget* parent) : View_AbstractSelCh(info, parent)
{
    setObjectName(QStringLiteral("View_SelChOutput"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kOutputWidgets);
    for (int s = 0; s < 2; ++s) {
        m_strips[s] = findChild<UIWidgets::PABase*>(QLatin1String(kStripNames[s]));
        UIWidgets::PABase* strip = m_strips[s];
        UIWidgets::PAWidget* label = strip != nullptr ? strip->findChildByTag(TAG_CH_LABEL, kAllBits) : nullptr;
        UIWidgets::PAButton* jump =
            strip != nullptr ? qobject_cast<UIWidgets::PAButton*>(strip->findChildByTag(TAG_OUTPUT_JUMP, kAllBits)) : nullptr;
        UIWidgets::PAWidget* list = strip != nullptr ? strip->findChildByTag(TAG_OMNI_LIST, kAllBits) : nullptr;
        UIWidgets::PAWidget* area = strip != nullptr ? strip->findChildByTag(TAG_OMNI_AREA, kAllBits) : nullptr;
        if (label == nullptr || jump == nullptr || list == nullptr || area == nullptr) {
            J_DBGBRK();
            return;
        }
        connect(label, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChOutput::paintEventLabelCh);
        connect(jump, &UIWidgets::PAButton::released, this, &View_SelChOutput::releasedJumpButton);
        connect(list, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChOutput::paintEventOmniOutLabel);
        connect(list, &UIWidgets::PAWidget::delegateMouseEvent, this, &View_SelChOutput::mouseEventOmniOut);
        connect(area, &UIWidgets::PAWidget::delegateMouseEvent, this, &View_SelChOutput::mouseEventOmniOut);
        // The gain box is not in the row table and is made here for each strip. The strip is its
        // Qt parent: it deletes the box, and its tag supplies the channel for #SEL_CH and for the
        // gain keyboard.
        Widget_FocusableLabel* gain = new (std::nothrow) Widget_FocusableLabel(strip);
        if (gain == nullptr) {
            J_DBGBRK();
            return;
        }
        gain->setObjectName(QStringLiteral("oipt_text_gain %1").arg(s));
        gain->setGeometry(4, 83, 94, 48);
        gain->setParameterName(QStringLiteral("#SEL_CH/Output:0/Gain:0"), 0, false);
        gain->setTag(TAG_GAIN_BOX);
        gain->setTitleFontId(13);
        connect(gain, &Widget_FocusableLabel::releasedOnFocus, this, &View_SelChOutput::releaseFocusLabelEvent);
    }
    m_sub = findChild<UIWidgets::PABase*>(QStringLiteral("BASE_SUB"));
    if (m_sub == nullptr) {
        J_DBGBRK();
        return;
    }
    if (UIWidgets::PAWidget* safe = findChild<UIWidgets::PAWidget*>(QStringLiteral("assign_recallsafe_button"))) {
        connect(safe, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChOutput::paintRecallMuteSafeButton);
    }
    if (UIWidgets::PAButton* setting =
            findChild<UIWidgets::PAButton*>(QStringLiteral("assign_setting_recallsafe_button"))) {
        connect(setting, &UIWidgets::PAButton::released, this, &View_SelChOutput::releasedSettinRecallSafeButton);
        connect(setting, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChOutput::paintRecallSafeButton);
    }
    setParameterName(QString::fromLatin1(kPatchSource), 1, false);
    (void)m_patchSource.setAddress(&m_fields, 1, nullptr, kPatchSource);
}

View_SelChOutput::~View_SelChOutput() {}

// Looks the category up in kLayouts; an invalid channel or a category outside 0 to 14 gives
// LAYOUT_NONE. Category 10 gives two strips and the SUB block, 13 two strips without it, and 9, 12
// and 14 a single strip.
View_SelChOutput::LayoutKind View_SelChOutput::layoutOf(const TavrinChInfo& channel)
{
    const int category = channel.getCategory();
    return channel.isValid() && category >= 0 && category < 15 ? kLayouts[category] : LAYOUT_NONE;
}

// Sets position, visibility and tag of the strips first and calls refreshAddress last, because
// evaluating the addresses reads the tags just written. For a channel without an output layout the
// strips and the SUB block are hidden, the tags stay as they were and kFail is returned, which the
// callers here ignore.
unsigned int View_SelChOutput::changeViewLaout()
{
    if (m_strips[0] == nullptr || m_strips[1] == nullptr || m_sub == nullptr) {
        J_DBGBRK();
        return kFail;
    }
    const TavrinChInfo& channel = ChInfo();
    const LayoutKind kind = layoutOf(channel);
    if (kind == LAYOUT_NONE) {
        m_strips[0]->hide();
        m_strips[1]->hide();
        m_sub->hide();
        return kFail;
    }
    const int category = channel.getCategory();
    // Integer division rounds down to the even id of the pair: 5 / 2 * 2 = 4, so selecting either
    // 4 or 5 shows 4 on the left and 5 on the right.
    const int left = channel.getId() / 2 * 2;
    m_strips[0]->show();
    if (kind == LAYOUT_ONE) {
        m_strips[0]->move(kSingleStripX, kStripY);
        m_strips[0]->setTag(channel.toData());
    } else {
        m_strips[0]->move(kStripX[0], kStripY);
        m_strips[0]->setTag(TavrinChInfo(category, left, false).toData());
    }
    const bool two = kind == LAYOUT_TWO || kind == LAYOUT_TWO_SUB;
    m_strips[1]->setVisible(two);
    if (two) {
        m_strips[1]->move(kStripX[1], kStripY);
        m_strips[1]->setTag(TavrinChInfo(category, left + 1, false).toData());
    }
    m_sub->setVisible(kind == LAYOUT_TWO_SUB);
    if (kind == LAYOUT_TWO_SUB) {
        m_sub->setTag(channel.toData());
    }
    (void)refreshAddress(true);
    return 0;
}

// Fills in the marks this page can resolve and passes the address on to the base class, along with
// any mark left standing. Only the direct parent's tag is looked at, so a widget nested deeper in
// a strip would not get the strip's channel.
bool View_SelChOutput::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#SEL_CH"))) {
        const UIWidgets::PAWidget* parent = widget.parentPAWidget();
        const unsigned int tag = parent != nullptr ? parent->tag() : 0;
        if (isChannelTag(tag)) {
            address.replace(QLatin1String("#SEL_CH"), QString::fromStdString(TavrinChInfo(tag).toString(0)));
        }
    }
    const int category = ChInfo().getCategory();
    // The range test must come before the array access; it keeps the index within 0 to 5. For a
    // matrix with id 2 the index is 14 - 9 = 5 and the mark becomes
    // /Setup/RecallSafe:0/ZQ:0/Matrix:2. A null entry leaves the mark as it is.
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#SEL_RECALL_SAFE")) && category >= TavrinChInfo::CHCAT_AUX &&
        category <= TavrinChInfo::CHCAT_MATRIX && kRecallSafeNodes[category - TavrinChInfo::CHCAT_AUX] != nullptr) {
        address.replace(QLatin1String("#SEL_RECALL_SAFE"),
                        QStringLiteral("/Setup/RecallSafe:0/ZQ:0/%1:%2")
                            .arg(QLatin1String(kRecallSafeNodes[category - TavrinChInfo::CHCAT_AUX]))
                            .arg(ChInfo().getId()));
    }
    return View_AbstractSelCh::evaluateParameterAddress(widget, address);
}

// Sets the name just before the label paints, so it follows the strip's tag without an update call
// of its own. The event is left unconsumed so that the label still draws itself.
void View_SelChOutput::paintEventLabelCh(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(&widget)) {
        label->setTitle(QString::fromStdString(stripChannel(widget.parentWidget()).toString(5)));
    }
    returnConsumed = false;
}

// Scans the ports for those whose patch source is the channel. At most two numbers are listed,
// counted from 1; a third match becomes a plus sign and ends the scan. Ports 0, 4 and 7 give
// "1.5.+", which turns into "1.5 +"; ports 0 and 4 alone give "1.5", and no match gives an empty
// text. Ports that cannot be addressed or read are skipped.
QString View_SelChOutput::omniOutText(const TavrinChInfo& channel)
{
    QStringList ports;
    for (unsigned int port = 0; port < kOmniOutNum && ports.size() < 3; ++port) {
        if (UIWidgets::isError(m_patchSource.setCh(1, port)) || !m_patchSource.isValid()) {
            continue;
        }
        JVariant source;
        if (UIWidgets::isError(m_patchSource.getValue(source)) ||
            TavrinChInfo(source.toUInt32()).toData() != channel.toData()) {
            continue;
        }
        ports.append(ports.size() < 2 ? QString::number(port + 1) : QStringLiteral("+"));
    }
    return ports.join(QLatin1Char('.')).replace(QLatin1String(".+"), QLatin1String(" +"));
}

void View_SelChOutput::paintEventOmniOutLabel(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    const TavrinChInfo channel = stripChannel(widget.parentWidget());
    if (!isChannelTag(channel.toData())) {
        return;
    }
    if (UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(&widget)) {
        label->setTitle(omniOutText(channel));
    }
    returnConsumed = false;
}

// Lets the OMNI OUT area and its list stand in for the jump button: the event goes on to the
// button of the same strip, whose own mouse handling decides whether releasedJumpButton runs.
void View_SelChOutput::mouseEventOmniOut(UIWidgets::PAWidget& widget, QMouseEvent& event, bool&)
{
    UIWidgets::PAWidget* strip = widget.parentPAWidget();
    UIWidgets::PAWidget* jump = strip != nullptr ? strip->findChildByTag(TAG_OUTPUT_JUMP, kAllBits) : nullptr;
    if (jump != nullptr) {
        // sendEvent delivers at once and does not take ownership, so a copy on the stack is
        // enough.
        QMouseEvent copy(event.type(), event.localPos(), event.windowPos(), event.screenPos(), event.button(),
                         event.buttons(), event.modifiers());
        (void)QApplication::sendEvent(jump, &copy);
    }
}

void View_SelChOutput::releasedJumpButton(UIWidgets::PAButton* button)
{
    if (button == nullptr || button->tag() != TAG_OUTPUT_JUMP) {
        return;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_LeftButton"), QStringLiteral("View_SelChOutput"));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SettingOmniOut"), options, true);
}

void View_SelChOutput::paintRecallMuteSafeButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (!looks::paintRecallSafeButton(widget, false)) {
        returnConsumed = false;
    }
}

void View_SelChOutput::paintRecallSafeButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (!looks::paintJumpArrow(widget, QPoint(11, 9), ":/Common/Button/bt_jump_off",
                               ":/Common/Button/bt_jump_off_handled")) {
        returnConsumed = false;
    }
}

void View_SelChOutput::releasedSettinRecallSafeButton(UIWidgets::PAButton* button)
{
    if (button == nullptr || button->parentWidget() == nullptr) {
        return;
    }
    QMap<QString, QVariant> options;
    // Here _ChInfo carries a TavrinChInfo object, while releaseFocusLabelEvent puts the plain
    // number from toData under the same key.
    options.insert(QStringLiteral("_ChInfo"), QVariant::fromValue(ChInfo()));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SettingRecallSafe"), options, true);
}

// Opens the gain keyboard only from a box that already has the focus; a release on any other box
// does nothing. The channel handed over is that of the strip around the box, so the right box
// edits the right channel even when the left one is selected.
void View_SelChOutput::releaseFocusLabelEvent(Widget_FocusableLabel* label)
{
    if (label == nullptr || !label->hasFocus()) {
        return;
    }
    TavrinUserLevelFacade rights;
    if (!rights.isPermitted(ChInfo(), CHANNEL_USER_LEVEL_GAIN_PHY)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ChInfo"), stripChannel(label->parentWidget()).toData());
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_KeyboardOutGain"), options, true);
}

// Decides where the focus goes, provided this is the focused view. A visible and enabled SUB
// slider keeps it; any other widget, null included, sends it to a gain box. That is the right
// strip's box when that strip is visible and the selected id is odd, otherwise the left one's: id
// 5 of a pair lands on the right, but an odd id shown alone stays on strip 0.
unsigned int View_SelChOutput::updateFocusTarget(UIWidgets::PAWidget* widget)
{
    if (!isCurrentFocusedView()) {
        return kFail;
    }
    if (widget != nullptr && widget->tag() == TAG_SUB_SLIDER && widget->isVisibleTo(this) && widget->isEnabled()) {
        widget->setFocus();
        return 0;
    }
    UIWidgets::PABase* strip = m_strips[0];
    if (m_strips[1] != nullptr && m_strips[1]->isVisible() && ChInfo().getId() % 2 != 0) {
        strip = m_strips[1];
    }
    UIWidgets::PAWidget* box = strip != nullptr ? strip->findChildByTag(TAG_GAIN_BOX, kAllBits) : nullptr;
    if (box == nullptr) {
        return kFail;
    }
    box->setFocus();
    return 0;
}

unsigned int View_SelChOutput::setDefaultFocus()
{
    return updateFocusTarget(nullptr);
}

unsigned int View_SelChOutput::updateFocus(QWidget& widget)
{
    return updateFocusTarget(qobject_cast<UIWidgets::PAWidget*>(&widget));
}

// Only schedules repaints; paintEventOmniOutLabel works out the new port text when the list
// paints. Hidden strips are passed over, as they paint when they are shown again.
unsigned int View_SelChOutput::changeOutputPortPatch()
{
    for (UIWidgets::PABase* strip : m_strips) {
        UIWidgets::PAWidget* area = strip != nullptr ? strip->findChildByTag(TAG_OMNI_AREA, kAllBits) : nullptr;
        if (area == nullptr) {
            J_DBGBRK();
            return kFail;
        }
        if (strip->isVisible()) {
            area->update();
            if (UIWidgets::PAWidget* list = strip->findChildByTag(TAG_OMNI_LIST, kAllBits)) {
                list->update();
            }
        }
    }
    return 0;
}

jerr_t View_SelChOutput::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    return View_AbstractSelCh::eventOpen(rect, options);
}

// Renews the layout on each refresh but does not pass on its failure: a channel without an output
// layout still returns the base result.
jerr_t View_SelChOutput::eventRefresh()
{
    const jerr_t result = View_AbstractMain::eventRefresh();
    (void)changeViewLaout();
    return result;
}

jerr_t View_SelChOutput::eventClose()
{
    return View_AbstractSelCh::eventClose();
}

unsigned View_SelChOutput::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSelCh::modelValueChanged(slot, data);
    if (UIWidgets::isError(result)) {
        return kFail;
    }
    // The layout has to come before the focus, since updateFocusTarget picks the strip by its
    // visibility. The application's focus widget may be null or belong to another view; the focus
    // then falls back to a gain box.
    if (slot == 0) {
        (void)changeViewLaout();
        (void)updateFocusTarget(qobject_cast<UIWidgets::PAWidget*>(QApplication::focusWidget()));
    } else if (slot == 1) {
        (void)changeOutputPortPatch();
    }
    return result;
}

unsigned int View_SelChOutput::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("OUTPUT");
    return 0;
}

void View_SelChOutput::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

}  // namespace TAVRIN

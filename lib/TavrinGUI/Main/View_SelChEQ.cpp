/*
 * Builds the EQ page from static widget tables and hands the band, graph and handle work to one
 * EqGraphEditor; what stays here is the tool row, the context menu and the order of the refreshes.
 * Parameter changes enter through modelValueChanged, which passes them to the editor and then
 * renews the contents, the readouts or the menu, depending on the slot. The editor is made only
 * when the table has yielded a child named Graph, so the methods that use it check the pointer
 * first. Opening and closing the page also open and close the editor.
 */
#include "TavrinGUI/Main/View_SelChEQ.h"

#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/EqEditRules.h"
#include "TavrinGUI/Common/EqGraphEditor.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/ParameterAccessor.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
namespace R = EqEditRules;

const UIWidgets::PAButtonData kEqOn =
    looks::button(0, true, "", looks::state(0, 13, "white", 2, ":/EQ/EQ_bt_EQ_off", ":/EQ/EQ_bt_EQ_off_handled"),
                  looks::state(1, 13, "white", 2, ":/EQ/EQ_bt_EQ_on", ":/EQ/EQ_bt_EQ_on_handled"));
const UIWidgets::PAButtonData kLpfOn =
    looks::button(0, true, "", looks::state(0, 13, "white", 2, ":/EQ/EQ_bt_LPF_off", ":/EQ/EQ_bt_LPF_off_handled"),
                  looks::state(1, 13, "white", 2, ":/EQ/EQ_bt_LPF_on", ":/EQ/EQ_bt_LPF_on_handled"));
const UIWidgets::PAButtonData kHpfOn =
    looks::button(0, true, "", looks::state(0, 13, "white", 2, ":/EQ/EQ_bt_HPF_off", ":/EQ/EQ_bt_HPF_off_handled"),
                  looks::state(1, 13, "white", 2, ":/EQ/EQ_bt_HPF_on", ":/EQ/EQ_bt_HPF_on_handled"));
const UIWidgets::PAButtonData kOneKnobOn = looks::button(
    0, true, "",
    looks::state(0, 13, "lightgray", 2, ":/Common/Button/bt_1knob_off", ":/Common/Button/bt_1knob_off_handled"),
    looks::state(1, 13, "white", 2, ":/Common/Button/bt_1knob_on", ":/Common/Button/bt_1knob_on_handled"));
// Differs from kPullDownBound only in the second argument. This one serves PopupManual, whose row
// has no parameter address; the bound one serves PopupOneKnob, which has the Mode address.
const UIWidgets::PAButtonData kPullDown = looks::button(
    2, false, "", looks::state(0, 13, "#dadada", 3, ":/Common/PullDown/pulldown_bt", ":/Common/PullDown/pulldown_bt_handled"));
const UIWidgets::PAButtonData kPullDownBound = looks::button(
    2, true, "", looks::state(0, 13, "#dadada", 3, ":/Common/PullDown/pulldown_bt", ":/Common/PullDown/pulldown_bt_handled"));
// The F, G and Q labels share the KnobAssign address and differ in the number of their white
// state: 1 for F, 2 for G, 3 for Q. One value can therefore never match the white state of two
// labels.
const UIWidgets::PAButtonData kLabelF = looks::button(3, true, "F", looks::state(0, 12, "#6c6c6c", 0, nullptr, nullptr),
                                                      looks::state(1, 12, "white", 0, nullptr, nullptr));
const UIWidgets::PAButtonData kLabelG = looks::button(3, true, "G", looks::state(0, 12, "#6c6c6c", 0, nullptr, nullptr),
                                                      looks::state(2, 12, "white", 0, nullptr, nullptr));
const UIWidgets::PAButtonData kLabelQ = looks::button(3, true, "Q", looks::state(0, 12, "#6c6c6c", 0, nullptr, nullptr),
                                                      looks::state(3, 12, "white", 0, nullptr, nullptr));
const UIWidgets::PAButtonData kBandOn = looks::button(
    0, true, "ON", looks::state(0, 13, "#dadada", 2, ":/EQ/EQ_bt_circle_off", ":/EQ/EQ_bt_circle_off_handled"),
    looks::state(1, 13, "#181818", 2, ":/EQ/EQ_bt_circle_on", ":/EQ/EQ_bt_circle_on_handled"));
const UIWidgets::PAImageStateData kEqPlain = looks::base(0, nullptr);
const UIWidgets::PALabelData kEqDepth = looks::label(true, 13, "white", looks::ALIGN_RIGHT, nullptr);
const UIWidgets::PALabelData kEqOut = looks::label(false, 12, "#B4B4B4", looks::ALIGN_CENTRE, "OUT");
const UIWidgets::PAImageStateData kOverText = looks::base(2, ":/Common/Meter/meter_text_over");
const UIWidgets::PAImageStateData kEqScale = looks::base(2, ":/Common/Meter/meter_selch_standard_text_scale");
const F::SliderData kDepthSlider =
    looks::slider(Qt::Horizontal, ":/Common/Slider/sld_bar_h_fg", ":/Common/Slider/sld_bar_h_bg", 44, 46,
                  ":/Common/Slider/sld_knob_h", ":/Common/Slider/sld_knob_h_handled", 0, 1, false);

// Shared by the depth label and the slider, so the number and the knob stand for the same
// parameter.
const char* const kDepthAddress = "#SEL_CH/PEQ:0/Bank:0/OneKnob:0/Depth:0";
const char* const kKnobAssign = "/ConsoleStatus/GUI:0/View_SelChEQ:0/KnobAssign:0";

// The rectangles of these rows count from the corner of OneKnobBase, not from that of the page.
const F::WidgetData kOneKnobRows[] = {
    F::buttonRow("PopupOneKnob", 0, {209, 10, 123, 42}, "#SEL_CH/PEQ:0/Bank:0/OneKnob:0/Mode:0", nullptr, C,
                 &kPullDownBound),
    F::labelRow(nullptr, 0, {159, 9, 42, 42}, kDepthAddress, 0, &kEqDepth),
    F::sliderRow("OneKnobSlider", 0, {0, 9, 170, 46}, kDepthAddress, C | F::ROW_FOCUSABLE, &kDepthSlider),
    F::endRow()};
// The two ON buttons have the same rectangle, and it overlaps that of G: x runs from 164 to 202
// against 138 to 194. Which of these children is shown is the editor's decision, so a moved
// rectangle has to be checked against each combination.
const F::WidgetData kManualRows[] = {
    F::buttonRow("LabelF", 0, {78, 10, 56, 42}, kKnobAssign, nullptr, C, &kLabelF),
    F::buttonRow("LabelG", 0, {138, 10, 56, 42}, kKnobAssign, nullptr, C, &kLabelG),
    F::buttonRow("LabelQ", 0, {19, 10, 56, 42}, kKnobAssign, nullptr, C, &kLabelQ),
    F::buttonRow("PopupManual", 0, {209, 10, 123, 42}, nullptr, nullptr, C, &kPullDown),
    F::buttonRow("BandL_HPFOn", 0, {164, 10, 38, 42}, "#SEL_CH/PEQ:0/Bank:0/BandL:0/HPFOn:0", nullptr, C, &kBandOn),
    F::buttonRow("BandH_LPFOn", 0, {164, 10, 38, 42}, "#SEL_CH/PEQ:0/Bank:0/BandH:0/LPFOn:0", nullptr, C, &kBandOn),
    F::endRow()};
// LPFOn and HPFOn occupy the same place, and so do OneKnobBase and ManualBase but for 4 pixels of
// width. They are alternatives, told apart by visibility and not by position.
const F::WidgetData kEqWidgets[] = {
    F::buttonRow("EQOn", 0, {5, 9, 106, 50}, "#SEL_CH/PEQ:0/On:0", nullptr, C | F::ROW_OPAQUE, &kEqOn),
    F::buttonRow("LPFOn", 0, {111, 9, 106, 50}, "#SEL_CH/PEQ:0/Bank:0/LPF:0/On:0", nullptr, C, &kLpfOn),
    F::buttonRow("HPFOn", 0, {111, 9, 106, 50}, "#SEL_CH/PEQ:0/Bank:0/HPF:0/On:0", nullptr, C | F::ROW_OPAQUE, &kHpfOn),
    F::buttonRow("OneKnobOn", 0, {237, 13, 112, 42}, "#SEL_CH/PEQ:0/Bank:0/OneKnob:0/On:0", nullptr, C, &kOneKnobOn),
    F::baseRow("OneKnobBase", 0, {351, 3, 335, 56}, 0, &kEqPlain, kOneKnobRows),
    F::baseRow("ManualBase", 0, {351, 3, 339, 56}, 0, &kEqPlain, kManualRows),
    F::baseRow("Graph", 0, {0, 62, 643, 368}, C, &kEqPlain),
    F::labelRow(nullptr, 0, {642, 92, 40, 21}, nullptr, 0, &kEqOut),
    F::baseRow(nullptr, 0, {647, 117, 31, 11}, 0, &kOverText),
    F::baseRow(nullptr, 0, {674, 130, 17, 234}, 0, &kEqScale),
    F::endRow()};

// The order is binding: updateMenuStatus enables the entries by position, from 0 for Copy to 4 for
// Default. A new or moved entry needs the same change in its array and loop.
const TavrinContextMenuItemData kEqMenu[] = {
    {TavrinContextMenuItemData::KIND_ITEM, "Copy", true, true, ":/Common/ContextMenu/icon_copy", SLOT(menuCopy())},
    {TavrinContextMenuItemData::KIND_ITEM, "Paste", false, true, ":/Common/ContextMenu/icon_paste",
     SLOT(menuPaste())},
    {TavrinContextMenuItemData::KIND_ITEM, "Compare", false, false, ":/Common/ContextMenu/icon_compare",
     SLOT(menuCompare())},
    {TavrinContextMenuItemData::KIND_ITEM, "Gain Flat", false, true, ":/Common/ContextMenu/icon_allflat",
     SLOT(menuFlat())},
    {TavrinContextMenuItemData::KIND_ITEM, "Default", true, true, ":/Common/ContextMenu/icon_default",
     SLOT(menuDefault())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

JVariant eqWord()
{
    // The length includes the terminating null, so two letters give 3.
    return JVariant("EQ", 3);
}

}  // namespace

// The widgets must exist before the editor is made, because the editor is attached to the child
// found by the name Graph. The slots named here run from 30 to 33, just above PRM_KNOB_ASSIGN at
// 29, and modelValueChanged relies on that border.
View_SelChEQ::View_SelChEQ(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSelCh(info, parent), m_Editor(nullptr)
{
    setObjectName(QStringLiteral("View_SelChEQ"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kEqWidgets);
    EqGraphEditor::bindParameters(*this);
    setParameterName(QStringLiteral("#SEL_CH/Signal:0/Relation:0"), PRM_RELATION, false);
    // The #CATEGORY mark is filled in by evaluateParameterAddress, so each channel category has a
    // band selection of its own.
    setParameterName(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:#CATEGORY"), PRM_BAND_SELECT, false);
    setParameterName(QStringLiteral("/StaticSetup/UserAccount/CurrentUserIndex"), PRM_USER, false);
    setParameterName(QStringLiteral("/ConsoleSetup/Preference:0/RTA:0/Offset:0"), PRM_RTA_OFFSET, false);
    if (auto* graph = findChild<UIWidgets::PAWidget*>(QStringLiteral("Graph"))) {
        // The category is passed as a function and not as a value, so the editor gets the one of
        // the channel shown at the time it asks.
        m_Editor = new EqGraphEditor(*this, *graph, EqGraphEditor::kPageLook, [this] { return ChInfo().getCategory(); });
        connect(m_Editor, &EqGraphEditor::selectionChanged, this, [this] {
            (void)updateReadouts();
            (void)m_Editor->updateShiftLed(false);
        });
        connect(m_Editor, &EqGraphEditor::oneKnobNotice, this,
                [] { (void)WMSG::requestWarningMessage("WMID_ONEKNOB_ENABLED"); });
        (void)m_Editor->setSwitchFactors();
    }
    (void)getContextMenu()->createItems(this, kEqMenu);
}

View_SelChEQ::~View_SelChEQ() {}

// The base class resolves its own marks first, then the category is put in here: with category 2,
// "EQBandSelect:#CATEGORY" becomes "EQBandSelect:2". The result is the base's answer and does not
// tell whether a category was replaced.
bool View_SelChEQ::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool done = View_AbstractSelCh::evaluateParameterAddress(widget, address);
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#CATEGORY"))) {
        address.replace(QLatin1String("#CATEGORY"), QString::number(ChInfo().getCategory()));
    }
    return done;
}

// Without an event or an editor the press counts as handled; otherwise the editor's shift handling
// decides. The release follows the same rule.
bool View_SelChEQ::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    return event == nullptr || m_Editor == nullptr || m_Editor->shiftPress(*event);
}

bool View_SelChEQ::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    return event == nullptr || m_Editor == nullptr || m_Editor->shiftRelease(*event);
}

unsigned int View_SelChEQ::updateModeBase()
{
    return m_Editor != nullptr ? m_Editor->updateModeBase() : kFail;
}

unsigned int View_SelChEQ::updateReadouts()
{
    if (m_Editor == nullptr) {
        return kFail;
    }
    (void)m_Editor->updateReadouts();
    // The band-type button: the selected band's icon, a choice only where
    // the band offers more than one type.
    if (auto* popup = findChild<UIWidgets::PAButton*>(QStringLiteral("PopupManual"))) {
        UIWidgets::PAButton* selected = m_Editor->selectedHandle();
        // With no handle selected the tag is 0, and the button is still enabled or disabled by the
        // type count for that tag.
        const unsigned tag = selected != nullptr ? selected->tag() : 0;
        popup->setEnabled(R::bandTypeCount(ChInfo().getCategory(), tag) > 1);
        popup->update();
    }
    update();
    return 0;
}

// Goes from the outside in: which children show, then the mode base, then the selected band, and
// the readouts last because they depend on that selection. Fails before touching anything if there
// is no editor.
unsigned int View_SelChEQ::refreshContents()
{
    if (m_Editor == nullptr) {
        return kFail;
    }
    (void)m_Editor->refreshContents([this](const char* name, bool shown) { m_Editor->showChild(name, shown); });
    (void)updateModeBase();
    // The remembered band is brought back only in manual mode; with one-knob on, the selection is
    // left as it is.
    if (!m_Editor->isOneKnobOn()) {
        (void)m_Editor->restoreRememberedBand();
    }
    (void)updateReadouts();
    // The console's analyser measures the channel shown here.
    ModelFramework::TempModelData target;
    // The target is looked up by its address for this single write and has no slot on this page.
    // If the lookup fails, the rest of the refresh still stands and 0 is returned.
    if (modelData(target, QStringLiteral("/Volatile/Meter:0/RTA:0/Target:0")) == 0 && target.isValid()) {
        (void)target.setValue(JVariant(ChInfo().toData()), 0);
    }
    return 0;
}

// The base class comes first, and its error ends the handling. After that the editor sees each
// slot except 0 before the page reacts, so the readouts are drawn from what the editor has already
// taken in.
unsigned View_SelChEQ::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    const unsigned base = View_AbstractSelCh::modelValueChanged(slot, data);
    if (UIWidgets::isError(base)) {
        return kFail;
    }
    // This page does not name slot 0 itself. A change there renews the whole contents and the
    // menu, and returns without passing the slot to the editor.
    if (slot == 0) {
        (void)refreshContents();
        (void)updateMenuStatus();
        return 0;
    }
    // The factor is fetched together with the value because followSwitch needs both.
    ModelFramework::uint8 factor = 0;
    const JVariant value = data.value(false, &factor, nullptr);
    if (m_Editor == nullptr) {
        return 0;
    }
    (void)m_Editor->modelValueChanged(slot);
    (void)m_Editor->followSwitch(slot, value, factor);
    // Both the one-knob switch and its mode can change which children are shown, so updating the
    // readouts alone would not be enough.
    if (slot == EqGraphEditor::PRM_ONE_KNOB_ON || slot == EqGraphEditor::PRM_ONE_KNOB_MODE) {
        (void)refreshContents();
    } else if (slot == PRM_USER) {
        (void)updateMenuStatus();
    }
    // Only slots 1 to 29 touch the readouts. A change of PRM_BAND_SELECT, slot 31, reaches the
    // editor above but causes no readout update here.
    if (slot >= 1 && slot <= PRM_KNOB_ASSIGN) {
        (void)updateReadouts();
    }
    (void)m_Editor->updateShiftLed(false);
    return 0;
}

// The knob assignment is set back to G at each opening, whatever it was when the page was left.
// The remembered band is restored before the editor is marked open.
jerr_t View_SelChEQ::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSelCh::eventOpen(rect, options);
    (void)setModelValue(JVariant(unsigned(R::ASSIGN_G)), PRM_KNOB_ASSIGN);
    if (m_Editor != nullptr) {
        (void)m_Editor->restoreRememberedBand();
        (void)m_Editor->setOpen(true);
    }
    return result;
}

jerr_t View_SelChEQ::eventRefresh()
{
    const jerr_t result = View_AbstractMain::eventRefresh();
    (void)refreshContents();
    (void)updateMenuStatus();
    return result;
}

// Reverses eventOpen for the editor before the base class closes the page. The shift LED update
// gets true only here; the other calls on this page pass false.
jerr_t View_SelChEQ::eventClose()
{
    if (m_Editor != nullptr) {
        (void)m_Editor->setOpen(false);
        (void)m_Editor->updateShiftLed(true);
    }
    return View_AbstractSelCh::eventClose();
}

// Copy and paste commands from outside run the same slots as the context menu. Their outcome does
// not enter the result, which is the base's alone.
jerr_t View_SelChEQ::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSelCh::eventNotification(options);
    if (options.value(QStringLiteral("_NotificationType")).toString() == QLatin1String("_MenuCommand")) {
        const QString command = options.value(QStringLiteral("_CommandType")).toString();
        if (command == QLatin1String("_Copy")) {
            menuCopy();
        } else if (command == QLatin1String("_Paste")) {
            menuPaste();
        }
    }
    return result;
}

unsigned int View_SelChEQ::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("EQ");
    return 0;
}

// Copy is always enabled. Paste and Compare need an EQ in the buffer and a channel that the buffer
// accepts, so a buffered GEQ disables both without the channel being asked. Gain Flat and Default
// depend on the user's right to process this channel.
unsigned int View_SelChEQ::updateMenuStatus()
{
    TavrinContextMenu* menu = getContextMenu();
    TavrinUserLevelFacade rights;
    const bool permitted = rights.isPermitted(ChInfo(), CHANNEL_USER_LEVEL_PROC);
    const bool eqBuffered = TavrinCopyBuffer::bufferedType(nullptr) == TavrinCopyBuffer::COPY_EQ;
    const bool items[] = {true, eqBuffered && TavrinCopyBuffer::canPasteCh(ChInfo()),
                          eqBuffered && TavrinCopyBuffer::canCompareCh(ChInfo()), permitted, permitted};
    for (int i = 0; i < 5; ++i) {
        if (TavrinContextMenuItem* item = menu->getItem(i)) {
            (void)item->setEnable(items[i]);
        }
    }
    return refreshContextMenu();
}

// After a successful copy the buffer holds an EQ, which can enable Paste and Compare, so the menu
// is evaluated again.
void View_SelChEQ::menuCopy()
{
    if (copyModule(TavrinCopyBuffer::COPY_EQ, eqWord())) {
        (void)updateMenuStatus();
    }
}

// The contents are redrawn only if the paste reports success; Compare works the same way.
void View_SelChEQ::menuPaste()
{
    if (pasteModule(TavrinCopyBuffer::COPY_EQ, eqWord())) {
        (void)refreshContents();
    }
}

void View_SelChEQ::menuCompare()
{
    if (compareModule(TavrinCopyBuffer::COPY_EQ, eqWord())) {
        (void)refreshContents();
    }
}

void View_SelChEQ::menuDefault()
{
    (void)openReturnDefault(TavrinCopyBuffer::COPY_EQ);
}

// Sets the gains back without touching frequency, Q or the switches. The right is checked again
// here, so the slot does not rely on the menu entry being disabled.
void View_SelChEQ::menuFlat()
{
    TavrinUserLevelFacade rights;
    if (!rights.isPermitted(ChInfo(), CHANNEL_USER_LEVEL_PROC)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    if (m_Editor == nullptr) {
        return;
    }
    // In one-knob mode the depth is set to 0 instead, and the single band gains stay as they are.
    if (m_Editor->isOneKnobOn()) {
        (void)setModelValue(JVariant(0u), PRM_ONE_KNOB_DEPTH);
        return;
    }
    UIWidgets::ParameterAccessor accessor;
    // A band takes part only if its handle would show with the page, has a gain slot and that slot
    // has a model. The gain gets the parameter's own default, not a fixed number written here.
    // isVisibleTo(this) ignores whether the page itself is hidden at the moment.
    for (UIWidgets::PAButton* h : m_Editor->handles()) {
        const R::HandleRow* row = R::handleRow(h->tag());
        if (h->isVisibleTo(this) && row->gainSlot != R::kNoSlot && modelData(row->gainSlot) != nullptr) {
            (void)accessor.setDefault(modelData(row->gainSlot), expression(row->gainSlot));
        }
    }
}

void View_SelChEQ::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 3), QStringLiteral(":/EQ/EQ_bg_tools"));
    // The divider is drawn only while a band ON button is shown. Its x of 500 falls between the F
    // label, which ends at 351 + 78 + 56 = 485, and the ON button, which starts at 351 + 164 =
    // 515.
    if (m_Editor != nullptr && (m_Editor->isChildShown("BandL_HPFOn") || m_Editor->isChildShown("BandH_LPFOn"))) {
        painter.setPen(QColor(QStringLiteral("#808080")));
        painter.drawLine(500, 18, 500, 50);
    }
}

}  // namespace TAVRIN

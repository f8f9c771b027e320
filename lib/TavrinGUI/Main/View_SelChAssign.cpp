/*
 * Builds the assign page from the table kAssignWidgets plus six mute group buttons made in code,
 * and ties the controls to the model by address. Many addresses hold marks such as #SEL_CH or
 * #SEL_RECALL_SAFE that are filled in for the current channel, so one set of widgets serves the
 * supported channels. The main path is a change on model slot 0: the base takes it first, then
 * visibility, addresses, name plates and mute group buttons are refreshed from ChInfo(). Tags link
 * the table rows to the code that finishes, paints and handles them.
 */
#include "TavrinGUI/Main/View_SelChAssign.h"

#include <new>

#include <QPainter>

#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Main/Widget_MuteGroupButton.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;

// Tags tell the widgets apart once the factory has made them. The DCA plates use the bare numbers
// 1 to 8, the mute group buttons take 9 to 14 (TAG_MUTE_GROUP_FIRST plus an index of 0 to 5), and
// the other controls start at 15. A seventh mute group button would get tag 15 and clash with the
// recall safe button.
enum AssignTag : unsigned int {
    TAG_ASSIGN_RECALL_SAFE = 15,
    TAG_ASSIGN_JUMP = 16,
    TAG_ASSIGN_MUTE_SAFE = 17,
    TAG_STEREO = 18,
    TAG_SUB = 19,
    TAG_ASSIGN_LEVEL_SLIDER = 20,
    TAG_LEVEL_LABEL = 21,
    TAG_MUTE_GROUP_FIRST = 9
};

const UIWidgets::PAImageStateData kTitle = looks::base(2, ":/Assign/assign_title");
const UIWidgets::PAImageStateData kSafeFrame = looks::base(2, ":/Assign/assign_safe_frame");
const UIWidgets::PAImageStateData kAssignRecallSafeBase = looks::base(2, ":/ChView/ChView_btn_RecallSafe_bg");
const UIWidgets::PAImageStateData kLineH = looks::base(1, "#808080");
const UIWidgets::PAButtonData kAssignMuteSafe = looks::button(
    0, true, "Mute Safe",
    looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled",
                 ":/Common/Icon/icon_mutesafe", ":/Common/Icon/icon_mutesafe"),
    looks::state(1, 13, "white", 3, ":/Common/Button/bt_lightgreen", ":/Common/Button/bt_lightgreen_handled",
                 ":/Common/Icon/icon_mutesafe", ":/Common/Icon/icon_mutesafe"));
const UIWidgets::PAButtonData kStereo = looks::button(
    0, true, "ST", looks::offState(),
    looks::state(1, 13, "white", 3, ":/Common/Button/bt_red", ":/Common/Button/bt_red_handled"));
const UIWidgets::PAButtonData kSub = looks::button(0, true, "SUB", looks::offState(), looks::onState());
const UIWidgets::PALabelData kDcaLabel = looks::label(false, 12, "#dadada", looks::ALIGN_RIGHT, "DCA", 1, "transparent");
const UIWidgets::PALabelData kMuteLabel =
    looks::label(false, 12, "#dadada", looks::ALIGN_RIGHT, "Mute", 1, "transparent");
const UIWidgets::PALabelData kAssignLevelLabel = looks::label(true, 13, "white", looks::ALIGN_CENTRE, nullptr);
const TavrinWidgetFactory::SliderData kAssignLevelSlider =
    looks::slider(Qt::Vertical, ":/Common/Slider/sld_bar_v_fg", ":/Common/Slider/sld_bar_v_bg", 44, 46,
                  ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", 0, 1, true);

// DCA plates 1 to 8 on two rows of four; corner bits 1 top left, 2 top
// right, 4 bottom left, 8 bottom right.
const F::ChNamePlateData kDca[8] = {
    {7, 0, 0, 1, 0, false, ":/Common/ChNamePlate/cnp_small", 0}, {7, 1, 0, 0, 0, false, ":/Common/ChNamePlate/cnp_small", 0},
    {7, 2, 0, 0, 0, false, ":/Common/ChNamePlate/cnp_small", 0}, {7, 3, 0, 2, 0, false, ":/Common/ChNamePlate/cnp_small", 0},
    {7, 4, 0, 4, 0, false, ":/Common/ChNamePlate/cnp_small", 0}, {7, 5, 0, 0, 0, false, ":/Common/ChNamePlate/cnp_small", 0},
    {7, 6, 0, 0, 0, false, ":/Common/ChNamePlate/cnp_small", 0}, {7, 7, 0, 8, 0, false, ":/Common/ChNamePlate/cnp_small", 0}};

// The widgets with fixed places, closed by endRow(). The level label and the level slider share
// one address, so both follow the same value. The DCA plates have no address here;
// ConstructWidget() sets it. The space to the right of the Mute label is left for the buttons of
// makeMuteGroupButtonPlate().
const F::WidgetData kAssignWidgets[] = {
    F::baseRow("assign_title", 0, {4, 12, 122, 52}, 0, &kTitle),
    F::baseRow("assign_safe_base", 0, {37, 70, 395, 56}, 0, &kSafeFrame),
    F::baseRow("assign_recallsafe_base", 0, {45, 75, 201, 44}, 0, &kAssignRecallSafeBase),
    F::buttonRow("assign_recallsafe_button", TAG_ASSIGN_RECALL_SAFE, {47, 76, 158, 42}, "#SEL_RECALL_SAFE/SafeOn:0", nullptr,
                 C, &looks::recallSafeButton()),
    F::buttonRow("assign_setting_recallsafe_button", TAG_ASSIGN_JUMP, {201, 73, 52, 51}, nullptr, nullptr, C, &looks::jumpButton()),
    F::buttonRow("assign_mutesafe_button", TAG_ASSIGN_MUTE_SAFE, {265, 76, 158, 42}, "/Setup/MuteSafe:0/#SEL_MUTE_SAFE/On:0",
                 nullptr, C, &kAssignMuteSafe),
    F::labelRow("assign_dca_label", 0, {28, 154, 60, 26}, nullptr, 0, &kDcaLabel),
    F::plateRow("assign_dca_button_1", 1, {96, 154, 78, 53}, C | F::ROW_OPAQUE, &kDca[0]),
    F::plateRow("assign_dca_button_2", 2, {177, 154, 78, 53}, C | F::ROW_OPAQUE, &kDca[1]),
    F::plateRow("assign_dca_button_3", 3, {258, 154, 78, 53}, C | F::ROW_OPAQUE, &kDca[2]),
    F::plateRow("assign_dca_button_4", 4, {339, 154, 78, 53}, C | F::ROW_OPAQUE, &kDca[3]),
    F::plateRow("assign_dca_button_5", 5, {96, 210, 78, 53}, C | F::ROW_OPAQUE, &kDca[4]),
    F::plateRow("assign_dca_button_6", 6, {177, 210, 78, 53}, C | F::ROW_OPAQUE, &kDca[5]),
    F::plateRow("assign_dca_button_7", 7, {258, 210, 78, 53}, C | F::ROW_OPAQUE, &kDca[6]),
    F::plateRow("assign_dca_button_8", 8, {339, 210, 78, 53}, C | F::ROW_OPAQUE, &kDca[7]),
    F::labelRow("assign_mute_label", 0, {28, 301, 60, 26}, nullptr, 0, &kMuteLabel),
    F::baseRow(nullptr, 0, {465, 77, 1, 343}, 0, &kLineV),
    F::buttonRow("assign_button_stereo", TAG_STEREO, {531, 77, 80, 42}, "#SEL_CH/ToStereo:0/Assign:0", nullptr, C,
                 &kStereo),
    F::baseRow(nullptr, 0, {530, 140, 82, 1}, 0, &kLineH),
    F::buttonRow("assign_button_sub", TAG_SUB, {531, 162, 80, 42}, "#SEL_CH/ToMono:0/On:0", nullptr, C, &kSub),
    F::labelRow("assign_label_level", TAG_LEVEL_LABEL, {531, 214, 80, 25}, "#SEL_CH/ToMono:0/Level:0", 0,
                &kAssignLevelLabel),
    F::sliderRow("assign_slider_level", TAG_ASSIGN_LEVEL_SLIDER, {549, 233, 44, 186}, "#SEL_CH/ToMono:0/Level:0",
                 C | F::ROW_FOCUSABLE, &kAssignLevelSlider),
    F::endRow()};

// Tells which channel categories the page can serve. safeAddresses() relies on it as the guard for
// its table lookup, so a category added here needs an entry in kNodes as well.
bool isAssignCategory(int category)
{
    return category == TavrinChInfo::CHCAT_INPUT || category == TavrinChInfo::CHCAT_INPUT_EXT ||
           category == TavrinChInfo::CHCAT_ST_IN || category == TavrinChInfo::CHCAT_FX_RTN;
}

}  // namespace

// The table's widgets must exist before ConstructWidget() runs, since that walks the children to
// finish them by tag.
View_SelChAssign::View_SelChAssign(UIWidgets::ViewInfo& info, QWidget* parent) : View_AbstractSelCh(info, parent)
{
    setObjectName(QStringLiteral("View_SelChAssign"));
    // Comes before create(), because the table holds plate rows and the factory needs a creator
    // for them.
    Widget_ChNamePlate::registerFactoryCreator();
    TavrinWidgetFactory factory;
    (void)factory.create(this, kAssignWidgets);
    (void)ConstructWidget();
}

// Completes what the table leaves open: signal connections, a second address and the DCA behind
// each plate. Direct children are picked by tag, so decoration with tag 0 passes through
// untouched. Call it once only: a second run would connect the signals twice and add six more
// buttons.
unsigned int View_SelChAssign::ConstructWidget()
{
    for (QObject* child : children()) {
        UIWidgets::PAWidget* widget = qobject_cast<UIWidgets::PAWidget*>(child);
        if (widget == nullptr) {
            continue;
        }
        const unsigned int tag = widget->tag();
        if (tag == TAG_ASSIGN_RECALL_SAFE) {
            connect(widget, &UIWidgets::PAWidget::delegatePaintEvent, this,
                    &View_SelChAssign::paintRecallMuteSafeButton);
            // Slot 1 adds a second address beside the SafeOn address of the table row. It carries
            // the same mark, so it follows the channel too.
            widget->setParameterName(QStringLiteral("#SEL_RECALL_SAFE/Target:0"), 1, false);
        } else if (tag == TAG_ASSIGN_JUMP) {
            if (UIWidgets::PAButton* jump = qobject_cast<UIWidgets::PAButton*>(widget)) {
                connect(jump, &UIWidgets::PAButton::released, this, &View_SelChAssign::releasedJumpButton);
            }
            connect(widget, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChAssign::paintRecallSafeButton);
        } else if (tag >= 1 && tag <= 8) {
            // Tags count from 1 and DCA ids from 0: tag 3 gives DCA 2 and the address
            // #SEL_CH/DCAGroup:2/Assign:0.
            const int dca = static_cast<int>(tag) - 1;
            if (Widget_ChNamePlate* plate = qobject_cast<Widget_ChNamePlate*>(widget)) {
                plate->setUseModel(true);
                (void)plate->setChInfo(TavrinChInfo(TavrinChInfo::CHCAT_DCA, dca, false));
            }
            widget->setParameterName(QStringLiteral("#SEL_CH/DCAGroup:%1/Assign:0").arg(dca), 0, false);
        }
    }
    // Made after the loop, since a new child of this page would change the children() list while
    // it is being walked.
    for (unsigned int k = 0; k < 6; ++k) {
        (void)makeMuteGroupButtonPlate(k);
    }
    return 0;
}

// Adds one mute group button, index 0 to 5, on a grid whose columns line up with the DCA plates
// above. Index 0 and 1 only display a state; index 2 to 5 switch mute groups 0 to 3 of the
// selected channel.
unsigned int View_SelChAssign::makeMuteGroupButtonPlate(unsigned int index)
{
    // Places 2 and 3 are skipped, so two buttons stand on the upper row and four on the lower one.
    // Index 2 becomes place 4, at x 0 * 81 + 96 = 96 and y 1 * 56 + 300 = 356; index 5 becomes
    // place 7, at x 339 and y 356.
    const unsigned int place = index < 2 ? index : index + 2;
    // The same corner bits as in kDca: index 0 gives 1, index 2 gives 4, index 5 gives 8, and the
    // others give 0.
    const unsigned int corner = place == 0 ? 1 : place == 3 ? 2 : place == 4 ? 4 : place == 7 ? 8 : 0;
    Widget_MuteGroupButton* button = new (std::nothrow)
        Widget_MuteGroupButton(this, index, Widget_MuteGroupButton::TypeSmall, corner,
                               Widget_MuteGroupButton::BackgroundMain, ":/Common/ChNamePlate/cnp_small", 0);
    if (button == nullptr) {
        return kFail;
    }
    if (index < 2) {
        // No address is set for these two: refreshMuteGroup() derives their state from the channel
        // category.
        button->setEnabled(false);
    } else {
        button->setEnabled(true);
        button->setUseModel(true);
        button->setClickable(true);
        button->setParameterName(QStringLiteral("#SEL_CH/MuteGroup:%1/Assign:0").arg(index - 2), 0, false);
    }
    button->setTag(index + TAG_MUTE_GROUP_FIRST);
    button->move(static_cast<int>(place % 4) * 81 + 96, static_cast<int>(place / 4) * 56 + 300);
    button->setFocusPolicy(Qt::NoFocus);
    button->setOpaquePaint(false);
    return 0;
}

// Builds the part of the two safe addresses that depends on the channel. On false both strings are
// left as they were. Recall safe gets a path from the root, mute safe only the node, because its
// table row already has /Setup/MuteSafe:0/ in front of the mark.
bool View_SelChAssign::safeAddresses(const TavrinChInfo& channel, QString& recallSafe, QString& muteSafe)
{
    // Indexed by category minus CHCAT_INPUT, so the four categories must have consecutive values
    // in the order input, input ext, stereo in, FX return.
    static const char* const kNodes[] = {"InputChannel", "InputChannel", "StInChannel", "FxRtnChannel"};
    const int category = channel.getCategory();
    if (!isAssignCategory(category)) {
        return false;
    }
    // Ext inputs share the InputChannel node and are numbered after the normal inputs. If
    // getInputChNum() were 32, ext id 1 would give InputChannel:33.
    const int id = channel.getId() +
                   (category == TavrinChInfo::CHCAT_INPUT_EXT ? static_cast<int>(TavrinChInfo::getInputChNum()) : 0);
    const QString node = QStringLiteral("%1:%2").arg(QLatin1String(kNodes[category - TavrinChInfo::CHCAT_INPUT])).arg(id);
    recallSafe = QStringLiteral("/Setup/RecallSafe:0/ZQ:0/") + node;
    muteSafe = node;
    return true;
}

// Fills in the two marks that belong to this page after the base has processed the address. For an
// input with id 4, #SEL_RECALL_SAFE/SafeOn:0 becomes
// /Setup/RecallSafe:0/ZQ:0/InputChannel:4/SafeOn:0. For an unsupported category the marks stay in
// the text.
bool View_SelChAssign::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool handled = View_AbstractSelCh::evaluateParameterAddress(widget, address);
    QString recallSafe;
    QString muteSafe;
    if (safeAddresses(ChInfo(), recallSafe, muteSafe)) {
        if (TavrinGUIHelper::hasMark(address, QLatin1String("#SEL_RECALL_SAFE"))) {
            address.replace(QLatin1String("#SEL_RECALL_SAFE"), recallSafe);
        } else if (TavrinGUIHelper::hasMark(address, QLatin1String("#SEL_MUTE_SAFE"))) {
            address.replace(QLatin1String("#SEL_MUTE_SAFE"), muteSafe);
        }
    }
    return handled;
}

unsigned View_SelChAssign::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSelCh::modelValueChanged(slot, data);
    if (UIWidgets::isError(result)) {
        return kFail;
    }
    // Slot 0 reports the selected channel, so what depends on ChInfo() is redone. The addresses
    // are part of that, as their marks resolve to other paths for another channel.
    if (slot == 0) {
        (void)ShowOrHideWidgetsOfAll();
        (void)refreshAddress(true);
        (void)refreshChNamePlate();
        (void)refreshMuteGroup();
    }
    return result;
}

jerr_t View_SelChAssign::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    return View_AbstractSelCh::eventOpen(rect, options);
}

// Brings visibility, plates and mute group buttons in line with the current channel. The base call
// names View_AbstractMain, so an eventRefresh() in View_AbstractSelCh would not run.
jerr_t View_SelChAssign::eventRefresh()
{
    const jerr_t result = View_AbstractMain::eventRefresh();
    (void)ShowOrHideWidgetsOfAll();
    (void)refreshChNamePlate();
    (void)refreshMuteGroup();
    return result;
}

jerr_t View_SelChAssign::eventClose()
{
    return View_AbstractSelCh::eventClose();
}

unsigned int View_SelChAssign::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("ASSIGN");
    return 0;
}

unsigned int View_SelChAssign::ShowOrHideWidgetsOfAll()
{
    const TavrinChInfo& channel = ChInfo();
    const int category = channel.getCategory();
    // The category test keeps the page empty for a channel whose marks safeAddresses() can't fill
    // in, even if it reports an assign module.
    const bool shown = channel.hasAssignModule() && isAssignCategory(category);
    for (QObject* child : children()) {
        UIWidgets::PAWidget* widget = qobject_cast<UIWidgets::PAWidget*>(child);
        if (widget == nullptr) {
            continue;
        }
        if (!shown) {
            widget->hide();
        } else if (category == TavrinChInfo::CHCAT_FX_RTN) {
            (void)setupDisplayWidgetFxRtnCh(widget);
        } else if (category == TavrinChInfo::CHCAT_ST_IN) {
            (void)setupDisplayWidgetStInCh(widget);
        } else {
            (void)setupDisplayWidgetInputCh(widget);
        }
    }
    return 0;
}

// Shows the widget as it is; the stereo in and FX return variants below delegate here, so the
// supported categories all get the full set.
unsigned int View_SelChAssign::setupDisplayWidgetInputCh(UIWidgets::PAWidget* widget)
{
    if (widget == nullptr) {
        return kFail;
    }
    widget->show();
    return 0;
}

unsigned int View_SelChAssign::setupDisplayWidgetStInCh(UIWidgets::PAWidget* widget)
{
    return setupDisplayWidgetInputCh(widget);
}

unsigned int View_SelChAssign::setupDisplayWidgetFxRtnCh(UIWidgets::PAWidget* widget)
{
    return setupDisplayWidgetInputCh(widget);
}

// Skips unsupported categories, for which ShowOrHideWidgetsOfAll() has hidden the plates anyway.
unsigned int View_SelChAssign::refreshChNamePlate()
{
    if (!isAssignCategory(ChInfo().getCategory())) {
        return 0;
    }
    for (Widget_ChNamePlate* plate : findChildren<Widget_ChNamePlate*>()) {
        (void)plate->refreshCache();
    }
    return 0;
}

// Sets the two display-only buttons from the category and refreshes the cache of all six. For an
// FX return, group 0 goes to state 0 and group 1 to state 1; for an input or stereo in it is the
// other way round. Any other category leaves both states alone.
unsigned int View_SelChAssign::refreshMuteGroup()
{
    const int category = ChInfo().getCategory();
    const bool input = category == TavrinChInfo::CHCAT_INPUT || category == TavrinChInfo::CHCAT_INPUT_EXT ||
                       category == TavrinChInfo::CHCAT_ST_IN;
    const bool fx = category == TavrinChInfo::CHCAT_FX_RTN;
    for (Widget_MuteGroupButton* button : findChildren<Widget_MuteGroupButton*>()) {
        if (button->groupID() < 2 && (input || fx)) {
            const bool on = button->groupID() == 0 ? input : fx;
            (void)button->changeState(on ? 1 : 0, false);
        }
        (void)button->refreshCache();
    }
    return 0;
}

// Paint hook of the recall safe button. It only ever clears returnConsumed, to hand the painting
// back when nothing was drawn here; after a successful paint the caller's value stands.
void View_SelChAssign::paintRecallMuteSafeButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (widget.tag() != TAG_ASSIGN_RECALL_SAFE || !looks::paintRecallSafeButton(widget, false)) {
        returnConsumed = false;
    }
}

// Paints the arrow of the jump button, which is the widget connected to it, and not the recall
// safe button itself.
void View_SelChAssign::paintRecallSafeButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (!looks::paintJumpArrow(widget, QPoint(13, 11), ":/Common/Button/bt_jump_off",
                               ":/Common/Button/bt_jump_off_handled")) {
        returnConsumed = false;
    }
}

// Opens the recall safe settings for the current channel. The channel travels inside a QVariant,
// which requires TavrinChInfo to be declared as a Qt metatype.
void View_SelChAssign::releasedJumpButton(UIWidgets::PAButton* button)
{
    if (button == nullptr || button->tag() != TAG_ASSIGN_JUMP) {
        return;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ChInfo"), QVariant::fromValue(ChInfo()));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SettingRecallSafe"), options, true);
}

void View_SelChAssign::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

// Gives the focus to the level slider, found by its object name in the table, so renaming that row
// would break this. kFail means that nothing took the focus, for instance because the channel has
// no assign controls and the slider is hidden.
unsigned int View_SelChAssign::setDefaultFocus()
{
    if (isCurrentFocusedView()) {
        QWidget* slider = findChild<QWidget*>(QStringLiteral("assign_slider_level"));
        if (slider != nullptr && slider->isVisible()) {
            slider->setFocus();
            return 0;
        }
    }
    return kFail;
}

}  // namespace TAVRIN

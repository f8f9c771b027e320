/*
 * Builds a page of channel buttons that put channels into the selected DCA or take them out. The
 * constructor creates the fixed rows from static tables, then constructWidget adds one name plate
 * per channel, with the channel packed into the plate's tag. The plates carry a placeholder
 * instead of a model address, and evaluateParameterAddress resolves it from that tag and the DCA
 * shown, so the same plates serve whichever DCA is selected. A change of selection therefore has
 * to go through changeSelCh, which re-resolves the addresses. Clear All writes through the model
 * data bound to the plates.
 */
#include "TavrinGUI/Main/View_SelChMember.h"

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const unsigned int kContainerTag = 1;
// Only a starting tag: constructWidget overwrites it with the channel's packed data.
const unsigned int kTemplateTag = 10;
// Placeholder set as every plate's parameter name; evaluateParameterAddress swaps it for the real
// address, so both must use this constant.
const char* const kAssignMember = "#ASSIGN_MEMBER";

const UIWidgets::PAImageStateData kContainer = looks::base(1, "black");
const UIWidgets::PALabelData kMemberTitle = looks::label(false, 13, "white", looks::ALIGN_CENTRE, "", 2, ":/Member/mbr_title");
const UIWidgets::PAImageStateData kNoBackground = looks::base(0, nullptr);

const F::WidgetData kMemberWidgets[] = {
    F::baseRow(nullptr, kContainerTag, {8, 75, 650, 370}, C | F::ROW_OPAQUE, &kContainer),
    F::labelRow(nullptr, 0, {5, 10, 178, 52}, nullptr, 0, &kMemberTitle),
    F::baseRow(nullptr, 0, {455, 21, 201, 44}, 0, &kNoBackground, looks::recallSafeRows()),
    F::endRow()};

const F::ChNamePlateData kPlate = {-1, -1, 0, 0, 0, false, ":/Common/ChNamePlate/cnp_small", 0};
const F::WidgetData kChannelButton[] = {
    F::plateRow("CHANNEL_BUTTON", kTemplateTag, {0, 0, 78, 53}, C | F::ROW_OPAQUE, &kPlate), F::endRow()};

// KIND_END closes the table. SLOT() keeps the slot name as text, so renaming menuClearAll without
// changing this entry would still compile.
const TavrinContextMenuItemData kMemberMenu[] = {
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "Clear All", true, true, ":/Common/ContextMenu/icon_clearall",
     SLOT(menuClearAll())},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

}  // namespace

View_SelChMember::View_SelChMember(UIWidgets::ViewInfo& info, QWidget* parent) : View_AbstractSelCh(info, parent)
{
    setObjectName(QStringLiteral("View_SelChMember"));
    // Registered before the factory is used, since the kChannelButton row has to come out as a
    // Widget_ChNamePlate; constructWidget skips a widget of another type.
    Widget_ChNamePlate::registerFactoryCreator();
    TavrinWidgetFactory factory;
    (void)factory.create(this, kMemberWidgets);
    // Both buttons are looked up by object name, so this must follow the creation of the rows. If
    // a name is not found, its signals simply stay unconnected.
    if (UIWidgets::PAWidget* button = findChild<UIWidgets::PAWidget*>(QStringLiteral("assign_recallsafe_button"))) {
        connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChMember::paintRecallMuteSafeButton);
    }
    if (UIWidgets::PAButton* jump =
            findChild<UIWidgets::PAButton*>(QStringLiteral("assign_setting_recallsafe_button"))) {
        connect(jump, &UIWidgets::PAButton::released, this, &View_SelChMember::releasedSettinRecallSafeButton);
        connect(jump, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChMember::paintRecallSafeButton);
    }
    (void)constructWidget(factory);
    // Slot 1 follows the current user; modelValueChanged answers it by refreshing the context menu
    // only.
    setParameterName(QStringLiteral("/StaticSetup/UserAccount/CurrentUserIndex"), 1, false);
    (void)getContextMenu()->createItems(this, kMemberMenu);
}

// Maps a button index to a channel by walking consecutive ranges: inputs, extended inputs, stereo
// ins, effect returns. Ids restart at zero in each range, and an index outside them all gives the
// invalid channel (-1, -1).
TavrinChInfo View_SelChMember::getChInfo(int j)
{
    const int inputs = static_cast<int>(TavrinChInfo::getInputChNum());
    const int all = static_cast<int>(TavrinChInfo::getInputAllChNum());
    const int stereo = static_cast<int>(TavrinChInfo::getStInChNum(true));
    const int fx = static_cast<int>(TavrinChInfo::getFXChNum(true));
    if (j < 0) {
        return TavrinChInfo(-1, -1, false);
    }
    if (j < inputs) {
        return TavrinChInfo(TavrinChInfo::CHCAT_INPUT, j, false);
    }
    // The "all" count already includes the plain inputs, so this range holds all - inputs buttons.
    if (j < all) {
        return TavrinChInfo(TavrinChInfo::CHCAT_INPUT_EXT, j - inputs, false);
    }
    // One button covers two ids here and for the effect returns. If all were 48, button 50 would
    // give stereo id 2 * (50 - 48) = 4.
    if (j < all + stereo) {
        return TavrinChInfo(TavrinChInfo::CHCAT_ST_IN, 2 * (j - all), false);
    }
    if (j < all + stereo + fx) {
        return TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 2 * (j - all - stereo), false);
    }
    return TavrinChInfo(-1, -1, false);
}

// Lays the buttons out row by row, eight to a row, with a pitch of 81 by 56 that leaves 3 pixels
// between them. Button 10 is in column 2 of row 1, so it lands at x = 2 * 81 + 2 = 164, y = 56.
QRect View_SelChMember::getChannelButtonGeometry(int j)
{
    return QRect((j % 8) * 81 + 2, (j / 8) * 56, 78, 53);
}

// Decodes the channel from the tag and joins it with the id of the selected DCA, so the result
// goes stale when the selection changes. For input 5 and DCA 3 it is
// "/Mixing/InputChannel:5/DCAGroup:3/Assign:0".
QString View_SelChMember::getChannelButtonParameterName(unsigned int tag) const
{
    const TavrinChInfo channel(tag);
    const char* node = nullptr;
    int index = channel.getId();
    switch (channel.getCategory()) {
    case TavrinChInfo::CHCAT_INPUT:
        node = "InputChannel";
        break;
    case TavrinChInfo::CHCAT_INPUT_EXT:
        node = "InputChannel";
        // Extended inputs share the InputChannel node and follow the plain ones there. With 40
        // plain inputs, extended id 2 becomes InputChannel:42.
        index += static_cast<int>(TavrinChInfo::getInputChNum());
        break;
    case TavrinChInfo::CHCAT_ST_IN:
        node = "StInChannel";
        break;
    case TavrinChInfo::CHCAT_FX_RTN:
        node = "FxRtnChannel";
        break;
    default:
        // Other categories have no assign address; the empty string makes evaluateParameterAddress
        // simply drop the placeholder.
        return QString();
    }
    return QStringLiteral("/Mixing/%1:%2/DCAGroup:%3/Assign:0")
        .arg(QLatin1String(node))
        .arg(index)
        .arg(ChInfo().getId());
}

// Needs the rows of kMemberWidgets to exist already, because it finds the container by its tag.
// Fails only when there is no container; a plate that cannot be made is skipped and the result is
// still 0.
unsigned int View_SelChMember::constructWidget(TavrinWidgetFactory& factory)
{
    m_container = qobject_cast<UIWidgets::PABase*>(findChildByTag(kContainerTag, kAllBits));
    if (m_container == nullptr) {
        return kFail;
    }
    const int count = static_cast<int>(TavrinChInfo::getInputAllChNum() + TavrinChInfo::getStInChNum(true) +
                                       TavrinChInfo::getFXChNum(true));
    for (int j = 0; j < count; ++j) {
        UIWidgets::PAWidget* made = nullptr;
        (void)factory.create(m_container, kChannelButton, &made);
        Widget_ChNamePlate* plate = qobject_cast<Widget_ChNamePlate*>(made);
        if (plate == nullptr) {
            // Position and channel both come from j, so a skipped plate leaves a gap and does not
            // shift the later ones.
            continue;
        }
        // Corner values 1, 2 and 4 go to button 0 (top left), button 7 (top right) and button 40
        // (first column of the sixth row, as 40 / 8 = 5).
        const TavrinChInfo channel = getChInfo(j);
        (void)plate->setChInfo(channel);
        (void)plate->setRoundedCorner(j == 0 ? 1 : j == 7 ? 2 : j == 40 ? 4 : 0);
        // The tag is the plate's link to its channel: both the address lookup and setAllChValue
        // rebuild the channel from it.
        plate->setTag(channel.toData());
        plate->setGeometry(getChannelButtonGeometry(j));
        plate->setUseModel(true);
        plate->setParameterName(QString::fromLatin1(kAssignMember), 0, false);
        // State 0 stands for model value 0 (not assigned) and state 1 for value 1 (assigned).
        plate->setStateValue(0, JVariant(0u));
        plate->setStateValue(1, JVariant(1u));
        (void)plate->setChInfo(channel);
        (void)plate->setLRBundleMode(true);
    }
    return 0;
}

// The base class resolves its own marks first, then this page's two placeholders are replaced in
// what it left. The return value is the base's alone and does not tell whether a placeholder was
// replaced.
bool View_SelChMember::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool handled = View_AbstractSelCh::evaluateParameterAddress(widget, address);
    if (address.contains(QLatin1String(kAssignMember))) {
        address.replace(QLatin1String(kAssignMember), getChannelButtonParameterName(widget.tag()));
    }
    // The recall safe address exists here only for a DCA; for another category the mark stays in
    // the address. DCA 2 gives "/Setup/RecallSafe:0/ZQ:0/DCA:2".
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#SEL_RECALL_SAFE")) && ChInfo().getCategory() == TavrinChInfo::CHCAT_DCA) {
        address.replace(QLatin1String("#SEL_RECALL_SAFE"),
                        QStringLiteral("/Setup/RecallSafe:0/ZQ:0/DCA:%1").arg(ChInfo().getId()));
    }
    return handled;
}

// The base handles the change first, and if it reports an error nothing on the page is updated.
// Slot 0 refreshes buttons and menu, slot 1 the menu alone.
unsigned View_SelChMember::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSelCh::modelValueChanged(slot, data);
    if (UIWidgets::isError(result)) {
        return kFail;
    }
    if (slot == 0) {
        (void)changeSelCh();
        (void)updateMenuStatus();
    } else if (slot == 1) {
        (void)updateMenuStatus();
    }
    return result;
}

// Shows the buttons only while a DCA is selected. A missing container counts as nothing to do, not
// as a failure.
unsigned int View_SelChMember::changeSelCh()
{
    if (m_container == nullptr) {
        return 0;
    }
    if (ChInfo().getCategory() != TavrinChInfo::CHCAT_DCA) {
        m_container->hide();
        return 0;
    }
    // The plates' addresses contain the DCA id, so they are resolved again before the plates
    // refresh their caches; the other way round the caches would be refreshed against the previous
    // DCA.
    m_container->show();
    (void)m_container->refreshAddress(true);
    for (Widget_ChNamePlate* plate : m_container->findChildren<Widget_ChNamePlate*>()) {
        (void)plate->refreshCache();
    }
    return 0;
}

unsigned int View_SelChMember::updateMenuStatus()
{
    return refreshContextMenu();
}

jerr_t View_SelChMember::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    return View_AbstractSelCh::eventOpen(rect, options);
}

jerr_t View_SelChMember::eventRefresh()
{
    const jerr_t result = View_AbstractMain::eventRefresh();
    (void)changeSelCh();
    (void)updateMenuStatus();
    return result;
}

jerr_t View_SelChMember::eventClose()
{
    return View_AbstractSelCh::eventClose();
}

unsigned int View_SelChMember::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("DCA ASSIGN");
    return 0;
}

// Writes one value to every plate's assign parameter, subject to two permission checks: one on the
// selected DCA, which stops everything, and one per channel, which leaves out just that channel.
unsigned int View_SelChMember::setAllChValue(const UIWidgets::PAWidget& container, unsigned char value)
{
    TavrinUserLevelFacade rights;
    if (!rights.isPermitted(ChInfo(), CHANNEL_USER_LEVEL_OTHER)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return kFail;
    }
    bool refused = false;
    for (Widget_ChNamePlate* plate : container.findChildren<Widget_ChNamePlate*>()) {
        ModelFramework::IModelData* data = plate->modelData(0);
        const TavrinChInfo channel(plate->tag());
        // A plate without bound model data or with an undecodable tag is passed over silently and
        // does not count as refused.
        if (data == nullptr || !channel.isValid()) {
            continue;
        }
        if (!rights.isPermitted(channel, CHANNEL_USER_LEVEL_OTHER)) {
            // Only noted here, so the remaining channels are still written and the user gets one
            // message at the end. With 2 of 48 channels refused, 46 are written and the denial is
            // shown; the function still returns 0.
            refused = true;
            continue;
        }
        (void)data->setValue(JVariant(value), 0);
    }
    (void)WMSG::requestWarningMessage(refused ? "WMID_PERMISSION_DENIED" : "WMID_MENU_GENERIC_CLEAR");
    return 0;
}

void View_SelChMember::menuClearAll()
{
    if (m_container != nullptr) {
        (void)setAllChValue(*m_container, 0);
    }
}

// The flag is only ever lowered, when the helper reports that it did not paint; otherwise the
// caller's value stands.
void View_SelChMember::paintRecallMuteSafeButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (!looks::paintRecallSafeButton(widget, false)) {
        returnConsumed = false;
    }
}

void View_SelChMember::paintRecallSafeButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (!looks::paintJumpArrow(widget, QPoint(11, 9), ":/Common/Button/bt_jump_off",
                               ":/Common/Button/bt_jump_off_handled")) {
        returnConsumed = false;
    }
}

void View_SelChMember::releasedSettinRecallSafeButton(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    QMap<QString, QVariant> options;
    // The view being opened receives the current DCA through this option; the button argument
    // serves only for the null check.
    options.insert(QStringLiteral("_ChInfo"), QVariant::fromValue(ChInfo()));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SettingRecallSafe"), options, true);
}

// Default focus on this page means no focus at all: it is taken from every child and from the view
// itself. Fails without touching anything when this is not the focused view.
unsigned int View_SelChMember::setDefaultFocus()
{
    if (!isCurrentFocusedView()) {
        return kFail;
    }
    for (UIWidgets::PAWidget* widget : findChildren<UIWidgets::PAWidget*>()) {
        if (widget->hasFocus()) {
            widget->clearFocus();
        }
    }
    clearFocus();
    return 0;
}

void View_SelChMember::paintEvent(QPaintEvent* event)
{
    UIWidgets::PAWidget::paintEvent(event);
}

// May be null, either because the container was not found or because it has been destroyed, which
// resets the QPointer.
UIWidgets::PABase* View_SelChMember::container() const
{
    return m_container;
}

}  // namespace TAVRIN

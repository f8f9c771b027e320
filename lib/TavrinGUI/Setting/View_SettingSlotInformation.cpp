/*
 * Shows a pop-up over a dimmed background and fills five value labels with the card's domain
 * state, local and remote access, AES67 mode and device lock. The widgets come from a static table
 * of rows; the constructor builds them and looks them up by object name, so the names in the table
 * and in the constructor must agree. Opening refills the five labels, and later notifications
 * refill those that the reported data index concerns. Values pass through bounded(), which turns
 * unreadable or out-of-range numbers into 0 before they index a text table.
 */
#include "TavrinGUI/Setting/View_SettingSlotInformation.h"

#include <QPainter>

#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setting/SlotQHSItemCache.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const unsigned int kInfoLeft = looks::ALIGN_LEFT;
const char* const kGrey = "#585858";
const char* const kWhite = "#fafafa";

// Owns the records that describe the pop-up and the rows that refer to them. The rows are given
// the addresses of sibling members, so an instance must not be copied or moved, and it has to
// outlive the use of its rows.
struct InfoRecords {
    UIWidgets::PAImageStateData back = looks::base(2, ":/Setting/Slot/dante_dm_back");
    UIWidgets::PAButtonData close = looks::button(
        UIWidgets::PAButton::Push, false, "Close",
        looks::state(0, 13, "#dadada", 3, ":/Common/Confirmation/cfm_bt", ":/Common/Confirmation/cfm_bt_handled"),
        looks::state(1, 13, "#181818", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
    UIWidgets::PALabelData manager = looks::label(false, 12, "#bebebe", kInfoLeft, "Dante Domain Manager");
    UIWidgets::PALabelData lock = looks::label(false, 12, "#bebebe", kInfoLeft, "Device Lock");
    UIWidgets::PALabelData state = looks::label(false, 12, "#bebebe", kInfoLeft, "STATE");
    // The value texts given here are first contents; eventOpen() overwrites the five value labels
    // with what the slot reports.
    UIWidgets::PALabelData stateValue = looks::label(false, 13, "#fafafa", kInfoLeft, "Disconnected");
    UIWidgets::PALabelData lockValue = looks::label(false, 13, "#fafafa", kInfoLeft, "Unlocked");
    UIWidgets::PALabelData local = looks::label(false, 12, "#bebebe", kInfoLeft, "LOCAL");
    UIWidgets::PALabelData localValue = looks::label(false, 13, "#fafafa", kInfoLeft, "Read Only");
    UIWidgets::PALabelData remote = looks::label(false, 12, "#bebebe", kInfoLeft, "REMOTE");
    UIWidgets::PALabelData remoteValue = looks::label(false, 13, "#ce1c00", kInfoLeft, "Guest");
    UIWidgets::PALabelData aes67 = looks::label(false, 12, "#bebebe", kInfoLeft, "AES67 Mode");
    UIWidgets::PALabelData aes67Value = looks::label(false, 13, "#bebebe", kInfoLeft, "Disable");
    // Twelve widgets and the end row take 13 of the 14 places. The filling below does not check n,
    // so the array must grow before a second widget is added.
    F::WidgetData children[14];
    F::WidgetData rows[2];
    InfoRecords()
    {
        unsigned int n = 0;
        // Coordinates are relative to the 528 by 396 base: the button is 120 wide, and (528 - 120)
        // / 2 = 204 puts it in the middle.
        children[n++] = F::buttonRow("ButtonClose", 0, {204, 321, 120, 50}, nullptr, nullptr, F::ROW_CLICKABLE, &close);
        // Captions that get nullptr as name are not looked up again; a row whose widget the
        // constructor fetches needs its exact name.
        children[n++] = F::labelRow(nullptr, 0, {38, 63, 204, 33}, nullptr, 0, &manager);
        children[n++] = F::labelRow(nullptr, 0, {278, 63, 150, 33}, nullptr, 0, &lock);
        children[n++] = F::labelRow("LabelState", 0, {47, 109, 75, 33}, nullptr, 0, &state);
        children[n++] = F::labelRow("LabelStateValue", 0, {128, 109, 120, 33}, nullptr, 0, &stateValue);
        children[n++] = F::labelRow("DeviceLockValue", 0, {287, 109, 202, 33}, nullptr, 0, &lockValue);
        children[n++] = F::labelRow("LabelLocal", 0, {47, 142, 75, 33}, nullptr, 0, &local);
        children[n++] = F::labelRow("LabelLocalValue", 0, {128, 142, 120, 33}, nullptr, 0, &localValue);
        children[n++] = F::labelRow("LabelRemote", 0, {47, 175, 75, 33}, nullptr, 0, &remote);
        children[n++] = F::labelRow("LabelRemoteValue", 0, {128, 175, 120, 33}, nullptr, 0, &remoteValue);
        children[n++] = F::labelRow(nullptr, 0, {38, 225, 204, 33}, nullptr, 0, &aes67);
        children[n++] = F::labelRow("LabelAES67ModeValue", 0, {47, 270, 202, 33}, nullptr, 0, &aes67Value);
        // The array is passed on without a length, so this closing row is what marks its end and
        // has to stay last.
        children[n++] = F::endRow();
        rows[0] = F::baseRow("Base", 0, {0, 0, 528, 396}, 0, &back, children);
        rows[1] = F::endRow();
    }
};

// The records are built at the first call and live until the program ends, so the returned pointer
// stays valid. C++11 makes that first construction happen once even with several threads.
const F::WidgetData* infoRows()
{
    static const InfoRecords records;
    return records.rows;
}

// One entry of a state table: the text for a state and its colour, both pointing at string
// literals, so nothing is freed.
struct StateText {
    const char* text;
    const char* colour;
};

}  // namespace

// The lookups must follow factory.create(), as the widgets don't exist before it. A name that
// finds nothing leaves its member null; eventOpen() and setTextToLabel() test for that.
View_SettingSlotInformation::View_SettingSlotInformation(UIWidgets::ViewInfo& info, QWidget* parent)
    : TavrinView(info, parent),
      m_pBase(nullptr),
      m_pLabelState(nullptr),
      m_pLabelLocal(nullptr),
      m_pLabelRemote(nullptr),
      m_pLabelStateValue(nullptr),
      m_pLabelLocalValue(nullptr),
      m_pLabelRemoteValue(nullptr),
      m_pDeviceLockValue(nullptr),
      m_pLabelAES67ModeValue(nullptr),
      m_pButtonClose(nullptr),
      m_pSlotSetupUi(::getSlotSetupUiInterface())
{
    setObjectName(QStringLiteral("View_SettingSlotInformation"));
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    // paintEvent() lays a translucent fill, so the view must not claim to cover what lies beneath
    // it.
    setOpaquePaint(false);
    TavrinWidgetFactory factory;
    (void)factory.create(this, infoRows());
    m_pBase = findChild<UIWidgets::PABase*>(QStringLiteral("Base"));
    m_pLabelState = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelState"));
    m_pLabelLocal = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelLocal"));
    m_pLabelRemote = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelRemote"));
    m_pLabelStateValue = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelStateValue"));
    m_pLabelLocalValue = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelLocalValue"));
    m_pLabelRemoteValue = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelRemoteValue"));
    m_pDeviceLockValue = findChild<UIWidgets::PALabel*>(QStringLiteral("DeviceLockValue"));
    m_pLabelAES67ModeValue = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelAES67ModeValue"));
    m_pButtonClose = findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonClose"));
    if (m_pButtonClose != nullptr) {
        connect(m_pButtonClose, &UIWidgets::PAButton::released, this, &View_SettingSlotInformation::onClose);
    }
}

// Searches the children by name at the call instead of using the stored members, and gives null
// when no label has that name.
UIWidgets::PALabel* View_SettingSlotInformation::valueLabel(const char* name) const
{
    return findChild<UIWidgets::PALabel*>(QString::fromLatin1(name));
}

jerr_t View_SettingSlotInformation::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    // Without the base there is nothing to show, so the opening is declined before the base class
    // takes part in it.
    if (m_pBase == nullptr) {
        return UIWidgets::RES_IGNORED;
    }
    const jerr_t result = TavrinView::eventOpen(rect, options);
    setGeometry(rect);
    const QSize size = m_pBase->size();
    // Centres the base below a 46 high strip at the top. With a rect of 800 by 480 the 528 by 396
    // base lands at x = 136 and y = (480 - 46 - 396) / 2 + 46 = 65.
    m_pBase->setGeometry((rect.width() - size.width()) / 2, (rect.height() - 46 - size.height()) / 2 + 46,
                         size.width(), size.height());
    // setTextToLabel() appends to this list, so it is emptied first; afterwards it names the
    // labels in the order of the five calls below.
    m_refreshed.clear();
    (void)setTextToLabelDDMState();
    (void)setTextToLabelDDMLocal();
    (void)setTextToLabelDDMRemote();
    (void)setTextToLabelAES67Mode();
    (void)setTextToLabelDeviceLock();
    return result;
}

jerr_t View_SettingSlotInformation::eventRefresh()
{
    // Repaints without reading the slot again; label texts change in eventOpen() and on
    // notifications.
    update();
    return 0;
}

jerr_t View_SettingSlotInformation::eventClose()
{
    return TavrinView::eventClose();
}

jerr_t View_SettingSlotInformation::eventNotification(const QMap<QString, QVariant>& options)
{
    jerr_t result = TavrinView::eventNotification(options);
    if (options.contains(QStringLiteral("_CallBackResult"))) {
        result |= eventNotificationCallBackResult(options);
    }
    return result;
}

unsigned int View_SettingSlotInformation::eventNotificationCallBackResult(const QMap<QString, QVariant>& options)
{
    // The top bit is masked out, so 0 and 0x80000000 both go on, while a value such as 5 ends
    // here. The report is then dropped with 0, not passed up as an error.
    if ((options.value(QStringLiteral("_CallBackResult")).toUInt() & 0x7FFFFFFFu) != 0) {
        return 0;
    }
    if (!options.contains(QStringLiteral("_eTargetIndex")) || !options.contains(QStringLiteral("_eDataIndex"))) {
        return 0x80000000u;
    }
    const uint32_t target = options.value(QStringLiteral("_eTargetIndex")).toUInt();
    const uint32_t data = options.value(QStringLiteral("_eDataIndex")).toUInt();
    // Accepts targets 0 to 28 and data indexes 0 to 39; numbers beyond are refused before they
    // reach a handler.
    if (target >= 29 || data >= 40) {
        return 0x80000000u;
    }
    // Other targets are valid but have no value on this pop-up, so they fall through and still
    // return 0.
    if (target == kTargetCard) {
        (void)eventNotificationZQ(target, data);
    } else if (target == 4) {
        (void)eventNotificationQHSALL(target, data);
    }
    return 0;
}

unsigned int View_SettingSlotInformation::eventNotificationZQ(uint32_t, uint32_t data)
{
    // Cleared before the data index is looked at, so a report for an index not handled below
    // leaves the list empty.
    m_refreshed.clear();
    // The cases are the indexes that isDeviceLock(), isAES67Mode() and the getDDM functions read;
    // a value moved to another index must be changed in both places.
    switch (data) {
    case 17:
        (void)setTextToLabelDeviceLock();
        break;
    case 18:
        (void)setTextToLabelAES67Mode();
        break;
    // A change of domain state refills the access labels too, not just the state, in the order
    // state, remote, local.
    case 19:
        (void)setTextToLabelDDMState();
        (void)setTextToLabelDDMRemote();
        (void)setTextToLabelDDMLocal();
        break;
    case 20:
        (void)setTextToLabelDDMRemote();
        break;
    case 21:
        (void)setTextToLabelDDMLocal();
        break;
    default:
        // Nothing shown has changed, so the repaint below the switch is skipped.
        return 0;
    }
    update();
    return 0;
}

// The labels are read from kTargetCard, so a report for target 4 has nothing to refill.
unsigned int View_SettingSlotInformation::eventNotificationQHSALL(uint32_t, uint32_t)
{
    return 0;
}

unsigned int View_SettingSlotInformation::setDefaultFocus()
{
    // Focus is touched only while this is the focused view; otherwise another view could lose it.
    if (!isCurrentFocusedView()) {
        return 0x80000000u;
    }
    // The pop-up starts with no focused widget: whatever child held the focus gives it up.
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
    return 0;
}

void View_SettingSlotInformation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Black with alpha 192 of 255 covers about 75 percent of what lies below. Child widgets paint
    // after their parent, so the base stays undimmed.
    painter.fillRect(rect(), QColor(0, 0, 0, 192));
}

// Closes by layer and view name and does not use the button, which is why the default null
// argument is allowed.
void View_SettingSlotInformation::onClose(UIWidgets::PAButton*)
{
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerHelp"), viewInfo().getViewName(), false);
}

JVariant View_SettingSlotInformation::getValueFromSlot(uint32_t target, uint32_t data) const
{
    return SlotQHSItemCache::readSlot(m_pSlotSetupUi, target, data);
}

// The bound is exclusive and a number at or above it becomes 0, not the nearest limit: with a
// bound of 4, 3 stays 3 and 4 gives 0. An invalid value gives 0 too, so the result fits a table of
// that many entries.
uint32_t View_SettingSlotInformation::bounded(uint32_t data, uint32_t bound) const
{
    const JVariant value = getValueFromSlot(kTargetCard, data);
    const uint32_t number = value.isValid() ? value.toUInt32(nullptr) : 0u;
    return number < bound ? number : 0u;
}

// The bound lets every number pass except 0xFFFFFFFF, which turns into 0 and so reads as unlocked;
// other nonzero numbers mean locked.
bool View_SettingSlotInformation::isDeviceLock() const { return bounded(17, 0xFFFFFFFFu) != 0; }
bool View_SettingSlotInformation::isAES67Mode() const { return bounded(18, 0xFFFFFFFFu) != 0; }
// These bounds must equal the lengths of the matching text tables, here 4, 4 and 3, because the
// results index them unchecked.
uint32_t View_SettingSlotInformation::getDDMState() const { return bounded(19, 4); }
uint32_t View_SettingSlotInformation::getDDMRemoteStatus() const { return bounded(20, 4); }
uint32_t View_SettingSlotInformation::getDDMLocalStatus() const { return bounded(21, 3); }

unsigned int View_SettingSlotInformation::setTextToLabel(UIWidgets::PALabel* label, const QString& text,
                                                          const QColor& colour)
{
    // A null label is refused before its name is recorded, so m_refreshed lists just labels that
    // were really set.
    if (label == nullptr) {
        return 0x80000000u;
    }
    m_refreshed << label->objectName();
    label->setTitle(text);
    label->setTitleColor(colour);
    label->update();
    return 0;
}

unsigned int View_SettingSlotInformation::setTextToLabelDDMState()
{
    // Entry 0 is the grey dash, which also stands for a value that could not be read; state 2, for
    // example, gives a white "Disconnected".
    static const StateText texts[4] = {{"------", kGrey}, {"Unmanaged", kWhite}, {"Disconnected", kWhite},
                                       {"Domain", kWhite}};
    const StateText& t = texts[getDDMState()];
    return setTextToLabel(m_pLabelStateValue, QString::fromLatin1(t.text), QColor(QString::fromLatin1(t.colour)));
}

unsigned int View_SettingSlotInformation::setTextToLabelDDMLocal()
{
    static const StateText texts[3] = {{"------", kGrey}, {"Read Only", kWhite}, {"Read/Write", kWhite}};
    const StateText& t = texts[getDDMLocalStatus()];
    return setTextToLabel(m_pLabelLocalValue, QString::fromLatin1(t.text), QColor(QString::fromLatin1(t.colour)));
}

unsigned int View_SettingSlotInformation::setTextToLabelDDMRemote()
{
    // The colour varies with the access: "None" is grey like the dash, "Guest" red and "Operator"
    // white.
    static const StateText texts[4] = {{"------", kGrey}, {"None", kGrey}, {"Guest", "#ce1c00"}, {"Operator", kWhite}};
    const StateText& t = texts[getDDMRemoteStatus()];
    return setTextToLabel(m_pLabelRemoteValue, QString::fromLatin1(t.text), QColor(QString::fromLatin1(t.colour)));
}

unsigned int View_SettingSlotInformation::setTextToLabelAES67Mode()
{
    // Both texts are drawn white, which replaces the greyer colour the label was built with.
    return setTextToLabel(m_pLabelAES67ModeValue, isAES67Mode() ? QStringLiteral("Enable") : QStringLiteral("Disable"),
                          QColor(QString::fromLatin1(kWhite)));
}

unsigned int View_SettingSlotInformation::setTextToLabelDeviceLock()
{
    return setTextToLabel(m_pDeviceLockValue, isDeviceLock() ? QStringLiteral("Locked") : QStringLiteral("Unlocked"),
                          QColor(QString::fromLatin1(kWhite)));
}

}  // namespace TAVRIN

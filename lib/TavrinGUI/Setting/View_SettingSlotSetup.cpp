/*
 * Runs a page with four tabs, three for racks and one for a list of speakers, showing values read
 * through the slot-setup interface. A changed tab or switch parameter reaches modelValueChanged(),
 * which has changeContents() rebuild the page for m_currentUnit. Device reports arrive as
 * notifications and refresh just the parts they concern, while several paint delegates read their
 * value as they draw. The marks on the tabs are kept in m_tabStatus so that painting a tab needs
 * no search for messages. The notifier is attached once an opening has built the page, and closing
 * or destruction first ends a running identify and then detaches it.
 */
#include "TavrinGUI/Setting/View_SettingSlotSetup.h"

#include <QHideEvent>
#include <QPainter>
#include <QTimeLine>

#include <cstring>
#include <iterator>
#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQviVersion.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Main/View_SelChInput.h"
#include "TavrinGUI/Setting/SlotSetupPageLayout.h"
#include "TavrinGUI/Setting/Widget_ChIcon.h"
#include "TavrinGUI/Setting/Widget_LedIndicator.h"
#include "TavrinGUI/TavrinWarningMessageTable.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAWidgetFactory.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

// Indexed by tab, 0 to 3; the constructor finds the marks by these names and updateQviAES67()
// shows them by the same index.
const char* const kAES67Names[4] = {"Qvi1AES67", "Qvi2AES67", "Qvi3AES67", "QhsAllAES67"};

// Looks at the lower 31 bits: 0x80000001 counts as failed, 0x80000000 alone does not. Other calls
// in this file test the top bit instead, so the two checks can't be swapped.
bool failed(uint32_t result)
{
    return (result & 0x7FFFFFFFu) != 0;
}

}  // namespace

// The order of steps matters: the factory builds the rows and createUnitButtons() the tabs before
// the lookups, since findChild() gives null for a widget not yet there. Members left null are
// tested where they are used.
View_SettingSlotSetup::View_SettingSlotSetup(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent),
      m_slotQHSList(0),
      m_reselectAfterReload(false),
      m_currentUnit(UNIT_QVI1),
      m_pSlotSetupUi(::getSlotSetupUiInterface()),
      m_pButtonQuickConfig(nullptr),
      m_pButtonWithOutput(nullptr),
      m_pButtonIdentify(nullptr),
      m_pButtonInformation(nullptr),
      m_pLabelWithOutput(nullptr),
      m_pBaseWithOutput(nullptr),
      m_pBaseAES67{nullptr, nullptr, nullptr, nullptr},
      m_pSysLed(nullptr),
      m_pSyncLed(nullptr),
      m_pTimeLine(nullptr),
      m_pQHSTable(nullptr),
      m_pScrollBar(nullptr),
      m_meterTimerId(0),
      m_checkTimerId(0),
      m_qhsSummary{false, false, false},
      m_tabStatus{{false, false}, {false, false}, {false, false}, {false, false}},
      m_identifyTarget(TARGET_NONE),
      m_notifier(*this)
{
    setObjectName(QStringLiteral("View_SettingSlotSetup"));
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_slotsetup"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, slotsetup::mainRows());
    (void)m_slotQHSList.pushSortHistory(SlotQHSItemCacheList::SORT_NONE, false);
    (void)createUnitButtons();
    // Ties the three parameter indexes to their addresses; modelValueChanged() acts on exactly
    // these indexes.
    setParameterName(QString::fromLatin1(slotsetup::kTabAddress), SLOT_TAB, true);
    setParameterName(QString::fromLatin1(slotsetup::kWithOutputAddress), SLOT_WITH_OUTPUT, true);
    setParameterName(QString::fromLatin1(slotsetup::kQuickConfigAddress), SLOT_QUICK_CONFIG, true);

    m_pButtonQuickConfig = connectedButton("ButtonQuickConfig", "main row 6");
    if (m_pButtonQuickConfig != nullptr) {
        connect(m_pButtonQuickConfig, &UIWidgets::PAWidget::delegatePaintEvent, this,
                &View_SettingSlotSetup::paintEventQuickConfigButton);
        // Asked before the state changes: enrolled in a Dante domain the
        // change is refused, so nothing is written.
        connect(m_pButtonQuickConfig, &UIWidgets::PAButton::confirmStateChange, this,
                &View_SettingSlotSetup::confirmQuickConfig);
    }
    // The tabs share one object name, so they are fetched as a list and told apart later by
    // unitId().
    for (UnitIDButton* tab : findChildren<UnitIDButton*>(QStringLiteral("ButtonUnitID"))) {
        connect(tab, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingSlotSetup::paintEventUnitIDButton);
    }
    m_pButtonWithOutput = findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonWithOutput"));
    m_pLabelWithOutput = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelWithOutput"));
    m_pBaseWithOutput = findChild<UIWidgets::PABase*>(QStringLiteral("BaseWithOutput"));
    for (int tab = 0; tab < 4; ++tab) {
        m_pBaseAES67[tab] = findChild<UIWidgets::PABase*>(QString::fromLatin1(kAES67Names[tab]));
    }
    m_pButtonIdentify = connectedButton("ButtonIdentify", "information pane row 4.13");
    if (m_pButtonIdentify != nullptr) {
        connect(m_pButtonIdentify, &UIWidgets::PAButton::pressed, this, &View_SettingSlotSetup::pressedButtonIdentify);
        connect(m_pButtonIdentify, &UIWidgets::PAButton::released, this,
                &View_SettingSlotSetup::releasedButtonIdentify);
    }
    m_pButtonInformation = connectedButton("ButtonInformation", "main row 15");
    if (m_pButtonInformation != nullptr) {
        connect(m_pButtonInformation, &UIWidgets::PAButton::released, this,
                &View_SettingSlotSetup::releasedButtonInformation);
    }
    (void)constructQVIInfomationPane();
    (void)constructQHSList();
    // The pop-up shows values of the same query and is named as a receiver of the reports; layer
    // and view name must be spelled as the pop-up uses them.
    m_notifier.addRecipient(QStringLiteral("LayerHelp"), QStringLiteral("View_SettingSlotInformation"));
}

// Repeats what eventClose() does, for a page destroyed without being closed. The identify is ended
// here, while the button and the interface pointer can still be used.
View_SettingSlotSetup::~View_SettingSlotSetup()
{
    (void)abandonIdentify();
    (void)closeQHS();
    (void)m_notifier.detach();
}

// Finds the button and logs when the layout built none; the connecting is left to the caller,
// which must test for null. The row text serves the log message alone.
UIWidgets::PAButton* View_SettingSlotSetup::connectedButton(const char* name, const char* row)
{
    UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QString::fromLatin1(name));
    if (button == nullptr) {
        jlib_cfg_devicelog_head(__FILE__, __LINE__);
        jlib_cfg_devicelog_msg("[E] View_SettingSlotSetup: layout table, %s \"%s\" built no button\n", row, name);
    }
    return button;
}

unsigned int View_SettingSlotSetup::createUnitButtons()
{
    TavrinWidgetFactory factory;
    const TavrinWidgetFactory::WidgetData* rows = slotsetup::tabRows();
    // Unit number and row index are the same, so the order of tabRows() decides which look and
    // place a tab gets.
    for (uint32_t unit = 0; unit < 4; ++unit) {
        const TavrinWidgetFactory::WidgetData& row = rows[unit];
        UnitIDButton* button = new (std::nothrow)
            UnitIDButton(static_cast<QviUnitIDEnum>(unit), this, UIWidgets::PAButton::Toggle, QString(), 0);
        // An allocation that fails costs one tab, not the page; unitButton() then returns null for
        // it and updateTabStatus() skips it.
        if (button == nullptr) {
            continue;
        }
        // The cast relies on the tab rows carrying PAButtonData; a row of another widget kind
        // would be misread.
        UIWidgets::PAWidgetFactory::applyButtonData(*button,
                                                    *static_cast<const UIWidgets::PAButtonData*>(row.typeData));
        (void)factory.setWidgetDatas(button, row);
        button->setDebuggable(false);
    }
    return 0;
}

// Searches by unit number, as the tabs have the same object name. Null when no tab has that
// number.
View_SettingSlotSetup::UnitIDButton* View_SettingSlotSetup::unitButton(unsigned int tab) const
{
    for (UnitIDButton* button : findChildren<UnitIDButton*>(QStringLiteral("ButtonUnitID"))) {
        if (button->unitId() == tab) {
            return button;
        }
    }
    return nullptr;
}

// The rack tabs keep their number as target, the speaker tab becomes the target for the speakers
// together, and an unknown unit falls back to target 0.
uint32_t View_SettingSlotSetup::cnvQVIUnitIDToApiNative(uint32_t unit)
{
    return unit <= UNIT_QVI3 ? unit : unit == UNIT_QHS ? TARGET_ALL_SPEAKERS : 0u;
}

bool View_SettingSlotSetup::isCurrentTarget(uint32_t target) const
{
    // The speaker tab covers 24 single targets, 5 to 28, while a rack tab matches just its own.
    if (m_currentUnit == UNIT_QHS) {
        return target >= 5 && target <= 28;
    }
    return target == cnvQVIUnitIDToApiNative(m_currentUnit);
}

JVariant View_SettingSlotSetup::getValueFromSlot(uint32_t target, uint32_t data) const
{
    return SlotQHSItemCache::readSlot(m_pSlotSetupUi, target, data);
}

// A value that can't be read comes back as 0, so callers can't tell it from a real 0.
uint32_t View_SettingSlotSetup::plain(uint32_t target, uint32_t data) const
{
    const JVariant value = getValueFromSlot(target, data);
    return value.isValid() ? value.toUInt32(nullptr) : 0u;
}

// The maximum itself is allowed, and a larger number becomes 0, not the maximum: with a maximum of
// 2, 2 stays 2 and 3 gives 0. An unknown state thus reads as the neutral one.
uint32_t View_SettingSlotSetup::clamped(uint32_t target, uint32_t data, uint32_t max) const
{
    const uint32_t value = plain(target, data);
    return value > max ? 0u : value;
}

uint32_t View_SettingSlotSetup::getZQCardType() const { return clamped(TARGET_CARD, DATA_CARD_TYPE, 2); }
uint32_t View_SettingSlotSetup::getZQQuickConfigStatus() const { return clamped(TARGET_CARD, DATA_CARD_QUICK_CONFIG, 3); }
uint32_t View_SettingSlotSetup::getQVIConnectionStatus(uint32_t t) const { return clamped(t, DATA_CONNECTION, 2); }
uint32_t View_SettingSlotSetup::getQVIQuickConfigStatus(uint32_t t) const { return clamped(t, DATA_QUICK_CONFIG, 2); }
uint32_t View_SettingSlotSetup::getQVIErrorStatus(uint32_t t) const { return clamped(t, DATA_ERROR, 3); }
uint32_t View_SettingSlotSetup::getQVIFirmwareVersion(uint32_t t) const { return plain(t, DATA_FIRMWARE); }
bool View_SettingSlotSetup::getQVI48VMasterStatus(uint32_t t) const { return plain(t, DATA_48V_MASTER) != 0; }
// Keeps the low byte, so 0x0103 reads as 3; the indicator and message tables are searched with
// that byte.
uint32_t View_SettingSlotSetup::getQVISystemLedStatus(uint32_t t) const { return plain(t, DATA_SYSTEM_LED) & 0xFFu; }
uint32_t View_SettingSlotSetup::getQVISyncLedStatus(uint32_t t) const { return plain(t, DATA_SYNC_LED) & 0xFFu; }
uint32_t View_SettingSlotSetup::getQVIBK2SoftwareVersion(uint32_t t) const { return plain(t, DATA_BK2_SOFTWARE); }
uint32_t View_SettingSlotSetup::getQVIBK2FirmwareVersion(uint32_t t) const { return plain(t, DATA_BK2_FIRMWARE); }
uint32_t View_SettingSlotSetup::getQVIBK2JolvarVersion(uint32_t t) const { return plain(t, DATA_BK2_MAKER); }
uint32_t View_SettingSlotSetup::getDDMState() const { return clamped(TARGET_CARD, DATA_DDM_STATE, 3); }

// The target for the speakers together has no single value to read here, so the answer comes from
// the function for the whole group. isAES67Mode() works the same way.
bool View_SettingSlotSetup::isDeviceLock(uint32_t target) const
{
    return target == TARGET_ALL_SPEAKERS ? isDeviceLockQhsAll() : plain(target, DATA_DEVICE_LOCK) != 0;
}

bool View_SettingSlotSetup::isAES67Mode(uint32_t target) const
{
    return target == TARGET_ALL_SPEAKERS ? isAES67ModeQhsAll() : plain(target, DATA_AES67) != 0;
}

// States 2 and 3 count as enrolled. The pop-up labels them "Disconnected" and "Domain", so a card
// cut off from its domain still has its settings held back.
bool View_SettingSlotSetup::isParticipatedDanteDomain() const
{
    const uint32_t state = getDDMState();
    return state == 2 || state == 3;
}

// Finds the first descendant with the name, at whatever depth. A name without a widget gives kFail
// and changes nothing.
unsigned int View_SettingSlotSetup::setVisibleWidgetByName(const QString& name, bool visible)
{
    UIWidgets::PAWidget* widget = findChild<UIWidgets::PAWidget*>(name);
    if (widget == nullptr) {
        return kFail;
    }
    widget->setVisible(visible);
    return 0;
}

unsigned int View_SettingSlotSetup::setEnabledWidgetByName(const QString& name, bool enabled)
{
    UIWidgets::PAWidget* widget = findChild<UIWidgets::PAWidget*>(name);
    if (widget == nullptr) {
        return kFail;
    }
    widget->setEnabled(enabled);
    return 0;
}

// Rebuilds the page for m_currentUnit, which the caller must have set. Both output strips are
// hidden first, and constructQviMode() shows them again for a rack tab, so nothing of the former
// tab stays.
unsigned int View_SettingSlotSetup::changeContents()
{
    (void)setVisibleWidgetByName(QStringLiteral("BaseQVIInput"), false);
    (void)setVisibleWidgetByName(QStringLiteral("BaseQVIIOutput"), false);
    // constructQviMode() makes new icons, so the old ones go first or they would pile up on each
    // other. The loop runs over a finished list, so deleting children while it runs does not
    // disturb it.
    for (Widget_ChIcon* icon : findChildren<Widget_ChIcon*>()) {
        delete icon;
    }
    unsigned int result = 0;
    // The speaker list is built before its timers start and updateParams() fills it; on a rack tab
    // closeQHS() follows the rack's construction.
    if (m_currentUnit == UNIT_QHS) {
        (void)setVisibleWidgetByName(QStringLiteral("BaseQVIInfoPane"), false);
        (void)setVisibleWidgetByName(QStringLiteral("BaseQVIInputPane"), false);
        (void)setVisibleWidgetByName(QStringLiteral("ButtonHAControl"), true);
        showQhsItems(true);
        result = constructQHSMode();
        (void)startPageTimer(m_meterTimerId, kMeterPeriodMs);
        (void)startPageTimer(m_checkTimerId, kCheckPeriodMs);
        (void)updateParams();
    } else {
        showQhsItems(false);
        (void)setVisibleWidgetByName(QStringLiteral("BaseQVIInfoPane"), true);
        (void)setVisibleWidgetByName(QStringLiteral("BaseQVIInputPane"), true);
        (void)setVisibleWidgetByName(QStringLiteral("ButtonHAControl"), true);
        result = constructQviMode();
        (void)closeQHS();
    }
    const bool enrolled = isParticipatedDanteDomain();
    // While enrolled in a domain the button is greyed out; confirmQuickConfig() refuses the change
    // as well if it is still asked for.
    if (m_pButtonQuickConfig != nullptr) {
        m_pButtonQuickConfig->setEnabled(!enrolled);
    }
    // "with OUTPUT" only changes while Quick Config is off.
    const bool withOutput = !modelValueBool(SLOT_QUICK_CONFIG) && !enrolled;
    // The three widgets have different types, so they are cast to QWidget for one loop; those the
    // layout did not build are null and passed over.
    for (QWidget* widget : {static_cast<QWidget*>(m_pBaseWithOutput), static_cast<QWidget*>(m_pLabelWithOutput),
                            static_cast<QWidget*>(m_pButtonWithOutput)}) {
        if (widget != nullptr) {
            widget->setEnabled(withOutput);
        }
    }
    (void)updateTabStatus();
    update();
    return result;
}

unsigned View_SettingSlotSetup::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSetting::modelValueChanged(index, data);
    if (index == SLOT_TAB) {
        const uint32_t page = data.value(false, nullptr, nullptr).toUInt32(nullptr);
        // Numbers past the last rack tab select the speaker tab, so a page value of 9 shows the
        // speakers.
        const QviUnitIDEnum unit = page <= UNIT_QVI3 ? static_cast<QviUnitIDEnum>(page) : UNIT_QHS;
        // Writing the current tab again causes no rebuild, which would throw away and remake the
        // icons for nothing.
        if (unit != m_currentUnit) {
            m_currentUnit = unit;
            (void)changeContents();
        }
    } else if (index == SLOT_WITH_OUTPUT || index == SLOT_QUICK_CONFIG) {
        (void)changeContents();
    }
    return result;
}

// Builds the page from the stored parameter first and applies the options after that, so a
// requested tab arrives as a normal parameter change. The notifier is attached last, when the
// widgets that reports refer to are in place.
jerr_t View_SettingSlotSetup::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSetting::eventOpen(rect, options);
    setGeometry(rect);
    // The page parameter may have changed while the page was closed.
    const uint32_t page = modelValueUInt(SLOT_TAB);
    m_currentUnit = page <= UNIT_QVI3 ? static_cast<QviUnitIDEnum>(page) : UNIT_QHS;
    (void)changeContents();
    (void)updateQviAES67();
    (void)setStateInformationButton();
    (void)setOpenOption(options);
    (void)m_notifier.attach(m_pSlotSetupUi);
    return result;
}

// Without the entry nothing happens and the stored tab stays; an entry that is no number gives
// kFail.
unsigned int View_SettingSlotSetup::setOpenOption(const QMap<QString, QVariant>& options)
{
    if (!options.contains(QStringLiteral("_TabPage"))) {
        return 0;
    }
    bool ok = false;
    uint32_t page = options.value(QStringLiteral("_TabPage")).toUInt(&ok);
    if (!ok) {
        return kFail;
    }
    // A page beyond the speaker tab becomes 0, the first rack, unlike modelValueChanged(), which
    // sends large numbers to the speakers.
    page = page > UNIT_QHS ? 0u : page;
    return setModelValue(JVariant(page), SLOT_TAB);
}

unsigned int View_SettingSlotSetup::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("SLOT SETUP");
    return 0;
}

unsigned int View_SettingSlotSetup::getBookmarkOptions(QMap<QString, QVariant>& options) const
{
    // The key is the one setOpenOption() reads, so opening a bookmark with these options leads
    // back to this tab.
    options.insert(QStringLiteral("_TabPage"), modelValueUInt(SLOT_TAB));
    return 0;
}

jerr_t View_SettingSlotSetup::eventRefresh()
{
    // The single bar runs both calls even when the first reports an error; a double bar could skip
    // updateParams().
    const jerr_t result = View_AbstractSetting::eventRefresh() | updateParams();
    for (Widget_ChIcon* icon : findChildren<Widget_ChIcon*>()) {
        (void)icon->refreshCache();
    }
    update();
    return result;
}

// The identify is ended before the notifier is detached and the base class closes, while the page
// still stands.
jerr_t View_SettingSlotSetup::eventClose()
{
    (void)abandonIdentify();
    (void)closeQHS();
    (void)m_notifier.detach();
    return View_AbstractSetting::eventClose();
}

// Reloads the speaker list while keeping the selection and its place on the screen. On a rack tab
// it does nothing and returns 0.
unsigned int View_SettingSlotSetup::updateParams()
{
    if (m_currentUnit != UNIT_QHS) {
        return 0;
    }
    // The top bit in the answer is a refusal; without an interface or with a refusal the list
    // stays as it is.
    if (m_pSlotSetupUi == nullptr || (m_pSlotSetupUi->AcceptDeviceChange(SLOT_TARGET_QHS_ALL) & 0x80000000u) != 0) {
        return kFail;
    }
    if (m_pQHSTable == nullptr) {
        return kFail;
    }
    unsigned int index = 0;
    const SlotQHSItemCache& selected = m_slotQHSList.getSelected(index);
    // The unique id is copied into a string before the reload, since the selected item is a
    // reference into the list.
    const QString id = QString::fromUtf8(itemcache::textOf(selected.uniqueID()));
    CellInfoForm form = {0, 0};
    const bool found = getCellInfoByUniqueID(id, form) == 0;
    const int offset = m_pQHSTable->offsetValue();
    // Distance of the selected row from the top of the visible part: a row at 138 in a table
    // scrolled to 92 gives 46, which reload() receives to bring the row back there.
    const int wanted = static_cast<int>(form.offset) - offset;
    if (found) {
        (void)m_pQHSTable->clearSelected(form.index);
    }
    return reload(offset, !id.isEmpty(), id, wanted, found);
}

// The base class sees the notification first. Of the two kinds handled here, a callback result
// wins when both entries are present.
jerr_t View_SettingSlotSetup::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSetting::eventNotification(options);
    if (options.contains(QStringLiteral("_CallBackResult"))) {
        return result | eventNotificationCallBackResult(options);
    }
    if (options.contains(QStringLiteral("_ChangedQHSDevice"))) {
        return result | eventNotificationChangedQHSDevice(options);
    }
    return result;
}

unsigned int View_SettingSlotSetup::eventNotificationCallBackResult(const QMap<QString, QVariant>& options)
{
    // A failed query brings no new value, so it is dropped quietly and the page keeps what it
    // shows.
    if (failed(options.value(QStringLiteral("_CallBackResult")).toUInt())) {
        return 0;
    }
    if (!options.contains(QStringLiteral("_eTargetIndex")) || !options.contains(QStringLiteral("_eDataIndex"))) {
        return kFail;
    }
    const uint32_t target = options.value(QStringLiteral("_eTargetIndex")).toUInt();
    const uint32_t data = options.value(QStringLiteral("_eDataIndex")).toUInt();
    // Targets run from 0 to 28; anything past that or past DATA_MAX is refused before a handler
    // sees it.
    if (target > 28 || data > DATA_MAX) {
        return kFail;
    }
    // Every report may change a tab's marks; they are read here, not per paint.
    struct TabStatusAfter {
        // Its destructor refreshes the tab marks on whichever return ends the function, after the
        // handler has done its work. A return placed above this object would skip the refresh.
        View_SettingSlotSetup& page;
        ~TabStatusAfter() { (void)page.updateTabStatus(); }
    } after{*this};
    // Reports about the card count on any tab, those about a rack or speaker when their tab is
    // shown.
    if (target == TARGET_CARD || isCurrentTarget(target)) {
        if (target <= 2) {
            return eventNotificationQvi(target, data);
        }
        if (target == TARGET_CARD) {
            return eventNotificationZQ(target, data);
        }
        return target == TARGET_ALL_SPEAKERS ? eventNotificationQHSALL(target, data) : eventNotificationQHS(target, data);
    }
    // A report for a tab that is not shown can still change its AES67 mark, as the four marks are
    // kept up whichever tab is current.
    if (data == DATA_AES67) {
        (void)updateQviAES67();
    }
    update();
    return 0;
}

unsigned int View_SettingSlotSetup::eventNotificationQvi(uint32_t target, uint32_t data)
{
    // Indexes 6 and 7 rebuild the page, 12 and 13 restart one indicator each, 18 redoes the AES67
    // marks, and 8 and 20 return without a repaint. The rest need just the repaint, because the
    // delegates read their values while painting.
    switch (data) {
    case 6:
    case 7:
        (void)changeContents();
        break;
    case 8:
    case 20:
        return 0;
    case 12:
        (void)changeSysLed(target);
        break;
    case 13:
        (void)changeSyncLed(target);
        break;
    case 18:
        (void)updateQviAES67();
        break;
    default:
        break;
    }
    update();
    return 0;
}

unsigned int View_SettingSlotSetup::eventNotificationZQ(uint32_t, uint32_t data)
{
    // Index 0 may show or hide the information button, while 3 and 19 rebuild the page. The pop-up
    // reads 19 as the domain state, on which the enabling in changeContents() depends.
    switch (data) {
    case 0:
        (void)setStateInformationButton();
        break;
    case 1:
    case 2:
    case 4:
    case 5:
    // The pop-up shows 20 and 21 as remote and local access; this page draws neither, so no
    // repaint is needed.
    case 20:
    case 21:
        return 0;
    case 3:
    case 19:
        (void)changeContents();
        break;
    default:
        break;
    }
    update();
    return 0;
}

// Shows the mark of each tab whose target runs in AES67 mode. The card's own mark is not among
// them; paintEvent() draws it.
unsigned int View_SettingSlotSetup::updateQviAES67()
{
    for (uint32_t tab = 0; tab < 4; ++tab) {
        if (m_pBaseAES67[tab] != nullptr) {
            m_pBaseAES67[tab]->setVisible(isAES67Mode(cnvQVIUnitIDToApiNative(tab)));
        }
    }
    return 0;
}

unsigned int View_SettingSlotSetup::setStateInformationButton()
{
    if (m_pButtonInformation != nullptr) {
        // The pop-up is offered for card type 1 alone, the one cardName() calls "HL12-R".
        m_pButtonInformation->setVisible(getZQCardType() == 1);
    }
    return 0;
}

void View_SettingSlotSetup::releasedButtonInformation(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr) {
        return;
    }
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SettingSlotInformation"), QMap<QString, QVariant>(),
                                           true);
}

// Leaves returnConsumed as it came when the card is not enrolled, so the change goes ahead.
// Enrolled, it sets false to refuse the change and asks for a warning that tells the user why.
void View_SettingSlotSetup::confirmQuickConfig(UIWidgets::PAButton* pButton, bool& returnConsumed)
{
    if (pButton == nullptr || !isParticipatedDanteDomain()) {
        return;
    }
    returnConsumed = false;
    (void)WMSG::requestWarningMessage("WMID_DANTE_QUICKCONFIG_DISABLED");
}

// Reads problem and lock state of the four tabs into m_tabStatus, from which
// paintEventUnitIDButton() draws.
unsigned int View_SettingSlotSetup::updateTabStatus()
{
    bool changed = false;
    for (uint32_t tab = 0; tab < 4; ++tab) {
        const uint32_t target = cnvQVIUnitIDToApiNative(tab);
        const TabStatus now = {!getUnitStatus(target), isDeviceLock(target)};
        // Compared before the entry is overwritten in the next step; the other way round no change
        // would be noticed.
        changed = changed || now.problem != m_tabStatus[tab].problem || now.locked != m_tabStatus[tab].locked;
        m_tabStatus[tab] = now;
    }
    // The tabs are repainted only when a mark differs, so frequent reports don't cause needless
    // painting.
    if (changed) {
        for (uint32_t tab = 0; tab < 4; ++tab) {
            if (UnitIDButton* button = unitButton(tab)) {
                button->update();
            }
        }
    }
    return 0;
}

void View_SettingSlotSetup::paintEventUnitIDButton(UIWidgets::PAWidget& widget, QPaintEvent& event,
                                                   bool& returnConsumed)
{
    // A widget that is no tab is left unpainted and reported as not handled.
    UnitIDButton* button = dynamic_cast<UnitIDButton*>(&widget);
    if (button == nullptr) {
        returnConsumed = false;
        return;
    }
    // The base is drawn before the painter below is opened, because Qt allows one active painter
    // on a widget at a time and the marks must lie on top.
    button->paintButtonBase(&event);
    // A unit number outside the array falls back to entry 0, so the access stays within the four
    // entries.
    const TabStatus& status = m_tabStatus[button->unitId() < 4 ? button->unitId() : 0];
    QPainter painter(button);
    if (!button->isEnabled()) {
        painter.setOpacity(0.3);
    }
    if (status.problem) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(76, 15), QStringLiteral(":/Setting/Slot/slot_icon_error"));
    }
    if (status.locked) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(2, 4), QStringLiteral(":/Setting/Slot/icon_padlock_red"));
    }
}

// Type 2 ends up as "Unknown"; larger numbers don't get here from getZQCardType(), which has
// turned them into 0.
QString View_SettingSlotSetup::cardName(uint32_t type)
{
    return type == 0 ? QStringLiteral("No Card") : type == 1 ? QStringLiteral("HL12-R") : QStringLiteral("Unknown");
}

void View_SettingSlotSetup::paintEvent(QPaintEvent* event)
{
    View_AbstractSetting::paintEvent(event);
    QPainter painter(this);
    const uint32_t target = cnvQVIUnitIDToApiNative(m_currentUnit);
    // The text pointer below is taken from this value, so it is kept in a named variable until the
    // drawing is done.
    const JVariant message = getUnitStatusMessage(target);
    const char* text = message.toString(nullptr);
    // The message is drawn under its tab: the box is 540 wide, starts at 106 * tab - 30 and is
    // centred by 0x84, Qt::AlignCenter. Its middle thus lies at 240, 346 and 452 for the three
    // racks. The speaker tab gets no text here.
    if (target != TARGET_ALL_SPEAKERS && text != nullptr && *text != 0) {
        (void)UIWidgets::DrawHelper::drawText(painter, QRect(106 * static_cast<int>(m_currentUnit) - 30, 96, 540, 21),
                                              QString::fromUtf8(text), 10, QColor(QStringLiteral("#b82a00")), 0x84,
                                              -1, nullptr);
    }
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(82, 51), QStringLiteral(":/Setting/Slot/icon_card_front"));
    if (isAES67Mode(TARGET_CARD)) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(108, 53), QStringLiteral(":/Setting/Slot/AES67"));
    }
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(86, 86, 68, 21), cardName(getZQCardType()), 10,
                                          QColor(QStringLiteral("#dfdfdf")), 0x84, -1, nullptr);
    // Drawn after the card's picture so that the padlock lies on top of it.
    if (isDeviceLock(TARGET_CARD)) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(88, 55),
                                               QStringLiteral(":/Setting/Slot/icon_padlock_red"));
    }
}

namespace {

TavrinChInfo ch(int category, int id)
{
    return TavrinChInfo(category, id, false);
}

// Eight channels of one category with consecutive ids: line(3, 8) gives ids 8 to 15.
View_SettingSlotSetup::QviChLineInfo line(int category, int first)
{
    View_SettingSlotSetup::QviChLineInfo out;
    for (int i = 0; i < 8; ++i) {
        out.channels[i] = ch(category, first + i);
    }
    return out;
}

// Puts together a line from channels of several categories. The count is not checked, so the list
// must not be longer than a line; both uses pass eight.
View_SettingSlotSetup::QviChLineInfo mixed(std::initializer_list<TavrinChInfo> channels)
{
    View_SettingSlotSetup::QviChLineInfo out;
    int i = 0;
    for (const TavrinChInfo& c : channels) {
        out.channels[i++] = c;
    }
    return out;
}

// Per tab: the number of input lines, two input lines, the number of output lines and one output
// line. Lines beyond a count are fillers that constructQviMode() does not read.
struct ChannelMaps {
    View_SettingSlotSetup::QviChMapRow rows[4];
    ChannelMaps()
    {
        // The first rack takes ids 0 to 15 of category 3 as inputs, and the second continues with
        // 16 to 31. Their output lines both end with channels 0 and 1 of category 13.
        rows[0] = {2, {line(3, 0), line(3, 8)}, 1,
                   {mixed({ch(9, 0), ch(9, 1), ch(9, 2), ch(9, 3), ch(9, 4), ch(9, 5), ch(13, 0), ch(13, 1)})}};
        rows[1] = {2, {line(3, 16), line(3, 24)}, 1,
                   {mixed({ch(9, 6), ch(9, 7), ch(10, 0), ch(10, 1), ch(10, 2), ch(10, 3), ch(13, 0), ch(13, 1)})}};
        // One input line here, so the second line(4, 0) just fills the array.
        rows[2] = {1, {line(4, 0), line(4, 0)}, 1, {line(10, 4)}};
        // Both counts are 0, so this row yields no icons; channelMap() uses it for the speaker tab
        // and for unknown units.
        rows[3] = {0, {line(4, 0), line(4, 0)}, 0, {line(10, 4)}};
    }
};

struct StripImages {
    const char* input;
    const char* output;
    const char* withOutput;
};
// Indexed by rack tab, so there are three entries and the speaker tab must be kept out before the
// access.
const StripImages kStrips[3] = {
    {":/Setting/Slot/slot_bg_input_u1", ":/Setting/Slot/slot_bg_output_u1", ":/Setting/Slot/slot_bg_output_u1_withoutput"},
    {":/Setting/Slot/slot_bg_input_u2", ":/Setting/Slot/slot_bg_output_u2", ":/Setting/Slot/slot_bg_output_u2_withoutput"},
    {":/Setting/Slot/slot_bg_input_u3", ":/Setting/Slot/slot_bg_output_u3", ":/Setting/Slot/slot_bg_output_u3_withoutput"}};

// Product types 3 and 4. On these the third rack gets another input strip and no input icons.
bool smallConsole()
{
    const unsigned int type = TavrinProductInfo::getInstance().productType(TavrinProductInfo::ProductTypeGetMode(0));
    return type == 3 || type == 4;
}

// Status byte to pattern for the system indicator. Rows begin at 1, and status 1 has pattern 4,
// the one changeSysLed() picks for a rack that is not connected.
const Widget_LedIndicator::Tag2LedPatternInfo kSysTags[] = {
    {1, Widget_LedIndicator::LedPatternEnum(4)}, {2, Widget_LedIndicator::LedPatternEnum(9)},
    {3, Widget_LedIndicator::LedPatternEnum(2)}, {4, Widget_LedIndicator::LedPatternEnum(3)},
    {5, Widget_LedIndicator::LedPatternEnum(7)}, {6, Widget_LedIndicator::LedPatternEnum(8)},
    {7, Widget_LedIndicator::LedPatternEnum(0)}, {8, Widget_LedIndicator::LedPatternEnum(1)},
    {9, Widget_LedIndicator::LedPatternEnum(4)}, {10, Widget_LedIndicator::LedPatternEnum(6)},
    {11, Widget_LedIndicator::LedPatternEnum(5)}};
// Here the rows begin at 0, and status 0 has pattern 4. That is why changeSyncLed() sends 0 for an
// unconnected rack where the system indicator gets 1.
const Widget_LedIndicator::Tag2LedPatternInfo kSyncTags[] = {
    {0, Widget_LedIndicator::LedPatternEnum(4)},   {1, Widget_LedIndicator::LedPatternEnum(9)},
    {2, Widget_LedIndicator::LedPatternEnum(0)},   {3, Widget_LedIndicator::LedPatternEnum(1)},
    {4, Widget_LedIndicator::LedPatternEnum(2)},   {5, Widget_LedIndicator::LedPatternEnum(3)},
    {6, Widget_LedIndicator::LedPatternEnum(5)},   {7, Widget_LedIndicator::LedPatternEnum(6)},
    {8, Widget_LedIndicator::LedPatternEnum(7)},   {9, Widget_LedIndicator::LedPatternEnum(14)},
    {10, Widget_LedIndicator::LedPatternEnum(10)}, {11, Widget_LedIndicator::LedPatternEnum(11)},
    {12, Widget_LedIndicator::LedPatternEnum(12)}};
// The first and third picture are the same; against kSyncImages the difference is the last one,
// red here and orange there.
const Widget_LedIndicator::LedImageInfo kSysImages = {
    ":/Setting/Slot/slot_system_sync_off", ":/Setting/Slot/slot_system_sync_green",
    ":/Setting/Slot/slot_system_sync_off", ":/Setting/Slot/slot_system_sync_red"};
const Widget_LedIndicator::LedImageInfo kSyncImages = {
    ":/Setting/Slot/slot_system_sync_off", ":/Setting/Slot/slot_system_sync_green",
    ":/Setting/Slot/slot_system_sync_off", ":/Setting/Slot/slot_system_sync_orange"};

// Looks for switched off (0), on (1) and on with a problem (2). The index is not checked;
// quickConfigLookIndex() returns just these three.
const UIWidgets::PaintStateInfo& quickConfigLook(int which)
{
    static const UIWidgets::PaintStateInfo looks[3] = {
        UIWidgets::PaintStateInfo(13, "#dadada", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
                                  ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
        UIWidgets::PaintStateInfo(13, "#1c1c1c", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
                                  ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"),
        UIWidgets::PaintStateInfo(13, "#ffffff", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
                                  ":/Common/Button/bt_orange", ":/Common/Button/bt_orange_handled")};
    return looks[which];
}

// Draws a label as a button face: the picture in nine parts, so that it can stretch to the label's
// size, with the title centred on it. The caller chooses how faint a disabled label looks.
void drawLabelFace(UIWidgets::PALabel& label, const char* image, qreal disabledOpacity)
{
    QPainter painter(&label);
    if (!label.isEnabled()) {
        painter.setOpacity(disabledOpacity);
    }
    const UIWidgets::PaintStateInfo look(1, "#b4b4b4", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts, image,
                                         nullptr);
    (void)UIWidgets::DrawHelper::drawButton(painter, painter.viewport(), 0x84, label.title(), look, false);
}

// Runs one of the version formatters on a zeroed buffer of 32 characters. When the formatter's
// answer has the top bit set, the result is an empty string and the buffer is ignored.
QString formatted(uint32_t (*format)(unsigned int, char*, unsigned int), uint32_t version)
{
    char text[32] = {0};
    return (format(version, text, sizeof(text)) & 0x80000000u) != 0 ? QString() : QString::fromLatin1(text);
}

}  // namespace

// Rows of status value, message id and priority. The four tables have priorities 400, 300, 200 and
// 100, the order in which getUnitStatusMessage() searches them.
const View_SettingSlotSetup::MessageIDTableInfo View_SettingSlotSetup::kErrorMessages[3] = {
    {1, "WMID_DANTE_SYS_UNITID_DUPLICATE", 400}, {2, "WMID_DANTE_SYS_VIRSION", 400}, {3, "WMID_DANTE_SYS_VIRSION", 400}};
// Values 1, 2 and 5 have no row and so give no message. The row count, 8 here, is repeated as a
// number at the call and must be changed with the table.
const View_SettingSlotSetup::MessageIDTableInfo View_SettingSlotSetup::kSystemLedMessages[8] = {
    {3, "WMID_DANTE_SYS_INT_ERR", 300},          {4, "WMID_DANTE_SYS_MACADDR_ERR", 300},
    {6, "WMID_DANTE_SYS_MEM_ERR", 300},          {7, "WMID_DANTE_SYS_UNITID_DUPLICATE", 300},
    {8, "WMID_DANTE_SYS_DIP_SWITCH", 300},       {9, "WMID_DANTE_SYS_VIRSION", 300},
    {10, "WMID_DANTE_SYS_OVERFLOW", 300},        {11, "WMID_DANTE_SYS_SETTING_MISMATCH", 300}};
const View_SettingSlotSetup::MessageIDTableInfo View_SettingSlotSetup::kSyncLedMessages[6] = {
    {2, "WMID_DANTE_SYNC_SYNC", 200},           {3, "WMID_DANTE_SYNC_WORDCLOCK", 200},
    {6, "WMID_DANTE_SYNC_DONOT_GIGA", 200},     {8, "WMID_DANTE_SYNC_SECONDARY_ERROR", 200},
    {10, "WMID_DANTE_SYNC_DONOT_GIGA", 200},    {12, "WMID_DANTE_SYNC_SECONDARY_ERROR", 200}};
// Just status 1 has a message; 0 and 2, for off and on, say nothing.
const View_SettingSlotSetup::MessageIDTableInfo View_SettingSlotSetup::kQuickConfigMessages[1] = {
    {1, "WMID_DANTE_PATCH_MODIFIED", 100}};

// Units above 3 get the last row, whose counts are 0, so a caller can loop over the counts without
// testing the unit. The maps are built at the first call.
const View_SettingSlotSetup::QviChMapRow& View_SettingSlotSetup::channelMap(uint32_t unit)
{
    static const ChannelMaps maps;
    return maps.rows[unit < 4 ? unit : 3];
}

// Creates the two indicators and connects the paint delegates of the pane, which the layout must
// have built before. Without the pane it gives kFail and the indicator pointers stay as they were,
// which the change functions test.
unsigned int View_SettingSlotSetup::constructQVIInfomationPane()
{
    UIWidgets::PABase* pane = findChild<UIWidgets::PABase*>(QStringLiteral("BaseQVIInfoPane"));
    if (pane == nullptr) {
        return kFail;
    }
    // Both indicators share this time line, so their blinking follows one clock.
    m_pTimeLine = Widget_LedIndicator::generateTimeLine(this);
    if (QWidget* place = pane->findChild<UIWidgets::PABase*>(QStringLiteral("BaseSysLED"))) {
        m_pSysLed = new (std::nothrow) Widget_LedIndicator(
            place, QVector<Widget_LedIndicator::Tag2LedPatternInfo>(std::begin(kSysTags), std::end(kSysTags)),
            kSysImages, m_pTimeLine);
    }
    if (QWidget* place = pane->findChild<UIWidgets::PABase*>(QStringLiteral("BaseSyncLED"))) {
        m_pSyncLed = new (std::nothrow) Widget_LedIndicator(
            place, QVector<Widget_LedIndicator::Tag2LedPatternInfo>(std::begin(kSyncTags), std::end(kSyncTags)),
            kSyncImages, m_pTimeLine);
    }
    // Started after both indicators have been given the time line.
    if (m_pTimeLine != nullptr) {
        m_pTimeLine->start();
    }
    // A table of widget names and delegates saves one lookup and connect per widget. The four
    // version labels share a delegate, which tells them apart by object name, so the names matter
    // to versionText() too.
    typedef void (View_SettingSlotSetup::*Delegate)(UIWidgets::PAWidget&, QPaintEvent&, bool&);
    const struct {
        const char* name;
        Delegate delegate;
    } delegates[] = {{"BaseLedBackground", &View_SettingSlotSetup::paintEventQviLedBackground},
                     {"BaseQviLogo", &View_SettingSlotSetup::paintEventQviLogo},
                     {"QviQuickConfig", &View_SettingSlotSetup::paintEventQviQuickConfig},
                     {"Qvi48VMaster", &View_SettingSlotSetup::paintEventQvi48VMaster},
                     {"VerQviFirm", &View_SettingSlotSetup::paintEventVersion},
                     {"VerBK2Soft", &View_SettingSlotSetup::paintEventVersion},
                     {"VerBk2Firm", &View_SettingSlotSetup::paintEventVersion},
                     {"VerBk2Jolvar", &View_SettingSlotSetup::paintEventVersion}};
    for (const auto& d : delegates) {
        if (UIWidgets::PAWidget* widget = pane->findChild<UIWidgets::PAWidget*>(QString::fromLatin1(d.name))) {
            connect(widget, &UIWidgets::PAWidget::delegatePaintEvent, this, d.delegate);
        }
    }
    return 0;
}

// Fills the page for a rack tab: strips, channel icons, identify button and both indicators. It
// expects changeContents() to have hidden the strips and deleted the old icons.
unsigned int View_SettingSlotSetup::constructQviMode()
{
    const uint32_t target = cnvQVIUnitIDToApiNative(m_currentUnit);
    const uint32_t cardStatus = getZQQuickConfigStatus();
    const bool connected = isQviConnected(target);
    const bool withOutput = modelValueBool(SLOT_WITH_OUTPUT);
    // Keeps the speaker tab from reading past the three entries of kStrips.
    if (m_currentUnit <= UNIT_QVI3) {
        const StripImages& strip = kStrips[m_currentUnit];
        const char* input = m_currentUnit == UNIT_QVI3 && smallConsole() ? ":/Setting/Slot/slot_bg_input_u3_ZQ4"
                                                                          : strip.input;
        const char* output = withOutput ? strip.withOutput : strip.output;
        if (UIWidgets::PABase* base = findChild<UIWidgets::PABase*>(QStringLiteral("BaseQVIInput"))) {
            (void)base->addState(JVariant(0), UIWidgets::PaintStateInfo::Image, input);
            // changeContents() hid the strip, so it has to be shown again after its picture is
            // set.
            base->show();
        }
        if (UIWidgets::PABase* base = findChild<UIWidgets::PABase*>(QStringLiteral("BaseQVIIOutput"))) {
            (void)base->addState(JVariant(0), UIWidgets::PaintStateInfo::Image, output);
            base->show();
        }
    }
    // Icons tell the assignment made by Quick Config, so they need the switch on and the rack
    // connected; constructChanneLine() adds further conditions.
    if (modelValueBool(SLOT_QUICK_CONFIG) && connected) {
        const QviChMapRow& row = channelMap(m_currentUnit);
        // Position of the next icon; constructChanneLine() moves it on as it places them.
        int n = 0;
        if (!(m_currentUnit == UNIT_QVI3 && smallConsole())) {
            for (unsigned int i = 0; i < row.inputs; ++i) {
                (void)constructChanneLine(cardStatus, row.input[i], n);
            }
        }
        if (withOutput) {
            // Outputs start at position 16, the third row of eight, however many inputs were
            // placed. The third rack fills 0 to 7 with inputs and still puts its outputs at 16 to
            // 23.
            n = 16;
            for (unsigned int i = 0; i < row.outputs; ++i) {
                (void)constructChanneLine(cardStatus, row.output[i], n);
            }
        }
    }
    if (m_pButtonIdentify != nullptr) {
        // A rack that is not connected can't be told to identify.
        m_pButtonIdentify->setEnabled(connected);
    }
    (void)changeSysLed(target);
    (void)changeSyncLed(target);
    return 0;
}

unsigned int View_SettingSlotSetup::constructChanneLine(uint32_t cardStatus, const QviChLineInfo& line, int& count)
{
    const uint32_t target = cnvQVIUnitIDToApiNative(m_currentUnit);
    // Both ends must report status 2, the card and the rack; otherwise the line stays empty, count
    // is not moved on and the result is still 0.
    if (cardStatus != 2 || getQVIQuickConfigStatus(target) != 2) {
        return 0;
    }
    for (const TavrinChInfo& channel : line.channels) {
        (void)createChIcon(channel, count);
        ++count;
    }
    return 0;
}

unsigned int View_SettingSlotSetup::createChIcon(const TavrinChInfo& channel, int n)
{
    // A negative port moves the icon 12 lower in the placement below.
    const int port = View_SelChInput::getSlotPortId(channel.getCategory(), channel.getId());
    // The page is the icon's parent and frees it at the latest with itself; changeContents()
    // usually does so earlier.
    Widget_ChIcon* icon = new (std::nothrow) Widget_ChIcon(this, channel, port);
    if (icon == nullptr) {
        return kFail;
    }
    // Eight icons to a row from (52, 135): position 17 is column 1 of row 2, so x is 52 plus one
    // icon width and y is 135 plus two heights.
    icon->move(52 + (n % 8) * icon->width(), 135 + (n / 8) * icon->height() + (port < 0 ? 12 : 0));
    // The icons are for display: they take neither clicks nor focus.
    icon->setClickable(false);
    icon->setFocusPolicy(Qt::NoFocus);
    icon->setOpaquePaint(false);
    icon->setDebuggable(false);
    // A child made after its parent is visible stays hidden in Qt until it is shown.
    icon->show();
    return 0;
}

unsigned int View_SettingSlotSetup::changeSysLed(uint32_t target)
{
    if (m_pSysLed == nullptr) {
        return kFail;
    }
    // An unconnected rack's stored status may be old, so a fixed status 1 is used in its place.
    return m_pSysLed->start(isQviConnected(target) ? getQVISystemLedStatus(target) : 1u);
}

unsigned int View_SettingSlotSetup::changeSyncLed(uint32_t target)
{
    if (m_pSyncLed == nullptr) {
        return kFail;
    }
    return m_pSyncLed->start(isQviConnected(target) ? getQVISyncLedStatus(target) : 0u);
}

// Starts the identify for the current rack and remembers the target, as the tab may change before
// the button is let go.
void View_SettingSlotSetup::pressedButtonIdentify(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr) {
        return;
    }
    // The old state is removed first so that the pressed look, with dark text, takes its place.
    pButton->clearStates();
    (void)pButton->addState(JVariant(0), 13, "#181818", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
                            ":/Setting/Slot/slot_identify_off", ":/Setting/Slot/slot_identify_on_handled");
    const uint32_t target = cnvQVIUnitIDToApiNative(m_currentUnit);
    if (m_pSlotSetupUi != nullptr) {
        (void)m_pSlotSetupUi->SetIdentify(static_cast<ESlotSetupDataTargetIndex>(target), 1);
        // Set together with the command: without an interface nothing was started, and TARGET_NONE
        // tells abandonIdentify() that nothing has to be stopped.
        m_identifyTarget = target;
    }
}

void View_SettingSlotSetup::releasedButtonIdentify(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr) {
        return;
    }
    (void)endIdentify();
}

unsigned int View_SettingSlotSetup::endIdentify()
{
    // The normal look comes back even when no interface is there to take the stop command.
    if (m_pButtonIdentify != nullptr) {
        m_pButtonIdentify->clearStates();
        (void)m_pButtonIdentify->addState(JVariant(0), 13, "#dadada", nullptr, nullptr,
                                          UIWidgets::PaintStateInfo::Image9Parts, ":/Setting/Slot/slot_identify_off",
                                          ":/Setting/Slot/slot_identify_on_handled");
        m_pButtonIdentify->update();
    }
    // The rack told to identify is told to stop, even when the tab changed
    // since the press.
    const uint32_t target = m_identifyTarget != TARGET_NONE ? m_identifyTarget : cnvQVIUnitIDToApiNative(m_currentUnit);
    // Cleared before the command goes out, so a later abandonIdentify() does not send a second
    // stop.
    m_identifyTarget = TARGET_NONE;
    return m_pSlotSetupUi != nullptr ? m_pSlotSetupUi->SetIdentify(static_cast<ESlotSetupDataTargetIndex>(target), 0) : kFail;
}

// Called from hiding, closing and destruction, and repeating it does no harm: a held button is
// cancelled, and a stop goes out just when a target is still remembered. That test comes after
// cancel(), in case cancelling has already ended the identify.
unsigned int View_SettingSlotSetup::abandonIdentify()
{
    if (m_pButtonIdentify != nullptr && m_pButtonIdentify->isPressed()) {
        m_pButtonIdentify->cancel();
    }
    return m_identifyTarget != TARGET_NONE ? endIdentify() : 0u;
}

void View_SettingSlotSetup::hideEvent(QHideEvent* event)
{
    // A page that goes while "Identify" is held leaves no rack identifying.
    (void)abandonIdentify();
    // The speaker tab has identifies of its own, ended here as well before the base class handles
    // the hiding.
    endSpeakerIdentifies();
    View_AbstractSetting::hideEvent(event);
}

bool View_SettingSlotSetup::isAlertQhsAll() const
{
    // Uses the stored summary, so painting and tab status don't read the speakers one by one.
    return m_qhsSummary.alert;
}

// Searches the warning table from the start for an equal id. A null id, no table, an unknown id or
// a row without text give an empty text, which callers take as no message.
JVariant View_SettingSlotSetup::convMessageIDToMessage(const char* id)
{
    unsigned int count = 0;
    const WMSG::WarningMessage* table = getWarningMessageTable(count);
    for (unsigned int i = 0; id != nullptr && table != nullptr && i < count; ++i) {
        if (table[i].id != nullptr && std::strcmp(table[i].id, id) == 0) {
            return JVariant(table[i].text != nullptr ? table[i].text : "", 1024);
        }
    }
    return JVariant("", 0);
}

// The first row with the value decides. Message and priority are changed only when that row
// outranks the priority passed in: value 3 in the system table with priority 0 gives its text and
// 300, and with 300 passed in it gives false.
bool View_SettingSlotSetup::searchMessageFromTable(uint32_t value, JVariant& message, uint32_t& priority,
                                                   const MessageIDTableInfo* table, unsigned int rows)
{
    for (unsigned int i = 0; i < rows; ++i) {
        if (table[i].value != value) {
            continue;
        }
        if (table[i].priority <= priority) {
            return false;
        }
        message = convMessageIDToMessage(table[i].id);
        priority = table[i].priority;
        return true;
    }
    return false;
}

// Picks one message for a target, empty when nothing is wrong. Errors come first, then system,
// sync and Quick Config states.
JVariant View_SettingSlotSetup::getUnitStatusMessage(uint32_t target) const
{
    JVariant message("", 0);
    uint32_t priority = 0;
    if (target == TARGET_ALL_SPEAKERS) {
        // The speakers together have one fixed text for an alert instead of a table search.
        return isAlertQhsAll() ? JVariant("Alert occurred", 64) : message;
    }
    // Targets above the three racks have no messages of their own, the card included.
    if (target > 2) {
        return message;
    }
    // Searched before the connection is tested, so an error is shown even for a rack that is not
    // connected.
    if (searchMessageFromTable(getQVIErrorStatus(target), message, priority, kErrorMessages, 3)) {
        return message;
    }
    // The states below tell nothing about a rack that is not there, so an unconnected rack without
    // an error has no message.
    if (!isQviConnected(target)) {
        return message;
    }
    // The search stops at the first hit: system status 7 with sync status 2 gives the duplicate id
    // message, and the sync table is not searched.
    if (searchMessageFromTable(getQVISystemLedStatus(target), message, priority, kSystemLedMessages, 8) ||
        searchMessageFromTable(getQVISyncLedStatus(target), message, priority, kSyncLedMessages, 6) ||
        searchMessageFromTable(getQVIQuickConfigStatus(target), message, priority, kQuickConfigMessages, 1)) {
        return message;
    }
    return message;
}

// True means no message, so updateTabStatus() negates it to get the problem mark.
bool View_SettingSlotSetup::getUnitStatus(uint32_t target) const
{
    const JVariant message = getUnitStatusMessage(target);
    const char* text = message.toString(nullptr);
    return text == nullptr || *text == 0;
}

QString View_SettingSlotSetup::cnvZQverToStr(uint32_t version)
{
    return formatted(&TavrinQviVersion::getDanteJolvarFirmVersionStr, version);
}

QString View_SettingSlotSetup::cnvBK2VerToStr(uint32_t version)
{
    return formatted(&TavrinQviVersion::getDanteAudinateVersionStr, version);
}

QString View_SettingSlotSetup::cnvBK2JolvarVerToStr(uint32_t version)
{
    return formatted(&TavrinQviVersion::getDanteJolvarFirmVersionStr, version);
}

// Picks version and format by the label's object name. A name other than the first three gets the
// fourth version, so a further label needs a branch of its own.
QString View_SettingSlotSetup::versionText(const QString& label) const
{
    const uint32_t target = cnvQVIUnitIDToApiNative(m_currentUnit);
    // Checked first, so that an unconnected rack shows dashes and not a version 0 made from values
    // that could not be read.
    if (!isQviConnected(target)) {
        return QStringLiteral(" - - - ");
    }
    if (label == QLatin1String("VerQviFirm")) {
        return cnvZQverToStr(getQVIFirmwareVersion(target));
    }
    if (label == QLatin1String("VerBK2Soft")) {
        return cnvBK2VerToStr(getQVIBK2SoftwareVersion(target));
    }
    if (label == QLatin1String("VerBk2Firm")) {
        return cnvBK2VerToStr(getQVIBK2FirmwareVersion(target));
    }
    return cnvBK2JolvarVerToStr(getQVIBK2JolvarVersion(target));
}

void View_SettingSlotSetup::paintEventVersion(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (qobject_cast<UIWidgets::PALabel*>(&widget) == nullptr) {
        returnConsumed = false;
        return;
    }
    QPainter painter(&widget);
    if (!widget.isEnabled()) {
        // Disabled labels are drawn at 30 percent, as the tabs' marks are.
        painter.setOpacity(0.3);
    }
    (void)UIWidgets::DrawHelper::drawText(painter, painter.viewport(), versionText(widget.objectName()) + "    ", 1,
                                          QColor(QStringLiteral("#b4b4b4")), 0x82, -1, nullptr);
}

// Shared by the logo and the indicator background, which differ just in their two pictures. A
// widget that is not a PABase is reported as not handled.
void View_SettingSlotSetup::paintConnectedImage(UIWidgets::PAWidget& widget, bool& returnConsumed, const char* on,
                                                const char* off)
{
    if (qobject_cast<UIWidgets::PABase*>(&widget) == nullptr) {
        returnConsumed = false;
        return;
    }
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage(
        painter, QPoint(0, 0), QString::fromLatin1(isQviConnected(cnvQVIUnitIDToApiNative(m_currentUnit)) ? on : off));
}

void View_SettingSlotSetup::paintEventQviLedBackground(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    paintConnectedImage(widget, returnConsumed, ":/Setting/Slot/slot_system_sync_title_on",
                        ":/Setting/Slot/slot_system_sync_title_off");
}

void View_SettingSlotSetup::paintEventQviLogo(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    paintConnectedImage(widget, returnConsumed, ":/Setting/Slot/slot_logo_on", ":/Setting/Slot/slot_logo_off");
}

void View_SettingSlotSetup::paintEventQviQuickConfig(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(&widget);
    if (label == nullptr) {
        returnConsumed = false;
        return;
    }
    const uint32_t target = cnvQVIUnitIDToApiNative(m_currentUnit);
    // Off is the starting choice and stays for an unconnected rack and for status 0; status 1
    // changes it to the error picture and 2 to the one for on.
    const char* image = ":/Setting/Slot/slot_quickconfig_off";
    if (isQviConnected(target)) {
        const uint32_t status = getQVIQuickConfigStatus(target);
        image = status == 1 ? ":/Setting/Slot/slot_quickconfig_error"
                            : status == 2 ? ":/Setting/Slot/slot_quickconfig_on" : image;
    }
    drawLabelFace(*label, image, 0.3);
}

void View_SettingSlotSetup::paintEventQvi48VMaster(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(&widget);
    if (label == nullptr) {
        returnConsumed = false;
        return;
    }
    const uint32_t target = cnvQVIUnitIDToApiNative(m_currentUnit);
    // The connection is tested first, so a left-over value of an unconnected rack does not light
    // the sign.
    const bool on = isQviConnected(target) && getQVI48VMasterStatus(target);
    drawLabelFace(*label, on ? ":/Setting/Slot/slot_48v_on" : ":/Setting/Slot/slot_48v_off", 0.5);
}

// The switch decides first: off gives 0 even when the card reports an error. Switched on, card
// status 2 outside a domain gives 1, while status 1 or 3, or being enrolled, gives 2, the orange
// look.
int View_SettingSlotSetup::quickConfigLookIndex() const
{
    if (!modelValueBool(SLOT_QUICK_CONFIG)) {
        return 0;
    }
    const uint32_t card = getZQQuickConfigStatus();
    return isParticipatedDanteDomain() || card == 1 || card == 3 ? 2 : 1;
}

void View_SettingSlotSetup::paintEventQuickConfigButton(UIWidgets::PAWidget& widget, QPaintEvent&,
                                                        bool& returnConsumed)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (button == nullptr) {
        returnConsumed = false;
        return;
    }
    // Worked out at each painting, so a repaint is enough to show a new card or domain state.
    const int look = quickConfigLookIndex();
    QPainter painter(button);
    if (!button->isEnabled()) {
        painter.setOpacity(0.3);
    }
    (void)UIWidgets::DrawHelper::drawButton(painter, painter.viewport(), 0x84, button->title(), quickConfigLook(look),
                                            button->isHandled());
}

}  // namespace TAVRIN

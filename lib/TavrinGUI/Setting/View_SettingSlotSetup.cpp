#include "TavrinGUI/Setting/View_SettingSlotSetup.h"

#include <QPainter>

#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Setting/SlotSetupPageLayout.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAWidgetFactory.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

const char* const kAES67Names[4] = {"Qvi1AES67", "Qvi2AES67", "Qvi3AES67", "QhsAllAES67"};
const uint32_t kFail = 0x80000000u;

bool failed(uint32_t result)
{
    return (result & 0x7FFFFFFFu) != 0;
}

}  // namespace

View_SettingSlotSetup::View_SettingSlotSetup(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent),
      m_slotQHSList(0),
      m_reselectAfterReload(false),
      m_currentUnit(UNIT_QVI1),
      m_pSlotSetupUi(slotstandin::getSlotSetupUiInterface()),
      m_pButtonQuickConfig(nullptr),
      m_pButtonWithOutput(nullptr),
      m_pButtonIdentify(nullptr),
      m_pButtonInformation(nullptr),
      m_pLabelWithOutput(nullptr),
      m_pBaseWithOutput(nullptr),
      m_pBaseAES67{nullptr, nullptr, nullptr, nullptr},
      m_notifier(*this)
{
    setObjectName(QStringLiteral("View_SettingSlotSetup"));
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_slotsetup"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, slotsetup::mainRows());
    (void)m_slotQHSList.pushSortHistory(SlotQHSItemCacheList::SORT_NONE, false);
    (void)createUnitButtons();
    setParameterName(QString::fromLatin1(slotsetup::kTabAddress), SLOT_TAB, true);
    setParameterName(QString::fromLatin1(slotsetup::kWithOutputAddress), SLOT_WITH_OUTPUT, true);
    setParameterName(QString::fromLatin1(slotsetup::kQuickConfigAddress), SLOT_QUICK_CONFIG, true);

    m_pButtonQuickConfig = connectedButton("ButtonQuickConfig", "main row 6");
    if (m_pButtonQuickConfig != nullptr) {
        // Asked before the state changes: enrolled in a Dante domain the
        // change is refused, so nothing is written.
        connect(m_pButtonQuickConfig, &UIWidgets::PAButton::confirmStateChange, this,
                &View_SettingSlotSetup::confirmQuickConfig);
    }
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
    m_pButtonInformation = connectedButton("ButtonInformation", "main row 15");
    if (m_pButtonInformation != nullptr) {
        connect(m_pButtonInformation, &UIWidgets::PAButton::released, this,
                &View_SettingSlotSetup::releasedButtonInformation);
    }
}

View_SettingSlotSetup::~View_SettingSlotSetup()
{
    (void)m_notifier.detach();
}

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
    for (uint32_t unit = 0; unit < 4; ++unit) {
        const TavrinWidgetFactory::WidgetData& row = rows[unit];
        UnitIDButton* button = new (std::nothrow)
            UnitIDButton(static_cast<QviUnitIDEnum>(unit), this, UIWidgets::PAButton::Toggle, QString(), 0);
        if (button == nullptr) {
            continue;
        }
        UIWidgets::PAWidgetFactory::applyButtonData(*button,
                                                    *static_cast<const UIWidgets::PAButtonData*>(row.typeData));
        (void)factory.setWidgetDatas(button, row);
        button->setDebuggable(false);
    }
    return 0;
}

View_SettingSlotSetup::UnitIDButton* View_SettingSlotSetup::unitButton(unsigned int tab) const
{
    for (UnitIDButton* button : findChildren<UnitIDButton*>(QStringLiteral("ButtonUnitID"))) {
        if (button->unitId() == tab) {
            return button;
        }
    }
    return nullptr;
}

uint32_t View_SettingSlotSetup::cnvQVIUnitIDToApiNative(uint32_t unit)
{
    return unit <= UNIT_QVI3 ? unit : unit == UNIT_QHS ? TARGET_ALL_SPEAKERS : 0u;
}

bool View_SettingSlotSetup::isCurrentTarget(uint32_t target) const
{
    if (m_currentUnit == UNIT_QHS) {
        return target >= 5 && target <= 28;
    }
    return target == cnvQVIUnitIDToApiNative(m_currentUnit);
}

JVariant View_SettingSlotSetup::getValueFromSlot(uint32_t target, uint32_t data) const
{
    return SlotQHSItemCache::readSlot(m_pSlotSetupUi, target, data);
}

uint32_t View_SettingSlotSetup::plain(uint32_t target, uint32_t data) const
{
    const JVariant value = getValueFromSlot(target, data);
    return value.isValid() ? value.toUInt32(nullptr) : 0u;
}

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
uint32_t View_SettingSlotSetup::getQVISystemLedStatus(uint32_t t) const { return plain(t, DATA_SYSTEM_LED) & 0xFFu; }
uint32_t View_SettingSlotSetup::getQVISyncLedStatus(uint32_t t) const { return plain(t, DATA_SYNC_LED) & 0xFFu; }
uint32_t View_SettingSlotSetup::getQVIBK2SoftwareVersion(uint32_t t) const { return plain(t, DATA_BK2_SOFTWARE); }
uint32_t View_SettingSlotSetup::getQVIBK2FirmwareVersion(uint32_t t) const { return plain(t, DATA_BK2_FIRMWARE); }
uint32_t View_SettingSlotSetup::getQVIBK2JolvarVersion(uint32_t t) const { return plain(t, DATA_BK2_MAKER); }
uint32_t View_SettingSlotSetup::getDDMState() const { return clamped(TARGET_CARD, DATA_DDM_STATE, 3); }

bool View_SettingSlotSetup::isDeviceLock(uint32_t target) const
{
    if (target != TARGET_ALL_SPEAKERS) {
        return plain(target, DATA_DEVICE_LOCK) != 0;
    }
    for (uint32_t speaker = 5; speaker <= 28; ++speaker) {
        if (plain(speaker, DATA_DEVICE_LOCK) != 0) {
            return true;
        }
    }
    return false;
}

bool View_SettingSlotSetup::isAES67Mode(uint32_t target) const
{
    if (target != TARGET_ALL_SPEAKERS) {
        return plain(target, DATA_AES67) != 0;
    }
    for (uint32_t speaker = 5; speaker <= 28; ++speaker) {
        if (plain(speaker, DATA_AES67) != 0) {
            return true;
        }
    }
    return false;
}

bool View_SettingSlotSetup::isParticipatedDanteDomain() const
{
    const uint32_t state = getDDMState();
    return state == 2 || state == 3;
}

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

unsigned int View_SettingSlotSetup::changeContents()
{
    (void)setVisibleWidgetByName(QStringLiteral("BaseQVIInput"), false);
    (void)setVisibleWidgetByName(QStringLiteral("BaseQVIIOutput"), false);
    unsigned int result = 0;
    if (m_currentUnit == UNIT_QHS) {
        (void)setVisibleWidgetByName(QStringLiteral("BaseQVIInfoPane"), false);
        (void)setVisibleWidgetByName(QStringLiteral("BaseQVIInputPane"), false);
        (void)setVisibleWidgetByName(QStringLiteral("ButtonHAControl"), true);
        (void)setVisibleWidgetByName(QStringLiteral("BaseListArea"), true);
    } else {
        (void)setVisibleWidgetByName(QStringLiteral("BaseListArea"), false);
        (void)setVisibleWidgetByName(QStringLiteral("BaseQVIInfoPane"), true);
        (void)setVisibleWidgetByName(QStringLiteral("BaseQVIInputPane"), true);
        (void)setVisibleWidgetByName(QStringLiteral("ButtonHAControl"), true);
    }
    const bool enrolled = isParticipatedDanteDomain();
    if (m_pButtonQuickConfig != nullptr) {
        m_pButtonQuickConfig->setEnabled(!enrolled);
    }
    // "with OUTPUT" only changes while Quick Config is off.
    const bool withOutput = !modelValueBool(SLOT_QUICK_CONFIG) && !enrolled;
    for (QWidget* widget : {static_cast<QWidget*>(m_pBaseWithOutput), static_cast<QWidget*>(m_pLabelWithOutput),
                            static_cast<QWidget*>(m_pButtonWithOutput)}) {
        if (widget != nullptr) {
            widget->setEnabled(withOutput);
        }
    }
    update();
    return result;
}

unsigned View_SettingSlotSetup::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSetting::modelValueChanged(index, data);
    if (index == SLOT_TAB) {
        const uint32_t page = data.value(false, nullptr, nullptr).toUInt32(nullptr);
        const QviUnitIDEnum unit = page <= UNIT_QVI3 ? static_cast<QviUnitIDEnum>(page) : UNIT_QHS;
        if (unit != m_currentUnit) {
            m_currentUnit = unit;
            (void)changeContents();
        }
    } else if (index == SLOT_WITH_OUTPUT || index == SLOT_QUICK_CONFIG) {
        (void)changeContents();
    }
    return result;
}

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
    options.insert(QStringLiteral("_TabPage"), modelValueUInt(SLOT_TAB));
    return 0;
}

jerr_t View_SettingSlotSetup::eventRefresh()
{
    const jerr_t result = View_AbstractSetting::eventRefresh() | updateParams();
    update();
    return result;
}

jerr_t View_SettingSlotSetup::eventClose()
{
    (void)m_notifier.detach();
    return View_AbstractSetting::eventClose();
}

unsigned int View_SettingSlotSetup::updateParams()
{
    if (m_currentUnit != UNIT_QHS) {
        return 0;
    }
    if (m_pSlotSetupUi == nullptr || (m_pSlotSetupUi->AcceptDeviceChange(TARGET_ALL_SPEAKERS) & 0x80000000u) != 0) {
        return kFail;
    }
    // The speaker table is not on this page yet: nothing to reload into.
    return kFail;
}

jerr_t View_SettingSlotSetup::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSetting::eventNotification(options);
    if (options.contains(QStringLiteral("_CallBackResult"))) {
        return result | eventNotificationCallBackResult(options);
    }
    return result;
}

unsigned int View_SettingSlotSetup::eventNotificationCallBackResult(const QMap<QString, QVariant>& options)
{
    if (failed(options.value(QStringLiteral("_CallBackResult")).toUInt())) {
        return 0;
    }
    if (!options.contains(QStringLiteral("_eTargetIndex")) || !options.contains(QStringLiteral("_eDataIndex"))) {
        return kFail;
    }
    const uint32_t target = options.value(QStringLiteral("_eTargetIndex")).toUInt();
    const uint32_t data = options.value(QStringLiteral("_eDataIndex")).toUInt();
    if (target > 28 || data > DATA_MAX) {
        return kFail;
    }
    if (target == TARGET_CARD || isCurrentTarget(target)) {
        if (target <= 2) {
            return eventNotificationQvi(target, data);
        }
        if (target == TARGET_CARD) {
            return eventNotificationZQ(target, data);
        }
        // The speakers' own notifications belong to the speaker list.
        update();
        return 0;
    }
    if (data == DATA_AES67) {
        (void)updateQviAES67();
    }
    update();
    return 0;
}

unsigned int View_SettingSlotSetup::eventNotificationQvi(uint32_t, uint32_t data)
{
    switch (data) {
    case 6:
    case 7:
        (void)changeContents();
        break;
    case 8:
    case 20:
        return 0;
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
    switch (data) {
    case 0:
        (void)setStateInformationButton();
        break;
    case 1:
    case 2:
    case 4:
    case 5:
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

void View_SettingSlotSetup::confirmQuickConfig(UIWidgets::PAButton* pButton, bool& returnConsumed)
{
    if (pButton == nullptr || !isParticipatedDanteDomain()) {
        return;
    }
    returnConsumed = false;
    (void)WMSG::requestWarningMessage("WMID_DANTE_QUICKCONFIG_DISABLED");
}

void View_SettingSlotSetup::paintEventUnitIDButton(UIWidgets::PAWidget& widget, QPaintEvent& event,
                                                   bool& returnConsumed)
{
    UnitIDButton* button = dynamic_cast<UnitIDButton*>(&widget);
    if (button == nullptr) {
        returnConsumed = false;
        return;
    }
    button->paintButtonBase(&event);
}

QString View_SettingSlotSetup::cardName(uint32_t type)
{
    return type == 0 ? QStringLiteral("No Card") : type == 1 ? QStringLiteral("HL12-R") : QStringLiteral("Unknown");
}

void View_SettingSlotSetup::paintEvent(QPaintEvent* event)
{
    View_AbstractSetting::paintEvent(event);
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(82, 51), QStringLiteral(":/Setting/Slot/icon_card_front"));
    if (isAES67Mode(TARGET_CARD)) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(108, 53), QStringLiteral(":/Setting/Slot/AES67"));
    }
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(86, 86, 68, 21), cardName(getZQCardType()), 10,
                                          QColor(QStringLiteral("#dfdfdf")), 0x84, -1, nullptr);
    if (isDeviceLock(TARGET_CARD)) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(88, 55),
                                               QStringLiteral(":/Setting/Slot/icon_padlock_red"));
    }
}

}  // namespace TAVRIN

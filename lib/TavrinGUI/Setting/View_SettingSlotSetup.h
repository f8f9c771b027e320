// The "SLOT SETUP" page of the Dante card: the card with its lock and AES67
// marks, tabs for the three I/O racks and the powered speakers, the shown
// rack's status line, and the Quick Config row. Everything it shows is read
// from the card's slot-setup query; changes arrive as notifications.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGSLOTSETUP_H
#define TAVRINGUI_SETTING_VIEW_SETTINGSLOTSETUP_H

#include <QMap>
#include <QVariant>

#include <cstdint>

#include "TavrinGUI/Setting/SlotQHSItemCacheList.h"
#include "TavrinGUI/Setting/SlotSetupNotifier.h"
#include "TavrinGUI/View_AbstractSetting.h"
#include "UI/GUIWidget/PAButton.h"

namespace UIWidgets {
class PABase;
class PALabel;
}  // namespace UIWidgets

namespace TAVRIN {

class View_SettingSlotSetup : public View_AbstractSetting {
    Q_OBJECT
public:
    enum QviUnitIDEnum : uint32_t { UNIT_QVI1 = 0, UNIT_QVI2 = 1, UNIT_QVI3 = 2, UNIT_QHS = 3 };
    enum : unsigned int { SLOT_TAB = 0, SLOT_WITH_OUTPUT = 1, SLOT_QUICK_CONFIG = 2 };
    enum : uint32_t {
        TARGET_CARD = 3,
        TARGET_ALL_SPEAKERS = 4,
        TARGET_NONE = 29,
        DATA_CARD_TYPE = 0,
        DATA_CARD_QUICK_CONFIG = 3,
        DATA_CONNECTION = 6,
        DATA_QUICK_CONFIG = 7,
        DATA_ERROR = 9,
        DATA_FIRMWARE = 10,
        DATA_48V_MASTER = 11,
        DATA_SYSTEM_LED = 12,
        DATA_SYNC_LED = 13,
        DATA_BK2_SOFTWARE = 14,
        DATA_BK2_FIRMWARE = 15,
        DATA_BK2_MAKER = 16,
        DATA_DEVICE_LOCK = 17,
        DATA_AES67 = 18,
        DATA_DDM_STATE = 19,
        DATA_MAX = 39
    };

    // A tab button that knows its tab.
    class UnitIDButton : public UIWidgets::PAButton {
    public:
        UnitIDButton(QviUnitIDEnum unit, QWidget* parent, ButtonType type, const QString& title, int waitMs)
            : UIWidgets::PAButton(parent, type, title, waitMs), m_unit(unit)
        {
        }
        QviUnitIDEnum unitId() const { return m_unit; }
        void paintButtonBase(QPaintEvent* event) { UIWidgets::PAButton::paintEvent(event); }

    private:
        QviUnitIDEnum m_unit;
    };

    View_SettingSlotSetup(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SettingSlotSetup() override;

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int getBookmarkOptions(QMap<QString, QVariant>& options) const override;
    bool isBookmarkable() const override { return true; }

    static uint32_t cnvQVIUnitIDToApiNative(uint32_t unit);
    bool isCurrentTarget(uint32_t target) const;
    QviUnitIDEnum currentUnit() const { return m_currentUnit; }

    JVariant getValueFromSlot(uint32_t target, uint32_t data) const;
    uint32_t getZQCardType() const;
    uint32_t getZQQuickConfigStatus() const;
    uint32_t getQVIConnectionStatus(uint32_t target) const;
    uint32_t getQVIQuickConfigStatus(uint32_t target) const;
    uint32_t getQVIErrorStatus(uint32_t target) const;
    uint32_t getQVIFirmwareVersion(uint32_t target) const;
    bool getQVI48VMasterStatus(uint32_t target) const;
    uint32_t getQVISystemLedStatus(uint32_t target) const;
    uint32_t getQVISyncLedStatus(uint32_t target) const;
    uint32_t getQVIBK2SoftwareVersion(uint32_t target) const;
    uint32_t getQVIBK2FirmwareVersion(uint32_t target) const;
    uint32_t getQVIBK2JolvarVersion(uint32_t target) const;
    bool isDeviceLock(uint32_t target) const;
    bool isAES67Mode(uint32_t target) const;
    uint32_t getDDMState() const;
    bool isParticipatedDanteDomain() const;

    unsigned int changeContents();
    unsigned int updateQviAES67();
    unsigned int setStateInformationButton();
    unsigned int setOpenOption(const QMap<QString, QVariant>& options);
    unsigned int updateParams();
    unsigned int eventNotificationCallBackResult(const QMap<QString, QVariant>& options);
    unsigned int eventNotificationQvi(uint32_t target, uint32_t data);
    unsigned int eventNotificationZQ(uint32_t target, uint32_t data);
    unsigned int setVisibleWidgetByName(const QString& name, bool visible);
    unsigned int setEnabledWidgetByName(const QString& name, bool enabled);

    UIWidgets::PAButton* quickConfigButton() const { return m_pButtonQuickConfig; }
    UIWidgets::PAButton* withOutputButton() const { return m_pButtonWithOutput; }
    UIWidgets::PAButton* informationButton() const { return m_pButtonInformation; }
    UIWidgets::PAButton* identifyButton() const { return m_pButtonIdentify; }
    UIWidgets::PABase* aes67Badge(unsigned int tab) const { return tab < 4 ? m_pBaseAES67[tab] : nullptr; }
    UnitIDButton* unitButton(unsigned int tab) const;
    SlotQHSItemCacheList& speakerList() { return m_slotQHSList; }
    SlotSetupNotifier& notifier() { return m_notifier; }
    // The card's name on the page for a card type.
    static QString cardName(uint32_t type);

public slots:
    void paintEventUnitIDButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void releasedButtonInformation(UIWidgets::PAButton* pButton);
    void confirmQuickConfig(UIWidgets::PAButton* pButton, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned int createUnitButtons();
    UIWidgets::PAButton* connectedButton(const char* name, const char* row);
    uint32_t clamped(uint32_t target, uint32_t data, uint32_t max) const;
    uint32_t plain(uint32_t target, uint32_t data) const;

    SlotQHSItemCacheList m_slotQHSList;
    bool m_reselectAfterReload;
    QviUnitIDEnum m_currentUnit;
    slotstandin::ISlotSetupUiInfo* m_pSlotSetupUi;
    UIWidgets::PAButton* m_pButtonQuickConfig;
    UIWidgets::PAButton* m_pButtonWithOutput;
    UIWidgets::PAButton* m_pButtonIdentify;
    UIWidgets::PAButton* m_pButtonInformation;
    UIWidgets::PALabel* m_pLabelWithOutput;
    UIWidgets::PABase* m_pBaseWithOutput;
    UIWidgets::PABase* m_pBaseAES67[4];
    SlotSetupNotifier m_notifier;
};

}  // namespace TAVRIN

#endif

// The "SLOT SETUP" page of the Dante card: the card with its lock and AES67
// marks, tabs for the three I/O racks and the powered speakers, the shown
// rack's status line, and the Quick Config row. Everything it shows is read
// from the card's slot-setup query; changes arrive as notifications.
#ifndef TAVRINGUI_SETTING_VIEW_SETTINGSLOTSETUP_H
#define TAVRINGUI_SETTING_VIEW_SETTINGSLOTSETUP_H

#include <QMap>
#include <QVariant>
#include <QVector>

#include <cstdint>

#include "TavrinGUI/Setting/SlotQHSItemCacheList.h"
#include "TavrinGUI/Setting/SlotSetupNotifier.h"
#include "TavrinGUI/Setting/Widget_SlotQHSListCell.h"
#include "TavrinGUI/TavrinTable.h"
#include "TavrinGUI/View_AbstractSetting.h"
#include "UI/GUIWidget/PAButton.h"

// The four classes named below are used here only as pointer types, so forward declarations are
// enough. A source file that calls into one of them, or converts its pointer to a base class, has
// to include the real header.
class QTimeLine;

namespace UIWidgets {
class PABase;
class PALabel;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_ChIcon;
class Widget_LedIndicator;

class Widget_ScrollBar;

// The page hands itself to its helpers through two callback interfaces: the table asks it for
// rows, row sizes and selection, and the rows pass it their mute and identify requests.
// View_AbstractSetting has to stay first in the base list, because Qt's meta-object compiler
// expects the QObject branch to come first.
class View_SettingSlotSetup : public View_AbstractSetting,
                              public UIWidgets::PATable::ICallBack,
                              public Widget_SlotQHSListCell::ICallBack {
    Q_OBJECT
public:
    static const int kRowHeight = 51;
    // This equals two rows (2 x 51 = 102) but is written as a literal, so a change of kRowHeight
    // does not carry over to it.
    static const int kAnchorOffset = 102;
    static const int kMeterPeriodMs = 50;
    // Ten of these periods fit into kMuteWindowMs (1000 / 100) and thirty into kIdentifyRepeatMs
    // (3000 / 100). Anything judged on this tick can be noticed up to one period late, so raising
    // the value coarsens both.
    static const int kCheckPeriodMs = 100;
    static const unsigned int kMuteWindowMs = 1000;
    static const unsigned int kIdentifyRepeatMs = 3000;
    static const int kMeterRows = 5;

    // The speaker table: a line is any part of a row (rounded up).
    class SlotQHSTable : public TavrinTable {
    public:
        SlotQHSTable(QWidget* parent, UIWidgets::PATable::ICallBack& callback)
            : TavrinTable(parent, Qt::Vertical, 0, callback)
        {
        }
        unsigned calcLine(int offset) const override;
    };
    struct CellInfoForm {
        uint32_t offset;
        uint32_t index;
    };
    // What the speaker tab's marks show, read once per meter tick.
    struct QhsSummary {
        bool alert;
        bool lock;
        bool aes67;
    };
    // The values double as array indexes: m_tabStatus and m_pBaseAES67 have four entries, and
    // aes67Badge() checks against a literal 4. A further unit needs all three widened.
    enum QviUnitIDEnum : uint32_t { UNIT_QVI1 = 0, UNIT_QVI2 = 1, UNIT_QVI3 = 2, UNIT_QHS = 3 };
    enum : unsigned int { SLOT_TAB = 0, SLOT_WITH_OUTPUT = 1, SLOT_QUICK_CONFIG = 2 };
    // Targets and data numbers share one unnamed enum and travel as plain uint32_t, so swapping
    // the two arguments of a getter still compiles. TARGET_CARD and DATA_CARD_QUICK_CONFIG, for
    // instance, are both 3. UNIT_QHS is 3 as well, so a tab's unit number must not be passed where
    // a target is expected; cnvQVIUnitIDToApiNative() exists for that step.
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
        // This opens the base class painting to callers outside the button. The qualified call
        // skips virtual dispatch, so the plain button face is drawn whatever a subclass overrides.
        void paintButtonBase(QPaintEvent* event) { UIWidgets::PAButton::paintEvent(event); }

    private:
        QviUnitIDEnum m_unit;
    };

    // A line of eight channels of the Quick Config channel map.
    struct QviChLineInfo {
        TavrinChInfo channels[8];
    };
    // The array sizes cap a rack at two input lines and one output line, that is 16 inputs and 8
    // outputs. A larger rack needs the arrays widened before its counts are raised.
    struct QviChMapRow {
        unsigned int inputs;
        QviChLineInfo input[2];
        unsigned int outputs;
        QviChLineInfo output[1];
    };
    struct MessageIDTableInfo {
        uint32_t value;
        const char* id;
        uint32_t priority;
    };
    // The row counts are part of these four declarations. A definition with too many rows fails to
    // compile, but one with too few is silently filled up with rows of value 0, a null id and
    // priority 0, which a search for value 0 could hit. Change the count together with the rows.
    static const MessageIDTableInfo kErrorMessages[3];
    static const MessageIDTableInfo kSystemLedMessages[8];
    static const MessageIDTableInfo kSyncLedMessages[6];
    static const MessageIDTableInfo kQuickConfigMessages[1];
    static const QviChMapRow& channelMap(uint32_t unit);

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
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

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
    unsigned int constructQVIInfomationPane();
    unsigned int constructQviMode();
    unsigned int constructChanneLine(uint32_t cardStatus, const QviChLineInfo& line, int& count);
    unsigned int createChIcon(const TavrinChInfo& channel, int n);
    unsigned int changeSysLed(uint32_t target);
    unsigned int changeSyncLed(uint32_t target);
    JVariant getUnitStatusMessage(uint32_t target) const;
    bool getUnitStatus(uint32_t target) const;
    bool isAlertQhsAll() const;
    // The table arrives as a bare pointer, which loses the array's length, so the caller passes
    // the row count and it must match that table: 3 for kErrorMessages, 8 for kSystemLedMessages.
    // The text and its priority come back through the references, and the bool is the direct
    // result.
    static bool searchMessageFromTable(uint32_t value, JVariant& message, uint32_t& priority,
                                       const MessageIDTableInfo* table, unsigned int rows);
    static JVariant convMessageIDToMessage(const char* id);
    static QString cnvZQverToStr(uint32_t version);
    static QString cnvBK2VerToStr(uint32_t version);
    static QString cnvBK2JolvarVerToStr(uint32_t version);
    // The version text a version label shows now.
    QString versionText(const QString& label) const;
    // The Quick Config key's look: 0 off, 1 on, 2 warning.
    int quickConfigLookIndex() const;
    // Status 2 alone counts as connected. Any other value, including 0 and 1, reads as not
    // connected.
    bool isQviConnected(uint32_t target) const { return getQVIConnectionStatus(target) == 2; }
    Widget_LedIndicator* sysLed() const { return m_pSysLed; }
    Widget_LedIndicator* syncLed() const { return m_pSyncLed; }
    // The idle value is TARGET_NONE (29), not 0. A field left at zero would read as a running
    // identify, so m_identifyTarget has to be set to TARGET_NONE before this is first asked.
    bool isIdentifying() const { return m_identifyTarget != TARGET_NONE; }
    // The speaker pane.
    unsigned int constructQHSList();
    unsigned int constructQHSMode();
    unsigned int closeQHS();
    unsigned int sort(int offset, bool select, const QString& id, int anchor, bool keep);
    unsigned int reload(int offset, bool select, const QString& id, int anchor, bool keep);
    unsigned int substituteUpdate();
    unsigned int getCellInfoByUniqueID(const QString& id, CellInfoForm& form) const;
    Widget_SlotQHSListCell* getCellByUniqueID(const QString& id) const;
    static int adjustedOffsetInView(int offset, int height, int rowOffset);
    // The row and the cached item come back through references to the caller's pointers, while the
    // return value is a status number. The two finders differ in their key, a machine ID here and
    // a target in the next one, and both keys are unsigned integers the compiler will not tell
    // apart.
    unsigned int findCellByMachineID(unsigned int machineID, Widget_SlotQHSListCell*& row, SlotQHSItemCache*& item);
    unsigned int findCellByTarget(uint32_t target, Widget_SlotQHSListCell*& row, SlotQHSItemCache*& item);
    // The time is passed in, so one reading of the clock can serve this check and
    // checkIdentifies() alike. A 32-bit millisecond count wraps after about 49.7 days, so elapsed
    // time has to be an unsigned difference: a start of 4294967000 and a now of 200 give 496,
    // whereas comparing the two counts directly would go wrong.
    unsigned int checkMutes(unsigned int nowMs);
    unsigned int checkIdentifies(unsigned int nowMs);
    unsigned int noticeMuteChanged(Widget_SlotQHSListCell* row, SlotQHSItemCache* item);
    unsigned int eventNotificationQHS(uint32_t target, uint32_t data);
    unsigned int eventNotificationQHSALL(uint32_t target, uint32_t data);
    unsigned int eventNotificationChangedQHSDevice(const QMap<QString, QVariant>& options);
    unsigned int refreshCell(uint32_t target);
    unsigned int indicateQhsMeter();
    unsigned int updateQhsSummary();
    // The marks of the four tab buttons, read from the model.
    unsigned int updateTabStatus();
    const QhsSummary& qhsSummary() const { return m_qhsSummary; }
    // This and the AES67 getter below answer from m_qhsSummary without asking the model, so the
    // answer is as old as the last time the summary was filled.
    bool isDeviceLockQhsAll() const { return m_qhsSummary.lock; }
    bool isAES67ModeQhsAll() const { return m_qhsSummary.aes67; }
    uint32_t getQHSQuickConfigStatus(uint32_t target) const;
    SlotQHSTable* speakerTable() const { return m_pQHSTable; }
    const QVector<UIWidgets::PAButton*>& headerButtons() const { return m_headerButtons; }
    const QMap<unsigned int, unsigned int>& muteStartTimes() const { return m_muteStartTimes; }
    const QMap<unsigned int, unsigned int>& identifyTimes() const { return m_identifyTimes; }
    int meterTimerId() const { return m_meterTimerId; }
    int checkTimerId() const { return m_checkTimerId; }
    // Where the sort mark of a header stands (x), or -1 for none.
    int sortMarkX(const UIWidgets::PAButton& header) const;

    // The table's rows.
    bool enableCellScroll(const UIWidgets::PATable*) override { return true; }
    UIWidgets::PATableCell* createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent) override;
    unsigned modifyCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PATableCell* cell) override;
    // Rows have one fixed height whatever their index, so the offset of row n is n x 51; row 4
    // starts at 204.
    unsigned getCellSize(const UIWidgets::PATable*, unsigned) override { return kRowHeight; }
    // The page keeps no selection on behalf of the table: a request to select a row is accepted
    // with 0 and dropped, and the query that follows reports each row as unselected.
    unsigned setSelected(UIWidgets::PATable*, unsigned, bool) override { return 0; }
    bool getSelected(const UIWidgets::PATable*, unsigned) override { return false; }
    // Requests of the rows.
    unsigned int setMute(uint32_t target, unsigned int machineID, bool on) override;
    // Both the target and the machine ID are passed. The page's request times are keyed by machine
    // ID, as in m_identifyTimes, while its model queries take a target.
    unsigned int setIdentify(uint32_t target, unsigned int machineID, bool on) override;

    unsigned int setVisibleWidgetByName(const QString& name, bool visible);
    unsigned int setEnabledWidgetByName(const QString& name, bool enabled);

    UIWidgets::PAButton* quickConfigButton() const { return m_pButtonQuickConfig; }
    UIWidgets::PAButton* withOutputButton() const { return m_pButtonWithOutput; }
    UIWidgets::PAButton* informationButton() const { return m_pButtonInformation; }
    UIWidgets::PAButton* identifyButton() const { return m_pButtonIdentify; }
    // The parameter is unsigned, so the single upper bound also catches a negative number passed
    // by mistake. Callers have to expect null for a tab outside 0 to 3.
    UIWidgets::PABase* aes67Badge(unsigned int tab) const { return tab < 4 ? m_pBaseAES67[tab] : nullptr; }
    UnitIDButton* unitButton(unsigned int tab) const;
    // The reference is to the page's own list and is not const, so whatever a caller changes in it
    // changes what the page works on.
    SlotQHSItemCacheList& speakerList() { return m_slotQHSList; }
    SlotSetupNotifier& notifier() { return m_notifier; }
    // The card's name on the page for a card type.
    static QString cardName(uint32_t type);

public slots:
    // The paint slots answer through returnConsumed, a reference into the sender's frame, and the
    // event lives just as long. They have to be connected directly; a queued connection could not
    // carry the answer back.
    void paintEventUnitIDButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void releasedButtonInformation(UIWidgets::PAButton* pButton);
    void confirmQuickConfig(UIWidgets::PAButton* pButton, bool& returnConsumed);
    void paintEventQuickConfigButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintEventQvi48VMaster(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintEventVersion(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintEventQviLedBackground(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintEventQviLogo(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintEventQviQuickConfig(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void pressedButtonIdentify(UIWidgets::PAButton* pButton);
    void releasedButtonIdentify(UIWidgets::PAButton* pButton);
    void releaseListHeaderButton(UIWidgets::PAButton* pButton);
    void releaseVersionButton(UIWidgets::PAButton* pButton);
    void paintListHeaderButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintListBackground(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void changeSeleted();
    void selectedCell(UIWidgets::PAWidget* pWidget, unsigned int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // All timers of an object arrive in this one handler, so the event's timer id has to be
    // compared with m_meterTimerId and m_checkTimerId to know which period has passed.
    void timerEvent(QTimerEvent* event) override;

private:
    unsigned int endIdentify();
    // Ends a held Identify that no release will end.
    unsigned int abandonIdentify();
    unsigned int createUnitButtons();
    UIWidgets::PAButton* connectedButton(const char* name, const char* row);
    uint32_t clamped(uint32_t target, uint32_t data, uint32_t max) const;
    uint32_t plain(uint32_t target, uint32_t data) const;
    // A rack pane image: one while the shown rack is connected, another not.
    void paintConnectedImage(UIWidgets::PAWidget& widget, bool& returnConsumed, const char* on, const char* off);
    // The id is taken by reference so that one helper can serve both timer members. Qt's
    // startTimer() returns 0 when it cannot start a timer, so 0 is never the id of a running one.
    unsigned int startPageTimer(int& id, int ms);
    void stopPageTimer(int& id);
    // The search is shared and the caller supplies the test as a callable. The body is not in this
    // header, so the template can be instantiated only in a source file that sees its definition;
    // a use elsewhere would compile and then fail to link.
    template <class Match>
    unsigned int findCell(Match match, Widget_SlotQHSListCell*& row, SlotQHSItemCache*& item);
    void showQhsItems(bool visible);
    void endSpeakerIdentifies();

    // Members are initialised in the order they are declared here, whatever order a constructor
    // lists them in, and destroyed in reverse.
    SlotQHSItemCacheList m_slotQHSList;
    bool m_reselectAfterReload;
    QviUnitIDEnum m_currentUnit;
    ISlotSetupUiInfo_HL12R* m_pSlotSetupUi;
    UIWidgets::PAButton* m_pButtonQuickConfig;
    UIWidgets::PAButton* m_pButtonWithOutput;
    UIWidgets::PAButton* m_pButtonIdentify;
    UIWidgets::PAButton* m_pButtonInformation;
    UIWidgets::PALabel* m_pLabelWithOutput;
    UIWidgets::PABase* m_pBaseWithOutput;
    UIWidgets::PABase* m_pBaseAES67[4];
    Widget_LedIndicator* m_pSysLed;
    Widget_LedIndicator* m_pSyncLed;
    QTimeLine* m_pTimeLine;
    SlotQHSTable* m_pQHSTable;
    Widget_ScrollBar* m_pScrollBar;
    int m_meterTimerId;
    int m_checkTimerId;
    QVector<UIWidgets::PAButton*> m_headerButtons;
    QVector<UIWidgets::PAWidget*> m_qhsItems;
    // Per speaker machine ID, the 1 ms count of the last request.
    QMap<unsigned int, unsigned int> m_muteStartTimes;
    // Entries are keyed by machine ID, not by row, so a request time stays with its speaker when
    // the list is sorted or reloaded and the rows move.
    QMap<unsigned int, unsigned int> m_identifyTimes;
    // The struct's flags have no default values, so the constructor has to set them before a
    // getter can read this member.
    QhsSummary m_qhsSummary;
    // Per tab: whether its device reports a problem, and whether it is locked.
    struct TabStatus {
        bool problem;
        bool locked;
    };
    // The index is the tab's QviUnitIDEnum value, so entry 3 belongs to the speakers. As with the
    // summary, the flags have no defaults of their own.
    TabStatus m_tabStatus[4];
    // The rack told to identify while "Identify" is held; none otherwise.
    uint32_t m_identifyTarget;
    // Being declared last, this member is destroyed first, while the list and the maps above still
    // exist. Keep it at the end if members are added.
    SlotSetupNotifier m_notifier;
};

}  // namespace TAVRIN

#endif

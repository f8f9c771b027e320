// The console's self-diagnosis view: a title bar over six pages (start,
// main list of a test type, sub-items of a category with the diagnosis
// log, measurement, fader inspection, fader calibration). It runs the
// catalogue's sub-commands one by one through the diagnostics framework,
// reads their results from the "Diagnostics" parameters and asks the
// operator where a step needs it.
#ifndef TAVRINGUI_DIAG_VIEW_DIAG_H
#define TAVRINGUI_DIAG_VIEW_DIAG_H

#include <cstdint>
#include <string>

#include <QMap>
#include <QString>
#include <QVariant>

#include "TavrinGUI/Diag/DiagData.h"
#include "TavrinGUI/Diag/DiagPopupCommon.h"
#include "TavrinGUI/Diag/DiagRequestQueue.h"
#include "UI/GUISystem/View.h"

class QTextBrowser;

namespace UIWidgets {
class PAButton;
class PALabel;
}  // namespace UIWidgets

namespace TAVRIN {

// The popups are held by pointer only, so their names are enough here; a source file that calls
// one includes that popup's own header, as the button code does for the confirm and message
// popups.
class Widget_DiagPopupConfirm;
class Widget_DiagPopupJudgment;
class Widget_DiagPopupMessage;

// The pages share one cursor array, one play mode and one page mode, so a page change has to leave
// all of these consistent. The button and panel methods that return unsigned int use 0 for done or
// nothing to do and 0x80000000 for a call they refuse, such as a null event or an invalid page
// mode.
class View_Diag : public UIWidgets::View {
    Q_OBJECT
public:
    // The values index m_selButton, so they must stay consecutive from 0 and VIEW_MODE_NUM must
    // stay last. A page added without raising VIEW_MODE_NUM would be refused by isInvalidViewMode
    // and would have no cursor of its own.
    enum ViewMode : uint32_t {
        VIEW_MODE_START = 0,
        VIEW_MODE_MAIN = 1,
        VIEW_MODE_SUB = 2,
        VIEW_MODE_MEASURE = 3,
        VIEW_MODE_FADER_IQC = 4,
        VIEW_MODE_FADER_CALIB = 5,
        VIEW_MODE_NUM = 6
    };
    // The numbers have gaps at 9, 11 and 12, so STATE_NUM is an upper limit and not a count: it is
    // 13 although ten states are named before it. Code that walks the range must expect values
    // without a name.
    enum State : uint32_t {
        STATE_IDLE = 0,
        STATE_STOPPED = 1,
        STATE_PAUSED = 2,
        STATE_NEXT_COMMAND = 3,
        STATE_WAIT_RESULT = 4,
        STATE_RESULT = 5,
        STATE_WAIT_JUDGMENT = 6,
        STATE_WAIT_OPERATION = 7,
        STATE_WAIT = 8,
        STATE_CATEGORY_END = 10,
        STATE_NUM = 13
    };
    // Decides what a start from the stopped transport resets. With PLAY_MODE_ALL all results are
    // cleared and the cursor returns to the version category; with PLAY_MODE_CATEGORY this happens
    // for the current category alone, unless the start comes from the main page. The value 2 has
    // no name.
    enum PlayMode : uint32_t { PLAY_MODE_ALL = 0, PLAY_MODE_CATEGORY = 1, PLAY_MODE_NUM = 3 };
    // The four fader positions come in pairs, the position first and its request one higher: 4 and
    // 5 for minus infinity, 6 and 7 for minus 20, 8 and 9 for 0 dB, 10 and 11 for plus 10. These
    // are the view's states and not the numbers written to kProgress: leaving the page writes 205,
    // which is no value of this enum, so a progress number must pass through
    // faderCalibProgressToState and must not be cast.
    enum StateFaderCalib : uint32_t {
        FADER_CALIB_IDLE = 0,
        FADER_CALIB_ENTER_REQUEST = 1,
        FADER_CALIB_READY = 2,
        FADER_CALIB_AD_START_REQUEST = 3,
        FADER_CALIB_AD_MINUS_INF = 4,
        FADER_CALIB_AD_MINUS_INF_REQUEST = 5,
        FADER_CALIB_AD_MINUS_20 = 6,
        FADER_CALIB_AD_MINUS_20_REQUEST = 7,
        FADER_CALIB_AD_0DB = 8,
        FADER_CALIB_AD_0DB_REQUEST = 9,
        FADER_CALIB_AD_PLUS_10 = 10,
        FADER_CALIB_AD_PLUS_10_REQUEST = 11,
        FADER_CALIB_AD_DONE = 12,
        FADER_CALIB_MOTOR_START_REQUEST = 13,
        FADER_CALIB_MOTOR_RUNNING = 14,
        FADER_CALIB_FINISHED = 15,
        FADER_CALIB_APPLY_REQUEST = 16,
        FADER_CALIB_APPLIED = 17,
        FADER_CALIB_EXIT = 18,
        FADER_CALIB_INVALID = 20
    };
    // As with calibration, states and progress numbers are separate ranges. Opening the inspection
    // page writes 211 and leaving it writes 250, while the states end at 10, so
    // faderIQCProgressToState has to translate between them.
    enum StateFaderIQC : uint32_t {
        FADER_IQC_IDLE = 0,
        FADER_IQC_ENTER_REQUEST = 1,
        FADER_IQC_READY = 2,
        FADER_IQC_START_REQUEST = 3,
        FADER_IQC_AGING = 4,
        FADER_IQC_POST_AGING = 5,
        FADER_IQC_TESTING = 6,
        FADER_IQC_END = 7,
        FADER_IQC_EXIT = 8,
        FADER_IQC_INVALID = 10
    };

    // A fresh object has product type 0 and empty strings, so its text members can be read before
    // anything has been filled in. The two arrays have four places, with valid indexes 0 to 3.
    struct ProductVersionInfo {
        uint32_t productType = 0;
        std::string productName;
        std::string bootVersion;
        std::string kernelVersion;
        std::string mainVersion;
        std::string sheetVersion;
        std::string picVersion;
        std::string pncVersion;
        std::string pnfdVersion[4];
        std::string haVersion[4];
        std::string faderIqcVersion;
    };

    // One table row describing a widget for one progress step. The fields have no default values,
    // so a row must spell out each of them. The title is a borrowed pointer: its text has to
    // outlive the row, as a string literal does.
    struct FaderCalibWidgetProp {
        uint32_t kind;
        bool visible;
        bool enabled;
        uint32_t tag;
        const char* title;
    };

    // Addresses the view writes and reads.
    static const char* const kTransport;
    // Both fader pages talk to the panel through this one address and differ only in the numbers.
    // Inspection enters with 211 and leaves with 250; calibration enters with 1 and leaves with
    // 205.
    static const char* const kProgress;
    static const char* const kCursorCategory;
    static const char* const kCursorCommand;
    // How long a step that runs in a view of its own may take, and how long
    // a fader request or the initialisation of all memories waits for its
    // answer before the view gives up.
    static constexpr unsigned int kViewStepTimeOutMs = 120000;
    // Ten seconds. For the request that opens a fader page the wait begins at m_panelTime, which
    // pressStartTag stamps right after writing the request.
    static constexpr unsigned int kPanelAnswerTimeOutMs = 10000;
    static constexpr unsigned int kInitializeTimeOutMs = 60000;

    View_Diag(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_Diag() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& args) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& args) override;
    unsigned modelValueChanged(unsigned int index, const ModelFramework::IModelData& data) override;
    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;

    // Class and pages.
    unsigned int getProductInfo();
    // Sets page, test type and category in one call. It is not enough to begin a test: openTest
    // follows it with the target and result initialisation, and the CLOSE button uses it alone to
    // go back to the start page.
    unsigned int setViewModeAndDiagTypeCategory(ViewMode mode, DiagData::DiagType type, DiagData::DiagCategory category);
    // Puts the cursor at the beginning of a category. stepTransport calls it before it writes the
    // running value to the transport, so that a run never begins from the cursor of the last one.
    unsigned int setInitCurrentCategory(DiagData::DiagCategory category);
    unsigned int initSelButton();
    unsigned int setVisibleTitleBarWidget(ViewMode mode, DiagData::DiagType type, DiagData::DiagCategory category);
    unsigned int setVisibleBaseWidget(ViewMode mode, DiagData::DiagType type, DiagData::DiagCategory category);
    unsigned int setBaseSubItemTitle(ViewMode mode, DiagData::DiagCategory category);
    unsigned int setBaseMainWidget(DiagData::DiagType type);
    unsigned int setBaseSubWidget(DiagData::DiagCategory category);
    static std::string getViewTitle(ViewMode mode, DiagData::DiagType type, DiagData::DiagCategory category);
    // Guards each use of a mode as an index into m_selButton. The parameter is unsigned, so a
    // negative number cast to it becomes very large and is refused too: 5 passes, while 6 and -1
    // do not.
    static bool isInvalidViewMode(uint32_t mode) { return mode >= VIEW_MODE_NUM; }

    // Targets, results and parameters.
    unsigned int setModelValue(unsigned int value, const QString& address);
    unsigned int getModelValue(unsigned int& value, const QString& address) const;
    // The category comes back through the reference and success through the return value. Callers
    // that drop the status preset the variable first, as pressToolBarButton does with the version
    // category, so that they never branch on an undefined value.
    unsigned int getModelCurrentCategory(DiagData::DiagCategory& category) const;
    unsigned int setModelCurrentCategory(DiagData::DiagCategory category);
    unsigned int setModelCurrentCategory(DiagData::DiagCategory category, unsigned int commandId);
    unsigned int setCurrentCategoryCommand(DiagData::DiagCategory category, int commandId);
    unsigned int setCurrentCategory(DiagData::DiagCategory category);
    unsigned int initCountCategoryAndSubCommand();
    unsigned int getCurrentCommandIndexFromCommandId(unsigned int& commandId) const;
    unsigned int setDiagCurrentCategoryCommandIndex(unsigned int commandId);
    bool isDiagTargetCommand() const;
    bool isProductTypeInvalidCommand(uint32_t type, unsigned int commandId) const;
    // First of the three preparations openTest makes, in this order: the categories of the test
    // type, then the command targets, then the command results. Only this one takes the test type.
    unsigned int initAllTargetCategory(DiagData::DiagType type);
    unsigned int initDiagCommandTarget(DiagData::DiagCategory category);
    unsigned int initAllDiagCommandTarget();
    // Clears one category, for a restart from its own page, where the results of the other
    // categories should remain. initAllDiagCommandResult is the counterpart for a full run.
    unsigned int initDiagCommandResult(DiagData::DiagCategory category);
    unsigned int initAllDiagCommandResult();
    // The main page's three selection buttons pass the flags 0, 1 and 2 here, from the tags 2, 3
    // and 5.
    unsigned int setMainSelectItemFlag(DiagData::DiagType type, int flag);
    unsigned int setSubSelectItemFlag(DiagData::DiagCategory category, DiagData::DiagType type, int flag);
    unsigned int getCategoryResult(DiagData::DiagCategory category) const;
    unsigned int setBaseMainCategoryResult(DiagData::DiagCategory category, unsigned int& result);
    unsigned int setBaseMainDiagResult(ViewMode mode);
    unsigned int setBaseSubItemResult(ViewMode mode, DiagData::DiagCategory category);
    unsigned int setBaseSubTitleResult(DiagData::DiagCategory category);
    unsigned int updateBaseSubAllItemResultWidget();
    unsigned int setDiagType(DiagData::DiagType type);
    static QString resultText(unsigned int result);

    // Version lines and painting.
    unsigned int updateVersionLabel();
    unsigned int updateVersionLabelRack();
    QString getMACAddress();
    QString getIPAddress();
    QString getDanteVersion() const;
    // The result can be null or a hidden button, so callers test both before they put the cursor
    // on it. Indexes run from 0 to getSelButtonNum(mode) - 1.
    UIWidgets::PAButton* getSelButton(unsigned int index, ViewMode mode) const;
    unsigned int getSelButtonNum(ViewMode mode) const;

    // Sequence.
    unsigned int diagSequenceAuto();
    unsigned int diagSequenceGUIDiagCommand();
    unsigned int modelValueChangedTotalAndSheet(unsigned int index, const ModelFramework::IModelData& data);
    unsigned int checkTagetCategory(unsigned int& result);
    unsigned int diagItemInc(unsigned int& flags);
    unsigned int setDiagSeqEnd(PlayMode mode, DiagData::DiagCategory category);
    unsigned int getCommandTimeOutValue(DiagData::DiagCategory category, unsigned int row) const;
    QString getPopupJudgmentMessage(DiagData::DiagCategory category, unsigned int row);
    QString getPopupAbortMessage(DiagData::DiagCategory category) const;
    State getDiagState() const { return m_diagState; }
    unsigned int setDiagState(State state);
    // Has to be set before the transport is started, since stepTransport reads it to decide how
    // much to reset. Opening a category page selects PLAY_MODE_CATEGORY, and a start from the main
    // page selects PLAY_MODE_ALL.
    unsigned int setPlayMode(PlayMode mode);
    PlayMode playMode() const { return m_playMode; }
    // For page changes where test type and category were settled beforehand, such as CLOSE going
    // from the sub-items back to the main list.
    unsigned int setViewMode(ViewMode mode);
    ViewMode viewMode() const { return m_viewMode; }
    DiagData::DiagType diagType() const { return m_diagType; }
    unsigned int setDisableWidgetUnderDiagPlay(bool disable);
    unsigned int setClickableBaseStart(bool clickable, unsigned int exceptTag);

    // Buttons and panel.
    unsigned int incDecSelButton(int delta, ViewMode mode, unsigned int count, UIWidgets::PAWidget* page);
    // Not a plain lookup: when it finds a button it also moves the page's cursor there. It looks
    // from the present cursor down to 0 first and only then upwards.
    UIWidgets::PAButton* findVisibleButton(ViewMode mode);
    // Serves press and release alike, with the flag telling which one is passed on to the button.
    unsigned int diagPanelButtonPressRelease(UIWidgets::HUIButtonEvent* event, bool press);
    // Gives 0 for an invalid mode, which is also the index of the first button, so the result
    // alone cannot show that the mode was wrong.
    unsigned int selButton(ViewMode mode) const { return isInvalidViewMode(mode) ? 0 : m_selButton[mode]; }

    // Fader pages.
    unsigned int constructBaseFaderIQC();
    unsigned int constructBaseFaderCalib();
    unsigned int initFaderIQCProgress();
    unsigned int initFaderCalibProgress();
    unsigned int modelValueChangedFaderIQC(unsigned int index, const ModelFramework::IModelData& data);
    unsigned int modelValueChangedFaderCalib(unsigned int index, const ModelFramework::IModelData& data);
    unsigned int setupFaderCalibWidget(unsigned int progress);
    unsigned int setupFaderIQCWidget(unsigned int progress);
    // Static because the translation needs no view object: the progress number goes in, the state
    // comes out through the reference, and the return value is left for the status.
    static unsigned int faderCalibProgressToState(unsigned int progress, StateFaderCalib& state);
    static unsigned int faderIQCProgressToState(unsigned int progress, StateFaderIQC& state);
    static unsigned int compensationProgressValue(unsigned int progress);
    static unsigned int faderCalibPercent(unsigned int progress);
    static const FaderCalibWidgetProp* getFaderCalibWidgetProp(unsigned int progress, unsigned int index);
    unsigned int setFaderCalibState(StateFaderCalib state);
    StateFaderCalib getFaderCalibState() const { return m_faderCalibState; }
    unsigned int setFaderIQCState(StateFaderIQC state);
    StateFaderIQC getFaderIQCState() const { return m_faderIQCState; }
    unsigned int setupFaderCalibStartButton(StateFaderCalib state);
    unsigned int setupFaderIQCStartButton(StateFaderIQC state);
    bool isFaderCalibFaderSelected() const;
    bool isFaderIQCFaderSelected() const;

    // What tests look at.
    Widget_DiagPopupMessage* popupNotice() const { return m_pPopupNotice; }
    Widget_DiagPopupMessage* popupOperation() const { return m_pPopupOperation; }
    // This popup and the confirm popup may be null, and the button code tests for that before
    // using them. The caller gets a borrowed pointer.
    Widget_DiagPopupMessage* popupMeasure() const { return m_pPopupMeasure; }
    Widget_DiagPopupJudgment* popupJudgment() const { return m_pPopupJudgment; }
    Widget_DiagPopupConfirm* popupConfirm() const { return m_pPopupConfirm; }
    QTextBrowser* diagLog() const { return m_pDiagLog; }
    UIWidgets::PAWidget* page(ViewMode mode) const;
    UIWidgets::PAWidget* titleBar() const { return m_pTitleBar; }
    const ProductVersionInfo& productInfo() const { return m_productInfo; }
    bool isAutoSequence() const { return m_isAutoSequence; }
    unsigned int transportRequest() const { return m_transportRequest; }
    int sequenceTimerId() const { return m_sequenceTimerId; }
    int versionTimerId() const { return m_versionTimerId; }
    // Runs one tick of a timer as Qt would.
    void tick(bool sequence);
    // Stops the view's own Qt timers while it stays open, for a caller that
    // runs the ticks itself (tick) on a clock of its own.
    void driveTicksManually();

public slots:
    // The paint slots return nothing, so they tell the caller whether the painting was taken over
    // through the returnConsumed reference.
    void paintAllBase(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintBaseMainButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintBaseSubButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintBaseSubItemButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintBaseFaderCalibLabel(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void pressToolBarButton(UIWidgets::PAButton* pButton);
    void pressBaseStartButton(UIWidgets::PAButton* pButton);
    // Shares pressStartTag with the slot above. The flag it passes makes the tags 3, 4, 9 and 10
    // do nothing, which are the HA and PNFD tests and the two fader pages.
    void pressBaseStartButtonRack(UIWidgets::PAButton* pButton);
    void pressBaseMainButton(UIWidgets::PAButton* pButton);
    void pressBaseSubButton(UIWidgets::PAButton* pButton);
    void pressBaseMeasureButton(UIWidgets::PAButton* pButton);
    void pressBaseFaderIQCButton(UIWidgets::PAButton* pButton);
    void pressBaseFaderCalibButton(UIWidgets::PAButton* pButton);
    void pressedFaderIQCButton(UIWidgets::PAButton* pButton);
    void slotPopupMessage(DiagPopupType type, uint32_t commandId);
    void slotPopupJudgmentResult(uint32_t result, uint32_t commandId);
    void slotPopupAbortResult(uint32_t result);
    void slotPopupConfirm(uint32_t result, uint32_t confirmType);
    void paintFaderIQCSelLabel(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintFaderIQCIsNgLabel(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    // Qt brings the ticks of each timer started on this object to this one handler, and the id in
    // the event tells them apart, which is why the view keeps both timer ids.
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned int constructBaseTitleBar();
    unsigned int constructBaseStart();
    unsigned int constructBaseStartRack();
    unsigned int constructBaseMain();
    unsigned int constructBaseSub();
    unsigned int constructBaseMeasure();
    UIWidgets::PAWidget* findPage(const char* name);
    // Takes the slot as a parameter because the two start page slots have the same signature, so
    // one routine can wire either of them.
    void connectStartPage(void (View_Diag::*slot)(UIWidgets::PAButton*));
    // Finds a page's child by its tag. Callers test the result for null before use. The template
    // is only declared here, so a T used in another source file must be instantiated somewhere or
    // the program will not link.
    template <class T>
    T* childOf(UIWidgets::PAWidget* page, unsigned int tag) const;
    void refresh();
    // With refreshNow false the caller has to call refresh itself. The HL12R test uses this
    // because it changes play mode, category and page once more before anything should be shown.
    unsigned int openTest(DiagData::DiagType type, DiagData::DiagCategory category, bool refreshNow);
    unsigned int pressStartTag(unsigned int tag, bool rack);
    // One button both starts and pauses: the transport goes from 0 to 1, from 1 to 2 and from 2
    // back to 1. Only the step out of 0 resets results and cursor.
    unsigned int stepTransport(bool fromMain);
    void stopTransport();
    unsigned int setBaseSubTitleResultText(const QString& text);
    void showPopup(QWidget* popup, bool focus);
    // The notice with an OK button.
    void showNotice(const QString& message);
    void retryRequests(unsigned int tries);
    // The operation message of the cursor's row with ABORT.
    void showOperation(DiagData::DiagCategory category, unsigned int commandId, bool focus);
    void updateDiagLog();
    void serveStop();
    void paintTransportButton(UIWidgets::PAWidget& widget, bool& returnConsumed, unsigned int stopTag,
                              unsigned int playTag);
    void paintSelectionFrame(UIWidgets::PAWidget& page);
    unsigned int refreshVersionLines(unsigned int pncKind);
    void checkWaits();
    // Leaving a fader page, by CLOSE or with the view, ends the panel's
    // tool: otherwise its motors run on with nobody watching.
    void leaveFaderPage();
    void cursorCheck(UIWidgets::PAWidget* page);
    unsigned int elapsed(unsigned int since) const;

    State m_diagState;
    StateFaderCalib m_faderCalibState;
    StateFaderIQC m_faderIQCState;
    bool m_isAutoSequence;
    int m_sequenceTimerId;
    int m_versionTimerId;
    // leaveFaderPage reads this to choose the number that ends the panel's tool, so it must still
    // name the old page when that method runs. Changing the page first would leave the tool
    // without its exit number.
    ViewMode m_viewMode;
    DiagData::DiagType m_diagType;
    PlayMode m_playMode;
    unsigned int m_transportRequest;
    unsigned int m_categoryIndex;
    unsigned int m_subCommandIndex;
    // Can be null; the panel's CLOSE key checks it before it looks for the button with tag 4.
    UIWidgets::PAWidget* m_pTitleBar;
    UIWidgets::PAWidget* m_pBaseStart;
    UIWidgets::PAWidget* m_pBaseMain;
    UIWidgets::PAWidget* m_pBaseSub;
    UIWidgets::PAWidget* m_pBaseMeasure;
    UIWidgets::PAWidget* m_pBaseFaderIQC;
    UIWidgets::PAWidget* m_pBaseFaderCalib;
    Widget_DiagPopupMessage* m_pPopupNotice;
    Widget_DiagPopupMessage* m_pPopupOperation;
    Widget_DiagPopupJudgment* m_pPopupJudgment;
    // One popup serves all measurements. Its text, command id, type and button title are set anew
    // for each press before it is shown.
    Widget_DiagPopupMessage* m_pPopupMeasure;
    Widget_DiagPopupConfirm* m_pPopupConfirm;
    QTextBrowser* m_pDiagLog;
    ProductVersionInfo m_productInfo;
    // Times on the toolkit's clock (UIWidgets::GUIClock).
    unsigned int m_commandTime;
    unsigned int m_categoryEndTime;
    bool m_isDiagLogChanged;
    // One cursor per page, so a page finds its old position again when it is reopened. The
    // sub-item page is the exception: opening it from the main list sets its cursor back to 0,
    // since other buttons may be visible for another category.
    unsigned int m_selButton[VIEW_MODE_NUM];
    // The command the cursor sent: only its result moves the sequence on.
    int m_runningCommandId;
    // Held by value, so the queue lives exactly as long as the view. Button handlers hand their
    // commands to it.
    DiagRequestQueue m_requests;
    bool m_confirmWaiting;
    unsigned int m_confirmTime;
    // A fader request waiting for the panel, with the time it was written.
    bool m_panelWaiting;
    // Means something only while m_panelWaiting is true. Leaving a page clears the flag and lets
    // the old time stand; the next fader request writes a new one.
    unsigned int m_panelTime;
};

}  // namespace TAVRIN

#endif

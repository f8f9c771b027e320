// The diagnosis sequence of the self-diagnosis view: the 300 ms tick, the
// automatic run over the target sub-commands, results, time-outs, operator
// pop-ups, the transport and the log pane.
#include "TavrinGUI/Diag/View_Diag.h"

#include <vector>

#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QTimerEvent>

#include "ModelFramework/IModelData.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinFactoryPresetOperator.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Diag/Widget_DiagPopupConfirm.h"
#include "TavrinGUI/Diag/Widget_DiagPopupJudgment.h"
#include "TavrinGUI/Diag/Widget_DiagPopupMessage.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/GUIClock.h"
#include "UI/GUIWidget/PAButton.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

namespace {

// Shared by all instances of the view and kept off the stack; its text is used only in
// updateDiagLog, directly after being filled.
char s_diagLogText[4096];

// Bits that diagItemInc reports to diagSequenceAuto. They can come together: a step into the next
// category gives 0x1001, next category and next command.
const unsigned int kFlagNextCommand = 0x1;
const unsigned int kFlagNextCategory = 0x1000;
const unsigned int kFlagEnd = 0x1000000;
const unsigned int kCategoryPauseMs = 1500;
const int kHL12RInit = 100;
// With kRetryMs between the tries, 100 tries keep sending for about 10 seconds after the view has
// closed.
const unsigned int kCloseRetries = 100;
const int kRetryMs = 100;

using DiagFramework::DiagAccessor;

}  // namespace

void View_Diag::tick(bool sequence)
{
    // A hand-made event takes the same path as a real timer tick, and also works with the negated
    // ids that driveTicksManually leaves behind. After a close the id is 0 and timerEvent returns
    // at once.
    QTimerEvent event(sequence ? m_sequenceTimerId : m_versionTimerId);
    timerEvent(&event);
}

// Stops the real timers but keeps their ids recognisable: 7 becomes -7, which Qt will not deliver,
// while tick still matches it. A second call finds no positive id and changes nothing.
void View_Diag::driveTicksManually()
{
    for (int* id : {&m_sequenceTimerId, &m_versionTimerId}) {
        if (*id > 0) {
            killTimer(*id);
            *id = -*id;
        }
    }
}

void View_Diag::timerEvent(QTimerEvent* event)
{
    // Closed timers have id 0, so without this test a hand-made event with id 0 would match them
    // and run the sequence on a closed view.
    if (event->timerId() == 0) {
        return;
    }
    if (event->timerId() == m_sequenceTimerId) {
        // Unsent requests and the two waits are served in every view mode, the fader pages
        // included; the sequence itself moves only on the start, main and sub pages.
        m_requests.flush();
        checkWaits();
        if (m_viewMode == VIEW_MODE_START || m_viewMode == VIEW_MODE_MAIN || m_viewMode == VIEW_MODE_SUB) {
            (void)(m_isAutoSequence ? diagSequenceAuto() : diagSequenceGUIDiagCommand());
        }
    } else if (event->timerId() == m_versionTimerId && m_viewMode == VIEW_MODE_START) {
        (void)(DiagData::isDOVavu(m_productInfo.productType) ? updateVersionLabelRack() : updateVersionLabel());
    }
}

unsigned int View_Diag::diagSequenceGUIDiagCommand()
{
    return 0;
}

unsigned int View_Diag::setDiagState(State state)
{
    // The cast turns a negative value into a very large one, so one comparison refuses both ends.
    // A refused state leaves the current one in place.
    if (static_cast<uint32_t>(state) > 12) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }
    m_diagState = state;
    return 0;
}

unsigned int View_Diag::setPlayMode(PlayMode mode)
{
    if (static_cast<uint32_t>(mode) > 2) {
        return 0x80000000u;
    }
    m_playMode = mode;
    return 0;
}

unsigned int View_Diag::setViewMode(ViewMode mode)
{
    if (isInvalidViewMode(mode)) {
        return 0x80000000u;
    }
    m_viewMode = mode;
    return 0;
}

// The transport handler turns the title bar's button 4 off while a run plays or pauses and on
// again when it stops.
unsigned int View_Diag::setDisableWidgetUnderDiagPlay(bool disable)
{
    UIWidgets::PAButton* close = childOf<UIWidgets::PAButton>(m_pTitleBar, 4);
    if (close == nullptr) {
        return 0x80000000u;
    }
    close->setEnabled(!disable);
    return 0;
}

unsigned int View_Diag::setClickableBaseStart(bool clickable, unsigned int exceptTag)
{
    if (m_pBaseStart == nullptr) {
        return 0x80000000u;
    }
    for (QObject* object : m_pBaseStart->children()) {
        UIWidgets::PAWidget* child = qobject_cast<UIWidgets::PAWidget*>(object);
        if (child == nullptr) {
            return 0x80000000u;
        }
        UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(child);
        // Only buttons tagged 1 to 11 are touched. An exceptTag outside that range, such as the
        // 1000 passed by eventNotification, spares none of them.
        if (button == nullptr || child->tag() < 1 || child->tag() > 11 || child->tag() == exceptTag) {
            continue;
        }
        if (!clickable) {
            button->cancel();
        }
        button->setClickable(clickable);
    }
    return 0;
}

unsigned int View_Diag::getCommandTimeOutValue(DiagData::DiagCategory category, unsigned int row) const
{
    // The value is in milliseconds: diagSequenceAuto compares it with elapsed time and divides it
    // by 1000 for the message in seconds.
    return static_cast<unsigned int>(DiagData::getDiagSubTimeOutValue(category, row));
}

QString View_Diag::getPopupJudgmentMessage(DiagData::DiagCategory category, unsigned int row)
{
    if (DiagData::isInvalidDiagCategory(category)) {
        return QStringLiteral("???");
    }
    const DiagData::DiagSubCommand* rows = DiagData::getDiagSubCmdData(category);
    if (rows == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return QStringLiteral("???");
    }
    if (row >= DiagData::getDiagSubCmdNum(category)) {
        return QString();
    }
    if (rows[row].message == nullptr) {
        return QStringLiteral("???");
    }
    const QString message = QString::fromLatin1(rows[row].message);
    if (category != DiagData::DIAG_CATEGORY_VERSION) {
        return message;
    }
    (void)getProductInfo();
    std::string value = "???";
    switch (rows[row].commandId) {
    case 0:
        value = m_productInfo.bootVersion;
        break;
    case 1:
        value = m_productInfo.kernelVersion;
        break;
    case 2:
        value = m_productInfo.mainVersion;
        break;
    case 3:
        // With a sheet version of "12" the question ends in "12 hex ?".
        value = m_productInfo.sheetVersion + " hex";
        break;
    case 4:
        value = m_productInfo.picVersion;
        break;
    case 5:
        value = m_productInfo.pncVersion;
        break;
    case 6:
        value = m_productInfo.pnfdVersion[3];
        break;
    case 7:
        value = m_productInfo.haVersion[3];
        break;
    case 9:
        // This row returns the bare product name, without the row's text or the question mark.
        return QString::fromStdString(TavrinProductInfo::getInstance().productName(TavrinProductInfo::GET_SUGGESTED));
    default:
        break;
    }
    return message + QString::fromStdString(value) + QStringLiteral(" ?");
}

// Unlike the judgment text, this one takes its row from m_subCommandIndex, so it has to be asked
// for before diagItemInc moves the index on.
QString View_Diag::getPopupAbortMessage(DiagData::DiagCategory category) const
{
    if (DiagData::isInvalidDiagCategory(category)) {
        return QStringLiteral("???");
    }
    const DiagData::DiagSubCommand* rows = DiagData::getDiagSubCmdData(category);
    if (rows == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return QStringLiteral("???");
    }
    if (m_subCommandIndex >= DiagData::getDiagSubCmdNum(category)) {
        return QString();
    }
    return rows[m_subCommandIndex].message != nullptr ? QString::fromLatin1(rows[m_subCommandIndex].message)
                                                      : QStringLiteral("???");
}

// Finds the next category selected for a full run. The result is 0 when the current one is
// selected, 1 when the position has moved to a later one, and 2 when none is left; the return
// value reports only failed model reads.
unsigned int View_Diag::checkTagetCategory(unsigned int& result)
{
    result = 0;
    DiagData::DiagCategory category = DiagData::DIAG_CATEGORY_VERSION;
    unsigned int target = 0;
    unsigned int commandId = 0;
    unsigned int failed = getModelCurrentCategory(category);
    failed |= getModelValue(target, QStringLiteral("/Diagnostics/Control:0/TargetCategory:%1:0").arg(category));
    failed |= getCurrentCommandIndexFromCommandId(commandId);
    if (failed != 0) {
        return failed;
    }
    // A value of 2 marks a category that is to be run.
    if (target == 2) {
        return 0;
    }
    // Reads a category and, if it is not selected, moves the position and the model on by one.
    // With the position at 3 and only 5 selected, passes 3 and 4 advance it to 5 and pass 5
    // returns 1, at that category's first row.
    for (int32_t i = category; i <= 15; ++i) {
        // Starting from 0 makes a failed read count as not selected.
        unsigned int value = 0;
        (void)getModelValue(value, QStringLiteral("/Diagnostics/Control:0/TargetCategory:%1:0").arg(i));
        if (value == 2) {
            result = 1;
            return 0;
        }
        m_subCommandIndex = 0;
        ++m_categoryIndex;
        if (m_categoryIndex > 15) {
            result = 2;
            return 0;
        }
        const DiagData::DiagCategory next = static_cast<DiagData::DiagCategory>(m_categoryIndex);
        (void)setModelCurrentCategory(next, static_cast<unsigned int>(DiagData::getDiagSubCmdDataCommandId(next, 0)));
    }
    return 0;
}

// Moves to the next row, or to the first row of the next category, and tells the caller through
// flags, which it must have cleared. With three rows, index 1 becomes 2 with the next-command bit;
// index 2 becomes 0 and the category goes up by one.
unsigned int View_Diag::diagItemInc(unsigned int& flags)
{
    DiagData::DiagCategory category = DiagData::DIAG_CATEGORY_VERSION;
    unsigned int commandId = 0;
    if (getModelCurrentCategory(category) != 0 || getCurrentCommandIndexFromCommandId(commandId) != 0) {
        return 0x80000000u;
    }
    const unsigned int rows = DiagData::getDiagSubCmdNum(category);
    // Adding on the left keeps an empty category correct: rows - 1 would wrap round to a huge
    // unsigned number when rows is 0.
    if (m_subCommandIndex + 1 < rows) {
        ++m_subCommandIndex;
    } else {
        m_subCommandIndex = 0;
        ++m_categoryIndex;
        // A run of a single category ends here instead of entering the next one.
        if (m_playMode == PLAY_MODE_CATEGORY || m_categoryIndex > 15) {
            flags |= kFlagEnd;
            return 0;
        }
        flags |= kFlagNextCategory;
        category = static_cast<DiagData::DiagCategory>(m_categoryIndex);
        // Category 15 sets the next-category bit and the end bit together, so a caller has to test
        // the end bit first.
        if (m_categoryIndex > 14) {
            flags |= kFlagEnd;
            return 0;
        }
    }
    const int32_t id = DiagData::getDiagSubCmdDataCommandId(category, m_subCommandIndex);
    // An invalid id at the new position ends the run, rather than sending a command that does not
    // exist.
    if (DiagData::isInvalidDiagSeqCommandId(id)) {
        flags |= kFlagEnd;
        return 0;
    }
    flags |= kFlagNextCommand;
    (void)setCurrentCategoryCommand(category, id);
    return 0;
}

// The results are combined with OR, so each step is carried out even if one before it failed.
unsigned int View_Diag::setDiagSeqEnd(PlayMode mode, DiagData::DiagCategory category)
{
    unsigned int result = setDiagState(STATE_STOPPED);
    if (mode != PLAY_MODE_ALL) {
        result |= setInitCurrentCategory(category);
    } else {
        // After a full run the position goes back to the first version row and the main page
        // returns; other modes reset within their category.
        result |= setCurrentCategoryCommand(DiagData::DIAG_CATEGORY_VERSION, 0);
        result |= setViewMode(VIEW_MODE_MAIN);
    }
    // Written last, when the state is already stopped: once this value comes back as a model
    // change, serveStop finds nothing left to stop and the close button is enabled again.
    result |= setModelValue(0, QLatin1String(kTransport));
    return result;
}

// Pass false for focus when the step runs in a view of its own, which needs the keys and the
// encoder for itself.
void View_Diag::showOperation(DiagData::DiagCategory category, unsigned int commandId, bool focus)
{
    if (m_pPopupOperation == nullptr) {
        return;
    }
    (void)m_pPopupOperation->setMessage(getPopupAbortMessage(category));
    (void)m_pPopupOperation->setCommandId(commandId);
    (void)m_pPopupOperation->setPopupType(DIAG_POPUP_ABORT);
    (void)m_pPopupOperation->setButton1Title(QStringLiteral("ABORT"));
    showPopup(m_pPopupOperation, focus);
}

void View_Diag::updateDiagLog()
{
    const unsigned int copied = DiagAccessor::getDiagLog(s_diagLogText, sizeof(s_diagLogText));
    // With nothing copied the pane keeps its present text instead of going blank.
    if (copied == 0 || m_pDiagLog == nullptr) {
        return;
    }
    m_pDiagLog->clear();
    // fromLatin1 reads up to the first zero byte, so getDiagLog has to terminate the text within
    // the buffer.
    m_pDiagLog->setText(QString::fromLatin1(s_diagLogText));
    // Scrolls to the end, where the newest lines are.
    m_pDiagLog->moveCursor(QTextCursor::End, QTextCursor::MoveAnchor);
    m_pDiagLog->update();
}

// Carries out one step of the run, normally once per tick. STATE_NEXT_COMMAND sends a command and
// picks a waiting state, the model change or the operator's answer leads to STATE_RESULT, and that
// state books the result and advances. A wait for judgment or operation has no time limit here; it
// ends through the pop-up slots or a reported result.
unsigned int View_Diag::diagSequenceAuto()
{
    DiagData::DiagCategory category = DiagData::DIAG_CATEGORY_VERSION;
    if (getModelCurrentCategory(category) != 0 || DiagData::getDiagSubCmdData(category) == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }
    const int32_t seqType = DiagData::getDiagSubSeqType(category, m_subCommandIndex);
    switch (m_diagState) {
    case STATE_STOPPED:
        m_transportRequest = 0;
        // Clearing this flag keeps later ticks out of this method until a transport value of 1
        // sets it again.
        m_isAutoSequence = false;
        break;
    // The run stays here until a new transport value arrives, refreshing the result display at
    // each tick.
    case STATE_PAUSED:
        m_transportRequest = 0;
        (void)setBaseSubItemResult(m_viewMode, category);
        (void)updateBaseSubAllItemResultWidget();
        break;
    case STATE_NEXT_COMMAND: {
        unsigned int commandId = 0;
        (void)getCurrentCommandIndexFromCommandId(commandId);
        // Only a full run looks for selected categories; the other modes stay in the category they
        // were started in.
        if (m_playMode == PLAY_MODE_ALL) {
            unsigned int where = 0;
            const unsigned int rc = checkTagetCategory(where);
            if (rc != 0 || where == 2) {
                (void)setDiagSeqEnd(m_playMode, category);
                refresh();
                return 0;
            }
            if (where == 1) {
                (void)setDiagState(STATE_CATEGORY_END);
                // category and seqType were read for the old category. Leaving through the pause
                // makes the next command start with both read afresh.
                m_categoryEndTime = UIWidgets::GUIClock::now();
                refresh();
                return 0;
            }
            (void)getCurrentCommandIndexFromCommandId(commandId);
        }
        const char* name = DiagAccessor::getCommandName(static_cast<int>(commandId));
        if (name == nullptr) {
            // A command without a name cannot be sent; going to STATE_RESULT lets the run continue
            // with the next row.
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
            (void)setDiagState(STATE_RESULT);
            return 0x80000000u;
        }
        if (!isDiagTargetCommand()) {
            (void)setDiagState(STATE_RESULT);
            dbgPrintf("[i] Skip command:%s\n", name);
            // Books the skipped row at once instead of at the next tick. The nested call goes no
            // deeper, because STATE_RESULT does not tick again.
            tick(true);
            return 0;
        }
        (void)setDiagCurrentCategoryCommandIndex(commandId);
        // Set before the request goes out, because modelValueChangedTotalAndSheet accepts only an
        // answer that carries this id.
        m_runningCommandId = static_cast<int>(commandId);
        (void)m_requests.request(name);
        dbgPrintf("[i] Command:%s\n", name);
        switch (seqType) {
        case DiagData::DIAG_SEQ_JUDGMENT:
            if (m_pPopupJudgment != nullptr) {
                (void)m_pPopupJudgment->setCommandId(commandId);
                (void)m_pPopupJudgment->setMessage(getPopupJudgmentMessage(category, m_subCommandIndex));
                showPopup(m_pPopupJudgment, true);
            }
            (void)setDiagState(STATE_WAIT_JUDGMENT);
            break;
        case DiagData::DIAG_SEQ_OPERATION:
            showOperation(category, commandId, true);
            (void)setDiagState(STATE_WAIT_OPERATION);
            break;
        case DiagData::DIAG_SEQ_WAIT:
            (void)setDiagState(STATE_WAIT);
            break;
        case DiagData::DIAG_SEQ_VIEW:
            // The test runs in a view of its own above this one; this view
            // keeps an ABORT ready behind it and a time-out of its own.
            showOperation(category, commandId, false);
            (void)setDiagState(STATE_WAIT_RESULT);
            m_commandTime = UIWidgets::GUIClock::now();
            break;
        default:
            (void)setDiagState(STATE_WAIT_RESULT);
            m_commandTime = UIWidgets::GUIClock::now();
            break;
        }
        // This command gets a notice without a button while it runs; STATE_RESULT takes it down
        // again.
        if (commandId == kHL12RInit && m_pPopupNotice != nullptr) {
            (void)m_pPopupNotice->setMessage(QStringLiteral("HL12-R initializing..."));
            (void)m_pPopupNotice->setPopupType(DIAG_POPUP_NO_BUTTON);
            showPopup(m_pPopupNotice, false);
        }
        m_isDiagLogChanged = true;
        break;
    }
    case STATE_WAIT_RESULT:
        if (m_transportRequest == 2) {
            // Restarting the clock at each tick of a pending pause keeps the paused time out of
            // the limit; after playing again the command has its full time.
            m_commandTime = UIWidgets::GUIClock::now();
        } else if (m_transportRequest == 1) {
            (void)setDiagState(STATE_STOPPED);
            m_isDiagLogChanged = true;
        } else {
            const unsigned int limit = seqType == DiagData::DIAG_SEQ_VIEW
                                           ? kViewStepTimeOutMs
                                           : getCommandTimeOutValue(category, m_subCommandIndex);
            // The running id is dropped so that a late answer is ignored. The state is not changed
            // here: the transport 0 written below comes back as a model change, and serveStop then
            // leads to STATE_STOPPED. A limit of 30000 is shown as 30sec.
            if (elapsed(m_commandTime) > limit) {
                (void)m_requests.request("ABORT");
                m_runningCommandId = -1;
                if (m_pPopupOperation != nullptr) {
                    m_pPopupOperation->hide();
                }
                if (m_pPopupNotice != nullptr) {
                    (void)m_pPopupNotice->setMessage(
                        QStringLiteral("Replay Time Out! (%1sec)").arg(limit / 1000));
                    (void)m_pPopupNotice->setPopupType(DIAG_POPUP_ABORT);
                    showPopup(m_pPopupNotice, true);
                }
                (void)setModelValue(0, QLatin1String(kTransport));
                m_isDiagLogChanged = true;
            }
        }
        break;
    case STATE_RESULT:
        // Pause and stop are served before the result is booked. Playing on after a pause returns
        // to this state, so the finished row is booked and the position moves on just once.
        if (m_transportRequest == 2) {
            (void)setDiagState(STATE_PAUSED);
            m_isDiagLogChanged = true;
        } else if (m_transportRequest == 1) {
            (void)setDiagState(STATE_STOPPED);
            m_isDiagLogChanged = true;
        } else {
            // Read before diagItemInc moves the position, since the notice belongs to the command
            // that has just finished.
            unsigned int commandId = 0;
            (void)getCurrentCommandIndexFromCommandId(commandId);
            if (commandId == kHL12RInit && m_pPopupNotice != nullptr) {
                (void)m_pPopupNotice->setMessage(QStringLiteral("HL12-R initializing..."));
                m_pPopupNotice->hide();
                setFocus();
            }
            (void)setDiagState(STATE_NEXT_COMMAND);
            (void)setBaseSubItemResult(m_viewMode, category);
            (void)updateBaseSubAllItemResultWidget();
            (void)setBaseSubTitleResult(category);
            // The result had to be booked above, while the position still named the finished row.
            // STATE_NEXT_COMMAND is only the default by now; the end of the run or of a category
            // replaces it below.
            unsigned int flags = 0;
            (void)diagItemInc(flags);
            // Tested first, because the last step can carry the end bit and the next-category bit
            // together.
            if ((flags & kFlagEnd) != 0) {
                (void)setDiagSeqEnd(m_playMode, category);
                refresh();
            } else if ((flags & kFlagNextCategory) != 0) {
                (void)setDiagState(STATE_CATEGORY_END);
                m_categoryEndTime = UIWidgets::GUIClock::now();
            }
            m_isDiagLogChanged = true;
        }
        break;
    case STATE_CATEGORY_END:
        // Leaves the category's result on screen for at least 1500 ms; the run goes on at the
        // first tick after that.
        if (elapsed(m_categoryEndTime) > kCategoryPauseMs) {
            (void)setDiagState(STATE_NEXT_COMMAND);
            (void)setBaseSubTitleResult(category);
            refresh();
        }
        break;
    default:
        break;
    }
    // However many changes set the flag, the log is fetched at most once in this call.
    if (m_isDiagLogChanged) {
        updateDiagLog();
    }
    m_isDiagLogChanged = false;
    return 0;
}

// A stop is served as soon as it is written, not only at the next tick; a
// step waiting for the operator still waits for the answer.
void View_Diag::serveStop()
{
    // The waits for judgment and operation are missing on purpose. The request stays at 1, and
    // diagSequenceAuto stops the run once the answer has led to STATE_WAIT_RESULT or STATE_RESULT.
    if (m_diagState == STATE_WAIT_RESULT || m_diagState == STATE_RESULT || m_diagState == STATE_NEXT_COMMAND ||
        m_diagState == STATE_CATEGORY_END) {
        if (m_diagState == STATE_WAIT_RESULT && m_pPopupOperation != nullptr) {
            m_pPopupOperation->hide();
        }
        (void)setDiagState(STATE_STOPPED);
        // An answer still on its way to the stopped command no longer matches and is dropped.
        m_runningCommandId = -1;
        m_isDiagLogChanged = true;
    }
}

// Handles index 0 as command results and index 1 as the transport: 1 plays, 2 pauses, 0 stops. It
// mostly records a request or a new state, which diagSequenceAuto then acts on.
unsigned int View_Diag::modelValueChangedTotalAndSheet(unsigned int index, const ModelFramework::IModelData& data)
{
    if (index == 0) {
        if (m_diagState != STATE_WAIT_RESULT && m_diagState != STATE_WAIT_OPERATION &&
            m_diagState != STATE_WAIT_JUDGMENT) {
            return 0;
        }
        // Only the finished result of the command this view sent moves the
        // sequence on: a late answer to an aborted or timed-out command, or
        // the framework clearing a result at a start, does not.
        std::vector<unsigned int> channels;
        if (data.chVector(channels) != 0 || channels.empty() ||
            static_cast<int>(channels[0]) != m_runningCommandId) {
            return 0;
        }
        const unsigned int result = data.value(false, nullptr, nullptr).toUInt32();
        // Only 1 and 2 are finished results; any other value, such as a cleared one, leaves the
        // step waiting.
        if (result != 1 && result != 2) {
            return 0;
        }
        if (m_pPopupOperation != nullptr &&
            (m_diagState == STATE_WAIT_OPERATION || m_diagState == STATE_WAIT_RESULT)) {
            m_pPopupOperation->hide();
        }
        // The result came without the operator's answer, so the question has to go before it can
        // be answered for a step that is over.
        if (m_diagState == STATE_WAIT_JUDGMENT && m_pPopupJudgment != nullptr) {
            m_pPopupJudgment->hide();
        }
        m_runningCommandId = -1;
        (void)setDiagState(STATE_RESULT);
        return 0;
    }
    if (index != 1) {
        return 0;
    }
    const unsigned int transport = data.value(false, nullptr, nullptr).toUInt32();
    if (transport == 1) {
        // Playing again takes back a pause not yet served: a command still
        // running is waited for, not sent a second time.
        const bool pausePending = m_transportRequest == 2;
        m_transportRequest = 0;
        // The paused command already has its result, so the run resumes by booking it rather than
        // by sending the command again.
        if (m_diagState == STATE_PAUSED) {
            (void)setDiagState(STATE_RESULT);
        } else if (pausePending && m_diagState == STATE_WAIT_RESULT) {
            // keeps waiting for the running command
        } else {
            (void)setDiagState(STATE_NEXT_COMMAND);
            if (m_viewMode == VIEW_MODE_MAIN) {
                (void)setViewMode(VIEW_MODE_SUB);
                refresh();
            }
        }
        (void)setDisableWidgetUnderDiagPlay(true);
        m_isAutoSequence = true;
    } else if (transport == 2) {
        // A pause is only noted here. A running command may finish first, and the run halts when
        // STATE_RESULT sees the request.
        m_transportRequest = 2;
        (void)setDisableWidgetUnderDiagPlay(true);
    } else if (transport == 0) {
        // serveStop does not cover STATE_PAUSED. Going through STATE_RESULT lets the call below
        // stop a paused run at once.
        if (m_diagState == STATE_PAUSED) {
            (void)setDiagState(STATE_RESULT);
        }
        m_transportRequest = 1;
        serveStop();
        (void)setDisableWidgetUnderDiagPlay(false);
    }
    return 0;
}


// The base class sees the change first and its result is returned. The same index then goes to the
// handler of the current page, so its meaning depends on the view mode; the start page handles
// none.
unsigned View_Diag::modelValueChanged(unsigned int index, const ModelFramework::IModelData& data)
{
    const unsigned result = UIWidgets::PAWidget::modelValueChanged(index, data);
    switch (m_viewMode) {
    case VIEW_MODE_MAIN:
    case VIEW_MODE_SUB:
        (void)modelValueChangedTotalAndSheet(index, data);
        break;
    case VIEW_MODE_FADER_IQC:
        (void)modelValueChangedFaderIQC(index, data);
        break;
    case VIEW_MODE_FADER_CALIB:
        (void)modelValueChangedFaderCalib(index, data);
        break;
    default:
        break;
    }
    return result;
}

// The click does not finish the step. It sends the verdict and waits for it to come back as a
// model change, which moves the run on. An id without a name changes nothing.
void View_Diag::slotPopupJudgmentResult(uint32_t result, uint32_t commandId)
{
    const char* name = DiagAccessor::getCommandName(static_cast<int>(commandId));
    if (name == nullptr) {
        return;
    }
    (void)m_requests.judge(name, result != 0 ? DiagFramework::DIAG_RESULT_PASS : DiagFramework::DIAG_RESULT_FAIL);
    (void)setDiagState(STATE_WAIT_RESULT);
    // Counting starts with the answer, so the time the operator took to decide does not use up the
    // limit.
    m_commandTime = UIWidgets::GUIClock::now();
    m_isDiagLogChanged = true;
    dbgPrintf("[i] Command:%s !\n", name);
}

void View_Diag::slotPopupMessage(DiagPopupType type, uint32_t commandId)
{
    // An abort ends the current step and not the run: from STATE_RESULT the sequence goes on to
    // the next row, unless a pause or stop is pending.
    if (type == DIAG_POPUP_ABORT) {
        (void)m_requests.request("ABORT");
        m_runningCommandId = -1;
        (void)setDiagState(STATE_RESULT);
        // A test page of the step may still be open above this view.
        for (const char* view : {"View_DiagLcd", "View_DiagTouch"}) {
            (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerDiagUpper"), QLatin1String(view), true);
        }
    } else if (type == DIAG_POPUP_BREAK) {
        (void)m_requests.judge(DiagAccessor::getCommandName(static_cast<int>(commandId)),
                               DiagFramework::DIAG_RESULT_PASS);
        (void)setDisableWidgetUnderDiagPlay(false);
    }
    m_isDiagLogChanged = true;
}

void View_Diag::slotPopupAbortResult(uint32_t)
{
    (void)m_requests.request("ABORT");
    (void)setDiagState(STATE_RESULT);
    m_isDiagLogChanged = true;
}

void View_Diag::slotPopupConfirm(uint32_t result, uint32_t confirmType)
{
    // Anything but a confirmed request to initialize all memories is ignored.
    if (result != 1 || confirmType != Widget_DiagPopupConfirm::kConfirmInitAllMemory) {
        return;
    }
    if (TavrinFactoryPresetOperator::initializeAllMemories() != 0) {
        // The request did not go out: say so and let the operator try again.
        if (m_pPopupConfirm != nullptr) {
            (void)m_pPopupConfirm->setMessage(QStringLiteral("Initializing failed.\nTry again?"));
        }
        m_confirmWaiting = false;
        return;
    }
    // The pop-up stays open during this wait, which ends with the "InitializeAllMemories"
    // notification or, failing that, in checkWaits.
    m_confirmWaiting = true;
    m_confirmTime = UIWidgets::GUIClock::now();
}

void View_Diag::showNotice(const QString& message)
{
    if (m_pPopupNotice == nullptr) {
        return;
    }
    (void)m_pPopupNotice->setMessage(message);
    (void)m_pPopupNotice->setPopupType(DIAG_POPUP_OK);
    (void)m_pPopupNotice->setButton1Title(QStringLiteral("OK"));
    showPopup(m_pPopupNotice, true);
}

// Ends waits whose answer did not come in time. Each flag is cleared before its notice is shown,
// so the message appears once and not at every tick.
void View_Diag::checkWaits()
{
    if (m_confirmWaiting && elapsed(m_confirmTime) > kInitializeTimeOutMs) {
        m_confirmWaiting = false;
        // The buttons are enabled again before hiding, so that the pop-up can be used the next
        // time it is shown.
        if (m_pPopupConfirm != nullptr) {
            (void)m_pPopupConfirm->setDisableAllButton(false);
            m_pPopupConfirm->hide();
        }
        showNotice(QStringLiteral("Initializing did not finish."));
    }
    if (m_panelWaiting && elapsed(m_panelTime) > kPanelAnswerTimeOutMs) {
        m_panelWaiting = false;
        const bool inspection = m_viewMode == VIEW_MODE_FADER_IQC;
        // If the operator has left the fader pages meanwhile, the wait is dropped without a
        // message.
        if (inspection || m_viewMode == VIEW_MODE_FADER_CALIB) {
            (void)setModelValue(inspection ? 212u : 2u, QLatin1String(kProgress));
            showNotice(QStringLiteral("No answer from the panel."));
        }
    }
}

// Without the tick (the view is closed) what the diag thread's ring could
// not take is sent again from the event loop, as long as a sending thread
// would have waited, never blocking it.
void View_Diag::retryRequests(unsigned int tries)
{
    m_requests.flush();
    // Stops when nothing is left to send, when the tries are used up, or when the view is open
    // again and its tick does the flushing.
    if (m_requests.empty() || tries == 0 || m_sequenceTimerId > 0) {
        return;
    }
    // Passing this as the context makes Qt drop the call if the view is destroyed before it is
    // due.
    QTimer::singleShot(kRetryMs, this, [this, tries] { retryRequests(tries - 1); });
}

jerr_t View_Diag::eventClose()
{
    (void)UIWidgets::View::eventClose();
    clearFocus();
    leaveFaderPage();
    // The ids have to be reset before the retries start, because retryRequests gives up while the
    // tick has a positive id. Negated ids were killed earlier and only need clearing.
    for (int* id : {&m_sequenceTimerId, &m_versionTimerId}) {
        if (*id > 0) {
            killTimer(*id);
        }
        *id = 0;
    }
    (void)m_requests.request("DIAG_END");
    retryRequests(kCloseRetries);
    return 0;
}

jerr_t View_Diag::eventNotification(const QMap<QString, QVariant>& args)
{
    const jerr_t result = UIWidgets::View::eventNotification(args);
    const QVariant viewEvent = args.value(QStringLiteral("_View_Event"));
    // Any notification makes the start page's buttons clickable again, since 1000 matches none of
    // their tags.
    if (m_viewMode == VIEW_MODE_START) {
        (void)setClickableBaseStart(true, 1000);
    }
    if ((m_viewMode == VIEW_MODE_START || m_viewMode == VIEW_MODE_MAIN || m_viewMode == VIEW_MODE_SUB) &&
        viewEvent == QVariant(QStringLiteral("InitializeAllMemories"))) {
        // Cleared first, so that checkWaits cannot report a time-out for an initialization that
        // has finished.
        m_confirmWaiting = false;
        if (m_pPopupConfirm != nullptr) {
            (void)m_pPopupConfirm->setDisableAllButton(false);
            m_pPopupConfirm->hide();
            setFocus();
        }
        if (m_pPopupNotice != nullptr) {
            (void)m_pPopupNotice->setMessage(QStringLiteral("Initializing was completed."));
            (void)m_pPopupNotice->setPopupType(DIAG_POPUP_OK);
            showPopup(m_pPopupNotice, true);
        }
    }
    if (m_viewMode == VIEW_MODE_FADER_CALIB && viewEvent == QVariant(QStringLiteral("BackupFaderCalib"))) {
        // Without progress data at index 2 the notification has no effect here.
        if (ModelFramework::IModelData* progress = modelData(2)) {
            JVariant value;
            value.setUInt32(204);
            (void)progress->setValue(value, 0);
        }
    }
    if (args.value(QStringLiteral("_Diag_Event")) == QVariant(QStringLiteral("SET_FOCUS_DIAG_VIEW"))) {
        // The view takes the focus back only while none of its pop-ups is visible; otherwise an
        // open question would lose the operator's input. Pop-ups that do not exist count as
        // hidden.
        bool popupShown = false;
        for (QWidget* popup : std::initializer_list<QWidget*>{m_pPopupOperation, m_pPopupConfirm, m_pPopupJudgment,
                                                              m_pPopupMeasure, m_pPopupNotice}) {
            popupShown = popupShown || (popup != nullptr && popup->isVisible());
        }
        if (!popupShown) {
            setFocus();
        }
    }
    return result;
}

}  // namespace TAVRIN

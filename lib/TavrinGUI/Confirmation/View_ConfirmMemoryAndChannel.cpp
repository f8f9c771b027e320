/*
 * Carries out five operations that each change many parameters, or one critical one, after the
 * user has confirmed them. In each view eventOpen reads the options and sets up the dialog, and
 * onDone does the work. What the options said is kept in members between the two calls, so onDone
 * depends on the last eventOpen. The input, phantom and trim views gather their results in a
 * WriteOutcome and report once at the end. Memory initialisation differs: after OK it stays open
 * with its buttons off until a notification or a timeout ends the wait.
 */
#include "TavrinGUI/Confirmation/View_ConfirmMemoryAndChannel.h"

#include <atomic>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinFactoryPresetOperator.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Confirmation/ConfirmationPrivate.h"
#include "TavrinGUI/Confirmation/ConfirmationWrites.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

using confirmation::uintOption;

// One value shared by all instances, atomic so that it can be set from a thread other than the one
// reading it. It is read when a wait starts, so a change does not affect a timer that is already
// running.
std::atomic<int> g_replyTimeoutMs{View_ConfirmInitializeMemory::kDefaultReplyTimeoutMs};

// One kind of initialisation: option is compared with "_InitMemoryType" when the view opens, event
// with "_View_Event" when the reply comes in.
struct InitKind {
    const char* option;
    const char* title;
    const char* message;
    const char* event;
};
// Row order is tied to the Kind enum: row i belongs to Kind i + 1. "Slot" in row 2 becomes
// KIND_SLOT (3), and eventNotification goes back with m_kind - 1. A new kind needs a row here, an
// enum value in the same order, a higher loop bound in eventOpen and a case in onDone.
const InitKind kInitKinds[] = {
    {"AllMemory", "Initialize All Memory", "Initialize All Memories?", "InitializeAllMemories"},
    {"CurrentMemory", "Initialize Current Memory", "Initialize Current Memories?", "InitializeCurrentMemories"},
    {"Slot", "Initialize HL12-R", "Initialize HL12-R?\nIt may take up to 1 minute.", "InitializeSlot"}};


// A block of channels of the model in use: mono inputs, then the inputs
// the larger models add (channels 33 to 40).
bool inputBlockOf(const QMap<QString, QVariant>& options, unsigned int& start, unsigned int& count)
{
    // A missing option reads as 0: without "_StartCh" the block starts at the first channel,
    // without "_ChNumber" it is refused below.
    start = options.value(QStringLiteral("_StartCh")).toUInt();
    count = options.value(QStringLiteral("_ChNumber")).toUInt();
    const unsigned int channels = TavrinChInfo::getInputAllChNum();
    // Compared by subtraction because start + count could wrap around in unsigned arithmetic. The
    // start < channels test has to come first, or channels - start would wrap itself. With 40
    // channels, start 32 and count 8 pass (8 <= 8), and count 9 does not.
    return count > 0 && start < channels && count <= channels - start;
}

// The console's input ports, each with a trim in the parameter tree.
const unsigned int kInputPorts = 32;

// Maps "_PortType" to a PortKind by exact text. A missing or different value gives PORT_NONE,
// which the callers treat as a view without a reset to do, not as an error.
int portKindOf(const QMap<QString, QVariant>& options)
{
    const QVariant kind = options.value(QStringLiteral("_PortType"));
    if (kind == QVariant(QStringLiteral("Input"))) {
        return View_ConfirmResetAllPortTrim::PORT_INPUT;
    }
    if (kind == QVariant(QStringLiteral("Output"))) {
        return View_ConfirmResetAllPortTrim::PORT_OMNI_OUT;
    }
    return View_ConfirmResetAllPortTrim::PORT_NONE;
}

// Display names of the copy types that cover one block of a channel. COPY_CH has no row because
// its text is the channel's own name, built in resetOf.
struct CopyText {
    unsigned int type;
    const char* text;
};
const CopyText kCopyTexts[] = {{TavrinCopyBuffer::COPY_EQ, "EQ"},     {TavrinCopyBuffer::COPY_GATE, "Gate"},
                               {TavrinCopyBuffer::COPY_COMP, "Comp"}, {TavrinCopyBuffer::COPY_FX, "FX"},
                               {TavrinCopyBuffer::COPY_GEQ, "GEQ"},   {TavrinCopyBuffer::COPY_DELAY, "DELAY"}};

// What a reset names; false for a view name, channel or copy type it cannot serve.
bool resetOf(const QMap<QString, QVariant>& options, QString& viewName, TavrinChInfo& channel,
             unsigned int& copyType, QString& text)
{
    // The output arguments are filled while parsing goes on, so they mean something only when the
    // result is true.
    viewName = options.value(QStringLiteral("_ViewName")).toString();
    unsigned int packed = 0;
    if (viewName.isEmpty() || !uintOption(options, "_ChInfoData", packed)) {
        return false;
    }
    // The packed number is decoded first and then checked against the product, so a channel the
    // current product does not have is refused before anything is opened.
    channel = TavrinChInfo(packed);
    if (!channel.isValidForProduct() || !uintOption(options, "_CopyType", copyType)) {
        return false;
    }
    // Cleared because eventOpen passes a member that may still hold the text of an earlier open,
    // and an empty text is what marks an unsupported copy type at the end.
    text.clear();
    if (copyType == TavrinCopyBuffer::COPY_CH) {
        text = QString::fromStdString(channel.toString(TavrinChInfo::STR_NAME_ID));
    }
    for (const CopyText& row : kCopyTexts) {
        if (row.type == copyType) {
            text = QString::fromLatin1(row.text);
        }
    }
    return !text.isEmpty();
}

}  // namespace

// ---- initialise memories ----

View_ConfirmInitializeMemory::View_ConfirmInitializeMemory(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent), m_kind(KIND_NONE), m_finished(false)
{
    // One timeout for each request: replyLost must not be repeated while the user reads the
    // failure message.
    m_replyTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &View_ConfirmInitializeMemory::replyLost);
}

void View_ConfirmInitializeMemory::setReplyTimeoutMs(int ms)
{
    g_replyTimeoutMs.store(ms);
}

int View_ConfirmInitializeMemory::replyTimeoutMs()
{
    return g_replyTimeoutMs.load();
}

// Finds the row for "_InitMemoryType" and remembers it as m_kind. With no match m_kind stays
// KIND_NONE, the texts set by the base remain and OK only closes. Both state members are reset
// first so that a view opened again does not carry over an earlier result.
jerr_t View_ConfirmInitializeMemory::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    const QVariant type = options.value(QStringLiteral("_InitMemoryType"));
    m_kind = KIND_NONE;
    m_finished = false;
    for (int i = 0; i < 3; ++i) {
        if (type == QVariant(QString::fromLatin1(kInitKinds[i].option))) {
            m_kind = i + 1;
            (void)setTitle(QString::fromLatin1(kInitKinds[i].title));
            (void)setType(TYPE_OK_CANCEL);
            (void)setConfirmationLevel(LEVEL_WARNING);
            (void)setMessage(QString::fromLatin1(kInitKinds[i].message));
        }
    }
    return base;
}

unsigned int View_ConfirmInitializeMemory::setEnabledButtons(bool enabled)
{
    // No guard timer: while the memories initialise the buttons stay off.
    for (UIWidgets::PAButton* button : {m_closeButton, m_cancelButton, m_okButton}) {
        // Each button is tested because the base may not have created it.
        if (button != nullptr) {
            button->setEnabled(enabled);
        }
    }
    return UIWidgets::RES_NONE;
}

// Sends the request for m_kind and goes over to waiting. The same method also serves the Close
// button shown after a failure: m_finished is then true, nothing is sent and the view closes.
unsigned int View_ConfirmInitializeMemory::onDone()
{
    // Starts as a failure so that a finished view or KIND_NONE, which send nothing, end up in the
    // failure branch below.
    unsigned int result = kFail;
    if (!m_finished) {
        switch (m_kind) {
        case KIND_ALL:
            result = TavrinFactoryPresetOperator::initializeAllMemories();
            break;
        case KIND_CURRENT:
            result = TavrinFactoryPresetOperator::initializeCurrentMemories();
            break;
        case KIND_SLOT:
            result = TavrinFactoryPresetOperator::initializeHL12R();
            break;
        default:
            break;
        }
    }
    if (failed(result)) {
        // Nothing was attempted in these two cases, so closing without a message is right. Any
        // other failure comes from the request itself.
        if (m_finished || m_kind == KIND_NONE) {
            return confirmation::closeOnDiagUpper(*this);
        }
        // The request was not sent: say so and let the user close.
        replyLost();
        return 0;
    }
    (void)setEnabledButtons(false);
    (void)setMessage(QStringLiteral("Initializing..."));
    // Started only once the request has been accepted. The running timer also serves as the
    // waiting state: isWaiting and eventNotification both look at it.
    m_replyTimer.start(replyTimeoutMs());
    return 0;
}

// Reached by two ways: directly from onDone when the request fails, and from m_replyTimer when no
// reply came in time.
void View_ConfirmInitializeMemory::replyLost()
{
    // The request could not be sent or its reply never came: say so and
    // let the user close.
    m_replyTimer.stop();
    // Set before the buttons are enabled, so that the next press closes the view instead of
    // sending the request again.
    m_finished = true;
    (void)setMessage(QStringLiteral("Operation Failed!"));
    (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    (void)setType(TYPE_CLOSE);
    (void)setEnabledButtons(true);
}

unsigned int View_ConfirmInitializeMemory::onCancel()
{
    // Without this the timer could still fire after the view was closed and raise a failure
    // warning.
    m_replyTimer.stop();
    return confirmation::closeOnDiagUpper(*this);
}

// Takes the reply that ends a wait. It is ignored when the view is hidden, when no wait is running
// or when the event belongs to another kind, so a late reply after a timeout does not change the
// failure shown.
jerr_t View_ConfirmInitializeMemory::eventNotification(const QMap<QString, QVariant>& options)
{
    // KIND_NONE has to be excluded before the table is read, since m_kind - 1 would then be -1.
    // KIND_CURRENT (2) reads row 1 and expects "InitializeCurrentMemories".
    if (!isVisible() || m_kind == KIND_NONE || !m_replyTimer.isActive() ||
        options.value(QStringLiteral("_View_Event")).toString() != QLatin1String(kInitKinds[m_kind - 1].event)) {
        return UIWidgets::RES_IGNORED;
    }
    // Stopped first, otherwise the timeout could still turn this success into a failure.
    m_replyTimer.stop();
    m_finished = true;
    // The message reads "Initializing... Done." for 1.5 seconds, then the view closes by itself;
    // its buttons stay off until then. With this as context object, Qt drops the call if the view
    // is destroyed earlier. The cast selects the cancel that takes no arguments.
    QTimer::singleShot(1500, this, static_cast<void (View_AbstractConfirmation::*)()>(&View_AbstractConfirmation::cancel));
    (void)setMessage(message() + QStringLiteral(" Done."));
    update();
    return UIWidgets::RES_NONE;
}

// ---- input source of a block of channels ----

View_ConfirmInput::View_ConfirmInput(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmationSelCh(info, parent), m_start(0), m_count(0), m_source(0)
{
}

// Static, so options can be checked without a view. It uses the same parser as eventOpen, which
// keeps the two from disagreeing.
bool View_ConfirmInput::acceptsOptions(const QMap<QString, QVariant>& options)
{
    unsigned int start = 0;
    unsigned int count = 0;
    return inputBlockOf(options, start, count);
}

jerr_t View_ConfirmInput::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmationSelCh::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    (void)setTitle(QStringLiteral("Input"));
    (void)setConfirmationLevel(LEVEL_WARNING);
    (void)setType(TYPE_OK_CANCEL);
    if (!inputBlockOf(options, m_start, m_count)) {
        return kFail;
    }
    m_source = options.value(QStringLiteral("_Select")).toUInt();
    // Any source other than 0 and 1 is shown as SLOT, and a missing "_Select" reads as 0, INPUT.
    // Channels count from 0 in the code and from 1 in the text: start 32 and count 8 with source 1
    // read "CH33-40 All USB".
    const QString source = m_source == 0 ? QStringLiteral("INPUT") : m_source == 1 ? QStringLiteral("USB")
                                                                                      : QStringLiteral("SLOT");
    (void)setMessage(
        QStringLiteral("Change Input Source?\nCH%0-%1 All %2").arg(m_start + 1).arg(m_start + m_count).arg(source));
    return base;
}

// Writes the chosen source to every channel of the block on its own. A channel that is refused or
// fails is noted in the outcome and the loop goes on, so the others are still changed.
unsigned int View_ConfirmInput::onDone()
{
    MMSFUNC::FieldCollectionForZQ fields;
    // One address serves the whole loop; setChVector points it at the next channel before each
    // write.
    MMSFUNC::MMSAddress select(&fields, 0, "Mixing", "InputChannel/Patch/Select");
    const unsigned int mono = TavrinChInfo::getInputChNum();
    confirmation::WriteOutcome outcome;
    for (unsigned int i = 0; i < m_count; ++i) {
        // Counts through the whole block and is the index in the address for both sorts of
        // channel. Only the rights check splits them: with 32 mono inputs, n = 34 is checked as
        // CHCAT_INPUT_EXT number 2 but still written at 34.
        const unsigned int n = m_start + i;
        // Channels past the mono inputs are input channels too (rights
        // "InputChannel" at n), not the stereo inputs.
        const TavrinChInfo channel = n < mono ? TavrinChInfo(TavrinChInfo::CHCAT_INPUT, static_cast<int>(n), false)
                                              : TavrinChInfo(TavrinChInfo::CHCAT_INPUT_EXT, static_cast<int>(n - mono),
                                                             false);
        TavrinUserLevelFacade rights;
        if (!rights.isPermitted(channel, CHANNEL_USER_LEVEL_INSEL)) {
            outcome.refuse();
            continue;
        }
        // The write has to be skipped here, because the address was not moved to channel n.
        if (failed(select.setChVector(n, 0, 0, 0, 0))) {
            outcome.fail();
            continue;
        }
        (void)outcome.add(select.setValue(JVariant(m_source)));
    }
    // Reported once after the loop, so a block of many channels gives one message instead of one
    // for each channel.
    outcome.report("WMID_GENERIC_DONE");
    return View_AbstractConfirmationSelCh::onDone();
}

// ---- +48V master ----

View_ConfirmPhantomMaster::View_ConfirmPhantomMaster(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent)
{
}

jerr_t View_ConfirmPhantomMaster::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    (void)setTitle(QStringLiteral("+48V Master"));
    (void)setType(TYPE_OK_CANCEL);
    (void)setConfirmationLevel(LEVEL_WARNING);
    (void)setMessage(QStringLiteral("Are you sure you want to change +48V Phantom Master?"));
    return base;
}

// Toggles the master. The current value is read when OK is pressed, not when the view opened, so a
// change made in between is taken into account.
unsigned int View_ConfirmPhantomMaster::onDone()
{
    ModelFramework::TempModelData master;
    confirmation::WriteOutcome outcome;
    if (failed(modelData(master, QStringLiteral("/Setup/PhantomMaster:0/On:0"))) || !master.isValid()) {
        outcome.fail();
    } else {
        // Any non-zero value counts as on: 0 is written as 1, everything else as 0.
        const unsigned int on = master.value(false, nullptr, nullptr).toUInt32();
        (void)outcome.add(confirmation::writeChecked(&master, JVariant(on == 0 ? 1 : 0)));
    }
    // The master button shows a success; only a failure is told.
    outcome.report(nullptr);
    return View_AbstractConfirmation::onDone();
}

// ---- port trims ----

View_ConfirmResetAllPortTrim::View_ConfirmResetAllPortTrim(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent), m_kind(PORT_NONE), m_count(0)
{
}

bool View_ConfirmResetAllPortTrim::acceptsOptions(const QMap<QString, QVariant>& options)
{
    const int kind = portKindOf(options);
    if (kind == PORT_NONE || !options.contains(QStringLiteral("_PortNum"))) {
        return true;  // opens with the base's texts and Close only
    }
    unsigned int count = 0;
    // The limit itself is allowed: 32 input ports pass and 33 are refused. Outputs are limited by
    // the number of omni outs of the model in use.
    return uintOption(options, "_PortNum", count) && count <= (kind == PORT_INPUT ? kInputPorts : TavrinChInfo::getOmniOutNum());
}

jerr_t View_ConfirmResetAllPortTrim::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    // Reset before the early returns, so that a view opened again without port options does not
    // reset the ports of its previous opening.
    m_kind = PORT_NONE;
    if (!options.contains(QStringLiteral("_PortType")) || !options.contains(QStringLiteral("_PortNum"))) {
        return base;
    }
    const int kind = portKindOf(options);
    if (kind == PORT_NONE) {
        return base;
    }
    // Only a known port kind with a bad "_PortNum" gets this far and fails the open; m_kind is
    // still PORT_NONE then.
    if (!acceptsOptions(options)) {
        return kFail;
    }
    m_kind = kind;
    m_count = options.value(QStringLiteral("_PortNum")).toUInt();
    const bool input = m_kind == PORT_INPUT;
    (void)setTitle(input ? QStringLiteral("Rest All Input Port Trim") : QStringLiteral("Rest All Output Port Trim"));
    (void)setType(TYPE_OK_CANCEL);
    (void)setConfirmationLevel(LEVEL_WARNING);
    (void)setMessage(input ? QStringLiteral("Rest All Input Port Trim?") : QStringLiteral("Rest All Output Port Trim?"));
    return base;
}

// Puts ports 0 to count - 1 back to the default held by each parameter. Unlike the input source
// view it stops at the first failure; the ports before it keep their new value. A count of 0
// writes nothing.
unsigned int View_ConfirmResetAllPortTrim::resetAllPortTrim(const QString& addressPattern, unsigned int count)
{
    confirmation::WriteOutcome outcome;
    for (unsigned int i = 0; i < count; ++i) {
        ModelFramework::TempModelData trim;
        // The pattern is copied because replace changes the string it is called on, and the next
        // round needs "%0" again. With i = 5 the input pattern becomes
        // "/Calibration/PortTrim:0/InputPort:5/Trim:0".
        if (failed(modelData(trim, QString(addressPattern).replace(QLatin1String("%0"), QString::number(i)))) ||
            !trim.isValid()) {
            outcome.fail();
            break;
        }
        if (!outcome.add(confirmation::writeChecked(&trim, trim.defaultValue(nullptr)))) {
            break;
        }
    }
    outcome.report("WMID_MENU_GENERIC_DONE");
    return outcome.succeeded() ? 0u : kFail;
}

// The result of the reset is not needed here, as resetAllPortTrim has already reported it. The
// view closes either way, and with PORT_NONE it does nothing else.
unsigned int View_ConfirmResetAllPortTrim::onDone()
{
    if (m_kind == PORT_INPUT) {
        (void)resetAllPortTrim(QStringLiteral("/Calibration/PortTrim:0/InputPort:%0/Trim:0"), m_count);
    } else if (m_kind == PORT_OMNI_OUT) {
        (void)resetAllPortTrim(QStringLiteral("/Calibration/PortTrim:0/OmniOut:%0/Trim:0"), m_count);
    }
    return confirmation::closeOnDiagUpper(*this);
}

unsigned int View_ConfirmResetAllPortTrim::onCancel()
{
    return confirmation::closeOnDiagUpper(*this);
}

// ---- channel defaults ----

View_ConfirmReturnDefaultChSetting::View_ConfirmReturnDefaultChSetting(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmationSelCh(info, parent), m_copyType(TavrinCopyBuffer::COPY_NONE)
{
}

// Runs the full parse into locals that are thrown away; only the verdict counts.
bool View_ConfirmReturnDefaultChSetting::acceptsOptions(const QMap<QString, QVariant>& options)
{
    QString viewName;
    TavrinChInfo channel;
    unsigned int copyType = 0;
    QString text;
    return resetOf(options, viewName, channel, copyType, text);
}

jerr_t View_ConfirmReturnDefaultChSetting::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmationSelCh::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    // Opened empty it would reset nothing known on Close: refused instead.
    if (!resetOf(options, m_viewName, m_channel, m_copyType, m_text)) {
        return kFail;
    }
    (void)setType(TYPE_OK_CANCEL);
    (void)setConfirmationLevel(LEVEL_WARNING);
    (void)setMessage(QStringLiteral("Reset %1 to Default?").arg(m_text));
    return base;
}

// Recalls the defaults for the channel and copy type stored by eventOpen. The view named by
// "_ViewName" is refreshed only on success, since a failed recall gives it nothing new to show.
unsigned int View_ConfirmReturnDefaultChSetting::onDone()
{
    // After a successful open m_copyType is COPY_CH or one of the types in kCopyTexts, so the cast
    // yields a known enumerator.
    const unsigned int result =
        TavrinCopyBuffer::recallCHDefault(static_cast<TavrinCopyBuffer::CopyType>(m_copyType), m_channel);
    if (failed(result)) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    } else {
        // Held in a named variable because constData points into it and must stay valid through
        // the next statement.
        const QByteArray text = m_text.toUtf8();
        (void)WMSG::requestWarningMessage("WMID_MENU_DEFAULT", JVariant(text.constData(), JVariant::kMaxStringBlock));
        (void)getGUISystem().sendRefreshViewEvent(m_viewName, true);
    }
    return View_AbstractConfirmationSelCh::onDone();
}

}  // namespace TAVRIN

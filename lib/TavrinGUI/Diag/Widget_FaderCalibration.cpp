/*
 * Runs the fader calibration page as a state machine driven by one progress value in the model.
 * Buttons and the answer timeout do not change the page directly: they write a progress value, and
 * modelValueChanged turns the value that comes back into a state, a row of widget settings and a
 * percentage. The state then decides what a button does and whether the mask over the fader
 * picture shows the selection or the results. Progress values that expect an answer from the panel
 * start a timer, which returns the page to ready when none arrives.
 */
#include "TavrinGUI/Diag/Widget_FaderCalibration.h"

#include <new>

#include <QPainter>

#include "TavrinGUI/Diag/MaintenancePrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/GUIClock.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningRequest.h"
#include "dbgc/dbgc_stdapi.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory FcF;
typedef Widget_FaderCalibration::FaderCalibWidgetProp FcProp;

const UIWidgets::PAStyleAndImageStateData kFcStartStates[2] = {
    {JVariant(0), 13, "#dadada", nullptr, nullptr, 2, ":/Diag/mtc_bt_start", ":/Diag/mtc_bt_start_handled"},
    {JVariant(1), 13, "#181818", nullptr, nullptr, 2, ":/Diag/mtc_bt_start", ":/Diag/mtc_bt_start_handled"}};
const UIWidgets::PAButtonData kFcStart = {UIWidgets::PAButton::Push, false, "START", kCentred, 2,
                                          {kFcStartStates[0], kFcStartStates[1]}, 0};
const UIWidgets::PAStyleAndImageStateData kFcSmallStates[2] = {
    {JVariant(0), 13, "#dadada", nullptr, nullptr, 2, ":/Diag/mtc_bt_resetall", ":/Diag/mtc_bt_resetall_handled"},
    {JVariant(1), 13, "#181818", nullptr, nullptr, 2, ":/Diag/mtc_bt_resetall", ":/Diag/mtc_bt_resetall_handled"}};
const UIWidgets::PAButtonData kFcCancel = {UIWidgets::PAButton::Push, false, "Cancel", kCentred, 2,
                                           {kFcSmallStates[0], kFcSmallStates[1]}, 0};
const UIWidgets::PAButtonData kFcApply = {UIWidgets::PAButton::Push, false, "Apply", kCentred, 2,
                                          {kFcSmallStates[0], kFcSmallStates[1]}, 0};
const UIWidgets::PALabelData kFcMessage = {false, 12, "white", 0x81, "Message2", {JVariant(0), 1, "black"}};
const UIWidgets::PAImageStateData kFcBar = {JVariant(0), 1, "lightgray"};

// The widgets have no names and are found by tag: 1 START, 2 Cancel, 3 Apply, 6 the message, 7 the
// bar. START covers x 195 to 357 and the bar x 163 to 363 at the same height, so the property
// table never shows both at once.
const FcF::WidgetData kFcRows[] = {
    FcF::buttonRow(nullptr, 1, {195, 401, 162, 47}, nullptr, nullptr, C, &kFcStart),
    FcF::buttonRow(nullptr, 2, {400, 405, 107, 39}, nullptr, nullptr, C, &kFcCancel),
    FcF::buttonRow(nullptr, 3, {524, 405, 107, 39}, nullptr, nullptr, C, &kFcApply),
    FcF::labelRow(nullptr, 6, {129, 366, 487, 30}, nullptr, C | FcF::ROW_OPAQUE, &kFcMessage),
    FcF::baseRow(nullptr, 7, {163, 417, 200, 15}, C, &kFcBar),
    FcF::endRow()};

const char* const kFcSelect = "Select faders. Then Press START Button.";
const char* const kFcFinish = "Press Apply or Cancel Button to Finish.";

// Entries: START, Cancel, Apply, the message line, the progress bar.
#define FC_IDLE_ROW                                                                                      \
    {                                                                                                    \
        {3, true, false, 1, "START"}, {3, true, false, 2, "Cancel"}, {3, true, false, 3, "Apply"},       \
            {2, true, true, 6, kFcSelect}, {1, false, true, 7, ""}                                       \
    }
#define FC_HIDDEN_ROW                                                                                    \
    {                                                                                                    \
        {3, false, true, 1, "START"}, {3, false, true, 2, "Cancel"}, {3, false, true, 3, "Apply"},       \
            {2, false, true, 6, ""}, {1, false, true, 7, ""}                                             \
    }
#define FC_BUSY_ROW(message, bar)                                                                        \
    {                                                                                                    \
        {3, false, false, 1, "START"}, {3, true, false, 2, "Cancel"}, {3, true, false, 3, "Apply"},      \
            {2, true, true, 6, message}, {1, bar, true, 7, ""}                                           \
    }
// Indexed by state first and entry second, so the rows must stay in the numeric order of
// fadercalib::State. A state added in the middle of the enumeration needs its row at the same
// place here. START is listed as disabled even in the idle rows, because
// setupFaderCalibStartButton enables it afterwards when a fader is selected.
const FcProp kFcProps[fadercalib::kStateNum][Widget_FaderCalibration::kPropNum] = {
    FC_IDLE_ROW,   FC_IDLE_ROW,   FC_IDLE_ROW,   FC_HIDDEN_ROW, FC_HIDDEN_ROW, FC_HIDDEN_ROW, FC_HIDDEN_ROW,
    FC_HIDDEN_ROW, FC_HIDDEN_ROW, FC_HIDDEN_ROW, FC_HIDDEN_ROW, FC_HIDDEN_ROW, FC_HIDDEN_ROW, FC_IDLE_ROW,
    FC_BUSY_ROW("Progressing...", true),
    {{3, false, false, 1, "START"},
     {3, true, true, 2, "Cancel"},
     {3, true, true, 3, "Apply"},
     {2, true, true, 6, kFcFinish},
     {1, true, true, 7, ""}},
    FC_BUSY_ROW(kFcFinish, true),
    FC_BUSY_ROW("Calibration data applied.", false),
    FC_BUSY_ROW(kFcFinish, true)};
#undef FC_IDLE_ROW
#undef FC_HIDDEN_ROW
#undef FC_BUSY_ROW

// Requests the panel answers by writing another progress value.
bool fcIsPanelRequest(unsigned int progress)
{
    // This class does not write PROGRESS_MOTOR_START itself. It meets that value in
    // modelValueChanged, which is why watchRequest is called there as well as after the page's own
    // writes.
    return progress == fadercalib::PROGRESS_ENTER || progress == fadercalib::PROGRESS_MOTOR_START ||
           progress == fadercalib::PROGRESS_APPLY;
}

// Draws an image at the top of a widget through one column.
void fcDrawThrough(QPainter& painter, int x, int width, int height, const char* image, const QPoint& at = QPoint(0, 0))
{
    // Each call replaces the previous clip. With the default position the image stays anchored at
    // the widget's origin, so neighbouring columns show matching parts of one large picture.
    painter.setClipRect(QRect(x, 0, width, height));
    (void)UIWidgets::DrawHelper::drawImage(painter, at, QString::fromLatin1(image));
}

}  // namespace

// Shared by all instances and filled from the constructor. Until it has been filled, each lookup
// gives FADER_CALIB_INVALID.
std::map<unsigned int, Widget_FaderCalibration::StateFaderCalib>
    Widget_FaderCalibration::s_maintenanceFaderCalibProgressMap;

Widget_FaderCalibration::Widget_FaderCalibration(QWidget* parent, TavrinProductInfo::ProductType type)
    : UIWidgets::PAWidget(parent),
      m_productType(type),
      m_chFaderNum(32),
      m_faderCalibState(View_Diag::FADER_CALIB_IDLE),
      m_progressPercent(0),
      m_waitingForPanel(false),
      m_requestSince(0)
{
    setObjectName(QStringLiteral("Widget_FaderCalibration"));
    setGeometry(135, 0, 665, 480);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kFcRows);
    // The index given here comes back in modelValueChanged: 0 is the progress value and i + 1 is
    // the selection flag of fader i. The result flags are not bound; they are read when needed.
    setParameterName(QString::fromLatin1(fadercalib::kProgressAddress), 0, true);
    for (unsigned int i = 0; i < fadercalib::kFaderNum; ++i) {
        setParameterName(maintenance::indexed(fadercalib::kSelectedAddress, i), i + 1, true);
    }
    m_chFaderNum = getChFaderNum(m_productType);
    for (QObject* child : children()) {
        UIWidgets::PAWidget* widget = qobject_cast<UIWidgets::PAWidget*>(child);
        if (widget == nullptr) {
            continue;
        }
        // The three buttons share one slot, which tells them apart by tag.
        if (widget->tag() >= 1 && widget->tag() <= 3) {
            if (UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(widget)) {
                connect(button, &UIWidgets::PAButton::released, this, &Widget_FaderCalibration::releaseButton);
            }
        } else if (widget->tag() == 7) {
            connect(widget, &UIWidgets::PAWidget::delegatePaintEvent, this,
                    &Widget_FaderCalibration::paintBaseProgress);
        }
    }
    (void)initFaderCalibProgress();
    // A failed allocation leaves m_grayOut null and the page works without the mask, so each use
    // of the pointer has to allow for null.
    UIWidgets::PAWidget* mask = new (std::nothrow) UIWidgets::PAWidget(this);
    if (mask == nullptr) {
        J_DBGBRK();
    } else {
        m_grayOut = mask;
        mask->setObjectName(QStringLiteral("GrayOut"));
        QRect rect;
        (void)getPanelRect(rect, m_productType);
        mask->setGeometry(rect);
        mask->setOpaquePaint(false);
        connect(mask, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_FaderCalibration::paintChStripMask);
    }
    // The timer only polls. The real limit is kPanelAnswerTimeoutMs, so a request is given up on
    // the first tick at or after 10000 ms, not exactly at that moment.
    m_answerTimer.setInterval(250);
    connect(&m_answerTimer, &QTimer::timeout, this, [this]() { (void)checkPanelAnswer(); });
}

Widget_FaderCalibration::~Widget_FaderCalibration() {}

// The page is shown even when the write fails; the result only reports the write. The wait may
// start before show(), because its first tick comes from the event loop, after this method has
// made the page visible.
unsigned int Widget_FaderCalibration::showAndSetProgress(bool writeProgress)
{
    const unsigned int result = writeProgress ? setFaderCalibProgress(fadercalib::PROGRESS_ENTER) : 0u;
    show();
    return result;
}

// Writing PROGRESS_EXIT also ends a running wait through watchRequest. Without the write, the next
// timer tick finds the page hidden and ends it there.
unsigned int Widget_FaderCalibration::hideAndSetProgress(bool writeProgress)
{
    const unsigned int result = writeProgress ? setFaderCalibProgress(fadercalib::PROGRESS_EXIT) : 0u;
    hide();
    return result;
}

unsigned int Widget_FaderCalibration::setFaderCalibProgress(unsigned int progress)
{
    const unsigned int result = setModelValue(progress, QString::fromLatin1(fadercalib::kProgressAddress));
    // Only a request that reached the model is waited for. After a failed write, an earlier wait
    // carries on unchanged.
    if (result == 0) {
        watchRequest(progress);
    }
    return result;
}

unsigned int Widget_FaderCalibration::setModelValue(unsigned int value, const QString& address)
{
    JVariant v;
    v.setUInt32(value);
    return maintenance::writeValue(*this, address, v);
}

unsigned int Widget_FaderCalibration::getChFaderNum(TavrinProductInfo::ProductType type)
{
    switch (type) {
    case TavrinProductInfo::PRODUCT_ZQ6:
        return 24;
    case TavrinProductInfo::PRODUCT_ZQ4:
        return 16;
    default:
        return 32;
    }
}

unsigned int Widget_FaderCalibration::getPanelRect(QRect& rect, TavrinProductInfo::ProductType type)
{
    const int n = static_cast<int>(getChFaderNum(type));
    const int x = type == TavrinProductInfo::PRODUCT_ZQ6 ? 102 : type == TavrinProductInfo::PRODUCT_ZQ4 ? 171 : 34;
    // The width is 16 pixels per channel fader, 9 for the gap after each bank of 8, and 50 for the
    // edges and the extra fader on the right. With 32 faders that is 512 + 36 + 50 = 598; with 16
    // it is 256 + 18 + 50 = 324. paintChStripMask uses the same steps, so both have to change
    // together.
    rect = QRect(x, 100, 16 * n + 9 * (n / 8) + 50, 260);
    return 0;
}

unsigned int Widget_FaderCalibration::initFaderCalibProgress()
{
    fadercalib::fillProgressMap(s_maintenanceFaderCalibProgressMap);
    return 0;
}

unsigned int Widget_FaderCalibration::compensationProgressValue(unsigned int progress)
{
    return View_Diag::compensationProgressValue(progress);
}

Widget_FaderCalibration::StateFaderCalib Widget_FaderCalibration::convFaderCalibProgressToStateMap(
    unsigned int progress) const
{
    // Uses find and not operator[], so an unknown progress value does not add an entry to the
    // shared map.
    const auto it = s_maintenanceFaderCalibProgressMap.find(progress);
    return it != s_maintenanceFaderCalibProgressMap.end() ? it->second : View_Diag::FADER_CALIB_INVALID;
}

unsigned int Widget_FaderCalibration::faderCalibProgressToState(unsigned int progress, StateFaderCalib& state) const
{
    // The value is compensated before the lookup, just as in getFaderCalibWidgetProp. Both must do
    // so, or the state and the widgets shown could disagree for the same progress.
    state = convFaderCalibProgressToStateMap(compensationProgressValue(progress));
    return state == View_Diag::FADER_CALIB_INVALID ? kFail : 0u;
}

unsigned int Widget_FaderCalibration::setFaderCalibState(unsigned int state)
{
    // An out-of-range state is refused and the previous one kept, since the state is later used to
    // choose button actions and mask contents.
    if (state >= fadercalib::kStateNum) {
        J_DBGBRK();
        return kFail;
    }
    m_faderCalibState = static_cast<StateFaderCalib>(state);
    return 0;
}

const Widget_FaderCalibration::FaderCalibWidgetProp* Widget_FaderCalibration::getFaderCalibWidgetProp(
    unsigned int progress, unsigned int index) const
{
    const StateFaderCalib state = convFaderCalibProgressToStateMap(compensationProgressValue(progress));
    // This check guards both table dimensions. Callers get null for a progress value without a row
    // and must test for it.
    if (index >= kPropNum || state >= fadercalib::kStateNum) {
        return nullptr;
    }
    return &kFcProps[state][index];
}

// Applies the table row for a progress value to the widgets. The state is the same for all
// entries, so an unknown value already fails at entry 0 and leaves titles, visibility and enabling
// untouched; only the bar's percentage has been updated by then. A widget that cannot be found is
// skipped without failing the call.
unsigned int Widget_FaderCalibration::setupFaderCalibWidget(unsigned int progress)
{
    if (UIWidgets::PAWidget* bar = findChildByTag(7, 0xFFFFFFFFu)) {
        m_progressPercent = static_cast<unsigned char>(View_Diag::faderCalibPercent(progress));
        bar->update();
    }
    for (unsigned int entry = 0; entry < kPropNum; ++entry) {
        const FaderCalibWidgetProp* prop = getFaderCalibWidgetProp(progress, entry);
        if (prop == nullptr) {
            return kFail;
        }
        UIWidgets::PAWidget* widget = findChildByTag(prop->tag, 0xFFFFFFFFu);
        if (widget == nullptr) {
            continue;
        }
        if (prop->kind == 3) {
            if (UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(widget)) {
                button->setTitle(QString::fromLatin1(prop->title));
            }
        } else if (prop->kind == 2) {
            if (UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(widget)) {
                label->setTitle(QString::fromLatin1(prop->title));
            }
        }
        widget->setVisible(prop->visible);
        widget->setEnabled(prop->enabled);
        widget->update();
    }
    // The table row enables Apply and asks for Apply or Cancel, but that depends on the results.
    // When no fader is found with a result flag of 0, there is nothing to apply, so the message
    // becomes "Completed." and Apply is disabled. This has to follow the loop, which would
    // otherwise overwrite both.
    if (progress == fadercalib::PROGRESS_FINISHED) {
        UIWidgets::PAWidget* apply = findChildByTag(3, 0xFFFFFFFFu);
        if (!isFaderCalibFaderIsOK(fadercalib::kFaderNum, false)) {
            if (UIWidgets::PALabel* message = qobject_cast<UIWidgets::PALabel*>(findChildByTag(6, 0xFFFFFFFFu))) {
                message->setTitle(QStringLiteral("Completed."));
                message->update();
            }
            if (apply != nullptr) {
                apply->setEnabled(false);
            }
        } else if (apply != nullptr) {
            apply->setEnabled(true);
        }
    }
    return 0;
}

unsigned int Widget_FaderCalibration::setupFaderCalibStartButton(unsigned int state)
{
    // In these states START keeps what the table row gave it. In the others it is enabled only
    // while a fader is selected, so this method must run after setupFaderCalibWidget, whose rows
    // list START as disabled.
    if (state >= View_Diag::FADER_CALIB_AD_START_REQUEST && state <= View_Diag::FADER_CALIB_APPLY_REQUEST) {
        return 0;
    }
    UIWidgets::PAWidget* start = findChildByTag(1, 0xFFFFFFFFu);
    if (start == nullptr) {
        return kFail;
    }
    start->setEnabled(isFaderCalibFaderSelected());
    start->update();
    return 0;
}

bool Widget_FaderCalibration::isFaderCalibFaderSelected() const
{
    for (unsigned int i = 0; i < fadercalib::kFaderNum; ++i) {
        unsigned int flag = 0;
        // Only a flag of exactly 1 counts. A flag that cannot be read is treated as not selected,
        // so it cannot enable START by itself.
        if (maintenance::readUInt(*this, maintenance::indexed(fadercalib::kSelectedAddress, i), flag) == 0 &&
            flag == 1) {
            return true;
        }
    }
    return false;
}

// Answers two questions about the result flags, where 0 means good. With all set, each of the
// first count faders must be good; otherwise one good fader is enough. For flags 1, 0, 1 the first
// form fails at fader 0 and the second succeeds at fader 1. An unreadable flag met before the
// answer is settled gives false, and a count of 0 returns the value of all.
bool Widget_FaderCalibration::isFaderCalibFaderIsOK(unsigned int count, bool all) const
{
    if (count > fadercalib::kFaderNum) {
        return false;
    }
    for (unsigned int i = 0; i < count; ++i) {
        unsigned int flag = 0;
        if (maintenance::readUInt(*this, maintenance::indexed(fadercalib::kIsNgAddress, i), flag) != 0) {
            return false;
        }
        if (all && flag != 0) {
            return false;
        }
        if (!all && flag == 0) {
            return true;
        }
    }
    return all;
}

// Central handler for the bound values. A new progress value updates the wait, then the widgets,
// then the stored state, and only then the START button, which depends on both. An unknown value
// leaves the stored state as it was. A change of a selection flag skips the progress part and
// refreshes START and the mask.
unsigned Widget_FaderCalibration::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = UIWidgets::PAWidget::modelValueChanged(index, data);
    if (index == 0) {
        const unsigned int progress = data.value(false, nullptr, nullptr).toUInt32();
        // Any answer ends the wait; a new request starts it again.
        m_waitingForPanel = false;
        watchRequest(progress);
        if ((setupFaderCalibWidget(progress) & kFail) != 0) {
            (void)dbgPrintf("Invalid progress value!\n");
        } else {
            StateFaderCalib state = View_Diag::FADER_CALIB_INVALID;
            (void)faderCalibProgressToState(progress, state);
            (void)setFaderCalibState(state);
        }
        if (progress == fadercalib::PROGRESS_FINISHED) {
            if (maintenance::findGUISystem() == nullptr) {
                return result;
            }
            // Asks whether all faders are good, while setupFaderCalibWidget asks whether at least
            // one is. With mixed results the error view opens and Apply stays enabled for the good
            // faders.
            if (!isFaderCalibFaderIsOK(fadercalib::kFaderNum, true)) {
                QMap<QString, QVariant> args;
                args.insert(QStringLiteral("_ConfirmType"), QStringLiteral("CalibError"));
                (void)maintenance::openViewPosted("View_ConfirmFaderCalibration", args);
            }
        } else if (progress == fadercalib::PROGRESS_APPLIED) {
            (void)setFaderCalibProgress(fadercalib::PROGRESS_ENTER);
        }
    }
    // Covers the progress value and the flags bound at 1 to kFaderNum, since both can change
    // whether START may be pressed.
    if (index <= fadercalib::kFaderNum) {
        (void)setupFaderCalibStartButton(getFaderCalibState());
    }
    if (m_grayOut != nullptr) {
        m_grayOut->update();
    }
    return result;
}

void Widget_FaderCalibration::watchRequest(unsigned int progress)
{
    if (!fcIsPanelRequest(progress)) {
        // Leaving (205) or any other value ends the wait: nothing may be
        // written behind a closed page.
        m_waitingForPanel = false;
        m_answerTimer.stop();
        return;
    }
    m_waitingForPanel = true;
    // Taken anew for each request, so a second request gets the full time and not the rest of the
    // first one's.
    m_requestSince = UIWidgets::GUIClock::now();
    m_answerTimer.start();
}

bool Widget_FaderCalibration::checkPanelAnswer()
{
    // Ends the wait quietly when it is already over or the page is no longer visible, so no
    // warning appears and no progress is written for a page the operator has left.
    if (!m_waitingForPanel || !isVisible()) {
        m_waitingForPanel = false;
        m_answerTimer.stop();
        return false;
    }
    if (UIWidgets::GUIClock::now() - m_requestSince < kPanelAnswerTimeoutMs) {
        return false;
    }
    // No panel answered: the operator gets the ready state and may leave.
    m_waitingForPanel = false;
    // Stopped before the write below, because setFaderCalibProgress touches the wait only when its
    // write succeeds. With the timer still running, a failed write could bring the warning back.
    m_answerTimer.stop();
    J_DEVICELOG("[W] Widget_FaderCalibration - no answer from the panel\n");
    (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    (void)setFaderCalibProgress(fadercalib::PROGRESS_READY);
    return true;
}

void Widget_FaderCalibration::releaseButton(UIWidgets::PAButton* button)
{
    if (button == nullptr || button->tag() < 1 || button->tag() > 3 || maintenance::findGUISystem() == nullptr) {
        return;
    }
    const unsigned int tag = button->tag();
    // The same button means different things by state. START enters the protocol from idle but
    // opens the confirmation view from ready; Cancel and Apply act only once the calibration has
    // finished. In the other states a release does nothing, even if a button was left enabled.
    switch (m_faderCalibState) {
    case View_Diag::FADER_CALIB_IDLE:
        if (tag == 1) {
            (void)setFaderCalibProgress(fadercalib::PROGRESS_ENTER);
        }
        break;
    case View_Diag::FADER_CALIB_READY:
        if (tag == 1) {
            QMap<QString, QVariant> args;
            args.insert(QStringLiteral("_ConfirmType"), QStringLiteral("CalibStart"));
            (void)maintenance::openViewPosted("View_ConfirmFaderCalibration", args);
        }
        break;
    case View_Diag::FADER_CALIB_FINISHED:
        if (tag == 2) {
            (void)setFaderCalibProgress(fadercalib::PROGRESS_READY);
        } else if (tag == 3) {
            (void)setFaderCalibProgress(fadercalib::PROGRESS_APPLY);
        }
        break;
    default:
        break;
    }
}

void Widget_FaderCalibration::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const char* image = m_productType == TavrinProductInfo::PRODUCT_ZQ6   ? ":/Diag/mtc_fader_bg_ZQ6"
                        : m_productType == TavrinProductInfo::PRODUCT_ZQ4 ? ":/Diag/mtc_fader_bg_ZQ4"
                                                                          : ":/Diag/mtc_fader_bg_ZQ8";
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(image));
}

void Widget_FaderCalibration::paintBaseProgress(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (qobject_cast<UIWidgets::PABase*>(&widget) == nullptr) {
        returnConsumed = false;
        return;
    }
    QPainter painter(&widget);
    painter.save();
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Diag/mtc_fader_progressbar_base"));
    // The division comes first and is done in integers: the bar is 200 wide, which gives 2 pixels
    // per percent, so 45 percent uncovers 90. A width that is not a multiple of 100 would lose its
    // remainder.
    painter.setClipRect(QRect(0, 0, widget.width() / 100 * m_progressPercent, 15));
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Diag/mtc_fader_progressbar_val"));
    painter.restore();
}

// Draws the mask over the fader picture in narrow columns. Before the finished state it greys out
// faders that are not selected; from that state on it marks the failed ones in red. The edges and
// the gaps between faders are always greyed, so only the strips carry information.
void Widget_FaderCalibration::paintChStripMask(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    returnConsumed = true;
    if (&widget != m_grayOut.data()) {
        return;
    }
    const int n = static_cast<int>(m_chFaderNum);
    const int h = widget.height();
    const char* const grayout = ":/Diag/mtc_fader_grayout";
    QPainter painter(&widget);
    painter.save();
    fcDrawThrough(painter, 0, 18, h, grayout);
    fcDrawThrough(painter, 16 * n + 9 * (n / 8) + 32, 19, h, grayout);
    // Gaps between banks come every 8 * 16 + 9 = 137 pixels, the first at 18 + 128 = 146. The
    // fourth is at 557 and only 8 wide, because the extra fader starts at 565 when there are 32
    // channels. On smaller panels the later gaps fall outside the mask.
    for (int i = 0; i < 4; ++i) {
        fcDrawThrough(painter, 146 + 137 * i, i == 3 ? 8 : 9, h, grayout);
    }
    // Picks the flag and the value that earns a mark: result flag 1 from the finished state on,
    // selection flag 0 before it. This relies on the order of the states, so a state placed after
    // FADER_CALIB_FINISHED shows results too.
    const bool results = m_faderCalibState >= View_Diag::FADER_CALIB_FINISHED;
    const char* const pattern = results ? fadercalib::kIsNgAddress : fadercalib::kSelectedAddress;
    const unsigned int marked = results ? 1u : 0u;
    auto markFader = [&](unsigned int fader, int x) {
        unsigned int flag = 0;
        if (maintenance::readUInt(*this, maintenance::indexed(pattern, fader), flag) != 0) {
            // An unreadable flag counts as 0, which greys the fader out during selection but does
            // not mark it red in the results.
            flag = 0;
        }
        if (flag == marked) {
            if (results) {
                // The red image is placed at the strip itself, unlike the grey one, which is
                // anchored at the origin and shows through.
                fcDrawThrough(painter, x, 15, h, ":/Diag/mtc_fader_redout", QPoint(x, 5));
            } else {
                fcDrawThrough(painter, x, 15, h, grayout);
            }
        }
    };
    for (int j = 0; j < n; ++j) {
        // Channel j uses flag j + 1, as flag 0 belongs to the extra fader. For j = 8 the strip
        // starts at 18 + 128 + 9 = 155, right after the first gap, and its one-pixel separator is
        // at 170.
        const int x = 18 + 16 * j + 9 * (j / 8);
        markFader(static_cast<unsigned int>(j + 1), x);
        fcDrawThrough(painter, 33 + 16 * j + 9 * (j / 8), 1, h, grayout);
    }
    // The fader with flag 0 sits to the right of the channels, at 565 for 32 of them, and is 15
    // wide, so it ends where the right edge column begins at 580.
    markFader(0, 17 + 16 * n + 9 * (n / 8));
    painter.restore();
}

}  // namespace TAVRIN

#include "TavrinGUI/Setup/View_UpdateFirmwares.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QPainter>

#include <algorithm>
#include <string>

#include "TavrinCore/TavrinUpdateAccessor.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setup/SetupPrivate.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Confirmation/ConfirmationSlide.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"

namespace TAVRIN {

namespace firmwarepage {

typedef TavrinWidgetFactory F;
typedef View_UpdateFirmwares V;

const unsigned int kTopLeft = 0x21;
const UIWidgets::PAImageStateData kBackground = looks::base(2, ":/Setting/FwUpdate/bg_dialog_FirmwareUpdate");
const UIWidgets::PAImageStateData kTitle = looks::base(2, ":/Setting/FwUpdate/ttl_FirmwareUpdate");
const UIWidgets::PALabelData kMain = looks::label(false, 10, "#bebebe", kTopLeft, "Main");
const UIWidgets::PALabelData kDone = looks::label(false, 10, "#bebebe", kTopLeft, "Updating... Done");
const UIWidgets::PALabelData kCard = looks::label(false, 10, "#bebebe", kTopLeft, "HL12-R");
const UIWidgets::PALabelData kMessage = looks::label(false, 12, "#bebebe", kTopLeft, "");
const UIWidgets::PALabelData kWarning =
    looks::label(false, 12, "#bebebe", looks::ALIGN_LEFT, "Don't turn off the mixer while updating.");
const F::SliderData kBar = {
    UIWidgets::PASlider2Data{Qt::Horizontal, {0u, 2, ":/Common/Confirmation/cfm_progressbar_fg"},
                             {0u, 2, ":/Common/Confirmation/cfm_progressbar_bg"}, 0, 0, 0, false, 1.0f, 0, "white",
                             nullptr, nullptr, 2, nullptr, nullptr, false, "", 0x84, false,
                             UIWidgets::PASlider2::DrawFromMinimum},
    Widget_Slider::FocusType(0), false};
const UIWidgets::PAButtonData kUpdate = looks::button(
    UIWidgets::PAButton::Push, false, "Update",
    looks::state(0, 13, "#dadada", 3, ":/Common/Confirmation/cfm_bt_frame", ":/Common/Confirmation/cfm_bt_frame_handled"),
    looks::onState());
const UIWidgets::PAButtonData kCancel = looks::button(
    UIWidgets::PAButton::Push, false, "Cancel",
    looks::state(0, 13, "#dadada", 3, ":/Common/Confirmation/cfm_bt", ":/Common/Confirmation/cfm_bt_handled"),
    looks::onState());

const F::WidgetData kBaseRows[] = {
    F::labelRow("LabelMain_SubPIC", 0, {218, 150, 99, 24}, nullptr, 0, &kMain),
    F::labelRow("LabelUpdating_SubPIC", 0, {331, 150, 130, 24}, nullptr, 0, &kDone),
    F::sliderRow("ProgressBar_SubPIC", 0, {216, 183, 242, 16}, nullptr, 0, &kBar),
    F::labelRow("LabelMessage_Slot", 0, {218, 234, 377, 111}, nullptr, 0, &kMessage),
    F::buttonRow("ButtonUpdate", 0, {216, 388, 242, 50}, nullptr, nullptr, C, &kUpdate),
    F::labelRow("LabelHL12R_Slot", 0, {218, 371, 99, 24}, nullptr, 0, &kCard),
    F::labelRow("LabelUpdating_Slot", 0, {331, 371, 130, 24}, nullptr, 0, &kDone),
    F::sliderRow("ProgressBar_Slot", 0, {216, 405, 242, 16}, nullptr, 0, &kBar),
    F::buttonRow("ButtonCancel", 0, {475, 388, 108, 50}, nullptr, nullptr, C, &kCancel),
    F::labelRow("LabelMessage_Slot", 0, {218, 77, 369, 35}, nullptr, 0, &kWarning),
    F::baseRow("BaseViewTitle", 0, {189, 20, 422, 49}, 0, &kTitle),
    F::endRow()};
const F::WidgetData kRows[] = {F::baseRow("Base", 0, {0, 0, 800, 480}, 0, &kBackground, kBaseRows), F::endRow()};

// Card view state by accessor status.
const unsigned int kSlotStates[UPDATE_STATUS_NUM] = {0, 0, 1, 2, 3, 4, 6, 7, 5};
// Sub-CPU view state by "PNFDC" status (rows) and "PIC" status (columns).
const unsigned char kSubStates[UPDATE_STATUS_NUM][UPDATE_STATUS_NUM] = {
    {0, 0, 1, 2, 3, 4, 7, 7, 7}, {0, 0, 1, 2, 3, 4, 7, 7, 7}, {1, 1, 1, 2, 3, 3, 3, 3, 3},
    {2, 2, 2, 2, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3, 3, 3, 3}, {4, 4, 3, 3, 3, 4, 7, 7, 7},
    {7, 7, 3, 3, 3, 7, 7, 7, 7}, {7, 7, 3, 3, 3, 7, 7, 7, 7}, {7, 7, 3, 3, 3, 7, 7, 7, 7}};

const char* const kFinished = "Update Finished.\nPlease Remove USB Storage and Restart the Mixer.";
const char* const kCanceled = "Update Canceled.\nPlease Remove USB Storage and Restart the Mixer.";
const char* const kRetry = "Error Occurred During HL12-R Firmware Update.\nPlease Try Again.";
const char* const kDead =
    "Error Occurred During HL12-R Firmware Update.\nPlease Restart the Mixer and Rewrite Firmware Using\n"
    "Fallsafe Recovery in Dante Firmware Update Manager.";
const char* const kLocked =
    "HL12-R card is locked.\nTo update, first unlock the HL12-R card\nusing Dante Controller and retry.";
const char* const kFound =
    "HL12-R update file found.\n\"%0\"\nTo update, touch the update button.\nThe update may take up to 15 minutes.";

TavrinUpdateAccessor* accessor(unsigned int kind)
{
    const UpdateTarget target = kind <= V::KIND_PIC ? kind : UPDATE_TARGET_CARD;
    return TavrinUpdateAccessor::get(target);
}

unsigned int status(unsigned int kind)
{
    TavrinUpdateAccessor* a = accessor(kind);
    return a != nullptr ? a->getStatus() : UPDATE_STATUS_INVALID;
}

}  // namespace firmwarepage

View_UpdateFirmwares::View_UpdateFirmwares(UIWidgets::ViewInfo& info, QWidget* parent)
    : TavrinView(info, parent),
      m_slotInfo(::getSlotSetupUiInterface()),
      m_mainUpdatable(false),
      m_locked(false),
      m_subMask(0),
      m_subState(STATE_WAIT_READY),
      m_pnfdcNumerator(0),
      m_pnfdcDenominator(0),
      m_picNumerator(0),
      m_picDenominator(0),
      m_slotState(STATE_NONE),
      m_slotNumerator(0),
      m_slotDenominator(0),
      m_endAlerted(false),
      m_slide(this)
{
    setObjectName(QStringLiteral("View_UpdateFirmwares"));
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    setOpaquePaint(false);
    TavrinWidgetFactory factory;
    (void)factory.create(this, firmwarepage::kRows);
    m_base = widget("Base");
    m_labelMainSub = qobject_cast<UIWidgets::PALabel*>(widget("LabelMain_SubPIC"));
    m_labelUpdatingSub = qobject_cast<UIWidgets::PALabel*>(widget("LabelUpdating_SubPIC"));
    m_barSub = qobject_cast<UIWidgets::PASlider2*>(widget("ProgressBar_SubPIC"));
    m_labelMessageSlot = qobject_cast<UIWidgets::PALabel*>(widget("LabelMessage_Slot"));
    m_labelCardSlot = qobject_cast<UIWidgets::PALabel*>(widget("LabelHL12R_Slot"));
    m_labelUpdatingSlot = qobject_cast<UIWidgets::PALabel*>(widget("LabelUpdating_Slot"));
    m_barSlot = qobject_cast<UIWidgets::PASlider2*>(widget("ProgressBar_Slot"));
    m_cancel = qobject_cast<UIWidgets::PAButton*>(widget("ButtonCancel"));
    m_update = qobject_cast<UIWidgets::PAButton*>(widget("ButtonUpdate"));
    for (UIWidgets::PAWidget* w : {static_cast<UIWidgets::PAWidget*>(m_labelMainSub.data()),
                                   static_cast<UIWidgets::PAWidget*>(m_labelUpdatingSub.data()),
                                   static_cast<UIWidgets::PAWidget*>(m_barSub.data())}) {
        if (w != nullptr) {
            m_subGroup.push_back(w);
        }
    }
    for (UIWidgets::PAWidget* w : {static_cast<UIWidgets::PAWidget*>(m_labelMessageSlot.data()),
                                   static_cast<UIWidgets::PAWidget*>(m_labelCardSlot.data()),
                                   static_cast<UIWidgets::PAWidget*>(m_labelUpdatingSlot.data()),
                                   static_cast<UIWidgets::PAWidget*>(m_barSlot.data()),
                                   static_cast<UIWidgets::PAWidget*>(m_cancel.data()),
                                   static_cast<UIWidgets::PAWidget*>(m_update.data())}) {
        if (w != nullptr) {
            m_slotGroup.push_back(w);
        }
    }
    if (m_cancel != nullptr) {
        connect(m_cancel.data(), &UIWidgets::PAButton::released, this,
                static_cast<void (View_UpdateFirmwares::*)(UIWidgets::PAButton*)>(&View_UpdateFirmwares::onCancel));
    }
    if (m_update != nullptr) {
        connect(m_update.data(), &UIWidgets::PAButton::released, this,
                static_cast<void (View_UpdateFirmwares::*)(UIWidgets::PAButton*)>(&View_UpdateFirmwares::onDone));
    }
    confirmation::prepareSlide(m_slide, m_base, kSlideMs);
}

View_UpdateFirmwares::~View_UpdateFirmwares()
{
    m_slide.stop();
}

UIWidgets::PAWidget* View_UpdateFirmwares::widget(const char* name) const
{
    return findChild<UIWidgets::PAWidget*>(QString::fromLatin1(name));
}

jerr_t View_UpdateFirmwares::eventOpen(const QRect& rect, const QMap<QString, QVariant>&)
{
    if (m_base == nullptr) {
        return UIWidgets::RES_IGNORED;
    }
    setGeometry(rect);
    return confirmation::slideIn(m_slide, *this, *m_base, kBelowScreen);
}

jerr_t View_UpdateFirmwares::eventClose()
{
    return confirmation::slideOut(m_slide, *this);
}

jerr_t View_UpdateFirmwares::eventOpened()
{
    return UIWidgets::RES_NONE;
}

jerr_t View_UpdateFirmwares::eventClosed()
{
    return UIWidgets::RES_NONE;
}

jerr_t View_UpdateFirmwares::eventRefresh()
{
    (void)getUpdateInfomations();
    (void)decideStatusSlot();
    (void)setConditionsSlot();
    (void)decideStatusMainSubPic();
    (void)setConditionsMainSubPic();
    (void)doAlert();
    update();
    return UIWidgets::RES_NONE;
}

unsigned int View_UpdateFirmwares::setDefaultFocus()
{
    if (QApplication::focusWidget() != this) {
        return kFail;
    }
    clearFocus();
    return 0;
}

void View_UpdateFirmwares::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

bool View_UpdateFirmwares::isUpdatable(unsigned int kind)
{
    const unsigned int s = firmwarepage::status(kind);
    return s >= UPDATE_STATUS_WAIT_READY && s <= UPDATE_STATUS_END_ABORT;
}

unsigned int View_UpdateFirmwares::valueFromSlot(unsigned int target, unsigned int data) const
{
    if (m_slotInfo == nullptr) {
        return 0;
    }
    JVariant value;
    if ((m_slotInfo->GetSlotSetupData(static_cast<ESlotSetupDataTargetIndex>(target),
                                      static_cast<ESlotSetupDataDataIndex>(data), value) & 0x7FFFFFFFu) != 0) {
        return 0;
    }
    return value.toUInt32();
}

bool View_UpdateFirmwares::isHL12RLock() const
{
    return valueFromSlot(SLOT_TARGET_CONSOLE, SLOT_DATA_DEVICE_LOCK) != 0;
}

unsigned int View_UpdateFirmwares::getUpdateInfomations()
{
    m_slotNumerator = 0;
    m_slotDenominator = 100;
    m_fileName = QStringLiteral("------");
    if (isUpdatable(KIND_CARD)) {
        if (TavrinUpdateAccessor* card = firmwarepage::accessor(KIND_CARD)) {
            const JVariant info = card->getUpdateInfo("FirmwareFilename");
            const char* name = info.toString();
            m_fileName = QString::fromUtf8(name != nullptr ? name : "");
        }
    }
    m_locked = isHL12RLock();
    m_picNumerator = 0;
    m_picDenominator = 100;
    m_pnfdcNumerator = 0;
    m_pnfdcDenominator = 100;
    m_mainUpdatable = isUpdatable(KIND_MAIN);
    m_subMask = (isUpdatable(KIND_PNFDC) ? 1 : 0) | (isUpdatable(KIND_PIC) ? 2 : 0);
    return 0;
}

unsigned int View_UpdateFirmwares::decideStatusSlot()
{
    const unsigned int s = firmwarepage::status(KIND_CARD);
    if (s >= UPDATE_STATUS_NUM) {
        return kFail;
    }
    m_slotState = firmwarepage::kSlotStates[s];
    return 0;
}

unsigned int View_UpdateFirmwares::subCpuState(unsigned int pnfdc, unsigned int pic)
{
    if (pnfdc >= UPDATE_STATUS_NUM || pic >= UPDATE_STATUS_NUM) {
        return 0xFFFFFFFFu;
    }
    return firmwarepage::kSubStates[pnfdc][pic];
}

unsigned int View_UpdateFirmwares::decideStatusMainSubPic()
{
    const unsigned int a = (m_subMask & 1) != 0 ? firmwarepage::status(KIND_PNFDC) : 0;
    const unsigned int b = (m_subMask & 2) != 0 ? firmwarepage::status(KIND_PIC) : 0;
    const unsigned int state = subCpuState(a, b);
    if (state == 0xFFFFFFFFu) {
        return kFail;
    }
    m_subState = state;
    return 0;
}

float View_UpdateFirmwares::calcProgress(unsigned int numerator, unsigned int denominator)
{
    if (denominator == 0) {
        return 0.0f;
    }
    if (numerator >= denominator) {
        return 1.0f;
    }
    return static_cast<float>(numerator) / static_cast<float>(denominator);
}

QString View_UpdateFirmwares::percentText(float fraction)
{
    return QString::asprintf("Updating... %3d%%", static_cast<int>(fraction * 100.0f + 0.5f));
}

float View_UpdateFirmwares::calcProgressSubPIC() const
{
    if (m_subState == STATE_NONE) {
        return m_mainUpdatable ? 1.0f : 0.0f;
    }
    if (m_subState != STATE_UPDATING && m_subState != STATE_FINISHED && m_subState != STATE_FAILED) {
        return 0.0f;
    }
    const float pnfdc = calcProgress(std::min(m_pnfdcNumerator, m_pnfdcDenominator), m_pnfdcDenominator);
    const float pic = calcProgress(std::min(m_picNumerator, m_picDenominator), m_picDenominator);
    switch (m_subMask) {
    case 1:
        return pnfdc;
    case 2:
        return pic;
    case 3:
        return (pnfdc + pic) / 2.0f;
    default:
        return 0.0f;
    }
}

float View_UpdateFirmwares::calcProgressSlot() const
{
    if (m_slotState != STATE_UPDATING && m_slotState != STATE_FINISHED && m_slotState != STATE_FAILED) {
        return 0.0f;
    }
    return calcProgress(std::min(m_slotNumerator, m_slotDenominator), m_slotDenominator);
}

unsigned int View_UpdateFirmwares::setProgress(UIWidgets::PASlider2* bar, float fraction)
{
    if (bar == nullptr) {
        return kFail;
    }
    if (fraction > 1.0f) {
        fraction = 1.0f;
    }
    bar->setPosition(static_cast<unsigned int>(static_cast<float>(bar->resolution()) * fraction + 0.5f));
    return 0;
}

unsigned int View_UpdateFirmwares::setTitleLabel(UIWidgets::PALabel* label, const QString& text)
{
    if (label == nullptr) {
        return kFail;
    }
    label->setTitle(text);
    label->update();
    return 0;
}

unsigned int View_UpdateFirmwares::setEnabledWidget(UIWidgets::PAWidget* w, bool enable)
{
    if (w == nullptr) {
        return kFail;
    }
    w->setEnabled(enable);
    return 0;
}

unsigned int View_UpdateFirmwares::setVisibledWidget(UIWidgets::PAWidget* w, bool visible)
{
    if (w == nullptr) {
        return kFail;
    }
    w->setVisible(visible);
    return 0;
}

unsigned int View_UpdateFirmwares::setEnabledWidgets(const std::vector<UIWidgets::PAWidget*>& group, bool enable)
{
    for (UIWidgets::PAWidget* w : group) {
        (void)setEnabledWidget(w, enable);
    }
    return 0;
}

unsigned int View_UpdateFirmwares::setVisibledWidgets(const std::vector<UIWidgets::PAWidget*>& group, bool visible)
{
    for (UIWidgets::PAWidget* w : group) {
        (void)setVisibledWidget(w, visible);
    }
    return 0;
}

unsigned int View_UpdateFirmwares::setConditions()
{
    (void)setConditionsMainSubPic();
    return setConditionsSlot();
}

unsigned int View_UpdateFirmwares::setConditionsMainSubPic()
{
    bool visible = false;
    QString text;
    switch (m_subState) {
    case STATE_NONE:
        (void)setEnabledWidgets(m_subGroup, m_mainUpdatable);
        visible = m_mainUpdatable;
        text = QStringLiteral("Updating... Done");
        break;
    case STATE_WAIT_READY:
    case STATE_FAILED_RETRY:
        (void)setEnabledWidgets(m_subGroup, false);
        (void)setEnabledWidget(m_labelMainSub, true);
        break;
    case STATE_READY:
        (void)setEnabledWidgets(m_subGroup, true);
        break;
    case STATE_UPDATING:
    case STATE_FAILED:
        (void)setEnabledWidgets(m_subGroup, true);
        visible = true;
        text = percentText(calcProgressSubPIC());
        break;
    case STATE_FINISHED:
        (void)setEnabledWidgets(m_subGroup, true);
        visible = true;
        text = QStringLiteral("Updating... Done");
        break;
    default:
        (void)setEnabledWidgets(m_subGroup, false);
        break;
    }
    (void)setVisibledWidget(m_labelUpdatingSub, visible);
    if (visible) {
        (void)setTitleLabel(m_labelUpdatingSub, text);
    }
    return setProgress(m_barSub, calcProgressSubPIC());
}

unsigned int View_UpdateFirmwares::setConditionsSlot()
{
    // Per state: rows enabled, updating label and bar shown, bar enabled,
    // Update shown, Update enabled, Cancel enabled, lock message possible.
    bool rows = true, progressShown = false, progressEnabled = false, updateShown = true, updateEnabled = false;
    bool cancelEnabled = false, lockMessage = false;
    QString text;
    switch (m_slotState) {
    case STATE_NONE:
        rows = false;
        break;
    case STATE_WAIT_READY:
    case STATE_FAILED_RETRY:
    case STATE_ABORTED:
        lockMessage = m_locked;
        break;
    case STATE_READY:
        updateEnabled = !m_locked;
        cancelEnabled = true;
        lockMessage = m_locked;
        break;
    case STATE_UPDATING: {
        TavrinUpdateAccessor* card = firmwarepage::accessor(KIND_CARD);
        progressShown = progressEnabled = true;
        updateShown = false;
        cancelEnabled = card != nullptr && card->isAbortEnable();
        text = percentText(calcProgressSlot());
        break;
    }
    case STATE_FINISHED:
        progressShown = progressEnabled = true;
        updateShown = false;
        text = QStringLiteral("Updating... Done");
        break;
    case STATE_FAILED:
        progressShown = true;
        updateShown = false;
        text = percentText(calcProgressSlot());
        lockMessage = m_locked;
        break;
    default:
        break;
    }
    (void)setVisibledWidget(m_labelMessageSlot, true);
    (void)setEnabledWidget(m_labelMessageSlot, rows);
    (void)setVisibledWidget(m_labelCardSlot, true);
    (void)setEnabledWidget(m_labelCardSlot, rows);
    (void)setVisibledWidget(m_labelUpdatingSlot, progressShown);
    (void)setEnabledWidget(m_labelUpdatingSlot, progressEnabled);
    (void)setTitleLabel(m_labelUpdatingSlot, text);
    (void)setVisibledWidget(m_barSlot, progressShown);
    (void)setEnabledWidget(m_barSlot, progressEnabled);
    (void)setVisibledWidget(m_update, updateShown);
    (void)setEnabledWidget(m_update, updateEnabled);
    (void)setVisibledWidget(m_cancel, true);
    (void)setEnabledWidget(m_cancel, cancelEnabled);
    (void)setProgress(m_barSlot, calcProgressSlot());
    return updateSlotMessage(lockMessage);
}

unsigned int View_UpdateFirmwares::updateSlotMessage(bool locked)
{
    if (m_labelMessageSlot == nullptr) {
        return kFail;
    }
    QString text;
    if (locked) {
        text = QString::fromLatin1(firmwarepage::kLocked);
    } else {
        text = QString::fromLatin1(firmwarepage::kFound);
        text.replace(QStringLiteral("%0"), UIWidgets::DrawHelper::elidedText(m_fileName, 10, kFileNameWidth,
                                                                              QStringLiteral("...")));
    }
    return setTitleLabel(m_labelMessageSlot, text);
}

unsigned int View_UpdateFirmwares::alert(const QString& message, bool buttonless)
{
    auto* system = QCoreApplication::instance() != nullptr
                       ? QCoreApplication::instance()->findChild<UIWidgets::GUISystem*>(QStringLiteral("GUISystem"))
                       : nullptr;
    if (system == nullptr) {
        return kFail;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Message"), message);
    options.insert(QStringLiteral("_Size"), QStringLiteral("Wide"));
    if (buttonless) {
        options.insert(QStringLiteral("_Type"), QStringLiteral("ButtonNone"));
    }
    return system->sendOpenViewEvent(QStringLiteral("View_ConfirmUpdateFirmware"), options, true);
}

unsigned int View_UpdateFirmwares::doAlert()
{
    if (m_slotState == STATE_FAILED_RETRY) {
        const unsigned int result = alert(QString::fromLatin1(firmwarepage::kRetry), false);
        m_slotState = STATE_WAIT_READY;
        return result;
    }
    // A new update on either row is awaited again.
    if (m_slotState == STATE_WAIT_READY || m_slotState == STATE_READY || m_slotState == STATE_UPDATING ||
        (m_subState >= STATE_WAIT_READY && m_subState <= STATE_UPDATING)) {
        m_endAlerted = false;
        return 0;
    }
    const unsigned int sub = m_subState;
    if (sub != STATE_NONE && sub != STATE_FINISHED && sub != STATE_ABORTED && sub != STATE_FAILED) {
        return 0;
    }
    // The end alert has no button: raised only once an update took part, and
    // once per end.
    const bool ran = m_mainUpdatable || m_subMask != 0 || isUpdatable(KIND_CARD);
    if (!ran || m_endAlerted) {
        return 0;
    }
    const char* message = nullptr;
    if (m_slotState == STATE_NONE || m_slotState == STATE_FINISHED) {
        message = firmwarepage::kFinished;
    } else if (m_slotState == STATE_ABORTED) {
        message = firmwarepage::kCanceled;
    } else if (m_slotState == STATE_FAILED) {
        message = firmwarepage::kDead;
    }
    if (message == nullptr) {
        return 0;
    }
    m_endAlerted = true;
    return alert(QString::fromLatin1(message), true);
}

void View_UpdateFirmwares::onDone(UIWidgets::PAButton*)
{
    m_slotState = STATE_UPDATING;
    (void)setConditionsSlot();
    update();
    if (TavrinUpdateAccessor* card = firmwarepage::accessor(KIND_CARD)) {
        (void)card->requestStart(true);
    }
}

void View_UpdateFirmwares::onCancel(UIWidgets::PAButton*)
{
    TavrinUpdateAccessor* card = firmwarepage::accessor(KIND_CARD);
    if (m_slotState != STATE_UPDATING && m_mainUpdatable) {
        m_slotState = STATE_NONE;
        (void)doAlert();
        (void)setConditionsSlot();
        update();
        return;
    }
    if (m_slotState != STATE_UPDATING && m_subMask == 0) {
        (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerDiag"), QStringLiteral("View_UpdateFirmwares"),
                                                false);
        if (card != nullptr) {
            (void)card->requestAbort(true);
        }
        return;
    }
    m_slotState = STATE_ABORTED;
    (void)setConditionsSlot();
    update();
    if (card != nullptr) {
        (void)card->requestAbort(true);
    }
}

jerr_t View_UpdateFirmwares::eventNotification(const QMap<QString, QVariant>& info)
{
    (void)UIWidgets::View::eventNotification(info);
    if (info.contains(QStringLiteral("_CallBackResult"))) {
        (void)notificationFromSlot(info);
        return UIWidgets::RES_NONE;
    }
    bool ok = false;
    const unsigned int kind = info.value(QStringLiteral("_TargetKind")).toUInt(&ok);
    if (!ok || kind == KIND_MAIN || kind > KIND_CARD) {
        return UIWidgets::RES_NONE;
    }
    if ((kind == KIND_PNFDC && (m_subMask & 1) == 0) || (kind == KIND_PIC && (m_subMask & 2) == 0) ||
        (kind == KIND_CARD && m_slotState == STATE_NONE)) {
        return UIWidgets::RES_NONE;
    }
    const unsigned int notice = info.value(QStringLiteral("_NoticeType")).toUInt(&ok);
    if (!ok) {
        return UIWidgets::RES_NONE;
    }
    switch (notice) {
    case NOTICE_PROGRESS:
        (void)execNoticeProgress(kind);
        break;
    case NOTICE_STATUS:
        (void)execNoticeStatus(kind);
        break;
    case NOTICE_ENABLE:
        (void)execNoticeEnable(kind, info.value(QStringLiteral("_Type")));
        break;
    case NOTICE_ERROR:
        (void)execNoticeError(info.value(QStringLiteral("_Reason")));
        break;
    default:
        break;
    }
    return UIWidgets::RES_NONE;
}

unsigned int View_UpdateFirmwares::notificationFromSlot(const QMap<QString, QVariant>& info)
{
    if ((info.value(QStringLiteral("_CallBackResult")).toUInt() & 0x7FFFFFFFu) != 0) {
        return 0;
    }
    bool okTarget = false, okData = false;
    const unsigned int target = info.value(QStringLiteral("_eTargetIndex")).toUInt(&okTarget);
    const unsigned int data = info.value(QStringLiteral("_eDataIndex")).toUInt(&okData);
    if (!okTarget || !okData || target >= SLOT_TARGET_MAX || data >= SLOT_DATA_MAX) {
        return kFail;
    }
    if (target == SLOT_TARGET_CONSOLE && data == SLOT_DATA_DEVICE_LOCK) {
        m_locked = isHL12RLock();
        (void)setConditionsSlot();
    }
    return 0;
}

unsigned int View_UpdateFirmwares::execNoticeProgress(unsigned int kind)
{
    qDebug() << "*** View_UpdateFirmwares::execNoticeProgress";
    TavrinUpdateAccessor* a = firmwarepage::accessor(kind);
    if (a == nullptr) {
        return kFail;
    }
    unsigned int n = 0, d = 0;
    (void)a->getProgress(n, d);
    if (kind == KIND_CARD) {
        m_slotNumerator = n;
        m_slotDenominator = d;
        (void)setConditionsSlot();
    } else {
        if (kind == KIND_PNFDC) {
            m_pnfdcNumerator = n;
            m_pnfdcDenominator = d;
        } else {
            m_picNumerator = n;
            m_picDenominator = d;
        }
        (void)setConditionsMainSubPic();
    }
    update();
    return 0;
}

unsigned int View_UpdateFirmwares::execNoticeStatus(unsigned int kind)
{
    qDebug() << "*** View_UpdateFirmwares::execNoticeStatus";
    qDebug() << "--- targetKind : " << kind;
    if (kind == KIND_CARD) {
        if (setup::failed(decideStatusSlot())) {
            return kFail;
        }
        (void)setConditionsSlot();
    } else {
        if (setup::failed(decideStatusMainSubPic())) {
            return kFail;
        }
        (void)setConditionsMainSubPic();
    }
    (void)doAlert();
    update();
    return 0;
}

unsigned int View_UpdateFirmwares::execNoticeEnable(unsigned int kind, const QVariant& type)
{
    qDebug() << "*** View_UpdateFirmwares::execNoticeEnable";
    qDebug() << "--- Type : " << type.toString();
    if (kind == KIND_CARD) {
        (void)setConditionsSlot();
        update();
    }
    return 0;
}

unsigned int View_UpdateFirmwares::execNoticeError(const QVariant& reason)
{
    qDebug() << "*** View_UpdateFirmwares::execNoticeError";
    qDebug() << "--- Reason : " << reason.toString();
    return 0;
}

}  // namespace TAVRIN

#include "TavrinGUI/Confirmation/View_ConfirmProgressBarSaveLoad.h"

#include <QTimer>

#include "TavrinCore/TavrinFileListFacade.h"
#include "TavrinGUI/Confirmation/ConfirmationPrivate.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

const QString kDone = QStringLiteral(" Done.");

bool hasAll(const QMap<QString, QVariant>& options, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        if (!options.value(QString::fromLatin1(key)).isValid()) {
            return false;
        }
    }
    return true;
}

}  // namespace

View_ConfirmProgressBarSaveLoad::View_ConfirmProgressBarSaveLoad(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_ConfirmProgressBar(info, parent)
{
}

jerr_t View_ConfirmProgressBarSaveLoad::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_ConfirmProgressBar::eventOpen(rect, options);
    if (m_closeButton != nullptr) {
        m_closeButton->setEnabled(true);
        m_closeButton->setTitle(QStringLiteral("Abort"));
        m_closeButton->update();
    }
    return base;
}

unsigned int View_ConfirmProgressBarSaveLoad::onDone()
{
    return abort();
}

unsigned int View_ConfirmProgressBarSaveLoad::abort()
{
    (void)TavrinFileListFacade::abortToSaveLoadProjectFile();
    if (m_closeButton != nullptr) {
        m_closeButton->setEnabled(false);
    }
    return 0;
}

jerr_t View_ConfirmProgressBarSaveLoad::eventNotification(const QMap<QString, QVariant>& options)
{
    if (!isVisible()) {
        return UIWidgets::RES_IGNORED;
    }
    const QString type = options.value(QStringLiteral("_NotificationType")).toString();
    if (type == QLatin1String("_ProgressSaveLoad")) {
        return notifiedProgress(options);
    }
    if (type == QLatin1String("_USBConnectionStatus")) {
        return notifiedUSBConnection(options);
    }
    if (type == QLatin1String("_NotifyLoadPreCheck")) {
        return notifiedLoadPreCheck(options);
    }
    return UIWidgets::RES_IGNORED;
}

unsigned int View_ConfirmProgressBarSaveLoad::percentOf(unsigned int current, unsigned int maximum, bool endedWell)
{
    if (maximum == 0) {
        return endedWell ? 100u : 0u;
    }
    // Files of several gigabytes: the product needs 64 bits.
    const unsigned long long percent = static_cast<unsigned long long>(current) * 100u / maximum;
    return percent > 100u ? 100u : static_cast<unsigned int>(percent);
}

unsigned int View_ConfirmProgressBarSaveLoad::notifiedProgress(const QMap<QString, QVariant>& options)
{
    if (!hasAll(options, {"_Type", "_FileName", "_Result", "_IsStopped"})) {
        return UIWidgets::RES_IGNORED;
    }
    const int result = static_cast<int>(options.value(QStringLiteral("_Result")).toUInt());
    const bool stopped = options.value(QStringLiteral("_IsStopped")).toBool();
    if (result < 0) {
        if (stopped) {
            (void)onCancel();
        }
        return UIWidgets::RES_NONE;
    }
    if (!hasAll(options, {"_Current", "_Max"})) {
        return UIWidgets::RES_IGNORED;
    }
    const unsigned int progress = percentOf(options.value(QStringLiteral("_Current")).toUInt(),
                                            options.value(QStringLiteral("_Max")).toUInt(), stopped);
    (void)setProgress(progress);
    if (!stopped) {
        return UIWidgets::RES_NONE;
    }
    if (m_closeButton != nullptr) {
        m_closeButton->setEnabled(false);
    }
    if (progress < 100) {
        (void)onCancel();
        return UIWidgets::RES_NONE;
    }
    if (!message().endsWith(kDone)) {
        (void)setMessage(message() + kDone);
        QTimer::singleShot(kDoneShownMs, this, static_cast<void (View_AbstractConfirmation::*)()>(
                                                   &View_AbstractConfirmation::cancel));
    }
    return UIWidgets::RES_NONE;
}

unsigned int View_ConfirmProgressBarSaveLoad::notifiedUSBConnection(const QMap<QString, QVariant>& options)
{
    if (options.value(QStringLiteral("_USBConnectorName")).toString() != QLatin1String("_SaveLoad")) {
        return UIWidgets::RES_IGNORED;
    }
    (void)options.value(QStringLiteral("_Status")).toString();
    return UIWidgets::RES_NONE;
}

unsigned int View_ConfirmProgressBarSaveLoad::notifiedLoadPreCheck(const QMap<QString, QVariant>& options)
{
    const QVariant estimate = options.value(QStringLiteral("_EstimatedLoadResult"));
    unsigned int answer = UIWidgets::RES_IGNORED;
    if (estimate.isValid()) {
        QMap<QString, QVariant> handOver;
        handOver.insert(QStringLiteral("_Mode"), QStringLiteral("loadOverflow"));
        handOver.insert(QStringLiteral("_EstimatedLoadResult"), estimate);
        const unsigned int sent =
            getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmSaveLoad"), handOver, true);
        answer = failed(sent) ? UIWidgets::RES_IGNORED : UIWidgets::RES_NONE;
    }
    // The layer is free by the time the queued open runs.
    (void)onCancel();
    return answer;
}

}  // namespace TAVRIN

#include "TavrinGUI/Confirmation/View_ConfirmSaveLoad.h"

#include <QTimerEvent>

#include <new>

#include "TavrinCore/StorageInfoMetaType.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinStorageOperator.h"
#include "TavrinGUI/Confirmation/ConfirmationPrivate.h"
#include "TavrinGUI/Confirmation/FormatRequest.h"
#include "TavrinGUI/Scene/FileItemCacheList.h"
#include "TavrinGUI/Scene/FileItemCacheMetaType.h"
#include "TavrinGUI/Scene/ItemCacheList.h"
#include "TavrinGUI/Scene/LibraryItemCacheList.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningRequest.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

namespace {

typedef View_ConfirmSaveLoad V;

struct ModeRow {
    const char* mode;
    int type;
    const char* message;  // null: set from the options
};

// In the order of the operations.
const ModeRow kModes[] = {
    {"save", V::TYPE_OK_CANCEL, "File Already Exists. Replace it?"},
    {"dontsave", V::TYPE_CLOSE, "Save Failed.\nThis File is Set to Read-only."},
    {"paste", V::TYPE_OK_CANCEL, "File Already Exists. Replace it?"},
    {"dontpaste", V::TYPE_CLOSE, "Paste Failed.\nThis File is Set to Read-only."},
    {"dontdeletefile", V::TYPE_CLOSE, "Delete Failed.\nThis File is Set to Read-only."},
    {"dontdeletedir", V::TYPE_CLOSE, "Delete Failed.\nThis Directory is Set to Read-only."},
    {"delete", V::TYPE_OK_CANCEL, nullptr},
    {"donteditfile", V::TYPE_CLOSE, "This File is Set to Read-only."},
    {"donteditdir", V::TYPE_CLOSE, "This Directory is Set to Read-only."},
    {"dontmakedir", V::TYPE_CLOSE, "Make Dir Failed.\nThis Directory Name is existed."},
    {"confirmformat", V::TYPE_OK_CANCEL, "Do you want to format?"},
    {"formatprogress", V::TYPE_CLOSE, "Formatting..."},
    {"load", V::TYPE_OK_CANCEL, nullptr},
    {"loadOverflow", V::TYPE_CLOSE, nullptr}};
const int kModeCount = int(sizeof(kModes) / sizeof(kModes[0]));

int operationOf(const QMap<QString, QVariant>& options)
{
    const QString mode = options.value(QStringLiteral("_Mode")).toString();
    for (int operation = 0; operation < kModeCount; ++operation) {
        if (mode == QLatin1String(kModes[operation].mode)) {
            return operation;
        }
    }
    return -1;
}

const char* const kConfirmationLayer = "LayerConfirmation";
const char* const kViewName = "View_ConfirmSaveLoad";
// Panel coordinates of the circle, and of the message when both banks overflow.
const QRect kCircle(194, 81, 44, 48);
const QRect kWideMessage(44, 69, 368, 54);

}  // namespace

const char* const View_ConfirmSaveLoad::kFrames[kFrameCount] = {
    ":/Common/Confirmation/cfm_progress_circle01", ":/Common/Confirmation/cfm_progress_circle02",
    ":/Common/Confirmation/cfm_progress_circle03", ":/Common/Confirmation/cfm_progress_circle04",
    ":/Common/Confirmation/cfm_progress_circle05", ":/Common/Confirmation/cfm_progress_circle06",
    ":/Common/Confirmation/cfm_progress_circle07", ":/Common/Confirmation/cfm_progress_circle08",
    ":/Common/Confirmation/cfm_progress_circle09", ":/Common/Confirmation/cfm_progress_circle10",
    ":/Common/Confirmation/cfm_progress_circle11", ":/Common/Confirmation/cfm_progress_circle12"};

View_ConfirmSaveLoad::View_ConfirmSaveLoad(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent),
      m_operation(OPERATION_SAVE),
      m_progressCircle(nullptr),
      m_storageOperator(nullptr),
      m_timerId(0),
      m_frame(0)
{
    if (m_base != nullptr) {
        m_progressCircle = new (std::nothrow) UIWidgets::PABase(m_base);
    }
    if (m_progressCircle != nullptr) {
        m_progressCircle->setObjectName(QStringLiteral("ProgressCircle"));
        m_progressCircle->setGeometry(kCircle);
        (void)m_progressCircle->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image, kFrames[0]);
        m_progressCircle->setClickable(false);
        m_progressCircle->setDebuggable(false);
        // The frames have transparent pixels: the panel must show through
        // them, not what the screen held before.
        m_progressCircle->setOpaquePaint(false);
        m_progressCircle->hide();
    }
}

View_ConfirmSaveLoad::~View_ConfirmSaveLoad()
{
    stopProgress();
    releaseStorageOperator();
}

bool View_ConfirmSaveLoad::acceptsOptions(const QMap<QString, QVariant>& options)
{
    switch (operationOf(options)) {
    case -1:
        return false;
    case OPERATION_SAVE:
        return handleOf(options).isValid() && !options.value(QStringLiteral("_Name")).toString().isEmpty();
    default:
        return true;
    }
}

jerr_t View_ConfirmSaveLoad::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    m_operation = operationOf(options);
    if (m_operation < 0) {
        return kFail;
    }
    (void)setType(kModes[m_operation].type);
    if (kModes[m_operation].message != nullptr) {
        (void)setMessage(QString::fromLatin1(kModes[m_operation].message));
    }
    m_name = options.value(QStringLiteral("_Name")).toString();
    m_comment = options.value(QStringLiteral("_Comment")).toString();
    switch (m_operation) {
    case OPERATION_SAVE:
        m_handle = handleOf(options);
        if (!m_handle.isValid() || m_name.isEmpty()) {
            return kFail;
        }
        break;
    case OPERATION_DELETE:
        m_item = options.value(QStringLiteral("_ItemCache")).value<FileItemCache>();
        (void)setMessage(QStringLiteral("Delete?\n%0").arg(elidedFileName()));
        break;
    case OPERATION_LOAD:
        m_item = options.value(QStringLiteral("_ItemCache")).value<FileItemCache>();
        if (options.contains(QStringLiteral("_LoadSelector"))) {
            m_selector = options.value(QStringLiteral("_LoadSelector")).value<MMSFUNC::LoadItemSelectorForZQ>();
        } else {
            (void)m_selector.setAll(false);
            (void)m_selector.setOverwriteProtectedItems(true);
        }
        (void)setMessage(QStringLiteral("Load File?\n%0").arg(elidedFileName()));
        break;
    case OPERATION_LOADOVERFLOW:
        (void)setOverflowMessage(options);
        break;
    case OPERATION_CONFIRMFORMAT:
        m_targetStorage = options.value(QStringLiteral("_TargetStorage")).value<StorageInfo>();
        break;
    case OPERATION_FORMATPROGRESS:
        m_targetStorage = options.value(QStringLiteral("_TargetStorage")).value<StorageInfo>();
        if (failed(startFormat())) {
            return kFail;
        }
        break;
    default:
        break;
    }
    m_requestCloseView = options.value(QStringLiteral("_RequestCloseView")).toString();
    if (!m_requestCloseView.isEmpty()) {
        m_requestCloseLayer = options.value(QStringLiteral("_RequestCloseLayer")).toString();
        // A view to close needs its layer.
        if (m_requestCloseLayer.isEmpty()) {
            m_requestCloseView.clear();
        }
    }
    (void)setTitle(QStringLiteral("Save/Load"));
    (void)setConfirmationLevel(m_operation == OPERATION_FORMATPROGRESS ? LEVEL_INFO : LEVEL_WARNING);
    (void)changeButtonText();
    return base;
}

QString View_ConfirmSaveLoad::elidedFileName() const
{
    const QString fileName = QString::fromUtf8(itemcache::textOf(m_item.fileName));
    return UIWidgets::DrawHelper::elidedText(fileName, 12, 320, QStringLiteral(".."));
}

unsigned int View_ConfirmSaveLoad::setOverflowMessage(const QMap<QString, QVariant>& options)
{
    QString text = QStringLiteral("Exceed Maxinum Number\n");
    const QVariant estimate = options.value(QStringLiteral("_EstimatedLoadResult"));
    if (estimate.isValid() && estimate.canConvert<MMSFUNC::LoadPreCheckResult>()) {
        const MMSFUNC::LoadPreCheckResult counts = estimate.value<MMSFUNC::LoadPreCheckResult>();
        const unsigned int limit = LibraryItemCacheList::LibraryMaxCount;
        const bool overA = counts.libraryA > limit;
        const bool overB = counts.libraryB > limit;
        if (overA && overB) {
            if (m_messageLabel != nullptr) {
                m_messageLabel->setGeometry(kWideMessage);
            }
            text += QString::asprintf("Library A :%d items, Library B :%d items", int(counts.libraryA - limit),
                                      int(counts.libraryB - limit));
        } else if (overA) {
            text += QString::asprintf("Library A : %d items", int(counts.libraryA - limit));
        } else if (overB) {
            text += QString::asprintf("Library B : %d items", int(counts.libraryB - limit));
        }
    }
    return setMessage(text);
}

unsigned int View_ConfirmSaveLoad::changeButtonText()
{
    switch (m_operation) {
    case OPERATION_SAVE:
    case OPERATION_PASTE:
        if (m_okButton != nullptr) {
            m_okButton->setTitle(QStringLiteral("Replace"));
        }
        break;
    case OPERATION_DELETE:
        if (m_okButton != nullptr) {
            m_okButton->setTitle(QStringLiteral("Delete"));
        }
        break;
    case OPERATION_FORMATPROGRESS:
        if (m_closeButton != nullptr) {
            m_closeButton->setTitle(QStringLiteral("Abort"));
        }
        break;
    case OPERATION_DONTSAVE:
    case OPERATION_DONTPASTE:
    case OPERATION_DONTDELETEFILE:
    case OPERATION_DONTDELETEDIR:
    case OPERATION_DONTEDITFILE:
    case OPERATION_DONTEDITDIR:
    case OPERATION_DONTMAKEDIR:
        if (m_closeButton != nullptr) {
            m_closeButton->setTitle(QStringLiteral("OK"));
        }
        break;
    default:
        break;
    }
    return UIWidgets::RES_NONE;
}

TavrinStorageOperator* View_ConfirmSaveLoad::getStorageOperatorInstance()
{
    TavrinGUISystem* hub = tavrinGUISystem();
    return hub != nullptr ? hub->getStorageOperatorInstance() : nullptr;
}

bool View_ConfirmSaveLoad::isFormatAllowed(TavrinStorageOperator& storage) const
{
    if (!FormatRequest::isValidVolumeLabel(m_name)) {
        return false;
    }
    std::vector<StorageInfo> listed;
    if (failed(storage.storageList(listed))) {
        return false;
    }
    return FormatRequest::isFormatTarget(m_targetStorage, listed,
                                         TavrinProductInfo::getInstance().dataPath(TavrinProductInfo::DATADIR_ROOT,
                                                                                   false));
}

unsigned int View_ConfirmSaveLoad::startFormat()
{
    releaseStorageOperator();
    TavrinStorageOperator* storage = getStorageOperatorInstance();
    if (storage == nullptr) {
        return kFail;
    }
    bool started = false;
    if (isFormatAllowed(*storage)) {
        m_storageOperator = storage;
        connect(storage, &TavrinStorageOperator::onFinished, this, &View_ConfirmSaveLoad::onStorageOperateFinished);
        // Made before the request, so that no end of this format can pass it.
        FormatOutcomeReporter* reporter = new (std::nothrow) FormatOutcomeReporter(*storage);
        started = reporter != nullptr && !failed(storage->requestFormat(m_targetStorage, m_name));
        if (!started) {
            delete reporter;
        }
    }
    if (!started) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        releaseStorageOperator();
        (void)closeSelf();
        return kFail;
    }
    m_frame = 0;
    m_timerId = startTimer(kFrameMs, Qt::CoarseTimer);
    if (m_progressCircle != nullptr) {
        m_progressCircle->show();
    }
    return 0;
}

void View_ConfirmSaveLoad::stopProgress()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    if (m_progressCircle != nullptr) {
        m_progressCircle->hide();
    }
}

void View_ConfirmSaveLoad::releaseStorageOperator()
{
    if (m_storageOperator != nullptr) {
        (void)disconnect(m_storageOperator, &TavrinStorageOperator::onFinished, this,
                         &View_ConfirmSaveLoad::onStorageOperateFinished);
        m_storageOperator = nullptr;
    }
}

void View_ConfirmSaveLoad::timerEvent(QTimerEvent* event)
{
    if (event == nullptr || event->timerId() != m_timerId || m_timerId == 0) {
        View_AbstractConfirmation::timerEvent(event);
        return;
    }
    if (m_progressCircle != nullptr) {
        ++m_frame;
        (void)m_progressCircle->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image,
                                         kFrames[m_frame % kFrameCount]);
        m_progressCircle->update();
    }
}

void View_ConfirmSaveLoad::onStorageOperateFinished(int id, int exitCode, QProcess::ExitStatus exitStatus)
{
    if (id != TavrinStorageOperator::RESULT_FORMAT) {
        (void)dbgPrintf("** View_ConfirmSaveLoad::onStorageOperateFinished - Unknown ID %x(exitCode:%x, exitStatus:%x)\n",
                        unsigned(id), unsigned(exitCode), unsigned(exitStatus));
        return;
    }
    // The message is the reporter's; a second report of the same end
    // (a crash) finds this view no longer listening.
    stopProgress();
    releaseStorageOperator();
    withdraw();
    (void)getGUISystem().sendCloseViewEvent(QString::fromLatin1(kConfirmationLayer), QString(), true);
}

unsigned int View_ConfirmSaveLoad::onDone()
{
    unsigned int result = 0;
    unsigned int openResult = 0;
    switch (m_operation) {
    case OPERATION_SAVE:
        result = exeSave();
        break;
    case OPERATION_PASTE:
        result = TavrinCopyBuffer::pasteFile();
        (void)WMSG::requestWarningMessage(failed(result) ? "WMID_OPERATION_FAILED" : "WMID_MENU_GENERIC_PASTE");
        break;
    case OPERATION_DELETE:
        result = FileItemCacheList::remove(m_item);
        (void)WMSG::requestWarningMessage(failed(result) ? "WMID_OPERATION_FAILED" : "WMID_MENU_GENERIC_DELETE");
        break;
    case OPERATION_CONFIRMFORMAT:
        result = openResult = exeConfirmFormat();
        break;
    case OPERATION_FORMATPROGRESS:
        // Abort stops the script; its end is still reported by the reporter.
        if (m_storageOperator != nullptr) {
            (void)m_storageOperator->abortFormat();
        }
        releaseStorageOperator();
        stopProgress();
        break;
    case OPERATION_LOAD:
        result = exeLoad();
        break;
    default:
        break;
    }
    // The asking view keeps its entries when the operation failed.
    if (!failed(result) && !m_requestCloseView.isEmpty()) {
        (void)getGUISystem().sendCloseViewEvent(m_requestCloseLayer, m_requestCloseView, true);
    }
    return openResult | View_AbstractConfirmation::onDone();
}

unsigned int View_ConfirmSaveLoad::exeSave()
{
    const QByteArray name = m_name.toUtf8();
    const QByteArray comment = m_comment.toUtf8();
    const unsigned int result = FileItemCacheList::update(m_handle, name.constData(), comment.constData());
    if (failed(result)) {
        (void)WMSG::requestWarningMessage("WMID_FILE_SAVE_ABORT");
        return result;
    }
    QMap<QString, QVariant> progress;
    progress.insert(QStringLiteral("_Message"), QStringLiteral("Saving..."));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmProgressBarSaveLoad"), progress, true);
    return result;
}

unsigned int View_ConfirmSaveLoad::exeLoad()
{
    const unsigned int result = FileItemCacheList::load(m_item, &m_selector);
    if (failed(result)) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return result;
    }
    QMap<QString, QVariant> progress;
    progress.insert(QStringLiteral("_Message"), QStringLiteral("Loading..."));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmProgressBarSaveLoad"), progress, true);
    return result;
}

unsigned int View_ConfirmSaveLoad::exeConfirmFormat()
{
    // Refused here already, so the keyboard keeps its label when the
    // format could not start.
    TavrinStorageOperator* storage = getStorageOperatorInstance();
    unsigned int result = kFail;
    if (storage != nullptr && !storage->isProcessing() && isFormatAllowed(*storage)) {
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_Mode"), QStringLiteral("formatprogress"));
        options.insert(QStringLiteral("_Name"), m_name);
        options.insert(QStringLiteral("_TargetStorage"), QVariant::fromValue(m_targetStorage));
        result = getGUISystem().sendOpenViewEvent(QString::fromLatin1(kViewName), options, true);
    }
    if (failed(result)) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
    return result;
}

jerr_t View_ConfirmSaveLoad::eventClose()
{
    // A closing dialog no longer follows the format; the reporter does.
    releaseStorageOperator();
    return View_AbstractConfirmation::eventClose();
}

jerr_t View_ConfirmSaveLoad::eventNotification(const QMap<QString, QVariant>& options)
{
    if (!isVisible() ||
        options.value(QStringLiteral("_NotificationType")).toString() != QLatin1String("_USBConnectionStatus") ||
        options.value(QStringLiteral("_USBConnectorName")).toString() != QLatin1String("_SaveLoad") ||
        options.value(QStringLiteral("_Status")).toString() != QLatin1String("_Disconnect")) {
        return UIWidgets::RES_IGNORED;
    }
    // The medium is gone: the question is withdrawn, whether or not the
    // close is taken.
    withdraw();
    (void)onCancel();
    return UIWidgets::RES_NONE;
}

}  // namespace TAVRIN

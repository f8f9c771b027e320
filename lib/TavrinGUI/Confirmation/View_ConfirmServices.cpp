/*
 * Confirms three kinds of service operation and starts them when the user agrees. eventOpen checks
 * the options and stores what onDone will need; onDone then sets the network port to DHCP, opens
 * the slot setup, or deletes, records or opens the recorder keyboard. The recorder view is also
 * tied to the outside while it is open: signals of the recorder list and a USB disconnect
 * notification cancel it, because its question then no longer applies. Those signal connections
 * are made in eventOpen and dropped in eventClose.
 */
#include "TavrinGUI/Confirmation/View_ConfirmServices.h"

#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "TavrinCore/TavrinNetworkSettings.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Confirmation/ConfirmationPrivate.h"
#include "TavrinGUI/Entry/RecorderItemCacheList.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

// Indexed by EditMode, in both directions: recorderModeOf turns a name into its index, and onDone
// turns the index back into the name for the keyboard view.
const char* const kEditModes[] = {"rename", "makeDir", "recording"};

// What a recorder confirmation asks about; false when it cannot be served.
bool recorderModeOf(const QMap<QString, QVariant>& options, int& mode, int& editMode, unsigned int& command)
{
    // Two kinds are served. A deletion needs only a file name, while an edit warning needs an edit
    // mode and, for a recording, a command as well.
    const QString kind = options.value(QStringLiteral("_Mode")).toString();
    if (kind == QLatin1String("confirmDeleteFile")) {
        mode = View_ConfirmRecorder::MODE_DELETE;
        // editMode and command are left untouched for a deletion, so they mean nothing when mode
        // is MODE_DELETE.
        return options.contains(QStringLiteral("_FileName"));
    }
    if (kind != QLatin1String("warningEditMakingList") || !options.contains(QStringLiteral("_EditMode"))) {
        return false;
    }
    mode = View_ConfirmRecorder::MODE_EDIT_WARNING;
    const QString edit = options.value(QStringLiteral("_EditMode")).toString();
    for (int i = 0; i < 3; ++i) {
        if (edit == QLatin1String(kEditModes[i])) {
            editMode = i;
        }
    }
    // After the loop editMode may still hold the caller's earlier value, so a name that matched
    // nothing has to be refused explicitly.
    if (edit != QLatin1String(kEditModes[0]) && edit != QLatin1String(kEditModes[1]) &&
        edit != QLatin1String(kEditModes[2])) {
        return false;
    }
    // Renaming and making a directory go on to a keyboard view and need no transport command.
    if (editMode != View_ConfirmRecorder::EDIT_RECORDING) {
        return true;
    }
    bool converts = false;
    // A missing or non-numeric command also converts to 0; the flag keeps that from being taken as
    // a command.
    command = options.value(QStringLiteral("_RecCommand")).toUInt(&converts);
    return converts;
}

}  // namespace

// ---- network ----

View_ConfirmNetwork::View_ConfirmNetwork(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent), m_mode(MODE_NONE)
{
}

bool View_ConfirmNetwork::acceptsOptions(const QMap<QString, QVariant>& options)
{
    return options.value(QStringLiteral("_ConfirmMode")).toString() == QLatin1String("ChangeDHCP");
}

jerr_t View_ConfirmNetwork::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    (void)setConfirmationLevel(LEVEL_WARNING);
    (void)setType(TYPE_OK_CANCEL);
    // The same test as before opening, repeated because eventOpen can be called without it. m_mode
    // is then not set to MODE_DHCP by this call.
    if (!acceptsOptions(options)) {
        return base | kFail;
    }
    m_mode = MODE_DHCP;
    (void)setMessage(QStringLiteral("IP Address is Changed. OK?"));
    (void)setTitle(QStringLiteral("Network"));
    if (options.contains(QStringLiteral("_ViewName"))) {
        m_viewName = options.value(QStringLiteral("_ViewName")).toString();
    }
    return base;
}

// Values from 2 upwards are refused before the port is touched. The page named by the caller is
// refreshed after the configuration call, so that it can show the new state.
unsigned int View_ConfirmNetwork::setNetworkMode(NETWORK_MODE mode)
{
    if (mode >= 2) {
        return kFail;
    }
    // Kept in a local variable because c_str() is valid only as long as the string it came from.
    const std::string port = TavrinProductInfo::getInstance().etherPort();
    (void)TavrinNetworkSettings::getInstance().SetDHCPConfig(port.c_str());
    if (!m_viewName.isEmpty()) {
        (void)getGUISystem().sendRefreshViewEvent(m_viewName, false);
    }
    return 0;
}

unsigned int View_ConfirmNetwork::onDone()
{
    // Without a successful eventOpen the mode stays MODE_NONE and the network is left alone.
    if (m_mode == MODE_DHCP) {
        (void)setNetworkMode(MODE_DHCP);
    }
    return View_AbstractConfirmation::onDone();
}

// ---- quick configuration ----

View_ConfirmQuickConfig::View_ConfirmQuickConfig(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent)
{
}

jerr_t View_ConfirmQuickConfig::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    (void)setTitle(QStringLiteral("QuickConfig"));
    (void)setConfirmationLevel(LEVEL_WARNING);
    (void)setMessage(QStringLiteral(
        "Qvi OUTPUT is in Use by Another ZQ. \"with OUTPUT\" in Quick Config is Turn off."));
    if (m_messageLabel != nullptr) {
        m_messageLabel->setGeometry(34, 69, 364, 54);
    }
    // The question has a single answer here, so the close button is relabelled as OK.
    if (m_closeButton != nullptr) {
        m_closeButton->setTitle(QStringLiteral("OK"));
        m_closeButton->update();
    }
    return base;
}

unsigned int View_ConfirmQuickConfig::onDone()
{
    QMap<QString, QVariant> options;
    // Passed on to the slot setup view, naming the view for its left button.
    options.insert(QStringLiteral("_LeftButton"), QStringLiteral("View_SystemSettingMenu"));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SettingSlotSetup"), options, true);
    return View_AbstractConfirmation::onDone();
}

// ---- recorder ----

View_ConfirmRecorder::View_ConfirmRecorder(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent),
      m_mode(MODE_EDIT_WARNING),
      m_editMode(EDIT_RENAME),
      m_labelFontId(0),
      m_recCommand(0)
{
    // Records the label's original place and font once. eventOpen starts from these values each
    // time, since an edit warning changes both.
    if (m_messageLabel != nullptr) {
        m_labelRect = m_messageLabel->geometry();
        m_labelFontId = m_messageLabel->titleFontId();
    }
}

bool View_ConfirmRecorder::acceptsOptions(const QMap<QString, QVariant>& options)
{
    // The parser needs somewhere to write, but only its verdict matters here; the three values are
    // thrown away.
    int mode = 0;
    int editMode = 0;
    unsigned int command = 0;
    return recorderModeOf(options, mode, editMode, command);
}

jerr_t View_ConfirmRecorder::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractConfirmation::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    (void)setTitle(QStringLiteral("Recorder"));
    (void)setConfirmationLevel(LEVEL_WARNING);
    (void)setType(TYPE_OK_CANCEL);
    // Working copies: changing m_labelRect itself would make the label 20 pixels wider with each
    // edit warning.
    QRect labelRect = m_labelRect;
    unsigned int fontId = m_labelFontId;
    if (!recorderModeOf(options, m_mode, m_editMode, m_recCommand)) {
        return kFail;
    }
    QString message;
    if (m_mode == MODE_EDIT_WARNING) {
        // Only a rename passes the name on to the keyboard view; the other two edit modes do not
        // use it.
        if (m_editMode == EDIT_RENAME) {
            m_fileName = options.value(QStringLiteral("_FileName")).toString();
        }
        message = QStringLiteral("File System is Not Ready. This Operation can Overwrite Existing Files or Directories.");
        fontId = 10;
        // Moves the left edge 10 pixels left and the right edge 10 pixels right, so a label 300
        // wide becomes 320 wide around the same centre.
        labelRect.adjust(-10, 0, 10, 0);
    } else {
        message = QStringLiteral("Delete?");
        m_fileName = options.value(QStringLiteral("_FileName")).toString();
        if (m_messageLabel != nullptr) {
            // Only the displayed copy is shortened. m_fileName keeps the full name, which onDone
            // passes to deleteFile.
            const QString shown = UIWidgets::DrawHelper::elidedText(m_fileName, m_messageLabel->titleFontId(),
                                                                    m_messageLabel->width(), QStringLiteral(".."));
            if (!shown.isEmpty()) {
                message += QStringLiteral("\n") + shown;
            }
        }
    }
    if (m_messageLabel != nullptr) {
        m_messageLabel->setGeometry(labelRect);
        m_messageLabel->setTitleFontId(fontId);
    }
    (void)setMessage(message);
    if (RecorderItemCacheList* list = RecorderItemCacheList::getInstancePtr()) {
        // UniqueConnection keeps a second open without a close in between from connecting twice,
        // which would run the slots twice for each signal.
        connect(list, &RecorderItemCacheList::blinkRecPrepare, this, &View_ConfirmRecorder::recPrepareEvent,
                Qt::UniqueConnection);
        connect(list, &RecorderItemCacheList::notifyRecPlay, this, &View_ConfirmRecorder::notifyRecPlay,
                Qt::UniqueConnection);
    }
    return base;
}

jerr_t View_ConfirmRecorder::eventClose()
{
    const jerr_t base = View_AbstractConfirmation::eventClose();
    if (RecorderItemCacheList* list = RecorderItemCacheList::getInstancePtr()) {
        // Drops every connection from the list to this view, whichever signal it belongs to. If
        // the list no longer exists there is nothing to do, as Qt removes the connections of a
        // destroyed object.
        disconnect(list, nullptr, this, nullptr);
    }
    return base;
}

// Each branch reduces its outcome to ok, with 0 from the called function meaning success and a
// missing list counting as failure. A failure shows one common warning, and the confirmation ends
// either way.
unsigned int View_ConfirmRecorder::onDone()
{
    bool ok = true;
    RecorderItemCacheList* list = RecorderItemCacheList::getInstancePtr();
    if (m_mode == MODE_DELETE) {
        // Holds the UTF-8 bytes for the duration of the call, since constData() only points into
        // this array.
        const QByteArray name = m_fileName.toUtf8();
        ok = list != nullptr && list->deleteFile(name.constData()) == 0;
    } else if (m_editMode == EDIT_RECORDING) {
        ok = list != nullptr &&
             list->startRecording(static_cast<RecorderItemCacheList::TRANSPORT_COMMAND>(m_recCommand)) == 0;
    } else {
        QMap<QString, QVariant> options;
        // Only EDIT_RENAME and EDIT_MAKE_DIR get here, so the index is 0 or 1.
        options.insert(QStringLiteral("_EditMode"), QString::fromLatin1(kEditModes[m_editMode]));
        if (m_editMode == EDIT_RENAME) {
            options.insert(QStringLiteral("_FileName"), m_fileName);
        }
        ok = getGUISystem().sendOpenViewEvent(QStringLiteral("View_KeyboardRecorder"), options, true) == 0;
    }
    if (!ok) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
    return View_AbstractConfirmation::onDone();
}

void View_ConfirmRecorder::recPrepareEvent(bool recPrepare)
{
    // Only the start of the preparation cancels; a signal with false leaves the question open.
    if (recPrepare) {
        (void)onCancel();
    }
}

void View_ConfirmRecorder::notifyRecPlay(int type)
{
    // The signal can arrive while the view is hidden, and other types are of no interest, so both
    // are sorted out before the recorder data is fetched.
    if (!isVisible() || (type != 2 && type != 3)) {
        return;
    }
    TavrinRecPlayFacade facade;
    std::shared_ptr<const RecPlay::IRecPlayData> data = facade.getData();
    // The pointer is tested first because there may be no data. State, mode and transport must all
    // match; a transport of 0 or 4, for example, leaves the question open.
    if (data != nullptr && data->getState() == 2 && data->getMode() == 2 && data->getTransport() >= 1 &&
        data->getTransport() <= 3) {
        (void)onCancel();
    }
}

jerr_t View_ConfirmRecorder::eventNotification(const QMap<QString, QVariant>& options)
{
    // All three texts must match, so a disconnect at another connector is ignored. Anything that
    // does not concern this view returns RES_IGNORED, and only a handled disconnect returns
    // RES_NONE.
    if (!isVisible() ||
        options.value(QStringLiteral("_NotificationType")).toString() != QLatin1String("_USBConnectionStatus") ||
        options.value(QStringLiteral("_USBConnectorName")).toString() != QLatin1String("_RecPlay") ||
        options.value(QStringLiteral("_Status")).toString() != QLatin1String("_Disconnect")) {
        return UIWidgets::RES_IGNORED;
    }
    (void)onCancel();
    return UIWidgets::RES_NONE;
}

}  // namespace TAVRIN

/*
 * Renames a recorder file or makes a directory, with one entry for both. takeOptions picks the
 * mode and sets up the pattern, byte limit and labels; onDone checks the typed name against
 * RecorderItemCacheList and then has that list do the work. While open, the view listens to the
 * list and to notifications, and cancels itself when the USB storage goes away, a recording is
 * being prepared or the transport is in certain states.
 */
#include "TavrinGUI/Entry/View_KeyboardRecorder.h"

#include <QFileInfo>
#include <QRegExp>

#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/RecorderItemCacheList.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Entry/EntryPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const UIWidgets::PALabelData kCaption{false, 12, "#bebebe", 0x82, "", JVariant(0u), 0, nullptr};
const UIWidgets::PALabelData kExtension{false, 12, "#bebebe", 0x81, "", JVariant(0u), 0, nullptr};
const F::WidgetData kRecorderRows[] = {F::labelRow("", 1, {100, 80, 150, 50}, nullptr, 0, &kCaption),
                               F::labelRow("", 2, {550, 80, 100, 50}, nullptr, 0, &kExtension), F::endRow()};
// Matches one character that is none of the nine excluded ones. The regular expression needs two
// backslashes to mean one, hence four in the source. The two patterns below exclude the same set
// and allow an empty text, which onDone refuses.
const QString kRecorderMask = QStringLiteral("[^\\\\/:*?\"<>|]");
const QString kRenamePattern = QStringLiteral("^[^\\\\/:*?\"<>|]{0,251}$");
const QString kFolderPattern = QStringLiteral("^[^\\\\/:*?\"<>|]{0,255}$");

}  // namespace

View_KeyboardRecorder::View_KeyboardRecorder(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractIncoming(info, parent),
      m_editMode(EDIT_NONE),
      m_caption(nullptr),
      m_extension(nullptr),
      m_lineEdit(nullptr),
      m_softKeyboard(nullptr)
{
    setObjectName(QStringLiteral("View_KeyboardRecorder"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kRecorderRows);
    // The rows have no object names, so the labels are told apart by tag: 1 for the caption, 2 for
    // the extension. takeOptions fails if either was not found.
    for (UIWidgets::PALabel* label : findChildren<UIWidgets::PALabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->tag() == 1 && label->objectName().isEmpty()) {
            m_caption = label;
        } else if (label->tag() == 2 && label->objectName().isEmpty()) {
            m_extension = label;
        }
    }
    m_softKeyboard = makeKeyboard(Widget_SoftKeyboard::KEYBOARD_FULL, true);
    (void)m_softKeyboard->setKeyMask(QRegExp(kRecorderMask));
    m_lineEdit = makeEntry(QRect(250, 80, 300, 50), 12, true);
    (void)setTitle(QStringLiteral(":/Service/Recorder/rec_key_ttl_recorder"));
}

View_KeyboardRecorder::~View_KeyboardRecorder()
{
    connectList(false);
}

bool View_KeyboardRecorder::hasRequiredOptions(const QMap<QString, QVariant>& options)
{
    const QString mode = options.value(QStringLiteral("_EditMode")).toString();
    if (mode == QLatin1String("makeDir")) {
        return true;
    }
    // Without the file's name there is no file to rename.
    return mode == QLatin1String("rename") && !options.value(QStringLiteral("_FileName")).toString().isEmpty();
}

jerr_t View_KeyboardRecorder::takeOptions(const QMap<QString, QVariant>& options)
{
    (void)m_softKeyboard->setShifted(false);
    if (m_lineEdit == nullptr || m_caption == nullptr || m_extension == nullptr || !hasRequiredOptions(options)) {
        return UIWidgets::ERR_CORRUPTED_DATA;
    }
    QString text;
    QString extension;
    // Emptied for both modes, so making a directory after a rename keeps nothing of the old file.
    m_oldFileName.clear();
    m_oldExtension.clear();
    if (options.value(QStringLiteral("_EditMode")).toString() == QLatin1String("rename")) {
        m_editMode = EDIT_RENAME;
        m_oldFileName = options.value(QStringLiteral("_FileName")).toString();
        // Only the part before the last dot is edited: Take.1.wav gives the text Take.1 and the
        // label .wav, and the name may then use kNameBytes - 4 bytes. The pattern counts
        // characters but the limit counts UTF-8 bytes, and one character can take several.
        const QFileInfo info(m_oldFileName);
        m_oldExtension = info.suffix();
        text = info.completeBaseName();
        extension = QStringLiteral(".") + m_oldExtension;
        // The kept extension and its dot count against the name's bytes.
        setPattern(m_lineEdit, kRenamePattern, kNameBytes - 1 - m_oldExtension.trimmed().toUtf8().size());
        m_caption->setTitle(QStringLiteral("File Name"));
    } else {
        m_editMode = EDIT_MAKEDIR;
        setPattern(m_lineEdit, kFolderPattern, kNameBytes);
        m_caption->setTitle(QStringLiteral("Directory Name"));
    }
    m_caption->update();
    m_extension->setTitle(extension);
    m_extension->update();
    (void)m_lineEdit->setText(text);
    connectList(true);
    return UIWidgets::RES_NONE;
}

void View_KeyboardRecorder::connectList(bool on)
{
    RecorderItemCacheList* list = RecorderItemCacheList::getInstancePtr();
    if (list == nullptr) {
        return;
    }
    // Old connections go first, so opening twice without a close does not run a slot twice for one
    // signal.
    disconnect(list, nullptr, this, nullptr);
    if (on) {
        connect(list, &RecorderItemCacheList::blinkRecPrepare, this, &View_KeyboardRecorder::recPrepareEvent);
        connect(list, &RecorderItemCacheList::notifyRecPlay, this, &View_KeyboardRecorder::notifyRecPlay);
    }
}

unsigned int View_KeyboardRecorder::onDone()
{
    // Spaces at the ends are dropped before the checks, so a name of spaces alone counts as empty.
    // A refusal returns before the base onDone.
    const QString name = m_lineEdit->text().trimmed();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) {
        return refuse("WMID_INVALID_NAME");
    }
    RecorderItemCacheList* list = RecorderItemCacheList::getInstancePtr();
    if (list == nullptr) {
        return refuse("WMID_OPERATION_FAILED");
    }
    if (m_editMode == EDIT_RENAME) {
        const QString newName = name + QStringLiteral(".") + m_oldExtension.trimmed();
        if (newName.endsWith(QLatin1Char('.'))) {
            return refuse("WMID_INVALID_NAME");
        }
        // An unchanged name is accepted without touching the storage.
        if (newName == m_oldFileName) {
            return View_AbstractIncoming::onDone();
        }
        // The storage is FAT or exFAT: another entry that differs only in
        // case is the same name; the file itself may change its case.
        const int found = list->getFileIndex(newName, Qt::CaseInsensitive);
        // Renaming take.wav to Take.wav finds the file itself, at the same index, and goes on; if
        // another file is already called TAKE2.WAV, take2.wav is refused.
        if (found >= 0 && found != list->getFileIndex(m_oldFileName)) {
            return refuse("WMID_FILE_EXIST_ERROR");
        }
        const QByteArray from = m_oldFileName.toUtf8();
        const QByteArray to = newName.toUtf8();
        if (list->changeFileName(from.constData(), to.constData()) != 0) {
            return refuse("WMID_OPERATION_FAILED");
        }
        return View_AbstractIncoming::onDone();
    }
    if (m_editMode == EDIT_MAKEDIR) {
        // No extension follows a directory name, so a dot at its end is tested on the typed text
        // itself: "Set 1." is refused.
        if (name.endsWith(QLatin1Char('.'))) {
            return refuse("WMID_INVALID_NAME");
        }
        if (list->getFileIndex(name, Qt::CaseInsensitive) >= 0) {
            return refuse("WMID_FILE_EXIST_ERROR");
        }
        const QByteArray bytes = name.toUtf8();
        if (list->makeDir(bytes.constData()) != 0) {
            return refuse("WMID_OPERATION_FAILED");
        }
    }
    return View_AbstractIncoming::onDone();
}

jerr_t View_KeyboardRecorder::eventClose()
{
    const jerr_t result = View_AbstractIncoming::eventClose();
    connectList(false);
    return result;
}

jerr_t View_KeyboardRecorder::eventNotification(const QMap<QString, QVariant>& options)
{
    // A hidden view, or a notification about something other than the USB removal, is reported as
    // ignored.
    if (!isVisible() || !entry::isUSBDisconnect(options, "_RecPlay")) {
        return UIWidgets::RES_IGNORED;
    }
    (void)onCancel();
    return UIWidgets::RES_NONE;
}

void View_KeyboardRecorder::softKeyCancel()
{
    (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerIncoming"), QStringLiteral("View_KeyboardRecorder"),
                                            true);
}

// Unlike notifyRecPlay, this cancels without asking whether the view is visible; eventClose cuts
// the connection, so a closed view is not called.
void View_KeyboardRecorder::recPrepareEvent(bool recPrepare)
{
    if (recPrepare) {
        (void)onCancel();
    }
}

void View_KeyboardRecorder::notifyRecPlay(int type)
{
    // The type only decides whether to look; the decision rests on the data read from the facade
    // at this moment. With state 2 and mode 2, a transport of 1 to 3 cancels, while 0 or 4 leaves
    // the view open.
    if (!isVisible() || (type != 2 && type != 3)) {
        return;
    }
    TavrinRecPlayFacade facade;
    std::shared_ptr<const RecPlay::IRecPlayData> data = facade.getData();
    if (data == nullptr || data->getState() != 2 || data->getMode() != 2) {
        return;
    }
    const unsigned int transport = data->getTransport();
    if (transport >= 1 && transport <= 3) {
        (void)onCancel();
    }
}

unsigned int View_KeyboardRecorder::setDefaultFocus()
{
    return focusEntry(m_lineEdit);
}

unsigned int View_KeyboardRecorder::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

}  // namespace TAVRIN

/*
 * Lets the user type one name, or a project's name and comment, and turns it into one operation on
 * the save/load medium. takeOptions checks the options, drops the state of the last opening and
 * sets the view up for the kind it keeps in m_kind; from then on m_kind steers the key mask, the
 * Return key and onDone. onDone hands over to one exe method, whose true result closes the view,
 * while false leaves it open. Overwriting a project and formatting are not done here but passed to
 * View_ConfirmSaveLoad.
 */
#include "TavrinGUI/Entry/View_KeyboardSaveLoad.h"

#include <QKeyEvent>
#include <QRegExp>

#include "TavrinCore/StorageInfoMetaType.h"
#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "TavrinGUI/Scene/FileItemCacheList.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Entry/EntryPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;

const UIWidgets::PALabelData kSaveLoadName{false, 12, "#BEBEBE", 0x81, "File Name", JVariant(0u), 0, nullptr};
const UIWidgets::PALabelData kSaveLoadExtension{false, 12, "#BEBEBE", 0x81, ".zqf", JVariant(0u), 0, nullptr};
// The constructor finds these labels again by their object names, so a name changed here, even the
// spelling of LabelExtention, has to change there too. The extension label begins at x = 730,
// where the name entry ends (165 + 565).
const F::WidgetData kSaveLoadRows[] = {F::labelRow("LabelName", 0, {50, 75, 111, 48}, nullptr, 0, &kSaveLoadName),
                               F::labelRow("LabelComment", 0, {50, 123, 111, 48}, nullptr, 0, &kCommentLabel),
                               F::labelRow("LabelExtention", 0, {730, 75, 40, 48}, nullptr, 0, &kSaveLoadExtension),
                               F::endRow()};

// The patterns count UTF-16 units, not bytes: "é" is one unit but two bytes in UTF-8. That is why
// takeOptions gives setPattern a byte limit along with each pattern.
const QString kProjectPattern = QStringLiteral("^[^\\\\/:*?\"<>|]{0,251}$");
const QString kNamePattern = QStringLiteral("^[^\\\\/:*?\"<>|]{0,255}$");
const QString kLabelPattern = QStringLiteral("^[^*?[\\]:<>|+=,/\\\\\"]{0,11}$");
// A mask describes a single key, a pattern the whole text. Both bar the same characters, so a
// change in one has to be made in the other, or the keyboard and the entry would disagree about a
// key.
const QString kNameMask = QStringLiteral("[^\\\\/:*?\"<>|]");
const QString kLabelMask = QStringLiteral("[^*?[\\]:<>|+=,/\\\\\"]");

const QRect kNameLabelRect(50, 75, 111, 48);
// Reaches further left for the longer captions but ends at the same x: 25 + 136 = 161 and 50 + 111
// = 161, four pixels before the entries at 165.
const QRect kWideLabelRect(25, 75, 136, 48);
const QRect kCommentLabelRect(50, 123, 111, 48);

// A name the file list would hide (a leading ".") or that is empty.
QString accepted(const QString& name)
{
    return name.isEmpty() || name.startsWith(QLatin1Char('.')) ? QString() : name;
}

}  // namespace

View_KeyboardSaveLoad::View_KeyboardSaveLoad(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractIncoming(info, parent),
      m_name(nullptr),
      m_comment(nullptr),
      m_labelName(nullptr),
      m_labelComment(nullptr),
      m_labelExtension(nullptr),
      m_softKeyboard(nullptr),
      m_kind(KIND_SAVEAS)
{
    setObjectName(QStringLiteral("View_KeyboardSaveLoad"));
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_saveload"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kSaveLoadRows);
    // The lookup has to follow create, which makes the labels. findChild gives null when no child
    // has the name, hence the null tests in takeOptions and setTextAndShowLabel.
    m_labelName = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelName"));
    m_labelComment = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelComment"));
    m_labelExtension = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelExtention"));
    m_name = makeEntry(QRect(165, 72, 565, 50), 12, true);
    m_comment = makeEntry(QRect(165, 120, 565, 50), 12, true);
    for (Widget_LineEdit* entry : {m_name, m_comment}) {
        connect(entry, &Widget_LineEdit::focusIn, this, &View_KeyboardSaveLoad::focusInLineEdit);
    }
    m_softKeyboard = makeKeyboard(Widget_SoftKeyboard::KEYBOARD_FULL, false);
}

View_KeyboardSaveLoad::~View_KeyboardSaveLoad() {}

// Returns the position in the mode table as the Kind, so the table must keep the order of the
// enumerators: "mkdir" stands at index 4 and gives KIND_MKDIR. Case matters, and an unknown or
// empty mode gives KIND_NONE, which hasRequiredOptions refuses.
View_KeyboardSaveLoad::Kind View_KeyboardSaveLoad::kindOf(const QString& mode)
{
    static const char* const kModes[] = {"saveas", "edit", "renameDir", "renameOtherFile", "mkdir", "format"};
    for (unsigned int i = 0; i < KIND_NONE; ++i) {
        if (mode == QLatin1String(kModes[i])) {
            return Kind(i);
        }
    }
    return KIND_NONE;
}

bool View_KeyboardSaveLoad::hasRequiredOptions(const QMap<QString, QVariant>& options)
{
    const Kind kind = kindOf(options.value(QStringLiteral("_Mode")).toString());
    switch (kind) {
    case KIND_SAVEAS:
    case KIND_MKDIR:
        return true;
    case KIND_EDIT:
    case KIND_RENAME_DIR:
    case KIND_RENAME_OTHER: {
        const QVariant handle = options.value(QStringLiteral("_Handle"));
        return handle.canConvert<MMSFUNC::ListItemHandle>() && handle.value<MMSFUNC::ListItemHandle>().isValid();
    }
    case KIND_FORMAT: {
        const QVariant storage = options.value(QStringLiteral("_TargetStorage"));
        return storage.canConvert<StorageInfo>() && storage.value<StorageInfo>().isValid();
    }
    default:
        return false;
    }
}

// Unlike cleanPlainName it keeps dots at the end, as a project's extension still follows the name:
// " Show 1. " becomes "Show 1.".
QString View_KeyboardSaveLoad::cleanProjectName(const QString& typed)
{
    // FAT keeps no blanks at the ends of a name: what the user sees is saved.
    return accepted(typed.trimmed());
}

// Cuts dots and blanks off the end in any mix, then blanks off the start, and refuses what then
// begins with a dot. In "Mix 1. ." the last other character is at index 4, so left(5) gives "Mix
// 1"; "..." has none and gives an empty result.
QString View_KeyboardSaveLoad::cleanPlainName(const QString& typed)
{
    const int last = typed.lastIndexOf(QRegExp(QStringLiteral("[^.\\s]")));
    return last < 0 ? QString() : accepted(typed.left(last + 1).trimmed());
}

bool View_KeyboardSaveLoad::exists(const QString& name, FileItemCache::TypeNum type,
                                   const MMSFUNC::ListItemHandle& self, MMSFUNC::ListItemHandle& found,
                                   bool* isProtected)
{
    const QByteArray bytes = name.toUtf8();
    if (!FileItemCacheList::isExist(bytes.constData(), type, found, isProtected)) {
        return false;
    }
    // Renaming "mix" to "MIX" finds the item itself; as found equals self, the name counts as free
    // and the change of case can go ahead. With an invalid self, as when saving or making a
    // folder, whatever was found counts.
    return !(self.isValid() && found == self);
}

// The options are checked before any member changes, so a refused opening leaves the former state
// whole. m_kind is set ahead of the rest, because the choices below and setKeyMask depend on it.
jerr_t View_KeyboardSaveLoad::takeOptions(const QMap<QString, QVariant>& options)
{
    if (!hasRequiredOptions(options)) {
        return UIWidgets::ERR_CORRUPTED_DATA;
    }
    // Nothing of an earlier opening stays.
    m_kind = kindOf(options.value(QStringLiteral("_Mode")).toString());
    m_handle = MMSFUNC::ListItemHandle();
    m_oldName.clear();
    m_targetStorage = StorageInfo();
    const bool project = m_kind == KIND_SAVEAS || m_kind == KIND_EDIT;
    if (m_kind == KIND_EDIT || m_kind == KIND_RENAME_DIR || m_kind == KIND_RENAME_OTHER) {
        m_handle = options.value(QStringLiteral("_Handle")).value<MMSFUNC::ListItemHandle>();
        m_oldName = options.value(QStringLiteral("_Name")).toString();
    }
    QString name = m_oldName;
    if (m_kind == KIND_FORMAT) {
        m_targetStorage = options.value(QStringLiteral("_TargetStorage")).value<StorageInfo>();
        name = options.value(QStringLiteral("_VolumeLabel")).toString();
    }
    const bool wide = !project && m_kind != KIND_RENAME_OTHER;
    const QString caption = m_kind == KIND_FORMAT ? QStringLiteral("Volume Label")
                            : wide                 ? QStringLiteral("Directory Name")
                                                   : QStringLiteral("File Name");
    (void)setTextAndShowLabel(m_labelName, caption, true, wide ? kWideLabelRect : kNameLabelRect);
    (void)setTextAndShowLabel(m_labelComment, QStringLiteral("Comment"), project, kCommentLabelRect);
    if (m_labelExtension != nullptr) {
        m_labelExtension->setVisible(project);
    }
    (void)setTextAndShowFocusLineEdit(m_name, name, true, true);
    (void)setTextAndShowFocusLineEdit(
        m_comment, m_kind == KIND_EDIT ? options.value(QStringLiteral("_Comment")).toString() : QString(), project,
        false);
    if (m_kind == KIND_FORMAT) {
        setPattern(m_name, kLabelPattern, kLabelBytes);
    } else {
        setPattern(m_name, project ? kProjectPattern : kNamePattern, project ? kProjectNameBytes : kNameBytes);
    }
    if (project) {
        setPattern(m_comment, kCommentPattern, kCommentBytes);
    }
    (void)setKeyMask(m_name);
    (void)m_softKeyboard->setShifted(false);
    return UIWidgets::RES_NONE;
}

unsigned int View_KeyboardSaveLoad::setTextAndShowFocusLineEdit(Widget_LineEdit* entry, const QString& text,
                                                                bool visible, bool focus)
{
    if (entry == nullptr) {
        return kFail;
    }
    if (focus) {
        entry->setFocus();
    }
    (void)entry->setText(text);
    entry->setVisible(visible);
    return 0;
}

unsigned int View_KeyboardSaveLoad::setTextAndShowLabel(UIWidgets::PALabel* label, const QString& text, bool visible,
                                                        const QRect& rect)
{
    if (label == nullptr) {
        return kFail;
    }
    label->setTitle(text);
    label->setVisible(visible);
    label->setGeometry(rect);
    return 0;
}

// Shared by the overwrite and the format question. The _RequestClose keys name this view and its
// layer, which are still open while the question is asked, since exeStore and exeFormat return
// false.
QMap<QString, QVariant> View_KeyboardSaveLoad::confirmOptions(const char* mode) const
{
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Mode"), QString::fromLatin1(mode));
    options.insert(QStringLiteral("_RequestCloseView"), QStringLiteral("View_KeyboardSaveLoad"));
    options.insert(QStringLiteral("_RequestCloseLayer"), QStringLiteral("LayerIncoming"));
    return options;
}

// Saves at once when the name is free. If a project of that name exists, a protected one is
// refused and any other goes with its handle to the overwrite question; the result is false both
// times, so onDone does not close the view.
bool View_KeyboardSaveLoad::exeStore()
{
    const QString name = cleanProjectName(m_name->text());
    if (name.isEmpty()) {
        (void)WMSG::requestWarningMessage("WMID_INVALID_NAME");
        return false;
    }
    MMSFUNC::ListItemHandle found;
    bool isProtected = false;
    if (exists(name, FileItemCache::TYPE_PROJECT, MMSFUNC::ListItemHandle(), found, &isProtected)) {
        if (isProtected) {
            (void)WMSG::requestWarningMessage("WMID_FILE_PROTECTED_ERROR");
            return false;
        }
        QMap<QString, QVariant> options = confirmOptions("save");
        options.insert(QStringLiteral("_Name"), name);
        options.insert(QStringLiteral("_Comment"), m_comment->text());
        options.insert(QStringLiteral("_Handle"), QVariant::fromValue(found));
        if ((getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmSaveLoad"), options, true) & kFail) != 0) {
            (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        }
        return false;
    }
    const QByteArray bytes = name.toUtf8();
    const QByteArray comment = m_comment->text().toUtf8();
    if ((FileItemCacheList::save(bytes.constData(), comment.constData()) & kFail) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return false;
    }
    QMap<QString, QVariant> progress;
    progress.insert(QStringLiteral("_Message"), QStringLiteral("Saving..."));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmProgressBarSaveLoad"), progress, true);
    return true;
}

bool View_KeyboardSaveLoad::exeEdit()
{
    const QString name = cleanProjectName(m_name->text());
    if (name.isEmpty()) {
        (void)WMSG::requestWarningMessage("WMID_INVALID_NAME");
        return false;
    }
    MMSFUNC::ListItemHandle found;
    // An unchanged name skips the lookup, so an edit of the comment alone goes straight to
    // changeNameComment. For a changed one, m_handle keeps the project from clashing with itself.
    if (name != m_oldName && exists(name, FileItemCache::TYPE_PROJECT, m_handle, found, nullptr)) {
        (void)WMSG::requestWarningMessage("WMID_FILE_EXIST_ERROR");
        return false;
    }
    const QByteArray bytes = name.toUtf8();
    const QByteArray comment = m_comment->text().toUtf8();
    if ((FileItemCacheList::changeNameComment(m_handle, bytes.constData(), comment.constData()) & kFail) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return false;
    }
    return true;
}

bool View_KeyboardSaveLoad::exeRename(FileItemCache::TypeNum type)
{
    const QString name = cleanPlainName(m_name->text());
    if (name.isEmpty()) {
        (void)WMSG::requestWarningMessage("WMID_INVALID_NAME");
        return false;
    }
    // Compares the cleaned name: "Mix. " comes out as "Mix", and if that is the old name the view
    // closes without a call to rename. Case matters here, so "mix" goes on to the lookup.
    if (name == m_oldName) {
        return true;
    }
    MMSFUNC::ListItemHandle found;
    if (exists(name, type, m_handle, found, nullptr)) {
        (void)WMSG::requestWarningMessage("WMID_FILE_EXIST_ERROR");
        return false;
    }
    const QByteArray bytes = name.toUtf8();
    if ((FileItemCacheList::rename(m_handle, bytes.constData()) & kFail) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return false;
    }
    return true;
}

bool View_KeyboardSaveLoad::exeMakeDir()
{
    const QString name = cleanPlainName(m_name->text());
    if (name.isEmpty()) {
        (void)WMSG::requestWarningMessage("WMID_INVALID_NAME");
        return false;
    }
    MMSFUNC::ListItemHandle found;
    if (exists(name, FileItemCache::TYPE_FOLDER, MMSFUNC::ListItemHandle(), found, nullptr)) {
        (void)WMSG::requestWarningMessage("WMID_FILE_EXIST_ERROR");
        return false;
    }
    const QByteArray bytes = name.toUtf8();
    if ((FileItemCacheList::makeDir(bytes.constData()) & kFail) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return false;
    }
    return true;
}

// Does not format by itself: label and medium go to the confirmation view. The result is false
// whether that view opened or not, so this one stays. The label is passed as typed, without the
// cleaning that names get.
bool View_KeyboardSaveLoad::exeFormat()
{
    QMap<QString, QVariant> options = confirmOptions("confirmformat");
    options.insert(QStringLiteral("_Name"), m_name->text());
    options.insert(QStringLiteral("_TargetStorage"), QVariant::fromValue(m_targetStorage));
    if ((getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmSaveLoad"), options, true) & kFail) != 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
    return false;
}

// The action runs first, and only its success leads to the base class's onDone and the closing.
// kFail therefore also covers the cases where a confirmation view has taken over.
unsigned int View_KeyboardSaveLoad::onDone()
{
    bool close = false;
    switch (m_kind) {
    case KIND_SAVEAS:
        close = exeStore();
        break;
    case KIND_EDIT:
        close = exeEdit();
        break;
    case KIND_RENAME_DIR:
        close = exeRename(FileItemCache::TYPE_FOLDER);
        break;
    case KIND_RENAME_OTHER:
        close = exeRename(FileItemCache::TYPE_OTHER);
        break;
    case KIND_MKDIR:
        close = exeMakeDir();
        break;
    case KIND_FORMAT:
        close = exeFormat();
        break;
    default:
        break;
    }
    if (!close) {
        return kFail;
    }
    (void)View_AbstractIncoming::onDone();
    return closeOwn();
}

unsigned int View_KeyboardSaveLoad::closeOwn()
{
    return getGUISystem().sendCloseViewEvent(QStringLiteral("LayerIncoming"), QStringLiteral("View_KeyboardSaveLoad"),
                                             true);
}

jerr_t View_KeyboardSaveLoad::eventNotification(const QMap<QString, QVariant>& options)
{
    if (!isVisible() || !entry::isUSBDisconnect(options, "_SaveLoad")) {
        return UIWidgets::RES_IGNORED;
    }
    (void)onCancel();
    return UIWidgets::RES_NONE;
}

// Return steps between the two entries of a project and so does not confirm there; the kinds with
// a single entry confirm at once.
void View_KeyboardSaveLoad::keyPressLineEdit(Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent)
{
    if (pLineEdit == nullptr || !entry::isReturnKey(pKeyEvent)) {
        return;
    }
    if (pLineEdit == m_name) {
        if (m_kind == KIND_SAVEAS || m_kind == KIND_EDIT) {
            m_comment->setFocus();
        } else {
            (void)confirm();
        }
    } else if (pLineEdit == m_comment) {
        m_name->setFocus();
    }
}

void View_KeyboardSaveLoad::focusInLineEdit(Widget_LineEdit* pLineEdit)
{
    (void)setKeyMask(pLineEdit);
}

// The comment gets ".*", which fits any key. Another widget, or the comment entry in a kind that
// does not use it, leaves the mask as it is and still returns 0; only a null keyboard gives kFail.
unsigned int View_KeyboardSaveLoad::setKeyMask(UIWidgets::PAWidget* widget)
{
    if (m_softKeyboard == nullptr) {
        return kFail;
    }
    if (widget == m_name) {
        (void)m_softKeyboard->setKeyMask(QRegExp(m_kind == KIND_FORMAT ? kLabelMask : kNameMask));
    } else if (widget == m_comment && (m_kind == KIND_SAVEAS || m_kind == KIND_EDIT)) {
        (void)m_softKeyboard->setKeyMask(QRegExp(QStringLiteral(".*")));
    }
    return 0;
}

// With two entries, next and previous are the same, so the direction is not used. isHidden asks
// for the comment entry's own state, whatever its parents show. With one entry, false tells Qt
// that the focus did not move.
bool View_KeyboardSaveLoad::focusNextPrevChild(bool)
{
    if (m_comment->isHidden()) {
        return false;
    }
    return swapFocus(m_name, m_comment);
}

unsigned int View_KeyboardSaveLoad::setDefaultFocus()
{
    return focusEntry(m_name);
}

unsigned int View_KeyboardSaveLoad::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

}  // namespace TAVRIN

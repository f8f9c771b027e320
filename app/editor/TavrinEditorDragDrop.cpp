/*
 * Moves preset files between the desktop and the library. For a drop, dragEnterEvent() decides by
 * the first file, then dropEvent() picks the bank and the action and hands each preset to
 * dropLibraryFile(), which copies it under a name from makeFileName(). For a drag outwards,
 * startDragLibrary() offers the preset through a temporary folder and remembers the source widget,
 * by which dropEvent() knows a drag that comes back. The single instance holds that widget and the
 * last folder between calls.
 */
#include "TavrinEditorDragDrop.h"

#include <QCoreApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPixmap>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <cstdio>
#include <new>

#include "EditorInternal.h"
#include "FileCache/FileAccessor.h"
#include "MMSFunc/mmsf_ILibraryList.h"
#include "TavrinClientGUI.h"
#include "TavrinCore/TavrinLibraryListFacade.h"
#include "TavrinEditorMimeData.h"
#include "UI/GUISystem/ViewHolder.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

bool isPreset(const QUrl& url)
{
    // Only the text after the last dot counts, in either case: "Tone.v2.ZQP" passes. A URL that is
    // not a local file gives an empty path and fails.
    return QFileInfo(url.toLocalFile()).suffix().toLower() == QLatin1String("zqp");
}

} // namespace

TavrinEditorDragDrop* TavrinEditorDragDrop::getInstance()
{
    static TavrinEditorDragDrop instance;
    return &instance;
}

TavrinEditorDragDrop::~TavrinEditorDragDrop()
{
    if (!m_LastDragFolder.isEmpty()) {
        (void)QDir(m_LastDragFolder).removeRecursively();
    }
}

unsigned int TavrinEditorDragDrop::dragEnterEvent(QDragEnterEvent* event)
{
    if (event == nullptr) {
        return kFailed;
    }
    const QMimeData* data = event->mimeData();
    // Only the first file decides.
    if (data != nullptr && !data->urls().isEmpty() && isPreset(data->urls().first())) {
        event->acceptProposedAction();
    }
    return 0;
}

unsigned int TavrinEditorDragDrop::dragLeaveEvent(QDragLeaveEvent* event)
{
    return event == nullptr ? kFailed : 0;
}

unsigned int TavrinEditorDragDrop::dropEvent(QDropEvent* event)
{
    if (event == nullptr) {
        return kFailed;
    }
    // Tested before anything is stored, or a preset dropped back on the window would be added to
    // the bank as a second copy.
    if (isEditorDragSource(event->source())) {
        // A preset dragged out of the library view and dropped back.
        event->ignore();
        return 0;
    }
    TavrinClientGUI* gui = getClientGUISystem();
    if (gui == nullptr) {
        return kFailed;
    }
    // Bank A holds when there is no library view or it has stored no bank; a stored 0 means A and
    // any other number B.
    Bank bank = BANK_A;
    if (UIWidgets::ViewHolder* library = gui->viewHolder(QStringLiteral("View_ServiceLibrary"))) {
        const QVariant stored = library->viewInfo().getViewMemory(QStringLiteral("_Bank"));
        if (stored.isValid()) {
            bank = stored.toUInt() == BANK_A ? BANK_A : BANK_B;
        }
    }
    // The desktop's own action: a move only when the user asked the
    // desktop for one (on Linux the control key means copy there).
    const Qt::DropAction action = event->dropAction() == Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction;
    const QMimeData* data = event->mimeData();
    if (data == nullptr || data->urls().isEmpty()) {
        return 0;
    }
    bool failed = false;
    unsigned int stored = 0;
    for (const QUrl& url : data->urls()) {
        if (!isPreset(url)) {
            continue;
        }
        QString storedPath;
        // The count so far goes in as pending: after two stored files, the third is checked
        // against the list's number plus 2.
        const unsigned int result =
            dropLibraryFile(bank, QFileInfo(url.toLocalFile()).absoluteFilePath(), action, storedPath, stored);
        failed = failed || (result & kFailed) != 0;
        // Counted by the path, not the result: a move that could not delete its source has still
        // stored a file.
        stored += storedPath.isEmpty() ? 0 : 1;
    }
    event->acceptProposedAction();
    // One closing message for the whole drop, and a failure outweighs the files stored. A drop
    // without any preset shows neither.
    if (failed) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    } else if (stored > 0) {
        (void)WMSG::requestWarningMessage("WMID_STORED_LIBRARY_FILE",
                                          JVariant(bankLetter(bank), JVariant::kMaxStringBlock));
    }
    return 0;
}

bool TavrinEditorDragDrop::isEditorDragSource(QObject* object) const
{
    // The null test matters: a drag from another program has no source object, and the guarded
    // pointer is null too once its widget is gone.
    return m_HasDragSource && object != nullptr && object == m_DragSource.data();
}

unsigned int TavrinEditorDragDrop::dropLibraryFile(Bank bank, const QString& filePath, Qt::DropAction action,
                                                   QString& storedPath, unsigned int pending)
{
    storedPath.clear();
    MMSFUNC::ILibraryList* list =
        TavrinLibraryListFacade::libraryList(bank == BANK_A ? TavrinLibraryListFacade::BANK_A
                                                            : TavrinLibraryListFacade::BANK_B);
    if (list == nullptr) {
        return kFailed;
    }
    // The list takes in new files later, through its watch of the folder:
    // the files this drop has stored already count too.
    if (list->itemNum() + pending >= TavrinLibraryListFacade::kItemLimit) {
        (void)WMSG::requestWarningMessage("WMID_OVERED_MAX", JVariant(bankLetter(bank), JVariant::kMaxStringBlock));
        return kFailed;
    }
    std::string name;
    if ((makeFileName(name) & kFailed) != 0) {
        return kFailed;
    }
    const QString target = QDir(QString::fromStdString(list->currentDir())).filePath(QString::fromStdString(name));
    if (QFile::exists(target) || !QFile::copy(filePath, target)) {
        return kFailed;
    }
    // Set before the source is removed, so that the caller learns of the copy even if the removal
    // fails.
    storedPath = target;
    if (action == Qt::MoveAction && !QFile::remove(filePath)) {
        return kSourceKept;
    }
    return 0;
}

unsigned int TavrinEditorDragDrop::makeFileName(std::string& name)
{
    // The 16 bytes become 32 hex digits, so with the suffix the name has 36 characters.
    const QByteArray bytes = QUuid::createUuid().toRfc4122();
    name.clear();
    for (char byte : bytes) {
        // Room for two digits and the end mark. The cast through unsigned char below keeps 0xF3 as
        // "F3"; a negative char would widen to FFFFFFF3 and be cut to "FF".
        char digits[3];
        (void)std::snprintf(digits, sizeof(digits), "%02X", static_cast<unsigned int>(static_cast<unsigned char>(byte)));
        name += digits;
    }
    name += ".zqp";
    if (!FILECACHE::FileAccessor::isFileNameValid(name.c_str())) {
        name.clear();
        return kFailed;
    }
    return 0;
}

TavrinClientGUI* TavrinEditorDragDrop::getClientGUISystem()
{
    QCoreApplication* app = QCoreApplication::instance();
    // Searched by object name through all levels below the application; an object of another type
    // gives null, as does a missing one.
    return app != nullptr ? qobject_cast<TavrinClientGUI*>(app->findChild<QObject*>(QStringLiteral("GUISystem")))
                          : nullptr;
}

QString TavrinEditorDragDrop::outgoingFileName(const QString& title)
{
    QString name = title;
    // Each of these characters becomes an underscore, as a slash would split the path and Windows
    // forbids them all in names: "Lead/Solo: 1" becomes "Lead_Solo_ 1.zqp".
    for (const QChar c : QStringLiteral("\\/:*?\"<>|")) {
        name.replace(c, QLatin1Char('_'));
    }
    return name + QStringLiteral(".zqp");
}

unsigned int TavrinEditorDragDrop::startDragLibrary(QWidget* source, const QString& filePath, const QString& title)
{
    // Remembered before exec(), because a drop on the editor's own window arrives while exec() is
    // still running.
    m_DragSource = source;
    m_HasDragSource = true;
    const QString path = QDir::current().absoluteFilePath(filePath);
    // A fresh folder per drag: an older file of the same title is never
    // offered in place of this one. The previous drag's folder goes now.
    if (!m_LastDragFolder.isEmpty()) {
        (void)QDir(m_LastDragFolder).removeRecursively();
        m_LastDragFolder.clear();
    }
    QTemporaryDir folder(QDir(QDir::tempPath()).filePath(QStringLiteral("ZQEditorDrag-XXXXXX")));
    if (!folder.isValid()) {
        return kFailed;
    }
    // The folder object ends with this function, but the receiver may read the file later; the
    // folder stays until the next drag or the destructor.
    folder.setAutoRemove(false);
    m_LastDragFolder = folder.path();
    QDrag* drag = new (std::nothrow) QDrag(source);
    if (drag == nullptr) {
        return kFailed;
    }
    TavrinEditorMimeData* data = new (std::nothrow) TavrinEditorMimeData();
    if (data == nullptr) {
        // Deleted by hand, as its parent, the source widget, might keep it for much longer.
        delete drag;
        return kFailed;
    }
    drag->setPixmap(QPixmap(QStringLiteral(":/Editor/Drag/drag_file_zqp")));
    drag->setHotSpot(QPoint(8, 8));
    (void)data->setDragFileData(path, outgoingFileName(title), m_LastDragFolder);
    // The drag owns the data from here on, so it is not deleted in this function.
    drag->setMimeData(data);
    (void)drag->exec(Qt::MoveAction);
    return 0;
}

} // namespace TAVRIN

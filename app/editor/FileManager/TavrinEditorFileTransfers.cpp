/*
 * Carries out paste, delete and new-folder requests on computer paths and leaves the file work
 * itself to TavrinEditorFileManagerFS. Destinations, moved sources and deleted paths are checked
 * against the data folder before they are changed. Paste and delete take their lists item by item,
 * remember a failure and carry on, so one bad entry does not stop the rest, and they let the
 * window repaint in between. No state is kept between calls.
 */
#include "FileManager/TavrinEditorFileTransfers.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include "EditorInternal.h"
#include "FileManager/TavrinEditorFileManagerFS.h"

namespace TAVRIN {

namespace {

// Long operations keep the window painted, without taking user input.
void breathe()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

unsigned int TavrinEditorFileTransfers::pasteToFolder(const QList<TavrinEditorFileClipboard::CLIP_FILEINFO>& items,
                                                      bool move, const QString& destination, QStringList& newPaths)
{
    const QFileInfo target(destination);
    // New entries may go into a folder that holds the data folder, never
    // into the data folder itself.
    if (!target.isDir() || TavrinEditorFileManagerFS::isZQDataPath(destination)) {
        return kFailed;
    }
    bool failed = false;
    for (const auto& item : items) {
        // An empty path is passed over without counting as a failure.
        if (item.filePath.isEmpty()) {
            continue;
        }
        const QFileInfo source(item.filePath);
        QString name = item.fileName;
        // Links are refused, not followed. Only a move checks its source against the data folder,
        // since a copy leaves the source as it was.
        if (!source.exists() || source.isSymLink() ||
            (move && TavrinEditorFileManagerFS::touchesZQDataPath(source.absoluteFilePath())) ||
            !TavrinEditorFileManagerFS::isValidItemName(name)) {
            failed = true;
            continue;
        }
        // This has to come before correctFileName, which would find the item's own name taken and
        // so have the move rename it.
        if (move && source.absolutePath() == target.absoluteFilePath()) {
            // Already there: nothing to move.
            continue;
        }
        if (!TavrinEditorFileManagerFS::correctFileName(target.absoluteFilePath(), name)) {
            failed = true;
            continue;
        }
        const QString to = QDir(target.absoluteFilePath()).filePath(name);
        // The final name is known only now, so the full target path is checked once more.
        if (TavrinEditorFileManagerFS::touchesZQDataPath(to)) {
            failed = true;
            continue;
        }
        if (move) {
            // What arrived is kept even when the move was partial: its
            // source is gone.
            if (!TavrinEditorFileManagerFS::moveRecursively(source.absoluteFilePath(), to)) {
                failed = true;
            }
            if (QFileInfo(to).exists()) {
                newPaths.append(to);
            }
            breathe();
            continue;
        }
        if (!TavrinEditorFileManagerFS::copyRecursively(source.absoluteFilePath(), to)) {
            // A half-copied folder under its fresh name goes again.
            if (source.isDir() && QFileInfo(to).isDir()) {
                (void)TavrinEditorFileManagerFS::deleteFile(to);
            }
            failed = true;
            continue;
        }
        newPaths.append(to);
        breathe();
    }
    return failed ? kFailed : 0u;
}

unsigned int TavrinEditorFileTransfers::deletePaths(const QStringList& paths)
{
    bool failed = false;
    for (const QString& path : paths) {
        // The data folder test comes first, so deleteFile is never called for such a path.
        if (TavrinEditorFileManagerFS::touchesZQDataPath(path) || !TavrinEditorFileManagerFS::deleteFile(path)) {
            failed = true;
        }
        breathe();
    }
    return failed ? kFailed : 0u;
}

unsigned int TavrinEditorFileTransfers::makeNewFolder(const QString& folder, QString& created)
{
    created.clear();
    QString name = QStringLiteral("New Folder");
    // The order matters: correctFileName may change name, and mkdir then uses the changed one. On
    // failure created stays empty.
    if (!QFileInfo(folder).isDir() || TavrinEditorFileManagerFS::isZQDataPath(folder) ||
        !TavrinEditorFileManagerFS::correctFileName(folder, name) || !QDir(folder).mkdir(name)) {
        return kFailed;
    }
    created = QDir(folder).filePath(name);
    return 0;
}

} // namespace TAVRIN

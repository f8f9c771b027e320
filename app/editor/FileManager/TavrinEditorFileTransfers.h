// Copy, move and delete on the computer side of the manager window.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORFILETRANSFERS_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORFILETRANSFERS_H

#include <QList>
#include <QStringList>

#include "FileManager/TavrinEditorFileClipboard.h"

namespace TAVRIN {

class TavrinEditorFileTransfers {
public:
    // Copies (or moves) every item into destination under its fileName,
    // made free there; the new paths go to newPaths. 0 when every item
    // arrived, 0x80000000 when one or more did not (the others stay). A
    // move never removes what it did not carry, so a partial move answers
    // 0x80000000 with the rest left in its source. Nothing lands inside the
    // user data folder and nothing that holds it is moved; names are
    // single components and a folder is never copied into itself.
    static unsigned int pasteToFolder(const QList<TavrinEditorFileClipboard::CLIP_FILEINFO>& items, bool move,
                                      const QString& destination, QStringList& newPaths);
    // Deletes the listed computer files and folders; 0 when all are gone.
    static unsigned int deletePaths(const QStringList& paths);
    // A new folder "New Folder" (numbered when taken) in folder.
    static unsigned int makeNewFolder(const QString& folder, QString& created);
};

} // namespace TAVRIN

#endif

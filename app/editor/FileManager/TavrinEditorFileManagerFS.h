// File work of the library and scene manager: names the user types or the
// window derives from titles, free names in a folder, copies and deletes
// that keep the editor's own data folder out of reach, never follow
// symbolic links and never lose the old file when a write fails.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORFILEMANAGERFS_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORFILEMANAGERFS_H

#include <QByteArray>
#include <QString>

namespace TAVRIN {

class TavrinEditorFileManagerFS {
public:
    // The editor's user data folder (the show's own scenes, presets and
    // accounts). An empty override goes back to the product's folder.
    static QString userDataFolder();
    static void setUserDataFolder(const QString& folder);

    // True when path is the data folder or lies inside it. A path that does
    // not exist yet is judged by its nearest existing parent.
    static bool isZQDataPath(const QString& path);
    // True also when path contains the data folder: never deleted, moved
    // or renamed. A new entry may still be written into a folder that
    // merely contains it (isZQDataPath judges where it lands).
    static bool touchesZQDataPath(const QString& path);

    // One path component: not null or empty, not "." or "..", no "/" or
    // "\\", no control character, at most 255 bytes in UTF-8.
    static bool isValidItemName(const QString& name);
    // The same for a name as stored on disk or in a container: the bytes
    // must also be valid UTF-8, so that the name reads back as it was.
    static bool isValidItemName(const QByteArray& name);
    // A file name made from a title: the characters no file system takes
    // and control characters become "_", leading dots go, an empty result
    // is "Untitled", the length is capped; then "." and the suffix.
    static QString fileNameFromTitle(const QString& title, const QString& suffix);

    // A name free in folder: "Vocal.zqs" becomes "Vocal (2).zqs", a folder
    // "Scenes" becomes "Scenes (2)". False for an invalid name.
    static bool correctFileName(const QString& folder, QString& name);
    // Copies a file or a folder tree. Symbolic links are left out, a target
    // inside the source is refused; an existing target file is replaced
    // only once the new copy is complete.
    static bool copyRecursively(const QString& from, const QString& to);
    // Moves a file or a folder tree to the free name to. On one file system
    // this is a rename of the top entry, links and all. Otherwise it moves
    // entry by entry: what cannot be carried (a symbolic link, a failed
    // copy) stays in the source, which is then kept. True only when
    // everything arrived and the source is gone.
    static bool moveRecursively(const QString& from, const QString& to);
    // The entry by entry part of the move, also used on its own.
    static bool moveByCopying(const QString& from, const QString& to);
    // Copies from to a temporary name beside to and renames it over to (a
    // link at to is replaced, not followed) once the copy is whole on the
    // disk; when anything fails, a full disk included, the old file stays
    // as it was.
    static bool replaceFile(const QString& from, const QString& to);
    // Removes a file, a symbolic link (not what it points to) or a folder
    // tree. Permissions are never widened beyond the owner's.
    static bool deleteFile(const QString& path);
};

} // namespace TAVRIN

#endif

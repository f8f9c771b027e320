/*
 * Resolves and compares paths, checks and builds entry names, and copies, moves and deletes files
 * and whole folder trees. Path tests work on canonical forms, so two spellings of one place
 * compare alike even when the last parts don't exist yet. Tree operations recurse entry by entry,
 * treat links as entries of their own rather than following them, and end in replaceFile and
 * deleteFile for single files. The only state is the replaceable data folder. The tests against
 * that folder are answers for callers: the copy, move and delete functions don't consult them.
 */
#include "FileManager/TavrinEditorFileManagerFS.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinEditorAtomicFile.h"

namespace TAVRIN {

namespace {

// Function-local storage handed out by reference, so the setter assigns straight through it. Empty
// means no override, and setting an empty folder brings the product's own path back.
QString& dataFolderOverride()
{
    static QString folder;
    return folder;
}

// The canonical form of a path that may not exist yet: the nearest existing
// parent resolved, the missing rest appended. Empty for an empty path.
QString canonicalOrParent(const QString& path)
{
    if (path.isEmpty()) {
        return QString();
    }
    QString rest;
    QString current = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (;;) {
        // canonicalFilePath is empty for a path that doesn't exist, which is what drives the climb
        // to the parent.
        const QString canonical = QFileInfo(current).canonicalFilePath();
        if (!canonical.isEmpty()) {
            return rest.isEmpty() ? canonical : QDir::cleanPath(canonical + QLatin1Char('/') + rest);
        }
        const int slash = current.lastIndexOf(QLatin1Char('/'));
        if (slash < 0 || current == QLatin1String("/")) {
            return QString();
        }
        const QString part = current.mid(slash + 1);
        // Parts are put in front because the climb meets them last to first. With only /a/b
        // existing, /a/b/c/d gives rest "d", then "c/d", and returns the resolved /a/b plus
        // "/c/d".
        rest = rest.isEmpty() ? part : part + QLatin1Char('/') + rest;
        // A slash at position 0 means the parent is the root; left(0) would give an empty path
        // instead.
        current = slash == 0 ? QStringLiteral("/") : current.left(slash);
    }
}

// The folder itself counts as inside. Case is ignored, so names differing only in case are taken
// as the same place.
bool isInside(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty()) {
        return false;
    }
    if (path.compare(folder, Qt::CaseInsensitive) == 0) {
        return true;
    }
    // The closing slash keeps siblings apart: /data2/x starts with /data but not with /data/.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(prefix, Qt::CaseInsensitive);
}

QString canonicalDataFolder()
{
    return canonicalOrParent(TavrinEditorFileManagerFS::userDataFolder());
}

bool removeTree(const QString& folder)
{
    bool ok = true;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        (void)entries.next();
        const QFileInfo info = entries.fileInfo();
        if (info.isDir() && !info.isSymLink()) {
            // The call stands before "&& ok" so that one failed entry doesn't keep the remaining
            // ones from being removed.
            ok = removeTree(info.filePath()) && ok;
        } else {
            // A link to a folder comes here too: the link goes, its target's content stays.
            ok = TavrinEditorFileManagerFS::deleteFile(info.filePath()) && ok;
        }
    }
    return ok && QDir().rmdir(folder);
}

} // namespace

QString TavrinEditorFileManagerFS::userDataFolder()
{
    if (!dataFolderOverride().isEmpty()) {
        return dataFolderOverride();
    }
    return QString::fromStdString(TavrinProductInfo::getInstance().dataPath(0, false));
}

void TavrinEditorFileManagerFS::setUserDataFolder(const QString& folder)
{
    dataFolderOverride() = folder;
}

bool TavrinEditorFileManagerFS::isZQDataPath(const QString& path)
{
    return isInside(canonicalOrParent(path), canonicalDataFolder());
}

// Wider than isZQDataPath: it also holds for a folder that contains the data folder. With the data
// in /u/x/data, /u/x touches it though it doesn't lie inside it.
bool TavrinEditorFileManagerFS::touchesZQDataPath(const QString& path)
{
    const QString canonical = canonicalOrParent(path);
    const QString data = canonicalDataFolder();
    if (canonical.isEmpty()) {
        // Nothing to judge it by: keep away from it.
        return true;
    }
    return isInside(canonical, data) || isInside(data, canonical);
}

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(const QByteArray& bytes)
{
    const int n = bytes.size();
    for (int i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(bytes.at(i));
        int length = 0;
        unsigned int code = 0;
        unsigned int least = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
            least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
            least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end is refused here, before the loop below reads its following
        // bytes.
        if (i + length > n) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes.at(i + k));
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // least is the smallest code that needs this length. C3 A9 gives 0xE9, above 0x80, and
        // passes; C0 80 gives 0 and is refused as overlong.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace

// The raw bytes are judged before decoding, since fromUtf8 puts replacement characters in place of
// malformed input and the text check would accept those.
bool TavrinEditorFileManagerFS::isValidItemName(const QByteArray& name)
{
    return !name.contains('\0') && isValidUtf8(name) && isValidItemName(QString::fromUtf8(name));
}

bool TavrinEditorFileManagerFS::isValidItemName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        return false;
    }
    for (const QChar c : name) {
        if (c.unicode() < 32 || c.unicode() == 127 || c == QLatin1Char('/') || c == QLatin1Char('\\')) {
            return false;
        }
    }
    // The limit counts UTF-8 bytes, not characters: 128 two-byte letters make 256 and are refused.
    return name.toUtf8().size() <= 255;
}

QString TavrinEditorFileManagerFS::fileNameFromTitle(const QString& title, const QString& suffix)
{
    static const QString kRefused = QStringLiteral("\\/:*?\"<>|");
    QString name;
    for (const QChar c : title) {
        name += (c.unicode() < 32 || c.unicode() == 127 || kRefused.contains(c)) ? QLatin1Char('_') : c;
    }
    int first = 0;
    // Leading dots go, so a title can't become a hidden name, "." or "..". "..A/B" with the suffix
    // "zqf" ends as "A_B.zqf"; a title of dots alone ends as "Untitled".
    while (first < name.size() && name.at(first) == QLatin1Char('.')) {
        ++first;
    }
    name = name.mid(first);
    // Room for " (NNN)", the dot and the suffix within 255 bytes.
    while (name.toUtf8().size() > 200) {
        name.chop(1);
    }
    if (name.trimmed().isEmpty()) {
        name = QStringLiteral("Untitled");
    }
    return suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix;
}

// name is both input and result, and changes only on success. With Song.zqf taken it becomes "Song
// (2).zqf", or "Song (3).zqf" when that is taken as well.
bool TavrinEditorFileManagerFS::correctFileName(const QString& folder, QString& name)
{
    if (!isValidItemName(name)) {
        return false;
    }
    const QDir dir(folder);
    const QString base = QFileInfo(name).baseName();
    QString candidate = name;
    for (quint64 n = 2;; ++n) {
        const QFileInfo taken(dir.filePath(candidate));
        // exists() follows links, so a link with a missing target needs its own test to count as
        // taken.
        if (!taken.exists() && !taken.isSymLink()) {
            name = candidate;
            return true;
        }
        if (n > 0xFFFFFFFFull) {
            return false;
        }
        candidate = taken.isFile() ? QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(taken.suffix())
                                   : QStringLiteral("%1 (%2)").arg(name).arg(n);
        // The added number can push a long name past the byte limit.
        if (!isValidItemName(candidate)) {
            return false;
        }
    }
}

namespace {

// The target folder of a tree copied or moved from source: never inside the
// source, never a link or a file; made when missing. entries lists the
// source's entries, hidden ones included.
bool openTargetFolder(const QFileInfo& source, const QString& to, QStringList& entries)
{
    const QFileInfo target(to);
    // A folder copied into itself would keep finding its own growing copy. The target may not
    // exist yet, hence the resolving through its nearest parent.
    if (isInside(canonicalOrParent(to), source.canonicalFilePath()) || target.isSymLink() ||
        (target.exists() && !target.isDir())) {
        return false;
    }
    // mkdir makes one level only, so the target's parent must exist. A folder already there is
    // accepted and merged into.
    if (!target.exists() && !QDir(target.absolutePath()).mkdir(target.fileName())) {
        return false;
    }
    entries = QDir(source.absoluteFilePath())
                  .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                             QDir::Unsorted);
    return true;
}

} // namespace

// Stops at the first failure and leaves what was copied so far in the target.
bool TavrinEditorFileManagerFS::copyRecursively(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    if (source.isSymLink() || !source.exists()) {
        return false;
    }
    if (!source.isDir()) {
        return replaceFile(from, to);
    }
    QStringList entries;
    if (!openTargetFolder(source, to, entries)) {
        return false;
    }
    const QDir sourceDir(from);
    const QDir targetDir(to);
    for (const QString& entry : entries) {
        // Links below the top are passed over here, because the recursive call would report one as
        // a failure and end the copy.
        if (QFileInfo(sourceDir.filePath(entry)).isSymLink()) {
            continue;
        }
        if (!copyRecursively(sourceDir.filePath(entry), targetDir.filePath(entry))) {
            return false;
        }
    }
    return true;
}

bool TavrinEditorFileManagerFS::moveRecursively(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    const QFileInfo target(to);
    // The target must be free, since the system's rename can silently replace an existing file.
    if (source.isSymLink() || !source.exists() || target.exists() || target.isSymLink()) {
        return false;
    }
    if (source.isDir() && isInside(canonicalOrParent(to), source.canonicalFilePath())) {
        return false;
    }
    // The system's rename, not QFile::rename with its copy fallback: it
    // carries everything below the top entry as it is, or fails whole.
    if (std::rename(QFile::encodeName(source.absoluteFilePath()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) == 0) {
        return true;
    }
    // Rename can't cross file systems, for one; copying and then deleting can.
    return moveByCopying(from, to);
}

bool TavrinEditorFileManagerFS::moveByCopying(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    const QFileInfo target(to);
    if (source.isSymLink() || !source.exists() || target.isSymLink()) {
        return false;
    }
    if (!source.isDir()) {
        if (target.exists() || !replaceFile(from, to)) {
            return false;
        }
        if (!deleteFile(from)) {
            // Kept where it was: never in both places.
            (void)deleteFile(to);
            return false;
        }
        return true;
    }
    QStringList entries;
    if (!openTargetFolder(source, to, entries)) {
        return false;
    }
    const QDir sourceDir(from);
    const QDir targetDir(to);
    bool all = true;
    for (const QString& entry : entries) {
        if (QFileInfo(sourceDir.filePath(entry)).isSymLink()) {
            // Not carried: it stays, and so does its folder.
            all = false;
            continue;
        }
        // The move runs before "&& all", so the other entries still go after one has failed.
        all = moveByCopying(sourceDir.filePath(entry), targetDir.filePath(entry)) && all;
    }
    // The source folder goes only once every entry has left it, so after a partial failure the
    // rest stays reachable there.
    return all && QDir().rmdir(source.absoluteFilePath());
}

bool TavrinEditorFileManagerFS::replaceFile(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    const QFileInfo target(to);
    if (!source.isFile() || source.isSymLink() || (target.exists() && !target.isFile()) ||
        source.absoluteFilePath() == target.absoluteFilePath()) {
        return false;
    }
    // The copy asks for the source's permissions with owner writing added and group and other
    // writing taken away: 0444 and 0666 both become 0644.
    return TavrinEditorAtomicFile::copyFile(from, to,
                                            (source.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser) &
                                                ~(QFileDevice::WriteOther | QFileDevice::WriteGroup));
}

bool TavrinEditorFileManagerFS::deleteFile(const QString& path)
{
    const QFileInfo info(path);
    // Links come first because isDir and exists look at the target: a link to a folder would
    // otherwise be handled as that folder, and a dangling one as missing.
    if (info.isSymLink()) {
        return QFile::remove(path);
    }
    if (info.isDir()) {
        return removeTree(info.absoluteFilePath());
    }
    if (!info.exists()) {
        return false;
    }
    if (QFile::remove(path)) {
        return true;
    }
    // A read-only file: the owner may write it for the removal, nobody else.
    const QFileDevice::Permissions old = info.permissions();
    (void)QFile::setPermissions(path, old | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (QFile::remove(path)) {
        return true;
    }
    (void)QFile::setPermissions(path, old);
    return false;
}

} // namespace TAVRIN

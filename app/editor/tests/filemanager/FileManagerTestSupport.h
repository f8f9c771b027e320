// Banks on real folders for the manager window's tests, and snapshots of a
// folder tree (every entry with the checksum of its content, links by
// target) to prove that an operation left a folder exactly as it was.
#ifndef APP_EDITOR_TESTS_FILEMANAGER_FILEMANAGERTESTSUPPORT_H
#define APP_EDITOR_TESTS_FILEMANAGER_FILEMANAGERTESTSUPPORT_H

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

#include "FakeLists.h"

namespace fmtest {

// Maps each entry's relative path to a short description of it. Comparing two maps with == reveals
// added, removed and changed entries alike.
typedef QMap<QString, QString> Snapshot;

// Keys are relative to root, so equal trees in two different places give equal snapshots, except
// for links, whose targets are recorded as absolute paths.
inline Snapshot snapshot(const QString& root)
{
    Snapshot out;
    // Without Hidden and System the listing would leave out dot files and, on Unix, broken links.
    // Links to folders are listed but not entered.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString key = QDir(root).relativeFilePath(path);
        // Links are tested first because isDir follows them: a link to a folder would otherwise be
        // recorded as "dir" and a changed target would go unnoticed.
        if (info.isSymLink()) {
            out[key] = QStringLiteral("link:") + info.symLinkTarget();
        } else if (info.isDir()) {
            out[key] = QStringLiteral("dir");
        } else {
            QFile file(path);
            out[key] = file.open(QIODevice::ReadOnly)
                           ? QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex())
                           : QStringLiteral("unreadable");
        }
    }
    return out;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    // Opening a file for writing does not create its parent folders, so they are made first.
    // Existing content is replaced.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// size bytes of letters, for copies that must arrive whole.
inline QByteArray filled(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        // The letters run from a to z and start again, so 28 bytes end in "ab". A piece lost from
        // the middle shows unless its length is a multiple of 26.
        bytes[i] = static_cast<char>('a' + i % 26);
    }
    return bytes;
}

// A file that cannot be opened and an empty file both give an empty array; check for existence
// separately where that matters.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A bank removes an entry's file with it.
template <class Bank>
bool removeFileOf(Bank& bank, const QString& folder, const MMSFUNC::ListItemHandle& h)
{
    // The file name comes from the bank's own entry. An unknown handle or a failed deletion gives
    // false, and the callers then leave their list alone.
    const scenetest::Entry* e = bank.entryOf(h);
    return e != nullptr && QFile::remove(QDir(folder).filePath(QString::fromStdString(e->file)));
}

// A library bank whose entries are the ".zqp" files of a real folder.
class FolderLibraryList : public scenetest::FakeLibraryList {
public:
    QString folder;
    std::string currentDir() const override { return folder.toStdString(); }
    unsigned int remove(const MMSFUNC::ListItemHandle& h) override
    {
        // The file goes first and the entry follows only if that worked, so a failed removal
        // leaves the list as it was.
        return removeFileOf(*this, folder, h) ? FakeLibraryList::remove(h) : scenetest::kFail;
    }
    // New files join with their name as title, vanished ones leave.
    unsigned int refresh() override
    {
        // Entries whose file still exists are copied over whole, so they keep their order, title
        // and protection through a refresh.
        std::vector<scenetest::Entry> kept;
        for (const scenetest::Entry& e : entries) {
            if (QFileInfo(QDir(folder).filePath(QString::fromStdString(e.file))).isFile()) {
                kept.push_back(e);
            }
        }
        entries = kept;
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.zqp")}, QDir::Files, QDir::Name)) {
            bool known = false;
            for (const scenetest::Entry& e : entries) {
                known = known || e.file == name.toStdString();
            }
            // The title is the name up to its first dot, cut to 16 characters: "Lead.v2.zqp" joins
            // as "Lead".
            if (!known) {
                (void)preset(name.toStdString(), "CH", 0, QFileInfo(name).baseName().left(16).toStdString(), "Vocal");
            }
        }
        ++refreshes;
        return 0;
    }
    // The title is written into the file as well, so presets with different titles also differ in
    // content and a mixed-up copy can be noticed.
    scenetest::Entry& presetFile(const std::string& file, const std::string& title, unsigned int protect = 0)
    {
        (void)writeFile(QDir(folder).filePath(QString::fromStdString(file)), QByteArray("preset ") + title.c_str());
        return preset(file, "CH", 0, title, "Vocal", 0, protect);
    }
    // Counts the calls to refresh, including those that found nothing to change.
    int refreshes = 0;
};

class FolderSceneList : public scenetest::FakeSceneList {
public:
    QString folder;
    std::string currentDir() const override { return folder.toStdString(); }
    unsigned int remove(const MMSFUNC::ListItemHandle& h) override
    {
        return removeFileOf(*this, folder, h) ? FakeSceneList::remove(h) : scenetest::kFail;
    }
    scenetest::Entry& sceneFile(const std::string& number, const std::string& title, unsigned int protect = 0)
    {
        // The entry is made before the file, unlike in presetFile, because the file name is read
        // from the entry that scene returns.
        scenetest::Entry& e = scene(number, title, protect);
        (void)writeFile(QDir(folder).filePath(QString::fromStdString(e.file)), QByteArray("scene ") + title.c_str());
        return e;
    }
};

// Four folder banks that serve as the program's list sources while the object lives. Keep one at a
// time: a second would take over the lookups, and destroying either clears them for both.
class FolderBanks {
public:
    explicit FolderBanks(const QString& root)
    {
        current() = this;
        libraryA.folder = root + QStringLiteral("/Library/BankA");
        libraryB.folder = root + QStringLiteral("/Library/BankB");
        sceneA.folder = root + QStringLiteral("/Scene/BankA");
        sceneB.folder = root + QStringLiteral("/Scene/BankB");
        for (const QString& f : {libraryA.folder, libraryB.folder, sceneA.folder, sceneB.folder}) {
            QDir().mkpath(f);
        }
        // The sources are plain function pointers and carry no object, so sceneOf and libraryOf
        // find the banks through current. The table is static because its address is handed out.
        static const TAVRIN::itemcache::ListSources sources = {&sceneOf, &libraryOf};
        TAVRIN::itemcache::setListSources(&sources);
    }
    ~FolderBanks()
    {
        // The sources are withdrawn before the member lists are destroyed, so no lookup through
        // them can reach a dead list.
        TAVRIN::itemcache::setListSources(nullptr);
        current() = nullptr;
    }
    FolderLibraryList libraryA, libraryB;
    FolderSceneList sceneA, sceneB;

private:
    static FolderBanks*& current()
    {
        static FolderBanks* banks = nullptr;
        return banks;
    }
    static MMSFUNC::ISceneList* sceneOf(unsigned int bank)
    {
        FolderBanks* b = current();
        // Bank 0 is A and every other number is B; without a live FolderBanks the answer is null.
        return b == nullptr ? nullptr : (bank == 0 ? &b->sceneA : &b->sceneB);
    }
    static MMSFUNC::ILibraryList* libraryOf(unsigned int bank)
    {
        FolderBanks* b = current();
        return b == nullptr ? nullptr : (bank == 0 ? &b->libraryA : &b->libraryB);
    }
};

} // namespace fmtest

#endif

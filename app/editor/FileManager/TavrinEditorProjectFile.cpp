/*
 * Unpacks the scene and library blocks of a project container into files named by the titles
 * stored inside them. A table from block sub-tag to sub-folder, filled by the constructor, decides
 * which blocks are taken; blocks of other sub-tags are passed over. Each block goes through a
 * folder for one file, where its title is read, into a work tree, and only a complete work tree is
 * copied to the destination. initialize() has to succeed first, since it sets the folder that file
 * names are joined to.
 */
#include "FileManager/TavrinEditorProjectFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include "FileCache/FileAccessor.h"
#include "FileCache/MBDFFileBlock.h"
#include "FileManager/TavrinEditorFileManagerFS.h"
#include "FileManager/TavrinEditorFileModels.h"

namespace MMSFUNC {

namespace {

// The top bit marks a failure, so a code is tested with & kFailed: 0x8000000B & 0x80000000 is
// non-zero, while a code without that bit passes.
const unsigned int kFailed = 0x80000000u;
const unsigned int kUnreadable = 0x8000000Bu;

// The title stored in an extracted file; empty when it cannot be read.
QString storedTitle(bool library, const QString& folder, const QString& name)
{
    const QFileInfo file(QDir(folder), name);
    return library ? TAVRIN::TavrinEditorLibraryFileModel::readStoredInfo(file).title
                   : TAVRIN::TavrinEditorSceneFileModel::readStoredInfo(file).title;
}

// True when copying the work folder's tree into target would write
// anything inside the user data folder. Target may hold that folder; every
// entry, folders merged into included, is judged where it lands.
bool landsInDataFolder(const QString& work, const QString& target)
{
    // Hidden and system entries are asked for too, as an entry left out of the walk would go
    // unjudged.
    QDirIterator entries(work, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    const QDir from(work);
    const QDir to(target);
    while (entries.hasNext()) {
        // With the work folder /w and the target /out, /w/Scene/BankA/x.zqs is judged as
        // /out/Scene/BankA/x.zqs.
        const QString landing = to.filePath(from.relativeFilePath(entries.next()));
        if (TAVRIN::TavrinEditorFileManagerFS::isZQDataPath(landing)) {
            return true;
        }
    }
    return false;
}

} // namespace

TavrinEditorProjectFile::TavrinEditorProjectFile()
{
    (void)addUnpackPattern("Scene:A", "Scene/BankA");
    (void)addUnpackPattern("Scene:B", "Scene/BankB");
    (void)addUnpackPattern("Library:A", "Library/BankA");
    (void)addUnpackPattern("Library:B", "Library/BankB");
}

TavrinEditorProjectFile::~TavrinEditorProjectFile() = default;

unsigned int TavrinEditorProjectFile::addUnpackPattern(const std::string& subTag, const std::string& folder)
{
    if (subTag.empty()) {
        return kFailed;
    }
    (void)m_unpack.emplace(subTag, folder);
    // emplace() leaves the folder of a known sub-tag alone, and that counts as success too.
    return 0;
}

unsigned int TavrinEditorProjectFile::initialize(FieldCollection& collection, const char* folder)
{
    // The base class decides first; the folder is remembered only when it accepts, so a refused
    // second call leaves the first folder in use. A null folder is kept as an empty one.
    const unsigned int result = ProjectFile::initialize(collection, folder);
    if (result == 0) {
        m_projectFolder = folder != nullptr ? folder : "";
    }
    return result;
}

unsigned int TavrinEditorProjectFile::extractProjectFile(const char* fileName, const char* destination,
                                                         volatile bool* stop, FILECACHE::IMBDFObserver* observer)
{
    // Takes the place of a missing observer, so that the reports below need no null test.
    FILECACHE::DummyMBDFObserver dummy;
    FILECACHE::IMBDFObserver& report = observer != nullptr ? *observer : dummy;
    if (!isValid() || fileName == nullptr || *fileName == '\0' || destination == nullptr || *destination == '\0') {
        return 0x80000001u;
    }
    const std::string project = m_projectFolder.empty() ? std::string(fileName) : m_projectFolder + "/" + fileName;
    // Points into project, which must stay unchanged for as long as path is used.
    const char* const path = project.c_str();
    const QString target = QString::fromUtf8(destination);
    // Refuses a target inside the data folder before any work is done; a target that merely
    // contains that folder is caught by landsInDataFolder() once the work tree exists.
    if (TAVRIN::TavrinEditorFileManagerFS::isZQDataPath(target)) {
        return kFailed;
    }
    // A private work folder of its own, gone with this object, and one
    // that holds a single block at a time.
    QTemporaryDir work;
    QTemporaryDir single;
    if (!work.isValid() || !single.isValid()) {
        return 0x80000004u;
    }
    const unsigned int checked = validateProjectFile(path, nullptr, &report);
    if ((checked & kFailed) != 0) {
        return checked;
    }
    FILECACHE::MBDF container;
    // Stays open beside the container, because the cacheBlock() calls in the extraction loop are
    // given it.
    FILECACHE::FileAccessor file;
    if ((container.readAll(path, false, nullptr, nullptr) & kFailed) != 0 ||
        file.open(path, FILECACHE::FileAccessor::OPEN_READONLY) != 0) {
        (void)report.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path, 0x80000004u);
        return kUnreadable;
    }
    // Every stored name is judged as the bytes it is before anything is
    // written: a name that is no valid UTF-8 would be written under bytes
    // that no QString path names again, and stay behind.
    bool badName = false;
    // Runs to the end even after a bad name, so that the observer hears of each one before the
    // call fails.
    for (FILECACHE::MBDF::iterator it = container.begin(); it != container.end(); ++it) {
        FILECACHE::MBDFFileBlock* block = container.blockPtr<FILECACHE::MBDFFileBlock>(it);
        if (block == nullptr || m_unpack.find(block->blockSubTag()) == m_unpack.end()) {
            continue;
        }
        const std::string& stored = block->fileName();
        if (!TAVRIN::TavrinEditorFileManagerFS::isValidItemName(
                QByteArray(stored.data(), static_cast<int>(stored.size())))) {
            badName = true;
            (void)report.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path, kFailed);
        }
    }
    if (badName) {
        return kFailed;
    }
    const unsigned int total = container.blockNum();
    unsigned int index = 0;
    bool failed = false;
    // The index also counts skipped blocks, which keeps it in step with the total taken from
    // blockNum().
    for (FILECACHE::MBDF::iterator it = container.begin(); it != container.end(); ++it, ++index) {
        FILECACHE::MBDFFileBlock* block = container.blockPtr<FILECACHE::MBDFFileBlock>(it);
        if (block == nullptr) {
            continue;
        }
        const auto row = m_unpack.find(block->blockSubTag());
        if (row == m_unpack.end()) {
            continue;
        }
        // Looked at before each block that would be extracted. Leaving here drops both temporary
        // folders, and the target has not been touched yet.
        if (stop != nullptr && *stop) {
            (void)report.onMBDFProgressChanged(FILECACHE::IMBDFObserver::PROGRESS_READ, index, total, "",
                                               "Aborted.", true);
            return 0;
        }
        const QString out = QDir(work.path()).filePath(QString::fromStdString(row->second));
        const QString stored = QString::fromStdString(block->fileName());
        // Each block is written alone, then moved to a free name after its
        // title: never onto a file an earlier block of the bank left.
        const QString staged = QDir(single.path()).filePath(stored);
        // The chain stops at the first step that fails, yet uncacheBlock() is called either way,
        // so that a failed export does not skip it.
        bool ok = QDir().mkpath(out) && container.cacheBlock(it, &file) == 0;
        ok = ok && block->exportFile(single.path().toUtf8().constData()) == 0;
        (void)container.uncacheBlock(it);
        const QFileInfo written(staged);
        // The result of the export is not enough: a regular file must lie under the expected name,
        // and a link is refused.
        ok = ok && written.isFile() && !written.isSymLink();
        if (!ok) {
            (void)QFile::remove(staged);
            failed = true;
            (void)report.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path, kFailed);
            // A project file that has vanished ends the loop at once. Otherwise the failed block
            // is noted and the next ones are still tried, so that one run reports them all.
            if (!QFileInfo::exists(QString::fromUtf8(path))) {
                return kUnreadable;
            }
            continue;
        }
        // "Library:" has eight characters, so "Library:A" matches; "Scene:A", or a sub-tag with
        // another start, is read as a scene.
        const bool library = row->first.compare(0, 8, "Library:") == 0;
        const QString title = storedTitle(library, single.path(), stored);
        QString name;
        if (!title.isEmpty()) {
            name = TAVRIN::TavrinEditorFileManagerFS::fileNameFromTitle(title, written.suffix());
        }
        // The name is made free in the bank's folder first. QFile::rename() does not overwrite, so
        // a name that is taken after all counts as a failed block.
        if (name.isEmpty() || !TAVRIN::TavrinEditorFileManagerFS::correctFileName(out, name) ||
            !QFile::rename(staged, QDir(out).filePath(name))) {
            // A file without a readable title has no name to take.
            (void)QFile::remove(staged);
            failed = true;
            (void)report.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path, kFailed);
            continue;
        }
        const QByteArray shown = name.toUtf8();
        (void)report.onMBDFProgressChanged(FILECACHE::IMBDFObserver::PROGRESS_READ, index, total, shown.constData(),
                                           "Extracting files...", false);
    }
    (void)report.onMBDFProgressChanged(FILECACHE::IMBDFObserver::PROGRESS_READ, index, total, path,
                                       failed ? "Failed." : "Finshed.", true);
    if (failed) {
        return kFailed;
    }
    // The target is created only after the check, so a refused extraction leaves no new folder
    // behind.
    if (landsInDataFolder(work.path(), target) || !QDir().mkpath(target)) {
        return kFailed;
    }
    const QStringList tops = QDir(work.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    bool copied = true;
    for (const QString& top : tops) {
        // The copy stands to the left of && so that it runs for the remaining folders even after
        // one has failed.
        copied = TAVRIN::TavrinEditorFileManagerFS::copyRecursively(QDir(work.path()).filePath(top),
                                                                     QDir(target).filePath(top)) &&
                 copied;
    }
    return copied ? 0u : kFailed;
}

} // namespace MMSFUNC

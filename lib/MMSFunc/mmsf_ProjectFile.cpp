/*
 * Reads, writes and edits project container files that hold one information field and file blocks
 * gathered from folders. Reading opens the container, checks its type and product, imports the
 * information and, for an unpack, extracts the files through staging folders or a
 * SelectedItemLoader. Packing goes the other way: it fills the information field, rebuilds
 * m_Container from the pattern folders and writes it out. These steps share m_Container,
 * m_InfoField and m_FileName, and flushToFile relies on the block offsets that the last read left
 * in m_Container. initialize has to come before reading or writing.
 */
#include "MMSFunc/mmsf_ProjectFile.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>

#include "FileCache/MBDFFileBlock.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/config/mmsf_IProductInfoSource.h"
#include "MMSFunc/config/mmsf_SelectedItemLoaderForZQ.h"
#include "MMSFunc/config/mmsf_UserDataFolders.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "MMSFunc/mmsf_InfoTimeStamp.h"
#include "MMSFunc/mmsf_EntryName.h"
#include "MMSFunc/mmsf_Internal.h"
#include "MMSFunc/mmsf_MBDFMMSFieldBlock.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "MMSFunc/mmsf_SelectedItemLoader.h"
#include "fsw/fsw.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

const char* const ProjectFile::ADDR_PRODUCTSERIESNAME = "Info/ProductName";
const char* const ProjectFile::ADDR_PRODUCTSUBNAME = "Info/ProductSubName";
const char* const ProjectFile::ADDR_COMMENT = "Info/Comment";
const char* const ProjectFile::ADDR_OWNERNAME = "Info/OwnerName";
const char* const ProjectFile::ADDR_TIMESTAMP_YEAR = "Info/TimeStamp/Year";
const char* const ProjectFile::ADDR_TIMESTAMP_MONTH = "Info/TimeStamp/Month";
const char* const ProjectFile::ADDR_TIMESTAMP_DAY = "Info/TimeStamp/Day";
const char* const ProjectFile::ADDR_TIMESTAMP_HOUR = "Info/TimeStamp/Hour";
const char* const ProjectFile::ADDR_TIMESTAMP_MINUTE = "Info/TimeStamp/Minute";
const char* const ProjectFile::ADDR_TIMESTAMP_SECOND = "Info/TimeStamp/Second";

namespace {

const unsigned int kProjectRefused = 0x80000004u;
const unsigned int kFieldProjectInfo = 14;
const char kProjectFileType[] = "ProjectFile";
const char kProjectTag[] = "Project";
// Beside each target folder while a whole project is extracted; the dot
// keeps it out of the lists that leave hidden entries out.
const char kStagingSuffix[] = ".unpacking";

// Guards both tables, which are shared by all ProjectFile objects. Readers copy a table under the
// lock and work on the copy, so the lock is not held during file access.
std::mutex g_PatternLock;
ProjectFile::PatternMap g_Patterns;
// Pattern name -> the file its folder must hold.
ProjectFile::PatternMap g_Required;

// The pattern's entry of a table from now on, or none for an empty value.
unsigned int setPatternEntry(ProjectFile::PatternMap& table, const std::string& pattern, const std::string& value)
{
    // An empty pattern is refused even when the empty value would only ask for a removal.
    if (pattern.empty()) {
        return kFailure;
    }
    std::lock_guard<std::mutex> hold(g_PatternLock);
    if (value.empty()) {
        (void)table.erase(pattern);
    } else {
        table[pattern] = value;
    }
    return 0;
}

// "data/show" becomes "data/.show.unpacking" and "show" becomes ".show.unpacking". The staging
// folder thus sits in the same parent as its target, and the final renames move entries between
// neighbouring folders.
std::string stagingFolder(const std::string& folder)
{
    const std::string::size_type slash = folder.find_last_of('/');
    if (slash == std::string::npos) {
        return "." + folder + kStagingSuffix;
    }
    return folder.substr(0, slash + 1) + "." + folder.substr(slash + 1) + kStagingSuffix;
}

} // namespace

FieldFactory& ProjectFile::infoFactory()
{
    // Built on the first call and shared from then on. The constructor creates m_InfoField with
    // this factory and the destructor hands it back to the same one.
    static FieldFactory factory("ProjectInfo", "mms_ProjectInfo.xml", nullptr);
    return factory;
}

// Reading and writing need the collection, the info field and a name.
unsigned int ProjectFile::checkReady(const char* name) const
{
    // A missing collection or name is reported ahead of a missing information field, so
    // kNoInfoField means that the other two were fine.
    if (m_Collection == nullptr || name == nullptr || name[0] == '\0') {
        return kBadArgument;
    }
    return m_InfoField == nullptr ? kNoInfoField : 0;
}

bool ProjectFile::resetInfo()
{
    // Puts the defaults back so that values of an earlier file do not show through where the next
    // one sets nothing.
    return infoFactory().copyDefPrm(m_InfoField, nullptr, nullptr) == 0;
}

ProjectFile::ProjectFile() : m_Collection(nullptr), m_InfoField(nullptr), m_Dirty(false)
{
    (void)FILECACHE::MBDFTopBlock::useThisBlock();
    (void)FILECACHE::MBDFEndBlock::useThisBlock();
    (void)FILECACHE::MBDFFileBlock::useThisBlock();
    (void)MBDFMMSFieldBlock::useThisBlock();
    // The constructor cannot report a failure; a null field surfaces later as kNoInfoField from
    // the methods that need it.
    m_InfoField = infoFactory().createInstance("Root", nullptr, false);
    (void)addUnpackPatternsToProjectFile();
    (void)addLoadItemSelector();
}

ProjectFile::~ProjectFile()
{
    if (m_InfoField != nullptr) {
        (void)infoFactory().destroyInstance(m_InfoField);
    }
}

// insert leaves an existing entry alone: the first folder given for a pattern stays and the call
// still returns 0. To replace or remove an entry, setUnpackPattern is the way.
unsigned int ProjectFile::addUnpackPattern(const std::string& pattern, const std::string& folder)
{
    if (pattern.empty()) {
        return kFailure;
    }
    std::lock_guard<std::mutex> hold(g_PatternLock);
    (void)g_Patterns.insert(std::make_pair(pattern, folder));
    return 0;
}

unsigned int ProjectFile::setUnpackPattern(const std::string& pattern, const std::string& folder)
{
    return setPatternEntry(g_Patterns, pattern, folder);
}

ProjectFile::PatternMap ProjectFile::unpackPatterns()
{
    std::lock_guard<std::mutex> hold(g_PatternLock);
    return g_Patterns;
}

unsigned int ProjectFile::setRequiredFile(const std::string& pattern, const std::string& fileName)
{
    return setPatternEntry(g_Required, pattern, fileName);
}

unsigned int ProjectFile::initialize(FieldCollection& collection, const char* folder)
{
    // Refused once a collection is set. The collection is kept by address, so it has to outlive
    // its use by this object.
    if (m_Collection != nullptr) {
        return kBadArgument;
    }
    m_Collection = &collection;
    m_Folder = folder != nullptr ? folder : "";
    m_FileName.clear();
    m_Dirty = false;
    return 0;
}

std::string ProjectFile::fullPath(const char* name) const
{
    return FILECACHE::MBDFFileBlock::makeFullPath(m_Folder.c_str(), name);
}

unsigned int ProjectFile::importFromFile(const char* name)
{
    if (name == nullptr) {
        return kFailure;
    }
    // The name is taken over before reading, so it stays the current one even when the read fails.
    // Only the information is imported; the working folders are not touched.
    m_FileName = name;
    return failed(readProjectFile(name, false, nullptr, nullptr, nullptr, 0)) ? kFailure : 0;
}

// Type and product are tested before validity, so a foreign file gives kWrongFile and a damaged
// one of the right kind gives kInvalidContainer. Both ends report the error themselves and empty
// m_Container, so a caller just returns the code.
unsigned int ProjectFile::checkContainer(const std::string& path, FILECACHE::IMBDFObserver& observer)
{
    if (!m_Container.isSameFileType(kProjectFileType) || !m_Container.isSameProductName(productSeriesName())) {
        (void)observer.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path.c_str(), kErrorContents);
        (void)m_Container.clear();
        return kWrongFile;
    }
    if (!m_Container.isValid()) {
        (void)observer.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path.c_str(), kErrorContents);
        (void)m_Container.clear();
        return kInvalidContainer;
    }
    return 0;
}

unsigned int ProjectFile::importInfo(const std::string& path, const FILECACHE::FileAccessor& accessor,
                                     FILECACHE::IMBDFObserver& observer, unsigned int factor)
{
    FILECACHE::MBDF::iterator it = m_Container.find<MBDFMMSFieldBlock>(kProjectTag);
    if (it == m_Container.end()) {
        (void)observer.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path.c_str(), kErrorContents);
        (void)m_Container.clear();
        return kWrongFile;
    }
    // The defaults go in before the import, and a failed reset already keeps the block from being
    // loaded.
    bool ok = resetInfo();
    ok = ok && m_Container.cacheBlock(it, &accessor) == 0;
    if (ok) {
        // The block's data is present only between cacheBlock and uncacheBlock. The uncaching sits
        // inside this branch so that it runs after a failed import too, but not when caching
        // itself failed.
        FILECACHE::MBDFAbstractBlock& block = m_Container.block(it);
        ok = block.data() != nullptr &&
             !failed(m_InfoField->importData(const_cast<unsigned char*>(block.data()), block.dataSize(false), nullptr, 0, nullptr, nullptr, 0,
                                             nullptr, 0, static_cast<unsigned char>(factor & 0xFFu), 1, 0,
                                             factor, nullptr));
        (void)m_Container.uncacheBlock(it);
    }
    // The information field may hold defaults or part of the import by now; emptying the container
    // keeps its blocks from being used along with it.
    if (!ok) {
        (void)observer.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path.c_str(), kErrorAccess);
        (void)m_Container.clear();
        return kUnreadable;
    }
    return 0;
}

// The steps run from cheap to lasting: open the file, read the block list, check type and product,
// ask the loader, import the information, and only then extract. An early end therefore leaves the
// later stages untouched, and the file folders are written last.
unsigned int ProjectFile::readProjectFile(const char* name, bool unpack, volatile bool* stop,
                                          FILECACHE::IMBDFObserver* observer, const LoadItemSelector* selector,
                                          unsigned int factor)
{
    const unsigned int ready = checkReady(name);
    if (ready != 0) {
        return ready;
    }
    FILECACHE::DummyMBDFObserver dummy;
    FILECACHE::IMBDFObserver& report = observer != nullptr ? *observer : dummy;
    std::string path = fullPath(name);

    FILECACHE::FileAccessor accessor;
    // A folder is sorted out before the open and reported as an access error, like a file that
    // cannot be opened.
    if (FILECACHE::FileAccessor::isDir(path.c_str()) ||
        accessor.open(path.c_str(), FILECACHE::FileAccessor::OPEN_READONLY) != 0) {
        (void)report.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path.c_str(), kErrorAccess);
        return kUnreadable;
    }
    // The file opens: one that is no container (empty, text, cut short) is
    // a file of a format this program does not read, not one it cannot reach.
    if (failed(m_Container.readAll(path.c_str(), false, nullptr, nullptr))) {
        (void)report.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path.c_str(), kErrorContents);
        return kUnreadable;
    }
    unsigned int rc = checkContainer(path, report);
    if (rc != 0) {
        return rc;
    }

    // The loader takes part only in an unpack that comes with a selector; without either of them,
    // or without a loader instance, the whole project is extracted.
    SelectedItemLoader* loader = unpack && selector != nullptr ? SelectedItemLoader::getInstance() : nullptr;
    if (loader != nullptr) {
        (void)SelectedItemLoader::setUnpackPattern(unpackPatterns());
        // Asked before importInfo, so a refusal leaves m_InfoField with the values it had. The
        // loader gets the caller's own observer pointer, which may be null, and not the stand-by
        // observer.
        if (!loader->checkForExecutable(m_Container, observer, selector, stop)) {
            (void)m_Container.clear();
            return kProjectRefused;
        }
    }
    rc = importInfo(path, accessor, report, factor);
    // A plain read ends here with m_Container still filled, which countLibraries and flushToFile
    // build on.
    if (rc != 0 || !unpack) {
        return rc;
    }
    if (loader != nullptr) {
        return failed(loader->loadProject(path, accessor, m_Container, stop, observer, selector, 0)) ? kFailure : 0;
    }
    return extractAll(path, stop, report);
}

// Extracts every file block of a registered pattern into a staging folder
// beside its target and swaps the staged files in only when all of them
// were extracted: a refused, failed or stopped load leaves the working
// folders as they were. Every end is told once: the last step, the stop,
// or one error, which is all the one waiting for the load gets to see.
unsigned int ProjectFile::extractAll(const std::string& path, volatile bool* stop,
                                     FILECACHE::IMBDFObserver& observer)
{
    // One copy serves the whole run, so the folders that are staged, swapped and dropped stay the
    // same set even if another thread changes the table meanwhile.
    const PatternMap patterns = unpackPatterns();
    FILECACHE::FileAccessor accessor;
    if (accessor.open(path.c_str(), FILECACHE::FileAccessor::OPEN_READONLY) != 0) {
        (void)observer.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path.c_str(), kErrorAccess);
        return kUnreadable;
    }
    // Every name is checked before anything is written.
    for (FILECACHE::MBDF::iterator it = m_Container.begin(); it != m_Container.end(); ++it) {
        // blockPtr gives null for a block of another kind. File blocks without a registered
        // pattern are passed over too, since the extraction loop below skips them in the same way.
        const FILECACHE::MBDFFileBlock* block = m_Container.blockPtr<FILECACHE::MBDFFileBlock>(it);
        if (block != nullptr && patterns.count(block->blockSubTag()) != 0 &&
            (block->isDir() || !isAcceptableEntryName(block->fileName()))) {
            J_DEVICELOG("[E] ProjectFile::readProjectFile - refused a file entry of [%s]!\n",
                        block->blockSubTag().c_str());
            (void)observer.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path.c_str(),
                                               kErrorContents);
            return kInvalidContainer;
        }
    }

    bool ok = true;
    for (const auto& pattern : patterns) {
        // Leftovers of an interrupted run are removed first; otherwise they would be swapped into
        // the target folder along with the new files.
        const std::string staging = stagingFolder(pattern.second);
        (void)FILECACHE::FileAccessor::remove(staging.c_str(), true);
        ok = ok && FILECACHE::FileAccessor::makeDir(staging.c_str()) == 0;
    }
    const auto dropStaging = [&patterns]() {
        for (const auto& pattern : patterns) {
            (void)FILECACHE::FileAccessor::remove(stagingFolder(pattern.second).c_str(), true);
        }
    };
    // Logs, drops the staging folders, reports one error and yields kFailure, so a caller can
    // return its result directly.
    const auto fail = [&](const char* step) {
        J_DEVICELOG("[E] ProjectFile::readProjectFile - %s [%s]!\n", step, path.c_str());
        dropStaging();
        (void)observer.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path.c_str(), kErrorAccess);
        return kFailure;
    };
    if (!ok) {
        return fail("cannot make the folders to extract into");
    }

    // total counts all blocks, and count moves on over skipped ones as well, so the progress can
    // jump: a file block at position 3 of 10 is reported as 3 of 10 even if it is the first one
    // extracted.
    const unsigned int total = m_Container.blockNum();
    unsigned int count = 0;
    for (FILECACHE::MBDF::iterator it = m_Container.begin(); it != m_Container.end(); ++it, ++count) {
        FILECACHE::MBDFFileBlock* block = m_Container.blockPtr<FILECACHE::MBDFFileBlock>(it);
        if (block == nullptr) {
            continue;
        }
        PatternMap::const_iterator pattern = patterns.find(block->blockSubTag());
        if (pattern == patterns.end()) {
            continue;
        }
        // This path is only shown to the observer; the file itself is exported into the staging
        // folder.
        const std::string target = FILECACHE::MBDFFileBlock::makeFullPath(pattern->second.c_str(),
                                                                          block->fileName().c_str());
        // The stop flag is looked at before each file and no longer once the swap begins, because
        // stopping halfway through that would leave old and new files mixed.
        if (FILECACHE::MBDF::checkStopFlag(stop)) {
            (void)observer.onMBDFProgressChanged(FILECACHE::IMBDFObserver::PROGRESS_READ, count, total,
                                                 target.c_str(), "Aborted.", true);
            dropStaging();
            return kFailure;
        }
        (void)observer.onMBDFProgressChanged(FILECACHE::IMBDFObserver::PROGRESS_READ, count, total, target.c_str(),
                                             "Extracting files...", false);
        const std::string staging = stagingFolder(pattern->second);
        // The data is dropped again right after the export, whether it worked or not, so file
        // contents do not pile up in memory.
        bool exported = m_Container.cacheBlock(it, &accessor) == 0 && block->exportFile(staging.c_str()) == 0;
        (void)m_Container.uncacheBlock(it);
        if (!exported) {
            // When the project file itself is gone, the remaining blocks cannot be read either, so
            // the load ends at once with kUnreadable. Otherwise the loop goes on, and the failure
            // is reported once after it.
            if (!FILECACHE::FileAccessor::isExist(path.c_str())) {
                (void)observer.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path.c_str(),
                                                   kErrorAccess);
                dropStaging();
                return kUnreadable;
            }
            ok = false;
        }
    }
    if (!ok) {
        return fail("cannot extract every file");
    }

    // Swap in: empty each target folder, then move the staged entries.
    for (const auto& pattern : patterns) {
        std::vector<Entry> old;
        // An existing folder stays and only its entries are removed; a missing one is created so
        // that the renames have a place to go.
        if (FILECACHE::FileAccessor::isExist(pattern.second.c_str())) {
            if (failed(listFolder(pattern.second, old))) {
                ok = false;
            }
            for (const Entry& entry : old) {
                const std::string victim = FILECACHE::MBDFFileBlock::makeFullPath(entry.folder.c_str(),
                                                                                  entry.name.c_str());
                if (failed(FILECACHE::FileAccessor::remove(victim.c_str(), true))) {
                    ok = false;
                }
            }
        } else if (FILECACHE::FileAccessor::makeDir(pattern.second.c_str()) != 0) {
            ok = false;
        }
        const std::string staging = stagingFolder(pattern.second);
        std::vector<Entry> staged;
        // listFolder gives the entries of the top level, and a single rename moves each of them.
        if (failed(listFolder(staging, staged))) {
            ok = false;
        }
        for (const Entry& entry : staged) {
            const std::string from = FILECACHE::MBDFFileBlock::makeFullPath(staging.c_str(), entry.name.c_str());
            const std::string to = FILECACHE::MBDFFileBlock::makeFullPath(pattern.second.c_str(),
                                                                          entry.name.c_str());
            // A failed rename does not end the loop: the remaining files are still moved, and the
            // failure is told once at the end.
            if (FILECACHE::FileAccessor::rename(from.c_str(), to.c_str()) != 0) {
                ok = false;
            }
        }
    }
    if (!ok) {
        // Some of the show is in the folders now: the caller keeps the
        // state it had, and its next backup writes that over them.
        return fail("cannot put every extracted file in place");
    }
    dropStaging();
    (void)observer.onMBDFProgressChanged(FILECACHE::IMBDFObserver::PROGRESS_READ, total, total, path.c_str(),
                                         "Finshed.", true);
    return 0;
}

unsigned int ProjectFile::pack(const char* name, const char* comment, const char* owner, volatile bool* stop,
                               FILECACHE::IMBDFObserver* observer, unsigned int writeTag, unsigned int factor)
{
    if (m_Collection == nullptr || name == nullptr) {
        return kBadArgument;
    }
    // Up to here only null is refused; an empty name is caught by checkReady when writeProjectFile
    // runs.
    return packCore(name, comment, owner, stop, observer, writeTag, factor);
}

unsigned int ProjectFile::packCore(const char* name, const char* comment, const char* owner, volatile bool* stop,
                                   FILECACHE::IMBDFObserver* observer, unsigned int writeTag, unsigned int factor)
{
    // Starts from defaults, so what the information field held before does not reach the new file
    // unless it is set again below.
    bool ok = resetInfo();
    unsigned int stamp[InfoTimeStamp::PART_NUM];
    InfoTimeStamp::now(stamp);
    const std::string model = productName();
    // The two arrays belong together by position: texts[2], the comment, goes to textAddresses[2],
    // which is ADDR_COMMENT.
    const char* texts[4] = {productSeriesName(), model.c_str(), comment, owner};
    const char* const textAddresses[4] = {ADDR_PRODUCTSERIESNAME, ADDR_PRODUCTSUBNAME, ADDR_COMMENT,
                                          ADDR_OWNERNAME};
    for (unsigned int i = 0; i < 4; ++i) {
        // The call stands before "&& ok" so that each parameter is tried even after an earlier one
        // failed.
        ok = setInfoStringPrm(textAddresses[i], nullptr, 0, texts[i], writeTag) == 0 && ok;
    }
    for (unsigned int i = 0; i < InfoTimeStamp::PART_NUM; ++i) {
        JVariant value;
        value.setUInt32(stamp[i]);
        // stamp and InfoTimeStamp::ADDRESSES share one order, so part i of the time goes to
        // address i.
        ok = setInfoPrm(InfoTimeStamp::ADDRESSES[i], nullptr, 0, value, writeTag) == 0 && ok;
    }
    // Here ok comes first: with an incomplete information field nothing is written.
    ok = ok && writeProjectFile(name, stop, observer) == 0;
    if (!ok) {
        // The container replaces a file only when complete, so whatever
        // stood under `name` is still there; show the old file again.
        if (!m_FileName.empty()) {
            (void)readProjectFile(m_FileName.c_str(), false, stop, observer, nullptr, factor);
        }
        return kFailure;
    }
    // The previous file goes only after the new one is complete, and only under a different name;
    // with equal names this would delete the file just written.
    if (!m_FileName.empty() && m_FileName != name) {
        (void)removeProjectFile(m_FileName.c_str());
    }
    m_FileName = name;
    // Filling in the information above went through setInfoPrm, which raised the flag; the file
    // now holds those values.
    m_Dirty = false;
    return 0;
}

unsigned int ProjectFile::unpack(const char* name, volatile bool* stop, FILECACHE::IMBDFObserver* observer,
                                 const LoadItemSelector* selector, unsigned int factor)
{
    if (m_Collection == nullptr || name == nullptr) {
        return kBadArgument;
    }
    // Set before reading, so the name stays even after a failed load, and a later failed pack
    // reads that file again.
    m_FileName = name;
    return failed(readProjectFile(name, true, stop, observer, selector, factor)) ? kFailure : 0;
}

unsigned int ProjectFile::dateTime(FILECACHE::FileAccessor::DateTime& out, bool local)
{
    return m_InfoField != nullptr ? InfoTimeStamp::read(m_InfoField, out, local) : kNoInfoField;
}

unsigned int ProjectFile::getInfoPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                                     JVariant& value, unsigned int factor) const
{
    if (m_InfoField == nullptr) {
        return kNoInfoField;
    }
    // Built anew for each call from the field and the address text, with the root id left null.
    MMSAddress at(m_InfoField, nullptr, address);
    // Null channels or a count of 0 leave the address with the channels it got from its own text.
    if (channels != nullptr && channelCount != 0) {
        (void)at.setChVector(channels, channelCount);
    }
    return failed(at.getValue(value, nullptr, 1, factor)) ? kFailure : 0;
}

unsigned int ProjectFile::setInfoPrm(const char* address, const unsigned int* channels, unsigned int channelCount,
                                     const JVariant& value, unsigned int factor)
{
    if (m_InfoField == nullptr) {
        return kNoInfoField;
    }
    MMSAddress at(m_InfoField, nullptr, address);
    if (channels != nullptr && channelCount != 0) {
        (void)at.setChVector(channels, channelCount);
    }
    if (failed(at.setValue(value, 0, 1, 0, factor))) {
        return kFailure;
    }
    // Reached only after the value was accepted, so a refused one does not make the project look
    // edited.
    m_Dirty = true;
    return 0;
}

unsigned int ProjectFile::setInfoStringPrm(const char* address, const unsigned int* channels,
                                           unsigned int channelCount, const char* text, unsigned int factor)
{
    JVariant value;
    // A text that cannot be converted ends here, before the field or the dirty flag is touched.
    if (failed(makeInfoText(value, text))) {
        return kFailure;
    }
    return setInfoPrm(address, channels, channelCount, value, factor);
}

// Copies the file blocks of source as stored bytes into target, writing the
// top block, the rebuilt information block and the end block from memory.
unsigned int ProjectFile::copyBlocks(const std::string& source, const std::string& target)
{
    FILECACHE::FileAccessor in;
    FILECACHE::FileAccessor out;
    if (in.open(source.c_str(), FILECACHE::FileAccessor::OPEN_READONLY) != 0 ||
        out.open(target.c_str(), FILECACHE::FileAccessor::OPEN_CREATE) != 0) {
        J_DEVICELOG("[E] ProjectFile::flushToFile - cannot open new project file!\n");
        return kFailure;
    }
    bool ok = m_Container.topBlock().writeToFile(out) == 0;
    // ok in the loop condition ends the copying at the first block that fails.
    for (FILECACHE::MBDF::iterator it = m_Container.begin(); ok && it != m_Container.end(); ++it) {
        if (m_Container.blockPtr<FILECACHE::MBDFFileBlock>(it) == nullptr) {
            // The information block was rebuilt in memory by flushToFile just before, and this
            // write is what brings the edited values into the new file.
            ok = m_Container.block(it).writeToFile(out) == 0;
            continue;
        }
        const unsigned int size = m_Container.block(it).size();
        if (size == 0) {
            continue;
        }
        std::vector<unsigned char> buffer;
        // A block is read in one piece, so its size decides the allocation; running out of memory
        // becomes an ordinary failure, and the cleanup below still runs.
        try {
            buffer.resize(size);
        } catch (const std::bad_alloc&) {
            ok = false;
            break;
        }
        unsigned int done = 0;
        // The offsets come from the last read of m_Container, so that read must have been of this
        // very source file. Comparing done with size turns a short read or write into a failure as
        // well.
        ok = in.seek(FILECACHE::FileAccessor::ORIGIN_START, static_cast<int>(m_Container.offset(it))) == 0 &&
             !failed(in.read(buffer.data(), size, &done)) && done == size &&
             out.write(buffer.data(), size, &done) == 0 && done == size;
    }
    ok = ok && m_Container.endBlock().writeToFile(out) == 0;
    // close is called first so that it runs after an earlier failure too. Its result counts
    // because a close can still report that data was not written.
    ok = out.close() == 0 && ok;
    (void)in.close();
    if (!ok) {
        J_DEVICELOG("[E] ProjectFile::flushToFile - cannot write new project file!\n");
        (void)FILECACHE::FileAccessor::remove(target.c_str(), false);
        return kFailure;
    }
    return 0;
}

unsigned int ProjectFile::flushToFile(const char* name, unsigned int)
{
    if (m_Collection == nullptr) {
        return kFailure;
    }
    const std::string source = fullPath(m_FileName.c_str());
    // A null name or the current name means rewriting in place: source and target are then the
    // same path.
    const std::string target = name == nullptr || m_FileName == name ? source : fullPath(name);
    // Always through a temporary file: the file under the target name is
    // replaced only by a complete one.
    const std::string temporary = target + ".tmp";

    // Kept so that the target can get them at the end, because the source is marked hidden while
    // the new file is being written.
    unsigned int attributes = 0;
    if (fsw_getAttribute(&attributes, source.c_str()) != 0 ||
        fsw_setAttribute(attributes | kHiddenAttribute, source.c_str()) != 0) {
        J_DEVICELOG("[E] ProjectFile::flushToFile - cannot get attribute!\n");
        return kFailure;
    }
    // Uses the container that is already in memory, so a project must have been read or packed
    // before.
    FILECACHE::MBDF::iterator it = m_Container.find<MBDFMMSFieldBlock>(kProjectTag);
    if (it == m_Container.end()) {
        return kWrongFile;
    }
    MBDFMMSFieldBlock* block = m_Container.blockPtr<MBDFMMSFieldBlock>(it);
    // The block is filled again in its place inside m_Container, which is where copyBlocks picks
    // it up.
    if (block == nullptr || m_InfoField == nullptr || block->initialize(kProjectTag, m_InfoField, nullptr) != 0) {
        J_DEVICELOG("[E] ProjectFile::flushToFile - cannot initialize [%s] block!\n", kProjectTag);
        return kFailure;
    }
    if (copyBlocks(source, temporary) != 0) {
        return kFailure;
    }
    bool ok = FILECACHE::FileAccessor::rename(temporary.c_str(), target.c_str()) == 0;
    // Under a new name the old file is removed, but only after the new one is in place, so a
    // complete file exists throughout.
    if (ok && target != source) {
        ok = failed(FILECACHE::FileAccessor::remove(source.c_str(), false)) == false;
    }
    // The attributes read before the hiding are applied, so the finished file is as visible as the
    // source was.
    ok = ok && fsw_setAttribute(attributes, target.c_str()) == 0;
    if (!ok) {
        (void)FILECACHE::FileAccessor::remove(temporary.c_str(), false);
        J_DEVICELOG("[E] ProjectFile::flushToFile - cannot revert attribute!\n");
        return kFailure;
    }
    // The blocks moved with the new information block; read the offsets again.
    if (target == source) {
        (void)m_Container.readAll(target.c_str(), false, nullptr, nullptr);
    }
    m_Dirty = false;
    return 0;
}

unsigned int ProjectFile::renameFile(const char* newName)
{
    if (newName == nullptr) {
        return kFailure;
    }
    const std::string from = fullPath(m_FileName.c_str());
    const std::string to = fullPath(newName);
    // Both names lie in the project folder. The current name changes only after the rename worked,
    // so it keeps pointing at the existing file on failure.
    if (FILECACHE::FileAccessor::rename(from.c_str(), to.c_str()) != 0) {
        J_DEVICELOG("[E] ProjectFile::renameFile - Cannot rename the file! [%s]->[%s]\n", from.c_str(), to.c_str());
        return kFailure;
    }
    m_FileName = newName;
    return 0;
}

unsigned int ProjectFile::removeFile()
{
    // The result is kept, because the dirty flag and the current name are dropped in either case.
    const unsigned int rc = removeProjectFile(m_FileName.c_str());
    m_Dirty = false;
    m_FileName.clear();
    return rc;
}

unsigned int ProjectFile::removeProjectFile(const char* name)
{
    // An empty name is refused, so removeFile without a current file gives kBadArgument and no
    // removal is tried.
    if (m_Collection == nullptr || name == nullptr || name[0] == '\0') {
        return kBadArgument;
    }
    const std::string path = fullPath(name);
    return failed(FILECACHE::FileAccessor::remove(path.c_str(), false)) ? kFailure : 0;
}

bool ProjectFile::isDirty(unsigned int, bool clear)
{
    // Taken before the optional clearing, so a caller can ask and reset in one call and still
    // learn the old state.
    const bool dirty = m_Dirty;
    if (clear) {
        m_Dirty = false;
    }
    return dirty;
}

// Appends to entries and keeps what is already there. One level is listed: a subfolder appears as
// an entry under its name, and its contents are not followed.
unsigned int ProjectFile::listFolder(const std::string& path, std::vector<Entry>& entries)
{
    if (path.empty()) {
        return kFailure;
    }
    if (path == "." || path == "..") {
        return 0;
    }
    unsigned int attributes = 0;
    if (fsw_getAttribute(&attributes, path.c_str()) != 0) {
        J_DEVICELOG("[E] ProjectFile::addItem - cannot read a file attribution! [%s]\n", path.c_str());
        return kFailure;
    }
    // A path that is no folder becomes one entry with an empty folder part and the full path as
    // its name.
    if ((attributes & FSW_ATTR_DIR) == 0) {
        entries.push_back(Entry{std::string(), path});
        return 0;
    }
    T_FSW_DIRHANDLE dir;
    if (fsw_openDir(&dir, path.c_str()) != 0) {
        J_DEVICELOG("[E] ProjectFile::addItem - cannot open a directory! [%s]\n", path.c_str());
        return kFailure;
    }
    for (;;) {
        unsigned int size = 0;
        unsigned int rc = fsw_readDirSize(dir, &size);
        // This code is taken as the end of the listing and so is not logged, unlike other nonzero
        // results.
        if (rc == 0x80000001u) {
            break;
        }
        if (rc != 0 || size == 0) {
            J_DEVICELOG("[E] ProjectFile::addItem - cannot get a directory entry size!\n");
            break;
        }
        // One byte more than the reported size, all zero, keeps the name terminated even if the
        // read fills the whole size: a size of 8 gives a buffer of 9.
        std::vector<char> buffer(size + 1, '\0');
        rc = fsw_readDir(dir, buffer.data(), size);
        if (rc == 0x80000001u) {
            break;
        }
        const std::string name(buffer.data());
        if (rc != 0) {
            J_DEVICELOG("[E] ProjectFile::addItem - cannot read a directory entry! [%s/%s]\n", path.c_str(),
                        name.c_str());
            break;
        }
        if (name == "." || name == "..") {
            continue;
        }
        bool listed = false;
        // Compares names only, so an entry already collected from another folder under the same
        // name also keeps this one out.
        for (const Entry& entry : entries) {
            listed = listed || entry.name == name;
        }
        if (!listed) {
            entries.push_back(Entry{path, name});
        }
    }
    if (fsw_closeDir(dir) != 0) {
        J_DEVICELOG("[E] ProjectFile::addItem - cannot close a directory! [%s]\n", path.c_str());
        return kFailure;
    }
    return 0;
}

// Rebuilds m_Container from scratch: header data, the information block, then one file block per
// entry of the pattern folders. The blocks of the project read before are gone from it afterwards,
// which is why packCore reads the old file again after a failure.
unsigned int ProjectFile::writeProjectFile(const char* name, volatile bool* stop, FILECACHE::IMBDFObserver* observer)
{
    const unsigned int ready = checkReady(name);
    if (ready != 0) {
        return ready;
    }
    FILECACHE::DummyMBDFObserver dummy;
    FILECACHE::IMBDFObserver& report = observer != nullptr ? *observer : dummy;
    unsigned char uuid[FILECACHE::MBDFTopBlock::UUID_SIZE];
    // Zeroed first so that the bytes have a defined value whatever file_getUuid does, as its
    // result is not looked at.
    std::memset(uuid, 0, sizeof(uuid));
    (void)file_getUuid(uuid, sizeof(uuid));
    (void)m_Container.initialize(kProjectFileType, productSeriesName(), productVersion(), uuid, sizeof(uuid));

    const FieldInfo* info = m_Collection->fieldInfo(kFieldProjectInfo);
    // importInfo and flushToFile look the block up under kProjectTag, so a short name has to equal
    // that tag for the file to be read back.
    const char* tag = info != nullptr && info->shortName != nullptr ? info->shortName : kProjectTag;
    {
        MBDFMMSFieldBlock block;
        if (block.initialize(tag, m_InfoField, nullptr) != 0 || m_Container.addBlock<MBDFMMSFieldBlock>(block) != 0) {
            J_DEVICELOG("[E] ProjectFile::writeProjectFile - cannot add [%s] block!\n", tag);
            return kFailure;
        }
    }
    PatternMap required;
    {
        // The lock must be released before the loop below, because unpackPatterns takes the same
        // mutex, and std::mutex cannot be locked twice by one thread.
        std::lock_guard<std::mutex> hold(g_PatternLock);
        required = g_Required;
    }
    bool ok = true;
    for (const auto& pattern : unpackPatterns()) {
        std::vector<Entry> entries;
        if (failed(listFolder(pattern.second, entries))) {
            // The loop goes on so that further problems get logged as well; the check after it
            // keeps anything from being written.
            ok = false;
        }
        const auto rule = required.find(pattern.first);
        // Patterns without a rule may have an empty folder; one with a rule needs an entry of
        // exactly that name.
        if (rule != required.end() &&
            std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == rule->second; })) {
            // A show without it would load as nothing; the file under `name` stays.
            const std::string missing = FILECACHE::MBDFFileBlock::makeFullPath(pattern.second.c_str(),
                                                                               rule->second.c_str());
            J_DEVICELOG("[E] ProjectFile::writeProjectFile - the show lacks [%s]!\n", missing.c_str());
            const std::string path = fullPath(name);
            (void)report.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_WRITE, path.c_str(), kErrorAccess);
            return kFailure;
        }
        for (const Entry& entry : entries) {
            FILECACHE::MBDFFileBlock block;
            // The pattern name becomes the block's sub tag, by which extractAll later finds the
            // folder the file belongs in.
            if (block.initialize(pattern.first.c_str(), false, entry.folder.c_str(), entry.name.c_str(), false,
                                 FILE_COMPRESSION_LEVEL, FILE_SCRAMBLE_MASK, nullptr) == 0 &&
                m_Container.addBlock<FILECACHE::MBDFFileBlock>(block) == 0) {
                continue;
            }
            J_DEVICELOG("[E] ProjectFile::writeProjectFile - cannot add [%s] block!\n", entry.name.c_str());
            ok = false;
            const std::string lost = FILECACHE::MBDFFileBlock::makeFullPath(entry.folder.c_str(), entry.name.c_str());
            // A file that vanished since the listing ends the write at once with kUnreadable. One
            // that still exists but cannot be added only marks the failure, so the remaining files
            // are tried and logged too.
            if (!FILECACHE::FileAccessor::isExist(lost.c_str())) {
                (void)report.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, lost.c_str(),
                                                 kErrorAccess);
                return kUnreadable;
            }
        }
    }
    // Nothing is written for an incomplete show; a complete one replaces
    // the file under `name` only once it is written whole (a stop too
    // keeps the old file and counts as a failure).
    if (!ok) {
        return kFailure;
    }
    const std::string path = fullPath(name);
    // Whatever nonzero result writeFile gives is turned into kFailure.
    return m_Container.writeFile(path.c_str(), stop, observer) == 0 ? 0 : kFailure;
}

unsigned int ProjectFile::countLibraries(unsigned int* first, unsigned int* second, const char* path)
{
    // Counts in the container read last. Without a loader the result is 0, and first and second
    // are not written.
    SelectedItemLoader* loader = SelectedItemLoader::getInstance();
    return loader != nullptr ? loader->countLibraries(first, second, path, m_Container) : 0;
}

// Replaces the contents of m_Container with the blocks of the checked file, while m_InfoField
// keeps its values because nothing is imported. A given accessor is left open on the file after
// success, so the caller can go on reading with it.
unsigned int ProjectFile::validateProjectFile(const std::string& path, FILECACHE::FileAccessor* accessor,
                                              FILECACHE::IMBDFObserver* observer)
{
    FILECACHE::DummyMBDFObserver dummy;
    FILECACHE::IMBDFObserver& report = observer != nullptr ? *observer : dummy;
    const unsigned int read = m_Container.readAll(path.c_str(), false, nullptr, nullptr);
    if (failed(read) ||
        (accessor != nullptr && accessor->open(path.c_str(), FILECACHE::FileAccessor::OPEN_READONLY) != 0)) {
        (void)report.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, path.c_str(), kErrorAccess);
        return kUnreadable;
    }
    const unsigned int rc = checkContainer(path, report);
    // After a passed check the result of readAll is handed on, so a caller sees a nonzero code
    // that was not a failure.
    return rc != 0 ? rc : read;
}

} // namespace MMSFUNC

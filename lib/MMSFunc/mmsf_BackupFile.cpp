/*
 * Saves and restores the fields of one backup mode through a container file. Call initialize()
 * first, because it sets the collection without which the file operations fail. Export stores the
 * mode's live fields in caches, wraps each cache in a tagged block and writes the container.
 * Import goes the other way: it finds the field by the block's tag, loads the data into that
 * field's cache and recalls it. Both directions share one cache vector, indexed like the
 * collection.
 */
#include "MMSFunc/mmsf_BackupFile.h"

#include <cstring>

#include "FileCache/FileAccessor.h"
#include "FileCache/MBDF.h"
#include "MMSFunc/mmsf_FieldCollection.h"
#include "MMSFunc/mmsf_Internal.h"
#include "MMSFunc/mmsf_MBDFMMSFieldBlock.h"
#include "fsw/fsw.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

namespace {

const char kBackupFileType[] = "Backup";
const char kProductName[] = "ZQ";

// A null info belongs to no mode, so callers may use the info without their own null check once
// this has returned true.
bool inMode(const FieldInfo* info, BackupMode mode)
{
    return info != nullptr && info->backupKind == mode;
}

// The short name links file and field: export writes it as the block's tag and import compares
// against it. Changing a short name therefore cuts that field off from backups already written.
const char* blockTag(const FieldInfo* info)
{
    return info != nullptr && info->shortName != nullptr ? info->shortName : "";
}

} // namespace

BackupFile::BackupFile() : m_Mode(0), m_Collection(nullptr)
{
    (void)FILECACHE::MBDFTopBlock::useThisBlock();
    (void)FILECACHE::MBDFEndBlock::useThisBlock();
    (void)MBDFMMSFieldBlock::useThisBlock();
}

BackupFile::~BackupFile() {}

std::string BackupFile::fullPath(const char* fileName) const
{
    return FILECACHE::MBDF::makeFullPath(m_Folder.c_str(), fileName);
}

unsigned int BackupFile::initialize(BackupMode mode, FieldCollection* collection, const char* folder)
{
    // Checked before any member is assigned, so a refused call leaves an earlier setup intact.
    if (mode == 0 || collection == nullptr) {
        return kFailure;
    }
    m_Mode = mode;
    m_Collection = collection;
    m_Folder = folder != nullptr ? folder : "";
    m_Caches.resize(collection->fieldNum());
    // The result of makeDir is dropped: a folder that cannot be made does not fail initialize().
    if (!m_Folder.empty()) {
        (void)FILECACHE::FileAccessor::makeDir(m_Folder.c_str());
    }
    return 0;
}

MMS::IField* BackupFile::field(unsigned int index) const
{
    return m_Collection != nullptr ? m_Collection->field(index) : nullptr;
}

unsigned int BackupFile::exportToFile(const char* fileName)
{
    if (fileName == nullptr || fileName[0] == '\0' || m_Collection == nullptr) {
        return kFailure;
    }
    const unsigned int count = m_Collection->fieldNum();
    // The loops below index m_Caches with the collection's field index, so the vector must have
    // the collection's present size and not the one seen at initialize().
    if (m_Caches.size() != count) {
        m_Caches.resize(count);
    }
    bool failed = false;
    for (unsigned int i = 0; i < count; ++i) {
        // Every field is captured before the first block is built. A failing field does not end
        // the loop, and fields of other modes have their cache dropped.
        if (inMode(m_Collection->fieldInfo(i), m_Mode)) {
            if (m_Caches[i].storeFromField(m_Collection->field(i), nullptr) != 0) {
                failed = true;
            }
        } else {
            (void)m_Caches[i].uncache();
        }
    }

    FILECACHE::MBDF container;
    unsigned char uuid[FILECACHE::MBDFTopBlock::UUID_SIZE];
    // The result of file_getUuid is ignored, so the buffer needs defined content beforehand.
    std::memset(uuid, 0, sizeof(uuid));
    (void)file_getUuid(uuid, container.uuidSize());
    if (container.initialize(kBackupFileType, kProductName, 0, uuid, container.uuidSize()) != 0) {
        failed = true;
    }

    // Block positions count added blocks, not fields: if only fields 1 and 4 belong to the mode,
    // they become blocks 0 and 1.
    unsigned int added = 0;
    for (unsigned int i = 0; i < count; ++i) {
        const FieldInfo* info = m_Collection->fieldInfo(i);
        if (!inMode(info, m_Mode)) {
            continue;
        }
        MBDFMMSFieldBlock block;
        // After the first failure no more blocks are built, but each remaining field of the mode
        // is still logged.
        bool usable = !failed && block.initialize(blockTag(info), m_Caches[i]) == 0;
        // A block beyond the reader's limit would be written but could never
        // be restored.
        if (usable && static_cast<unsigned long long>(block.optionSize()) + block.dataSize() >
                          FILECACHE::MBDFAbstractBlock::MAX_READ_SIZE) {
            // The sum above is widened before the addition so that it cannot wrap: in 32 bits,
            // 0xFFFFFFF0 + 0x20 would give 0x10 and pass the limit.
            usable = false;
        }
        if (usable && container.addBlock<MBDFMMSFieldBlock>(added, block) != 0) {
            usable = false;
        }
        if (!usable) {
            J_DEVICELOG("[E] BackupFile::exportToFile - cannot add [%s] field block!\n", blockTag(info));
            failed = true;
            continue;
        }
        ++added;
    }

    // An incomplete backup is not written: the previous file stays the last
    // good one. The container replaces the file only once it is complete.
    if (failed) {
        return kFailure;
    }
    const std::string path = fullPath(fileName);
    if (container.writeFile(path.c_str(), nullptr, nullptr) != 0) {
        return kFailure;
    }
    return 0;
}

unsigned int BackupFile::importFromFile(const char* fileName)
{
    if (fileName == nullptr || fileName[0] == '\0' || m_Collection == nullptr) {
        return kFailure;
    }
    FILECACHE::MBDF container;
    const std::string path = fullPath(fileName);
    if (container.readAll(path.c_str(), true, nullptr, nullptr) != 0) {
        return kFailure;
    }
    // Type and product come before validity, so a container of another kind gives kWrongFile even
    // if it is invalid too.
    if (!container.isSameFileType(kBackupFileType) || !container.isSameProductName(kProductName)) {
        return kWrongFile;
    }
    if (!container.isValid()) {
        return kInvalidContainer;
    }
    const unsigned int count = m_Collection->fieldNum();
    if (m_Caches.size() != count) {
        m_Caches.resize(count);
    }
    bool failed = false;
    for (FILECACHE::MBDF::iterator it = container.begin(); it != container.end(); ++it) {
        const MBDFMMSFieldBlock* block = container.blockPtr<MBDFMMSFieldBlock>(it);
        if (block == nullptr) {
            continue;
        }
        const std::string tag = block->fieldTag();
        // There is no break after a match, so each field of the mode with this short name receives
        // the block. A tag that matches none is passed over without an error.
        for (unsigned int i = 0; i < count; ++i) {
            const FieldInfo* info = m_Collection->fieldInfo(i);
            if (!inMode(info, m_Mode) || info->shortName == nullptr || tag != info->shortName) {
                continue;
            }
            MMS::IField* target = m_Collection->field(i);
            if (m_Caches[i].importData(target, nullptr, block->data(), block->dataSize()) != 0) {
                failed = true;
                continue;
            }
            // After a failure the remaining blocks are only cached.
            if (!failed && m_Caches[i].recallToField(target, nullptr, nullptr, 0, false, false, true) != 0) {
                failed = true;
            }
        }
    }
    // Fields are recalled one by one while the blocks are walked and are not rolled back: if the
    // third block fails, the first two fields already hold the backup's values.
    return failed ? kFailure : 0;
}

unsigned int BackupFile::removeFile(const char* fileName)
{
    if (fileName == nullptr || fileName[0] == '\0' || m_Collection == nullptr) {
        return kFailure;
    }
    const std::string path = fullPath(fileName);
    return FILECACHE::FileAccessor::remove(path.c_str(), false) != 0 ? kFailure : 0;
}

} // namespace MMSFUNC

#include "FileCache/AbstractArchiveFile.h"

#include <cstring>
#include <vector>

#include "fsw/fsw.h"
#include "jlib/jlib_log.h"

namespace FILECACHE {

namespace {

const char* const ARCHIVE_FILE_TYPE = "Archive";

} // namespace

AbstractArchiveFile::AbstractArchiveFile() : m_HasBase(false), m_pBridge(nullptr) {}

AbstractArchiveFile::~AbstractArchiveFile()
{
    clear();
}

AbstractArchiveFile::IBlockBridge* AbstractArchiveFile::releaseBridge()
{
    clear();
    IBlockBridge* bridge = m_pBridge;
    m_pBridge = nullptr;
    return bridge;
}

unsigned int AbstractArchiveFile::initialize(const char* baseFolder)
{
    // Kept as a copy: the caller's text need not outlive the archive.
    m_HasBase = baseFolder != nullptr;
    m_BaseFolder = baseFolder != nullptr ? baseFolder : "";
    clear();
    m_Container.clear();
    return MBDF_RESULT_OK;
}

unsigned int AbstractArchiveFile::clear()
{
    for (iterator it = m_Items.begin(); it != m_Items.end(); ++it) {
        if (it->options != nullptr && m_pBridge != nullptr) {
            m_pBridge->destroyOptions(it->options);
        }
        it->options = nullptr;
    }
    m_Items.clear();
    return MBDF_RESULT_OK;
}

AbstractArchiveFile::iterator AbstractArchiveFile::find(const char* name)
{
    if (name == nullptr) {
        return m_Items.end();
    }
    for (iterator it = m_Items.begin(); it != m_Items.end(); ++it) {
        if (it->name == name) {
            return it;
        }
    }
    return m_Items.end();
}

AbstractArchiveFile::const_iterator AbstractArchiveFile::find(const char* name) const
{
    if (name == nullptr) {
        return m_Items.end();
    }
    for (const_iterator it = m_Items.begin(); it != m_Items.end(); ++it) {
        if (it->name == name) {
            return it;
        }
    }
    return m_Items.end();
}

unsigned int AbstractArchiveFile::removeItem(const char* name)
{
    iterator it = find(name);
    if (it == m_Items.end()) {
        return MBDF_RESULT_FAILURE;
    }
    if (it->options != nullptr && m_pBridge != nullptr) {
        m_pBridge->destroyOptions(it->options);
    }
    m_Items.erase(it);
    return MBDF_RESULT_OK;
}

unsigned int AbstractArchiveFile::addEntry(bool isDir, const std::string& name, const void* options)
{
    if (find(name.c_str()) != m_Items.end()) {
        return MBDF_RESULT_OK;
    }
    FileItem item;
    item.isDir = isDir;
    item.name = name;
    if (options != nullptr) {
        if (m_pBridge == nullptr) {
            return MBDF_RESULT_FAILURE;
        }
        item.options = m_pBridge->copyOptions(options);
    }
    m_Items.push_back(item);
    return MBDF_RESULT_OK;
}

unsigned int AbstractArchiveFile::addItem(const char* name, const void* options)
{
    if (name == nullptr || name[0] == '\0') {
        return MBDF_RESULT_FAILURE;
    }
    const std::string entry(name);
    if (entry == "..") {
        return MBDF_RESULT_OK;
    }
    const std::string path = MBDF::makeFullPath(basePath(), name);
    bool readOnly = false;
    bool hidden = false;
    bool executable = false;
    bool directory = false;
    if (FileAccessor::getAttribute(path.c_str(), &readOnly, &hidden, &executable, &directory) != 0) {
        J_DEVICELOG("[E] AbstractArchiveFile::addItem - cannot read a file attribution! [%s]\n", name);
        return MBDF_RESULT_FAILURE;
    }
    if (!directory) {
        return addEntry(false, entry, options);
    }
    unsigned int rc = MBDF_RESULT_OK;
    if (entry != ".") {
        rc = addEntry(true, entry, nullptr);
    }
    if (walk(entry) != MBDF_RESULT_OK) {
        rc = MBDF_RESULT_FAILURE;
    }
    return rc;
}

unsigned int AbstractArchiveFile::addAllChildren()
{
    return addItem(".", nullptr);
}

unsigned int AbstractArchiveFile::walk(const std::string& name)
{
    if (name.empty()) {
        return MBDF_RESULT_FAILURE;
    }
    if (name == "..") {
        return MBDF_RESULT_OK;
    }
    const std::string path = MBDF::makeFullPath(basePath(), name.c_str());
    T_FSW_DIRHANDLE dir = nullptr;
    if (fsw_openDir(&dir, path.c_str()) != FSW_OK) {
        J_DEVICELOG("[E] AbstractArchiveFile::addItem - cannot open a directory! [%s]\n", path.c_str());
        return MBDF_RESULT_FAILURE;
    }
    unsigned int rc = MBDF_RESULT_OK;
    for (;;) {
        unsigned int size = 0;
        if (fsw_readDirSize(dir, &size) != FSW_OK || size == 0) {
            J_DEVICELOG("[E] AbstractArchiveFile::addItem - cannot get a directory entry size!\n");
            rc = MBDF_RESULT_FAILURE;
            break;
        }
        std::vector<char> buffer(size, '\0');
        const unsigned int readResult = fsw_readDir(dir, buffer.data(), size);
        const std::string entry(buffer.data());
        const std::string child = name == "." ? entry : name + "/" + entry;
        if (readResult == FSW_E_NOENT) {
            break;
        }
        if (readResult != FSW_OK) {
            J_DEVICELOG("[E] AbstractArchiveFile::addItem - cannot read a directory entry! [%s]\n", child.c_str());
            rc = MBDF_RESULT_FAILURE;
            break;
        }
        if (entry == "." || entry == ".." || entry.empty()) {
            continue;
        }
        // A child that cannot be listed makes the whole walk fail (it is still
        // logged and the walk goes on), so a caller never packs a partial tree
        // believing it complete.
        if (find(child.c_str()) == m_Items.end() && addItem(child.c_str(), nullptr) != MBDF_RESULT_OK) {
            rc = MBDF_RESULT_FAILURE;
        }
    }
    if (fsw_closeDir(dir) != FSW_OK) {
        J_DEVICELOG("[E] AbstractArchiveFile::addItem - cannot close a directory! [%s]\n", name.c_str());
        return MBDF_RESULT_FAILURE;
    }
    return rc;
}

unsigned int AbstractArchiveFile::pack(const char* folder, const char* fileName, const char* productName,
                                       unsigned int productVersion, MBDFFileBlock::CompressionLevel level,
                                       unsigned char scrambleMask, volatile bool* stopFlag, IMBDFObserver* observer)
{
    if (fileName == nullptr || m_pBridge == nullptr) {
        return MBDF_RESULT_FAILURE;
    }
    unsigned char uuid[MBDFTopBlock::UUID_SIZE];
    std::memset(uuid, 0, sizeof(uuid));
    file_getUuid(uuid, m_Container.uuidSize());
    bool failed = m_Container.initialize(ARCHIVE_FILE_TYPE, productName, productVersion, uuid,
                                         m_Container.uuidSize()) != MBDF_RESULT_OK;

    for (const_iterator it = m_Items.begin(); it != m_Items.end(); ++it) {
        MBDFFileBlock* block = m_pBridge->createBlock();
        if (block == nullptr) {
            // An item left out is a failure, not a smaller archive.
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
            failed = true;
            continue;
        }
        const unsigned int rc = block->initialize(nullptr, it->isDir, basePath(), it->name.c_str(), false, level,
                                                  scrambleMask, it->options);
        if (rc != MBDF_RESULT_OK) {
            if (it->isDir) {
                J_DEVICELOG("[E] AbstractArchiveFile::save - cannot add [%s] directory!\n", it->name.c_str());
            } else {
                J_DEVICELOG("[E] AbstractArchiveFile::save - cannot add [%s] file!\n", it->name.c_str());
            }
            failed = true;
        } else if (m_pBridge->addBlock(m_Container, *block) != MBDF_RESULT_OK) {
            failed = true;
        }
        m_pBridge->destroyBlock(block);
    }

    const std::string path = MBDF::makeFullPath(folder, fileName);
    const unsigned int written = m_Container.writeFile(path.c_str(), stopFlag, observer);
    if (written == MBDF::RESULT_ABORTED) {
        return written;
    }
    if (failed || written != MBDF_RESULT_OK) {
        J_DEVICELOG("[E] AbstractArchiveFile::save - cannot write archive file [%s]!\n", fileName);
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return MBDF_RESULT_FAILURE;
    }
    return MBDF_RESULT_OK;
}

unsigned int AbstractArchiveFile::load(const char* folder, const char* fileName, const char* productName,
                                       unsigned int minimumVersion)
{
    if (fileName == nullptr || m_pBridge == nullptr) {
        return MBDF_RESULT_FAILURE;
    }
    const std::string path = MBDF::makeFullPath(folder, fileName);
    if (m_Container.readFile(path.c_str(), false, nullptr, nullptr, false) != MBDF_RESULT_OK) {
        // A partly read archive is never unpacked.
        m_Container.clear();
        return MBDF_RESULT_FAILURE;
    }
    if (!m_Container.isSameFileType(ARCHIVE_FILE_TYPE) ||
        (productName != nullptr &&
         (!m_Container.isSameProductName(productName) || m_Container.productVersion() < minimumVersion)) ||
        !m_Container.isValid()) {
        m_Container.clear();
        return MBDF_RESULT_FAILURE;
    }
    clear();
    for (MBDF::iterator it = m_Container.begin(); it != m_Container.end(); ++it) {
        const MBDFFileBlock* block = m_pBridge->blockPtr(m_Container, it);
        if (block == nullptr) {
            continue;
        }
        FileItem item;
        item.isDir = block->isDir();
        item.name = block->fileName();
        item.options = m_pBridge->createOptions(*block);
        m_Items.push_back(item);
    }
    return MBDF_RESULT_OK;
}

// Deepest first, so that no folder is locked while one inside it still changes.
void AbstractArchiveFile::lockFolders(const std::vector<ReadOnlyFolder>& folders)
{
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        FileAccessor::setAttribute(it->path.c_str(), true, it->block->isHidden(), it->block->isExecutable());
    }
}

unsigned int AbstractArchiveFile::unpack(const char* folder, volatile bool* stopFlag, IMBDFObserver* observer)
{
    if (!m_Container.isValid() || m_pBridge == nullptr) {
        return MBDF_RESULT_FAILURE;
    }
    DummyMBDFObserver dummy;
    if (observer == nullptr) {
        observer = &dummy;
    }
    const IMBDFObserver::ProgressType type = IMBDFObserver::PROGRESS_WRITE;
    const unsigned int total = m_Container.blockNum();
    unsigned int counter = 0;
    std::vector<ReadOnlyFolder> readOnlyFolders;
    for (MBDF::iterator it = m_Container.begin(); it != m_Container.end(); ++it, ++counter) {
        MBDFFileBlock* block = m_pBridge->blockPtr(m_Container, it);
        if (block == nullptr) {
            continue;
        }
        const std::string path = MBDF::makeFullPath(basePath(), block->fileName().c_str());
        if (MBDF::checkStopFlag(stopFlag)) {
            observer->onMBDFProgressChanged(type, counter, total, path.c_str(), "Aborted.", true);
            lockFolders(readOnlyFolders);
            return MBDF_RESULT_OK;
        }
        observer->onMBDFProgressChanged(type, counter, total, path.c_str(), "Extracting files...", false);
        FileAccessor accessor;
        unsigned int rc = m_Container.blockAccessor(&accessor, it);
        if (rc == MBDF_RESULT_OK) {
            rc = block->streamExportFile(folder, accessor);
        }
        if (rc != MBDF_RESULT_OK) {
            observer->onMBDFErrorOccurred(type, path.c_str(), MBDF_RESULT_FAILURE);
            lockFolders(readOnlyFolders);
            return MBDF_RESULT_FAILURE;
        }
        if (block->isDir() && block->isReadOnly()) {
            // Its entries follow it in the archive: keep it writable until they are out.
            const std::string target = MBDF::makeFullPath(folder, block->fileName().c_str());
            FileAccessor::setAttribute(target.c_str(), false, block->isHidden(), block->isExecutable());
            readOnlyFolders.push_back({target, block});
        }
    }
    lockFolders(readOnlyFolders);
    observer->onMBDFProgressChanged(type, counter, total, nullptr, "Finshed.", true);
    return MBDF_RESULT_OK;
}

MBDF::iterator AbstractArchiveFile::findBlock(const char* name)
{
    for (MBDF::iterator it = m_Container.begin(); it != m_Container.end(); ++it) {
        const MBDFFileBlock* block = m_pBridge->blockPtr(m_Container, it);
        if (block != nullptr && block->fileName() == name) {
            return it;
        }
    }
    return m_Container.end();
}

unsigned int AbstractArchiveFile::extract(const char* folder, const char* name, IMBDFObserver* observer)
{
    if (name == nullptr) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    if (!m_Container.isValid() || m_pBridge == nullptr) {
        return MBDF_RESULT_FAILURE;
    }
    MBDF::iterator it = findBlock(name);
    if (it == m_Container.end()) {
        return RESULT_NOT_FOUND;
    }
    MBDFFileBlock* block = m_pBridge->blockPtr(m_Container, it);
    FileAccessor accessor;
    unsigned int rc = m_Container.blockAccessor(&accessor, it);
    if (rc == MBDF_RESULT_OK) {
        rc = block->streamExportFile(folder, accessor);
    }
    if (rc != MBDF_RESULT_OK) {
        if (observer != nullptr) {
            const std::string path = MBDF::makeFullPath(basePath(), name);
            observer->onMBDFErrorOccurred(IMBDFObserver::PROGRESS_WRITE, path.c_str(), MBDF_RESULT_FAILURE);
        }
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    return MBDF_RESULT_OK;
}

unsigned int AbstractArchiveFile::fopen(ArchiveReadHandle** handle, const char* name)
{
    if (handle == nullptr || name == nullptr || *handle != nullptr) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    if (!m_Container.isValid() || m_pBridge == nullptr) {
        return MBDF_RESULT_FAILURE;
    }
    MBDF::iterator it = findBlock(name);
    if (it == m_Container.end()) {
        return RESULT_NOT_FOUND;
    }
    ArchiveReadHandle* made = new (std::nothrow) ArchiveReadHandle();
    if (made == nullptr) {
        return MBDF_RESULT_NO_MEMORY;
    }
    made->archive = this;
    made->block = m_pBridge->blockPtr(m_Container, it);
    if (m_Container.blockAccessor(&made->accessor, it) != MBDF_RESULT_OK ||
        made->block->streamOpenFile(&made->stream, made->accessor) != MBDF_RESULT_OK) {
        delete made;
        *handle = nullptr;
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    *handle = made;
    return MBDF_RESULT_OK;
}

unsigned int AbstractArchiveFile::fread(void* buffer, unsigned int* count, unsigned int size,
                                        ArchiveReadHandle* handle)
{
    if (handle == nullptr || handle->archive != this || handle->block == nullptr || handle->stream == nullptr ||
        !handle->accessor.isOpened()) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    if (!m_Container.isValid()) {
        return MBDF_RESULT_FAILURE;
    }
    return handle->block->streamReadFile(buffer, count, size, handle->accessor, handle->stream);
}

unsigned int AbstractArchiveFile::fclose(ArchiveReadHandle* handle)
{
    if (handle == nullptr || handle->archive != this || handle->block == nullptr || handle->stream == nullptr ||
        !handle->accessor.isOpened()) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    if (!m_Container.isValid()) {
        return MBDF_RESULT_FAILURE;
    }
    const unsigned int rc = handle->block->streamCloseFile(handle->stream, handle->accessor);
    delete handle;
    return rc;
}

} // namespace FILECACHE

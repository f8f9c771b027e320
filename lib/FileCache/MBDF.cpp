#include "FileCache/MBDF.h"
#include "jlib/jlib_result.h"

#include <cstring>
#include <map>
#include <mutex>

#include "FileCache/BinaryAccessor.h"
#include "FileCache/FileAccessor.h"

namespace FILECACHE {

namespace {

// Tag text to factory, in ascending byte order of the tag. Containers may be
// made on several threads, so registration and lookup are serialised.
struct FactoryRegistry {
    std::mutex lock;
    std::map<std::string, IMBDFBlockFactory*> map;
};

FactoryRegistry& registry()
{
    static FactoryRegistry instance;
    return instance;
}

IMBDFBlockFactory* findFactory(const std::string& tag)
{
    FactoryRegistry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    std::map<std::string, IMBDFBlockFactory*>::const_iterator it = r.map.find(tag);
    return it == r.map.end() ? nullptr : it->second;
}

// The registered tag that the header starts with, trying tags in ascending order.
bool matchRegisteredTag(const unsigned char* header, std::string& matched)
{
    FactoryRegistry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    for (std::map<std::string, IMBDFBlockFactory*>::const_iterator it = r.map.begin(); it != r.map.end(); ++it) {
        const std::string& tag = it->first;
        if (tag.size() <= MBDFAbstractBlock::HEADER_TAG_AREA &&
            std::memcmp(header, tag.data(), tag.size()) == 0) {
            matched = tag;
            return true;
        }
    }
    return false;
}


const char* const TEMP_SUFFIX = ".tmp~";

// Files up to this size are read whole when all their data are read.
const unsigned int WHOLE_READ_LIMIT = 16u * 1024u * 1024u;

} // namespace

MBDF::MBDF()
{
    MBDFTopBlock::useThisBlock();
    MBDFEndBlock::useThisBlock();
}

MBDF::~MBDF()
{
    clear();
}

unsigned int MBDF::initialize(const char* fileType, const char* productName, unsigned int productVersion,
                              const void* uuid, unsigned int uuidSize)
{
    clear();
    const unsigned int top = m_TopBlock.initialize(fileType, productName, productVersion, uuid, uuidSize);
    const unsigned int end = m_EndBlock.initialize();
    return (top != 0 || end != 0) ? MBDF_RESULT_FAILURE : MBDF_RESULT_OK;
}

unsigned int MBDF::clear()
{
    m_TopBlock.clear();
    m_EndBlock.clear();
    for (iterator it = m_Blocks.begin(); it != m_Blocks.end(); ++it) {
        delete *it;
    }
    m_Blocks.clear();
    return MBDF_RESULT_OK;
}

bool MBDF::isValid() const
{
    if (!m_TopBlock.isValid() || !m_EndBlock.isValid()) {
        return false;
    }
    for (const_iterator it = m_Blocks.begin(); it != m_Blocks.end(); ++it) {
        if (*it == nullptr || !(*it)->isValid()) {
            return false;
        }
    }
    return true;
}

bool MBDF::isDataCached() const
{
    for (const_iterator it = m_Blocks.begin(); it != m_Blocks.end(); ++it) {
        if (*it != nullptr && (*it)->dataSize() != 0 && !(*it)->isDataCached()) {
            return false;
        }
    }
    return true;
}

unsigned long long MBDF::size64() const
{
    if (!isValid()) {
        return 0;
    }
    return offset64(m_Blocks.end()) + m_EndBlock.size64();
}

unsigned int MBDF::size() const
{
    return static_cast<unsigned int>(size64());
}

unsigned int MBDF::blockNum() const
{
    return static_cast<unsigned int>(m_Blocks.size());
}

MBDF::iterator MBDF::blockIt(unsigned int index)
{
    if (index >= m_Blocks.size()) {
        return m_Blocks.end();
    }
    iterator it = m_Blocks.begin();
    std::advance(it, index);
    return it;
}

MBDF::const_iterator MBDF::blockIt(unsigned int index) const
{
    if (index >= m_Blocks.size()) {
        return m_Blocks.end();
    }
    const_iterator it = m_Blocks.begin();
    std::advance(it, index);
    return it;
}

MBDFAbstractBlock& MBDF::block(iterator it)
{
    if (it == m_Blocks.end() || *it == nullptr) {
        return MBDFNullBlock::getInstance();
    }
    return **it;
}

const MBDFAbstractBlock& MBDF::block(const_iterator it) const
{
    if (it == m_Blocks.end() || *it == nullptr) {
        return MBDFNullBlock::getInstance();
    }
    return **it;
}

unsigned int MBDF::removeBlock(iterator it)
{
    if (it == m_Blocks.end()) {
        return MBDF_RESULT_FAILURE;
    }
    delete *it;
    m_Blocks.erase(it);
    return MBDF_RESULT_OK;
}

bool MBDF::isSameFileType(const char* text) const
{
    return text != nullptr && m_TopBlock.fileType() == text;
}

bool MBDF::isSameProductName(const char* text) const
{
    return text != nullptr && m_TopBlock.productName() == text;
}

bool MBDF::isSameUUID(const void* bytes, unsigned int size) const
{
    const unsigned char* own = m_TopBlock.uuid();
    return bytes != nullptr && size == MBDFTopBlock::UUID_SIZE && own != nullptr &&
           std::memcmp(own, bytes, size) == 0;
}

bool MBDF::checkStopFlag(volatile bool* flag)
{
    return flag != nullptr && *flag;
}

std::string MBDF::makeFullPath(const char* folder, const char* name)
{
    if (name == nullptr) {
        return std::string();
    }
    if (folder == nullptr || folder[0] == '\0') {
        return std::string(name);
    }
    return std::string(folder) + "/" + name;
}

unsigned int MBDF::addFactory(const char* tag, IMBDFBlockFactory* factory)
{
    if (tag == nullptr) {
        return MBDF_RESULT_FAILURE;
    }
    FactoryRegistry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    r.map.insert(std::make_pair(std::string(tag), factory));
    return MBDF_RESULT_OK;
}

bool MBDF::checkStructure(const FileAccessor& accessor, unsigned int fileSize)
{
    const unsigned int here = accessor.tell();
    if (resultFailed(accessor.seek(FileAccessor::ORIGIN_START, 0))) {
        return false;
    }
    bool ok = true;
    bool endSeen = false;
    unsigned long long position = 0;
    while (position < fileSize) {
        unsigned char header[MBDFAbstractBlock::FIXED_HEADER_SIZE];
        unsigned int count = 0;
        const unsigned int rc = accessor.read(header, sizeof(header), &count);
        if (resultFailed(rc) || count != sizeof(header)) {
            ok = false;
            break;
        }
        std::string tag;
        if (!matchRegisteredTag(header, tag)) {
            ok = false;
            break;
        }
        if (position == 0) {
            if (tag != MBDFTopBlock::constBlockTag()) {
                ok = false;
                break;
            }
        } else if (tag == MBDFEndBlock::constBlockTag()) {
            endSeen = true;
        }
        const unsigned long long skip =
            BinaryAccessor::getAlignedSize64(BinaryAccessor::getUInt(header + 24, 4, true)) +
            BinaryAccessor::getAlignedSize64(BinaryAccessor::getUInt(header + 28, 4, true));
        position += sizeof(header) + skip;
        if (position > fileSize || mbdfSeekRelative(accessor, static_cast<long long>(skip)) != 0) {
            ok = false;
            break;
        }
    }
    mbdfSeekAbsolute(accessor, here);
    return ok && endSeen;
}

bool MBDF::checkValidity(const char* path)
{
    if (path == nullptr) {
        return false;
    }
    FileAccessor accessor;
    if (accessor.open(path, FileAccessor::OPEN_READONLY) != 0) {
        return false;
    }
    const bool ok = checkStructure(accessor, FileAccessor::size(path));
    accessor.close();
    return ok;
}

unsigned int MBDF::readFile(const char* path, bool cacheData, volatile bool* stopFlag, IMBDFObserver* observer,
                            bool checkValidity)
{
    if (path == nullptr) {
        return MBDF_RESULT_FAILURE;
    }
    const std::string target(path);
    m_Path = target;
    DummyMBDFObserver dummy;
    if (observer == nullptr) {
        observer = &dummy;
    }
    const char* p = target.c_str();
    const IMBDFObserver::ProgressType type = IMBDFObserver::PROGRESS_READ;

    FileAccessor accessor;
    if (accessor.open(p, FileAccessor::OPEN_READONLY) != 0) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    const unsigned int fileSize = FileAccessor::size(p);
    // Every block read whole: one read of the file instead of a read or a
    // seek for each part of each block. Without the data only headers are
    // read, and a large file is not held twice in memory.
    if (cacheData && fileSize <= WHOLE_READ_LIMIT) {
        (void)accessor.loadWhole(fileSize);
    }
    clear();

    if (checkValidity && !checkStructure(accessor, fileSize)) {
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    if (resultFailed(accessor.seek(FileAccessor::ORIGIN_START, 0))) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    if (checkStopFlag(stopFlag)) {
        observer->onMBDFProgressChanged(type, accessor.tell(), fileSize, p, "Aborted.", true);
        return MBDF_RESULT_OK;
    }
    observer->onMBDFProgressChanged(type, 0, fileSize, p, "Reading top block...", false);
    unsigned int rc = m_TopBlock.readFromFile(accessor, true);
    if (rc != 0) {
        return rc;
    }
    if (!m_TopBlock.isValid()) {
        return MBDF_RESULT_INVALID_CONTENTS;
    }

    for (;;) {
        const unsigned int position = accessor.tell();
        if (position >= fileSize) {
            break;
        }
        if (checkStopFlag(stopFlag)) {
            observer->onMBDFProgressChanged(type, position, fileSize, p, "Aborted.", true);
            return MBDF_RESULT_OK;
        }
        observer->onMBDFProgressChanged(type, position, fileSize, p, "Reading data blocks...", false);

        MBDFAbstractBlock generic;
        rc = generic.readFromFile(accessor, false);
        if (rc != 0) {
            return rc;
        }
        if (!generic.isValid()) {
            return MBDF_RESULT_INVALID_CONTENTS;
        }
        if (mbdfSeekAbsolute(accessor, position) != 0) {
            return MBDF_RESULT_FILE_ACCESS;
        }
        const std::string tag = generic.blockTag();
        if (tag == MBDFEndBlock::constBlockTag()) {
            break;
        }
        IMBDFBlockFactory* factory = findFactory(tag);
        MBDFAbstractBlock* object =
            factory != nullptr ? factory->create() : new (std::nothrow) MBDFAbstractBlock();
        if (object == nullptr) {
            jlib_cfg_dbgbrk(__FILE__, __LINE__);
            return MBDF_RESULT_NO_MEMORY;
        }
        rc = object->readFromFile(accessor, cacheData);
        if (rc == 0 && !object->isValid()) {
            rc = MBDF_RESULT_INVALID_CONTENTS;
        }
        if (rc != 0) {
            delete object;
            return rc;
        }
        m_Blocks.push_back(object);
    }

    const unsigned int position = accessor.tell();
    if (checkStopFlag(stopFlag)) {
        observer->onMBDFProgressChanged(type, position, fileSize, p, "Aborted.", true);
        return MBDF_RESULT_OK;
    }
    observer->onMBDFProgressChanged(type, position, fileSize, p, "Reading end block...", false);
    rc = m_EndBlock.readFromFile(accessor, true);
    if (rc != 0) {
        return rc;
    }
    if (!m_EndBlock.isValid()) {
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    observer->onMBDFProgressChanged(type, fileSize, fileSize, p, "Finished.", true);
    return MBDF_RESULT_OK;
}

unsigned int MBDF::readAll(const char* path, bool cacheData, volatile bool* stopFlag, IMBDFObserver* observer)
{
    const unsigned int rc = readFile(path, cacheData, stopFlag, observer, false);
    if (rc != 0 && observer != nullptr) {
        observer->onMBDFErrorOccurred(IMBDFObserver::PROGRESS_READ, path, rc);
    }
    return rc;
}

unsigned int MBDF::writeBlocks(const FileAccessor& accessor, const char* path, volatile bool* stopFlag,
                               IMBDFObserver* observer)
{
    const IMBDFObserver::ProgressType type = IMBDFObserver::PROGRESS_WRITE;
    const unsigned int total = blockNum() + 2;
    unsigned int count = 0;

    if (checkStopFlag(stopFlag)) {
        observer->onMBDFProgressChanged(type, count, total, path, "Aborted.", true);
        return RESULT_ABORTED;
    }
    observer->onMBDFProgressChanged(type, count, total, path, "Writing top block...", false);
    unsigned int rc = m_TopBlock.writeToFile(accessor);
    if (rc != 0) {
        return rc;
    }
    count = 1;
    for (iterator it = m_Blocks.begin(); it != m_Blocks.end(); ++it) {
        if (checkStopFlag(stopFlag)) {
            observer->onMBDFProgressChanged(type, count, total, path, "Aborted.", true);
            return RESULT_ABORTED;
        }
        observer->onMBDFProgressChanged(type, count, total, path, "Writing data blocks...", false);
        rc = (*it)->writeToFile(accessor);
        if (rc != 0) {
            return rc;
        }
        ++count;
    }
    if (checkStopFlag(stopFlag)) {
        observer->onMBDFProgressChanged(type, count, total, path, "Aborted.", true);
        return RESULT_ABORTED;
    }
    observer->onMBDFProgressChanged(type, count, total, path, "Writing end block...", false);
    return m_EndBlock.writeToFile(accessor);
}

unsigned int MBDF::writeFile(const char* path, volatile bool* stopFlag, IMBDFObserver* observer)
{
    if (!isValid() || path == nullptr) {
        return MBDF_RESULT_FAILURE;
    }
    const std::string target(path);
    m_Path = target;
    DummyMBDFObserver dummy;
    if (observer == nullptr) {
        observer = &dummy;
    }
    const std::string temporary = target + TEMP_SUFFIX;

    FileAccessor accessor;
    if (accessor.open(temporary.c_str(), FileAccessor::OPEN_CREATE) != 0) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    unsigned int rc = MBDF_RESULT_OK;
    if (resultFailed(accessor.seek(FileAccessor::ORIGIN_START, 0))) {
        rc = MBDF_RESULT_FILE_ACCESS;
    } else {
        rc = writeBlocks(accessor, target.c_str(), stopFlag, observer);
    }
    if (accessor.close() != 0 && rc == MBDF_RESULT_OK) {
        rc = MBDF_RESULT_FILE_ACCESS;
    }
    if (rc == MBDF_RESULT_OK &&
        (!FileAccessor::flushToDisk(temporary.c_str()) || FileAccessor::rename(temporary.c_str(), target.c_str()) != 0)) {
        rc = MBDF_RESULT_FILE_ACCESS;
    }
    if (rc != MBDF_RESULT_OK) {
        FileAccessor::remove(temporary.c_str(), false);
        return rc;
    }
    const unsigned int total = blockNum() + 2;
    observer->onMBDFProgressChanged(IMBDFObserver::PROGRESS_WRITE, total, total, target.c_str(), "Finshed.",
                                    true);
    return MBDF_RESULT_OK;
}

unsigned int MBDF::writeAll(const char* path, volatile bool* stopFlag, IMBDFObserver* observer)
{
    const unsigned int rc = writeFile(path, stopFlag, observer);
    if (rc != 0 && rc != RESULT_ABORTED && observer != nullptr) {
        observer->onMBDFErrorOccurred(IMBDFObserver::PROGRESS_WRITE, path, rc);
    }
    return rc;
}

unsigned int MBDF::refresh()
{
    const std::string path = m_Path;
    return readFile(path.c_str(), false, nullptr, nullptr, false);
}

unsigned long long MBDF::offset64(const_iterator it) const
{
    unsigned long long position = m_TopBlock.size64();
    for (const_iterator walk = m_Blocks.begin(); walk != it && walk != m_Blocks.end(); ++walk) {
        if (*walk != nullptr) {
            position += (*walk)->size64();
        }
    }
    return position;
}

unsigned int MBDF::offset(const_iterator it) const
{
    return static_cast<unsigned int>(offset64(it));
}

unsigned int MBDF::cacheBlock(iterator it, const FileAccessor* accessor)
{
    if (m_Path.empty()) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    MBDFAbstractBlock& target = block(it);
    if (target.isNull()) {
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    if (target.dataSize() == 0) {
        return target.uncache();
    }
    FileAccessor own;
    if (accessor == nullptr) {
        if (own.open(m_Path.c_str(), FileAccessor::OPEN_READONLY) != 0) {
            return MBDF_RESULT_FILE_ACCESS;
        }
        accessor = &own;
    }
    if (mbdfSeekAbsolute(*accessor, offset64(it)) != 0) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    const unsigned int rc = target.readFromFile(*accessor, true);
    if (rc != 0) {
        return rc;
    }
    return target.isValid() ? MBDF_RESULT_OK : MBDF_RESULT_INVALID_CONTENTS;
}

unsigned int MBDF::uncacheBlock(iterator it)
{
    MBDFAbstractBlock& target = block(it);
    if (target.isNull()) {
        return MBDF_RESULT_FAILURE;
    }
    return target.uncache();
}

unsigned int MBDF::blockAccessor(FileAccessor* accessor, iterator it)
{
    if (accessor == nullptr) {
        return MBDF_RESULT_INVALID_ARGUMENT;
    }
    if (m_Path.empty()) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    if (block(it).isNull()) {
        return MBDF_RESULT_INVALID_CONTENTS;
    }
    if (accessor->isOpened()) {
        accessor->close();
    }
    if (accessor->open(m_Path.c_str(), FileAccessor::OPEN_READONLY) != 0) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    if (mbdfSeekAbsolute(*accessor, offset64(it)) != 0) {
        return MBDF_RESULT_FILE_ACCESS;
    }
    return MBDF_RESULT_OK;
}

} // namespace FILECACHE

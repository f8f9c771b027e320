#include "comctrl/comctrl_FileAccessor.h"
#include "jlib/jlib_result.h"

#include "fsw/fsw.h"
#include "oswrap/oswrap.h"

#include <cstring>
#include <memory>
#include <new>

namespace ComControl {

namespace {


// Cuts the path buffer back to the root whatever the operation did.
class Reverter {
public:
    explicit Reverter(FileAccessor::FullPath& path) : m_Path(path) {}
    ~Reverter() { (void)m_Path.revert(); }
    Reverter(const Reverter&) = delete;
    Reverter& operator=(const Reverter&) = delete;

private:
    FileAccessor::FullPath& m_Path;
};

}  // namespace

// ---------------------------------------------------------------------------
// FullPath

FileAccessor::FullPath::FullPath()
    : m_IsInitialized(false), m_pText(nullptr), m_Capacity(0), m_RootLength(0), m_Separator('/')
{
}

FileAccessor::FullPath::FullPath(const FullPath& other)
    : m_IsInitialized(false), m_pText(nullptr), m_Capacity(0), m_RootLength(0), m_Separator(other.m_Separator)
{
    if (!other.m_IsInitialized || other.m_Capacity == 0) {
        return;
    }
    m_pText = new (std::nothrow) char[other.m_Capacity];
    if (m_pText == nullptr) {
        return;
    }
    std::memset(m_pText, 0, other.m_Capacity);
    std::memcpy(m_pText, other.m_pText, other.m_RootLength);
    m_Capacity = other.m_Capacity;
    m_RootLength = other.m_RootLength;
    m_IsInitialized = true;
}

FileAccessor::FullPath::~FullPath() { delete[] m_pText; }

unsigned int FileAccessor::FullPath::initialize(const char* rootPath, unsigned int capacity, char separator)
{
    if (rootPath == nullptr || capacity == 0) {
        return kInvalidArgument;
    }
    if (m_IsInitialized) {
        return kNotInitialized;
    }
    const size_t length = std::strlen(rootPath);
    if (capacity < 3 || length > capacity - 3) {
        return kInvalidArgument;
    }
    m_pText = new (std::nothrow) char[capacity];
    if (m_pText == nullptr) {
        return kNoMemory;
    }
    std::memset(m_pText, 0, capacity);
    std::memcpy(m_pText, rootPath, length);
    m_Capacity = capacity;
    m_RootLength = static_cast<unsigned int>(length);
    m_Separator = separator;
    m_IsInitialized = true;
    return 0;
}

unsigned int FileAccessor::FullPath::check() const
{
    if (!m_IsInitialized) {
        return kNotInitialized;
    }
    return std::strlen(m_pText) == m_RootLength ? 0 : kWrongState;
}

unsigned int FileAccessor::FullPath::prepare(const char* name)
{
    if (!m_IsInitialized) {
        return kNotInitialized;
    }
    if (name == nullptr) {
        return kInvalidArgument;
    }
    const size_t length = std::strlen(name);
    if (length > m_Capacity - m_RootLength - 2) {
        return kNameTooLong;
    }
    m_pText[m_RootLength] = m_Separator;
    std::memcpy(m_pText + m_RootLength + 1, name, length);
    m_pText[m_RootLength + 1 + length] = '\0';
    return 0;
}

unsigned int FileAccessor::FullPath::revert()
{
    if (!m_IsInitialized) {
        return kNotInitialized;
    }
    m_pText[m_RootLength] = '\0';
    return 0;
}

// ---------------------------------------------------------------------------
// FileAccessor

FileAccessor::FileAccessor() : m_IsInitialized(false), m_pFullPath(nullptr), m_pHandles(nullptr), m_HandleCount(0) {}

FileAccessor::~FileAccessor()
{
    // The owner closes its files first.
    delete m_pFullPath;
    delete[] m_pHandles;
}

unsigned int FileAccessor::initialize(unsigned int handleCount, const char* rootPath, unsigned int pathCapacity,
                                      char separator)
{
    if (m_IsInitialized) {
        return kNotInitialized;
    }
    std::unique_ptr<FullPath> path(new (std::nothrow) FullPath());
    if (!path) {
        return kNoMemory;
    }
    const unsigned int result = path->initialize(rootPath, pathCapacity, separator);
    if (resultFailed(result)) {
        return result;
    }
    void** handles = nullptr;
    if (handleCount > 0) {
        handles = new (std::nothrow) void*[handleCount];
        if (handles == nullptr) {
            return kNoMemory;
        }
        for (unsigned int i = 0; i < handleCount; ++i) {
            handles[i] = FSW_INVALID_HANDLE;
        }
    }
    m_pFullPath = path.release();
    m_pHandles = handles;
    m_HandleCount = handleCount;
    m_IsInitialized = true;
    return 0;
}

unsigned int FileAccessor::checkOpen(unsigned int handle) const
{
    if (!m_IsInitialized) {
        return kNotInitialized;
    }
    if (handle >= m_HandleCount) {
        return kInvalidArgument;
    }
    return m_pHandles[handle] != FSW_INVALID_HANDLE ? 0 : kWrongState;
}

unsigned int FileAccessor::prepareName(unsigned int handle, const char* name)
{
    if (!m_IsInitialized) {
        return kNotInitialized;
    }
    if (handle >= m_HandleCount || name == nullptr) {
        return kInvalidArgument;
    }
    const unsigned int result = m_pFullPath->check();
    if (resultFailed(result)) {
        return result;
    }
    return m_pFullPath->prepare(name);
}

unsigned int FileAccessor::open(unsigned int handle, const char* name, unsigned int mode)
{
    if (!m_IsInitialized) {
        return kNotInitialized;
    }
    if (handle >= m_HandleCount || name == nullptr) {
        return kInvalidArgument;
    }
    if (m_pHandles[handle] != FSW_INVALID_HANDLE) {
        return kWrongState;
    }
    unsigned int result = prepareName(handle, name);
    if (resultFailed(result)) {
        (void)m_pFullPath->revert();
        return result;
    }
    Reverter revert(*m_pFullPath);
    T_FSW_HANDLE file = FSW_INVALID_HANDLE;
    result = cnvFswErr2LocalErr(fsw_open(&file, m_pFullPath->c_str(), mode & 0x73u));
    m_pHandles[handle] = resultFailed(result) ? FSW_INVALID_HANDLE : file;
    return result;
}

unsigned int FileAccessor::close(unsigned int handle)
{
    unsigned int result = checkOpen(handle);
    if (resultFailed(result)) {
        return result;
    }
    result = cnvFswErr2LocalErr(fsw_close(&m_pHandles[handle]));
    if (!resultFailed(result)) {
        m_pHandles[handle] = FSW_INVALID_HANDLE;
    }
    return result;
}

unsigned int FileAccessor::isOpen(unsigned int handle)
{
    if (!m_IsInitialized) {
        return kNotInitialized;
    }
    if (handle >= m_HandleCount) {
        return kInvalidArgument;
    }
    return m_pHandles[handle] != FSW_INVALID_HANDLE ? 1 : 0;
}

unsigned int FileAccessor::read(unsigned int handle, void* buffer, unsigned int* count, unsigned int size)
{
    if (!m_IsInitialized) {
        return kNotInitialized;
    }
    if (handle >= m_HandleCount || buffer == nullptr || count == nullptr || size == 0) {
        return kInvalidArgument;
    }
    const unsigned int result = checkOpen(handle);
    if (resultFailed(result)) {
        return result;
    }
    *count = 0;
    return cnvFswErr2LocalErr(fsw_read(buffer, count, size, &m_pHandles[handle]));
}

unsigned int FileAccessor::write(unsigned int handle, const void* buffer, unsigned int size, unsigned int* count)
{
    if (!m_IsInitialized) {
        return kNotInitialized;
    }
    if (handle >= m_HandleCount || buffer == nullptr || count == nullptr || size == 0) {
        return kInvalidArgument;
    }
    const unsigned int result = checkOpen(handle);
    if (resultFailed(result)) {
        return result;
    }
    *count = 0;
    return cnvFswErr2LocalErr(fsw_write(buffer, count, size, &m_pHandles[handle]));
}

unsigned int FileAccessor::seek(unsigned int handle, int offset, FILESEEK origin)
{
    if (!m_IsInitialized) {
        return kNotInitialized;
    }
    if (handle >= m_HandleCount || (origin != FILESEEK_SET && origin != FILESEEK_CUR && origin != FILESEEK_END)) {
        return kInvalidArgument;
    }
    const unsigned int result = checkOpen(handle);
    if (resultFailed(result)) {
        return result;
    }
    return cnvFswErr2LocalErr(fsw_seek(offset, static_cast<int>(origin), &m_pHandles[handle]));
}

unsigned int FileAccessor::tell(unsigned int handle, unsigned int* position)
{
    if (!m_IsInitialized) {
        return kNotInitialized;
    }
    if (handle >= m_HandleCount || position == nullptr) {
        return kInvalidArgument;
    }
    const unsigned int result = checkOpen(handle);
    if (resultFailed(result)) {
        return result;
    }
    return cnvFswErr2LocalErr(fsw_tell(position, &m_pHandles[handle]));
}

unsigned int FileAccessor::size(unsigned int handle, const char* name, unsigned int* size)
{
    if (m_IsInitialized && size == nullptr) {
        return kInvalidArgument;
    }
    unsigned int result = prepareName(handle, name);
    if (resultFailed(result)) {
        return result;
    }
    Reverter revert(*m_pFullPath);
    return cnvFswErr2LocalErr(fsw_getSize(size, m_pFullPath->c_str()));
}

unsigned int FileAccessor::remove(unsigned int handle, const char* name)
{
    unsigned int result = prepareName(handle, name);
    if (resultFailed(result)) {
        return result;
    }
    Reverter revert(*m_pFullPath);
    return cnvFswErr2LocalErr(fsw_removeFile(m_pFullPath->c_str()));
}

unsigned int FileAccessor::makeDir(unsigned int handle, const char* name)
{
    unsigned int result = prepareName(handle, name);
    if (resultFailed(result)) {
        return result;
    }
    Reverter revert(*m_pFullPath);
    return cnvFswErr2LocalErr(fsw_makeDir(m_pFullPath->c_str()));
}

unsigned int FileAccessor::exists(unsigned int handle, const char* name, bool* isDirectory)
{
    if (m_IsInitialized && isDirectory == nullptr) {
        return kInvalidArgument;
    }
    unsigned int result = prepareName(handle, name);
    if (resultFailed(result)) {
        return result;
    }
    Reverter revert(*m_pFullPath);
    unsigned int attributes = 0;
    result = cnvFswErr2LocalErr(fsw_getAttribute(&attributes, m_pFullPath->c_str()));
    if (!resultFailed(result)) {
        *isDirectory = (attributes & FSW_ATTR_DIR) != 0;
    }
    return result;
}

unsigned int FileAccessor::twoNames(unsigned int handle, const char* fromName, const char* toName, bool rename)
{
    if (m_IsInitialized && toName == nullptr) {
        return kInvalidArgument;
    }
    unsigned int result = prepareName(handle, fromName);
    if (resultFailed(result)) {
        return result;
    }
    Reverter revert(*m_pFullPath);
    FullPath target(*m_pFullPath);
    if (!target.isInitialized()) {
        return kNoMemory;
    }
    result = target.prepare(toName);
    if (resultFailed(result)) {
        return result;
    }
    return cnvFswErr2LocalErr(rename ? fsw_rename(m_pFullPath->c_str(), target.c_str())
                                     : fsw_copy(m_pFullPath->c_str(), target.c_str()));
}

unsigned int FileAccessor::copy(unsigned int handle, const char* fromName, const char* toName)
{
    return twoNames(handle, fromName, toName, false);
}

unsigned int FileAccessor::rename(unsigned int handle, const char* fromName, const char* toName)
{
    return twoNames(handle, fromName, toName, true);
}

unsigned int FileAccessor::cnvFswErr2LocalErr(unsigned int wrapperCode)
{
    if (!resultFailed(wrapperCode)) {
        return wrapperCode == FSW_EOF ? kEndOfFile : 0;
    }
    switch (wrapperCode & 0xFFFFu) {
    case FSW_E_PARAM & 0xFFFFu:
        return kInvalidArgument;
    case FSW_E_TXTBSY & 0xFFFFu:
    case FSW_E_MFILE & 0xFFFFu:
        return kWrongState;
    case FSW_E_NOENT & 0xFFFFu:
        return kNotFound;
    case FSW_E_EXIST & 0xFFFFu:
        return kExists;
    case FSW_E_NAMETOOLONG & 0xFFFFu:
        return kNameTooLong;
    case FSW_E_NOTDIR & 0xFFFFu:
    case FSW_E_DIRPART & 0xFFFFu:
        return kWrongKind;
    case FSW_E_NOTEMPTY & 0xFFFFu:
        return kNotEmpty;
    case 0x11u:
        return 0x8000000Au;
    case FSW_E_FBIG & 0xFFFFu:
        return kFileTooBig;
    case FSW_E_DQUOT & 0xFFFFu:
        return kQuota;
    case FSW_E_NOMEM & 0xFFFFu:
        return kNoMemory;
    default:
        return 0x80000000u;
    }
}

// ---------------------------------------------------------------------------
// ExclusiveAccessor

class ExclusiveAccessor::Lock {
public:
    explicit Lock(unsigned short id) : m_Id(id)
    {
        if (m_Id != 0) {
            (void)oswrap_WaiSem(m_Id);
        }
    }
    ~Lock()
    {
        if (m_Id != 0) {
            (void)oswrap_SigSem(m_Id);
        }
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    unsigned short m_Id;
};

ExclusiveAccessor::ExclusiveAccessor() : m_SemaphoreId(0) {}

ExclusiveAccessor::~ExclusiveAccessor() {}

unsigned int ExclusiveAccessor::initialize(unsigned int handleCount, const char* rootPath, unsigned int pathCapacity,
                                           char separator, unsigned short semaphoreId)
{
    m_SemaphoreId = semaphoreId;
    Lock lock(m_SemaphoreId);
    return m_Accessor.initialize(handleCount, rootPath, pathCapacity, separator);
}

unsigned int ExclusiveAccessor::open(unsigned int handle, const char* name, unsigned int mode)
{
    Lock lock(m_SemaphoreId);
    return m_Accessor.open(handle, name, mode);
}

unsigned int ExclusiveAccessor::close(unsigned int handle)
{
    Lock lock(m_SemaphoreId);
    return m_Accessor.close(handle);
}

unsigned int ExclusiveAccessor::isOpen(unsigned int handle)
{
    Lock lock(m_SemaphoreId);
    return m_Accessor.isOpen(handle);
}

unsigned int ExclusiveAccessor::read(unsigned int handle, void* buffer, unsigned int* count, unsigned int size)
{
    Lock lock(m_SemaphoreId);
    return m_Accessor.read(handle, buffer, count, size);
}

unsigned int ExclusiveAccessor::write(unsigned int handle, const void* buffer, unsigned int size, unsigned int* count)
{
    Lock lock(m_SemaphoreId);
    return m_Accessor.write(handle, buffer, size, count);
}

unsigned int ExclusiveAccessor::seek(unsigned int handle, int offset, FILESEEK origin)
{
    Lock lock(m_SemaphoreId);
    return m_Accessor.seek(handle, offset, origin);
}

unsigned int ExclusiveAccessor::tell(unsigned int handle, unsigned int* position)
{
    Lock lock(m_SemaphoreId);
    return m_Accessor.tell(handle, position);
}

unsigned int ExclusiveAccessor::size(unsigned int handle, const char* name, unsigned int* size)
{
    Lock lock(m_SemaphoreId);
    return m_Accessor.size(handle, name, size);
}

unsigned int ExclusiveAccessor::remove(unsigned int handle, const char* name)
{
    Lock lock(m_SemaphoreId);
    return m_Accessor.remove(handle, name);
}

unsigned int ExclusiveAccessor::copy(unsigned int handle, const char* fromName, const char* toName)
{
    Lock lock(m_SemaphoreId);
    return m_Accessor.copy(handle, fromName, toName);
}

unsigned int ExclusiveAccessor::rename(unsigned int handle, const char* fromName, const char* toName)
{
    Lock lock(m_SemaphoreId);
    return m_Accessor.rename(handle, fromName, toName);
}

unsigned int ExclusiveAccessor::exists(unsigned int handle, const char* name, bool* isDirectory)
{
    Lock lock(m_SemaphoreId);
    return m_Accessor.exists(handle, name, isDirectory);
}

unsigned int ExclusiveAccessor::makeDir(unsigned int handle, const char* name)
{
    Lock lock(m_SemaphoreId);
    return m_Accessor.makeDir(handle, name);
}

}  // namespace ComControl

#include "FileCache/FileAccessor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace FILECACHE {

namespace {

const unsigned int ATTR_READONLY_BIT = 0x02;
const unsigned int ATTR_HIDDEN_BIT = 0x08;
const unsigned int ATTR_EXEC_BIT = 0x40;
const unsigned int ATTR_DIR_BIT = 0x80;

// Out-of-range fields of a time stamp get fixed values.
void copyClamped(unsigned short year, unsigned char month, unsigned char day, unsigned char hour,
                 unsigned char minute, unsigned char second, unsigned short& oy, unsigned char& omo,
                 unsigned char& od, unsigned char& oh, unsigned char& omi, unsigned char& os)
{
    oy = (year < 2000 || year > 3000) ? 2000 : year;
    omo = (month < 1 || month > 12) ? 1 : month;
    od = (day < 1 || day > 31) ? 1 : day;
    oh = hour > 23 ? 0 : hour;
    omi = minute > 59 ? 0 : minute;
    os = second > 61 ? 0 : second;
}

bool readAttributes(const char* path, unsigned int& attributes)
{
    attributes = 0;
    return path != nullptr && fsw_getAttribute(&attributes, path) == FSW_OK;
}

} // namespace

// ---------------------------------------------------------------------------
// DateTime

FileAccessor::DateTime::DateTime() : year(2000), month(1), day(1), hour(0), minute(0), second(0) {}

unsigned int FileAccessor::DateTime::fromFSWDateTime(const T_FSW_DATETIME& source)
{
    copyClamped(source.year, source.month, source.day, source.hour, source.minute, source.second, year, month, day,
                hour, minute, second);
    return 0;
}

unsigned int FileAccessor::DateTime::toFSWDateTime(T_FSW_DATETIME& destination) const
{
    unsigned short y = 0;
    unsigned char mo = 0, d = 0, h = 0, mi = 0, s = 0;
    copyClamped(year, month, day, hour, minute, second, y, mo, d, h, mi, s);
    destination.year = y;
    destination.month = mo;
    destination.day = d;
    destination.hour = h;
    destination.minute = mi;
    destination.second = s;
    return 0;
}

bool FileAccessor::DateTime::operator==(const DateTime& other) const
{
    return year == other.year && month == other.month && day == other.day && hour == other.hour &&
           minute == other.minute && second == other.second;
}

bool FileAccessor::DateTime::operator!=(const DateTime& other) const
{
    return !(*this == other);
}

bool FileAccessor::DateTime::operator>(const DateTime& other) const
{
    if (year != other.year) {
        return year > other.year;
    }
    if (month != other.month) {
        return month > other.month;
    }
    if (day != other.day) {
        return day > other.day;
    }
    if (hour != other.hour) {
        return hour > other.hour;
    }
    if (minute != other.minute) {
        return minute > other.minute;
    }
    return second > other.second;
}

bool FileAccessor::DateTime::operator<(const DateTime& other) const
{
    return other > *this;
}

bool FileAccessor::DateTime::operator<=(const DateTime& other) const
{
    return !(*this > other);
}

bool FileAccessor::DateTime::operator>=(const DateTime& other) const
{
    return !(other > *this);
}

// ---------------------------------------------------------------------------
// open file

struct FileAccessor::Image {
    unsigned char* bytes;
    unsigned long long size;
    unsigned long long position;
};

FileAccessor::FileAccessor() : m_Handle(nullptr), m_Image(nullptr) {}

FileAccessor::FileAccessor(const FileAccessor& other) : m_Handle(other.m_Handle), m_Image(other.m_Image) {}

FileAccessor& FileAccessor::operator=(const FileAccessor& other)
{
    m_Handle = other.m_Handle;
    m_Image = other.m_Image;
    return *this;
}

FileAccessor::~FileAccessor()
{
    if (isOpened()) {
        close();
    }
}

unsigned int FileAccessor::open(const char* path, OpenMode mode)
{
    if (isOpened()) {
        return RESULT_WRONG_STATE;
    }
    if (path == nullptr || mode > OPEN_READONLY) {
        return RESULT_INVALID_ARGUMENT;
    }
    static const unsigned int flags[4] = {
        FSW_OPEN_READ | FSW_OPEN_WRITE | FSW_OPEN_CREATE,
        FSW_OPEN_READ | FSW_OPEN_WRITE | FSW_OPEN_APPEND,
        FSW_OPEN_READ | FSW_OPEN_WRITE | FSW_OPEN_EXISTING,
        FSW_OPEN_READ | FSW_OPEN_EXISTING,
    };
    T_FSW_HANDLE handle = nullptr;
    const unsigned int rc = fsw_open(&handle, path, flags[mode]);
    if (rc != FSW_OK) {
        m_Handle = nullptr;
        return rc;
    }
    m_Handle = handle;
    return rc;
}

unsigned int FileAccessor::close()
{
    if (!isOpened()) {
        return RESULT_WRONG_STATE;
    }
    if (m_Image != nullptr) {
        std::free(m_Image->bytes);
        delete m_Image;
        m_Image = nullptr;
        return FSW_OK;
    }
    // The stream is gone whatever the close answered (a failed close is a
    // write that did not reach the disk): closing it again would free it twice.
    const unsigned int rc = fsw_close(&m_Handle);
    m_Handle = nullptr;
    return rc;
}

unsigned int FileAccessor::read(void* buffer, unsigned int size, unsigned int* count) const
{
    if (!isOpened()) {
        return RESULT_WRONG_STATE;
    }
    unsigned int got = 0;
    unsigned int rc = FSW_OK;
    if (m_Image != nullptr) {
        // As the stream answers: all asked for, or what is left and the end.
        if (buffer == nullptr) {
            rc = FSW_E_PARAM;
        } else {
            const unsigned long long left =
                m_Image->position < m_Image->size ? m_Image->size - m_Image->position : 0;
            got = left < size ? static_cast<unsigned int>(left) : size;
            if (got != 0) {
                std::memcpy(buffer, m_Image->bytes + m_Image->position, got);
            }
            m_Image->position += got;
            rc = got == size ? FSW_OK : FSW_EOF;
        }
    } else {
        rc = fsw_read(buffer, &got, size, &m_Handle);
    }
    if (count != nullptr) {
        *count = got;
    }
    return rc;
}

unsigned int FileAccessor::write(const void* buffer, unsigned int size, unsigned int* count) const
{
    if (!isOpened()) {
        return RESULT_WRONG_STATE;
    }
    unsigned int written = 0;
    // A loaded file is read-only, as a stream opened for reading.
    const unsigned int rc = m_Image != nullptr ? FSW_E_FAIL : fsw_write(buffer, &written, size, &m_Handle);
    if (count != nullptr) {
        *count = written;
    }
    return rc;
}

unsigned int FileAccessor::seek(SeekOrigin origin, int offset) const
{
    if (!isOpened()) {
        return RESULT_WRONG_STATE;
    }
    if (origin > ORIGIN_END) {
        return RESULT_INVALID_ARGUMENT;
    }
    if (m_Image != nullptr) {
        // Past the end is allowed, before the start is not.
        const long long base = origin == ORIGIN_START ? 0
                               : origin == ORIGIN_CURRENT ? static_cast<long long>(m_Image->position)
                                                          : static_cast<long long>(m_Image->size);
        const long long target = base + offset;
        if (target < 0) {
            return FSW_E_PARAM;
        }
        m_Image->position = static_cast<unsigned long long>(target);
        return FSW_OK;
    }
    return fsw_seek(offset, static_cast<int>(origin), &m_Handle);
}

unsigned int FileAccessor::tell() const
{
    if (!isOpened()) {
        return 0;
    }
    if (m_Image != nullptr) {
        return m_Image->position > 0xFFFFFFFFull ? 0 : static_cast<unsigned int>(m_Image->position);
    }
    unsigned int position = 0;
    if (fsw_tell(&position, &m_Handle) != FSW_OK) {
        return 0;
    }
    return position;
}

bool FileAccessor::isOpened() const
{
    return m_Image != nullptr || (m_Handle != nullptr && m_Handle != FSW_INVALID_HANDLE);
}

unsigned int FileAccessor::loadWhole(unsigned int expected)
{
    if (!isOpened() || m_Image != nullptr) {
        return RESULT_WRONG_STATE;
    }
    const unsigned int here = tell();
    if (here > 0x7FFFFFFFu) {
        // The position could not be given back after a failure.
        return RESULT_WRONG_STATE;
    }
    unsigned int rc = fsw_seek(0, 0, &m_Handle);
    if (rc != FSW_OK) {
        return rc;
    }
    // One byte more than expected tells a file that grew since.
    unsigned long long room = static_cast<unsigned long long>(expected) + 1;
    unsigned long long size = 0;
    unsigned char* bytes = nullptr;
    for (;;) {
        unsigned char* larger = room <= 0xFFFFFFFFull ? static_cast<unsigned char*>(std::realloc(bytes, room)) : nullptr;
        if (larger == nullptr) {
            rc = FSW_E_NOMEM;
            break;
        }
        bytes = larger;
        const unsigned long long ask = room - size;
        unsigned int got = 0;
        rc = fsw_read(bytes + size, &got, static_cast<unsigned int>(ask), &m_Handle);
        size += got;
        if (rc != FSW_OK) {
            break;
        }
        room *= 2;
    }
    if (rc != FSW_EOF) {
        std::free(bytes);
        (void)fsw_seek(static_cast<int32_t>(here), 0, &m_Handle);
        return (rc & 0x80000000u) != 0 ? rc : FSW_E_FAIL;
    }
    Image* image = new (std::nothrow) Image;
    if (image == nullptr) {
        std::free(bytes);
        (void)fsw_seek(static_cast<int32_t>(here), 0, &m_Handle);
        return FSW_E_NOMEM;
    }
    image->bytes = bytes;
    image->size = size;
    image->position = 0;
    // Nothing was written through a stream that is read whole, so its close
    // cannot lose anything.
    (void)fsw_close(&m_Handle);
    m_Handle = nullptr;
    m_Image = image;
    return FSW_OK;
}

// ---------------------------------------------------------------------------
// paths

bool FileAccessor::isExist(const char* path)
{
    unsigned int attributes = 0;
    return readAttributes(path, attributes);
}

unsigned int FileAccessor::size(const char* path)
{
    if (path == nullptr) {
        return RESULT_INVALID_ARGUMENT;
    }
    unsigned int size = 0;
    if (fsw_getSize(&size, path) != FSW_OK) {
        return 0;
    }
    return size;
}

bool FileAccessor::isDir(const char* path)
{
    if (path == nullptr) {
        return true;
    }
    unsigned int attributes = 0;
    return readAttributes(path, attributes) && (attributes & ATTR_DIR_BIT) != 0;
}

bool FileAccessor::isReadOnly(const char* path)
{
    if (path == nullptr) {
        return true;
    }
    unsigned int attributes = 0;
    return readAttributes(path, attributes) && (attributes & ATTR_READONLY_BIT) != 0;
}

bool FileAccessor::isHidden(const char* path)
{
    if (path == nullptr) {
        return true;
    }
    unsigned int attributes = 0;
    return readAttributes(path, attributes) && (attributes & ATTR_HIDDEN_BIT) != 0;
}

bool FileAccessor::isExecutable(const char* path)
{
    if (path == nullptr) {
        return true;
    }
    unsigned int attributes = 0;
    return readAttributes(path, attributes) && (attributes & ATTR_EXEC_BIT) != 0;
}

unsigned int FileAccessor::getAttribute(const char* path, bool* readOnly, bool* hidden, bool* executable,
                                        bool* directory)
{
    bool* flags[4] = {readOnly, hidden, executable, directory};
    for (bool* flag : flags) {
        if (flag != nullptr) {
            *flag = false;
        }
    }
    if (path == nullptr) {
        return RESULT_INVALID_ARGUMENT;
    }
    unsigned int attributes = 0;
    const unsigned int rc = fsw_getAttribute(&attributes, path);
    if (rc != FSW_OK) {
        return rc;
    }
    static const unsigned int bits[4] = {ATTR_READONLY_BIT, ATTR_HIDDEN_BIT, ATTR_EXEC_BIT, ATTR_DIR_BIT};
    for (int i = 0; i < 4; ++i) {
        if (flags[i] != nullptr) {
            *flags[i] = (attributes & bits[i]) != 0;
        }
    }
    return rc;
}

unsigned int FileAccessor::setAttribute(const char* path, bool readOnly, bool hidden, bool executable)
{
    if (path == nullptr) {
        return RESULT_INVALID_ARGUMENT;
    }
    const unsigned int attributes =
        (readOnly ? ATTR_READONLY_BIT : 0) | (hidden ? ATTR_HIDDEN_BIT : 0) | (executable ? ATTR_EXEC_BIT : 0);
    return fsw_setAttribute(attributes, path);
}

unsigned int FileAccessor::dateTime(const char* path, DateTimeType type, DateTime* out, bool toLocal)
{
    if (path == nullptr || out == nullptr || type > DATETIME_MODIFIED) {
        return RESULT_INVALID_ARGUMENT;
    }
    T_FSW_DATETIME stamp = {2000, 1, 1, 0, 0, 0};
    unsigned int rc = fsw_getDateTime(type == DATETIME_CHANGED ? &stamp : nullptr,
                                      type == DATETIME_ACCESSED ? &stamp : nullptr,
                                      type == DATETIME_MODIFIED ? &stamp : nullptr, path);
    if (rc == FSW_OK && toLocal) {
        T_FSW_DATETIME local = stamp;
        rc = oswrap_UTCtoLocalTime(&local, &stamp);
        stamp = local;
    }
    out->fromFSWDateTime(stamp);
    return rc;
}

unsigned int FileAccessor::setDateTime(const char* path, DateTimeType type, const DateTime& value)
{
    if (path == nullptr || type > DATETIME_MODIFIED) {
        return RESULT_INVALID_ARGUMENT;
    }
    T_FSW_DATETIME stamp;
    value.toFSWDateTime(stamp);
    return fsw_setDateTime(type == DATETIME_CHANGED ? &stamp : nullptr, type == DATETIME_ACCESSED ? &stamp : nullptr,
                           type == DATETIME_MODIFIED ? &stamp : nullptr, path);
}

unsigned int FileAccessor::rename(const char* from, const char* to)
{
    if (from == nullptr || to == nullptr) {
        return RESULT_INVALID_ARGUMENT;
    }
    return fsw_rename(from, to);
}

unsigned int FileAccessor::copy(const char* from, const char* to)
{
    if (from == nullptr || to == nullptr) {
        return RESULT_INVALID_ARGUMENT;
    }
    return fsw_copy(from, to);
}

unsigned int FileAccessor::makeDir(const char* path)
{
    if (path == nullptr) {
        return RESULT_INVALID_ARGUMENT;
    }
    return fsw_makeDir(path);
}

unsigned int FileAccessor::remove(const char* path, bool recursive)
{
    if (path == nullptr) {
        return RESULT_INVALID_ARGUMENT;
    }
    if (isDir(path)) {
        return fsw_removeDir(path, recursive);
    }
    return fsw_removeFile(path);
}

bool FileAccessor::isFileNameValid(const char* name)
{
    if (name == nullptr || name[0] == '\0') {
        return false;
    }
    for (const char* p = name; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if ((c >= 0x01 && c <= 0x1F) || c == '"' || c == '*' || c == ':' || c == '<' || c == '>' || c == '?' ||
            c == '|') {
            return false;
        }
    }
    return true;
}

unsigned int FileAccessor::sync()
{
    return fsw_sync();
}

bool FileAccessor::flushToDisk(const char* path)
{
    if (path == nullptr) {
        return false;
    }
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace FILECACHE

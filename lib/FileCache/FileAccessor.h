#ifndef FILECACHE_FILEACCESSOR_H
#define FILECACHE_FILEACCESSOR_H

#include "fsw/fsw.h"

namespace FILECACHE {

// One open file of the console code plus static helpers on paths, all over the
// fsw_ file-system wrapper. Result codes of the wrapper pass through unchanged;
// note that read() answers 1 (not a failure) when it stops at the end of file.
class FileAccessor {
public:
    // 0 create or truncate (read/write), 1 append (read/write, created when
    // missing), 2 existing file read/write, 3 existing file read-only.
    typedef unsigned int OpenMode;
    enum {
        OPEN_CREATE = 0,
        OPEN_APPEND = 1,
        OPEN_EXISTING = 2,
        OPEN_READONLY = 3
    };

    typedef unsigned int SeekOrigin;
    enum {
        ORIGIN_START = 0,
        ORIGIN_CURRENT = 1,
        ORIGIN_END = 2
    };

    // Which time stamp of a path: status change, last access, last modification.
    typedef unsigned int DateTimeType;
    enum {
        DATETIME_CHANGED = 0,
        DATETIME_ACCESSED = 1,
        DATETIME_MODIFIED = 2
    };

    static constexpr unsigned int RESULT_INVALID_ARGUMENT = 0x8000F000u;
    static constexpr unsigned int RESULT_WRONG_STATE = 0x80000003u;

    struct DateTime {
        unsigned short year;
        unsigned char month;
        unsigned char day;
        unsigned char hour;
        unsigned char minute;
        unsigned char second;

        DateTime();

        // Copy the six fields, replacing out-of-range values; always 0.
        unsigned int fromFSWDateTime(const T_FSW_DATETIME& source);
        unsigned int toFSWDateTime(T_FSW_DATETIME& destination) const;

        bool operator==(const DateTime& other) const;
        bool operator!=(const DateTime& other) const;
        bool operator<(const DateTime& other) const;
        bool operator>(const DateTime& other) const;
        bool operator<=(const DateTime& other) const;
        bool operator>=(const DateTime& other) const;
    };

    FileAccessor();
    // Copies share the open file; only one of them may close it.
    FileAccessor(const FileAccessor& other);
    FileAccessor& operator=(const FileAccessor& other);
    virtual ~FileAccessor();

    unsigned int open(const char* path, OpenMode mode);
    // Closed afterwards even when the close fails; the failure is answered.
    unsigned int close();
    // count receives the bytes read or written (may be null).
    unsigned int read(void* buffer, unsigned int size, unsigned int* count) const;
    unsigned int write(const void* buffer, unsigned int size, unsigned int* count) const;
    unsigned int seek(SeekOrigin origin, int offset) const;
    unsigned int tell() const;
    bool isOpened() const;
    // Reads the open file whole into memory (expected: its size as known)
    // and lets it go; reads, seeks and tells answer from memory as they would
    // from the file, at its start, and writes are refused, until close().
    // Many small reads and seeks of one file then cost no file access. A
    // failure leaves the file open where it was.
    unsigned int loadWhole(unsigned int expected);

    static bool isExist(const char* path);
    static unsigned int size(const char* path);
    static bool isDir(const char* path);
    static bool isReadOnly(const char* path);
    static bool isHidden(const char* path);
    static bool isExecutable(const char* path);
    static unsigned int getAttribute(const char* path, bool* readOnly, bool* hidden,
                                     bool* executable, bool* directory);
    static unsigned int setAttribute(const char* path, bool readOnly, bool hidden, bool executable);
    static unsigned int dateTime(const char* path, DateTimeType type, DateTime* out, bool toLocal);
    static unsigned int setDateTime(const char* path, DateTimeType type, const DateTime& value);
    static unsigned int rename(const char* from, const char* to);
    static unsigned int copy(const char* from, const char* to);
    static unsigned int makeDir(const char* path);
    static unsigned int remove(const char* path, bool recursive);
    static bool isFileNameValid(const char* name);
    static unsigned int sync();
    // Pushes one finished file to the disk, before it replaces an old one.
    static bool flushToDisk(const char* path);

private:
    struct Image;

    mutable T_FSW_HANDLE m_Handle;
    // The loaded file, shared by copies like the handle; null when not loaded.
    Image* m_Image;
};

} // namespace FILECACHE

#endif

// File access below one root folder over the file-system wrapper: a table
// of open-file handles by index, one path buffer that joins the root and a
// name for each operation, and the accessor's own result codes. Not
// locked: one thread at a time (ExclusiveAccessor runs the same under a
// semaphore).
#ifndef COMCTRL_FILEACCESSOR_H
#define COMCTRL_FILEACCESSOR_H

#include "comctrl/comctrl_IFileAccessor.h"

namespace ComControl {

class FileAccessor : public IFileAccessor {
public:
    static constexpr unsigned int kEndOfFile = 1;
    static constexpr unsigned int kInvalidArgument = 0x80000002u;
    static constexpr unsigned int kNotInitialized = 0x80000003u;
    static constexpr unsigned int kWrongState = 0x80000004u;
    static constexpr unsigned int kNotFound = 0x80000005u;
    static constexpr unsigned int kExists = 0x80000006u;
    static constexpr unsigned int kNameTooLong = 0x80000007u;
    static constexpr unsigned int kWrongKind = 0x80000008u;
    static constexpr unsigned int kNotEmpty = 0x80000009u;
    static constexpr unsigned int kFileTooBig = 0x8000000Bu;
    static constexpr unsigned int kQuota = 0x8000000Cu;
    static constexpr unsigned int kNoMemory = 0x8000000Du;

    // The root, and during an operation the root, the separator and a name.
    class FullPath {
    public:
        FullPath();
        // The copy holds the root alone in a buffer of its own; uninitialised
        // when that cannot be had.
        FullPath(const FullPath& other);
        FullPath& operator=(const FullPath&) = delete;
        ~FullPath();

        // The root may have at most capacity - 3 characters.
        unsigned int initialize(const char* rootPath, unsigned int capacity, char separator = '/');
        // The buffer holds the root alone.
        unsigned int check() const;
        unsigned int prepare(const char* name);
        unsigned int revert();
        const char* c_str() const { return m_pText; }
        bool isInitialized() const { return m_IsInitialized; }

    private:
        bool m_IsInitialized;
        char* m_pText;
        unsigned int m_Capacity;
        unsigned int m_RootLength;
        char m_Separator;
    };

    FileAccessor();
    ~FileAccessor() override;
    FileAccessor(const FileAccessor&) = delete;
    FileAccessor& operator=(const FileAccessor&) = delete;

    unsigned int initialize(unsigned int handleCount, const char* rootPath, unsigned int pathCapacity,
                            char separator = '/');
    bool isInitialized() const { return m_IsInitialized; }

    unsigned int open(unsigned int handle, const char* name, unsigned int mode) override;
    unsigned int close(unsigned int handle) override;
    unsigned int isOpen(unsigned int handle) override;
    unsigned int read(unsigned int handle, void* buffer, unsigned int* count, unsigned int size) override;
    unsigned int write(unsigned int handle, const void* buffer, unsigned int size, unsigned int* count) override;
    unsigned int seek(unsigned int handle, int offset, FILESEEK origin) override;
    unsigned int tell(unsigned int handle, unsigned int* position) override;
    unsigned int size(unsigned int handle, const char* name, unsigned int* size) override;
    unsigned int remove(unsigned int handle, const char* name) override;
    unsigned int copy(unsigned int handle, const char* fromName, const char* toName) override;
    unsigned int rename(unsigned int handle, const char* fromName, const char* toName) override;
    unsigned int exists(unsigned int handle, const char* name, bool* isDirectory) override;
    unsigned int makeDir(unsigned int handle, const char* name) override;

    static unsigned int cnvFswErr2LocalErr(unsigned int wrapperCode);

private:
    // Checks of an operation on an open slot.
    unsigned int checkOpen(unsigned int handle) const;
    // Checks of an operation by name; the path buffer then holds the name.
    unsigned int prepareName(unsigned int handle, const char* name);
    unsigned int twoNames(unsigned int handle, const char* fromName, const char* toName, bool rename);

    bool m_IsInitialized;
    FullPath* m_pFullPath;
    void** m_pHandles;
    unsigned int m_HandleCount;
};

// The operations of a FileAccessor, each under a semaphore of the OS
// wrapper (none when its id is 0).
class ExclusiveAccessor : public IFileAccessor {
public:
    ExclusiveAccessor();
    ~ExclusiveAccessor() override;

    unsigned int initialize(unsigned int handleCount, const char* rootPath, unsigned int pathCapacity,
                            char separator, unsigned short semaphoreId);

    unsigned int open(unsigned int handle, const char* name, unsigned int mode) override;
    unsigned int close(unsigned int handle) override;
    unsigned int isOpen(unsigned int handle) override;
    unsigned int read(unsigned int handle, void* buffer, unsigned int* count, unsigned int size) override;
    unsigned int write(unsigned int handle, const void* buffer, unsigned int size, unsigned int* count) override;
    unsigned int seek(unsigned int handle, int offset, FILESEEK origin) override;
    unsigned int tell(unsigned int handle, unsigned int* position) override;
    unsigned int size(unsigned int handle, const char* name, unsigned int* size) override;
    unsigned int remove(unsigned int handle, const char* name) override;
    unsigned int copy(unsigned int handle, const char* fromName, const char* toName) override;
    unsigned int rename(unsigned int handle, const char* fromName, const char* toName) override;
    unsigned int exists(unsigned int handle, const char* name, bool* isDirectory) override;
    unsigned int makeDir(unsigned int handle, const char* name) override;

private:
    class Lock;

    unsigned short m_SemaphoreId;
    FileAccessor m_Accessor;
};

}  // namespace ComControl

#endif  // COMCTRL_FILEACCESSOR_H

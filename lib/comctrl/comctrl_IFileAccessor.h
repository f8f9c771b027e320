// File access below one root folder, with a small table of open-file
// handles addressed by index and result codes of its own: 0 success, 1 a
// read stopped at the end of the file, 0x80000002 invalid argument,
// 0x80000003 not initialised, 0x80000004 wrong handle state, 0x80000005
// not found, 0x80000006 already exists, 0x80000007 name too long, ...
#ifndef COMCTRL_IFILEACCESSOR_H
#define COMCTRL_IFILEACCESSOR_H

namespace ComControl {

// Seek origins.
enum FILESEEK { FILESEEK_SET = 0, FILESEEK_CUR = 1, FILESEEK_END = 2 };

class IFileAccessor {
public:
    virtual unsigned int open(unsigned int handle, const char* name, unsigned int mode) = 0;
    virtual unsigned int close(unsigned int handle) = 0;
    virtual unsigned int isOpen(unsigned int handle) = 0;
    virtual unsigned int read(unsigned int handle, void* buffer, unsigned int* count, unsigned int size) = 0;
    virtual unsigned int write(unsigned int handle, const void* buffer, unsigned int size, unsigned int* count) = 0;
    virtual unsigned int seek(unsigned int handle, int offset, FILESEEK origin) = 0;
    virtual unsigned int tell(unsigned int handle, unsigned int* position) = 0;
    virtual unsigned int size(unsigned int handle, const char* name, unsigned int* size) = 0;
    virtual unsigned int remove(unsigned int handle, const char* name) = 0;
    virtual unsigned int copy(unsigned int handle, const char* fromName, const char* toName) = 0;
    virtual unsigned int rename(unsigned int handle, const char* fromName, const char* toName) = 0;
    virtual unsigned int exists(unsigned int handle, const char* name, bool* isDirectory) = 0;
    virtual unsigned int makeDir(unsigned int handle, const char* name) = 0;
    virtual ~IFileAccessor() {}
};

}  // namespace ComControl

#endif  // COMCTRL_IFILEACCESSOR_H

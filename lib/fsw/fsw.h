// File-system wrapper: file and directory access through result codes.
//
// Every call returns 0 on success, 1 from fsw_read at the end of the file,
// or a failure code with bit 31 set (FSW_E_*). A hook table observes each
// operation; the built-in hooks let everything pass.
#ifndef FSW_FSW_H
#define FSW_FSW_H

#include <stdint.h>

// Result codes.
#define FSW_OK               0x00000000u
#define FSW_EOF              0x00000001u /* fsw_read reached the end of the file */
#define FSW_E_NOENT          0x80000001u /* ENOENT; end of a listing; copy/removal could not start */
#define FSW_E_EXIST          0x80000002u /* EEXIST */
#define FSW_E_NOTDIR         0x80000003u /* ENOTDIR, EISDIR, ELOOP, ESTALE; directory handle not open */
#define FSW_E_DIRPART        0x80000004u /* directory operation failed part-way */
#define FSW_E_NOTEMPTY       0x80000005u /* ENOTEMPTY */
#define FSW_E_TXTBSY         0x80000006u /* ETXTBSY */
#define FSW_E_NAMETOOLONG    0x80000010u /* ENAMETOOLONG */
#define FSW_E_FBIG           0x80000012u /* EFBIG; size or position beyond 32 bits */
#define FSW_E_MFILE          0x80000013u /* EMFILE */
#define FSW_E_DQUOT          0x80000014u /* EDQUOT */
#define FSW_E_NOTSUP         0x80000100u /* ENOTSUP; fsw_setSemId */
#define FSW_E_IO             0x80001000u /* EIO */
#define FSW_E_NOMEM          0x80001001u /* ENOMEM */
#define FSW_E_PARAM          0x8000F000u /* bad argument; EINVAL */
#define FSW_E_FAIL           0x8000FFFFu /* any other failure; not supported */

// Open flags.
#define FSW_OPEN_READ        0x01u
#define FSW_OPEN_WRITE       0x02u
#define FSW_OPEN_EXISTING    0x10u
#define FSW_OPEN_APPEND      0x20u
#define FSW_OPEN_CREATE      0x40u

// Attribute bits.
#define FSW_ATTR_FILE        0x00000001u
#define FSW_ATTR_READONLY    0x00000002u
#define FSW_ATTR_EXEC        0x00000040u
#define FSW_ATTR_DIR         0x00000080u
#define FSW_ATTR_OTH_X       0x00010000u
#define FSW_ATTR_OTH_W       0x00020000u
#define FSW_ATTR_OTH_R       0x00040000u
#define FSW_ATTR_GRP_X       0x00100000u
#define FSW_ATTR_GRP_W       0x00200000u
#define FSW_ATTR_GRP_R       0x00400000u
#define FSW_ATTR_USR_X       0x01000000u
#define FSW_ATTR_USR_W       0x02000000u
#define FSW_ATTR_USR_R       0x04000000u
#define FSW_ATTR_PERMISSIONS 0x07770000u

// Size of the name buffer fsw_readDir needs.
#define FSW_DIR_ENTRY_SIZE   256u

// Open file: kept in the caller's variable, passed by its address.
typedef void* T_FSW_HANDLE;
#define FSW_INVALID_HANDLE   ((T_FSW_HANDLE)(~(uintptr_t)0))

// Open directory listing (fsw_openDir ... fsw_closeDir).
typedef void* T_FSW_DIRHANDLE;

// Open find (fsw_findFirst ... fsw_closeFindEntry).
typedef void* T_FSW_FINDENTRY;

struct T_FSW_DATETIME {
    uint16_t year;    // 1900 and later
    uint8_t month;    // 1..12
    uint8_t day;      // 1..31
    uint8_t hour;     // 0..23
    uint8_t minute;   // 0..59
    uint8_t second;   // 0..61
};

// Hooks. A pre hook sets *callPost non-zero to have the post hook called.
// Only hookPreOpen can refuse: a negative result skips the open and is
// returned. A post hook of Open, OpenDir or FindFirst gets a null handle
// pointer when the operation failed.
typedef int (*T_FSW_NOTIFY_HOOK)(const char* path);
typedef int (*T_FSW_PRE_OPEN_HOOK)(int* callPost, const char* path, unsigned int flags);
typedef int (*T_FSW_POST_OPEN_HOOK)(const char* path, T_FSW_HANDLE* handle);
typedef int (*T_FSW_PRE_FILE_HOOK)(int* callPost, T_FSW_HANDLE* handle);
typedef int (*T_FSW_POST_FILE_HOOK)(T_FSW_HANDLE* handle);
typedef int (*T_FSW_PRE_PATH_HOOK)(int* callPost, const char* path);
typedef int (*T_FSW_POST_PATH_HOOK)(const char* path);
typedef int (*T_FSW_PRE_PATH2_HOOK)(int* callPost, const char* from, const char* to);
typedef int (*T_FSW_POST_PATH2_HOOK)(const char* from, const char* to);
typedef int (*T_FSW_PRE_FINDFIRST_HOOK)(int* callPost, const char* path, T_FSW_FINDENTRY* find);
typedef int (*T_FSW_POST_FINDFIRST_HOOK)(const char* path, T_FSW_FINDENTRY* find);
typedef int (*T_FSW_PRE_FIND_HOOK)(int* callPost, T_FSW_FINDENTRY* find);
typedef int (*T_FSW_POST_FIND_HOOK)(T_FSW_FINDENTRY* find);
typedef int (*T_FSW_PRE_OPENDIR_HOOK)(int* callPost, const char* path, T_FSW_DIRHANDLE* dir);
typedef int (*T_FSW_POST_OPENDIR_HOOK)(const char* path, T_FSW_DIRHANDLE* dir);
typedef int (*T_FSW_PRE_DIR_HOOK)(int* callPost, T_FSW_DIRHANDLE dir);
typedef int (*T_FSW_POST_DIR_HOOK)(T_FSW_DIRHANDLE dir);

// 63 entries: seven notifications, then a pre and a post hook for each
// operation. MakeFile and ReadDirSize hooks are never called (making a file
// goes through Open and Close); no operation calls the notifications.
struct T_FSW_CALLBACK {
    T_FSW_NOTIFY_HOOK hookNotifyCreate;
    T_FSW_NOTIFY_HOOK hookNotifyMovedTo;
    T_FSW_NOTIFY_HOOK hookNotifyAccess;
    T_FSW_NOTIFY_HOOK hookNotifyModify;
    T_FSW_NOTIFY_HOOK hookNotifyAttrib;
    T_FSW_NOTIFY_HOOK hookNotifyMovedFrom;
    T_FSW_NOTIFY_HOOK hookNotifyDelete;
    T_FSW_PRE_OPEN_HOOK hookPreOpen;
    T_FSW_POST_OPEN_HOOK hookPostOpen;
    T_FSW_PRE_FILE_HOOK hookPreClose;
    T_FSW_POST_FILE_HOOK hookPostClose;
    T_FSW_PRE_FILE_HOOK hookPreRead;
    T_FSW_POST_FILE_HOOK hookPostRead;
    T_FSW_PRE_FILE_HOOK hookPreWrite;
    T_FSW_POST_FILE_HOOK hookPostWrite;
    T_FSW_PRE_FILE_HOOK hookPreSeek;
    T_FSW_POST_FILE_HOOK hookPostSeek;
    T_FSW_PRE_FILE_HOOK hookPreTell;
    T_FSW_POST_FILE_HOOK hookPostTell;
    T_FSW_PRE_PATH_HOOK hookPreGetSize;
    T_FSW_POST_PATH_HOOK hookPostGetSize;
    T_FSW_PRE_PATH_HOOK hookPreGetTimeStamp;
    T_FSW_POST_PATH_HOOK hookPostGetTimeStamp;
    T_FSW_PRE_PATH_HOOK hookPreSetTimeStamp;
    T_FSW_POST_PATH_HOOK hookPostSetTimeStamp;
    T_FSW_PRE_PATH_HOOK hookPreGetDateTime;
    T_FSW_POST_PATH_HOOK hookPostGetDateTime;
    T_FSW_PRE_PATH_HOOK hookPreSetDateTime;
    T_FSW_POST_PATH_HOOK hookPostSetDateTime;
    T_FSW_PRE_PATH_HOOK hookPreGetAttribute;
    T_FSW_POST_PATH_HOOK hookPostGetAttribute;
    T_FSW_PRE_PATH_HOOK hookPreSetAttribute;
    T_FSW_POST_PATH_HOOK hookPostSetAttribute;
    T_FSW_PRE_PATH_HOOK hookPreMakeFile;
    T_FSW_POST_PATH_HOOK hookPostMakeFile;
    T_FSW_PRE_PATH_HOOK hookPreRemoveFile;
    T_FSW_POST_PATH_HOOK hookPostRemoveFile;
    T_FSW_PRE_PATH2_HOOK hookPreRename;
    T_FSW_POST_PATH2_HOOK hookPostRename;
    T_FSW_PRE_PATH2_HOOK hookPreCopy;
    T_FSW_POST_PATH2_HOOK hookPostCopy;
    T_FSW_PRE_PATH_HOOK hookPreMakeDir;
    T_FSW_POST_PATH_HOOK hookPostMakeDir;
    T_FSW_PRE_PATH2_HOOK hookPreCopyDir;
    T_FSW_POST_PATH2_HOOK hookPostCopyDir;
    T_FSW_PRE_PATH_HOOK hookPreRemoveDir;
    T_FSW_POST_PATH_HOOK hookPostRemoveDir;
    T_FSW_PRE_FINDFIRST_HOOK hookPreFindFirst;
    T_FSW_POST_FINDFIRST_HOOK hookPostFindFirst;
    T_FSW_PRE_FIND_HOOK hookPreFindNext;
    T_FSW_POST_FIND_HOOK hookPostFindNext;
    T_FSW_PRE_FIND_HOOK hookPreCloseFindEntry;
    T_FSW_POST_FIND_HOOK hookPostCloseFindEntry;
    T_FSW_PRE_OPENDIR_HOOK hookPreOpenDir;
    T_FSW_POST_OPENDIR_HOOK hookPostOpenDir;
    T_FSW_PRE_DIR_HOOK hookPreReadDirSize;
    T_FSW_POST_DIR_HOOK hookPostReadDirSize;
    T_FSW_PRE_DIR_HOOK hookPreReadDir;
    T_FSW_POST_DIR_HOOK hookPostReadDir;
    T_FSW_PRE_DIR_HOOK hookPreCloseDir;
    T_FSW_POST_DIR_HOOK hookPostCloseDir;
    T_FSW_PRE_PATH_HOOK hookPreFormat;
    T_FSW_POST_PATH_HOOK hookPostFormat;
};

// Files.
uint32_t fsw_open(T_FSW_HANDLE* handle, const char* path, unsigned int flags);
uint32_t fsw_close(T_FSW_HANDLE* handle);
uint32_t fsw_read(void* buffer, unsigned int* count, unsigned int size, T_FSW_HANDLE* handle);
uint32_t fsw_write(const void* buffer, unsigned int* count, unsigned int size, T_FSW_HANDLE* handle);
uint32_t fsw_seek(int32_t offset, int origin, T_FSW_HANDLE* handle);
uint32_t fsw_tell(unsigned int* position, T_FSW_HANDLE* handle);
uint32_t fsw_getSize(unsigned int* size, const char* path);
uint32_t fsw_getTimeStamp(T_FSW_DATETIME* datetime, const char* path);
uint32_t fsw_setTimeStamp(const T_FSW_DATETIME* datetime, const char* path);
uint32_t fsw_getDateTime(T_FSW_DATETIME* changed, T_FSW_DATETIME* accessed, T_FSW_DATETIME* modified,
                         const char* path);
uint32_t fsw_setDateTime(const T_FSW_DATETIME* changed, const T_FSW_DATETIME* accessed,
                         const T_FSW_DATETIME* modified, const char* path);
uint32_t fsw_getAttribute(unsigned int* attributes, const char* path);
uint32_t fsw_setAttribute(unsigned int attributes, const char* path);
uint32_t fsw_makeFile(const char* path);
uint32_t fsw_removeFile(const char* path);
uint32_t fsw_rename(const char* from, const char* to);
uint32_t fsw_copy(const char* from, const char* to);

// Directories. The walks of fsw_copyDir and fsw_removeDir never follow a
// symbolic link inside the tree: a link is copied or removed as a link.
uint32_t fsw_makeDir(const char* path);
uint32_t fsw_copyDir(const char* from, const char* to);
uint32_t fsw_removeDir(const char* path, bool withContents);
uint32_t fsw_openDir(T_FSW_DIRHANDLE* dir, const char* path);
uint32_t fsw_readDirSize(T_FSW_DIRHANDLE dir, unsigned int* size);
uint32_t fsw_readDir(T_FSW_DIRHANDLE dir, char* buffer, unsigned int size);
uint32_t fsw_closeDir(T_FSW_DIRHANDLE dir);
uint32_t fsw_findFirst(T_FSW_FINDENTRY* find, char* buffer, unsigned int bufferSize, const char* directory);
uint32_t fsw_findNext(T_FSW_FINDENTRY* find, char* buffer, unsigned int bufferSize);
uint32_t fsw_closeFindEntry(T_FSW_FINDENTRY* find);

uint32_t fsw_format(const char* path);
uint32_t fsw_setSemId(void);
uint32_t fsw_setCallback(const T_FSW_CALLBACK* table);
uint32_t fsw_sync(void);

// Date-and-time records between UTC and local time; 0x80000000 for a null
// pointer or a record that cannot be converted.
uint32_t oswrap_UTCtoLocalTime(T_FSW_DATETIME* out, const T_FSW_DATETIME* in);
uint32_t oswrap_LocalTimetoUTC(T_FSW_DATETIME* out, const T_FSW_DATETIME* in);

// File UUIDs (RFC 4122 byte order).
uint32_t file_getUuid(void* buffer, unsigned int length);
uint32_t file_compareData(const void* a, const void* b, unsigned int length, int* equal);

#endif

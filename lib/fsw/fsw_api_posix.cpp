// File-system wrapper over POSIX calls and C streams.
#include "fsw/fsw.h"
#include "fsw/fsw_internal.h"

#include "jlib/jlib_log.h"
#include "jlib/jlib_util.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

// Carries out file and directory operations with POSIX calls and C streams, and reports failures
// as FSW codes. A hooked operation checks its arguments, runs its pre hook, does the system call,
// maps errno and then runs the post hook if the pre hook asked for it. The hook table is the one
// piece of mutable state shared between calls. Open files, listings and finds live behind handles
// that the caller keeps and has to close. Tree copy and tree removal are built on the public
// directory calls, so their inner steps fire hooks of their own.
const char kSource[] = "fsw_api_posix";
const size_t kMakeDirBuffer = 1024;  // longest path fsw_makeDir walks
const size_t kCopyBlock = 256;

// The parameter pack lets one body serve every pre-hook signature in the table. Writing 0 to
// callPost means the matching post hook is not called.
template <typename... A>
int defaultPre(int* callPost, A...) {
    if (callPost != nullptr) {
        *callPost = 0;
    }
    return 0;
}

template <typename... A>
int defaultPost(A...) {
    return 0;
}

// The entries are matched to the struct by position. Many neighbours share a type, so the compiler
// would not notice two swapped operations; keep this order equal to the field order of
// T_FSW_CALLBACK.
const T_FSW_CALLBACK kDefaultHooks = {
    defaultPost<const char*>, defaultPost<const char*>, defaultPost<const char*>,
    defaultPost<const char*>, defaultPost<const char*>, defaultPost<const char*>,
    defaultPost<const char*>,
    defaultPre<const char*, unsigned int>, defaultPost<const char*, T_FSW_HANDLE*>,   // Open
    defaultPre<T_FSW_HANDLE*>, defaultPost<T_FSW_HANDLE*>,                           // Close
    defaultPre<T_FSW_HANDLE*>, defaultPost<T_FSW_HANDLE*>,                           // Read
    defaultPre<T_FSW_HANDLE*>, defaultPost<T_FSW_HANDLE*>,                           // Write
    defaultPre<T_FSW_HANDLE*>, defaultPost<T_FSW_HANDLE*>,                           // Seek
    defaultPre<T_FSW_HANDLE*>, defaultPost<T_FSW_HANDLE*>,                           // Tell
    defaultPre<const char*>, defaultPost<const char*>,                               // GetSize
    defaultPre<const char*>, defaultPost<const char*>,                               // GetTimeStamp
    defaultPre<const char*>, defaultPost<const char*>,                               // SetTimeStamp
    defaultPre<const char*>, defaultPost<const char*>,                               // GetDateTime
    defaultPre<const char*>, defaultPost<const char*>,                               // SetDateTime
    defaultPre<const char*>, defaultPost<const char*>,                               // GetAttribute
    defaultPre<const char*>, defaultPost<const char*>,                               // SetAttribute
    defaultPre<const char*>, defaultPost<const char*>,                               // MakeFile
    defaultPre<const char*>, defaultPost<const char*>,                               // RemoveFile
    defaultPre<const char*, const char*>, defaultPost<const char*, const char*>,     // Rename
    defaultPre<const char*, const char*>, defaultPost<const char*, const char*>,     // Copy
    defaultPre<const char*>, defaultPost<const char*>,                               // MakeDir
    defaultPre<const char*, const char*>, defaultPost<const char*, const char*>,     // CopyDir
    defaultPre<const char*>, defaultPost<const char*>,                               // RemoveDir
    defaultPre<const char*, T_FSW_FINDENTRY*>, defaultPost<const char*, T_FSW_FINDENTRY*>,  // FindFirst
    defaultPre<T_FSW_FINDENTRY*>, defaultPost<T_FSW_FINDENTRY*>,                     // FindNext
    defaultPre<T_FSW_FINDENTRY*>, defaultPost<T_FSW_FINDENTRY*>,                     // CloseFindEntry
    defaultPre<const char*, T_FSW_DIRHANDLE*>, defaultPost<const char*, T_FSW_DIRHANDLE*>,  // OpenDir
    defaultPre<T_FSW_DIRHANDLE>, defaultPost<T_FSW_DIRHANDLE>,                       // ReadDirSize
    defaultPre<T_FSW_DIRHANDLE>, defaultPost<T_FSW_DIRHANDLE>,                       // ReadDir
    defaultPre<T_FSW_DIRHANDLE>, defaultPost<T_FSW_DIRHANDLE>,                       // CloseDir
    defaultPre<const char*>, defaultPost<const char*>,                               // Format
};

// Operations read the live table at the moment they need a hook. If a pre hook calls
// fsw_setCallback, the post hook of the same operation can therefore come from the new table.
T_FSW_CALLBACK g_hooks = kDefaultHooks;

// Runs a pre hook; true when it asked for the post hook.
template <typename F, typename... A>
bool pre(F hook, A... args) {
    // Starting at 0 means that a missing hook, or one that never writes the flag, leads to no post
    // call.
    int callPost = 0;
    // The hook's own result is dropped, so it cannot stop the operation. fsw_open calls its pre
    // hook directly because there the result counts.
    if (hook != nullptr) {
        (void)hook(&callPost, args...);
    }
    return callPost != 0;
}

// Takes the flag that pre() returned. A null entry is skipped, so a table may leave hooks out.
template <typename F, typename... A>
void post(bool wanted, F hook, A... args) {
    if (wanted && hook != nullptr) {
        (void)hook(args...);
    }
}

// stat() of a path between its pre and post hooks; use() makes the result
// from what stat found.
template <typename Pre, typename Post, typename Use>
uint32_t statHooked(const char* path, Pre preHook, Post postHook, Use use) {
    bool p = pre(preHook, path);
    struct stat st;
    // The errno is mapped before the post hook runs, because the hook may make calls that
    // overwrite it. stat follows symbolic links, so a link reports the values of its target.
    uint32_t result = stat(path, &st) != 0 ? fsw::mapErrno(errno) : use(st);
    post(p, postHook, path);
    return result;
}

uint32_t setFileTimes(const char* path, time_t accessed, time_t modified) {
    // The order is fixed by utimensat: access time first, modification time second. The fractions
    // of a second are set to zero.
    struct timespec times[2] = {{accessed, 0}, {modified, 0}};
    return utimensat(AT_FDCWD, path, times, 0) != 0 ? fsw::mapErrno(errno) : FSW_OK;
}

// Open directory listing behind a T_FSW_DIRHANDLE.
struct DirCell {
    // Becomes null once the listing is closed, while the cell itself lives on until the close hook
    // has run. The directory calls test it and answer FSW_E_NOTDIR.
    DIR* stream;
};

// Both null and FSW_INVALID_HANDLE count as not open, so a zeroed variable is refused just like
// one that fsw_close has reset.
bool validFile(const T_FSW_HANDLE* handle) {
    return handle != nullptr && *handle != nullptr && *handle != FSW_INVALID_HANDLE;
}

FILE* fileOf(const T_FSW_HANDLE* handle) { return static_cast<FILE*>(*handle); }

// The tree walks have to skip these two entries: "." would lead back into the same directory and
// ".." out of the tree.
bool isDots(const char* name) {
    return strcmp(name, ".") == 0 || strcmp(name, "..") == 0;
}

// dir + "/" + name in fresh memory (free()), or null.
char* joinPath(const char* dir, const char* name) {
    size_t a = strlen(dir);
    size_t b = strlen(name);
    // The two extra bytes hold the slash and the terminator: "ab" and "cd" need 6 bytes for
    // "ab/cd".
    char* p = static_cast<char*>(malloc(a + b + 2));
    if (p == nullptr) {
        return nullptr;
    }
    memcpy(p, dir, a);
    p[a] = '/';
    // Copying b + 1 bytes brings the terminator of name along.
    memcpy(p + a + 1, name, b + 1);
    return p;
}

void logLine(unsigned int line, const char* message) {
    (void)jlib_cfg_devicelog_head(kSource, line);
    (void)jlib_cfg_devicelog_msg("%s", message);
}

// Copies the symbolic link from as a link named to; never follows it.
uint32_t copyLink(const char* from, const char* to, size_t targetSize) {
    // targetSize comes from lstat, and some file systems report 0 for a link, hence the minimum of
    // 256. A reported length of 300 gives 301 bytes, one more than the text needs.
    size_t cap = targetSize + 1 > 256 ? targetSize + 1 : 256;
    char* target = static_cast<char*>(malloc(cap));
    if (target == nullptr) {
        return FSW_E_NOMEM;
    }
    ssize_t n = readlink(from, target, cap);
    // readlink cuts a long target silently and adds no terminator. A completely filled buffer may
    // thus be a cut target and has no room for the '\0', so it counts as a failure.
    if (n < 0 || static_cast<size_t>(n) >= cap) {
        // errno is read before free(), which could change it.
        uint32_t r = n < 0 ? fsw::mapErrno(errno) : FSW_E_FAIL;
        free(target);
        return r;
    }
    target[n] = '\0';
    uint32_t r = FSW_OK;
    if (symlink(target, to) != 0) {
        r = fsw::mapErrno(errno);
    }
    free(target);
    return r;
}

// A symbolic link in the target tree is replaced, never written through.
void dropTargetLink(const char* to) {
    struct stat st;
    // lstat looks at the entry itself, where stat would look through the link. A missing target or
    // one that is no link is left as it is.
    if (lstat(to, &st) == 0 && S_ISLNK(st.st_mode)) {
        (void)unlink(to);
    }
}

// Appends the name to the text in buffer, cut to the buffer.
void appendName(char* buffer, unsigned int size, const char* name) {
    // The bounded length keeps the search inside the buffer when the caller's text has no
    // terminator. In that case nothing is appended and the last byte becomes the terminator.
    size_t len = strnlen(buffer, size);
    if (len >= size) {
        buffer[size - 1] = '\0';
        return;
    }
    (void)jlib_strcpy_s(buffer + len, static_cast<uint32_t>(size - len), name);
}

// Next entry of a stream: 0 and the entry, 0x80000001 at the end, or the
// mapped error of a failed read.
uint32_t nextEntry(DIR* stream, struct dirent** entry) {
    // readdir returns null both at the end and on an error, and leaves errno alone at the end.
    // Clearing it first is what lets the test below tell the two apart.
    errno = 0;
    *entry = readdir(stream);
    if (*entry != nullptr) {
        // The entry belongs to the stream and may be overwritten by the next read or released by
        // closedir, so callers copy the name out at once.
        return FSW_OK;
    }
    return errno == 0 ? FSW_E_NOENT : fsw::mapErrno(errno);
}

}  // namespace

namespace fsw {

// Several errno values share one code, so the mapping cannot be reversed. Call it right after the
// failing call, before anything else can change errno.
uint32_t mapErrno(int error) {
    switch (error) {
    case ENOENT: return FSW_E_NOENT;
    // fsw_makeDir relies on EEXIST being the sole source of this code, since it accepts it as
    // "already there".
    case EEXIST: return FSW_E_EXIST;
    case ENOTDIR:
    case EISDIR:
    case ELOOP:
    case ESTALE: return FSW_E_NOTDIR;
    case ENOTEMPTY: return FSW_E_NOTEMPTY;
    case ETXTBSY: return FSW_E_TXTBSY;
    case ENAMETOOLONG: return FSW_E_NAMETOOLONG;
    case EFBIG: return FSW_E_FBIG;
    case EMFILE: return FSW_E_MFILE;
    case EDQUOT: return FSW_E_DQUOT;
    case ENOTSUP: return FSW_E_NOTSUP;
    case EIO: return FSW_E_IO;
    case ENOMEM: return FSW_E_NOMEM;
    case EINVAL: return FSW_E_PARAM;
    // Errors without a code of their own, such as EACCES or EPERM, end up here.
    default: return FSW_E_FAIL;
    }
}

// Returns a reference to the live table, not a copy, so a later fsw_setCallback shows through it.
const T_FSW_CALLBACK& hooks() { return g_hooks; }

}  // namespace fsw

// ---- files ----

uint32_t fsw_open(T_FSW_HANDLE* handle, const char* path, unsigned int flags) {
    // The flags are turned into an fopen mode first, so an unusable combination is refused before
    // a hook runs or the file is touched.
    if (handle == nullptr || path == nullptr) {
        return FSW_E_PARAM;
    }
    const bool rd = (flags & FSW_OPEN_READ) != 0;
    const bool wr = (flags & FSW_OPEN_WRITE) != 0;
    const char* mode = nullptr;
    // CREATE wins over APPEND, and APPEND over EXISTING. CREATE empties an existing file, APPEND
    // keeps it and creates a missing one, EXISTING fails if there is none. WRITE with none of the
    // three leaves mode null and is refused. READ | WRITE | EXISTING gives "rb+", and so does
    // WRITE | EXISTING.
    if (wr) {
        if ((flags & FSW_OPEN_CREATE) != 0) {
            mode = rd ? "wb+" : "wb";
        } else if ((flags & FSW_OPEN_APPEND) != 0) {
            mode = rd ? "ab+" : "ab";
        } else if ((flags & FSW_OPEN_EXISTING) != 0) {
            mode = "rb+";
        }
    } else if (rd) {
        mode = "rb";
    }
    if (mode == nullptr) {
        return FSW_E_PARAM;
    }
    int callPost = 0;
    if (g_hooks.hookPreOpen != nullptr) {
        int r = g_hooks.hookPreOpen(&callPost, path, flags);
        // A refusal leaves *handle as it was and skips the post hook. A negative int keeps bit 31
        // set after the cast, so callers see it as a failure code.
        if (r < 0) {
            return static_cast<uint32_t>(r);
        }
    }
    FILE* f = fopen(path, mode);
    uint32_t result = FSW_OK;
    if (f == nullptr) {
        result = fsw::mapErrno(errno);
        *handle = FSW_INVALID_HANDLE;
    } else {
        *handle = f;
    }
    // The null pointer tells the post hook that the open failed. *handle is already set by now, so
    // on success the hook can use the open file.
    post(callPost != 0, g_hooks.hookPostOpen, path, f != nullptr ? handle : nullptr);
    return result;
}

uint32_t fsw_close(T_FSW_HANDLE* handle) {
    if (!validFile(handle)) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreClose, handle);
    // fclose writes out what is still buffered, so an error from an earlier fsw_write may only
    // show up here.
    uint32_t result = fclose(fileOf(handle)) == 0 ? FSW_OK : fsw::mapErrno(errno);
    // The hook still finds the old handle value, which it can compare with one seen earlier, but
    // the stream behind it is already closed.
    post(p, g_hooks.hookPostClose, handle);
    // fclose frees the stream even when it fails: a second close of the same
    // variable is refused instead of freeing it twice.
    *handle = FSW_INVALID_HANDLE;
    return result;
}

uint32_t fsw_read(void* buffer, unsigned int* count, unsigned int size, T_FSW_HANDLE* handle) {
    if (buffer == nullptr || count == nullptr || !validFile(handle)) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreRead, handle);
    FILE* f = fileOf(handle);
    // Cleared so that an old value is not taken for the cause of a short read. If the stream fails
    // without setting errno, FSW_E_FAIL is returned.
    errno = 0;
    size_t n = fread(buffer, 1, size, f);
    uint32_t result = FSW_OK;
    // A full read is FSW_OK even if it stops exactly at the end of the file. With a 16-byte file
    // and size 16, the first call gives OK with 16 and the second gives EOF with 0. A size of 0
    // always lands here.
    if (n == size) {
        *count = size;
    } else if (feof(f) && !ferror(f)) {
        *count = static_cast<unsigned int>(n);
        // EOF can come with data: a 10-byte file read with size 16 sets *count to 10. Callers have
        // to use those bytes before they stop.
        result = FSW_EOF;
    } else {
        // On an error *count is left untouched, so it says nothing about how much arrived.
        result = errno != 0 ? fsw::mapErrno(errno) : FSW_E_FAIL;
    }
    post(p, g_hooks.hookPostRead, handle);
    return result;
}

uint32_t fsw_write(const void* buffer, unsigned int* count, unsigned int size, T_FSW_HANDLE* handle) {
    if (buffer == nullptr || count == nullptr || !validFile(handle)) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreWrite, handle);
    errno = 0;
    size_t n = fwrite(buffer, 1, size, fileOf(handle));
    uint32_t result = FSW_OK;
    // Success means the stream took the bytes. They may still sit in its buffer until a seek or
    // the close.
    if (n == size) {
        *count = size;
    } else {
        // A short write is a failure and *count keeps its old value, although part of the data may
        // have been written.
        result = errno != 0 ? fsw::mapErrno(errno) : FSW_E_FAIL;
    }
    post(p, g_hooks.hookPostWrite, handle);
    return result;
}

uint32_t fsw_seek(int32_t offset, int origin, T_FSW_HANDLE* handle) {
    if (!validFile(handle)) {
        return FSW_E_PARAM;
    }
    int whence;
    // The origin is translated before the pre hook, so a bad value is refused without any hook
    // seeing it.
    switch (origin) {
    case 0: whence = SEEK_SET; break;
    case 1: whence = SEEK_CUR; break;
    case 2: whence = SEEK_END; break;
    default: return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreSeek, handle);
    // On a file opened for both reading and writing, the C library needs a positioning call
    // between a write and a following read, and this call provides it. A successful seek also
    // clears the end-of-file state.
    uint32_t result = fseek(fileOf(handle), offset, whence) == 0 ? FSW_OK : fsw::mapErrno(errno);
    post(p, g_hooks.hookPostSeek, handle);
    return result;
}

uint32_t fsw_tell(unsigned int* position, T_FSW_HANDLE* handle) {
    if (position == nullptr || !validFile(handle)) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreTell, handle);
    long pos = ftell(fileOf(handle));
    uint32_t result = FSW_OK;
    // ftell reports an error as -1. The position is zeroed then, so that a caller who ignores the
    // result does not use an old value.
    if (pos < 0) {
        *position = 0;
        result = fsw::mapErrno(errno);
    } else if (static_cast<unsigned long>(pos) > 0xFFFFFFFFul) {
        *position = 0;  // would not fit: no cut-down value
        result = FSW_E_FBIG;
    } else {
        *position = static_cast<unsigned int>(pos);
    }
    post(p, g_hooks.hookPostTell, handle);
    return result;
}

uint32_t fsw_getSize(unsigned int* size, const char* path) {
    // Zeroed ahead of the argument check, so the caller finds 0 after any failure, even with a
    // null path.
    if (size != nullptr) {
        *size = 0;
    }
    if (size == nullptr || path == nullptr) {
        return FSW_E_PARAM;
    }
    return statHooked(path, g_hooks.hookPreGetSize, g_hooks.hookPostGetSize, [size](const struct stat& st) {
        // 4294967295 bytes still fit; one byte more gives FSW_E_FBIG and leaves *size at 0. A
        // negative st_size would become huge in the cast and be caught here too.
        if (static_cast<unsigned long long>(st.st_size) > 0xFFFFFFFFull) {
            return FSW_E_FBIG;
        }
        *size = static_cast<unsigned int>(st.st_size);
        return FSW_OK;
    });
}

uint32_t fsw_getTimeStamp(T_FSW_DATETIME* datetime, const char* path) {
    if (datetime == nullptr || path == nullptr) {
        return FSW_E_PARAM;
    }
    return statHooked(path, g_hooks.hookPreGetTimeStamp, g_hooks.hookPostGetTimeStamp,
                      [datetime](const struct stat& st) { return fsw::recordFromUtc(datetime, st.st_mtim.tv_sec); });
}

uint32_t fsw_setTimeStamp(const T_FSW_DATETIME* datetime, const char* path) {
    if (datetime == nullptr || path == nullptr) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreSetTimeStamp, path);
    time_t t = 0;
    uint32_t result = fsw::localRecordToTime(datetime, &t);
    // A record that cannot be converted leaves the file unchanged, but the post hook still runs.
    // The single time is used for both access and modification.
    if (result == FSW_OK) {
        result = setFileTimes(path, t, t);
    }
    post(p, g_hooks.hookPostSetTimeStamp, path);
    return result;
}

uint32_t fsw_getDateTime(T_FSW_DATETIME* changed, T_FSW_DATETIME* accessed, T_FSW_DATETIME* modified,
                         const char* path) {
    if (path == nullptr) {
        return FSW_E_PARAM;
    }
    return statHooked(path, g_hooks.hookPreGetDateTime, g_hooks.hookPostGetDateTime, [&](const struct stat& st) {
        uint32_t result = FSW_OK;
        // Each output is optional, and a null one is skipped. The conversion results are combined
        // with OR, so one failure is enough to make the whole call fail.
        if (changed != nullptr) {
            result |= fsw::recordFromUtc(changed, st.st_ctim.tv_sec);
        }
        if (accessed != nullptr) {
            result |= fsw::recordFromUtc(accessed, st.st_atim.tv_sec);
        }
        if (modified != nullptr) {
            result |= fsw::recordFromUtc(modified, st.st_mtim.tv_sec);
        }
        return result;
    });
}

uint32_t fsw_setDateTime(const T_FSW_DATETIME* changed, const T_FSW_DATETIME* accessed,
                         const T_FSW_DATETIME* modified, const char* path) {
    (void)changed;  // the status-change time cannot be set
    if (path == nullptr) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreSetDateTime, path);
    time_t ta = 0;
    time_t tm = 0;
    uint32_t result = FSW_OK;
    if (accessed != nullptr) {
        result = fsw::localRecordToTime(accessed, &ta);
    }
    if (result == FSW_OK && modified != nullptr) {
        result = fsw::localRecordToTime(modified, &tm);
    }
    // Nothing is written unless the conversions asked for succeeded, so a bad second record does
    // not leave a half-done change.
    if (result == FSW_OK) {
        result = setFileTimes(path, ta, tm);
    }
    post(p, g_hooks.hookPostSetDateTime, path);
    return result;
}

uint32_t fsw_getAttribute(unsigned int* attributes, const char* path) {
    if (attributes != nullptr) {
        *attributes = 0;
    }
    if (attributes == nullptr || path == nullptr) {
        return FSW_E_PARAM;
    }
    return statHooked(path, g_hooks.hookPreGetAttribute, g_hooks.hookPostGetAttribute,
                      [attributes](const struct stat& st) {
        unsigned int a = 0;
        // A fifo, socket or device gets neither FILE nor DIR, just its permission bits.
        if (S_ISREG(st.st_mode)) a |= FSW_ATTR_FILE;
        if (S_ISDIR(st.st_mode)) a |= FSW_ATTR_DIR;
        if (st.st_mode & S_IXOTH) a |= FSW_ATTR_OTH_X;
        if (st.st_mode & S_IWOTH) a |= FSW_ATTR_OTH_W;
        if (st.st_mode & S_IROTH) a |= FSW_ATTR_OTH_R;
        if (st.st_mode & S_IXGRP) a |= FSW_ATTR_GRP_X;
        if (st.st_mode & S_IWGRP) a |= FSW_ATTR_GRP_W;
        if (st.st_mode & S_IRGRP) a |= FSW_ATTR_GRP_R;
        if (st.st_mode & S_IXUSR) a |= FSW_ATTR_USR_X;
        if (st.st_mode & S_IWUSR) a |= FSW_ATTR_USR_W;
        if (st.st_mode & S_IRUSR) a |= FSW_ATTR_USR_R;
        // READONLY needs all three write bits to be off: mode 0444 has it, 0644 does not. EXEC is
        // set by any single execute bit. A regular file with mode 0755 yields 0x07550041.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) a |= FSW_ATTR_READONLY;
        if ((st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0) a |= FSW_ATTR_EXEC;
        *attributes = a;
        return FSW_OK;
    });
}

uint32_t fsw_setAttribute(unsigned int attributes, const char* path) {
    if (path == nullptr) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreSetAttribute, path);
    mode_t mode;
    // Any permission bit selects the exact form, in which READONLY and EXEC are ignored and
    // permissions not named are removed. 0x06440000 gives mode 0644.
    if ((attributes & FSW_ATTR_PERMISSIONS) != 0) {
        mode = 0;
        if (attributes & FSW_ATTR_OTH_X) mode |= S_IXOTH;
        if (attributes & FSW_ATTR_OTH_W) mode |= S_IWOTH;
        if (attributes & FSW_ATTR_OTH_R) mode |= S_IROTH;
        if (attributes & FSW_ATTR_GRP_X) mode |= S_IXGRP;
        if (attributes & FSW_ATTR_GRP_W) mode |= S_IWGRP;
        if (attributes & FSW_ATTR_GRP_R) mode |= S_IRGRP;
        if (attributes & FSW_ATTR_USR_X) mode |= S_IXUSR;
        if (attributes & FSW_ATTR_USR_W) mode |= S_IWUSR;
        if (attributes & FSW_ATTR_USR_R) mode |= S_IRUSR;
        // Without execute permission a directory cannot be entered, so DIR adds it for everyone:
        // 0x06440000 together with DIR gives 0755.
        if (attributes & FSW_ATTR_DIR) mode |= S_IXUSR | S_IXGRP | S_IXOTH;
    } else {
        // With no permission bits given, the mode comes from the general flags. READONLY alone
        // gives 0444, READONLY with DIR gives 0555, and no flags at all give 0644.
        mode = (attributes & (FSW_ATTR_EXEC | FSW_ATTR_DIR)) != 0 ? 0755 : 0644;
        if (attributes & FSW_ATTR_READONLY) {
            mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
        }
    }
    uint32_t result = chmod(path, mode) == 0 ? FSW_OK : fsw::mapErrno(errno);
    post(p, g_hooks.hookPostSetAttribute, path);
    return result;
}

uint32_t fsw_makeFile(const char* path) {
    T_FSW_HANDLE h = nullptr;
    // Append mode creates a missing file but keeps the contents of an existing one, which CREATE
    // would empty. fsw_open also does the null check for path.
    uint32_t result = fsw_open(&h, path, FSW_OPEN_WRITE | FSW_OPEN_APPEND);
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    return fsw_close(&h);
}

uint32_t fsw_removeFile(const char* path) {
    if (path == nullptr) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreRemoveFile, path);
    // remove() also deletes an empty directory, and it deletes a symbolic link itself rather than
    // its target.
    uint32_t result = remove(path) == 0 ? FSW_OK : fsw::mapErrno(errno);
    post(p, g_hooks.hookPostRemoveFile, path);
    return result;
}

uint32_t fsw_rename(const char* from, const char* to) {
    if (from == nullptr || to == nullptr) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreRename, from, to);
    // rename() replaces an existing target file. It cannot move between file systems; that error
    // has no code of its own and comes back as FSW_E_FAIL.
    uint32_t result = rename(from, to) == 0 ? FSW_OK : fsw::mapErrno(errno);
    post(p, g_hooks.hookPostRename, from, to);
    return result;
}

uint32_t fsw_copy(const char* from, const char* to) {
    if (from == nullptr || to == nullptr) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreCopy, from, to);
    uint32_t result = FSW_OK;
    struct stat sf;
    struct stat st;
    FILE* in = nullptr;
    FILE* out = nullptr;
    // Device and inode are compared instead of the names, which also catches hard links, symbolic
    // links and different spellings of one path. If either stat fails, the opens below decide.
    if (stat(from, &sf) == 0 && stat(to, &st) == 0 && sf.st_dev == st.st_dev && sf.st_ino == st.st_ino) {
        result = FSW_E_PARAM;  // truncating the target would wipe the source
    } else if ((in = fopen(from, "rb")) == nullptr) {
        result = FSW_E_NOENT;
    } else if ((out = fopen(to, "wb")) == nullptr) {
        result = FSW_E_NOENT;
    } else {
        unsigned char block[kCopyBlock];
        for (;;) {
            size_t n = fread(block, 1, sizeof(block), in);
            if (n > 0 && fwrite(block, 1, n, out) != n) {
                result = FSW_E_FAIL;  // a short write loses data
                break;
            }
            // A block that is not full means the end or an error, and ferror tells which. A
            // 600-byte file is read as 256, 256 and 88; a 512-byte one ends with a read of 0.
            if (n < sizeof(block)) {
                if (ferror(in)) {
                    result = FSW_E_FAIL;
                }
                break;
            }
        }
    }
    if (in != nullptr) {
        fclose(in);
    }
    // fclose stands before the result test so that the target is closed even when the copy has
    // already failed.
    if (out != nullptr && fclose(out) != 0 && result == FSW_OK) {
        result = FSW_E_FAIL;  // the last buffered block did not reach the file
    }
    post(p, g_hooks.hookPostCopy, from, to);
    return result;
}

// ---- directories ----

uint32_t fsw_makeDir(const char* path) {
    if (path == nullptr) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreMakeDir, path);
    uint32_t result = FSW_OK;
    size_t len = strlen(path);
    // A path of exactly 1024 characters is still accepted, because work has one more byte for the
    // terminator.
    if (len > kMakeDirBuffer) {
        jlib_cfg_dbgbrk(kSource, 1184);
        result = FSW_E_DIRPART;
    } else {
        char work[kMakeDirBuffer + 1];
        // Calls mkdir for every prefix that ends before a separator, then for the whole path:
        // "/a/b" makes "/a" at i = 2 and "/a/b" at i = 4. The leading separator is skipped because
        // the prefix before it is empty. Directories already made stay if a later step fails.
        for (size_t i = 0; i <= len && result == FSW_OK; ++i) {
            const bool sep = i < len && (path[i] == '/' || path[i] == '\\');
            if (!(i == len || (sep && i != 0))) {
                continue;
            }
            memcpy(work, path, i);
            work[i] = '\0';
            if (mkdir(work, 0775) != 0) {
                uint32_t r = fsw::mapErrno(errno);
                // An existing prefix is accepted without a look at its type. If it is a plain
                // file, the next mkdir below it fails and ends the loop.
                if (r != FSW_E_EXIST) {
                    result = FSW_E_DIRPART;
                } else if (i == len) {
                    // the whole path must end up a directory, not just any entry
                    struct stat st;
                    // stat follows links, so a link that leads to a directory is accepted as the
                    // final directory.
                    if (stat(work, &st) != 0 || !S_ISDIR(st.st_mode)) {
                        result = FSW_E_DIRPART;
                    }
                }
            }
        }
    }
    post(p, g_hooks.hookPostMakeDir, path);
    return result;
}

// Copies into an existing target as well, merging with what is there. Each subdirectory is handled
// by a recursive call, which runs the CopyDir hooks again and keeps one more listing open per
// level.
uint32_t fsw_copyDir(const char* from, const char* to) {
    if (from == nullptr || to == nullptr) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreCopyDir, from, to);
    T_FSW_DIRHANDLE dir = nullptr;
    // The target is made first, so it may exist even when the source cannot be opened. Both
    // failures are reported as FSW_E_NOENT.
    if ((fsw_makeDir(to) & 0x80000000u) != 0 || (fsw_openDir(&dir, from) & 0x80000000u) != 0) {
        post(p, g_hooks.hookPostCopyDir, from, to);
        return FSW_E_NOENT;
    }
    // Collects codes with OR. The mixed value has no meaning beyond bit 31, and the return turns
    // it into either FSW_E_DIRPART or FSW_OK.
    uint32_t status = FSW_OK;
    for (;;) {
        unsigned int size = 0;
        if ((fsw_readDirSize(dir, &size) & 0x80000000u) != 0) {
            logLine(1280, "[E] fsw_copyDir - cannot get a directory entry size!\n");
            status |= FSW_E_DIRPART;  // a cut-short copy is no success
            break;
        }
        char* name = static_cast<char*>(malloc(size));
        if (name == nullptr) {
            logLine(1287, "[E] fsw_copyDir - cannot allocate buffer memory!\n");
            status |= FSW_E_DIRPART;
            break;
        }
        uint32_t r = fsw_readDir(dir, name, size);
        // The normal end of the listing, so status is not touched even though this code has bit 31
        // set.
        if (r == FSW_E_NOENT) {
            free(name);
            break;
        }
        if (r != FSW_OK) {
            logLine(1300, "[E] fsw_copyDir - cannot read a directory entry!\n");
            free(name);
            status |= FSW_E_DIRPART;
            break;
        }
        if (!isDots(name)) {
            char* src = joinPath(from, name);
            char* dst = joinPath(to, name);
            if (src == nullptr || dst == nullptr) {
                logLine(1287, "[E] fsw_copyDir - cannot allocate buffer memory!\n");
                status |= FSW_E_DIRPART;
            } else {
                // lstat: a link inside the tree is copied as a link, never followed
                struct stat st;
                if (lstat(src, &st) != 0) {
                    status |= fsw::mapErrno(errno);
                } else if (S_ISLNK(st.st_mode)) {
                    // symlink() does not replace an existing entry, so an old link has to go
                    // first.
                    dropTargetLink(dst);
                    status |= copyLink(src, dst, static_cast<size_t>(st.st_size));
                } else if (S_ISDIR(st.st_mode)) {
                    // fsw_makeDir accepts a link to a directory as an existing directory. If the
                    // link stayed, the subtree would be copied to wherever it points.
                    dropTargetLink(dst);
                    status |= fsw_copyDir(src, dst);
                } else if (S_ISREG(st.st_mode)) {
                    // fopen would follow a link here and overwrite the file it points to.
                    dropTargetLink(dst);
                    status |= fsw_copy(src, dst);
                }
                // fifos, sockets and devices hold no file data: skipped
            }
            // Either pointer may be null if only one of the joins failed; free() ignores null.
            free(src);
            free(dst);
        }
        free(name);
        // Stops at the first failed entry, after its memory is released. What was copied up to
        // then stays in the target.
        if ((status & 0x80000000u) != 0) {
            break;
        }
    }
    // Reached from every exit of the loop, so the listing is closed after failures too, and a
    // failed close makes the copy fail.
    status |= fsw_closeDir(dir);
    post(p, g_hooks.hookPostCopyDir, from, to);
    return (status & 0x80000000u) != 0 ? FSW_E_DIRPART : FSW_OK;
}

uint32_t fsw_removeDir(const char* path, bool withContents) {
    if (path == nullptr) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreRemoveDir, path);
    uint32_t result = FSW_OK;
    struct stat top;
    if (!withContents) {
        // Without withContents, the directory has to be empty already. This is the one path that
        // passes on the mapped error, such as FSW_E_NOTEMPTY.
        result = rmdir(path) == 0 ? FSW_OK : fsw::mapErrno(errno);
    } else if (lstat(path, &top) == 0 && S_ISLNK(top.st_mode)) {
        // a link is no directory: its target is not emptied through it
        result = FSW_E_NOTDIR;
    } else {
        T_FSW_DIRHANDLE dir = nullptr;
        // A failed lstat above also leads here, so a missing path is reported by this open.
        if ((fsw_openDir(&dir, path) & 0x80000000u) != 0) {
            result = FSW_E_NOENT;
        } else {
            for (;;) {
                unsigned int size = 0;
                if ((fsw_readDirSize(dir, &size) & 0x80000000u) != 0) {
                    logLine(1429, "[E] fsw_removeDir - cannot get a directory entry size!\n");
                    result = FSW_E_DIRPART;
                    break;
                }
                char* name = static_cast<char*>(malloc(size));
                if (name == nullptr) {
                    logLine(1436, "[E] fsw_removeDir - cannot allocate buffer memory!\n");
                    result = FSW_E_DIRPART;
                    break;
                }
                uint32_t r = fsw_readDir(dir, name, size);
                if (r == FSW_E_NOENT) {
                    free(name);
                    break;
                }
                if (r != FSW_OK) {
                    logLine(1449, "[E] fsw_removeDir - cannot read a directory entry!\n");
                    free(name);
                    result = FSW_E_DIRPART;
                    break;
                }
                if (!isDots(name)) {
                    char* sub = joinPath(path, name);
                    if (sub == nullptr) {
                        logLine(1436, "[E] fsw_removeDir - cannot allocate buffer memory!\n");
                        r = FSW_E_DIRPART;
                    } else {
                        // lstat: a link is removed as a link, its target stays
                        struct stat st;
                        if (lstat(sub, &st) != 0) {
                            r = fsw::mapErrno(errno);
                        } else if (S_ISDIR(st.st_mode)) {
                            // The nested call empties the subdirectory and then removes it, so
                            // nothing is left to do for it at this level.
                            r = fsw_removeDir(sub, withContents);
                        } else {
                            r = fsw_removeFile(sub);
                        }
                        free(sub);
                    }
                    if ((r & 0x80000000u) != 0) {
                        // The break skips the free at the end of the loop body, so the name is
                        // released here.
                        free(name);
                        result = FSW_E_DIRPART;
                        break;
                    }
                }
                free(name);
            }
            (void)fsw_closeDir(dir);
            // The directory itself goes last, after its listing is closed, and only if every entry
            // was removed. After a failure the remaining entries and the directory stay.
            if (result == FSW_OK && rmdir(path) != 0) {
                result = FSW_E_DIRPART;
            }
        }
    }
    post(p, g_hooks.hookPostRemoveDir, path);
    return result;
}

uint32_t fsw_openDir(T_FSW_DIRHANDLE* dir, const char* path) {
    // Set to null before anything can fail, so the pre hook and a caller after a failure both see
    // no listing.
    if (dir != nullptr) {
        *dir = nullptr;
    }
    if (dir == nullptr || path == nullptr) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreOpenDir, path, dir);
    uint32_t result = FSW_OK;
    // The cell is allocated before the directory is opened, so running out of memory leaves no
    // stream to close.
    DirCell* cell = static_cast<DirCell*>(malloc(sizeof(DirCell)));
    if (cell == nullptr) {
        result = FSW_E_NOMEM;
    } else {
        cell->stream = opendir(path);
        if (cell->stream == nullptr) {
            // Mapped before free(), which could change errno.
            result = fsw::mapErrno(errno);
            free(cell);
        } else {
            *dir = cell;
        }
    }
    post(p, g_hooks.hookPostOpenDir, path, result == FSW_OK ? dir : nullptr);
    return result;
}

// Gives a fixed buffer size and does not move the listing on. 256 bytes hold a 255-byte name, the
// usual limit on Linux, and its terminator.
uint32_t fsw_readDirSize(T_FSW_DIRHANDLE dir, unsigned int* size) {
    if (dir == nullptr || size == nullptr) {
        return FSW_E_PARAM;
    }
    if (static_cast<DirCell*>(dir)->stream == nullptr) {
        return FSW_E_NOTDIR;
    }
    *size = FSW_DIR_ENTRY_SIZE;
    return FSW_OK;
}

uint32_t fsw_readDir(T_FSW_DIRHANDLE dir, char* buffer, unsigned int size) {
    if (dir == nullptr || buffer == nullptr || size == 0) {
        return FSW_E_PARAM;
    }
    DirCell* cell = static_cast<DirCell*>(dir);
    if (cell->stream == nullptr) {
        return FSW_E_NOTDIR;
    }
    bool p = pre(g_hooks.hookPreReadDir, dir);
    struct dirent* entry = nullptr;
    // "." and ".." are returned like any other entry, so callers who walk a tree have to filter
    // them. The end of the listing comes back as FSW_E_NOENT.
    uint32_t result = nextEntry(cell->stream, &entry);
    if (result == FSW_OK) {
        (void)jlib_strcpy_s(buffer, size, entry->d_name);
    } else {
        // Leaves an empty string at the end or on an error, so an old name cannot be used twice.
        // The size check above makes sure this byte exists.
        buffer[0] = '\0';
    }
    post(p, g_hooks.hookPostReadDir, dir);
    return result;
}

// The handle comes by value, so the caller's copy is not cleared. It must not be used again,
// because the cell behind it is freed here.
uint32_t fsw_closeDir(T_FSW_DIRHANDLE dir) {
    if (dir == nullptr) {
        return FSW_E_PARAM;
    }
    DirCell* cell = static_cast<DirCell*>(dir);
    if (cell->stream == nullptr) {
        return FSW_E_NOTDIR;
    }
    bool p = pre(g_hooks.hookPreCloseDir, dir);
    uint32_t result = closedir(cell->stream) == 0 ? FSW_OK : fsw::mapErrno(errno);
    // A directory call made with this handle from the post hook now gets FSW_E_NOTDIR instead of
    // reaching the closed stream.
    cell->stream = nullptr;
    post(p, g_hooks.hookPostCloseDir, dir);  // the hook still sees a valid (closed) handle
    free(cell);
    return result;
}

uint32_t fsw_findFirst(T_FSW_FINDENTRY* find, char* buffer, unsigned int bufferSize, const char* directory) {
    if (find == nullptr || buffer == nullptr || bufferSize == 0 || directory == nullptr) {
        return FSW_E_PARAM;
    }
    *find = nullptr;
    bool p = pre(g_hooks.hookPreFindFirst, directory, find);
    (void)jlib_strcpy_s(buffer, bufferSize, directory);
    uint32_t result = FSW_OK;
    // A find holds the bare DIR pointer, while a T_FSW_DIRHANDLE points to a DirCell. The two must
    // not be passed to each other's functions.
    DIR* stream = opendir(directory);
    if (stream == nullptr) {
        result = fsw::mapErrno(errno);
    } else {
        struct dirent* entry = nullptr;
        result = nextEntry(stream, &entry);
        if (result == FSW_OK) {
            // The name follows the directory text with no separator added: "/tmp/" with "a" gives
            // "/tmp/a", but "/tmp" with "a" gives "/tmpa".
            appendName(buffer, bufferSize, entry->d_name);
            *find = stream;
        } else {
            // With no first entry the stream is closed here and *find stays null, so the caller
            // has nothing to close after a failure.
            closedir(stream);
        }
    }
    post(p, g_hooks.hookPostFindFirst, directory, result == FSW_OK ? find : nullptr);
    return result;
}

uint32_t fsw_findNext(T_FSW_FINDENTRY* find, char* buffer, unsigned int bufferSize) {
    if (find == nullptr || *find == nullptr || buffer == nullptr || bufferSize == 0) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreFindNext, find);
    struct dirent* entry = nullptr;
    uint32_t result = nextEntry(static_cast<DIR*>(*find), &entry);
    // The name is added to whatever text the buffer holds, so the caller has to put the directory
    // back before each call. At the end the buffer is left alone and the find stays open until
    // fsw_closeFindEntry.
    if (result == FSW_OK) {
        appendName(buffer, bufferSize, entry->d_name);
    }
    post(p, g_hooks.hookPostFindNext, find);
    return result;
}

uint32_t fsw_closeFindEntry(T_FSW_FINDENTRY* find) {
    if (find == nullptr || *find == nullptr) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreCloseFindEntry, find);
    uint32_t result = closedir(static_cast<DIR*>(*find)) == 0 ? FSW_OK : fsw::mapErrno(errno);
    *find = nullptr;
    // *find is already null when this hook runs, unlike in fsw_close, where the hook still sees
    // the old value.
    post(p, g_hooks.hookPostCloseFindEntry, find);
    return result;
}

// ---- the rest ----

uint32_t fsw_format(const char* path) {
    // Nothing is formatted: the hooks run and the call reports failure.
    if (path == nullptr) {
        return FSW_E_PARAM;
    }
    bool p = pre(g_hooks.hookPreFormat, path);
    post(p, g_hooks.hookPostFormat, path);
    return FSW_E_FAIL;
}

uint32_t fsw_setSemId(void) { return FSW_E_NOTSUP; }

uint32_t fsw_setCallback(const T_FSW_CALLBACK* table) {
    if (table == nullptr) {
        return FSW_E_PARAM;
    }
    // The whole table is copied, so the caller's one may go away afterwards. All entries are
    // replaced together, and those left null simply do not run.
    g_hooks = *table;
    return FSW_OK;
}

uint32_t fsw_sync(void) {
    // sync() reports no errors, so there is none to pass on. It covers what the system holds, not
    // bytes still in the buffer of an open C stream; those need a seek or a close first.
    sync();
    return FSW_OK;
}

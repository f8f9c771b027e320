// The file-system layer's hooks as one object: a pre-hook runs before each
// operation and may ask for the post-hook through *callPost; the notices
// report changes.
#ifndef TAVRINCORE_IFSWCALLBACK_H
#define TAVRINCORE_IFSWCALLBACK_H

#include "fsw/fsw.h"

// X(operation, pre-hook parameters, post-hook parameters), in slot order.
#define TAVRIN_FSW_HOOKS(X)                                                                                    \
    X(Open, (int* callPost, const char*, unsigned int), (const char*, T_FSW_HANDLE*))                          \
    X(Close, (int* callPost, T_FSW_HANDLE*), (T_FSW_HANDLE*))                                                  \
    X(Read, (int* callPost, T_FSW_HANDLE*), (T_FSW_HANDLE*))                                                   \
    X(Write, (int* callPost, T_FSW_HANDLE*), (T_FSW_HANDLE*))                                                  \
    X(Seek, (int* callPost, T_FSW_HANDLE*), (T_FSW_HANDLE*))                                                   \
    X(Tell, (int* callPost, T_FSW_HANDLE*), (T_FSW_HANDLE*))                                                   \
    X(GetSize, (int* callPost, const char*), (const char*))                                                    \
    X(GetTimeStamp, (int* callPost, const char*), (const char*))                                               \
    X(SetTimeStamp, (int* callPost, const char*), (const char*))                                               \
    X(GetDateTime, (int* callPost, const char*), (const char*))                                                \
    X(SetDateTime, (int* callPost, const char*), (const char*))                                                \
    X(GetAttribute, (int* callPost, const char*), (const char*))                                               \
    X(SetAttribute, (int* callPost, const char*), (const char*))                                               \
    X(MakeFile, (int* callPost, const char*), (const char*))                                                   \
    X(RemoveFile, (int* callPost, const char*), (const char*))                                                 \
    X(Rename, (int* callPost, const char*, const char*), (const char*, const char*))                           \
    X(Copy, (int* callPost, const char*, const char*), (const char*, const char*))                             \
    X(MakeDir, (int* callPost, const char*), (const char*))                                                    \
    X(CopyDir, (int* callPost, const char*, const char*), (const char*, const char*))                          \
    X(RemoveDir, (int* callPost, const char*), (const char*))                                                  \
    X(FindFirst, (int* callPost, const char*, T_FSW_FINDENTRY*), (const char*, T_FSW_FINDENTRY*))              \
    X(FindNext, (int* callPost, T_FSW_FINDENTRY*), (T_FSW_FINDENTRY*))                                         \
    X(CloseFindEntry, (int* callPost, T_FSW_FINDENTRY*), (T_FSW_FINDENTRY*))                                   \
    X(OpenDir, (int* callPost, const char*, T_FSW_DIRHANDLE*), (const char*, T_FSW_DIRHANDLE*))                \
    X(ReadDirSize, (int* callPost, T_FSW_DIRHANDLE), (T_FSW_DIRHANDLE))                                        \
    X(ReadDir, (int* callPost, T_FSW_DIRHANDLE), (T_FSW_DIRHANDLE))                                            \
    X(CloseDir, (int* callPost, T_FSW_DIRHANDLE), (T_FSW_DIRHANDLE))                                           \
    X(Format, (int* callPost, const char*), (const char*))

// Each name here becomes one hookNotify method taking the path, e.g. Create gives
// hookNotifyCreate(const char* path). A notice has no pre and post pair and no callPost, so X
// takes just the name. The order of the names is the order in which the methods are declared.
#define TAVRIN_FSW_NOTICES(X) X(Create) X(MovedTo) X(Access) X(Modify) X(Attrib) X(MovedFrom) X(Delete)

namespace TAVRIN {

// Both lists are expanded into pure virtual methods, so an implementer has to define every hook
// and notice before it can be instantiated. Adding a row to either list therefore breaks the build
// of each concrete implementer until it follows, and moving a row changes the declaration order of
// the virtual methods, which calls for a rebuild of all code that uses the interface.
class IFswCallback {
public:
    // Virtual, so that an implementer can be deleted through a pointer to this interface.
    virtual ~IFswCallback() {}

// The parameter lists arrive with their own parentheses, which keeps their commas from splitting
// the macro arguments and lets them be pasted straight after the method name. The Rename row, for
// instance, gives hookPreRename(int* callPost, const char*, const char*) and hookPostRename(const
// char*, const char*).
#define TAVRIN_FSW_DECLARE_HOOK(name, pre, post) \
    virtual int hookPre##name pre = 0;           \
    virtual int hookPost##name post = 0;
    // Declares the pre-hook and post-hook of an operation next to each other, row by row, followed
    // by the notices. The two helper macros are undefined right after use so they don't reach
    // files that include this one, while the lists themselves stay defined and can be expanded
    // again with another X.
    TAVRIN_FSW_HOOKS(TAVRIN_FSW_DECLARE_HOOK)
#undef TAVRIN_FSW_DECLARE_HOOK

#define TAVRIN_FSW_DECLARE_NOTICE(name) virtual int hookNotify##name(const char* path) = 0;
    TAVRIN_FSW_NOTICES(TAVRIN_FSW_DECLARE_NOTICE)
#undef TAVRIN_FSW_DECLARE_NOTICE
};

}  // namespace TAVRIN

#endif

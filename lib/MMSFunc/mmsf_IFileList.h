// The show-file list as its clients see it: the project files and folders
// of the storage's current folder.
#ifndef MMSFUNC_MMSF_IFILELIST_H
#define MMSFUNC_MMSF_IFILELIST_H

#include <string>

#include "FileCache/FileAccessor.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "jlib/JVariant.h"

namespace FILECACHE {
// A declaration is enough for a type used only by pointer; FileAccessor needs its full header
// because DateTime is nested in it.
class IMBDFObserver;
}

namespace MMSFUNC {

class LoadItemSelector;

// Most calls name an item by ListItemHandle; saveProject and load also have forms that take a
// folder and a name. Results come back through references or pointers where the return value is a
// status.
class IFileList {
public:
    virtual ~IFileList() {}
    // Returned by value, so the text stays usable after a later chDir.
    virtual std::string currentDir() const = 0;
    virtual unsigned int chDir(const char* path, bool flag) = 0;
    virtual unsigned int makeDir(const char* name) = 0;
    virtual unsigned int removeDir(const char* name, bool recursive) = 0;
    // The stop flag is volatile, so each read goes to memory and a value set during the save can
    // be noticed; volatile gives no ordering between threads.
    virtual unsigned int saveProject(ListItemHandle* saved, const ListItemHandle* replaced, const char* name,
                                     const char* comment, const char* owner, volatile bool* stop,
                                     FILECACHE::IMBDFObserver* observer, unsigned int writeTag,
                                     unsigned int factor) = 0;
    // Names the target by folder and gives back no handle, unlike the form above.
    virtual unsigned int saveProject(const char* folder, const char* name, const char* comment, const char* owner,
                                     volatile bool* stop, FILECACHE::IMBDFObserver* observer, unsigned int writeTag,
                                     unsigned int factor) = 0;
    virtual unsigned int load(const ListItemHandle& handle, volatile bool* stop, LoadItemSelector* selector,
                              FILECACHE::IMBDFObserver* observer, unsigned int factor) = 0;
    virtual unsigned int load(const char* folder, const char* name, volatile bool* stop, LoadItemSelector* selector,
                              FILECACHE::IMBDFObserver* observer, unsigned int factor) = 0;
    // Opens an edit of the item's information that endEditPrm closes; the setters below belong
    // between the two.
    virtual unsigned int beginEditPrm(const ListItemHandle& handle) = 0;
    // Takes a name besides the handle, which the library and scene lists do not.
    virtual unsigned int endEditPrm(const ListItemHandle& handle, const char* name) = 0;
    // The pointer carries no length, so channelCount must match the number of indices behind
    // channels.
    virtual unsigned int setInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* channels,
                                    unsigned int channelCount, const JVariant& value, unsigned int factor) = 0;
    virtual unsigned int setInfoStringPrm(const ListItemHandle& handle, const char* address,
                                          const unsigned int* channels, unsigned int channelCount, const char* text,
                                          unsigned int factor) = 0;
    // Both flags go in on every call, so to change just one, read the other first with
    // getAttribute.
    virtual unsigned int setAttribute(const ListItemHandle& handle, bool readOnly, bool hidden) = 0;
    virtual unsigned int getAttribute(const ListItemHandle& handle, bool& readOnly, bool& hidden) const = 0;
    // The source is given by folder and name, not by handle; the handle of the result comes back
    // in copied.
    virtual unsigned int copy(const char* fromFolder, const char* name, ListItemHandle& copied, bool move) = 0;
    // The handle passed in is const and cannot be updated by the call, so go on with result.
    virtual unsigned int rename(const ListItemHandle& handle, const char* newName, ListItemHandle& result) = 0;
    virtual unsigned int remove(const ListItemHandle& handle) = 0;
    virtual unsigned int itemType(const ListItemHandle& handle) const = 0;
    virtual std::string fileName(const ListItemHandle& handle) const = 0;
    virtual unsigned int dateTime(const ListItemHandle& handle, FILECACHE::FileAccessor::DateTime& out,
                                  bool local) const = 0;
    virtual unsigned int getInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* channels,
                                    unsigned int channelCount, JVariant& value, unsigned int factor) const = 0;
    // Not const, because clear lets the query reset the mark that it reports.
    virtual bool isDirty(const ListItemHandle& handle, unsigned int option, bool clear) = 0;
    virtual bool isValid(const ListItemHandle& handle) const = 0;
    virtual ListItemHandle item(unsigned int index) const = 0;
    // A literal 0 fits this overload and the index one equally well, so item(0) does not compile;
    // write item(0u).
    virtual ListItemHandle item(const char* name) const = 0;
    virtual unsigned int size() const = 0;
    virtual ListItemHandle lastFileItem() const = 0;
    virtual unsigned int refresh() = 0;
    virtual unsigned int cyclicCheck(unsigned int option) = 0;
};

} // namespace MMSFUNC

#endif

// One bank of library presets as its clients see it.
#ifndef MMSFUNC_MMSF_ILIBRARYLIST_H
#define MMSFUNC_MMSF_ILIBRARYLIST_H

#include <string>

#include "FileCache/FileAccessor.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "jlib/JVariant.h"

namespace MMSFUNC {

// Presets are named by handle, and a handle is to be used with the list that gave it. The list
// takes the place of the single item's interface, adding lookup, copying between banks and
// checking.
class ILibraryList {
public:
    virtual ~ILibraryList() {}
    // The two handles have different directions: outHandle is written by the call, while
    // overwriteHandle is const and only names an existing preset.
    virtual unsigned int store(ListItemHandle* outHandle, const ListItemHandle* overwriteHandle, const char* chType,
                               unsigned int chIndex, const char* title, const char* comment, const char* category,
                               const char* ownerName, unsigned int option, unsigned int factor) = 0;
    // Takes no filter, unlike ILibraryItemImpl::recall, so whichever recall safe applies has to
    // come from the list itself.
    virtual unsigned int recall(const ListItemHandle& handle, const char* chType, unsigned int chIndex,
                                const char* part, unsigned int factor) = 0;
    // Since recall is not handed a recall safe, this is how a client asks the list to renew its
    // cached one.
    virtual unsigned int refreshRecallSafeCache() = 0;
    // Pairs with endEditPrm around calls of the two setters below.
    virtual unsigned int beginEditPrm(const ListItemHandle& handle) = 0;
    virtual unsigned int endEditPrm(const ListItemHandle& handle) = 0;
    virtual unsigned int setInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* chIndices,
                                    unsigned int chCount, const JVariant& value, unsigned int option) = 0;
    virtual unsigned int setInfoStringPrm(const ListItemHandle& handle, const char* address,
                                          const unsigned int* chIndices, unsigned int chCount, const char* text,
                                          unsigned int option) = 0;
    // The source list is not const because a move changes it too. sourceHandle belongs to that
    // list, outHandle to this one.
    virtual unsigned int copy(ILibraryList& sourceList, const ListItemHandle& sourceHandle, ListItemHandle& outHandle,
                              bool move) = 0;
    virtual unsigned int remove(const ListItemHandle& handle) = 0;
    virtual std::string fileName(const ListItemHandle& handle) const = 0;
    virtual unsigned int dateTime(const ListItemHandle& handle, FILECACHE::FileAccessor::DateTime& out,
                                  bool local) const = 0;
    virtual unsigned int getInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* chIndices,
                                    unsigned int chCount, JVariant& out, unsigned int option) const = 0;
    virtual bool isDirty(const ListItemHandle& handle, unsigned int option, bool clear) = 0;
    virtual bool isValid(const ListItemHandle& handle) const = 0;
    virtual std::string currentDir() const = 0;
    virtual ListItemHandle item(unsigned int index) const = 0;
    virtual unsigned int size() const = 0;
    // Declared apart from size, and nothing in the interface promises that the two counts agree.
    virtual unsigned int itemNum() const = 0;
    virtual ListItemHandle lastLibraryItem() const = 0;
    virtual unsigned int refresh() = 0;
    virtual unsigned int cyclicCheck(unsigned int option) = 0;
    // Pairs with stopCheck.
    virtual unsigned int startCheck() = 0;
    virtual unsigned int stopCheck() = 0;
    virtual unsigned int clearAllItems() = 0;
    virtual bool isOperatable() const = 0;
};

} // namespace MMSFUNC

#endif

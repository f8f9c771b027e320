// The console family's preset file behind a LibraryItem.
#ifndef MMSFUNC_MMSF_ILIBRARYITEMIMPL_H
#define MMSFUNC_MMSF_ILIBRARYITEMIMPL_H

#include <string>

#include "FileCache/FileAccessor.h"
#include "jlib/JVariant.h"

namespace MMSFUNC {

class FieldCollection;
class RecallSafe;

// An owner can delete an implementation through this interface because the destructor is virtual.
// One object stands for one preset file, so no call here takes a list handle.
class ILibraryItemImpl {
public:
    virtual ~ILibraryItemImpl() {}
    virtual unsigned int initialize(FieldCollection& collection, const char* folder) = 0;
    virtual unsigned int store(const char* chType, unsigned int chIndex, const char* fileName, const char* title,
                               const char* comment, const char* category, const char* ownerName, unsigned int option,
                               unsigned int factor) = 0;
    // The filter is const here: a recall can read what to keep but not change it.
    virtual unsigned int recall(const char* chType, unsigned int chIndex, const char* part,
                                const RecallSafe* libraryFilter, unsigned int factor) = 0;
    virtual unsigned int importFromFile(const char* fileName, bool keepCache) = 0;
    // A copy of the name, which a later store or import cannot alter.
    virtual std::string fileName() const = 0;
    virtual unsigned int dateTime(FILECACHE::FileAccessor::DateTime& out, bool local) const = 0;
    virtual unsigned int getInfoPrm(const char* address, const unsigned int* chIndices, unsigned int chCount,
                                    JVariant& out, unsigned int option) const = 0;
    virtual unsigned int setInfoPrm(const char* address, const unsigned int* chIndices, unsigned int chCount,
                                    const JVariant& value, unsigned int option) = 0;
    virtual unsigned int setInfoStringPrm(const char* address, const unsigned int* chIndices, unsigned int chCount,
                                          const char* value, unsigned int option) = 0;
    // Separate from the two setters above, so a caller can make several changes and then ask for
    // one write.
    virtual unsigned int flushToFile(unsigned int option) = 0;
    virtual unsigned int removeFile() = 0;
    // Not const, because clear lets the query reset the mark.
    virtual bool isDirty(unsigned int option, bool clear) = 0;
    virtual bool isValid() const = 0;
    virtual bool isCurrentDataCached() const = 0;
    // Pairs with uncacheCurrentData; isCurrentDataCached tells which of the two states the item is
    // in.
    virtual unsigned int cacheCurrentData() = 0;
    virtual unsigned int uncacheCurrentData() = 0;
};

} // namespace MMSFUNC

#endif

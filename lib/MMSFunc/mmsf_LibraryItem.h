// One library preset file in a list: a thin owner of the console family's
// implementation that forwards every operation (0x80000000, false or an
// empty name while it has none).
#ifndef MMSFUNC_MMSF_LIBRARYITEM_H
#define MMSFUNC_MMSF_LIBRARYITEM_H

#include "MMSFunc/mmsf_ILibraryItemImpl.h"

namespace MMSFUNC {

class LibraryItem {
public:
    LibraryItem();
    virtual ~LibraryItem();

    // Once: creates the implementation and initialises it; 0 or 0x80000000.
    unsigned int initialize(FieldCollection& collection, const char* folder);
    unsigned int store(const char* chType, unsigned int chIndex, const char* fileName, const char* title,
                       const char* comment, const char* category, const char* ownerName, unsigned int option,
                       unsigned int factor);
    unsigned int recall(const char* chType, unsigned int chIndex, const char* part, const RecallSafe* libraryFilter,
                        unsigned int factor);
    unsigned int importFromFile(const char* fileName, bool keepCache);
    std::string fileName() const;
    unsigned int dateTime(FILECACHE::FileAccessor::DateTime& out, bool local) const;
    unsigned int getInfoPrm(const char* address, const unsigned int* chIndices, unsigned int chCount, JVariant& out,
                            unsigned int option) const;
    unsigned int setInfoPrm(const char* address, const unsigned int* chIndices, unsigned int chCount,
                            const JVariant& value, unsigned int option);
    unsigned int setInfoStringPrm(const char* address, const unsigned int* chIndices, unsigned int chCount,
                                  const char* value, unsigned int option);
    unsigned int flushToFile(unsigned int option);
    unsigned int removeFile();
    bool isDirty(unsigned int option, bool clear);
    bool isValid() const;
    bool isCurrentDataCached() const;
    unsigned int cacheCurrentData();
    unsigned int uncacheCurrentData();

    LibraryItem(const LibraryItem&) = delete;
    LibraryItem& operator=(const LibraryItem&) = delete;

private:
    ILibraryItemImpl* m_Impl;
};

} // namespace MMSFUNC

#endif

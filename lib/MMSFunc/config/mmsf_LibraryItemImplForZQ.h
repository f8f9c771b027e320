// One library preset of the console family: a stored channel entry with
// its information parameters in a ".zqp" file (container type "Preset").
#ifndef MMSFUNC_CONFIG_MMSF_LIBRARYITEMIMPLFORZQ_H
#define MMSFUNC_CONFIG_MMSF_LIBRARYITEMIMPLFORZQ_H

#include <string>

#include "MMSFunc/config/mmsf_ChLibraryContentsImplForZQ.h"
#include "MMSFunc/mmsf_ILibraryItemImpl.h"

namespace MMSFUNC {

// A forward declaration is enough because infoFactory() only returns a reference; code that uses
// the factory needs its full definition.
class FieldFactory;

class LibraryItemImplForZQ : public ILibraryItemImpl, public ChLibraryContentsImplForZQ {
public:
    // The addresses are declared here without values, so each needs one definition in a source
    // file. They are C strings: compare their text, since == would compare pointers.
    static const char* const ADDR_PRODUCTSERIESNAME;
    static const char* const ADDR_PRODUCTSUBNAME;
    static const char* const ADDR_INCLUDED_CHNUM;
    static const char* const ADDR_CHTYPE;
    static const char* const ADDR_CH;
    static const char* const ADDR_PROTECT;
    static const char* const ADDR_TITLE;
    static const char* const ADDR_COMMENT;
    static const char* const ADDR_OWNERNAME;
    static const char* const ADDR_CATEGORY;
    static const char* const ADDR_NAME;
    static const char* const ADDR_COLOR;
    static const char* const ADDR_ICON;
    static const char* const ADDR_RATING;
    // The fixed underlying type keeps these constants unsigned, so they mix with unsigned sizes
    // and counters without sign conversions.
    enum : unsigned int { BLOCK_OPTION_SIZE = 8, FLUSH_ATTEMPTS = 5, FLUSH_RETRY_MS = 100 };

    LibraryItemImplForZQ();
    ~LibraryItemImplForZQ() override;

    unsigned int initialize(FieldCollection& collection, const char* folder) override;
    unsigned int store(const char* chTypeName, unsigned int id, const char* fileName, const char* title,
                       const char* comment, const char* category, const char* ownerName, unsigned int subscriber,
                       unsigned int) override;
    unsigned int recall(const char* chTypeName, unsigned int id, const char* libType, const RecallSafe* recallSafe,
                        unsigned int passThrough) override;
    unsigned int importFromFile(const char* fileName, bool keepCache) override;
    // Returns a copy, so a caller's string does not change when m_FileName does.
    std::string fileName() const override { return m_FileName; }
    unsigned int dateTime(FILECACHE::FileAccessor::DateTime& out, bool local) const override;
    unsigned int getInfoPrm(const char* address, const unsigned int* channels, unsigned int count, JVariant& value,
                            unsigned int subscriber) const override;
    unsigned int setInfoPrm(const char* address, const unsigned int* channels, unsigned int count,
                            const JVariant& value, unsigned int subscriber) override;
    unsigned int setInfoStringPrm(const char* address, const unsigned int* channels, unsigned int count,
                                  const char* text, unsigned int subscriber) override;
    // The dirty mark stays when no attempt could write the file.
    unsigned int flushToFile(unsigned int) override;
    unsigned int removeFile() override;
    // Not const, unlike isValid() and isCurrentDataCached(), so it cannot be called on a const
    // item.
    bool isDirty(unsigned int, bool clear) override;
    // Tests only the collection pointer; it says nothing about m_InfoField, the file or the dirty
    // mark.
    bool isValid() const override { return m_FieldCollection != nullptr; }
    bool isCurrentDataCached() const override;
    unsigned int cacheCurrentData() override;
    unsigned int uncacheCurrentData() override;

    bool isProtected() const;
    unsigned int setLastRecallLibraryTitle(const char* chTypeName, unsigned int id);
    unsigned int readFile(const char* fileName);
    unsigned int writeFile(const char* fileName);
    unsigned int removeFile(const char* fileName);
    static bool isProtectAddress(const char* address);
    // Static, so no item state takes part in the conversion. The caller owns the buffer and passes
    // its size; blockOptionToTargetCh() goes the other way and fills the module from the bytes.
    static unsigned int targetChToBlockOption(unsigned char* buffer, unsigned int size,
                                              const TavrinModuleInfo& module);
    static unsigned int blockOptionToTargetCh(TavrinModuleInfo& module, const unsigned char* option,
                                              unsigned int size);

    static ILibraryItemImpl* make();

private:
    // A copy would share the raw m_Folder and m_InfoField pointers and carry its own dirty mark
    // for the same file name, so copying is ruled out.
    LibraryItemImplForZQ(const LibraryItemImplForZQ&) = delete;
    LibraryItemImplForZQ& operator=(const LibraryItemImplForZQ&) = delete;

    static FieldFactory& infoFactory();
    // Takes the arguments of store() except its last, unnamed one.
    unsigned int storeCore(const char* chTypeName, unsigned int id, const char* fileName, const char* title,
                           const char* comment, const char* category, const char* ownerName,
                           unsigned int subscriber);
    // The template has no body in this header, so it can be instantiated only where its definition
    // is visible. The callable's type is deduced from the argument and taken by value.
    template <class Write>
    unsigned int copyInfo(unsigned int fieldIndex, const char* address, const unsigned int* channels,
                          unsigned int count, const char* infoAddr, Write write);
    unsigned int copyInfoToMMS(unsigned int fieldIndex, const char* address, const unsigned int* channels,
                               unsigned int count, const char* infoAddr);
    unsigned int copyInfoToCache(FieldCache& cache, unsigned int fieldIndex, const char* address,
                                 const unsigned int* channels, unsigned int count, const char* infoAddr);
    std::string fullPath(const char* fileName) const;

    // A pointer and not a copy, so the text it points to must stay alive for as long as the item
    // uses it. This and the other raw members have no initializer here, so the constructor has to
    // set them.
    const char* m_Folder;
    std::string m_FileName;
    MMS::IField* m_InfoField;
    bool m_Dirty;
};

} // namespace MMSFUNC

#endif

// One library bank as the library page shows it: the presets whose channel
// type and category pass the page's filters, the library operations the
// page and its pop-ups call, and the text tables of channel types,
// categories and library kinds.
#ifndef TAVRINGUI_SCENE_LIBRARYITEMCACHELIST_H
#define TAVRINGUI_SCENE_LIBRARYITEMCACHELIST_H

#include "TavrinGUI/Scene/ItemCacheList.h"
#include "TavrinGUI/Scene/ItemCacheRecords.h"

namespace MMSFUNC {
class ILibraryList;
}

namespace TAVRIN {

class LibraryItemCacheList : public ItemCacheListT<LibraryItemCache> {
public:
    typedef LibraryItemCache::ChTypeEnum ChTypeEnum;
    typedef LibraryItemCache::CategoryEnum CategoryEnum;
    typedef LibraryItemCache::RatingEnum RatingEnum;
    typedef LibraryItemCache::LibTypeEnum LibTypeEnum;

    enum Bank : int { BANK_A = 0, BANK_B = 1 };
    enum ChannelKindEnum : int { KIND_INPUT = 0, KIND_OUTPUT = 1, KIND_FXRTN = 2, KIND_GROUP = 3, KIND_INVALID = 4 };
    enum SortKey : unsigned int { SORT_TITLE = 1, SORT_COMMENT = 2, SORT_TIMESTAMP = 3, SORT_RATING = 4, SORT_LOCK = 5 };

    struct ChTypeFilterInfo {
        bool types[LibraryItemCache::CHTYPE_COUNT];
    };

    static constexpr unsigned int LibraryMaxCount = 1000;
    static constexpr unsigned int RESULT_BAD_ARGUMENT = 0x80000001u;
    static constexpr unsigned int RESULT_PROTECTED = 0x80000002u;
    static constexpr unsigned int RESULT_LIST_FAILED = 0x80000003u;

    static const char* const pIconNameDynamic;
    static const char* const pIconNameMedia1;
    static const char* const pIconNameBlank;
    static const char* const pIconNameMonitor;
    static const char* const pIconNamePA;
    static const char* const pIconNameSubLow;
    static const char* const pIconNameFx;
    static const char* const pIconNameSpeaker;

    LibraryItemCacheList(unsigned int count, DateTypeEnum dateType, TimeTypeEnum timeType);

    Bank bank() const { return m_bank; }
    int setBank(Bank bank);
    int setChKind(ChannelKindEnum kind);
    ChannelKindEnum chKind() const { return m_chKind; }
    int setFilterCategory(CategoryEnum category);
    CategoryEnum filterCategory() const { return m_filter; }
    unsigned int getChTypeTotalData() const { return m_chTypeTotal; }
    unsigned int getTotalData() const { return m_total; }
    unsigned int sortHistoryMax() const override { return 5; }
    int sortCore(unsigned int key, bool reverse, const LibraryItemCache& a, const LibraryItemCache& b,
                 bool primary) const override;
    unsigned int getSortModeEnum() const;

    unsigned int reload(MMSFUNC::ListItemHandle& handle, const ChTypeFilterInfo* filter, bool secondInput);
    unsigned int changeProtect(unsigned int index, bool protect);
    unsigned int changeRating(unsigned int index, RatingEnum rating);
    unsigned int recall(unsigned int index, ChTypeEnum type, unsigned int channel, LibTypeEnum libType,
                        unsigned int further);
    unsigned int remove(unsigned int index);

    static ChTypeEnum textToChType(const char* text);
    static const char* chTypeToText(ChTypeEnum type);
    static LibTypeEnum textToLibType(const char* text);
    static const char* libTypeToText(LibTypeEnum type);
    static JVariant getDefaultIconName(ChTypeEnum type);
    static CategoryEnum textToCategory(const char* text, ChTypeEnum type);
    static const char* categoryToMenuText(CategoryEnum category);
    static const char* categoryToText(CategoryEnum category);
    static JVariant categoryToJVariantText(CategoryEnum category);
    static bool isValidCategory(CategoryEnum filter, CategoryEnum category);
    static ChannelKindEnum getChannelKind(int chCategory);
    static unsigned int cnvBankToCategory(Bank bank) { return bank == BANK_A ? 0u : 1u; }
    static JVariant makeUniqueID(const std::string& fileName);
    static JVariant makeUniqueID(const LibraryItemCache& item);
    static MMSFUNC::ILibraryList* getLibraryList(Bank bank);

    static unsigned int store(Bank bank, const MMSFUNC::ListItemHandle& target, ChTypeEnum type, unsigned int channel,
                              const char* title, const char* comment, const char* category, RatingEnum rating);
    static unsigned int storeAs(Bank bank, ChTypeEnum type, unsigned int channel, const char* title,
                                const char* comment, const char* category);
    static unsigned int recall(Bank bank, const MMSFUNC::ListItemHandle& handle, ChTypeEnum type, unsigned int channel,
                               LibTypeEnum libType, unsigned int further);
    // Whether the bank's entry is locked now (false when it cannot be read):
    // a row may have been read before it was locked elsewhere.
    static bool isProtected(Bank bank, const MMSFUNC::ListItemHandle& handle);
    static unsigned int remove(MMSFUNC::ILibraryList* list, const MMSFUNC::ListItemHandle& handle);
    static unsigned int remove(Bank bank, const MMSFUNC::ListItemHandle& handle);
    static unsigned int changeTitleComment(Bank bank, const MMSFUNC::ListItemHandle& handle, const char* title,
                                           const char* comment, const char* category);
    static unsigned int changeRating(Bank bank, const MMSFUNC::ListItemHandle& handle, RatingEnum rating);

protected:
    // The information of one entry and its time stamp, each read made even
    // when an earlier one failed; the results of all reads or-ed together.
    // The texts go into the entry, the rest into the values given.
    static unsigned int readInfo(MMSFUNC::ILibraryList& list, LibraryItemCache& item, JVariant& chType,
                                 JVariant& channel, JVariant& category, JVariant& rating, JVariant& protect);
    // One information value written in an edit of its own.
    static unsigned int writeInfo(MMSFUNC::ILibraryList& list, const MMSFUNC::ListItemHandle& handle,
                                  const char* address, const JVariant& value);

private:
    bool passesChannel(MMSFUNC::ILibraryList& list, const MMSFUNC::ListItemHandle& entry, ChTypeEnum type,
                       bool secondInput) const;

    Bank m_bank;
    ChannelKindEnum m_chKind;
    CategoryEnum m_filter;
    unsigned int m_chTypeTotal;
    unsigned int m_total;
};

}  // namespace TAVRIN

#endif

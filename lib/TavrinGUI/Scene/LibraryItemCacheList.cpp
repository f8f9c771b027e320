/*
 * Turns one bank of a library list into rows and carries out the page's operations on its entries.
 * The setters only record values; reload() then reads the entries, applies the filters and
 * rebuilds rows and totals. Calls by row index take the handle from the row and the list from
 * m_bank, so a change of bank needs a reload() before them. The static operations work without
 * rows. Tables at the top translate between stored texts and enums for both paths.
 */
#include "TavrinGUI/Scene/LibraryItemCacheList.h"

#include <QString>

#include <cstring>

#include "MMSFunc/config/mmsf_ChLibraryContentsImplForZQ.h"
#include "MMSFunc/mmsf_ILibraryList.h"
#include "MMSFunc/mmsf_LibraryList.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Scene/ItemCacheSources.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/Scene/ScenePrivate.h"

namespace TAVRIN {

namespace {

// The list's own code for a refused write to a protected entry; changeTitleComment() translates it
// to RESULT_PROTECTED.
const unsigned int kListRefusedProtected = 0x80000007u;

// Null equals nothing, not even another null, so a missing text never matches a table row.
bool same(const char* a, const char* b)
{
    return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

// The text is held through the address of the library layer's pointer and read at lookup time, so
// the table does not depend on that pointer being set before the table is built.
struct ChTypeRow {
    const char* const* text;
    const char* icon;
};

// Indexed by ChTypeEnum; the texts are the library layer's own.
const ChTypeRow kChTypes[LibraryItemCache::CHTYPE_COUNT] = {
    {&MMSFUNC::CHTYPE_CH, "DynamicMic"}, {&MMSFUNC::CHTYPE_STIN, "Media1"},  {&MMSFUNC::CHTYPE_DCA, "Blank"},
    {&MMSFUNC::CHTYPE_GROUP, "Blank"},   {&MMSFUNC::CHTYPE_MIX, "Monitor"},  {&MMSFUNC::CHTYPE_STMIX, "Monitor"},
    {&MMSFUNC::CHTYPE_STEREO, "Foh"},    {&MMSFUNC::CHTYPE_MONO, "SubWoofer"}, {&MMSFUNC::CHTYPE_FXRTN, "Effect"},
    {&MMSFUNC::CHTYPE_FX, nullptr},      {&MMSFUNC::CHTYPE_INSFX, nullptr},  {&MMSFUNC::CHTYPE_MATRIX, "Speaker"},
};

// Indexed by LibTypeEnum: textToLibType() casts the position to the enum and libTypeToText() does
// the reverse, so the order here must follow the enum.
const char* const* const kLibTypes[] = {
    &MMSFUNC::LIBTYPE_CHALL, &MMSFUNC::LIBTYPE_EQ,  &MMSFUNC::LIBTYPE_GATE, &MMSFUNC::LIBTYPE_COMP,  &MMSFUNC::LIBTYPE_LEVELER,
    &MMSFUNC::LIBTYPE_DUCKER, &MMSFUNC::LIBTYPE_GEQ, &MMSFUNC::LIBTYPE_FX,  &MMSFUNC::LIBTYPE_DELAY,
};

// The menu text is for display, the stored text is what an entry holds in Info/Category. They
// differ for CATEGORY_FXRTN, "FX RTN" against "FXRTN", so the two must not be interchanged.
struct CategoryRow {
    LibraryItemCache::CategoryEnum value;
    const char* menu;
    const char* stored;
};

// "All" and "Others" occur in more than one group, so a stored text names a category only together
// with the channel type.
const CategoryRow kInstrument[] = {
    {LibraryItemCache::CATEGORY_INST_ALL, "All", "All"},       {LibraryItemCache::CATEGORY_VOCAL, "Vocal", "Vocal"},
    {LibraryItemCache::CATEGORY_DRUMS, "Drums", "Drums"},      {LibraryItemCache::CATEGORY_GUITARS, "Guitars", "Guitars"},
    {LibraryItemCache::CATEGORY_KEYS, "Keys", "Keys"},         {LibraryItemCache::CATEGORY_HORNS, "Horns", "Horns"},
    {LibraryItemCache::CATEGORY_STRINGS, "Strings", "Strings"}, {LibraryItemCache::CATEGORY_SPOKEN, "Spoken", "Spoken"},
    {LibraryItemCache::CATEGORY_INST_OTHERS, "Others", "Others"},
};
const CategoryRow kOutput[] = {
    {LibraryItemCache::CATEGORY_OUT_ALL, "All", "All"},
    {LibraryItemCache::CATEGORY_OUTPUT, "Output", "Output"},
    {LibraryItemCache::CATEGORY_OUT_OTHERS, "Others", "Others"},
};
const CategoryRow kFxReturn[] = {
    {LibraryItemCache::CATEGORY_FXRTN_ALL, "All", "All"},
    {LibraryItemCache::CATEGORY_FXRTN, "FX RTN", "FXRTN"},
};

// The fallback is the category given to an entry whose stored text matches no row of its group.
// For effect returns that is CATEGORY_FXRTN itself; the other two groups have a separate unknown
// value.
struct CategoryGroup {
    const CategoryRow* rows;
    unsigned int count;
    LibraryItemCache::CategoryEnum fallback;
};

const CategoryGroup kGroups[] = {
    {kInstrument, sizeof(kInstrument) / sizeof(kInstrument[0]), LibraryItemCache::CATEGORY_INST_UNKNOWN},
    {kOutput, sizeof(kOutput) / sizeof(kOutput[0]), LibraryItemCache::CATEGORY_OUT_UNKNOWN},
    {kFxReturn, sizeof(kFxReturn) / sizeof(kFxReturn[0]), LibraryItemCache::CATEGORY_FXRTN},
};

// The category group of a channel type; null for types without one.
const CategoryGroup* groupOf(LibraryItemCache::ChTypeEnum type)
{
    // The returned addresses are positions in kGroups, so reordering that table means changing the
    // indexes here. Types that reach the default, such as CHTYPE_FX and CHTYPE_INSFX, end up as
    // CATEGORY_NO_GROUP in textToCategory().
    switch (type) {
    case LibraryItemCache::CHTYPE_CH:
    case LibraryItemCache::CHTYPE_STIN:
    case LibraryItemCache::CHTYPE_DCA:
    case LibraryItemCache::CHTYPE_GRP:
        return &kGroups[0];
    case LibraryItemCache::CHTYPE_MX:
    case LibraryItemCache::CHTYPE_MXST:
    case LibraryItemCache::CHTYPE_ST:
    case LibraryItemCache::CHTYPE_MONO:
    case LibraryItemCache::CHTYPE_MTX:
        return &kGroups[1];
    case LibraryItemCache::CHTYPE_FXRN:
        return &kGroups[2];
    default:
        return nullptr;
    }
}

// Searches by value across all groups, so no channel type is needed here, unlike the search by
// text. The unknown values and CATEGORY_NO_GROUP have no row and give null.
const CategoryRow* findCategory(LibraryItemCache::CategoryEnum category)
{
    for (const CategoryGroup& group : kGroups) {
        for (unsigned int i = 0; i < group.count; ++i) {
            if (group.rows[i].value == category) {
                return &group.rows[i];
            }
        }
    }
    return nullptr;
}

// Stands for a category without a row, both in menus and as the filter text in reload().
const char kNoCategory[] = "----";

// Null becomes an empty text, so callers get a string value in either case.
JVariant libraryText(const char* value)
{
    return JVariant(value != nullptr ? value : "", JVariant::kMaxStringBlock);
}

}  // namespace

// These names repeat the icon strings in kChTypes; a renamed icon has to be changed in both
// places.
const char* const LibraryItemCacheList::pIconNameDynamic = "DynamicMic";
const char* const LibraryItemCacheList::pIconNameMedia1 = "Media1";
const char* const LibraryItemCacheList::pIconNameBlank = "Blank";
const char* const LibraryItemCacheList::pIconNameMonitor = "Monitor";
const char* const LibraryItemCacheList::pIconNamePA = "Foh";
const char* const LibraryItemCacheList::pIconNameSubLow = "SubWoofer";
const char* const LibraryItemCacheList::pIconNameFx = "Effect";
const char* const LibraryItemCacheList::pIconNameSpeaker = "Speaker";

// With CATEGORY_NO_GROUP as the filter, reload() admits just the entries whose channel type has no
// category group, so a page that wants others sets a filter first.
LibraryItemCacheList::LibraryItemCacheList(unsigned int count, DateTypeEnum dateType, TimeTypeEnum timeType)
    : ItemCacheListT<LibraryItemCache>(count, dateType, timeType),
      m_bank(BANK_A),
      m_chKind(KIND_INPUT),
      m_filter(LibraryItemCache::CATEGORY_NO_GROUP),
      m_chTypeTotal(0),
      m_total(0)
{
}

int LibraryItemCacheList::setBank(Bank bank)
{
    m_bank = bank;
    return 0;
}

int LibraryItemCacheList::setChKind(ChannelKindEnum kind)
{
    m_chKind = kind;
    return 0;
}

int LibraryItemCacheList::setFilterCategory(CategoryEnum category)
{
    m_filter = category;
    return 0;
}

// Reversing swaps the two operands instead of negating the result, so equal items still give 0 in
// both directions.
int LibraryItemCacheList::sortCore(unsigned int key, bool reverse, const LibraryItemCache& first,
                                   const LibraryItemCache& second, bool primary) const
{
    const LibraryItemCache& a = reverse ? second : first;
    const LibraryItemCache& b = reverse ? first : second;
    switch (key) {
    case SORT_TITLE:
        return itemcache::compareTexts(a.title, b.title);
    case SORT_COMMENT:
        return itemcache::compareTexts(a.comment, b.comment);
    case SORT_TIMESTAMP:
        return itemcache::compareDateTimes(a.dateTime(), b.dateTime());
    case SORT_RATING:
        // As a secondary key the rating decides nothing: the items count as equal and the order is
        // left to the other keys. SORT_LOCK does the same.
        if (!primary) {
            return 0;
        }
        // The sign is the opposite of an ascending compare, which puts high ratings first. Ratings
        // 1 and 3 give 1 unreversed; with reverse, a is 3 and b is 1 and the result is -1.
        return static_cast<int>(a.rating) < static_cast<int>(b.rating)
                   ? 1
                   : (static_cast<int>(a.rating) > static_cast<int>(b.rating) ? -1 : 0);
    case SORT_LOCK:
        if (!primary) {
            return 0;
        }
        // Locked items come before unlocked ones, by the same inverted sign as for the rating.
        return static_cast<int>(a.protect) < static_cast<int>(b.protect)
                   ? 1
                   : (static_cast<int>(a.protect) > static_cast<int>(b.protect) ? -1 : 0);
    default:
        return 0;
    }
}

// Maps a sort key outside 1 to 5, such as 0, to SORT_TITLE, so callers can use the result as a
// SortKey without a check.
unsigned int LibraryItemCacheList::getSortModeEnum() const
{
    const unsigned int key = sortKey();
    return key >= SORT_TITLE && key <= SORT_LOCK ? key : static_cast<unsigned int>(SORT_TITLE);
}

// Only CHTYPE_CH entries are divided into two input sections; other types pass whatever
// secondInput says. An entry whose channel cannot be read is refused.
bool LibraryItemCacheList::passesChannel(MMSFUNC::ILibraryList& list, const MMSFUNC::ListItemHandle& entry,
                                         ChTypeEnum type, bool secondInput) const
{
    if (type != LibraryItemCache::CHTYPE_CH) {
        return true;
    }
    JVariant channel;
    if (failed(list.getInfoPrm(entry, "Info/Ch", nullptr, 0, channel, 0))) {
        return false;
    }
    // Channels count from 0 here: if getInputChNum() gives 32, channel 31 belongs to the first
    // section and channel 32 to the second.
    const bool second = channel.toUInt32() >= TavrinChInfo::getInputChNum();
    return second == secondInput;
}

// Works in two passes over the bank: the first looks for a new entry to report in handle, the
// second rebuilds the rows. The handle is cleared before any check, so it holds no old entry after
// a failure or when nothing new is found. With a null filter or no list, the rows and totals stay
// as they were.
unsigned int LibraryItemCacheList::reload(MMSFUNC::ListItemHandle& handle, const ChTypeFilterInfo* filter,
                                          bool secondInput)
{
    (void)handle.clear();
    if (filter == nullptr) {
        return RESULT_BAD_ARGUMENT;
    }
    MMSFUNC::ILibraryList* list = getLibraryList(m_bank);
    if (list == nullptr) {
        return RESULT_LIST_FAILED;
    }
    const unsigned int n = list->size();
    const char* filterText = categoryToText(m_filter);

    // The first entry the list did not hold at the last reload and that
    // the filters admit: after a store, the entry just made.
    for (unsigned int j = 0; j < n; ++j) {
        const MMSFUNC::ListItemHandle entry = list->item(j);
        if (!entry.isValid()) {
            continue;
        }
        // Compares by file name with the rows still held from the previous reload, which is why
        // this pass must run before clear(). When there are no rows yet, no entry is known and the
        // first admitted one is reported.
        bool known = false;
        for (const LibraryItemCache& item : *this) {
            if (item.handle.isValid() && item.handle.fileName() == entry.fileName()) {
                known = true;
                break;
            }
        }
        if (known) {
            continue;
        }
        JVariant typeText;
        JVariant categoryText;
        if (failed(list->getInfoPrm(entry, "Info/ChType", nullptr, 0, typeText, 0))) {
            continue;
        }
        const ChTypeEnum type = textToChType(typeText.toString());
        // The range test must come first, since an unknown type text gives CHTYPE_NONE and types
        // has only CHTYPE_COUNT elements. The category is read last, so entries already refused
        // cost no further read.
        if (type >= LibraryItemCache::CHTYPE_COUNT || !filter->types[type] ||
            !passesChannel(*list, entry, type, secondInput) ||
            failed(list->getInfoPrm(entry, "Info/Category", nullptr, 0, categoryText, 0))) {
            continue;
        }
        const char* stored = itemcache::textOf(categoryText);
        // Equal texts admit the entry at once, except "Others", which two groups share and which
        // needs the channel type. With the filter CATEGORY_OUT_OTHERS, a CHTYPE_CH entry storing
        // "Others" becomes CATEGORY_INST_OTHERS and is refused.
        if ((!same(filterText, "Others") && same(filterText, stored)) ||
            isValidCategory(m_filter, textToCategory(categoryText.toString(), type))) {
            handle = entry;
            break;
        }
    }

    // From here on the old rows are gone; nothing below may rely on them.
    clear();
    reserve(n);
    m_total = 0;
    m_chTypeTotal = 0;
    for (unsigned int j = 0; j < n; ++j) {
        LibraryItemCache item;
        item.handle = list->item(j);
        if (!item.handle.isValid()) {
            continue;
        }
        item.setUniqueID(makeUniqueID(item));
        JVariant typeText;
        JVariant channel;
        JVariant categoryText;
        JVariant rating;
        JVariant protect;
        // One failed read drops the entry from the rows and from both totals, so no row shows
        // partly read information.
        if (failed(readInfo(*list, item, typeText, channel, categoryText, rating, protect))) {
            continue;
        }
        item.chType = textToChType(typeText.toString());
        if (item.chType >= LibraryItemCache::CHTYPE_COUNT) {
            continue;
        }
        // The three counts narrow step by step. Of 10 readable entries with a known type, if 6
        // have an admitted type, 4 of those lie in the asked input section and 3 fit the category,
        // m_total is 10, m_chTypeTotal is 4 and there are 3 rows.
        ++m_total;
        if (!filter->types[item.chType]) {
            continue;
        }
        item.channel = channel.toUInt32();
        // The same division as in passesChannel(), made with the channel readInfo() has already
        // fetched; a change to one must be made in the other.
        if (item.chType == LibraryItemCache::CHTYPE_CH &&
            (item.channel >= TavrinChInfo::getInputChNum()) != secondInput) {
            continue;
        }
        ++m_chTypeTotal;
        item.category = textToCategory(categoryText.toString(), item.chType);
        // Only an entry that stores no icon gets the default of its channel type; a stored icon is
        // kept as it is.
        if (*itemcache::textOf(item.icon) == '\0') {
            item.icon = getDefaultIconName(item.chType);
        }
        if (!isValidCategory(m_filter, item.category)) {
            continue;
        }
        const int stars = rating.toInt32();
        // A stored value outside 0 to 3 is shown as no rating instead of being cast to an enum
        // value that does not exist: 5 becomes RATING_NONE.
        item.rating = stars >= 0 && stars <= 3 ? static_cast<RatingEnum>(stars) : LibraryItemCache::RATING_NONE;
        // Any non-zero value counts as protected and is reduced to 1, so that sortCore() sees all
        // locked items as equal.
        item.protect = protect.toUInt32() != 0 ? 1u : 0u;
        item.dateTimeText = dateTime(item.dateTime());
        item.setSelected(false);
        item.setOwnerList(static_cast<ItemCacheListT<LibraryItemCache>*>(this));
        push_back(item);
    }
    return 0;
}

// Or-ing the results mixes their codes, so the value is fit for failed() but not for comparison
// with a particular code.
unsigned int LibraryItemCacheList::readInfo(MMSFUNC::ILibraryList& list, LibraryItemCache& item, JVariant& chType,
                                            JVariant& channel, JVariant& category, JVariant& rating,
                                            JVariant& protect)
{
    unsigned int rc = list.getInfoPrm(item.handle, "Info/ChType", nullptr, 0, chType, 0);
    rc |= list.getInfoPrm(item.handle, "Info/Ch", nullptr, 0, channel, 0);
    rc |= list.getInfoPrm(item.handle, "Info/Title", nullptr, 0, item.title, 0);
    rc |= list.getInfoPrm(item.handle, "Info/Comment", nullptr, 0, item.comment, 0);
    rc |= list.getInfoPrm(item.handle, "Info/Category", nullptr, 0, category, 0);
    rc |= list.getInfoPrm(item.handle, "Info/Icon", nullptr, 0, item.icon, 0);
    rc |= list.getInfoPrm(item.handle, "Info/Color", nullptr, 0, item.color, 0);
    rc |= list.getInfoPrm(item.handle, "Info/Rating", nullptr, 0, rating, 0);
    rc |= list.getInfoPrm(item.handle, "Info/Protect", nullptr, 0, protect, 0);
    rc |= list.dateTime(item.handle, item.dateTime(), true);
    return rc;
}

unsigned int LibraryItemCacheList::writeInfo(MMSFUNC::ILibraryList& list, const MMSFUNC::ListItemHandle& handle,
                                             const char* address, const JVariant& value)
{
    if (failed(list.beginEditPrm(handle))) {
        return LibraryItemCacheList::RESULT_LIST_FAILED;
    }
    const unsigned int set = list.setInfoPrm(handle, address, nullptr, 0, value, 0);
    // The edit is closed even when the write failed, so a begun edit is not left open on the
    // entry. Both results are then checked, since either one can mean that the value was not
    // taken.
    const unsigned int ended = list.endEditPrm(handle);
    return failed(set) || failed(ended) ? LibraryItemCacheList::RESULT_LIST_FAILED : 0u;
}

// The three checks precede the write: index, list, then the handle of the row. The row and the
// entry change separately, the entry first.
unsigned int LibraryItemCacheList::changeProtect(unsigned int index, bool protect)
{
    if (index >= size()) {
        return RESULT_BAD_ARGUMENT;
    }
    MMSFUNC::ILibraryList* list = getLibraryList(m_bank);
    if (list == nullptr) {
        return RESULT_LIST_FAILED;
    }
    LibraryItemCache& item = (*this)[index];
    if (!item.handle.isValid()) {
        return RESULT_BAD_ARGUMENT;
    }
    const unsigned int rc = writeInfo(*list, item.handle, "Info/Protect", JVariant(static_cast<unsigned char>(protect)));
    // The row shows the new state only once the entry holds it.
    if (rc == 0 && list->isOperatable()) {
        item.protect = protect ? 1u : 0u;
    }
    return rc;
}

// The static overload checks the handle and writes the entry; the row follows only on success. A
// rating above RATING_HIGH is shown as RATING_NONE, matching the 0 that the overload writes for
// it.
unsigned int LibraryItemCacheList::changeRating(unsigned int index, RatingEnum rating)
{
    if (index >= size()) {
        return RESULT_BAD_ARGUMENT;
    }
    LibraryItemCache& item = (*this)[index];
    const unsigned int rc = changeRating(m_bank, item.handle, rating);
    if (rc == 0) {
        item.rating = rating <= LibraryItemCache::RATING_HIGH ? rating : LibraryItemCache::RATING_NONE;
    }
    return rc;
}

unsigned int LibraryItemCacheList::recall(unsigned int index, ChTypeEnum type, unsigned int channel,
                                          LibTypeEnum libType, unsigned int further)
{
    if (index >= size()) {
        return RESULT_BAD_ARGUMENT;
    }
    return recall(m_bank, (*this)[index].handle, type, channel, libType, further);
}

// Removes the entry from the bank but leaves the row in place; rows and totals are brought up to
// date by the next reload().
unsigned int LibraryItemCacheList::remove(unsigned int index)
{
    if (index >= size()) {
        return RESULT_BAD_ARGUMENT;
    }
    return remove(getLibraryList(m_bank), (*this)[index].handle);
}

// Needs an exact match, including case. Null or unknown text gives CHTYPE_NONE, which reload()
// recognises by its not being below CHTYPE_COUNT.
LibraryItemCache::ChTypeEnum LibraryItemCacheList::textToChType(const char* value)
{
    for (unsigned int i = 0; i < LibraryItemCache::CHTYPE_COUNT; ++i) {
        if (same(value, *kChTypes[i].text)) {
            return static_cast<ChTypeEnum>(i);
        }
    }
    return LibraryItemCache::CHTYPE_NONE;
}

// The inverse of textToChType(). A type outside the table gives an empty text, never null, so the
// result can be passed on to the list as it is.
const char* LibraryItemCacheList::chTypeToText(ChTypeEnum type)
{
    return type < LibraryItemCache::CHTYPE_COUNT ? *kChTypes[type].text : "";
}

LibraryItemCache::LibTypeEnum LibraryItemCacheList::textToLibType(const char* value)
{
    for (unsigned int i = 0; i < sizeof(kLibTypes) / sizeof(kLibTypes[0]); ++i) {
        if (same(value, *kLibTypes[i])) {
            return static_cast<LibTypeEnum>(i);
        }
    }
    // Reached for null as well as for unknown text, since same() refuses null.
    return LibraryItemCache::LIBTYPE_NONE;
}

const char* LibraryItemCacheList::libTypeToText(LibTypeEnum type)
{
    return type < sizeof(kLibTypes) / sizeof(kLibTypes[0]) ? *kLibTypes[type] : "";
}

// Types without an icon in the table, CHTYPE_FX and CHTYPE_INSFX, and types outside it give an
// empty text; a name that cannot be drawn gives "Blank" instead.
JVariant LibraryItemCacheList::getDefaultIconName(ChTypeEnum type)
{
    if (type >= LibraryItemCache::CHTYPE_COUNT || kChTypes[type].icon == nullptr) {
        return libraryText("");
    }
    // A name the icon set does not draw would leave the row without icon.
    const char* icon = kChTypes[type].icon;
    return libraryText(TavrinGUIHelper::chIconStem(QString::fromLatin1(icon)) != nullptr ? icon : pIconNameBlank);
}

// The channel type picks the group first, then the text is looked up in that group alone. "Others"
// gives CATEGORY_INST_OTHERS for CHTYPE_CH but CATEGORY_OUT_OTHERS for CHTYPE_MX, and "Drums" for
// CHTYPE_MX matches nothing and gives CATEGORY_OUT_UNKNOWN.
LibraryItemCache::CategoryEnum LibraryItemCacheList::textToCategory(const char* value, ChTypeEnum type)
{
    const CategoryGroup* group = groupOf(type);
    if (group == nullptr) {
        return LibraryItemCache::CATEGORY_NO_GROUP;
    }
    if (value != nullptr) {
        for (unsigned int i = 0; i < group->count; ++i) {
            if (same(value, group->rows[i].stored)) {
                return group->rows[i].value;
            }
        }
    }
    return group->fallback;
}

const char* LibraryItemCacheList::categoryToMenuText(CategoryEnum category)
{
    const CategoryRow* row = findCategory(category);
    return row != nullptr ? row->menu : kNoCategory;
}

// Gives the form that textToCategory() reads back, so this text, not the menu text, belongs in an
// entry.
const char* LibraryItemCacheList::categoryToText(CategoryEnum category)
{
    const CategoryRow* row = findCategory(category);
    return row != nullptr ? row->stored : kNoCategory;
}

JVariant LibraryItemCacheList::categoryToJVariantText(CategoryEnum category)
{
    return libraryText(categoryToText(category));
}

// Decides whether an entry's category passes the chosen filter. A filter that is not one of the
// three "All" values admits its own category and nothing else.
bool LibraryItemCacheList::isValidCategory(CategoryEnum filter, CategoryEnum category)
{
    if (filter == category) {
        return true;
    }
    // The ranges rest on the numeric values of CategoryEnum, so renumbering the enum changes what
    // the filters admit. With CATEGORY_INST_ALL, value 3 passes as an instrument and 12, an
    // output, does not.
    const unsigned int c = category;
    const bool instrument = c >= 1 && c <= 9;
    const bool output = c >= 11 && c <= 13;
    const bool fxReturn = c == LibraryItemCache::CATEGORY_FXRTN;
    switch (filter) {
    case LibraryItemCache::CATEGORY_INST_ALL:
        // Effect returns pass under each of the "All" filters, not just under their own.
        return instrument || fxReturn;
    case LibraryItemCache::CATEGORY_OUT_ALL:
        return output || fxReturn;
    case LibraryItemCache::CATEGORY_FXRTN_ALL:
        return instrument || output || fxReturn;
    default:
        return false;
    }
}

// Reduces a channel category to the page's kinds. KIND_GROUP is never a result here, and a
// category not listed gives KIND_INVALID.
LibraryItemCacheList::ChannelKindEnum LibraryItemCacheList::getChannelKind(int chCategory)
{
    switch (chCategory) {
    case TavrinChInfo::CHCAT_INPUT:
    case TavrinChInfo::CHCAT_INPUT_EXT:
    case TavrinChInfo::CHCAT_ST_IN:
        return KIND_INPUT;
    case TavrinChInfo::CHCAT_AUX:
    case TavrinChInfo::CHCAT_AUX_EXT:
    case TavrinChInfo::CHCAT_SUB:
    case TavrinChInfo::CHCAT_STEREO:
    case TavrinChInfo::CHCAT_MATRIX:
        return KIND_OUTPUT;
    case TavrinChInfo::CHCAT_FX_RTN:
        return KIND_FXRTN;
    default:
        return KIND_INVALID;
    }
}

// The file name is the identity of an entry, the same key by which reload() recognises entries it
// already holds.
JVariant LibraryItemCacheList::makeUniqueID(const std::string& fileName)
{
    return libraryText(fileName.c_str());
}

JVariant LibraryItemCacheList::makeUniqueID(const LibraryItemCache& item)
{
    // An invalid item gets an empty value and its handle is not asked for a name.
    return item.isValid() ? makeUniqueID(item.handle.fileName()) : JVariant();
}

MMSFUNC::ILibraryList* LibraryItemCacheList::getLibraryList(Bank bank)
{
    return itemcache::libraryListOf(static_cast<unsigned int>(bank));
}

// Stores in two steps: the list writes the entry and fills in its handle, then the rating goes in
// through an edit of its own. If only the second step fails, the result is RESULT_LIST_FAILED
// although the entry has already been stored.
unsigned int LibraryItemCacheList::store(Bank bank, const MMSFUNC::ListItemHandle& target, ChTypeEnum type,
                                         unsigned int channel, const char* title, const char* comment,
                                         const char* category, RatingEnum rating)
{
    if (title == nullptr || comment == nullptr || category == nullptr) {
        return RESULT_BAD_ARGUMENT;
    }
    MMSFUNC::ILibraryList* list = getLibraryList(bank);
    if (list == nullptr) {
        return RESULT_LIST_FAILED;
    }
    MMSFUNC::ListItemHandle stored;
    const unsigned int rc =
        list->store(&stored, &target, chTypeToText(type), channel, title, comment, category, nullptr, 0, 0);
    if (failed(rc)) {
        return RESULT_LIST_FAILED;
    }
    return failed(changeRating(bank, stored, rating)) ? RESULT_LIST_FAILED : 0u;
}

// Passes neither a target nor a place for the new handle, and writes no rating. The caller finds
// the entry made through the handle that the next reload() reports.
unsigned int LibraryItemCacheList::storeAs(Bank bank, ChTypeEnum type, unsigned int channel, const char* title,
                                           const char* comment, const char* category)
{
    if (title == nullptr || comment == nullptr || category == nullptr) {
        return RESULT_BAD_ARGUMENT;
    }
    MMSFUNC::ILibraryList* list = getLibraryList(bank);
    if (list == nullptr) {
        return RESULT_LIST_FAILED;
    }
    const unsigned int rc =
        list->store(nullptr, nullptr, chTypeToText(type), channel, title, comment, category, nullptr, 0, 0);
    return failed(rc) ? RESULT_LIST_FAILED : 0u;
}

// Translates both enums to the library layer's texts before the call. A missing list and a refused
// recall give the same result, so the caller cannot tell them apart.
unsigned int LibraryItemCacheList::recall(Bank bank, const MMSFUNC::ListItemHandle& handle, ChTypeEnum type,
                                          unsigned int channel, LibTypeEnum libType, unsigned int)
{
    MMSFUNC::ILibraryList* list = getLibraryList(bank);
    if (list == nullptr || failed(list->recall(handle, chTypeToText(type), channel, libTypeToText(libType), 0))) {
        return RESULT_LIST_FAILED;
    }
    return 0;
}

bool LibraryItemCacheList::isProtected(Bank bank, const MMSFUNC::ListItemHandle& handle)
{
    MMSFUNC::ILibraryList* list = getLibraryList(bank);
    return list != nullptr && MMSFUNC::isLockedEntry(*list, handle);
}

// Returns the list's own code unchanged, so callers may see values other than the RESULT constants
// and should test with failed() instead of comparing.
unsigned int LibraryItemCacheList::remove(MMSFUNC::ILibraryList* list, const MMSFUNC::ListItemHandle& handle)
{
    if (list == nullptr || !handle.isValid()) {
        return RESULT_LIST_FAILED;
    }
    return list->remove(handle);
}

unsigned int LibraryItemCacheList::remove(Bank bank, const MMSFUNC::ListItemHandle& handle)
{
    if (!handle.isValid()) {
        return RESULT_LIST_FAILED;
    }
    return remove(getLibraryList(bank), handle);
}

// Writes the three texts within a single edit, unlike writeInfo(), which opens one for each value.
// Empty texts are accepted, null ones are not.
unsigned int LibraryItemCacheList::changeTitleComment(Bank bank, const MMSFUNC::ListItemHandle& handle,
                                                      const char* title, const char* comment, const char* category)
{
    if (!handle.isValid() || title == nullptr || comment == nullptr || category == nullptr) {
        return RESULT_BAD_ARGUMENT;
    }
    MMSFUNC::ILibraryList* list = getLibraryList(bank);
    if (list == nullptr || failed(list->beginEditPrm(handle))) {
        return RESULT_LIST_FAILED;
    }
    unsigned int rc = list->setInfoStringPrm(handle, "Info/Title", nullptr, 0, title, 0);
    // Each write is made only if the one before succeeded, so rc keeps the code of the first
    // failure for the test for protection below.
    if (!failed(rc)) {
        rc = list->setInfoStringPrm(handle, "Info/Comment", nullptr, 0, comment, 0);
    }
    if (!failed(rc)) {
        rc = list->setInfoStringPrm(handle, "Info/Category", nullptr, 0, category, 0);
    }
    // Runs after a failed write too, because beginEditPrm() has succeeded by now and its edit must
    // be ended.
    const unsigned int ended = list->endEditPrm(handle);
    if (failed(rc)) {
        // A write failure takes precedence over a failed end. Only the protection code gets a
        // result of its own, which lets the caller tell a locked entry from other failures.
        return rc == kListRefusedProtected ? RESULT_PROTECTED : RESULT_LIST_FAILED;
    }
    return failed(ended) ? RESULT_LIST_FAILED : 0u;
}

unsigned int LibraryItemCacheList::changeRating(Bank bank, const MMSFUNC::ListItemHandle& handle, RatingEnum rating)
{
    if (!handle.isValid()) {
        return RESULT_BAD_ARGUMENT;
    }
    MMSFUNC::ILibraryList* list = getLibraryList(bank);
    if (list == nullptr) {
        return RESULT_LIST_FAILED;
    }
    // A rating above RATING_HIGH is written as 0 and not cut to the highest value, so reload()
    // later reads it as a valid number of stars.
    const unsigned char stars = rating <= LibraryItemCache::RATING_HIGH ? static_cast<unsigned char>(rating) : 0;
    return writeInfo(*list, handle, "Info/Rating", JVariant(stars));
}

}  // namespace TAVRIN

/*
 * Builds the entries of a library bank from its list and writes single texts back to that list.
 * reload walks the list by index, has setItemCache fill an entry for each valid handle and keeps
 * the entries that could be read. Edits go through changeText straight to the list and do not
 * themselves touch the cached entries.
 */
#include "FileManager/LibraryItemCacheListForManager.h"

#include <QDateTime>
#include <QString>

#include <cstring>

#include "MMSFunc/mmsf_ILibraryList.h"

namespace TAVRIN {

namespace {

bool libraryCacheFailed(unsigned int rc)
{
    return (rc & 0x80000000u) != 0;
}

}  // namespace

LibraryItemCacheListForManager::LibraryItemCacheListForManager(unsigned int count)
    : LibraryItemCacheList(count, DATE_MDY, TIME_24H)
{
}

LibraryItemCacheListForManager::~LibraryItemCacheListForManager() = default;

MMSFUNC::ILibraryList* LibraryItemCacheListForManager::getLibraryListPtr(Bank bank)
{
    return bank == BANK_A || bank == BANK_B ? getLibraryList(bank) : nullptr;
}

unsigned int LibraryItemCacheListForManager::reload(Bank bank)
{
    // Any bank other than BANK_A is read as BANK_B here, whereas getLibraryListPtr gives null for
    // an unknown one.
    MMSFUNC::ILibraryList* list = getLibraryList(bank == BANK_A ? BANK_A : BANK_B);
    if (list == nullptr) {
        return 0x80000000u;
    }
    const unsigned int n = list->size();
    // The old entries go only once a list has been found, which is what leaves them untouched on
    // failure.
    clear();
    reserve(n);
    for (unsigned int i = 0; i < n; ++i) {
        LibraryItemCache item;
        item.handle = list->item(i);
        if (!item.handle.isValid()) {
            continue;
        }
        // The ID is made before the information is read, when the handle is the one thing set on
        // the item here.
        item.setUniqueID(makeUniqueID(item));
        if (libraryCacheFailed(setItemCache(list, item))) {
            continue;
        }
        item.setSelected(false);
        item.setOwnerList(static_cast<ItemCacheListT<LibraryItemCache>*>(this));
        push_back(item);
    }
    return 0;
}

unsigned int LibraryItemCacheListForManager::setItemCache(MMSFUNC::ILibraryList* list, LibraryItemCache& item) const
{
    if (list == nullptr) {
        return 0x80000000u;
    }
    JVariant type, channel, category, rating, protect;
    if (libraryCacheFailed(readInfo(*list, item, type, channel, category, rating, protect))) {
        return 0x80000000u;
    }
    // The channel type must be known first: the category text is looked up within it, and the
    // default icon depends on it.
    item.chType = textToChType(type.toString());
    item.category = textToCategory(category.toString(), item.chType);
    const char* icon = item.icon.toString();
    if (icon == nullptr || *icon == '\0') {
        item.icon = getDefaultIconName(item.chType);
    }
    item.channel = channel.toUInt32();
    const int stars = rating.toInt32();
    // A rating outside 0 to 3, such as 4 or -1, is dropped and the item keeps the one it had.
    if (stars >= 0 && stars <= 3) {
        item.rating = static_cast<RatingEnum>(stars);
    }
    item.protect = protect.toInt32() != 0 ? 1u : 0u;
    const FILECACHE::FileAccessor::DateTime& t = item.dateTime();
    const QDateTime when(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
    // Gives text such as "03/09/2024 07:05:00", with month before day and a 24-hour clock.
    const QByteArray text = QStringLiteral("%0 %1")
                                .arg(when.date().toString(QStringLiteral("MM/dd/yyyy")))
                                .arg(when.time().toString(QStringLiteral("HH:mm:ss")))
                                .toUtf8();
    item.dateTimeText = JVariant(text.constData(), JVariant::kMaxStringBlock);
    return 0;
}

// Checks the arguments before looking for the list, so the code tells a bad handle or null text
// from a bank without a list; after that the result is that of the write. An empty text is not
// refused.
unsigned int LibraryItemCacheListForManager::changeText(Bank bank, const MMSFUNC::ListItemHandle& handle,
                                                        const char* address, const char* text)
{
    if (!handle.isValid() || text == nullptr) {
        return RESULT_BAD_ARGUMENT;
    }
    MMSFUNC::ILibraryList* list = getLibraryListPtr(bank);
    if (list == nullptr) {
        return RESULT_LIST_FAILED;
    }
    return writeInfo(*list, handle, address, JVariant(text, static_cast<unsigned int>(std::strlen(text))));
}

unsigned int LibraryItemCacheListForManager::changeIcon(Bank bank, const MMSFUNC::ListItemHandle& handle,
                                                        const char* name)
{
    return changeText(bank, handle, "Info/Icon", name);
}

unsigned int LibraryItemCacheListForManager::changeColor(Bank bank, const MMSFUNC::ListItemHandle& handle,
                                                         const char* name)
{
    return changeText(bank, handle, "Info/Color", name);
}

}  // namespace TAVRIN

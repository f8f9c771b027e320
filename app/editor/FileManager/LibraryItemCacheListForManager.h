// One library bank as the file manager lists it: every preset of the
// bank's list, in the list's order and without the console page's filters,
// and the icon and colour edits the manager's table offers.
#ifndef APP_EDITOR_FILEMANAGER_LIBRARYITEMCACHELISTFORMANAGER_H
#define APP_EDITOR_FILEMANAGER_LIBRARYITEMCACHELISTFORMANAGER_H

#include "TavrinGUI/Scene/LibraryItemCacheList.h"

namespace TAVRIN {

class LibraryItemCacheListForManager : public LibraryItemCacheList {
public:
    explicit LibraryItemCacheListForManager(unsigned int count = 0);
    ~LibraryItemCacheListForManager() override;

    using LibraryItemCacheList::reload;
    // Fills the entries from the bank's list; an entry whose information
    // cannot be read is left out. 0x80000000 without a list, the entries
    // then unchanged.
    unsigned int reload(Bank bank);
    // Reads one entry's information and time stamp from the list (every
    // read is made); 0x80000000 when one failed, what was read stays.
    unsigned int setItemCache(MMSFUNC::ILibraryList* list, LibraryItemCache& item) const;
    unsigned int changeIcon(Bank bank, const MMSFUNC::ListItemHandle& handle, const char* name);
    unsigned int changeColor(Bank bank, const MMSFUNC::ListItemHandle& handle, const char* name);

    // The list of bank 0 or 1; none for any other bank.
    static MMSFUNC::ILibraryList* getLibraryListPtr(Bank bank);

private:
    unsigned int changeText(Bank bank, const MMSFUNC::ListItemHandle& handle, const char* address, const char* text);
};

}  // namespace TAVRIN

#endif

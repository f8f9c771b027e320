/*
 * Builds the rows of one storage folder and carries out the file operations on them. reload()
 * reads the show-file list and splits its entries into the visible rows, which are the base
 * vector, and m_hidden. Operations that change files leave these records as they are, so the rows
 * show a change only after another reload(). The cached folder path is separate state, which
 * updateCurrentDir() refreshes after a folder change. m_mounted gates the non-static methods that
 * reach the medium, while the static ones check just their arguments and the list. sortCore()
 * supplies the comparisons for the base class's sort().
 */
#include "TavrinGUI/Scene/FileItemCacheList.h"

#include <cstring>

#include "MMSFunc/config/mmsf_SelectedItemLoaderForZQ.h"
#include "MMSFunc/mmsf_ExclusiveFileList.h"
#include "MMSFunc/mmsf_ProjectFile.h"
#include "TavrinCore/TavrinFileListFacade.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Scene/ScenePrivate.h"

namespace TAVRIN {

namespace {

// These are the show-file list's own type numbers. They differ from FileItemCache::TypeNum, where
// a folder is 0 and a project 1, so reload() translates them and they must not be cast.
const unsigned int kItemOther = 0;
const unsigned int kItemProject = 1;
const unsigned int kItemFolder = 2;

// Fetched anew for each operation and not kept in a member. The result can be null, so callers
// test it before use.
MMSFUNC::ExclusiveFileList* files()
{
    return TavrinFileListFacade::fileList();
}

JVariant text(const std::string& value)
{
    return JVariant(value.c_str(), JVariant::kMaxStringBlock);
}

bool isDotEntry(const std::string& name)
{
    return name == "." || name == "..";
}

// Callers name a project without its extension, so "show" becomes "show.zqf" here. Folders and
// other files must be given by their full name.
std::string nameOfType(const char* name, FileItemCache::TypeNum type)
{
    return type == FileItemCache::TYPE_PROJECT ? std::string(name) + ".zqf" : std::string(name);
}

// A linear scan that compares handles, not names. reload() uses it to tell entries it already had
// from new ones.
bool sameHandle(const std::vector<FileItemCache>& items, const MMSFUNC::ListItemHandle& handle)
{
    for (const FileItemCache& item : items) {
        if (item.handle == handle) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Only the last dot counts: "show.v2.zqf" gives "show.v2". reload() uses this to turn a project's
// file name into the name on display.
std::string ExtractPathWithoutExt(const std::string& path)
{
    const std::string::size_type dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

// The base vector starts with count default records, which stay until the first reload(). The list
// starts unmounted, so setMounted(true) has to come before reload() can fill it. The root folder
// is normalised once here, for isRootDir() to compare against.
FileItemCacheList::FileItemCacheList(QObject* owner, unsigned int count, DateTypeEnum dateType, TimeTypeEnum timeType)
    : QObject(owner),
      ItemCacheListT<FileItemCache>(count, dateType, timeType),
      m_currentDir("", 1),
      m_mounted(false),
      m_rootDir(formatPath(TavrinProductInfo::getInstance().storagePath()))
{
}

// A positive result puts the first item ahead. The base class calls this for each key in the sort
// history, newest first, until one gives a result other than 0.
int FileItemCacheList::sortCore(unsigned int key, bool reverse, const FileItemCache& first,
                                const FileItemCache& second, bool primary) const
{
    // With 0 for every pair no item goes before another, so rows left from before an unmount are
    // not ranked.
    if (!m_mounted) {
        return 0;
    }
    // Descending order swaps the operands and leaves the result's sign alone, so the compare
    // functions need to know only the ascending order.
    const FileItemCache& a = reverse ? second : first;
    const FileItemCache& b = reverse ? first : second;
    switch (key) {
    case SORT_TYPE:
        return compareByType(a, b);
    case SORT_NAME:
        return compareByName(a, b);
    case SORT_COMMENT:
        return compareByComment(a, b);
    case SORT_TIMESTAMP:
        return compareByTimestamp(a, b);
    case SORT_LOCK:
        // Lock state orders rows only as the newest key. As an older key in the history it gives 0
        // and leaves the tie to the keys before it.
        return primary ? compareByLock(a, b) : 0;
    default:
        return 0;
    }
}

// Without a sort history sortKey() gives 0, which is outside the enum, and the answer is then
// SORT_NAME.
unsigned int FileItemCacheList::getSortModeEnum() const
{
    const unsigned int key = sortKey();
    return key >= SORT_TYPE && key <= SORT_LOCK ? key : static_cast<unsigned int>(SORT_NAME);
}

// Asks the show-file list at each call, unlike currentDir(), which returns the cached path.
// Without a medium or a list the result is an empty text.
JVariant FileItemCacheList::actualCurrentDir() const
{
    MMSFUNC::ExclusiveFileList* list = files();
    if (!m_mounted || list == nullptr) {
        return text("");
    }
    return text(list->currentDir());
}

unsigned int FileItemCacheList::updateCurrentDir()
{
    m_currentDir = actualCurrentDir();
    return 0;
}

// Leaves m_currentDir and the rows untouched. updateCurrentDir() and reload() have to follow
// before currentDir(), isRootDir() and the rows describe the new folder.
unsigned int FileItemCacheList::changeCurrentDir(const char* path)
{
    if (!m_mounted || path == nullptr || files() == nullptr) {
        return kFail;
    }
    return failed(TavrinFileListFacade::chDir(path)) ? kFail : 0u;
}

// Compares the cached path, not the live one, so the answer is as old as the last
// updateCurrentDir(). The match is exact, byte for byte.
bool FileItemCacheList::isRootDir() const
{
    return m_mounted && m_rootDir == itemcache::textOf(m_currentDir);
}

bool FileItemCacheList::isCurrentDir(const char* name) const
{
    return m_mounted && name != nullptr && std::strcmp(name, ".") == 0;
}

bool FileItemCacheList::isParentDir(const char* name) const
{
    return m_mounted && name != nullptr && std::strcmp(name, "..") == 0;
}

// Rebuilds both lists and reports through newItem the first entry that neither of them held
// before. newItem is cleared first, so it stays empty when nothing is new. The rows come out in
// the show-file list's order and unselected; sort() is a separate step.
unsigned int FileItemCacheList::reload(MMSFUNC::ListItemHandle& newItem)
{
    (void)newItem.clear();
    MMSFUNC::ExclusiveFileList* list = files();
    // Without a list the old rows are kept, whereas an unmounted medium empties both lists below.
    // Both cases return kFail.
    if (list == nullptr) {
        return kFail;
    }
    if (!m_mounted) {
        clear();
        m_hidden.clear();
        return kFail;
    }
    const unsigned int n = list->size();
    // This search has to run before the lists are cleared, since it compares with their old
    // content. When both were empty, the first entry that passes the checks counts as new.
    for (unsigned int i = 0; i < n; ++i) {
        const MMSFUNC::ListItemHandle handle = list->item(i);
        if (!handle.isValid()) {
            continue;
        }
        const std::string name = list->fileName(handle);
        if (list->itemType(handle) == kItemFolder && (name.empty() || isDotEntry(name))) {
            continue;
        }
        if (!sameHandle(*this, handle) && !sameHandle(m_hidden, handle)) {
            newItem = handle;
            break;
        }
    }

    clear();
    m_hidden.clear();
    // n is an upper limit, because the loop skips some entries and moves others to m_hidden.
    reserve(n);
    for (unsigned int i = 0; i < n; ++i) {
        FileItemCache item;
        item.handle = list->item(i);
        if (!item.handle.isValid()) {
            continue;
        }
        item.setUniqueID(makeUniqueID(item.handle));
        (void)list->getInfoPrm(item.handle, MMSFUNC::ProjectFile::ADDR_COMMENT, nullptr, 0, item.comment, 0);
        (void)list->dateTime(item.handle, item.dateTime(), true);
        bool protect = false;
        // An entry whose attributes cannot be read appears in neither list.
        if (failed(list->getAttribute(item.handle, protect, item.hidden))) {
            continue;
        }
        item.protect = protect ? 1u : 0u;
        const std::string name = list->fileName(item.handle);
        if (name.empty()) {
            continue;
        }
        switch (list->itemType(item.handle)) {
        case kItemProject:
            item.type = FileItemCache::TYPE_PROJECT;
            break;
        case kItemFolder:
            if (isDotEntry(name)) {
                continue;
            }
            item.type = FileItemCache::TYPE_FOLDER;
            break;
        default:
            item.type = FileItemCache::TYPE_OTHER;
            break;
        }
        item.fileName = text(name);
        // fileName keeps the name as the medium has it, for lookups and loading, and name is the
        // one on display. A project "show.zqf" gets the name "show", while another file
        // "notes.txt" keeps its extension in both.
        item.name = text(item.type == FileItemCache::TYPE_PROJECT ? ExtractPathWithoutExt(name) : name);
        item.dateTimeText = dateTime(item.dateTime());
        item.setSelected(false);
        // A leading dot hides an entry even when its hidden attribute is not set. item.hidden
        // keeps the attribute's value, so the two cases stay distinguishable in m_hidden.
        if (item.hidden || isStartFromDot(name.c_str())) {
            m_hidden.push_back(item);
        } else {
            // compare() casts the owner pointer back to the ItemCacheListT base. QObject is the
            // first base of this class, so that base lies at another address than the object
            // itself, and the cast here is needed to store the matching pointer.
            item.setOwnerList(static_cast<ItemCacheListT<FileItemCache>*>(this));
            push_back(item);
        }
    }
    return 0;
}

// Searches the records of the last reload(), hidden ones included, and compares case-sensitively.
// The static overload asks the show-file list instead and ignores case. out is written only on a
// match.
bool FileItemCacheList::isExist(const char* name, FileItemCache::TypeNum type, FileItemCache& out) const
{
    if (name == nullptr) {
        return false;
    }
    const std::string wanted = nameOfType(name, type);
    // The cast picks the vector base, so that both lists have one pointer type and share the loop.
    // Visible rows are searched first.
    for (const std::vector<FileItemCache>* items : {static_cast<const std::vector<FileItemCache>*>(this), &m_hidden}) {
        for (const FileItemCache& item : *items) {
            if (wanted == itemcache::textOf(item.fileName)) {
                out = item;
                return true;
            }
        }
    }
    return false;
}

unsigned int FileItemCacheList::changeProtect(unsigned int index, bool protect)
{
    MMSFUNC::ExclusiveFileList* list = files();
    if (!m_mounted || index >= size() || list == nullptr || !(*this)[index].handle.isValid()) {
        return kFail;
    }
    const FileItemCache& item = (*this)[index];
    // setAttribute() takes both flags together, so the hidden flag is passed back as it was read.
    // The row's own protect value does not change here.
    return failed(list->setAttribute(item.handle, protect, item.hidden)) ? kFail : 0u;
}

unsigned int FileItemCacheList::load(unsigned int index, MMSFUNC::LoadItemSelectorForZQ* selector)
{
    if (!m_mounted || index >= size()) {
        return kFail;
    }
    return load((*this)[index], selector);
}

// The ID is the file name, extension included, so a renamed file has a different ID after the next
// reload(). A handle that is invalid or has no name gives a default JVariant.
JVariant FileItemCacheList::makeUniqueID(const MMSFUNC::ListItemHandle& handle)
{
    if (!handle.isValid() || handle.fileName().empty()) {
        return JVariant();
    }
    return text(handle.fileName());
}

JVariant FileItemCacheList::makeUniqueID(const FileItemCache& item)
{
    return makeUniqueID(item.handle);
}

// Tries the exact name first and scans the folder only if that fails, so an exact match wins over
// one that differs in case. With a null name or no list, out and isProtected are left untouched.
bool FileItemCacheList::isExist(const char* name, FileItemCache::TypeNum type, MMSFUNC::ListItemHandle& out,
                                bool* isProtected)
{
    MMSFUNC::ExclusiveFileList* list = files();
    if (name == nullptr || list == nullptr) {
        return false;
    }
    const std::string wanted = nameOfType(name, type);
    out = list->item(wanted.c_str());
    if (!out.isValid()) {
        // The media are FAT or exFAT: names that differ only in case are
        // one name there.
        const QString folded = QString::fromUtf8(wanted.c_str());
        const unsigned int count = list->size();
        // The loop ends at the first match, as out is then valid. A wanted "Show.zqf" finds
        // "SHOW.ZQF" here.
        for (unsigned int i = 0; i < count && !out.isValid(); ++i) {
            const MMSFUNC::ListItemHandle item = list->item(i);
            if (QString::compare(QString::fromUtf8(item.fileName().c_str()), folded, Qt::CaseInsensitive) == 0) {
                out = item;
            }
        }
    }
    // isProtected may be null, and it is written only when the name was found. It is set to false
    // first, to have a defined value before the attributes are read.
    if (out.isValid() && isProtected != nullptr) {
        *isProtected = false;
        bool hidden = false;
        (void)list->getAttribute(out, *isProtected, hidden);
    }
    return out.isValid();
}

bool FileItemCacheList::isStartFromDot(const char* value)
{
    return value != nullptr && value[0] == '.';
}

unsigned int FileItemCacheList::save(const char* name, const char* comment)
{
    return failed(TavrinFileListFacade::saveProjectFile(nullptr, name, comment, nullptr)) ? kFail : 0u;
}

// The handle serves only as a check; the file is addressed by name. For "show" the facade also
// gets "show.zqf" as its last argument, where save() passes null.
unsigned int FileItemCacheList::update(const MMSFUNC::ListItemHandle& handle, const char* name, const char* comment)
{
    if (!handle.isValid() || name == nullptr || comment == nullptr) {
        return kFail;
    }
    const std::string old = std::string(name) + ".zqf";
    return failed(TavrinFileListFacade::saveProjectFile(nullptr, name, comment, old.c_str())) ? kFail : 0u;
}

unsigned int FileItemCacheList::changeNameComment(const MMSFUNC::ListItemHandle& handle, const char* name,
                                                  const char* comment)
{
    MMSFUNC::ExclusiveFileList* list = files();
    // beginEditPrm() stands last in the condition, so an edit is opened only once the arguments
    // and the list have passed.
    if (!handle.isValid() || name == nullptr || comment == nullptr || list == nullptr ||
        failed(list->beginEditPrm(handle))) {
        return kFail;
    }
    const unsigned int set = list->setInfoPrm(handle, MMSFUNC::ProjectFile::ADDR_COMMENT, nullptr, 0,
                                              JVariant(comment, JVariant::kMaxStringBlock), 0);
    const std::string fileName = std::string(name) + ".zqf";
    // Runs even if setting the comment failed, so that the edit opened above is ended on this path
    // too. A failure of either step fails the whole call.
    const unsigned int ended = list->endEditPrm(handle, fileName.c_str());
    return failed(set) || failed(ended) ? kFail : 0u;
}

// The name is used as given: no ".zqf" is added, unlike in changeNameComment(). The list's own
// result code is returned, and the new handle is dropped.
unsigned int FileItemCacheList::rename(const MMSFUNC::ListItemHandle& handle, const char* name)
{
    MMSFUNC::ExclusiveFileList* list = files();
    if (list == nullptr || name == nullptr || name[0] == '\0') {
        return kFail;
    }
    MMSFUNC::ListItemHandle renamed;
    return list->rename(handle, name, renamed);
}

unsigned int FileItemCacheList::makeDir(const char* name)
{
    MMSFUNC::ExclusiveFileList* list = files();
    if (name == nullptr || name[0] == '\0' || list == nullptr) {
        return kFail;
    }
    return list->makeDir(name);
}

unsigned int FileItemCacheList::remove(const FileItemCache& item)
{
    MMSFUNC::ExclusiveFileList* list = files();
    if (list == nullptr || !item.handle.isValid()) {
        return kFail;
    }
    return failed(list->remove(item.handle)) ? kFail : 0u;
}

// Loads by file name with its extension, not by the displayed name. The facade's result is
// returned unchanged, so a failure may carry a code other than kFail.
unsigned int FileItemCacheList::load(const FileItemCache& item, MMSFUNC::LoadItemSelectorForZQ* selector)
{
    if (!item.handle.isValid()) {
        return kFail;
    }
    return TavrinFileListFacade::loadProjectFile(nullptr, itemcache::textOf(item.fileName), selector);
}

// Appends to parts without clearing it. Empty pieces are kept: "/a//b" split at "/" gives "", "a",
// "", "b". An empty separator gives the whole value as one piece, since a search for it would
// match at every position and never advance.
unsigned int FileItemCacheList::splitString(std::vector<std::string>& parts, const std::string& value,
                                            const std::string& separator)
{
    if (separator.empty()) {
        parts.push_back(value);
        return 0;
    }
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type found = value.find(separator, start);
        if (found == std::string::npos) {
            parts.push_back(value.substr(start));
            return 0;
        }
        parts.push_back(value.substr(start, found - start));
        start = found + separator.size();
    }
}

// Drops empty and "." parts, so "/a//./b/" becomes "/a/b". A ".." part is kept and not resolved. A
// path with no other parts, such as "/", gives an empty string.
std::string FileItemCacheList::formatPath(std::string path)
{
    std::vector<std::string> parts;
    (void)splitString(parts, path, "/");
    std::string result;
    bool any = false;
    for (const std::string& part : parts) {
        if (part.empty() || part == ".") {
            continue;
        }
        if (any) {
            result += "/";
        }
        result += part;
        any = true;
    }
    if (any && !path.empty() && path[0] == '/') {
        result.insert(0, "/");
    }
    return result;
}

// Turns strcmp's sign around to fit the sort, where positive means that a goes first: "a" against
// "b" gives 1. The order is by bytes, so "Z" comes before "a".
int FileItemCacheList::compareByJVariantStr(const JVariant& a, const JVariant& b) const
{
    const int order = std::strcmp(itemcache::textOf(a), itemcache::textOf(b));
    return order < 0 ? 1 : (order > 0 ? -1 : 0);
}

int FileItemCacheList::compareByUniqueID(const FileItemCache& a, const FileItemCache& b) const
{
    return compareByJVariantStr(a.uniqueID(), b.uniqueID());
}

int FileItemCacheList::compareByName(const FileItemCache& a, const FileItemCache& b) const
{
    return compareByJVariantStr(a.name, b.name);
}

int FileItemCacheList::compareByComment(const FileItemCache& a, const FileItemCache& b) const
{
    return compareByJVariantStr(a.comment, b.comment);
}

// Ascending by TypeNum value, which puts folders first, then projects, then other files.
// Renumbering that enum would change the order on screen.
int FileItemCacheList::compareByType(const FileItemCache& a, const FileItemCache& b) const
{
    return a.type < b.type ? 1 : (a.type > b.type ? -1 : 0);
}

int FileItemCacheList::compareByTimestamp(const FileItemCache& a, const FileItemCache& b) const
{
    return itemcache::compareDateTimes(a.dateTime(), b.dateTime());
}

// Unprotected files, with protect 0, come before protected ones in ascending order.
int FileItemCacheList::compareByLock(const FileItemCache& a, const FileItemCache& b) const
{
    return a.protect < b.protect ? 1 : (a.protect > b.protect ? -1 : 0);
}

}  // namespace TAVRIN

#include "MMSFunc/mmsf_FileList.h"

#include <cctype>
#include <cstring>
#include <new>

#include "FileCache/MBDFFileBlock.h"
#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/mmsf_ILibraryListObserver.h"
#include "MMSFunc/mmsf_Internal.h"
#include "MMSFunc/mmsf_ItemFileName.h"
#include "MMSFunc/mmsf_ProjectFile.h"
#include "fsw/fsw.h"

namespace MMSFUNC {

namespace {

const unsigned int kFull = 0x80000001u;

std::string lower(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The text after the last "."; none when there is no "." or it is the first character.
FILECACHE::FileAccessor::DateTime defaultDateTime()
{
    FILECACHE::FileAccessor::DateTime stamp;
    stamp.year = 2000;
    stamp.month = 1;
    stamp.day = 1;
    stamp.hour = 0;
    stamp.minute = 0;
    stamp.second = 0;
    return stamp;
}

} // namespace

const char* const FileList::PROJECT_EXTENSION = "zqf";

FileList::FileItem::FileItem()
    : type(ITEM_FILE), dateTime(defaultDateTime()), readOnly(false), hidden(false), projectFile(nullptr)
{
}

FileList::FileItem::~FileItem()
{
    delete projectFile;
}

unsigned int FileList::FileItem::set(ItemType itemType, const std::string& folder, const std::string& itemName,
                                     ProjectFile* project)
{
    if (itemType > ITEM_FOLDER) {
        return kFailure;
    }
    type = itemType;
    name = itemName;
    const std::string path = folder.empty() ? itemName : folder + "/" + itemName;
    if (project != nullptr) {
        (void)project->dateTime(dateTime, false);
        projectFile = project;
    } else if (failed(FILECACHE::FileAccessor::dateTime(path.c_str(), FILECACHE::FileAccessor::DATETIME_MODIFIED,
                                                        &dateTime, false))) {
        dateTime = defaultDateTime();
    }
    unsigned int attributes = 0;
    if (fsw_getAttribute(&attributes, path.c_str()) != 0) {
        return kFailure;
    }
    readOnly = (attributes & FSW_ATTR_READONLY) != 0;
    hidden = (attributes & kHiddenAttribute) != 0;
    return 0;
}

FileList::FileList() : m_Collection(nullptr), m_Dir(false), m_Observer(nullptr), m_ItemLimit(0), m_ShowHidden(false)
{
}

FileList::~FileList()
{
    if (m_Dir.isWatching()) {
        (void)m_Dir.stopWatching();
    }
    clearItems();
}

void FileList::clearItems()
{
    for (FileItem* item : m_Items) {
        delete item;
    }
    m_Items.clear();
}

unsigned int FileList::initialize(const char* name, FieldCollection& collection, const char* basePath,
                                  unsigned int itemLimit, bool showHidden, ILibraryListObserver* observer)
{
    if (basePath == nullptr || itemLimit == 0) {
        return kFailure;
    }
    m_Collection = &collection;
    m_ItemLimit = itemLimit;
    m_Observer = observer;
    m_ShowHidden = showHidden;
    (void)m_Dir.setName(name);
    (void)m_Dir.setBasePath(basePath, itemLimit + 100);
    (void)m_Dir.sort(true);
    (void)m_Dir.startWatching(this, false);
    m_Items.reserve(itemLimit);
    return refresh();
}

std::string FileList::currentDir() const
{
    return m_Dir.currentDir() != nullptr ? m_Dir.currentDir() : "";
}

unsigned int FileList::chDir(const char* path, bool flag)
{
    const unsigned int rc = m_Dir.chDir(path, flag);
    // The items follow the folder in the same step: a reader between the
    // two would take the old folder's files for the new one's.
    if (!failed(rc)) {
        rebuildItems();
    }
    return rc;
}

unsigned int FileList::makeDir(const char* name)
{
    if (itemNum() >= m_ItemLimit) {
        return kFull;
    }
    const unsigned int rc = m_Dir.makeDir(name);
    if (!failed(rc)) {
        (void)flushStorage();
    }
    return rc;
}

unsigned int FileList::removeDir(const char* name, bool recursive)
{
    const unsigned int rc = m_Dir.remove(name, recursive);
    if (!failed(rc)) {
        (void)flushStorage();
    }
    return rc;
}

ProjectFile* FileList::newProjectFile(const char* folder) const
{
    ProjectFile* project = new (std::nothrow) ProjectFile();
    if (project != nullptr && project->initialize(*m_Collection, folder) != 0) {
        delete project;
        return nullptr;
    }
    return project;
}

unsigned int FileList::saveProject(ListItemHandle* saved, const ListItemHandle* replaced, const char* name,
                                   const char* comment, const char* owner, volatile bool* stop,
                                   FILECACHE::IMBDFObserver* observer, unsigned int writeTag, unsigned int factor)
{
    if (m_Collection == nullptr || name == nullptr) {
        return kFailure;
    }
    std::string fileName = std::string(name) + "." + PROJECT_EXTENSION;
    // The replaced item stays (with its file) until the new file is complete.
    FileItem* old = replaced != nullptr ? findItem(*replaced) : nullptr;
    const bool sameName = old != nullptr && old->name == fileName;
    if (old == nullptr && itemNum() >= m_ItemLimit) {
        return kFull;
    }
    if (!sameName && correctFileName(fileName) != 0) {
        return kFailure;
    }
    (void)notifyLibraryAction(fileName.c_str(), LIBRARY_ACTION_STORE_BEGIN, factor);

    FileItem* item = new (std::nothrow) FileItem();
    ProjectFile* project = item != nullptr ? newProjectFile(currentDir().c_str()) : nullptr;
    if (project == nullptr ||
        project->pack(fileName.c_str(), comment, owner, stop, observer, writeTag, factor) != 0) {
        delete project;
        delete item;
        return kFailure;
    }
    (void)flushStorage();
    if (old != nullptr) {
        const unsigned int slot = replaced->index();
        if (!sameName && old->projectFile != nullptr) {
            (void)old->projectFile->removeFile();
        }
        delete old;
        m_Items[slot] = nullptr;
    }
    (void)item->set(ITEM_PROJECT, currentDir(), fileName, project);
    unsigned int index = 0;
    (void)addItem(item, &index);
    (void)m_LastItem.set(index, fileName);
    if (saved != nullptr) {
        *saved = m_LastItem;
    }
    (void)notifyLibraryAction(fileName.c_str(), LIBRARY_ACTION_STORE_END, factor);
    return 0;
}

unsigned int FileList::saveProject(const char* folder, const char* name, const char* comment, const char* owner,
                                   volatile bool* stop, FILECACHE::IMBDFObserver* observer, unsigned int writeTag,
                                   unsigned int factor)
{
    if (m_Collection == nullptr || name == nullptr) {
        return kFailure;
    }
    const std::string fileName = std::string(name) + "." + PROJECT_EXTENSION;
    ListItemHandle handle;
    (void)handle.set(0, fileName);
    if (m_Observer != nullptr) {
        (void)m_Observer->onFileListOperated(this, handle, LIBRARY_ACTION_STORE_BEGIN, factor);
    }
    ProjectFile project;
    if (project.initialize(*m_Collection, folder) != 0 ||
        project.pack(fileName.c_str(), comment, owner, stop, observer, writeTag, factor) != 0) {
        return kFailure;
    }
    (void)flushStorage();
    if (m_Observer != nullptr) {
        (void)m_Observer->onFileListOperated(this, handle, LIBRARY_ACTION_STORE_END, factor);
    }
    return 0;
}

unsigned int FileList::load(const ListItemHandle& handle, volatile bool* stop, LoadItemSelector* selector,
                            FILECACHE::IMBDFObserver* observer, unsigned int factor)
{
    FileItem* item = findItem(handle);
    if (item == nullptr) {
        return kFailure;
    }
    const std::string name = item->name;
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_RECALL_BEGIN, factor);
    unsigned int rc = kFailure;
    if (item->type == ITEM_PROJECT && item->projectFile != nullptr) {
        rc = item->projectFile->unpack(name.c_str(), stop, observer, selector, factor);
        if (rc == 0) {
            m_LastItem = handle;
        }
    }
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_RECALL_END, factor);
    return rc;
}

unsigned int FileList::load(const char* folder, const char* name, volatile bool* stop, LoadItemSelector* selector,
                            FILECACHE::IMBDFObserver* observer, unsigned int factor)
{
    if (m_Collection == nullptr || name == nullptr) {
        return kFailure;
    }
    ProjectFile project;
    (void)project.initialize(*m_Collection, folder);
    ListItemHandle handle;
    (void)handle.set(0, name);
    if (m_Observer != nullptr) {
        (void)m_Observer->onFileListOperated(this, handle, LIBRARY_ACTION_RECALL_BEGIN, factor);
    }
    const unsigned int rc = project.unpack(name, stop, observer, selector, factor);
    if (m_Observer != nullptr) {
        (void)m_Observer->onFileListOperated(this, handle, LIBRARY_ACTION_RECALL_END, factor);
    }
    return rc;
}

unsigned int FileList::beginEditPrm(const ListItemHandle& handle)
{
    const FileItem* item = findItem(handle);
    return item != nullptr && item->type == ITEM_PROJECT ? 0 : kFailure;
}

unsigned int FileList::endEditPrm(const ListItemHandle& handle, const char* name)
{
    FileItem* item = findItem(handle);
    if (item == nullptr || item->type != ITEM_PROJECT || item->projectFile == nullptr ||
        item->projectFile->flushToFile(name, 0) != 0) {
        return kFailure;
    }
    (void)flushStorage();
    return 0;
}

unsigned int FileList::setInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* channels,
                                  unsigned int channelCount, const JVariant& value, unsigned int factor)
{
    FileItem* item = address != nullptr ? findItem(handle) : nullptr;
    if (item == nullptr) {
        return kFailure;
    }
    unsigned int rc = kFailure;
    if (item->type == ITEM_PROJECT && item->projectFile != nullptr) {
        rc = item->projectFile->setInfoPrm(address, channels, channelCount, value, factor);
    }
    (void)notifyLibraryAction(item->name.c_str(), LIBRARY_ACTION_INFO_CHANGED, 0);
    return rc;
}

unsigned int FileList::setInfoStringPrm(const ListItemHandle& handle, const char* address,
                                        const unsigned int* channels, unsigned int channelCount, const char* text,
                                        unsigned int factor)
{
    JVariant value;
    if (failed(makeInfoText(value, text))) {
        return kFailure;
    }
    return setInfoPrm(handle, address, channels, channelCount, value, factor);
}

unsigned int FileList::setAttribute(const ListItemHandle& handle, bool readOnly, bool hidden)
{
    FileItem* item = findItem(handle);
    if (item == nullptr) {
        return kFailure;
    }
    const unsigned int attributes = (readOnly ? FSW_ATTR_READONLY : 0u) | (hidden ? kHiddenAttribute : 0u);
    if (fsw_setAttribute(attributes, getFullPath(item).c_str()) != 0) {
        return kFailure;
    }
    item->readOnly = readOnly;
    item->hidden = hidden;
    (void)notifyLibraryAction(handle.fileName().c_str(), LIBRARY_ACTION_LIST_CHANGED, 0);
    return 0;
}

unsigned int FileList::getAttribute(const ListItemHandle& handle, bool& readOnly, bool& hidden) const
{
    readOnly = false;
    hidden = false;
    const FileItem* item = findItem(handle);
    if (item == nullptr) {
        return kFailure;
    }
    readOnly = item->readOnly;
    hidden = item->hidden;
    return 0;
}

unsigned int FileList::copy(const char* fromFolder, const char* name, ListItemHandle& copied, bool move)
{
    if (name == nullptr) {
        return kFailure;
    }
    const std::string current = currentDir();
    const std::string source = fromFolder != nullptr ? fromFolder : current;
    const bool sameFolder = source == current;
    std::string target = name;
    if (move) {
        if (sameFolder) {
            return kFailure;
        }
    } else {
        if (itemNum() >= m_ItemLimit) {
            return kFull;
        }
        if (sameFolder && correctFileName(target) != 0) {
            return kFailure;
        }
    }
    // Through a temporary file: an entry of the target name is replaced only
    // by a complete copy.
    const std::string from = source + "/" + name;
    const std::string to = current + "/" + target;
    const std::string temporary = current + "/." + target + ".copying";
    if (fsw_copy(from.c_str(), temporary.c_str()) != 0 ||
        FILECACHE::FileAccessor::rename(temporary.c_str(), to.c_str()) != 0) {
        (void)FILECACHE::FileAccessor::remove(temporary.c_str(), false);
        return kFailure;
    }
    const int replaced = findIndex(target.c_str());
    if (replaced >= 0) {
        delete m_Items[static_cast<unsigned int>(replaced)];
        m_Items[static_cast<unsigned int>(replaced)] = nullptr;
    }
    if (move) {
        (void)FILECACHE::FileAccessor::remove(from.c_str(), false);
    }
    (void)flushStorage();
    (void)m_Dir.refresh();
    FILECACHE::VDir::iterator entry = m_Dir.find(FILECACHE::VDir::FIND_ANY, target.c_str());
    FileItem* item = entry != m_Dir.end() ? makeItem(*entry) : nullptr;
    if (item != nullptr) {
        unsigned int index = 0;
        (void)addItem(item, &index);
        (void)copied.set(index, target);
    }
    (void)notifyLibraryAction(target.c_str(), LIBRARY_ACTION_LIST_CHANGED, 0);
    return 0;
}

unsigned int FileList::rename(const ListItemHandle& handle, const char* newName, ListItemHandle& result)
{
    if (!handle.isValid() || newName == nullptr || findItem(handle) == nullptr) {
        return kFailure;
    }
    const unsigned int rc = m_Dir.rename(handle.fileName().c_str(), newName);
    if (failed(rc)) {
        return kFailure;
    }
    (void)result.set(handle.index(), newName);
    (void)notifyLibraryAction(handle.fileName().c_str(), LIBRARY_ACTION_LIST_CHANGED, 0);
    return rc;
}

unsigned int FileList::remove(const ListItemHandle& handle)
{
    FileItem* item = handle.isValid() ? findItem(handle) : nullptr;
    if (item == nullptr) {
        return kFailure;
    }
    unsigned int rc = kFailure;
    const std::string path = getFullPath(item);
    switch (item->type) {
    case ITEM_FILE:
        rc = fsw_removeFile(path.c_str());
        break;
    case ITEM_FOLDER:
        rc = fsw_removeDir(path.c_str(), true);
        break;
    default:
        rc = item->projectFile != nullptr ? item->projectFile->removeFile() : kFailure;
        break;
    }
    if (rc != 0) {
        return kFailure;
    }
    (void)flushStorage();
    delete item;
    m_Items[handle.index()] = nullptr;
    (void)notifyLibraryAction(handle.fileName().c_str(), LIBRARY_ACTION_LIST_CHANGED, 0);
    return 0;
}

unsigned int FileList::itemType(const ListItemHandle& handle) const
{
    const FileItem* item = findItem(handle);
    return item != nullptr ? item->type : 0;
}

std::string FileList::fileName(const ListItemHandle& handle) const
{
    const FileItem* item = findItem(handle);
    if (item == nullptr) {
        return "";
    }
    if (item->type == ITEM_PROJECT) {
        return item->projectFile != nullptr ? item->projectFile->fileName() : "";
    }
    return item->name;
}

unsigned int FileList::dateTime(const ListItemHandle& handle, FILECACHE::FileAccessor::DateTime& out,
                                bool local) const
{
    const FileItem* item = findItem(handle);
    if (item == nullptr) {
        return kFailure;
    }
    T_FSW_DATETIME stamp;
    (void)item->dateTime.toFSWDateTime(stamp);
    if (local) {
        T_FSW_DATETIME converted = stamp;
        (void)oswrap_UTCtoLocalTime(&converted, &stamp);
        stamp = converted;
    }
    (void)out.fromFSWDateTime(stamp);
    return 0;
}

unsigned int FileList::getInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* channels,
                                  unsigned int channelCount, JVariant& value, unsigned int factor) const
{
    const FileItem* item = address != nullptr ? findItem(handle) : nullptr;
    if (item == nullptr || item->type != ITEM_PROJECT || item->projectFile == nullptr) {
        return kFailure;
    }
    return item->projectFile->getInfoPrm(address, channels, channelCount, value, factor);
}

bool FileList::isDirty(const ListItemHandle& handle, unsigned int option, bool clear)
{
    FileItem* item = findItem(handle);
    return item != nullptr && item->type == ITEM_PROJECT && item->projectFile != nullptr &&
           item->projectFile->isDirty(option, clear);
}

bool FileList::isValid(const ListItemHandle& handle) const
{
    const FileItem* item = findItem(handle);
    if (item == nullptr) {
        return false;
    }
    if (item->type == ITEM_PROJECT) {
        return item->projectFile != nullptr && item->projectFile->isValid();
    }
    return item->type == ITEM_FOLDER;
}

ListItemHandle FileList::item(unsigned int index) const
{
    ListItemHandle handle;
    if (index < m_Items.size() && m_Items[index] != nullptr) {
        (void)handle.set(index, m_Items[index]->name);
    }
    return handle;
}

ListItemHandle FileList::item(const char* name) const
{
    const int index = name != nullptr ? findIndex(name) : -1;
    return index >= 0 ? item(static_cast<unsigned int>(index)) : ListItemHandle();
}

unsigned int FileList::refresh()
{
    (void)m_Dir.refresh();
    rebuildItems();
    return 0;
}

void FileList::rebuildItems()
{
    clearItems();
    for (FILECACHE::VDir::iterator it = m_Dir.begin(); it != m_Dir.end() && itemNum() < m_ItemLimit; ++it) {
        FileItem* made = makeItem(*it);
        if (made != nullptr) {
            m_Items.push_back(made);
        }
    }
}

unsigned int FileList::cyclicCheck(unsigned int)
{
    (void)m_Dir.checkModification();
    return 0;
}

uint32_t FileList::onDirStatusChanged(ChangeReason reason, const char* name)
{
    const int index = reason != REASON_CHDIR && name != nullptr ? findIndex(name) : -1;
    FileItem* existing = index >= 0 ? m_Items[static_cast<unsigned int>(index)] : nullptr;
    switch (reason) {
    case REASON_ADDED:
    case REASON_MODIFIED:
        if (existing != nullptr) {
            if (existing->projectFile != nullptr) {
                (void)existing->projectFile->importFromFile(name);
                (void)existing->set(existing->type, currentDir(), existing->name, existing->projectFile);
            }
            (void)notifyLibraryAction(name, reason == REASON_ADDED ? LIBRARY_ACTION_LIST_CHANGED : LIBRARY_ACTION_INFO_CHANGED, 0);
        } else if (reason == REASON_ADDED && itemNum() < m_ItemLimit) {
            FILECACHE::VDir::iterator entry = m_Dir.find(FILECACHE::VDir::FIND_ANY, name);
            FileItem* made = entry != m_Dir.end() ? makeItem(*entry) : nullptr;
            if (made != nullptr) {
                m_Items.push_back(made);
                (void)notifyLibraryAction(name, LIBRARY_ACTION_LIST_CHANGED, 0);
            }
        }
        break;
    case REASON_DELETED:
        if (existing != nullptr) {
            delete existing;
            m_Items[static_cast<unsigned int>(index)] = nullptr;
            (void)notifyLibraryAction(name, LIBRARY_ACTION_LIST_CHANGED, 0);
        }
        break;
    case REASON_CHDIR:
    case REASON_REFRESHED:
        (void)notifyLibraryAction(nullptr, LIBRARY_ACTION_RELOAD, 0);
        break;
    default:
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        break;
    }
    return 0;
}

unsigned int FileList::notifyLibraryAction(const char* name, LIBRARY_ACTION action, unsigned int factor)
{
    if (m_Observer == nullptr) {
        return 0;
    }
    ListItemHandle handle;
    if (action <= LIBRARY_ACTION_STORE_END && name != nullptr) {
        handle = item(name);
    }
    (void)m_Observer->onFileListOperated(this, handle, action, factor);
    return 0;
}

unsigned int FileList::itemNum() const
{
    unsigned int used = 0;
    for (const FileItem* item : m_Items) {
        used += item != nullptr ? 1u : 0u;
    }
    return used;
}

unsigned int FileList::addItem(FileItem* item, unsigned int* index)
{
    if (item == nullptr) {
        return kFailure;
    }
    unsigned int slot = 0;
    while (slot < m_Items.size() && m_Items[slot] != nullptr) {
        ++slot;
    }
    if (slot == m_Items.size()) {
        m_Items.push_back(item);
    } else {
        m_Items[slot] = item;
    }
    if (index != nullptr) {
        *index = slot;
    }
    return 0;
}

unsigned int FileList::deleteItem(FileItem* item)
{
    if (item == nullptr) {
        return kFailure;
    }
    delete item;
    return 0;
}

FileList::FileItem* FileList::makeItem(const FILECACHE::VDirTreeItem* entry)
{
    if (entry == nullptr || (entry->isHidden() && !m_ShowHidden)) {
        return nullptr;
    }
    ItemType type = ITEM_FILE;
    if (entry->isDir()) {
        type = ITEM_FOLDER;
    } else if (lower(entry->extention()) == PROJECT_EXTENSION) {
        type = ITEM_PROJECT;
    }
    FileItem* item = new (std::nothrow) FileItem();
    if (item == nullptr) {
        return nullptr;
    }
    ProjectFile* project = nullptr;
    if (type == ITEM_PROJECT) {
        project = newProjectFile(currentDir().c_str());
        if (project == nullptr) {
            delete item;
            return nullptr;
        }
        (void)project->importFromFile(entry->name());
    }
    (void)item->set(type, currentDir(), entry->name(), project);
    if (item->projectFile == nullptr) {
        delete project;
    }
    return item;
}

std::string FileList::getFullPath(const FileItem* item) const
{
    return item != nullptr ? currentDir() + "/" + item->name : "";
}

unsigned int FileList::correctFileName(std::string& name) const
{
    return correctItemFileName(name, [this](const std::string& n) { return isSameFileNameExistWithExt(n); });
}

unsigned int FileList::correctFileNameSub(std::string& base)
{
    return numberFileStem(base);
}

bool FileList::isSameFileNameExistWithExt(const std::string& name) const
{
    return !name.empty() && findIndex(name.c_str()) >= 0;
}

int FileList::findIndex(const char* name) const
{
    for (unsigned int i = 0; i < m_Items.size(); ++i) {
        if (m_Items[i] != nullptr && m_Items[i]->name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

FileList::FileItem* FileList::findItem(const ListItemHandle& handle) const
{
    if (!handle.isValid() || handle.index() >= m_Items.size()) {
        return nullptr;
    }
    FileItem* item = m_Items[handle.index()];
    return item != nullptr && item->name == handle.fileName() ? item : nullptr;
}

} // namespace MMSFUNC

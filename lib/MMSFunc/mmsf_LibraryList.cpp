#include "MMSFunc/mmsf_LibraryList.h"

#include <cstdio>
#include <new>

#include "MMSFunc/mmsf_ILibraryListObserver.h"
#include "MMSFunc/mmsf_LibraryItem.h"
#include "fsw/fsw.h"
#include "jlib/jlib_printf.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_util.h"

namespace MMSFUNC {

namespace {
const unsigned int kFailure = 0x80000000u;
const unsigned int kRefused = 0x80000001u;
const char* const kExtension = "zqp";

bool failed(unsigned int rc)
{
    return (rc & 0x80000000u) != 0;
}

bool allDigits(const std::string& text)
{
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}
} // namespace

LibraryList::LibraryList() : m_Collection(nullptr), m_Folder(false), m_Observer(nullptr), m_ItemLimit(0) {}

LibraryList::~LibraryList()
{
    if (m_Folder.isWatching()) {
        (void)m_Folder.stopWatching();
    }
    clearSlots();
}

void LibraryList::clearSlots()
{
    for (LibraryItem* item : m_Slots) {
        delete item;
    }
    m_Slots.clear();
}

unsigned int LibraryList::initialize(const char* name, FieldCollection* collection, const char* basePath,
                                     unsigned int itemLimit, ILibraryListObserver* observer)
{
    if (basePath == nullptr || itemLimit == 0) {
        return kFailure;
    }
    m_Collection = collection;
    m_ItemLimit = itemLimit;
    m_Observer = observer;
    (void)m_Folder.setName(name);
    (void)m_Folder.setBasePath(basePath, itemLimit + 100);
    (void)m_Folder.sort(true);
    m_Slots.reserve(itemLimit);
    if (collection != nullptr) {
        (void)m_LibraryFilter.initialize(RecallSafe::LIBRARY_FILTER, *collection, nullptr, nullptr);
    }
    (void)m_Folder.startWatching(this, false);
    return refresh();
}

LibraryItem* LibraryList::item(const ListItemHandle& handle)
{
    return const_cast<LibraryItem*>(static_cast<const LibraryList*>(this)->item(handle));
}

const LibraryItem* LibraryList::item(const ListItemHandle& handle) const
{
    if (!handle.isValid() || handle.index() >= m_Slots.size()) {
        return nullptr;
    }
    const LibraryItem* found = m_Slots[handle.index()];
    return (found != nullptr && found->fileName() == handle.fileName()) ? found : nullptr;
}

LibraryItem* LibraryList::newItem()
{
    if (m_Collection == nullptr) {
        return nullptr;
    }
    LibraryItem* created = new (std::nothrow) LibraryItem;
    if (created != nullptr && failed(created->initialize(*m_Collection, m_Folder.currentDir()))) {
        delete created;
        created = nullptr;
    }
    return created;
}

unsigned int LibraryList::addItem(LibraryItem* item, unsigned int* outIndex)
{
    if (item == nullptr) {
        return kFailure;
    }
    unsigned int index = 0;
    while (index < m_Slots.size() && m_Slots[index] != nullptr) {
        ++index;
    }
    if (index == m_Slots.size()) {
        m_Slots.push_back(item);
    } else {
        m_Slots[index] = item;
    }
    if (outIndex != nullptr) {
        *outIndex = index;
    }
    return 0;
}

unsigned int LibraryList::makeFileName(std::string& out) const
{
    out.clear();
    unsigned char uuid[16] = {0};
    (void)file_getUuid(uuid, sizeof(uuid));
    static const char kHex[] = "0123456789ABCDEF";
    for (unsigned char byte : uuid) {
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
    out += ".";
    out += kExtension;
    if (!FILECACHE::FileAccessor::isFileNameValid(out.c_str())) {
        out.clear();
        return kFailure;
    }
    return 0;
}

bool LibraryList::isSameFileNameExistWithExt(const std::string& name) const
{
    if (name.empty()) {
        return false;
    }
    for (const LibraryItem* slot : m_Slots) {
        if (slot != nullptr && slot->fileName() == name) {
            return true;
        }
    }
    return false;
}

unsigned int LibraryList::correctFileNameSub(std::string& stem) const
{
    if (stem.empty()) {
        return kFailure;
    }
    const std::string::size_type open = stem.rfind(" (");
    if (stem.back() == ')' && open != std::string::npos) {
        const std::string digits = stem.substr(open + 2, stem.size() - open - 3);
        if (digits.empty() || allDigits(digits)) {
            uint32_t number = 0;
            (void)jlib_strntoul(&number, digits.c_str(), nullptr, 10, static_cast<uint32_t>(digits.size()));
            char text[12] = {0};
            (void)jlib_snprintf(text, sizeof(text), nullptr, "%d", static_cast<int>(number + 1));
            stem = stem.substr(0, open + 2) + text + ")";
            return 0;
        }
    }
    stem += " (2)";
    return 0;
}

unsigned int LibraryList::correctFileName(std::string& name) const
{
    if (name.empty()) {
        return kFailure;
    }
    while (isSameFileNameExistWithExt(name)) {
        const std::string::size_type dot = name.rfind('.');
        const bool hasExtension = dot != std::string::npos && dot != 0;
        std::string stem = hasExtension ? name.substr(0, dot) : name;
        const std::string extension = hasExtension ? name.substr(dot) : std::string();
        if (failed(correctFileNameSub(stem))) {
            return kFailure;
        }
        name = stem + extension;
    }
    return 0;
}

unsigned int LibraryList::store(ListItemHandle* outHandle, const ListItemHandle* overwriteHandle, const char* chType,
                                unsigned int chIndex, const char* title, const char* comment, const char* category,
                                const char* ownerName, unsigned int option, unsigned int factor)
{
    if (m_Collection == nullptr || chType == nullptr || title == nullptr) {
        return kFailure;
    }
    if (!isOperatable()) {
        return kRefused;
    }
    std::string name;
    if (failed(makeFileName(name))) {
        return kFailure;
    }
    if (overwriteHandle != nullptr && overwriteHandle->isValid() && failed(remove(*overwriteHandle))) {
        return kFailure;
    }
    if (itemNum() >= m_ItemLimit) {
        return kRefused;
    }
    if (failed(correctFileName(name))) {
        return kFailure;
    }
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_STORE_BEGIN, factor);
    LibraryItem* created = newItem();
    if (created == nullptr) {
        return kFailure;
    }
    if (failed(created->store(chType, chIndex, name.c_str(), title, comment, category, ownerName, option, factor))) {
        delete created;
        return kFailure;
    }
    unsigned int index = 0;
    (void)addItem(created, &index);
    (void)m_LastItem.set(index, created->fileName());
    if (outHandle != nullptr) {
        *outHandle = m_LastItem;
    }
    (void)notifyLibraryAction(created->fileName().c_str(), LIBRARY_ACTION_STORE_END, factor);
    return 0;
}

unsigned int LibraryList::recall(const ListItemHandle& handle, const char* chType, unsigned int chIndex,
                                 const char* part, unsigned int factor)
{
    LibraryItem* found = item(handle);
    if (found == nullptr) {
        return kFailure;
    }
    const std::string name = found->fileName();
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_RECALL_BEGIN, factor);
    const RecallSafe* filter = m_LibraryFilter.isUsed() ? &m_LibraryFilter : nullptr;
    const unsigned int rc = found->recall(chType, chIndex, part, filter, factor);
    if (!failed(rc)) {
        (void)found->uncacheCurrentData();
        m_LastItem = handle;
    }
    (void)notifyLibraryAction(name.c_str(), LIBRARY_ACTION_RECALL_END, factor);
    return rc;
}

unsigned int LibraryList::refreshRecallSafeCache()
{
    return m_LibraryFilter.refresh();
}

unsigned int LibraryList::beginEditPrm(const ListItemHandle& handle)
{
    LibraryItem* found = item(handle);
    if (found == nullptr) {
        return kFailure;
    }
    if (!isOperatable()) {
        return kRefused;
    }
    if (!found->isCurrentDataCached()) {
        (void)found->cacheCurrentData();
    }
    return 0;
}

unsigned int LibraryList::endEditPrm(const ListItemHandle& handle)
{
    LibraryItem* found = item(handle);
    if (found == nullptr) {
        return kFailure;
    }
    if (!isOperatable()) {
        return kRefused;
    }
    const unsigned int flushed = found->flushToFile(0);
    const unsigned int uncached = found->uncacheCurrentData();
    return (failed(flushed) || failed(uncached)) ? kFailure : 0;
}

unsigned int LibraryList::setInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* chIndices,
                                     unsigned int chCount, const JVariant& value, unsigned int option)
{
    if (!isOperatable()) {
        return kRefused;
    }
    LibraryItem* found = item(handle);
    if (address == nullptr || found == nullptr) {
        return kFailure;
    }
    const unsigned int rc = found->setInfoPrm(address, chIndices, chCount, value, option);
    (void)notifyLibraryAction(found->fileName().c_str(), LIBRARY_ACTION_INFO_CHANGED, 0);
    return rc;
}

unsigned int LibraryList::setInfoStringPrm(const ListItemHandle& handle, const char* address,
                                           const unsigned int* chIndices, unsigned int chCount, const char* text,
                                           unsigned int option)
{
    const char* value = text != nullptr ? text : "";
    JVariant variant;
    (void)variant.setString(value, static_cast<unsigned int>(std::string(value).size()) + 1);
    return setInfoPrm(handle, address, chIndices, chCount, variant, option);
}

unsigned int LibraryList::copy(ILibraryList& sourceList, const ListItemHandle& sourceHandle,
                               ListItemHandle& outHandle, bool move)
{
    if (!isOperatable()) {
        return kRefused;
    }
    if (!sourceHandle.isValid()) {
        return kFailure;
    }
    if (!move && itemNum() >= m_ItemLimit) {
        return kRefused;
    }
    std::string name;
    (void)makeFileName(name);
    if (failed(correctFileName(name))) {
        return kFailure;
    }
    const std::string from = sourceList.currentDir() + "/" + sourceHandle.fileName();
    const std::string to = std::string(m_Folder.currentDir()) + "/" + name;
    if (failed(fsw_copy(from.c_str(), to.c_str()))) {
        return kFailure;
    }
    LibraryItem* created = newItem();
    if (created == nullptr) {
        return kFailure;
    }
    (void)created->importFromFile(name.c_str(), false);
    unsigned int index = 0;
    (void)addItem(created, &index);
    (void)outHandle.set(index, name);
    if (move) {
        (void)sourceList.remove(sourceHandle);
    }
    return 0;
}

unsigned int LibraryList::remove(const ListItemHandle& handle)
{
    if (!isOperatable()) {
        return kRefused;
    }
    LibraryItem* found = item(handle);
    if (found == nullptr) {
        return kFailure;
    }
    const unsigned int rc = found->removeFile();
    if (failed(rc)) {
        return rc;
    }
    delete found;
    m_Slots[handle.index()] = nullptr;
    (void)notifyLibraryAction(handle.fileName().c_str(), LIBRARY_ACTION_LIST_CHANGED, 0);
    return 0;
}

std::string LibraryList::fileName(const ListItemHandle& handle) const
{
    const LibraryItem* found = item(handle);
    return found != nullptr ? found->fileName() : std::string();
}

unsigned int LibraryList::dateTime(const ListItemHandle& handle, FILECACHE::FileAccessor::DateTime& out,
                                   bool local) const
{
    const LibraryItem* found = item(handle);
    return found != nullptr ? found->dateTime(out, local) : kFailure;
}

unsigned int LibraryList::getInfoPrm(const ListItemHandle& handle, const char* address, const unsigned int* chIndices,
                                     unsigned int chCount, JVariant& out, unsigned int option) const
{
    const LibraryItem* found = item(handle);
    if (address == nullptr || found == nullptr) {
        return kFailure;
    }
    return found->getInfoPrm(address, chIndices, chCount, out, option);
}

bool LibraryList::isDirty(const ListItemHandle& handle, unsigned int option, bool clear)
{
    LibraryItem* found = item(handle);
    return found != nullptr && found->isDirty(option, clear);
}

bool LibraryList::isValid(const ListItemHandle& handle) const
{
    const LibraryItem* found = item(handle);
    return found != nullptr && found->isValid();
}

std::string LibraryList::currentDir() const
{
    return m_Folder.currentDir();
}

ListItemHandle LibraryList::item(unsigned int index) const
{
    ListItemHandle handle;
    if (index < m_Slots.size() && m_Slots[index] != nullptr) {
        (void)handle.set(index, m_Slots[index]->fileName());
    }
    return handle;
}

unsigned int LibraryList::size() const
{
    return static_cast<unsigned int>(m_Slots.size());
}

unsigned int LibraryList::itemNum() const
{
    unsigned int count = 0;
    for (const LibraryItem* slot : m_Slots) {
        count += slot != nullptr ? 1 : 0;
    }
    return count;
}

ListItemHandle LibraryList::lastLibraryItem() const
{
    return m_LastItem;
}

unsigned int LibraryList::refresh()
{
    (void)m_Folder.refresh();
    clearSlots();
    unsigned int made = 0;
    for (FILECACHE::VDir::iterator it = m_Folder.begin(); it != m_Folder.end() && made < m_ItemLimit; ++it) {
        if ((*it)->extention() != kExtension) {
            continue;
        }
        if (m_Collection == nullptr) {
            return kFailure;
        }
        LibraryItem* created = new (std::nothrow) LibraryItem;
        if (created == nullptr) {
            return kFailure;
        }
        if (failed(created->initialize(*m_Collection, m_Folder.currentDir()))) {
            delete created;
            return kFailure;
        }
        (void)created->importFromFile((*it)->name(), false);
        m_Slots.push_back(created);
        ++made;
    }
    return 0;
}

unsigned int LibraryList::cyclicCheck(unsigned int)
{
    (void)m_Folder.checkModification();
    return 0;
}

unsigned int LibraryList::startCheck()
{
    return m_Folder.startWatching(this, true);
}

unsigned int LibraryList::stopCheck()
{
    return m_Folder.stopWatching();
}

unsigned int LibraryList::clearAllItems()
{
    const unsigned int removed = m_Folder.removeAll(true);
    const unsigned int refreshed = refresh();
    return (failed(removed) || failed(refreshed)) ? kFailure : 0;
}

bool LibraryList::isOperatable() const
{
    return true;
}

unsigned int LibraryList::notifyLibraryAction(const char* fileName, LIBRARY_ACTION action, unsigned int factor)
{
    if (m_Observer == nullptr) {
        return 0;
    }
    ListItemHandle handle;
    if (action < LIBRARY_ACTION_LIST_CHANGED && fileName != nullptr) {
        for (unsigned int index = 0; index < m_Slots.size(); ++index) {
            if (m_Slots[index] != nullptr && m_Slots[index]->fileName() == fileName) {
                (void)handle.set(index, fileName);
                break;
            }
        }
    }
    (void)m_Observer->onLibraryListOperated(this, handle, action, factor);
    return 0;
}

uint32_t LibraryList::onDirStatusChanged(ChangeReason reason, const char* name)
{
    unsigned int index = 0;
    const std::string entry = name != nullptr ? name : "";
    while (index < m_Slots.size() && (m_Slots[index] == nullptr || m_Slots[index]->fileName() != entry)) {
        ++index;
    }
    LibraryItem* existing = (index < m_Slots.size() && !entry.empty()) ? m_Slots[index] : nullptr;
    switch (reason) {
    case REASON_ADDED:
        if (existing != nullptr) {
            (void)existing->importFromFile(name, false);
            (void)notifyLibraryAction(name, LIBRARY_ACTION_LIST_CHANGED, 0);
        } else if (!entry.empty() && itemNum() < m_ItemLimit) {
            FILECACHE::VDir::iterator it = m_Folder.find(FILECACHE::VDir::FIND_FILE, name);
            if (it == m_Folder.end() || (*it)->name() != entry || (*it)->extention() != kExtension) {
                return 0;
            }
            LibraryItem* created = newItem();
            if (created == nullptr) {
                return kFailure;
            }
            (void)created->importFromFile(name, false);
            (void)addItem(created, nullptr);
            (void)notifyLibraryAction(name, LIBRARY_ACTION_LIST_CHANGED, 0);
        }
        return 0;
    case REASON_DELETED:
        if (existing != nullptr) {
            delete existing;
            m_Slots[index] = nullptr;
            (void)notifyLibraryAction(name, LIBRARY_ACTION_LIST_CHANGED, 0);
        }
        return 0;
    case REASON_MODIFIED:
        if (existing != nullptr) {
            (void)existing->importFromFile(name, false);
            (void)notifyLibraryAction(name, LIBRARY_ACTION_INFO_CHANGED, 0);
        }
        return 0;
    case REASON_CHDIR:
    case REASON_REFRESHED:
        (void)notifyLibraryAction(nullptr, LIBRARY_ACTION_RELOAD, 0);
        return 0;
    default:
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0;
    }
}

} // namespace MMSFUNC

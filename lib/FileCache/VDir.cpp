#include "FileCache/VDir.h"
#include "jlib/jlib_result.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <unordered_set>
#include <vector>

#include "FileCache/BinaryAccessor.h"
#include "fsw/fsw.h"
#include "jlib/JContainers.h"
#include "jlib/jlib_log.h"

namespace FILECACHE {

namespace {

const uint32_t kFswEnd = 0x80000001u;   // end of a directory listing
const uint32_t kAttrDirectory = 0x80u;


// Folder and name joined as for an item's full path.
std::string joinPath(const std::string& folder, const char* name)
{
    const char* n = name;
    if (n[0] == '.' && n[1] == '/') {
        n += 2;
    }
    if (folder.empty()) {
        return n;
    }
    std::string out;
    out.reserve(folder.size() + 1 + std::strlen(n));
    out += folder;
    out += '/';
    out += n;
    return out;
}

// Normalises a folder path. A relative path that comes to nothing (".",
// "./", "a/..") names the current folder and becomes ".", which the file
// layer understands, instead of the empty string, which it does not.
void normaliseFolder(std::string& path)
{
    const bool relative = !path.empty() && path[0] != '/';
    VDir::formatPath(path);
    if (relative && path.empty()) {
        path = ".";
    }
}

// Position of the last "." that is not the first character, or npos.
size_t extensionDot(const std::string& name)
{
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        return std::string::npos;
    }
    return dot;
}

} // namespace

// ---------------------------------------------------------------------------
// VDirTreeItem

VDirTreeItem::VDirTreeItem() : m_type(TYPE_NULL)
{
}

VDirTreeItem::VDirTreeItem(const VDirTreeItem& other)
    : m_folderPath(other.m_folderPath), m_type(other.m_type), m_name(other.m_name)
{
}

VDirTreeItem& VDirTreeItem::operator=(const VDirTreeItem& other)
{
    if (this != &other) {
        if (m_accessor.isOpened()) {
            (void)m_accessor.close();
        }
        m_folderPath = other.m_folderPath;
        m_type = other.m_type;
        m_name = other.m_name;
    }
    return *this;
}

VDirTreeItem::~VDirTreeItem()
{
}

std::string VDirTreeItem::fullPath() const
{
    return joinPath(m_folderPath, m_name.c_str());
}

std::string VDirTreeItem::siblingPath(const char* name) const
{
    return joinPath(m_folderPath, name);
}

uint32_t VDirTreeItem::initialize(const char* folderPath, ItemType type, const char* name)
{
    if (type < TYPE_NULL || type > TYPE_DIR || name == nullptr ||
        (type == TYPE_FILE && !FileAccessor::isFileNameValid(name))) {
        m_type = TYPE_NULL;
        return kResultFailed;
    }
    m_folderPath = folderPath != nullptr ? folderPath : "";
    m_type = type;
    m_name = name;
    const std::string full = fullPath();
    // An entry that exists has its folder already; skip the folder walk then.
    const bool exists = FileAccessor::isExist(full.c_str());
    if (!exists) {
        size_t slash = full.rfind('/');
        if (slash != std::string::npos && slash > 0) {
            fsw_makeDir(full.substr(0, slash).c_str());
        }
        if (type == TYPE_FILE) {
            FileAccessor accessor;
            if (accessor.open(full.c_str(), FileAccessor::OPEN_APPEND) == 0) {
                accessor.close();
            }
        } else if (type == TYPE_DIR) {
            FileAccessor::makeDir(full.c_str());
        }
    }
    return 0;
}

uint32_t VDirTreeItem::open(FileAccessor::OpenMode mode)
{
    if (!isFile()) {
        return kResultFailed;
    }
    return m_accessor.open(fullPath().c_str(), mode);
}

uint32_t VDirTreeItem::close()
{
    return isFile() ? m_accessor.close() : kResultFailed;
}

uint32_t VDirTreeItem::read(void* buffer, uint32_t size, uint32_t* got)
{
    return isFile() ? m_accessor.read(buffer, size, got) : kResultFailed;
}

uint32_t VDirTreeItem::write(const void* buffer, uint32_t size, uint32_t* written)
{
    return isFile() ? m_accessor.write(buffer, size, written) : kResultFailed;
}

uint32_t VDirTreeItem::seek(FileAccessor::SeekOrigin origin, int32_t offset)
{
    return isFile() ? m_accessor.seek(origin, offset) : kResultFailed;
}

uint32_t VDirTreeItem::tell()
{
    return isFile() ? m_accessor.tell() : kResultFailed;
}

uint32_t VDirTreeItem::remove(bool recursive)
{
    if (isNull()) {
        return kResultFailed;
    }
    return FileAccessor::remove(fullPath().c_str(), recursive);
}

uint32_t VDirTreeItem::rename(const char* newName)
{
    if (isNull() || newName == nullptr) {
        return kResultFailed;
    }
    uint32_t rc = FileAccessor::rename(fullPath().c_str(), siblingPath(newName).c_str());
    if (rc == 0) {
        m_name = newName;
    }
    return rc;
}

uint32_t VDirTreeItem::copy(const char* newName)
{
    if (isNull() || newName == nullptr) {
        return kResultFailed;
    }
    return FileAccessor::copy(fullPath().c_str(), siblingPath(newName).c_str());
}

uint32_t VDirTreeItem::setAttribute(bool readOnly, bool hidden, bool executable)
{
    if (isNull()) {
        return kResultFailed;
    }
    return FileAccessor::setAttribute(fullPath().c_str(), readOnly, hidden, executable);
}

uint32_t VDirTreeItem::refresh()
{
    return 0;
}

uint32_t VDirTreeItem::path(std::string& out) const
{
    out = m_folderPath;
    return 0;
}

uint32_t VDirTreeItem::pathAndName(std::string& out) const
{
    out = fullPath();
    return 0;
}

uint32_t VDirTreeItem::size() const
{
    return isNull() ? 0 : FileAccessor::size(fullPath().c_str());
}

bool VDirTreeItem::isReadOnly() const
{
    return isNull() ? true : FileAccessor::isReadOnly(fullPath().c_str());
}

bool VDirTreeItem::isHidden() const
{
    return isNull() ? false : FileAccessor::isHidden(fullPath().c_str());
}

bool VDirTreeItem::isExecutable() const
{
    return isNull() ? false : FileAccessor::isExecutable(fullPath().c_str());
}

uint32_t VDirTreeItem::dateTime(FileAccessor::DateTimeType type, FileAccessor::DateTime* out, bool toLocal) const
{
    if (isNull()) {
        return kResultFailed;
    }
    return FileAccessor::dateTime(fullPath().c_str(), type, out, toLocal);
}

bool VDirTreeItem::isOpened() const
{
    return isFile() && m_accessor.isOpened();
}

std::string VDirTreeItem::extention() const
{
    if (!isFile()) {
        return std::string();
    }
    size_t dot = extensionDot(m_name);
    return dot == std::string::npos ? std::string() : m_name.substr(dot + 1);
}

std::string VDirTreeItem::nameWithoutExtention() const
{
    if (!isFile()) {
        return std::string();
    }
    size_t dot = extensionDot(m_name);
    return dot == std::string::npos ? m_name : m_name.substr(0, dot);
}

// ---------------------------------------------------------------------------
// VDirTreeItemAutoOpenCloser

VDirTreeItemAutoOpenCloser::VDirTreeItemAutoOpenCloser(VDirTreeItem* item, FileAccessor::OpenMode mode)
    : m_wasOpen(false), m_item(item), m_errCode(0)
{
    if (m_item == nullptr) {
        return;
    }
    m_wasOpen = m_item->isOpened();
    if (!m_wasOpen) {
        m_errCode = m_item->open(mode);
    }
}

VDirTreeItemAutoOpenCloser::~VDirTreeItemAutoOpenCloser()
{
    if (m_item != nullptr && !m_wasOpen) {
        m_errCode = m_item->close();
    }
}

// ---------------------------------------------------------------------------
// VDir

VDir::VDir(bool dotEntries)
    : m_dotEntries(dotEntries), m_itemLimit(100), m_callback(nullptr), m_watchId(0)
{
}

VDir::~VDir()
{
    if (isWatching()) {
        stopWatching();
    }
    clearAllEntry();
}

uint32_t VDir::onRefreshed()
{
    return 0;
}

uint32_t VDir::setName(const char* name)
{
    m_name = name != nullptr ? name : "";
    return 0;
}

uint32_t VDir::setBasePath(const char* path, uint32_t maxItems)
{
    if (maxItems == 0) {
        return kResultFailed;
    }
    m_basePath = path != nullptr ? path : "";
    normaliseFolder(m_basePath);
    m_itemLimit = maxItems > 0xFFFFFFFFu - 2 ? 0xFFFFFFFFu : maxItems + 2;
    fsw_makeDir(m_basePath.c_str());
    return chDir(nullptr, true);
}

bool VDir::isInsideBase(const std::string& path) const
{
    if (m_basePath.empty()) {
        // No usable base (never set, or a lone "/"): nothing lies below it.
        return path.empty();
    }
    if (m_basePath == ".") {
        // The current folder: every relative path that does not climb out.
        return !path.empty() && path[0] != '/' && path != ".." && path.compare(0, 3, "../") != 0;
    }
    if (path.size() < m_basePath.size() || path.compare(0, m_basePath.size(), m_basePath) != 0) {
        return false;
    }
    return path.size() == m_basePath.size() || path[m_basePath.size()] == '/';
}

uint32_t VDir::chDir(const char* dir, bool force)
{
    std::string target;
    if (dir == nullptr || dir[0] == '\0') {
        target = m_basePath;
    } else if (std::strcmp(dir, ".") == 0) {
        target = m_currentPath;
    } else if (std::strcmp(dir, "..") == 0) {
        if (m_currentPath == m_basePath) {
            return kResultFailed;
        }
        size_t slash = m_currentPath.rfind('/');
        if (slash == std::string::npos) {
            // A relative folder one level down: its parent is the current folder.
            if (m_currentPath.empty()) {
                return kResultFailed;
            }
            target = ".";
        } else {
            target = m_currentPath.substr(0, slash);
        }
    } else if (dir[0] == '/') {
        target = m_basePath + "/" + (dir + 1);
    } else {
        target = m_currentPath + "/" + dir;
    }
    normaliseFolder(target);
    if (!isInsideBase(target)) {
        return kResultFailed; // "..", however spelt, stops at the base
    }
    uint32_t attributes = 0;
    if (resultFailed(fsw_getAttribute(&attributes, target.c_str())) || (attributes & kAttrDirectory) == 0) {
        return kResultFailed;
    }
    if (force || target != m_currentPath) {
        const bool wasWatching = isWatching();
        IVDirTreeCallback* callback = m_callback;
        if (wasWatching) {
            stopWatching();
        }
        m_currentPath = target;
        refresh();
        if (wasWatching) {
            startWatching(callback, false);
        }
        if (m_callback != nullptr) {
            m_callback->onDirStatusChanged(IVDirTreeCallback::REASON_CHDIR, nullptr);
        }
    }
    return 0;
}

uint32_t VDir::refresh()
{
    clearAllEntry();
    T_FSW_DIRHANDLE dir = nullptr;
    if (resultFailed(fsw_openDir(&dir, m_currentPath.c_str()))) {
        J_DEVICELOG("[E] VDir::refresh - cannot open a directory!\n");
        return kResultFailed;
    }
    uint32_t result = 0;
    std::unordered_set<std::string> listed;
    for (;;) {
        uint32_t size = 0;
        uint32_t rc = fsw_readDirSize(dir, &size);
        if (rc == kFswEnd) {
            break;
        }
        if (resultFailed(rc)) {
            J_DEVICELOG("[E] VDir::refresh - cannot get a directory entry size!\n");
            result = kResultFailed;
            break;
        }
        JLIB::JBuffer<char> buffer(0, size, "VDir::refresh");
        rc = buffer.isValid() ? fsw_readDir(dir, buffer.pointer(), size) : kResultFailed;
        if (rc == kFswEnd) {
            break;
        }
        if (resultFailed(rc)) {
            J_DEVICELOG("[E] VDir::refresh - cannot read a directory entry!\n");
            result = kResultFailed;
            break;
        }
        // The list was emptied above, so "not listed yet" means "not seen
        // yet in this listing": a hash lookup instead of a walk of the list.
        const char* entry = buffer.pointer();
        bool fresh = false;
        try {
            fresh = listed.insert(entry).second;
        } catch (...) {
            result = kResultFailed;
            break;
        }
        if (fresh && resultFailed(addEntry(entry, false))) {
            result = kResultFailed;
            break;
        }
    }
    if (resultFailed(fsw_closeDir(dir))) {
        J_DEVICELOG("[E] VDir::refresh - cannot close a directory!\n");
        return kResultFailed;
    }
    onRefreshed();
    return result;
}

std::string VDir::entryPath(const char* name) const
{
    return joinPath(m_currentPath, name);
}

uint32_t VDir::addEntry(const char* name)
{
    return addEntry(name, true);
}

uint32_t VDir::addEntry(const char* name, bool checkListed)
{
    if (name == nullptr) {
        return kResultFailed;
    }
    if (!m_dotEntries && (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)) {
        return 0;
    }
    uint32_t attributes = 0;
    if (resultFailed(fsw_getAttribute(&attributes, entryPath(name).c_str()))) {
        return kResultFailed;
    }
    return makeItem(name, (attributes & kAttrDirectory) != 0 ? VDirTreeItem::TYPE_DIR : VDirTreeItem::TYPE_FILE,
                    checkListed);
}

uint32_t VDir::makeFile(const char* name)
{
    return makeItem(name, VDirTreeItem::TYPE_FILE, true);
}

uint32_t VDir::makeDir(const char* name)
{
    return makeItem(name, VDirTreeItem::TYPE_DIR, true);
}

uint32_t VDir::makeItem(const char* name, VDirTreeItem::ItemType type, bool checkListed)
{
    const bool file = type == VDirTreeItem::TYPE_FILE;
    if (name == nullptr) {
        return kResultFailed;
    }
    if (itemNum() >= m_itemLimit) {
        if (file) {
            J_DEVICELOG("[E] VDir::makeFile - too many files and directories!\n");
        } else {
            J_DEVICELOG("[E] VDir::makeDir - too many files and directories!\n");
        }
        return kResultFailed;
    }
    if (checkListed && findExact(file ? FIND_FILE : FIND_DIR, name) != m_items.end()) {
        return 0;
    }
    VDirTreeItem* item = nullptr;
    if (file && !m_factories.empty()) {
        auto factory = m_factories.find(getExtention(name));
        if (factory != m_factories.end() && factory->second != nullptr) {
            item = factory->second->create();
        }
    }
    if (item == nullptr) {
        item = new (std::nothrow) VDirTreeItem();
    }
    if (item != nullptr) {
        item->initialize(m_currentPath.c_str(), type, name);
        try {
            m_items.push_back(item);
            return 0;
        } catch (...) {
            delete item;
        }
    }
    if (file) {
        J_DEVICELOG("[E] VDir::makeFile - cannot create new file!\n");
    } else {
        J_DEVICELOG("[E] VDir::makeDir - cannot create new directory!\n");
    }
    return kResultFailed;
}

uint32_t VDir::deleteEntry(const char* name)
{
    if (name == nullptr) {
        return kResultFailed;
    }
    iterator it = findExact(FIND_ANY, name);
    if (it == m_items.end()) {
        return kResultFailed;
    }
    VDirTreeItem* item = *it;
    if (item->isOpened()) {
        item->close();
    }
    delete item;
    m_items.erase(it);
    return 0;
}

VDir::iterator VDir::findExact(FindMode mode, const char* name)
{
    for (iterator it = m_items.begin(); it != m_items.end(); ++it) {
        if (*it != nullptr && findModeCheck(*it, mode) && std::strcmp((*it)->name(), name) == 0) {
            return it;
        }
    }
    return m_items.end();
}

VDir::iterator VDir::find(FindMode mode, const char* pattern)
{
    if (pattern == nullptr) {
        return m_items.end();
    }
    for (iterator it = m_items.begin(); it != m_items.end(); ++it) {
        if (*it != nullptr && findModeCheck(*it, mode) && wildCardMatching((*it)->name(), pattern)) {
            return it;
        }
    }
    return m_items.end();
}

VDir::const_iterator VDir::find(FindMode mode, const char* pattern) const
{
    return const_cast<VDir*>(this)->find(mode, pattern);
}

VDir::iterator VDir::findNext(FindMode mode, const char* pattern, iterator it)
{
    if (pattern == nullptr || it == m_items.end()) {
        return m_items.end();
    }
    for (++it; it != m_items.end(); ++it) {
        if (*it != nullptr && findModeCheck(*it, mode) && wildCardMatching((*it)->name(), pattern)) {
            return it;
        }
    }
    return m_items.end();
}

VDir::const_iterator VDir::findNext(FindMode mode, const char* pattern, const_iterator it) const
{
    // A const_iterator of our own list becomes a mutable one without a walk.
    VDir* self = const_cast<VDir*>(this);
    return self->findNext(mode, pattern, self->m_items.erase(it, it));
}

uint32_t VDir::removeItem(iterator it, bool recursive)
{
    VDirTreeItem* item = *it;
    if (item == nullptr) {
        m_items.erase(it);
        return 0;
    }
    if (item->isOpened()) {
        item->close();
    }
    if (resultFailed(item->remove(recursive))) {
        return kResultFailed;
    }
    delete item;
    m_items.erase(it);
    return 0;
}

uint32_t VDir::remove(const char* name, bool recursive)
{
    if (name == nullptr) {
        return kResultFailed;
    }
    iterator it = findExact(FIND_ANY, name);
    if (it == m_items.end()) {
        return kResultFailed;
    }
    return removeItem(it, recursive);
}

uint32_t VDir::removeAll(bool recursive)
{
    const bool wasWatching = isWatching();
    IVDirTreeCallback* callback = m_callback;
    if (wasWatching) {
        stopWatching();
    }
    uint32_t result = 0;
    for (iterator it = m_items.begin(); it != m_items.end();) {
        iterator next = std::next(it);
        if (*it != nullptr && !(*it)->isNull() && resultFailed(removeItem(it, recursive))) {
            result = kResultFailed;
        }
        it = next;
    }
    if (wasWatching) {
        startWatching(callback, false);
    }
    return result;
}

uint32_t VDir::rename(const char* oldName, const char* newName)
{
    if (oldName == nullptr || newName == nullptr) {
        return kResultFailed;
    }
    iterator it = findExact(FIND_ANY, oldName);
    if (it == m_items.end()) {
        return kResultFailed;
    }
    return (*it)->rename(newName);
}

uint32_t VDir::copy(const char* srcName, const char* dstName)
{
    if (srcName == nullptr || dstName == nullptr) {
        return kResultFailed;
    }
    iterator it = findExact(FIND_ANY, srcName);
    if (it == m_items.end()) {
        return kResultFailed;
    }
    if (resultFailed((*it)->copy(dstName))) {
        return kResultFailed;
    }
    return makeFile(dstName);
}

uint32_t VDir::sort(bool ascending)
{
    auto less = [](const VDirTreeItem* a, const VDirTreeItem* b) {
        if (a == nullptr || b == nullptr || a->isNull() || b->isNull()) {
            return false;
        }
        if (a->isFile() && b->isFile()) {
            std::string baseA = a->nameWithoutExtention();
            std::string baseB = b->nameWithoutExtention();
            if (baseA != baseB) {
                return baseA < baseB;
            }
        }
        return std::strcmp(a->name(), b->name()) < 0;
    };
    if (ascending) {
        m_items.sort(less);
    } else {
        m_items.sort([&less](const VDirTreeItem* a, const VDirTreeItem* b) { return less(b, a); });
    }
    return 0;
}

uint32_t VDir::startWatching(IVDirTreeCallback* callback, bool refreshFirst)
{
    if (refreshFirst) {
        refresh();
    }
    if (isWatching()) {
        return 0;
    }
    m_callback = callback;
    FW::WatchID id = FW::kInvalidWatchID;
    try {
        id = m_watcher.addWatch(m_currentPath, this);
    } catch (...) {
        id = FW::kInvalidWatchID;
    }
    if (id == FW::kInvalidWatchID) {
        m_callback = nullptr;
        J_DEVICELOG("[E] VDir::startWatching - cannot add a watching record of \"%s\"!\n", m_currentPath.c_str());
        return kResultFailed;
    }
    m_watchId = id;
    J_DEVICELOG("[i] VDir::startWatching - start to watch changes of \"%s\".\n", m_currentPath.c_str());
    return 0;
}

uint32_t VDir::stopWatching()
{
    if (!isWatching()) {
        return kResultFailed;
    }
    uint32_t result = 0;
    try {
        m_watcher.removeWatch(m_watchId);
        J_DEVICELOG("[i] VDir::stopWatching - stop to watch changes of \"%s\".\n", m_currentPath.c_str());
    } catch (...) {
        J_DEVICELOG("[E] VDir::stopWatching - cannot remove a watching record of \"%s\"!\n", m_currentPath.c_str());
        result = kResultFailed;
    }
    m_watchId = 0;
    m_callback = nullptr;
    return result;
}

uint32_t VDir::checkModification()
{
    try {
        m_watcher.update();
    } catch (...) {
        J_DEVICELOG("[E] VDir::checkModification - an error happened.\n");
        return kResultFailed;
    }
    return 0;
}

void VDir::handleFileAction(FW::WatchID /*watchId*/, const std::string& dir, const std::string& filename,
                            FW::Action action)
{
    if (dir != m_currentPath) {
        J_DBGBRK(); // a stale report for a folder we left
        return;
    }
    const uint32_t code = static_cast<uint32_t>(action);
    if (code != kActionRefresh && filename.empty()) {
        return;
    }
    const char* name = filename.c_str();
    IVDirTreeCallback::ChangeReason reason = IVDirTreeCallback::REASON_OTHER;
    switch (code) {
    case FW::Actions::Add:
        addEntry(name);
        reason = IVDirTreeCallback::REASON_ADDED;
        break;
    case FW::Actions::Delete:
        deleteEntry(name);
        reason = IVDirTreeCallback::REASON_DELETED;
        break;
    case FW::Actions::Modified: {
        iterator it = findExact(FIND_ANY, name);
        if (it == m_items.end()) {
            addEntry(name);
        } else {
            (*it)->refresh();
        }
        reason = IVDirTreeCallback::REASON_MODIFIED;
        break;
    }
    case kActionRefresh:
        refresh();
        reason = IVDirTreeCallback::REASON_REFRESHED;
        break;
    default:
        break;
    }
    if (m_callback != nullptr) {
        m_callback->onDirStatusChanged(reason, name);
    }
}

uint32_t VDir::clearAllEntry()
{
    for (VDirTreeItem* item : m_items) {
        if (item != nullptr) {
            if (item->isOpened()) {
                item->close();
            }
            delete item;
        }
    }
    m_items.clear();
    return 0;
}

uint32_t VDir::dump() const
{
    std::printf("----------------------------\n");
    std::printf("PATH: %s\n", m_currentPath.c_str());
    for (const VDirTreeItem* item : m_items) {
        if (item == nullptr || item->isNull()) {
            continue;
        }
        if (item->isDir()) {
            std::printf("  [%s]\n", item->name());
        } else {
            std::printf("  %s\n", item->name());
        }
    }
    std::printf("----------------------------\n");
    return 0;
}

std::string VDir::getExtention(const char* name)
{
    if (name == nullptr) {
        return std::string();
    }
    std::string text(name);
    size_t dot = extensionDot(text);
    return dot == std::string::npos ? std::string() : text.substr(dot + 1);
}

uint32_t VDir::formatPath(std::string& path)
{
    const bool absolute = !path.empty() && path[0] == '/';
    std::vector<std::string> pieces;
    splitString(pieces, path, "/");
    std::vector<std::string> kept;
    for (const std::string& piece : pieces) {
        if (piece.empty() || piece == ".") {
            continue;
        }
        if (piece == "..") {
            if (!kept.empty() && kept.back() != "..") {
                kept.pop_back();
            } else if (!absolute) {
                kept.push_back(piece);
            }
            continue;
        }
        kept.push_back(piece);
    }
    std::string out;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i > 0 || absolute) {
            out += '/';
        }
        out += kept[i];
    }
    path.swap(out);
    return 0;
}

bool VDir::findModeCheck(const VDirTreeItem* item, FindMode mode)
{
    if (item == nullptr) {
        return false;
    }
    switch (mode) {
    case FIND_ANY:
        return !item->isNull();
    case FIND_FILE:
        return item->isFile();
    case FIND_DIR:
        return item->isDir();
    default:
        return false;
    }
}

bool VDir::wildCardMatching(const char* name, const char* pattern)
{
    if (name == nullptr || pattern == nullptr) {
        return false;
    }
    // Iterative form of the recursive rule: on a mismatch, let the last "*"
    // take one more byte. Linear in practice, never exponential.
    const char* starPattern = nullptr;
    const char* starName = nullptr;
    while (*name != '\0') {
        if (*pattern == '*') {
            starPattern = pattern++;
            starName = name;
        } else if (*pattern != '\0' && (*pattern == '?' || *pattern == *name)) {
            ++pattern;
            ++name;
        } else if (starPattern != nullptr) {
            pattern = starPattern + 1;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*pattern == '*') {
        ++pattern;
    }
    return *pattern == '\0';
}

} // namespace FILECACHE

// The folder-cache half of RecPlayData.
#include "RecPlay/Core/RecPlayData.h"

#include "RecPlay/Core/RecPlayMutex.h"
#include "oswrap/oswrap.h"

#include <algorithm>

namespace RecPlay {

namespace {

uint32_t now1ms()
{
    // The call's result is ignored, so count starts at 0 to be defined even if nothing is written
    // to it.
    unsigned int count = 0;
    (void)oswrap_Get1msCount(&count);
    return count;
}

}  // namespace

uint32_t RecPlayData::DirectoryEntry::incSongFileNum(const FileInfo& info)
{
    if (info.isSongFileOrDir() && m_SongFileNum < 0xFFFFFFFFu) {
        ++m_SongFileNum;
    }
    return m_SongFileNum;
}

// Stops at 0, since a wrap to 0xFFFFFFFF would make loadedSongFileState report LOADEDSONG_OVER for
// a nearly empty folder.
uint32_t RecPlayData::DirectoryEntry::decSongFileNum(const FileInfo& info)
{
    if (info.isSongFileOrDir() && m_SongFileNum > 0) {
        --m_SongFileNum;
    }
    return m_SongFileNum;
}

// Puts the entry back to its initial state but leaves it in the map. The number of dropped files
// goes back to refreshEntryMap, which lowers its total by it.
uint32_t RecPlayData::DirectoryEntry::clearFiles()
{
    const uint32_t dropped = static_cast<uint32_t>(m_Files.size());
    m_Files.clear();
    m_UserFlags.clear();
    m_SearchEnd = false;
    m_AccessTime = 0;
    m_SongFileNum = 0;
    return dropped;
}

bool RecPlayData::DirectoryEntry::compareTime(const DirectoryEntry* a, const DirectoryEntry* b)
{
    return a->m_AccessTime < b->m_AccessTime;
}

// Refuses names that would change the path they are joined to, and names with control characters.
// "dir" passes, while "../dir" fails at its slash.
bool RecPlayData::isSafeName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    // The unsigned type matters: bytes from 0x80 up, as in UTF-8 names, would be negative where
    // char is signed and would then fail the c < 0x20 test.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

std::string RecPlayData::folderPath(const char* folder) const
{
    return folder != nullptr ? std::string(folder) : m_Cache.m_CurrentDirectory;
}

// Adds a slash only where one is lacking: "/" and "dir" give "/dir", "/sample_dir1" and "dir" give
// "/sample_dir1/dir". Without the test the root would yield "//dir", which is a different key.
std::string RecPlayData::joinPath(const std::string& folder, const std::string& name)
{
    std::string path = folder;
    if (path.empty() || path.back() != '/') {
        path += "/";
    }
    return path + name;
}

RecPlayData::DirectoryEntry* RecPlayData::findDirEntry(const char* folder)
{
    return const_cast<DirectoryEntry*>(static_cast<const RecPlayData*>(this)->findDirEntry(folder));
}

const RecPlayData::DirectoryEntry* RecPlayData::findDirEntry(const char* folder) const
{
    auto it = m_EntryMap.find(folderPath(folder));
    return it != m_EntryMap.end() ? &it->second : nullptr;
}

FileInfo* RecPlayData::findByShortName(DirectoryEntry& entry, const char* shortName)
{
    for (FileInfo& file : entry.m_Files) {
        if (file.m_ShortName == shortName) {
            return &file;
        }
    }
    return nullptr;
}

// Tests shortName before the lookup, since comparing a std::string with a null pointer is
// undefined. The result points into m_Files, where an insert or erase can invalidate it, so use it
// only while the lock is held.
FileInfo* RecPlayData::findFile(const char* shortName, const char* folder)
{
    DirectoryEntry* entry = shortName != nullptr ? findDirEntry(folder) : nullptr;
    return entry != nullptr ? findByShortName(*entry, shortName) : nullptr;
}

// Result is deduced from missing, so passing 0u makes the count unsigned. The callback runs under
// the lock and should return a value, not a reference into the entry, which another thread may
// change afterwards.
template <typename Result, typename Read>
Result RecPlayData::readEntry(const char* folder, Result missing, Read read) const
{
    RecPlayLock lock(m_pMutex);
    const DirectoryEntry* entry = findDirEntry(folder);
    return entry != nullptr ? read(*entry) : missing;
}

template <typename Change>
uint32_t RecPlayData::changeEntry(const char* folder, Change change)
{
    RecPlayLock lock(m_pMutex);
    DirectoryEntry* entry = findDirEntry(folder);
    return entry != nullptr ? change(*entry) : kResultFail;
}

bool RecPlayData::isSearchEnd(const char* folder) const
{
    return readEntry(folder, false, [](const DirectoryEntry& entry) { return entry.m_SearchEnd; });
}

unsigned int RecPlayData::getSongFileNum(const char* folder) const
{
    return readEntry(folder, 0u, [](const DirectoryEntry& entry) { return entry.m_SongFileNum; });
}

unsigned int RecPlayData::getFileInfoNum(const char* folder) const
{
    return readEntry(folder, 0u,
                     [](const DirectoryEntry& entry) { return static_cast<unsigned int>(entry.m_Files.size()); });
}

uint32_t RecPlayData::getFileInfo(FileInfo& out, unsigned int index, const char* folder) const
{
    RecPlayLock lock(m_pMutex);
    const DirectoryEntry* entry = findDirEntry(folder);
    // An index equal to the size is already out of range, so an empty list fails for index 0. out
    // is written only on success.
    if (entry == nullptr || index >= entry->m_Files.size()) {
        return kResultFail;
    }
    out = entry->m_Files[index];
    return kResultOk;
}

uint32_t RecPlayData::getFileInfo(FileInfo& out, const char* name, const char* folder) const
{
    if (name == nullptr) {
        return kResultFail;
    }
    RecPlayLock lock(m_pMutex);
    const DirectoryEntry* entry = findDirEntry(folder);
    if (entry == nullptr) {
        return kResultFail;
    }
    for (const FileInfo& file : entry->m_Files) {
        if (file.m_Name == name) {
            out = file;
            return kResultOk;
        }
    }
    return kResultFail;
}

std::string RecPlayData::getCurrentDirectory() const
{
    RecPlayLock lock(m_pMutex);
    return m_Cache.m_CurrentDirectory;
}

LOADEDSONG_FILE_STATE RecPlayData::loadedSongFileState(const char* folder) const
{
    return loadedSongFileState(findDirEntry(folder));
}

// Compares the folder's count with the cap. For a cap of 10, a count of 9 is LOADEDSONG_UNDER, 10
// is LOADEDSONG_FULL and 11 is LOADEDSONG_OVER.
LOADEDSONG_FILE_STATE RecPlayData::loadedSongFileState(const DirectoryEntry* entry) const
{
    if (entry == nullptr) {
        return LOADEDSONG_UNDER;
    }
    // Without a cap the limit becomes 0xFFFFFFFE, so that case runs through the same comparisons
    // as a real cap.
    const uint32_t limit = m_SongFileMax == kNoLimit ? kNoLimit - 1 : m_SongFileMax;
    if (limit < entry->m_SongFileNum) {
        return LOADEDSONG_OVER;
    }
    return limit == entry->m_SongFileNum ? LOADEDSONG_FULL : LOADEDSONG_UNDER;
}

// An existing entry is kept with its files and access time, so repeating the call loses no
// listing.
uint32_t RecPlayData::addDirEntry(const std::string& path)
{
    RecPlayLock lock(m_pMutex);
    if (m_EntryMap.find(path) == m_EntryMap.end()) {
        DirectoryEntry entry;
        entry.m_AccessTime = now1ms();
        m_EntryMap.emplace(path, entry);
    }
    return kResultOk;
}

// Brings the number of cached files below limit by emptying other folders, oldest access time
// first. With a limit of 10000 and 10000 files held, emptying a folder of 300 leaves 9700 and the
// loop stops. The target folder is spared, so if it alone reaches the limit the total stays there,
// and the result is still kResultOk.
uint32_t RecPlayData::refreshEntryMap(uint32_t limit, const char* folder)
{
    RecPlayLock lock(m_pMutex);
    uint64_t total = 0;
    for (const auto& item : m_EntryMap) {
        total += item.second.m_Files.size();
    }
    if (total < limit) {
        return kResultOk;
    }
    const std::string target = folderPath(folder);
    // Sorting pointers is enough, since the map's elements stay in place and clearFiles erases
    // none of them.
    std::vector<DirectoryEntry*> others;
    for (auto& item : m_EntryMap) {
        if (item.first != target) {
            others.push_back(&item.second);
        }
    }
    std::sort(others.begin(), others.end(), &DirectoryEntry::compareTime);
    for (DirectoryEntry* entry : others) {
        total -= entry->clearFiles();
        if (total < limit) {
            break;
        }
    }
    return kResultOk;
}

// Adds a file to a listing and creates the folder's entry if there is none. A short name already
// listed is not added twice, and its stored details stay as they are apart from the flag. A song
// file beyond the cap is left out although the call returns kResultOk; state is what tells the
// caller.
uint32_t RecPlayData::addFileInfo(const FileInfo& info, const char* folder, LOADEDSONG_FILE_STATE* state)
{
    // Preset because the paths for a new entry and for a file already listed do not set it.
    if (state != nullptr) {
        *state = LOADEDSONG_UNDER;
    }
    RecPlayLock lock(m_pMutex);
    (void)refreshEntryMap(kCacheLimit, folder);
    DirectoryEntry* entry = findDirEntry(folder);
    if (entry == nullptr) {
        DirectoryEntry fresh;
        fresh.m_Files.push_back(info);
        fresh.m_SongFileNum = info.isSongFileOrDir() ? 1u : 0u;
        fresh.m_AccessTime = now1ms();
        m_EntryMap.emplace(folderPath(folder), fresh);
        return kResultOk;
    }
    uint32_t flag = 0;
    auto stored = entry->m_UserFlags.find(info.m_ShortName);
    if (stored != entry->m_UserFlags.end()) {
        flag = stored->second;
    }
    if (FileInfo* existing = findByShortName(*entry, info.m_ShortName.c_str())) {
        existing->m_UserFlag = flag;
    } else {
        const uint32_t limit = m_SongFileMax == kNoLimit ? kNoLimit - 1 : m_SongFileMax;
        // The count may pass the cap by one, which is how LOADEDSONG_OVER comes about: with a cap
        // of 10, a song file arriving at count 10 is stored and makes 11, and the next one is
        // refused. Files that do not count as song file or directory are taken regardless.
        if (!info.isSongFileOrDir() || entry->m_SongFileNum <= limit) {
            (void)entry->incSongFileNum(info);
            entry->m_Files.push_back(info);
            entry->m_Files.back().m_UserFlag = flag;
        }
        if (state != nullptr) {
            *state = loadedSongFileState(entry);
        }
    }
    entry->m_AccessTime = now1ms();
    return kResultOk;
}

uint32_t RecPlayData::removeFileInfo(const char* shortName, const char* folder, LOADEDSONG_FILE_STATE* state)
{
    if (state != nullptr) {
        *state = LOADEDSONG_UNDER;
    }
    if (shortName == nullptr) {
        return kResultFail;
    }
    RecPlayLock lock(m_pMutex);
    DirectoryEntry* entry = findDirEntry(folder);
    if (entry == nullptr) {
        return kResultFail;
    }
    const auto find = [shortName](DirectoryEntry& in) {
        return std::find_if(in.m_Files.begin(), in.m_Files.end(),
                            [shortName](const FileInfo& file) { return file.m_ShortName == shortName; });
    };
    auto it = find(*entry);
    if (it == entry->m_Files.end()) {
        return kResultFail;
    }
    // Copied because its names and type are still needed after the erase calls below have
    // destroyed the element.
    const FileInfo removed = *it;
    if (removed.m_Type == 2 && isSafeName(removed.m_Name)) {
        // The map may move entries; the folder's own entry is looked up anew below.
        m_EntryMap.erase(joinPath(m_Cache.m_CurrentDirectory, removed.m_Name));
        // The erased path can be this folder's own. Its entry and file list are then gone, so
        // nothing is left to take out and the removal counts as done.
        entry = findDirEntry(folder);
        if (entry == nullptr) {
            return kResultOk;
        }
        it = find(*entry);
        if (it == entry->m_Files.end()) {
            return kResultOk;
        }
    }
    entry->m_UserFlags.erase(removed.m_ShortName);
    entry->m_Files.erase(it);
    (void)entry->decSongFileNum(removed);
    if (state != nullptr) {
        *state = loadedSongFileState(entry);
    }
    return kResultOk;
}

// Finds the file by its long name, changes both names and moves its user flag to the new short
// name.
uint32_t RecPlayData::renameFile(const char* oldName, const char* newName, const char* newShortName,
                                 const char* folder)
{
    if (oldName == nullptr || newName == nullptr || newShortName == nullptr) {
        return kResultFail;
    }
    return changeEntry(folder, [&](DirectoryEntry& entry) {
        for (FileInfo& file : entry.m_Files) {
            if (file.m_Name != oldName) {
                continue;
            }
            uint32_t flag = 0;
            auto stored = entry.m_UserFlags.find(file.m_ShortName);
            if (stored != entry.m_UserFlags.end()) {
                flag = stored->second;
                // Must come before the emplace: if the short name stays the same, the emplace
                // would find the key taken and a later erase would delete the flag.
                entry.m_UserFlags.erase(stored);
            }
            entry.m_UserFlags.emplace(newShortName, flag);
            file.m_Name = newName;
            file.m_ShortName = newShortName;
            return kResultOk;
        }
        return kResultFail;
    });
}

// Writes the flag twice: m_UserFlag is what getFileInfo hands out, and m_UserFlags is what
// addFileInfo restores when the file is reported again. Without the second, that report would
// reset the flag to 0.
uint32_t RecPlayData::setUserFlag(const char* shortName, unsigned int flag, const char* folder)
{
    if (shortName == nullptr) {
        return kResultFail;
    }
    return changeEntry(folder, [&](DirectoryEntry& entry) {
        FileInfo* file = findByShortName(entry, shortName);
        if (file == nullptr) {
            return kResultFail;
        }
        file->m_UserFlag = flag;
        entry.m_UserFlags[shortName] = flag;
        return kResultOk;
    });
}

uint32_t RecPlayData::setMp3Info(const char* shortName, unsigned int samplingRate, unsigned char bits,
                                 unsigned int playTime, const char* folder)
{
    RecPlayLock lock(m_pMutex);
    FileInfo* file = findFile(shortName, folder);
    if (file == nullptr) {
        return kResultFail;
    }
    file->m_SamplingRate = samplingRate;
    file->m_Bits = bits;
    file->m_PlayTime = playTime;
    return kResultOk;
}

// A WAV file's details are those of an MP3 file and its channel count.
uint32_t RecPlayData::setPcmInfo(const char* shortName, unsigned char channels, unsigned int samplingRate,
                                 unsigned char bits, unsigned int playTime, const char* folder)
{
    RecPlayLock lock(m_pMutex);
    FileInfo* file = findFile(shortName, folder);
    if (file == nullptr) {
        return kResultFail;
    }
    file->m_Channels = channels;
    // Takes the lock a second time and repeats the lookup. The file is still there because the
    // first lock is held throughout.
    return setMp3Info(shortName, samplingRate, bits, playTime, folder);
}

// Moves one step: up for "..", or down into a folder of the current listing. name is the short
// name but the path is built from the long one, so in the sample listing "SAMPLE~1" leads from "/"
// to "/sample_dir1". No map entry is created for the new directory here.
uint32_t RecPlayData::setCurrentDirectory(const char* name)
{
    if (name == nullptr) {
        return kResultFail;
    }
    RecPlayLock lock(m_pMutex);
    std::string& current = m_Cache.m_CurrentDirectory;
    if (std::string(name) == "..") {
        const size_t slash = current.rfind('/');
        if (slash == std::string::npos) {
            return kResultFail;
        }
        // In "/a/b" the last slash is at 2, which leaves "/a". In "/a" it is at 0, where substr
        // would leave an empty path, so the root is set outright; going up from "/" stays at "/".
        current = slash == 0 ? std::string("/") : current.substr(0, slash);
        return kResultOk;
    }
    DirectoryEntry* entry = findDirEntry(nullptr);
    if (entry == nullptr) {
        return kResultFail;
    }
    for (const FileInfo& file : entry->m_Files) {
        if (file.m_Type == 2 && file.m_ShortName == name) {
            if (!isSafeName(file.m_Name)) {
                return kResultFail;
            }
            current = joinPath(current, file.m_Name);
            return kResultOk;
        }
    }
    return kResultFail;
}

uint32_t RecPlayData::setSearchEnd(const char* folder)
{
    return changeEntry(folder, [](DirectoryEntry& entry) {
        entry.m_SearchEnd = true;
        return kResultOk;
    });
}

uint32_t RecPlayData::clearFileList(const char* folder)
{
    return changeEntry(folder, [](DirectoryEntry& entry) {
        (void)entry.clearFiles();
        return kResultOk;
    });
}

// The root entry is made anew, because setCurrentDirectory can only step down from a directory
// that has an entry. The current directory itself is not reset here.
uint32_t RecPlayData::clearEntryMap()
{
    RecPlayLock lock(m_pMutex);
    m_EntryMap.clear();
    return addDirEntry("/");
}

// Feeds a fixed table through addFileInfo, so repeated short names and the cap are handled as for
// reported files. The first "/sample_dir1" row creates that folder's entry; sample_dir2 and dir
// are listed but get no entry of their own.
void RecPlayData::addSampleContent()
{
    struct Row {
        const char* folder;
        uint8_t type;
        const char* name;
        const char* shortName;
        uint16_t year;
        uint8_t month;
        uint8_t day;
        uint8_t channels;
        uint32_t rate;
        uint8_t bits;
        uint32_t playTime;
        uint8_t subType;
        const char* artist;
        const char* title;
    };
    static const Row kRows[] = {
        {"/", 4, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB.wav",
         "SAMPLE~1.WAV", 2014, 11, 24, 2, 44100, 16, 120, 0, "", ""},
        {"/", 5, "sample_song1.mp3", "SAMPLE~1.MP3", 2014, 10, 24, 2, 44100, 16, 120, 5, "artist1", "song1"},
        {"/", 5, "sample_song2.mp3", "SAMPLE~2.MP3", 2014, 10, 25, 4, 44100, 24, 240, 5, "artist2", "song2"},
        {"/", 5, "song3.mp3", "song3.MP3", 2014, 10, 26, 2, 48000, 32, 360, 5, "artist3", "song3"},
        {"/", 5, "song4.mp3", "song4.MP3", 2014, 10, 27, 4, 48000, 24, 480, 5, "artist4", "song4"},
        {"/", 4, "sample_song1.wav", "SAMPLE~1.WAV", 2014, 11, 24, 2, 44100, 16, 120, 0, "artist1", "song1"},
        {"/", 4, "sample_song2.wav", "SAMPLE~2.WAV", 2014, 11, 25, 4, 44100, 24, 240, 0, "artist2", "song2"},
        {"/", 4, "song3.wav", "song3.WAV", 2014, 11, 26, 2, 48000, 32, 360, 0, "artist3", "song3"},
        {"/", 4, "song4.wav", "song4.WAV", 2014, 11, 27, 4, 48000, 24, 480, 0, "artist4", "song4"},
        {"/", 2, "sample_dir1", "SAMPLE~1", 2014, 12, 24, 0, 0, 0, 0, 0, "", ""},
        {"/", 2, "sample_dir2", "SAMPLE~2", 2014, 12, 25, 0, 0, 0, 0, 0, "", ""},
        {"/sample_dir1", 5, "sample_song1.mp3", "SAMPLE~1.MP3", 2014, 10, 24, 2, 44100, 16, 120, 5, "artist1", "song1"},
        {"/sample_dir1", 4, "sample_song1.wav", "SAMPLE~1.WAV", 2014, 11, 24, 2, 44100, 16, 120, 0, "artist1", "song1"},
        {"/sample_dir1", 2, "dir", "DIR", 2014, 12, 24, 0, 0, 0, 0, 0, "", ""},
    };
    for (const Row& row : kRows) {
        FileInfo info;
        info.m_Type = row.type;
        info.m_Name = row.name;
        info.m_ShortName = row.shortName;
        info.m_Time = TimeInfo{row.year, row.month, row.day, 8, 15, 0};
        info.m_Channels = row.channels;
        info.m_SamplingRate = row.rate;
        info.m_Bits = row.bits;
        info.m_PlayTime = row.playTime;
        info.m_SubType = row.subType;
        info.m_Artist = row.artist;
        info.m_Title = row.title;
        (void)addFileInfo(info, row.folder);
    }
}

}  // namespace RecPlay

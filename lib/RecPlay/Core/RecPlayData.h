// Everything the host knows of the recorder module, and the cache of its
// folder listings. The decoders write it on the recorder thread; clients
// read it through IRecPlayData. Every operation but the debug counters
// holds the host's lock (none when built without one).
#ifndef RECPLAY_CORE_RECPLAYDATA_H
#define RECPLAY_CORE_RECPLAYDATA_H

#include "RecPlay/Core/IRecPlayData.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace RecPlay {

class RecPlayMutex;

// Two stores share one lock: m_Cache for the module's state and m_EntryMap for folder listings,
// keyed by full path. addFileInfo, clearEntryMap and setPcmInfo call other locking methods while
// they hold it, so the mutex must let its own thread lock it again.
class RecPlayData : public IRecPlayData {
public:
    // One received chunk. data comes from new[] and belongs to the queue; copying the struct
    // copies just the pointer, so whoever takes an element out must free the array exactly once.
    struct DataElem {
        unsigned char* data;
        uint32_t size;
    };

    // The initial values hold until the module's first reports arrive. Only m_iOsData owns memory
    // that has to be freed by hand.
    struct RecPlayCache {
        RECPLAY_HOST_STATE m_State = RECPLAY_HOST_MAIN;
        RECPLAY_MODE m_Mode = RECPLAY_MODE_IDLE;
        std::string m_VolumeName;
        std::string m_FormatName;
        uint32_t m_UsedSize = 0;
        uint32_t m_TotalSize = 0;
        uint32_t m_AllocationUnitSize = 0;
        bool m_WaitStorageInfo = false;
        bool m_UsbStorageAccess = false;
        STORAGE_CONNECT m_StorageConnect = STORAGE_NONE;
        IOS_CONNECT m_iOsConnect = 0;
        // Serves as the key into m_EntryMap when a call passes a null folder. It has no trailing
        // slash except at the root.
        std::string m_CurrentDirectory = "/";
        TRANSPORT m_Transport = TRANSPORT_STOP;
        // Follows m_Transport except during a pause; see setTransport.
        bool m_IsRec = false;
        uint32_t m_SongPosition = 0;
        uint32_t m_MaxSongPosition = 0;
        std::string m_RecName;
        uint32_t m_FirmwareVersion[2] = {0, 0};
        MfiVersion m_MfiVersion = {{0, 0, 0, 0}};
        uint32_t m_MaxPacketLen = 0;
        bool m_Mute = false;
        bool m_UVLO = false;
        // Starts as true, unlike the other flags, until setVBUSState changes it.
        bool m_VBUS = true;
        // Bits gathered by setFailureFlag; they stay until clearFailureFlag takes them out.
        uint32_t m_FailureFlag = 0;
        std::deque<DataElem> m_iOsData;
        uint8_t m_MeasureTarget = 0xFF;
        // Number of valid slots in m_MeasureResult, from 0 to 4.
        uint8_t m_MeasureCount = 0;
        uint32_t m_MeasureResult[4] = {0, 0, 0, 0};
        uint32_t m_OverrunCount[3] = {0, 0, 0};
        uint32_t m_UnderrunCount[3] = {0, 0, 0};
    };

    // Cached listing of one folder. m_Files and m_SongFileNum must change together, because the
    // count is kept by hand and not recomputed from the list.
    struct DirectoryEntry {
        std::vector<FileInfo> m_Files;
        bool m_SearchEnd = false;
        // Millisecond count taken at creation and at each addFileInfo that reaches the entry;
        // refreshEntryMap empties the lowest first. Reading a listing does not renew it.
        uint32_t m_AccessTime = 0;
        // Flags by short name. addFileInfo takes a file's flag from here and not from the FileInfo
        // it is given.
        std::map<std::string, uint32_t> m_UserFlags;
        // Counts the files for which isSongFileOrDir is true, so it can be lower than
        // m_Files.size().
        uint32_t m_SongFileNum = 0;

        uint32_t incSongFileNum(const FileInfo& info);
        uint32_t decSongFileNum(const FileInfo& info);
        uint32_t clearFiles();
        static bool compareTime(const DirectoryEntry* a, const DirectoryEntry* b);
    };

    // As songFileMax, this value means that song files are not capped.
    static const uint32_t kNoLimit = 0xFFFFFFFFu;
    // Number of files over all folders at which addFileInfo starts to empty other folders.
    static const uint32_t kCacheLimit = 10000;

    // withSample fills "/" and "/sample_dir1" with the sample listing that
    // the GUI is shown without a module; only tests and demos ask for it.
    RecPlayData(RecPlayMutex* mutex, uint32_t songFileMax, bool withSample = false);
    ~RecPlayData() override;
    // Copying is ruled out because two objects would free the same queued arrays.
    RecPlayData(const RecPlayData&) = delete;
    RecPlayData& operator=(const RecPlayData&) = delete;

    // IRecPlayData
    RECPLAY_HOST_STATE getState() const override;
    RECPLAY_MODE getMode() const override;
    uint32_t getVolumeName(char* buffer, unsigned int size) const override;
    uint32_t getUsbStorageInfo(unsigned int& used, unsigned int& total) const override;
    uint32_t getAllocationUnitSize(unsigned int& size) const override;
    bool isUsbStorageAccess() const override;
    STORAGE_CONNECT getUsbStorageConnectState() const override;
    IOS_CONNECT getiOsConnect() const override;
    // A null folder means the current directory, here and in the other folder calls. A folder
    // without an entry gives false here and 0 from the two counts below.
    bool isSearchEnd(const char* folder) const override;
    unsigned int getSongFileNum(const char* folder) const override;
    unsigned int getFileInfoNum(const char* folder) const override;
    // The index is a position in the cached list, so it shifts down when an earlier file is
    // removed.
    uint32_t getFileInfo(FileInfo& out, unsigned int index, const char* folder) const override;
    // Matches the long name, m_Name, unlike the calls that take a shortName.
    uint32_t getFileInfo(FileInfo& out, const char* name, const char* folder) const override;
    TRANSPORT getTransport() const override;
    uint32_t getSongPosition(unsigned int& position, unsigned int& maximum) const override;
    uint32_t getFirmwareVersion(unsigned int& first, unsigned int& second) const override;
    uint32_t getMfiVersion(MfiVersion& out) const override;
    unsigned int getMaxPacketLen() const override;
    bool getMuteState() const override;
    bool getUVLOState() const override;
    bool getVBUSState() const override;
    unsigned int getFailureFlag() const override;
    unsigned int getiOsDataSize() const override;
    uint32_t getiOsData(unsigned char* buffer, unsigned int size, unsigned int& length) override;
    // counts must have room for three values, the length of the array in the record; the same goes
    // for the underrun counts.
    uint32_t getOverrunStats(unsigned int* counts) const override;
    uint32_t getUnderrunStats(unsigned int* counts) const override;
    uint32_t getMeasureResult(unsigned char* target, unsigned char* count, unsigned int* results) const override;

    // Further reads.
    bool isWaitStorageInfo() const;
    bool isRec() const;
    uint32_t getRecName(std::string& name) const;
    std::string getVolumeName() const;
    uint32_t getPlayTime(unsigned int& length, const std::string& shortName, const char* folder) const;
    std::string getCurrentDirectory() const;
    LOADEDSONG_FILE_STATE loadedSongFileState(const char* folder) const;
    // Works on an entry already looked up, as addFileInfo and removeFileInfo have one under their
    // lock; null gives LOADEDSONG_UNDER.
    LOADEDSONG_FILE_STATE loadedSongFileState(const DirectoryEntry* entry) const;

    // Writes of the command code.
    uint32_t setState(RECPLAY_HOST_STATE state);
    uint32_t setMode(RECPLAY_MODE mode);
    uint32_t setVolumeName(const char* name);
    uint32_t setFormatName(const char* name);
    uint32_t setUsbStorageInfo(unsigned int used, unsigned int total);
    uint32_t setAllocationUnitSize(unsigned int size);
    uint32_t setUsbStorageConnectState(STORAGE_CONNECT state);
    uint32_t setWaitStorageFlag(bool wait);
    uint32_t setUsbStorageAccess(bool access);
    uint32_t setiOsConnect(IOS_CONNECT state);
    uint32_t clearStorageInfo();
    uint32_t clearTransport();
    uint32_t setTransport(TRANSPORT transport);
    uint32_t setSongPosition(unsigned int position);
    uint32_t setMaxSongPosition(unsigned int position);
    uint32_t setRecName(const std::string& name);
    uint32_t setFirmwareVersion(unsigned int first, unsigned int second);
    uint32_t setMfiVersion(const MfiVersion& version);
    uint32_t setMaxPacketLen(unsigned int length);
    uint32_t setMuteState(bool on);
    uint32_t setUVLOState(bool on);
    uint32_t setVBUSState(bool on);
    uint32_t setFailureFlag(unsigned int bits);
    uint32_t clearFailureFlag(unsigned int bits);
    uint32_t addiOsData(const unsigned char* data, unsigned int length);
    uint32_t setOverrunStats(const unsigned int* counts);
    uint32_t setUnderrunStats(const unsigned int* counts);
    uint32_t setMeasureResult(unsigned char target, unsigned char count, const unsigned int* results);

    // Folder cache.
    uint32_t addDirEntry(const std::string& path);
    uint32_t addFileInfo(const FileInfo& info, const char* folder, LOADEDSONG_FILE_STATE* state = nullptr);
    uint32_t removeFileInfo(const char* shortName, const char* folder, LOADEDSONG_FILE_STATE* state = nullptr);
    // oldName is a long name, and both names of the file are replaced.
    uint32_t renameFile(const char* oldName, const char* newName, const char* newShortName, const char* folder);
    uint32_t setUserFlag(const char* shortName, unsigned int flag, const char* folder);
    uint32_t setMp3Info(const char* shortName, unsigned int samplingRate, unsigned char bits, unsigned int playTime,
                        const char* folder);
    uint32_t setPcmInfo(const char* shortName, unsigned char channels, unsigned int samplingRate, unsigned char bits,
                        unsigned int playTime, const char* folder);
    uint32_t setCurrentDirectory(const char* name);
    uint32_t setSearchEnd(const char* folder);
    uint32_t clearFileList(const char* folder);
    uint32_t clearEntryMap();
    // Empties listings but keeps their entries, so a dropped folder reads as one without files
    // whose search has not ended.
    uint32_t refreshEntryMap(uint32_t limit, const char* folder);

    // A name the module reports may become a cache key or a path part only
    // when it stays inside its folder.
    static bool isSafeName(const std::string& name);

private:
    // One field of the state record, read or written under the lock.
    template <typename T>
    T read(T RecPlayCache::*field) const;
    template <typename T, typename V>
    uint32_t store(T RecPlayCache::*field, const V& value);

    std::string folderPath(const char* folder) const;
    // The pointer stays valid until that entry is erased or the map cleared; adding other folders
    // does not move the elements of a std::map.
    DirectoryEntry* findDirEntry(const char* folder);
    const DirectoryEntry* findDirEntry(const char* folder) const;
    FileInfo* findByShortName(DirectoryEntry& entry, const char* shortName);
    // A folder's entry read or changed under the lock; `missing`, or a
    // failure, when the folder has none.
    template <typename Result, typename Read>
    Result readEntry(const char* folder, Result missing, Read read) const;
    template <typename Change>
    uint32_t changeEntry(const char* folder, Change change);
    // The file of this short name in the folder's entry, or null.
    FileInfo* findFile(const char* shortName, const char* folder);
    static std::string joinPath(const std::string& folder, const std::string& name);
    void addSampleContent();

    // Not owned: the destructor leaves it alone, so it has to outlive this object.
    RecPlayMutex* m_pMutex;
    std::map<std::string, DirectoryEntry> m_EntryMap;
    RecPlayCache m_Cache;
    // Cap for each folder, not for the whole cache; addFileInfo applies it.
    uint32_t m_SongFileMax;
};

}  // namespace RecPlay

#endif

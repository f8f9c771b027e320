/*
 * Keeps the last reported state of the recorder module in one record, m_Cache, and hands out
 * copies of it. Single fields pass through read and store, which hold the lock around one member;
 * values that belong together are locked by hand, so that a reader gets a matching set. Incoming
 * iOS data is queued instead of overwritten: addiOsData appends an owned copy, getiOsDataSize
 * gives the size of the oldest chunk, and getiOsData copies that chunk out and frees it.
 */
#include "RecPlay/Core/RecPlayData.h"

#include "RecPlay/Core/RecPlayMutex.h"

#include <cstring>
#include <new>

namespace RecPlay {

// The caller picks the field by member pointer, as in read(&RecPlayCache::m_Mode). The result is
// copied before the lock is released, so a returned string stays valid when another thread
// replaces the field.
template <typename T>
T RecPlayData::read(T RecPlayCache::*field) const
{
    RecPlayLock lock(m_pMutex);
    return m_Cache.*field;
}

// V is deduced apart from T so that a value of another type can be assigned, such as a const char*
// to a std::string field. The result is kResultOk whatever the value, so arguments must be checked
// before the call.
template <typename T, typename V>
uint32_t RecPlayData::store(T RecPlayCache::*field, const V& value)
{
    RecPlayLock lock(m_pMutex);
    m_Cache.*field = value;
    return kResultOk;
}

RecPlayData::RecPlayData(RecPlayMutex* mutex, uint32_t songFileMax, bool withSample)
    : m_pMutex(mutex), m_SongFileMax(songFileMax)
{
    m_Cache.m_iOsData.clear();
    (void)addDirEntry("/");
    if (withSample) {
        addSampleContent();
    }
}

RecPlayData::~RecPlayData()
{
    // Chunks that were not fetched still own their arrays, and DataElem has no destructor to free
    // them. The loop runs without the lock, so other threads must be done with the object by now.
    for (DataElem& elem : m_Cache.m_iOsData) {
        delete[] elem.data;
    }
    m_Cache.m_iOsData.clear();
}

RECPLAY_HOST_STATE RecPlayData::getState() const
{
    return read(&RecPlayCache::m_State);
}

RECPLAY_MODE RecPlayData::getMode() const
{
    return read(&RecPlayCache::m_Mode);
}

// Copies at most size - 1 bytes and then the terminator. A longer name is cut and still gives
// kResultOk: with size 8 and a name of 10 bytes, n becomes 7 and buffer[7] gets the zero.
uint32_t RecPlayData::getVolumeName(char* buffer, unsigned int size) const
{
    // A buffer of no bytes cannot even take the terminator.
    if (buffer == nullptr || size == 0) {
        return kResultFail;
    }
    buffer[0] = 0;
    RecPlayLock lock(m_pMutex);
    size_t n = m_Cache.m_VolumeName.size();
    if (n > size - 1) {
        n = size - 1;
    }
    std::memcpy(buffer, m_Cache.m_VolumeName.data(), n);
    buffer[n] = 0;
    return kResultOk;
}

uint32_t RecPlayData::getUsbStorageInfo(unsigned int& used, unsigned int& total) const
{
    RecPlayLock lock(m_pMutex);
    used = m_Cache.m_UsedSize;
    total = m_Cache.m_TotalSize;
    return kResultOk;
}

uint32_t RecPlayData::getAllocationUnitSize(unsigned int& size) const
{
    RecPlayLock lock(m_pMutex);
    size = m_Cache.m_AllocationUnitSize;
    return kResultOk;
}

bool RecPlayData::isUsbStorageAccess() const
{
    return read(&RecPlayCache::m_UsbStorageAccess);
}

STORAGE_CONNECT RecPlayData::getUsbStorageConnectState() const
{
    return read(&RecPlayCache::m_StorageConnect);
}

IOS_CONNECT RecPlayData::getiOsConnect() const
{
    return read(&RecPlayCache::m_iOsConnect);
}

TRANSPORT RecPlayData::getTransport() const
{
    return read(&RecPlayCache::m_Transport);
}

uint32_t RecPlayData::getSongPosition(unsigned int& position, unsigned int& maximum) const
{
    RecPlayLock lock(m_pMutex);
    position = m_Cache.m_SongPosition;
    maximum = m_Cache.m_MaxSongPosition;
    return kResultOk;
}

uint32_t RecPlayData::getFirmwareVersion(unsigned int& first, unsigned int& second) const
{
    RecPlayLock lock(m_pMutex);
    first = m_Cache.m_FirmwareVersion[0];
    second = m_Cache.m_FirmwareVersion[1];
    return kResultOk;
}

uint32_t RecPlayData::getMfiVersion(MfiVersion& out) const
{
    RecPlayLock lock(m_pMutex);
    out = m_Cache.m_MfiVersion;
    return kResultOk;
}

unsigned int RecPlayData::getMaxPacketLen() const
{
    return read(&RecPlayCache::m_MaxPacketLen);
}

bool RecPlayData::getMuteState() const
{
    return read(&RecPlayCache::m_Mute);
}

bool RecPlayData::getUVLOState() const
{
    return read(&RecPlayCache::m_UVLO);
}

bool RecPlayData::getVBUSState() const
{
    return read(&RecPlayCache::m_VBUS);
}

unsigned int RecPlayData::getFailureFlag() const
{
    return read(&RecPlayCache::m_FailureFlag);
}

// Gives the size of the oldest chunk, not of the whole queue; 0 means that nothing is waiting. A
// caller can size its buffer for getiOsData with it, as long as no other reader takes the chunk in
// between.
unsigned int RecPlayData::getiOsDataSize() const
{
    RecPlayLock lock(m_pMutex);
    return m_Cache.m_iOsData.empty() ? 0u : m_Cache.m_iOsData.front().size;
}

// Delivers the oldest chunk whole or not at all. On failure the queue and length are untouched, so
// the caller can come back with a larger buffer: a 64-byte chunk is refused for size 32 and
// delivered for size 64.
uint32_t RecPlayData::getiOsData(unsigned char* buffer, unsigned int size, unsigned int& length)
{
    if (buffer == nullptr) {
        return kResultFail;
    }
    RecPlayLock lock(m_pMutex);
    if (m_Cache.m_iOsData.empty()) {
        return kResultFail;
    }
    DataElem& oldest = m_Cache.m_iOsData.front();
    if (size < oldest.size || oldest.size == 0 || oldest.data == nullptr) {
        return kResultFail;
    }
    std::memcpy(buffer, oldest.data, oldest.size);
    length = oldest.size;
    delete[] oldest.data;
    m_Cache.m_iOsData.pop_front();
    return kResultOk;
}

uint32_t RecPlayData::getOverrunStats(unsigned int* counts) const
{
    std::memcpy(counts, m_Cache.m_OverrunCount, sizeof(m_Cache.m_OverrunCount));
    return kResultOk;
}

uint32_t RecPlayData::getUnderrunStats(unsigned int* counts) const
{
    std::memcpy(counts, m_Cache.m_UnderrunCount, sizeof(m_Cache.m_UnderrunCount));
    return kResultOk;
}

// Fills results only up to the stored count: with a count of 2, the caller's results[2] and
// results[3] keep what they held.
uint32_t RecPlayData::getMeasureResult(unsigned char* target, unsigned char* count, unsigned int* results) const
{
    *target = m_Cache.m_MeasureTarget;
    *count = m_Cache.m_MeasureCount;
    for (unsigned int i = 0; i < m_Cache.m_MeasureCount && i < 4; ++i) {
        results[i] = m_Cache.m_MeasureResult[i];
    }
    return kResultOk;
}

bool RecPlayData::isWaitStorageInfo() const
{
    return read(&RecPlayCache::m_WaitStorageInfo);
}

bool RecPlayData::isRec() const
{
    return read(&RecPlayCache::m_IsRec);
}

uint32_t RecPlayData::getRecName(std::string& name) const
{
    RecPlayLock lock(m_pMutex);
    name = m_Cache.m_RecName;
    return kResultOk;
}

std::string RecPlayData::getVolumeName() const
{
    return read(&RecPlayCache::m_VolumeName);
}

// Looks the file up by short name in the folder's cached listing. length is set to 0 first, so it
// is defined even when the folder has no entry or the file is not listed.
uint32_t RecPlayData::getPlayTime(unsigned int& length, const std::string& shortName, const char* folder) const
{
    length = 0;
    RecPlayLock lock(m_pMutex);
    const DirectoryEntry* entry = findDirEntry(folder);
    if (entry == nullptr) {
        return kResultFail;
    }
    for (const FileInfo& file : entry->m_Files) {
        if (file.m_ShortName == shortName) {
            length = file.m_PlayTime;
            return kResultOk;
        }
    }
    return kResultFail;
}

uint32_t RecPlayData::setState(RECPLAY_HOST_STATE state)
{
    return store(&RecPlayCache::m_State, state);
}

uint32_t RecPlayData::setMode(RECPLAY_MODE mode)
{
    return store(&RecPlayCache::m_Mode, mode);
}

uint32_t RecPlayData::setVolumeName(const char* name)
{
    // Assigning a null pointer to a std::string is undefined, so null is turned away before store.
    if (name == nullptr) {
        return kResultFail;
    }
    return store(&RecPlayCache::m_VolumeName, name);
}

uint32_t RecPlayData::setFormatName(const char* name)
{
    if (name == nullptr) {
        return kResultFail;
    }
    return store(&RecPlayCache::m_FormatName, name);
}

uint32_t RecPlayData::setUsbStorageInfo(unsigned int used, unsigned int total)
{
    RecPlayLock lock(m_pMutex);
    m_Cache.m_UsedSize = used;
    m_Cache.m_TotalSize = total;
    return kResultOk;
}

uint32_t RecPlayData::setAllocationUnitSize(unsigned int size)
{
    return store(&RecPlayCache::m_AllocationUnitSize, size);
}

uint32_t RecPlayData::setUsbStorageConnectState(STORAGE_CONNECT state)
{
    return store(&RecPlayCache::m_StorageConnect, state);
}

uint32_t RecPlayData::setWaitStorageFlag(bool wait)
{
    return store(&RecPlayCache::m_WaitStorageInfo, wait);
}

uint32_t RecPlayData::setUsbStorageAccess(bool access)
{
    return store(&RecPlayCache::m_UsbStorageAccess, access);
}

uint32_t RecPlayData::setiOsConnect(IOS_CONNECT state)
{
    return store(&RecPlayCache::m_iOsConnect, state);
}

// Resets what is known of the storage, but not the folder listings or the current directory;
// clearEntryMap and clearTransport see to those.
uint32_t RecPlayData::clearStorageInfo()
{
    RecPlayLock lock(m_pMutex);
    m_Cache.m_VolumeName.clear();
    m_Cache.m_FormatName.clear();
    m_Cache.m_UsedSize = 0;
    m_Cache.m_TotalSize = 0;
    m_Cache.m_AllocationUnitSize = 0;
    m_Cache.m_WaitStorageInfo = false;
    m_Cache.m_UsbStorageAccess = false;
    m_Cache.m_StorageConnect = STORAGE_NONE;
    return kResultOk;
}

// Also takes the current directory back to the root, so later calls with a null folder refer to
// "/" again.
uint32_t RecPlayData::clearTransport()
{
    RecPlayLock lock(m_pMutex);
    m_Cache.m_CurrentDirectory = "/";
    m_Cache.m_Transport = TRANSPORT_STOP;
    m_Cache.m_IsRec = false;
    m_Cache.m_SongPosition = 0;
    m_Cache.m_MaxSongPosition = 0;
    m_Cache.m_RecName.clear();
    return kResultOk;
}

uint32_t RecPlayData::setTransport(TRANSPORT transport)
{
    RecPlayLock lock(m_pMutex);
    m_Cache.m_Transport = transport;
    // A pause leaves m_IsRec as it was, so a paused recording still counts as one: REC then PAUSE
    // keeps it true, and a following STOP makes it false.
    if (transport == TRANSPORT_REC) {
        m_Cache.m_IsRec = true;
    } else if (transport != TRANSPORT_PAUSE) {
        m_Cache.m_IsRec = false;
    }
    return kResultOk;
}

uint32_t RecPlayData::setSongPosition(unsigned int position)
{
    return store(&RecPlayCache::m_SongPosition, position);
}

uint32_t RecPlayData::setMaxSongPosition(unsigned int position)
{
    return store(&RecPlayCache::m_MaxSongPosition, position);
}

uint32_t RecPlayData::setRecName(const std::string& name)
{
    return store(&RecPlayCache::m_RecName, name);
}

uint32_t RecPlayData::setFirmwareVersion(unsigned int first, unsigned int second)
{
    RecPlayLock lock(m_pMutex);
    m_Cache.m_FirmwareVersion[0] = first;
    m_Cache.m_FirmwareVersion[1] = second;
    return kResultOk;
}

uint32_t RecPlayData::setMfiVersion(const MfiVersion& version)
{
    return store(&RecPlayCache::m_MfiVersion, version);
}

uint32_t RecPlayData::setMaxPacketLen(unsigned int length)
{
    return store(&RecPlayCache::m_MaxPacketLen, length);
}

uint32_t RecPlayData::setMuteState(bool on)
{
    return store(&RecPlayCache::m_Mute, on);
}

uint32_t RecPlayData::setUVLOState(bool on)
{
    return store(&RecPlayCache::m_UVLO, on);
}

uint32_t RecPlayData::setVBUSState(bool on)
{
    return store(&RecPlayCache::m_VBUS, on);
}

// Adds to the bits already set and drops those outside FAILURE_MASK. If the mask holds both bits,
// 0x1 followed by 0x4 gives 0x5, and clearFailureFlag(0x1) then leaves 0x4.
uint32_t RecPlayData::setFailureFlag(unsigned int bits)
{
    RecPlayLock lock(m_pMutex);
    m_Cache.m_FailureFlag = (m_Cache.m_FailureFlag | bits) & FAILURE_MASK;
    return kResultOk;
}

uint32_t RecPlayData::clearFailureFlag(unsigned int bits)
{
    RecPlayLock lock(m_pMutex);
    m_Cache.m_FailureFlag = (m_Cache.m_FailureFlag & ~bits) & FAILURE_MASK;
    return kResultOk;
}

// Queues a private copy, so the caller may reuse its buffer after the call.
uint32_t RecPlayData::addiOsData(const unsigned char* data, unsigned int length)
{
    if (data == nullptr || length == 0) {
        return kResultFail;
    }
    RecPlayLock lock(m_pMutex);
    // Keeps the queue bounded when nobody fetches. The size is tested before the append: with 100
    // chunks held one more is taken, with 101 the call fails and the new data is not stored.
    if (m_Cache.m_iOsData.size() > 100) {
        return kResultFail;
    }
    unsigned char* copy = new (std::nothrow) unsigned char[length];
    if (copy == nullptr) {
        return kResultFail;
    }
    std::memcpy(copy, data, length);
    m_Cache.m_iOsData.push_back(DataElem{copy, length});
    return kResultOk;
}

uint32_t RecPlayData::setOverrunStats(const unsigned int* counts)
{
    if (counts == nullptr) {
        return kResultFail;
    }
    std::memcpy(m_Cache.m_OverrunCount, counts, sizeof(m_Cache.m_OverrunCount));
    return kResultOk;
}

uint32_t RecPlayData::setUnderrunStats(const unsigned int* counts)
{
    if (counts == nullptr) {
        return kResultFail;
    }
    std::memcpy(m_Cache.m_UnderrunCount, counts, sizeof(m_Cache.m_UnderrunCount));
    return kResultOk;
}

// The record has room for four results. A count of 0 is accepted even with null results; the old
// numbers then stay in the array, but the count hides them from getMeasureResult.
uint32_t RecPlayData::setMeasureResult(unsigned char target, unsigned char count, const unsigned int* results)
{
    if (count > 4 || (count > 0 && results == nullptr)) {
        return kResultFail;
    }
    m_Cache.m_MeasureTarget = target;
    m_Cache.m_MeasureCount = count;
    for (unsigned int i = 0; i < count; ++i) {
        m_Cache.m_MeasureResult[i] = results[i];
    }
    return kResultOk;
}

}  // namespace RecPlay

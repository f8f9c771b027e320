/*
 * Publishes the state of a RecorderItemCacheList, handed in with each update call, as values under
 * the "Recorder/" paths of the console's status field. Construction binds one address per path.
 * After that, single values go through write and writeText to those addresses, while the per-song
 * columns are gathered in member buffers and sent whole by writeArray. Nearly all results are
 * reduced to the failure bit, so the update methods can OR them together and test for non-zero.
 */
#include "TavrinGUI/Service/RecorderStatusManager.h"

#include "MMS/Core/IField.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinGUI/Service/RecorderItemCacheList.h"
#include "jlib/JVariant.h"

#include <algorithm>
#include <cstring>

namespace TAVRIN {

namespace {

// Indexed by the Address enumerators: initialize binds entry i to m_Addresses[i], so the order and
// number here must match that enum, or values land under the wrong path.
const char* const kPaths[] = {
    "Recorder/PlayList/DeviceKind",
    "Recorder/PlayList/DirPath",
    "Recorder/PlayList/TotalSongs",
    "Recorder/PlayList/State",
    "Recorder/PlayList/Sort/Mode",
    "Recorder/PlayList/Sort/Direction",
    "Recorder/PlayList/Song/CheckMark",
    "Recorder/PlayList/Current/SongNo",
    "Recorder/PlayList/Current/FileName",
    "Recorder/PlayList/Current/PlayTime",
    "Recorder/PlayList/Current/PlayPosition",
    "Recorder/Transport/State",
    "Recorder/Transport/RecState",
    "Recorder/Transport/PlayContinue",
};
const unsigned int kFailed = 0x80000000u;

}  // namespace

RecorderStatusManager::RecorderStatusManager()
{
    // Reserved for the longest list published, so the assign calls in updateSongList, which stop
    // at kSongMax songs, never reallocate.
    m_FileNames.reserve(kSongMax * kSlotSize);
    m_Artists.reserve(kSongMax * kSlotSize);
    m_PlayTimes.reserve(kSongMax);
    m_CheckMarks.reserve(kSongMax);
    m_Attributes.reserve(kSongMax);
    (void)initialize();
}

RecorderStatusManager::~RecorderStatusManager()
{
    (void)finalize();
}

MMS::IField* RecorderStatusManager::getStatusField()
{
    MMSFUNC::FieldCollectionForZQ fields;
    return fields.field(7);
}

unsigned int RecorderStatusManager::initialize()
{
    MMS::IField* field = getStatusField();
    if (field == nullptr) {
        return kFailed;
    }
    // A failed address does not stop the loop; the rest are still bound, and the failure bit of
    // any one of them makes the whole result a failure.
    unsigned int result = 0;
    for (unsigned int i = 0; i < ADDRESS_COUNT; ++i) {
        result |= m_Addresses[i].setAddress(field, nullptr, kPaths[i]);
        (void)m_Addresses[i].ignoreUserLevelRestriction();
    }
    return result & kFailed;
}

unsigned int RecorderStatusManager::finalize()
{
    for (MMSFUNC::MMSAddress& address : m_Addresses) {
        (void)address.clear();
    }
    return 0;
}

// Gives the number of bytes to keep so that UTF-8 text fits into max bytes without ending in half
// a character. For the bytes 61 C3 A9 and max 2, the byte at 2 is a continuation byte, so the
// length drops to 1, where C3 starts a character, and only 61 is kept.
size_t RecorderStatusManager::cutLength(const std::string& text, size_t max)
{
    if (text.size() <= max) {
        return text.size();
    }
    size_t length = max;
    // Back off the continuation bytes of a character the cut would split.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        --length;
    }
    return length;
}

uint8_t RecorderStatusManager::makeAttribute(const RecPlay::FileInfo& info, bool nameCut) const
{
    uint8_t attribute = 0;
    if (info.m_Type == 1 || info.m_Type == 2) {
        attribute |= ATTRIBUTE_FOLDER;
    }
    if (nameCut) {
        attribute |= ATTRIBUTE_NAME_CUT;
    }
    return attribute;
}

// Drops every result bit but the failure bit, so callers get either 0 or kFailed.
unsigned int RecorderStatusManager::write(Address address, const JVariant& value)
{
    return m_Addresses[address].setValue(value, 0, 1, 0, 0) & kFailed;
}

unsigned int RecorderStatusManager::writeText(Address address, const std::string& text, size_t max)
{
    const std::string head = text.substr(0, cutLength(text, max));
    return write(address, JVariant(head.c_str(), static_cast<unsigned int>(max)));
}

// Sends count elements in one call, as a range over the third of four indices: a count of 3 covers
// 0 to 2. The count must be at least 1, since count - 1 would wrap at zero; updateSongList returns
// early for an empty list.
unsigned int RecorderStatusManager::writeArray(MMS::IField* field, const char* path, void* buffer, int type,
                                               unsigned int size, unsigned int count)
{
    const JVariantArray values(buffer, type, size, count);
    const unsigned int first[4] = {0, 0, 0, 0};
    const unsigned int last[4] = {0, 0, count - 1, 0};
    const unsigned int length = static_cast<unsigned int>(std::strlen(path)) + 1;
    return field->setPrmArray(values, nullptr, path, length, first, last, 4, 0, 0, 1, 0, 0, nullptr) & kFailed;
}

unsigned int RecorderStatusManager::updateDeviceKind(const RecorderItemCacheList& list)
{
    return write(DEVICE_KIND, JVariant(static_cast<int>(list.getDeviceKind())));
}

unsigned int RecorderStatusManager::updateDir(const RecorderItemCacheList& list)
{
    return writeText(DIR_PATH, list.getCurrentDirPath().toUtf8().toStdString(), kDirPathMax);
}

unsigned int RecorderStatusManager::updatePlayListState(const RecorderItemCacheList& list)
{
    // Reported as 1 only while a USB storage's folder is still being read; for any other device
    // the state is 0.
    const bool reading = list.getDeviceKind() == RecorderItemCacheList::DEVICE_USB && !list.isDirEntrySearchEnd();
    return write(STATE, JVariant(reading ? 1u : 0u));
}

unsigned int RecorderStatusManager::updateTransport(const RecorderItemCacheList& list)
{
    unsigned int result = write(TRANSPORT_STATE, JVariant(list.getTransport()));
    result |= write(TRANSPORT_REC_STATE, JVariant(static_cast<unsigned int>(list.getRecState())));
    result |= write(TRANSPORT_PLAY_CONTINUE, JVariant(list.isPlayContinue() ? 1u : 0u));
    return result;
}

unsigned int RecorderStatusManager::updatePlayContinue(const RecorderItemCacheList& list)
{
    return write(TRANSPORT_PLAY_CONTINUE, JVariant(list.isPlayContinue() ? 1u : 0u));
}

unsigned int RecorderStatusManager::updateSongList(const RecorderItemCacheList& list)
{
    MMS::IField* field = getStatusField();
    if (field == nullptr) {
        return kFailed;
    }
    (void)write(SORT_MODE, JVariant(list.sortKey()));
    (void)write(SORT_DIRECTION, JVariant(list.sortReverse() ? 1u : 0u));
    const unsigned int n = static_cast<unsigned int>(list.size());
    // With no songs only the sort values and the total are written; the song columns and the
    // current song number keep what they held.
    if (n == 0) {
        (void)write(TOTAL_SONGS, JVariant(0u));
        return 0;
    }
    const unsigned int m = std::min(n, kSongMax);
    // Assigning zeros clears the previous list's text and pads each slot behind a shorter name.
    m_FileNames.assign(static_cast<size_t>(m) * kSlotSize, '\0');
    m_Artists.assign(static_cast<size_t>(m) * kSlotSize, '\0');
    m_PlayTimes.assign(m, 0);
    m_CheckMarks.assign(m, 0);
    m_Attributes.assign(m, 0);
    for (unsigned int i = 0; i < m; ++i) {
        const RecorderItemCache& item = list.getItemCache(i);
        const RecPlay::FileInfo& info = item.fileInfo();
        const size_t nameLength = cutLength(info.m_Name, kSlotSize);
        std::memcpy(&m_FileNames[static_cast<size_t>(i) * kSlotSize], info.m_Name.data(), nameLength);
        const size_t artistLength = cutLength(info.m_Artist, kSlotSize);
        std::memcpy(&m_Artists[static_cast<size_t>(i) * kSlotSize], info.m_Artist.data(), artistLength);
        m_PlayTimes[i] = info.m_PlayTime;
        m_CheckMarks[i] = item.isMarked() ? 1 : 0;
        // The name counts as cut when fewer bytes were copied than it has; a shortened artist name
        // sets no attribute.
        m_Attributes[i] = makeAttribute(info, nameLength < info.m_Name.size());
    }
    unsigned int result =
        writeArray(field, "Recorder/PlayList/Song/FileName", m_FileNames.data(), JVariant::TYPE_STRING, kSlotSize, m);
    result |=
        writeArray(field, "Recorder/PlayList/Song/ArtistName", m_Artists.data(), JVariant::TYPE_STRING, kSlotSize, m);
    result |= writeArray(field, "Recorder/PlayList/Song/PlayTime", m_PlayTimes.data(), JVariant::TYPE_UINT32, 4, m);
    result |= writeArray(field, "Recorder/PlayList/Song/CheckMark", m_CheckMarks.data(), JVariant::TYPE_UINT32, 1, m);
    result |= writeArray(field, "Recorder/PlayList/Song/Attribute", m_Attributes.data(), JVariant::TYPE_UINT32, 1, m);
    // If any column failed, the total is set to 0 so that it does not announce songs whose columns
    // are incomplete.
    if (result != 0) {
        (void)write(TOTAL_SONGS, JVariant(0));
        return kFailed;
    }
    // The total is written after the columns it refers to. It is the full count n, even when only
    // the first kSongMax songs were sent.
    result = write(TOTAL_SONGS, JVariant(n));
    unsigned int index = RecorderItemCacheListCore::NoneSelected;
    (void)list.getPlayFileItemCache(index);
    result |= write(CURRENT_SONG_NO, JVariant(index));
    return result;
}

unsigned int RecorderStatusManager::updateCurrentSong(const RecorderItemCacheList& list)
{
    unsigned int index = RecorderItemCacheListCore::NoneSelected;
    const RecorderItemCache& item = list.getPlayFileItemCache(index);
    if (!item.isValid()) {
        return kFailed;
    }
    unsigned int result = write(CURRENT_SONG_NO, JVariant(index));
    result |= writeText(CURRENT_FILE_NAME, item.fileInfo().m_Name, kSlotSize);
    if (result != 0) {
        return kFailed;
    }
    unsigned int position = 0;
    unsigned int maximum = 0;
    // By now the song number and name are already written, so a failure here leaves them updated
    // beside the old times.
    if (list.getPlayPosition(position, maximum) != 0) {
        return kFailed;
    }
    result = write(CURRENT_PLAY_TIME, JVariant(maximum));
    result |= write(CURRENT_PLAY_POSITION, JVariant(position));
    return result;
}

unsigned int RecorderStatusManager::updatePlayPosition(const RecorderItemCacheList& list)
{
    unsigned int position = 0;
    unsigned int maximum = 0;
    if (list.getPlayPosition(position, maximum) != 0) {
        return kFailed;
    }
    return write(CURRENT_PLAY_POSITION, JVariant(position));
}

unsigned int RecorderStatusManager::updateSongCheckMark(const RecorderItemCacheList& list, unsigned int index)
{
    // The columns hold no more than kSongMax songs, so a mark beyond that has no published place.
    if (index >= kSongMax) {
        return kFailed;
    }
    const RecorderItemCache& item = list.getItemCache(index);
    // setCh points the shared check mark address at this song, using the same third index that
    // writeArray ranges over, so it must come before the write.
    if (!item.isValid() || m_Addresses[SONG_CHECK_MARK].setCh(2, index) != 0) {
        return kFailed;
    }
    return write(SONG_CHECK_MARK, JVariant(item.isMarked() ? 1 : 0));
}

}  // namespace TAVRIN

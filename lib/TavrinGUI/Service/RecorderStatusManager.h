// Publishes the recorder list's state into the Status field's "Recorder"
// parameters: device kind, folder, the song list, the current song and the
// transport. The list calls one update whenever that part of it changed.
// These are status, not user edits: no user's rights apply to them.
#ifndef TAVRINGUI_SERVICE_RECORDERSTATUSMANAGER_H
#define TAVRINGUI_SERVICE_RECORDERSTATUSMANAGER_H

#include "MMSFunc/mmsf_MMSAddress.h"
#include "RecPlay/Core/RecPlayTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MMS {
class IField;
}

namespace TAVRIN {

class RecorderItemCacheList;

class RecorderStatusManager {
public:
    static constexpr unsigned int kSongMax = 150;
    static constexpr unsigned int kSlotSize = 64;
    static constexpr unsigned int kDirPathMax = 512;
    enum : uint8_t { ATTRIBUTE_FOLDER = 0x01, ATTRIBUTE_NAME_CUT = 0x02 };

    RecorderStatusManager();
    virtual ~RecorderStatusManager();
    RecorderStatusManager(const RecorderStatusManager&) = delete;
    RecorderStatusManager& operator=(const RecorderStatusManager&) = delete;

    unsigned int initialize();
    unsigned int finalize();
    static MMS::IField* getStatusField();

    unsigned int updateDeviceKind(const RecorderItemCacheList& list);
    unsigned int updateDir(const RecorderItemCacheList& list);
    unsigned int updatePlayListState(const RecorderItemCacheList& list);
    unsigned int updateTransport(const RecorderItemCacheList& list);
    unsigned int updateSongList(const RecorderItemCacheList& list);
    unsigned int updateCurrentSong(const RecorderItemCacheList& list);
    unsigned int updatePlayPosition(const RecorderItemCacheList& list);
    unsigned int updateSongCheckMark(const RecorderItemCacheList& list, unsigned int index);
    unsigned int updatePlayContinue(const RecorderItemCacheList& list);

    uint8_t makeAttribute(const RecPlay::FileInfo& info, bool nameCut) const;
    // The longest head of a UTF-8 text of at most `max` bytes that ends on
    // a character boundary.
    static size_t cutLength(const std::string& text, size_t max);

private:
    enum Address : unsigned int {
        DEVICE_KIND,
        DIR_PATH,
        TOTAL_SONGS,
        STATE,
        SORT_MODE,
        SORT_DIRECTION,
        SONG_CHECK_MARK,
        CURRENT_SONG_NO,
        CURRENT_FILE_NAME,
        CURRENT_PLAY_TIME,
        CURRENT_PLAY_POSITION,
        TRANSPORT_STATE,
        TRANSPORT_REC_STATE,
        TRANSPORT_PLAY_CONTINUE,
        ADDRESS_COUNT
    };
    unsigned int write(Address address, const JVariant& value);
    unsigned int writeText(Address address, const std::string& text, size_t max);
    unsigned int writeArray(MMS::IField* field, const char* path, void* buffer, int type, unsigned int size,
                            unsigned int count);

    MMSFUNC::MMSAddress m_Addresses[ADDRESS_COUNT];
    std::vector<char> m_FileNames;
    std::vector<char> m_Artists;
    std::vector<uint32_t> m_PlayTimes;
    std::vector<uint8_t> m_CheckMarks;
    std::vector<uint8_t> m_Attributes;
};

}  // namespace TAVRIN

#endif

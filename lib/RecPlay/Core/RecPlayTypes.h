// Plain records and enumerations shared by the recorder host, its commands
// and its clients.
#ifndef RECPLAY_CORE_RECPLAYTYPES_H
#define RECPLAY_CORE_RECPLAYTYPES_H

#include <cstdint>
#include <string>

namespace RecPlay {

enum RECPLAY_HOST_STATE : uint32_t {
    RECPLAY_HOST_NONE = 0,
    RECPLAY_HOST_WAIT_SUB = 1,
    RECPLAY_HOST_MAIN = 2,
    RECPLAY_HOST_FIRM_UPDATE = 3,
    RECPLAY_HOST_DIAG = 4,
    RECPLAY_HOST_UPDATE_READY = 5
};

enum RECPLAY_MODE : uint32_t {
    RECPLAY_MODE_NONE = 0,
    RECPLAY_MODE_IDLE = 1,
    RECPLAY_MODE_USB = 2,
    RECPLAY_MODE_IOS = 3,
    RECPLAY_MODE_DIAG = 4
};

// 1 and 2 are both "a storage is connected".
enum STORAGE_CONNECT : uint32_t { STORAGE_NONE = 0, STORAGE_CONNECT_1 = 1, STORAGE_CONNECT_2 = 2, STORAGE_UNSUPPORTED = 3 };

// 0 nothing reported; 1..5 as the module reports them; 2 connected and usable.
typedef uint32_t IOS_CONNECT;
enum : uint32_t { IOS_CONNECT_NONE = 0, IOS_CONNECT_READY = 2 };

enum TRANSPORT : uint32_t { TRANSPORT_STOP = 0, TRANSPORT_PLAY = 1, TRANSPORT_REC = 2, TRANSPORT_PAUSE = 3 };

enum LOADEDSONG_FILE_STATE : uint32_t { LOADEDSONG_UNDER = 0, LOADEDSONG_FULL = 1, LOADEDSONG_OVER = 2 };

enum UTF16TYPE : uint32_t { UTF16_BOM = 0, UTF16_BE = 1, UTF16_LE = 2 };

// Failure bits of the module's failure notification, bit n for code n.
enum : uint32_t {
    FAILURE_OVER_CURRENT = 0x01,
    FAILURE_STORAGE_FULL = 0x02,
    FAILURE_ACCESS = 0x04,
    FAILURE_FORMAT_DISABLE = 0x08,
    FAILURE_FORCE_STOP = 0x10,
    FAILURE_JUMPINESS = 0x20,
    FAILURE_MASK = 0x3F
};

struct TimeInfo {
    uint16_t year;
    uint8_t month;
    uint8_t day;
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
};

struct PcmMetaData {
    uint8_t channels;
    uint32_t samplingRate;
    uint8_t bits;
    uint16_t playTime;
};

// On the wire the second text goes first.
struct PcmOptMetaData {
    std::string text1;
    std::string text2;
};

struct Mp3MetaData {
    uint32_t samplingRate;
    uint32_t bitRate;
    uint16_t playTime;
};

struct MfiVersion {
    uint8_t bytes[4];
};

// One request parameter: bytes the caller owns for the call.
struct DataElem {
    const unsigned char* data;
    uint32_t size;
};

// One file or folder of the storage, identified within its folder by its
// short (8.3) name.
struct FileInfo {
    uint8_t m_Type = 0;
    std::string m_Name;
    std::string m_ShortName;
    TimeInfo m_Time = {0, 0, 0, 0, 0, 0};
    uint8_t m_Channels = 0;
    uint32_t m_SamplingRate = 0;
    uint8_t m_Bits = 0;
    uint32_t m_PlayTime = 0;
    uint8_t m_SubType = 0;
    uint32_t m_BitRate = 0;
    std::string m_Artist;
    std::string m_Title;
    uint32_t m_UserFlag = 0;

    bool isSongFile() const { return m_Type == 4 || m_Type == 5; }
    bool isDir() const { return m_Type == 1 || m_Type == 2; }
    bool isSongFileOrDir() const { return isSongFile() || isDir(); }
};

const uint32_t kResultOk = 0;
const uint32_t kResultFail = 0x80000000u;

}  // namespace RecPlay

#endif

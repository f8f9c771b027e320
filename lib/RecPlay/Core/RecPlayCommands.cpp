#include "RecPlay/Core/RecPlayCommands.h"

#include "RecPlay/Core/RecPlayData.h"
#include "RecPlay/Core/RecPlayPacket.h"
#include "RecPlay/Core/RecPlayStringConverter.h"
#include "dbgc/dbgc_stdapi.h"

#include <cstring>
#include <new>

namespace RecPlay {

namespace {

const unsigned int kShortNameSize = 12;
const unsigned int kLabelSize = 11;

// Numbers come in the caller's byte order, at least `width` bytes.
bool readNumber(const DataElem& elem, unsigned int width, uint32_t& value)
{
    if (elem.data == nullptr || elem.size < width) {
        return false;
    }
    switch (width) {
    case 1:
        value = elem.data[0];
        return true;
    case 2: {
        uint16_t v = 0;
        std::memcpy(&v, elem.data, 2);
        value = v;
        return true;
    }
    default: {
        uint32_t v = 0;
        std::memcpy(&v, elem.data, 4);
        value = v;
        return true;
    }
    }
}

// Writes the fields of a request payload in order, adding their bytes to the
// caller's count; the result gathers the failure of any field.
class PayloadWriter {
public:
    PayloadWriter(unsigned char* buffer, unsigned int capacity, unsigned int& written)
        : m_Cursor(buffer), m_Remaining(capacity), m_Written(written)
    {
    }

    PayloadWriter& u8(uint8_t value)
    {
        return put([&](uint32_t* count) { return rpp_EncodeDataU8(&m_Cursor, &m_Remaining, count, value); });
    }
    PayloadWriter& u16(uint16_t value)
    {
        return put([&](uint32_t* count) { return rpp_EncodeDataU16(&m_Cursor, &m_Remaining, count, value); });
    }
    PayloadWriter& u32(uint32_t value)
    {
        return put([&](uint32_t* count) { return rpp_EncodeDataU32(&m_Cursor, &m_Remaining, count, value); });
    }
    PayloadWriter& bytes(const unsigned char* data, uint32_t size)
    {
        return put([&](uint32_t* count) { return rpp_EncodeData(&m_Cursor, &m_Remaining, count, data, size); });
    }

    // A text of at most `width` bytes into a zero-filled field of `width` bytes.
    PayloadWriter& fixedText(const DataElem& elem, unsigned int width, std::string* kept)
    {
        if (elem.size > width || (elem.size > 0 && elem.data == nullptr)) {
            return fail();
        }
        unsigned char field[kShortNameSize + 1] = {};
        if (elem.size > 0) {
            std::memcpy(field, elem.data, elem.size);
        }
        if (kept != nullptr) {
            kept->assign(reinterpret_cast<const char*>(field));
        }
        return bytes(field, width);
    }

    // The count, then n big-endian units of the name's UTF-16 form, n being
    // its UTF-8 length. A count that does not fit its width fails the payload.
    PayloadWriter& countedName(const char* text, uint32_t length, bool wideCount)
    {
        if (text == nullptr && length > 0) {
            return fail();
        }
        if ((!wideCount && length > 0xFF) || length > 0xFFFF || length * 2 > m_Remaining) {
            return fail();
        }
        if (wideCount) {
            (void)u16(static_cast<uint16_t>(length));
        } else {
            (void)u8(static_cast<uint8_t>(length));
        }
        if (length == 0) {
            return *this;
        }
        std::string copy(text, length);
        const uint32_t capacity = (length + 1) * 2;
        unsigned char* units = new (std::nothrow) unsigned char[capacity];
        if (units == nullptr) {
            return fail();
        }
        std::memset(units, 0, capacity);
        if (RecPlayStringConverter::utf8to16(units, capacity, copy.c_str(), length) != kResultOk) {
            delete[] units;
            return fail();
        }
        for (uint32_t i = 0; i < length; ++i) {
            (void)u16(static_cast<uint16_t>(units[2 * i] | (units[2 * i + 1] << 8)));
        }
        delete[] units;
        return *this;
    }

    PayloadWriter& time(const DataElem& elem, TimeInfo* kept)
    {
        if (elem.data == nullptr || elem.size != sizeof(TimeInfo)) {
            return fail();
        }
        TimeInfo time;
        std::memcpy(&time, elem.data, sizeof(time));
        if (kept != nullptr) {
            *kept = time;
        }
        return u16(time.year).u8(time.month).u8(time.day).u8(time.hour).u8(time.minute).u8(time.second);
    }

    PayloadWriter& fail()
    {
        m_Result |= kResultFail;
        return *this;
    }
    bool ok() const { return m_Result == kResultOk; }
    uint32_t result() const { return m_Result; }

private:
    template <typename Encode>
    PayloadWriter& put(Encode encode)
    {
        uint32_t count = m_Written;
        m_Result |= encode(&count);
        m_Written = count;
        return *this;
    }

    unsigned char* m_Cursor;
    uint32_t m_Remaining;
    unsigned int& m_Written;
    uint32_t m_Result = kResultOk;
};

// Reads the fields of an answer in order; ok() tells whether every one of
// them was there.
class PayloadReader {
public:
    PayloadReader(const unsigned char* payload, unsigned int length) : m_Cursor(payload), m_Remaining(length) {}

    PayloadReader& u8(uint8_t& value) { return check(rpp_DecodeDataU8(&value, &m_Cursor, &m_Remaining)); }
    PayloadReader& u16(uint16_t& value) { return check(rpp_DecodeDataU16(&value, &m_Cursor, &m_Remaining)); }
    PayloadReader& u32(uint32_t& value) { return check(rpp_DecodeDataU32(&value, &m_Cursor, &m_Remaining)); }
    PayloadReader& bytes(unsigned char* out, uint32_t count)
    {
        return check(rpp_DecodeData(out, count, &m_Cursor, &m_Remaining));
    }

    // A 12-byte name field read as a zero-terminated text.
    PayloadReader& shortName(std::string& out)
    {
        unsigned char field[kShortNameSize + 1] = {};
        (void)bytes(field, kShortNameSize);
        out.assign(reinterpret_cast<const char*>(field));
        return *this;
    }

    PayloadReader& time(TimeInfo& out)
    {
        return u16(out.year).u8(out.month).u8(out.day).u8(out.hour).u8(out.minute).u8(out.second);
    }

    // `units` little-endian UTF-16 units as UTF-8; none leaves the text as it is.
    PayloadReader& utf16(std::string& out, uint8_t units)
    {
        if (!m_Ok || units == 0) {
            return *this;
        }
        if (m_Remaining < 2u * units || RecPlayStringConverter::utf16to8(out, m_Cursor, units, UTF16_LE) != kResultOk) {
            m_Ok = false;
            return *this;
        }
        m_Cursor += 2u * units;
        m_Remaining -= 2u * units;
        return *this;
    }

    bool ok() const { return m_Ok; }
    const unsigned char* cursor() const { return m_Cursor; }
    uint32_t remaining() const { return m_Remaining; }

private:
    PayloadReader& check(uint32_t result)
    {
        m_Ok = m_Ok && result == kResultOk;
        return *this;
    }

    const unsigned char* m_Cursor;
    uint32_t m_Remaining;
    bool m_Ok = true;
};

uint32_t encodeName(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                    const std::vector<DataElem>& params, unsigned int width, std::string* kept)
{
    if (buffer == nullptr || params.empty() || capacity < width) {
        return kResultFail;
    }
    return PayloadWriter(buffer, capacity, written).fixedText(params[0], width, kept).result();
}

uint32_t encodeOneByte(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                       const std::vector<DataElem>& params)
{
    uint32_t value = 0;
    if (buffer == nullptr || params.empty() || !readNumber(params[0], 1, value)) {
        return kResultFail;
    }
    return PayloadWriter(buffer, capacity, written).u8(static_cast<uint8_t>(value)).result();
}

// An answer with a failure code fails its command; the client hears of it.
bool refused(RECPLAY_CALLBACK_TYPE& callback, unsigned char result)
{
    callback = TYPE_COMMAND_FAILED;
    return result != 0;
}

// Answers that carry nothing but their result code.
uint32_t acknowledge(RECPLAY_CALLBACK_TYPE& callback, unsigned char result, RECPLAY_CALLBACK_TYPE onSuccess)
{
    if (refused(callback, result)) {
        return kResultFail;
    }
    callback = onSuccess;
    return kResultOk;
}

// The one byte of a successful answer.
bool answerByte(RECPLAY_CALLBACK_TYPE& callback, unsigned char result, const unsigned char* payload,
                unsigned int length, uint8_t& value)
{
    return !refused(callback, result) && PayloadReader(payload, length).u8(value).ok();
}

// The module's mode, asked for or announced; clients hear only of a change.
uint32_t applyMode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, uint8_t wire)
{
    callback = TYPE_NONE;
    const RECPLAY_MODE mode = RecPlayCommandSetMode::fromWire(wire);
    if (mode != data.getMode()) {
        (void)data.setMode(mode);
        callback = TYPE_CHANGE_RECPLAY_MODE;
    }
    return kResultOk;
}

// The cache entry of a folder that the current one holds.
uint32_t addSubfolder(RecPlayData& data, const std::string& name)
{
    std::string path = data.getCurrentDirectory();
    if (path.empty()) {
        return kResultFail;
    }
    if (path.back() != '/') {
        path += "/";
    }
    return data.addDirEntry(path + name);
}

// The details of a WAV file (with its channel count) or of an MP3 file.
uint32_t decodeSongInfo(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                        const unsigned char* payload, unsigned int length, bool withChannels)
{
    if (refused(callback, result)) {
        return kResultFail;
    }
    std::string name;
    uint8_t channels = 0;
    uint32_t rate = 0;
    uint8_t bits = 0;
    uint16_t playTime = 0;
    PayloadReader in(payload, length);
    (void)in.shortName(name);
    if (withChannels) {
        (void)in.u8(channels);
    }
    if (!in.u32(rate).u8(bits).u16(playTime).ok()) {
        return kResultFail;
    }
    if (withChannels) {
        (void)data.setPcmInfo(name.c_str(), channels, rate, bits, playTime, nullptr);
    } else {
        (void)data.setMp3Info(name.c_str(), rate, bits, playTime, nullptr);
    }
    callback = TYPE_UPDATE_DIR_ENTRY;
    return kResultOk;
}

}  // namespace

uint32_t IRecPlayCommand::encode(unsigned char*, unsigned int, unsigned int& written, const std::vector<DataElem>&)
{
    written = 0;
    return kResultOk;
}

uint32_t IRecPlayCommand::decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*,
                                 unsigned int)
{
    return kResultOk;
}

uint32_t RecPlayCommandKeepLabel::encodeFixed(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                              const std::vector<DataElem>& params, unsigned int width)
{
    return encodeName(buffer, capacity, written, params, width, &m_Kept);
}

// ---- 0x01 and 0x03: volume label -------------------------------------------

uint32_t RecPlayCommandSetVolumeName::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                             const std::vector<DataElem>& params)
{
    return encodeFixed(buffer, capacity, written, params, kLabelSize);
}

uint32_t RecPlayCommandSetVolumeName::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data,
                                             unsigned char result, const unsigned char*, unsigned int)
{
    callback = TYPE_COMMAND_FAILED;
    const std::string label = m_Kept;
    m_Kept.clear();
    if (result != 0 || data.setVolumeName(label.c_str()) != kResultOk) {
        return kResultFail;
    }
    callback = TYPE_UPDATE_DIR_ENTRY;
    return kResultOk;
}

// ---- 0x02: volume name -------------------------------------------------------

uint32_t RecPlayCommandGetVolumeName::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data,
                                             unsigned char result, const unsigned char* payload, unsigned int length)
{
    if (result == 0x81) {
        callback = TYPE_NONE;
        return kResultFail;
    }
    if (refused(callback, result)) {
        return kResultFail;
    }
    unsigned char label[kLabelSize + 1] = {};
    if (!PayloadReader(payload, length).bytes(label, kLabelSize).ok() ||
        data.setVolumeName(reinterpret_cast<const char*>(label)) != kResultOk) {
        return kResultFail;
    }
    callback = TYPE_UPDATE_DIR_ENTRY;
    return kResultOk;
}

// ---- 0x04: storage information -----------------------------------------------

uint32_t RecPlayCommandGetStorageInfo::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data,
                                              unsigned char result, const unsigned char* payload, unsigned int length)
{
    (void)data.setWaitStorageFlag(false);
    (void)data.setUsbStorageAccess(false);
    if (result == 0x81) {
        callback = TYPE_NONE;
        return kResultFail;
    }
    if (refused(callback, result)) {
        return kResultFail;
    }
    unsigned char format[9] = {};
    uint32_t used = 0;
    uint32_t total = 0;
    uint32_t unit = 0;
    uint8_t flags = 0;
    if (!PayloadReader(payload, length).bytes(format, 8).u32(used).u32(total).u32(unit).u8(flags).ok()) {
        return kResultFail;
    }
    if ((flags & 0x01) == 0) {
        (void)data.setWaitStorageFlag(true);
        (void)data.setUsbStorageAccess(true);
        used = 0;
        total = 0;
    }
    if (data.setFormatName(reinterpret_cast<const char*>(format)) != kResultOk ||
        data.setUsbStorageInfo(used, total) != kResultOk || data.setAllocationUnitSize(unit) != kResultOk) {
        return kResultFail;
    }
    callback = TYPE_NONE;
    return kResultOk;
}

// ---- 0x05 and 0x81: storage connection ------------------------------------------

STORAGE_CONNECT RecPlayCommandGetStorageConnect::toState(uint8_t wire)
{
    switch (wire) {
    case 0x01:
        return STORAGE_CONNECT_1;
    case 0x02:
        return STORAGE_CONNECT_2;
    case 0xFF:
        return STORAGE_UNSUPPORTED;
    default:
        return STORAGE_NONE;
    }
}

uint32_t RecPlayCommandGetStorageConnect::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data,
                                                 unsigned char result, const unsigned char* payload,
                                                 unsigned int length)
{
    uint8_t wire = 0;
    if (!answerByte(callback, result, payload, length, wire)) {
        return kResultFail;
    }
    callback = TYPE_NONE;
    const STORAGE_CONNECT state = toState(wire);
    if (state != data.getUsbStorageConnectState()) {
        if (state == STORAGE_NONE) {
            (void)data.clearEntryMap();
            (void)data.clearStorageInfo();
            (void)data.clearTransport();
        } else if (data.getUsbStorageConnectState() == STORAGE_NONE) {
            // A storage that arrives starts from an empty root, whatever
            // the cache held before.
            (void)data.clearEntryMap();
            (void)data.clearTransport();
        }
        (void)data.setUsbStorageConnectState(state);
        callback = TYPE_CHANGE_STORAGE_CONNECT;
    }
    return kResultOk;
}

// ---- 0x06 and 0x82: mobile-device connection ------------------------------------

uint32_t RecPlayCommandGetiOSConnect::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data,
                                             unsigned char result, const unsigned char* payload, unsigned int length)
{
    uint8_t wire = 0;
    if (!answerByte(callback, result, payload, length, wire)) {
        return kResultFail;
    }
    const IOS_CONNECT state = (wire >= 1 && wire <= 5) ? wire : 0u;
    callback = TYPE_NONE;
    if (state != data.getiOsConnect()) {
        (void)data.setiOsConnect(state);
        callback = TYPE_CHANGE_IOS_CONNECT;
    }
    return kResultOk;
}

// ---- 0x10: file list ----------------------------------------------------------

void RecPlayCommandGetFileList::toFileType(uint8_t wire, FileInfo& info)
{
    info.m_SubType = 0;
    if (wire <= 0x04) {
        info.m_Type = wire;
    } else if (wire <= 0x09) {
        info.m_Type = 5;
        info.m_SubType = static_cast<uint8_t>(wire - 4);
    } else if (wire == 0x0A) {
        info.m_Type = 5;
    } else {
        info.m_Type = 0;
    }
}

uint32_t RecPlayCommandGetFileList::toUTF8(std::string& out, const unsigned char* bytes, unsigned int length,
                                           uint8_t code)
{
    switch (code) {
    case 0:
    case 3:
        out.assign(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), length));
        return kResultOk;
    case 1:
        return RecPlayStringConverter::utf16to8(out, bytes, length / 2, UTF16_BOM);
    case 2:
        return RecPlayStringConverter::utf16to8(out, bytes, length / 2, UTF16_BE);
    default:
        out.clear();
        return kResultOk;
    }
}

uint32_t RecPlayCommandGetFileList::toBitRate(uint8_t index)
{
    static const uint32_t kRates[15] = {0,      32000,  40000,  48000,  56000,  64000,  80000, 96000,
                                        112000, 128000, 160000, 192000, 224000, 256000, 320000};
    return index >= 1 && index <= 14 ? kRates[index] : 0u;
}

uint32_t RecPlayCommandGetFileList::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                                           const unsigned char* payload, unsigned int length)
{
    callback = TYPE_COMMAND_FAILED;
    if (payload == nullptr || result != 0) {
        return kResultFail;
    }
    if (length == 0) {
        if (!data.isWaitStorageInfo()) {
            (void)data.setUsbStorageAccess(false);
        }
        return kResultOk;
    }
    (void)data.setUsbStorageAccess(true);
    FileInfo info;
    PayloadReader in(payload, length);
    uint8_t wireType = 0;
    if (!in.u8(wireType).ok()) {
        return kResultFail;
    }
    toFileType(wireType, info);
    if (data.loadedSongFileState(static_cast<const char*>(nullptr)) == LOADEDSONG_OVER) {
        callback = TYPE_NONE;
        return kResultOk;
    }
    uint8_t units = 0;
    if (!in.u8(units).ok() || !in.utf16(info.m_Name, units).shortName(info.m_ShortName).ok()) {
        return kResultFail;
    }
    if (info.m_Name.empty()) {
        info.m_Name = info.m_ShortName;
    }
    if (!in.time(info.m_Time).ok()) {
        return kResultFail;
    }
    if (info.isSongFile()) {
        std::string* texts[2] = {&info.m_Title, &info.m_Artist};
        for (int i = 0; i < 2; ++i) {
            uint8_t size = 0;
            uint8_t code = 0;
            if (!in.u8(size).u8(code).ok()) {
                return kResultFail;
            }
            if (size == 0) {
                if (i == 0) {
                    info.m_Title = info.m_Name;
                }
                continue;
            }
            unsigned char text[256 + 1] = {};
            if (!in.bytes(text, size).ok() || toUTF8(*texts[i], text, size, code) != kResultOk) {
                return kResultFail;
            }
        }
        uint16_t playTime = 0;
        uint8_t bitRate = 0;
        if (!in.u16(playTime).u8(info.m_Channels).u32(info.m_SamplingRate).u8(info.m_Bits).u8(bitRate).ok()) {
            return kResultFail;
        }
        info.m_PlayTime = playTime;
        info.m_BitRate = toBitRate(bitRate);
    }
    // A name that would leave its folder never becomes an entry.
    if (!RecPlayData::isSafeName(info.m_Name) || !RecPlayData::isSafeName(info.m_ShortName)) {
        callback = TYPE_NONE;
        return kResultOk;
    }
    LOADEDSONG_FILE_STATE state = LOADEDSONG_UNDER;
    if (data.addFileInfo(info, nullptr, &state) != kResultOk) {
        return kResultFail;
    }
    if (state == LOADEDSONG_OVER) {
        callback = TYPE_OVERFLOW_SONG_FILES;
        return kResultOk;
    }
    callback = TYPE_READING_DIR_ENTRY;
    if (info.m_Type == 2 && addSubfolder(data, info.m_Name) != kResultOk) {
        return kResultFail;
    }
    return kResultOk;
}

// ---- 0x11 and 0x15: rename -------------------------------------------------------

uint32_t RecPlayCommandRenameFile::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                          const std::vector<DataElem>& params)
{
    if (buffer == nullptr || params.size() < 2 || params[0].data == nullptr || params[1].data == nullptr) {
        return kResultFail;
    }
    m_OldName.assign(reinterpret_cast<const char*>(params[0].data), params[0].size);
    m_NewName.assign(reinterpret_cast<const char*>(params[1].data), params[1].size);
    PayloadWriter out(buffer, capacity, written);
    if (out.countedName(m_OldName.c_str(), params[0].size, m_WideCount).ok()) {
        (void)out.countedName(m_NewName.c_str(), params[1].size, m_WideCount);
    }
    return out.result();
}

uint32_t RecPlayCommandRenameFile::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                                          const unsigned char* payload, unsigned int length)
{
    callback = TYPE_COMMAND_FAILED;
    const std::string oldName = m_OldName;
    const std::string newName = m_NewName;
    m_OldName.clear();
    m_NewName.clear();
    if (result != 0) {
        return kResultFail;
    }
    std::string shortName;
    if (!PayloadReader(payload, length).shortName(shortName).ok() || !RecPlayData::isSafeName(shortName) ||
        !RecPlayData::isSafeName(newName) ||
        data.renameFile(oldName.c_str(), newName.c_str(), shortName.c_str(), nullptr) != kResultOk) {
        return kResultFail;
    }
    callback = TYPE_UPDATE_DIR_ENTRY;
    return kResultOk;
}

// ---- 0x12 and 0x14: delete ---------------------------------------------------------

uint32_t RecPlayCommandDeleteFile::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                          const std::vector<DataElem>& params)
{
    return encodeFixed(buffer, capacity, written, params, kShortNameSize);
}

uint32_t RecPlayCommandDeleteFile::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                                          const unsigned char*, unsigned int)
{
    if (refused(callback, result)) {
        return kResultFail;
    }
    const std::string name = m_Kept;
    m_Kept.clear();
    callback = data.removeFileInfo(name.c_str(), nullptr) == kResultOk ? TYPE_UPDATE_DIR_ENTRY : TYPE_NONE;
    return kResultOk;
}

// ---- 0x13: make folder ---------------------------------------------------------------

uint32_t RecPlayCommandMakeDir::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                       const std::vector<DataElem>& params)
{
    if (buffer == nullptr || params.size() < 2 || params[0].data == nullptr) {
        return kResultFail;
    }
    m_Name.assign(reinterpret_cast<const char*>(params[0].data), params[0].size);
    PayloadWriter out(buffer, capacity, written);
    if (out.countedName(m_Name.c_str(), params[0].size, true).ok()) {
        (void)out.time(params[1], &m_Time);
    }
    return out.result();
}

uint32_t RecPlayCommandMakeDir::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                                       const unsigned char* payload, unsigned int length)
{
    if (refused(callback, result)) {
        return kResultFail;
    }
    FileInfo info;
    if (!PayloadReader(payload, length).shortName(info.m_ShortName).ok()) {
        return kResultFail;
    }
    if (!RecPlayData::isSafeName(m_Name) || !RecPlayData::isSafeName(info.m_ShortName)) {
        return kResultFail;
    }
    info.m_Type = 2;
    info.m_Name = m_Name;
    info.m_Time = m_Time;
    if (data.addFileInfo(info, nullptr) != kResultOk || addSubfolder(data, m_Name) != kResultOk) {
        return kResultFail;
    }
    m_Name.clear();
    m_Time = TimeInfo{0, 0, 0, 0, 0, 0};
    callback = TYPE_UPDATE_DIR_ENTRY;
    return kResultOk;
}

// ---- 0x16: change folder -----------------------------------------------------------

uint32_t RecPlayCommandSetCurrentDir::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                             const std::vector<DataElem>& params)
{
    return encodeFixed(buffer, capacity, written, params, kShortNameSize);
}

uint32_t RecPlayCommandSetCurrentDir::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data,
                                             unsigned char result, const unsigned char*, unsigned int)
{
    if (refused(callback, result)) {
        return kResultFail;
    }
    const std::string name = m_Kept;
    m_Kept.clear();
    if (data.setCurrentDirectory(name.c_str()) != kResultOk) {
        return kResultFail;
    }
    callback = TYPE_CHANGE_CURRENT_DIR;
    return kResultOk;
}

// ---- 0x20 and 0x22: song information ----------------------------------------------

uint32_t RecPlayCommandGetPcmInfo::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                          const std::vector<DataElem>& params)
{
    return encodeName(buffer, capacity, written, params, kShortNameSize, nullptr);
}

uint32_t RecPlayCommandGetPcmInfo::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                                          const unsigned char* payload, unsigned int length)
{
    return decodeSongInfo(callback, data, result, payload, length, true);
}

uint32_t RecPlayCommandGetMp3Info::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                                          const unsigned char* payload, unsigned int length)
{
    return decodeSongInfo(callback, data, result, payload, length, false);
}

// ---- 0x30 to 0x34: transport --------------------------------------------------------

uint32_t RecPlayCommandPlay::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                    const std::vector<DataElem>& params)
{
    uint32_t flag = 0;
    if (buffer == nullptr || capacity < kShortNameSize || params.size() < 2 || !readNumber(params[1], 1, flag)) {
        return kResultFail;
    }
    const uint32_t result = PayloadWriter(buffer, capacity, written)
                                .fixedText(params[0], kShortNameSize, &m_Name)
                                .u8(static_cast<uint8_t>(flag))
                                .result();
    m_Start = flag != 0;
    return result;
}

uint32_t RecPlayCommandPlay::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                                    const unsigned char*, unsigned int)
{
    if (refused(callback, result)) {
        return kResultFail;
    }
    callback = TYPE_NONE;
    const TRANSPORT t = data.getTransport();
    if (t != TRANSPORT_PAUSE) {
        (void)data.setSongPosition(0);
        unsigned int length = 0;
        (void)data.getPlayTime(length, m_Name, nullptr);
        (void)data.setMaxSongPosition(length);
    }
    if (m_Start) {
        const TRANSPORT target = data.isRec() ? TRANSPORT_REC : TRANSPORT_PLAY;
        if (t != target) {
            (void)data.setTransport(target);
            callback = TYPE_CHANGE_TRANSPORT;
        }
        (void)data.setUsbStorageAccess(true);
    } else if (t != TRANSPORT_PAUSE) {
        (void)data.setTransport(TRANSPORT_PAUSE);
        callback = TYPE_CHANGE_TRANSPORT;
    }
    return kResultOk;
}

uint32_t RecPlayCommandPause::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                                     const unsigned char*, unsigned int)
{
    if (refused(callback, result)) {
        return kResultFail;
    }
    callback = TYPE_NONE;
    if (data.getTransport() == TRANSPORT_PAUSE) {
        return kResultOk;
    }
    (void)data.setTransport(TRANSPORT_PAUSE);
    callback = TYPE_CHANGE_TRANSPORT;
    if (!data.isWaitStorageInfo()) {
        (void)data.setUsbStorageAccess(false);
    }
    return kResultOk;
}

uint32_t RecPlayCommandStop::encode(unsigned char*, unsigned int, unsigned int& written, const std::vector<DataElem>&)
{
    written = 0;
    m_SentStop = true;
    m_IsStopRequest = true;
    return kResultOk;
}

void RecPlayCommandStop::onRequestDropped()
{
    IRecPlayCommand::onRequestDropped();
    if (m_SentStop) {
        m_IsStopRequest = false;
        m_SentStop = false;
    }
}

uint32_t RecPlayCommandStop::adjustPosition(RecPlayData& data)
{
    unsigned int position = 0;
    unsigned int length = 0;
    if (data.getSongPosition(position, length) != kResultOk) {
        return kResultFail;
    }
    if (position + 1 == length) {
        return data.setSongPosition(length);
    }
    return kResultOk;
}

uint32_t RecPlayCommandStop::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                                    const unsigned char*, unsigned int)
{
    if (refused(callback, result)) {
        return kResultFail;
    }
    callback = TYPE_NONE;
    if (data.getTransport() != TRANSPORT_STOP) {
        (void)data.setTransport(TRANSPORT_STOP);
        callback = TYPE_CHANGE_TRANSPORT;
        if (!m_IsStopRequest) {
            (void)adjustPosition(data);
        }
        if (!data.isWaitStorageInfo()) {
            (void)data.setUsbStorageAccess(false);
        }
    }
    if (m_SentStop) {
        m_IsStopRequest = false;
    }
    m_SentStop = false;
    return kResultOk;
}

uint32_t RecPlayCommandSetPlayPosition::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                               const std::vector<DataElem>& params)
{
    uint32_t position = 0;
    if (buffer == nullptr || params.empty() || !readNumber(params[0], 2, position)) {
        return kResultFail;
    }
    return PayloadWriter(buffer, capacity, written).u16(static_cast<uint16_t>(position)).result();
}

uint32_t RecPlayCommandSetPlayPosition::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData&, unsigned char result,
                                               const unsigned char*, unsigned int)
{
    return acknowledge(callback, result, TYPE_UPDATE_DIR_ENTRY);
}

uint32_t RecPlayCommandRecPCM::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                      const std::vector<DataElem>& params)
{
    if (buffer == nullptr || params.size() < 4 || params[0].data == nullptr) {
        return kResultFail;
    }
    m_Pending = FileInfo();
    m_Pending.m_Type = 4;
    m_Pending.m_Name.assign(reinterpret_cast<const char*>(params[0].data), params[0].size);
    const bool pcmOk = params[1].data != nullptr && params[1].size == sizeof(PcmMetaData);
    const bool optOk = params[2].data != nullptr && params[2].size == sizeof(PcmOptMetaData);
    const bool timeOk = params[3].data != nullptr && params[3].size == sizeof(TimeInfo);
    PcmMetaData pcm = {0, 0, 0, 0};
    if (pcmOk) {
        std::memcpy(&pcm, params[1].data, sizeof(pcm));
        m_Pending.m_Channels = pcm.channels;
        m_Pending.m_SamplingRate = pcm.samplingRate;
        m_Pending.m_Bits = pcm.bits;
        m_Pending.m_PlayTime = pcm.playTime;
    }
    if (timeOk) {
        std::memcpy(&m_Pending.m_Time, params[3].data, sizeof(TimeInfo));
    }
    if (params[0].size > 0xFF || !pcmOk || !optOk || !timeOk) {
        return kResultFail;
    }
    PayloadWriter out(buffer, capacity, written);
    (void)out.u8(static_cast<uint8_t>(params[0].size));
    if (params[0].size > 0) {
        (void)out.bytes(params[0].data, params[0].size);
    }
    if (!out.u8(pcm.channels).u32(pcm.samplingRate).u8(pcm.bits).u16(pcm.playTime).ok()) {
        return kResultFail;
    }
    // The second text goes first on the wire.
    const PcmOptMetaData* opt = reinterpret_cast<const PcmOptMetaData*>(params[2].data);
    if (out.countedName(opt->text2.c_str(), static_cast<uint32_t>(opt->text2.size()), false).ok() &&
        out.countedName(opt->text1.c_str(), static_cast<uint32_t>(opt->text1.size()), false).ok()) {
        (void)out.time(params[3], nullptr);
    }
    return out.result();
}

uint32_t RecPlayCommandRecPCM::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                                      const unsigned char* payload, unsigned int length)
{
    if (refused(callback, result)) {
        return kResultFail;
    }
    callback = TYPE_NONE;
    if (data.getTransport() != TRANSPORT_REC) {
        (void)data.setTransport(TRANSPORT_REC);
        callback = TYPE_CHANGE_TRANSPORT;
    }
    (void)data.setSongPosition(0);
    (void)data.setMaxSongPosition(0);
    std::string name;
    if (!PayloadReader(payload, length).shortName(name).ok()) {
        return kResultFail;
    }
    m_Pending.m_ShortName = name;
    if (RecPlayData::isSafeName(name) && RecPlayData::isSafeName(m_Pending.m_Name)) {
        (void)data.addFileInfo(m_Pending, nullptr);
    }
    (void)data.setRecName(name);
    return kResultOk;
}

// ---- 0x40 to 0x43: firmware ----------------------------------------------------------

uint32_t RecPlayCommandGetFirmwareVersion::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data,
                                                  unsigned char result, const unsigned char* payload,
                                                  unsigned int length)
{
    if (refused(callback, result)) {
        return kResultFail;
    }
    uint32_t first = 0;
    uint32_t second = 0;
    if (!PayloadReader(payload, length).u32(first).u32(second).ok() ||
        data.setFirmwareVersion(first, second) != kResultOk) {
        return kResultFail;
    }
    callback = TYPE_NONE;
    return kResultOk;
}

uint32_t RecPlayCommandNoReply::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData&, unsigned char result,
                                       const unsigned char*, unsigned int)
{
    return acknowledge(callback, result, TYPE_NONE);
}

uint32_t RecPlayCommandStartFirmUpdate::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                               const std::vector<DataElem>& params)
{
    uint32_t kind = 0;
    uint32_t size = 0;
    if (buffer == nullptr || capacity < 12 || params.size() < 2 || !readNumber(params[0], 1, kind) ||
        !readNumber(params[1], 4, size)) {
        return kResultFail;
    }
    return PayloadWriter(buffer, capacity, written).u8(static_cast<uint8_t>(kind)).u32(size).result();
}

uint32_t RecPlayCommandSendFirmBlock::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                             const std::vector<DataElem>& params)
{
    uint32_t count = 0;
    uint32_t number = 0;
    uint32_t size = 0;
    if (buffer == nullptr || capacity < 12 || params.size() < 4 || !readNumber(params[0], 2, count) ||
        !readNumber(params[1], 2, number) || !readNumber(params[2], 2, size) || params[3].data == nullptr ||
        params[3].size != size) {
        return kResultFail;
    }
    return PayloadWriter(buffer, capacity, written)
        .u16(static_cast<uint16_t>(count))
        .u16(static_cast<uint16_t>(number))
        .u16(static_cast<uint16_t>(size))
        .bytes(params[3].data, size)
        .result();
}

uint32_t RecPlayCommandGetMfiVersion::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data,
                                             unsigned char result, const unsigned char* payload, unsigned int length)
{
    if (refused(callback, result)) {
        return kResultFail;
    }
    MfiVersion version = {{0, 0, 0, 0}};
    PayloadReader in(payload, length);
    for (uint8_t& b : version.bytes) {
        (void)in.u8(b);
    }
    if (!in.ok() || data.setMfiVersion(version) != kResultOk) {
        return kResultFail;
    }
    callback = TYPE_UPDATE_DIR_ENTRY;
    return kResultOk;
}

// ---- 0x50 to 0x56: mode and accessories ------------------------------------------------

uint8_t RecPlayCommandSetMode::toWire(uint32_t mode)
{
    switch (mode) {
    case RECPLAY_MODE_USB:
        return 0x01;
    case RECPLAY_MODE_IOS:
        return 0x02;
    case RECPLAY_MODE_DIAG:
        return 0xFF;
    default:
        return 0x00;
    }
}

RECPLAY_MODE RecPlayCommandSetMode::fromWire(uint8_t wire)
{
    switch (wire) {
    case 0x00:
        return RECPLAY_MODE_IDLE;
    case 0x01:
        return RECPLAY_MODE_USB;
    case 0x02:
        return RECPLAY_MODE_IOS;
    case 0xFF:
        return RECPLAY_MODE_DIAG;
    default:
        return RECPLAY_MODE_NONE;
    }
}

uint32_t RecPlayCommandSetMode::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                       const std::vector<DataElem>& params)
{
    uint32_t mode = 0;
    if (buffer == nullptr || params.empty() || !readNumber(params[0], 1, mode)) {
        return kResultFail;
    }
    const uint32_t result = PayloadWriter(buffer, capacity, written).u8(toWire(mode)).result();
    if (result == kResultOk) {
        m_Mode = static_cast<RECPLAY_MODE>(mode);
    }
    return result;
}

uint32_t RecPlayCommandSetMode::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                                       const unsigned char*, unsigned int)
{
    if (refused(callback, result)) {
        return kResultFail;
    }
    (void)data.setMode(m_Mode);
    callback = TYPE_UPDATE_DIR_ENTRY;
    return kResultOk;
}

uint32_t RecPlayCommandGetMaxPacketLen::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data,
                                               unsigned char result, const unsigned char* payload,
                                               unsigned int length)
{
    callback = TYPE_NONE;
    uint16_t value = 0;
    if (result != 0 || !PayloadReader(payload, length).u16(value).ok()) {
        return kResultFail;
    }
    return data.setMaxPacketLen(value);
}

uint32_t RecPlayCommandSendToiOS::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                         const std::vector<DataElem>& params)
{
    if (buffer == nullptr || params.empty() || params[0].data == nullptr || params[0].size > 0xFFFF) {
        return kResultFail;
    }
    PayloadWriter out(buffer, capacity, written);
    (void)out.u16(static_cast<uint16_t>(params[0].size));
    if (params[0].size > 0) {
        (void)out.bytes(params[0].data, params[0].size);
    }
    return out.result();
}

uint32_t RecPlayCommandSetByte::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                       const std::vector<DataElem>& params)
{
    return encodeOneByte(buffer, capacity, written, params);
}

uint32_t RecPlayCommandSetVBUS::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData&, unsigned char result,
                                       const unsigned char*, unsigned int)
{
    return acknowledge(callback, result, TYPE_NONE);
}

uint32_t RecPlayCommandGetMode::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                                       const unsigned char* payload, unsigned int length)
{
    uint8_t wire = 0;
    if (!answerByte(callback, result, payload, length, wire)) {
        return kResultFail;
    }
    return applyMode(callback, data, wire);
}

uint32_t RecPlayCommandResumeOverCurrent::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data,
                                                 unsigned char result, const unsigned char*, unsigned int)
{
    if (refused(callback, result)) {
        return kResultFail;
    }
    (void)data.clearFailureFlag(FAILURE_OVER_CURRENT);
    (void)data.setVBUSState(true);
    callback = TYPE_NONE;
    return kResultOk;
}

// ---- 0x7F: debug --------------------------------------------------------------------------

uint32_t RecPlayCommandDebug::encode(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                                     const std::vector<DataElem>& params)
{
    if (buffer == nullptr || params.empty()) {
        return kResultFail;
    }
    (void)dbgPrintf("RecPlayCommand::encode : Tx debug request\n");
    if (params[0].data == nullptr || params[0].size != 1) {
        (void)dbgPrintf("RecPlayCommand::encode : invalid data\n");
        return kResultFail;
    }
    PayloadWriter out(buffer, capacity, written);
    if (!out.u8(params[0].data[0]).ok()) {
        (void)dbgPrintf("RecPlayCommand::encode : failt ot get commandID\n");
        return out.result();
    }
    (void)dbgPrintf("RecPlayCommand::encode : dbgCommnadID = %d\n", params[0].data[0]);
    if (params.size() < 2 || params[1].data == nullptr) {
        (void)dbgPrintf("RecPlayCommand::encode : invalid data\n");
        return kResultFail;
    }
    if (params[1].size == 0) {
        (void)dbgPrintf("RecPlayCommand::encode : invalid data size\n");
        return kResultFail;
    }
    const unsigned int count = params[1].data[0];
    if (!out.u8(static_cast<uint8_t>(count)).ok()) {
        (void)dbgPrintf("RecPlayCommand::encode : fail to set commandID to buffer\n");
        return out.result();
    }
    (void)dbgPrintf("RecPlayCommand::encode : number of parameters = %d\n", count);
    for (unsigned int i = 0; i < count; ++i) {
        const size_t index = 2 + i;
        if (index >= params.size() || params[index].data == nullptr) {
            (void)dbgPrintf("RecPlayCommand::encode : invalid data\n");
            return kResultFail;
        }
        const DataElem& elem = params[index];
        (void)dbgPrintf("RecPlayCommand::encode : data size = %d\n", elem.size);
        uint32_t value = 0;
        if (elem.size == 1 || elem.size == 2 || elem.size == 4) {
            (void)readNumber(elem, elem.size, value);
            if (elem.size == 1) {
                (void)out.u8(static_cast<uint8_t>(value));
            } else if (elem.size == 2) {
                (void)out.u16(static_cast<uint16_t>(value));
            } else {
                (void)out.u32(value);
            }
            (void)dbgPrintf("RecPlayCommand::encode : data = %d\n", value);
        } else {
            (void)dbgPrintf("RecPlayCommand::encode : invalid data size [%d]\n", elem.size);
            (void)out.fail();
        }
    }
    return out.result();
}

uint32_t RecPlayCommandDebug::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char result,
                                     const unsigned char* payload, unsigned int length)
{
    callback = TYPE_COMMAND_FAILED;
    (void)dbgPrintf("RecPlayCommand::decode : Rx debug response\n");
    if (result != 0) {
        (void)dbgPrintf("RecPlayCommand::decode : replyResult = %d\n", result);
        return kResultFail;
    }
    PayloadReader in(payload, length);
    uint8_t command = 0;
    uint8_t count = 0;
    if (!in.u8(command).ok()) {
        (void)dbgPrintf("RecPlayCommand::decode : fail to get commandID\n");
        return kResultFail;
    }
    (void)dbgPrintf("RecPlayCommand::decode : dbgCommandID = %d\n", command);
    if (!in.u8(count).ok()) {
        (void)dbgPrintf("RecPlayCommand::decode : fail to get number of paramters\n");
        return kResultFail;
    }
    (void)dbgPrintf("RecPlayCommand::decode : numOfParam = %d\n", count);
    switch (command) {
    case 0x10:
    case 0x11: {
        (void)dbgPrintf(command == 0x10 ? "RecPlayCommand::decode : Rx overrun error\n"
                                        : "RecPlayCommand::decode : Rx underrun error\n");
        if (count != 3) {
            (void)dbgPrintf("RecPlayCommand::decode : invalid number of paramters\n");
            return kResultFail;
        }
        unsigned int counts[3] = {0, 0, 0};
        for (unsigned int& c : counts) {
            if (!in.u32(c).ok()) {
                (void)dbgPrintf("RecPlayCommand::decode : fail to get error count\n");
                return kResultFail;
            }
        }
        callback = TYPE_NONE;
        return command == 0x10 ? data.setOverrunStats(counts) : data.setUnderrunStats(counts);
    }
    case 0x20: {
        (void)dbgPrintf("RecPlayCommand::decode : Rx start measurement\n");
        if (count != 1) {
            (void)dbgPrintf("RecPlayCommand::decode : invalid number of paramters\n");
            return kResultFail;
        }
        uint8_t target = 0;
        if (!in.u8(target).ok()) {
            (void)dbgPrintf("RecPlayCommand::decode : fail to get targetID\n");
            return kResultFail;
        }
        (void)dbgPrintf("RecPlayCommand::decode : the measurement has been started [%d]\n", target);
        callback = TYPE_NONE;
        return kResultOk;
    }
    case 0x21: {
        (void)dbgPrintf("RecPlayCommand::decode : Rx stop measurement\n");
        if (count < 2 || count > 5) {
            return kResultFail;
        }
        uint8_t target = 0;
        if (!in.u8(target).ok()) {
            (void)dbgPrintf("RecPlayCommand::decode : fail to get targetID\n");
            return kResultFail;
        }
        (void)dbgPrintf("RecPlayCommand::decode : targetID = %d\n", target);
        unsigned int results[4] = {0, 0, 0, 0};
        for (unsigned int i = 0; i + 1 < count; ++i) {
            if (!in.u32(results[i]).ok()) {
                (void)dbgPrintf("RecPlayCommand::decode : fail to get measurement results\n");
                return kResultFail;
            }
            (void)dbgPrintf("RecPlayCommand::decode : result[%d] = %d\n", i, results[i]);
        }
        const uint32_t r = data.setMeasureResult(target, static_cast<unsigned char>(count - 1), results);
        (void)dbgPrintf("RecPlayCommand::decode : the measurement has been stopped [%d]\n", target);
        callback = TYPE_NONE;
        return r;
    }
    default:
        (void)dbgPrintf("RecPlayCommand::decode : invalid commandID [%d]\n", command);
        return kResultFail;
    }
}

// ---- notifications --------------------------------------------------------------------------

uint32_t RecPlayCommandNotifyPosition::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char,
                                              const unsigned char* payload, unsigned int length)
{
    callback = TYPE_NONE;
    uint16_t position = 0;
    if (!PayloadReader(payload, length).u16(position).ok()) {
        return kResultFail;
    }
    return data.setSongPosition(position);
}

uint32_t RecPlayCommandNotifyMode::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char,
                                          const unsigned char* payload, unsigned int length)
{
    callback = TYPE_NONE;
    uint8_t wire = 0;
    if (!PayloadReader(payload, length).u8(wire).ok()) {
        return kResultFail;
    }
    return applyMode(callback, data, wire);
}

uint32_t RecPlayCommandNotifyiOSData::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char,
                                             const unsigned char* payload, unsigned int length)
{
    callback = TYPE_NONE;
    uint16_t size = 0;
    PayloadReader in(payload, length);
    if (!in.u16(size).ok() || in.remaining() < size || data.addiOsData(in.cursor(), size) != kResultOk) {
        return kResultFail;
    }
    callback = TYPE_RECEIVE_IOS_DATA;
    return kResultOk;
}

uint32_t RecPlayCommandNotifyFlag::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char,
                                          const unsigned char* payload, unsigned int length)
{
    callback = TYPE_NONE;
    uint8_t value = 0;
    if (!PayloadReader(payload, length).u8(value).ok()) {
        return kResultFail;
    }
    if ((value != 0) != (data.*m_Get)()) {
        (void)(data.*m_Set)(value != 0);
    }
    return kResultOk;
}

RecPlayCommandNotifyMute::RecPlayCommandNotifyMute()
    : RecPlayCommandNotifyFlag(&RecPlayData::getMuteState, &RecPlayData::setMuteState)
{
}

RecPlayCommandNotifyUVLO::RecPlayCommandNotifyUVLO()
    : RecPlayCommandNotifyFlag(&RecPlayData::getUVLOState, &RecPlayData::setUVLOState)
{
}

RecPlayCommandNotifyVBUS::RecPlayCommandNotifyVBUS()
    : RecPlayCommandNotifyFlag(&RecPlayData::getVBUSState, &RecPlayData::setVBUSState)
{
}

const char* RecPlayCommandNotifyFailure::failureName(unsigned int code)
{
    static const char* const kNames[6] = {"OverCurrent",   "StorageFull", "AccessFailure",
                                          "FormatDisable", "ForceStop",   "Jumpiness"};
    return code < 6 ? kNames[code] : "unknown";
}

uint32_t RecPlayCommandNotifyFailure::decode(RECPLAY_CALLBACK_TYPE& callback, RecPlayData& data, unsigned char,
                                             const unsigned char* payload, unsigned int length)
{
    callback = TYPE_NONE;
    uint8_t code = 0;
    if (!PayloadReader(payload, length).u8(code).ok() || code >= 6) {
        return kResultFail;
    }
    (void)data.setFailureFlag(1u << code);
    callback = TYPE_FAILURE;
    return kResultOk;
}

// ---- holder -----------------------------------------------------------------------------------

RecPlayCommandHolder::RecPlayCommandHolder()
{
    static const unsigned char kIds[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15,
                                         0x16, 0x17, 0x18, 0x19, 0x1A, 0x20, 0x21, 0x22, 0x23, 0x30, 0x31, 0x32,
                                         0x33, 0x34, 0x35, 0x40, 0x41, 0x42, 0x43, 0x50, 0x51, 0x52, 0x53, 0x54,
                                         0x55, 0x56, 0x60, 0x70, 0x7F, 0x81, 0x82, 0xB0, 0xB1, 0xD0, 0xD1, 0xD2,
                                         0xD3, 0xD4, 0xD5, 0xF0};
    for (unsigned char id : kIds) {
        (void)registCommand(id);
    }
}

RecPlayCommandHolder::~RecPlayCommandHolder()
{
    (void)unregistCommandAll();
}

uint32_t RecPlayCommandHolder::registCommand(unsigned char id)
{
    IRecPlayCommand* command = create(id);
    if (command == nullptr) {
        return kResultFail;
    }
    if (!m_Commands.emplace(id, command).second) {
        delete command;
    }
    return kResultOk;
}

IRecPlayCommand* RecPlayCommandHolder::create(unsigned char id)
{
    switch (id) {
    case 0x01: return new (std::nothrow) RecPlayCommandSetVolumeName;
    case 0x02: return new (std::nothrow) RecPlayCommandGetVolumeName;
    case 0x03: return new (std::nothrow) RecPlayCommandFormatStorage;
    case 0x04: return new (std::nothrow) RecPlayCommandGetStorageInfo;
    case 0x05:
    case 0x81: return new (std::nothrow) RecPlayCommandGetStorageConnect;
    case 0x06:
    case 0x82: return new (std::nothrow) RecPlayCommandGetiOSConnect;
    case 0x10: return new (std::nothrow) RecPlayCommandGetFileList;
    case 0x11: return new (std::nothrow) RecPlayCommandRenameFile;
    case 0x12: return new (std::nothrow) RecPlayCommandDeleteFile;
    case 0x13: return new (std::nothrow) RecPlayCommandMakeDir;
    case 0x14: return new (std::nothrow) RecPlayCommandDeleteDir;
    case 0x15: return new (std::nothrow) RecPlayCommandRenameDir;
    case 0x16: return new (std::nothrow) RecPlayCommandSetCurrentDir;
    case 0x20: return new (std::nothrow) RecPlayCommandGetPcmInfo;
    case 0x22: return new (std::nothrow) RecPlayCommandGetMp3Info;
    case 0x30: return new (std::nothrow) RecPlayCommandPlay;
    case 0x31: return new (std::nothrow) RecPlayCommandPause;
    case 0x32:
    case 0xB0: return new (std::nothrow) RecPlayCommandStop(m_IsStopRequest);
    case 0x33: return new (std::nothrow) RecPlayCommandSetPlayPosition;
    case 0x34: return new (std::nothrow) RecPlayCommandRecPCM;
    case 0x40: return new (std::nothrow) RecPlayCommandGetFirmwareVersion;
    case 0x41: return new (std::nothrow) RecPlayCommandStartFirmUpdate;
    case 0x42: return new (std::nothrow) RecPlayCommandSendFirmBlock;
    case 0x43: return new (std::nothrow) RecPlayCommandGetMfiVersion;
    case 0x50: return new (std::nothrow) RecPlayCommandSetMode;
    case 0x51: return new (std::nothrow) RecPlayCommandGetMaxPacketLen;
    case 0x52: return new (std::nothrow) RecPlayCommandSendToiOS;
    case 0x53: return new (std::nothrow) RecPlayCommandSetVBUS;
    case 0x54: return new (std::nothrow) RecPlayCommandSetMuteMFI;
    case 0x55: return new (std::nothrow) RecPlayCommandSetIrqMFI;
    case 0x56: return new (std::nothrow) RecPlayCommandGetMode;
    case 0x60: return new (std::nothrow) RecPlayCommandSetDiag;
    case 0x70: return new (std::nothrow) RecPlayCommandResumeOverCurrent;
    case 0x7F: return new (std::nothrow) RecPlayCommandDebug;
    case 0xB1: return new (std::nothrow) RecPlayCommandNotifyPosition;
    case 0xD1: return new (std::nothrow) RecPlayCommandNotifyMode;
    case 0xD2: return new (std::nothrow) RecPlayCommandNotifyiOSData;
    case 0xD3: return new (std::nothrow) RecPlayCommandNotifyMute;
    case 0xD4: return new (std::nothrow) RecPlayCommandNotifyUVLO;
    case 0xD5: return new (std::nothrow) RecPlayCommandNotifyVBUS;
    case 0xF0: return new (std::nothrow) RecPlayCommandNotifyFailure;
    default: return nullptr;
    }
}

IRecPlayCommand* RecPlayCommandHolder::get(unsigned char id) const
{
    auto it = m_Commands.find(id);
    return it != m_Commands.end() ? it->second : nullptr;
}

uint32_t RecPlayCommandHolder::unregistCommandAll()
{
    for (auto& item : m_Commands) {
        delete item.second;
    }
    m_Commands.clear();
    return kResultOk;
}

}  // namespace RecPlay

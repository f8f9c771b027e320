// The command classes of the recorder protocol and the holder that keeps
// one object per command id.
#ifndef RECPLAY_CORE_RECPLAYCOMMANDS_H
#define RECPLAY_CORE_RECPLAYCOMMANDS_H

#include "RecPlay/Core/IRecPlayCommand.h"

#include <map>
#include <string>

namespace RecPlay {

// Commands that keep one text from the request.
class RecPlayCommandKeepLabel : public IRecPlayCommand {
public:
    bool keepsState() const override { return true; }
    const std::string& kept() const { return m_Kept; }

protected:
    uint32_t encodeFixed(unsigned char* buffer, unsigned int capacity, unsigned int& written,
                         const std::vector<DataElem>& params, unsigned int width);
    std::string m_Kept;
};

class RecPlayCommandSetVolumeName : public RecPlayCommandKeepLabel {
public:
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandGetVolumeName : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
// Formatting sends and applies its label as naming the volume does.
class RecPlayCommandFormatStorage : public RecPlayCommandSetVolumeName {};
class RecPlayCommandGetStorageInfo : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandGetStorageConnect : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
    static STORAGE_CONNECT toState(uint8_t wire);
};
class RecPlayCommandGetiOSConnect : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandGetFileList : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
    static void toFileType(uint8_t wire, FileInfo& info);
    static uint32_t toUTF8(std::string& out, const unsigned char* bytes, unsigned int length, uint8_t code);
    static uint32_t toBitRate(uint8_t index);
};
// Rename of a file (8-bit counts) or a folder (16-bit counts).
class RecPlayCommandRenameFile : public IRecPlayCommand {
public:
    RecPlayCommandRenameFile() : m_WideCount(false) {}
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
    bool keepsState() const override { return true; }

protected:
    explicit RecPlayCommandRenameFile(bool wide) : m_WideCount(wide) {}

private:
    bool m_WideCount;
    std::string m_OldName;
    std::string m_NewName;
};
class RecPlayCommandRenameDir : public RecPlayCommandRenameFile {
public:
    RecPlayCommandRenameDir() : RecPlayCommandRenameFile(true) {}
};
class RecPlayCommandDeleteFile : public RecPlayCommandKeepLabel {
public:
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandDeleteDir : public RecPlayCommandDeleteFile {};
class RecPlayCommandMakeDir : public IRecPlayCommand {
public:
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
    bool keepsState() const override { return true; }

private:
    std::string m_Name;
    TimeInfo m_Time = {0, 0, 0, 0, 0, 0};
};
class RecPlayCommandSetCurrentDir : public RecPlayCommandKeepLabel {
public:
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandGetPcmInfo : public IRecPlayCommand {
public:
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandGetMp3Info : public RecPlayCommandGetPcmInfo {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandPlay : public IRecPlayCommand {
public:
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;

private:
    std::string m_Name;
    bool m_Start = false;
};
class RecPlayCommandPause : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
// The stop request (0x32) and the stop notification (0xB0) share one flag
// of their holder: a stop of the host is pending.
class RecPlayCommandStop : public IRecPlayCommand {
public:
    explicit RecPlayCommandStop(bool& isStopRequest) : m_IsStopRequest(isStopRequest) {}
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
    void onRequestDropped() override;
    static uint32_t adjustPosition(RecPlayData& data);
    bool isStopRequest() const { return m_IsStopRequest; }

private:
    // True from the encoding of a stop request until its answer is decoded,
    // or until the request is refused or given up.
    bool& m_IsStopRequest;
    bool m_SentStop = false;
};
class RecPlayCommandSetPlayPosition : public IRecPlayCommand {
public:
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandRecPCM : public IRecPlayCommand {
public:
    RecPlayCommandRecPCM() { m_Pending.m_Type = 4; }
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
    bool keepsState() const override { return true; }

private:
    FileInfo m_Pending;
};
class RecPlayCommandGetFirmwareVersion : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandNoReply : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandStartFirmUpdate : public RecPlayCommandNoReply {
public:
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
};
class RecPlayCommandSendFirmBlock : public RecPlayCommandNoReply {
public:
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
};
class RecPlayCommandGetMfiVersion : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandSetMode : public IRecPlayCommand {
public:
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
    static uint8_t toWire(uint32_t mode);
    static RECPLAY_MODE fromWire(uint8_t wire);

private:
    RECPLAY_MODE m_Mode = RECPLAY_MODE_NONE;
};
class RecPlayCommandGetMaxPacketLen : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandSendToiOS : public RecPlayCommandNoReply {
public:
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
};
// One-byte settings.
class RecPlayCommandSetByte : public IRecPlayCommand {
public:
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
};
class RecPlayCommandSetVBUS : public RecPlayCommandSetByte {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandSetMuteMFI : public RecPlayCommandSetByte {};
class RecPlayCommandSetIrqMFI : public RecPlayCommandSetByte {};
class RecPlayCommandSetDiag : public RecPlayCommandSetByte {};
class RecPlayCommandGetMode : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandResumeOverCurrent : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandDebug : public IRecPlayCommand {
public:
    uint32_t encode(unsigned char*, unsigned int, unsigned int&, const std::vector<DataElem>&) override;
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandNotifyPosition : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandNotifyMode : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
class RecPlayCommandNotifyiOSData : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
};
// Mute, under-voltage and bus-power notifications.
class RecPlayCommandNotifyFlag : public IRecPlayCommand {
public:
    typedef bool (RecPlayData::*Getter)() const;
    typedef uint32_t (RecPlayData::*Setter)(bool);
    RecPlayCommandNotifyFlag(Getter getter, Setter setter) : m_Get(getter), m_Set(setter) {}
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;

private:
    Getter m_Get;
    Setter m_Set;
};
class RecPlayCommandNotifyMute : public RecPlayCommandNotifyFlag {
public:
    RecPlayCommandNotifyMute();
};
class RecPlayCommandNotifyUVLO : public RecPlayCommandNotifyFlag {
public:
    RecPlayCommandNotifyUVLO();
};
class RecPlayCommandNotifyVBUS : public RecPlayCommandNotifyFlag {
public:
    RecPlayCommandNotifyVBUS();
};
class RecPlayCommandNotifyFailure : public IRecPlayCommand {
public:
    uint32_t decode(RECPLAY_CALLBACK_TYPE&, RecPlayData&, unsigned char, const unsigned char*, unsigned int) override;
    // "unknown" for a code of 6 or more.
    static const char* failureName(unsigned int code);
};

class RecPlayCommandHolder {
public:
    RecPlayCommandHolder();
    virtual ~RecPlayCommandHolder();
    RecPlayCommandHolder(const RecPlayCommandHolder&) = delete;
    RecPlayCommandHolder& operator=(const RecPlayCommandHolder&) = delete;

    uint32_t registCommand(unsigned char id);
    IRecPlayCommand* create(unsigned char id);
    IRecPlayCommand* get(unsigned char id) const;
    uint32_t unregistCommandAll();

private:
    std::map<unsigned char, IRecPlayCommand*> m_Commands;
    bool m_IsStopRequest = false;
};

}  // namespace RecPlay

#endif

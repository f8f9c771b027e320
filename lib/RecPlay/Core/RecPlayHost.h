// The recorder host: owns the command manager and the receive buffer,
// reads what the port received and turns every request into a command id
// and its data elements. No lock of its own; see ExclusiveRecPlayHost.
#ifndef RECPLAY_CORE_RECPLAYHOST_H
#define RECPLAY_CORE_RECPLAYHOST_H

#include "RecPlay/Core/IRecPlayHost.h"
#include "RecPlay/Core/RecPlayCommandManager.h"
#include "RecPlay/Core/RecPlayPacket.h"

#include <string>
#include <vector>

namespace RecPlay {

class RecPlayHost : public IRecPlayHost {
public:
    static const uint32_t kBufferSize = 2048;

    RecPlayHost();
    ~RecPlayHost() override;
    RecPlayHost(const RecPlayHost&) = delete;
    RecPlayHost& operator=(const RecPlayHost&) = delete;

    uint32_t initialize(COMM::ICommPort& port, RecPlayData* data);
    uint32_t run();
    uint32_t onTimer();
    uint32_t onRunModeChange(unsigned int runMode);
    uint32_t requestDiag(int id, unsigned int sequenceNo);
    uint32_t replyDiag(int id, unsigned int sequenceNo, DiagFramework::DiagResult result);
    uint32_t release();
    // Forgets the port: every later request fails without sending.
    uint32_t detachPort();

    IRecPlayData* getRecPlayData() const override;
    uint32_t registCallback(IRecPlayCallback& callback) override;
    uint32_t unregistCallback(IRecPlayCallback& callback) override;
    uint32_t requestSetUsbStrageVolumeName(const char* label) override;
    uint32_t requestFormatUsbStrage(const char* label) override;
    uint32_t requestRenameFile(const char* oldName, const char* newName) override;
    uint32_t requestDeleteFile(const char* name) override;
    uint32_t requestMakeDirectory(const char* name, const TimeInfo& time) override;
    uint32_t requestDeleteDirectory(const char* name) override;
    uint32_t requestRenameDirectory(const char* oldName, const char* newName) override;
    uint32_t requestChangeCurrentDirectory(const char* name) override;
    uint32_t requestSaveFile(const char* name) override;
    uint32_t requestSetPcmOptionMetaData(const char* name, const char* text1, const char* text2) override;
    uint32_t requestSetMp3OptionMetaData(const char* name, const char* text1, const char* text2) override;
    uint32_t requestPlay(const char* name, bool start) override;
    uint32_t requestPause() override;
    uint32_t requestStop() override;
    uint32_t requestChangePosition(unsigned int position) override;
    uint32_t requestRecPcm(const char* name, const PcmMetaData& pcm, const PcmOptMetaData& opt,
                           const TimeInfo& time) override;
    uint32_t requestRecMp3(const char* name, const Mp3MetaData& mp3, const PcmOptMetaData& opt,
                           const TimeInfo& time) override;
    uint32_t requestFirmwareUpdate(unsigned char kind, unsigned int size) override;
    uint32_t requestChangeMode(unsigned char mode) override;
    uint32_t requestSendToiOS(const unsigned char* data, unsigned int length) override;
    uint32_t requestSetVBUS(bool on) override;
    uint32_t requestDebugGetOverrunStats() override;
    uint32_t requestDebugGetUnderrunStats() override;
    uint32_t requestDebugStartMeasure(unsigned char target) override;
    uint32_t requestDebugStopMeasure(unsigned char target) override;
    uint32_t setUserFlag(const char* name, unsigned int flag) override;
    uint32_t clearFailureFlag(unsigned int bits) override;

    uint32_t requestResumeUsbOverCurrent();
    uint32_t requestGetUsbStrageVolumeName();
    uint32_t requestGetUsbStrageInfo();
    uint32_t requestGetFileList();
    uint32_t requestGetCurrentDirectory();
    uint32_t requestLoadFile(const char* name);
    uint32_t requestGetPcmMetaData(const char* name);
    uint32_t requestGetMp3MetaData(const char* name);
    uint32_t requestGetFirmwareVersion();
    uint32_t requestGetMaxPacketLen();
    uint32_t requestGetMfiVersion();

    uint32_t getShortName(std::string& out, const char* name) const;
    uint32_t sendRequest(unsigned char id, const std::vector<DataElem>& elems);

    // Bytes dropped because the receive buffer filled without a whole frame.
    uint64_t droppedBytes() const { return m_DroppedBytes; }
    RecPlayCommandManager& manager() { return m_Manager; }

    static const std::vector<DataElem> m_NullElems;

private:
    static DataElem textElem(const char* text);
    uint32_t requestText(unsigned char id, const char* text);
    uint32_t requestRename(unsigned char id, const char* oldName, const char* newName);
    uint32_t requestOptionMetaData(unsigned char id, const char* name, const char* text1, const char* text2);
    template <typename Meta>
    uint32_t requestRecord(unsigned char id, const char* name, const Meta& meta, const PcmOptMetaData& opt,
                           const TimeInfo& time);
    uint32_t requestByShortName(unsigned char id, const char* name);
    uint32_t requestDebug(unsigned char command, bool withTarget, unsigned char target);
    void dropStalledBytes();

    std::vector<IRecPlayCallback*> m_Callbacks;
    COMM::ICommPort* m_pCommPort;
    RecPlayData* m_pData;
    RecvBuffer m_RecvBuffer;
    RecPlayCommandManager m_Manager;
    bool m_OwnsData;
    uint64_t m_DroppedBytes;
};

}  // namespace RecPlay

#endif

// The host the process creates: a RecPlayHost with its own data object,
// every operation under the one recorder lock.
#ifndef RECPLAY_CORE_EXCLUSIVERECPLAYHOST_H
#define RECPLAY_CORE_EXCLUSIVERECPLAYHOST_H

#include "RecPlay/Core/RecPlayHost.h"

namespace RecPlay {

class RecPlayMutex;

class ExclusiveRecPlayHost : public IRecPlayHost {
public:
    ExclusiveRecPlayHost();
    ~ExclusiveRecPlayHost() override;
    ExclusiveRecPlayHost(const ExclusiveRecPlayHost&) = delete;
    ExclusiveRecPlayHost& operator=(const ExclusiveRecPlayHost&) = delete;

    // Fails without a valid lock: the host never runs unlocked.
    uint32_t initialize(COMM::ICommPort& port, RecPlayMutex* mutex, unsigned int songFileMax);
    uint32_t release();
    uint64_t droppedBytes() const;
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
    uint32_t requestRecPcm(const char* name, const PcmMetaData& pcm, const PcmOptMetaData& opt, const TimeInfo& time) override;
    uint32_t requestRecMp3(const char* name, const Mp3MetaData& mp3, const PcmOptMetaData& opt, const TimeInfo& time) override;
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
    uint32_t run();
    uint32_t onTimer();
    uint32_t onRunModeChange(unsigned int runMode);
    uint32_t requestDiag(int id, unsigned int sequenceNo);
    uint32_t replyDiag(int id, unsigned int sequenceNo, DiagFramework::DiagResult result);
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
    uint32_t detachPort();

private:
    // One operation of the wrapped host under the lock.
    template <typename... Params, typename... Args>
    uint32_t locked(uint32_t (RecPlayHost::*operation)(Params...), Args&&... args);

    RecPlayHost m_Host;
    RecPlayData* m_pOwnData;
    RecPlayMutex* m_pMutex;
};

}  // namespace RecPlay

#endif

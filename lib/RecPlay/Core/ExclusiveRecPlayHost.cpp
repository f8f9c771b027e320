#include "RecPlay/Core/ExclusiveRecPlayHost.h"

#include "RecPlay/Core/RecPlayData.h"
#include "RecPlay/Core/RecPlayMutex.h"

#include <new>

namespace RecPlay {

ExclusiveRecPlayHost::ExclusiveRecPlayHost() : m_pOwnData(nullptr), m_pMutex(nullptr) {}

ExclusiveRecPlayHost::~ExclusiveRecPlayHost()
{
    (void)release();
}

uint32_t ExclusiveRecPlayHost::initialize(COMM::ICommPort& port, RecPlayMutex* mutex, unsigned int songFileMax)
{
    if (mutex == nullptr || !mutex->isValid() || m_pOwnData != nullptr) {
        return kResultFail;
    }
    m_pOwnData = new (std::nothrow) RecPlayData(mutex, songFileMax);
    if (m_pOwnData == nullptr) {
        return kResultFail;
    }
    if (m_Host.initialize(port, m_pOwnData) != kResultOk) {
        (void)m_Host.release();
        delete m_pOwnData;
        m_pOwnData = nullptr;
        return kResultFail;
    }
    m_pMutex = mutex;
    return kResultOk;
}

uint32_t ExclusiveRecPlayHost::release()
{
    RecPlayLock lock(m_pMutex);
    (void)m_Host.release();
    delete m_pOwnData;
    m_pOwnData = nullptr;
    return kResultOk;
}

uint64_t ExclusiveRecPlayHost::droppedBytes() const
{
    RecPlayLock lock(m_pMutex);
    return m_Host.droppedBytes();
}

IRecPlayData* ExclusiveRecPlayHost::getRecPlayData() const
{
    IRecPlayData* data = nullptr;
    {
        RecPlayLock lock(m_pMutex);
        data = m_Host.getRecPlayData();
    }
    return data;
}

uint32_t ExclusiveRecPlayHost::registCallback(IRecPlayCallback& callback)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.registCallback(callback);
}

uint32_t ExclusiveRecPlayHost::unregistCallback(IRecPlayCallback& callback)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.unregistCallback(callback);
}

uint32_t ExclusiveRecPlayHost::requestSetUsbStrageVolumeName(const char* label)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestSetUsbStrageVolumeName(label);
}

uint32_t ExclusiveRecPlayHost::requestFormatUsbStrage(const char* label)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestFormatUsbStrage(label);
}

uint32_t ExclusiveRecPlayHost::requestRenameFile(const char* oldName, const char* newName)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestRenameFile(oldName, newName);
}

uint32_t ExclusiveRecPlayHost::requestDeleteFile(const char* name)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestDeleteFile(name);
}

uint32_t ExclusiveRecPlayHost::requestMakeDirectory(const char* name, const TimeInfo& time)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestMakeDirectory(name, time);
}

uint32_t ExclusiveRecPlayHost::requestDeleteDirectory(const char* name)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestDeleteDirectory(name);
}

uint32_t ExclusiveRecPlayHost::requestRenameDirectory(const char* oldName, const char* newName)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestRenameDirectory(oldName, newName);
}

uint32_t ExclusiveRecPlayHost::requestChangeCurrentDirectory(const char* name)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestChangeCurrentDirectory(name);
}

uint32_t ExclusiveRecPlayHost::requestSaveFile(const char* name)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestSaveFile(name);
}

uint32_t ExclusiveRecPlayHost::requestSetPcmOptionMetaData(const char* name, const char* text1, const char* text2)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestSetPcmOptionMetaData(name, text1, text2);
}

uint32_t ExclusiveRecPlayHost::requestSetMp3OptionMetaData(const char* name, const char* text1, const char* text2)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestSetMp3OptionMetaData(name, text1, text2);
}

uint32_t ExclusiveRecPlayHost::requestPlay(const char* name, bool start)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestPlay(name, start);
}

uint32_t ExclusiveRecPlayHost::requestPause()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestPause();
}

uint32_t ExclusiveRecPlayHost::requestStop()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestStop();
}

uint32_t ExclusiveRecPlayHost::requestChangePosition(unsigned int position)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestChangePosition(position);
}

uint32_t ExclusiveRecPlayHost::requestRecPcm(const char* name, const PcmMetaData& pcm, const PcmOptMetaData& opt, const TimeInfo& time)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestRecPcm(name, pcm, opt, time);
}

uint32_t ExclusiveRecPlayHost::requestRecMp3(const char* name, const Mp3MetaData& mp3, const PcmOptMetaData& opt, const TimeInfo& time)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestRecMp3(name, mp3, opt, time);
}

uint32_t ExclusiveRecPlayHost::requestFirmwareUpdate(unsigned char kind, unsigned int size)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestFirmwareUpdate(kind, size);
}

uint32_t ExclusiveRecPlayHost::requestChangeMode(unsigned char mode)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestChangeMode(mode);
}

uint32_t ExclusiveRecPlayHost::requestSendToiOS(const unsigned char* data, unsigned int length)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestSendToiOS(data, length);
}

uint32_t ExclusiveRecPlayHost::requestSetVBUS(bool on)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestSetVBUS(on);
}

uint32_t ExclusiveRecPlayHost::requestDebugGetOverrunStats()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestDebugGetOverrunStats();
}

uint32_t ExclusiveRecPlayHost::requestDebugGetUnderrunStats()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestDebugGetUnderrunStats();
}

uint32_t ExclusiveRecPlayHost::requestDebugStartMeasure(unsigned char target)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestDebugStartMeasure(target);
}

uint32_t ExclusiveRecPlayHost::requestDebugStopMeasure(unsigned char target)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestDebugStopMeasure(target);
}

uint32_t ExclusiveRecPlayHost::setUserFlag(const char* name, unsigned int flag)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.setUserFlag(name, flag);
}

uint32_t ExclusiveRecPlayHost::clearFailureFlag(unsigned int bits)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.clearFailureFlag(bits);
}

uint32_t ExclusiveRecPlayHost::run()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.run();
}

uint32_t ExclusiveRecPlayHost::onTimer()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.onTimer();
}

uint32_t ExclusiveRecPlayHost::onRunModeChange(unsigned int runMode)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.onRunModeChange(runMode);
}

uint32_t ExclusiveRecPlayHost::requestDiag(int id, unsigned int sequenceNo)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestDiag(id, sequenceNo);
}

uint32_t ExclusiveRecPlayHost::replyDiag(int id, unsigned int sequenceNo, DiagFramework::DiagResult result)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.replyDiag(id, sequenceNo, result);
}

uint32_t ExclusiveRecPlayHost::requestResumeUsbOverCurrent()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestResumeUsbOverCurrent();
}

uint32_t ExclusiveRecPlayHost::requestGetUsbStrageVolumeName()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestGetUsbStrageVolumeName();
}

uint32_t ExclusiveRecPlayHost::requestGetUsbStrageInfo()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestGetUsbStrageInfo();
}

uint32_t ExclusiveRecPlayHost::requestGetFileList()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestGetFileList();
}

uint32_t ExclusiveRecPlayHost::requestGetCurrentDirectory()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestGetCurrentDirectory();
}

uint32_t ExclusiveRecPlayHost::requestLoadFile(const char* name)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestLoadFile(name);
}

uint32_t ExclusiveRecPlayHost::requestGetPcmMetaData(const char* name)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestGetPcmMetaData(name);
}

uint32_t ExclusiveRecPlayHost::requestGetMp3MetaData(const char* name)
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestGetMp3MetaData(name);
}

uint32_t ExclusiveRecPlayHost::requestGetFirmwareVersion()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestGetFirmwareVersion();
}

uint32_t ExclusiveRecPlayHost::requestGetMaxPacketLen()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestGetMaxPacketLen();
}

uint32_t ExclusiveRecPlayHost::requestGetMfiVersion()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.requestGetMfiVersion();
}

uint32_t ExclusiveRecPlayHost::detachPort()
{
    RecPlayLock lock(m_pMutex);
    return m_Host.detachPort();
}

}  // namespace RecPlay

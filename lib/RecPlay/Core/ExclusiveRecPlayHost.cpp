#include "RecPlay/Core/ExclusiveRecPlayHost.h"

#include "RecPlay/Core/RecPlayData.h"
#include "RecPlay/Core/RecPlayMutex.h"

#include <new>
#include <utility>

namespace RecPlay {

template <typename... Params, typename... Args>
uint32_t ExclusiveRecPlayHost::locked(uint32_t (RecPlayHost::*operation)(Params...), Args&&... args)
{
    RecPlayLock lock(m_pMutex);
    return (m_Host.*operation)(std::forward<Args>(args)...);
}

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
    RecPlayLock lock(m_pMutex);
    return m_Host.getRecPlayData();
}

uint32_t ExclusiveRecPlayHost::registCallback(IRecPlayCallback& callback)
{
    return locked(&RecPlayHost::registCallback, callback);
}

uint32_t ExclusiveRecPlayHost::unregistCallback(IRecPlayCallback& callback)
{
    return locked(&RecPlayHost::unregistCallback, callback);
}

uint32_t ExclusiveRecPlayHost::requestSetUsbStrageVolumeName(const char* label)
{
    return locked(&RecPlayHost::requestSetUsbStrageVolumeName, label);
}

uint32_t ExclusiveRecPlayHost::requestFormatUsbStrage(const char* label)
{
    return locked(&RecPlayHost::requestFormatUsbStrage, label);
}

uint32_t ExclusiveRecPlayHost::requestRenameFile(const char* oldName, const char* newName)
{
    return locked(&RecPlayHost::requestRenameFile, oldName, newName);
}

uint32_t ExclusiveRecPlayHost::requestDeleteFile(const char* name)
{
    return locked(&RecPlayHost::requestDeleteFile, name);
}

uint32_t ExclusiveRecPlayHost::requestMakeDirectory(const char* name, const TimeInfo& time)
{
    return locked(&RecPlayHost::requestMakeDirectory, name, time);
}

uint32_t ExclusiveRecPlayHost::requestDeleteDirectory(const char* name)
{
    return locked(&RecPlayHost::requestDeleteDirectory, name);
}

uint32_t ExclusiveRecPlayHost::requestRenameDirectory(const char* oldName, const char* newName)
{
    return locked(&RecPlayHost::requestRenameDirectory, oldName, newName);
}

uint32_t ExclusiveRecPlayHost::requestChangeCurrentDirectory(const char* name)
{
    return locked(&RecPlayHost::requestChangeCurrentDirectory, name);
}

uint32_t ExclusiveRecPlayHost::requestSaveFile(const char* name)
{
    return locked(&RecPlayHost::requestSaveFile, name);
}

uint32_t ExclusiveRecPlayHost::requestSetPcmOptionMetaData(const char* name, const char* text1, const char* text2)
{
    return locked(&RecPlayHost::requestSetPcmOptionMetaData, name, text1, text2);
}

uint32_t ExclusiveRecPlayHost::requestSetMp3OptionMetaData(const char* name, const char* text1, const char* text2)
{
    return locked(&RecPlayHost::requestSetMp3OptionMetaData, name, text1, text2);
}

uint32_t ExclusiveRecPlayHost::requestPlay(const char* name, bool start)
{
    return locked(&RecPlayHost::requestPlay, name, start);
}

uint32_t ExclusiveRecPlayHost::requestPause()
{
    return locked(&RecPlayHost::requestPause);
}

uint32_t ExclusiveRecPlayHost::requestStop()
{
    return locked(&RecPlayHost::requestStop);
}

uint32_t ExclusiveRecPlayHost::requestChangePosition(unsigned int position)
{
    return locked(&RecPlayHost::requestChangePosition, position);
}

uint32_t ExclusiveRecPlayHost::requestRecPcm(const char* name, const PcmMetaData& pcm, const PcmOptMetaData& opt, const TimeInfo& time)
{
    return locked(&RecPlayHost::requestRecPcm, name, pcm, opt, time);
}

uint32_t ExclusiveRecPlayHost::requestRecMp3(const char* name, const Mp3MetaData& mp3, const PcmOptMetaData& opt, const TimeInfo& time)
{
    return locked(&RecPlayHost::requestRecMp3, name, mp3, opt, time);
}

uint32_t ExclusiveRecPlayHost::requestFirmwareUpdate(unsigned char kind, unsigned int size)
{
    return locked(&RecPlayHost::requestFirmwareUpdate, kind, size);
}

uint32_t ExclusiveRecPlayHost::requestChangeMode(unsigned char mode)
{
    return locked(&RecPlayHost::requestChangeMode, mode);
}

uint32_t ExclusiveRecPlayHost::requestSendToiOS(const unsigned char* data, unsigned int length)
{
    return locked(&RecPlayHost::requestSendToiOS, data, length);
}

uint32_t ExclusiveRecPlayHost::requestSetVBUS(bool on)
{
    return locked(&RecPlayHost::requestSetVBUS, on);
}

uint32_t ExclusiveRecPlayHost::requestDebugGetOverrunStats()
{
    return locked(&RecPlayHost::requestDebugGetOverrunStats);
}

uint32_t ExclusiveRecPlayHost::requestDebugGetUnderrunStats()
{
    return locked(&RecPlayHost::requestDebugGetUnderrunStats);
}

uint32_t ExclusiveRecPlayHost::requestDebugStartMeasure(unsigned char target)
{
    return locked(&RecPlayHost::requestDebugStartMeasure, target);
}

uint32_t ExclusiveRecPlayHost::requestDebugStopMeasure(unsigned char target)
{
    return locked(&RecPlayHost::requestDebugStopMeasure, target);
}

uint32_t ExclusiveRecPlayHost::setUserFlag(const char* name, unsigned int flag)
{
    return locked(&RecPlayHost::setUserFlag, name, flag);
}

uint32_t ExclusiveRecPlayHost::clearFailureFlag(unsigned int bits)
{
    return locked(&RecPlayHost::clearFailureFlag, bits);
}

uint32_t ExclusiveRecPlayHost::run()
{
    return locked(&RecPlayHost::run);
}

uint32_t ExclusiveRecPlayHost::onTimer()
{
    return locked(&RecPlayHost::onTimer);
}

uint32_t ExclusiveRecPlayHost::onRunModeChange(unsigned int runMode)
{
    return locked(&RecPlayHost::onRunModeChange, runMode);
}

uint32_t ExclusiveRecPlayHost::requestDiag(int id, unsigned int sequenceNo)
{
    return locked(&RecPlayHost::requestDiag, id, sequenceNo);
}

uint32_t ExclusiveRecPlayHost::replyDiag(int id, unsigned int sequenceNo, DiagFramework::DiagResult result)
{
    return locked(&RecPlayHost::replyDiag, id, sequenceNo, result);
}

uint32_t ExclusiveRecPlayHost::requestResumeUsbOverCurrent()
{
    return locked(&RecPlayHost::requestResumeUsbOverCurrent);
}

uint32_t ExclusiveRecPlayHost::requestGetUsbStrageVolumeName()
{
    return locked(&RecPlayHost::requestGetUsbStrageVolumeName);
}

uint32_t ExclusiveRecPlayHost::requestGetUsbStrageInfo()
{
    return locked(&RecPlayHost::requestGetUsbStrageInfo);
}

uint32_t ExclusiveRecPlayHost::requestGetFileList()
{
    return locked(&RecPlayHost::requestGetFileList);
}

uint32_t ExclusiveRecPlayHost::requestGetCurrentDirectory()
{
    return locked(&RecPlayHost::requestGetCurrentDirectory);
}

uint32_t ExclusiveRecPlayHost::requestLoadFile(const char* name)
{
    return locked(&RecPlayHost::requestLoadFile, name);
}

uint32_t ExclusiveRecPlayHost::requestGetPcmMetaData(const char* name)
{
    return locked(&RecPlayHost::requestGetPcmMetaData, name);
}

uint32_t ExclusiveRecPlayHost::requestGetMp3MetaData(const char* name)
{
    return locked(&RecPlayHost::requestGetMp3MetaData, name);
}

uint32_t ExclusiveRecPlayHost::requestGetFirmwareVersion()
{
    return locked(&RecPlayHost::requestGetFirmwareVersion);
}

uint32_t ExclusiveRecPlayHost::requestGetMaxPacketLen()
{
    return locked(&RecPlayHost::requestGetMaxPacketLen);
}

uint32_t ExclusiveRecPlayHost::requestGetMfiVersion()
{
    return locked(&RecPlayHost::requestGetMfiVersion);
}

uint32_t ExclusiveRecPlayHost::detachPort()
{
    return locked(&RecPlayHost::detachPort);
}

}  // namespace RecPlay

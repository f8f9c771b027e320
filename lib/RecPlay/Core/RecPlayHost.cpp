#include "RecPlay/Core/RecPlayHost.h"

#include "RecPlay/Core/RecPlayData.h"
#include "UI/PLIO/ComPort/ICommPort.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace RecPlay {

namespace {

// A record or number passed whole as its bytes.
template <typename T>
DataElem rawElem(const T& value)
{
    return DataElem{reinterpret_cast<const unsigned char*>(&value), sizeof(T)};
}

}  // namespace

const std::vector<DataElem> RecPlayHost::m_NullElems;

RecPlayHost::RecPlayHost() : m_pCommPort(nullptr), m_pData(nullptr), m_OwnsData(false), m_DroppedBytes(0) {}

RecPlayHost::~RecPlayHost()
{
    (void)release();
}

uint32_t RecPlayHost::initialize(COMM::ICommPort& port, RecPlayData* data)
{
    m_pCommPort = &port;
    (void)m_Manager.initialize(port);
    if (data != nullptr) {
        m_pData = data;
        m_OwnsData = false;
    } else {
        m_pData = new (std::nothrow) RecPlayData(nullptr, RecPlayData::kNoLimit);
        if (m_pData == nullptr) {
            return kResultFail;
        }
        m_OwnsData = true;
    }
    (void)m_pData->setState(m_Manager.convertState(m_Manager.state()));
    return m_RecvBuffer.init(kBufferSize);
}

uint32_t RecPlayHost::release()
{
    if (m_OwnsData) {
        delete m_pData;
    }
    m_pData = nullptr;
    m_OwnsData = false;
    m_pCommPort = nullptr;
    m_Manager.detachPort();
    return kResultOk;
}

uint32_t RecPlayHost::detachPort()
{
    m_pCommPort = nullptr;
    m_Manager.detachPort();
    return kResultOk;
}

void RecPlayHost::dropStalledBytes()
{
    // A full buffer without a whole frame: keep what follows the last start
    // byte (it may begin a frame) and drop the rest, so reading goes on.
    const uint32_t filled = m_RecvBuffer.pos();
    const uint8_t* bytes = m_RecvBuffer.get(0);
    uint32_t keepFrom = filled;
    for (uint32_t i = filled; i > 0; --i) {
        if (bytes[i - 1] == RPP_FRAME_START) {
            keepFrom = i - 1;
            break;
        }
    }
    if (keepFrom == 0) {
        keepFrom = filled;  // one unfinished frame fills the buffer: it can never end
    }
    m_DroppedBytes += keepFrom;
    (void)m_RecvBuffer.swap(keepFrom, filled - keepFrom);
}

uint32_t RecPlayHost::run()
{
    if (m_pCommPort == nullptr || m_pData == nullptr) {
        return kResultFail;
    }
    if (m_RecvBuffer.size() == 0) {
        return kResultFail;
    }
    if (m_RecvBuffer.pos() >= m_RecvBuffer.size()) {
        dropStalledBytes();
    }
    uint8_t* destination = m_RecvBuffer.get(m_RecvBuffer.pos());
    if (destination == nullptr) {
        return kResultFail;
    }
    unsigned int count = 0;
    if ((m_pCommPort->receiveRaw(destination, m_RecvBuffer.size() - m_RecvBuffer.pos(), count) & 0x80000000u) != 0) {
        return kResultFail;
    }
    if (count > 0) {
        (void)m_RecvBuffer.add(count);
    }
    for (;;) {
        uint32_t start = 0;
        uint32_t length = 0;
        if (m_RecvBuffer.pos() == 0 ||
            rpp_GetPacketPos(&start, &length, m_RecvBuffer.get(0), m_RecvBuffer.pos()) != kResultOk || length == 0) {
            break;
        }
        const uint8_t* frame = m_RecvBuffer.get(start);
        const uint32_t end = start + length;
        if (m_RecvBuffer.swap(end, m_RecvBuffer.pos() - end) != kResultOk) {
            break;
        }
        (void)m_Manager.onReceive(*m_pData, m_Callbacks, frame, length);
    }
    if (m_RecvBuffer.pos() >= m_RecvBuffer.size()) {
        dropStalledBytes();
    }
    return kResultOk;
}

uint32_t RecPlayHost::onTimer()
{
    return m_Manager.onTimer(m_pData, &m_Callbacks);
}

uint32_t RecPlayHost::onRunModeChange(unsigned int runMode)
{
    (void)m_Manager.onRunModeChange(runMode);
    return kResultOk;
}

uint32_t RecPlayHost::requestDiag(int id, unsigned int sequenceNo)
{
    if (m_pData == nullptr) {
        return kResultFail;
    }
    return m_Manager.requestDiag(id, sequenceNo, *m_pData, m_Callbacks);
}

uint32_t RecPlayHost::replyDiag(int id, unsigned int sequenceNo, DiagFramework::DiagResult result)
{
    return m_Manager.replyDiag(id, sequenceNo, result);
}

IRecPlayData* RecPlayHost::getRecPlayData() const
{
    if (m_pData != nullptr) {
        return m_pData;
    }
    static RecPlayData s_empty(nullptr, RecPlayData::kNoLimit);
    return &s_empty;
}

uint32_t RecPlayHost::registCallback(IRecPlayCallback& callback)
{
    if (std::find(m_Callbacks.begin(), m_Callbacks.end(), &callback) != m_Callbacks.end()) {
        return kResultFail;
    }
    m_Callbacks.push_back(&callback);
    return kResultOk;
}

uint32_t RecPlayHost::unregistCallback(IRecPlayCallback& callback)
{
    m_Callbacks.erase(std::remove(m_Callbacks.begin(), m_Callbacks.end(), &callback), m_Callbacks.end());
    return kResultOk;
}

uint32_t RecPlayHost::setUserFlag(const char* name, unsigned int flag)
{
    std::string shortName;
    if (m_pData == nullptr || getShortName(shortName, name) != kResultOk) {
        return kResultFail;
    }
    return m_pData->setUserFlag(shortName.c_str(), flag, nullptr);
}

uint32_t RecPlayHost::clearFailureFlag(unsigned int bits)
{
    return m_pData != nullptr ? m_pData->clearFailureFlag(bits) : kResultFail;
}

uint32_t RecPlayHost::getShortName(std::string& out, const char* name) const
{
    if (name == nullptr || m_pData == nullptr) {
        return kResultFail;
    }
    FileInfo info;
    if (m_pData->getFileInfo(info, name, nullptr) != kResultOk) {
        return kResultFail;
    }
    out = info.m_ShortName;
    return kResultOk;
}

uint32_t RecPlayHost::sendRequest(unsigned char id, const std::vector<DataElem>& elems)
{
    return (m_Manager.request(id, elems) & 0x80000000u) != 0 ? kResultFail : kResultOk;
}

DataElem RecPlayHost::textElem(const char* text)
{
    return DataElem{reinterpret_cast<const unsigned char*>(text), static_cast<uint32_t>(std::strlen(text))};
}

uint32_t RecPlayHost::requestText(unsigned char id, const char* text)
{
    return text != nullptr ? sendRequest(id, {textElem(text)}) : kResultFail;
}

uint32_t RecPlayHost::requestRename(unsigned char id, const char* oldName, const char* newName)
{
    if (oldName == nullptr || newName == nullptr) {
        return kResultFail;
    }
    return sendRequest(id, {textElem(oldName), textElem(newName)});
}

uint32_t RecPlayHost::requestOptionMetaData(unsigned char id, const char* name, const char* text1, const char* text2)
{
    std::string shortName;
    if (name == nullptr || text1 == nullptr || text2 == nullptr || getShortName(shortName, name) != kResultOk) {
        return kResultFail;
    }
    return sendRequest(id, {textElem(shortName.c_str()), textElem(text1), textElem(text2)});
}

template <typename Meta>
uint32_t RecPlayHost::requestRecord(unsigned char id, const char* name, const Meta& meta, const PcmOptMetaData& opt,
                                    const TimeInfo& time)
{
    if (name == nullptr) {
        return kResultFail;
    }
    return sendRequest(id, {textElem(name), rawElem(meta), rawElem(opt), rawElem(time)});
}

uint32_t RecPlayHost::requestByShortName(unsigned char id, const char* name)
{
    std::string shortName;
    if (getShortName(shortName, name) != kResultOk) {
        return kResultFail;
    }
    return sendRequest(id, {textElem(shortName.c_str())});
}

uint32_t RecPlayHost::requestSetUsbStrageVolumeName(const char* label)
{
    return requestText(0x01, label);
}

uint32_t RecPlayHost::requestFormatUsbStrage(const char* label)
{
    return requestText(0x03, label);
}

uint32_t RecPlayHost::requestRenameFile(const char* oldName, const char* newName)
{
    return requestRename(0x11, oldName, newName);
}

uint32_t RecPlayHost::requestDeleteFile(const char* name)
{
    return requestByShortName(0x12, name);
}

uint32_t RecPlayHost::requestMakeDirectory(const char* name, const TimeInfo& time)
{
    if (name == nullptr) {
        return kResultFail;
    }
    return sendRequest(0x13, {textElem(name), rawElem(time)});
}

uint32_t RecPlayHost::requestDeleteDirectory(const char* name)
{
    return requestByShortName(0x14, name);
}

uint32_t RecPlayHost::requestRenameDirectory(const char* oldName, const char* newName)
{
    return requestRename(0x15, oldName, newName);
}

uint32_t RecPlayHost::requestChangeCurrentDirectory(const char* name)
{
    if (name == nullptr) {
        return kResultFail;
    }
    if (std::strcmp(name, "..") == 0) {
        return sendRequest(0x16, {textElem(name)});
    }
    return requestByShortName(0x16, name);
}

uint32_t RecPlayHost::requestSaveFile(const char* name)
{
    return requestText(0x18, name);
}

uint32_t RecPlayHost::requestSetPcmOptionMetaData(const char* name, const char* text1, const char* text2)
{
    return requestOptionMetaData(0x21, name, text1, text2);
}

uint32_t RecPlayHost::requestSetMp3OptionMetaData(const char* name, const char* text1, const char* text2)
{
    return requestOptionMetaData(0x23, name, text1, text2);
}

uint32_t RecPlayHost::requestPlay(const char* name, bool start)
{
    std::string shortName;
    if (name != nullptr && getShortName(shortName, name) != kResultOk) {
        return kResultFail;
    }
    const unsigned char flag = start ? 1 : 0;
    return sendRequest(0x30, {textElem(shortName.c_str()), rawElem(flag)});
}

uint32_t RecPlayHost::requestPause()
{
    return sendRequest(0x31, m_NullElems);
}

uint32_t RecPlayHost::requestStop()
{
    return sendRequest(0x32, m_NullElems);
}

uint32_t RecPlayHost::requestChangePosition(unsigned int position)
{
    const uint16_t value = static_cast<uint16_t>(position & 0xFFFF);
    return sendRequest(0x33, {rawElem(value)});
}

uint32_t RecPlayHost::requestRecPcm(const char* name, const PcmMetaData& pcm, const PcmOptMetaData& opt,
                                    const TimeInfo& time)
{
    return requestRecord(0x34, name, pcm, opt, time);
}

uint32_t RecPlayHost::requestRecMp3(const char* name, const Mp3MetaData& mp3, const PcmOptMetaData& opt,
                                    const TimeInfo& time)
{
    return requestRecord(0x35, name, mp3, opt, time);
}

uint32_t RecPlayHost::requestFirmwareUpdate(unsigned char kind, unsigned int size)
{
    const uint32_t value = size;
    return sendRequest(0x41, {rawElem(kind), rawElem(value)});
}

uint32_t RecPlayHost::requestChangeMode(unsigned char mode)
{
    return sendRequest(0x50, {rawElem(mode)});
}

uint32_t RecPlayHost::requestSendToiOS(const unsigned char* data, unsigned int length)
{
    return data != nullptr ? sendRequest(0x52, {DataElem{data, length}}) : kResultFail;
}

uint32_t RecPlayHost::requestSetVBUS(bool on)
{
    const unsigned char value = on ? 1 : 0;
    return sendRequest(0x53, {rawElem(value)});
}

uint32_t RecPlayHost::requestResumeUsbOverCurrent()
{
    return sendRequest(0x70, m_NullElems);
}

uint32_t RecPlayHost::requestDebug(unsigned char command, bool withTarget, unsigned char target)
{
    const unsigned char count = withTarget ? 1 : 0;
    std::vector<DataElem> elems{rawElem(command), rawElem(count)};
    if (withTarget) {
        elems.push_back(rawElem(target));
    }
    return sendRequest(0x7F, elems);
}

uint32_t RecPlayHost::requestDebugGetOverrunStats()
{
    return requestDebug(0x10, false, 0);
}

uint32_t RecPlayHost::requestDebugGetUnderrunStats()
{
    return requestDebug(0x11, false, 0);
}

uint32_t RecPlayHost::requestDebugStartMeasure(unsigned char target)
{
    return requestDebug(0x20, true, target);
}

uint32_t RecPlayHost::requestDebugStopMeasure(unsigned char target)
{
    return requestDebug(0x21, true, target);
}

uint32_t RecPlayHost::requestGetUsbStrageVolumeName()
{
    return sendRequest(0x02, m_NullElems);
}

uint32_t RecPlayHost::requestGetUsbStrageInfo()
{
    return sendRequest(0x04, m_NullElems);
}

uint32_t RecPlayHost::requestGetFileList()
{
    return sendRequest(0x10, m_NullElems);
}

uint32_t RecPlayHost::requestGetCurrentDirectory()
{
    return sendRequest(0x17, m_NullElems);
}

uint32_t RecPlayHost::requestLoadFile(const char* name)
{
    return requestByShortName(0x19, name);
}

uint32_t RecPlayHost::requestGetPcmMetaData(const char* name)
{
    return requestByShortName(0x20, name);
}

uint32_t RecPlayHost::requestGetMp3MetaData(const char* name)
{
    return requestByShortName(0x22, name);
}

uint32_t RecPlayHost::requestGetFirmwareVersion()
{
    return sendRequest(0x40, m_NullElems);
}

uint32_t RecPlayHost::requestGetMaxPacketLen()
{
    return sendRequest(0x51, m_NullElems);
}

uint32_t RecPlayHost::requestGetMfiVersion()
{
    return sendRequest(0x43, m_NullElems);
}

}  // namespace RecPlay

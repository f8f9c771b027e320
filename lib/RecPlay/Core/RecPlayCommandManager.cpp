#include "RecPlay/Core/RecPlayCommandManager.h"

#include "RecPlay/Core/RecPlayData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "dbgc/dbgc_stdapi.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <algorithm>
#include <cstring>

namespace RecPlay {

RecPlayCommandManager::RecPlayCommandManager()
    : m_pCommPort(nullptr),
      m_MngState(MNG_WAIT_SUB),
      m_WaitState(0),
      m_SendTime(0),
      m_TimeoutRunning(false),
      m_InFlightId(-1),
      m_ModuleMode(0),
      m_UpdateFinished(false),
      m_UpdateCount(0),
      m_UpdateFailed(false),
      m_InitTime(0),
      m_UpdateChecked(false)
{
    (void)loadFirmware(TAVRIN::TavrinProductInfo::getInstance().firmwarePath().c_str());
}

RecPlayCommandManager::~RecPlayCommandManager()
{
    (void)m_FirmHolder.clear(false);
    for (CmdInfo& entry : m_BgQueue) {
        releaseEntry(entry);
    }
    m_BgQueue.clear();
}

uint32_t RecPlayCommandManager::now()
{
    unsigned int count = 0;
    (void)oswrap_Get1msCount(&count);
    return count;
}

uint32_t RecPlayCommandManager::initialize(COMM::ICommPort& port)
{
    m_pCommPort = &port;
    m_InitTime = now();
    return kResultOk;
}

uint32_t RecPlayCommandManager::loadFirmware(const char* folder)
{
    (void)m_FirmHolder.clear(false);
    return m_FirmHolder.load(folder, TAVRIN::TavrinFirmwareHolder::kRecorderPrefix,
                             TAVRIN::TavrinFirmwareHolder::kExtension);
}

bool RecPlayCommandManager::canRequest() const
{
    return m_pCommPort != nullptr && (m_MngState == MNG_MAIN || m_MngState == MNG_DIAG) && m_WaitState == 0;
}

uint32_t RecPlayCommandManager::request(unsigned char id, const std::vector<DataElem>& elems)
{
    if (!canRequest()) {
        return kResultFail;
    }
    // Kept state belongs to one request: another of the same command waits
    // until the first is answered or given up.
    IRecPlayCommand* command = m_CmdHolder.get(id);
    if (command != nullptr && command->keepsState() && command->isAwaitingAnswer()) {
        if (now() - command->awaitingSince() <= kResponseTimeoutMs) {
            return kResultFail;
        }
        command->setAwaiting(false);
    }
    return requestReal(id, elems);
}

uint32_t RecPlayCommandManager::requestReal(unsigned char id, const std::vector<DataElem>& elems)
{
    IRecPlayCommand* command = m_CmdHolder.get(id);
    if (command == nullptr || m_pCommPort == nullptr) {
        return kResultFail;
    }
    unsigned int written = 0;
    if (command->encode(m_Packet + RPP_HEADER_SIZE, RPP_PAYLOAD_MAX, written, elems) != kResultOk ||
        written > RPP_PAYLOAD_MAX) {
        return kResultFail;
    }
    T_RPP_HEADER header;
    uint32_t frameLength = 0;
    if (rpp_MakeHeader(&header, RPP_TYPE_REQUEST, id, static_cast<uint16_t>(written)) != kResultOk ||
        rpp_EncodeHeader(m_Packet, RPP_PACKET_MAX, &header) != kResultOk ||
        rpp_EncodeSlip(m_Frame, RPP_PACKET_MAX, &frameLength, m_Packet, RPP_HEADER_SIZE + written) != kResultOk) {
        return kResultFail;
    }
    unsigned int sent = 0;
    if ((m_pCommPort->sendRaw(m_Frame, frameLength, sent) & 0x80000000u) != 0) {
        return kResultFail;
    }
    m_WaitState = 1;
    m_SendTime = now();
    m_TimeoutRunning = true;
    m_InFlightId = id;
    if (command->keepsState()) {
        command->setAwaiting(true, m_SendTime);
    }
    return kResultOk;
}

void RecPlayCommandManager::releaseEntry(CmdInfo& entry)
{
    delete[] entry.m_pOwnedBuf;
    entry.m_pOwnedBuf = nullptr;
}

uint32_t RecPlayCommandManager::requestBackground(unsigned char id, const std::vector<DataElem>& elems,
                                                  unsigned char* ownedBuf)
{
    for (const CmdInfo& entry : m_BgQueue) {
        if (entry.m_Id == id) {
            delete[] ownedBuf;
            return kResultFail;
        }
    }
    m_BgQueue.push_back(CmdInfo{id, elems, ownedBuf});
    return kResultOk;
}

void RecPlayCommandManager::endWait()
{
    m_WaitState = 0;
    m_TimeoutRunning = false;
}

void RecPlayCommandManager::awaitResponse()
{
    if (m_WaitState == 1) {
        m_WaitState = 2;
    }
}

bool RecPlayCommandManager::requestRefused()
{
    if (m_WaitState != 1) {
        return false;
    }
    m_WaitState = 0;
    return true;
}

IRecPlayCommand* RecPlayCommandManager::inFlightCommand() const
{
    return m_InFlightId >= 0 ? m_CmdHolder.get(static_cast<unsigned char>(m_InFlightId)) : nullptr;
}

void RecPlayCommandManager::queryModuleState()
{
    (void)requestBackground(0x05, std::vector<DataElem>(), nullptr);
    (void)requestBackground(0x06, std::vector<DataElem>(), nullptr);
    (void)requestBackground(0x56, std::vector<DataElem>(), nullptr);
}

void RecPlayCommandManager::readStorage(RecPlayData& data)
{
    (void)data.setWaitStorageFlag(true);
    (void)data.setUsbStorageAccess(true);
    (void)requestBackground(0x04, std::vector<DataElem>(), nullptr);
    (void)requestBackground(0x10, std::vector<DataElem>(), nullptr);
}

uint32_t RecPlayCommandManager::onTimer(RecPlayData* data, const std::vector<IRecPlayCallback*>* callbacks)
{
    if (!m_BgQueue.empty() && canRequest()) {
        CmdInfo entry = m_BgQueue.front();
        m_BgQueue.erase(m_BgQueue.begin());
        (void)requestReal(entry.m_Id, entry.m_Elems);
        releaseEntry(entry);
    }
    if (!m_UpdateChecked && m_MngState == MNG_WAIT_SUB && m_UpdateCount == 0 &&
        now() - m_InitTime > kStartupTimeoutMs) {
        jlib_cfg_devicelog_head("lib/RecPlay/Core/RecPlayCommandManager", 241);
        jlib_cfg_devicelog_msg("can't connect with PIC\n");
        m_UpdateChecked = true;
        (void)m_Message.onUpdateChecked(false, 0);
    }
    if (m_TimeoutRunning && now() - m_SendTime > kResponseTimeoutMs) {
        const bool wasUnanswered = m_WaitState != 0;
        endWait();
        if (IRecPlayCommand* command = inFlightCommand()) {
            if (wasUnanswered) {
                command->onRequestDropped();
            } else {
                command->setAwaiting(false);
            }
        }
        if (m_MngState == MNG_FIRM_UPDATE && wasUnanswered) {
            const MngState before = m_MngState;
            (void)retryFirmBlock(data);
            if (data != nullptr && callbacks != nullptr && m_MngState != before) {
                (void)data->setState(convertState(m_MngState));
                (void)runCallback(*callbacks, TYPE_CHANGE_HOST_STATE);
            }
        } else if (wasUnanswered && data != nullptr && callbacks != nullptr &&
                   (m_MngState == MNG_MAIN || m_MngState == MNG_DIAG)) {
            // A waiting client learns that its request came to nothing.
            (void)runCallback(*callbacks, TYPE_COMMAND_FAILED);
        }
    }
    return kResultOk;
}

uint32_t RecPlayCommandManager::onReceive(RecPlayData& data, const std::vector<IRecPlayCallback*>& callbacks,
                                          const unsigned char* frame, unsigned int length)
{
    if (frame == nullptr || length == 0) {
        return kResultFail;
    }
    uint32_t packetLength = 0;
    T_RPP_HEADER header;
    if (rpp_DecodeSlip(m_Received, RPP_PACKET_MAX, &packetLength, frame, length) != kResultOk ||
        rpp_DecodeHeader(&header, m_Received, packetLength) != kResultOk) {
        return kResultFail;
    }
    const unsigned int payloadLength = packetLength - RPP_HEADER_SIZE;
    if (payloadLength < header.length) {
        return kResultFail;
    }
    const unsigned char* payload = m_Received + RPP_HEADER_SIZE;
    (void)debugPrintCommandInfo(header, payload, payloadLength);
    const MngState before = m_MngState;
    std::vector<RECPLAY_CALLBACK_TYPE> types;
    uint32_t result = kResultOk;
    switch (m_MngState) {
    case MNG_WAIT_SUB:
        result = onReceiveWaitSub(data, types, header, payload, payloadLength);
        break;
    case MNG_MAIN:
        result = onReceiveMain(data, types, header, payload, payloadLength);
        break;
    case MNG_FIRM_UPDATE:
        result = onReceiveFirmUpdate(data, types, header, payload, payloadLength);
        break;
    case MNG_DIAG:
        result = onReceiveDiag(data, types, header, payload, payloadLength);
        break;
    default:
        break;
    }
    if (m_MngState != before) {
        (void)data.setState(convertState(m_MngState));
        (void)runCallback(callbacks, TYPE_CHANGE_HOST_STATE);
    }
    for (RECPLAY_CALLBACK_TYPE type : types) {
        if (type != TYPE_NONE) {
            (void)runCallback(callbacks, type);
        }
    }
    return result;
}

void RecPlayCommandManager::addType(std::vector<RECPLAY_CALLBACK_TYPE>& types, RECPLAY_CALLBACK_TYPE type) const
{
    if (type != TYPE_NONE) {
        types.push_back(type);
    }
}

uint32_t RecPlayCommandManager::onReceiveMain(RecPlayData& data, std::vector<RECPLAY_CALLBACK_TYPE>& types,
                                              const T_RPP_HEADER& header, const unsigned char* payload,
                                              unsigned int length)
{
    if (payload == nullptr) {
        return kResultFail;
    }
    RECPLAY_CALLBACK_TYPE type = TYPE_NONE;
    uint32_t result = kResultOk;
    const unsigned char id = header.command;
    switch (header.type) {
    case RPP_TYPE_ACK:
        if (m_WaitState == 1) {
            endWait();
        }
        return kResultOk;
    case RPP_TYPE_NAK:
        if (requestRefused()) {
            if (IRecPlayCommand* command = inFlightCommand()) {
                command->onRequestDropped();
            }
            // The client that waits for an answer hears that none comes.
            addType(types, TYPE_COMMAND_FAILED);
        }
        return kResultOk;
    case RPP_TYPE_RESPONSE: {
        if (length == 0) {
            return kResultOk;
        }
        const unsigned char code = payload[0];
        result = updateCache(data, type, header, code, payload + 1, length - 1);
        if (code != 0) {
            if (id == 0x02 || id == 0x04 || id == 0x05 || id == 0x06 || id == 0x10 || id == 0x56) {
                type = TYPE_NONE;
            }
        } else if (id == 0x10) {
            if (type == TYPE_OVERFLOW_SONG_FILES) {
                (void)data.setSearchEnd(nullptr);
            } else if (length == 1) {
                type = TYPE_END_DIR_ENTRY_SEARCH;
                (void)data.setSearchEnd(nullptr);
            }
        } else if (id == 0x16) {
            if (type == TYPE_CHANGE_CURRENT_DIR) {
                if (data.isSearchEnd(nullptr)) {
                    addType(types, type);
                    type = TYPE_END_DIR_ENTRY_SEARCH;
                } else {
                    (void)requestBackground(0x10, std::vector<DataElem>(), nullptr);
                }
            }
        } else if (id == 0x04) {
            if (data.getVolumeName().empty()) {
                (void)requestBackground(0x02, std::vector<DataElem>(), nullptr);
            }
        } else if (id == 0x56) {
            if (data.getMode() == RECPLAY_MODE_USB && !data.isWaitStorageInfo()) {
                readStorage(data);
            }
        }
        break;
    }
    case RPP_TYPE_NOTIFY:
        result = updateCache(data, type, header, 0, payload, length);
        if (result == kResultOk) {
            if (id == 0x81) {
                if (data.getUsbStorageConnectState() != STORAGE_NONE) {
                    readStorage(data);
                }
            } else if (id == 0xB0) {
                std::string name;
                (void)data.getRecName(name);
                if (!name.empty()) {
                    unsigned char* buffer = new (std::nothrow) unsigned char[name.size() + 1];
                    if (buffer != nullptr) {
                        std::memcpy(buffer, name.c_str(), name.size() + 1);
                        std::vector<DataElem> elems{DataElem{buffer, static_cast<uint32_t>(name.size())}};
                        (void)requestBackground(0x20, elems, buffer);
                    }
                    (void)data.setRecName(std::string());
                    (void)data.setWaitStorageFlag(true);
                    (void)data.setUsbStorageAccess(true);
                    (void)requestBackground(0x04, std::vector<DataElem>(), nullptr);
                }
            }
        }
        break;
    default:
        return kResultOk;
    }
    addType(types, type);
    if (type == TYPE_CHANGE_STORAGE_CONNECT && data.getUsbStorageConnectState() == STORAGE_UNSUPPORTED) {
        (void)m_Message.onConnectUnsupported();
    }
    return result;
}

uint32_t RecPlayCommandManager::updateCache(RecPlayData& data, RECPLAY_CALLBACK_TYPE& type,
                                            const T_RPP_HEADER& header, unsigned char result,
                                            const unsigned char* payload, unsigned int length)
{
    IRecPlayCommand* command = m_CmdHolder.get(header.command);
    if (command == nullptr) {
        return kResultOk;
    }
    if (header.type == RPP_TYPE_RESPONSE && command->keepsState()) {
        // What the command kept belongs to a request; an answer that no
        // request awaits must not apply it.
        if (!command->isAwaitingAnswer()) {
            type = TYPE_NONE;
            return kResultOk;
        }
        command->setAwaiting(false);
    }
    return command->decode(type, data, result, payload, length);
}

uint32_t RecPlayCommandManager::runCallback(const std::vector<IRecPlayCallback*>& callbacks,
                                            RECPLAY_CALLBACK_TYPE type)
{
    // A callback may unregister itself; walk a copy.
    const std::vector<IRecPlayCallback*> copy = callbacks;
    for (IRecPlayCallback* callback : copy) {
        if (callback != nullptr) {
            callback->notifyRecPlayHost(type);
        }
    }
    return kResultOk;
}

RECPLAY_HOST_STATE RecPlayCommandManager::convertState(MngState state) const
{
    switch (state) {
    case MNG_WAIT_SUB:
        return RECPLAY_HOST_WAIT_SUB;
    case MNG_MAIN:
        return RECPLAY_HOST_MAIN;
    case MNG_FIRM_UPDATE:
        return RECPLAY_HOST_FIRM_UPDATE;
    case MNG_DIAG:
        return RECPLAY_HOST_DIAG;
    case MNG_UPDATE_READY:
        return RECPLAY_HOST_UPDATE_READY;
    default:
        return RECPLAY_HOST_NONE;
    }
}

uint32_t RecPlayCommandManager::debugPrintCommandInfo(const T_RPP_HEADER& header, const unsigned char* payload,
                                                      unsigned int length) const
{
    const bool hasByte = payload != nullptr && length > 0;
    switch (header.command) {
    case 0xF0:
        (void)dbgPrintf("[i]Recorder Receive Notify, Failure : %s\n",
                        hasByte ? RecPlayCommandNotifyFailure::failureName(payload[0]) : "unknown");
        break;
    case 0xD4:
        (void)dbgPrintf("[i]Recorder Receive Notify, UVLO\n");
        break;
    case 0xD5:
        (void)dbgPrintf("[i]Recorder Receive Notify, VBUS %s\n", !hasByte ? "" : (payload[0] != 0 ? "on" : "off"));
        break;
    default:
        break;
    }
    return kResultOk;
}

}  // namespace RecPlay

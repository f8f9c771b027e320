// The manager's firmware update of the module and its diagnosis commands.
#include "RecPlay/Core/RecPlayCommandManager.h"

#include "RecPlay/Core/RecPlayData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinVersionInfo.h"

namespace RecPlay {

namespace {

const unsigned char kIdFirmwareVersion = 0x40;
const unsigned char kIdStartUpdate = 0x41;
const unsigned char kIdFirmBlock = 0x42;
const unsigned char kIdMfiVersion = 0x43;
const unsigned char kIdSetMode = 0x50;
const unsigned char kIdSetVBUS = 0x53;
const unsigned char kIdMuteMFI = 0x54;
const unsigned char kIdIrqMFI = 0x55;
const unsigned char kIdSetDiag = 0x60;
const unsigned char kIdStartNotify = 0x80;

enum : int {
    DIAG_PIC_CONNECT = 38,
    DIAG_MFI_CONNECT = 39,
    DIAG_IPOD_CONNECT = 40,
    DIAG_PIC_SDIO = 41,
    DIAG_PIC_PORT = 42,
    DIAG_PIC_UVLO = 43,
    DIAG_IPOD_VBUS_ON = 44,
    DIAG_IPOD_VBUS_OFF = 45,
    DIAG_UNNAMED = 0x7FFFFFFC
};

}  // namespace

uint32_t RecPlayCommandManager::requestByte(unsigned char id, unsigned char value, bool direct)
{
    const std::vector<DataElem> elems{DataElem{&value, 1}};
    return direct ? requestReal(id, elems) : request(id, elems);
}

uint32_t RecPlayCommandManager::replyDiagResult(int id, unsigned int sequenceNo, DiagFramework::DiagResult result) const
{
    return DiagFramework::DiagAccessor::replyDiagResult(id, sequenceNo, result, nullptr);
}

void RecPlayCommandManager::startPortTest()
{
    (void)requestByte(kIdMuteMFI, 1, true);
    (void)requestByte(kIdIrqMFI, 0, true);
    m_DiagInfo.m_PortTest = true;
}

void RecPlayCommandManager::enterMain(RecPlayData& data)
{
    (void)data;
    m_MngState = MNG_MAIN;
}

uint32_t RecPlayCommandManager::onReceiveWaitSub(RecPlayData& data, std::vector<RECPLAY_CALLBACK_TYPE>& types,
                                                 const T_RPP_HEADER& header, const unsigned char* payload,
                                                 unsigned int length)
{
    if (payload == nullptr) {
        return kResultFail;
    }
    uint32_t result = kResultOk;
    if (header.type == RPP_TYPE_ACK) {
        awaitResponse();
    } else if (header.type == RPP_TYPE_NOTIFY && header.command == kIdStartNotify) {
        if (length == 0) {
            return kResultFail;
        }
        m_ModuleMode = payload[0];
        if (m_WaitState == 0) {
            (void)requestReal(kIdFirmwareVersion, std::vector<DataElem>());
            if (IsStartFirmUpdate()) {
                m_MngState = MNG_FIRM_UPDATE;
                (void)m_Message.onUpdateStart();
            }
        }
    } else if (header.type == RPP_TYPE_RESPONSE && m_WaitState == 2) {
        endWait();
        if (length > 0) {
            RECPLAY_CALLBACK_TYPE type = TYPE_NONE;
            result = updateCache(data, type, header, payload[0], payload + 1, length - 1);
            addType(types, type);
            if (header.command != kIdStartUpdate) {
                enterMain(data);
                if (header.command == kIdFirmwareVersion) {
                    updateCheck(data);
                }
            }
        }
    }
    if (m_MngState == MNG_MAIN) {
        (void)m_FirmHolder.clear(false);
        m_UpdateChecked = true;
        if (m_UpdateFinished) {
            (void)m_Message.onUpdateFinished(true);
        } else if (m_UpdateCount > 0) {
            (void)m_Message.onUpdateFinished(false);
        } else {
            (void)m_Message.onUpdateChecked(false, 0);
        }
        queryModuleState();
    }
    return result;
}

void RecPlayCommandManager::updateCheck(RecPlayData& data)
{
    if (m_ModuleMode == 1) {
        unsigned int first = 0;
        unsigned int second = 0;
        (void)data.getFirmwareVersion(first, second);
        (void)TAVRIN::TavrinProductInfo::getInstance().setVersion(TAVRIN::VERSION_PIC_SUBCPU,
                                                                   static_cast<uint32_t>(second));
        if (second == m_FirmHolder.version()) {
            return;
        }
        // Only an image newer than what the module runs is offered.
        if (m_FirmHolder.version() < second) {
            m_UpdateFinished = false;
            return;
        }
    }
    if (m_FirmHolder.pointer() != nullptr && m_FirmHolder.isValid(nullptr) &&
        TAVRIN::TavrinProductInfo::getInstance().productType(TAVRIN::TavrinProductInfo::GET_STORED) != 0) {
        m_UpdateFinished = false;
        if (m_UpdateCount < 1) {
            m_MngState = MNG_UPDATE_READY;
            m_UpdateChecked = true;
            (void)m_Message.onUpdateChecked(true, m_FirmHolder.size());
        }
    }
}

uint32_t RecPlayCommandManager::onRunModeChange(unsigned int runMode)
{
    if (runMode != 3 || m_MngState != MNG_UPDATE_READY) {
        return kResultOk;
    }
    const unsigned char kind = 1;
    const uint32_t size = m_FirmHolder.size();
    const std::vector<DataElem> elems{DataElem{&kind, 1},
                                      DataElem{reinterpret_cast<const unsigned char*>(&size), sizeof(size)}};
    if (requestReal(kIdStartUpdate, elems) != kResultOk) {
        return kResultFail;
    }
    if (initFirmInfo(m_FirmHolder.pointer(), size) != kResultOk) {
        return kResultFail;
    }
    ++m_UpdateCount;
    if (m_ModuleMode == 1) {
        m_MngState = MNG_WAIT_SUB;
    } else {
        m_MngState = MNG_FIRM_UPDATE;
        (void)m_Message.onUpdateStart();
    }
    return kResultOk;
}

uint32_t RecPlayCommandManager::initFirmInfo(const unsigned char* image, unsigned int size)
{
    if (image == nullptr || size == 0) {
        return kResultFail;
    }
    m_FirmInfo = FirmInfo();
    m_FirmInfo.m_pImage = image;
    m_FirmInfo.m_Size = size;
    m_FirmInfo.m_BlockCount = static_cast<uint16_t>(size / kBlockSize + (size % kBlockSize != 0 ? 1 : 0));
    return kResultOk;
}

bool RecPlayCommandManager::IsStartFirmUpdate() const
{
    return m_FirmInfo.m_pImage != nullptr && m_FirmInfo.m_Size != 0;
}

bool RecPlayCommandManager::IsFinishFirmUpdate() const
{
    return m_FirmInfo.m_LastBlock == m_FirmInfo.m_BlockCount;
}

uint32_t RecPlayCommandManager::clearFirmInfo()
{
    m_FirmInfo = FirmInfo();
    return kResultOk;
}

uint32_t RecPlayCommandManager::sendBlock(uint32_t offset, uint32_t length)
{
    const uint16_t count = m_FirmInfo.m_BlockCount;
    const uint16_t number = m_FirmInfo.m_LastBlock;
    const uint16_t size = static_cast<uint16_t>(length);
    const std::vector<DataElem> elems{DataElem{reinterpret_cast<const unsigned char*>(&count), 2},
                                      DataElem{reinterpret_cast<const unsigned char*>(&number), 2},
                                      DataElem{reinterpret_cast<const unsigned char*>(&size), 2},
                                      DataElem{m_FirmInfo.m_pImage + offset, length}};
    ++m_FirmInfo.m_Attempts;
    return requestReal(kIdFirmBlock, elems);
}

uint32_t RecPlayCommandManager::sendFirmBlock()
{
    const uint32_t offset = m_FirmInfo.m_Sent;
    const uint32_t left = m_FirmInfo.m_Size - m_FirmInfo.m_Sent;
    const uint32_t length = left < kBlockSize ? left : kBlockSize;
    m_FirmInfo.m_Sent += length;
    m_FirmInfo.m_LastBlock = static_cast<uint16_t>(m_FirmInfo.m_LastBlock + 1);
    m_FirmInfo.m_LastLength = length;
    m_FirmInfo.m_Attempts = 0;
    (void)m_Message.onUpdateProgress(m_FirmInfo.m_Sent, m_FirmInfo.m_Size);
    (void)sendBlock(offset, length);
    return kResultOk;
}

uint32_t RecPlayCommandManager::retryFirmBlock(RecPlayData* data)
{
    if (m_FirmInfo.m_LastBlock == 0) {
        // Nothing sent yet: the start request itself was lost; release block 1.
        if (m_FirmInfo.m_Attempts < kBlockAttempts && IsStartFirmUpdate()) {
            ++m_FirmInfo.m_Attempts;
            return sendFirmBlock();
        }
    } else if (m_FirmInfo.m_Attempts < kBlockAttempts) {
        return sendBlock(m_FirmInfo.m_Sent - m_FirmInfo.m_LastLength, m_FirmInfo.m_LastLength);
    }
    // The module did not take the image: the update ends as failed and
    // requests are taken again.
    (void)clearFirmInfo();
    (void)m_FirmHolder.clear(false);
    m_UpdateFinished = false;
    m_UpdateFailed = true;
    m_MngState = MNG_MAIN;
    (void)m_Message.onUpdateFinished(false);
    queryModuleState();
    (void)data;
    return kResultFail;
}

uint32_t RecPlayCommandManager::onReceiveFirmUpdate(RecPlayData& data, std::vector<RECPLAY_CALLBACK_TYPE>&,
                                                    const T_RPP_HEADER& header, const unsigned char* payload,
                                                    unsigned int length)
{
    if (payload == nullptr) {
        return kResultFail;
    }
    switch (header.type) {
    case RPP_TYPE_ACK:
        awaitResponse();
        break;
    case RPP_TYPE_NAK:
        if (requestRefused()) {
            (void)retryFirmBlock(&data);
        }
        break;
    case RPP_TYPE_RESPONSE:
        if (m_WaitState != 2) {
            break;
        }
        endWait();
        if (length == 0) {
            break;
        }
        // A block the module reports as failed is sent again, not counted.
        if (payload[0] != 0 && header.command == kIdFirmBlock) {
            (void)retryFirmBlock(&data);
            break;
        }
        if (IsFinishFirmUpdate()) {
            m_MngState = MNG_WAIT_SUB;
            (void)clearFirmInfo();
            m_UpdateFinished = true;
        } else {
            (void)sendFirmBlock();
        }
        break;
    default:
        break;
    }
    return kResultOk;
}

uint32_t RecPlayCommandManager::requestDiag(int id, unsigned int sequenceNo, RecPlayData& data,
                                            const std::vector<IRecPlayCallback*>& callbacks)
{
    const bool start = id == DiagFramework::DiagAccessor::DIAG_START;
    // A diagnosis starts only from normal operation, never in the middle of
    // a firmware update.
    if ((start && m_MngState != MNG_MAIN) || (!start && m_MngState != MNG_DIAG)) {
        (void)replyDiagResult(id, sequenceNo, DiagFramework::DIAG_FAIL);
        return kResultFail;
    }
    m_WaitState = 0;
    uint32_t result = kResultOk;
    switch (id) {
    case DIAG_PIC_CONNECT:
        result = request(kIdFirmwareVersion, std::vector<DataElem>());
        break;
    case DIAG_MFI_CONNECT:
        result = requestByte(kIdSetMode, RECPLAY_MODE_DIAG, false);
        if (result == kResultOk) {
            m_DiagInfo.m_Step = 1;
        }
        break;
    case DIAG_IPOD_CONNECT:
        result = request(0x05, std::vector<DataElem>());
        break;
    case DIAG_PIC_SDIO:
        if (data.getMode() != RECPLAY_MODE_DIAG) {
            result = requestByte(kIdSetMode, RECPLAY_MODE_DIAG, false);
        }
        break;
    case DIAG_PIC_PORT:
        if (m_DiagInfo.m_Mute) {
            startPortTest();
        }
        break;
    case DIAG_PIC_UVLO:
        break;
    case DIAG_IPOD_VBUS_ON:
        result = requestByte(kIdSetVBUS, 1, false);
        break;
    case DIAG_IPOD_VBUS_OFF:
        result = requestByte(kIdSetVBUS, 0, false);
        break;
    case DiagFramework::DiagAccessor::DIAG_END:
        m_MngState = MNG_MAIN;
        (void)data.setState(RECPLAY_HOST_MAIN);
        (void)runCallback(callbacks, TYPE_CHANGE_HOST_STATE);
        if (data.getMode() == RECPLAY_MODE_DIAG) {
            (void)requestByte(kIdSetMode, RECPLAY_MODE_IDLE, true);
        }
        (void)requestByte(kIdSetDiag, 0, true);
        (void)replyDiagResult(id, sequenceNo, DiagFramework::DIAG_PASS);
        break;
    case DIAG_UNNAMED:
    case DiagFramework::DiagAccessor::ABORT:
    case DiagFramework::DiagAccessor::DIAG_INIT:
        (void)replyDiagResult(id, sequenceNo, DiagFramework::DIAG_PASS);
        break;
    case DiagFramework::DiagAccessor::DIAG_START:
        m_MngState = MNG_DIAG;
        (void)data.setState(RECPLAY_HOST_DIAG);
        (void)runCallback(callbacks, TYPE_CHANGE_HOST_STATE);
        (void)requestBackground(kIdFirmwareVersion, std::vector<DataElem>(), nullptr);
        result = requestByte(kIdSetDiag, 1, false);
        m_DiagInfo = DiagInfo();
        (void)replyDiagResult(id, sequenceNo, DiagFramework::DIAG_PASS);
        break;
    default:
        (void)replyDiagResult(id, sequenceNo, DiagFramework::DIAG_FAIL);
        return kResultFail;
    }
    if ((result & 0x80000000u) != 0) {
        return kResultFail;
    }
    m_DiagInfo.m_Id = id;
    m_DiagInfo.m_SequenceNo = sequenceNo;
    return kResultOk;
}

uint32_t RecPlayCommandManager::onReceiveDiag(RecPlayData& data, std::vector<RECPLAY_CALLBACK_TYPE>& types,
                                              const T_RPP_HEADER& header, const unsigned char* payload,
                                              unsigned int length)
{
    if (payload == nullptr) {
        return kResultFail;
    }
    RECPLAY_CALLBACK_TYPE type = TYPE_NONE;
    uint32_t result = kResultOk;
    const int id = m_DiagInfo.m_Id;
    const unsigned int sequenceNo = m_DiagInfo.m_SequenceNo;
    switch (header.type) {
    case RPP_TYPE_ACK:
        awaitResponse();
        break;
    case RPP_TYPE_NAK:
        if (requestRefused() && id != 0) {
            (void)replyDiagResult(id, sequenceNo, DiagFramework::DIAG_FAIL);
        }
        break;
    case RPP_TYPE_RESPONSE: {
        if (m_WaitState != 2) {
            break;
        }
        m_WaitState = 0;
        if (id == 0 || length == 0) {
            break;
        }
        const unsigned char code = payload[0];
        result = updateCache(data, type, header, code, payload + 1, length - 1);
        if (header.command == kIdFirmwareVersion) {
            unsigned int first = 0;
            unsigned int second = 0;
            (void)data.getFirmwareVersion(first, second);
            (void)TAVRIN::TavrinProductInfo::getInstance().setVersion(TAVRIN::VERSION_PIC_SUBCPU,
                                                                       static_cast<uint32_t>(second));
        }
        if (code != 0) {
            (void)replyDiagResult(id, sequenceNo, DiagFramework::DIAG_FAIL);
        } else if (id == DIAG_MFI_CONNECT) {
            if (m_DiagInfo.m_Step == 1) {
                m_DiagInfo.m_Step = 2;
                (void)request(kIdMfiVersion, std::vector<DataElem>());
            } else if (m_DiagInfo.m_Step == 2) {
                m_DiagInfo.m_Step = 3;
                (void)requestByte(kIdSetMode, RECPLAY_MODE_IDLE, false);
            } else if (m_DiagInfo.m_Step == 3) {
                (void)replyDiagResult(id, sequenceNo, DiagFramework::DIAG_PASS);
            }
        } else if (id == DIAG_IPOD_CONNECT) {
            (void)replyDiagResult(id, sequenceNo,
                                  data.getUsbStorageConnectState() != STORAGE_NONE ? DiagFramework::DIAG_PASS
                                                                                   : DiagFramework::DIAG_FAIL);
        } else if (id != DIAG_IPOD_VBUS_ON && id != DIAG_IPOD_VBUS_OFF) {
            (void)replyDiagResult(id, sequenceNo, DiagFramework::DIAG_PASS);
        }
        break;
    }
    case RPP_TYPE_NOTIFY:
        if (length > 0) {
            if (header.command == 0xD3) {
                m_DiagInfo.m_Mute = true;
                if (id == DIAG_PIC_PORT && !m_DiagInfo.m_PortTest) {
                    startPortTest();
                }
            } else if (header.command == 0xD4 && id == DIAG_PIC_UVLO && payload[0] != 0) {
                (void)replyDiagResult(id, sequenceNo, DiagFramework::DIAG_PASS);
            }
        }
        result = updateCache(data, type, header, 0, payload, length);
        break;
    default:
        break;
    }
    addType(types, type);
    return result;
}

uint32_t RecPlayCommandManager::replyDiag(int id, unsigned int sequenceNo, DiagFramework::DiagResult)
{
    m_DiagInfo.m_Id = 0;
    m_DiagInfo.m_SequenceNo = 0;
    uint32_t result = kResultOk;
    switch (id) {
    case DIAG_MFI_CONNECT:
        if (m_DiagInfo.m_Step > 1) {
            result = requestByte(kIdSetMode, RECPLAY_MODE_IDLE, false);
        }
        m_DiagInfo.m_Step = 0;
        break;
    case DIAG_PIC_SDIO:
        if (sequenceNo != 0) {
            result = requestByte(kIdSetMode, RECPLAY_MODE_IDLE, false);
        }
        break;
    case DIAG_PIC_PORT:
        (void)requestByte(kIdMuteMFI, 0, true);
        result = requestByte(kIdIrqMFI, 1, true);
        m_DiagInfo.m_Mute = false;
        m_DiagInfo.m_PortTest = false;
        break;
    case DIAG_IPOD_VBUS_OFF:
        result = requestByte(kIdSetVBUS, 1, false);
        break;
    default:
        break;
    }
    return result;
}

}  // namespace RecPlay

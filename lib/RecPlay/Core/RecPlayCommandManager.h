// The protocol engine of the recorder host: one request in flight, a
// background queue of its own follow-up requests, the give-up after 10 s,
// received frames decoded into the recorder data, the module's firmware
// update and its part in the self-diagnosis. Called only while the host
// holds its lock.
#ifndef RECPLAY_CORE_RECPLAYCOMMANDMANAGER_H
#define RECPLAY_CORE_RECPLAYCOMMANDMANAGER_H

#include "RecPlay/Core/IRecPlayCallback.h"
#include "RecPlay/Core/RecPlayCommands.h"
#include "RecPlay/Core/RecPlayMessage.h"
#include "RecPlay/Core/RecPlayPacket.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinFirmwareHolder.h"

#include <vector>

namespace COMM {
class ICommPort;
}

namespace RecPlay {

class RecPlayData;

class RecPlayCommandManager {
public:
    enum MngState : uint32_t {
        MNG_WAIT_SUB = 0,
        MNG_MAIN = 1,
        MNG_FIRM_UPDATE = 2,
        MNG_DIAG = 3,
        MNG_UPDATE_READY = 4
    };

    struct CmdInfo {
        unsigned char m_Id;
        std::vector<DataElem> m_Elems;
        unsigned char* m_pOwnedBuf;
    };

    static const uint32_t kResponseTimeoutMs = 10000;
    static const uint32_t kStartupTimeoutMs = 5000;
    static const uint32_t kBlockSize = 512;
    // Sends of one firmware block before the update is given up.
    static const uint32_t kBlockAttempts = 3;

    // Starts waiting for the module's start notification, which brings the
    // firmware check; requests are refused until the module has answered.
    RecPlayCommandManager();
    virtual ~RecPlayCommandManager();
    RecPlayCommandManager(const RecPlayCommandManager&) = delete;
    RecPlayCommandManager& operator=(const RecPlayCommandManager&) = delete;

    uint32_t initialize(COMM::ICommPort& port);
    // Nothing is sent any more; the port is about to go.
    void detachPort() { m_pCommPort = nullptr; }
    // Replaces the image loaded at construction by the one of this folder.
    uint32_t loadFirmware(const char* folder);
    bool canRequest() const;
    uint32_t request(unsigned char id, const std::vector<DataElem>& elems);
    uint32_t requestReal(unsigned char id, const std::vector<DataElem>& elems);
    uint32_t requestBackground(unsigned char id, const std::vector<DataElem>& elems, unsigned char* ownedBuf);
    uint32_t onReceive(RecPlayData& data, const std::vector<IRecPlayCallback*>& callbacks, const unsigned char* frame,
                       unsigned int length);
    // Without data no give-up is reported and no state change published.
    uint32_t onTimer(RecPlayData* data = nullptr, const std::vector<IRecPlayCallback*>* callbacks = nullptr);
    uint32_t updateCache(RecPlayData& data, RECPLAY_CALLBACK_TYPE& type, const T_RPP_HEADER& header,
                         unsigned char result, const unsigned char* payload, unsigned int length);
    uint32_t runCallback(const std::vector<IRecPlayCallback*>& callbacks, RECPLAY_CALLBACK_TYPE type);
    RECPLAY_HOST_STATE convertState(MngState state) const;
    uint32_t debugPrintCommandInfo(const T_RPP_HEADER& header, const unsigned char* payload,
                                   unsigned int length) const;

    uint32_t onReceiveMain(RecPlayData& data, std::vector<RECPLAY_CALLBACK_TYPE>& types, const T_RPP_HEADER& header,
                           const unsigned char* payload, unsigned int length);
    uint32_t onReceiveWaitSub(RecPlayData& data, std::vector<RECPLAY_CALLBACK_TYPE>& types,
                              const T_RPP_HEADER& header, const unsigned char* payload, unsigned int length);
    uint32_t onReceiveFirmUpdate(RecPlayData& data, std::vector<RECPLAY_CALLBACK_TYPE>& types,
                                 const T_RPP_HEADER& header, const unsigned char* payload, unsigned int length);
    uint32_t onReceiveDiag(RecPlayData& data, std::vector<RECPLAY_CALLBACK_TYPE>& types, const T_RPP_HEADER& header,
                           const unsigned char* payload, unsigned int length);

    uint32_t onRunModeChange(unsigned int runMode);
    uint32_t initFirmInfo(const unsigned char* image, unsigned int size);
    uint32_t sendFirmBlock();
    bool IsStartFirmUpdate() const;
    bool IsFinishFirmUpdate() const;
    uint32_t clearFirmInfo();
    uint32_t requestDiag(int id, unsigned int sequenceNo, RecPlayData& data,
                         const std::vector<IRecPlayCallback*>& callbacks);
    uint32_t replyDiag(int id, unsigned int sequenceNo, DiagFramework::DiagResult result);

    MngState state() const { return m_MngState; }
    uint32_t waitState() const { return m_WaitState; }
    size_t backgroundCount() const { return m_BgQueue.size(); }
    const RecPlayCommandHolder& commands() const { return m_CmdHolder; }

private:
    struct FirmInfo {
        const unsigned char* m_pImage = nullptr;
        uint32_t m_Size = 0;
        uint32_t m_Sent = 0;
        uint16_t m_LastBlock = 0;
        uint16_t m_BlockCount = 0;
        uint32_t m_LastLength = 0;
        uint32_t m_Attempts = 0;
    };
    struct DiagInfo {
        int m_Id = 0;
        uint32_t m_SequenceNo = 0;
        uint32_t m_Step = 0;
        bool m_Mute = false;
        bool m_PortTest = false;
    };

    static uint32_t now();
    void endWait();
    // The module took the request; its answer follows.
    void awaitResponse();
    // True when the refusal is of the request that awaits its acknowledgement.
    bool requestRefused();
    IRecPlayCommand* inFlightCommand() const;
    // Storage and mobile-device connection and mode, asked in the background.
    void queryModuleState();
    // The storage's information and the current folder's listing are read anew.
    void readStorage(RecPlayData& data);
    void startPortTest();
    void releaseEntry(CmdInfo& entry);
    void enterMain(RecPlayData& data);
    void updateCheck(RecPlayData& data);
    // Sends the block that was refused or lost once more; after the last
    // attempt the update ends as failed.
    uint32_t retryFirmBlock(RecPlayData* data);
    uint32_t sendBlock(uint32_t offset, uint32_t length);
    uint32_t replyDiagResult(int id, unsigned int sequenceNo, DiagFramework::DiagResult result) const;
    uint32_t requestByte(unsigned char id, unsigned char value, bool direct);
    void addType(std::vector<RECPLAY_CALLBACK_TYPE>& types, RECPLAY_CALLBACK_TYPE type) const;

    COMM::ICommPort* m_pCommPort;
    MngState m_MngState;
    uint32_t m_WaitState;
    RecPlayCommandHolder m_CmdHolder;
    std::vector<CmdInfo> m_BgQueue;
    uint32_t m_SendTime;
    bool m_TimeoutRunning;
    int m_InFlightId;
    TAVRIN::TavrinFirmwareHolder m_FirmHolder;
    FirmInfo m_FirmInfo;
    uint8_t m_ModuleMode;
    bool m_UpdateFinished;
    int32_t m_UpdateCount;
    bool m_UpdateFailed;
    RecPlayMessage m_Message;
    DiagInfo m_DiagInfo;
    uint32_t m_InitTime;
    bool m_UpdateChecked;
    unsigned char m_Packet[RPP_PACKET_MAX];
    unsigned char m_Frame[RPP_PACKET_MAX];
    unsigned char m_Received[RPP_PACKET_MAX];
};

}  // namespace RecPlay

#endif

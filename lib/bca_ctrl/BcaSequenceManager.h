// The hub between the module library and the Dante model: module answers
// become module state and update records for the model, the model's requests
// become module requests with their status kept and retried, and the control
// task's power-on and running sequences.
#ifndef BCA_CTRL_BCASEQUENCEMANAGER_H
#define BCA_CTRL_BCASEQUENCEMANAGER_H

#include "TavrinDante/ModelUpdateInfo.h"
#include "TavrinDante/OwnerRing.h"
#include "bca_ctrl/BcaSeqConnectionController.h"
#include "bca_ctrl/BcaSeqDeviceController.h"
#include "bca_ctrl/BcaSeqNetSwController.h"
#include "bca_ctrl/BcaSeqPatchController.h"
#include "bca_ctrl/BcaSequenceInterface.h"
#include "bca_ctrl/DanteUpdateInfo.h"

#include <atomic>

namespace BCA_CTRL {

constexpr uint32_t kAnswerQueueSize = 256;
// Failed requests of kind -32763/-32762 are re-issued at most this often.
constexpr uint8_t kTimeoutRetryLimit = 16;

class CBcaSequenceManager : public CBcaSequenceInterface, public ITavrinBCACallback, public ITavrinDanteUpdate {
public:
    using Work = T_DANTE_UPDATE_INFO;

    CBcaSequenceManager() = default;
    ~CBcaSequenceManager() override = default;

    uint32_t GetCallbackMsgInfo(short* result, bca_api_param_t* out) override;
    // Consumer: the model's task. 0, or 0x80000000 when none is pending or
    // out is null.
    uint32_t GetDanteUpdateMsgInfo(T_DANTE_UPDATE_INFO* out) override;

    // The callback registered with the library (library task): queues one
    // answer and wakes the control task.
    static void BcaCallbackEvent(short result, bca_api_param_t* answer);
    uint32_t enqueueAnswer(short result, const bca_api_param_t* answer);

    uint32_t RecvBcaCallback();
    uint32_t ExecBcaCallback(short result, bca_api_param_t* answer);
    uint32_t ExecBK2UpdateHandler(bca_api_param_t* answer);
    static uint32_t BcaDanteUpdateCheckHandler(const bca_api_param_t* rec);
    static bool isForwarded(uint16_t kind);
    static bool isRetryable(short code);

    uint32_t RecvModelUpdateMessage();
    uint32_t ExecModelUpdateRecvHandler(const DANTE_CTRL::T_MODEL_UPDATE_INFO* req);
    uint32_t ExecBcaApiRequestAction(Work* rec, unsigned char retry);

    // Producer: the control task. Queues one record owned by the control
    // task's id and raises event 16 on the model's service (type 2). 0; 0 as
    // well when the queue is full (the record is dropped, logged);
    // 0x80000000 for a null record or without a registered control task.
    uint32_t SendDanteUpdateMessage(const T_DANTE_UPDATE_INFO* record);
    // An internal event of the control task (parameter zero, request id 0).
    uint32_t SendDanteEvent(uint16_t kind);

    uint32_t SetBK2PowerOnInfomation(Work* work);
    uint32_t GetBK2PowerOnInfomation(Work* work);
    uint32_t GetBK2RunningInfomation(Work* work, EBCA_CTRL_RUNNING_ACTION action);

    // The exec-mode and device-information reads of a module that is alive
    // but not ready: one outstanding request per kind, sent again only
    // when its answer came without the information or it timed out.
    uint32_t RequestStartupInformation(Work* work);
    static constexpr unsigned kStartupRequestLifeMs = 5000;

    CBcaSeqConnectionController* GetInsBcaSeqConnCtrl() { return &m_Conn; }
    CBcaSeqDeviceController* GetInsBcaSeqDevCtrl() { return &m_Dev; }
    CBcaSeqPatchController* GetInsBcaSeqPatchCtrl() { return &m_Patch; }
    CBcaSeqNetSwController* GetInsBcaSeqNetSwCtrl() { return &m_NetSw; }
    CBcaSeqDiagController* GetInsBcaSeqDiagCtrl() { return &m_Diag; }

    static CBcaSequenceManager& getInstance();
    // Answers and updates lost to full queues so far.
    static unsigned droppedAnswers();
    unsigned droppedUpdates() const { return m_DroppedUpdates.load(); }
    // Empties both queues and the startup bookkeeping (a fresh program).
    void resetForTest();

private:
    struct AnswerSlot {
        short result;
        bca_api_param_t answer;
    };
    struct DroppedAnswer {
        uint16_t requestId;
    };
    struct StartupRequest {
        uint16_t id;
        unsigned int since;
    };
    void releaseDroppedAnswers();
    void noteStartupAnswer(const bca_api_param_t& answer);

    CBcaSeqConnectionController m_Conn;
    CBcaSeqDeviceController m_Dev;
    CBcaSeqPatchController m_Patch;
    CBcaSeqNetSwController m_NetSw;
    CBcaSeqDiagController m_Diag;

    Work m_AnswerWork;
    Work m_ModelWork;
    Work m_Forward;
    short m_ReadResult = 0;
    bca_api_param_t m_ReadAnswer;
    T_BCA_REQUEST_INFO m_ErrorInfo;
    T_BCA_REQUEST_INFO m_RetryInfo;
    DANTE_CTRL::T_MODEL_UPDATE_INFO m_ModelRead;
    StartupRequest m_Startup[2] = {};

    BCA::OwnerRing<AnswerSlot, kAnswerQueueSize> m_AnswerQueue;
    // Request ids of answers the full answer queue dropped: their status
    // entries are freed by the control task.
    BCA::OwnerRing<DroppedAnswer, 64> m_DroppedAnswerIds;
    BCA::OwnerRing<T_DANTE_UPDATE_INFO, kDanteUpdateQueueSize> m_UpdateQueue;
    std::atomic<unsigned> m_DroppedUpdates{0};
};

CBcaSequenceManager* GetInsBcaSeqManager();
uint32_t GetDanteUpdateMsgInfo(T_DANTE_UPDATE_INFO* out);

}  // namespace BCA_CTRL

#endif  // BCA_CTRL_BCASEQUENCEMANAGER_H

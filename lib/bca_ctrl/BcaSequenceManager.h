// The module control layer's hub toward the Dante model. So far it holds the
// queue of update records for the model; the module side is not built yet.
#ifndef BCA_CTRL_BCASEQUENCEMANAGER_H
#define BCA_CTRL_BCASEQUENCEMANAGER_H

#include "TavrinDante/OwnerRing.h"
#include "bca_ctrl/DanteUpdateInfo.h"

namespace BCA_CTRL {

class CBcaSequenceManager {
public:
    CBcaSequenceManager() = default;
    virtual ~CBcaSequenceManager() = default;

    // Producer: the control task. Queues one record owned by the control
    // task's id and raises event 16 on the model's service (type 2). 0; 0 as
    // well when the queue is full (the record is dropped); 0x80000000 for a
    // null record or without a registered control task.
    uint32_t SendDanteUpdateMessage(const T_DANTE_UPDATE_INFO* record);
    // Consumer: the model's task. 0, or 0x80000000 when none is pending or
    // out is null.
    virtual uint32_t GetDanteUpdateMsgInfo(T_DANTE_UPDATE_INFO* out);

private:
    BCA::OwnerRing<T_DANTE_UPDATE_INFO, kDanteUpdateQueueSize> m_UpdateQueue;
};

CBcaSequenceManager* GetInsBcaSeqManager();
uint32_t GetDanteUpdateMsgInfo(T_DANTE_UPDATE_INFO* out);

}  // namespace BCA_CTRL

#endif  // BCA_CTRL_BCASEQUENCEMANAGER_H

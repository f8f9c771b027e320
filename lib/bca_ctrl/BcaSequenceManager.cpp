#include "bca_ctrl/BcaSequenceManager.h"

#include "TavrinDante/Svc/BCASvcCollection.h"

namespace BCA_CTRL {

uint32_t CBcaSequenceManager::SendDanteUpdateMessage(const T_DANTE_UPDATE_INFO* record)
{
    if (record == nullptr) {
        return 0x80000000u;
    }
    const uint16_t owner = BCA::BCASvcCollection::getSvcThreadId(BCA::BCA_SVC_CTRL);
    if (owner == 0) {
        return 0x80000000u;
    }
    if (m_UpdateQueue.push(*record, owner) != 0) {
        return 0;  // the model fell a whole queue behind: this record is lost
    }
    if (BCA::IBCASvc* model = BCA::BCASvcCollection::getSvcPtr(BCA::BCA_SVC_SLOT)) {
        (void)model->issueBCAEvent(kBcaEventDanteUpdate);
    }
    return 0;
}

uint32_t CBcaSequenceManager::GetDanteUpdateMsgInfo(T_DANTE_UPDATE_INFO* out)
{
    if (out == nullptr) {
        return 0x80000000u;
    }
    return m_UpdateQueue.pop(*out, BCA::BCASvcCollection::getSvcThreadId(BCA::BCA_SVC_CTRL));
}

CBcaSequenceManager* GetInsBcaSeqManager()
{
    static CBcaSequenceManager manager;
    return &manager;
}

uint32_t GetDanteUpdateMsgInfo(T_DANTE_UPDATE_INFO* out)
{
    if (out == nullptr) {
        return 0x80000000u;
    }
    return GetInsBcaSeqManager()->GetDanteUpdateMsgInfo(out);
}

}  // namespace BCA_CTRL

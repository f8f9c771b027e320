#include "TavrinDante/ModelUpdateInfo.h"
#include "TavrinDante/OwnerRing.h"
#include "TavrinDante/Svc/BCASvcCollection.h"

#include "jlib/jlib_log.h"

namespace DANTE_CTRL {

namespace {

BCA::OwnerRing<T_MODEL_UPDATE_INFO, kModelUpdateRingSize>& modelUpdateRing()
{
    static BCA::OwnerRing<T_MODEL_UPDATE_INFO, kModelUpdateRingSize> ring;
    return ring;
}

}  // namespace

uint32_t QueueModelUpdateMessage(const T_MODEL_UPDATE_INFO* info)
{
    return QueueModelUpdateMessages(info, 1);
}

uint32_t QueueModelUpdateMessages(const T_MODEL_UPDATE_INFO* infos, uint32_t count)
{
    if (infos == nullptr) {
        J_DEVICELOG(" # # ERROR! # #   DANTE_MGR_SEND_MODEL_UPDATE : INVALID ARGUMENT ITEM ( pInfo = NULL )\n");
        return 0x80000000u;
    }
    const uint16_t owner = BCA::BCASvcCollection::getSvcThreadId(BCA::BCA_SVC_SLOT);
    if (owner == 0) {
        return 0x80000000u;
    }
    const uint32_t result = modelUpdateRing().pushAll(infos, count, owner);
    if (result != 0) {
        J_DEVICELOG("[ERROR] SendModelUpdateMessage QUEUE FULL!!\n");
        return result;
    }
    if (BCA::IBCASvc* control = BCA::BCASvcCollection::getSvcPtr(BCA::BCA_SVC_CTRL)) {
        for (uint32_t i = 0; i < count; ++i) {
            (void)control->issueBCAEvent(kBcaEventModelUpdate);
        }
    }
    return 0;
}

uint32_t GetModelUpdateMsgInfo(T_MODEL_UPDATE_INFO* info)
{
    if (info == nullptr) {
        J_DEVICELOG(" # # ERROR! # #   DANTE_MGR_SET_MODEL_UPDATE : INVALID ARGUMENT ITEM ( pInfo = NULL )\n");
        return 0x80000000u;
    }
    const uint16_t owner = BCA::BCASvcCollection::getSvcThreadId(BCA::BCA_SVC_SLOT);
    if (owner == 0) {
        return 0x80000000u;
    }
    return modelUpdateRing().pop(*info, owner);
}

}  // namespace DANTE_CTRL

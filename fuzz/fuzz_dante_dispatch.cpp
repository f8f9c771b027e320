// Update records of random kinds and bytes through the Dante model's
// dispatch; the model must neither crash nor read outside a record.
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"
#include "TavrinDante/Svc/BCASvcCollection.h"
#include "dbgc/dbgc_stdapi.h"

#include <cstring>
#include <memory>

namespace {
class NullSvc : public BCA::IBCASvc {
public:
    uint32_t issueBCAEvent(uint32_t) override { return 0; }
    uint32_t pushBCACmdMessage(const T_CMDMSG_BASE*) override { return 0; }
    uint32_t popBCACmdMessage(T_CMDMSG_BASE*) override { return 0; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static NullSvc slot;
    static bool registered = [] {
        (void)dbgSetDbgMode(0);
        return BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_SLOT, 77, slot) == 0;
    }();
    (void)registered;
    static std::unique_ptr<DANTE_CTRL::CModelDanteManager> model;
    if (size < 2) {
        return 0;
    }
    if (data[0] == 0xFF || !model) {
        model = std::make_unique<DANTE_CTRL::CModelDanteManager>();
    }
    auto info = std::make_unique<T_DANTE_UPDATE_INFO>();
    std::memset(info.get(), 0, sizeof(*info));
    // First two bytes pick the kind among the model's kinds or any value.
    const uint16_t pick = uint16_t(data[0] | data[1] << 8);
    info->kind = (pick & 0x8000) != 0 ? uint16_t(pick & 0x7FFF)
                                      : DANTE_CTRL::CModelDanteManager::kDispatch[pick % DANTE_CTRL::CModelDanteManager::kDispatchRows].kinds[0];
    std::memcpy(&info->param, data + 2, std::min(size - 2, sizeof(info->param)));
    (void)model->ExecDanteUpdateRecvHandler(info.get());
    (void)model->GetInsDanteConnectionController()->request_DanteDeviceControl(true);
    (void)model->GetInsDanteConnectionController()->check_ManageDanteDeviceDetect(true);
    DANTE_CTRL::T_MODEL_UPDATE_INFO request;
    while (DANTE_CTRL::GetModelUpdateMsgInfo(&request) == 0) {
    }
    return 0;
}

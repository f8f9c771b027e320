// The SCP parameter set of one node slot for one rack model, and the engine
// that moves head-amp values between the console's tree and the racks: full
// and per-channel synchronisation, sending the console's changes, and the
// roll-out of cached rack values into the patched console channels.
#ifndef TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINSCPCLIENTPARAMREQAPPLICANT_H
#define TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINSCPCLIENTPARAMREQAPPLICANT_H

#include "SCPMMS/scpmms_ScpParameter.h"
#include "SCPServer/ScpCore/ScpClient.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQuickConfigDef.h"
#include "oswrap/oswrap.h"

#include <atomic>
#include <cstdint>

namespace TAVRIN {

class TavrinHACtrl_SCPSubAddressConverter;
class TavrinLocalCacheScpParam;

class TavrinSCPClientParamReqApplicant : public SCPMMS::ScpParameterForMMS {
public:
    enum SYNC_DIRECTION : uint32_t { SYNC_TO_RACK = 0, SYNC_FROM_RACK = 1 };
    static constexpr uint32_t kMoreToDo = 4;
    static constexpr uint32_t kComplete = 8;
    static constexpr uint32_t kSent = 1;
    static constexpr uint32_t kRetry = 0x80000002u;
    static constexpr uint32_t kMorePending = 0x80000004u;
    static constexpr uint32_t kSendFailed = 0x80000010u;
    static constexpr uint32_t kPacingMs = 30;

    static const TavrinSlotInputChannelDef s_kInChProductFilter;

    TavrinSCPClientParamReqApplicant();
    ~TavrinSCPClientParamReqApplicant() override;

    uint32_t start(SCPMMS::FacadeCollection* collection, SCPMMS::IFactorConverter* factors,
                   SCPMMS::ISnapshotAdaptor* snapshots, Expression::IExpressionCollection* expressions,
                   const SCPMMS::ParameterItem* items, uint32_t itemCount,
                   TavrinHACtrl_SCPSubAddressConverter* converters, const SCPMMS::ParameterItemException* exceptions,
                   uint32_t exceptionCount);
    uint32_t updateProduct(SLOT_CONTROL_PRODUCT product);
    SLOT_CONTROL_PRODUCT getProduct() const { return m_product.load(); }

    uint32_t syncAllParameter(SYNC_DIRECTION dir, uint32_t unit, SCP::IScpClient* client, T_OSF_SVC_MSTIMER& timer,
                              TavrinLocalCacheScpParam* cache);
    uint32_t syncOneChParameter(SYNC_DIRECTION dir, uint32_t unit, SCP::IScpClient* client, T_OSF_SVC_MSTIMER& timer,
                                TavrinLocalCacheScpParam* cache, uint32_t channel);
    uint32_t applyChangedParameter(bool enabled, SCP::IScpClient** clients, T_OSF_SVC_MSTIMER** timers,
                                   uint32_t count);
    uint32_t forceSetParameter(DeviceControl::IFacade* facade, uint32_t unit, SCP::IScpClient* client,
                               TavrinLocalCacheScpParam& cache, uint32_t item, uint32_t x, uint32_t y,
                               bool skipScpWrites);
    uint32_t forceGetParameter(uint32_t unit, SCP::IScpClient* client, TavrinLocalCacheScpParam& cache, uint32_t item,
                               uint32_t x, uint32_t y);
    uint32_t sendSCPSetRequest(uint32_t item, uint32_t port, uint32_t y, JVariant value, uint32_t scaling,
                               TavrinLocalCacheScpParam& cache, SCP::IScpClient* client);
    static uint32_t checkSCPClientSendError(uint32_t scpResult);
    uint32_t setMMSRolloutDirty(uint32_t item, uint32_t unit, TavrinLocalCacheScpParam* cache, uint32_t port,
                                uint32_t channel);
    // consoleChangesSent: the console's own head-amp changes go to the racks
    // (head-amp control is on); a channel whose change has not gone out yet
    // keeps it then.
    uint32_t mmsParameterRollout(TavrinLocalCacheScpParam* cache, bool consoleChangesSent);

    // Where the full synchronisation goes on (-1: from the start).
    int32_t resumeItem() const { return m_resumeItem; }
    int32_t resumeX() const { return m_resumeX; }
    int32_t resumeY() const { return m_resumeY; }

private:
    static constexpr uint32_t kRows = 2;
    static constexpr uint32_t kLevels = 4;
    DeviceControl::IFacade* rowFacade() const;
    const TavrinHACtrl_SCPSubAddressConverter* converterOf(uint32_t unit) const;
    void indicesOf(uint32_t item, uint32_t x, uint32_t y, uint32_t (&indices)[5]) const;
    void resetResume();
    // The value the rack is sent for a console value, and whether it is new.
    bool rackValueOf(uint32_t item, const JVariant& value, uint32_t scaling, TavrinLocalCacheScpParam& cache,
                     uint32_t port, JVariant& out) const;
    void storeSent(uint32_t item, TavrinLocalCacheScpParam& cache, uint32_t port, const JVariant& sent) const;

    // Set from the card's thread while the SCP task reads it.
    std::atomic<SLOT_CONTROL_PRODUCT> m_product;
    SCPMMS::FacadeCollection* m_collection;
    SCPMMS::IFactorConverter* m_factors;
    const SCPMMS::ParameterItem* m_items;
    uint32_t m_itemCount;
    TavrinHACtrl_SCPSubAddressConverter* m_converters;
    uint32_t m_xCount;
    uint32_t m_yCount;
    uint32_t m_fastAddress[kRows][5];
    uint32_t m_scaling[kRows];
    int32_t m_resumeItem;
    int32_t m_resumeX;
    int32_t m_resumeY;
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINSCPCLIENTPARAMREQAPPLICANT_H

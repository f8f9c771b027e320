// The local cache of one remote rack: identity, device-wide settings and
// per-port head-amp values that console and rack exchange over SCP. Each
// item keeps which side wrote it last, so each side finds the other's
// changes; a second table of marks says which console channels a port's new
// value must roll out to. The SCP client task and the card controller's
// thread both use a cache, so every operation holds the cache's own lock.
#ifndef TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINLOCALCACHESCPPARAM_H
#define TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINLOCALCACHESCPPARAM_H

#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQuickConfigDef.h"

#include <cstdint>
#include <mutex>

namespace TAVRIN {

class TavrinDantePatchHolder;

class TavrinLocalCacheScpParam {
public:
    enum LocalCacheFactor : uint32_t { FACTOR_CLEAN = 0, FACTOR_REMOTE_UNIT = 1, FACTOR_CONSOLE = 2 };
    enum FeedbackParamType : uint32_t { FEEDBACK_HA_GAIN = 0, FEEDBACK_48V = 1 };
    enum FeedbackDirtyFactor : uint32_t { FEEDBACK_NONE = 0, FEEDBACK_FROM_CONSOLE = 1, FEEDBACK_FROM_UNIT = 2 };

    static constexpr uint8_t kUnits = 24;
    static constexpr uint8_t kPorts = 64;
    static constexpr uint8_t kChannels = 64;
    static constexpr uint32_t kUnknown = 0xFFFFFFFFu;

    TavrinLocalCacheScpParam() { (void)Initialize(nullptr); }
    virtual ~TavrinLocalCacheScpParam() = default;
    TavrinLocalCacheScpParam(const TavrinLocalCacheScpParam&) = delete;
    TavrinLocalCacheScpParam& operator=(const TavrinLocalCacheScpParam&) = delete;

    // The cache of node slot index; null for 24 or more.
    static TavrinLocalCacheScpParam* GetLocalCacheParam(unsigned char index);

    uint32_t Initialize(TavrinDantePatchHolder* holder);
    TavrinDantePatchHolder* getDantePatch() const;

    uint32_t SetUnitID(uint32_t id);
    uint32_t GetUnitID() const;
    uint32_t SetModelName(const char* name);
    // A copy, as the cache may change under the caller.
    void GetModelName(char (&out)[32]) const;
    uint32_t SetModelVersion(uint32_t version);
    uint32_t GetModelVersion() const;
    bool IsTargetUnit(uint32_t id, const char* name) const;
    bool IsQuickConfigDevice() const;
    uint32_t SetQuickConfigAvailability(QuickConfigAvailability availability);
    QuickConfigAvailability GetQuickConfigAvailability() const;

    uint32_t Set48VMasterOnOff(LocalCacheFactor f, uint32_t value);
    uint32_t Get48VMasterOnOff(LocalCacheFactor f);
    bool Is48VMasterOnOffDrity(LocalCacheFactor f) const;
    uint32_t SetMuteOnOff(LocalCacheFactor f, uint32_t value);
    uint32_t GetMuteOnOff(LocalCacheFactor f);
    bool IsMuteOnOffDirty(LocalCacheFactor f) const;
    uint32_t SetSystemStatus(LocalCacheFactor f, uint32_t value);
    uint32_t GetSystemStatus(LocalCacheFactor f);
    bool IsSystemStatusDirty(LocalCacheFactor f) const;
    uint32_t SetSyncStatus(LocalCacheFactor f, uint32_t value);
    uint32_t GetSyncStatus(LocalCacheFactor f);
    bool IsSyncStatusDrity(LocalCacheFactor f) const;
    uint32_t SetQuickConfigOnOff(LocalCacheFactor f, uint32_t value);
    uint32_t GetQuickConfigOnOff(LocalCacheFactor f);
    uint32_t SetQuickConfigTarget(LocalCacheFactor f, const unsigned char* six);
    uint32_t GetQuickConfigTarget(LocalCacheFactor f, unsigned char* out);
    bool IsQuickConfigTargetDirty(LocalCacheFactor f) const;

    uint32_t SetInputPort48V(LocalCacheFactor f, unsigned char port, uint32_t value);
    uint32_t GetInputPort48V(LocalCacheFactor f, unsigned char port);
    bool IsInputPort48VDrity(LocalCacheFactor f, unsigned char port) const;
    uint32_t SetInputPortGain(LocalCacheFactor f, unsigned char port, int32_t value);
    int32_t GetInputPortGain(LocalCacheFactor f, unsigned char port);
    bool IsInputPortGainDirty(LocalCacheFactor f, unsigned char port) const;

    // A request box of one side: dirty and consumed only by the writer's factor.
    uint32_t SetIdentifyTargetUnit(LocalCacheFactor f, uint32_t unit);
    uint32_t GetIdentifyTargetUnit(LocalCacheFactor f);
    bool IsIdentifyTargetUnitDirty(LocalCacheFactor f) const;

    uint32_t SetMMSFeedbackDirty(FeedbackParamType kind, unsigned char port, unsigned char channel,
                                 FeedbackDirtyFactor origin);
    bool IsMMSFeedbackDirty(FeedbackParamType kind, unsigned char port, unsigned char channel,
                            FeedbackDirtyFactor& origin);
    // Whether a mark waits for the roll-out; the mark stays.
    bool IsMMSFeedbackPending(FeedbackParamType kind, unsigned char port, unsigned char channel) const;

    uint32_t SetActiveSenseReceived();
    uint32_t ClearActiveSenseReceived();
    bool IsActiveSenseReceived() const;

private:
    template <typename T>
    uint32_t setMarked(T& field, LocalCacheFactor& mark, LocalCacheFactor f, T value);
    template <typename T>
    T getMarked(const T& field, LocalCacheFactor& mark, LocalCacheFactor f);
    static bool isOthers(LocalCacheFactor mark, LocalCacheFactor f) { return mark != FACTOR_CLEAN && mark != f; }

    mutable std::mutex m_lock;
    uint32_t m_unitId;
    char m_modelName[32];
    uint32_t m_modelVersion;
    unsigned char m_quickConfigTarget[7];
    QuickConfigAvailability m_availability;
    uint32_t m_quickConfigOnOff;
    uint32_t m_48VMaster;
    uint32_t m_mute;
    uint32_t m_systemStatus;
    uint32_t m_syncStatus;
    uint32_t m_input48V[kPorts];
    int32_t m_inputGain[kPorts];
    uint32_t m_identifyTarget;
    LocalCacheFactor m_quickConfigTargetMark;
    LocalCacheFactor m_quickConfigOnOffMark;
    LocalCacheFactor m_48VMasterMark;
    LocalCacheFactor m_muteMark;
    LocalCacheFactor m_systemStatusMark;
    LocalCacheFactor m_syncStatusMark;
    LocalCacheFactor m_input48VMark[kPorts];
    LocalCacheFactor m_inputGainMark[kPorts];
    LocalCacheFactor m_identifyMark;
    uint8_t m_feedback[2][kPorts][kChannels];
    bool m_heartbeat;
    TavrinDantePatchHolder* m_patchHolder;
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINLOCALCACHESCPPARAM_H

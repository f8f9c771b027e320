// Dante patches and channel labels as the module sees them: single patches
// collected per machine and sent in multi-patch requests, patches and labels
// read one at a time or in blocks, and the channel information of entered
// machines synchronised a step per call.
#ifndef BCA_CTRL_BCASEQPATCHCONTROLLER_H
#define BCA_CTRL_BCASEQPATCHCONTROLLER_H

#include "bca_ctrl/BcaSequenceInterface.h"

namespace BCA_CTRL {

constexpr unsigned kChInfoChannels = 128;

struct bca_seq_request_get_ch_info_t {
    uint16_t machine_id;  // 0xFFFF free
    uint16_t reserved;
    uint16_t rx_count;
    uint16_t tx_count;
    uint8_t patches_done;
    uint8_t rx_labels_done;
    uint8_t tx_labels_done;
    uint8_t patch_requested[kChInfoChannels];
    uint8_t rx_label_requested[kChInfoChannels];
    uint8_t tx_label_requested[kChInfoChannels];
};

class CBcaSeqPatchController : public CBcaSequenceInterface {
public:
    using Work = T_DANTE_UPDATE_INFO;
    static constexpr unsigned kMachines = 24;
    static constexpr uint16_t kFree = 0xFFFF;
    // The module's multi-label record holds 32 entries: larger reads go in
    // blocks of this size.
    static constexpr uint16_t kLabelBlock = BCA_CH_LABEL_MULTI_MAX;

    CBcaSeqPatchController();

    uint32_t request_SetPatch(Work* work, unsigned short machine, unsigned short rxChannel, unsigned short txMachine,
                              unsigned short txChannel);
    uint32_t request_SetPatchMulti(Work* work, unsigned short machine);
    uint32_t request_SetPatchMultiAll(Work* work);
    uint32_t request_SetPatchMultiSelf(Work* work);
    uint32_t request_ReleasePatch(Work* work, unsigned short machine, unsigned short rxChannel);
    uint32_t request_GetPatch(Work* work, unsigned short machine, unsigned short rxChannel);
    uint32_t request_GetPatchMulti(Work* work, unsigned short machine, unsigned short first, unsigned short end);
    uint32_t request_GetChLabel(Work* work, unsigned short machine, unsigned short channel, unsigned char channelKind);
    uint32_t request_SetChLabel(Work* work, unsigned short machine, unsigned short channel, unsigned char channelKind,
                                const unsigned char* label);
    uint32_t request_GetChLabelMulti(Work* work, unsigned short machine, unsigned short first, unsigned short count,
                                     unsigned char channelKind);
    uint32_t request_GetAudioConnect(Work* work, unsigned short machine, unsigned short channel,
                                     unsigned char channelKind);
    uint32_t request_SyncPatch(Work* work, unsigned short machine, unsigned short rxChannel);
    uint32_t request_SyncChLabel(Work* work, unsigned short machine, unsigned short channel, unsigned char channelKind);
    uint32_t request_EntryGetDeviceChInfo(Work* work, unsigned short machine, unsigned short rxCount,
                                          unsigned short txCount);
    uint32_t request_GetDeviceChInfoAny(Work* work);

    uint32_t entry_SetPatchMultiInfo(unsigned short machine, bca_param_set_patch_multi_t* out);
    uint32_t update_SetPatchMultiInfo(unsigned short machine, const bca_param_set_patch_multi_t* in);
    uint32_t get_SetPatchMultiInfo(unsigned short machine, bca_param_set_patch_multi_t* out) const;
    uint32_t clear_SetPatchMultiInfo(unsigned short machine);
    uint32_t get_SetPatchMultiArrayInfo(unsigned char index, bca_param_set_patch_multi_t* out) const;
    void initialize_AllSetPatchMultiInfo();
    uint32_t entry_GetDeviceChInfo(unsigned short machine, bca_seq_request_get_ch_info_t* out);
    uint32_t update_GetDeviceChInfo(unsigned short machine, const bca_seq_request_get_ch_info_t* in);
    uint32_t get_GetDeviceChInfoArrayInfo(unsigned char index, bca_seq_request_get_ch_info_t* out) const;
    uint32_t clear_GetDeviceChInfo(unsigned short machine);
    void initialize_AllGetDeviceChInfo();

    uint32_t update_Patch(const bca_param_u* r) { return r == nullptr ? kCtrlFail : 0; }
    uint32_t update_PatchMulti(const bca_param_u* r) { return r == nullptr ? kCtrlFail : 0; }
    uint32_t update_ReleasePatch(const bca_param_u* r) { return r == nullptr ? kCtrlFail : 0; }
    uint32_t update_GetPatch(const bca_param_u* r) { return r == nullptr ? kCtrlFail : 0; }
    uint32_t update_GetChLabel(const bca_param_u* r) { return r == nullptr ? kCtrlFail : 0; }

    void resetOwnCounts() { m_OwnRx = m_OwnTx = 0; }

private:
    uint32_t sendPending(Work* work, const bca_param_set_patch_multi_t& pending);
    // Whether the module would take this entry in a multi-patch request.
    bool moduleTakes(unsigned short machine, const bca_patch_multi_entry_t& entry);
    uint32_t getChLabelBlock(Work* work, unsigned short machine, unsigned short first, unsigned short count,
                             unsigned char channelKind);
    // One flag list of a synchronisation step; false when it stopped early.
    bool syncList(Work* work, unsigned short machine, uint16_t count, uint8_t* flags, int what);

    bca_param_set_patch_multi_t m_Pending[kMachines];
    bca_seq_request_get_ch_info_t m_ChInfo[kMachines];
    uint16_t m_OwnRx = 0;
    uint16_t m_OwnTx = 0;
    bca_seq_request_get_ch_info_t m_WorkCopy;
    bca_api_param_t m_EntryCheck;  // the size of the largest record: off the task's stack
};

}  // namespace BCA_CTRL

#endif  // BCA_CTRL_BCASEQPATCHCONTROLLER_H

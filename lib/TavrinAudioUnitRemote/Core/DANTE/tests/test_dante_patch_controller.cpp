/*
 * Checks how patch, audio and label reports change the model's records and what an observer is
 * told about them. Most tests call the patch controller directly, and the last sends records
 * through the manager's dispatch to cover the way there. Reports number their channels from 1,
 * while records and notices count from 0, so the expected numbers are mostly one lower than those
 * put in. Repeats must stay silent, which makes the number of notices collected by the observer as
 * important as their content.
 */
#include "DanteTestSupport.h"

#include "TavrinCore/TavrinChInfo.h"

namespace {

using namespace dantetest;

// Sorts the notices into three lists by kind, so a test can show both that the right one came and
// that no further one did. Parameter changes are ignored.
class PatchObserver : public IDanteParamChangedObserver {
public:
    void onDanteParamChanged(uint16_t, EDanteDataIndex) override {}
    void onDanteInputPatchChanged(uint8_t ch, uint16_t machine, uint16_t tx) override
    {
        inputs.push_back({ch, machine, tx});
    }
    void onDanteInputAudioConnectChanged(uint8_t ch, uint8_t state) override { audio.push_back({ch, state}); }
    void onDanteOutputPatchChanged(uint8_t tx, uint16_t machine, uint16_t rx, bool connected) override
    {
        outputs.push_back({tx, machine, rx, connected});
    }
    struct Input {
        uint8_t ch;
        uint16_t machine, tx;
    };
    struct Output {
        uint8_t tx;
        uint16_t machine, rx;
        bool connected;
    };
    std::vector<Input> inputs;
    std::vector<std::pair<uint8_t, uint8_t>> audio;
    std::vector<Output> outputs;
};

class DantePatchControllerTest : public DanteModelTest {
protected:
    void SetUp() override
    {
        DanteModelTest::SetUp();
        // Registered after the base setup, since it needs the model to exist.
        ASSERT_EQ(0u, model->EntryCallback(&observer));
    }
    CModelDantePatchController& patch() { return *model->GetInsDantePatchController(); }
    // The default flag 0x04 lets the status through as it is given; the test of the audio states
    // passes 0 to leave it out.
    uint32_t audio(uint16_t channel, uint8_t status, uint8_t flags = 0x04)
    {
        bca_param_audio_connect_t r{};
        r.rx_channel = channel;
        r.status = status;
        r.flags = flags;
        return patch().set_AudioConnectStatus(&r, &requestId);
    }
    const uint16_t requestId = 0;
    PatchObserver observer;
};

TEST_F(DantePatchControllerTest, CardPatchFromANamedSourceDependsOnTheAudioConnection)
{
    struct Case {
        uint8_t audioState;
        uint16_t machine;
    };
    // The same patch is reported in both cases, and the audio state alone decides: 3 gives 0xFFFE
    // and 0 gives 0xFFFF. The id 0x1001 from the report is not passed on in either.
    const Case cases[] = {{3, 0xFFFE}, {0, 0xFFFF}};
    for (const Case& c : cases) {
        observer.inputs.clear();
        // Has to come before the patch, because the patch report is judged by the audio state
        // stored at that time.
        ASSERT_EQ(0u, audio(5, c.audioState));
        bca_param_set_patch_t r{};
        r.rx_channel = 5;
        r.tx_machine_id = 0x1001;
        r.tx_channel = 3;
        label(r.tx_device_name, "elsewhere");
        ASSERT_EQ(0u, patch().set_ModelPatch(&r, &requestId));
        ASSERT_EQ(1u, observer.inputs.size()) << int(c.audioState);
        EXPECT_EQ(4, observer.inputs[0].ch);
        EXPECT_EQ(c.machine, observer.inputs[0].machine);
        EXPECT_EQ(0xFFFF, observer.inputs[0].tx);
    }
}

TEST_F(DantePatchControllerTest, ARepeatedConfirmedPatchIsNotReportedAgain)
{
    CGlobalDanteInfo* rack = model->GetInsRemoteDanteInfo(0);
    ASSERT_EQ(0u, rack->SetMachineID(0x1001));
    bca_param_set_patch_t r{};
    r.machine_id = 0x1001;
    r.rx_channel = 2;
    // Transmitter 0 is the card, so this patch of a remote receiver is one of the card's outputs.
    // Transmit channel 7 is reported as 6 and receive channel 2 as 1.
    r.tx_machine_id = 0;
    r.tx_channel = 7;
    ASSERT_EQ(0u, patch().set_ModelPatch(&r, &requestId));
    ASSERT_EQ(1u, observer.outputs.size());
    EXPECT_EQ(6, observer.outputs[0].tx);
    EXPECT_EQ(1, observer.outputs[0].rx);
    EXPECT_TRUE(observer.outputs[0].connected);
    ASSERT_EQ(0u, patch().set_ModelPatch(&r, &requestId));
    EXPECT_EQ(1u, observer.outputs.size());
    uint16_t status = 0;
    ASSERT_EQ(0u, rack->GetDantePatchStatus(1, status));
    // Status 2 is a confirmed patch, against 1 for one that is only requested.
    EXPECT_EQ(2, status);

    // The release names only the receiver and its channel. The transmit channel 6 in the notice
    // can therefore come only from the entry stored by the patch.
    bca_param_rel_patch_t release{0x1001, 2};
    ASSERT_EQ(0u, patch().set_ModelReleasePatch(&release, &requestId));
    ASSERT_EQ(2u, observer.outputs.size());
    EXPECT_FALSE(observer.outputs[1].connected);
    EXPECT_EQ(6, observer.outputs[1].tx);
}

TEST_F(DantePatchControllerTest, MultiPatchReleasesEntriesWithoutChannelAndKeepsToTheRecord)
{
    auto r = std::make_unique<bca_param_set_patch_multi_t>();
    std::memset(r.get(), 0, sizeof(*r));
    r->count = 2;
    r->entry[0] = bca_patch_multi_entry_t{1, 1, 0, 0x1001, 0, 0};  // state 1 but channel 0: released
    r->entry[1] = bca_patch_multi_entry_t{2, 1, 0, 0x1001, 4, 0};
    (void)zqtest::captureLog([&] { ASSERT_EQ(0u, patch().set_ModelPatchMulti(r.get(), &requestId)); });
    ASSERT_EQ(2u, observer.inputs.size());
    EXPECT_EQ(0xFFFF, observer.inputs[0].machine);
    EXPECT_EQ(0x1001, observer.inputs[1].machine);
    EXPECT_EQ(3, observer.inputs[1].tx);
    // A count beyond the record's 64 entries reads no further.
    r->count = 0xFFFF;
    // All 64 entries are the same patch of channel 3: the first changes the record and the other
    // 63 are repeats, so a single notice is left.
    for (bca_patch_multi_entry_t& e : r->entry) {
        e = bca_patch_multi_entry_t{3, 1, 0, 0x1001, 1, 0};
    }
    observer.inputs.clear();
    ASSERT_EQ(0u, patch().set_ModelPatchMulti(r.get(), &requestId));
    EXPECT_EQ(1u, observer.inputs.size());
}

TEST_F(DantePatchControllerTest, AudioConnectStates)
{
    // Channels run from 1 to 128; one below and one above are refused, while 128 itself is
    // accepted.
    EXPECT_EQ(0x80000000u, audio(0, 1));
    EXPECT_EQ(0x80000000u, audio(129, 1));
    ASSERT_EQ(0u, audio(128, 2, 0));
    // Without one of the two flags state 2 is stored as 5, while the state 7 below is stored
    // unchanged.
    EXPECT_EQ(5, patch().audioConnectState(128)) << "no flag 0x04 or 0x40";
    ASSERT_EQ(0u, audio(1, 7, 0));
    EXPECT_EQ(7, patch().audioConnectState(1));
    ASSERT_EQ(2u, observer.audio.size());
    ASSERT_EQ(0u, audio(1, 7, 0));
    EXPECT_EQ(2u, observer.audio.size()) << "unchanged";
}

TEST_F(DantePatchControllerTest, QuickConfigNamesAndPresetLabels)
{
    uint8_t text[32];
    // Starts at a value that no call here returns, so the checks show that the row was written.
    uint16_t row = 99;
    label(text, "ZQMONIR");
    ASSERT_EQ(0u, patch().get_DanteQuickConfigID(text, 32, &row));
    EXPECT_EQ(26, row);
    label(text, "CH 1");
    ASSERT_EQ(0u, patch().get_DanteQuickConfigID(text, 32, &row));
    // A label that is no quick config name is no error: the call succeeds and gives row 0.
    EXPECT_EQ(0, row);
    EXPECT_EQ(0x80000000u, patch().get_DanteQuickConfigID(nullptr, 32, &row));

    uint16_t port = 0;
    ASSERT_EQ(0u, model->GetDanteQuickConfigPort(29, &port));
    EXPECT_EQ(0x3A, port);
    // Rows end at 29, so 30 is the first one refused.
    EXPECT_EQ(0x80000000u, model->GetDanteQuickConfigPort(30, &port));
    uint32_t packed = 0;
    ASSERT_EQ(0u, model->GetDanteQuickConfigPatch(25, &packed));
    EXPECT_EQ(TAVRIN::TavrinChInfo(11, 0, false).toData(), packed);

    char buffer[32];
    // Direction 1 has no preset at index 59, though its neighbour 60 has one. A gap inside the
    // range gives the same error as a bad argument.
    EXPECT_EQ(0x80000000u, patch().get_PresetChLabel(1, 59, 32, buffer));
    ASSERT_EQ(0u, patch().get_PresetChLabel(1, 60, 32, buffer));
    EXPECT_STREQ("MONI L", buffer);
    ASSERT_EQ(0u, patch().get_PresetChLabel(0, 8, 32, buffer));
    EXPECT_STREQ("CH 9", buffer);
    ASSERT_EQ(0u, patch().get_PresetChLabel(1, 31, 32, buffer));
    EXPECT_STREQ("CH32 DIRECT OUT", buffer);
    EXPECT_EQ(0x80000000u, patch().get_PresetChLabel(0, 50, 32, buffer));
    // Index 0 is not at fault here: a buffer size of 31 is refused where the calls above pass with
    // 32.
    EXPECT_EQ(0x80000000u, patch().get_PresetChLabel(0, 0, 31, buffer));
}

TEST_F(DantePatchControllerTest, CardLabelsAndTheirDefaults)
{
    // Before any label has arrived neither question can be answered with yes, which is 0 here;
    // 0x80000000 is the no.
    EXPECT_EQ(0x80000000u, patch().is_ChLabelGetReady(0));
    EXPECT_EQ(0x80000000u, patch().is_NeedChLabelSetting());
    auto multi = std::make_unique<bca_param_dev_ch_label_multi_t>();
    for (uint8_t direction = 0; direction < 2; ++direction) {
        // Each direction takes two reports, for channels 1 to 32 and 33 to 64, which makes four in
        // all.
        for (uint16_t first = 1; first <= 64; first += 32) {
            std::memset(multi.get(), 0, sizeof(*multi));
            multi->direction = direction;
            multi->count = 32;
            for (uint16_t i = 0; i < 32; ++i) {
                char text[8];
                // Gives 01 to 64, each label being the two-digit number of its own channel.
                std::snprintf(text, sizeof(text), "%02d", first + i);
                multi->entry[i].channel = uint16_t(first + i);
                label(multi->entry[i].label, text);
            }
            ASSERT_EQ(0u, patch().set_ModelChLabelMulti(multi.get(), &requestId));
        }
    }
    for (uint8_t part = 0; part < 4; ++part) {
        EXPECT_EQ(0u, patch().is_ChLabelGetReady(part)) << int(part);
    }
    EXPECT_EQ(0u, patch().is_NeedChLabelSetting()) << "the module still numbers its channels";
    EXPECT_EQ(0u, patch().is_ChLabelDefault(1, 60));
    EXPECT_EQ(0x80000000u, patch().is_ChLabelDefault(1, 59)) << "no long label";

    bca_param_dev_ch_label_t one{};
    // Channel 61 is index 60, the one that still had its default label above. This single name is
    // enough to turn the answer to no.
    one.channel = 61;
    one.direction = 1;
    label(one.label, "MONI L");
    ASSERT_EQ(0u, patch().set_ModelChLabel(&one, &requestId));
    EXPECT_EQ(0x80000000u, patch().is_NeedChLabelSetting());
}

TEST_F(DantePatchControllerTest, RemoteLabelsGiveQuickConfigIds)
{
    CGlobalDanteInfo* speaker = model->GetInsRemoteDanteInfo(1);
    ASSERT_EQ(0u, speaker->SetMachineID(0x1002));
    bca_param_dev_ch_label_t one{};
    one.machine_id = 0x1002;
    // Channel 2 of the report is index 1 in the record, where the id of the label is read back.
    one.channel = 2;
    label(one.label, "ZQAUX3");
    ASSERT_EQ(0u, patch().set_ModelChLabel(&one, &requestId));
    uint16_t id = 0;
    ASSERT_EQ(0u, speaker->GetDantePatchQuickConfigID(1, id));
    EXPECT_EQ(3, id);
    // No slot holds this id, 6007 in decimal, so the label has nowhere to go and the call fails.
    one.machine_id = 0x1777;
    const std::string log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, patch().set_ModelChLabel(&one, &requestId)); });
    EXPECT_NE(std::string::npos, log.find("set_ModelChLabel : INVALID ARGUMENT ITEM ( pRecvParam->machineID = 6007 )"));
}

TEST_F(DantePatchControllerTest, PatchReportsThroughTheDispatch)
{
    T_DANTE_UPDATE_INFO u = update(0x228);
    u.param.set_patch.rx_channel = 1;
    u.param.set_patch.tx_machine_id = 0x1001;
    u.param.set_patch.tx_channel = 1;
    ASSERT_EQ(0u, dispatch(u));
    ASSERT_EQ(1u, observer.inputs.size());
    u = update(0x23C);
    u.param.audio_connect.rx_channel = 129;
    EXPECT_EQ(0x23Cu, dispatch(u)) << "channel 129 is refused by both controllers";
    // Only the first observer is kept by the patch controller.
    PatchObserver second;
    ASSERT_EQ(0u, patch().EntryCallback(&second));
    // Clearing through the manager also removes the observer from the patch controller. The second
    // one was accepted with 0 but never kept, so the release that follows is told to neither.
    ASSERT_EQ(0u, model->ClearCallback(&observer));
    u = update(0x22C);
    u.param.rel_patch.rx_channel = 1;
    ASSERT_EQ(0u, dispatch(u));
    EXPECT_EQ(1u, observer.inputs.size());
    EXPECT_TRUE(second.inputs.empty());
}

}  // namespace

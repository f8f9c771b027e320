// The recorder module with a recording recorder host of the test, and
// without a host (the editor's state). Output goes through the debug
// prints, so a recording print channel takes it.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "RecPlay/Core/IRecPlayHost.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "dbgc/config/dbgc_DebugModules.h"
#include "dbgc/dbgc_stdapi.h"

using DBGC::StringElement;

namespace {

// Every request is written down as one line; the answer is the same for all.
class RecordingHost : public RecPlay::IRecPlayHost {
public:
    RecPlay::IRecPlayData* getRecPlayData() const override { return nullptr; }
    uint32_t registCallback(RecPlay::IRecPlayCallback&) override { return 0; }
    uint32_t unregistCallback(RecPlay::IRecPlayCallback&) override { return 0; }
    uint32_t requestSetUsbStrageVolumeName(const char* l) override { return note("volume " + std::string(l)); }
    uint32_t requestFormatUsbStrage(const char* l) override { return note("format " + std::string(l)); }
    uint32_t requestRenameFile(const char* a, const char* b) override { return note("rename " + std::string(a) + " " + b); }
    uint32_t requestDeleteFile(const char* n) override { return note("rm " + std::string(n)); }
    uint32_t requestMakeDirectory(const char* n, const RecPlay::TimeInfo&) override { return note("mkdir " + std::string(n)); }
    uint32_t requestDeleteDirectory(const char* n) override { return note("rmdir " + std::string(n)); }
    uint32_t requestRenameDirectory(const char* a, const char* b) override { return note("rename_dir " + std::string(a) + " " + b); }
    uint32_t requestChangeCurrentDirectory(const char* n) override { return note("cd " + std::string(n)); }
    uint32_t requestSaveFile(const char*) override { return note("save"); }
    uint32_t requestSetPcmOptionMetaData(const char*, const char*, const char*) override { return note("pcmopt"); }
    uint32_t requestSetMp3OptionMetaData(const char*, const char*, const char*) override { return note("mp3opt"); }
    uint32_t requestPlay(const char* n, bool start) override
    {
        return note(std::string("play ") + (n != nullptr ? n : "(paused)") + (start ? " on" : " off"));
    }
    uint32_t requestPause() override { return note("pause"); }
    uint32_t requestStop() override { return note("stop"); }
    uint32_t requestChangePosition(unsigned int p) override { return note("pos " + std::to_string(p)); }
    uint32_t requestRecPcm(const char* n, const RecPlay::PcmMetaData& pcm, const RecPlay::PcmOptMetaData&,
                           const RecPlay::TimeInfo&) override
    {
        return note("rec " + std::string(n) + " " + std::to_string(pcm.samplingRate) + " " + std::to_string(pcm.bits));
    }
    uint32_t requestRecMp3(const char*, const RecPlay::Mp3MetaData&, const RecPlay::PcmOptMetaData&,
                           const RecPlay::TimeInfo&) override
    {
        return note("recmp3");
    }
    uint32_t requestFirmwareUpdate(unsigned char, unsigned int) override { return note("firmupdate"); }
    uint32_t requestChangeMode(unsigned char m) override { return note("mode " + std::to_string(m)); }
    uint32_t requestSendToiOS(const unsigned char* d, unsigned int n) override
    {
        return note("ios " + std::string(reinterpret_cast<const char*>(d), n));
    }
    uint32_t requestSetVBUS(bool on) override { return note(on ? "vbus on" : "vbus off"); }
    uint32_t requestDebugGetOverrunStats() override { return note("overrun"); }
    uint32_t requestDebugGetUnderrunStats() override { return note("underrun"); }
    uint32_t requestDebugStartMeasure(unsigned char t) override { return note("measure start " + std::to_string(t)); }
    uint32_t requestDebugStopMeasure(unsigned char t) override { return note("measure stop " + std::to_string(t)); }
    uint32_t setUserFlag(const char* n, unsigned int f) override { return note("userflag " + std::string(n) + " " + std::to_string(f)); }
    uint32_t clearFailureFlag(unsigned int bits) override { return note("clear " + std::to_string(bits)); }

    uint32_t note(const std::string& line)
    {
        requests.push_back(line);
        return answer;
    }
    std::vector<std::string> requests;
    uint32_t answer = 0;
};

unsigned int recplay(std::vector<const char*> words)
{
    std::vector<StringElement> argv(words.begin(), words.end());
    argv.emplace_back();
    DBGC::DebugConsole console;
    return DBGC::dbgRecPlayModule(console, static_cast<unsigned int>(words.size()), argv.data());
}

class RecPlayModule : public ::testing::Test {
protected:
    void SetUp() override { TAVRIN::TavrinRecPlayFacade::setHost(host); }
    void TearDown() override { TAVRIN::TavrinRecPlayFacade::setHost(std::shared_ptr<RecPlay::IRecPlayHost>()); }
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

TEST_F(RecPlayModule, CommandsBecomeRequests)
{
    const struct {
        std::vector<const char*> words;
        const char* request;  // nullptr: none
        unsigned int result;
    } cases[] = {
        {{"play"}, "play (paused) on", 0},
        {{"play", "F001", "0"}, "play F001 off", 0},
        {{"play", "F001"}, "play F001 on", 0},
        {{"rec", "48000", "24"}, "rec a.wav 48000 24", 0},
        {{"rec"}, "rec a.wav 0 0", 0},
        {{"pos", "1500"}, "pos 1500", 0},
        {{"format", "USB"}, "format USB", 0},
        {{"mkdir", "Songs"}, "mkdir Songs", 0},
        {{"rename", "a", "b"}, "rename a b", 0},
        {{"rename"}, nullptr, 0x80000000u},
        {{"set_mode", "diag"}, "mode 4", 0},
        {{"set_mode", "idle"}, "mode 0", 0},
        {{"set_mode", "DIAG"}, nullptr, 0x80000000u},
        {{"set_vbus", "1"}, "vbus on", 0},
        {{"userflag", "F001", "7"}, "userflag F001 7", 0},
        {{"to_ios", "hello"}, "ios hello", 0},
        {{"dbg_get", "overrun", "x"}, nullptr, 0x80000000u},
        {{"dbg_measure", "start", "xx"}, nullptr, 0x80000000u},
        {{"dbg_measure", "stop", "rd"}, "measure stop 1", 0},
        {{"clear_failure_flag"}, "clear 63", 0},
        {{"msg_update", "50"}, nullptr, 0x80000000u},
        {{"get_file_list"}, nullptr, 0x80000000u},  // only on the exclusive host
        {{"PLAY"}, nullptr, 0x80000000u},            // the module's words keep their case
        {{"help"}, nullptr, 0},
    };
    for (const auto& c : cases) {
        host->requests.clear();
        EXPECT_EQ(c.result, recplay(c.words)) << c.words[0];
        if (c.request != nullptr) {
            EXPECT_EQ(std::vector<std::string>{c.request}, host->requests) << c.words[0];
        } else {
            EXPECT_TRUE(host->requests.empty()) << c.words[0];
        }
    }
    host->answer = 0x80000003u;
    EXPECT_EQ(0x80000003u, recplay({"stop"}));
}

TEST(RecPlayModuleWithoutHost, EveryCommandFails)
{
    for (std::vector<const char*> words : {std::vector<const char*>{"help"}, {"play"}, {"version"}, {"nonsense"}}) {
        EXPECT_EQ(0x80000000u, recplay(words)) << words[0];
    }
    EXPECT_EQ(0x80000000u, recplay({}));
}

}  // namespace

// An SCP client module that records what the card controller asks of it,
// for the tests that do not need racks on the network.
#ifndef TAVRINAUDIOUNITREMOTE_TESTS_RECORDINGSCPMODULE_H
#define TAVRINAUDIOUNITREMOTE_TESTS_RECORDINGSCPMODULE_H

#include "TavrinAudioUnitRemote/Core/DANTE/IScpModuleControl_HL12R.h"

#include <string>
#include <vector>

namespace slottest {

// Replaces the SCP module with two kinds of record: session target requests are kept with their
// arguments in three lists, while the other calls leave just their name in `calls`. A test that
// counts names therefore does not see the target requests.
class RecordingScpModule : public IScpModuleControl_HL12R {
public:
    // Owns copies of the strings, so an entry stays valid after the caller's strings are gone.
    struct Target {
        std::string label, model, maker;
        bool isStatic;
    };
    uint32_t init(const char*) override { return note("init"); }
    uint32_t pause(const char*) override { return note("pause"); }
    uint32_t resume(const char*) override { return note("resume"); }
    uint32_t term(const char*) override { return note("term"); }
    uint32_t setup(JLIB::HeapId, SCPMMS::FacadeCollection&) override { return note("setup"); }
    uint32_t updateProduct(TAVRIN::SLOT_CONTROL_PRODUCT) override { return note("updateProduct"); }
    uint32_t enableSessionTarget(const std::string& label, const std::string& model, const std::string& maker,
                                 bool isStatic) override
    {
        enabled.push_back({label, model, maker, isStatic});
        // The request is recorded before the configured result is returned, so refused attempts
        // are counted as well.
        return enableResult;
    }
    uint32_t disableSessionTarget(const std::string& label, const std::string& model, const std::string& maker,
                                  bool& isStatic) override
    {
        // The stored flag is a fixed false, and the caller is told the same; it says nothing about
        // how the target was enabled.
        disabled.push_back({label, model, maker, false});
        isStatic = false;
        return 0;
    }
    // Recorded under the shorter name "disableAll", which is the text a test has to search for.
    uint32_t disableAllSessionTarget() override { return note("disableAll"); }
    uint32_t editSessionTargetStatic(const std::string& label, const std::string& model, const std::string& maker,
                                     bool isStatic) override
    {
        edited.push_back({label, model, maker, isStatic});
        // Editing is refused each time, so a test also shows whether the caller carries on after
        // that failure.
        return 0x80000000u;
    }
    // The patch arguments are dropped: a test can count the patch calls but must check their
    // content elsewhere.
    uint32_t setInputPatch(uint8_t, uint16_t, const char*, const char*) override { return note("setInputPatch"); }
    uint32_t setInputPatchExec() override { return note("setInputPatchExec"); }
    uint32_t setOutputPatch(uint8_t, uint16_t, const char*, const char*, bool) override
    {
        return note("setOutputPatch");
    }
    uint32_t setOutputPatchExec() override { return note("setOutputPatchExec"); }
    uint32_t setNetworkInfo(uint32_t, const unsigned char*, uint32_t) override { return note("setNetworkInfo"); }
    // Returns success without writing to the three output arguments, so the caller keeps the
    // values it passed in.
    uint32_t getNetworkInfo(uint32_t&, unsigned char (&)[6], uint32_t&) override { return note("getNetworkInfo"); }
    uint32_t UpdateJsdpInfo(bool, const TAVRIN::TavrinJSDPListener::ServiceRecord*) override
    {
        return note("UpdateJsdpInfo");
    }
    uint32_t EntrySCPCtrlModelName(const char* const*, uint32_t) override { return note("EntrySCPCtrlModelName"); }
    uint32_t activateRemoteHACtrl(bool) override { return note("activateRemoteHACtrl"); }
    uint32_t updateMMSParam() override { return note("updateMMSParam"); }
    uint32_t recall() override { return note("recall"); }
    uint32_t updateCacheParam(uint32_t) override { return note("updateCacheParam"); }
    uint32_t EntryCallback(IScpParamChangedObserver&) override { return note("EntryCallback"); }
    uint32_t ClearCallback(IScpParamChangedObserver&) override { return note("ClearCallback"); }

    uint32_t note(const char* call)
    {
        calls.push_back(call);
        return 0;
    }

    // A test sets this to a failure value to have new session targets refused.
    uint32_t enableResult = 0;
    std::vector<Target> enabled, disabled, edited;
    std::vector<std::string> calls;
};

}  // namespace slottest

#endif  // TAVRINAUDIOUNITREMOTE_TESTS_RECORDINGSCPMODULE_H

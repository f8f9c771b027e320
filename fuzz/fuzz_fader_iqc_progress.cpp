// Progress sequences against the fader inspection: the page's requests,
// the panel's enter and leave, selections, duty changes and time passing,
// in any order. The inspection stands on a small model of its ten
// parameters and a board without faders. Checks, beside memory safety:
// the fader lists are empty or exactly eight long, the phase is one of
// four, nothing of a run is left after a leave, a running timer has a
// handler, and a request above 255 never starts anything.
#include "ModelFramework/ISimpleModelAccess.h"
#include "ModelFramework/ISimpleModelAccessCallback.h"
#include "ModelFramework/SimpleModelCore.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderIQC.h"
#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"
#include "UI/HUISystem/hui_HUIObject.h"
#include "dbgc/dbgc_stdapi.h"
#include "oswrap/oswrap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// The order here fixes the indices used all through this harness: 0 is the progress request, 1 the
// drive duty, and 2 to 9 the selection flags of faders 0 to 7, so fader 5 is entry 7.
const char* const kIqcNames[] = {
    "/Volatile/FaderCalib/Progress",           "/Volatile/FaderCalib/DriveDutyForIQC",
    "/Calibration/FaderCalib:0/Fader:0/Selected:0", "/Calibration/FaderCalib:0/Fader:1/Selected:0",
    "/Calibration/FaderCalib:0/Fader:2/Selected:0", "/Calibration/FaderCalib:0/Fader:3/Selected:0",
    "/Calibration/FaderCalib:0/Fader:4/Selected:0", "/Calibration/FaderCalib:0/Fader:5/Selected:0",
    "/Calibration/FaderCalib:0/Fader:6/Selected:0", "/Calibration/FaderCalib:0/Fader:7/Selected:0",
};
const unsigned int kIqcEntries = sizeof(kIqcNames) / sizeof(kIqcNames[0]);

// The ten parameters; a write marks the entry for the next round of
// notices, as the tree does.
class IqcTable : public ModelFramework::ISimpleModelAccess {
public:
    // The callback is dropped because changes take another way: a write marks its entry in dirty,
    // and IqcWorld::notices() later hands the number to the core.
    void setCallback(ModelFramework::ISimpleModelAccessCallback*) override {}
    const char* modelName() const override { return "IQC"; }
    unsigned int convertAddress(unsigned int& number, const char* text) const override
    {
        for (unsigned int i = 0; i < kIqcEntries; ++i) {
            if (text != nullptr && std::string(text) == kIqcNames[i]) {
                number = i;
                return 0;
            }
        }
        return 0x80000000u;
    }
    unsigned int addressNum() const override { return kIqcEntries; }
    const char* address(unsigned int n) const override { return kIqcNames[n]; }
    unsigned int type(unsigned int) const override { return 0x102; }
    // The assignment binds tighter than the comma, so this and its one-line siblings first store
    // into out and then return 0.
    unsigned int minimumValue(unsigned int, JVariant& out) const override { return out = 0u, 0; }
    unsigned int maximumValue(unsigned int, JVariant& out) const override { return out = 0xFFFFFFFFu, 0; }
    unsigned int defaultValue(unsigned int, JVariant& out) const override { return out = 0u, 0; }
    unsigned int nominalValue(unsigned int, JVariant& out) const override { return out = 0u, 0; }
    unsigned int scaleValue(unsigned int, unsigned int& out) const override { return out = 1, 0; }
    unsigned int stepValue(unsigned int, JVariant& out) const override { return out = 1u, 0; }
    const char* unitString(unsigned int) const override { return ""; }
    unsigned int kind(unsigned int, unsigned int& out) const override { return out = 0, 0; }
    // Only a value that differs marks the entry, while value and tag are stored in either case. A
    // listener that writes the same value back from inside a notice therefore cannot keep
    // notices() going.
    unsigned int setValue(unsigned int n, const JVariant& v, unsigned char tag, bool) override
    {
        if (n >= kIqcEntries) {
            return 0x80000000u;
        }
        if (values[n] != v) {
            dirty.insert(n);
        }
        values[n] = v;
        tags[n] = tag;
        return 0;
    }
    unsigned int value(unsigned int n, JVariant& out, unsigned char* tag) const override
    {
        if (n >= kIqcEntries) {
            return 0x80000000u;
        }
        out = values[n];
        if (tag != nullptr) {
            *tag = tags[n];
        }
        return 0;
    }
    JVariant values[kIqcEntries];
    unsigned char tags[kIqcEntries] = {};
    std::set<unsigned int> dirty;
};

// Time stands still except in the timer operation of the fuzz loop. It is not set back between
// inputs, so a new input carries on from the time where the last one stopped.
unsigned int gIqcNow = 1000;
// Global because the exit handler takes no argument. It stays empty when the scratch folder could
// not be made or entered, and then there is nothing to remove.
std::string gIqcFolder;

void iqcRemoveFolder()
{
    if (!gIqcFolder.empty()) {
        (void)::unlink((gIqcFolder + "/Iqcparam.ini").c_str());
        (void)::rmdir(gIqcFolder.c_str());
    }
}

unsigned int iqcClock(void*)
{
    return gIqcNow;
}

struct IqcWorld {
    IqcWorld()
    {
        (void)dbgSetDbgMode(0);
        (void)oswrap_SetTimeCallback(&iqcClock, nullptr);
        // Has to be a writable array, since mkdtemp replaces the X characters in place with the
        // name it picked.
        char pattern[] = "/tmp/zq_fuzz_iqc_XXXXXX";
        if (::mkdtemp(pattern) != nullptr && ::chdir(pattern) == 0) {
            gIqcFolder = pattern;
            (void)std::atexit(&iqcRemoveFolder);
            // The bare file name lands in the scratch folder because of the chdir above, which
            // holds for the whole process. The numbers are small against the 2560 that one timer
            // operation can add to the clock.
            std::ofstream("Iqcparam.ini") << "[Setting]\nAgingCount=1\nAgingInterval=300\nPostAgingTime=200\n"
                                              "DriveTimeout=400\n";
        }
        (void)core.initialize(table);
        (void)panel.setCollections(&core, nullptr);
    }
    // Delivers the marked entries, lowest index first, until none is left. Writes made by a
    // listener during a notice join the same round.
    void notices()
    {
        while (!table.dirty.empty()) {
            const unsigned int n = *table.dirty.begin();
            // Unmarked before the notice goes out: if the listener changes this same entry, the
            // new mark survives and brings another notice. Erasing afterwards would lose it.
            table.dirty.erase(table.dirty.begin());
            (void)core.notify(n);
        }
    }
    IqcTable table;
    ModelFramework::SimpleModelCore core;
    HUISYSTEM::HUIObject panel{nullptr};
    TAVRIN::TavrinHUISubCPU board;
};

// Built on the first input and never deleted, so the core, panel and board are shared by all
// inputs of the process.
IqcWorld& iqcWorld()
{
    static IqcWorld* world = new IqcWorld();
    return *world;
}

// Rules that hold between any two operations. Both fader lists have the same length, and an object
// that is not bound must be in state 0 with its timer stopped.
void iqcCheck(const TAVRIN::TavrinHUIFaderIQC& iqc)
{
    const size_t n = iqc.switchEvents().size();
    const bool ok = (n == 0 || n == TAVRIN::TavrinHUIFaderIQC::kFaders) && iqc.faderStatus().size() == n &&
                    iqc.state() >= 0 && iqc.state() <= 3 && (!iqc.isTimerRunning() || iqc.timerHandler() != nullptr) &&
                    (iqc.isBound() || (iqc.state() == 0 && !iqc.isTimerRunning()));
    if (!ok) {
        std::abort();
    }
}

}  // namespace

// Reads the input as pairs of bytes, operation then argument; an odd last byte is ignored. Of the
// eight operation numbers, 0 and 1 both send a request and 6 and 7 both run the timer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 512) {
        return 0;
    }
    IqcWorld& world = iqcWorld();
    for (JVariant& v : world.table.values) {
        v = JVariant(0u);
    }
    world.table.dirty.clear();
    // The last two are 467 and 469, whose low bytes are 211 and 213. Code that cut the value to
    // eight bits would take them for real requests.
    static const unsigned int codes[] = {211, 212, 213, 214, 215, 220, 230, 250, 0, 1, 205, 256 + 211, 256 + 213};
    {
        TAVRIN::TavrinHUIFaderIQC iqc;
        (void)iqc.setSubCPU(world.board);
        (void)iqc.setCurrentHUIObject(world.panel);
        for (size_t at = 0; at + 1 < size; at += 2) {
            const unsigned int op = data[at] % 8;
            const unsigned int arg = data[at + 1];
            switch (op) {
            case 0:
            case 1: {
                const unsigned int code = codes[arg % (sizeof(codes) / sizeof(codes[0]))];
                const int before = iqc.state();
                // Stored past setValue(), so the mark is set by hand. This way a request equal to
                // the previous one still gives a notice.
                world.table.values[0] = JVariant(code);
                world.table.tags[0] = 0;
                world.table.dirty.insert(0);
                world.notices();
                // A wide value moves nothing.
                if (code > 255 && iqc.state() != before) {
                    std::abort();
                }
                // An entry answered with ready leaves no run going.
                if (code == 211 && iqc.isBound() && iqc.progress() == 212 &&
                    (iqc.isTimerRunning() || iqc.state() != TAVRIN::TavrinHUIFaderIQC::STATE_IDLE)) {
                    std::abort();
                }
                break;
            }
            case 2:
                (void)iqc.exec(TAVRIN::TavrinHUIFaderIQC::EXEC_ENTER, 0);
                break;
            case 3:
                (void)iqc.exec(TAVRIN::TavrinHUIFaderIQC::EXEC_LEAVE, 0);
                // Must hold after every leave, including one with no enter before it.
                if (iqc.isBound() || iqc.isTimerRunning() ||
                    iqc.state() != TAVRIN::TavrinHUIFaderIQC::STATE_IDLE) {
                    std::abort();
                }
                break;
            case 4:
                // The low three bits pick the fader, bit 3 is the flag and bit 7 picks the tag.
                // Argument 0x8D gives fader 5, so entry 7 becomes 1 with tag 97.
                world.table.values[2 + arg % 8] = JVariant(static_cast<unsigned int>((arg >> 3) & 1));
                world.table.tags[2 + arg % 8] = static_cast<unsigned char>(arg & 0x80 ? 97 : 0);
                world.table.dirty.insert(2 + arg % 8);
                world.notices();
                break;
            case 5:
                world.table.values[1] = JVariant(arg);
                world.table.dirty.insert(1);
                world.notices();
                break;
            default:
                // Runs arg + 1 steps of 10, so 10 to 2560 in all. Notices go out after each step,
                // so that what one timer call wrote is delivered before the next call.
                for (unsigned int step = 0; step <= arg; ++step) {
                    gIqcNow += 10;
                    (void)iqc.onTimer(gIqcNow);
                    world.notices();
                }
                break;
            }
            iqcCheck(iqc);
        }
        (void)iqc.exec(TAVRIN::TavrinHUIFaderIQC::EXEC_LEAVE, 0);
        iqcCheck(iqc);
    }
    // Delivers what the final leave marked, now that the inspection object is destroyed. A
    // registration left behind in the core would be called here.
    world.notices();
    return 0;
}

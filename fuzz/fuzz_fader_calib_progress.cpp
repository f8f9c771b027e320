// Progress-value sequences against the fader calibration's state machine:
// writes of the progress parameter by the page or any other client (any
// 32-bit value), the panel's start and end of a run as it makes them on 1
// and 205, and timer steps, in any order, on a panel without boards.
//
// Input: pairs of bytes, big-endian 16-bit words w. w >> 13 selects:
//   0 to 3: a client writes w & 0x3FF (0 to 1023);
//   4:      the millisecond count advances by w & 0x1FFF and the timer runs;
//   5:      a client writes one of the protocol's values (w picks it);
//   6:      the calibration's own run entry or end is called directly;
//   7:      a client writes w & 0x1FFF shifted above 8 bits.
// Checks, beside memory safety: a value above 255 changes nothing the
// controller keeps; it holds the panel's inputs exactly while a run is
// open; phase and motor state stay inside their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ModelFramework/ISimpleModelAccess.h"
#include "ModelFramework/ISimpleModelAccessCallback.h"
#include "ModelFramework/SimpleModelCore.h"
#include "TavrinHUI/Diagnostics/TavrinHUICalibration.h"
#include "TavrinHUI/PanelSystem/TavrinHUISystem.h"
#include "jlib/JVariant.h"
#include "oswrap/oswrap.h"

namespace {

const char kProgressName[] = "/Volatile/FaderCalib/Progress";

// The one parameter of the panel's tree the calibration needs, u32.
class ProgressTable : public ModelFramework::ISimpleModelAccess {
public:
    void setCallback(ModelFramework::ISimpleModelAccessCallback* callback) override { m_Callback = callback; }
    const char* modelName() const override { return "Volatile"; }
    unsigned int convertAddress(unsigned int& number, const char* text) const override
    {
        number = 0;
        return text != nullptr && std::string(text) == kProgressName ? 0u : 0x80000000u;
    }
    unsigned int addressNum() const override { return 1; }
    const char* address(unsigned int) const override { return kProgressName; }
    unsigned int type(unsigned int) const override { return 0; }
    unsigned int minimumValue(unsigned int, JVariant& out) const override { return set(out, 0); }
    unsigned int maximumValue(unsigned int, JVariant& out) const override { return set(out, 0xFFFFFFFFu); }
    unsigned int defaultValue(unsigned int, JVariant& out) const override { return set(out, 0); }
    unsigned int nominalValue(unsigned int, JVariant& out) const override { return set(out, 0); }
    unsigned int scaleValue(unsigned int, unsigned int& out) const override
    {
        out = 1;
        return 0;
    }
    unsigned int stepValue(unsigned int, JVariant& out) const override { return set(out, 1); }
    const char* unitString(unsigned int) const override { return ""; }
    unsigned int kind(unsigned int, unsigned int& out) const override
    {
        out = 0;
        return 0;
    }
    unsigned int setValue(unsigned int, const JVariant& value, ModelFramework::uint8, bool) override
    {
        m_Value = value.toUInt32();
        return 0;
    }
    unsigned int value(unsigned int, JVariant& out, ModelFramework::uint8* tagOut) const override
    {
        if (tagOut != nullptr) {
            *tagOut = 0;
        }
        return set(out, m_Value);
    }

    // Another client writes: the value changes and the tree tells.
    void write(unsigned int v)
    {
        m_Value = v;
        if (m_Callback != nullptr) {
            (void)m_Callback->onSimpleModelDataChanged(0);
        }
    }
    unsigned int current() const { return m_Value; }

private:
    static unsigned int set(JVariant& out, unsigned int v)
    {
        out = JVariant(v);
        return 0;
    }
    ModelFramework::ISimpleModelAccessCallback* m_Callback = nullptr;
    unsigned int m_Value = 0;
};

unsigned int gNowMs = 0;
unsigned int fuzzClock(void*)
{
    return gNowMs;
}

const unsigned int kProtocol[] = {1, 2, 3, 20, 21, 41, 61, 81, 90, 91, 100, 150, 199, 200, 201, 205, 257, 259, 347};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)oswrap_SetTimeCallback(&fuzzClock, nullptr);
    gNowMs = 1000;
    ProgressTable table;
    ModelFramework::SimpleModelCore core;
    (void)core.initialize(table);
    {
        TAVRIN::TavrinHUISystem panel(nullptr);
        (void)panel.setCollections(&core, nullptr);
        TAVRIN::TavrinHUICalibration calib;
        (void)calib.setCurrentHUIObject(panel);
        bool open = false;
        // As the panel system: 1 opens a run, 205 ends it.
        auto clientWrites = [&](unsigned int v) {
            const unsigned int keptBefore = calib.progress();
            const int phaseBefore = calib.phase();
            table.write(v);
            if (v == 1 && !open) {
                (void)calib.exec(123, 0);
                open = true;
            } else if (v == 205 && open) {
                (void)calib.exec(124, 0);
                open = false;
            }
            if (v > 255 && (calib.progress() != keptBefore || calib.phase() != phaseBefore)) {
                std::abort();
            }
        };
        for (size_t at = 0; at + 1 < size; at += 2) {
            const unsigned int w = static_cast<unsigned int>(data[at]) << 8 | data[at + 1];
            switch (w >> 13) {
            case 4:
                gNowMs += w & 0x1FFFu;
                (void)calib.onTimer(gNowMs);
                break;
            case 5:
                clientWrites(kProtocol[w % (sizeof(kProtocol) / sizeof(kProtocol[0]))]);
                break;
            case 6:
                if ((w & 1) != 0 && !open) {
                    table.write(1);
                    (void)calib.exec(123, 0);
                    open = true;
                } else if ((w & 1) == 0 && open) {
                    (void)calib.exec(124, 0);
                    open = false;
                }
                break;
            case 7:
                clientWrites(((w & 0x1FFFu) << 8) | (w & 0xFFu));
                break;
            default:
                clientWrites(w & 0x3FFu);
                break;
            }
            if (calib.holdsPanelInputs() != open || panel.inputOwner().holder() != (open ? &calib : nullptr)) {
                std::abort();
            }
            if (calib.phase() < 0 || calib.phase() > 4 || calib.motorState() < 0 || calib.motorState() > 5) {
                std::abort();
            }
        }
        if (open) {
            (void)calib.exec(124, 0);
        }
        if (panel.inputOwner().holder() != nullptr) {
            std::abort();
        }
        (void)panel.setCollections(nullptr, nullptr);
    }
    (void)core.finalize();
    (void)oswrap_SetTimeCallback(nullptr, nullptr);
    return 0;
}

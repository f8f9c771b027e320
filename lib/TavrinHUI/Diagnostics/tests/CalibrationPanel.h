// The calibration rig on the console's real parameter tree: the page's
// side of the progress parameter and the calibration items, read and
// written as the console's clients do.
#ifndef TAVRINHUI_DIAGNOSTICS_TESTS_CALIBRATIONPANEL_H
#define TAVRINHUI_DIAGNOSTICS_TESTS_CALIBRATIONPANEL_H

#include "CalibrationRig.h"

#include "TavrinCore/tests/TavrinTestConsole.h"

namespace calib_test {

class CalibrationPanel : public testing::Test, public CalibrationRig {
protected:
    void SetUp() override
    {
        setUpRig();
        console = &tavrintest::Console::get(tavrintest::editorRoots());
    }
    void TearDown() override
    {
        tearDownRig();
        tavrintest::Console::release();
    }

    // The page's side of the progress parameter.
    void write(unsigned int value)
    {
        ASSERT_EQ(0u, console->set("Volatile", "FaderCalib/Progress", {}, JVariant(value)) & 0x80000000u);
        pump();
    }
    static unsigned int num(const JVariant& v)
    {
        bool ok = false;
        const unsigned int u = v.toUInt32(&ok);
        return ok ? u : static_cast<unsigned int>(v.toInt32());
    }
    unsigned int progress() { return num(console->get("Volatile", "FaderCalib/Progress", {})); }
    unsigned int item(const char* name, unsigned int calibIndex)
    {
        const std::string path = std::string("FaderCalib/Fader/") + name;
        const bool isNg = std::strcmp(name, "isNG") == 0;
        return num(console->get(isNg ? "Volatile" : "Calibration", path.c_str(), {0, calibIndex}));
    }
    void setItem(const char* name, unsigned int calibIndex, unsigned int value)
    {
        const std::string path = std::string("FaderCalib/Fader/") + name;
        ASSERT_EQ(0u, console->set("Calibration", path.c_str(), {0, calibIndex}, JVariant(value)) & 0x80000000u);
    }

    tavrintest::Console* console = nullptr;
};

}  // namespace calib_test

#endif

#pragma once
// What the tests of the recorder over its stand-in share: the stand-in on a
// pseudo-terminal named as the recorder's port, and silent WAV files for a
// stick folder.
#include "RecPlay/Core/TavrinRecPlayThread.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "platform/RecorderModule/RecorderModuleStandIn.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <fcntl.h>
#include <memory>
#include <stdlib.h>
#include <string>
#include <termios.h>
#include <vector>

namespace zqtest {

inline void openRecorderModuleStandIn(std::unique_ptr<PLATFORM::RecorderModuleStandIn>& module)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(0, ::grantpt(master));
    ASSERT_EQ(0, ::unlockpt(master));
    struct termios settings;
    ASSERT_EQ(0, ::tcgetattr(master, &settings));
    ::cfmakeraw(&settings);
    ASSERT_EQ(0, ::tcsetattr(master, TCSANOW, &settings));
    COMM::setCommPortDevice(TAVRIN::TavrinRecPlayThread::kPortId, ::ptsname(master));
    module.reset(new PLATFORM::RecorderModuleStandIn(COMM::makeCommPortOnDescriptor(9, master)));
    ASSERT_TRUE(module->isOpen());
}

inline void writeSilentWav(const std::string& path, int rate, int channels, int seconds)
{
    SF_INFO info = {};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(nullptr, file);
    std::vector<short> frames(static_cast<size_t>(rate) * channels * seconds, 0);
    EXPECT_EQ(static_cast<sf_count_t>(rate) * seconds, sf_writef_short(file, frames.data(), rate * seconds));
    sf_close(file);
}

}  // namespace zqtest

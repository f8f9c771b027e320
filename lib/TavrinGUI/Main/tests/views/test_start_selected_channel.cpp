// The start-up correction of the selected channel on the running console
// core, with the panel's fader-bank strips: on the smaller models a bank's
// missing channel becomes the first channel of that bank's strips, and the
// selection that follows the bank gets the same.
#include "ViewsTestSupport.h"

#include <atomic>

#include "TavrinCore/TavrinDefaultData.h"
#include "TavrinHUI/TavrinHUIFaderBankFirstChannel.h"

using namespace viewtest;
using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinProductInfo;

namespace {

const QString kStartBank1 = QStringLiteral("/ConsoleSetup/FaderBank:0/Bank:1/SelectedCH:0");
const QString kStartSelected = QStringLiteral("/ConsoleSetup/Common:0/SelectedCH:0");

std::atomic<unsigned int> g_corrections{0};

// Runs the correction on the device-control thread, as its start does.
void correctOnTheThread(Console& console)
{
    const unsigned int before = g_corrections.load();
    console.control.work = [&console] {
        (void)console.control.correctSelectedChannel();
        g_corrections.fetch_add(1);
    };
    TMS::AbstractMessage run;
    (void)run.initialize(TMS::MESSAGE_TYPE_USER, tavrintest::DeviceControlThread::kRun);
    ASSERT_EQ(0, run.sendWithWaiting("DeviceControl"));
    ASSERT_TRUE(tavrintest::waitUntil([&] { return g_corrections.load() > before; }));
    console.settle();
}

}  // namespace

TEST(StartSelectedChannel, AMissingBankChannelBecomesTheFirstOfTheBanksStrips)
{
    Console& console = Console::get();
    console.reset();
    TAVRIN::TavrinHUIFaderBankFirstChannel strips;
    TAVRIN::ITavrinFaderBankLayoutSource* before = TAVRIN::TavrinDefaultData::faderBankLayoutSource();
    TAVRIN::TavrinDefaultData::setFaderBankLayoutSource(&strips);
    const unsigned int extended = TavrinChInfo(TavrinChInfo::CHCAT_INPUT_EXT, 3, false).toData();
    struct Case {
        TavrinProductInfo::ProductType model;
        TavrinChInfo bank1;  // the first channel of the second input bank's strips, else input 1
    } cases[] = {{TavrinProductInfo::PRODUCT_ZQ4, TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 16, false)},
                 {TavrinProductInfo::PRODUCT_ZQRACK, TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 0, false)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Model scope(c.model);
        ASSERT_EQ(0u, console.set(kStartBank1, JVariant(extended)) & 0x80000000u);
        ASSERT_EQ(0u, console.set(kStartSelected, JVariant(extended)) & 0x80000000u);
        ASSERT_EQ(0u, console.set("/ConsoleSetup/Preference:0/FaderBank:0/MemorizeSel:0", JVariant(1u)) & 0x80000000u);
        ASSERT_EQ(0u, console.set("/ConsoleSetup/FaderBank:0/SelectedBank:0", JVariant(1u)) & 0x80000000u);
        console.settle();
        correctOnTheThread(console);
        EXPECT_EQ(c.bank1.toData(), console.get(kStartBank1).toUInt32());
        EXPECT_EQ(c.bank1.toData(), console.get(kStartSelected).toUInt32());
    }
    TAVRIN::TavrinDefaultData::setFaderBankLayoutSource(before);
    console.reset();
}

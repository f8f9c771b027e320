#include "ControlStack.h"

#include "zqtest/LogCapture.h"

namespace bcactrltest {
namespace {

using namespace BCA_CTRL;

TEST_F(ControlStackTest, PowerOnSequenceReachesRunningWithEveryRowAppliedOnce)
{
    bringUp();
    EXPECT_EQ(1u, local()->GetBk2ExecMode());
    EXPECT_EQ(1u, local()->GetBk2BrowseComp());
    EXPECT_EQ(0x0400221Au, local()->GetBcaCapabilityFlg());
    // The twenty switch and PHY rows, each once.
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Module->regWrites().size() >= 20; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(20u, m_Module->regWrites().size());
    EXPECT_EQ(1u, m_Module->count(1, 0x24)) << "one browsing of the own module";
    EXPECT_TRUE(m_Model->has(0x204)) << "device information forwarded";
    EXPECT_FALSE(m_Model->has(0x206)) << "exec mode never forwarded";
}

}  // namespace
}  // namespace bcactrltest

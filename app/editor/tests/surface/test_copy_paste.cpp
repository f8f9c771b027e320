// Channel copy and paste through the buffer the editor's hub makes: a
// channel pasted on another takes its settings.
#include "SurfaceTestSupport.h"
#include "TavrinCore/TavrinCopyBuffer.h"

using namespace surfacetest;
using TAVRIN::TavrinCopyBuffer;

TEST(ChannelCopy, TheHubsBufferCarriesAChannelOntoAnother)
{
    Model zq8(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    Surface& s = Surface::get();
    const char* const kLevel = "InputChannel/Fader/Level";
    const char* const kThreshold = "InputChannel/Comp/Bank/Compressor/Threshold";
    // Source and target start with different levels, -1000 and -3000, so the level read back at
    // the end can only match if the paste wrote it.
    ASSERT_EQ(0u, s.set("Mixing", kLevel, {0}, JVariant(-1000)) & 0x80000000u);
    ASSERT_EQ(0u, s.set("Mixing", kThreshold, {0}, JVariant(-2500)) & 0x80000000u);
    ASSERT_EQ(0u, s.set("Mixing", kLevel, {1}, JVariant(-3000)) & 0x80000000u);
    EXPECT_EQ(0u, TavrinCopyBuffer::copyCH(TavrinCopyBuffer::COPY_CH, ch(3, 0)));
    EXPECT_TRUE(TavrinCopyBuffer::canPasteCh(ch(3, 1)));
    // Only bit 31 counts as failure here, while the copy above must return exactly 0.
    EXPECT_EQ(0u, TavrinCopyBuffer::pasteCH(ch(3, 1)) & 0x80000000u);
    EXPECT_EQ(-1000, s.get("Mixing", kLevel, {1}).toInt32());
    // The threshold lies deep in the compressor's bank, which shows that the paste carries nested
    // settings as well as the fader.
    EXPECT_EQ(-2500, s.get("Mixing", kThreshold, {1}).toInt32());
    (void)TavrinCopyBuffer::clear();
}

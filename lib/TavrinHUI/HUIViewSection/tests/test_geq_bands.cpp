// The GEQ band model: band descriptions and one bus's collection.
#include "TavrinHUI/HUIViewSection/TavrinGEQBandInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TAVRIN::GEQBandChannel;
using TAVRIN::TavrinGEQBandCollection;
using TAVRIN::TavrinGEQBandInfo;

// The cast checks nothing, which lets the tests pass values the setters must refuse, such as 11.
GEQBandChannel channel(int value) { return static_cast<GEQBandChannel>(value); }

TEST(GEQBandInfo, RangesTextsAndFailedSettersLeaveTheBand)
{
    TavrinGEQBandInfo top(channel(3), 30, 0);
    // Band ids run from 0 to 30. The text changes to the form with k for the higher bands, as in
    // 1.00k for band 17.
    EXPECT_STREQ("20.0k", top.getBandString());
    EXPECT_STREQ("20.0", TavrinGEQBandInfo(channel(1), 0, 0).getBandString());
    EXPECT_STREQ("1.00k", TavrinGEQBandInfo(channel(1), 17, 0).getBandString());

    // An invalid argument leaves an all-zero band, silently.
    testing::internal::CaptureStdout();
    // Id 31 is one past the last. The constructor cannot return an error, so a caller has to
    // compare with a default band or look for the null text.
    const TavrinGEQBandInfo refused(channel(3), 31, 0);
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ(TavrinGEQBandInfo(), refused);
    EXPECT_EQ(nullptr, refused.getBandString());

    // Both limits are included: 1500 is taken, while 1501 is refused and the band keeps its 100.
    const struct {
        int gain;
        bool valid;
    } gains[] = {{-1500, true}, {1500, true}, {-1501, false}, {1501, false}, {0, true}};
    for (const auto& g : gains) {
        TavrinGEQBandInfo band(channel(2), 4, 100);
        testing::internal::CaptureStdout();
        // The parameter is unsigned, so a negative gain arrives wrapped and is read back as
        // signed. That is why the message shows -1501 and not a huge number.
        const unsigned int result = band.setGain(static_cast<unsigned int>(g.gain));
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(g.valid ? 0u : 0x80000000u, result) << g.gain;
        EXPECT_EQ(g.valid ? g.gain : 100, band.getGain()) << g.gain;
        EXPECT_EQ(g.valid ? "" : "[E] TavrinGEQBandInfo::setGain() - invalid gain [" + std::to_string(g.gain) + "]\n",
                  printed);
    }
    TavrinGEQBandInfo band(channel(2), 4, 100);
    testing::internal::CaptureStdout();
    EXPECT_EQ(0x80000000u, band.set(channel(11), 4, 0));
    EXPECT_EQ(0x80000000u, band.setBandID(31));
    EXPECT_EQ("[E] TavrinGEQBandInfo::set() - fail to set [11:4:0]\n"
              "[E] TavrinGEQBandInfo::setBandID() - invalid bandID [31]\n",
              testing::internal::GetCapturedStdout());
    // Neither failure changed a field, not even those whose new values were valid, such as the
    // gain of 0 passed with channel 11.
    EXPECT_EQ(TavrinGEQBandInfo(channel(2), 4, 100), band);

    std::string type;
    const TavrinGEQBandInfo placeholder;
    // Channel 0 is neither kind, so code that tests only one of the two must not take the other
    // for granted.
    EXPECT_FALSE(placeholder.isMix());
    EXPECT_FALSE(placeholder.isStereo());
    (void)placeholder.toChannelTypeString(type);
    EXPECT_EQ("", type);
    (void)TavrinGEQBandInfo(channel(8), 0, 0).toChannelTypeString(type);
    EXPECT_EQ("Mix", type);
    (void)TavrinGEQBandInfo(channel(10), 0, 0).toChannelTypeString(type);
    EXPECT_EQ("Stereo", type);
}

TEST(GEQBandCollection, LookupsByBandIdAndAFailedAddKeepsTheBandThere)
{
    // The size is a number of slots, so the ids 0 to 30 fit and 31 is refused.
    TavrinGEQBandCollection bus(31);
    TavrinGEQBandInfo first(channel(10), 0, 10);
    TavrinGEQBandInfo second(channel(10), 0, 20);
    TavrinGEQBandInfo top(channel(10), 30, -5);
    testing::internal::CaptureStdout();
    GEQBandChannel found = channel(5);
    EXPECT_EQ(0x80000000u, bus.getChannel(found));
    // A failed call overwrites the argument with channel 0, so the earlier 5 does not survive.
    EXPECT_EQ(channel(0), found);
    EXPECT_EQ(0u, bus.addBandInfo(30, &top));
    // The bus takes its channel from band 0 alone; band 30 is present but is not asked.
    EXPECT_EQ(0x80000000u, bus.getChannel(found));  // no band 0
    EXPECT_EQ(0u, bus.addBandInfo(0, &first));
    EXPECT_EQ(0x80000000u, bus.addBandInfo(0, &second));
    EXPECT_EQ(0x80000000u, bus.addBandInfo(31, &second));
    EXPECT_EQ(0x80000000u, bus.addBandInfo(1, nullptr));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, printed.find("already exist the bandInfo of same bandID"));
    EXPECT_NE(std::string::npos, printed.find("addBandInfo() - invalid bandID [31]"));
    // The second band did not replace the first. To change a slot, delete its band before adding
    // another.
    EXPECT_EQ(&first, bus.getBandInfo(0));

    EXPECT_EQ(0u, bus.getChannel(found));
    EXPECT_EQ(channel(10), found);
    int gain = 7;
    EXPECT_EQ(0u, bus.getGain(0, gain));
    EXPECT_EQ(10, gain);
    const char* text = nullptr;
    EXPECT_EQ(0u, bus.getBandFrquencyString(30, text));
    EXPECT_STREQ("20.0k", text);

    testing::internal::CaptureStdout();
    EXPECT_EQ(0x80000000u, bus.getGain(5, gain));
    // Failed lookups reset their output: the gain goes from 10 to 0 and the text below to null, so
    // a caller cannot go on using the previous answer.
    EXPECT_EQ(0, gain);
    EXPECT_EQ(0x80000000u, bus.getBandFrquencyString(31, text));
    EXPECT_EQ(nullptr, text);
    EXPECT_EQ(nullptr, bus.getBandInfo(31));
    EXPECT_EQ(0x80000000u, bus.deleteBandInfo(31));
    // Id 4 is in range but its slot is empty, which gives another message than the id 31 that lies
    // outside.
    EXPECT_EQ(0x80000000u, bus.deleteBandInfo(4));
    EXPECT_EQ("[E] TavrinGEQBandCollection::getGain() - no specified band info [5]\n"
              "[E] TavrinGEQBandCollection::getBandFrquencyString() - invalid bandID [31]\n"
              "[E] TavrinGEQBandCollection::getBandInfo() - invalid bandID [31]\n"
              "[E] TavrinGEQBandCollection::deleteBandInfo() - invalid bandID [31]\n"
              "[E] TavrinGEQBandCollection::deleteBandInfo() - no band info to delete [4]\n",
              testing::internal::GetCapturedStdout());

    EXPECT_EQ(0u, bus.deleteBandInfo(30));
    // Deleting only empties the slot. The caller keeps ownership and must keep each band alive
    // while the collection holds its pointer.
    EXPECT_EQ(-5, top.getGain());  // not owned: still alive
    EXPECT_EQ(0u, bus.deleteAllBandInfo());
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, bus.getBandInfo(0));
    (void)testing::internal::GetCapturedStdout();

    // A default collection has no slots at all, so even id 0 is refused.
    TavrinGEQBandCollection empty;
    testing::internal::CaptureStdout();
    EXPECT_EQ(0x80000000u, empty.addBandInfo(0, &first));
    (void)testing::internal::GetCapturedStdout();
}

}  // namespace

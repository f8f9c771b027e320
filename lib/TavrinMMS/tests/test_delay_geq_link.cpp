// L/R-linked delays and graphic EQs of stereo pairs on the real Mixing tree.
#include "LinkTestConsole.h"

namespace {

using linktest::Console;

TEST(DelayLink, LinkedDelaysKeepTheirDifference)
{
    Console c;
    c.mix("StInChannel/Delay/Time", {2}, 10000);
    c.mix("StInChannel/Delay/Time", {3}, 25000);
    c.mix("StInChannel/Delay/On", {2}, 1);
    c.mix("StInChannel/Delay/LRLink", {2}, 1);
    EXPECT_EQ(-15000, c.mixGet("StInChannel/Delay/TimeOffset", {2}));
    EXPECT_EQ(15000, c.mixGet("StInChannel/Delay/TimeOffset", {3}));
    EXPECT_EQ(1, c.mixGet("StInChannel/Delay/LRLink", {3}));
    EXPECT_EQ(1, c.mixGet("StInChannel/Delay/On", {3}));
    c.mix("StInChannel/Delay/Time", {2}, 40000);
    EXPECT_EQ(55000, c.mixGet("StInChannel/Delay/Time", {3}));
    c.mix("StInChannel/Delay/On", {3}, 0);
    EXPECT_EQ(0, c.mixGet("StInChannel/Delay/On", {2}));

    c.mix("StInChannel/Delay/LRLink", {2}, 0);
    EXPECT_EQ(0, c.mixGet("StInChannel/Delay/TimeOffset", {2}));
    EXPECT_EQ(0, c.mixGet("StInChannel/Delay/LRLink", {3}));
    c.mix("StInChannel/Delay/Time", {2}, 20000);
    EXPECT_EQ(55000, c.mixGet("StInChannel/Delay/Time", {3}));

    // A matrix pair's time follows only while the pair is made; a new
    // Relation switches both links off.
    c.mix("Matrix/Delay/LRLink", {0}, 1);
    c.mix("Matrix/Delay/Time", {0}, 5000);
    EXPECT_EQ(0, c.mixGet("Matrix/Delay/Time", {1}));
    c.mix("Matrix/Signal/Relation", {0}, 128);
    EXPECT_EQ(0, c.mixGet("Matrix/Delay/LRLink", {0}));
    EXPECT_EQ(0, c.mixGet("Matrix/Delay/LRLink", {1}));
}

TEST(GEQLink, PairsCopyAndMirrorAndTwelveBandsAtMost)
{
    Console c;
    for (unsigned int b = 0; b < 3; ++b) c.mix("Mix/GEQ/Band/Gain", {5, 0, b}, 300);
    c.mix("Mix/GEQ/On", {5}, 1);
    c.mix("Mix/Signal/Relation", {5}, 1);
    EXPECT_EQ(1, c.mixGet("Mix/GEQ/LRLink", {4}));
    EXPECT_EQ(1, c.mixGet("Mix/GEQ/On", {4}));
    for (unsigned int b = 0; b < 3; ++b) EXPECT_EQ(300, c.mixGet("Mix/GEQ/Band/Gain", {4, 0, b}));

    for (unsigned int b = 3; b < 12; ++b) c.mix("Mix/GEQ/Band/Gain", {4, 0, b}, -200);
    EXPECT_EQ(-200, c.mixGet("Mix/GEQ/Band/Gain", {5, 0, 11}));
    // A thirteenth band off flat goes back; the partner stays flat there.
    const unsigned int result = c.mix("Mix/GEQ/Band/Gain", {4, 0, 20}, 500);
    EXPECT_EQ(0u, result & 0x80000000u);
    EXPECT_EQ(0, c.mixGet("Mix/GEQ/Band/Gain", {4, 0, 20}));
    EXPECT_EQ(0, c.mixGet("Mix/GEQ/Band/Gain", {5, 0, 20}));
    c.mix("Mix/GEQ/Band/Gain", {4, 0, 0}, 700);  // one of the twelve
    EXPECT_EQ(700, c.mixGet("Mix/GEQ/Band/Gain", {5, 0, 0}));

    c.mix("Mix/Signal/Relation", {5}, 0);
    EXPECT_EQ(0, c.mixGet("Mix/GEQ/LRLink", {4}));

    // The stereo bus has no Relation: its L/R link makes and breaks the pair.
    c.mix("Stereo/GEQ/LRLink", {0}, 0);
    EXPECT_EQ(0, c.mixGet("Stereo/GEQ/LRLink", {1}));
    c.mix("Stereo/GEQ/Band/Gain", {0, 0, 4}, 100);
    EXPECT_EQ(0, c.mixGet("Stereo/GEQ/Band/Gain", {1, 0, 4}));
    c.mix("Stereo/GEQ/LRLink", {1}, 1);
    EXPECT_EQ(1, c.mixGet("Stereo/GEQ/LRLink", {0}));
    EXPECT_EQ(0, c.mixGet("Stereo/GEQ/Band/Gain", {0, 0, 4}));  // copied from the written half
}

}  // namespace

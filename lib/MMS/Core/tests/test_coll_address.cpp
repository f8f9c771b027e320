// Collections: text, fast, scalar and parameter-index addresses on the
// example tree (top: A, B, K[3] { C }).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CollTestTree.h"

using namespace MMS;
using colltest::TestTree;

namespace {

// SetUp gives each test its own tree, so the node numbers stay fixed: A is 0, B is 1, K is 2, and
// C is 0 inside K. B has two channels and K three elements, and this separates the numberings
// tested here: text and scalar addresses ignore both, parameter indices count both.
class CollAddress : public ::testing::Test {
protected:
    void SetUp() override { colltest::buildExampleTree(tree); }
    TestTree tree;
};

struct TextCase {
    const char* text;
    unsigned int length;  // 0xFFFF: strlen
    unsigned int result;
    std::vector<unsigned int> nodes;
};

TEST_F(CollAddress, TextToFast)
{
    // Empty names between or behind separators are skipped, so "K//C" and "A//" resolve, while a
    // leading separator fails. "B\0junk" is passed with length 7, which counts the embedded zero
    // and the closing one, yet the name ends at B.
    const TextCase cases[] = {
        {"", 0, 0, {}},
        {"K", 0xFFFF, 0, {2}},
        {"K/", 0xFFFF, 0, {2}},
        {"K/C", 0xFFFF, 0, {2, 0}},
        {"K//C", 0xFFFF, 0, {2, 0}},
        {"K/C/more/names", 0xFFFF, 0x80000006u, {}},  // a parameter has no children
        {"A/whatever", 0xFFFF, 0x80000006u, {}},
        {"A//", 0xFFFF, 0, {0}},
        {"K/C", 1, 0, {2}},                  // the length ends the text
        {"B\0junk", 7, 0, {1}},              // so does an earlier terminator
        {"Kx", 0xFFFF, 0x80000006u, {}},
        {"/K", 0xFFFF, 0x80000006u, {}},      // an empty name is no child
        {"C", 0xFFFF, 0x80000006u, {}},       // names are looked up level by level
    };
    for (const TextCase& c : cases) {
        const unsigned int length = (c.length == 0xFFFF) ? static_cast<unsigned int>(std::strlen(c.text)) : c.length;
        // No node here has index 9, so an entry that the conversion did not write shows up in the
        // comparison.
        unsigned int nodes[5] = {9, 9, 9, 9, 9};
        unsigned int depth = 0;
        const unsigned int result = tree.top()->cnvStrToFastAddr(nodes, &depth, 5, c.text, length);
        EXPECT_EQ(result, c.result) << c.text;
        if (result == 0) {
            // This has to stop the test: with a wrong depth the loop would compare entries that
            // were not written.
            ASSERT_EQ(depth, c.nodes.size()) << c.text;
            for (size_t i = 0; i < c.nodes.size(); ++i) {
                EXPECT_EQ(nodes[i], c.nodes[i]) << c.text;
            }
        }
    }
    unsigned int nodes[5];
    unsigned int depth = 0;
    // "K/C" needs two entries and the capacity is 1. A missing output array gives the same code.
    EXPECT_EQ(tree.top()->cnvStrToFastAddr(nodes, &depth, 1, "K/C", 3), 0x80000002u);
    EXPECT_EQ(tree.top()->cnvStrToFastAddr(nullptr, &depth, 5, "K", 1), 0x80000002u);
}

TEST_F(CollAddress, FastToTextAndItsSize)
{
    const unsigned int nodes[] = {2, 0};
    const T_FAST_ADDRESS kc(nodes, nullptr, 2);
    char text[64];
    std::memset(text, 0, sizeof(text));
    // The last argument 1 puts the top's own name in front as "/Top". With 0 the text starts at
    // the first child without a leading separator, the form that cnvStrToFastAddr accepts.
    ASSERT_EQ(tree.top()->cnvFastToStrAddr(text, sizeof(text), &kc, 0, 1), 0u);
    EXPECT_STREQ(text, "/Top/K/C");
    std::memset(text, 0, sizeof(text));
    ASSERT_EQ(tree.top()->cnvFastToStrAddr(text, sizeof(text), &kc, 0, 0), 0u);
    EXPECT_STREQ(text, "K/C");
    std::memset(text, 0, sizeof(text));
    // Depth 0 names the top itself, whatever the node array holds.
    const T_FAST_ADDRESS topOnly(nodes, nullptr, 0);
    ASSERT_EQ(tree.top()->cnvFastToStrAddr(text, sizeof(text), &topOnly, 0, 1), 0u);
    EXPECT_STREQ(text, "/Top");

    // Exactly the reported size fits; one byte less does not.
    unsigned int count = 0;
    ASSERT_EQ(tree.top()->getStrAddrSize(&count, &kc, 0, 1), 0u);
    // The reported size leaves out the terminator: 8 for "/Top/K/C", whose sizeof is 9.
    EXPECT_EQ(count + 1, sizeof("/Top/K/C"));
    std::vector<char> exact(count + 1, 'x');
    std::memset(exact.data(), 0, exact.size());
    EXPECT_EQ(tree.top()->cnvFastToStrAddr(exact.data(), count + 1, &kc, 0, 1), 0u);
    EXPECT_STREQ(exact.data(), "/Top/K/C");
    std::vector<char> shorter(count, 0);
    EXPECT_EQ(tree.top()->cnvFastToStrAddr(shorter.data(), count, &kc, 0, 1), 0x80000002u);

    // Levels after a parameter name no node: no text and no size.
    const unsigned int past[] = {0, 1};
    const T_FAST_ADDRESS afterParam(past, nullptr, 2);
    std::memset(text, 0, sizeof(text));
    EXPECT_EQ(tree.top()->cnvFastToStrAddr(text, sizeof(text), &afterParam, 0, 0), 0x80000006u);
    EXPECT_EQ(tree.top()->getStrAddrSize(&count, &afterParam, 0, 0), 0x80000006u);
}

TEST_F(CollAddress, ScalarAddresses)
{
    struct Case {
        std::vector<unsigned int> nodes;
        // One number per node, with the top at 0. K's three elements share 3 and C has 4, so
        // channels play no part.
        unsigned int scalar;
    } cases[] = {{{}, 0}, {{0}, 1}, {{1}, 2}, {{2}, 3}, {{2, 0}, 4}};
    for (const Case& c : cases) {
        const T_FAST_ADDRESS address(c.nodes.data(), nullptr, static_cast<unsigned int>(c.nodes.size()));
        unsigned int scalar = 99;
        ASSERT_EQ(tree.top()->cnvFastToScalarAddr(&scalar, 0, &address, 0), 0u);
        EXPECT_EQ(scalar, c.scalar);
        unsigned int nodes[5] = {9, 9, 9, 9, 9};
        // Starts at 99 so that the depth of 0 expected for the top must have been written.
        unsigned int depth = 99;
        ASSERT_EQ(tree.top()->cnvScalarToFastAddr(nodes, &depth, 5, c.scalar, 0), 0u);
        ASSERT_EQ(depth, c.nodes.size());
        for (size_t i = 0; i < c.nodes.size(); ++i) {
            EXPECT_EQ(nodes[i], c.nodes[i]);
        }
    }
    unsigned int nodes[5];
    unsigned int depth = 0;
    // The numbers run from 0 to 4, so 5 is the first one past the end. The next call fails with
    // another code because node 4 lies two levels deep and the array holds one entry.
    EXPECT_EQ(tree.top()->cnvScalarToFastAddr(nodes, &depth, 5, 5, 0), 0x80000007u);
    EXPECT_EQ(tree.top()->cnvScalarToFastAddr(nodes, &depth, 1, 4, 0), 0x80000002u);
}

TEST_F(CollAddress, ParameterIndices)
{
    struct Case {
        unsigned int index;
        std::vector<unsigned int> nodes;
        // One entry per level: the element for a collection, the channel for the parameter. For
        // index 4, A takes one index and B two, which leaves 4 - 3 = 1, so K[1] and channel 0 of
        // C.
        std::vector<unsigned int> channels;
    } cases[] = {
        {0, {0}, {0}}, {1, {1}, {0}}, {2, {1}, {1}}, {3, {2, 0}, {0, 0}}, {4, {2, 0}, {1, 0}}, {5, {2, 0}, {2, 0}},
    };
    for (const Case& c : cases) {
        unsigned int nodes[5] = {9, 9, 9, 9, 9};
        unsigned int channels[5] = {9, 9, 9, 9, 9};
        unsigned int depth = 0;
        ASSERT_EQ(tree.top()->cnvPrmIndexToFastAddr(nodes, channels, &depth, 5, c.index, 0), 0u) << c.index;
        ASSERT_EQ(depth, c.nodes.size());
        for (size_t i = 0; i < c.nodes.size(); ++i) {
            EXPECT_EQ(nodes[i], c.nodes[i]) << c.index;
            EXPECT_EQ(channels[i], c.channels[i]) << c.index;
        }
    }
    unsigned int nodes[5];
    unsigned int channels[5];
    unsigned int depth = 0;
    EXPECT_EQ(tree.top()->cnvPrmIndexToFastAddr(nodes, channels, &depth, 5, 6, 0), 0x80000007u);

    TestTree empty;
    // Two elements without a parameter add no index, so even 0 is out of range.
    empty.addColl({}, "E", 2);
    empty.build();
    EXPECT_EQ(empty.top()->cnvPrmIndexToFastAddr(nodes, channels, &depth, 5, 0, 0), 0x80000007u);
}

}  // namespace

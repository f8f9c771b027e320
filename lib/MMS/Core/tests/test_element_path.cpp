// A fast address leads where the root's current tree says: after the root
// is rebuilt under the same name, when two roots share the address, and
// when a set checker reads other elements in the middle of a set.
#include <gtest/gtest.h>

#include <cstring>

#include "MMS/Core/Field.h"
#include "MMS/Core/ISetChecker.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"

namespace {

// Root `name`: collection "In" of 4 elements holding the given parameters,
// in order: an int16 with maximum 100 ("A") and, when asked first, a uint8
// with maximum 10 ("B").
void buildRoot(MMS::Field& field, const char* name, bool bFirst)
{
    unsigned int index = 0;
    unsigned int top[] = {0}, in[] = {0};
    ASSERT_EQ(0u, field.createRoot(name, name, 2, 2, 0));
    ASSERT_EQ(0u, field.addCollectionFast(&index, name, top, 0, "In", 4));
    JVariant maxA(100), maxB(10u);
    if (bFirst) {
        ASSERT_EQ(0u, field.addPrmFast(&index, name, in, 1, "B", 1, MMS::MMS_TYPE_UINT8, nullptr, &maxB, nullptr,
                                       nullptr, nullptr, nullptr, 0, 0, 0));
    }
    ASSERT_EQ(0u, field.addPrmFast(&index, name, in, 1, "A", 1, MMS::MMS_TYPE_INT16, nullptr, &maxA, nullptr, nullptr,
                                   nullptr, nullptr, 0, 0, 0));
}

unsigned int set(MMS::Field& field, const char* root, unsigned int node, int value)
{
    const unsigned int nodes[2] = {0, node};
    const unsigned int channels[2] = {2, 0};
    return field.setPrmFast(JVariant(value), root, nodes, channels, 2, 0, 0, 0, 1, nullptr);
}

int get(MMS::Field& field, const char* root, unsigned int node, unsigned int* result = nullptr)
{
    const unsigned int nodes[2] = {0, node};
    const unsigned int channels[2] = {2, 0};
    JVariant value;
    const unsigned int r = field.getPrmFast(&value, nullptr, root, nodes, channels, 2, 1, 2);
    if (result != nullptr) *result = r;
    return value.toInt32();
}

}  // namespace

TEST(ElementPath, AddressFollowsTheRebuiltTree)
{
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(0u, field.startBuild());
    buildRoot(field, "R", false);
    ASSERT_EQ(0u, field.finishBuild(0));
    ASSERT_EQ(0u, field.subscribe(0, 2, 1, false));
    EXPECT_EQ(MMS::MMS_R_CHANGED, set(field, "R", 0, 50));
    EXPECT_EQ(50, get(field, "R", 0));

    // Rebuilt with "B" in front: node 0 is now the uint8 with maximum 10.
    // (destroying a root ends the build.)
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.destroyRoot("R"));
    ASSERT_EQ(0u, field.startBuild());
    buildRoot(field, "R", true);
    ASSERT_EQ(0u, field.finishBuild(0));
    EXPECT_EQ(MMS::MMS_R_CHANGED | MMS::MMS_R_ADJUSTED, set(field, "R", 0, 50));
    EXPECT_EQ(10, get(field, "R", 0));
    EXPECT_EQ(0, get(field, "R", 1));
    // The element of the old tree is gone: node 2 names nothing.
    unsigned int result = 0;
    (void)get(field, "R", 2, &result);
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, result);
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, set(field, "R", 2, 1));
}

TEST(ElementPath, TwoRootsKeepTheirOwnElements)
{
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(0u, field.startBuild());
    buildRoot(field, "P", false);
    buildRoot(field, "Q", true);
    ASSERT_EQ(0u, field.finishBuild(0));
    ASSERT_EQ(0u, field.subscribe(0, 2, 1, false));
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(MMS::MMS_R_CHANGED, set(field, "P", 0, 60 + round));
        EXPECT_EQ(MMS::MMS_R_CHANGED, set(field, "Q", 0, 5));
        EXPECT_EQ(MMS::MMS_R_CHANGED | MMS::MMS_R_ADJUSTED, set(field, "Q", 0, 60 + round));
        EXPECT_EQ(60 + round, get(field, "P", 0));
        EXPECT_EQ(10, get(field, "Q", 0));
    }
}

namespace {

// Reads another element of the same root while a set asks it; lets every
// write through.
class ReadingChecker : public MMS::ISetChecker {
public:
    ReadingChecker(MMS::Field* field, const unsigned int* nodes, const unsigned int* channels)
        : m_field(field), m_nodes(nodes), m_channels(channels)
    {
    }
    bool check(unsigned char, unsigned char) const override
    {
        JVariant value;
        reads += (m_field->getPrmFast(&value, nullptr, "R", m_nodes, m_channels, 2, 0, 2) & 0x80000000u) == 0;
        return false;
    }
    mutable int reads = 0;

private:
    MMS::Field* m_field;
    const unsigned int* m_nodes;
    const unsigned int* m_channels;
};

}  // namespace

TEST(ElementPath, ReadsInsideASetLeaveItsMarksInPlace)
{
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    unsigned int index = 0;
    unsigned int top[] = {0}, in[] = {0};
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.createRoot("R", "R", 2, 3, 0));
    ASSERT_EQ(0u, field.addCollectionFast(&index, "R", top, 0, "In", 16));
    for (const char* name : {"A", "B", "C"}) {
        ASSERT_EQ(0u, field.addPrmFast(&index, "R", in, 1, name, 1, MMS::MMS_TYPE_INT16, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, 0, 0, 0));
    }
    ASSERT_EQ(0u, field.finishBuild(0));
    ASSERT_EQ(0u, field.subscribe(0, 2, 1, false));

    // Many pairs of written and read elements, so that some of them share
    // a place in the thread's memory of paths.
    for (unsigned int w = 0; w < 16; ++w) {
        for (unsigned int r = 0; r < 16; ++r) {
            const unsigned int writeNodes[2] = {0, 0}, writeChannels[2] = {w, 0};
            const unsigned int readNodes[2] = {0, 2}, readChannels[2] = {r, 0};
            ReadingChecker checker(&field, readNodes, readChannels);
            JVariant value;
            ASSERT_EQ(MMS::MMS_R_CHANGED, field.setPrmFast(JVariant(static_cast<int>(1 + w * 16 + r)), "R", writeNodes,
                                                           writeChannels, 2, 1, 0, 0, 1, &checker));
            EXPECT_EQ(1, checker.reads);
            // The written element carries the mark; the read one none.
            EXPECT_EQ(0u, field.getPrmFast(&value, nullptr, "R", readNodes, readChannels, 2, 1, 2));
            EXPECT_EQ(MMS::MMS_R_CHANGED, field.getPrmFast(&value, nullptr, "R", writeNodes, writeChannels, 2, 1, 2));
            EXPECT_EQ(static_cast<int>(1 + w * 16 + r), value.toInt32());
        }
    }
}

// A known path holds the place of its element: in arrays of every kind, each
// element written twice (the second time through the path memory) reads
// back in its own place, and the same parameter in other channels stays
// as it was.
TEST(ElementPath, ArrayElementsKeepTheirPlaces)
{
    struct Case {
        unsigned int type;
        JVariant values[4];
    };
    const Case cases[] = {
        {MMS::MMS_TYPE_BIT, {JVariant(1u), JVariant(0u), JVariant(1u), JVariant(1u)}},
        {MMS::MMS_TYPE_INT8, {JVariant(-3), JVariant(7), JVariant(-1), JVariant(5)}},
        {MMS::MMS_TYPE_UINT16, {JVariant(300u), JVariant(2u), JVariant(65535u), JVariant(9u)}},
        {MMS::MMS_TYPE_INT32, {JVariant(-70000), JVariant(1), JVariant(70000), JVariant(-2)}},
        {MMS::MMS_TYPE_FLOAT, {JVariant(1.5f), JVariant(-2.25f), JVariant(8.0f), JVariant(0.5f)}},
        {MMS::MMS_TYPE_STRING, {JVariant("ab", 4), JVariant("cdef", 4), JVariant("", 4), JVariant("g", 4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
        unsigned int index = 0;
        unsigned int top[] = {0}, in[] = {0};
        JVariant size(4u);
        ASSERT_EQ(0u, field.startBuild());
        ASSERT_EQ(0u, field.createRoot("R", "R", 2, 2, 0));
        ASSERT_EQ(0u, field.addCollectionFast(&index, "R", top, 0, "In", 3));
        ASSERT_EQ(0u, field.addPrmFast(&index, "R", in, 1, "Lead", 1, MMS::MMS_TYPE_UINT8, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, 0, 0, 0));
        ASSERT_EQ(0u, field.addPrmFast(&index, "R", in, 1, "P", 4, c.type, nullptr,
                                       c.type == MMS::MMS_TYPE_STRING ? &size : nullptr, nullptr, nullptr, nullptr,
                                       nullptr, 0, 0, 0));
        ASSERT_EQ(0u, field.finishBuild(0));
        const unsigned int nodes[2] = {0, 1};
        const auto read = [&](unsigned int ch, unsigned int e) {
            const unsigned int channels[2] = {ch, e};
            JVariant value;
            EXPECT_EQ(0u, field.getPrmFast(&value, nullptr, "R", nodes, channels, 2, 0, 1));
            return value;
        };
        const JVariant before = read(0, 0);
        for (int round = 0; round < 2; ++round) {
            for (unsigned int e = 0; e < 4; ++e) {
                const unsigned int channels[2] = {1, e};
                EXPECT_FALSE(MMS::mmsFailed(field.setPrmFast(c.values[e], "R", nodes, channels, 2, 0, 0, 0, 1, nullptr)));
            }
        }
        for (unsigned int e = 0; e < 4; ++e) {
            EXPECT_TRUE(read(1, e) == c.values[e]) << e;
            EXPECT_TRUE(read(0, e) == before) << e;
            EXPECT_TRUE(read(2, e) == before) << e;
        }
    }
}

// A set through a known path marks the element and every collection element
// above it, however many bytes those marks fall into, and nothing in the
// other branches.
TEST(ElementPath, DeepPathsMarkEveryLevel)
{
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    unsigned int index = 0;
    const unsigned int nodes[5] = {0, 0, 0, 0, 0};
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.createRoot("R", "R", 5, 1, 0));
    const char* names[4] = {"A", "B", "C", "D"};
    for (unsigned int level = 0; level < 4; ++level) {
        ASSERT_EQ(0u, field.addCollectionFast(&index, "R", nodes, level, names[level], 8));
    }
    ASSERT_EQ(0u, field.addPrmFast(&index, "R", nodes, 4, "P", 1, MMS::MMS_TYPE_INT16, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, 0, 0, 0));
    ASSERT_EQ(0u, field.finishBuild(0));
    ASSERT_EQ(0u, field.subscribe(0, 2, 1, false));

    const unsigned int written[5] = {7, 1, 6, 3, 0};
    const unsigned int other[5] = {7, 1, 6, 2, 0};
    for (int value : {11, 12}) {  // the second set goes through the path memory
        ASSERT_EQ(MMS::MMS_R_CHANGED, field.setPrmFast(JVariant(value), "R", nodes, written, 5, 0, 0, 0, 1, nullptr));
        for (unsigned int depth = 1; depth <= 5; ++depth) {
            unsigned char changed = 0;
            ASSERT_FALSE(MMS::mmsFailed(field.isChangedFast(&changed, "R", nodes, written, depth, 0, 2)));
            EXPECT_EQ(1u, changed) << "depth " << depth;
        }
        unsigned char changed = 1;
        ASSERT_FALSE(MMS::mmsFailed(field.isChangedFast(&changed, "R", nodes, other, 4, 0, 2)));
        EXPECT_EQ(0u, changed);
        // Reading it clears the marks on the way up.
        JVariant read;
        EXPECT_EQ(MMS::MMS_R_CHANGED, field.getPrmFast(&read, nullptr, "R", nodes, written, 5, 1, 2));
        EXPECT_EQ(value, read.toInt32());
        ASSERT_FALSE(MMS::mmsFailed(field.isChangedFast(&changed, "R", nodes, written, 1, 0, 2)));
        EXPECT_EQ(0u, changed);
    }
}

// A text address means what the root's current tree says: after a rebuild
// with other names in front, per root, whatever follows its terminator, and
// a name that fails is not remembered as found.
TEST(ElementPath, TextAddressFollowsTheRebuiltTree)
{
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(0u, field.startBuild());
    buildRoot(field, "R", false);
    buildRoot(field, "S", true);
    ASSERT_EQ(0u, field.finishBuild(0));
    ASSERT_EQ(0u, field.subscribe(0, 2, 1, false));
    const unsigned int channels[2] = {2, 0};
    auto textGet = [&](const char* root, const char* text, unsigned int length, unsigned int* result) {
        JVariant value;
        *result = field.getPrm(&value, nullptr, root, text, length, channels, 2, 1, 2);
        return value.toInt32();
    };
    auto textSet = [&](const char* root, const char* text, int value) {
        return field.setPrm(JVariant(value), root, text, static_cast<unsigned int>(std::strlen(text)) + 1, channels,
                            2, 0, 0, 0, 1, nullptr);
    };
    unsigned int result = 0;
    EXPECT_EQ(MMS::MMS_R_CHANGED, textSet("R", "/R/In/A", 50));
    EXPECT_EQ(MMS::MMS_R_CHANGED, textSet("S", "/S/In/A", 60));
    EXPECT_EQ(MMS::MMS_R_CHANGED, textSet("S", "/S/In/B", 7));
    // The same relative text on two roots: each its own node.
    EXPECT_EQ(50, textGet("R", "In/A", 5, &result));
    EXPECT_EQ(60, textGet("S", "In/A", 5, &result));
    EXPECT_EQ(7, textGet("S", "In/B", 5, &result));
    // Bytes after the terminator change nothing; without one the length ends it.
    char buffer[16] = "In/A\0In/B";
    EXPECT_EQ(60, textGet("S", buffer, sizeof(buffer), &result));
    EXPECT_EQ(60, textGet("S", "In/Axyz", 4, &result));
    // A name that is not there stays not there, asked twice.
    for (int i = 0; i < 2; ++i) {
        (void)textGet("R", "In/B", 5, &result);
        EXPECT_EQ(MMS::MMS_E_NOTEXIST, result);
    }

    // Rebuilt with "B" in front: "In/A" is node 1 now, "In/B" exists.
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.destroyRoot("R"));
    ASSERT_EQ(0u, field.startBuild());
    buildRoot(field, "R", true);
    ASSERT_EQ(0u, field.finishBuild(0));
    EXPECT_EQ(MMS::MMS_R_CHANGED, textSet("R", "/R/In/A", 40));
    EXPECT_EQ(MMS::MMS_R_CHANGED, textSet("R", "/R/In/B", 3));
    EXPECT_EQ(40, textGet("R", "In/A", 5, &result));
    EXPECT_FALSE(MMS::mmsFailed(result));
    EXPECT_EQ(3, textGet("R", "In/B", 5, &result));
    EXPECT_FALSE(MMS::mmsFailed(result));
    EXPECT_EQ(40, get(field, "R", 1));
}

namespace {

// Root "M": collection "Ch" of 8 elements holding two int16 parameters and
// a collection "EQ" of 4 bands holding two more; `swapped` lists each pair
// the other way round.
void buildStrips(MMS::Field& field, bool swapped)
{
    unsigned int index = 0;
    unsigned int top[] = {0}, ch[] = {0}, eq[] = {0, 2};
    const char* chNames[2] = {"Level", "Pan"};
    const char* eqNames[2] = {"Freq", "Gain"};
    ASSERT_EQ(0u, field.createRoot("M", "M", 4, 8, 0));
    ASSERT_EQ(0u, field.addCollectionFast(&index, "M", top, 0, "Ch", 8));
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(0u, field.addPrmFast(&index, "M", ch, 1, chNames[swapped ? 1 - i : i], 1, MMS::MMS_TYPE_INT16,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0));
    }
    ASSERT_EQ(0u, field.addCollectionFast(&index, "M", ch, 1, "EQ", 4));
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(0u, field.addPrmFast(&index, "M", eq, 2, eqNames[swapped ? 1 - i : i], 1, MMS::MMS_TYPE_INT16,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0));
    }
}

}  // namespace

// Gets by text of many addresses in turn (more than the thread remembers,
// so that its memories of texts and of paths are overwritten on the way)
// each read their own element, on every round, after the root is rebuilt
// with its names in other places, and not at all once it is released.
TEST(ElementPath, TextGetsOfManyAddressesReadTheirOwnElements)
{
    // The text, its value base and its last node as built and swapped.
    struct Text {
        const char* text;
        int base;
        unsigned int node[2];
    };
    const Text texts[] = {{"Ch/Level", 100, {0, 1}},
                          {"/M/Ch/Pan", 200, {1, 0}},
                          {"Ch/EQ/Freq", 300, {0, 1}},
                          {"/M/Ch/EQ/Gain", 400, {1, 0}}};
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    // A channel parameter's own element is 0; an EQ parameter's is that of
    // its band. Each element's value tells which it is.
    auto at = [](unsigned int* channels, const Text& t, unsigned int strip, unsigned int band) {
        const bool eq = t.base >= 300;
        channels[0] = strip;
        channels[1] = eq ? band : 0;
        channels[2] = 0;
        return t.base + 10 * static_cast<int>(strip) + (eq ? static_cast<int>(band) : 0);
    };
    // Set by fast address, so that a text read finds only what the tree says.
    auto setAll = [&](int offset, bool swapped) {
        unsigned int channels[3];
        for (unsigned int strip = 0; strip < 8; ++strip) {
            for (unsigned int band = 0; band < 4; ++band) {
                for (const Text& t : texts) {
                    const int value = offset + at(channels, t, strip, band);
                    const bool eq = t.base >= 300;
                    const unsigned int nodes[3] = {0, eq ? 2u : t.node[swapped], t.node[swapped]};
                    ASSERT_FALSE(MMS::mmsFailed(field.setPrmFast(JVariant(value), "M", nodes, channels, eq ? 3 : 2,
                                                                 0, 0, 0, 1, nullptr)))
                        << t.text << " " << strip << " " << band;
                }
            }
        }
    };
    auto readAll = [&](int offset) {
        unsigned int channels[3];
        for (int round = 0; round < 3; ++round) {
            for (unsigned int band = 0; band < 4; ++band) {
                for (unsigned int strip = 0; strip < 8; ++strip) {
                    for (const Text& t : texts) {
                        const int expected = offset + at(channels, t, strip, band);
                        const unsigned int length = static_cast<unsigned int>(std::strlen(t.text)) + 1;
                        JVariant value;
                        const unsigned int result =
                            field.getPrm(&value, nullptr, "M", t.text, length, channels, 3, round & 1, 2);
                        ASSERT_FALSE(MMS::mmsFailed(result)) << t.text << " " << strip << " " << band;
                        EXPECT_EQ(expected, value.toInt32()) << t.text << " " << strip << " " << band;
                    }
                }
            }
        }
    };
    ASSERT_EQ(0u, field.startBuild());
    buildStrips(field, false);
    ASSERT_EQ(0u, field.finishBuild(0));
    ASSERT_EQ(0u, field.subscribe(0, 2, 1, false));
    setAll(0, false);
    readAll(0);

    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.destroyRoot("M"));
    ASSERT_EQ(0u, field.startBuild());
    buildStrips(field, true);
    ASSERT_EQ(0u, field.finishBuild(0));
    setAll(1000, true);
    readAll(1000);

    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.destroyRoot("M"));
    for (const Text& t : texts) {
        const unsigned int channels[3] = {0, 0, 0};
        JVariant value;
        EXPECT_TRUE(MMS::mmsFailed(field.getPrm(&value, nullptr, "M", t.text,
                                                static_cast<unsigned int>(std::strlen(t.text)) + 1, channels, 3, 0, 2)))
            << t.text;
    }
}

// Shared pieces of the link tests: a recording trigger and lock object, and a
// link field over a small tree with linkable parameters of every class.
#ifndef MMS_CORE_TESTS_LINKTESTSUPPORT_H
#define MMS_CORE_TESTS_LINKTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MMS/Core/Field.h"
#include "MMS/Core/IEventFlagTrigger.h"
#include "MMS/Core/LinkField.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"

#include "RecordingDoubles.h"

namespace linktest {

const unsigned int kEngine = 0xFFFFFFFFu;

struct TriggerCall {
    unsigned char own;
    unsigned int writer;
    std::vector<unsigned int> tasks;
};

using RecordingTrigger = mmstest::BasicRecordingTrigger<TriggerCall>;
using mmstest::RecordingMutex;

// A parameter element by node and channel indices.
struct Addr {
    std::vector<unsigned int> nodes;
    std::vector<unsigned int> channels;
    unsigned int depth() const { return static_cast<unsigned int>(nodes.size()); }
};

// The test tree "R" (top collection "Top"), node indices in brackets:
//   A [0], B [1]      int32   -100..100 step 1
//   S1 [2], S2 [3]    uint8   0..1 step 1 (toggle range)
//   F [4], G [5]      float   -10..10 step 0.5
//   C [6]             int32   0..50 step 1 (another range)
//   Str [7]           string
//   Ch [8] x4         collection: Lvl [0] int32 -100..100, On [1] uint8 0..1
// With extra set, a parameter "X" (int32 -100..100) stands first, so every
// other node index is one higher and the structure digest differs.
inline void addPrm(MMS::IField& field, const char* root, std::vector<unsigned int> parent, const char* name,
                   unsigned int arraySize, unsigned int type, JVariant* lo, JVariant* hi, JVariant* step)
{
    unsigned int index = 0;
    JVariant def = (type == MMS::MMS_TYPE_FLOAT) ? JVariant(0.0f) : JVariant(0);
    ASSERT_EQ(0u, field.addPrmFast(&index, root, parent.data(), static_cast<unsigned int>(parent.size()), name,
                                   arraySize, type, lo, hi, type == MMS::MMS_TYPE_STRING ? nullptr : &def, step,
                                   nullptr, nullptr, 0, 0, 0));
}

inline void buildTree(MMS::IField& field, const char* root = "R", bool extra = false)
{
    JVariant iLo(-100), iHi(100), iStep(1);
    JVariant sLo(0u), sHi(1u), sStep(1u);
    JVariant fLo(-10.0f), fHi(10.0f), fStep(0.5f);
    JVariant cLo(0), cHi(50), cStep(1);
    JVariant strSize(16u);
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.createRoot(root, "Top", 8, 24, 256));
    if (extra) addPrm(field, root, {}, "X", 1, MMS::MMS_TYPE_INT32, &iLo, &iHi, &iStep);
    addPrm(field, root, {}, "A", 1, MMS::MMS_TYPE_INT32, &iLo, &iHi, &iStep);
    addPrm(field, root, {}, "B", 1, MMS::MMS_TYPE_INT32, &iLo, &iHi, &iStep);
    addPrm(field, root, {}, "S1", 1, MMS::MMS_TYPE_UINT8, &sLo, &sHi, &sStep);
    addPrm(field, root, {}, "S2", 1, MMS::MMS_TYPE_UINT8, &sLo, &sHi, &sStep);
    addPrm(field, root, {}, "F", 1, MMS::MMS_TYPE_FLOAT, &fLo, &fHi, &fStep);
    addPrm(field, root, {}, "G", 1, MMS::MMS_TYPE_FLOAT, &fLo, &fHi, &fStep);
    addPrm(field, root, {}, "C", 1, MMS::MMS_TYPE_INT32, &cLo, &cHi, &cStep);
    addPrm(field, root, {}, "Str", 1, MMS::MMS_TYPE_STRING, nullptr, &strSize, nullptr);
    unsigned int index = 0;
    const unsigned int top[1] = {0};
    ASSERT_EQ(0u, field.addCollectionFast(&index, root, top, 0, "Ch", 4));
    addPrm(field, root, {index}, "Lvl", 1, MMS::MMS_TYPE_INT32, &iLo, &iHi, &iStep);
    addPrm(field, root, {index}, "On", 1, MMS::MMS_TYPE_UINT8, &sLo, &sHi, &sStep);
}

// Addresses in the tree (shift 1 with the extra parameter).
inline Addr at(unsigned int node, unsigned int shift = 0) { return {{node + shift}, {0}}; }
inline Addr A(unsigned int s = 0) { return at(0, s); }
inline Addr B(unsigned int s = 0) { return at(1, s); }
inline Addr S1(unsigned int s = 0) { return at(2, s); }
inline Addr S2(unsigned int s = 0) { return at(3, s); }
inline Addr F(unsigned int s = 0) { return at(4, s); }
inline Addr G(unsigned int s = 0) { return at(5, s); }
inline Addr C(unsigned int s = 0) { return at(6, s); }
inline Addr Str(unsigned int s = 0) { return at(7, s); }
inline Addr Lvl(unsigned int ch, unsigned int s = 0) { return {{8 + s, 0}, {ch, 0}}; }

// A link field over the test tree, built and ready.
class LinkFieldTest : public ::testing::Test {
protected:
    void SetUp() override { build(field); }

    void build(MMS::LinkField& f, const char* root = "R", bool extra = false)
    {
        buildTree(f, root, extra);
        ASSERT_EQ(0u, f.finishBuild(0));
    }

    unsigned int open(MMS::LinkField& f)
    {
        unsigned int handle = 0;
        EXPECT_EQ(0u, f.linkHndlOpen(&handle));
        return handle;
    }

    // A link with the given members, made under a handle that is closed again.
    unsigned int makeLink(MMS::LinkField& f, std::vector<Addr> members, const char* root = "R")
    {
        const unsigned int handle = open(f);
        unsigned int id = 0;
        EXPECT_EQ(0u, f.createLink(&id, root, handle, 0, 1));
        for (const Addr& m : members) {
            EXPECT_EQ(0u, f.addLinkPrm(root, id, m.nodes.data(), m.channels.data(), m.depth(), handle, 0, 1));
        }
        EXPECT_EQ(0u, f.linkHndlClose(handle));
        return id;
    }

    unsigned int set(MMS::LinkField& f, const Addr& a, const JVariant& v, unsigned int task = 1,
                     const char* root = "R")
    {
        return f.setPrmFast(v, root, a.nodes.data(), a.channels.data(), a.depth(), 0, 0, 0, task, nullptr);
    }

    int geti(MMS::LinkField& f, const Addr& a, const char* root = "R")
    {
        JVariant v;
        EXPECT_EQ(0u, f.getPrmFast(&v, nullptr, root, a.nodes.data(), a.channels.data(), a.depth(), 0, 0) &
                          0x80000000u);
        return v.toInt32();
    }

    float getf(MMS::LinkField& f, const Addr& a, const char* root = "R")
    {
        JVariant v;
        EXPECT_EQ(0u, f.getPrmFast(&v, nullptr, root, a.nodes.data(), a.channels.data(), a.depth(), 0, 0) &
                          0x80000000u);
        return v.toFloat();
    }

    // The link's member addresses (depth 1 node indices or full vectors) and last values.
    std::vector<std::pair<Addr, int>> members(MMS::LinkField& f, unsigned int id, const char* root = "R")
    {
        std::vector<std::pair<Addr, int>> out;
        unsigned int count = 0;
        if (f.getNumOfLinkPrm(&count, root, id) != 0) return out;
        for (unsigned int i = 0; i < count; ++i) {
            unsigned int nodes[5] = {0}, ch[5] = {0}, depth = 0;
            JVariant v;
            EXPECT_EQ(0u, f.getLinkItemInfo(nodes, ch, &depth, &v, 5, root, id, i));
            Addr a;
            a.nodes.assign(nodes, nodes + depth);
            a.channels.assign(ch, ch + depth);
            out.push_back({a, v.toInt32()});
        }
        return out;
    }

    std::vector<unsigned int> linkIds(MMS::LinkField& f, const char* root = "R")
    {
        std::vector<unsigned int> ids;
        unsigned int count = 0;
        EXPECT_EQ(0u, f.getNumOfLink(&count, root));
        for (unsigned int i = 0; i < count; ++i) {
            unsigned int id = 0;
            EXPECT_EQ(0u, f.cnvIndexToLinkID(&id, root, i));
            ids.push_back(id);
        }
        return ids;
    }

    std::vector<unsigned char> exportRoot(MMS::IField& f, unsigned char byteOrder = 0, const char* root = "R")
    {
        unsigned int size = 0;
        EXPECT_EQ(0u, f.getExportDataSizeFast(&size, root, nullptr, 0, 1));
        std::vector<unsigned char> data(size);
        unsigned int written = 0;
        EXPECT_EQ(0u, f.exportDataFast(data.data(), &written, size, root, nullptr, nullptr, 0, 1, 0, byteOrder, 0,
                                       0, nullptr));
        EXPECT_EQ(size, written);
        data.resize(written);
        return data;
    }

    unsigned int importRoot(MMS::IField& f, std::vector<unsigned char> data, const char* root = "R",
                            unsigned int task = 1)
    {
        return f.importDataFast(data.data(), static_cast<unsigned int>(data.size()), nullptr, 0, root, nullptr,
                                nullptr, 0, 0, 0, 0, task, nullptr);
    }

    RecordingTrigger trigger;
    RecordingTrigger linkTrigger;
    MMS::LinkField field{&trigger, &linkTrigger, nullptr, nullptr, nullptr, nullptr};
};

inline bool sameAddr(const Addr& a, const Addr& b) { return a.nodes == b.nodes && a.channels == b.channels; }

}  // namespace linktest

#endif  // MMS_CORE_TESTS_LINKTESTSUPPORT_H

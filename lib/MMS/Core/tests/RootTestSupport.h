// Shared pieces of the root and field tests: a trigger and a lock object
// that record their calls, and builders of small fields.
#ifndef MMS_CORE_TESTS_ROOTTESTSUPPORT_H
#define MMS_CORE_TESTS_ROOTTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MMS/Core/Field.h"
#include "MMS/Core/IEventFlagTrigger.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/Parameter.h"
#include "MMS/Core/TaskItemList.h"

#include "RecordingDoubles.h"

namespace roottest {

const unsigned int kFail = 0x80000000u;

// One trigger call: the notify-self flag, the writer and the woken tasks.
struct TriggerCall {
    unsigned char notifySelf;
    unsigned int writer;
    std::vector<unsigned int> tasks;
};

using RecordingTrigger = mmstest::BasicRecordingTrigger<TriggerCall>;
using mmstest::RecordingMutex;

inline unsigned int addPrm(MMS::IField& field, const char* root, std::vector<unsigned int> parent, const char* name,
                           unsigned int arraySize, unsigned int type, JVariant* minimum = nullptr,
                           JVariant* maximum = nullptr, JVariant* def = nullptr, JVariant* step = nullptr,
                           JVariant* nominal = nullptr, const char* unit = nullptr, unsigned int unitSize = 0)
{
    unsigned int index = 0;
    return field.addPrmFast(&index, root, parent.data(), static_cast<unsigned int>(parent.size()), name, arraySize,
                            type, minimum, maximum, def, step, nominal, unit, unitSize, 0, 0);
}

inline unsigned int addColl(MMS::IField& field, const char* root, std::vector<unsigned int> parent,
                            const char* name, unsigned int arraySize)
{
    unsigned int index = 0;
    return field.addCollectionFast(&index, root, parent.data(), static_cast<unsigned int>(parent.size()), name,
                                   arraySize);
}

// The worked example of the export format: Top holds A (uint8[2]), B
// (bit[3]), C (int16), K (collection[2] holding F (float)). Node indices in
// Top: A 0, B 1, C 2, K 3. Root "Root", top collection "Top".
inline void buildExample(MMS::IField& field, const char* root = "Root", unsigned int maxCollections = 4,
                         unsigned int maxParameters = 8)
{
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.createRoot(root, "Top", maxCollections, maxParameters, 64));
    ASSERT_EQ(0u, field.setDescName(root, "Example"));
    ASSERT_EQ(0u, field.setDescVersion(root, "V1.0"));
    ASSERT_EQ(0u, addPrm(field, root, {}, "A", 2, MMS::MMS_TYPE_UINT8));
    ASSERT_EQ(0u, addPrm(field, root, {}, "B", 3, MMS::MMS_TYPE_BIT));
    ASSERT_EQ(0u, addPrm(field, root, {}, "C", 1, MMS::MMS_TYPE_INT16));
    ASSERT_EQ(0u, addColl(field, root, {}, "K", 2));
    ASSERT_EQ(0u, addPrm(field, root, {3}, "F", 1, MMS::MMS_TYPE_FLOAT));
    // No parameter has a default: writing defaults would be a partial build.
    ASSERT_EQ(0u, field.finishBuild(0));
}

// Fast addresses of the example's elements.
struct Addr {
    std::vector<unsigned int> nodes;
    std::vector<unsigned int> channels;
    unsigned int depth() const { return static_cast<unsigned int>(nodes.size()); }
};
inline Addr A(unsigned int ch) { return {{0}, {ch}}; }
inline Addr B(unsigned int ch) { return {{1}, {ch}}; }
inline Addr C() { return {{2}, {0}}; }
inline Addr F(unsigned int k) { return {{3, 0}, {k, 0}}; }

inline unsigned int set(MMS::IField& field, const Addr& at, const JVariant& value, unsigned int task = 1,
                        unsigned char markOwn = 0, const char* root = nullptr)
{
    return field.setPrmFast(value, root, at.nodes.data(), at.channels.data(), at.depth(), 0, markOwn, 0, task,
                            nullptr);
}

inline JVariant get(MMS::IField& field, const Addr& at, const char* root = nullptr)
{
    JVariant value;
    EXPECT_FALSE(MMS::mmsFailed(
        field.getPrmFast(&value, nullptr, root, at.nodes.data(), at.channels.data(), at.depth(), 0, 0)));
    return value;
}

}  // namespace roottest

#endif  // MMS_CORE_TESTS_ROOTTESTSUPPORT_H

/*
 * Checks three small data types without a console: a container that answers for one field index, a
 * converter that refuses work until it is initialised, and a hash of up to 16 bytes that matches
 * leniently when one side is unknown. They share no state, and much of the checking concerns what
 * they answer for null, empty or oversized input.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "MMSFunc/mmsf_DataContainer.h"
#include "MMSFunc/mmsf_DataConverter.h"
#include "MMSFunc/mmsf_DataHash.h"

using MMSFUNC::DataContainer;
using MMSFUNC::DataConverter;
using MMSFUNC::DataHash;

TEST(DataContainer, AnswersForItsOneFieldIndexOnly)
{
    unsigned char bytes[10] = {0};
    const DataContainer container(3, bytes, 10);
    // The same pointer comes back, not a copy, so the buffer has to outlive the container.
    EXPECT_EQ(container.data(3), bytes);
    EXPECT_EQ(container.dataSize(3), 10u);
    EXPECT_EQ(container.data(4), nullptr);
    EXPECT_EQ(container.dataSize(4), 0u);
    // Built from bytes, the container has no field object to offer, not even for its own index.
    EXPECT_EQ(container.field(3), nullptr);

    // The loader's empty container answers nothing for the console's fields.
    const DataContainer none(18, nullptr, 0);
    for (unsigned int i = 0; i < 18; ++i) {
        EXPECT_EQ(none.data(i), nullptr);
        EXPECT_EQ(none.dataSize(i), 0u);
    }
}

TEST(DataConverter, ForwardsOnlyOnceInitialised)
{
    DataConverter converter;
    const DataContainer source(18, nullptr, 0);
    // The missing initialisation has a code of its own, 0x80000002, and both overloads have to
    // check for it.
    EXPECT_EQ(converter.convert(0x100000u, 3, nullptr, 0, nullptr, source), 0x80000002u);
    EXPECT_EQ(converter.convert(0x100000u, nullptr, 0, nullptr, source), 0x80000002u);
    EXPECT_EQ(converter.initialize(), 0u);
    // The arguments are those refused above, so null data and size 0 were not the cause.
    EXPECT_EQ(converter.convert(0x100000u, 3, nullptr, 0, nullptr, source), 0u);
    EXPECT_EQ(converter.convert(0x100000u, nullptr, 0, nullptr, source), 0u);
}

namespace {

DataHash hashOf(const unsigned char* bytes, unsigned int size)
{
    DataHash h;
    // Checked here because a hash left unset matches leniently and could make later comparisons
    // pass.
    EXPECT_EQ(h.initialize(bytes, size), 0u);
    return h;
}

} // namespace

TEST(DataHash, InitializeChecksSizeAndKeepsOldValueOnFailure)
{
    // One byte more than the capacity, to have real data behind the oversized call.
    unsigned char bytes[17];
    for (unsigned int i = 0; i < sizeof(bytes); ++i) {
        bytes[i] = static_cast<unsigned char>(i + 1);
    }
    DataHash h;
    EXPECT_FALSE(h.isValid());
    EXPECT_EQ(h.capacity(), 16u);
    EXPECT_EQ(h.initialize(bytes, 17), 0x80000000u);
    EXPECT_EQ(h.initialize(nullptr, 4), 0x80000000u);
    EXPECT_EQ(h.initialize(bytes, 0), 0x80000000u);
    EXPECT_FALSE(h.isValid());

    ASSERT_EQ(h.initialize(bytes, 16), 0u);
    EXPECT_TRUE(h.isValid());
    EXPECT_EQ(h.blockSize(), 16u);
    EXPECT_EQ(std::memcmp(h.block(), bytes, 16), 0);
    // Starting one byte later offers different content, so the comparison that follows would
    // notice a partial overwrite.
    EXPECT_EQ(h.initialize(bytes + 1, 17), 0x80000000u);
    EXPECT_EQ(std::memcmp(h.block(), bytes, 16), 0);

    EXPECT_EQ(h.clear(), 0u);
    EXPECT_FALSE(h.isValid());
}

TEST(DataHash, MatchingIsLenientForUnknownHashes)
{
    unsigned char a[16];
    unsigned char b[16];
    const unsigned char zero[16] = {0};
    for (unsigned int i = 0; i < 16; ++i) {
        a[i] = static_cast<unsigned char>(0x10 + i);
        b[i] = a[i];
    }
    // Turns 0x17 into 0x16: a single bit is enough to tell two known hashes apart.
    b[7] ^= 0x01;

    const DataHash ha = hashOf(a, 16);
    const DataHash hb = hashOf(b, 16);
    const DataHash hzero = hashOf(zero, 16);
    const DataHash hshort = hashOf(a, 8);
    const DataHash empty;

    EXPECT_FALSE(ha.isMatch(hb));
    EXPECT_TRUE(ha != hb);
    EXPECT_TRUE(ha == hashOf(a, 16));
    // Unset and all-zero hashes match in both directions. Equality is therefore not transitive:
    // both ha and hb equal the empty hash but not each other, which rules it out as a key for
    // lookups.
    for (const DataHash* other : {&empty, &hzero}) {
        EXPECT_TRUE(ha.isMatch(*other));
        EXPECT_TRUE(other->isMatch(ha));
        EXPECT_TRUE(hb == *other);
    }
    // Both are known here, so the length counts even though the first 8 bytes agree.
    EXPECT_FALSE(ha.isMatch(hshort));
    // Raw input that is null or has size 0 counts as unknown and matches too.
    EXPECT_TRUE(ha.isMatch(nullptr, 16));
    EXPECT_TRUE(ha.isMatch(a, 0));

    DataHash copy(ha);
    EXPECT_TRUE(copy.isMatch(ha));
    copy = hb;
    EXPECT_FALSE(copy.isMatch(ha));
    EXPECT_EQ(copy.blockSize(), 16u);
}

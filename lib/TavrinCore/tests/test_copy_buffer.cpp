// The clipboard object: its life, what it answers without content, the
// rights each paste needs, and one user's rights copied onto others.
#include "MMSFunc/mmsf_IUserLevel.h"
#include "TavrinCore/ITavrinUserLevelRights.h"
#include "TavrinCore/TavrinCopyBuffer.h"

#include <gtest/gtest.h>

#include <cstring>

#include <set>

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinCopyBuffer;
typedef TavrinCopyBuffer CB;

namespace {

// Grants what it is told and records what was asked.
class Rights : public TAVRIN::ITavrinUserLevelRights {
public:
    // Records the level before answering, so refused questions are logged too. The channel is
    // ignored; the level alone decides.
    bool isPermitted(const TavrinChInfo&, unsigned int level) override
    {
        asked.insert(level);
        return granted.count(level) != 0;
    }
    // This overload grants everything, so no refusal in these tests can come from it.
    bool isPermitted(unsigned int, unsigned int) override { return true; }
    MMSFUNC::IUserLevel* userLevel() override { return data; }

    std::set<unsigned int> granted;
    std::set<unsigned int> asked;
    // Not owned. It is null until a test points it at its own user-level object.
    MMSFUNC::IUserLevel* data = nullptr;
};

class CopyBufferTest : public ::testing::Test {
protected:
    // Installs the rights but creates no buffer, because the first test needs to see the calls
    // without one. Each test calls initialize itself.
    void SetUp() override { CB::setUserLevelRights(&rights); }
    // The result of finalize is dropped because a test may have finalized already, which makes it
    // answer 0x80000000. The rights pointer must go as well, since the object it names dies with
    // the fixture.
    void TearDown() override
    {
        (void)CB::finalize();
        CB::setUserLevelRights(nullptr);
    }
    Rights rights;
};

} // namespace

TEST_F(CopyBufferTest, WithoutABufferNothingIsDone)
{
    const TavrinChInfo input(3, 0, false);
    // Points at a real channel so that "not written" and "set to null" can be told apart: without
    // a buffer the pointer stays, with an empty buffer it becomes null.
    const TavrinChInfo* source = &input;
    EXPECT_EQ(0u, CB::bufferedType(&source));
    EXPECT_EQ(&input, source); // untouched
    EXPECT_FALSE(CB::canCopyCh(CB::COPY_EQ, input));
    EXPECT_FALSE(CB::canPasteCh(input));
    EXPECT_FALSE(CB::canCompareCh(input));
    EXPECT_EQ(0x80000000u, CB::clear());
    EXPECT_EQ(0x80000000u, CB::finalize());
    EXPECT_EQ(0x80000000u, CB::copyUserLevel(0));
    EXPECT_EQ(0x80000000u, CB::pasteUserLevel(0));
    unsigned int reason = 7;
    EXPECT_FALSE(CB::canPasteUserLevel(0, &reason));
    EXPECT_EQ(7u, reason);

    ASSERT_EQ(0u, CB::initialize());
    // A second initialize is refused while a buffer exists.
    EXPECT_EQ(0x80000000u, CB::initialize());
    EXPECT_EQ(0u, CB::bufferedType(&source));
    EXPECT_EQ(nullptr, source);
    EXPECT_TRUE(CB::canCopyCh(CB::COPY_EQ, input));
    // Copying also depends on the channel: category 4 has no gate module, so its gate cannot be
    // copied even with a buffer in place.
    EXPECT_FALSE(CB::canCopyCh(CB::COPY_GATE, TavrinChInfo(4, 0, false)));
    EXPECT_FALSE(CB::canPasteCh(input)); // nothing buffered
    EXPECT_EQ(0u, CB::clear());
    EXPECT_EQ(0u, CB::finalize());
}

TEST_F(CopyBufferTest, RightsEachPasteNeeds)
{
    struct Case {
        CB::CopyType type;
        std::set<unsigned int> levels;
    };
    const Case cases[] = {{CB::COPY_CH, {10}},          {CB::COPY_CH_WITH_SEND, {10, 9}}, {CB::COPY_EQ, {4}},
                          {CB::COPY_GATE, {4}},         {CB::COPY_COMP, {4}},            {CB::COPY_DELAY, {4}},
                          {CB::COPY_FX, {3}},           {CB::COPY_GEQ, {3}},             {CB::COPY_SEND_FROM, {9}},
                          {CB::COPY_LABEL, {}},         {CB::COPY_NONE, {}},             {30, {}}};
    const TavrinChInfo channel(6, 0, false);
    // First grants exactly the listed levels and compares them with what was asked, which catches
    // a level that is left out as well as one too many. Types with an empty list, and the unnamed
    // 30, pass without a question.
    for (const Case& c : cases) {
        rights.asked.clear();
        rights.granted = c.levels;
        EXPECT_TRUE(CB::isPermittedType(c.type, channel)) << c.type;
        EXPECT_EQ(c.levels, rights.asked) << c.type;
        if (!c.levels.empty()) {
            // Takes away the smallest level. For a channel with sends that is 9, leaving 10, so
            // the refusal shows that both are needed.
            rights.granted.erase(*c.levels.begin());
            EXPECT_FALSE(CB::isPermittedType(c.type, channel)) << c.type;
        }
    }
}

TEST_F(CopyBufferTest, UserRightsCopiedOntoOtherUsers)
{
    // Five users' rights blocks of four bytes, as the user-level data has them.
    struct Users : MMSFUNC::IUserLevel {
        // User 1 is the source with 1, 2, 3, 4. Users 3 and 4 start with other bytes, so a paste
        // that does nothing would show.
        unsigned char blocks[5][4] = {{0}, {1, 2, 3, 4}, {0}, {9, 9, 9, 9}, {8, 8, 8, 8}};
        std::string templateRead;
        unsigned int copy(unsigned int, unsigned int) override { return 0x80000000u; }
        unsigned int importData(unsigned char* data, unsigned int size, unsigned int user) override
        {
            // Blocks are taken in full or not at all, and users run from 0 to 4, which makes 5 the
            // first bad one.
            if (size != 4 || user > 4) {
                return 0x80000002u;
            }
            std::memcpy(blocks[user], data, 4);
            return 0;
        }
        unsigned int exportData(unsigned char* buffer, unsigned int size, unsigned int user) override
        {
            if (size != 4 || user > 4) {
                return 0x80000002u;
            }
            std::memcpy(buffer, blocks[user], 4);
            return 0;
        }
        unsigned int getExportDataSize(unsigned int* size) const override
        {
            *size = 4;
            return 0;
        }
        unsigned int importFromFile(const char* path, unsigned int part, unsigned int from, unsigned int to) override
        {
            // Keeps the call as path/part/from>to, so one string compare covers the four
            // arguments.
            templateRead = std::string(path) + "/" + std::to_string(part) + "/" + std::to_string(from) + ">" +
                           std::to_string(to);
            return 0;
        }
        unsigned int exportToFile(const char*, unsigned int, unsigned int) override { return 0x80000000u; }
    } users;
    rights.data = &users;
    ASSERT_EQ(0u, CB::initialize());
    // The failed copy must leave the buffer without content, which the refused paste after it
    // confirms.
    EXPECT_EQ(0x80000000u, CB::copyUserLevel(5));
    EXPECT_EQ(0x80000000u, CB::pasteUserLevel(3)); // nothing buffered yet
    ASSERT_EQ(0u, CB::copyUserLevel(1));
    EXPECT_EQ(CB::COPY_USER_LEVEL, CB::bufferedType(nullptr));
    unsigned int reason = 9;
    EXPECT_TRUE(CB::canPasteUserLevel(4, &reason));
    EXPECT_EQ(0u, reason);
    EXPECT_FALSE(CB::canPasteUserLevel(5, &reason));
    EXPECT_EQ(0x80000002u, reason);
    // Wiping the source after the copy means that a paste reading user 1 again would deliver zeros
    // instead of 1, 2, 3, 4.
    std::memset(users.blocks[1], 0, 4); // the buffer holds its own copy
    for (unsigned int user : {3u, 4u}) {
        EXPECT_EQ(0u, CB::pasteUserLevel(user));
        EXPECT_EQ(0, std::memcmp(users.blocks[user], "\x01\x02\x03\x04", 4)) << user;
    }
    EXPECT_EQ(0x80000000u, CB::pasteUserLevel(5));

    // Templates 0 to 2 are the file's user slots 4, 3 and 2; no buffer needed.
    EXPECT_EQ(0u, CB::clear());
    // User 1 exists, so this refusal comes from the emptied buffer. The reason pointer may be
    // null.
    EXPECT_FALSE(CB::canPasteUserLevel(1, nullptr));
    EXPECT_EQ(0x80000000u, CB::pasteUserLevel(1));
    EXPECT_EQ(0u, CB::finalize());
    EXPECT_EQ(0x80000000u, CB::recallUserLevelTemplate(3, 0));
    EXPECT_EQ(0x80000000u, CB::recallUserLevelTemplate(0, 5));
    // A template above 2 or a user above 4 is turned away before the file is touched, so nothing
    // was recorded.
    EXPECT_EQ("", users.templateRead);
    EXPECT_EQ(0u, CB::recallUserLevelTemplate(1, 2));
    // Template 1 is slot 4 - 1 = 3, read onto user 2. This works although the buffer has been
    // finalized.
    EXPECT_EQ("Template.zqu/1/3>2", users.templateRead);
    rights.data = nullptr;
    // Template and user are both in range here; the call fails because there is no user-level
    // object to load into.
    EXPECT_EQ(0x80000000u, CB::recallUserLevelTemplate(0, 0));
}

// Link subscribers: slots, marks of link changes and the change queries.
#include <cstring>

#include "LinkTestSupport.h"

namespace test_link_dirty {

using namespace linktest;

namespace {

class LinkMarks : public LinkFieldTest {
protected:
    // isLinkChanged with a text address; the flag or 0xFF on failure.
    unsigned int ask(const char* text, std::vector<unsigned int> ch, unsigned int task, unsigned char clear = 0,
                     unsigned char* flag = nullptr)
    {
        unsigned char changed = 0xEE;
        const unsigned int depth = static_cast<unsigned int>(ch.size());
        const unsigned int result = field.isLinkChanged(&changed, "R", text,
                                                        static_cast<unsigned int>(std::strlen(text)) + 1, ch.data(),
                                                        depth, clear, task);
        if (flag != nullptr) *flag = changed;
        return result;
    }
    unsigned char flag(const char* text, std::vector<unsigned int> ch, unsigned int task)
    {
        unsigned char changed = 0xEE;
        EXPECT_EQ(0u, ask(text, ch, task, 0, &changed)) << text;
        return changed;
    }
};

TEST_F(LinkMarks, SubscriptionsAreCounted)
{
    EXPECT_EQ(0x80000002u, field.linkSubscribe(0, 0, false));
    ASSERT_EQ(0u, field.linkSubscribe(10, 0, false));
    ASSERT_EQ(0u, field.linkSubscribe(10, 0, false));
    makeLink(field, {A(), B()});  // made by task 1
    EXPECT_EQ(1u, flag("Link", {0}, 10));
    ASSERT_EQ(0u, field.linkUnsubscribe(10));
    EXPECT_EQ(1u, flag("Link", {0}, 10));  // still registered once
    ASSERT_EQ(0u, field.linkUnsubscribe(10));
    EXPECT_EQ(0x80000002u, ask("Link", {0}, 10));  // unknown now
    EXPECT_EQ(0u, field.linkUnsubscribe(10));

    // A new subscriber takes the free slot with its bits cleared.
    ASSERT_EQ(0u, field.linkSubscribe(20, 0, false));
    EXPECT_EQ(0u, flag("Link", {0}, 20));
}

TEST_F(LinkMarks, MarkAllMarksEverythingAndWakesOnlyTheNewcomer)
{
    ASSERT_EQ(0u, field.linkSubscribe(10, 0, false));
    makeLink(field, {A(), B()});
    makeLink(field, {S1(), S2()});
    ASSERT_EQ(0u, field.linkSubscribe(30, 0, false));
    linkTrigger.calls.clear();
    ASSERT_EQ(0u, field.linkSubscribe(40, 0, true));
    ASSERT_EQ(1u, linkTrigger.calls.size());
    EXPECT_EQ(1u, linkTrigger.calls[0].own);
    EXPECT_EQ(0u, linkTrigger.calls[0].writer);
    EXPECT_EQ((std::vector<unsigned int>{40}), linkTrigger.calls[0].tasks);
    for (unsigned int link = 0; link < 2; ++link) {
        EXPECT_EQ(1u, flag("Link", {link}, 40));
        EXPECT_EQ(1u, flag("Link/Mode", {link, 0}, 40));
        EXPECT_EQ(1u, flag("Link/Type", {link, 0}, 40));
        EXPECT_EQ(1u, flag("Link/Prm/Create", {link, 1, 0}, 40));
    }
    EXPECT_EQ(0u, flag("Link/Mode", {0, 0}, 30));  // the other newcomer saw nothing
}

TEST_F(LinkMarks, OnOffMarksOthersAndOwnOnlyOnRequest)
{
    ASSERT_EQ(0u, field.linkSubscribe(10, 0, false));
    ASSERT_EQ(0u, field.linkSubscribe(20, 0, false));
    const unsigned int id = makeLink(field, {A(), B()});
    // Clear the creation marks of both.
    unsigned char seen = 0;
    ASSERT_EQ(0x100u, ask("Link", {0}, 10, 1, &seen));
    ASSERT_EQ(0x100u, ask("Link", {0}, 20, 1, &seen));
    EXPECT_EQ(0u, flag("Link/Prm", {0, 1}, 10));  // the summary took the members' marks along

    linkTrigger.calls.clear();
    ASSERT_EQ(0u, field.setLinkOnOff("R", id, 0, 0, 0, 10));
    ASSERT_EQ(1u, linkTrigger.calls.size());
    EXPECT_EQ(10u, linkTrigger.calls[0].writer);
    EXPECT_EQ((std::vector<unsigned int>{10, 20}), linkTrigger.calls[0].tasks);
    EXPECT_EQ(0u, flag("Link/Mode", {0, 0}, 10));
    EXPECT_EQ(1u, flag("Link/Mode", {0, 0}, 20));
    EXPECT_EQ(0x100u, ask("Link/Mode", {0, 0}, 20, 1, &seen));
    EXPECT_EQ(1u, seen);
    EXPECT_EQ(0u, ask("Link/Mode", {0, 0}, 20, 1, &seen));
    EXPECT_EQ(0u, seen);
    // Nothing else is marked, so the summary went with it.
    EXPECT_EQ(0u, flag("Link", {0}, 20));

    ASSERT_EQ(0u, field.setLinkOnOff("R", id, 1, 0, 1, 10));  // own flag set
    EXPECT_EQ(1u, flag("Link/Mode", {0, 0}, 10));
    EXPECT_EQ(1u, flag("Link", {0}, 10));
}

TEST_F(LinkMarks, CreationAndMemberMarks)
{
    ASSERT_EQ(0u, field.linkSubscribe(10, 0, false));
    ASSERT_EQ(0u, field.linkSubscribe(1, 0, false));  // the creator
    makeLink(field, {A(), B()});
    EXPECT_EQ(1u, flag("Link/Create", {0, 0}, 10));
    EXPECT_EQ(1u, flag("Link", {0}, 10));
    EXPECT_EQ(0u, flag("Link/Create", {0, 0}, 1));
    EXPECT_EQ(1u, flag("Link/Prm", {0, 0}, 10));
    EXPECT_EQ(1u, flag("Link/Prm/Create", {0, 1, 0}, 10));

    unsigned char seen = 0;
    // Clearing the member's create bit takes its summary along.
    EXPECT_EQ(0x100u, ask("Link/Prm/Create", {0, 1, 0}, 10, 1, &seen));
    EXPECT_EQ(0u, flag("Link/Prm", {0, 1}, 10));
    EXPECT_EQ(1u, flag("Link/Prm", {0, 0}, 10));
    // Clearing the link's summary clears its bits and its members' bits.
    EXPECT_EQ(0x100u, ask("Link", {0}, 10, 1, &seen));
    EXPECT_EQ(0u, flag("Link/Create", {0, 0}, 10));
    EXPECT_EQ(0u, flag("Link/Prm", {0, 0}, 10));
    EXPECT_EQ(0u, flag("Link/Prm/Create", {0, 0, 0}, 10));
}

TEST_F(LinkMarks, BadQueriesAreRefused)
{
    ASSERT_EQ(0u, field.linkSubscribe(10, 0, false));
    makeLink(field, {A(), B()});
    EXPECT_EQ(0x80000002u, ask("Link", {0}, 11));            // unknown subscriber
    EXPECT_EQ(0x80000002u, ask("/Link", {0}, 10));           // leading "/"
    EXPECT_EQ(0x80000002u, ask("Prm", {0}, 10));             // not a first-level name
    EXPECT_EQ(0x80000002u, ask("Link/Link", {0, 0}, 10));
    EXPECT_EQ(0x80000002u, ask("Link/Mode", {0}, 10));       // depth differs
    EXPECT_EQ(0x80000002u, ask("Link/Mode/Create", {0, 0, 0}, 10));
    EXPECT_EQ(0x80000002u, ask("Link/Prm/Create/X", {0, 0, 0}, 10));
    EXPECT_EQ(0x80000002u, ask("Link", {1}, 10));            // no such link
    EXPECT_EQ(0x80000002u, ask("Link/Prm", {0, 2}, 10));     // no such member
    EXPECT_EQ(0u, ask("Link//Prm", {0, 1}, 10));             // a run of "/" is one
    unsigned char changed = 0;
    const unsigned int codes[2] = {0, 7};
    const unsigned int ch[2] = {0, 0};
    EXPECT_EQ(0x80000002u, field.isLinkChangedFast(&changed, "R", codes, ch, 2, 0, 10));
    EXPECT_EQ(0x80000002u, field.isLinkChanged(&changed, "R", nullptr, 5, ch, 1, 0, 10));
}

}  // namespace

}  // namespace test_link_dirty

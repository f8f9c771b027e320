// Link framework: links hung at trigger parameters through the field's
// search tree, their order and answers, and a facade made by the broker on
// a unit with a framework.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DevctrlTestSupport.h"
#include "MMS/Core/SearchTree.h"
#include "devctrl/devctrl_LinkBase.h"
#include "devctrl/devctrl_LinkFramework.h"
#include "devctrl/devctrl_MMSInstanceBroker.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "devctrl/devctrl_ReadonlyFacade.h"

namespace test_devctrl_link_framework {

namespace {

using ParameterProc::LinkBase;
using ParameterProc::LinkFramework;
using ParameterProc::PrmRecord;

// Shared by all TestLink objects, so the order of entries is the order in which links were asked.
// SetUp clears it before a test; a test that checks a second step clears it again itself.
std::vector<std::string> g_Calls;
// SetUp does not reset this counter, so a test that reads it must first set it to 0.
int g_Destroyed = 0;

// One link over a table of trigger records; it answers `answer` and logs
// its calls.
class TestLink : public LinkBase {
public:
    // The sizes come from the member m_Triggers, since the parameter of similar name has been
    // moved from and is empty by then. This relies on m_Triggers being declared before m_Vectors
    // and m_Depths. Two triggers give 10 address words and 2 depths.
    TestLink(std::string name, std::vector<PrmRecord> triggers, unsigned int answer)
        : m_Name(std::move(name)), m_Triggers(std::move(triggers)), m_Answer(answer),
          m_Vectors(m_Triggers.size() * 5, 0), m_Depths(m_Triggers.size(), 0)
    {
    }
    ~TestLink() override { ++g_Destroyed; }
    unsigned int triggerNum() const override { return static_cast<unsigned int>(m_Triggers.size()); }
    unsigned int targetNum() const override { return 0; }
    const PrmRecord* triggerInfo() const override { return m_Triggers.data(); }
    const PrmRecord* targetInfo() const override { return nullptr; }
    // Lends out the link's own arrays: row i starts at word i * 5 and its depth is entry i. The
    // pointers stay valid as long as the link lives, because the vectors are never resized.
    unsigned int triggerAddrs(const unsigned int** v, unsigned int* n, unsigned int* s,
                              const unsigned int** d) const override
    {
        *v = m_Vectors.data();
        *n = triggerNum();
        *s = 5;
        *d = m_Depths.data();
        return 0;
    }
    // With a count of 0 the other outputs are left untouched, so a caller must look at the count
    // before using them.
    unsigned int targetAddrs(const unsigned int**, unsigned int* n, unsigned int*, const unsigned int**) const override
    {
        *n = 0;
        return 0;
    }
    // Same arrays as the const overload, but writable. This class only zero-fills them, so real
    // trigger addresses have to be stored through these pointers.
    unsigned int triggerAddrs(unsigned int** v, unsigned int* n, unsigned int* s, unsigned int** d) override
    {
        *v = m_Vectors.data();
        *n = triggerNum();
        *s = 5;
        *d = m_Depths.data();
        return 0;
    }
    unsigned int targetAddrs(unsigned int**, unsigned int* n, unsigned int*, unsigned int**) override
    {
        *n = 0;
        return 0;
    }
    unsigned int getPrm(JVariant* value, unsigned char*, unsigned int trigger, const unsigned int* ch, unsigned int,
                        unsigned char, unsigned int) override
    {
        // Logged before answering, so a link that declines shows up too. Trigger 1 on channel 2 of
        // "decline" becomes "decline:1@2"; only the outermost channel is recorded.
        g_Calls.push_back(m_Name + ":" + std::to_string(trigger) + "@" + std::to_string(ch[0]));
        *value = JVariant(static_cast<int>(1000 + ch[0]));
        return m_Answer;
    }
    unsigned int setPrm(const JVariant&, unsigned int trigger, const unsigned int* ch, unsigned int, unsigned char,
                        unsigned char, unsigned short, unsigned int, const MMS::ISetChecker*) override
    {
        // The "set" prefix keeps writes apart from reads in the shared log, as in "take:set0@2".
        g_Calls.push_back(m_Name + ":set" + std::to_string(trigger) + "@" + std::to_string(ch[0]));
        return m_Answer;
    }
    // Ignores the trigger index: the sign alone tells a test whether the maximum or the minimum
    // was asked for.
    unsigned int getMinMax(JVariant* value, bool max, unsigned int) override
    {
        *value = JVariant(max ? 55 : -55);
        return m_Answer;
    }

private:
    std::string m_Name;
    std::vector<PrmRecord> m_Triggers;
    unsigned int m_Answer;
    std::vector<unsigned int> m_Vectors;
    std::vector<unsigned int> m_Depths;
};

// A framework whose links come from a table of plain functions. The index into the table is the
// registration order, and the tests fill it before setup.
class TestFramework : public LinkFramework {
public:
    unsigned int getLinkNum() const override { return static_cast<unsigned int>(links.size()); }
    // Makes a new link per call and keeps no pointer to it; the destruction counts below show that
    // the framework destroys what it gets here.
    LinkBase* factory(unsigned int index) const override
    {
        return index < links.size() ? links[index]() : nullptr;
    }
    std::vector<LinkBase* (*)()> links;
};

// The number is the length of the path text including its terminator: "Channel/Level" has 13
// characters, hence 14. The null before the path leaves the root open, which matches any root.
const PrmRecord kLevel = {nullptr, "mms_Test", nullptr, "Channel/Level", 14};
const PrmRecord kChannel = {nullptr, "mms_Test", nullptr, "Channel", 8};
const PrmRecord kOtherRoot = {nullptr, "mms_Test", "Other", "Channel/Level", 14};

// Answer 1 means the link has handled the access: the framework returns 0 and asks no further
// link.
LinkBase* takingLevel()
{
    return new TestLink("take", {kLevel}, 1);
}
// Answer 4 passes the access on to the next link. Channel/Level is the second record here, so this
// link logs trigger 1 where takingLevel logs trigger 0.
LinkBase* decliningLevel()
{
    return new TestLink("decline", {kChannel, kLevel}, 4);
}
LinkBase* collectionOnly()
{
    return new TestLink("collection", {kChannel}, 1);
}
// Hung at Channel/Level (twice), then refused: its last trigger names a
// root that the tree does not have.
LinkBase* refusedHalfWay()
{
    return new TestLink("refused", {kLevel, kLevel, kOtherRoot}, 1);
}

class LinkFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Calls.clear();
        field.reset(devctrltest::makeField());
        ASSERT_NE(field, nullptr);
        // The tree is set up from the field, so the field has to exist first; the fatal assertion
        // above stops before a null field is used.
        ASSERT_EQ(tree.initialize(field.get()), 0u);
    }
    // Writes to node path {1, 0}, which is Channel/Level, on channel 2. The log entries of this
    // helper and of read therefore end in "@2".
    unsigned int write(LinkFramework& fw)
    {
        const unsigned int nodes[2] = {1, 0};
        const unsigned int ch[2] = {2, 1};
        return fw.setPrmFast(JVariant(7), nullptr, "mms_Test", nullptr, nodes, ch, 2, 0, 0, 0, 0, nullptr);
    }
    unsigned int read(LinkFramework& fw, const char* unit, const char* root, JVariant* value)
    {
        const unsigned int nodes[2] = {1, 0};
        const unsigned int ch[2] = {2, 1};
        return fw.getPrmFast(value, nullptr, unit, "mms_Test", root, nodes, ch, 2, 0, 0);
    }
    // Declared before the tree so that it is destroyed after it.
    std::unique_ptr<MMS::Field> field;
    MMS::SearchTree tree;
};

TEST_F(LinkFrameworkTest, LinksRunInRegistrationOrder)
{
    TestFramework fw;
    fw.links = {decliningLevel, takingLevel, collectionOnly};
    ASSERT_EQ(fw.setup(nullptr, "mms_Test", field.get(), &tree), 0u);
    // A second setup is refused and leaves the first one working, as the steps below depend on it.
    EXPECT_EQ(fw.setup(nullptr, "mms_Test", field.get(), &tree), 0x80000006u);
    ASSERT_EQ(fw.prepareLink("Unit"), 0u);
    // The links are not prepared twice, yet the new name is taken over despite the error code; the
    // read below uses it.
    EXPECT_EQ(fw.prepareLink("Renamed"), 0x80000003u);
    EXPECT_STREQ(fw.name(), "Renamed");

    JVariant value;
    EXPECT_EQ(read(fw, "Renamed", nullptr, &value), 0u);  // own name: the fields set up without unit
    // The declining link is asked first and passes on, then the taking link ends the search. The
    // collection link hangs at another node and is not asked.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"decline:1@2", "take:0@2"}));
    EXPECT_EQ(value.toInt32(), 1002);
    EXPECT_EQ(read(fw, "Elsewhere", nullptr, &value), 4u);  // a unit without fields

    // A collection address never triggers, though a link hangs there.
    const unsigned int channel[1] = {1};
    const unsigned int ch[1] = {0};
    g_Calls.clear();
    EXPECT_EQ(fw.getPrmFast(&value, nullptr, nullptr, "mms_Test", nullptr, channel, ch, 1, 0, 0), 4u);
    EXPECT_TRUE(g_Calls.empty());
    // Limits follow the same rule as values: at a collection address no link answers, so the
    // result is 4.
    EXPECT_EQ(fw.getPrmMaxFast(&value, nullptr, "mms_Test", nullptr, channel, 1), 4u);
    const unsigned int level[2] = {1, 0};
    EXPECT_EQ(fw.getPrmMinFast(&value, nullptr, "mms_Test", nullptr, level, 2), 0u);
    EXPECT_EQ(value.toInt32(), -55);
    // A missing MMS id is an error with the high bit set, unlike the plain 4 that means no link
    // took the access.
    EXPECT_EQ(fw.getPrmFast(&value, nullptr, nullptr, nullptr, nullptr, level, ch, 2, 0, 0), 0x80000001u);
    EXPECT_EQ(fw.terminate(), 0u);
    EXPECT_EQ(read(fw, nullptr, nullptr, &value), 4u);  // nothing hangs any more
}

// A link refused after some of its triggers were hung is destroyed: reads
// and writes at those triggers reach only the links that stayed, or none.
TEST_F(LinkFrameworkTest, ALinkRefusedHalfWayHangsNowhere)
{
    // The calls list holds the read's entries first, then the write's. With a declining and a
    // taking link that makes four entries, two for each access.
    struct Case {
        std::vector<LinkBase* (*)()> links;
        unsigned int answer;
        std::vector<std::string> calls;
    } cases[] = {
        {{refusedHalfWay}, 4u, {}},
        {{takingLevel, refusedHalfWay}, 0u, {"take:0@2", "take:set0@2"}},
        {{refusedHalfWay, takingLevel}, 0u, {"take:0@2", "take:set0@2"}},
        {{decliningLevel, refusedHalfWay, takingLevel}, 0u, {"decline:1@2", "take:0@2", "decline:set1@2", "take:set0@2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.links.size());
        g_Destroyed = 0;
        {
            // The inner scope ends the framework's life before the final count of destroyed links
            // is checked.
            TestFramework fw;
            fw.links = c.links;
            ASSERT_EQ(fw.setup(nullptr, "mms_Test", field.get(), &tree), 0u);
            ASSERT_EQ(fw.prepareLink("Unit"), 0u);
            // Only the refused link is gone at this point, and preparing still succeeds: one bad
            // link does not stop the others.
            EXPECT_EQ(g_Destroyed, 1);
            const unsigned int level[2] = {1, 0};
            void* hung = nullptr;
            unsigned char kind = 0;
            ASSERT_EQ(tree.get(&hung, &kind, nullptr, level, 2), 0u);
            // The case with a single link holds just the refused one, so the node must be empty
            // again there; the other cases keep at least one link hanging.
            EXPECT_EQ(hung == nullptr, c.links.size() == 1);
            g_Calls.clear();
            JVariant value;
            EXPECT_EQ(read(fw, nullptr, nullptr, &value), c.answer);
            EXPECT_EQ(write(fw), c.answer);
            EXPECT_EQ(g_Calls, c.calls);
            // Field and tree are reused by the next case, so the node has to be cleared here.
            EXPECT_EQ(fw.terminate(), 0u);
        }
        // Counts the refused link plus those that stayed: with three links, one went during
        // prepareLink and two since.
        EXPECT_EQ(g_Destroyed, static_cast<int>(c.links.size()));
    }
}

// A framework without links prepares normally and answers 4 to reads. Terminating one that was
// never set up is no error.
TEST_F(LinkFrameworkTest, EmptyAndUnpreparedFrameworks)
{
    TestFramework none;
    ASSERT_EQ(none.setup(nullptr, "mms_Test", field.get(), &tree), 0u);
    EXPECT_EQ(none.prepareLink("Unit"), 0u);
    JVariant value;
    EXPECT_EQ(read(none, nullptr, nullptr, &value), 4u);
    TestFramework unprepared;
    EXPECT_EQ(unprepared.terminate(), 0u);
    EXPECT_EQ(unprepared.setup(nullptr, nullptr, field.get(), &tree), 0x80000001u);
}

TEST_F(LinkFrameworkTest, TriggerMatching)
{
    // The record for the other root comes first, so a search under "Mixing" has to skip index 0
    // and report 1.
    TestLink link("l", {kOtherRoot, kLevel}, 1);
    TestFramework fw;
    ASSERT_EQ(fw.setup(nullptr, "mms_Test", field.get(), &tree), 0u);
    (void)link.initialize(&fw);
    const unsigned int level[2] = {1, 0};
    // Starts at a value that is no valid index, so the check below proves that search wrote it.
    unsigned int index = 99;
    ASSERT_EQ(link.search(&index, nullptr, "mms_Test", "Mixing", level, 2), 0u);
    EXPECT_EQ(index, 1u);  // a null root id matches every root
    EXPECT_EQ(link.search(&index, nullptr, "mms_Test", "Mixing", level, 1), 0x80000004u);
    EXPECT_EQ(link.search(&index, nullptr, "other", "Mixing", level, 2), 0x80000004u);
    EXPECT_EQ(link.search(nullptr, nullptr, "mms_Test", "Mixing", level, 2), 0x80000001u);

    // Null and empty names count as equal. The length includes the terminator, so n - 1 characters
    // are compared: "Ua" and "Ub" match at 2, where only "U" counts, and differ at 3. A length of
    // 0 compares nothing.
    struct Case {
        const char* a;
        const char* b;
        unsigned int n;
        bool equal;
    } cases[] = {{nullptr, nullptr, 24, true}, {nullptr, "", 24, true}, {"", nullptr, 24, true},
                 {nullptr, "U", 24, false},    {"U", "U", 24, true},     {"Ua", "Ub", 2, true},
                 {"Ua", "Ub", 3, false},       {"x", "y", 0, true}};
    for (const Case& c : cases) {
        // Null names are replaced in the message because streaming a null character pointer is
        // undefined.
        EXPECT_EQ(LinkBase::cmpUnitName(c.a, c.b, c.n) == 0, c.equal)
            << (c.a ? c.a : "null") << " " << (c.b ? c.b : "null") << " " << c.n;
    }
}

TEST_F(LinkFrameworkTest, FacadesOfAUnitAskItsFrameworkFirst)
{
    devctrltest::BrokerSession session;
    ASSERT_EQ(session.initialized, 0u);
    DeviceControl::MMSInstanceBroker& broker = DeviceControl::MMSInstanceBroker::getInstance();
    TestFramework fw;
    fw.links = {takingLevel};
    ASSERT_EQ(fw.setup(nullptr, "mms_Test", field.get(), &tree), 0u);
    ASSERT_EQ(fw.prepareLink("FwUnit"), 0u);
    // The unit must exist before a framework is assigned to it, and its name is the part before
    // the slash in the instance name registered below.
    ASSERT_EQ(broker.createVirtualUnit("FwUnit"), 0u);
    ASSERT_EQ(broker.assignLinkFramework(&fw, "FwUnit"), 0u);
    ASSERT_EQ(broker.registerMmsInstance(field.get(), "FwUnit/Mixing", DeviceControl::MMSInstanceBroker::PERMISSION_ALL,
                                         0),
              0u);
    DeviceControl::IFacade* facade = nullptr;
    ASSERT_EQ(broker.getFacade(&facade, "FwUnit/Mixing", false, 0, 0, 0), 0u);
    JVariant value;
    const unsigned int ch[2] = {3, 0};
    ASSERT_EQ(facade->getPrm(&value, nullptr, nullptr, "Channel/Level", 14, ch, 2, 0), 0u);
    // The link computes 1000 + channel 3, so this number cannot be mistaken for the field's own
    // value.
    EXPECT_EQ(value.toInt32(), 1003);  // answered by the link
    ASSERT_EQ(facade->getPrm(&value, nullptr, nullptr, "Channel/Name", 13, ch, 2, 0), 0u);
    EXPECT_STREQ(value.toString(), "Ch");  // no link there: the field
    EXPECT_EQ(broker.releaseFacade(&facade, "FwUnit/Mixing"), 0u);
    ParameterProc::ILinkFramework* removed = nullptr;
    // The broker is a singleton that outlives this test, while the framework is a local object. It
    // is taken out before it goes out of scope, and the broker hands back the same pointer without
    // destroying it.
    EXPECT_EQ(broker.removeLinkFramework(&removed, "FwUnit"), 0u);
    EXPECT_EQ(removed, &fw);
}

}  // namespace

}  // namespace test_devctrl_link_framework

// Parameter synchronisation between the editor's end and a console's end
// over 127.0.0.1, each on a thread of its own, with trees of the real
// descriptor files: analyses, associations with and without dump in both
// directions, changes travelling both ways without echoes, filters, the
// roots the peer told, transfers of whole roots, values that cannot be
// written here, values without a single form, and a peer that falls
// silent.
#include "MMS/Core/FilterDataModifier.h"
#include "SyncTestSupport.h"
#include "comctrl/Core/comctrl_IPort.h"
#include "comctrl/comctrl_MmsSynchronizer.h"
#include "devctrl/devctrl_ReadonlyFacade.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace test_parameter_sync {

using namespace ComControl;
using namespace synctest;

namespace {

const std::vector<std::string> kRoots = {"Mixing", "Setup", "SceneInfo"};
const unsigned int kToConsole = SyncDirection_ClientToServer;
const unsigned int kToEditor = SyncDirection_ServerToClient;

const char* const kName = "InputChannel/Label/Name";
const char* const kDirectLevel = "InputChannel/DirectOut/Level";
const char* const kLastScene = "Scene/LastScene";

MmsSynchronizer& mms(AbstractUnit& unit, unsigned int index)
{
    return *static_cast<MmsSynchronizer*>(unit.component(index));
}

template <class End>
MMSSyncStatus status(End& end, unsigned int index)
{
    return end.call([&] {
        MMSSyncStatus s = MMSSyncStatus_NotSynchronized;
        (void)end.unit.mmsSyncStatus(index, &s);
        return s;
    });
}

template <class End>
bool waitStatus(End& end, unsigned int index, MMSSyncStatus wanted)
{
    return zqtest::waitUntil([&] { return status(end, index) == wanted; });
}

bool waitValue(Tree& tree, size_t root, const char* address, const std::vector<unsigned int>& channels,
               const JVariant& wanted)
{
    return zqtest::waitUntil([&] { return tree.get(root, address, channels) == wanted; });
}

class ParameterSync : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The ends go first: their threads must not hear of the trees again.
        if (editorTree) {
            editorTree->trigger.attach(nullptr, nullptr);
        }
        if (consoleTree) {
            consoleTree->trigger.attach(nullptr, nullptr);
        }
        editor.reset();
        console.reset();
    }

    // Both ends with the trees given, registered on their parameter ports.
    void start(std::unique_ptr<Tree> mine, std::unique_ptr<Tree> theirs,
               const std::vector<const unsigned char*>& editorFilters = {},
               const std::vector<unsigned int>& editorFilterSizes = {})
    {
        editorTree = std::move(mine);
        consoleTree = std::move(theirs);
        const unsigned int editorCount = static_cast<unsigned int>(editorTree->size());
        const unsigned int consoleCount = static_cast<unsigned int>(consoleTree->size());
        console.reset(new ConsoleEnd({consoleCount, 0, 0}, [&](AbstractUnit& unit) { consoleTree->registerOn(unit); }));
        editor.reset(new EditorEnd({editorCount, 0, 0}, [&](AbstractUnit& unit) {
            editorTree->registerOn(unit, editorFilters, editorFilterSizes);
        }));
        editorTree->trigger.attach(&editor->thread, &editor->unit);
        consoleTree->trigger.attach(&console->thread, &console->unit);
        ASSERT_TRUE(link(*editor, *console));
    }
    void start() { start(std::unique_ptr<Tree>(new Tree(kRoots)), std::unique_ptr<Tree>(new Tree(kRoots))); }

    // Every configuration associated, the editor taking the given direction.
    void associate(unsigned int direction)
    {
        for (unsigned int i = 0; i < editorTree->size(); ++i) {
            ASSERT_EQ(0u, editor->call([&] { return editor->unit.synchronizeMms(i, direction); })) << i;
        }
        for (unsigned int i = 0; i < editorTree->size(); ++i) {
            ASSERT_TRUE(waitStatus(*editor, i, MMSSyncStatus_Synchronized)) << i;
            ASSERT_TRUE(waitStatus(*console, i, MMSSyncStatus_Synchronized)) << i;
        }
    }
    void end(unsigned int i)
    {
        ASSERT_EQ(0u, editor->call([&] { return editor->unit.asynchronizeMms(i); }));
        ASSERT_TRUE(waitStatus(*editor, i, MMSSyncStatus_NotSynchronized));
        ASSERT_TRUE(waitStatus(*console, i, MMSSyncStatus_NotSynchronized));
    }
    // Analyses configuration i and returns whether both trees matched.
    bool analyse(unsigned int i)
    {
        EXPECT_EQ(0u, editor->call([&] { return editor->unit.analyzeMms(i); }));
        EXPECT_TRUE(waitStatus(*editor, i, MMSSyncStatus_Analyzed)) << i;
        return editor->call([&] { return editor->unit.isMmsMatched(i); }) == 1;
    }

    std::unique_ptr<Tree> editorTree;
    std::unique_ptr<Tree> consoleTree;
    std::unique_ptr<ConsoleEnd> console;
    std::unique_ptr<EditorEnd> editor;
};

TEST_F(ParameterSync, AnalysesTellEqualTreesFromDifferingOnes)
{
    start();
    for (unsigned int i = 0; i < kRoots.size(); ++i) {
        EXPECT_TRUE(analyse(i)) << kRoots[i];
        end(i);
    }
    // One differing content digest: that configuration alone does not match.
    ASSERT_TRUE(consoleTree->set(1, kLastScene, {0, 0}, JVariant("B01", 4)));
    for (unsigned int i = 0; i < kRoots.size(); ++i) {
        EXPECT_EQ(i != 1, analyse(i)) << kRoots[i];
        end(i);
    }
    // The console end stayed idle all along.
    EXPECT_EQ(MMSSyncStatus_NotSynchronized, status(*console, 1));
}

TEST_F(ParameterSync, AssociationsWithDumpMakeTheTreesEqualEitherWay)
{
    start();
    ASSERT_TRUE(consoleTree->set(0, kName, {3, 0, 0}, JVariant("Kick", 5)));
    ASSERT_TRUE(editorTree->set(1, kLastScene, {0, 0}, JVariant("C07", 4)));

    // From the console: the editor takes its values.
    associate(kToEditor);
    for (size_t i = 0; i < kRoots.size(); ++i) {
        EXPECT_EQ(consoleTree->digest(i), editorTree->digest(i)) << kRoots[i];
    }
    EXPECT_STREQ("Kick", editorTree->get(0, kName, {3, 0, 0}).toString());
    EXPECT_STREQ("A00", editorTree->get(1, kLastScene, {0, 0}).toString());
    EXPECT_GE(editor->observer.journal.count("unitStateChanged 0"), kRoots.size());

    // To the console: it takes the editor's values.
    for (unsigned int i = 0; i < kRoots.size(); ++i) {
        end(i);
    }
    ASSERT_TRUE(editorTree->set(0, kDirectLevel, {7, 0, 0}, JVariant(-1200)));
    associate(kToConsole);
    for (size_t i = 0; i < kRoots.size(); ++i) {
        EXPECT_EQ(editorTree->digest(i), consoleTree->digest(i)) << kRoots[i];
    }
    EXPECT_EQ(-1200, consoleTree->get(0, kDirectLevel, {7, 0, 0}).toInt32());
}

TEST_F(ParameterSync, ChangesTravelBothWaysAndAreNotEchoedBack)
{
    start();
    associate(kToConsole);

    // The editor's own change reaches the console, written there by the link.
    ASSERT_TRUE(editorTree->set(0, kDirectLevel, {2, 0, 0}, JVariant(-600), 5));
    ASSERT_TRUE(waitValue(*consoleTree, 0, kDirectLevel, {2, 0, 0}, JVariant(-600)));
    unsigned char factor = 0;
    (void)consoleTree->get(0, kDirectLevel, {2, 0, 0}, &factor);
    EXPECT_EQ(kOwnFactor, factor);

    // A change made at the console by anyone else reaches the editor.
    ASSERT_TRUE(consoleTree->set(0, kName, {5, 0, 0}, JVariant("Vox", 4), 7));
    ASSERT_TRUE(waitValue(*editorTree, 0, kName, {5, 0, 0}, JVariant("Vox", 4)));
    (void)editorTree->get(0, kName, {5, 0, 0}, &factor);
    EXPECT_EQ(kOwnFactor, factor);

    // A marker each way: whatever echo there was has arrived before it.
    ASSERT_TRUE(editorTree->set(1, kLastScene, {0, 0}, JVariant("E01", 4)));
    ASSERT_TRUE(waitValue(*consoleTree, 1, kLastScene, {0, 0}, JVariant("E01", 4)));
    ASSERT_TRUE(consoleTree->set(2, "ZQ/MixerConfiguration", {0, 0}, JVariant(0u), 7));
    ASSERT_TRUE(waitValue(*editorTree, 2, "ZQ/MixerConfiguration", {0, 0}, JVariant(0u)));
    (void)editorTree->get(0, kDirectLevel, {2, 0, 0}, &factor);
    EXPECT_EQ(5u, factor) << "the editor's own change came back";
    (void)consoleTree->get(0, kName, {5, 0, 0}, &factor);
    EXPECT_EQ(7u, factor) << "the console's change came back";

    // A run of changes arrives whole, the last value of each.
    for (unsigned int round = 0; round < 3; ++round) {
        for (unsigned int ch = 0; ch < 40; ++ch) {
            const std::string name = "R" + std::to_string(round) + "C" + std::to_string(ch);
            ASSERT_TRUE(editorTree->set(0, kName, {ch, 0, 0},
                                          JVariant(name.c_str(), static_cast<unsigned int>(name.size() + 1))));
            ASSERT_TRUE(editorTree->set(0, kDirectLevel, {ch, 0, 0}, JVariant(-100 * int(round) - int(ch))));
        }
    }
    for (unsigned int ch = 0; ch < 40; ++ch) {
        const std::string name = "R2C" + std::to_string(ch);
        EXPECT_TRUE(waitValue(*consoleTree, 0, kName, {ch, 0, 0},
                              JVariant(name.c_str(), static_cast<unsigned int>(name.size() + 1))))
            << ch;
        EXPECT_TRUE(waitValue(*consoleTree, 0, kDirectLevel, {ch, 0, 0}, JVariant(-200 - int(ch)))) << ch;
    }

    for (size_t i = 0; i < kRoots.size(); ++i) {
        EXPECT_EQ(editorTree->digest(i), consoleTree->digest(i)) << kRoots[i];
    }
}

TEST_F(ParameterSync, FilteredParametersAreNotSent)
{
    // The editor's filter over Mixing: every channel's name is its own.
    std::unique_ptr<Tree> mine(new Tree(kRoots));
    unsigned int size = 0;
    ASSERT_EQ(0u, mine->local(0).getExportDataSize(&size, "Mixing", "", 1, 1));
    std::vector<unsigned char> filter(size);
    unsigned int written = 0;
    unsigned char tag = 0;
    ASSERT_EQ(0u, mine->local(0).exportData(filter.data(), &written, size, "Mixing", "", 1, nullptr, 0, 1, 0, 0, 0,
                                            &tag) & 0x80000000u);
    ASSERT_EQ(0u, MMS::FilterDataModifier::allClear(filter.data(), written, "Mixing") & 0x80000000u);
    for (unsigned int ch = 0; ch < 40; ++ch) {
        const unsigned int channels[3] = {ch, 0, 0};
        ASSERT_EQ(0u, MMS::FilterDataModifier::set(filter.data(), written, kName,
                                                   static_cast<unsigned int>(std::strlen(kName) + 1), channels, 3,
                                                   "Mixing") &
                          0x80000000u);
    }
    start(std::move(mine), std::unique_ptr<Tree>(new Tree(kRoots)), {filter.data()}, {written});
    associate(kToConsole);

    ASSERT_TRUE(editorTree->set(0, kName, {1, 0, 0}, JVariant("Mine", 5)));
    ASSERT_TRUE(editorTree->set(0, kDirectLevel, {1, 0, 0}, JVariant(-300)));
    ASSERT_TRUE(waitValue(*consoleTree, 0, kDirectLevel, {1, 0, 0}, JVariant(-300)));
    EXPECT_STRNE("Mine", consoleTree->get(0, kName, {1, 0, 0}).toString());
}

TEST_F(ParameterSync, WithoutDumpAfterAMatchingAnalysisChangesFlowBothWays)
{
    start();
    ASSERT_TRUE(analyse(0));
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.synchronizeMmsWithoutDump(0); }));
    ASSERT_TRUE(waitStatus(*editor, 0, MMSSyncStatus_Synchronized));
    ASSERT_TRUE(waitStatus(*console, 0, MMSSyncStatus_Synchronized));
    EXPECT_EQ(1u, editor->call([&] { return editor->unit.isMmsMatched(0); }));

    ASSERT_TRUE(editorTree->set(0, kDirectLevel, {4, 0, 0}, JVariant(-450)));
    EXPECT_TRUE(waitValue(*consoleTree, 0, kDirectLevel, {4, 0, 0}, JVariant(-450)));
    // The console, never associated before, sends its own changes too.
    ASSERT_TRUE(consoleTree->set(0, kName, {9, 0, 0}, JVariant("Back", 5), 7));
    EXPECT_TRUE(waitValue(*editorTree, 0, kName, {9, 0, 0}, JVariant("Back", 5)));

    // Not analysed: no association without dump.
    end(0);
    EXPECT_EQ(0x8000000Fu, editor->call([&] { return editor->unit.synchronizeMmsWithoutDump(0); }));
}

std::unique_ptr<Tree> bundle(const std::vector<std::pair<std::string, std::string>>& roots)
{
    return std::unique_ptr<Tree>(
        new Tree("Bundle", [&](MMS::IEventFlagTrigger* trigger, MMS::IMutex* lock) {
            return descriptorField(roots, trigger, lock);
        }));
}

const std::vector<std::pair<std::string, std::string>> kThree = {
    {"Mixing", "Mixing"}, {"Setup", "Setup"}, {"SceneInfo", "SceneInfo"}};

TEST_F(ParameterSync, OnlyTheRootsThePeerToldTakePart)
{
    // The editor owns Mixing, Setup and SceneInfo under one name; the
    // console tells Mixing and a Setup of another structure.
    start(bundle(kThree), bundle({{"Mixing", "Mixing"}, {"Setup", "ProjectInfo"}}));
    associate(kToEditor);
    MmsSynchronizer& mine = mms(editor->unit, 0);
    MmsSynchronizer& theirs = mms(console->unit, 0);
    EXPECT_EQ(0x60, editor->call([&] { return mine.rootState("Mixing"); }));
    EXPECT_EQ(0x61, editor->call([&] { return mine.rootState("Setup"); }));
    EXPECT_EQ(0x40, editor->call([&] { return mine.rootState("SceneInfo"); }));
    EXPECT_EQ(0x60, console->call([&] { return theirs.rootState("Mixing"); }));
    EXPECT_EQ(0x61, console->call([&] { return theirs.rootState("Setup"); }));

    // A change of the root the console never told stays at the editor.
    ASSERT_TRUE(editorTree->set(0, "ZQ/MixerConfiguration", {0, 0}, JVariant(0u), 5, "SceneInfo"));
    ASSERT_TRUE(editorTree->set(0, kDirectLevel, {6, 0, 0}, JVariant(-900), 5, "Mixing"));
    EXPECT_TRUE(zqtest::waitUntil(
        [&] { return consoleTree->get(0, kDirectLevel, {6, 0, 0}, nullptr, "Mixing").toInt32() == -900; }));
}

// A port that only notes the write requests: steps wait for a send turn.
class NotingPort : public IPort {
public:
    unsigned int expandBufferSize(unsigned int) override { return 0; }
    unsigned int writeRequest(const char*) override
    {
        ++requests;
        return 0;
    }
    unsigned int requests = 0;
};

TEST(ParameterSyncRequests, ARequestWhileAStepWaitsChangesNothing)
{
    Tree tree({"Setup"});
    MmsSynchronizer synchronizer;
    ASSERT_EQ(0u, synchronizer.setFacade("Setup", &tree.link(0), nullptr, 0, kOwnFactor));
    EXPECT_EQ(0x80000003u, synchronizer.synchronize(false));  // no port
    NotingPort port;
    ASSERT_EQ(0u, synchronizer.setPort(&port));
    ASSERT_EQ(0u, synchronizer.synchronize(false));
    EXPECT_EQ(MMSSyncStatus_InProgress, synchronizer.syncStatus());
    EXPECT_EQ(0u, synchronizer.synchronize(true));
    EXPECT_EQ(0u, synchronizer.analyze());
    EXPECT_EQ(0u, synchronizer.synchronizeWithoutDump());
    EXPECT_EQ(1u, port.requests);
    // The step still pending is the first one: a request with self.
    unsigned char buffer[256];
    unsigned int length = 0;
    bool more = false;
    ASSERT_EQ(0u, synchronizer.eventSend(buffer, sizeof(buffer), &length, &more));
    ASSERT_EQ(26u, length);  // the name "Setup" and the flag of a request with self
    EXPECT_EQ(0x00, buffer[length - 1]);
    EXPECT_TRUE(more);
    // A send turn with nothing to send is no fault.
    MmsSynchronizer idle;
    ASSERT_EQ(0u, idle.setPort(&port));
    EXPECT_EQ(0u, idle.eventSend(buffer, sizeof(buffer), &length, &more));
    EXPECT_EQ(0u, length);
    (void)synchronizer.setPort(nullptr);
    (void)idle.setPort(nullptr);
}

TEST_F(ParameterSync, RequestsFollowTheState)
{
    start();
    MmsSynchronizer& mine = mms(editor->unit, 0);
    ASSERT_EQ(0u, editor->call([&] { return mine.synchronize(false); }));
    ASSERT_TRUE(waitStatus(*editor, 0, MMSSyncStatus_Synchronized));
    EXPECT_EQ(0x80000000u, editor->call([&] { return mine.synchronize(false); }));
    EXPECT_EQ(0x8000000Fu, editor->call([&] { return editor->unit.synchronizeMms(0, kToConsole); }));
    EXPECT_EQ(0u, editor->call([&] { return mine.analyze(); }));
    EXPECT_EQ(MMSSyncStatus_Synchronized, status(*editor, 0));
    end(0);
    // Ending an idle synchroniser does nothing.
    EXPECT_EQ(0u, editor->call([&] { return mine.asynchronize(); }));
    EXPECT_EQ(MMSSyncStatus_NotSynchronized, status(*editor, 0));
    // Without the link there is no port.
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.disconnect(); }));
    ASSERT_TRUE(editor->observer.journal.waitFor("disconnected 0"));
    EXPECT_EQ(0x80000003u, editor->call([&] { return mine.synchronize(true); }));
    EXPECT_EQ(0x80000008u, editor->call([&] { return editor->unit.analyzeMms(0); }));
}

TEST_F(ParameterSync, ATransferOfAllParametersSendsEveryRoot)
{
    start(bundle(kThree), bundle(kThree));
    associate(kToConsole);
    // The console's tree drifts where its link does not look.
    const unsigned int ch[3] = {1, 0, 0};
    const unsigned int none[2] = {0, 0};
    ASSERT_FALSE(consoleTree->link(0).setPrm(JVariant("Drift", 6), "Mixing", kName, 24, ch, 3, 9, 0, 0, nullptr) &
                 0x80000000u);
    ASSERT_FALSE(consoleTree->link(0).setPrm(JVariant("Z99", 4), "Setup", kLastScene, 16, none, 2, 9, 0, 0,
                                             nullptr) &
                 0x80000000u);
    ASSERT_NE(editorTree->digest(0, "Setup"), consoleTree->digest(0, "Setup"));
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.transferAllParamMms(0); }));
    // A change made while the roots travel goes after them and stays: the
    // blocks are not sent back to overwrite it.
    ASSERT_TRUE(editorTree->set(0, kDirectLevel, {1, 0, 0}, JVariant(-77), 5, "Mixing"));
    EXPECT_TRUE(zqtest::waitUntil(
        [&] { return consoleTree->get(0, kDirectLevel, {1, 0, 0}, nullptr, "Mixing").toInt32() == -77; }));
    // A marker from the console: what it sent before has arrived.
    ASSERT_TRUE(consoleTree->set(0, "ZQ/MixerConfiguration", {0, 0}, JVariant(0u), 7, "SceneInfo"));
    ASSERT_TRUE(zqtest::waitUntil(
        [&] { return editorTree->get(0, "ZQ/MixerConfiguration", {0, 0}, nullptr, "SceneInfo").toUInt32() == 0; }));
    unsigned char factor = 0;
    EXPECT_EQ(-77, editorTree->get(0, kDirectLevel, {1, 0, 0}, &factor, "Mixing").toInt32());
    EXPECT_EQ(5u, factor);
    for (const char* root : {"Mixing", "Setup", "SceneInfo"}) {
        EXPECT_EQ(editorTree->digest(0, root), consoleTree->digest(0, root)) << root;
    }
    EXPECT_EQ(MMSSyncStatus_Synchronized, status(*editor, 0));
}

TEST_F(ParameterSync, AReceivedChangeThatCannotBeWrittenPutsTheConfigurationOutOfStep)
{
    start();
    DeviceControl::ReadonlyFacade readOnly(consoleTree->link(0).field(), 0x300);
    ASSERT_EQ(0u, readOnly.subscribe(0, 1, false));
    // The console's Mixing configuration reads only.
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.disconnect(); }));
    ASSERT_TRUE(console->observer.journal.waitFor("disconnected 0"));
    ASSERT_EQ(0u, console->call([&] { return console->unit.registMms(0, "Mixing", &readOnly, nullptr, 0, 240); }));
    ASSERT_TRUE(link(*editor, *console, 2));

    ASSERT_TRUE(analyse(0));
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.synchronizeMmsWithoutDump(0); }));
    ASSERT_TRUE(waitStatus(*console, 0, MMSSyncStatus_Synchronized));
    ASSERT_TRUE(waitStatus(*editor, 0, MMSSyncStatus_Synchronized));
    console->observer.journal.clear();
    ASSERT_TRUE(editorTree->set(0, kDirectLevel, {3, 0, 0}, JVariant(-500)));
    ASSERT_TRUE(zqtest::waitUntil([&] { return console->call([&] { return mms(console->unit, 0).isOutOfStep(); }); }));
    EXPECT_TRUE(console->observer.journal.waitFor("unitStateChanged 0"));
    // The link stays, and the next analysis does not match.
    EXPECT_EQ(MMSSyncStatus_Synchronized, status(*console, 0));
    end(0);
    EXPECT_FALSE(analyse(0));
}

// Field with a collection of a float value: no single form on the wire.
const char* floatDescriptor()
{
    return "<function name=\"Eq\" version=\"01.00.00\" collections=\"4\" parameters=\"8\" datasize=\"0\" "
           "stringsize=\"64\">\n<collections>\n"
           " <collection name=\"Band\" arraysize=\"2\">\n"
           "  <parameter name=\"Freq\" type=\"float\"><minimum>0</minimum><maximum>100</maximum>"
           "<default>1</default></parameter>\n"
           "  <parameter name=\"On\" type=\"uint8_t\"><maximum>1</maximum><default>0</default></parameter>\n"
           " </collection>\n</collections>\n</function>\n";
}

TEST_F(ParameterSync, AFloatValueTravelsAsItsCollection)
{
    auto eq = [] {
        return std::unique_ptr<Tree>(new Tree(
            "Eq", [](MMS::IEventFlagTrigger* trigger, MMS::IMutex* lock) {
                return textField("Eq", floatDescriptor(), trigger, lock);
            }));
    };
    start(eq(), eq());
    associate(kToConsole);
    ASSERT_TRUE(editorTree->set(0, "Band/Freq", {1, 0}, JVariant(2.5f)));
    ASSERT_TRUE(editorTree->set(0, "Band/On", {1, 0}, JVariant(1u)));
    EXPECT_TRUE(zqtest::waitUntil([&] {
        const JVariant value = consoleTree->get(0, "Band/Freq", {1, 0});
        return value.getType() == JVariant::TYPE_FLOAT && value.toFloat() == 2.5f;
    }));
    EXPECT_TRUE(waitValue(*consoleTree, 0, "Band/On", {1, 0}, JVariant(1u)));
    EXPECT_EQ(editorTree->digest(0), consoleTree->digest(0));
}

// A facade whose roots cannot be exported: no digests to be had.
class NoExportFacade : public DeviceControl::ReadwriteFacade {
public:
    using DeviceControl::ReadwriteFacade::ReadwriteFacade;
    unsigned int getExportDataSize(unsigned int*, const char*, const char*, unsigned int, unsigned char) override
    {
        return 0x80000003u;
    }
};

TEST_F(ParameterSync, DigestsThatCannotBeHadNeverMatch)
{
    start();
    NoExportFacade mine(editorTree->link(1).field(), 0x300);
    NoExportFacade theirs(consoleTree->link(1).field(), 0x300);
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.disconnect(); }));
    ASSERT_TRUE(console->observer.journal.waitFor("disconnected 0"));
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.registMms(1, "Setup", &mine, nullptr, 0, 240); }));
    ASSERT_EQ(0u, console->call([&] { return console->unit.registMms(1, "Setup", &theirs, nullptr, 0, 240); }));
    ASSERT_TRUE(link(*editor, *console, 2));
    EXPECT_FALSE(analyse(1));
    end(1);
    // The console alone without digests: it answers that the root differs.
    ASSERT_EQ(0u, editor->call(
                      [&] { return editor->unit.registMms(1, "Setup", &editorTree->link(1), nullptr, 0, 240); }));
    EXPECT_FALSE(analyse(1));
    EXPECT_EQ(MMSSyncStatus_NotSynchronized, status(*console, 1));
}

// A server that takes one connection and never answers.
class SilentServer {
public:
    SilentServer() : m_Fd(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(sa);
        EXPECT_EQ(0, bind(m_Fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)));
        EXPECT_EQ(0, listen(m_Fd, 1));
        EXPECT_EQ(0, getsockname(m_Fd, reinterpret_cast<sockaddr*>(&sa), &len));
        port = ntohs(sa.sin_port);
    }
    ~SilentServer()
    {
        if (m_Peer >= 0) {
            close(m_Peer);
        }
        close(m_Fd);
    }
    bool accept()
    {
        m_Peer = ::accept(m_Fd, nullptr, nullptr);
        return m_Peer >= 0;
    }

    unsigned short port = 0;

private:
    int m_Fd;
    int m_Peer = -1;
};

TEST(ParameterSyncSilence, APeerThatFallsSilentEndsAnalysisAndAssociation)
{
    Tree tree({"Setup"});
    EditorEnd editor({1, 0, 0}, [&](AbstractUnit& unit) { tree.registerOn(unit); });
    // Periodic work by hand only: 5 s of silence pass at once.
    editor.thread.setPeriodic(3600 * 1000, [] {});
    SilentServer server;
    ASSERT_EQ(0u, editor.connect(server.port));
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(editor.observer.journal.waitFor("connected 0"));
    MmsSynchronizer& mine = mms(editor.unit, 0);

    ASSERT_EQ(0u, editor.call([&] { return mine.analyze(); }));
    ASSERT_TRUE(waitStatus(editor, 0, MMSSyncStatus_Analyzing));
    editor.call([&] { return editor.unit.periodicHandle(4999); });
    EXPECT_EQ(MMSSyncStatus_Analyzing, status(editor, 0));
    editor.call([&] { return editor.unit.periodicHandle(1); });
    EXPECT_EQ(MMSSyncStatus_Analyzed, status(editor, 0));
    EXPECT_FALSE(editor.call([&] { return mine.isTargetMatched(); }));

    // An association that hears nothing is ended, never taken as made.
    ASSERT_EQ(0u, editor.call([&] { return mine.synchronize(false); }));
    ASSERT_TRUE(zqtest::waitUntil(
        [&] { return editor.call([&] { return mine.syncStatus(); }) == MMSSyncStatus_InProgress; }));
    editor.call([&] { return editor.unit.periodicHandle(5000); });
    EXPECT_EQ(MMSSyncStatus_InProgress, status(editor, 0));  // AssociationEnd asked for
    editor.call([&] { return editor.unit.periodicHandle(5000); });
    EXPECT_EQ(MMSSyncStatus_NotSynchronized, status(editor, 0));
}

}  // namespace

}  // namespace test_parameter_sync

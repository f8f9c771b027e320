// Console link events: the texts the maker writes, the argument reader, and
// round trips through the executor on a running core.
#include "DeviceControlTestSupport.h"

#include "TavrinCore/ITavrinRecorderControl.h"
#include "TavrinCore/SyncStatusInfo.h"
#include "TavrinCore/TavrinEventArguments.h"
#include "TavrinCore/TavrinEventExecutor.h"
#include "TavrinCore/TavrinEventMaker.h"
#include "TavrinCore/TavrinSceneListRouting.h"

#include <gtest/gtest.h>

using namespace tavrintest;
using namespace TAVRIN;

namespace {

typedef TavrinEventMaker Maker;
typedef TavrinEventExecutor Executor;

struct Made {
    std::string name;
    std::string args;
    unsigned int result;
};

// Runs a maker call on a fresh name and argument string and keeps both with the result, so that a
// test table can hold the call's outcome.
template <class Make>
Made make(Make how)
{
    Made made;
    made.result = how(made.name, made.args);
    return made;
}

// Turns a recorder request into one line of text in calls and answers 0, so a test sees both what
// arrived and how often. File names and directories must not be null here, since they are joined
// into strings; a request without a name has to arrive with an empty one.
class LinkRecorder : public ITavrinRecorderControl {
public:
    unsigned int postTransportCommand(unsigned int command, const char* fileName, unsigned int number) override
    {
        calls.push_back("transport " + std::to_string(command) + " " + fileName + " " + std::to_string(number));
        return 0;
    }
    unsigned int postSort(unsigned int key, bool direction) override
    {
        calls.push_back("sort " + std::to_string(key) + " " + std::to_string(direction));
        return 0;
    }
    unsigned int postSetPlayListMark(bool mark, const char* fileName, unsigned int number) override
    {
        calls.push_back("mark " + std::to_string(mark) + " " + fileName + " " + std::to_string(number));
        return 0;
    }
    unsigned int postChangeDirectory(const char* directory, unsigned int number) override
    {
        calls.push_back("dir " + std::string(directory) + " " + std::to_string(number));
        return 0;
    }
    std::vector<std::string> calls;
};

}  // namespace

TEST(LinkEventMaker, WritesTheFieldsOfEachEvent)
{
    SyncStatusInfo status;
    status.dirs[0] = {1, 2};
    status.dirs[3] = {0xFFFFFFFFu, 8};
    // A refused call may leave something behind: the bad client type has already set the name, and
    // the long file name fails after OPERATE and KIND are in the arguments. Callers have to go by
    // the result, not by an empty string.
    struct Case {
        const char* what;
        Made made;
        const char* name;
        const char* args;
        unsigned int result;
    } cases[] = {
        {"client type", make([](std::string& n, std::string& a) { return Maker::setClientTypeEvent(n, a, 0, 2); }),
         "SetClientType", "TYPE:Editor SYNCDIR:2", 0},
        {"bad client type",
         make([](std::string& n, std::string& a) { return Maker::setClientTypeEvent(n, a, 2, 1); }), "SetClientType",
         "", 0x80000000u},
        {"escapes", make([](std::string& n, std::string& a) { return Maker::recallSceneEvent(n, a, "A 1:\\\t\n\r"); }),
         "RecallScene", "NUMBER:A\\ 1\\:\\\\\\t\\n\\r", 0},
        {"empty fields left out",
         make([](std::string& n, std::string& a) { return Maker::transportEvent(n, a, "Play", "", "3"); }),
         "Transport", "OPERATE:Play NUMBER:3", 0},
        {"sync counts unsigned",
         make([&](std::string& n, std::string& a) { return Maker::notifySyncStatus(n, a, status); }),
         "NotifySyncStatus",
         "SCN0INI:1 SCN0REQ:2 SCN1INI:0 SCN1REQ:0 LIB0INI:0 LIB0REQ:0 LIB1INI:4294967295 LIB1REQ:8", 0},
        {"long field",
         make([](std::string& n, std::string& a) {
             return Maker::playListMarkEvent(n, a, "1", std::string(250, 'x'), "2");
         }),
         "PlayList", "OPERATE:Mark KIND:1", 0x80000000u},
        {"warning", make([](std::string& n, std::string& a) { return Maker::onSetWarningMessage(n, a, "WMID_X", "a b"); }),
         "onSetWarningMessage", "ID:WMID_X MESSAGE:a\\ b", 0},
        {"keep alive", make([](std::string& n, std::string& a) { return Maker::keepAliveEvent(n, a); }), "KeepAlive",
         "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, c.made.name) << c.what;
        EXPECT_EQ(c.args, c.made.args) << c.what;
        EXPECT_EQ(c.result, c.made.result) << c.what;
    }
    std::string name = "kept", args = "kept";
    // With a null message the call is refused before either string is touched.
    EXPECT_EQ(0x80000000u, Maker::onSetWarningMessage(name, args, "WMID_X", nullptr));
    EXPECT_EQ("kept", name);
    // A blank separates fields, so a key containing one could not be read back.
    EXPECT_EQ(0x80000000u, Maker::appendText(args, "BAD KEY", "x"));
}

TEST(LinkEventArguments, KeysMatchExactlyAndValuesUnescape)
{
    // Blanks and tabs separate the fields unless a backslash stands in front. In NAME the escapes
    // stand for a blank, a colon, a backslash and a tab; without them the value would end at the
    // blank after its first letter.
    const TavrinEventArguments fields("  CHINFO:123\tNAME:a\\ b\\:c\\\\\\t X: EMPTY: COUNT:-1 BIG:4294967296 tail");
    EXPECT_EQ(nullptr, fields.find("CH"));      // no prefix match
    EXPECT_EQ(nullptr, fields.find("CHINFOX"));
    EXPECT_EQ(nullptr, fields.find(""));        // an empty key matches nothing
    EXPECT_EQ("123", fields.raw("CHINFO"));
    std::string text;
    ASSERT_TRUE(fields.text("NAME", text));
    EXPECT_EQ("a b:c\\\t", text);
    unsigned int number = 0;
    EXPECT_TRUE(fields.number("COUNT", number));
    // A sign is accepted and -1 becomes 0xFFFFFFFF, but 4294967296 is one more than 32 bits can
    // hold and is refused, as are text and an empty value.
    EXPECT_EQ(0xFFFFFFFFu, number);
    EXPECT_FALSE(fields.number("BIG", number));
    EXPECT_FALSE(fields.number("NAME", number));
    EXPECT_FALSE(fields.number("EMPTY", number));
    EXPECT_EQ(6u, fields.fields().size());  // "tail" has no colon
    EXPECT_FALSE(TavrinEventArguments::unescape(std::string(255, 'x'), text));
    EXPECT_FALSE(TavrinEventArguments::unescape("x\\", text));

    // What the maker writes reads back.
    std::string args;
    // Holds one of each character the maker escapes: colon, blank, backslash, tab, line feed and
    // carriage return.
    const std::string value = "odd: \\ \t\n\r name";
    ASSERT_EQ(0u, Maker::appendText(args, "V", value));
    ASSERT_TRUE(TavrinEventArguments(args.c_str()).text("V", text));
    EXPECT_EQ(value, text);
}

TEST(LinkEventExecutor, RecorderRequestsRefuseUnsafeNamesAndUnknownOperations)
{
    LinkRecorder recorder;
    // The executor keeps this pointer in static state, so it must be taken back before the local
    // recorder goes out of scope.
    Executor::setRecorder(&recorder);
    struct Case {
        bool playList;
        const char* args;
        unsigned int result;
        // Null means that the recorder must not be reached. Names are checked after unescaping: an
        // escaped blank passes, an escape that turns into a line feed is refused. Stop drops the
        // file name it is given and sends an empty one. A missing NUMBER goes out as 0 with Stop
        // but as 4294967295 with Mark, while a Mark without KIND or a Sort without DIR is refused.
        const char* call;
    } cases[] = {
        {false, "OPERATE:Play FILENAME:song.wav NUMBER:3", 0, "transport 7 song.wav 3"},
        {false, "OPERATE:Stop FILENAME:ignored", 0, "transport 2  0"},
        {false, "OPERATE:Play FILENAME:../etc/passwd", 0x80000000u, nullptr},
        {false, "OPERATE:Play FILENAME:a/b", 0x80000000u, nullptr},
        {false, "OPERATE:Play FILENAME:a\\nb", 0x80000000u, nullptr},
        {false, "OPERATE:Jump", 0x80000000u, nullptr},
        {false, "OPERATEX:Stop", 0x80000000u, nullptr},
        {true, "OPERATE:Sort MODE:Title DIR:1", 0, "sort 2 1"},
        {true, "OPERATE:Sort MODE:Title", 0x80000000u, nullptr},
        {true, "OPERATE:Sort MODE:Color DIR:0", 0x80000000u, nullptr},
        {true, "OPERATE:Mark KIND:1 FILENAME:take\\ 1.wav", 0, "mark 1 take 1.wav 4294967295"},
        {true, "OPERATE:Mark FILENAME:x.wav", 0x80000000u, nullptr},
        {true, "OPERATE:ChangeDirectory DIRNAME:Live NUMBER:2", 0, "dir Live 2"},
        {true, "OPERATE:ChangeDirectory DIRNAME:..", 0x80000000u, nullptr},
    };
    for (const Case& c : cases) {
        recorder.calls.clear();
        const unsigned int result = c.playList ? Executor::playList(240, c.args) : Executor::transport(240, c.args);
        EXPECT_EQ(c.result, result) << c.args;
        EXPECT_EQ(c.call != nullptr ? std::vector<std::string>{c.call} : std::vector<std::string>{}, recorder.calls)
            << c.args;
    }
    Executor::setRecorder(nullptr);
    // With no recorder set even a plain Stop is refused.
    EXPECT_EQ(0x80000000u, Executor::transport(240, "OPERATE:Stop"));
}

TEST(LinkEventExecutor, RoundTripsThroughARunningCore)
{
    {
        // The folder is declared first so that it outlives the core, and the addresses below go
        // before the core whose field collection they refer to.
        CoreFolder folder;
        RunningCore core;
        ASSERT_EQ(1u, core.mmsState());
        MMSFUNC::FieldCollectionForZQ& fields = core.control.fieldCollection();
        MMSFUNC::MMSAddress selected(&fields, 15, nullptr, "Common/SelectedCH");
        // This field decides whether a reported channel is taken over when the executor's last
        // argument is true.
        MMSFUNC::MMSAddress follow(&fields, 4, nullptr, "Editor/Synchronize/SyncSelectedCH/ConsoleToEditor");
        auto selectedCh = [&] {
            JVariant value;
            (void)selected.getValue(value);
            return value.toUInt32();
        };

        // The selected channel, written on one side and executed on the other.
        ASSERT_EQ(0u, selected.setValue(JVariant(0x0C0316C9u)));
        Made made = make([](std::string& n, std::string& a) { return Maker::changeSelectedChEvent(n, a); });
        ASSERT_EQ(0u, made.result);
        EXPECT_EQ("CHINFO:201529033", made.args);
        // Overwritten with 5, so that the old value can only come back from the text. 201529033 is
        // 0x0C0316C9 in decimal.
        ASSERT_EQ(0u, selected.setValue(JVariant(5u)));
        EXPECT_EQ(0u, Executor::changeSelectedCh(240, made.args.c_str(), true));
        EXPECT_EQ(0x0C0316C9u, selectedCh());
        // A text of two digits is ignored, yet the answer is still 0: the result does not tell
        // whether the channel changed. Three digits are enough, as 777 shows below.
        EXPECT_EQ(0u, Executor::changeSelectedCh(240, "CHINFO:77", true));  // too short
        EXPECT_EQ(0x0C0316C9u, selectedCh());
        ASSERT_EQ(0u, follow.setValue(JVariant(0u)));
        EXPECT_EQ(0u, Executor::changeSelectedCh(240, "CHINFO:777", true));
        EXPECT_EQ(0x0C0316C9u, selectedCh());
        // With false the follow setting, still 0, is not asked and 777 goes in.
        EXPECT_EQ(0u, Executor::changeSelectedCh(240, "CHINFO:777", false));
        EXPECT_EQ(777u, selectedCh());

        // Synchronisation counts of unit 2.
        SyncStatusInfo status;
        status.dirs[SyncStatusInfo::SCENE_B].initSyncNum = 3;
        status.dirs[SyncStatusInfo::LIBRARY_A].requestedNum = 4;
        made = make([&](std::string& n, std::string& a) { return Maker::notifySyncStatus(n, a, status); });
        EXPECT_TRUE(isSceneInitSyncFinished(true));
        // Unit numbers count from 240, so 242 is connection 2. 239 lies below the range and is
        // refused with the counts unchanged.
        EXPECT_EQ(0x80000000u, Executor::notifySyncStatus(239, made.args.c_str(), true));
        EXPECT_TRUE(isSceneInitSyncFinished(true));
        // The extra field SCN2INI names no known bank and is skipped without failing the event.
        EXPECT_EQ(0u, Executor::notifySyncStatus(242, (made.args + " SCN2INI:9").c_str(), true));
        EXPECT_FALSE(isSceneInitSyncFinished(true));
        // Scene operations wait for it on their own.
        EXPECT_FALSE(TAVRIN::TavrinSceneListRouting::isOperatable());
        EXPECT_TRUE(isLibraryInitSyncFinished(true));  // only requests outstanding
        EXPECT_TRUE(isSceneInitSyncFinished(false));
        EXPECT_EQ(0x80000000u, SyncStatusInfo().setToMMS(99, true));
        // A default status holds zeros, so writing it to connection 2 takes back the 3 outstanding
        // files and opens scene operations again. Connection 99 is out of range.
        ASSERT_EQ(0u, SyncStatusInfo().setToMMS(2, true));
        EXPECT_TRUE(isSceneInitSyncFinished(true));
        EXPECT_TRUE(TAVRIN::TavrinSceneListRouting::isOperatable());

        // A console's recall report of a stored scene reaches the thread.
        core.command(RunningCore::message({{"CommandName", "Scene"}, {"Category", 1u}, {"Operation", "Store"},
                                           {"Status", "Do"}, {"Number", "B07"}, {"Title", "Late"}}));
        // The store is done on the control thread; without the wait B07 might not exist yet when
        // the reports below look it up.
        core.barrier();
        const unsigned int recalls = [&] {
            MMSFUNC::MMSAddress count(&fields, 17, nullptr, "Scene/RecallCount");
            JVariant value;
            (void)count.getValue(value);
            return value.toUInt32();
        }();
        // C is no bank, and b08 names a slot in which nothing is stored; neither may count as a
        // recall.
        EXPECT_EQ(0x80000000u, Executor::onRecalledScene(240, "STATUS:Do NUMBER:C07"));
        EXPECT_EQ(0x80000000u, Executor::onRecalledScene(240, "STATUS:Do NUMBER:b08"));
        unsigned int bank = 0;
        MMSFUNC::ListItemHandle handle;
        bool notFound = false;
        (void)Executor::resolveSceneNumber("b07", bank, handle, notFound);
        EXPECT_EQ(1u, bank);
        EXPECT_TRUE(Executor::resolveSceneNumber("B07", bank, handle, notFound));
        EXPECT_FALSE(Executor::resolveSceneNumber("B08", bank, handle, notFound));
        // The number is well formed; notFound says that no scene is stored under it.
        EXPECT_TRUE(notFound);
        EXPECT_EQ(0u, Executor::onRecalledScene(240, "STATUS:Do NUMBER:B07"));
        // The report goes on to the control thread, so the count can be read only after that
        // thread has caught up.
        core.barrier();
        MMSFUNC::MMSAddress count(&fields, 17, nullptr, "Scene/RecallCount");
        JVariant value;
        (void)count.getValue(value);
        EXPECT_EQ(recalls + 1, value.toUInt32());

        // Client type of unit 1, then a warning from a console.
        EXPECT_EQ(0x80000000u, Executor::setClientType(240, "TYPE:Editor"));
        EXPECT_EQ(0u, Executor::setClientType(241, "TYPE:Editor SYNCDIR:2"));
        MMSFUNC::MMSAddress clientType(&fields, 9, nullptr, "Status/CommSession/ClientType");
        (void)clientType.setCh(1, 1);
        EXPECT_EQ(0u, clientType.getValue(value));
        // Without a MESSAGE field the event is refused; an ID with no special handling is not a
        // failure and answers 0.
        EXPECT_EQ(0x80000000u, Executor::onSetWarningMessage(240, "ID:WMID_SYNC_ERROR"));
        EXPECT_EQ(0u, Executor::onSetWarningMessage(240, "ID:WMID_OTHER MESSAGE:dropped"));
        EXPECT_EQ(0u, Executor::keepAlive(240, "", true));
    }
}

// Outstanding counts as a console reports them, however large: the initial
// synchronisation is finished only when every one of them is 0, on every
// connection, and scene operations wait until it is.
TEST(LinkEventExecutor, LargeSyncCountsNeverReadAsFinished)
{
    CoreFolder folder;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    struct Case {
        unsigned int first[2];   // banks A and B, unit 241
        unsigned int second[2];  // banks A and B, unit 242
        bool finished;
    } cases[] = {
        {{0, 0}, {0, 0}, true},
        {{0xFFFFFFFFu, 1}, {0, 0}, false},
        {{0x80000000u, 0x80000000u}, {0, 0}, false},
        {{0x80000000u, 0}, {0x80000000u, 0}, false},
        {{0, 0xFFFFFFFFu}, {0, 1}, false},
        {{0, 0}, {0, 7}, false},
    };
    // Four of the cases add up to 2 to the power 32, within one unit or across the two, such as
    // 0x80000000 + 0x80000000. A wrapping sum would read 0 and call them finished. Both units are
    // rewritten on each pass, so nothing carries over from the case before.
    for (const Case& c : cases) {
        const unsigned int* counts[2] = {c.first, c.second};
        for (unsigned int unit = 0; unit < 2; ++unit) {
            SyncStatusInfo status;
            for (unsigned int bank = 0; bank < 2; ++bank) {
                // Relies on bank A and bank B having neighbouring values in the enumeration.
                // Scenes and libraries get the same counts, so one expected answer serves both.
                status.dirs[SyncStatusInfo::SCENE_A + bank].initSyncNum = counts[unit][bank];
                status.dirs[SyncStatusInfo::LIBRARY_A + bank].initSyncNum = counts[unit][bank];
            }
            const Made made = make([&](std::string& n, std::string& a) { return Maker::notifySyncStatus(n, a, status); });
            ASSERT_EQ(0u, made.result);
            // The counts pass through the event text, so 4294967295 must survive being written and
            // read as well as being summed.
            ASSERT_EQ(0u, Executor::notifySyncStatus(241 + unit, made.args.c_str(), true)) << made.args;
        }
        const std::string what = std::to_string(c.first[0]) + " " + std::to_string(c.first[1]) + " / " +
                                 std::to_string(c.second[0]) + " " + std::to_string(c.second[1]);
        EXPECT_EQ(c.finished, isSceneInitSyncFinished(true)) << what;
        EXPECT_EQ(c.finished, isLibraryInitSyncFinished(true)) << what;
        EXPECT_EQ(c.finished, TAVRIN::TavrinSceneListRouting::isOperatable()) << what;
    }
    // Zero counts on connections 1 and 2 leave nothing outstanding behind.
    for (unsigned int connection : {1u, 2u}) {
        ASSERT_EQ(0u, SyncStatusInfo().setToMMS(connection, true));
    }
}

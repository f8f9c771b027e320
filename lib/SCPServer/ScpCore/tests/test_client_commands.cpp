// The client command classes, notifications and command table on decoded
// lines: what reaches the client's parameter set, meters and device
// reporter, and what never does.
#include "ClientFakes.h"

#include <gtest/gtest.h>

using namespace scptest;
using SCP::ScpClientCommand;

namespace client_commands {

// The expected calls in the tests below name parameters by these indexes, so the numbers here have
// to agree with the parameter set's table.
const char* const kLevel = "MIXER:Current/InCh/Fader/Level";  // index 0, 8 x 1
const char* const kName = "MIXER:Current/InCh/Label/Name";    // index 1
const char* const kToSt = "MIXER:Current/Mix/ToSt/Level";     // index 3, 4 x 3

// Ends a raw line the way the wire does. The JSON cases do not use it; they pass the bare object
// and set the second argument of receive.
std::string line(const std::string& words) { return words + "\n"; }

TEST(ClientCommandTable, FindsWholeNamesWithoutRegardToCase)
{
    struct Row {
        const char* word;
        int row;  // 1-based, 0 none
    };
    // The misses matter as much as the hits: "se" is the start of a known name, "setrx" has one
    // letter too many, and "sscurrent" and "ssnum" lack the _ex ending. A lookup by prefix would
    // wrongly find some of them.
    const Row rows[] = {{"MTR", 1}, {"Mtr", 1}, {"mtr", 1}, {"set", 2}, {"setr", 12}, {"SETT", 13},
                        {"sscurrent_ex", 20}, {"ssupdate_ex", 24}, {"sscurrent", 0}, {"ssnum", 0}, {"se", 0},
                        {"setrx", 0}};
    for (const Row& r : rows) {
        SCP::IScpClientCommandFactory* f = SCP::findClientCommandFactory(fromStd(r.word));
        if (r.row == 0) {
            EXPECT_EQ(nullptr, f) << r.word;
        } else {
            // Rows count from 1 so that 0 can mean "no such command"; the table itself counts from
            // 0.
            EXPECT_EQ(SCP::clientCommandTable[r.row - 1], f) << r.word;
        }
    }
    // The table ends with a null entry after 24 factories, and the loop below depends on it to
    // stop. A command added to the table changes this index and the expected count together.
    EXPECT_EQ(nullptr, SCP::clientCommandTable[24]);
    int count = 0;
    for (auto* const* row = SCP::clientCommandTable; *row != nullptr; ++row) {
        SCP::ScpClientCommand* command = (*row)->create();
        ASSERT_NE(nullptr, command) << (*row)->getCommandName();
        // A command goes back to the factory that created it, so each row proves its own create
        // and destroy pair.
        EXPECT_EQ(0u, (*row)->destroy(command));
        ++count;
    }
    EXPECT_EQ(24, count);
    // Destroying a null command is answered with an error code instead of being passed over
    // silently.
    SCP::ScpClientCommand* none = nullptr;
    EXPECT_EQ(0x80000000u, SCP::clientCommandTable[0]->destroy(none));
    // A line of one word has no command word.
    Line one("OK\n");
    EXPECT_EQ(nullptr, ScpClientCommand::getNameString(one.keys(), one.data()));
}

TEST(ClientCommandBase, ResultIdsElementTypesAndOverride)
{
    EXPECT_EQ(ScpClientCommand::RESULT_OK, ScpClientCommand::getResultId(fromStd("ok")));
    EXPECT_EQ(ScpClientCommand::RESULT_OKM, ScpClientCommand::getResultId(fromStd("OKM")));
    EXPECT_EQ(ScpClientCommand::RESULT_NOTIFY, ScpClientCommand::getResultId(fromStd("Notify")));
    EXPECT_EQ(ScpClientCommand::RESULT_NONE, ScpClientCommand::getResultId(fromStd("DONE")));
    // The values 0 and 5 are cast in because they stand for no result word with an element type;
    // both have to give 0, while ERROR and NOTIFY give bits of their own.
    EXPECT_EQ(0, ScpClientCommand::toElementType(static_cast<ScpClientCommand::ScpResultId>(0)));
    EXPECT_EQ(0, ScpClientCommand::toElementType(static_cast<ScpClientCommand::ScpResultId>(5)));
    EXPECT_EQ(0x20, ScpClientCommand::toElementType(ScpClientCommand::RESULT_ERROR));
    EXPECT_EQ(0x40, ScpClientCommand::toElementType(ScpClientCommand::RESULT_NOTIFY));

    SCP::ScpClientCommandGET command;
    // Each row is first code, second code, expected result. The pairs appear in both orders to
    // show that order does not matter: an error beats success, 0x80000003 beats 0x80000004, and of
    // the two successes 0 and 1 the 1 is kept.
    const uint32_t cases[][3] = {{0x80000004u, 0x80000003u, 0x80000003u}, {0x80000003u, 0x80000004u, 0x80000003u},
                                 {0, 1, 1}, {1, 0, 1}, {0, 0x80000005u, 0x80000005u}, {0x80000005u, 0, 0x80000005u},
                                 {0x80000005u, 0x80000005u, 0x80000005u}};
    for (const auto& c : cases) {
        EXPECT_EQ(c[2], command.overrideError(c[0], c[1])) << std::hex << c[0] << " " << c[1];
    }
}

TEST(ClientCommandBase, CommandLinesRawAndJson)
{
    SCP::ScpStream stream;
    ASSERT_EQ(0u, stream.initialize(JLIB::HeapId(0), 1000));
    (void)stream.push('z');
    SCP::ScpClientCommandSETR setr;
    // The stream already holds one character, so a command that fails after clearing the stream
    // could be told from one that never touched it.
    EXPECT_EQ(0x80000003u, setr.makeCommand(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, stream));
    EXPECT_EQ("z", streamText(stream)) << "an unset request element leaves the stream alone";
    (void)setr.set(fromStd(kLevel), 1, 2, -3);
    // A successful command replaces the stream's content: the earlier character is gone and only
    // the new line is there. The same holds for the lines that follow, which is why the stream is
    // never cleared between them.
    EXPECT_EQ(0u, setr.makeCommand(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, stream));
    EXPECT_EQ(std::string("setr ") + kLevel + " 1 2 -3\n", streamText(stream));
    // The same command object gives both forms. In JSON the numbers stay unquoted and the keys
    // keep the order of the raw words.
    EXPECT_EQ(0u, setr.makeCommand(SCP::SCP_FORMAT_JSON, SCP::SCP_ENCODING_ASCII, stream));
    EXPECT_EQ(std::string("{\"command\":\"setr\",\"address\":\"") + kLevel + "\",\"x\":1,\"y\":2,\"param\":-3}\n",
              streamText(stream));

    SCP::ScpClientCommandSETT sett;
    (void)sett.set(fromStd(kName), 0, 0, fromStd("a\"b\\c\xC3\xA9"));
    // Quotes and backslashes are escaped whatever the encoding. ASCII turns the two-byte character
    // into a single question mark, and UTF-8 passes both bytes on.
    EXPECT_EQ(0u, sett.makeCommand(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, stream));
    EXPECT_EQ(std::string("sett ") + kName + " 0 0 \"a\\\"b\\\\c?\"\n", streamText(stream));
    EXPECT_EQ(0u, sett.makeCommand(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_UTF8, stream));
    EXPECT_EQ(std::string("sett ") + kName + " 0 0 \"a\\\"b\\\\c\xC3\xA9\"\n", streamText(stream));

    SCP::ScpClientCommandSSUPDATE_EX update;
    (void)update.set(fromStd("scene_a"), 7);
    EXPECT_EQ(0u, update.makeCommand(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, stream));
    EXPECT_EQ("ssupdate_ex scene_a 7\n", streamText(stream));
    SCP::ScpClientCommandPRMNUM prmnum;
    // A command without arguments needs no call to set beforehand, unlike setr above.
    EXPECT_EQ(0u, prmnum.makeCommand(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, stream));
    EXPECT_EQ("prmnum\n", streamText(stream));

    // A line that does not fit is refused whole.
    SCP::ScpStream tiny;
    // setr still holds its arguments from above, and its raw line is 43 characters long, so it
    // cannot fit in a stream of 10.
    ASSERT_EQ(0u, tiny.initialize(JLIB::HeapId(0), 10));
    EXPECT_EQ(0x8000000Du, setr.makeCommand(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, tiny));
}

TEST(ClientCommandBase, ResultWordsOtherThanTheFourDoNothing)
{
    ClientObjects o;
    // DONE maps to RESULT_NONE, so a complete and otherwise valid line is accepted with 0 and
    // nothing is written, both for set and for setr.
    EXPECT_EQ(0u, o.receive(line(std::string("DONE set ") + kLevel + " 0 0 5")));
    EXPECT_EQ(0u, o.receive(line(std::string("DONE setr ") + kLevel + " 0 0 5")));
    EXPECT_TRUE(o.params.calls.empty());
}

TEST(ClientSetrSett, NotificationsWriteAndRepliesDoNothing)
{
    struct Case {
        std::string text;
        uint32_t result;
        std::vector<Call> calls;
    };
    const std::string a = kLevel;
    // The row with an unknown address and a negative x gives the address error, so the address is
    // looked up before the axes are checked. An axis given as "all" is written at position 0. The
    // text has to be quoted. Length is checked whatever the result word says: a full ERROR line is
    // ignored with 0, but a short one still gives 0x80000003.
    const Case cases[] = {
        {"NOTIFY setr MIXER:Nowhere 0 0 5", 0x80000005u, {}},
        {"NOTIFY setr " + a + " -1 0 5", 0x80000004u, {}},
        {"NOTIFY setr " + a + " 0 -1 5", 0x80000004u, {}},
        {"NOTIFY setr MIXER:Nowhere -1 0 5", 0x80000005u, {}},
        {"NOTIFY setr " + a + " 2 0 -7", 0, {{"value", 0, 2, 0, "-7"}}},
        {"notify SETR " + a + " 2 0 9", 0, {{"value", 0, 2, 0, "9"}}},
        {"OK setr " + a + " 2 0 9", 0, {}},
        {"OKm setr " + a + " 2 0 9", 0, {}},
        {"ERROR setr " + a + " 2 0 9", 0, {}},
        {"NOTIFY setr " + a + " 2 0", 0x80000003u, {}},
        {"ERROR setr UnknownAddress", 0x80000003u, {}},
        {"NOTIFY sett " + std::string(kName) + " all 0 \"Vox\"", 0, {{"text", 1, 0, 0, "Vox"}}},
        {"NOTIFY sett " + std::string(kName) + " 0 0 Vox", 0x80000003u, {}},
        {"OK sett " + std::string(kName) + " 0 0 \"Vox\"", 0, {}},
    };
    for (const Case& c : cases) {
        // New objects for each case, so the recorded calls belong to this line alone.
        ClientObjects o;
        EXPECT_EQ(c.result, o.receive(line(c.text))) << c.text;
        EXPECT_EQ(c.calls, o.params.calls) << c.text;
    }
}

TEST(ClientSnapshots, ReachTheParameterSetChecked)
{
    struct Case {
        std::string text;
        uint32_t result;
        std::vector<Call> calls;
    };
    // Categories are turned to lower case, but the state words are compared exactly: "USER" is not
    // recognised and is recorded as empty, and "Modified" is refused. In the sscurrent rows the
    // second number is the flag, 1 for modified. The last row uses a name that has no factory, so
    // it never reaches a command and receive answers 0xDEAD.
    const Case cases[] = {
        {"NOTIFY ssinfo_ex SCENE_A 5 \"A05\" \"Intro\" \"\" user", 0, {{"ssinfo", 5, 0, 0, "scene_a A05 Intro user"}}},
        {"OK ssinfo_ex scene_a 5 \"A05\" \"Intro\" \"\" USER", 0, {{"ssinfo", 5, 0, 0, "scene_a A05 Intro empty"}}},
        {"OK ssinfo_ex scene_a 5 \"A05\" \"Intro\" \"\" preinst", 0, {{"ssinfo", 5, 0, 0, "scene_a A05 Intro preinst"}}},
        {"OK ssinfo_ex scene_a -1 \"A05\" \"Intro\" \"\" user", 0x80000004u, {}},
        {"OK ssinfo_ex scene_a 5 A05 \"Intro\" \"\" user", 0x80000003u, {}},
        {"OK sscurrent_ex scene_b 1 Modified", 0x80000003u, {}},
        {"OK sscurrent_ex scene_b 1 modified", 0, {{"sscurrent", 1, 1, 0, "scene_b"}}},
        {"NOTIFY sscurrent_ex scene_b 1 unmodified", 0, {{"sscurrent", 1, 0, 0, "scene_b"}}},
        {"OK ssrecall_ex scene_a -1", 0x80000004u, {}},
        {"NOTIFY ssrecall_ex Scene_A 12", 0, {{"recall", 12, 0, 0, "scene_a"}}},
        {"OK ssnum_ex scene_a 0", 0, {{"ssnum", 0, 0, 0, "scene_a"}}},
        {"OK ssupdate_ex scene_a 3", 0, {{"update", 3, 0, 0, "scene_a"}}},
        {"ERROR ssupdate_ex ReadOnly", 0x80000003u, {}},
        {"OK ssnum scene_a 0", 0xDEADu, {}},
    };
    for (const Case& c : cases) {
        ClientObjects o;
        EXPECT_EQ(c.result, o.receive(line(c.text))) << c.text;
        EXPECT_EQ(c.calls, o.params.calls) << c.text;
    }
    ClientObjects o;
    // An error from the parameter set comes back unchanged here. The device commands in the next
    // test replace the reporter's code with one of their own.
    o.params.snapshotAnswer = 0x80000009u;
    EXPECT_EQ(0x80000009u, o.receive(line("OK ssupdate_ex scene_a 3"))) << "the set's own answer";
}

TEST(ClientDeviceCommands, ReportInLowerCaseAndRefuseShortLines)
{
    struct Case {
        std::string text;
        uint32_t result;
        std::vector<std::string> reports;
    };
    // Tags, modes and event arguments are reported in lower case, but the value of a devinfo keeps
    // its case, as "V1.20" shows. A NOTIFY is accepted for devinfo and refused for devmode, where
    // only the reply is expected.
    const Case cases[] = {
        {"ok devinfo VERSION \"V1.20\"", 0, {"info version=V1.20"}},
        {"NOTIFY devinfo version \"V2\"", 0, {"info version=V2"}},
        {"OK devinfo version", 0x80000003u, {}},
        {"ERROR devinfo UnknownAddress", 0x80000003u, {}},
        {"OK devstatus RunMode \"normal\"", 0, {"status runmode=normal"}},
        {"OK devmode Normal", 0, {"mode normal"}},
        {"NOTIFY devmode normal", 0x80000003u, {}},
        {"OK event SceneStep \"Next\"", 0, {"event scenestep=next"}},
    };
    for (const Case& c : cases) {
        ClientObjects o;
        EXPECT_EQ(c.result, o.receive(line(c.text))) << c.text;
        EXPECT_EQ(c.reports, o.device.reports) << c.text;
    }
    ClientObjects o;
    // Whatever error the reporter gives, the command is expected to answer 0x80000004: 0x80000000
    // goes in and does not come out.
    o.device.answer = 0x80000000u;
    EXPECT_EQ(0x80000004u, o.receive(line("OK devinfo version \"V1\"")));
}

TEST(ClientScpMode, ChangesTheClientSession)
{
    struct Case {
        const char* text;
        uint32_t result;
        uint32_t keepAlive;
        uint32_t resolution;
    };
    // A refused line must leave the session at its starting values, interval 0 and resolution
    // 1000. An accepted keepalive of 15000 sets the interval to half, 7500, while 3000 is accepted
    // but leaves it at 0. A resolution may be quoted; 99 and -5 are refused and 100 is taken.
    const Case cases[] = {
        {"OK scpmode keepalive 15000", 0, 7500, 1000},
        {"OK scpmode keepalive 3000", 0, 0, 1000},
        {"OK scpmode keepalive 999", 0x80000004u, 0, 1000},
        {"OK scpmode resolution 100", 0, 0, 100},
        {"OK scpmode resolution \"200\"", 0, 0, 200},
        {"OK scpmode resolution 99", 0x80000004u, 0, 1000},
        {"OK scpmode resolution -5", 0x80000004u, 0, 1000},
        {"OK scpmode colour red", 0x80000004u, 0, 1000},
    };
    for (const Case& c : cases) {
        ClientObjects o;
        EXPECT_EQ(c.result, o.receive(line(c.text))) << c.text;
        EXPECT_EQ(c.keepAlive, o.session.getKeepAliveInterval()) << c.text;
        EXPECT_EQ(c.resolution, o.session.getResolution()) << c.text;
    }
    // From here one session takes all the lines in turn, so the refused format has to leave raw in
    // place before JSON is accepted. The later lines are still raw text: the session's format does
    // not change how this test feeds its input.
    ClientObjects o;
    EXPECT_EQ(0x80000004u, o.receive(line("OK scpmode format xml")));
    EXPECT_EQ(SCP::SCP_FORMAT_RAW, o.session.getScpFormat());
    EXPECT_EQ(0u, o.receive(line("OK scpmode format JSON")));
    EXPECT_EQ(SCP::SCP_FORMAT_JSON, o.session.getScpFormat());
    EXPECT_EQ(0u, o.receive(line("OK scpmode encoding utf8")));
    EXPECT_EQ(SCP::SCP_ENCODING_UTF8, o.session.getEncoding());
    EXPECT_EQ(0u, o.receive(line("OK scpmode valuetype normalized")));
    EXPECT_EQ(SCP::SCP_VALUETYPE_NORMALIZED, o.session.getValueType());
}

TEST(ClientParameterCommands, RepliesStoreWhatTheDeviceHolds)
{
    struct Case {
        std::string text;
        uint32_t result;
        std::vector<Call> calls;
    };
    const std::string a = kLevel;
    // This parameter has 4 by 3 positions, so walking "all" over x gives four stores and over y
    // gives three. Unequal counts would reveal swapped axes.
    const std::string t = kToSt;
    // A plain OK to set stores nothing, because the device took the value as sent; OKm means it
    // changed it, so the new value is stored. A value of 5000 is passed on as it came, and the 1
    // is the parameter set's own answer. In a setn reply "all" covers one axis but not both, while
    // in a NOTIFY it means position 0. A negative ratio becomes 0, a text of 40 characters is cut
    // to 33, and unknown type words in prminfo fall back to integer and any.
    const Case cases[] = {
        {"OK set " + a + " 2 0 100", 0, {}},
        {"OK set " + a + " 2 0 100 \"1\"", 0, {}},
        {"OKm set " + a + " 2 0 1000 \"10\"", 0, {{"value", 0, 2, 0, "1000"}}},
        {"OKm set " + a + " 2 0 5000", 1, {{"value", 0, 2, 0, "5000"}}},
        {"OKm set " + a + " 2 0 1000 10", 0x80000003u, {}},
        {"NOTIFY set " + a + " all 0 -100 \"-1\"", 0, {{"value", 0, 0, 0, "-100"}}},
        {"OKm set MIXER:Nowhere 2 0 1", 0x80000005u, {}},
        {"ERROR set " + a + " 2 0 1", 0, {}},
        {"OK get " + a + " 1 0 -200", 0, {{"value", 0, 1, 0, "-200"}}},
        {"OK get MIXER:Nowhere 1 0 -200", 0x80000005u, {}},
        {"OK get " + a + " -1 0 -200", 0x80000004u, {}},
        {"NOTIFY get " + a + " 1 0 -200", 0x80000003u, {}},
        {"OK getn " + a + " 1 0 500", 0, {{"ratio", 0, 1, 0, "500/1000"}}},
        {"OK gett " + std::string(kName) + " 0 0 \"" + std::string(40, 'n') + "\"", 0,
         {{"text", 1, 0, 0, std::string(33, 'n')}}},
        {"OK setn " + t + " all 1 700 \"x\"", 0,
         {{"ratio", 3, 0, 1, "700/1000"}, {"ratio", 3, 1, 1, "700/1000"}, {"ratio", 3, 2, 1, "700/1000"},
          {"ratio", 3, 3, 1, "700/1000"}}},
        {"OK setn " + t + " 2 all 700 \"x\"", 0,
         {{"ratio", 3, 2, 0, "700/1000"}, {"ratio", 3, 2, 1, "700/1000"}, {"ratio", 3, 2, 2, "700/1000"}}},
        {"OK setn " + t + " all all 700 \"x\"", 0x80000004u, {}},
        {"OK setn " + t + " 1 1 -3 \"x\"", 0, {{"ratio", 3, 1, 1, "0/1000"}}},
        {"OK setn " + t + " 1 1 700", 0x80000003u, {}},
        {"NOTIFY setn " + t + " all 1 700 \"x\"", 0, {{"ratio", 3, 0, 1, "700/1000"}}},
        {"OK prmnum 6", 0, {{"num", 6, 0, 0, ""}}},
        {"OK prminfo 0 \"" + a + "\" 8 1 -32768 1000 -32768 \"dB\" integer fader rw 100", 0,
         {{"attrib", 0, 8, 1, a + " integer fader rw dB"}}},
        {"OK prminfo 0 \"" + a + "\" 8 1 -32768 1000 -32768 \"dB\" decimal slider rw 100", 0,
         {{"attrib", 0, 8, 1, a + " integer any rw dB"}}},
        {"OK prminfo -1 \"" + a + "\" 8 1 -32768 1000 -32768 \"dB\" integer fader rw 100", 0x80000004u, {}},
    };
    for (const Case& c : cases) {
        ClientObjects o;
        EXPECT_EQ(c.result, o.receive(line(c.text))) << c.text;
        EXPECT_EQ(c.calls, o.params.calls) << c.text;
    }
    // An axis the device describes as huge is walked only as far as any
    // console parameter reaches.
    {
        class Huge : public ClientParameters {
        public:
            uint32_t getAttrib(SCP::ScpAddressAttrib& attrib, uint32_t index) const override
            {
                // The base fills in all attributes first and only then is the x count replaced;
                // the other way round the base would overwrite it.
                const uint32_t rc = ClientParameters::getAttrib(attrib, index);
                attrib.xCount = 0x7FFFFFFFu;
                return rc;
            }
            uint32_t setRatio(uint8_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override
            {
                // Counts the calls instead of recording them, since only the length of the walk
                // matters here.
                ++stores;
                return 0;
            }
            uint32_t stores = 0;
        } huge;
        SCP::ScpSessionData session;
        (void)session.initialize(1);
        Line l(line("OK setn " + t + " all 1 700 \"x\""));
        // The command is driven directly because this test needs its own parameter set in the
        // reporter. The other two pointers may be null, as setn uses just the parameters and the
        // session.
        SCP::ScpInfoReporter reporter(nullptr, &huge, nullptr, &session);
        SCP::ScpClientCommandSETN setn;
        EXPECT_EQ(0u, setn.receive(0, l.keys(), l.data(), reporter));
        // Equality, not merely an upper bound: the walk has to use the full allowance and then
        // stop, although the device claims more than two billion positions.
        EXPECT_EQ(SCP::ScpClientCommandSETN::kMaxRange, huge.stores);
    }
    // A failed store never makes the range walk an error.
    ClientObjects o;
    // The same refusal comes out in three ways: a range walk hides it and gives 0, a single setn
    // gives 1, and get turns it into the error 0x80000004.
    o.params.refuse = true;
    EXPECT_EQ(0u, o.receive(line("OK setn " + t + " all 1 700 \"x\"")));
    EXPECT_EQ(1u, o.receive(line("OK setn " + t + " 1 1 -3 \"x\"")));
    EXPECT_EQ(0x80000004u, o.receive(line("OK get " + a + " 1 0 -200")));
}

TEST(ClientParameterCommands, JsonRepliesOfTheProjectsOwnServer)
{
    ClientObjects o;
    const std::string a = kLevel;
    // The result word may come under "report" or under "result", and the value under "param" for a
    // raw number or "nparam" for a ratio; the lines here use each of them.
    EXPECT_EQ(0u, o.receive("{\"report\":\"OKm\",\"command\":\"set\",\"address\":\"" + a +
                                "\",\"x\":2,\"y\":0,\"param\":1000,\"text\":\"10\"}",
                            true));
    EXPECT_EQ(0u, o.receive("{\"report\":\"NOTIFY\",\"command\":\"setn\",\"address\":\"" + a +
                                "\",\"x\":3,\"y\":0,\"nparam\":250,\"text\":\"-2\"}",
                            true));
    EXPECT_EQ(0u, o.receive("{\"result\":\"OK\",\"command\":\"prmnum\",\"number\":6}", true));
    // All lines went to the same objects, so this checks the order of the calls too. The ratio is
    // out of 1000 because the session's resolution was not changed.
    const std::vector<Call> expected = {{"value", 0, 2, 0, "1000"}, {"ratio", 0, 3, 0, "250/1000"}, {"num", 6, 0, 0, ""}};
    EXPECT_EQ(expected, o.params.calls);
    EXPECT_EQ(0u, o.receive("{\"report\":\"OK\",\"command\":\"mtrnum\",\"number\":2}", true));
    EXPECT_EQ(std::vector<int>{2}, o.meters.numbers);
}

TEST(ClientMeterCommands, MeterLinesInEitherFormAndBounded)
{
    const std::string a = "MIXER:Current/InCh/PreHPF";
    struct Case {
        std::string text;
        uint32_t result;
        std::vector<uint8_t> bytes;  // reported for meter 0, or none when result is an error
        bool reported;
    };
    std::string many150, many151;
    // The first 150 passes fill many150 and the last one puts a single value into many151, which
    // is then prefixed with the other 150. The two strings so lie on either side of the limit.
    for (int i = 0; i < 151; ++i) {
        (i < 150 ? many150 : many151) += " \"10\"";
    }
    many151 = many150 + many151;
    // Values are hexadecimal, quoted or not. A single digit counts as the high half, so "a" is 160
    // and not 10, and "zz" gives 0. A line of 151 values is refused whole, not cut to 150. An
    // unknown address is ignored with 0 and no report, and a line without any value is still
    // reported, as empty.
    const Case cases[] = {
        {"NOTIFY mtr " + a + " \"level\" \"00\" \"7f\" \"FF\" \"a\"", 0, {0, 127, 255, 160}, true},
        {"NOTIFY mtr " + a + " level 00 7f FF a", 0, {0, 127, 255, 160}, true},
        {"OK mtr " + a + " \"level\" \"zz\"", 0, {0}, true},
        {"NOTIFY mtr " + a + " \"level\"", 0, {}, true},
        {"NOTIFY mtr " + a + " \"level\"" + many150, 0, std::vector<uint8_t>(150, 16), true},
        {"NOTIFY mtr " + a + " \"level\"" + many151, 0x80000003u, {}, false},
        {"NOTIFY mtr MIXER:Nowhere \"level\" \"10\"", 0, {}, false},
        {"NOTIFY mtr " + a, 0x80000003u, {}, false},
    };
    for (const Case& c : cases) {
        ClientObjects o;
        EXPECT_EQ(c.result, o.receive(line(c.text))) << c.text;
        // ASSERT rather than EXPECT, since the next check reads the first report and must not run
        // when there is none.
        ASSERT_EQ(c.reported ? 1u : 0u, o.meters.meters.size()) << c.text;
        if (c.reported) {
            EXPECT_EQ(c.bytes, o.meters.meters[0].second) << c.text;
        }
    }
    ClientObjects o;
    EXPECT_EQ(0u, o.receive(line("OK mtrinfo 1 \"MIXER:Current/Mix/PostOn\" 200 gr")));
    // "peak" is not a known meter type and is recorded as level, as the list below shows. The
    // refused line with index -1 must leave no entry in that list.
    EXPECT_EQ(0u, o.receive(line("NOTIFY mtrinfo 0 \"" + a + "\" 8 peak")));
    EXPECT_EQ(0x80000004u, o.receive(line("OK mtrinfo -1 \"" + a + "\" 8 level")));
    EXPECT_EQ((std::vector<std::string>{"1 MIXER:Current/Mix/PostOn 200 gr", "0 " + a + " 8 level"}), o.meters.attribs);
    EXPECT_EQ(0u, o.receive(line("OK mtrnum 2")));
    EXPECT_EQ(std::vector<int>{2}, o.meters.numbers);
    // Starting records the meter with interval 0, whatever the reply says.
    EXPECT_EQ(0u, o.receive(line("OK mtrstart " + a + " 250")));
    // Both start at 9, so the zeros checked below prove that popMeterStatus wrote them.
    uint32_t index = 9, interval = 9;
    bool due = false;
    (void)o.session.resetMeterStatusIterator();
    EXPECT_EQ(0u, o.session.popMeterStatus(index, interval, due));
    EXPECT_EQ(0u, index);
    EXPECT_EQ(0u, interval);
    EXPECT_EQ(0x80000005u, o.receive(line("OK mtrstart MIXER:Nowhere 250")));
    EXPECT_EQ(0x80000003u, o.receive(line("NOTIFY mtrstart " + a + " 250")));
    EXPECT_EQ(0u, o.receive(line("OK mtrstop " + a)));
    EXPECT_EQ(0x80000003u, o.receive(line("NOTIFY mtrstop " + a)));
}

TEST(ClientNotifications, LinesTheClientSendsOnItsOwn)
{
    ClientObjects o;
    SCP::ScpStream stream;
    ASSERT_EQ(0u, stream.initialize(JLIB::HeapId(0), 1000));
    (void)stream.push('z');
    SCP::ScpClientNotificationSET set;
    // As with commands, a notification that was never set is refused and leaves the stream's
    // earlier content in place.
    EXPECT_EQ(0x80000003u, set.makeNotification(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, stream));
    EXPECT_EQ("z", streamText(stream));
    // Written straight into the map, so the value is there without any change callback. set then
    // reads it from the parameter set; the notification is given a position, not a value.
    o.params.values[std::make_tuple(0u, 2u, 0u)] = {100, ""};
    ASSERT_EQ(0u, set.set(1, o.params, 0, 2, 0));
    EXPECT_EQ(0u, set.makeNotification(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, stream));
    EXPECT_EQ(std::string("set ") + kLevel + " 2 0 100\n", streamText(stream));
    // x = 99 lies outside the parameter. The notification must keep its earlier content, so the
    // line built next is the same as before and not half updated.
    EXPECT_EQ(SCP::SCP_ERROR_INVALID_ARGUMENT, set.set(1, o.params, 0, 99, 0)) << "the set's answer";
    EXPECT_EQ(0u, set.makeNotification(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, stream));
    EXPECT_EQ(std::string("set ") + kLevel + " 2 0 100\n", streamText(stream)) << "a failed set changes nothing";

    // Index 1 is the text parameter, so the same notification class now has to quote and escape
    // its value, where the number above went out bare.
    o.params.values[std::make_tuple(1u, 0u, 0u)] = {0, "a\"b\\"};
    ASSERT_EQ(0u, set.set(1, o.params, 1, 0, 0));
    EXPECT_EQ(0u, set.makeNotification(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, stream));
    EXPECT_EQ(std::string("set ") + kName + " 0 0 \"a\\\"b\\\\\"\n", streamText(stream));

    SCP::ScpClientNotificationSETN setn;
    (void)o.session.setResolution(100);
    // The value is the parameter's maximum, so the ratio equals the full resolution: 100 here,
    // where the default resolution would give 1000. The resolution is read when set is called and
    // so has to be in place first.
    o.params.values[std::make_tuple(0u, 2u, 0u)] = {1000, ""};
    ASSERT_EQ(0u, setn.set(1, o.params, o.session, 0, 2, 0));
    EXPECT_EQ(0u, setn.makeNotification(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, stream));
    EXPECT_EQ(std::string("setn ") + kLevel + " 2 0 100\n", streamText(stream)) << "at the session's resolution";

    SCP::ScpClientNotificationSSRECALL_EX recall;
    (void)recall.set(fromStd("scene_\xC3\xA9"), 4);
    // set is called once and both lines are built from it, so the encoding is applied when the
    // line is made and the stored name keeps its original character.
    EXPECT_EQ(0u, recall.makeNotification(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, stream));
    EXPECT_EQ("ssrecall_ex scene_? 4\n", streamText(stream));
    EXPECT_EQ(0u, recall.makeNotification(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_UTF8, stream));
    EXPECT_EQ("ssrecall_ex scene_\xC3\xA9 4\n", streamText(stream));

    SCP::ScpClientNotificationMTRSTART start;
    EXPECT_EQ(0u, start.set(o.meters, 0));
    EXPECT_EQ(0u, start.makeNotification(SCP::SCP_FORMAT_RAW, SCP::SCP_ENCODING_ASCII, stream));
    EXPECT_EQ("mtrstart MIXER:Current/InCh/PreHPF 0\n", streamText(stream)) << "the reporter's attributes are empty";
    EXPECT_EQ(SCP::SCP_ERROR_UNKNOWN_ADDRESS, start.set(o.meters, 5));

    // The default reporters accept everything.
    SCP::ScpDeviceReporter device;
    SCP::ScpMeterReporter meters;
    const SCP::ScpString empty = fromStd("");
    const uint8_t byte = 0;
    // The codes are joined with a bitwise or, so a single non-zero answer makes the whole
    // expression fail, though it does not tell which call gave it.
    EXPECT_EQ(0u, device.reportDeviceInfo(0, empty, empty) | device.reportDeviceStatus(0, empty, empty) |
                      device.changeDeviceMode(0, empty) | device.runEvent(0, empty, empty) | device.onHeartbeat(0) |
                      device.initialize());
    SCP::ScpMeterAttrib attrib;
    EXPECT_EQ(0u, meters.reportMeters(0, &byte, 1, 0) | meters.reportAttrib(0, attrib, 0) |
                      meters.reportAddressNum(0, 3) | meters.initialize());
}

}  // namespace client_commands

// Every server command as a controller sees it: request lines and the
// exact lines answered, raw and JSON.
#include "ServerFixture.h"

using namespace scptest;

namespace {

// One request and the exact reply wanted for it. Replies carry their closing line feed because
// they are compared as whole strings, so a missing or doubled line end fails the row.
struct Exchange {
    const char* request;
    const char* reply;
};

const char* const kLevel = "MIXER:Current/InCh/Fader/Level";

// In order: later rows see what earlier rows wrote.
const Exchange kRawExchanges[] = {
    {"devinfo productname\n", "OK devinfo productname \"ZQ8\"\n"},
    {"DEVINFO ProductName\n", "OK devinfo productname \"ZQ8\"\n"},
    {"devinfo serial\n", "ERROR devinfo InvalidArgument\n"},
    {"devinfo\n", "ERROR devinfo WrongFormat\n"},
    {"devstatus runmode\n", "OK devstatus runmode \"normal\"\n"},
    {"devmode sleep\n", "ERROR devmode InvalidArgument\n"},
    {"get MIXER:Current/InCh/Fader/Level 0 0\n", "OK get MIXER:Current/InCh/Fader/Level 0 0 -32768\n"},
    {"GET MIXER:Current/InCh/Fader/Level 0 0\n", "OK get MIXER:Current/InCh/Fader/Level 0 0 -32768\n"},
    {"Get mixer:current/inch/fader/level 1 0\n", "OK get MIXER:Current/InCh/Fader/Level 1 0 -32768\n"},
    {"ge MIXER:Current/InCh/Fader/Level 0 0\n", "ERROR unknown UnknownCommand\n"},
    {"getx MIXER:Current/InCh/Fader/Level 0 0\n", "ERROR unknown UnknownCommand\n"},
    {"ssnu\n", "ERROR unknown UnknownCommand\n"},
    {"get Nowhere 0 0\n", "ERROR get UnknownAddress\n"},
    {"get MIXER:Current/InCh/Fader/Level 0\n", "ERROR get WrongFormat\n"},
    {"get MIXER:Current/InCh/Fader/Level 0 0 extra words\n", "OK get MIXER:Current/InCh/Fader/Level 0 0 -32768\n"},
    {"get MIXER:Current/InCh/Fader/Level all 0\n",
     "OK get MIXER:Current/InCh/Fader/Level all 0 -32768 -32768 -32768 -32768 -32768 -32768 -32768 -32768\n"},
    {"get MIXER:Current/Mix/ToSt/Level 3 ALL\n", "OK get MIXER:Current/Mix/ToSt/Level 3 all -32768 -32768 -32768\n"},
    {"get MIXER:Current/InCh/Fader/Level all all\n", "ERROR get InvalidArgument\n"},
    {"get MIXER:Current/St/Mono 0 all\n", "ERROR get WrongFormat\n"},
    {"get MIXER:Current/St/Mono all 0\n", "OK get MIXER:Current/St/Mono all 0 0 0\n"},
    {"get MIXER:Current/InCh/Fader/Level -1 0\n", "ERROR get InvalidArgument\n"},
    {"get MIXER:Current/InCh/Fader/Level 8 0\n", "ERROR get InvalidArgument\n"},
    {"get MIXER:Current/InCh/Fader/Level x 0\n", "ERROR get WrongFormat\n"},
    // Words after the last field are not read: a command is its fields.
    {"set MIXER:Current/InCh/Fader/Level 0 0 200 ; rm -rf /\n", "OK set MIXER:Current/InCh/Fader/Level 0 0 200 \"2\"\n"},
    {"set MIXER:Current/InCh/Fader/Level 0 0 100\n", "OK set MIXER:Current/InCh/Fader/Level 0 0 100 \"1\"\n"},
    {"set MIXER:Current/InCh/Fader/Level 0 0 5000\n", "OKm set MIXER:Current/InCh/Fader/Level 0 0 1000 \"10\"\n"},
    {"set MIXER:Current/InCh/Fader/Level all 0 5\n", "ERROR set WrongFormat\n"},
    {"set MIXER:Current/InCh/Fader/Level 0 0 5x\n", "ERROR set WrongFormat\n"},
    {"set MIXER:Current/InCh/Fader/Level 0 -1 5\n", "ERROR set InvalidArgument\n"},
    {"set MIXER:Current/InCh/Fader/Level 9 0 5\n", "ERROR set InvalidArgument\n"},
    {"setn MIXER:Current/InCh/Fader/Level 1 0 -5\n", "OKm setn MIXER:Current/InCh/Fader/Level 1 0 0 \"-327\"\n"},
    {"setn MIXER:Current/InCh/Fader/Level 1 0 1000\n", "OK setn MIXER:Current/InCh/Fader/Level 1 0 1000 \"10\"\n"},
    {"setr MIXER:Current/InCh/Fader/Step 0 0 5\n", "OK setr MIXER:Current/InCh/Fader/Step 0 0 5 \"5\"\n"},
    {"setr MIXER:Current/InCh/Fader/Step 0 0 0\n", "OK setr MIXER:Current/InCh/Fader/Step 0 0 5 \"5\"\n"},
    {"sett MIXER:Current/InCh/Fader/Step 1 0 \"7\"\n", "OK sett MIXER:Current/InCh/Fader/Step 1 0 \"7\" 7\n"},
    {"set MIXER:Current/InCh/Label/Name 2 0 \"Kick \\\"In\\\"\"\n",
     "OK set MIXER:Current/InCh/Label/Name 2 0 \"Kick \\\"In\\\"\" \"Kick \\\"In\\\"\"\n"},
    {"gett MIXER:Current/InCh/Label/Name 2 0\n", "OK gett MIXER:Current/InCh/Label/Name 2 0 \"Kick \\\"In\\\"\"\n"},
    {"getn MIXER:Current/InCh/Fader/Level 1 0\n", "OK getn MIXER:Current/InCh/Fader/Level 1 0 1000\n"},
    {"prmnum\n", "OK prmnum 6\n"},
    {"prminfo 0\n",
     "OK prminfo 0 \"MIXER:Current/InCh/Fader/Level\" 8 1 -32768 1000 -32768 \"dB\" integer fader rw 100\n"},
    {"prminfo 1\n", "OK prminfo 1 \"MIXER:Current/InCh/Label/Name\" 8 1 0 0 0 \"\" binary any rw 1\n"},
    {"prminfo -1\n", "ERROR prminfo InvalidArgument\n"},
    {"prminfo 99\n", "ERROR prminfo InvalidArgument\n"},
    {"mtrnum\n", "OK mtrnum 2\n"},
    {"mtrinfo 0\n", "OK mtrinfo 0 \"MIXER:Current/InCh/PreHPF\" 8 level\n"},
    {"mtrinfo -3\n", "ERROR mtrinfo InvalidArgument\n"},
    {"mtrstart MIXER:Current/InCh/PreHPF -1\n", "ERROR mtrstart InvalidArgument\n"},
    {"mtrstart Nowhere 0\n", "ERROR mtrstart UnknownAddress\n"},
    {"mtrstop MIXER:Current/InCh/PreHPF\n", "OK mtrstop MIXER:Current/InCh/PreHPF\n"},
    {"event SceneStep\n", "OK event SceneStep \n"},
    {"event SceneStep \"1\" \"up\"\n", "OK event SceneStep \"1\" \"up\"\n"},
    {"event SceneStep \"1\" \"2\" \"3\" \"4\" \"5\" \"6\" \"7\" \"8\" \"9\"\n", "ERROR event WrongFormat\n"},
    {"event Other\n", "ERROR event UnknownEventID\n"},
    {"scpmode resolution 99\n", "ERROR scpmode InvalidArgument\n"},
    {"scpmode resolution -5\n", "ERROR scpmode InvalidArgument\n"},
    {"scpmode resolution 150abc\n", "OK scpmode resolution 150\n"},
    {"scpmode resolution 100\n", "OK scpmode resolution 100\n"},
    {"getn MIXER:Current/InCh/Fader/Level 1 0\n", "OK getn MIXER:Current/InCh/Fader/Level 1 0 100\n"},
    {"setn MIXER:Current/InCh/Fader/Level 2 0 100\n", "OK setn MIXER:Current/InCh/Fader/Level 2 0 100 \"10\"\n"},
    {"scpmode keepalive 999\n", "ERROR scpmode InvalidArgument\n"},
    {"scpmode keepalive 1000\n", "OK scpmode keepalive 1000\n"},
    {"scpmode valuetype json\n", "ERROR scpmode InvalidArgument\n"},
    {"scpmode colour red\n", "ERROR scpmode InvalidArgument\n"},
    {"ssnum\n", "OK ssnum 0\n"},
    {"ssnum_ex scene_a\n", "OK ssnum_ex scene_a 100\n"},
    {"SSNUM_EX studio\n", "OK ssnum_ex studio 0\n"},
    {"ssinfo_ex scene_b 7\n", "OK ssinfo_ex scene_b 7 \"B07\" \"\" \"\" empty\n"},
    {"ssinfo_ex scene_a 5\n", "OK ssinfo_ex scene_a 5 \"A05\" \"Intro\" \"\" user\n"},
    {"ssinfo_ex scene_b -1\n", "ERROR ssinfo_ex InvalidArgument\n"},
    {"ssinfo 3\n", "ERROR ssinfo InvalidArgument\n"},
    {"sscurrent\n", "ERROR sscurrent InvalidArgument\n"},
    {"sscurrent_ex scene_a\n", "OK sscurrent_ex scene_a 5 modified\n"},
    {"ssrecall 3\n", "ERROR ssrecall InvalidArgument\n"},
    {"ssrecall_ex scene_a 12\n", "OK ssrecall_ex scene_a 12\n"},
    {"ssrecall_ex scene_a 13\n", "ERROR ssrecall_ex InvalidArgument\n"},
    {"ssupdate\n", "ERROR ssupdate InvalidArgument\n"},
    {"ssupdate_ex scene_a 12\n", "ERROR ssupdate_ex ReadOnly\n"},
    {"ssupdate_ex scene_b 1\n", "OK ssupdate_ex scene_b 1\n"},
    {"\n", "\n"},
};

class ServerCommands : public ServerFixture {};

// All rows go over one connection, so they share parameters, format and mode. A set of 5000 on the
// level is limited to 1000 and reported as OKm, and text is the value divided by 100 with the
// fraction cut, so -32768 reads "-327". Resolution rescales normalized values: channel 1 stands at
// 1000, reads 1000 at first, and reads 100 once the resolution is 100. Moving or inserting a row
// can change what the later ones must answer.
TEST_F(ServerCommands, RawRequestsAreAnsweredWithTheirExactLines)
{
    accept(1);
    for (const Exchange& e : kRawExchanges) {
        // The request is printed on failure because the loop gives each row the same source
        // position.
        EXPECT_EQ(e.reply, say(1, e.request)) << e.request;
    }
    // Only the accepted recall may reach the parameters. The rows also ask for a recall without a
    // category and for scene_a 13, and both are refused before anything is recorded.
    EXPECT_EQ((std::vector<std::pair<uint8_t, std::string>>{{0, "A12"}}), params.recalls);
    // The write to scene_a is refused as ReadOnly, which leaves scene_b 1 as the single update.
    EXPECT_EQ((std::vector<std::pair<uint8_t, std::string>>{{0, "B01"}}), params.updates);
    // These come from the last accepted event. The later one with nine arguments and the one with
    // an unknown name were refused and must not replace them.
    EXPECT_EQ((std::vector<std::string>{"1", "up"}), device.lastArguments);
}

// Switches one session to JSON, runs a list of requests in it and switches back. The requests have
// no line feed: the closing brace is enough to end one, while each reply still ends in a line
// feed.
TEST_F(ServerCommands, JsonRequestsAreMatchedByKeyWhateverTheOrder)
{
    accept(1);
    // The request is still a raw line, but its reply already has the JSON form, with the names
    // given back in lower case.
    EXPECT_EQ("{\"report\":\"OK\",\"command\":\"scpmode\",\"tag\":\"format\",\"data\":\"json\"}\n",
              say(1, "scpmode FORMAT JSON\n"));
    // Order matters here too: the SET leaves 250 in column 3, and the later request for all
    // columns expects it as the fourth value. Its text is "2" because 250 / 100 drops the
    // fraction. The word all counts as a wildcard only without quotes; as the string "all" it is a
    // WrongFormat.
    const Exchange json[] = {
        {"{\"command\":\"get\",\"address\":\"MIXER:Current/InCh/Fader/Level\",\"x\":0,\"y\":0}",
         "{\"report\":\"OK\",\"command\":\"get\",\"address\":\"MIXER:Current/InCh/Fader/Level\",\"x\":0,\"y\":0,"
         "\"param\":[-32768]}\n"},
        {"{ \"y\": 0, \"param\": 250, \"x\": 3, \"address\": \"MIXER:Current/InCh/Fader/Level\", \"command\": "
         "\"SET\" }",
         "{\"report\":\"OK\",\"command\":\"set\",\"address\":\"MIXER:Current/InCh/Fader/Level\",\"x\":3,\"y\":0,"
         "\"param\":250,\"text\":\"2\"}\n"},
        {"{\"command\":\"mtrstart\",\"address\":\"MIXER:Current/InCh/PreHPF\",\"interval\":100}",
         "{\"report\":\"OK\",\"command\":\"mtrstart\",\"address\":\"MIXER:Current/InCh/PreHPF\"}\n"},
        {"{\"command\":\"ssrecall_ex\",\"index\":5,\"category\":\"scene_a\"}",
         "{\"report\":\"OK\",\"command\":\"ssrecall_ex\",\"category\":\"scene_a\",\"index\":5}\n"},
        {"{\"command\":\"get\",\"address\":\"MIXER:Current/InCh/Fader/Level\",\"x\":\"all\",\"y\":0}",
         "{\"report\":\"ERROR\",\"command\":\"get\",\"errorid\":\"WrongFormat\"}\n"},
        {"{\"command\":\"get\",\"address\":\"MIXER:Current/InCh/Fader/Level\",\"x\":all,\"y\":0}",
         "{\"report\":\"OK\",\"command\":\"get\",\"address\":\"MIXER:Current/InCh/Fader/Level\",\"x\":\"all\","
         "\"y\":0,\"param\":[-32768,-32768,-32768,250,-32768,-32768,-32768,-32768]}\n"},
        {"{\"command\":\"nothing\"}", "{\"report\":\"ERROR\",\"command\":\"unknown\",\"errorid\":\"UnknownCommand\"}\n"},
        {"{\"address\":\"x\"}", "{\"report\":\"ERROR\",\"command\":\"unknown\",\"errorid\":\"UnknownCommand\"}\n"},
        // Values without keys are matched by position, like a raw line.
        {"{\"devinfo\",\"version\"}", "{\"report\":\"OK\",\"command\":\"devinfo\",\"tag\":\"version\",\"data\":\"V1.20\"}\n"},
    };
    for (const Exchange& e : json) {
        EXPECT_EQ(e.reply, say(1, e.request)) << e.request;
    }
    // Answered already in the form it switched to.
    EXPECT_EQ("OK scpmode format raw\n", say(1, "{\"command\":\"scpmode\",\"tag\":\"format\",\"data\":\"raw\"}"));
    // A plain line must work again, which shows that the decoder went back to raw along with the
    // reply format.
    EXPECT_EQ("OK prmnum 6\n", say(1, "prmnum\n"));
}

// Looks at how a JSON value is tied to its key when the object holds more than the command needs.
// Members that no field asks for are passed over, and a nested object does not lend its keys to
// the outer one.
TEST_F(ServerCommands, KeysMatchWholeAndNestedValuesKeepKeysAligned)
{
    accept(1);
    (void)say(1, "scpmode format json\n");
    // "x" must not find "index" nor "xx"; the array member keeps the
    // members after it on their own keys.
    EXPECT_EQ("{\"report\":\"OK\",\"command\":\"set\",\"address\":\"MIXER:Current/InCh/Fader/Level\",\"x\":2,\"y\":0,"
              "\"param\":7,\"text\":\"0\"}\n",
              say(1, "{\"index\":5,\"xx\":6,\"list\":[1,2,{\"x\":9}],\"command\":\"set\",\"address\":"
                     "\"MIXER:Current/InCh/Fader/Level\",\"x\":2,\"y\":0,\"param\":7}"));
    // A key that has only its tag and no value.
    EXPECT_EQ("{\"report\":\"ERROR\",\"command\":\"get\",\"errorid\":\"WrongFormat\"}\n",
              say(1, "{\"command\":\"get\",\"address\":}"));
    // Reads the stored value itself, not just the reply. Had the nested "x" been taken, the 7
    // would have gone to column 9, which does not exist; had "xx" been taken, it would have gone
    // to column 6. The reply's text is "0" because 7 / 100 is below one.
    EXPECT_EQ(7, params.valueAt(0, 2, 0).number);
}

// Sends the switch and the first JSON request in one chunk. The server has to change decoders at
// the line feed, in the middle of the data it has read; if the whole chunk went through the raw
// decoder, the second request would not be answered as prmnum.
TEST_F(ServerCommands, UpperCaseScpmodeSwitchesAndAnswersInTheNewFormat)
{
    accept(1);
    // The bytes after the switch in the same chunk go to the new decoder.
    EXPECT_EQ("{\"report\":\"OK\",\"command\":\"scpmode\",\"tag\":\"format\",\"data\":\"json\"}\n"
              "{\"report\":\"OK\",\"command\":\"prmnum\",\"number\":6}\n",
              say(1, "scpmode FORMAT JSON\n{\"command\":\"prmnum\"}"));
}

// Either character ends a line. The carriage return completes prmnum, and the line feed then ends
// an empty line, which is answered with a bare line feed like the last row of the raw table.
TEST_F(ServerCommands, CrLfAnswersTheCommandAndThenTheEmptyLine)
{
    accept(1);
    EXPECT_EQ("OK prmnum 6\n\n", say(1, "prmnum\r\n"));
    // Each answer is handed to the socket on its own, so even the empty line costs a send.
    EXPECT_EQ(2, child(1).sends);
}

// Chunk borders carry no meaning for commands: one chunk may hold several, and one command may
// come in several chunks.
TEST_F(ServerCommands, TwoCommandsInAChunkAndOneSplitAcrossChunks)
{
    accept(1);
    EXPECT_EQ("OK prmnum 6\nOK mtrnum 2\n", say(1, "prmnum\nmtrnum\n"));
    // Replies of one chunk are not joined, so two commands make two sends.
    EXPECT_EQ(2, child(1).sends);
    // Nothing is answered before the line feed. The session has to keep "devinfo prod" until the
    // next chunk completes the word productname.
    EXPECT_EQ("", say(1, "devinfo prod"));
    EXPECT_EQ("OK devinfo productname \"ZQ8\"\n", say(1, "uctname\n"));
}

// Fills all eight names so that each fits in a reply of its own but not all of them in one. The
// answer is then an error in place of a cut-off list, so a controller does not take part of the
// values for all of them.
TEST_F(ServerCommands, AReplyOverTheStreamBecomesClipped)
{
    accept(1);
    // With 62 characters at six bytes each, one name takes 372 bytes, and eight take 2976 before
    // quotes and separators are added.
    const std::string name(62, '\x01');  // each is written as six bytes
    for (int x = 0; x < 8; ++x) {
        const std::string reply = say(1, "set MIXER:Current/InCh/Label/Name " + std::to_string(x) + " 0 \"" + name + "\"\n");
        // Only the start is compared, since the point of this loop is that every single set still
        // fits.
        EXPECT_EQ(0u, reply.find("OK set ")) << reply;
    }
    // Here all eight names are asked for together, and the reply goes over the limit.
    EXPECT_EQ("ERROR get Clipped\n", say(1, "get MIXER:Current/InCh/Label/Name all 0\n"));
}

// A word of the line holds 64 characters, its quotes included.
TEST_F(ServerCommands, ParameterStringsUpToTheWordLimit)
{
    // Tests both sides of the limit: 62 characters and two quotes make exactly 64 and pass, while
    // 64 characters and two quotes make 66 and fail.
    accept(1);
    const std::string ok(62, 'n');
    // The value comes back whole, but the text after it is cut to 33 characters, so the two
    // strings of a reply can differ for long names.
    EXPECT_EQ("OK set MIXER:Current/InCh/Label/Name 0 0 \"" + ok + "\" \"" + ok.substr(0, 33) + "\"\n",
              say(1, "set MIXER:Current/InCh/Label/Name 0 0 \"" + ok + "\"\n"));
    // A word that is too long is refused as a whole; it is not shortened and stored.
    EXPECT_EQ("ERROR set WrongFormat\n",
              say(1, "set MIXER:Current/InCh/Label/Name 0 0 \"" + std::string(64, 'n') + "\"\n"));
}

// Takes the memory away for one request. The name is still looked up, so the reply names prmnum
// and not "unknown"; only making the command object fails.
TEST_F(ServerCommands, CommandThatCannotBeMadeIsAnInternalError)
{
    accept(1);
    SCP::setScpHeapId(JLIB::HeapId(31));  // no heap there: every allocation fails
    const std::string reply = say(1, "prmnum\n");
    // The heap is put back before the checks, so that the error path alone runs without memory and
    // whatever follows can allocate again.
    SCP::setScpHeapId(JLIB::HeapId(0));
    EXPECT_EQ("ERROR prmnum InternalError\n", reply);
    SCP::ScpServerCommand* none = nullptr;
    // Destroying a command that was never made gives an error code, so this path has to cope with
    // a null pointer.
    EXPECT_EQ(0x80000000u, SCP::g_ScpServerCommandFactoryTable[0]->destroy(none));
}

// Pins the position of every command as well as its name. A new command needs its place in the
// list below, a higher loop limit and end index, and a corrected 22 if it goes in front of
// ssnum_ex.
TEST_F(ServerCommands, CommandTableHoldsEachNameOnceInItsOrder)
{
    const char* const names[] = {"set",          "setn",        "setr",        "sett",        "get",
                                 "getn",         "gett",        "prminfo",     "prmnum",      "mtrstart",
                                 "mtrstop",      "mtrinfo",     "mtrnum",      "sscurrent",   "ssrecall",
                                 "ssupdate",     "ssinfo",      "ssnum",       "sscurrent_ex", "ssrecall_ex",
                                 "ssupdate_ex",  "ssinfo_ex",   "ssnum_ex",    "event",       "devstatus",
                                 "devinfo",      "devmode",     "scpmode"};
    for (int i = 0; i < 28; ++i) {
        // ASSERT stops the test here, because the next line calls through this pointer.
        ASSERT_NE(nullptr, SCP::g_ScpServerCommandFactoryTable[i]);
        EXPECT_STREQ(names[i], SCP::g_ScpServerCommandFactoryTable[i]->getCommandName());
    }
    // The 28 commands take entries 0 to 27, and a null entry follows them as the end of the table.
    EXPECT_EQ(nullptr, SCP::g_ScpServerCommandFactoryTable[28]);
    // The lookup ignores case and must return the very object in the table. Counted from 0,
    // ssnum_ex is entry 22.
    EXPECT_EQ(SCP::g_ScpServerCommandFactoryTable[22], SCP::scpFindServerCommand(fromStd("SSNUM_EX")));
    EXPECT_EQ(SCP::g_ScpServerCommandFactoryTable[0], SCP::scpFindServerCommand(fromStd("Set")));
    // A name still in its quotes is found too.
    EXPECT_EQ(SCP::g_ScpServerCommandFactoryTable[4], SCP::scpFindServerCommand(fromStd("\"get\"")));
    // The whole word has to match: "setx" begins with "set" but finds nothing.
    EXPECT_EQ(nullptr, SCP::scpFindServerCommand(fromStd("setx")));
}

}  // namespace

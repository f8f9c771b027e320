// The events the editor sends the console, as the console receives them:
// the selected channel, and the recorder and scene requests whose texts
// must fit their fields. Each check ends with a marker event the editor
// sends after the request: once the marker has arrived, whatever the
// request sent has arrived before it.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "OnlineEditor.h"
#include "OnlinePair.h"
#include "TMS/ThreadRepository.h"
#include "TavrinClientSyncThread.h"

namespace onlineevents {

using namespace onlinepair;
using Lines = std::vector<std::string>;

Lines linesOf(const std::string& text)
{
    Lines lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// The events of some names the console received, read in steps.
class ConsoleEvents {
public:
    explicit ConsoleEvents(const std::string& names) : m_Names(names + " Transport") {}

    // What arrived since the last step, up to a marker ("Transport" "Stop"
    // with a number of its own) that the editor sends now.
    Lines next()
    {
        const std::string number = "M" + std::to_string(++m_Markers);
        Editor::toSync("Transport", {{"Operation", "Stop"}, {"NumberString", number.c_str()}});
        const std::string marker = "Transport OPERATE:Stop NUMBER:" + number;
        Lines all;
        if (!waitFor([&] {
                all = linesOf(peer("events " + m_Names));
                return !all.empty() && all.back() == marker;
            })) {
            return {"no marker " + number};
        }
        const Lines fresh(all.begin() + static_cast<std::ptrdiff_t>(m_Seen), all.end() - 1);
        m_Seen = all.size();
        return fresh;
    }

private:
    std::string m_Names;
    unsigned int m_Markers = 0;
    size_t m_Seen = 0;
};

// A number parameter of the editor's tree (channels 0), written with a
// change factor (0xE0 and above: written by a link).
bool setOnEditor(unsigned int field, const char* address, unsigned int value, unsigned char factor = 0)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress at(&fields, field, nullptr, address);
    return at.setValue(JVariant(value), factor) == 0;
}

bool selectOnEditor(unsigned int channel, unsigned char factor)
{
    return setOnEditor(15, "Common/SelectedCH", channel, factor);
}

unsigned int editorSelection()
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress at(&fields, 15, nullptr, "Common/SelectedCH");
    JVariant value;
    return at.getValue(value) == 0 ? value.toUInt32() : 0xFFFFFFFFu;
}

bool sendSelectionToConsole(unsigned int on)
{
    return setOnEditor(4, "Editor/Synchronize/SyncSelectedCH/EditorToConsole", on);
}

// A value as the link writes it: blank, colon and backslash escaped.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == ' ' || c == ':' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

}  // namespace onlineevents

using namespace onlineevents;

// ---- the editor's side of each case (run inside the namespaces) ----

TEST(OnlineEditor, DISABLED_TheSelectedChannelReachesTheConsoleWhileTheSwitchIsOn)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    ASSERT_TRUE(selectOnEditor(0x0C0316C9u, 0));
    ASSERT_TRUE(editor.online("c2VjcmV0")) << "EditorState " << editor.editorState();
    ConsoleEvents console("ChangeSelectedCH");
    EXPECT_EQ(Lines{"ChangeSelectedCH CHINFO:201529033"}, console.next()) << "on entering";

    // Each change made here, across the range, as the unsigned decimal the
    // console reads; a channel a link chose is not sent back.
    struct Case {
        unsigned int channel;
        unsigned char factor;
        Lines arrives;
    } cases[] = {
        {0u, 0, {"ChangeSelectedCH CHINFO:0"}},
        {0x3FFFFFFFu, 0xDF, {"ChangeSelectedCH CHINFO:1073741823"}},
        {0xFFFFFFFEu, 0, {"ChangeSelectedCH CHINFO:4294967294"}},
        {0x0C0316CAu, 0xE0, {}},
        {0x0C0316CBu, 0xF0, {}},
        {0x0C0316CCu, 0x10, {"ChangeSelectedCH CHINFO:201529036"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(selectOnEditor(c.channel, c.factor));
        EXPECT_EQ(c.arrives, console.next()) << std::hex << c.channel << " factor " << unsigned(c.factor);
    }

    // The console's own choice is followed, and not echoed.
    ASSERT_EQ("ok", peer("select 201529037"));
    EXPECT_TRUE(waitFor([] { return editorSelection() == 201529037u; })) << editorSelection();
    EXPECT_EQ(Lines{}, console.next()) << "the console's choice";

    // With the switch off nothing goes, nor when it is turned on again;
    // the next change does.
    ASSERT_TRUE(sendSelectionToConsole(0));
    ASSERT_TRUE(selectOnEditor(5000u, 0));
    EXPECT_EQ(Lines{}, console.next()) << "switch off";
    ASSERT_TRUE(sendSelectionToConsole(1));
    EXPECT_EQ(Lines{}, console.next()) << "switch on again";
    ASSERT_TRUE(selectOnEditor(5001u, 0));
    EXPECT_EQ(Lines{"ChangeSelectedCH CHINFO:5001"}, console.next()) << "after the switch";

    // The channel is looked at only when it changed for the sync thread's
    // own subscriber: other parameters, also of its own field, send
    // nothing, and neither does a channel written under that subscriber
    // (its mark stays down), though the value differs from the last sent.
    TMS::AbstractThread* sync = TMS::getThreadByName("Sync");
    ASSERT_NE(nullptr, sync);
    const unsigned int own = sync->getTaskId() + TAVRIN::TavrinClientSyncThread::kSubscriberOffset;
    MMSFUNC::FieldCollectionForZQ fields;
    struct Other {
        const char* what;
        unsigned int field;
        const char* address;
        JVariant value;
        unsigned int subscriber;  // 0: the writing task's own
    } others[] = {
        {"a fader level", 0, "InputChannel/Fader/Level", JVariant(-600), 0},
        {"another parameter of its field", 15, "Common/SendsOnFader/TargetBus", JVariant(3u), 0},
        {"the channel under the thread's subscriber", 15, "Common/SelectedCH", JVariant(5002u), own},
    };
    for (const Other& o : others) {
        MMSFUNC::MMSAddress at(&fields, o.field, nullptr, o.address);
        const unsigned char notifySelf = o.subscriber == 0 ? 1 : 0;
        ASSERT_EQ(0u, at.setValue(o.value, 0, notifySelf, 0, o.subscriber)) << o.what;
        EXPECT_EQ(Lines{}, console.next()) << o.what;
    }
    ASSERT_TRUE(selectOnEditor(5003u, 0));
    EXPECT_EQ(Lines{"ChangeSelectedCH CHINFO:5003"}, console.next()) << "the next change";
    EXPECT_EQ(TAVRIN::EDITORSTAT_SYNCHRONIZED, editor.editorState());
}

// On entering the synchronized state the editor's channel goes out while
// the switch is on, also one the console chose; with the switch off not.
TEST(OnlineEditor, DISABLED_TheSelectedChannelGoesOnEnteringOnlyWhileTheSwitchIsOn)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    ASSERT_TRUE(editor.online("c2VjcmV0")) << "EditorState " << editor.editorState();
    ConsoleEvents console("ChangeSelectedCH");
    (void)console.next();
    ASSERT_EQ("ok", peer("select 201529038"));
    ASSERT_TRUE(waitFor([] { return editorSelection() == 201529038u; })) << editorSelection();
    for (unsigned int on : {1u, 0u}) {
        Editor::toSync("Disconnect");
        ASSERT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_OFFLINE; }));
        ASSERT_TRUE(sendSelectionToConsole(on));
        ASSERT_TRUE(editor.online("c2VjcmV0", "ClientToServer")) << "EditorState " << editor.editorState();
        EXPECT_EQ(on != 0 ? Lines{"ChangeSelectedCH CHINFO:201529038"} : Lines{}, console.next()) << "switch " << on;
    }
}

// A text that fits its field goes out whole; one that does not, because
// it is too long or its escapes make it so, sends nothing.
TEST(OnlineEditor, DISABLED_RecorderAndSceneRequestsGoWholeOrNotAtAll)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    ASSERT_TRUE(editor.online("c2VjcmV0")) << "EditorState " << editor.editorState();
    ConsoleEvents console("RecallScene PlayList");
    (void)console.next();

    using Data = std::vector<std::pair<std::string, std::string>>;
    struct Request {
        const char* what;
        size_t longest;  // the longest escaped text its field holds
        std::string (*event)(const std::string& escapedText);
        const char* command;
        Data (*data)(const std::string& text);
    } requests[] = {
        {"Transport", 245, [](const std::string& t) { return "Transport OPERATE:Play FILENAME:" + t + " NUMBER:7"; },
         "Transport",
         [](const std::string& t) { return Data{{"Operation", "Play"}, {"FileName", t}, {"NumberString", "7"}}; }},
        {"Mark", 245,
         [](const std::string& t) { return "PlayList OPERATE:Mark KIND:Check FILENAME:" + t + " NUMBER:7"; },
         "PlayList",
         [](const std::string& t) {
             return Data{{"Operation", "Mark"}, {"Kind", "Check"}, {"FileName", t}, {"NumberString", "7"}};
         }},
        {"ChangeDirectory", 246,
         [](const std::string& t) { return "PlayList OPERATE:ChangeDirectory DIRNAME:" + t + " NUMBER:2"; },
         "PlayList",
         [](const std::string& t) {
             return Data{{"Operation", "ChangeDirectory"}, {"DirName", t}, {"NumberString", "2"}};
         }},
        {"Sort", 249, [](const std::string& t) { return "PlayList OPERATE:Sort MODE:" + t + " DIR:1"; }, "PlayList",
         [](const std::string& t) { return Data{{"Operation", "Sort"}, {"ModeName", t}, {"Direction", "1"}}; }},
        {"Recall", 247, [](const std::string& t) { return "RecallScene NUMBER:" + t; }, "Scene",
         [](const std::string& t) { return Data{{"Operation", "Recall"}, {"Status", "Start"}, {"NumberString", t}}; }},
    };
    for (const Request& r : requests) {
        const size_t n = r.longest;
        const struct {
            const char* what;
            std::string text;
            bool fits;
        } texts[] = {
            {"the longest", std::string(n, 'a'), true},
            {"one past it", std::string(n + 1, 'b'), false},
            {"escapes that still fit", std::string(n - 4, 'c') + " :", true},
            {"escapes that take it past", std::string(n - 1, 'd') + " ", false},
        };
        for (const auto& t : texts) {
            TMS::AbstractMessage message;
            ASSERT_EQ(0u, message.initialize(TMS::MESSAGE_TYPE_USER, 0));
            (void)message.addData("CommandName", r.command);
            const Data data = r.data(t.text);
            for (const auto& item : data) {
                (void)message.addData(item.first.c_str(), item.second.c_str());
            }
            ASSERT_EQ(0u, message.sendWithWaiting("Sync"));
            EXPECT_EQ(t.fits ? Lines{r.event(escaped(t.text))} : Lines{}, console.next()) << r.what << ": " << t.what;
        }
    }
    EXPECT_EQ(TAVRIN::EDITORSTAT_SYNCHRONIZED, editor.editorState());
}

// ---- the cases ----

TEST(Online, TheSelectedChannelReachesTheConsoleWhileTheSwitchIsOn)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_TheSelectedChannelReachesTheConsoleWhileTheSwitchIsOn", "--password c2VjcmV0");
}

TEST(Online, TheSelectedChannelGoesOnEnteringOnlyWhileTheSwitchIsOn)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_TheSelectedChannelGoesOnEnteringOnlyWhileTheSwitchIsOn",
                  "--password c2VjcmV0");
}

TEST(Online, RecorderAndSceneRequestsGoWholeOrNotAtAll)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_RecorderAndSceneRequestsGoWholeOrNotAtAll", "--password c2VjcmV0");
}

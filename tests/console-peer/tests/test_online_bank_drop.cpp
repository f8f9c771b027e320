// A file dropped into a scene bank on the editor while the console pushes
// one into the same bank: whatever the moment, both ends end with both
// files. The console holds the bank's conversation at the moment wanted
// (its "hold" command) and lets it go on once the editor took the drop.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "OnlineEditor.h"
#include "OnlinePair.h"
#include "TMS/ThreadRepository.h"

namespace bankdrop {

using namespace onlinepair;

enum class Moment {
    BeforeTheConsolesPush,  // the editor's pull is not answered yet
    DuringIt,               // the editor is receiving the console's file
    RightAfterIt,           // the console's file has just arrived whole
    PushesCrossing,         // each end's StartSend meets the other's
};

const char* const kConsoleFile = "X.zqs";
const char* const kDroppedFile = "Y.zqs";

std::string contentOf(char seed, size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(seed + (i * 7) % 251);
    }
    return bytes;
}

const std::string& consoleBytes()
{
    static const std::string bytes = contentOf('X', 5000);
    return bytes;
}

const std::string& droppedBytes()
{
    static const std::string bytes = contentOf('Y', 3000);
    return bytes;
}

std::string editorBank() { return pairFile("editor/data/SceneList/BankA"); }
std::string consoleBank() { return pairFile("peer/data/SceneList/BankA"); }

// Written outside the folder, then renamed in, as a user's drop is.
bool drop(const std::string& folder, const char* name, const std::string& bytes)
{
    const std::string outside = pairFile((std::string("drop-") + name).c_str());
    {
        std::ofstream out(outside.c_str(), std::ios::binary);
        out << bytes;
        if (!out) {
            return false;
        }
    }
    return std::rename(outside.c_str(), (folder + "/" + name).c_str()) == 0;
}

// What both ends must hold at the end, besides the same names.
struct Expected {
    const char* name;
    const std::string& bytes;
};
const Expected kExpected[] = {{kConsoleFile, consoleBytes()}, {kDroppedFile, droppedBytes()}};

bool holdsBoth(const std::string& folder)
{
    for (const Expected& file : kExpected) {
        if (readAll(folder + "/" + file.name) != file.bytes) {
            return false;
        }
    }
    return true;
}

// The last counts the editor told the console ("" before it told any).
std::string lastSyncStatus()
{
    std::istringstream events(peer("events NotifySyncStatus"));
    std::string line;
    std::string last;
    while (std::getline(events, line)) {
        last = line.empty() ? last : line;
    }
    return last;
}

// The number of files the editor last told the console it has queued for
// bank A; -1 before it told any.
int editorQueued()
{
    const std::string status = lastSyncStatus();
    const size_t at = status.find("SCN0REQ");
    const size_t digit = at == std::string::npos ? at : status.find_first_of("0123456789", at + 7);
    return digit == std::string::npos ? -1 : std::atoi(status.c_str() + digit);
}

bool synchronising() { return peer("dirstatus 0") == "2"; }

// The user's drop, taken into the editor's list while the console holds.
void dropQueued()
{
    ASSERT_TRUE(drop(editorBank(), kDroppedFile, droppedBytes()));
    ASSERT_TRUE(waitFor([] { return editorQueued() == 1; })) << "the drop is not queued: " << lastSyncStatus();
}

class BankDropEditor : public ::testing::TestWithParam<Moment> {};

// ---- the editor's side (run inside the namespaces) ----

TEST_P(BankDropEditor, DISABLED_BothEndsEndWithBothFiles)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    ASSERT_TRUE(Editor::peerReady());
    switch (GetParam()) {
    case Moment::BeforeTheConsolesPush:
        // The console's walk pushes its file once it answers the editor's
        // pull, and the answer waits until the editor took its drop.
        ASSERT_TRUE(drop(consoleBank(), kConsoleFile, consoleBytes()));
        ASSERT_EQ("ok", peer("hold 0 dir"));
        ASSERT_TRUE(editor.online("c2VjcmV0"));
        ASSERT_TRUE(waitFor([] { return peer("held 0 dir") == "1"; }));
        ASSERT_NO_FATAL_FAILURE(dropQueued());
        ASSERT_EQ("ok", peer("release 0 dir"));
        break;
    case Moment::DuringIt:
        ASSERT_TRUE(editor.online("c2VjcmV0"));
        ASSERT_TRUE(waitFor(synchronising));
        ASSERT_EQ("ok", peer("hold 0 file"));
        ASSERT_TRUE(drop(consoleBank(), kConsoleFile, consoleBytes()));
        // The editor took the console's StartSend; its answer waits.
        ASSERT_TRUE(waitFor([] { return peer("held 0 file") == "1"; }));
        ASSERT_NO_FATAL_FAILURE(dropQueued());
        ASSERT_EQ("ok", peer("release 0 file"));
        break;
    case Moment::RightAfterIt:
        ASSERT_TRUE(editor.online("c2VjcmV0"));
        ASSERT_TRUE(waitFor(synchronising));
        ASSERT_TRUE(drop(consoleBank(), kConsoleFile, consoleBytes()));
        ASSERT_TRUE(waitFor([] { return readAll(editorBank() + "/" + kConsoleFile) == consoleBytes(); }));
        ASSERT_TRUE(drop(editorBank(), kDroppedFile, droppedBytes()));
        break;
    case Moment::PushesCrossing:
        ASSERT_TRUE(editor.online("c2VjcmV0"));
        ASSERT_TRUE(waitFor(synchronising));
        ASSERT_EQ("ok", peer("hold 0 file"));
        ASSERT_TRUE(drop(editorBank(), kDroppedFile, droppedBytes()));
        // The editor's StartSend waits at the console, which then pushes
        // its own: the editor refuses it while pushing, and the refusal
        // waits too.
        ASSERT_TRUE(waitFor([] { return peer("held 0 file") == "1"; }));
        ASSERT_TRUE(drop(consoleBank(), kConsoleFile, consoleBytes()));
        ASSERT_TRUE(waitFor([] { return peer("held 0 file") == "2"; }));
        ASSERT_EQ("ok", peer("release 0 file"));
        break;
    }
    EXPECT_TRUE(waitFor([] {
        return holdsBoth(editorBank()) && holdsBoth(consoleBank()) && listing(editorBank()) == listing(consoleBank());
    })) << "editor:\n"
        << listing(editorBank()) << "console:\n"
        << listing(consoleBank());
    for (const std::string& bank : {editorBank(), consoleBank()}) {
        for (const Expected& file : kExpected) {
            const std::string held = readAll(bank + "/" + file.name);
            EXPECT_TRUE(held == file.bytes) << bank << "/" << file.name << ": " << held.size() << " bytes of "
                                            << file.bytes.size();
        }
    }
    EXPECT_EQ(TAVRIN::EDITORSTAT_SYNCHRONIZED, editor.editorState());
}

std::string momentName(const ::testing::TestParamInfo<Moment>& info)
{
    switch (info.param) {
    case Moment::BeforeTheConsolesPush:
        return "BeforeTheConsolesPush";
    case Moment::DuringIt:
        return "DuringIt";
    case Moment::RightAfterIt:
        return "RightAfterIt";
    case Moment::PushesCrossing:
        return "PushesCrossing";
    }
    return "Unknown";
}

const Moment kMoments[] = {Moment::BeforeTheConsolesPush, Moment::DuringIt, Moment::RightAfterIt,
                           Moment::PushesCrossing};

INSTANTIATE_TEST_SUITE_P(Moments, BankDropEditor, ::testing::ValuesIn(kMoments), momentName);

// ---- the cases ----

class BankDrop : public ::testing::TestWithParam<Moment> {};

TEST_P(BankDrop, BothEndsEndWithBothFiles)
{
    RUN_WITH_PEER("Moments/BankDropEditor.DISABLED_BothEndsEndWithBothFiles/" + momentName({GetParam(), 0}),
                  "--password c2VjcmV0");
}

INSTANTIATE_TEST_SUITE_P(Moments, BankDrop, ::testing::ValuesIn(kMoments), momentName);

}  // namespace bankdrop

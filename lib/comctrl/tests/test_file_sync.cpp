// File transfer and bank folder synchronisation between the editor's end
// and a console's end over 127.0.0.1, each on a thread of its own, with
// real files in folders of their own: pushes and pulls in pieces, files
// added, changed and removed on either side, names and pieces of a
// hostile peer, a link that breaks in the middle of a file, and a file
// that cannot be opened.
#include "SyncTestSupport.h"
#include "comctrl/Core/comctrl_DirectorySynchronizeProtocol.h"
#include "comctrl/Core/comctrl_FileTransfererProtocol.h"
#include "comctrl/comctrl_DirectorySynchronizer.h"
#include "comctrl/comctrl_FileAccessor.h"
#include "comctrl/comctrl_FileTransferer.h"
#include "comctrl/comctrl_IProgressMonitor.h"
#include "comctrl/comctrl_ReceivedItemStrategy.h"
#include "FileCache/VDir.h"
#include "fsw/fsw.h"
#include "zqtest/FileSizeLimit.h"
#include "zqtest/TempDir.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace test_file_sync {

using namespace ComControl;
using namespace synctest;
typedef FileTransfererProtocol Files;

namespace {

const unsigned int kPush = SyncDirection_ClientToServer;  // from the editor
const unsigned int kPull = SyncDirection_ServerToClient;  // from the console
const char* const kBank = "SceneBankA";

// A folder with its file accessor.
struct Bank {
    explicit Bank(const char* prefix) : tmp(prefix), path(tmp.path())
    {
        // The non-fatal form is needed in a constructor, where the fatal ASSERT macros cannot
        // return.
        EXPECT_FALSE(path.empty());
        EXPECT_EQ(0u, accessor.initialize(1, path.c_str(), 256));
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    // The bank's own files and any temporary one.
    std::map<std::string, std::string> files() const
    {
        std::map<std::string, std::string> all = listing(path);
        // Keeps names ending in ".zqs" with something before the dot, and temporary names. A
        // leftover of an unfinished transfer therefore makes two banks compare as different. The
        // length test comes first, or the subtraction would wrap for short names.
        for (auto it = all.begin(); it != all.end();) {
            const std::string& name = it->first;
            const bool scene = name.size() > 4 && name.compare(name.size() - 4, 4, ".zqs") == 0;
            it = scene || FileTransferer::isTmpFile(name.c_str()) ? std::next(it) : all.erase(it);
        }
        return all;
    }

    // Must stay declared before path, whose initialiser asks it for the folder.
    zqtest::TempDir tmp;
    std::string path;
    FileAccessor accessor;
};

// Turns the progress calls into lines such as "start a.zqs 1 4096", "update a.zqs 1 0 last" or
// "cancel a.zqs 1 80002001". The number after the name is the action: in these tests 1 at the end
// that sends a file and 2 at the end that receives it.
class MonitorRecorder : public IProgressMonitor {
public:
    unsigned int start(const char* file, FileTransStatus action, unsigned int size) override
    {
        return note("start " + std::string(file) + " " + std::to_string(action) + " " + std::to_string(size));
    }
    unsigned int update(const char* file, FileTransStatus action, unsigned int bytes, bool last) override
    {
        return note("update " + std::string(file) + " " + std::to_string(action) + " " + std::to_string(bytes) +
                    (last ? " last" : ""));
    }
    unsigned int cancel(const char* file, FileTransStatus action, unsigned int code) override
    {
        char text[16];
        // Eight digits with leading zeros, so the tests can wait for an exact line or compare a
        // prefix of the code.
        std::snprintf(text, sizeof(text), "%08x", code);
        return note("cancel " + std::string(file) + " " + std::to_string(action) + " " + text);
    }

    // Filled on the end's thread while the test waits on it from its own.
    linktest::Journal journal;

private:
    unsigned int note(const std::string& line)
    {
        journal.add(line);
        return 0;
    }
};

// The console's file port: a file system whose target name may be busy,
// which a real one shows too rarely to test.
class BusyTarget : public IFileAccessor {
public:
    // Keeps a reference to the inner accessor, which has to outlive it; in the fixture
    // consoleFiles is declared before it and is thus destroyed after it.
    explicit BusyTarget(IFileAccessor& inner) : m_Inner(inner) {}
    unsigned int open(unsigned int h, const char* n, unsigned int m) override { return m_Inner.open(h, n, m); }
    unsigned int close(unsigned int h) override { return m_Inner.close(h); }
    unsigned int isOpen(unsigned int h) override { return m_Inner.isOpen(h); }
    unsigned int read(unsigned int h, void* b, unsigned int* c, unsigned int s) override
    {
        return m_Inner.read(h, b, c, s);
    }
    unsigned int write(unsigned int h, const void* b, unsigned int s, unsigned int* c) override
    {
        return m_Inner.write(h, b, s, c);
    }
    unsigned int seek(unsigned int h, int o, FILESEEK w) override { return m_Inner.seek(h, o, w); }
    unsigned int tell(unsigned int h, unsigned int* p) override { return m_Inner.tell(h, p); }
    unsigned int size(unsigned int h, const char* n, unsigned int* s) override { return m_Inner.size(h, n, s); }
    unsigned int remove(unsigned int h, const char* n) override { return m_Inner.remove(h, n); }
    unsigned int copy(unsigned int h, const char* f, const char* t) override { return m_Inner.copy(h, f, t); }
    unsigned int rename(unsigned int h, const char* f, const char* t) override
    {
        // 0x80000004 is what the accessor makes of the wrapper's "text file busy" code. Only a
        // rename onto busyName is held up, so the temporary file can still be written and closed.
        if (busy && busyName == t) {
            return 0x80000004u;
        }
        return m_Inner.rename(h, f, t);
    }
    unsigned int exists(unsigned int h, const char* n, bool* d) override { return m_Inner.exists(h, n, d); }
    unsigned int makeDir(unsigned int h, const char* n) override { return m_Inner.makeDir(h, n); }

    // Atomic because the test flips it while the console's thread may be renaming.
    std::atomic<bool> busy{false};
    // Not atomic, so it is set before busy becomes true and left alone from then on; rename()
    // reads busy first.
    std::string busyName;

private:
    IFileAccessor& m_Inner;
};

// One scene bank and one file port at each end.
class FileSync : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Builds the setup function for one end. The function returned may run after configure has
        // finished: what it captures by reference are the fixture's own members, passed in as
        // references, and not locals of this call.
        auto configure = [this](Bank& bank, IFileAccessor& files, MonitorRecorder& monitor) {
            return [&, this](AbstractUnit& unit) {
                EXPECT_EQ(0u, unit.setFilePortName(0, "FIL"));
                EXPECT_EQ(0u, unit.registFileAccessor(0, kBank, &files, 7));
                EXPECT_EQ(0u, unit.registFileMonitor(0, &monitor));
                EXPECT_EQ(0u, unit.setDirectoryPortName(0, "S_A"));
                // Points to the fixture's filter, which lives as long as the ends do.
                const T_DIRECTORY_INITIALIZE_OPTION option = {true, &filter};
                EXPECT_EQ(0u, unit.registDirectory(0, kBank, bank.path.c_str(), limit, &bank.accessor, 1, &option));
            };
        };
        // The console's file port goes through BusyTarget, the editor's uses its accessor
        // directly. Component 0 of a unit is then its file transferer and component 1 its
        // directory synchroniser.
        console.reset(new ConsoleEnd({0, 1, 1}, configure(consoleBank, consoleBusy, consoleMonitor)));
        editor.reset(new EditorEnd({0, 1, 1}, configure(editorBank, editorFiles.accessor, editorMonitor)));
        ASSERT_TRUE(link(*editor, *console));
    }
    void TearDown() override
    {
        // Both ends go before the banks, monitors and accessors they work on. The file-system
        // hooks are cleared after that, so a hook set by one test does not reach the next.
        editor.reset();
        console.reset();
        const T_FSW_CALLBACK none{};
        (void)fsw_setCallback(&none);
    }

    template <class End>
    unsigned int dirStatus(End& end)
    {
        // Asks on the end's own thread, where the unit does its work. The tests see 0 for idle, 1
        // for a start not yet answered and 2 for synchronising.
        return end.call([&] {
            // 9 is none of the states the tests look for, so a query that fails is not mistaken
            // for one of them.
            unsigned int status = 9;
            (void)end.unit.getVDirSyncStatus(&status, 0);
            return status;
        });
    }
    template <class End>
    DirectorySynchronizer& directory(End& end)
    {
        return *static_cast<DirectorySynchronizer*>(end.unit.component(1));
    }
    bool sameBanks()
    {
        // Lists both folders anew at each try, since the files arrive some time after the call
        // that caused them.
        return zqtest::waitUntil([&] { return editorBank.files() == consoleBank.files(); });
    }

    // The number of bank files a folder may hold, as the hostile test shows with 3. It is large
    // enough here not to get in the way.
    unsigned int limit = 101;
    ExtensionFilter filter{"zqs"};
    Bank editorBank{"zq_editor_bank"};
    Bank consoleBank{"zq_console_bank"};
    Bank editorFiles{"zq_editor_files"};
    Bank consoleFiles{"zq_console_files"};
    BusyTarget consoleBusy{consoleFiles.accessor};
    MonitorRecorder editorMonitor;
    MonitorRecorder consoleMonitor;
    std::unique_ptr<ConsoleEnd> console;
    std::unique_ptr<EditorEnd> editor;
};

TEST_F(FileSync, APushTravelsInPiecesAndEndsWithTheLastAnswer)
{
    // 4096 bytes are exactly two pieces of 2048, so the end has to be marked by an empty third
    // piece. The sender notes that piece twice, the second time as the last; the receiver notes it
    // once.
    writeFile(editorFiles.file("a.zqs"), pattern(4096, 1));
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.startFileTransfer(0, "a.zqs", kPush); }));
    ASSERT_TRUE(editorMonitor.journal.waitFor("update a.zqs 1 0 last"));
    EXPECT_TRUE(pattern(4096, 1) == readFile(consoleFiles.file("a.zqs")));
    const std::vector<std::string> sent = {"start a.zqs 1 4096", "update a.zqs 1 2048", "update a.zqs 1 2048",
                                           "update a.zqs 1 0", "update a.zqs 1 0 last"};
    EXPECT_EQ(sent, editorMonitor.journal.lines());
    const std::vector<std::string> received = {"start a.zqs 2 4096", "update a.zqs 2 2048", "update a.zqs 2 2048",
                                               "update a.zqs 2 0 last"};
    EXPECT_EQ(received, consoleMonitor.journal.lines());
    EXPECT_EQ(FileTransStatus_None, editor->call([&] {
        // Starts as Other, so the expected None must have been written by getFileStatus().
        FileTransStatus status = FileTransStatus_Other;
        (void)editor->unit.getFileStatus(&status, 0);
        return status;
    }));

    // A pull of a file the console does not have.
    editorMonitor.journal.clear();
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.startFileTransfer(0, "missing.zqs", kPull); }));
    // The refusal comes back as a cancel at the asking end, under action 2 because it would have
    // been the receiver.
    EXPECT_TRUE(editorMonitor.journal.waitFor("cancel missing.zqs 2 80002002"));
    // A pull of one it has: written here under its own name only at the end.
    writeFile(consoleFiles.file("b.zqs"), pattern(5000, 2));
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.startFileTransfer(0, "b.zqs", kPull); }));
    // 5000 bytes are 2048 + 2048 + 904, so the last piece carries data and no empty one follows.
    ASSERT_TRUE(editorMonitor.journal.waitFor("update b.zqs 2 904 last"));
    EXPECT_TRUE(pattern(5000, 2) == readFile(editorFiles.file("b.zqs")));
    EXPECT_EQ(0u, listing(editorFiles.path).count("TMP000d000"));
}

TEST_F(FileSync, AReceivedFileWhoseNameIsBusyWaitsAndTheSenderHearsSo)
{
    writeFile(consoleFiles.file("a.zqs"), "the old one");
    writeFile(editorFiles.file("a.zqs"), pattern(3000, 3));
    // The name goes in first; once busy is true the console's thread may read it.
    consoleBusy.busyName = "a.zqs";
    consoleBusy.busy = true;
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.startFileTransfer(0, "a.zqs", kPush); }));
    // Not there yet: the sender is told, and the old file is still the one.
    ASSERT_TRUE(editorMonitor.journal.waitFor("cancel a.zqs 1 80002001"));
    EXPECT_EQ("the old one", readFile(consoleFiles.file("a.zqs")));
    // The whole content has already arrived and waits under a temporary name made with the port's
    // name and the file's own. Just the rename is outstanding.
    EXPECT_TRUE(pattern(3000, 3) == readFile(consoleFiles.file("TMP000FFIL_a.zqs")));
    // Counted on the console's thread, where the list of such files is worked on.
    EXPECT_EQ(1u, console->call([&] {
        return static_cast<FileTransferer*>(console->unit.component(0))->incompleteFileCount();
    }));
    // It takes its name as soon as the name is free.
    consoleBusy.busy = false;
    // The editor sends nothing more: the console tries the rename again by itself and reports the
    // end once it succeeds.
    ASSERT_TRUE(consoleMonitor.journal.waitFor("update a.zqs 2 0 last"));
    EXPECT_TRUE(pattern(3000, 3) == readFile(consoleFiles.file("a.zqs")));
    EXPECT_EQ(0u, listing(consoleFiles.path).count("TMP000FFIL_a.zqs"));
}

TEST_F(FileSync, AFileReceivedOnAFullDiskLeavesTheOldOneAndTheSenderHearsIt)
{
    const std::string fresh = pattern(8000, 7);
    writeFile(editorFiles.file("a.zqs"), fresh);
    writeFile(consoleFiles.file("a.zqs"), "the old one");
    // Out of room before the first byte, half way and with only the last
    // bytes still buffered when the file is closed.
    for (const rlim_t room : zqtest::roomsShortOf(fresh.size())) {
        editorMonitor.journal.clear();
        // Belongs to one round of the loop, so the limit is lifted when the round ends and is gone
        // for the push after the loop.
        zqtest::FileSizeLimit full(room);
        ASSERT_TRUE(full.ok());
        ASSERT_EQ(0u, editor->call([&] { return editor->unit.startFileTransfer(0, "a.zqs", kPush); })) << room;
        // The push ends either way; only a failure is right.
        std::string end;
        // Accepts a cancel as well as a last update as the end. A push that wrongly succeeds then
        // fails the next check at once instead of waiting until the time is up.
        ASSERT_TRUE(zqtest::waitUntil([&] {
            const auto lines = editorMonitor.journal.lines();
            end = lines.empty() ? "" : lines.back();
            return end.rfind("cancel", 0) == 0 || end.find(" last") != std::string::npos;
        })) << room;
        // Compares a prefix, which leaves the last digit of the code open: which failure is
        // reported may depend on where the room ran out.
        EXPECT_EQ(0u, end.rfind("cancel a.zqs 1 8000200", 0)) << room << ": " << end;
        const auto files = listing(consoleFiles.path);
        // One file means that the partial temporary one has been removed as well.
        EXPECT_EQ(1u, files.size()) << room;
        EXPECT_TRUE(files.count("a.zqs") == 1 && files.at("a.zqs") == "the old one")
            << room << ": " << readFile(consoleFiles.file("a.zqs")).size() << " bytes";
    }
    // With room again the next push lands.
    editorMonitor.journal.clear();
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.startFileTransfer(0, "a.zqs", kPush); }));
    // 8000 bytes are three pieces of 2048 and one of 1856.
    ASSERT_TRUE(editorMonitor.journal.waitFor("update a.zqs 1 1856 last"));
    EXPECT_TRUE(fresh == readFile(consoleFiles.file("a.zqs")));
    EXPECT_EQ(1u, listing(consoleFiles.path).size());
}

TEST_F(FileSync, FilesAddedChangedAndRemovedReachTheOtherSide)
{
    writeFile(editorBank.file("s001.zqs"), pattern(3000, 1));
    // An empty file must arrive as a file too. The wait below therefore asks whether it is listed
    // and does not go by its content.
    writeFile(editorBank.file("s002.zqs"), pattern(0, 2));
    writeFile(editorBank.file("notes.txt"), "not a scene");
    writeFile(consoleBank.file("s003.zqs"), pattern(10, 3));  // the console's own stays
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.startVDirSync(0, kPush); }));
    ASSERT_TRUE(zqtest::waitUntil([&] {
        return consoleBank.files().count("s002.zqs") == 1 && readFile(consoleBank.file("s001.zqs")) == pattern(3000, 1);
    }));
    EXPECT_EQ(0u, listing(consoleBank.path).count("notes.txt"));
    // Waits until the first walk is over at both ends, so the changes that follow are picked up by
    // watching the folder and not by that walk.
    ASSERT_TRUE(zqtest::waitUntil([&] { return dirStatus(*editor) == 2 && dirStatus(*console) == 2; }));

    // Added, changed and removed at the editor.
    writeFile(editorBank.file("s004.zqs"), pattern(7000, 4));
    writeFile(editorBank.file("s001.zqs"), pattern(100, 5));
    ASSERT_EQ(0, unlink(editorBank.file("s002.zqs").c_str()));
    // Takes one listing per try, so that the four conditions are judged on the same picture of the
    // folder.
    ASSERT_TRUE(zqtest::waitUntil([&] {
        const auto files = consoleBank.files();
        return files.count("s002.zqs") == 0 && files.count("s004.zqs") == 1 &&
               files.at("s001.zqs") == pattern(100, 5) && files.at("s004.zqs") == pattern(7000, 4);
    }));

    // And the other way.
    struct stat before;
    ASSERT_EQ(0, stat(editorBank.file("s004.zqs").c_str(), &before));
    writeFile(consoleBank.file("s005.zqs"), pattern(2048, 6));
    ASSERT_TRUE(zqtest::waitUntil([&] { return readFile(editorBank.file("s005.zqs")) == pattern(2048, 6); }));
    // What arrived at the console did not come back: the editor's file is
    // the one it wrote (a file that came back would be a new one).
    writeFile(consoleBank.file("marker.zqs"), "m");
    ASSERT_TRUE(zqtest::waitUntil([&] { return readFile(editorBank.file("marker.zqs")) == "m"; }));
    struct stat after;
    ASSERT_EQ(0, stat(editorBank.file("s004.zqs").c_str(), &after));
    // The inode gives away a file replaced by a rename, the nanoseconds one that was rewritten in
    // place.
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);

    // Both ends finish.
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.stopVDirSync(0); }));
    EXPECT_TRUE(zqtest::waitUntil([&] { return dirStatus(*editor) == 0 && dirStatus(*console) == 0; }));
    EXPECT_GE(editor->observer.journal.count("unitStateChanged 0"), 4u);
}

TEST_F(FileSync, APullHasTheConsoleWalkItsFolder)
{
    // The sizes are edges of the piece length: two full pieces, and a single byte.
    writeFile(consoleBank.file("s010.zqs"), pattern(4096, 10));
    writeFile(consoleBank.file("s011.zqs"), pattern(1, 11));
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.startVDirSync(0, kPull); }));
    EXPECT_TRUE(zqtest::waitUntil([&] { return editorBank.files().size() == 2; }));
    EXPECT_TRUE(sameBanks());
    EXPECT_TRUE(pattern(4096, 10) == readFile(editorBank.file("s010.zqs")));
    EXPECT_TRUE(zqtest::waitUntil([&] { return dirStatus(*editor) == 2 && dirStatus(*console) == 2; }));
    // Asked again while both synchronise: refused, and the asking end is idle.
    EXPECT_EQ(0x80000009u, editor->call([&] { return editor->unit.startVDirSync(0, kPull); }));
}

// A change at the editor while the console has not answered the start yet.
struct EarlyChange {
    // Becomes part of the test's name, where googletest accepts letters and digits but no spaces
    // or dashes.
    const char* name;
    unsigned int direction;
    bool removal;  // else a file dropped in
};

class FileSyncEarlyChange : public FileSync, public ::testing::WithParamInterface<EarlyChange> {};

TEST_P(FileSyncEarlyChange, ReachesTheConsoleOnceItAnswers)
{
    const EarlyChange& change = GetParam();
    writeFile(consoleBank.file("s020.zqs"), pattern(5000, 20));
    // The file to be removed starts out the same on both sides, so its absence at the console
    // later can only come from the removal.
    if (change.removal) {
        writeFile(editorBank.file("s021.zqs"), pattern(3000, 21));
        writeFile(consoleBank.file("s021.zqs"), pattern(3000, 21));
    }
    // A busy console: the editor's request waits unread until it is let go.
    std::atomic<bool> letGo{false};
    // Occupies the console's thread until letGo is set, so the editor's start request gets no
    // answer in the meantime.
    console->thread.post([&] { (void)zqtest::waitUntil([&] { return letGo.load(); }); });
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.startVDirSync(0, change.direction); }));
    if (change.removal) {
        ASSERT_EQ(0, unlink(editorBank.file("s021.zqs").c_str()));
    } else {
        // Written in another folder and then renamed into the bank, so that it appears there
        // complete and in one step. That makes it a single change for the watcher, which the wait
        // for exactly one pending file relies on.
        writeFile(editorFiles.file("s021.zqs"), pattern(3000, 21));
        ASSERT_EQ(0, std::rename(editorFiles.file("s021.zqs").c_str(), editorBank.file("s021.zqs").c_str()));
    }
    // This result and the status are kept and asserted after letGo is set, so that a failure here
    // does not leave the console held up.
    const bool queued = zqtest::waitUntil([&] {
        return editor->call([&] {
            unsigned int walk = 0;
            unsigned int pending = 0;
            (void)editor->unit.getVDirSyncRequestedFileNum(&walk, &pending, 0);
            return pending == 1;
        });
    });
    const unsigned int status = dirStatus(*editor);
    letGo = true;
    ASSERT_TRUE(queued);
    // 1 shows that the change was noticed while the start was still unanswered, which is the case
    // this test is about.
    EXPECT_EQ(1u, status);
    // A pull brings the console's file; a push leaves it there.
    std::map<std::string, std::string> expected = {{"s020.zqs", pattern(5000, 20)}};
    // After the removal s020.zqs alone is left at the console; after the drop s021.zqs joins it.
    if (!change.removal) {
        expected["s021.zqs"] = pattern(3000, 21);
    }
    EXPECT_TRUE(zqtest::waitUntil([&] { return consoleBank.files() == expected; }));
    EXPECT_TRUE(zqtest::waitUntil([&] { return dirStatus(*editor) == 2 && dirStatus(*console) == 2; }));
    // Holds for a pull alone: after a push the console's s020.zqs stays there and the editor does
    // not get it.
    if (change.direction == kPull) {
        EXPECT_TRUE(sameBanks());
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, FileSyncEarlyChange,
                         ::testing::Values(EarlyChange{"PullAndADrop", kPull, false},
                                           EarlyChange{"PushAndARemoval", kPush, true}),
                         [](const ::testing::TestParamInfo<EarlyChange>& info) { return info.param.name; });

// Frames of a hostile peer to the console's bank transferer.
class Hostile {
public:
    // Speaks to the port over a bare connection, with no unit behind it that would check names or
    // offsets before they are sent.
    explicit Hostile(unsigned short port) : peer(port) {}

    // The common shape of the Encode functions: buffer, its size, and where to put the length
    // written.
    typedef std::function<unsigned int(unsigned char*, unsigned int, unsigned int*)> Encoder;

    std::vector<unsigned char> message(const Encoder& encode)
    {
        // Encoded into ample room, then cut to the length the encoder reports.
        std::vector<unsigned char> bytes(4096);
        unsigned int length = 0;
        EXPECT_EQ(0u, encode(bytes.data(), static_cast<unsigned int>(bytes.size()), &length));
        bytes.resize(length);
        return bytes;
    }
    // Sends a message to the transferer and reads the answer's code.
    unsigned int ask(const std::vector<unsigned char>& request, unsigned int* command = nullptr)
    {
        // Request and answer carry the same port name, that of the bank's transferer.
        EXPECT_TRUE(peer.send(linktest::frame("d000", request)));
        const auto answer = peer.readFrame();
        EXPECT_EQ("d000", answer.first);
        // 18 is the smallest answer holding a code: 9 bytes of message header, 5 of item header
        // and the 4 of the code itself. A shorter one gives 0xFFFFFFFF, which is none of the codes
        // expected here.
        if (answer.second.size() < 18) {
            return 0xFFFFFFFFu;
        }
        // The command is three bytes with the highest first, at offsets 5 to 7 of the message.
        if (command != nullptr) {
            *command = (answer.second[5] << 16) | (answer.second[6] << 8) | answer.second[7];
        }
        // Item 1 of every file message: the answer code.
        const unsigned char* code = answer.second.data() + 9 + 5;
        // Puts the four bytes together with the highest first. The casts keep a top byte of 0x80
        // from being shifted into the sign of an int.
        return (unsigned(code[0]) << 24) | (unsigned(code[1]) << 16) | (unsigned(code[2]) << 8) | code[3];
    }
    // Announces a file and its size. The pieces that follow are measured against that size.
    unsigned int startSend(const char* file, unsigned int size)
    {
        return ask(message([&](unsigned char* b, unsigned int n, unsigned int* l) {
            return Files::Encode_StartSend(b, n, l, kBank, file, size, 3);
        }));
    }
    // Offset, data and the last mark are free, so a test can send pieces that do not fit what was
    // announced.
    unsigned int piece(const char* file, unsigned int offset, const std::string& data, bool last)
    {
        return ask(message([&](unsigned char* b, unsigned int n, unsigned int* l) {
            return Files::Encode_Send(b, n, l, kBank, file, offset,
                                      reinterpret_cast<const unsigned char*>(data.data()),
                                      static_cast<unsigned int>(data.size()), last, 3);
        }));
    }

    linktest::RawPeer peer;
};

TEST(FileSyncHostile, NamesAndPiecesOutsideTheBankAreRefusedAndNothingChanges)
{
    zqtest::TempDir outside("zq_outside");
    Bank bank("zq_hostile_bank");
    ExtensionFilter filter("zqs");
    // Counts files that pass the filter: s001 to s003 fill the bank although victim.txt lies there
    // as well.
    const unsigned int limit = 3;
    // A console with one bank and no file port. The raw peer takes the editor's place.
    ConsoleEnd console({0, 0, 1}, [&](AbstractUnit& unit) {
        EXPECT_EQ(0u, unit.setDirectoryPortName(0, "S_A"));
        const T_DIRECTORY_INITIALIZE_OPTION option = {true, &filter};
        EXPECT_EQ(0u, unit.registDirectory(0, kBank, bank.path.c_str(), limit, &bank.accessor, 1, &option));
    });
    writeFile(bank.file("s001.zqs"), pattern(50, 1));
    writeFile(bank.file("s002.zqs"), pattern(60, 2));
    writeFile(bank.file("victim.txt"), "keep me");
    writeFile(outside.path() + "/outside.zqs", "keep me too");
    writeFile(outside.path() + "/secret.zqs", "private");
    const std::map<std::string, std::string> before = listing(bank.path);

    Hostile hostile(console.port);
    ASSERT_TRUE(hostile.peer.connected);
    // Waits until the console has taken the connection before the first frame is sent.
    ASSERT_TRUE(console.observer.journal.waitFor("connected 0"));

    // Takes the last part of the outside folder's path, giving "../<folder>/". This leads out of
    // the bank into its neighbour, provided both lie in the same parent folder.
    const std::string up = "../" + std::string(std::strrchr(outside.path().c_str(), '/') + 1) + "/";
    // Paths that climb out or go down, both kinds of slash, a hidden name, the dot names, an empty
    // one, a foreign extension, a control character and the names kept for temporary files.
    const std::vector<std::string> names = {up + "evil.zqs", "../evil.zqs", "sub/evil.zqs", "a\\b.zqs",
                                            ".hidden.zqs", "..", ".", "", "evil.txt", std::string("bad\x01.zqs"),
                                            "TMP000d000", "TMP000_x.zqs"};
    for (const std::string& name : names) {
        EXPECT_EQ(FileTransferer::kNameRefused, hostile.startSend(name.c_str(), 10)) << name;
    }
    // A peer may not delete or read outside the bank, nor files not its own.
    for (const std::string& name : {up + "outside.zqs", std::string("victim.txt"), std::string("../victim.txt")}) {
        EXPECT_EQ(FileTransferer::kNameRefused, hostile.ask(hostile.message([&](unsigned char* b, unsigned int n,
                                                                                unsigned int* l) {
            return Files::Encode_Remove(b, n, l, kBank, name.c_str(), 3);
        }))) << name;
    }
    unsigned int command = 0;
    EXPECT_EQ(FileTransferer::kNameRefused,
              hostile.ask(hostile.message([&](unsigned char* b, unsigned int n, unsigned int* l) {
                  // Asks the console to send a file that exists outside the bank, so the refusal
                  // cannot come from the file being missing.
                  return Files::Encode_ReqSend(b, n, l, kBank, (up + "secret.zqs").c_str(), 3);
              }),
                          &command));
    // The refusal arrives as the answer to the request, not as the start of a transfer.
    EXPECT_EQ(Files::kReqSendAnswer, command);

    // The bank is full for a new file; an old one may be replaced.
    writeFile(bank.file("s003.zqs"), pattern(70, 3));
    const std::map<std::string, std::string> full = listing(bank.path);
    EXPECT_EQ(FileTransferer::kFolderFull, hostile.startSend("s004.zqs", 10));

    // Pieces outside the announced file end the reception and leave the old file.
    const struct {
        unsigned int offset;
        std::string data;
        bool last;
    } bad[] = {{5, "abcde", false}, {0, std::string(11, 'x'), false}, {0, "abcd", true}};
    // Against an announced size of 10: a first piece at offset 5 skips the beginning, 11 bytes run
    // past the end, and a last piece of 4 comes 6 bytes short.
    for (const auto& row : bad) {
        // Announced afresh in each round, since the refused piece has ended the reception before
        // it.
        ASSERT_EQ(0u, hostile.startSend("s001.zqs", 10));
        EXPECT_EQ(FileTransferer::kPieceRefused, hostile.piece("s001.zqs", row.offset, row.data, row.last));
        // Compares names and contents, so neither a temporary file nor a changed s001.zqs would
        // pass.
        EXPECT_EQ(full, listing(bank.path));
    }
    // A second piece that leaves a gap after a good first one.
    ASSERT_EQ(0u, hostile.startSend("s001.zqs", 10));
    ASSERT_EQ(0u, hostile.piece("s001.zqs", 0, "abcd", false));
    // After four good bytes the next offset must be 4; at 6 two bytes would be missing.
    EXPECT_EQ(FileTransferer::kPieceRefused, hostile.piece("s001.zqs", 6, "ab", false));
    EXPECT_EQ(full, listing(bank.path));
    EXPECT_EQ("keep me too", readFile(outside.path() + "/outside.zqs"));
    // The two files placed there at the start, and none added by the names tried above.
    EXPECT_EQ(listing(outside.path()).size(), 2u);

    // And a whole good file is taken.
    ASSERT_EQ(0u, hostile.startSend("s001.zqs", 10));
    ASSERT_EQ(0u, hostile.piece("s001.zqs", 0, "0123", false));
    // Four bytes and six make the announced 10, so the last mark is right this time and the file
    // takes its name.
    ASSERT_EQ(0u, hostile.piece("s001.zqs", 4, "456789", true));
    EXPECT_EQ("0123456789", readFile(bank.file("s001.zqs")));
    EXPECT_EQ(full.size(), listing(bank.path).size());
    EXPECT_EQ(before.at("victim.txt"), readFile(bank.file("victim.txt")));
}

TEST_F(FileSync, ALinkThatBreaksInTheMiddleLeavesTheOldFileAndTheFileIsSentAgain)
{
    // 8 MiB, so that the transfer runs long enough to be caught in the middle.
    const std::string fresh = pattern(8 * 1024 * 1024, 20);
    writeFile(editorBank.file("big.zqs"), fresh);
    writeFile(consoleBank.file("big.zqs"), "the old one");
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.startVDirSync(0, kPush); }));
    // Broken from the console's side while it holds part of the file.
    bool broken = false;
    ASSERT_TRUE(zqtest::waitUntil(
        [&] {
            // Looks at the progress and disconnects within one call on the console's thread, so no
            // piece can arrive between the two.
            broken = console->call([&] {
                T_PROGRESS_VALUE progress = {nullptr, SyncDirection_None, 0, 0};
                // Keeps looking until something has arrived but not everything; before or after
                // that, the break would not hit the middle of the file.
                if (console->unit.getVDirSyncFileProgress(&progress, 0) != 0 || progress.done == 0 ||
                    progress.done >= progress.total) {
                    return false;
                }
                (void)console->unit.disconnect();
                return true;
            });
            return broken;
        },
        60000, 1));
    // Both ends must have noticed the break before the folder is judged and the link made again.
    ASSERT_TRUE(console->observer.journal.waitFor("disconnected 0"));
    ASSERT_TRUE(editor->observer.journal.waitFor("disconnected 0"));
    // The old content is in place and no temporary file is left beside it.
    EXPECT_EQ((std::map<std::string, std::string>{{"big.zqs", "the old one"}}), listing(consoleBank.path));

    ASSERT_TRUE(link(*editor, *console, 2));
    // Synchronising has to be started again on the new link before the file is sent.
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.startVDirSync(0, kPush); }));
    EXPECT_TRUE(zqtest::waitUntil([&] { return readFile(consoleBank.file("big.zqs")) == fresh; }, 60000));
    EXPECT_EQ(1u, listing(consoleBank.path).size());
}

// Refuses to open one file of the editor's bank while locked.
std::string g_lockedPath;
// Global because the hook is a plain function with nothing to carry its own data. It is atomic
// since the open may happen on an end's thread while the test changes it.
std::atomic<bool> g_locked{false};
int refuseLocked(int*, const char* path, unsigned int)
{
    // A result other than 0 makes the open fail with that code; 0 lets it go on. The path must
    // match in full, so other files are not affected.
    return g_locked && g_lockedPath == path ? static_cast<int>(0x80000006u) : 0;
}

TEST_F(FileSync, AFileThatCannotBeOpenedIsTriedAgainAndThenLeftOut)
{
    g_lockedPath = editorBank.file("s001.zqs");
    // Set after the path, which the hook reads as soon as this is true.
    g_locked = true;
    T_FSW_CALLBACK hooks{};
    hooks.hookPreOpen = refuseLocked;
    // Installed before the files are written and the walk starts, so that the first attempt to
    // open s001.zqs already fails. TearDown takes it out again.
    ASSERT_EQ(0u, fsw_setCallback(&hooks));
    writeFile(editorBank.file("s001.zqs"), pattern(10, 1));
    writeFile(editorBank.file("s002.zqs"), pattern(20, 2));
    ASSERT_EQ(0u, editor->call([&] { return editor->unit.startVDirSync(0, kPush); }));
    // The one behind it is not held up.
    ASSERT_TRUE(zqtest::waitUntil([&] { return readFile(consoleBank.file("s002.zqs")) == pattern(20, 2); }));
    // Both counts falling to 0 shows that the locked file was given up and does not stay in the
    // queue for good.
    EXPECT_TRUE(zqtest::waitUntil([&] {
        return editor->call([&] {
            // Starts at 1, so a query that fails does not look like an empty queue.
            unsigned int walk = 1;
            unsigned int pending = 1;
            (void)editor->unit.getVDirSyncRequestedFileNum(&walk, &pending, 0);
            return walk == 0 && pending == 0;
        });
    }));
    EXPECT_EQ(0u, consoleBank.files().count("s001.zqs"));
    // Once it can be read and changes, it goes.
    g_locked = false;
    // 11 bytes instead of 10: a real change to the file, which brings it up again after it was
    // left out.
    writeFile(editorBank.file("s001.zqs"), pattern(11, 1));
    EXPECT_TRUE(zqtest::waitUntil([&] { return readFile(consoleBank.file("s001.zqs")) == pattern(11, 1); }));
}

TEST(FileTransfererNames, TemporaryAndPlainNames)
{
    for (const char* name : {"TMP000d000", "TMP000d000_s001.zqs", "TMP123_x", "TMP999"}) {
        // "TMP" must be in capitals and followed by three digits. The longer forms go on with a
        // port's name, an underscore and the file's name, or stop early.
        EXPECT_TRUE(FileTransferer::isTmpFile(name)) << name;
    }
    for (const char* name : {"TMP000.zqs", "TMPa00d000", "TMP12", "tmp000d000", "s001.zqs", "TMP000d000x"}) {
        // A dot directly after the digits, a letter among them, too few of them or a stray
        // character behind the port's name makes it an ordinary name.
        EXPECT_FALSE(FileTransferer::isTmpFile(name)) << name;
    }
    // Two dots inside a name are harmless, unlike the name ".." itself; spaces and bytes above
    // 0x7F, as in UTF-8, are accepted too.
    for (const char* name : {"s001.zqs", "a..b.zqs", "Scene 1.zqs", "\xC3\xA9t\xC3\xA9.zqs"}) {
        EXPECT_TRUE(FileTransferer::isPlainFileName(name)) << name;
    }
    // 255 characters are the longest name taken.
    EXPECT_TRUE(FileTransferer::isPlainFileName(std::string(255, 'n').c_str()));
    EXPECT_FALSE(FileTransferer::isPlainFileName(std::string(256, 'n').c_str()));
    EXPECT_FALSE(FileTransferer::isPlainFileName(nullptr));
}

// Puts a file's modification time seconds back.
void age(const std::string& path, int seconds)
{
    struct timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    // Set on the first entry, the access time, and copied to the second, the modification time.
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0));
}

TEST(ReceivedItems, TheMapKeepsAFileUntilItChangesHereTheListUntilTheNextCall)
{
    zqtest::TempDir tmp("zq_received");
    FILECACHE::VDir directory(true);
    ASSERT_EQ(0u, directory.setBasePath(tmp.path().c_str(), 10));
    const std::string file = tmp.path() + "/s001.zqs";
    writeFile(file, "arrived");
    // Gives the file a known time in the past, from which the step of one microsecond below is
    // taken.
    age(file, 60);

    ReceivedMapStrategy map(&directory);
    EXPECT_FALSE(map.isReceivedItem("s001.zqs"));
    // Remembers the file as it is on the disk now; isReceivedItem() then compares it with what it
    // finds later.
    ASSERT_EQ(0u, map.append("s001.zqs"));
    EXPECT_TRUE(map.isReceivedItem("s001.zqs"));
    EXPECT_TRUE(map.isReceivedItem("s001.zqs"));  // as often as the watcher tells
    // Changed here a microsecond later, within the same second.
    struct stat arrived;
    ASSERT_EQ(0, stat(file.c_str(), &arrived));
    struct timespec later[2] = {arrived.st_mtim, arrived.st_mtim};
    // Adds 1000 nanoseconds, but must stay below a full second: from 999000000 on it goes to 0 of
    // the next second instead, so that 999500000 becomes 0 one second later.
    later[1].tv_nsec = arrived.st_mtim.tv_nsec < 999000000 ? arrived.st_mtim.tv_nsec + 1000 : 0;
    later[1].tv_sec += arrived.st_mtim.tv_nsec < 999000000 ? 0 : 1;
    ASSERT_EQ(0, utimensat(AT_FDCWD, file.c_str(), later, 0));
    // A difference of a microsecond is enough, so the comparison must not be cut to whole seconds.
    // This call also drops the entry, as the next one shows.
    EXPECT_FALSE(map.isReceivedItem("s001.zqs"));
    EXPECT_FALSE(map.isReceivedItem("s001.zqs"));  // and forgotten
    // Deleted at the peer's request: gone here too, and so remembered.
    ASSERT_EQ(0, unlink(file.c_str()));
    // Appending a name with no file behind it is no error: the absence itself is what gets
    // remembered.
    ASSERT_EQ(0u, map.append("s001.zqs"));
    EXPECT_TRUE(map.isReceivedItem("s001.zqs"));
    writeFile(file, "made here later");
    // A file where none is expected counts as a change made here, and so has to be passed on.
    EXPECT_FALSE(map.isReceivedItem("s001.zqs"));
    // The two strategies differ here: the map holds its entries until the files change, while the
    // list may be cleared between calls.
    EXPECT_FALSE(map.isForgettable());

    ReceivedListStrategy list;
    EXPECT_EQ(0u, list.append("a.zqs"));
    // A name already listed is reported with a code of its own and stays listed.
    EXPECT_EQ(DirectorySynchronizer::kListed, list.append("a.zqs"));
    EXPECT_TRUE(list.isReceivedItem("a.zqs"));
    EXPECT_FALSE(list.isReceivedItem("b.zqs"));
    EXPECT_TRUE(list.isForgettable());
    list.clear();
    EXPECT_FALSE(list.isReceivedItem("a.zqs"));
}

}  // namespace

}  // namespace test_file_sync

// Storage list and storage scripts, run as real processes from a resources
// folder of the test's own and from the program's resources.
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinStorageMountChecker.h"
#include "TavrinCore/TavrinStorageOperator.h"
#include "TavrinTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>
#include <string>

using namespace TAVRIN;
using tavrintest::TempDir;
using tavrintest::captureLog;
using tavrintest::writeFile;

namespace {

// Runs size, format and label requests as real processes and checks what the operator holds after
// they end. A test usually writes a small shell script, attaches a signal spy, sends the request
// and calls wait(), which keeps the event loop going until the end is announced; then it reads the
// results from the operator. One script runs at a time, so a request has to be waited out before
// the next. If an end is not heard, a report on the processes is gathered from /proc. The storage
// list is checked separately, without processes.
typedef TavrinStorageOperator Op;

// The program's resources folder in the source tree.
std::string programResources()
{
    return ZQ_RESOURCES_DIR;
}

QByteArray firstLine(const QString& path)
{
    QFile file(path);
    // A process can vanish between the listing and the read, so an unreadable file gives "?" and
    // the report line keeps its shape.
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray("?");
}

// The named fields of a /proc status-like file, "Name: value" each.
std::string fields(const QString& path, std::initializer_list<const char*> names)
{
    QFile file(path);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    std::string out;
    for (const char* name : names) {
        // The leading line feed ties the name to the start of a line, so it cannot match inside a
        // longer name. A field on the very first line is therefore not found.
        const int at = text.indexOf(QByteArray("\n") + name + ':');
        if (at >= 0) {
            // Cuts from the name to the end of its line and turns tabs into single spaces: a line
            // "State:", tab, "S (sleeping)" is added as " State: S (sleeping)".
            out += " " + text.mid(at + 1, text.indexOf('\n', at + 1) - at - 1).simplified().toStdString();
        }
    }
    return out;
}

// What tells why a script's end was not heard of: this process's children,
// each with its state, kernel wait and command line (still running: R, S, D;
// never got to run its script: the test program's own name; ended unheard:
// Z), its descriptors, its threads with the signals each has pending and
// blocked, and the free memory.
std::string children()
{
    std::string out;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(proc.filePath(entry + QStringLiteral("/stat")));
        // Skips folders of /proc that are not processes, as well as processes that ended since the
        // listing.
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // pid (name) state ppid ...: the name may hold spaces and brackets.
        const QByteArray line = stat.readAll();
        // Splitting starts after the last closing bracket and the space behind it. From "41 (my )
        // sh) S 7 41" this leaves "S", "7" and "41", so index 0 is the state and index 1 the
        // parent.
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() < 2 || rest[1].toLongLong() != static_cast<long long>(::getpid())) {
            continue;
        }
        QFile command(proc.filePath(entry + QStringLiteral("/cmdline")));
        // The kernel separates the arguments with zero bytes; as spaces they print as one readable
        // line. An ended process that was not collected has no words here.
        const QByteArray words =
            command.open(QIODevice::ReadOnly) ? command.readAll().replace('\0', ' ') : QByteArray();
        out += entry.toStdString() + " " + rest[0].toStdString() + " wait " +
               firstLine(proc.filePath(entry + QStringLiteral("/wchan"))).toStdString() + " " + words.toStdString() +
               "\n";
    }
    if (out.empty()) {
        out = "no child\n";
    }
    // A missing end descriptor (the child's pidfd) would show here.
    out += "descriptors";
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // readlink writes no terminator. The zeroed buffer and the size less one provide it, and
        // longer targets are cut at 127 characters.
        char target[128] = {};
        const std::string link = fds.filePath(fd).toStdString();
        // A descriptor closed since the listing, such as the one used for reading the folder, has
        // no target any more and is left out.
        if (::readlink(link.c_str(), target, sizeof(target) - 1) > 0) {
            out += " " + fd.toStdString() + ":" + target;
        }
    }
    out += "\n";
    // Signals pending for the process as a whole are shown here; those pending for a single thread
    // follow in its own line.
    out += "process" + fields(QStringLiteral("/proc/self/status"), {"ShdPnd", "SigIgn", "SigCgt"}) + "\n";
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString at = tasks.filePath(task);
        out += "thread " + task.toStdString() + " " + firstLine(at + QStringLiteral("/comm")).toStdString() +
               " wait " + firstLine(at + QStringLiteral("/wchan")).toStdString() +
               fields(at + QStringLiteral("/status"), {"State", "SigPnd", "SigBlk"}) + "\n";
    }
    return out + "memory" + fields(QStringLiteral("/proc/meminfo"), {"MemAvailable"}) + ", load " +
           firstLine(QStringLiteral("/proc/loadavg")).toStdString();
}

struct Outcome {
    int id;
    int code;
    QProcess::ExitStatus status;
};

class StorageTest : public ::testing::Test {
protected:
    StorageTest()
    {
        // The spy keeps signal arguments as variants, which needs this enumeration to be a
        // registered type; without it the status could not be read back.
        qRegisterMetaType<QProcess::ExitStatus>("QProcess::ExitStatus");
        // The operator looks for its scripts in the resources folder, so a script written by a
        // test is the one that runs.
        TavrinProductInfo::setResourcesFolder(scripts.path());
        medium.deviceName = TavrinStorageMountChecker::kDeviceName;
        medium.mountPath = scripts.path();
    }
    // The setting outlives the fixture, while the folder it names does not.
    ~StorageTest() override { TavrinProductInfo::setResourcesFolder(""); }

    void script(const char* name, const std::string& body) { writeFile(scripts / name, "#!/bin/sh\n" + body, true); }

    // Waits for the signals of one request; at least `count`, and any more
    // that arrive shortly after.
    std::vector<Outcome> wait(QSignalSpy& spy, int count = 1)
    {
        // An end that has already arrived needs no waiting. The 60 seconds apply to one wait, so
        // they start afresh after a signal when more are due.
        while (spy.count() < count && spy.wait(60000)) {
        }
        if (spy.count() < count) {
            // To the error stream as well: a test may capture the output while it waits.
            const std::string report = "the script's end was not heard of in 60 s; children:\n" + children();
            std::fprintf(stderr, "%s\n", report.c_str());
            // This records the failure but does not leave the function; the list returned may be
            // too short, so callers assert its size before using an element.
            ADD_FAILURE() << report;
        }
        (void)spy.wait(50);
        std::vector<Outcome> outcomes;
        for (const QList<QVariant>& signal : spy) {
            outcomes.push_back({signal[0].toInt(), signal[1].toInt(), signal[2].value<QProcess::ExitStatus>()});
        }
        // Emptying the spy lets the same one serve the next request.
        spy.clear();
        return outcomes;
    }

    TempDir scripts;
    StorageInfo medium;
    // Declared last and so destroyed first, while the script folder still exists.
    Op storage;
};

}  // namespace

TEST_F(StorageTest, SizeOutputs)
{
    // The first two comma-separated numbers count as total and free. Blanks around them and a
    // third number do no harm, and a word that is no number reads as 0 yet stays valid. Without a
    // comma, or with a non-zero exit code, the sizes are invalid and both 0, even if usable
    // numbers were printed.
    struct Case {
        const char* body;
        int code;
        bool valid;
        uint64_t total;
        uint64_t free;
    } cases[] = {
        {"echo 100,50\n", 0, true, 100, 50},
        {"echo 8589934592,4294967296\n", 0, true, 8589934592ull, 4294967296ull},
        {"echo 123\n", 0, false, 0, 0},
        {"printf ' 1 , 2 ,3'\n", 0, true, 1, 2},
        {"echo x,7\n", 0, true, 0, 7},
        {"echo 1,2; exit 3\n", 3, false, 0, 0},
        {"[ \"$1\" = \"$PWD\" ] && echo 9,8\n", 0, true, 9, 8},  // the mount path is the argument
    };
    // One case compares its argument with $PWD, so the process has to work in the folder that is
    // given as the mount path.
    tavrintest::WorkingFolder cwd(scripts.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        script(Op::kSizeScript, c.body);
        // Attached before the request, so that even a very quick end is recorded.
        QSignalSpy spy(&storage, &Op::onFinished);
        std::string printed;
        medium.mountPath = scripts.path();
        ASSERT_EQ(0u, storage.requestSize(medium));
        EXPECT_TRUE(storage.isProcessing());
        std::vector<Outcome> outcomes;
        printed = captureLog([&] { outcomes = wait(spy); });
        ASSERT_EQ(1u, outcomes.size());
        EXPECT_EQ(Op::RESULT_SIZE, outcomes[0].id);
        EXPECT_EQ(c.code, outcomes[0].code);
        EXPECT_EQ(QProcess::NormalExit, outcomes[0].status);
        EXPECT_EQ(c.valid, storage.isValidSize());
        EXPECT_EQ(c.total, storage.totalSize());
        EXPECT_EQ(c.free, storage.freeSize());
        // The text names code 3 because that is the one failing code in the table; a case with
        // another code would need its own text. The comparison also demands silence for code 0.
        EXPECT_EQ(c.code != 0, printed.find("[E] StorageInfo::runScript - [diskinfo.sh] error occurred [code=3]!\n") !=
                                   std::string::npos);
    }
}

TEST_F(StorageTest, AScriptsEndIsHeardWhateverTheProgramDoesWithTheChildSignal)
{
    // The end of a script must not depend on the program's handling of the
    // child signal, which a library may take over and which the thread
    // sanitizer can lose for a program's first child.
    tavrintest::WorkingFolder cwd(scripts.path());
    QSignalSpy spy(&storage, &Op::onFinished);
    // Two rounds cover both the first child and a later one; their different sizes show that the
    // second result is a new one.
    for (const char* body : {"echo 4,3\n", "echo 6,5\n"}) {
        SCOPED_TRACE(body);
        script(Op::kSizeScript, body);
        struct sigaction plain = {};
        struct sigaction saved = {};
        // The default action replaces any handler while the script runs, so the end has to be
        // noticed without one.
        plain.sa_handler = SIG_DFL;
        ASSERT_EQ(0, sigaction(SIGCHLD, &plain, &saved));
        ASSERT_EQ(0u, storage.requestSize(medium));
        const std::vector<Outcome> outcomes = wait(spy);
        // The handling is restored before the outcomes are judged, because a failed ASSERT there
        // would return and leave the default in force.
        ASSERT_EQ(0, sigaction(SIGCHLD, &saved, nullptr));
        ASSERT_EQ(1u, outcomes.size());
        EXPECT_EQ(0, outcomes[0].code);
        EXPECT_EQ(QProcess::NormalExit, outcomes[0].status);
        EXPECT_TRUE(storage.isValidSize());
    }
    EXPECT_EQ(6u, storage.totalSize());
}

TEST_F(StorageTest, FormatAndLabel)
{
    // The script fails just when the device arrives as the first argument and the label, with its
    // blank, as a single second one. Any other passing of arguments would end in 0.
    script(Op::kFormatScript, "[ \"$1\" = dev ] && [ \"$2\" = 'my label' ] && exit 3\nexit 0\n");
    QSignalSpy spy(&storage, &Op::onFinished);
    medium.formatDevice = "dev";
    ASSERT_EQ(0u, storage.requestFormat(medium, QStringLiteral("my label")));
    std::vector<Outcome> outcomes;
    const std::string printed = captureLog([&] { outcomes = wait(spy); });
    ASSERT_EQ(1u, outcomes.size());
    EXPECT_EQ(Op::RESULT_FORMAT, outcomes[0].id);
    // A format script's exit code is reported negated, so 3 becomes -3; the size and label
    // requests report theirs as it is.
    EXPECT_EQ(-3, outcomes[0].code);
    EXPECT_NE(std::string::npos, printed.find("[E] StorageInfo::runScript - [format.sh] error occurred [code=-3]!\n"));

    script(Op::kLabelScript, "printf 'ZQ DATA\\n'\n");
    ASSERT_EQ(0u, storage.requestLabel());
    outcomes = wait(spy);
    ASSERT_EQ(1u, outcomes.size());
    EXPECT_EQ(Op::RESULT_LABEL, outcomes[0].id);
    EXPECT_EQ(0, outcomes[0].code);
    EXPECT_TRUE(storage.isValidVolumeLabel());
    EXPECT_EQ(QStringLiteral("ZQ DATA\n"), storage.volumeLabel());  // kept as printed

    script(Op::kLabelScript, "printf 'other'; exit 1\n");
    ASSERT_EQ(0u, storage.requestLabel());
    outcomes = wait(spy);
    ASSERT_EQ(1u, outcomes.size());
    // The failed script did print a text, but it is dropped along with the earlier label, so
    // nothing outdated remains.
    EXPECT_EQ(1, outcomes[0].code);
    EXPECT_FALSE(storage.isValidVolumeLabel());
    EXPECT_TRUE(storage.volumeLabel().isEmpty());
}

TEST_F(StorageTest, OneScriptAtATime)
{
    // The delay keeps this script running while the next two requests are made.
    script(Op::kSizeScript, "sleep 0.5; echo 4,2\n");
    script(Op::kLabelScript, "printf 'x'\n");
    QSignalSpy spy(&storage, &Op::onFinished);
    ASSERT_EQ(0u, storage.requestSize(medium));
    EXPECT_EQ(0x80000000u, storage.requestLabel());
    EXPECT_EQ(0x80000000u, storage.requestSize(medium));  // keeps the folder it holds
    EXPECT_FALSE(storage.isValidVolumeLabel());
    std::vector<Outcome> outcomes = wait(spy);
    // One end for three requests: a refused one announces nothing, and the running script still
    // delivers its sizes.
    ASSERT_EQ(1u, outcomes.size());
    EXPECT_EQ(Op::RESULT_SIZE, outcomes[0].id);
    EXPECT_EQ(4u, storage.totalSize());
    EXPECT_FALSE(storage.isProcessing());

    // A folder that cannot be opened: refused, nothing started.
    StorageInfo missing = medium;
    missing.mountPath = scripts / "absent";
    EXPECT_EQ(0x80000000u, storage.requestSize(missing));
    EXPECT_FALSE(storage.isProcessing());
    // A quiet 200 ms shows that the refusal comes through the return value alone, without a signal
    // later.
    EXPECT_FALSE(spy.wait(200));
}

TEST_F(StorageTest, ScriptsThatCannotRunOrCrash)
{
    QSignalSpy spy(&storage, &Op::onFinished);
    // No script at all: reported as one that cannot run, fields reset.
    script(Op::kSizeScript, "echo 5,5\n");
    // A good run comes first so that the sizes are valid, and the failure below can be seen to
    // reset them.
    ASSERT_EQ(0u, storage.requestSize(medium));
    ASSERT_EQ(1u, wait(spy).size());
    ASSERT_TRUE(storage.isValidSize());
    ASSERT_EQ(0, unlink((scripts / Op::kSizeScript).c_str()));
    std::vector<Outcome> outcomes;
    std::string printed = captureLog([&] {
        // The request is accepted even though the script is gone; the failure arrives later
        // through the same signal as an ordinary end.
        ASSERT_EQ(0u, storage.requestSize(medium));
        outcomes = wait(spy);
    });
    ASSERT_EQ(1u, outcomes.size());
    EXPECT_EQ(Op::RESULT_SIZE, outcomes[0].id);
    EXPECT_EQ(Op::kCannotRun, outcomes[0].code);
    // The status is normal although nothing ran, so a caller has to look at the code to notice
    // this failure.
    EXPECT_EQ(QProcess::NormalExit, outcomes[0].status);
    EXPECT_FALSE(storage.isValidSize());
    EXPECT_NE(std::string::npos, printed.find("[E] StorageInfo::runScript - cannot run [diskinfo.sh]!\n"));

    // A crash: the error notice reports it, and the end may report it again.
    script(Op::kLabelScript, "printf 'half'; kill -SEGV $$\n");
    // $$ is the script's own shell, so the script itself dies of the signal after printing half an
    // answer.
    printed = captureLog([&] {
        ASSERT_EQ(0u, storage.requestLabel());
        outcomes = wait(spy);
    });
    ASSERT_GE(outcomes.size(), 1u);
    // Both numbers of reports are accepted; the short extra wait in wait() is what collects a
    // second one.
    ASSERT_LE(outcomes.size(), 2u);
    for (const Outcome& o : outcomes) {
        EXPECT_EQ(Op::RESULT_LABEL, o.id);
        EXPECT_EQ(QProcess::CrashExit, o.status);
    }
    EXPECT_EQ(-1, outcomes[0].code);
    // The part printed before the crash must not pass as a label.
    EXPECT_FALSE(storage.isValidVolumeLabel());
    EXPECT_NE(std::string::npos, printed.find("[E] StorageInfo::runScript - [getLabel.sh] crashed!\n"));
}

TEST_F(StorageTest, ProgramScriptsMeasureRefuseAndNeverUseAShell)
{
    // From here the program's own scripts run in place of written ones; the fixture's destructor
    // resets the folder.
    TavrinProductInfo::setResourcesFolder(programResources());
    // A folder whose name a shell would run as a command.
    const std::string tricky = scripts / "a;$(touch pwned) `touch pwned2`";
    ASSERT_EQ(0, mkdir(tricky.c_str(), 0755));
    medium.mountPath = tricky;
    QSignalSpy spy(&storage, &Op::onFinished);
    ASSERT_EQ(0u, storage.requestSize(medium));
    std::vector<Outcome> outcomes = wait(spy);
    ASSERT_EQ(1u, outcomes.size());
    EXPECT_EQ(0, outcomes[0].code);
    ASSERT_TRUE(storage.isValidSize());
    struct statvfs disk;
    ASSERT_EQ(0, statvfs(tricky.c_str(), &disk));
    // Blocks times fragment size gives bytes, and dividing by 1024 gives the unit the script
    // reports: 1000000 blocks of 4096 bytes are 4000000.
    const double total = double(disk.f_blocks) * double(disk.f_frsize) / 1024.0;
    // One percent plus one unit leaves room for rounding; a total of 4000000 may be off by 40001.
    EXPECT_NEAR(total, double(storage.totalSize()), total * 0.01 + 1);
    EXPECT_LE(storage.freeSize(), storage.totalSize());
    // Had a shell expanded the folder name, the commands inside it would have left files behind.
    EXPECT_FALSE(tavrintest::exists(scripts / "pwned"));
    EXPECT_FALSE(tavrintest::exists("pwned2"));

    // The label carries a command as well, so the format request passes through the same trial as
    // the folder name.
    medium.formatDevice = "/dev/null";
    ASSERT_EQ(0u, storage.requestFormat(medium, QStringLiteral("$(touch pwned)")));
    outcomes = wait(spy);
    ASSERT_EQ(1u, outcomes.size());
    EXPECT_EQ(Op::RESULT_FORMAT, outcomes[0].id);
    EXPECT_LT(outcomes[0].code, 0);  // formatting is refused

    ASSERT_EQ(0u, storage.requestLabel());
    outcomes = wait(spy);
    ASSERT_EQ(1u, outcomes.size());
    EXPECT_EQ(0, outcomes[0].code);
    // The label's text depends on the machine, so its validity is checked and not its content.
    EXPECT_TRUE(storage.isValidVolumeLabel());
}

TEST(StorageList, OneFolderFromTheProductInformation)
{
    TavrinProductInfo& info = TavrinProductInfo::getInstance();
    TempDir resources;
    TavrinProductInfo::setResourcesFolder(resources.path());
    writeFile(resources / "SystemSetting.ini", "[Setting]\nStoragePath = /media/show/\n");
    (void)info.finalize();
    // The information is one shared object; finalizing it first makes this call read the settings
    // file written above.
    ASSERT_EQ(0u, info.initialize());
    TavrinStorageMountChecker checker;
    (void)info.finalize();
    TavrinProductInfo::setResourcesFolder("");

    // Three old entries go in and one comes out, which shows that the list is replaced and not
    // added to.
    std::vector<StorageInfo> list(3);
    list[0].deviceName = "old";
    // The product information is already finalized here, so the checker must have taken the path
    // when it was constructed.
    EXPECT_EQ(0u, checker.getStorageList(list));
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ("/dev/pc", list[0].deviceName);
    // The slash at the end of the configured path is removed.
    EXPECT_EQ("/media/show", list[0].mountPath);
    EXPECT_EQ("", list[0].formatDevice);
    EXPECT_TRUE(list[0].isValid());
    EXPECT_FALSE(StorageInfo().isValid());

    EXPECT_EQ(0u, checker.initialize(nullptr));
    EXPECT_EQ(0u, checker.refreshList());
    // Adding an item reports success but has no effect: the list still holds one entry below.
    EXPECT_EQ(0u, checker.addMountableItem("/x"));
    EXPECT_EQ(0u, checker.getStorageList(list));
    EXPECT_EQ(1u, list.size());

    // Every hook lets its operation pass and asks for no post-hook.
    IFswCallback& hooks = checker;
    // The flag starts at 1 and is set again between the hooks, because a 0 left by the previous
    // hook would hide one that does not write it.
    int callPost = 1;
    EXPECT_EQ(0, hooks.hookPreOpen(&callPost, "/x", 0));
    EXPECT_EQ(0, callPost);
    callPost = 1;
    EXPECT_EQ(0, hooks.hookPreFormat(&callPost, "/x"));
    EXPECT_EQ(0, callPost);
    callPost = 1;
    EXPECT_EQ(0, hooks.hookPreCopyDir(&callPost, "/x", "/y"));
    EXPECT_EQ(0, callPost);
    EXPECT_EQ(0, hooks.hookPostRename("/x", "/y"));
    EXPECT_EQ(0, hooks.hookNotifyDelete("/x"));
}

TEST_F(StorageTest, AbortStopsTheFormatAndWhatItStarted)
{
    // Nothing to abort: no script, or one that is not a format.
    EXPECT_EQ(0x80000000u, storage.abortFormat());
    // The pause keeps the label script running when the abort is asked for, so the refusal is due
    // to its kind and not to an idle operator.
    script(Op::kLabelScript, "sleep 0.3; printf 'x'\n");
    QSignalSpy spy(&storage, &Op::onFinished);
    ASSERT_EQ(0u, storage.requestLabel());
    EXPECT_EQ(0x80000000u, storage.abortFormat());
    ASSERT_EQ(1u, wait(spy).size());

    const std::string child = scripts / "child";
    // The script starts a process of its own, writes that process's number to a file and then
    // waits for it. The abort therefore meets a live script with a live child.
    script(Op::kFormatScript, "sleep 60 &\necho $! > '" + child + "'\nwait\nexit 0\n");
    medium.formatDevice = "dev";
    ASSERT_EQ(0u, storage.requestFormat(medium, QStringLiteral("L")));
    pid_t sleeper = 0;
    // Polls for about 60 seconds at most, 6000 rounds of 10 ms, and lets pending events run
    // meanwhile.
    for (int i = 0; i < 6000 && sleeper == 0; ++i) {
        QCoreApplication::processEvents();
        FILE* file = fopen(child.c_str(), "r");
        if (file != nullptr) {
            int pid = 0;
            // The shell creates the file before it writes to it, so an empty file means another
            // round.
            if (fscanf(file, "%d", &pid) == 1) {
                sleeper = pid;
            }
            fclose(file);
        }
        if (sleeper == 0) {
            usleep(10000);
        }
    }
    // This also guards the probe below: kill with process number 0 would address the test's own
    // process group and succeed.
    ASSERT_GT(sleeper, 0);
    ASSERT_EQ(0u, storage.abortFormat());
    std::vector<Outcome> outcomes;
    (void)captureLog([&] { outcomes = wait(spy); });
    // A killed script may be reported by the error notice and again by its end, so more than one
    // report is allowed.
    ASSERT_GE(outcomes.size(), 1u);
    EXPECT_EQ(Op::RESULT_FORMAT, outcomes[0].id);
    EXPECT_EQ(QProcess::CrashExit, outcomes[0].status);
    EXPECT_FALSE(storage.isProcessing());
    bool gone = false;
    for (int i = 0; i < 6000 && !gone; ++i) {
        // Signal 0 delivers nothing and just asks whether the process exists. The sleeper is the
        // script's child and not the test's, so it cannot be waited for directly, and it stays
        // visible until it has been collected.
        gone = ::kill(sleeper, 0) != 0;
        usleep(10000);
    }
    EXPECT_TRUE(gone);
}

// Command line, start check and desktop open requests of the application
// object.
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "TavrinApplication.h"

using TAVRIN::TavrinApplication;

namespace {

// Checks how the application object takes its project path from the command line or from file-open
// events, and when it lets the editor start. The object is shared by the whole test process, so
// its stored path and the current folder outlive a case. parse() therefore copies both results out
// and then puts the folder back and empties the path. The cases that send events themselves end
// with an empty event for the same reason. The last case starts the editor program as a child
// process and judges it by its exit and its output.
TavrinApplication& app()
{
    return *static_cast<TavrinApplication*>(QCoreApplication::instance());
}

// Parses argv on the test's application and puts the folder and the stored
// path back afterwards.
struct Parsed {
    QString path;
    QString folder;
};
Parsed parse(const std::vector<std::string>& args)
{
    const QString before = QDir::currentPath();
    // Writable copies of the arguments, since argv is an array of char* and toStdString() results
    // cannot be handed over as such. They must live until parseArguments() returns.
    std::vector<std::vector<char>> storage;
    std::vector<char*> argv;
    for (const std::string& a : args) {
        storage.emplace_back(a.begin(), a.end());
        storage.back().push_back('\0');
    }
    // The pointers are taken in a second pass, once the terminators are in place, because that
    // push_back() can move the characters to a new buffer.
    for (std::vector<char>& s : storage) {
        argv.push_back(s.data());
    }
    QFileOpenEvent reset(QString{});
    (void)app().event(&reset);
    (void)app().parseArguments(int(argv.size()), argv.data());
    // Both values are read before the two resets below, which would overwrite them.
    Parsed out{app().getProjectFilePath(), QDir::currentPath()};
    QDir::setCurrent(before);
    // A kept path would be the show the next editor started in this process
    // opens at its start.
    (void)app().event(&reset);
    return out;
}

} // namespace

// The word after a dash option is not taken for a path: in the second row YES is passed over and
// /shows/a.zqf is kept, and in the last row YES leaves the path empty.
TEST(Application, CommandLineKeepsTheFirstPathAndSkipsDesktopOptions)
{
    QTemporaryDir programDir;
    const std::string program = (programDir.path() + "/ZQEditor").toStdString();
    struct Case {
        std::vector<std::string> args;
        QString path;  // empty: nothing kept
    } cases[] = {
        {{program}, ""},
        {{program, "-NSDocumentRevisionsDebugMode", "YES", "/shows/a.zqf"}, "/shows/a.zqf"},
        {{program, "/shows/a.zqf", "-ApplePersistenceIgnoreState"}, "/shows/a.zqf"},
        {{program, "/shows/first.zqf", "/shows/second.zqf"}, "/shows/first.zqf"},
        {{program, "-ApplePersistenceIgnoreState", "YES"}, ""},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.args);
        EXPECT_EQ(c.path, parsed.path) << c.args.size();
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link, which the current folder then shows resolved.
        if (!c.path.isEmpty()) {
            EXPECT_EQ(QDir(programDir.path()).canonicalPath(), QDir(parsed.folder).canonicalPath());
        }
    }
}

// A relative path names a file of the folder the user started in, not of
// the program's folder that becomes current.
TEST(Application, RelativeProjectPathIsMadeAbsoluteBeforeTheFolderChanges)
{
    QTemporaryDir start;
    QTemporaryDir programDir;
    QFile show(start.path() + "/Show.zqf");
    // The file has to exist: canonicalFilePath() returns an empty string for a missing one, and
    // two empty strings would compare equal below.
    ASSERT_TRUE(show.open(QIODevice::WriteOnly));
    show.close();
    const QString before = QDir::currentPath();
    QDir::setCurrent(start.path());
    const Parsed parsed = parse({(programDir.path() + "/ZQEditor").toStdString(), "Show.zqf"});
    // parse() went back to the start folder, which was current when it was called; this leaves
    // that folder before it is removed with its QTemporaryDir.
    QDir::setCurrent(before);
    EXPECT_TRUE(QFileInfo(parsed.path).isAbsolute());
    EXPECT_EQ(QFileInfo(show.fileName()).canonicalFilePath(), QFileInfo(parsed.path).canonicalFilePath());
    EXPECT_TRUE(TavrinApplication::isAcceptableProjectFile(parsed.path));
}

// The suffix counts in either case, but it is not enough: a folder named folder.zqf and a name
// that does not exist are refused too.
TEST(Application, StartCheckAcceptsOnlyExistingProjectFiles)
{
    QTemporaryDir dir;
    for (const char* name : {"SHOW.ZQF", "show.zqf", "scene.zqs", "preset.zqp", "noSuffix"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.zqf"));
    const struct {
        const char* name;
        bool ok;
    } cases[] = {{"SHOW.ZQF", true},  {"show.zqf", true},   {"scene.zqs", false}, {"preset.zqp", false},
                 {"noSuffix", false}, {"folder.zqf", false}, {"missing.zqf", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.ok, TavrinApplication::isAcceptableProjectFile(dir.filePath(c.name))) << c.name;
    }
}

TEST(Application, UnsupportedFileStopsTheStartWithACriticalBox)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.zqf"));
    for (const QString& path : {dir.filePath("scene.zqs"), dir.filePath("folder.zqf")}) {
        QFileOpenEvent open(path);
        (void)app().event(&open);
        // Starts as true so that a check that was never run fails the test instead of passing it.
        bool allowed = true;
        const editortest::BoxSeen box = editortest::answerBox("OK", [&] { allowed = app().isEnableExecute(); });
        EXPECT_FALSE(allowed);
        EXPECT_TRUE(box.shown);
        EXPECT_EQ("Unsupported File!", box.text);
        EXPECT_EQ("ZQ Editor", box.title);
        EXPECT_EQ(QStringList{"OK"}, box.buttons);
    }
    QFileOpenEvent reset(QString{});
    (void)app().event(&reset);
    // With no path kept there is nothing to refuse, so the start goes ahead without a box.
    EXPECT_TRUE(app().isEnableExecute());
}

TEST(Application, FileOpenEventAlwaysReplacesThePathButSignalsOnlyProjects)
{
    QSignalSpy spy(&app(), &TavrinApplication::fileOpen);
    QFileOpenEvent library(QStringLiteral("/presets/a.zqp"));
    EXPECT_TRUE(app().event(&library));
    // A QEvent starts out accepted, so false means that the handler cleared the flag, although
    // event() returned true.
    EXPECT_FALSE(library.isAccepted());
    EXPECT_EQ("/presets/a.zqp", app().getProjectFilePath());
    EXPECT_EQ(0, spy.count());
    QFileOpenEvent project(QStringLiteral("/shows/B.ZQF"));
    EXPECT_TRUE(app().event(&project));
    ASSERT_EQ(1, spy.count());
    EXPECT_EQ("/shows/B.ZQF", spy.at(0).at(0).toString());
    QFileOpenEvent reset(QString{});
    (void)app().event(&reset);
}

// The program started where its display cannot be reached (not up yet, or
// gone already) says so and fails; it does not abort with a core file.
TEST(Application, ProgramWithoutAReachableDisplayFailsWithoutAnAbort)
{
    QTemporaryDir home;
    int number = 4242;
    // Looks for a display number without a local X socket, so that a display running on the test
    // machine is not reached by chance.
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
        ++number;
    }
    QFile scene(home.filePath("scene.zqs"));
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
    scene.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    // Set explicitly so that an offscreen platform inherited from the test run does not let the
    // child start without a display.
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", QStringLiteral(":%1").arg(number));
    env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    for (const QStringList& arguments : {QStringList{scene.fileName()}, QStringList()}) {
        QProcess editor;
        editor.setProcessEnvironment(env);
        // Merged so that the message is found whether the program writes it to standard output or
        // to standard error.
        editor.setProcessChannelMode(QProcess::MergedChannels);
        editor.start(ZQ_EDITOR_EXE, arguments);
        ASSERT_TRUE(editor.waitForFinished(60000));
        const QByteArray out = editor.readAll();
        // An abort would be reported as CrashExit, so this tells a deliberate exit with code 1
        // from a crash.
        EXPECT_EQ(QProcess::NormalExit, editor.exitStatus()) << out.constData();
        EXPECT_EQ(1, editor.exitCode()) << out.constData();
        EXPECT_TRUE(out.contains("ZQ Editor cannot start without a display.")) << out.constData();
    }
}

// Cold start of the editor, from process start to its main window shown with
// the model taken from the settings, against a bare Qt program showing an
// empty main window. Each start is a fresh process (this program started
// again with a child argument); the child writes one byte to a pipe when its
// main window gets its Show event.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMetaObject>
#include <QSettings>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "TavrinClientWindow.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinEditorMain.h"
#include "TavrinEditorSelectMixerTypeDlg.h"
#include "TavrinEditorSetting.h"

namespace {

const char* const kReadyFdVariable = "ZQ_BENCH_READY_FD";
const int kReadyFd = 3;
const int kStartTimeoutMs = 60000;
const int kExitTimeoutMs = 30000;

// Watches every Show: the model dialog is answered with its Start button (the
// model preselected from the settings), the first main window shown reports
// readiness and ends the event loop so the program tears down as usual.
class ReadyFilter : public QObject {
public:
    explicit ReadyFilter(bool editor) : m_Editor(editor), m_Reported(false) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) {
            return false;
        }
        if (m_Editor) {
            if (TAVRIN::TavrinEditorSelectMixerTypeDlg* dialog =
                    dynamic_cast<TAVRIN::TavrinEditorSelectMixerTypeDlg*>(watched)) {
                QTimer::singleShot(0, dialog, &TAVRIN::TavrinEditorSelectMixerTypeDlg::startButtonClicked);
                return false;
            }
        }
        const bool isMain = m_Editor ? dynamic_cast<TAVRIN::TavrinClientWindow*>(watched) != nullptr
                                     : qobject_cast<QMainWindow*>(watched) != nullptr;
        if (isMain && !m_Reported) {
            m_Reported = true;
            report();
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void report()
    {
        const char* fdText = std::getenv(kReadyFdVariable);
        if (fdText == nullptr) {
            return;
        }
        const int fd = std::atoi(fdText);
        const char byte = 1;
        while (write(fd, &byte, 1) < 0 && errno == EINTR) {
        }
        (void)close(fd);
    }

    bool m_Editor;
    bool m_Reported;
};

void installEditorFilter()
{
    QCoreApplication::instance()->installEventFilter(new ReadyFilter(true));
}

// The resources of the explorer's start: the program's own, with a settings
// file that switches the explorer on.
const char* const kExplorerResourcesVariable = "ZQ_BENCH_EXPLORER_RESOURCES";

int runEditorChild(char* program)
{
    qAddPreRoutine(&installEditorFilter);
    char* args[] = {program, nullptr};
    return runEditor(1, args);
}

int runBareChild(char* program)
{
    int argc = 1;
    char* args[] = {program, nullptr};
    QApplication app(argc, args);
    ReadyFilter filter(false);
    app.installEventFilter(&filter);
    QMainWindow window;
    window.show();
    return QApplication::exec();
}

// A private home for both children: settings and user data land there, and
// the editor's settings name the model.
class Sandbox {
public:
    Sandbox()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/zq-bench-start-XXXXXX";
        if (mkdtemp(&pattern[0]) == nullptr) {
            return;
        }
        m_Root = pattern;
        const QString root = QString::fromStdString(m_Root);
        const char* const folders[] = {"home", "config", "data", "tmp", "runtime"};
        for (const char* folder : folders) {
            (void)QDir().mkpath(root + "/" + folder);
        }
        setVariable("HOME", m_Root + "/home");
        setVariable("XDG_CONFIG_HOME", m_Root + "/config");
        setVariable("XDG_DATA_HOME", m_Root + "/data");
        setVariable("TMPDIR", m_Root + "/tmp");
        (void)chmod((m_Root + "/runtime").c_str(), 0700);
        setVariable("XDG_RUNTIME_DIR", m_Root + "/runtime");
        setVariable("QT_QPA_PLATFORM", "offscreen");
        setVariable(kReadyFdVariable, std::to_string(kReadyFd));
        // The editor's user data folder: the data location of organisation
        // "Jolvar", application "ZQ Editor".
        const QString dataRoot = root + "/data/Jolvar/ZQ Editor";
        (void)QDir().mkpath(dataRoot);
        QSettings settings(dataRoot + "/" + QString::fromLatin1(TAVRIN::TavrinEditorSetting::kFileName),
                           QSettings::IniFormat);
        settings.beginGroup("MixerType");
        settings.setValue("type", QString::fromLatin1(TAVRIN::TavrinEditorSetting::kModelNames[1].text));
        settings.endGroup();
        settings.sync();
        m_Ok = settings.status() == QSettings::NoError && makeExplorerResources(root + "/explorer-resources");
    }

    ~Sandbox()
    {
        // The next run makes its folder where this one was asked to.
        for (auto it = m_Saved.rbegin(); it != m_Saved.rend(); ++it) {
            if (it->wasSet) {
                (void)setenv(it->name, it->value.c_str(), 1);
            } else {
                (void)unsetenv(it->name);
            }
        }
        if (!m_Root.empty()) {
            (void)QDir(QString::fromStdString(m_Root)).removeRecursively();
        }
    }

    bool ok() const { return m_Ok; }

private:
    // Every entry of the program's resources linked, the settings copied
    // with the explorer switched on.
    bool makeExplorerResources(const QString& folder)
    {
        const QDir source(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + "/Resources");
        if (!source.exists() || !QDir().mkpath(folder)) {
            return false;
        }
        for (const QString& entry : source.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry != QLatin1String("SystemSetting.ini") &&
                !QFile::link(source.absoluteFilePath(entry), folder + "/" + entry)) {
                return false;
            }
        }
        QFile in(source.absoluteFilePath("SystemSetting.ini"));
        QFile out(folder + "/SystemSetting.ini");
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
            return false;
        }
        QByteArray text = in.readAll();
        text.replace("UseMMSExplorer = 0", "UseMMSExplorer = 1");
        if (!text.contains("UseMMSExplorer = 1") || out.write(text) != text.size()) {
            return false;
        }
        setVariable(kExplorerResourcesVariable, folder.toStdString());
        return true;
    }

    struct SavedVariable {
        const char* name;
        bool wasSet;
        std::string value;
    };

    void setVariable(const char* name, const std::string& value)
    {
        const char* old = std::getenv(name);
        m_Saved.push_back(SavedVariable{name, old != nullptr, old != nullptr ? old : ""});
        (void)setenv(name, value.c_str(), 1);
    }

    std::string m_Root;
    std::vector<SavedVariable> m_Saved;
    bool m_Ok = false;
};

bool waitChild(pid_t pid)
{
    int status = 0;
    for (int waited = 0; waited < kExitTimeoutMs; waited += 10) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (done < 0 && errno != EINTR) {
            return false;
        }
        usleep(10000);
    }
    (void)kill(pid, SIGKILL);
    (void)waitpid(pid, &status, 0);
    return false;
}

// Starts this program as a child of the given kind and returns the seconds
// until its main window was shown, or a negative value on failure.
double timeChildStart(const char* kind, std::string& error)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = "pipe failed";
        return -1.0;
    }
    const std::string argument = std::string("--child=") + kind;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // dup2 onto the agreed number also drops close-on-exec.
        if (fds[1] == kReadyFd) {
            (void)fcntl(kReadyFd, F_SETFD, 0);
        } else if (dup2(fds[1], kReadyFd) < 0) {
            _exit(127);
        }
        // The editor's log would mix into the benchmark's own output.
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            (void)dup2(devNull, STDOUT_FILENO);
        }
        char* args[] = {const_cast<char*>("bench_start"), const_cast<char*>(argument.c_str()), nullptr};
        execv("/proc/self/exe", args);
        _exit(127);
    }
    (void)close(fds[1]);
    if (pid < 0) {
        (void)close(fds[0]);
        error = "fork failed";
        return -1.0;
    }
    pollfd ready = {fds[0], POLLIN, 0};
    int polled = 0;
    do {
        polled = poll(&ready, 1, kStartTimeoutMs);
    } while (polled < 0 && errno == EINTR);
    char byte = 0;
    const bool gotByte = polled == 1 && read(fds[0], &byte, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    (void)close(fds[0]);
    if (!gotByte) {
        (void)kill(pid, SIGKILL);
    }
    const bool exited = waitChild(pid);
    if (!gotByte || !exited) {
        error = std::string("child ") + kind + (gotByte ? " did not exit cleanly" : " showed no main window");
        return -1.0;
    }
    return std::chrono::duration<double>(end - start).count();
}

void BM_ColdStartToMainWindow_Ratio(benchmark::State& state)
{
    Sandbox sandbox;
    if (!sandbox.ok()) {
        state.SkipWithError("cannot prepare the settings folder");
        return;
    }
    std::string error;
    // One untimed start of each first: the editor's first start creates its
    // user data folders, which later starts find in place.
    if (timeChildStart("editor", error) < 0.0 || timeChildStart("bare", error) < 0.0) {
        state.SkipWithError(error.c_str());
        return;
    }
    double editorTotal = 0.0;
    double bareTotal = 0.0;
    for (auto _ : state) {
        const double editor = timeChildStart("editor", error);
        const double bare = editor < 0.0 ? -1.0 : timeChildStart("bare", error);
        if (editor < 0.0 || bare < 0.0) {
            state.SkipWithError(error.c_str());
            return;
        }
        editorTotal += editor;
        bareTotal += bare;
    }
    const double runs = double(state.iterations());
    state.counters["ratio"] = editorTotal / bareTotal;
    state.counters["editor_ms"] = editorTotal * 1000.0 / runs;
    state.counters["bare_ms"] = bareTotal * 1000.0 / runs;
}
BENCHMARK(BM_ColdStartToMainWindow_Ratio)->Iterations(5)->Unit(benchmark::kMillisecond);

// The same start with the parameter explorer switched on, against the start
// without it, interleaved.
void BM_ColdStartWithExplorer_Ratio(benchmark::State& state)
{
    Sandbox sandbox;
    if (!sandbox.ok()) {
        state.SkipWithError("cannot prepare the settings folder");
        return;
    }
    std::string error;
    if (timeChildStart("editor", error) < 0.0 || timeChildStart("explorer", error) < 0.0) {
        state.SkipWithError(error.c_str());
        return;
    }
    double withTotal = 0.0;
    double withoutTotal = 0.0;
    for (auto _ : state) {
        const double with = timeChildStart("explorer", error);
        const double without = with < 0.0 ? -1.0 : timeChildStart("editor", error);
        if (with < 0.0 || without < 0.0) {
            state.SkipWithError(error.c_str());
            return;
        }
        withTotal += with;
        withoutTotal += without;
    }
    const double runs = double(state.iterations());
    state.counters["ratio"] = withTotal / withoutTotal;
    state.counters["explorer_ms"] = withTotal * 1000.0 / runs;
    state.counters["editor_ms"] = withoutTotal * 1000.0 / runs;
}
BENCHMARK(BM_ColdStartWithExplorer_Ratio)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child=editor") == 0) {
        return runEditorChild(argv[0]);
    }
    if (argc > 1 && std::strcmp(argv[1], "--child=explorer") == 0) {
        const char* folder = std::getenv(kExplorerResourcesVariable);
        if (folder == nullptr) {
            return 2;
        }
        TAVRIN::TavrinProductInfo::setResourcesFolder(folder);
        return runEditorChild(argv[0]);
    }
    if (argc > 1 && std::strcmp(argv[1], "--child=bare") == 0) {
        return runBareChild(argv[0]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

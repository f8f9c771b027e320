/*
 * Runs the storage scripts through one QProcess, so at most one is under way at a time. A request
 * method passes its arguments to runScript, which notes the script's name in m_Script and starts
 * it. The end comes back later through the slots errorOccurred and finished, where m_Script
 * decides how the output is read and which identifier onFinished carries. Results stay in the
 * members until the next run of the same kind replaces them. Aborting a format goes through /proc
 * instead, since the script's own children have to end with it.
 */
#include "TavrinCore/TavrinStorageOperator.h"

#include "TavrinCore/TavrinInternal.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinStorageMountChecker.h"
#include "jlib/jlib_log.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <vector>

namespace {

// The fields of a process's status line after its name (state, parent,
// ...); none when the process is gone.
QList<QByteArray> statusFields(const QString& pid)
{
    QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        return QList<QByteArray>();
    }
    // pid (name) state ppid ...: the name may hold spaces and brackets.
    const QByteArray line = stat.readAll();
    // The last bracket ends the name even when the name holds one itself. From "12 (a) b) S 1 ..."
    // the cut at end + 2 skips the bracket and the space and leaves "S", "1", ..., so index 0 is
    // the state and index 1 the parent.
    const int end = line.lastIndexOf(')');
    return end < 0 ? QList<QByteArray>() : line.mid(end + 2).split(' ');
}

// 'T' stopped, 'Z' ended, 0 gone, ...
char processState(pid_t pid)
{
    // No fields means the process has gone, which is reported as 0, a value no state letter has.
    const QList<QByteArray> fields = statusFields(QString::number(pid));
    return fields.isEmpty() || fields.at(0).isEmpty() ? 0 : fields.at(0).at(0);
}

// Linux keeps one numbered folder per process, so the children are found by reading the parent
// number of each. Entries that are not numbers, such as "self", get an empty list and drop out at
// the size check, as does a process that ends during the scan.
std::vector<pid_t> childrenOf(pid_t parent)
{
    std::vector<pid_t> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = static_cast<pid_t>(entry.toInt(&number));
        const QList<QByteArray> fields = number ? statusFields(entry) : QList<QByteArray>();
        if (fields.size() >= 2 && fields.at(1).toLongLong() == static_cast<long long>(parent)) {
            children.push_back(pid);
        }
    }
    return children;
}

// Kills a process and everything it started. Each is stopped before its
// children are looked for: a stopped process starts no more, and a child
// that ends meanwhile stays a zombie of its stopped parent, so no number is
// reused before it is killed.
void killTree(pid_t root)
{
    std::vector<pid_t> tree(1, root);
    // The list grows inside the loop, so it is walked by index: an insert may move the storage and
    // would break an iterator. Children join at the end and are visited in turn, which reaches
    // grandchildren too.
    for (size_t at = 0; at < tree.size(); ++at) {
        // A process that cannot be signalled is not searched for children, but it stays in the
        // list for the final pass.
        if (::kill(tree[at], SIGSTOP) != 0) {
            continue;
        }
        // A process in an uninterruptible wait stops when it leaves it.
        for (int tries = 0; tries < 200; ++tries) {
            const char state = processState(tree[at]);
            if (state == 'T' || state == 't' || state == 'Z' || state == 0) {
                break;
            }
            (void)::usleep(500);
        }
        const std::vector<pid_t> children = childrenOf(tree[at]);
        tree.insert(tree.end(), children.begin(), children.end());
    }
    // SIGKILL also ends a stopped process, so nothing has to be continued first.
    for (const pid_t pid : tree) {
        (void)::kill(pid, SIGKILL);
    }
}

}  // namespace

namespace TAVRIN {

const char* const TavrinStorageOperator::kSizeScript = "diskinfo.sh";
const char* const TavrinStorageOperator::kFormatScript = "format.sh";
const char* const TavrinStorageOperator::kLabelScript = "getLabel.sh";

TavrinStorageOperator::TavrinStorageOperator(QObject* parent)
    : QObject(parent),
      m_LabelValid(false),
      m_SizeValid(false),
      m_TotalSize(0),
      m_FreeSize(0),
      m_OpenFolder(nullptr)
{
    // QProcess emits no finished signal when a program fails to start; without this connection
    // such a request would never be reported.
    connect(&m_Process, &QProcess::errorOccurred, this, &TavrinStorageOperator::errorOccurred);
    connect(&m_Process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &TavrinStorageOperator::finished);
}

TavrinStorageOperator::~TavrinStorageOperator()
{
    // A script still running is stopped without reaching this half-destroyed object.
    m_Process.disconnect(this);
    if (m_Process.state() != QProcess::NotRunning) {
        m_Process.kill();
        (void)m_Process.waitForFinished(3000);
    }
    closeFolder();
}

uint32_t TavrinStorageOperator::storageList(std::vector<StorageInfo>& out) const
{
    return TavrinStorageMountChecker::getInstance().getStorageList(out);
}

uint32_t TavrinStorageOperator::requestFormat(const StorageInfo& medium, const QString& label)
{
    return runScript(QString::fromLatin1(kFormatScript),
                     QStringList() << QString::fromStdString(medium.formatDevice) << label);
}

uint32_t TavrinStorageOperator::requestLabel()
{
    return runScript(QString::fromLatin1(kLabelScript), QStringList());
}

uint32_t TavrinStorageOperator::requestSize(const StorageInfo& medium)
{
    // The folder is opened before the script starts and held until finished closes it. A handle
    // that is already open is kept and not opened a second time.
    if (m_OpenFolder == nullptr) {
        T_FSW_DIRHANDLE folder = nullptr;
        if ((fsw_openDir(&folder, medium.mountPath.c_str()) & kFailed) != 0 || folder == nullptr) {
            return kFailed;
        }
        m_OpenFolder = folder;
    }
    return runScript(QString::fromLatin1(kSizeScript), QStringList() << QString::fromStdString(medium.mountPath));
}

uint32_t TavrinStorageOperator::abortFormat()
{
    // Only a format may be aborted; a running size or label script is left alone.
    if (!isProcessing() || m_Script != QLatin1String(kFormatScript)) {
        return kFailed;
    }
    const qint64 pid = m_Process.processId();
    if (pid > 0) {
        killTree(static_cast<pid_t>(pid));
    }
    // Also covers a process that has no number yet. The call does not wait: the end arrives
    // through the slots as for other runs.
    m_Process.kill();
    return 0;
}

bool TavrinStorageOperator::isProcessing() const
{
    return m_Process.state() != QProcess::NotRunning;
}

uint32_t TavrinStorageOperator::runScript(const QString& script, const QStringList& arguments)
{
    if (script.isEmpty() || isProcessing()) {
        return kFailed;
    }
    // Set before the start, because the slots choose their branch by this name.
    m_Script = script;
    m_Process.setWorkingDirectory(QStringLiteral("."));
    // By absolute path and without a shell: no search path and no outside
    // text is ever read as a command.
    const QString program =
        QFileInfo(QString::fromStdString(TavrinProductInfo::resourcePath(script.toStdString()))).absoluteFilePath();
    m_Process.start(program, arguments, QIODevice::ReadWrite);
    // Tells only that the start was asked for. A program that cannot be run is reported later, as
    // kCannotRun through errorOccurred.
    return 0;
}

void TavrinStorageOperator::closeFolder()
{
    if (m_OpenFolder != nullptr) {
        (void)fsw_closeDir(m_OpenFolder);
        m_OpenFolder = nullptr;
    }
}

void TavrinStorageOperator::errorOccurred(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart) {
        // NormalExit keeps this case apart from a crash in finished; the non-zero code still makes
        // it count as a failure.
        finished(kCannotRun, QProcess::NormalExit);
    } else {
        finished(-1, QProcess::CrashExit);
    }
}

void TavrinStorageOperator::finished(int exitCode, QProcess::ExitStatus exitStatus)
{
    const QByteArray output = m_Process.readAll();
    const bool success = exitStatus == QProcess::NormalExit && exitCode == 0;
    int code = exitCode;
    // The old values are cleared first, so a failed measurement leaves zeros and isValidSize
    // false. Output "1000,250" gives a total of 1000 and 250 free; trimming removes the line end
    // after the last number.
    if (m_Script == QLatin1String(kSizeScript)) {
        m_SizeValid = false;
        m_TotalSize = 0;
        m_FreeSize = 0;
        const QList<QByteArray> segments = output.split(',');
        if (success && segments.size() >= 2) {
            m_SizeValid = true;
            m_TotalSize = segments[0].trimmed().toULongLong();
            m_FreeSize = segments[1].trimmed().toULongLong();
        }
        closeFolder();
        emit onFinished(RESULT_SIZE, code, exitStatus);
    } else if (m_Script == QLatin1String(kFormatScript)) {
        // Script failures of a format are reported as negative numbers, so exit code 3 becomes -3.
        // kCannotRun is negative already and passes unchanged.
        if (exitStatus == QProcess::NormalExit && code > 0) {
            code = -code;
        }
        emit onFinished(RESULT_FORMAT, code, exitStatus);
    } else if (m_Script == QLatin1String(kLabelScript)) {
        m_LabelValid = success;
        m_VolumeLabel = success ? QString::fromUtf8(output) : QString();
        emit onFinished(RESULT_LABEL, code, exitStatus);
    } else {
        J_DBGBRK();
    }

    const QByteArray name = m_Script.toUtf8();
    if (exitStatus == QProcess::CrashExit) {
        J_DEVICELOG("[E] StorageInfo::runScript - [%s] crashed!\n", name.constData());
    } else if (code == kCannotRun) {
        J_DEVICELOG("[E] StorageInfo::runScript - cannot run [%s]!\n", name.constData());
    } else if (code != 0) {
        J_DEVICELOG("[E] StorageInfo::runScript - [%s] error occurred [code=%d]!\n", name.constData(), code);
    }
}

}  // namespace TAVRIN

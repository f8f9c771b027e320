#include "TavrinCore/TavrinStorageOperator.h"

#include "TavrinCore/TavrinInternal.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinStorageMountChecker.h"
#include "jlib/jlib_log.h"

#include <QByteArray>
#include <QFileInfo>

#include <signal.h>
#include <unistd.h>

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
    if (!isProcessing() || m_Script != QLatin1String(kFormatScript)) {
        return kFailed;
    }
    const qint64 group = m_Process.processId();
    if (group > 0) {
        (void)::kill(static_cast<pid_t>(-group), SIGKILL);
    }
    m_Process.kill();
    return 0;
}

void TavrinStorageOperator::ScriptProcess::setupChildProcess()
{
    (void)::setpgid(0, 0);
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
    m_Script = script;
    m_Process.setWorkingDirectory(QStringLiteral("."));
    // By absolute path and without a shell: no search path and no outside
    // text is ever read as a command.
    const QString program =
        QFileInfo(QString::fromStdString(TavrinProductInfo::resourcePath(script.toStdString()))).absoluteFilePath();
    m_Process.start(program, arguments, QIODevice::ReadWrite);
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

#include "TavrinGUI/Confirmation/FormatRequest.h"

#include <QDir>
#include <QFileInfo>

#include "TavrinCore/TavrinStorageOperator.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

// The absolute form of a path, with links resolved where it exists.
QString absolute(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

// Whether formatting the path could reach the user data folder.
bool holdsUserData(const std::string& path, const QString& userData)
{
    const QString candidate = absolute(path);
    if (candidate == QLatin1String("/")) {
        return true;
    }
    return !userData.isEmpty() &&
           (userData == candidate || userData.startsWith(candidate + QLatin1Char('/')));
}

bool sameMedium(const StorageInfo& a, const StorageInfo& b)
{
    return a.deviceName == b.deviceName && a.mountPath == b.mountPath && a.formatDevice == b.formatDevice;
}

}  // namespace

namespace FormatRequest {

bool isValidVolumeLabel(const QString& label)
{
    const QByteArray bytes = label.toUtf8();
    if (bytes.size() > kLabelMaxBytes) {
        return false;
    }
    for (const char byte : bytes) {
        const unsigned char code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code == 0x7F) {
            return false;
        }
    }
    return true;
}

bool isFormatTarget(const StorageInfo& target, const std::vector<StorageInfo>& listed,
                    const std::string& userDataFolder)
{
    if (!target.isValid() || target.formatDevice.empty()) {
        return false;
    }
    bool found = false;
    for (const StorageInfo& medium : listed) {
        found = found || sameMedium(medium, target);
    }
    if (!found) {
        return false;
    }
    const QString userData = userDataFolder.empty() ? QString() : absolute(userDataFolder);
    if (holdsUserData(target.formatDevice, userData)) {
        return false;
    }
    return target.mountPath.empty() || !holdsUserData(target.mountPath, userData);
}

const char* outcomeMessage(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (exitStatus == QProcess::CrashExit) {
        return "WMID_STORAGE_FORMAT_ERROR";
    }
    if (exitCode >= 0) {
        return "WMID_STORAGE_FORMAT_FINISH";
    }
    return exitCode == -2 ? "WMID_FILE_BUSY" : "WMID_STORAGE_FORMAT_ERROR";
}

}  // namespace FormatRequest

FormatOutcomeReporter::FormatOutcomeReporter(TavrinStorageOperator& storage)
    : QObject(&storage), m_storage(storage), m_reported(false)
{
    connect(&storage, &TavrinStorageOperator::onFinished, this,
            [this](int id, int exitCode, QProcess::ExitStatus exitStatus) { finished(id, exitCode, exitStatus); });
}

void FormatOutcomeReporter::finished(int id, int exitCode, QProcess::ExitStatus exitStatus)
{
    // A crash can be reported twice (the error and the end): the first counts.
    if (id != TavrinStorageOperator::RESULT_FORMAT || m_reported) {
        return;
    }
    m_reported = true;
    (void)disconnect(&m_storage, nullptr, this, nullptr);
    (void)WMSG::requestWarningMessage(FormatRequest::outcomeMessage(exitCode, exitStatus));
    deleteLater();
}

}  // namespace TAVRIN

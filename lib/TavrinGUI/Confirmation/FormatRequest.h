// What a format may be asked to do: the volume label and the medium are
// passed to the format script, so both are checked before it runs, and the
// outcome of a started format is reported once even when the dialog that
// started it has gone.
#ifndef TAVRINGUI_CONFIRMATION_FORMATREQUEST_H
#define TAVRINGUI_CONFIRMATION_FORMATREQUEST_H

#include <QObject>
#include <QProcess>
#include <QString>

#include <string>
#include <vector>

#include "TavrinCore/StorageInfo.h"

namespace TAVRIN {

class TavrinStorageOperator;

namespace FormatRequest {

// At most 11 bytes (UTF-8) and no control bytes: what FAT keeps.
const int kLabelMaxBytes = 11;
bool isValidVolumeLabel(const QString& label);

// A medium of the list that can be formatted, whose format device and
// mount path are neither "/" nor the user data folder nor a folder holding it.
bool isFormatTarget(const StorageInfo& target, const std::vector<StorageInfo>& listed,
                    const std::string& userDataFolder);

// The user message of a format script's end.
const char* outcomeMessage(int exitCode, QProcess::ExitStatus exitStatus);

}  // namespace FormatRequest

// Raises the outcome message of the next format end once, then deletes
// itself; a child of the storage operator, so it outlives the dialog.
class FormatOutcomeReporter : public QObject {
public:
    explicit FormatOutcomeReporter(TavrinStorageOperator& storage);

private:
    void finished(int id, int exitCode, QProcess::ExitStatus exitStatus);
    TavrinStorageOperator& m_storage;
    bool m_reported;
};

}  // namespace TAVRIN

#endif

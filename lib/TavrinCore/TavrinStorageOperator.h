// Runs the storage scripts of the resources folder (measure a medium, read
// the volume label, format) one at a time as separate processes and
// reports each end with onFinished. Lives on the GUI thread.
#ifndef TAVRINCORE_TAVRINSTORAGEOPERATOR_H
#define TAVRINCORE_TAVRINSTORAGEOPERATOR_H

#include "TavrinCore/StorageInfo.h"
#include "fsw/fsw.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace TAVRIN {

class TavrinStorageOperator : public QObject {
    Q_OBJECT

public:
    // Identifiers of onFinished.
    enum : int { RESULT_SIZE = 1, RESULT_FORMAT = 2, RESULT_LABEL = 3 };
    // The scripts, in the resources folder.
    static const char* const kSizeScript;    // "diskinfo.sh": prints "<total KiB>,<free KiB>"
    static const char* const kFormatScript;  // "format.sh" <device> <label>
    static const char* const kLabelScript;   // "getLabel.sh": prints the volume label
    // Exit code reported for a script that could not be started.
    static constexpr int kCannotRun = -100;

    explicit TavrinStorageOperator(QObject* parent = nullptr);
    ~TavrinStorageOperator() override;

    uint32_t storageList(std::vector<StorageInfo>& out) const;
    // 0 when the script was started, 0x80000000 when not (one at a time).
    uint32_t requestFormat(const StorageInfo& medium, const QString& label);
    uint32_t requestLabel();
    // Also 0x80000000 when the medium's folder cannot be opened.
    uint32_t requestSize(const StorageInfo& medium);
    // Stops a running format script and what it started; its end is still
    // reported by onFinished. 0x80000000 when no format runs.
    uint32_t abortFormat();

    bool isProcessing() const;
    bool isValidSize() const { return m_SizeValid; }
    // Kilobytes; media of 4 TiB and more do not fit 32 bits.
    uint64_t totalSize() const { return m_TotalSize; }
    uint64_t freeSize() const { return m_FreeSize; }
    bool isValidVolumeLabel() const { return m_LabelValid; }
    QString volumeLabel() const { return m_VolumeLabel; }

signals:
    void onFinished(int id, int exitCode, QProcess::ExitStatus exitStatus);

private slots:
    void errorOccurred(QProcess::ProcessError error);
    void finished(int exitCode, QProcess::ExitStatus exitStatus);

private:
    uint32_t runScript(const QString& script, const QStringList& arguments);
    void closeFolder();

    // A plain QProcess: Qt learns of its end from a descriptor of the child.
    // Of a subclass's it learns from the child signal, which another handler
    // in the program can take and the thread sanitizer has lost.
    QProcess m_Process;
    QString m_Script;
    bool m_LabelValid;
    QString m_VolumeLabel;
    bool m_SizeValid;
    uint64_t m_TotalSize;
    uint64_t m_FreeSize;
    T_FSW_DIRHANDLE m_OpenFolder;  // held on the medium while it is measured
};

}  // namespace TAVRIN

#endif

// The storage browser's confirmation: asks before a show file is replaced,
// pasted over, deleted or loaded and before the medium is formatted, says
// why a read-only file or folder was refused, shows a running format with a
// turning circle and warns when a load would overfill a library bank. The
// view that asked (the save keyboard) is closed only when the operation
// succeeded, so a failed save keeps what was typed.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_CONFIRMSAVELOAD_H
#define TAVRINGUI_CONFIRMATION_VIEW_CONFIRMSAVELOAD_H

#include <QProcess>

#include "MMSFunc/config/mmsf_SelectedItemLoaderForZQ.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinCore/StorageInfo.h"
#include "TavrinGUI/Confirmation/View_AbstractConfirmation.h"
#include "TavrinGUI/Scene/ItemCacheRecords.h"

namespace TAVRIN {

class TavrinStorageOperator;

class View_ConfirmSaveLoad : public View_AbstractConfirmation {
    Q_OBJECT
public:
    enum Operation : int {
        OPERATION_SAVE = 0,
        OPERATION_DONTSAVE,
        OPERATION_PASTE,
        OPERATION_DONTPASTE,
        OPERATION_DONTDELETEFILE,
        OPERATION_DONTDELETEDIR,
        OPERATION_DELETE,
        OPERATION_DONTEDITFILE,
        OPERATION_DONTEDITDIR,
        OPERATION_DONTMAKEDIR,
        OPERATION_CONFIRMFORMAT,
        OPERATION_FORMATPROGRESS,
        OPERATION_LOAD,
        OPERATION_LOADOVERFLOW
    };
    static constexpr int kFrameMs = 125;
    static constexpr int kFrameCount = 12;
    static const char* const kFrames[kFrameCount];

    View_ConfirmSaveLoad(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_ConfirmSaveLoad() override;

    // An unknown mode, and a save without its file or name, do not open.
    static bool acceptsOptions(const QMap<QString, QVariant>& options);

    int operation() const { return m_operation; }
    UIWidgets::PABase* progressCircle() const { return m_progressCircle; }
    int progressTimerId() const { return m_timerId; }
    const MMSFUNC::LoadItemSelectorForZQ& loadSelector() const { return m_selector; }

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;

public slots:
    void onStorageOperateFinished(int id, int exitCode, QProcess::ExitStatus exitStatus);

protected:
    unsigned int onDone() override;
    void timerEvent(QTimerEvent* event) override;

private:
    unsigned int changeButtonText();
    TavrinStorageOperator* getStorageOperatorInstance();
    unsigned int setOverflowMessage(const QMap<QString, QVariant>& options);
    bool isFormatAllowed(TavrinStorageOperator& storage) const;
    unsigned int startFormat();
    void stopProgress();
    void releaseStorageOperator();
    unsigned int exeSave();
    unsigned int exeConfirmFormat();
    unsigned int exeLoad();
    QString elidedFileName() const;

    int m_operation;
    MMSFUNC::ListItemHandle m_handle;
    MMSFUNC::LoadItemSelectorForZQ m_selector;
    FileItemCache m_item;
    QString m_name;
    QString m_comment;
    QString m_requestCloseView;
    QString m_requestCloseLayer;
    UIWidgets::PABase* m_progressCircle;
    TavrinStorageOperator* m_storageOperator;
    StorageInfo m_targetStorage;
    int m_timerId;
    unsigned int m_frame;
};

}  // namespace TAVRIN

#endif

// The progress of saving or loading a project file: follows the hub's
// progress notifications, offers "Abort", ends with " Done." and closes by
// itself; a load that its pre-check refuses is handed to the save/load
// confirmation.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_CONFIRMPROGRESSBARSAVELOAD_H
#define TAVRINGUI_CONFIRMATION_VIEW_CONFIRMPROGRESSBARSAVELOAD_H

#include "TavrinGUI/Confirmation/View_ConfirmProgressBar.h"

namespace TAVRIN {

class View_ConfirmProgressBarSaveLoad : public View_ConfirmProgressBar {
    Q_OBJECT
public:
    static constexpr int kDoneShownMs = 1000;

    View_ConfirmProgressBarSaveLoad(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;

    unsigned int notifiedProgress(const QMap<QString, QVariant>& options);
    unsigned int notifiedUSBConnection(const QMap<QString, QVariant>& options);
    unsigned int notifiedLoadPreCheck(const QMap<QString, QVariant>& options);
    unsigned int abort();
    // The percent of `current` in `maximum`, 0 for no maximum unless the
    // operation ended well (then 100).
    static unsigned int percentOf(unsigned int current, unsigned int maximum, bool endedWell);

protected:
    unsigned int onDone() override;
};

}  // namespace TAVRIN

#endif

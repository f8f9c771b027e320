// Confirmations of the console's service pages: switching the network port
// to DHCP, the quick configuration that gave up its outputs, and the USB
// recorder's file operations.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_CONFIRMSERVICES_H
#define TAVRINGUI_CONFIRMATION_VIEW_CONFIRMSERVICES_H

#include <QRect>

#include "TavrinGUI/Confirmation/View_AbstractConfirmation.h"

namespace TAVRIN {

// Accepts only the "ChangeDHCP" request.
class View_ConfirmNetwork : public View_AbstractConfirmation {
    Q_OBJECT
public:
    enum NETWORK_MODE : int { MODE_NONE = 0, MODE_DHCP = 1 };

    View_ConfirmNetwork(UIWidgets::ViewInfo& info, QWidget* parent);

    static bool acceptsOptions(const QMap<QString, QVariant>& options);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

    // Public, so it can also be called without the confirmation. Returns kFail for a mode of 2 or
    // above.
    unsigned int setNetworkMode(NETWORK_MODE mode);

protected:
    unsigned int onDone() override;

private:
    int m_mode;
    // View to refresh after the change; when empty, no refresh is sent.
    QString m_viewName;
};

// Leads on to the slot setup view when it is confirmed.
class View_ConfirmQuickConfig : public View_AbstractConfirmation {
    Q_OBJECT
public:
    View_ConfirmQuickConfig(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

protected:
    unsigned int onDone() override;
};

class View_ConfirmRecorder : public View_AbstractConfirmation {
    Q_OBJECT
public:
    // Decides whether m_fileName or m_editMode steers onDone.
    enum Mode : int { MODE_EDIT_WARNING = 0, MODE_DELETE = 1 };
    // The values are indices into kEditModes and must keep its order.
    enum EditMode : int { EDIT_RENAME = 0, EDIT_MAKE_DIR = 1, EDIT_RECORDING = 2 };

    View_ConfirmRecorder(UIWidgets::ViewInfo& info, QWidget* parent);

    static bool acceptsOptions(const QMap<QString, QVariant>& options);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;

public slots:
    // Cancels the question when the recorder starts to prepare a recording.
    void recPrepareEvent(bool recPrepare);
    // Cancels the question only for certain recorder states, which it fetches itself; the type
    // merely filters the signal.
    void notifyRecPlay(int type);

protected:
    unsigned int onDone() override;

private:
    int m_mode;
    int m_editMode;
    QString m_fileName;
    // Label geometry from construction, the base for each opening.
    QRect m_labelRect;
    unsigned int m_labelFontId;
    // Valid only for EDIT_RECORDING, where onDone casts it to a transport command.
    unsigned int m_recCommand;
};

}  // namespace TAVRIN

#endif

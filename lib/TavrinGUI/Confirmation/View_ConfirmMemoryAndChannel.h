// Confirmations of operations that change many parameters at once:
// initialising memories or the expansion card, one input source for a
// block of channels, the +48V master, resetting all port trims, and
// returning a channel or one of its blocks to its defaults.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_CONFIRMMEMORYANDCHANNEL_H
#define TAVRINGUI_CONFIRMATION_VIEW_CONFIRMMEMORYANDCHANNEL_H

#include <QTimer>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Confirmation/View_AbstractConfirmationSelCh.h"

namespace TAVRIN {

class View_ConfirmInitializeMemory : public View_AbstractConfirmation {
    Q_OBJECT
public:
    enum Kind : int { KIND_NONE = 0, KIND_ALL = 1, KIND_CURRENT = 2, KIND_SLOT = 3 };
    static constexpr int kDefaultReplyTimeoutMs = 90000;

    View_ConfirmInitializeMemory(UIWidgets::ViewInfo& info, QWidget* parent);

    // How long an initialisation may go without its reply before it is
    // given up (for views opened from then on).
    static void setReplyTimeoutMs(int ms);
    static int replyTimeoutMs();

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    unsigned int setEnabledButtons(bool enabled) override;

    bool isWaiting() const { return m_replyTimer.isActive(); }

protected:
    unsigned int onCancel() override;
    unsigned int onDone() override;

private:
    void replyLost();

    int m_kind;
    bool m_finished;
    QTimer m_replyTimer;
};

class View_ConfirmInput : public View_AbstractConfirmationSelCh {
    Q_OBJECT
public:
    View_ConfirmInput(UIWidgets::ViewInfo& info, QWidget* parent);

    static bool acceptsOptions(const QMap<QString, QVariant>& options);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

protected:
    unsigned int onDone() override;

private:
    unsigned int m_start;
    unsigned int m_count;
    unsigned int m_source;
};

class View_ConfirmPhantomMaster : public View_AbstractConfirmation {
    Q_OBJECT
public:
    View_ConfirmPhantomMaster(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

protected:
    unsigned int onDone() override;
};

class View_ConfirmResetAllPortTrim : public View_AbstractConfirmation {
    Q_OBJECT
public:
    enum PortKind : int { PORT_NONE = 0, PORT_INPUT = 1, PORT_OMNI_OUT = 2 };

    View_ConfirmResetAllPortTrim(UIWidgets::ViewInfo& info, QWidget* parent);

    static bool acceptsOptions(const QMap<QString, QVariant>& options);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

    unsigned int resetAllPortTrim(const QString& addressPattern, unsigned int count);

protected:
    unsigned int onCancel() override;
    unsigned int onDone() override;

private:
    int m_kind;
    unsigned int m_count;
};

class View_ConfirmReturnDefaultChSetting : public View_AbstractConfirmationSelCh {
    Q_OBJECT
public:
    View_ConfirmReturnDefaultChSetting(UIWidgets::ViewInfo& info, QWidget* parent);

    static bool acceptsOptions(const QMap<QString, QVariant>& options);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

protected:
    unsigned int onDone() override;

private:
    TavrinChInfo m_channel;
    unsigned int m_copyType;
    QString m_text;
    QString m_viewName;
};

}  // namespace TAVRIN

#endif

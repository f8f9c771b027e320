// Base of every confirmation pop-up: covers "LayerConfirmation", dims what
// lies below and slides a 432 x 211 panel with a level icon, a message and
// Close or OK and Cancel up into the middle of the screen. A press disables
// the buttons for a second, so a second press in that time does nothing; a
// question withdrawn takes no press at all.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_ABSTRACTCONFIRMATION_H
#define TAVRINGUI_CONFIRMATION_VIEW_ABSTRACTCONFIRMATION_H

#include <QPropertyAnimation>
#include <QTimer>

#include "TavrinGUI/TavrinView.h"

namespace UIWidgets {
class PABase;
class PAButton;
class PALabel;
}  // namespace UIWidgets

namespace TAVRIN {

class View_AbstractConfirmation : public TavrinView {
    Q_OBJECT
public:
    enum ConfirmationLevel : int { LEVEL_INFO = 0, LEVEL_WARNING = 1, LEVEL_ERROR = 2 };
    enum ConfirmationType : int { TYPE_CLOSE = 0, TYPE_OK_CANCEL = 1 };
    static constexpr int kButtonGuardMs = 1000;
    static constexpr int kSlideMs = 200;
    static constexpr int kBelowScreen = 480;

    View_AbstractConfirmation(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_AbstractConfirmation() override;

    // Whether an opening's options can be served; a confirmation with
    // required options hides this with its own (read by its holder).
    static bool acceptsOptions(const QMap<QString, QVariant>&) { return true; }

    bool isBookmarkable() const override { return false; }

    unsigned int setTitle(const QString& title);
    unsigned int setMessage(const QString& message);
    unsigned int setConfirmationLevel(int level);
    unsigned int setType(int type);
    unsigned int visibleWidgets();
    virtual unsigned int setEnabledButtons(bool enabled);

    int confirmationType() const { return m_type; }
    QString message() const;
    const QPropertyAnimation& slideAnimation() const { return m_slide; }

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventOpened() override;
    jerr_t eventClose() override;
    jerr_t eventClosed() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;

public slots:
    void done(UIWidgets::PAButton* pButton);
    void done();
    void cancel(UIWidgets::PAButton* pButton);
    void cancel();
    void timeoutButtonDisable();

protected:
    virtual unsigned int onCancel();
    virtual unsigned int onDone();
    // Closes this confirmation at once (it slides out).
    unsigned int closeSelf();
    // The question no longer stands (it closes by itself, or is closing):
    // from here on no button acts, also while the panel slides away.
    void withdraw();

    void paintEvent(QPaintEvent* event) override;

    UIWidgets::PABase* m_base;
    UIWidgets::PALabel* m_messageLabel;
    UIWidgets::PAButton* m_cancelButton;
    UIWidgets::PAButton* m_closeButton;
    UIWidgets::PAButton* m_okButton;
    int m_type;
    QPropertyAnimation m_slide;

private:
    QTimer m_buttonGuard;
    bool m_withdrawn;
};

}  // namespace TAVRIN

#endif

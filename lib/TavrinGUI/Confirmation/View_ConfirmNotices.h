// Confirmations that show a state of the system with one Close button: the
// start-up help choice, the warning manager's pop-up messages, the firmware
// update's notices and the USB over-current notice.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_CONFIRMNOTICES_H
#define TAVRINGUI_CONFIRMATION_VIEW_CONFIRMNOTICES_H

#include "TavrinGUI/Confirmation/View_AbstractConfirmation.h"

// Used below only by reference, so a declaration is enough and the Qt header stays out of this
// one.
class QMouseEvent;

namespace UIWidgets {
class PAWidget;
}

namespace TAVRIN {

// Registered as "View_ConfrimStartupHelp".
class View_ConfirmStartupHelp : public View_AbstractConfirmation {
    Q_OBJECT
public:
    View_ConfirmStartupHelp(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

    // Null if the box could not be created.
    UIWidgets::PAButton* checkBox() const { return m_checkBox; }

public slots:
    // Connected to the message label's mouse events, so that the text works as part of the check
    // box.
    void mouseMessage(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);

protected:
    unsigned int onDone() override;

private:
    UIWidgets::PAButton* m_checkBox;
};

// Takes its level from the "_Level" option and tells the warning manager when it has closed, so
// that the queue moves on.
class View_ConfirmWarning : public View_AbstractConfirmation {
    Q_OBJECT
public:
    View_ConfirmWarning(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventClosed() override;
};

// Chooses its size and its button from the options and ignores the base's refresh, which would
// apply the base's button type.
class View_ConfirmUpdateFirmware : public View_AbstractConfirmation {
    Q_OBJECT
public:
    View_ConfirmUpdateFirmware(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;

    // Returns kFail for a null widget, so lookups can be passed in directly.
    unsigned int setVisibledWidget(UIWidgets::PAWidget* widget, bool visible) const;
    UIWidgets::PABase* titleImage() const { return m_titleImage; }

protected:
    unsigned int onDone() override;
    unsigned int onCancel() override;

private:
    // Found by name in the constructor and may be null; m_titleImage exists only if this does.
    UIWidgets::PABase* m_panel;
    UIWidgets::PABase* m_titleImage;
};

class View_ConfirmVBusOnOff : public View_AbstractConfirmation {
    Q_OBJECT
public:
    View_ConfirmVBusOnOff(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventClose() override;

    unsigned int setVBusSwitch(bool on);

private:
    // Set by eventOpen and read when the view closes; it decides which supply setVBusSwitch acts
    // on.
    QString m_connector;
};

}  // namespace TAVRIN

#endif

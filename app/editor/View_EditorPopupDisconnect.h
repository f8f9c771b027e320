// The question that takes the editor offline: "Disconnect <console>?".
#ifndef APP_EDITOR_VIEW_EDITORPOPUPDISCONNECT_H
#define APP_EDITOR_VIEW_EDITORPOPUPDISCONNECT_H

#include "View_EditorAbstractPopup.h"

namespace UIWidgets {
class PAButton;
class PALabel;
}

namespace TAVRIN {

// Adds a message and two buttons to the abstract pop-up; closing goes through releaseButton.
class View_EditorPopupDisconnect : public View_EditorAbstractPopup {
    Q_OBJECT
public:
    View_EditorPopupDisconnect(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

public slots:
    // Serves both buttons and tells them apart by object name.
    void releaseButton(UIWidgets::PAButton* button);
    void paintTitleIcon(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    // Keeps the fixed-size Base centred.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Null if the layout could not be built; the same holds for m_Message.
    UIWidgets::PAWidget* m_Base;
    UIWidgets::PALabel* m_Message;
};

} // namespace TAVRIN

#endif

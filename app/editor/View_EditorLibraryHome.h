// HOME and LIBRARY for the editor window: releasing either sends the GUI
// system the press of the console's key of that name. LIBRARY is enabled
// while the page in front has a library, as the console's key lamp is lit.
#ifndef APP_EDITOR_VIEW_EDITORLIBRARYHOME_H
#define APP_EDITOR_VIEW_EDITORLIBRARYHOME_H

#include "View_EditorPanel.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class View_EditorLibraryHome : public View_EditorPanel {
    Q_OBJECT
public:
    // Element kinds of the console's keys.
    static const unsigned int kHomeKey = 4;
    static const unsigned int kLibraryKey = 5;

    View_EditorLibraryHome(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    // Posts the press of a console key to the GUI system; false without one.
    static bool postPanelKey(unsigned int key);

public slots:
    void releaseLibraryButtonEvent(UIWidgets::PAButton* button);
    void releaseHomeButtonEvent(UIWidgets::PAButton* button);

private:
    UIWidgets::PAWidget* m_libraryLabel;
    UIWidgets::PAWidget* m_libraryButton;
};

} // namespace TAVRIN

#endif

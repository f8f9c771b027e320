// The help views and the context menu on the view tests' console, whose
// course has "LayerHelp" and "LayerContextMenu": their holders, a page with
// a context menu to open the menu over, and help folders written into the
// console's system data folder.
#ifndef TAVRINGUI_CONFIRMATION_TESTS_HELPMENUTESTSUPPORT_H
#define TAVRINGUI_CONFIRMATION_TESTS_HELPMENUTESTSUPPORT_H

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include "ViewsTestSupport.h"
#include "TavrinGUI/TavrinContextMenu.h"

namespace helpmenutest {

using viewtest::Console;

// The console with the holders of this library's help views and context
// menu, two menu pages on "LayerMain" ("View_MenuPageA", "View_MenuPageB")
// and a recording stand-in for the start-up help confirmation.
Console& helpConsole();

// A console view with a context menu of the rows a test gives it.
class MenuPage : public TAVRIN::TavrinView {
    Q_OBJECT
public:
    MenuPage(UIWidgets::ViewInfo& info, QWidget* parent);
    bool hasContextMenu() const override { return true; }
    // Rebuilds the menu: `count` items titled "0", "1", ... with a copy
    // icon, enabled and auto-closing; the row makers below change that.
    void setItems(int count);
    void setItems(const TAVRIN::TavrinContextMenuItemData* rows);
    // How often each item was chosen.
    std::vector<int> invoked;

public slots:
    void itemChosen();
};

// The help folder of the console's system data, emptied.
QString freshHelpFolder();
// Writes a page picture of that size and colour as a PNG file.
bool writePage(const QString& path, const QSize& size = QSize(750, 448), const QColor& colour = Qt::darkCyan);
// Copies the committed help pages of the resources folder into the help
// folder.
bool copyCommittedHelp();
// Closes whatever the help layer shows, going through the close button and
// the start-up help where the view asks for them.
void closeHelp();

}  // namespace helpmenutest

#endif

// The diagnosis views on the shared console of the view tests: the layers
// "LayerDiag" and "LayerDiagUpper" added to its course, the confirmations
// the maintenance pages open, holders registered by each test file, and
// the checks every diagnosis view goes through.
#ifndef TAVRINGUI_DIAG_TESTS_DIAGTESTSUPPORT_H
#define TAVRINGUI_DIAG_TESTS_DIAGTESTSUPPORT_H

#include "ViewsTestSupport.h"

#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"

namespace diagtest {

using viewtest::Console;
using viewtest::waitFor;

// The console with the diagnosis layers and confirmations (once per program).
Console& diagConsole();

// A base named before a panel rig's: the console, made on first use, takes
// the working and resources folders for the program's life, so it must
// exist before the rig's panel settings take them for the test.
class DiagConsoleFirst {
public:
    DiagConsoleFirst() { (void)diagConsole(); }
};

// Registers a holder once per program; the view is made on its first opening.
template <class T>
void registerView(const char* layer, const char* view)
{
    Console& c = diagConsole();
    if (c.hub.viewHolder(QString::fromLatin1(view)) == nullptr) {
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<T>(&c.hub, layer, view, true));
    }
}

// Opens a view at once and lets posted requests run; false when it did not open.
bool openDiagView(const char* view, const QMap<QString, QVariant>& options = QMap<QString, QVariant>());
template <class T>
T* diagView(const char* view)
{
    return diagConsole().view<T>(view);
}
// Closes both diagnosis layers and deletes the named views, so the next
// opening builds them afresh.
void dropDiagViews(std::initializer_list<const char*> views);
// Lets posted requests and notifications run.
void settlePosted();

// No unresolved address, no missing image, no soft assertion under the
// widget, and a picture of the screen kept under the name.
void expectCleanScreen(QWidget& widget, const QString& picture);

// Panel input as the toolkit's senders deliver it, to a widget.
void turnEncoder(QWidget& target, int delta, unsigned int kind = 8);
void pushEncoder(QWidget& target, unsigned int kind = 8);
void tap(UIWidgets::PAButton* button);

// Selects a console model for a scope and tells the diagnosis catalogue.
class DiagModel {
public:
    explicit DiagModel(unsigned int type);
    ~DiagModel();

private:
    // The console comes up first: its start reads the stored model, which
    // would replace the one chosen here.
    bool m_consoleUp;
    viewtest::Model m_model;
};

}  // namespace diagtest

#endif

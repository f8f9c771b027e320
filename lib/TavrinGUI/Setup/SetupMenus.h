// What the SETUP and USER SETUP pages share: their menu buttons drawn as an
// icon over a title, the pages the editor lacks greyed out, and the two
// maintenance entries that open no page.
#ifndef TAVRINGUI_SETUP_SETUPMENUS_H
#define TAVRINGUI_SETUP_SETUPMENUS_H

#include <QStringList>

#include "TavrinGUI/Main/MainLooks.h"

class QWidget;

namespace TAVRIN {
class TavrinView;
}

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {
namespace setupmenu {

// The paint state of a menu button, which the page's own drawing replaces.
looks::State menuFace();
// The record of a menu button: a push button with one paint state.
UIWidgets::PAButtonData menuButton(const char* title);

// How a menu draws its buttons: the icon's top, the title's top below the
// icon (added to its height), the title's font and its line pitch.
struct ButtonLook {
    int iconTop;
    int titleGap;
    unsigned int fontId;
    int linePitch;
};
// A menu button's title as the lines it is drawn in: its own lines, each
// broken between words where it would not fit the width.
QStringList titleLines(const QString& title, unsigned int fontId, int width);
// The icon ("_handled" appended while held) centred over the title, both at
// 0.2 opacity when the button is disabled.
void paintMenuButton(UIWidgets::PAButton& button, const char* icon, const ButtonLook& look);

// Disables the named widgets of the page when it runs in the editor.
void disableInEditor(QWidget& page, const char* const* names, unsigned int count);
bool inEditor();

// The two maintenance entries that open no page: the run-mode tag sets the
// system run mode 1 through the bridge thread (nothing without it), the
// diagnosis tag asks the diagnosis thread to start. False for other tags.
bool runMaintenanceEntry(unsigned int tag, unsigned int runModeTag, unsigned int diagTag);
void enterMaintenanceRunMode();
void startDiagnosis();

// The menus' background below the service page's.
void paintMenuBackground(QWidget& page);
// Clears the keyboard focus of the page when it is the focused view.
unsigned int clearFocusOf(TavrinView& page);

}  // namespace setupmenu
}  // namespace TAVRIN

#endif

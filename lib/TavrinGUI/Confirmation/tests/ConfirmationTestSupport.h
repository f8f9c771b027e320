// The confirmations on the shared console of the view tests: their holders,
// a probe confirmation that counts its steps, and a few helpers.
#ifndef TAVRINGUI_CONFIRMATION_TESTS_CONFIRMATIONTESTSUPPORT_H
#define TAVRINGUI_CONFIRMATION_TESTS_CONFIRMATIONTESTSUPPORT_H

#include "PageTestSupport.h"
#include "ViewsTestSupport.h"

#include <QPointer>

#include "TavrinGUI/Confirmation/ConfirmationViewHolder.h"
#include "TavrinGUI/Confirmation/View_AbstractConfirmation.h"
#include "UI/GUIWidget/PAButton.h"

namespace confirmtest {

using viewtest::Console;
using viewtest::waitFor;

// Registers the holder of a confirmation, and a recording page, on a layer.
template <class T>
void addConfirmation(Console& c, const char* layer, const char* view, bool keep)
{
    (void)c.hub.addViewHolder(TAVRIN::confirmationHolder<T>(&c.hub, layer, view, keep));
}
void addPage(Console& c, const char* layer, const char* view);

// A concrete confirmation of the base alone, as "View_ConfirmProbe".
class Probe : public TAVRIN::View_AbstractConfirmation {
public:
    Probe(UIWidgets::ViewInfo& info, QWidget* parent);
    jerr_t eventOpened() override;
    unsigned int onDone() override;
    unsigned int onCancel() override;
    int openedCount = 0;
    int doneCount = 0;
    int cancelCount = 0;
    // False: OK runs without closing, for looking at the guard.
    bool closeOnDone = true;
    // The panel's position when eventOpened ran.
    QPoint panelAtOpened;
};

// The console with the confirmations registered (once per program).
Console& console();

inline QMap<QString, QVariant> opts(std::initializer_list<std::pair<const char*, QVariant>> list)
{
    QMap<QString, QVariant> map;
    for (const auto& item : list) {
        map.insert(QString::fromLatin1(item.first), item.second);
    }
    return map;
}

// The current view of "LayerConfirmation" as T, or null.
template <class T>
T* shown(const char* view)
{
    return console().view<T>(view);
}
// Opens a confirmation at once and lets its slide finish.
bool openConfirmation(const char* view, const QMap<QString, QVariant>& options = QMap<QString, QVariant>());
// Waits until a layer shows no view and the views that slid out are gone.
bool closedOn(const char* layer);
// Presses and releases a button as a touch would.
using pagetest::tap;
// The panel of a confirmation.
QWidget* panel(TAVRIN::View_AbstractConfirmation& view);
// Makes the panel's next slide last until finishSlides ends it, so that a
// test can touch the buttons while the panel slides away.
void lengthenSlide(TAVRIN::View_AbstractConfirmation& view);

}  // namespace confirmtest

#endif

/*
 * Builds the console on which the confirmation tests run and the helpers that open, watch and
 * close a confirmation there. console() adds the holders on its first call, and the other helpers
 * reach the views through it. Opening and closing are both finished by polling: each poll ends the
 * running slides and then looks at the state, so a test goes on only when the view has settled.
 * Probe adds counters around the base class's steps and can hold back the closing one.
 */
#include "ConfirmationTestSupport.h"

#include "TavrinGUI/Confirmation/ConfirmationViewHolder.h"
#include "TavrinGUI/Confirmation/View_ConfirmLibrary.h"
#include "TavrinGUI/Confirmation/View_ConfirmProgressBarSaveLoad.h"
#include "TavrinGUI/Confirmation/View_ConfirmSaveLoad.h"
#include "TavrinGUI/Confirmation/View_ConfirmScene.h"
#include "TavrinGUI/Confirmation/View_SystemMessage.h"
#include "TavrinGUI/Main/View_ToolBar.h"
#include "UI/GUISystem/ViewHolder.h"

namespace confirmtest {

Probe::Probe(UIWidgets::ViewInfo& info, QWidget* parent) : TAVRIN::View_AbstractConfirmation(info, parent) {}

jerr_t Probe::eventOpened()
{
    ++openedCount;
    // Recorded before the base class runs, so the value is the place where the slide left the
    // panel, whatever the base does next.
    panelAtOpened = panel(*this)->pos();
    return TAVRIN::View_AbstractConfirmation::eventOpened();
}

unsigned int Probe::onDone()
{
    ++doneCount;
    // Without the base call nothing closes the view, so it stays up while the button guard runs
    // out; the press is counted either way.
    return closeOnDone ? TAVRIN::View_AbstractConfirmation::onDone() : 0u;
}

unsigned int Probe::onCancel()
{
    ++cancelCount;
    return TAVRIN::View_AbstractConfirmation::onCancel();
}

void addPage(Console& c, const char* layer, const char* view)
{
    (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<viewtest::Page>(&c.hub, layer, view, true));
}

Console& console()
{
    Console& c = Console::get();
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The last argument is the holder's keep flag: with false the view is deleted after it has
        // slid out, which the base tests check through a QPointer.
        addConfirmation<Probe>(c, "LayerConfirmation", "View_ConfirmProbe", false);
        addConfirmation<TAVRIN::View_ConfirmScene>(c, "LayerConfirmation", "View_ConfirmScene", false);
        addConfirmation<TAVRIN::View_ConfirmLibrary>(c, "LayerConfirmation", "View_ConfirmLibrary", false);
        addConfirmation<TAVRIN::View_ConfirmProgressBarSaveLoad>(c, "LayerConfirmation", "View_ConfirmProgressBarSaveLoad", false);
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SystemMessage>(
            &c.hub, "LayerSysMessage", "View_SystemMessage", true));
        addPage(c, "LayerIncoming", "View_KeyboardScene");
        addConfirmation<TAVRIN::View_ConfirmSaveLoad>(c, "LayerConfirmation", "View_ConfirmSaveLoad", false);
        // The bar that moves the selected scene to the scene a recall left.
        (void)c.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<TAVRIN::View_ToolBar>(&c.hub, "LayerToolBar", "View_ToolBar", true));
    }
    return c;
}

bool openConfirmation(const char* view, const QMap<QString, QVariant>& options)
{
    if (!console().open(view, options)) {
        return false;
    }
    UIWidgets::ViewHolder* holder = console().hub.viewHolder(QString::fromLatin1(view));
    TAVRIN::View_AbstractConfirmation* shownView =
        holder != nullptr ? qobject_cast<TAVRIN::View_AbstractConfirmation*>(holder->view()) : nullptr;
    // Also reached when the view is open but is no confirmation, such as View_SystemMessage: the
    // cast gives null and the caller gets false.
    if (shownView == nullptr) {
        return false;
    }
    // Events run while waiting and may delete the view; the QPointer then turns null and the poll
    // stays false instead of touching a dead object.
    QPointer<TAVRIN::View_AbstractConfirmation> guard(shownView);
    return waitFor([&] {
        console().finishSlides();
        return !guard.isNull() && guard->isVisible() &&
               guard->slideAnimation().state() == QAbstractAnimation::Stopped;
    });
}

bool closedOn(const char* layer)
{
    // An empty layer is not enough: it names no current view as soon as the close begins, while
    // the old view is still sliding out. The widgets are therefore searched for a visible view of
    // that layer too.
    return waitFor([&] {
        console().finishSlides();
        if (!console().current(layer).isEmpty()) {
            return false;
        }
        for (UIWidgets::View* view : console().window->getRootWidget()->findChildren<UIWidgets::View*>()) {
            if (view->isVisible() && view->viewInfo().getLayerName() == QLatin1String(layer)) {
                return false;
            }
        }
        return true;
    });
}


QWidget* panel(TAVRIN::View_AbstractConfirmation& view)
{
    // Null when the view has no child of that name; the callers here use the result unchecked.
    return view.findChild<QWidget*>(QStringLiteral("Base"));
}

void lengthenSlide(TAVRIN::View_AbstractConfirmation& view)
{
    for (QPropertyAnimation* slide : view.findChildren<QPropertyAnimation*>()) {
        // Compared by address, so other animations inside the view keep their duration.
        if (slide == &view.slideAnimation()) {
            // One hour in milliseconds, far longer than a test waits, so the slide does not end by
            // itself.
            slide->setDuration(60 * 60 * 1000);
        }
    }
}

}  // namespace confirmtest

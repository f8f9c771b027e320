/*
 * Turns two on-screen buttons into console key presses. The constructor builds buttons and
 * captions from a row table, connects the releases and keeps pointers to the LIBRARY pair. Each
 * release goes through postPanelKey, which queues a button event for the GUI system instead of
 * acting on the page itself. In the other direction, eventNotification reads the lamp state and
 * enables or disables the LIBRARY button and its caption together.
 */
#include "View_EditorLibraryHome.h"

#include <new>

#include <QCoreApplication>

#include "EditorInternal.h"
#include "EditorLayoutRows.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

using namespace EditorRows;

// A key: its icon (and the icon while held) on its background.
#define PANEL_KEY(icon, iconHandled, background)                                                                    \
    {UIWidgets::PAButton::Push,                                                                                     \
     false,                                                                                                         \
     "",                                                                                                            \
     kCentred,                                                                                                      \
     1,                                                                                                             \
     {{JVariant(0), 0, "white", icon, iconHandled, UIWidgets::PaintStateInfo::Image, background, background}, {}}, \
     0}

// The icon changes while the key is held, but the background is the same in both cases because the
// macro passes it twice.
const UIWidgets::PAButtonData kHome =
    PANEL_KEY(":/Editor/HomeLib/home_bt_icon", ":/Editor/HomeLib/home_icon_bt_handled", ":/Editor/HomeLib/home_bg");
const UIWidgets::PAButtonData kLibrary = PANEL_KEY(":/Editor/HomeLib/library_bt_icon",
                                                   ":/Editor/HomeLib/library_icon_bt_handled",
                                                   ":/Editor/HomeLib/library_bt_bg");
#undef PANEL_KEY

const UIWidgets::PALabelData kHomeLabel = {false, 9, "#b4b4b4", kCentred, "HOME", JVariant(0),
                                           UIWidgets::PaintStateInfo::None, nullptr};
const UIWidgets::PALabelData kLibraryLabel = {false, 9, "#B4B4B4", kCentred, "LIBRARY", JVariant(0),
                                              UIWidgets::PaintStateInfo::None, nullptr};

// Each caption lies inside its button's area: HOME covers y 36 to 55 of a button that is 68 high,
// and LIBRARY covers 112 to 131 of one that runs from 78 to 145. That overlap is why the
// constructor has to let clicks through the captions.
const Row kLibraryHomeLayout[] = {buttonRow("HomeButton", 100, {0, 0, 114, 68}, nullptr, kClick, &kHome),
                                  labelRow("HomeLabel", 102, {0, 36, 114, 20}, kClick, &kHomeLabel),
                                  buttonRow("LibraryButton", 101, {0, 78, 114, 68}, nullptr, kClick, &kLibrary),
                                  labelRow("LibraryLabel", 103, {0, 112, 114, 20}, kClick, &kLibraryLabel),
                                  endRow()};

} // namespace

View_EditorLibraryHome::View_EditorLibraryHome(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_EditorPanel(info, parent), m_libraryLabel(nullptr), m_libraryButton(nullptr)
{
    setObjectName(QStringLiteral("View_EditorLibraryHome"));
    setOpenPosition(QPoint(4, 4));
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    TavrinWidgetFactory factory;
    (void)factory.create(this, kLibraryHomeLayout);
    // Widgets are found by the object names given in the table, so a renamed row must be renamed
    // here too; otherwise the lookup gives null and the button is left unconnected.
    if (UIWidgets::PAButton* home = findChild<UIWidgets::PAButton*>(QStringLiteral("HomeButton"))) {
        connect(home, &UIWidgets::PAButton::released, this, &View_EditorLibraryHome::releaseHomeButtonEvent);
    }
    UIWidgets::PAButton* library = findChild<UIWidgets::PAButton*>(QStringLiteral("LibraryButton"));
    if (library != nullptr) {
        connect(library, &UIWidgets::PAButton::released, this, &View_EditorLibraryHome::releaseLibraryButtonEvent);
    }
    // A click on a word reaches the button under it.
    for (const char* name : {"HomeLabel", "LibraryLabel"}) {
        // Without this attribute the caption would receive the mouse events in its area, and the
        // button below would not see the press.
        if (QWidget* label = findChild<QWidget*>(QLatin1String(name))) {
            label->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        }
    }
    // Both pointers may be null if the lookup finds nothing; eventNotification tests for that
    // before using them.
    m_libraryLabel = findChild<UIWidgets::PAWidget*>(QStringLiteral("LibraryLabel"));
    m_libraryButton = library;
}

jerr_t View_EditorLibraryHome::eventNotification(const QMap<QString, QVariant>& options)
{
    if (m_libraryLabel == nullptr || m_libraryButton == nullptr) {
        return UIWidgets::RES_IGNORED;
    }
    // A notification without this entry yields an empty string, which matches neither lamp value,
    // so the present state is kept.
    const QString lamp = options.value(QStringLiteral("_LibraryLED")).toString();
    if (lamp == QLatin1String("_ON") || lamp == QLatin1String("_OFF")) {
        const bool on = lamp == QLatin1String("_ON");
        // Button and caption are separate rows of the table, so both are switched to keep them in
        // step.
        m_libraryButton->setEnabled(on);
        m_libraryLabel->setEnabled(on);
    }
    return 0;
}

// True means that the event was queued, not that the key has been handled: postEvent returns at
// once and delivery follows from the event loop.
bool View_EditorLibraryHome::postPanelKey(unsigned int key)
{
    QCoreApplication* application = QCoreApplication::instance();
    // The GUI system is found by object name among the application's children, at any depth.
    // Without an application object the search is skipped and the result is false.
    QObject* gui = application != nullptr ? application->findChild<QObject*>(QStringLiteral("GUISystem")) : nullptr;
    if (gui == nullptr) {
        return false;
    }
    // A press is enough: the key handling acts on it.
    QCoreApplication::postEvent(gui, new UIWidgets::HUIButtonEvent(UIWidgets::PanelId(0, 0, key, 0, 0),
                                                                    UIWidgets::HUIButtonEvent::ButtonPress));
    return true;
}

// The button argument is unused, since the key is fixed by the slot.
void View_EditorLibraryHome::releaseHomeButtonEvent(UIWidgets::PAButton*)
{
    (void)postPanelKey(kHomeKey);
}

void View_EditorLibraryHome::releaseLibraryButtonEvent(UIWidgets::PAButton*)
{
    (void)postPanelKey(kLibraryKey);
}

} // namespace TAVRIN

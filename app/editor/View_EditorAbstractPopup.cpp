/*
 * Holds the editor disabled while a pop-up is open and afterwards gives back the state it found. A
 * successful eventOpen() saves the two enable flags of the GUI root before disabling it;
 * eventClose() restores them, and the destructor does so if no close came first. m_Holding says
 * that a saved state is waiting, so a second close does not restore again. A derived pop-up that
 * overrides opening or closing has to call these versions to keep the pair balanced.
 */
#include "View_EditorAbstractPopup.h"

#include <QCoreApplication>
#include <QPainter>

#include "TavrinClientGUI.h"
#include "TavrinClientWindow.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"

namespace TAVRIN {

View_EditorAbstractPopup::View_EditorAbstractPopup(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent), m_Veil(true), m_Holding(false), m_SavedEnable(true), m_SavedMenus(true)
{
    setGeometry(getGUISystem().viewLayer(info.getLayerName()).rect());
    setOpaquePaint(false);
}

View_EditorAbstractPopup::~View_EditorAbstractPopup()
{
    // A pop-up destroyed while open gives the editor back as well.
    if (m_Holding) {
        if (TavrinClientGUI* gui = guiRoot()) {
            (void)gui->restoreTavrinEnable(m_SavedEnable, m_SavedMenus);
        }
    }
}

// Searches the application's objects by name on each call and keeps no pointer, so a root that has
// been destroyed gives null and not a stale address.
TavrinClientGUI* View_EditorAbstractPopup::guiRoot()
{
    QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr ? qobject_cast<TavrinClientGUI*>(
                                         application->findChild<QObject*>(QStringLiteral("GUISystem")))
                                   : nullptr;
}

jerr_t View_EditorAbstractPopup::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = UIWidgets::View::eventOpen(rect, options);
    if ((result & 0x80000000u) == 0) {
        if (TavrinClientGUI* gui = guiRoot()) {
            // Opened again while open: the state it found first stays.
            if (!m_Holding) {
                // Must be read before the disabling call below, or the pop-up would save its own
                // disabled state and closing would restore that.
                m_SavedEnable = gui->isTavrinEnable();
                m_SavedMenus = gui->isMenuEnabled();
                m_Holding = true;
            }
            (void)gui->setTavrinEnable(false, false);
        }
    }
    return result;
}

jerr_t View_EditorAbstractPopup::eventClose()
{
    const jerr_t result = UIWidgets::View::eventClose();
    // A close that fails keeps the hold: the editor stays disabled until a later close succeeds or
    // the pop-up is destroyed.
    if ((result & 0x80000000u) == 0 && m_Holding) {
        if (TavrinClientGUI* gui = guiRoot()) {
            (void)gui->restoreTavrinEnable(m_SavedEnable, m_SavedMenus);
        }
        m_Holding = false;
    }
    return result;
}

jerr_t View_EditorAbstractPopup::eventRefresh()
{
    const jerr_t result = UIWidgets::View::eventRefresh();
    // Errors pass through unchanged; other results of the base are reduced to RES_NONE.
    return (result & 0x80000000u) != 0 ? result : jerr_t(UIWidgets::RES_NONE);
}

void View_EditorAbstractPopup::postWantedDrop()
{
    QMap<QString, QVariant> note;
    note.insert(QStringLiteral("_Disconnect"), QStringLiteral("Disconnect"));
    (void)getGUISystem().sendNotificationEvent(note, QStringLiteral("LayerEditorConnect"),
                                               QStringLiteral("View_EditorConnect"), true);
}

void View_EditorAbstractPopup::mousePressEvent(QMouseEvent*)
{
    // Clicks on the veil stop here: nothing beneath reacts while a pop-up is open.
}

void View_EditorAbstractPopup::resizeEvent(QResizeEvent*)
{
}

void View_EditorAbstractPopup::paintEvent(QPaintEvent*)
{
    if (m_Veil) {
        QPainter painter(this);
        // An alpha of 192 out of 255 is about 75 % black, so a quarter of the picture beneath
        // shows through.
        painter.fillRect(rect(), QColor(0, 0, 0, 192));
    }
}

} // namespace TAVRIN

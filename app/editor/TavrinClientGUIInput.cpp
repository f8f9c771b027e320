// The editor GUI root's input hooks: the enable flag in front of the hub's
// shortcuts, the fader-bank keys, the wheel rule, the focus of the editor
// course, and what the editor menu and library lamp are told.
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

#include "FaderBank/faderbank_KindOfFaderBank.h"
#include "TavrinClientGUI.h"
#include "TavrinHUI/TavrinChStripCollection.h"

namespace TAVRIN {

// Group comes before output.
const unsigned int TavrinClientGUI::kFaderBankOrder[5] = {FaderBank::Input1, FaderBank::Input2, FaderBank::Group,
                                                          FaderBank::Output, FaderBank::Custom};

bool TavrinClientGUI::eventFilter(QObject* watched, QEvent* event)
{
    // While a dialog is up, input goes to its receiver untouched.
    if (!m_Enable && isPointerOrKey(event->type())) {
        return QObject::eventFilter(watched, event);
    }
    return TavrinGUISystem::eventFilter(watched, event);
}

bool TavrinClientGUI::invokeShortcutKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool controlOnly = (held & Qt::ControlModifier) != 0 && (held & Qt::ShiftModifier) == 0;
    if (event->type() == QEvent::KeyPress && controlOnly && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_4) {
        // "1" the input bank; "2" to "4" the positions after the second
        // input bank, which has no key.
        const unsigned int digit = static_cast<unsigned int>(event->key() - Qt::Key_1);
        (void)setFaderBank(digit == 0 ? 0 : digit + 1);
        return true;
    }
    return TavrinGUISystem::invokeShortcutKey(event);
}

bool TavrinClientGUI::invokeShortcutWheel(QWheelEvent* event)
{
    if (event->angleDelta().isNull()) {
        event->ignore();
        return true;
    }
    return TavrinGUISystem::invokeShortcutWheel(event);
}

uint32_t TavrinClientGUI::setFaderBank(unsigned int position)
{
    TavrinChStripCollection* strips = getChStripCollection();
    if (strips == nullptr) {
        return 0x80000000u;
    }
    const unsigned int count = sizeof(kFaderBankOrder) / sizeof(kFaderBankOrder[0]);
    if (position == kNextFaderBank) {
        const unsigned int kind = static_cast<unsigned int>(strips->getFaderBankMode());
        for (unsigned int p = 0; p < count; ++p) {
            if (kFaderBankOrder[p] == kind) {
                position = p + 1 < count ? p + 1 : 0;
                break;
            }
        }
    }
    if (position >= count) {
        return 0x80000000u;
    }
    (void)strips->setFaderBankMode(static_cast<FaderBank::KindOfFaderBank>(kFaderBankOrder[position]));
    return 0;
}

QWidget* TavrinClientGUI::getFocusedWidget() const
{
    QWidget* root = viewCourse(QStringLiteral("EditorCourse")).rootWidget();
    return root != nullptr ? root->focusWidget() : nullptr;
}

jerr_t TavrinClientGUI::viewClosed(const QString& layerName, const QString& viewName)
{
    const jerr_t result = TavrinGUISystem::viewClosed(layerName, viewName);
    (void)updateContextView();
    return result;
}

uint32_t TavrinClientGUI::updateContextView()
{
    QString context;
    if (findCurrentContextView(context)) {
        QMap<QString, QVariant> information;
        information.insert(QStringLiteral("_CurrentView"), context);
        (void)sendNotificationEvent(information, QStringLiteral("LayerEditorMenu"), QString(), true);
    }
    return 0;
}

unsigned int TavrinClientGUI::refreshContextMenu()
{
    // The editor shows a view's context operations in its menu view.
    (void)sendRefreshViewEvent(QStringLiteral("View_EditorMenu"), false);
    return 0;
}

unsigned int TavrinClientGUI::setLibraryLED(bool on)
{
    QMap<QString, QVariant> information;
    information.insert(QStringLiteral("_LibraryLED"), on ? QStringLiteral("_ON") : QStringLiteral("_OFF"));
    (void)sendNotificationEvent(information, QStringLiteral("LayerEditorLibraryHome"),
                                QStringLiteral("View_EditorLibraryHome"), true);
    return 0;
}

} // namespace TAVRIN

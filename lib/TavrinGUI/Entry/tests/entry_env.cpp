#include "EntryTestSupport.h"

#include "TavrinGUI/Entry/View_KeyboardAuthorization.h"
#include "TavrinGUI/Entry/View_KeyboardChAttribute.h"
#include "TavrinGUI/Entry/View_KeyboardLibrary.h"
#include "TavrinGUI/Entry/View_KeyboardMuteGroupName.h"
#include "TavrinGUI/Entry/View_KeyboardNetwork.h"
#include "TavrinGUI/Entry/View_KeyboardPIN.h"
#include "TavrinGUI/Entry/View_KeyboardRecorder.h"
#include "TavrinGUI/Entry/View_KeyboardSaveLoad.h"
#include "TavrinGUI/Entry/View_KeyboardScene.h"
#include "TavrinGUI/Entry/View_KeyboardUserPassword.h"
#include "TavrinGUI/Entry/View_KeyboardValue.h"
#include "TavrinGUI/Entry/View_KeyboardUnitname.h"
#include "TavrinGUI/Entry/View_KeyboardUserNameComment.h"
#include "TavrinGUI/Entry/IncomingViewHolder.h"
#include "UI/GUISystem/ViewHolder.h"

namespace entrytest {

// The rows repeat the layer and view names that console() registers below. A new pop-up needs a
// row here and an add call there, with the same two names.
const PopupRow kPopups[] = {
    {"LayerIncoming", "View_KeyboardUnitname"},
    {"LayerIncoming", "View_KeyboardAuthorization"},
    {"LayerIncoming", "View_KeyboardUserPassword"},
    {"LayerIncoming", "View_KeyboardPIN"},
    {"LayerIncoming", "View_KeyboardInputGain"},
    {"LayerIncoming", "View_KeyboardOutGain"},
    {"LayerIncoming", "View_KeyboardPFLTrim"},
    {"LayerIncoming", "View_KeyboardRTAOffset"},
    {"LayerLibrarySub", "View_KeyboardAutoMixerWeight"},
    {"LayerIncoming", "View_KeyboardDelayTime"},
    {"LayerIncoming", "View_KeyboardNetwork"},
    {"LayerIncoming", "View_KeyboardMuteGroupName"},
    {"LayerIncoming", "View_KeyboardChAttribute"},
    {"LayerIncoming", "View_KeyboardUserNameComment"},
    {"LayerLibrarySub", "View_KeyboardLibrary"},
    {"LayerIncoming", "View_KeyboardScene"},
    {"LayerIncoming", "View_KeyboardRecorder"},
    {"LayerIncoming", "View_KeyboardSaveLoad"},
};
const unsigned int kPopupCount = sizeof(kPopups) / sizeof(kPopups[0]);

namespace {

template <class T>
void add(Console& c, const char* layer, const char* view)
{
    (void)c.hub.addViewHolder(TAVRIN::incomingHolder<T>(&c.hub, layer, view, true));
}

// Pages the pop-ups open by name: recording stand-ins.
void addPage(Console& c, const char* layer, const char* view)
{
    (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<viewtest::Page>(&c.hub, layer, view, true));
}

}  // namespace

Console& console()
{
    Console& c = Console::get();
    static bool registered = false;
    if (!registered) {
        // The flag is static because the console outlives the single test: a second call must not
        // add the holders again.
        registered = true;
        add<TAVRIN::View_KeyboardUnitname>(c, "LayerIncoming", "View_KeyboardUnitname");
        add<TAVRIN::View_KeyboardAuthorization>(c, "LayerIncoming", "View_KeyboardAuthorization");
        add<TAVRIN::View_KeyboardUserPassword>(c, "LayerIncoming", "View_KeyboardUserPassword");
        add<TAVRIN::View_KeyboardPIN>(c, "LayerIncoming", "View_KeyboardPIN");
        add<TAVRIN::View_KeyboardInputGain>(c, "LayerIncoming", "View_KeyboardInputGain");
        add<TAVRIN::View_KeyboardOutGain>(c, "LayerIncoming", "View_KeyboardOutGain");
        add<TAVRIN::View_KeyboardPFLTrim>(c, "LayerIncoming", "View_KeyboardPFLTrim");
        add<TAVRIN::View_KeyboardRTAOffset>(c, "LayerIncoming", "View_KeyboardRTAOffset");
        add<TAVRIN::View_KeyboardAutoMixerWeight>(c, "LayerLibrarySub", "View_KeyboardAutoMixerWeight");
        add<TAVRIN::View_KeyboardDelayTime>(c, "LayerIncoming", "View_KeyboardDelayTime");
        add<TAVRIN::View_KeyboardNetwork>(c, "LayerIncoming", "View_KeyboardNetwork");
        add<TAVRIN::View_KeyboardMuteGroupName>(c, "LayerIncoming", "View_KeyboardMuteGroupName");
        add<TAVRIN::View_KeyboardChAttribute>(c, "LayerIncoming", "View_KeyboardChAttribute");
        add<TAVRIN::View_KeyboardUserNameComment>(c, "LayerIncoming", "View_KeyboardUserNameComment");
        add<TAVRIN::View_KeyboardLibrary>(c, "LayerLibrarySub", "View_KeyboardLibrary");
        add<TAVRIN::View_KeyboardScene>(c, "LayerIncoming", "View_KeyboardScene");
        add<TAVRIN::View_KeyboardRecorder>(c, "LayerIncoming", "View_KeyboardRecorder");
        add<TAVRIN::View_KeyboardSaveLoad>(c, "LayerIncoming", "View_KeyboardSaveLoad");
        addPage(c, "LayerConfirmation", "View_ConfirmScene");
        addPage(c, "LayerConfirmation", "View_ConfirmSaveLoad");
        addPage(c, "LayerConfirmation", "View_ConfirmProgressBarSaveLoad");
        addPage(c, "LayerLibrary", "View_ServiceFadeTime");
        addPage(c, "LayerService", "View_Lock");
        addPage(c, "LayerService", "View_SettingLogin");
    }
    return c;
}

// Returns false when the hub refuses the opening, when the view is already gone, or when it
// doesn't reach its place in time. A pop-up that completes while opening therefore can't be opened
// through here.
bool openPopup(const char* view, const QMap<QString, QVariant>& options)
{
    if (!console().open(view, options)) {
        return false;
    }
    UIWidgets::ViewHolder* holder = console().hub.viewHolder(QString::fromLatin1(view));
    if (holder == nullptr || holder->view() == nullptr) {
        return false;
    }
    QWidget* widget = holder->view();
    // The slide's end, not its motion, is what the callers look at.
    return waitFor([&] {
        // Repeated on every poll, so a slide that starts after the first look is ended too.
        // Visibility alone wouldn't do, since a view is already visible on its way in; (0, 46) is
        // its resting place.
        console().finishSlides();
        return widget->isVisible() && widget->pos() == QPoint(0, 46);
    });
}

bool closedOn(const char* layer)
{
    return waitFor([&] { return console().current(layer).isEmpty(); });
}

// A key missing from the layout comes back as null, and tap reports that as a failure.
void press(TAVRIN::Widget_SoftKeyboard& keyboard, int keyCode)
{
    tap(keyboard.key(keyCode));
}

// These events don't carry the soft keyboard's mark and don't pass its key mask, so what the entry
// refuses here it refuses by its own rules.
void typeText(TAVRIN::Widget_LineEdit& entry, const QString& text)
{
    entry.setFocus();
    QLineEdit& edit = entry.lineEdit()->innerEdit();
    for (const QChar ch : text) {
        // Qt's letter codes are the capitals: 'a' becomes 0x41, Qt::Key_A. A character outside
        // ASCII gets key 0 and travels in the event's text alone.
        const int key = ch.unicode() < 0x80 ? QChar(ch).toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        (void)QCoreApplication::sendEvent(&edit, &press);
        (void)QCoreApplication::sendEvent(&edit, &release);
    }
}

// The assertion leaves only this function, so a caller goes on after a null button with the
// failure recorded.
void tap(UIWidgets::PAButton* button)
{
    ASSERT_NE(nullptr, button);
    button->press();
    button->release();
}

void waitLock(TAVRIN::View_AbstractIncoming& view)
{
    EXPECT_TRUE(waitFor([&] { return !view.isConfirmLocked(); }));
}

}  // namespace entrytest

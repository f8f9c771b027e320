/*
 * Prepares the shared test console for the diagnosis views and drives them. The first
 * diagConsole() call adds the two layers and the confirmation holders, and the helpers that need
 * the console fetch it through that call, so the setup comes before any use. A test opens a view,
 * sends it encoder or button input, checks the screen, then drops the view so that the next
 * opening starts afresh. Opening and dropping both end in settlePosted(), so their posted work has
 * had its turn before the test goes on.
 */
#include "DiagTestSupport.h"

#include <QCoreApplication>

#include "TavrinGUI/Confirmation/ConfirmationViewHolder.h"
#include "TavrinGUI/Confirmation/View_ConfirmMemoryAndChannel.h"
#include "TavrinGUI/Confirmation/View_ConfirmFaderBank.h"
#include "TavrinGUI/Diag/DiagData.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/PanelId.h"

namespace diagtest {

namespace {

void addDiagLayer(Console& c, const char* name)
{
    // The course is given a reference, so the layer has to stay in c.layers for as long as the
    // course uses it.
    c.layers.emplace_back(new UIWidgets::ViewLayer());
    (void)c.layers.back()->initialize(name, QString(), 0, 0, 800, 480);
    EXPECT_EQ(0u, c.course.addLayer(*c.layers.back()));
}

template <class T>
void addConfirmation(Console& c, const char* view)
{
    (void)c.hub.addViewHolder(TAVRIN::confirmationHolder<T>(&c.hub, "LayerDiagUpper", view, false));
}

}  // namespace

Console& diagConsole()
{
    Console& c = Console::get();
    static bool registered = false;
    if (!registered) {
        // Set before the registration starts, so a nested call returns the console and does not
        // add the layers twice.
        registered = true;
        // The diagnosis layers, which the editor's course lacks.
        addDiagLayer(c, "LayerDiag");
        addDiagLayer(c, "LayerDiagUpper");
        addConfirmation<TAVRIN::View_ConfirmFaderCalibration>(c, "View_ConfirmFaderCalibration");
        addConfirmation<TAVRIN::View_ConfirmInitializeMemory>(c, "View_ConfirmInitializeMemory");
        addConfirmation<TAVRIN::View_ConfirmResetAllPortTrim>(c, "View_ConfirmResetAllPortTrim");
    }
    return c;
}

void settlePosted()
{
    Console& c = diagConsole();
    // Handling an event may post another or start a slide, which the next round then picks up.
    // Five rounds are a fixed bound, not a check that nothing is left.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        c.finishSlides();
        c.settle();
    }
}

bool openDiagView(const char* view, const QMap<QString, QVariant>& options)
{
    Console& c = diagConsole();
    if (!c.open(view, options)) {
        return false;
    }
    UIWidgets::ViewHolder* holder = c.hub.viewHolder(QString::fromLatin1(view));
    if (holder == nullptr || holder->view() == nullptr) {
        return false;
    }
    settlePosted();
    // Asked after settling, so a view that its own posted requests closed again counts as not
    // opened.
    return holder->view()->isVisible();
}

void dropDiagViews(std::initializer_list<const char*> views)
{
    Console& c = diagConsole();
    // Comes before the deletes below, so the hub does not hold on to a focused view that is about
    // to go.
    c.hub.forgetFocusedView();
    c.close("LayerDiagUpper");
    c.close("LayerDiag");
    for (const char* view : views) {
        UIWidgets::ViewHolder* holder = c.hub.viewHolder(QString::fromLatin1(view));
        if (holder != nullptr && holder->view() != nullptr) {
            delete holder->view();
        }
    }
    settlePosted();
}

void expectCleanScreen(QWidget& widget, const QString& picture)
{
    const QStringList unresolved = viewtest::unresolvedAddresses(widget);
    EXPECT_TRUE(unresolved.isEmpty()) << picture.toStdString() << ":\n" << unresolved.join("\n").toStdString();
    const QStringList images = viewtest::missingImages(widget);
    EXPECT_TRUE(images.isEmpty()) << picture.toStdString() << ":\n" << images.join("\n").toStdString();
    // Takes no widget: assertions collected from elsewhere in the program fail this check too.
    const QStringList asserts = viewtest::softAssertions();
    EXPECT_TRUE(asserts.isEmpty()) << picture.toStdString() << ":\n" << asserts.join("\n").toStdString();
    EXPECT_FALSE(viewtest::saveScreen(picture).isEmpty());
}

void turnEncoder(QWidget& target, int delta, unsigned int kind)
{
    // sendEvent delivers before it returns, so an event on the stack is enough.
    UIWidgets::HUIEncoderEvent event(UIWidgets::PanelId(0, 0, kind, 0, 0), delta, 1, false);
    (void)QCoreApplication::sendEvent(&target, &event);
}

void pushEncoder(QWidget& target, unsigned int kind)
{
    const UIWidgets::PanelId id(0, 0, kind, 0, 0);
    UIWidgets::HUIButtonEvent press(id, UIWidgets::HUIButtonEvent::ButtonPress);
    (void)QCoreApplication::sendEvent(&target, &press);
    UIWidgets::HUIButtonEvent release(id, UIWidgets::HUIButtonEvent::ButtonRelease);
    (void)QCoreApplication::sendEvent(&target, &release);
}

void tap(UIWidgets::PAButton* button)
{
    // ASSERT_NE leaves only this function; the calling test runs on after the failure.
    ASSERT_NE(nullptr, button);
    button->press();
    button->release();
}

// The comma expression calls diagConsole() for its effect and yields true. Members are initialised
// in declaration order, so m_consoleUp must stay declared before m_model.
DiagModel::DiagModel(unsigned int type) : m_consoleUp((diagConsole(), true)), m_model(type)
{
    (void)TAVRIN::DiagData::setDiagProductType(type);
}

// This body runs before m_model is destroyed, so the catalogue is set back to 0 while the chosen
// model is still in place.
DiagModel::~DiagModel()
{
    (void)TAVRIN::DiagData::setDiagProductType(0);
}

}  // namespace diagtest

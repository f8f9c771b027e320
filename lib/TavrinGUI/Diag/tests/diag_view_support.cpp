/*
 * Gives the diagnosis view tests a clean start and short ways to drive and read the view.
 * openFreshDiagView drops the old views, zeroes the parameters a former test may have left, opens
 * View_Diag and hands its ticks over to the test. From there write and read go through the one
 * shared console, and the request and result lists come from that console's message record. A
 * ToolkitClock held by the test replaces the toolkit's time, so time-outs pass only when advance
 * is called.
 */
#include "DiagViewSupport.h"

#include <atomic>

#include "TavrinCore/DiagAccessor.h"
#include "UI/GUIWidget/GUIClock.h"
#include "UI/GUIWidget/PALabel.h"

namespace diagviewtest {

namespace {

// One counter serves every ToolkitClock and is not set back between tests, so only differences of
// time mean anything.
std::atomic<unsigned int> g_toolkitNow{1000};

unsigned toolkitNow()
{
    return g_toolkitNow.load();
}

const char* const kDiagViews[] = {"View_Diag", "View_DiagLcd", "View_DiagTouch"};

}  // namespace

ToolkitClock::ToolkitClock()
{
    UIWidgets::GUIClock::setSource(&toolkitNow);
}

ToolkitClock::~ToolkitClock()
{
    // The source is cleared, not put back to an earlier one: of two overlapping objects, the first
    // to go takes the clock from the other.
    UIWidgets::GUIClock::setSource(nullptr);
}

void ToolkitClock::advance(unsigned int ms)
{
    g_toolkitNow.fetch_add(ms);
}

void dropAllDiagViews()
{
    diagtest::registerView<View_Diag>("LayerDiag", "View_Diag");
    diagtest::registerView<TAVRIN::View_DiagLcd>("LayerDiagUpper", "View_DiagLcd");
    diagtest::registerView<TAVRIN::View_DiagTouch>("LayerDiagUpper", "View_DiagTouch");
    diagtest::dropDiagViews({kDiagViews[0], kDiagViews[1], kDiagViews[2]});
}

void write(const QString& address, unsigned int value)
{
    JVariant v;
    v.setUInt32(value);
    EXPECT_EQ(0u, diagtest::diagConsole().set(address, v)) << address.toStdString();
    // Settling here lets the view hear of the change before the caller checks it.
    diagtest::settlePosted();
}

unsigned int read(const QString& address)
{
    return diagtest::diagConsole().get(address).toUInt32();
}

View_Diag* openFreshDiagView(const QMap<QString, QVariant>& args)
{
    dropAllDiagViews();
    write(QLatin1String(View_Diag::kTransport), 0);
    write(QLatin1String(View_Diag::kProgress), 0);
    // The bound is inclusive: 112 is the last command id the catalogue accepts.
    for (int id = 0; id <= 112; ++id) {
        JVariant zero;
        zero.setUInt32(0);
        (void)diagtest::diagConsole().set(resultAddress(id), zero);
    }
    for (unsigned int fader = 0; fader <= 32; ++fader) {
        JVariant zero;
        zero.setUInt32(0);
        (void)diagtest::diagConsole().set(QStringLiteral("/Calibration/FaderCalib:0/Fader:%1/Selected:0").arg(fader),
                                          zero);
        (void)diagtest::diagConsole().set(QStringLiteral("/Volatile/FaderCalib:0/Fader:%1/isNG:0").arg(fader), zero);
    }
    diagtest::settlePosted();
    viewtest::clearSoftAssertions();
    if (!diagtest::openDiagView("View_Diag", args)) {
        return nullptr;
    }
    // The messages of the opening itself are dropped, so a test finds only what it caused.
    clearDiagRequests();
    View_Diag* view = diagtest::diagView<View_Diag>("View_Diag");
    // The tests run the ticks themselves (View_Diag::tick) on the stepped
    // clock: the view's own timers must not tick in between.
    if (view != nullptr) {
        view->driveTicksManually();
    }
    return view;
}

UIWidgets::PAButton* buttonOn(View_Diag& view, View_Diag::ViewMode mode, unsigned int tag)
{
    UIWidgets::PAWidget* page = view.page(mode);
    // Null covers three cases: no such page, no child with the tag, or a child that is no button.
    return page != nullptr ? qobject_cast<UIWidgets::PAButton*>(page->findChildByTag(tag, 0xFFFFFFFFu)) : nullptr;
}

UIWidgets::PAButton* closeButton(View_Diag& view)
{
    return qobject_cast<UIWidgets::PAButton*>(view.titleBar()->findChildByTag(4, 0xFFFFFFFFu));
}

QString labelText(UIWidgets::PAWidget* page, unsigned int tag)
{
    UIWidgets::PALabel* label =
        page != nullptr ? qobject_cast<UIWidgets::PALabel*>(page->findChildByTag(tag, 0xFFFFFFFFu)) : nullptr;
    return label != nullptr ? label->title() : QStringLiteral("<none>");
}

QStringList diagRequests()
{
    QStringList names;
    for (const TMS::AbstractMessage& message : diagtest::diagConsole().diag.drainedMessages()) {
        if (message.messageId() == DiagFramework::DIAG_MSG_REQUEST) {
            names << QString::fromLatin1(message.data("CommandName").toString());
        }
    }
    return names;
}

QStringList diagResults()
{
    QStringList results;
    for (const TMS::AbstractMessage& message : diagtest::diagConsole().diag.drainedMessages()) {
        if (message.messageId() == DiagFramework::DIAG_MSG_RESULT) {
            results << QStringLiteral("%1=%2").arg(QString::fromLatin1(message.data("CommandName").toString()))
                           .arg(message.data("Result").toInt32());
        }
    }
    return results;
}

void clearDiagRequests()
{
    // Requests and results share this one record, so both lists are empty afterwards.
    diagtest::diagConsole().diag.clearMessages();
}

}  // namespace diagviewtest

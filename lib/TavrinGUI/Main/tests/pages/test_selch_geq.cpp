// The graphic EQ page and the selected-channel GEQ module on the real
// parameter tree: a band fader moved writes the tree and changes the curve,
// band focus follows gain changes of the bus shown only, the focused band
// scrolls into view, the knob state keeps its images, the panel's knob and
// Shift key, the overview's highlight, and the module's page options.
#include <QDir>
#include <QMouseEvent>
#include <QPainter>

#include <memory>

#include "ModelFramework/TempModelData.h"
#include "SelChFixture.h"
#include "TavrinGUI/Common/GeqFaderStrip.h"
#include "TavrinGUI/Common/Widget_GEQ.h"
#include "TavrinGUI/Common/Widget_SelChModuleGEQ.h"
#include "TavrinGUI/Main/View_SelChGEQ.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAScrollArea.h"

using namespace pagetest;
using TAVRIN::GeqFaderStrip;
using TAVRIN::View_SelChGEQ;
using TAVRIN::Widget_Slider;

namespace {

const char* const kGeqKnobAssign = "/ConsoleStatus/GUI:0/GEQ:0/KnobAssign:0";
const char* const kBandSelect = "/ConsoleStatus/GUI:0/GEQ:0/BandSelect:0";

QString gain(const char* bus, unsigned band)
{
    return QStringLiteral("/Mixing/%1/GEQ:0/Band:%2/Gain:0").arg(QLatin1String(bus)).arg(band);
}

UIWidgets::PanelId panel(unsigned kind)
{
    return UIWidgets::PanelId(0, 0, kind, 0, 0);
}

class SelChGEQ : public SelChFixture {
protected:
    static void SetUpTestSuite()
    {
        SelChFixture::SetUpTestSuite();
        static bool registered = false;
        if (!registered) {
            registered = true;
            (void)guitest::Gui::get().hub.addViewHolder(new UIWidgets::DefaultViewHolder<View_SelChGEQ>(
                &guitest::Gui::get().hub, "LayerMain", "View_SelChGEQ", false));
        }
    }
    void SetUp() override
    {
        SelChFixture::SetUp();
        for (const char* bus : {"Mix:0", "Mix:1"}) {
            for (unsigned band : {2u, 3u, 5u, 20u, 29u, 30u}) {
                saved.emplace_back(gain(bus, band), gui.get(gain(bus, band)));
                (void)gui.set(gain(bus, band), JVariant(0));
            }
        }
        for (const char* address : {kGeqKnobAssign, kBandSelect, "/Mixing/Mix:0/GEQ:0/On:0"}) {
            saved.emplace_back(QLatin1String(address), gui.get(QLatin1String(address)));
        }
        (void)gui.setUInt(kGeqKnobAssign, 0);
        (void)gui.setUInt(QStringLiteral("/Mixing/Mix:0/GEQ:0/On:0"), 1);
        gui.notify();
    }
    void TearDown() override
    {
        SelChFixture::TearDown();
        for (const auto& s : saved) {
            (void)gui.set(s.first, s.second);
        }
        gui.notify();
    }
    View_SelChGEQ* openPage()
    {
        select(ch(TavrinChInfo::CHCAT_AUX, 0));
        View_SelChGEQ* page = open<View_SelChGEQ>("View_SelChGEQ");
        EXPECT_NE(nullptr, page);
        if (page != nullptr) {
            (void)page->eventRefresh();
        }
        gui.notify();
        return page;
    }
    // Writes a value as the given control would (its setter code).
    void write(UIWidgets::PAWidget& any, const QString& address, int value, unsigned char factor)
    {
        {
            ModelFramework::TempModelData md;
            ASSERT_EQ(0u, any.modelData(md, address));
            ASSERT_TRUE(md.isValid());
            EXPECT_EQ(0u, md.setValue(JVariant(value), factor) & 0x80000000u);
        }
        gui.notify();
    }
    // The selected-channel page on AUX 1 and its GEQ module.
    TAVRIN::Widget_SelChModuleGEQ* openModule()
    {
        select(ch(TavrinChInfo::CHCAT_AUX, 0));
        view = open<TAVRIN::View_SelChView>("View_SelChView", {{QStringLiteral("_Reason"), QStringLiteral("Bookmark")}});
        EXPECT_NE(nullptr, view);
        gui.notify();
        return view != nullptr ? view->findChild<TAVRIN::Widget_SelChModuleGEQ*>() : nullptr;
    }
    static int scrollTarget(UIWidgets::PAScrollArea& scroll)
    {
        return scroll.isAnimating() ? scroll.animation().endValue().toInt() : scroll.offsetValue();
    }

    std::vector<std::pair<QString, JVariant>> saved;
    TAVRIN::View_SelChView* view = nullptr;
};

TEST_F(SelChGEQ, MovingABandFaderWritesTheTreeAndChangesTheCurve)
{
    View_SelChGEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    GeqFaderStrip* strip = page->geq().strip();
    ASSERT_NE(nullptr, strip);
    EXPECT_TRUE(page->geq().isVisibleTo(page));
    EXPECT_EQ(QStringList(), unresolvedShown(*page));
    // Offset 0 shows bands 0 to 8: "20", "40" and "80" lit, "160" up grey.
    QMap<unsigned, QColor> colours;
    for (auto* label : page->findChild<QWidget*>(QStringLiteral("OverviewBase"))->findChildren<UIWidgets::PALabel*>()) {
        colours[label->tag()] = label->titleColor();
    }
    EXPECT_EQ(QColor(Qt::white), colours.value(3));
    EXPECT_EQ(QColor(Qt::darkGray), colours.value(4));
    (void)page->grab();
    const std::vector<double> flat = strip->graphData().sum();
    ASSERT_FALSE(flat.empty());
    EXPECT_NEAR(0.0, flat[flat.size() / 4], 1e-6);

    Widget_Slider* fader = strip->fader(3);
    ASSERT_NE(nullptr, fader);
    fader->setFocus();
    UIWidgets::HUIEncoderEvent turn(panel(8), 4, 1, false);
    bool consumed = true;
    strip->encoderEventSlider(*fader, turn, consumed);
    gui.notify();
    const int raised = gui.get(gain("Mix:0", 3)).toInt32();
    EXPECT_GT(raised, 0);
    EXPECT_EQ(3u, gui.getUInt(kBandSelect));
    (void)strip->refreshGraphCache();
    (void)page->grab();
    EXPECT_FALSE(strip->isDirty());
    const unsigned at40 = strip->graphData().getIndexFromHz(40.0f);
    EXPECT_GT(strip->graphData().sum()[at40], 0.1);
    EXPECT_NE(flat, strip->graphData().sum());
    const QImage picture = page->grab().toImage();
    EXPECT_TRUE(picture.save(QDir::temp().filePath(QStringLiteral("zq_selch_geq_band_raised.png"))));
}

// A flat GEQ draws the module's overview shape as one line along the
// centre (y 12.5 of 25): no second row, no fill. Columns right of the
// highlight, where no band point is drawn.
TEST_F(SelChGEQ, AFlatModuleOverviewDrawsOneLineAlongTheCentre)
{
    auto* module = openModule();
    ASSERT_NE(nullptr, module);
    GeqFaderStrip* strip = module->strip();
    ASSERT_NE(nullptr, strip);
    ASSERT_NE(nullptr, strip->overview());
    ASSERT_EQ(25, strip->overview()->height());
    QImage shape(strip->overview()->size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter painter(&shape);
        ASSERT_EQ(0u, strip->drawGraph(painter));
    }
    for (double dB : strip->graphData().sum()) {
        ASSERT_NEAR(0.0, dB, 1e-6);
    }
    const int from = strip->highlightRect().right() + 5;
    const int to = shape.width() - 40;
    ASSERT_LT(from, to);
    int stray = 0;
    int line = 0;
    for (int x = from; x < to; ++x) {
        for (int y = 0; y < shape.height(); ++y) {
            const int alpha = qAlpha(shape.pixel(x, y));
            if (y == 12) {
                line += alpha == 255 ? 1 : 0;
            } else {
                stray += alpha != 0 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(to - from, line);
    EXPECT_EQ(0, stray);
}

TEST_F(SelChGEQ, AnotherBusChangeLeavesTheShownBusFocusAndScroll)
{
    View_SelChGEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    GeqFaderStrip* strip = page->geq().strip();
    UIWidgets::PAScrollArea* scroll = strip->scroll();
    scroll->setOffsetValue(0);
    strip->fader(2)->setFocus();
    ASSERT_EQ(strip->fader(2), strip->focusedSlider());
    // Panel strip 3 moves band 20 of AUX 2 (index 1): nothing moves here.
    write(*page, gain("Mix:1", 20), 300, 97 + 3);
    EXPECT_EQ(strip->fader(2), strip->focusedSlider());
    EXPECT_EQ(0, scrollTarget(*scroll));
    write(*page, gain("Mix:1", 20), 0, 36);
    EXPECT_EQ(0, scrollTarget(*scroll));
    // The same on the bus shown focuses band 20 and brings it into view.
    write(*page, gain("Mix:0", 20), 300, 97 + 3);
    EXPECT_EQ(strip->fader(20), strip->focusedSlider());
    const int target = scrollTarget(*scroll);
    EXPECT_GT(target, 0);
    unsigned first = 0, last = 0;
    TAVRIN::GeqOverviewRules::displayRange(target, false, first, last);
    EXPECT_LE(first, 20u);
    EXPECT_GE(last, 20u);
    // A strip code past the model's faders (ZQ8: 32) changes no focus.
    strip->fader(2)->setFocus();
    write(*page, gain("Mix:0", 29), 300, 97 + 40);
    EXPECT_EQ(strip->fader(2), strip->focusedSlider());
}

TEST_F(SelChGEQ, BandSelectFocusesAndScrollsTheBand)
{
    View_SelChGEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    GeqFaderStrip* strip = page->geq().strip();
    strip->scroll()->setOffsetValue(0);
    (void)gui.setUInt(kBandSelect, 20);
    gui.notify();
    EXPECT_EQ(strip->fader(20), strip->focusedSlider());
    // Cut at the right: the band lands fifth, the strip stays on page 0.
    EXPECT_EQ((((16 + 63 * 20 + 15) / 63) - 4) * 63 + 31, scrollTarget(*strip->scroll()));
}

TEST_F(SelChGEQ, TheKnobStateKeepsItsImagePath)
{
    View_SelChGEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    GeqFaderStrip* strip = page->geq().strip();
    // Focus goes round every band; each knob must still name its image
    // (a path pointing into a list that grew would read garbage here).
    for (unsigned band = 0; band < 31; ++band) {
        strip->fader(band)->setFocus();
        QCoreApplication::processEvents();
    }
    for (unsigned band = 0; band < 31; ++band) {
        const Widget_Slider* fader = strip->fader(band);
        const char* expected = band == 30 ? ":/GEQ/GEQ_knob_selected" : ":/GEQ/GEQ_knob";
        ASSERT_NE(nullptr, fader->knobState().background) << band;
        EXPECT_STREQ(expected, fader->knobState().background) << band;
    }
    // A path handed over from a list that then grows (and moves its
    // strings) stays the slider's own.
    Widget_Slider* fader = strip->fader(4);
    {
        std::vector<std::string> paths = {":/GEQ/GEQ_knob_selected"};
        fader->setStateKnob(12, "black", nullptr, nullptr, UIWidgets::PaintStateInfo::Image, paths[0].c_str(),
                            paths[0].c_str());
        for (int i = 0; i < 64; ++i) {
            paths.push_back(std::string(40, 'x'));
        }
        paths[0].assign(64, 'y');
    }
    EXPECT_STREQ(":/GEQ/GEQ_knob_selected", fader->knobState().background);
    EXPECT_STREQ(":/GEQ/GEQ_knob_selected", fader->knobState().backgroundHandled);
    EXPECT_EQ(nullptr, fader->knobState().image);
    // Set again from its own copies.
    const UIWidgets::PaintStateInfo own = fader->knobState();
    fader->setStateKnob(12, "black", own.image, own.imageHandled, own.imageType, own.background, own.backgroundHandled);
    EXPECT_STREQ(":/GEQ/GEQ_knob_selected", fader->knobState().background);
}

TEST_F(SelChGEQ, ShiftAndKnobWorkOnTheFocusedBand)
{
    View_SelChGEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    GeqFaderStrip* strip = page->geq().strip();
    strip->fader(5)->setFocus();
    // A short Shift press toggles the knob to band selection.
    UIWidgets::HUIButtonEvent shiftDown(panel(7), UIWidgets::HUIButtonEvent::ButtonPress);
    UIWidgets::HUIButtonEvent shiftUp(panel(7), UIWidgets::HUIButtonEvent::ButtonRelease);
    EXPECT_TRUE(page->panelButtonPress(&shiftDown));
    EXPECT_TRUE(page->panelButtonRelease(&shiftUp));
    gui.notify();
    EXPECT_EQ(1u, gui.getUInt(kGeqKnobAssign));
    EXPECT_EQ(1u, strip->knobAssign());
    // Turns now move the focus: +3 from 29 ends at 30.
    strip->fader(29)->setFocus();
    bool consumed = true;
    UIWidgets::HUIEncoderEvent plus3(panel(8), 3, 1, false);
    strip->encoderEventSlider(*strip->fader(29), plus3, consumed);
    EXPECT_EQ(strip->fader(30), strip->focusedSlider());
    // Push and turn before the release: no toggle; push alone: toggle.
    UIWidgets::HUIButtonEvent push(panel(8), UIWidgets::HUIButtonEvent::ButtonPress);
    UIWidgets::HUIButtonEvent lift(panel(8), UIWidgets::HUIButtonEvent::ButtonRelease);
    UIWidgets::HUIEncoderEvent minus1(panel(8), -1, 0, true);
    strip->panelButtonEventSlider(*strip->fader(30), push, consumed);
    strip->encoderEventSlider(*strip->fader(30), minus1, consumed);
    strip->panelButtonEventSlider(*strip->fader(29), lift, consumed);
    gui.notify();
    EXPECT_EQ(1u, gui.getUInt(kGeqKnobAssign));
    EXPECT_EQ(strip->fader(29), strip->focusedSlider());
    strip->panelButtonEventSlider(*strip->fader(29), push, consumed);
    strip->panelButtonEventSlider(*strip->fader(29), lift, consumed);
    gui.notify();
    EXPECT_EQ(0u, gui.getUInt(kGeqKnobAssign));
    // Shift held resets the focused band and its release toggles nothing.
    (void)gui.set(gain("Mix:0", 29), JVariant(600));
    gui.notify();
    EXPECT_TRUE(page->panelButtonPress(&shiftDown));
    ASSERT_EQ(strip->fader(29), strip->shiftSlider());
    strip->panelShiftHolded();
    EXPECT_TRUE(page->panelButtonRelease(&shiftUp));
    gui.notify();
    EXPECT_EQ(0, gui.get(gain("Mix:0", 29)).toInt32());
    EXPECT_EQ(0u, gui.getUInt(kGeqKnobAssign));
}

TEST_F(SelChGEQ, OverviewPressesMoveTheHighlightAndTheStrip)
{
    View_SelChGEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    GeqFaderStrip* strip = page->geq().strip();
    QWidget* overview = strip->overview();
    auto press = [&](QEvent::Type type, int x) {
        QMouseEvent event(type, QPointF(x, 20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(overview, &event);
    };
    press(QEvent::MouseButtonPress, 570);
    press(QEvent::MouseButtonRelease, 570);
    EXPECT_EQ(414, strip->highlightRect().left());
    EXPECT_EQ(1449, strip->scroll()->offsetValue());
    press(QEvent::MouseButtonPress, 3);
    press(QEvent::MouseButtonRelease, 3);
    EXPECT_EQ(0, strip->highlightRect().left());
    EXPECT_EQ(0, strip->scroll()->offsetValue());
    // A drag starts past 10 pixels.
    press(QEvent::MouseButtonPress, 50);
    press(QEvent::MouseMove, 60);
    EXPECT_FALSE(strip->isDragging());
    press(QEvent::MouseMove, 61);
    EXPECT_TRUE(strip->isDragging());
    press(QEvent::MouseButtonRelease, 61);
    EXPECT_EQ(11, strip->highlightRect().left());
    EXPECT_FALSE(strip->isDragging());
}

// A tap beside the highlight only jumps it: the finger's jitter that
// follows starts no drag from a press of an earlier touch, nor does a move
// after the release. The page and the module share the strip.
TEST_F(SelChGEQ, ATapOnTheOverviewDragsOnlyFromAPressOnTheHighlight)
{
    auto check = [](GeqFaderStrip& strip) {
        QWidget* overview = strip.overview();
        auto send = [&](QEvent::Type type, int x) {
            QMouseEvent event(type, QPointF(x, 20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(overview, &event);
        };
        const int width = overview->width();
        const int half = strip.highlightRect().width() / 2;
        send(QEvent::MouseButtonPress, 1);
        send(QEvent::MouseButtonRelease, 1);
        ASSERT_EQ(0, strip.highlightRect().left());
        // A touch on the highlight, lifted without moving.
        send(QEvent::MouseButtonPress, 10);
        send(QEvent::MouseButtonRelease, 10);
        EXPECT_EQ(0, strip.highlightRect().left());
        // A tap elsewhere and its 2-pixel jitter.
        // (The strip's scroll puts the highlight back on its own grid.)
        const int tap = width * 2 / 3;
        send(QEvent::MouseButtonPress, tap);
        const int left = strip.highlightRect().left();
        ASSERT_NEAR(tap - half, left, 1);
        const int offset = strip.scroll()->offsetValue();
        send(QEvent::MouseMove, tap + 2);
        EXPECT_FALSE(strip.isDragging());
        EXPECT_EQ(left, strip.highlightRect().left());
        EXPECT_EQ(offset, strip.scroll()->offsetValue());
        send(QEvent::MouseButtonRelease, tap + 2);
        send(QEvent::MouseMove, 1);
        EXPECT_FALSE(strip.isDragging());
        EXPECT_EQ(left, strip.highlightRect().left());
        EXPECT_EQ(offset, strip.scroll()->offsetValue());
        // A press on the highlight still drags past 10 pixels.
        send(QEvent::MouseButtonPress, left + 5);
        send(QEvent::MouseMove, left + 15);
        EXPECT_FALSE(strip.isDragging());
        send(QEvent::MouseMove, left + 16);
        EXPECT_TRUE(strip.isDragging());
        EXPECT_EQ(left + 11, strip.highlightRect().left());
        EXPECT_LT(offset, strip.scroll()->offsetValue());
        send(QEvent::MouseButtonRelease, left + 16);
        EXPECT_FALSE(strip.isDragging());
    };
    View_SelChGEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    {
        SCOPED_TRACE("page");
        check(*page->geq().strip());
    }
    auto* module = openModule();
    ASSERT_NE(nullptr, module);
    ASSERT_NE(nullptr, module->strip());
    SCOPED_TRACE("module");
    check(*module->strip());
}

TEST_F(SelChGEQ, ModuleShowsTheBusAndOpensThePageWhereItWas)
{
    auto* module = openModule();
    ASSERT_NE(nullptr, module);
    EXPECT_TRUE(module->isVisibleTo(view));
    EXPECT_EQ(QStringList(), unresolvedShown(*view));
    GeqFaderStrip* strip = module->strip();
    ASSERT_NE(nullptr, strip);
    EXPECT_EQ(31, strip->gainWidgets().size());
    // A band change from a panel strip focuses the band in the module too.
    write(*module, gain("Mix:0", 20), 300, 97 + 5);
    EXPECT_EQ(strip->fader(20), strip->focusedSlider());
    write(*module, gain("Mix:1", 2), 300, 97 + 5);
    EXPECT_EQ(strip->fader(20), strip->focusedSlider());
    const QImage picture = view->grab().toImage();
    EXPECT_TRUE(picture.save(QDir::temp().filePath(QStringLiteral("zq_selch_view_geq_module.png"))));
    ASSERT_TRUE(guitest::waitFor([&] { return !strip->scroll()->isAnimating(); }));
    gui.hub.opened.clear();
    (void)module->openView();
    QCoreApplication::processEvents();
    EXPECT_TRUE(module->keepsTargetOnHide());
    const QMap<QString, QVariant>& options = module->openViewOption();
    EXPECT_EQ(20u, options.value(QStringLiteral("_FocusBand")).toUInt());
    EXPECT_TRUE(options.contains(QStringLiteral("_FaderPage")));
    unsigned first = 0, last = 0;
    EXPECT_EQ(0u, strip->getFaderDisplayRange(first, last, false));
    EXPECT_EQ(first, options.value(QStringLiteral("_StartBand")).toUInt());
    EXPECT_EQ(last, options.value(QStringLiteral("_EndBand")).toUInt());
    EXPECT_TRUE(opened("View_SelChGEQ"));
}

// Made before it has a channel, the module binds none of its bands, in
// particular not those of a selected channel without a GEQ.
TEST_F(SelChGEQ, ModuleWithoutAChannelBindsNoBandOfTheSelectedChannel)
{
    select(ch(TavrinChInfo::CHCAT_INPUT, 0));
    auto* view = open<TAVRIN::View_SelChView>("View_SelChView", {{QStringLiteral("_Reason"), QStringLiteral("Bookmark")}});
    ASSERT_NE(nullptr, view);
    gui.notify();
    std::unique_ptr<TAVRIN::Widget_SelChModuleGEQ> module(new TAVRIN::Widget_SelChModuleGEQ(view));
    const QList<Widget_Slider*> sliders = module->findChildren<Widget_Slider*>();
    ASSERT_EQ(31, sliders.size());
    for (const Widget_Slider* slider : sliders) {
        ASSERT_GT(slider->bindingCount(), 0u);
        EXPECT_FALSE(slider->binding(0).resolvedAddress().startsWith(QLatin1String("/Mixing/")))
            << slider->binding(0).resolvedAddress().toStdString();
        EXPECT_EQ(nullptr, slider->modelData(0));
    }
}

TEST_F(SelChGEQ, MenuCoveringViewsAndClosing)
{
    View_SelChGEQ* page = openPage();
    ASSERT_NE(nullptr, page);
    auto enabled = [&](int index) { return page->getContextMenu()->getItem(index)->isEnable(); };
    EXPECT_TRUE(enabled(0));
    EXPECT_FALSE(enabled(1));
    EXPECT_FALSE(enabled(2));
    page->menuCopy();
    EXPECT_EQ("WMID_MENU_COPY", lastWarning().first);
    EXPECT_EQ("GEQ Parameters Copied", lastWarning().second);
    EXPECT_TRUE(enabled(1));
    // A cut shortcut does nothing.
    const size_t raised = warnings.raised.size();
    (void)page->eventNotification({{"_NotificationType", "_MenuCommand"}, {"_CommandType", "_Cut"}});
    EXPECT_EQ(raised, warnings.raised.size());

    // Covering views: the page is upper again once all have closed; views
    // of other layers do not count.
    auto changed = [&](const char* layer, const char* view, const char* openClose) {
        (void)page->eventNotification({{"_NotificationType", "_PageChanged"},
                                       {"_LayerName", layer},
                                       {"_ViewName", view},
                                       {"_OpenClose", openClose}});
    };
    EXPECT_TRUE(page->geq().isUpper());
    changed("LayerPopup", "View_Other", "_Opened");
    EXPECT_TRUE(page->geq().isUpper());
    changed("LayerLibrary", "View_Library", "_Opened");
    changed("LayerConfirmation", "View_Confirm", "_Opened");
    EXPECT_FALSE(page->geq().isUpper());
    EXPECT_EQ(2, page->coveringViews().size());
    changed("LayerLibrary", "View_Library", "_Closed");
    EXPECT_FALSE(page->geq().isUpper());
    changed("LayerConfirmation", "View_Confirm", "_Closed");
    EXPECT_TRUE(page->geq().isUpper());

    // Closing starts the 50 ms delay that ends GEQ on fader; opening stops it.
    EXPECT_EQ(0, page->delayTimer());
    (void)page->eventClose();
    EXPECT_FALSE(page->isOpened());
    EXPECT_NE(0, page->delayTimer());
    (void)page->eventOpen(page->geometry(), {});
    EXPECT_EQ(0, page->delayTimer());
    QString title;
    EXPECT_EQ(0u, page->getBookmarkTitle(title));
    EXPECT_EQ(QStringLiteral("GEQ"), title);
    QMap<QString, QVariant> bookmark;
    (void)page->getBookmarkOptions(bookmark);
    EXPECT_TRUE(bookmark.contains(QStringLiteral("_GEQOnFader")));
}

TEST_F(SelChGEQ, OnTheConsoleTheFadersCarryTheShownBus)
{
    guitest::ApplicationType console("FIRMWARE");
    const QString onFader = QStringLiteral("/ConsoleSetup/Common:0/GEQOnFader:0/On:0");
    const QString target = QStringLiteral("/ConsoleStatus/Common:0/GEQOnFader:0/TargetGEQ:0");
    const QString sendsOnFader = QStringLiteral("/ConsoleSetup/Common:0/SendsOnFader:0/TargetBus:0");
    saved.emplace_back(onFader, gui.get(onFader));
    saved.emplace_back(target, gui.get(target));
    saved.emplace_back(sendsOnFader, gui.get(sendsOnFader));
    (void)gui.setUInt(sendsOnFader, 0);
    select(ch(TavrinChInfo::CHCAT_AUX, 1));
    View_SelChGEQ* page = open<View_SelChGEQ>("View_SelChGEQ", {{QStringLiteral("_GEQOnFader"), true}});
    ASSERT_NE(nullptr, page);
    (void)page->eventRefresh();
    gui.notify();
    EXPECT_EQ(1u, gui.getUInt(onFader));
    EXPECT_EQ(2u, gui.getUInt(target));  // AUX index 1
    EXPECT_TRUE(page->geq().findChild<QWidget*>(QStringLiteral("FaderAssign"))->isVisibleTo(page));
    // The bar under the overview paints without a missing image.
    UIWidgets::StyleCollection::getInstance().clearMissingImages();
    (void)page->grab();
    EXPECT_EQ(QStringList(), UIWidgets::StyleCollection::getInstance().missingImages());
    // Sends on fader taking the faders ends GEQ on fader.
    (void)gui.setUInt(sendsOnFader, 3);
    gui.notify();
    EXPECT_EQ(0u, gui.getUInt(onFader));
    EXPECT_EQ(0u, gui.getUInt(target));
    (void)gui.setUInt(sendsOnFader, 0);
    gui.notify();
    // Closing ends it 50 ms later; opening again within them keeps it.
    EXPECT_EQ(0u, page->geq().setGEQOnFader(true));
    gui.notify();
    EXPECT_EQ(2u, gui.getUInt(target));
    (void)page->eventClose();
    (void)page->eventOpen(page->geometry(), {{QStringLiteral("_GEQOnFader"), true}});
    EXPECT_EQ(0, page->delayTimer());  // nothing left to end it
    gui.notify();
    EXPECT_EQ(1u, gui.getUInt(onFader));
    (void)page->eventClose();
    ASSERT_TRUE(guitest::waitFor([&] { return page->delayTimer() == 0; }));
    gui.notify();
    EXPECT_EQ(0u, gui.getUInt(onFader));
    EXPECT_EQ(0u, gui.getUInt(target));
}

}  // namespace

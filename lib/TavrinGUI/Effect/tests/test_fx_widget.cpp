// The effect editor widget on the effect page: page buttons and pages, the
// bypass background, tempo text, note icons, the delay-time keypad.
#include "EffectTestSupport.h"

#include <QApplication>

#include "TavrinGUI/Widget_FocusableLabel.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "UI/GUIWidget/PASlider2.h"

using namespace fxtest;
using TAVRIN::EffectType;
using TAVRIN::View_SelChFx;
using TAVRIN::Widget_Fx;
using viewtest::ch;

namespace {

// Each test gets its editor from show(), which returns null if the page does not open or the type
// does not appear in time. A returned widget is good until the next type change, so tests that go
// through several types call show() again for each.
class FxWidget : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    void TearDown() override
    {
        (void)c.set(kRights, JVariant(static_cast<unsigned short>(0x1FF)));
        c.reset();
    }
    // The FX1 page of input 1 showing a type.
    Widget_Fx* show(const char* type)
    {
        // The type is written before the page opens. The wait then compares numbers, since the
        // widget reports its type as an enum and not as a name.
        setPlugin("FX:0", type);
        page = openFxPage(0);
        if (page == nullptr) {
            return nullptr;
        }
        const int wanted = EffectType::getEffectType(type);
        return waitFor([&] { return page->widgetFx() != nullptr && page->widgetFx()->effectType() == wanted; })
                   ? page->widgetFx()
                   : nullptr;
    }
    const char* const kRights = "/Security/UserAccount:0/ZQ:0/UserLevel:0/FxRtnChannel:0/Target:0";
    Console& c = console();
    View_SelChFx* page = nullptr;
};

TEST_F(FxWidget, PageButtonsByPageCount)
{
    // The buttons are 56 pixels wide, touch each other and are centred on x = 248, so the first
    // one starts at 248 - 28 * count: 192 for two, 164 for three and 80 for six.
    const struct {
        const char* type;
        std::vector<int> lefts;
        QStringList labels;
    } cases[] = {{"ReverbHall", {192, 248}, {"1", "2"}},
                 {"EarlyRef", {164, 220, 276}, {"1", "2", "3"}},
                 {"SingleDelay", {192, 248}, {"L", "R"}},
                 {"MultiBandComp", {80, 136, 192, 248, 304, 360}, {"1", "2", "3", "4", "5", "6"}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        Widget_Fx* fx = show(k.type);
        ASSERT_NE(nullptr, fx);
        ASSERT_EQ(int(k.lefts.size()), fx->jumpButtons().size());
        for (int i = 0; i < fx->jumpButtons().size(); ++i) {
            UIWidgets::PAButton* b = fx->jumpButtons()[i];
            EXPECT_EQ(QRect(k.lefts[i], 371, 56, 42), b->geometry());
            EXPECT_EQ(k.labels[i], b->objectName());
            // On a new widget the first button is the pressed one, matching page 0.
            EXPECT_EQ(i == 0 ? 1 : 0, b->currentState());
        }
    }
}

TEST_F(FxWidget, PagesFollowTheContentOffset)
{
    Widget_Fx* fx = show("MultiBandComp");
    ASSERT_NE(nullptr, fx);
    UIWidgets::PAScrollArea* area = fx->findChild<UIWidgets::PAScrollArea*>("BASE_MAIN_CONTENT");
    ASSERT_NE(nullptr, area);
    // The current page is the nearest one, not the one at the left edge: 749 is closer to 500 and
    // gives page 1, while 750, halfway between 500 and 1000, already gives page 2.
    area->setOffsetValue(749);
    EXPECT_EQ(1u, fx->getCurrentPage());
    area->setOffsetValue(750);
    EXPECT_EQ(2u, fx->getCurrentPage());
    EXPECT_EQ(0u, fx->setPage(3));
    // Pages count from 0 and are 500 pixels wide, so page 3 starts at 1500. Its right end, 2000,
    // belongs to the next page, which is why x = 1999 is inside and 2000 is not.
    EXPECT_EQ(1500, area->offsetValue());
    EXPECT_EQ(1500, fx->currentTabAreaLeft());
    EXPECT_EQ(2000, fx->currentTabAreaRight());
    EXPECT_TRUE(fx->containsOfCurrentTab(QPoint(1999, 0)));
    EXPECT_FALSE(fx->containsOfCurrentTab(QPoint(2000, 0)));

    // A page button moves the focus to the new page's top-left slider when
    // the focus was inside the widget.
    (void)fx->setPage(0);
    // The focus has to be inside the widget before the button is released, because only then does
    // the jump move it along.
    ASSERT_EQ(0u, fx->setFocusToSliderInLeftTopOnTab());
    ASSERT_TRUE(fx->hasFocusWithChildren());
    fx->releaseJumpButton(fx->jumpButtons()[2]);
    EXPECT_EQ(1000, area->offsetValue());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(nullptr, focus);
    EXPECT_NE(nullptr, qobject_cast<UIWidgets::PASlider2*>(focus));
    EXPECT_EQ(0u, fx->getCurrentPage() - 2);
    for (int i = 0; i < fx->jumpButtons().size(); ++i) {
        EXPECT_EQ(i == 2 ? 1 : 0, fx->jumpButtons()[i]->currentState());
    }
    // x() counts from the slider's parent and not from the visible part, so a slider of page 2
    // lies between 1000 and 1499 after scrolling too.
    EXPECT_GE(focus->x(), 1000);
    EXPECT_LT(focus->x(), 1500);
}

TEST_F(FxWidget, BypassSwitchesTheFamilyBackground)
{
    Widget_Fx* fx = show("Chorus");
    ASSERT_NE(nullptr, fx);
    UIWidgets::PABase* background = fx->findChild<UIWidgets::PABase*>("BackGround");
    ASSERT_NE(nullptr, background);
    // Starts from a written 0 rather than from whatever the slot held, so that the change to 1 is
    // a real one.
    ASSERT_EQ(0u, c.set("/FX/FX:0/Bypass:0", JVariant(static_cast<unsigned char>(0))));
    c.settle();
    EXPECT_STREQ(":/FX/FX_bg_mod_on", background->state().info.background);
    ASSERT_EQ(0u, c.set("/FX/FX:0/Bypass:0", JVariant(static_cast<unsigned char>(1))));
    ASSERT_TRUE(waitFor([&] {
        // The QString makes this a comparison of text; two plain char pointers would be compared
        // by address.
        return QString(background->state().info.background) == ":/FX/FX_bg_mod_off";
    }));
    ASSERT_EQ(0u, c.set("/FX/FX:0/Bypass:0", JVariant(static_cast<unsigned char>(0))));
}

TEST_F(FxWidget, TempoAndNoteTexts)
{
    EXPECT_EQ(QString("120"), Widget_Fx::bpmText(500));
    // 60000 / 333 is 180.18 and the text has no decimals.
    EXPECT_EQ(QString("180"), Widget_Fx::bpmText(333));
    EXPECT_EQ(QString("30"), Widget_Fx::bpmText(2000));
    EXPECT_EQ(QString(), Widget_Fx::bpmText(0));
    EXPECT_STREQ(":/FX/FX_icon_note_quarter", Widget_Fx::noteIcon(9));
    EXPECT_STREQ(":/FX/FX_icon_note_dashedline", Widget_Fx::noteIcon(0));
    // 15 and -1 are the first values outside the range on either side.
    EXPECT_EQ(nullptr, Widget_Fx::noteIcon(15));
    EXPECT_EQ(nullptr, Widget_Fx::noteIcon(-1));
    for (int type = 0; type < 20; ++type) {
        // Of the 20 types, 7 to 19 follow the tempo, except 9 and 17.
        EXPECT_EQ(type >= 7 && type != 9 && type != 17, Widget_Fx::isTempoType(type)) << type;
    }
    // The note boxes of a tempo type are bound to its note parameter.
    Widget_Fx* fx = show("StereoDelay");
    ASSERT_NE(nullptr, fx);
    UIWidgets::PABase* note = fx->findChild<UIWidgets::PABase*>("StereoDelay_NoteL");
    ASSERT_NE(nullptr, note);
    // A model behind index 0 shows that the note box was bound when the editor was built.
    EXPECT_NE(nullptr, note->modelData(0));
}

TEST_F(FxWidget, DelayTimeLabelsOpenTheKeypad)
{
    Widget_Fx* fx = show("SingleDelay");
    ASSERT_NE(nullptr, fx);
    EXPECT_EQ(nullptr, fx->findChild<UIWidgets::PABase*>("BaseDelayRMeter"));
    // The address names the side and the unit travels apart from it: the meter and feet labels of
    // the right side both hand over $DelayR.
    const struct {
        const char* label;
        const char* unit;
        const char* address;
    } cases[] = {{"FLabelDelayRMeter", "meter", "$DelayR"},
                 {"FLabelDelayLMS", "ms", "$DelayL"},
                 {"FLabelDelayLFrame", "frame", "$DelayL"},
                 {"FLabelDelayRFeet", "feet", "$DelayR"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.label);
        TAVRIN::Widget_FocusableLabel* label = fx->findChild<TAVRIN::Widget_FocusableLabel*>(k.label);
        ASSERT_NE(nullptr, label);
        EXPECT_NE(nullptr, label->modelData(0));
        // Without this the wait below would be satisfied by the request of the round before.
        c.hub.requests.clear();
        fx->releasedDelayTime(label);
        // The request is posted and not made inside the call, so it has to be awaited.
        ASSERT_TRUE(waitFor([&] { return c.hub.lastRequest("View_KeyboardDelayTime") != nullptr; }));
        const viewtest::Request* request = c.hub.lastRequest("View_KeyboardDelayTime");
        EXPECT_EQ(QString("DelayTime"), request->options.value("_Title").toString());
        EXPECT_EQ(QString(k.unit), request->options.value("_Unit").toString());
        EXPECT_EQ(QString(k.address), request->options.value("_MMSAddress").toString());
        EXPECT_EQ(EffectType::KindFx1, request->options.value("_FX_KIND").value<EffectType::KindEnum>());
        EXPECT_TRUE(request->posted);
        // Closes the keypad so that the next label starts with the layer free.
        c.close("LayerIncoming");
    }
    // Without the effect right: a message and no keypad.
    ASSERT_EQ(0u, c.set(kRights, JVariant(static_cast<unsigned short>(0x1F7))));
    c.hub.requests.clear();
    c.warnings.clear();
    fx->releasedDelayTime(fx->findChild<TAVRIN::Widget_FocusableLabel*>("FLabelDelayLMS"));
    // A keypad posted anyway would be in by the time the refusal is.
    ASSERT_TRUE(waitFor([&] { return !c.warnings.ids.isEmpty(); }));
    c.settle();
    EXPECT_EQ(nullptr, c.hub.lastRequest("View_KeyboardDelayTime"));
    EXPECT_EQ(QStringList({"WMID_PERMISSION_DENIED"}), c.warnings.ids);
}

}  // namespace

// Every widget of the editor that claims to paint its whole place opaquely
// leaves no hole in what the editor shows of it, for every type.
TEST_F(FxWidget, OpaqueWidgetsPaintTheirWholePlace)
{
    for (int type = 0; type < 20; ++type) {
        const QByteArray name = EffectType::getInternalEffectName(type).toLatin1();
        SCOPED_TRACE(name.constData());
        Widget_Fx* fx = show(name.constData());
        ASSERT_NE(nullptr, fx);
        QList<QWidget*> widgets = fx->findChildren<QWidget*>();
        // findChildren() returns the descendants only, so the editor itself is added.
        widgets.prepend(fx);
        for (QWidget* widget : widgets) {
            if (!widget->testAttribute(Qt::WA_OpaquePaintEvent) || (widget != fx && !widget->isVisibleTo(fx))) {
                continue;
            }
            // Cuts the widget's rectangle down to what its ancestors up to the editor let through,
            // in the widget's own coordinates. A child 3000 pixels wide at the left edge of a
            // 500-pixel parent is checked from x = 0 to 499 only.
            QRect seen = widget->rect();
            for (QWidget* at = widget; at != fx; at = at->parentWidget()) {
                seen &= QRect(widget->mapFrom(at->parentWidget(), QPoint(0, 0)), at->parentWidget()->size());
            }
            QImage picture(widget->size(), QImage::Format_ARGB32_Premultiplied);
            // Pixels the widget does not paint keep alpha 0 from this fill.
            picture.fill(Qt::transparent);
            // DrawChildren alone leaves out DrawWindowBackground, which is part of render()'s
            // default flags and would fill the holes being looked for.
            widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
            // A hole is a 2 x 2 square left unpainted: a rounded corner
            // leaves single pixels.
            const auto clear = [&](int x, int y) { return qAlpha(picture.pixel(x, y)) < 250; };
            int unpainted = 0;
            // Each step looks at the pixel and its neighbours to the left and above, so the loops
            // start one in to stay inside the visible part. A part only one pixel wide or high
            // holds no 2 x 2 square and counts 0.
            for (int y = seen.top() + 1; y <= seen.bottom(); ++y) {
                for (int x = seen.left() + 1; x <= seen.right(); ++x) {
                    unpainted += clear(x, y) && clear(x - 1, y) && clear(x, y - 1) && clear(x - 1, y - 1) ? 1 : 0;
                }
            }
            EXPECT_EQ(0, unpainted) << widget->metaObject()->className() << " "
                                    << widget->objectName().toStdString();
        }
    }
}

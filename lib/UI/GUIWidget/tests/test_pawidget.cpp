// Parameter-bound widget base over a real model core: resolving,
// re-resolving, releasing, local models, notifications and delegates.
#include <gtest/gtest.h>

#include <algorithm>

#include "GuiTestSupport.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "ModelFramework/TempModelData.h"
#include "UI/GUIWidget/PAWidget.h"

using UIWidgets::PAWidget;

namespace {

// Substitutes "#SEL_CH" with the channel it is told.
class ChannelWidget : public PAWidget {
public:
    explicit ChannelWidget(QWidget* parent = nullptr) : PAWidget(parent) {}
    // A parent is asked on behalf of the widgets below it, so a placeholder in a child's address
    // is filled in here. The address is edited in place.
    bool evaluateParameterAddress(const PAWidget&, QString& address) const override
    {
        address.replace(QStringLiteral("#SEL_CH"), QString::number(channel));
        return true;
    }
    // Read when an address is evaluated. Changing it does not move existing bindings until
    // refreshAddress() is called.
    int channel = 0;
};

class Recorder : public PAWidget {
public:
    explicit Recorder(QWidget* parent = nullptr) : PAWidget(parent) {}
    // Copies the value out as a number and does not call the base class, so the list holds just
    // the notifications that got as far as this method.
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override
    {
        changes.push_back({index, data.value(false, nullptr, nullptr).toInt32()});
        return 0;
    }
    struct Change {
        unsigned index;
        int value;
    };
    std::vector<Change> changes;
};

const char* kLevel = "InputChannel:1/Fader:0/Level:0";

} // namespace

class PAWidgetTest : public ::testing::Test {
protected:
    // Widgets are created in the test bodies, after this call has provided the application. As
    // locals they are also gone before the model they are bound to.
    void SetUp() override { guitest::app(); }
    guitest::Model model;
};

TEST_F(PAWidgetTest, CollectionsArriveLaterAndResolveTheWholeTree)
{
    PAWidget parent;
    PAWidget child(&parent);
    // Names may be set before there is a model. They are kept, and modelData() stays null until
    // the collections arrive.
    parent.setParameterName(kLevel, 0, false);
    child.setParameterName("InputChannel:2/Fader:0/On:0", 1, false);
    EXPECT_EQ(nullptr, parent.modelData(0));
    EXPECT_EQ(nullptr, child.modelData(1));
    // Set on the parent alone, yet the child's binding at index 1 resolves as well.
    EXPECT_EQ(0u, parent.setCollections(model.core.get(), &model.expressions));
    ASSERT_NE(nullptr, parent.modelData(0));
    ASSERT_NE(nullptr, child.modelData(1));
    EXPECT_EQ(&model.linear, parent.expression(0));
    // The On parameter has no expression of its own, unlike the level, and null is the normal
    // answer for that.
    EXPECT_EQ(nullptr, child.expression(1));
    EXPECT_EQ(-50, parent.modelValueInt(0));
    // A widget made later under a bound parent takes its collections.
    PAWidget late(&child);
    // The collections pass down more than one step: late sits under child, which got them from
    // parent.
    EXPECT_EQ(model.core.get(), late.modelDataCollection());
}

TEST_F(PAWidgetTest, HandlesAreReleasedOnceWhenBindingsGoOrGrow)
{
    {
        // The inner block ends the widget's life early, so that the cache can be checked after its
        // destructor has run.
        PAWidget w;
        (void)w.setCollections(model.core.get(), &model.expressions);
        w.setParameterName(kLevel, 0, false);
        ModelFramework::IModelData* first = w.modelData(0);
        ASSERT_NE(nullptr, first);
        // Growing the list moves bindings: the first handle stays the same one.
        w.setParameterName("Scale:0", 30, false);
        EXPECT_EQ(first, w.modelData(0));
        // Index 30 is the highest in use, so the list holds 31 bindings, 0 to 30, most of them
        // empty.
        EXPECT_EQ(31u, w.bindingCount());
        // One handle for the level and one for Scale. The empty bindings between them take none.
        EXPECT_EQ(2u, model.core->cacheSize());
        // Rebinding index 0 releases its old handle.
        w.setParameterName("InputChannel:3/Fader:0/Level:0", 0, false);
        // Still two, because channel 1's handle went when channel 3's came. A forgotten release
        // would make it three.
        EXPECT_EQ(2u, model.core->cacheSize());
    }
    // The destructor gives back what was still bound.
    EXPECT_EQ(0u, model.core->cacheSize());
}

TEST_F(PAWidgetTest, BindingIndexLimitsAndEmptyNames)
{
    PAWidget w;
    // A null string and an empty one differ: the null one is ignored, while the empty one below
    // counts as a name and grows the list to index + 1, that is 4.
    w.setParameterName(QString(), 2, false);
    EXPECT_EQ(0u, w.bindingCount());
    w.setParameterName(QString(""), 3, false);
    EXPECT_EQ(4u, w.bindingCount());
    // The highest index is 39. Index 40 is dropped without growing the list, and 39 brings it to
    // its full 40 bindings.
    w.setParameterName("x", 40, false);
    EXPECT_EQ(4u, w.bindingCount());
    w.setParameterName("x", 39, false);
    EXPECT_EQ(40u, w.bindingCount());
    // Reading past the end gives the shared null string, whereas setting an expression there
    // returns an error code.
    EXPECT_EQ(PAWidget::NullString, w.parameterName(40));
    EXPECT_EQ(UIWidgets::ERR_OUT_OF_RANGE, w.setExpression(nullptr, 40, false));
    // A list shorter than the bindings replaces just the entries it has. Index 39 keeps its "x".
    w.setParameterList(QStringList{"a"});
    EXPECT_EQ(QString("x"), w.parameterName(39));
    EXPECT_EQ(QString("a"), w.parameterName(0));
}

TEST_F(PAWidgetTest, AnEmptyNameUnbindsWhatWasBound)
{
    PAWidget w;
    (void)w.setCollections(model.core.get(), &model.expressions);
    w.setParameterName(kLevel, 0, false);
    ASSERT_NE(nullptr, w.modelData(0));
    // The slot stays, but its handle is released and its resolved address cleared, so the cache is
    // empty again.
    w.setParameterName(QString(""), 0, false);
    EXPECT_EQ(nullptr, w.modelData(0));
    EXPECT_TRUE(w.binding(0).resolvedAddress().isEmpty());
    EXPECT_EQ(0u, model.core->cacheSize());
    // Bound again afterwards like any other.
    w.setParameterName(kLevel, 0, false);
    EXPECT_NE(nullptr, w.modelData(0));
}

TEST_F(PAWidgetTest, PlaceholdersReResolveWhenTheContextMoves)
{
    ChannelWidget view;
    (void)view.setCollections(model.core.get(), &model.expressions);
    PAWidget fader(&view);
    // Resolves to InputChannel:0 at first, as the view starts on channel 0.
    fader.setParameterName("InputChannel:#SEL_CH/Fader:0/Level:0", 0, false);
    ModelFramework::IModelData* ch0 = fader.modelData(0);
    ASSERT_NE(nullptr, ch0);
    // Marks channel 0 with a value other than the default -50, so that the channel in use can be
    // told from the number read.
    ASSERT_EQ(0u, fader.setModelValue(JVariant(int(11)), 0));
    view.channel = 2;
    // Nothing moved yet: same handle.
    EXPECT_EQ(ch0, fader.modelData(0));
    // Called on the view, it resolves the fader below it again. Channel 2 was not written, so it
    // reads -50.
    EXPECT_EQ(0u, view.refreshAddress(true));
    ASSERT_NE(nullptr, fader.modelData(0));
    EXPECT_EQ(-50, fader.modelValueInt(0));
    view.channel = 0;
    (void)view.refreshAddress(false);
    // The 11 outlives the handle it was written through: the value belongs to the model, and a new
    // handle on channel 0 finds it.
    EXPECT_EQ(11, fader.modelValueInt(0));
    // Each move released the previous channel's handle, so one remains after two moves.
    EXPECT_EQ(1u, model.core->cacheSize());
}

TEST_F(PAWidgetTest, LocalAddressesUseTheNearestLocalModel)
{
    // Declared ahead of the widgets, so it outlives the bindings that point into it.
    guitest::Model local;
    PAWidget top;
    (void)top.setCollections(model.core.get(), &model.expressions);
    PAWidget middle(&top);
    PAWidget leaf(&middle);
    leaf.setParameterName("$Scale:0", 0, false);
    // The "$" asks for a local model. None is set above the leaf yet, and the binding stays empty
    // rather than falling back to the main model.
    EXPECT_EQ(nullptr, leaf.modelData(0));
    (void)middle.setLocalCollections(local.core.get(), nullptr);
    (void)leaf.refreshAddress(false);
    // refresh keeps the resolved text; a binding that never resolved is set again.
    leaf.setParameterList(leaf.parameterList());
    ASSERT_NE(nullptr, leaf.modelData(0));
    ASSERT_EQ(0u, leaf.setModelValue(JVariant(int(9)), 0));
    // Read by address, the "$" leads to the same local model as the binding does.
    EXPECT_EQ(9, leaf.modelValue(QString("$Scale:0")).toInt32());
    // The main model's own Scale is untouched by the write of 9.
    EXPECT_EQ(0, top.modelValue(QString("Scale:0")).toInt32());
    // Unknown addresses do not stop the program: a read gives an invalid value and a write a
    // failure code.
    EXPECT_FALSE(leaf.modelValue(QString("Nope:0")).isValid());
    EXPECT_EQ(0x80000000u, top.setModelValue(QString("Nope:0"), JVariant(int(1))));
}

TEST_F(PAWidgetTest, ValueAndNodeNotificationsReachVisibleWidgetsOnly)
{
    Recorder w;
    (void)w.setCollections(model.core.get(), &model.expressions);
    w.setParameterName("Scale:0", 0, false);
    // An address without indices names a node and not one value. It has no model data, but its
    // number address is kept, and a change of the level in channel 1 is reported through it.
    w.setParameterName("InputChannel/Fader/Level", 1, false);
    EXPECT_EQ(nullptr, w.modelData(1));
    ASSERT_FALSE(w.binding(1).numAddress().empty());
    // A second widget writes the level (a bare handle would be deleted by
    // the node notification's release, as the model gives handles no count).
    PAWidget writer;
    (void)writer.setCollections(model.core.get(), &model.expressions);
    writer.setParameterName(kLevel, 0, false);

    // The widget is still hidden, so this change is drained without reaching it.
    ASSERT_EQ(0u, w.setModelValue(JVariant(int(5)), 0));
    model.drain();
    EXPECT_TRUE(w.changes.empty());

    w.show();
    ASSERT_EQ(0u, w.setModelValue(JVariant(int(6)), 0));
    ASSERT_EQ(0u, writer.setModelValue(JVariant(int(-7)), 0));
    // Notifications wait in the model until drained, so both writes come out here.
    model.drain();
    // Exactly two: the 5 written while hidden is not handed over later when the widget is shown.
    ASSERT_EQ(2u, w.changes.size());
    // The order in which the two bindings are notified is not part of the test, so the entries are
    // sorted by index first.
    std::sort(w.changes.begin(), w.changes.end(),
              [](const Recorder::Change& a, const Recorder::Change& b) { return a.index < b.index; });
    EXPECT_EQ(0u, w.changes[0].index);
    EXPECT_EQ(6, w.changes[0].value);
    EXPECT_EQ(1u, w.changes[1].index);
    EXPECT_EQ(-7, w.changes[1].value);

    // A receiver that keeps the flag takes the change over.
    w.changes.clear();
    int delegated = 0;
    QObject::connect(&w, &PAWidget::delegateModelValueChanged,
                     [&](PAWidget&, unsigned, const ModelFramework::IModelData&, bool& consumed) {
                         ++delegated;
                         // Left false for the first change, so the widget handles it itself, and
                         // set for the second, which the widget then does not see. Two calls here
                         // therefore leave one recorded change.
                         consumed = delegated > 1;
                     });
    (void)w.setModelValue(JVariant(int(1)), 0);
    // Drained between the writes, so that each makes a notification of its own.
    model.drain();
    (void)w.setModelValue(JVariant(int(2)), 0);
    model.drain();
    EXPECT_EQ(2, delegated);
    EXPECT_EQ(1u, w.changes.size());
}

TEST_F(PAWidgetTest, ProductDoubleClickAndClickableFlag)
{
    // Double clicks are told by the time between presses, so the test moves the clock itself.
    guitest::FakeClock clock;
    PAWidget w;
    w.resize(40, 40);
    w.setProductDoubleClick(true);
    std::vector<QEvent::Type> seen;
    QObject::connect(&w, &PAWidget::delegateMouseEvent, [&](PAWidget&, QMouseEvent& e, bool& consumed) {
        seen.push_back(e.type());
        // Taking the event over keeps the widget from handling it further.
        consumed = true;
    });
    QTest::mousePress(&w, Qt::LeftButton);
    clock.advance(50);
    QTest::mousePress(&w, Qt::LeftButton);
    clock.advance(50);
    // Also 50 after the press before it, but that one already completed a pair, so this counts as
    // a plain press and not as another double click.
    QTest::mousePress(&w, Qt::LeftButton);
    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ(QEvent::MouseButtonPress, seen[0]);
    EXPECT_EQ(QEvent::MouseButtonDblClick, seen[1]);
    EXPECT_EQ(QEvent::MouseButtonPress, seen[2]);

    seen.clear();
    // Mouse events of a widget that is not clickable do not get as far as the delegate.
    w.setClickable(false);
    QTest::mouseRelease(&w, Qt::LeftButton);
    EXPECT_TRUE(seen.empty());
}

TEST_F(PAWidgetTest, DelegatesFollowConnectionsMadeAndDroppedBetweenEvents)
{
    PAWidget w;
    w.resize(40, 40);
    int received = 0;
    // Events before any delegate is connected.
    QTest::mousePress(&w, Qt::LeftButton);
    QTest::mouseRelease(&w, Qt::LeftButton);
    // The connection is kept so that this one delegate can be removed again below.
    const QMetaObject::Connection connection =
        QObject::connect(&w, &PAWidget::delegateMouseEvent, [&](PAWidget&, QMouseEvent&, bool& consumed) {
            ++received;
            consumed = true;
        });
    QTest::mousePress(&w, Qt::LeftButton);
    EXPECT_EQ(1, received);
    // Connections of other signals leave the mouse delegate in place.
    QObject::connect(&w, &PAWidget::delegateKeyEvent, [](PAWidget&, QKeyEvent&, bool&) {});
    // Connecting the key signal must not disturb the widget's knowledge that a mouse delegate is
    // present.
    QTest::mouseRelease(&w, Qt::LeftButton);
    EXPECT_EQ(2, received);
    QObject::disconnect(connection);
    QTest::mousePress(&w, Qt::LeftButton);
    // With the delegate gone, the press goes unreported and the count stays at 2.
    EXPECT_EQ(2, received);
}

TEST_F(PAWidgetTest, AccessibilityAsksGetThePlainWidgetInterface)
{
    // As Qt's own factory gives a widget class it does not know: the
    // plain widget's interface, for the widget itself.
    QWidget plain;
    PAWidget base;
    Recorder derived;
    // The plain QWidget comes first as the yardstick: both widget classes have to pass the same
    // checks as Qt's own.
    for (QWidget* widget : {static_cast<QWidget*>(&plain), static_cast<QWidget*>(&base),
                            static_cast<QWidget*>(&derived)}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(nullptr, iface) << widget->metaObject()->className();
        EXPECT_NE(nullptr, dynamic_cast<QAccessibleWidget*>(iface)) << widget->metaObject()->className();
        EXPECT_EQ(widget, iface->object());
        EXPECT_EQ(QAccessible::Client, iface->role()) << widget->metaObject()->className();
        // Asked again, Qt returns the same interface object and does not make a second one.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget), iface);
    }
    // Qt's widgets keep their own interfaces.
    QPushButton button;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(nullptr, iface);
    // A push button keeps its own role, so the plain interface is not given out to widgets that Qt
    // knows.
    EXPECT_EQ(QAccessible::Button, iface->role());
}

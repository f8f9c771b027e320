// The widget factory over layout tables, and the text widgets and lists it builds.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "WidgetEvents.h"

#include <QLabel>
#include <QScrollBar>

#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PALineEdit.h"
#include "UI/GUIWidget/PAList.h"
#include "UI/GUIWidget/PAMenu.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "UI/GUIWidget/PASlider2.h"
#include "UI/GUIWidget/PAWidgetFactory.h"

using namespace UIWidgets;

namespace {

// The count of 99 is larger than the two states given, and the first test expects a button with
// exactly two. The trailing 250 is what scrollWaitTime() returns afterwards.
const PAButtonData kButton = {PAButton::Cycle, true, "Go", Qt::AlignCenter,
                              99, // more states than the record holds
                              {{JVariant(int(0)), 0, "white", nullptr, nullptr, 1, "black", nullptr},
                               {JVariant(int(1)), 0, "black", nullptr, nullptr, 1, "white", nullptr}},
                              250};
// Carries the title "T", yet the built label shows the bound level's value, so the table test can
// tell text from the model apart from text out of the record.
const PALabelData kLabel = {true, 0, "yellow", Qt::AlignLeft, "T", JVariant(int(0)), 1, "blue"};
const PAScrollAreaData kArea = {Qt::Vertical, 40, 0};
const PASlider2Data kSlider = {Qt::Vertical, {0u, 1, "red"}, {0u, 1, "black"}, 20, 10, 0, true, 1.0f, 0, "white",
                               nullptr, nullptr, 1, "grey", nullptr, true, "K", Qt::AlignCenter, true, 0};
// The rows sit behind a bare pointer in kList, so the 2 there has to match the number of entries
// here when rows are added or taken away.
const PAListItemData kItems[] = {{"one"}, {"two"}};
const PAListData kList = {2, 0, Qt::AlignLeft, kItems};

// Children of the scroll area's row. The PAWidgetEnd row closes the table, since no length is
// passed along with it.
const PAWidgetData kInner[] = {
    {PAWidgetBase, "first", 0, 0, 80, 40, {}, true, nullptr, nullptr, nullptr, 1, nullptr, nullptr},
    {PAWidgetBase, "second", 0, 40, 80, 40, {}, true, nullptr, nullptr, nullptr, 2, nullptr, nullptr},
    {PAWidgetEnd, nullptr, 0, 0, 0, 0, {}, false, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};

// The unknown type 12 stands between known rows on purpose: the rows after it must still be built.
// The end marker is at index 6, which EmptyTablesAndMissingRecords uses as a table of its own, so
// adding or removing a row means changing that offset too.
const PAWidgetData kTable[] = {
    {PAWidgetButton, "button", 0, 0, 60, 30, {"Scale:0", nullptr, nullptr}, false, "tip", nullptr, "help", 7,
     &kButton, nullptr},
    {PAWidgetType(12), "unknown", 0, 0, 1, 1, {}, true, nullptr, nullptr, nullptr, 0, nullptr, nullptr},
    {PAWidgetLabel, "label", 0, 30, 60, 20, {"InputChannel:0/Fader:0/Level:0"}, true, nullptr, nullptr, nullptr, 8,
     &kLabel, nullptr},
    {PAWidgetSlider2, "slider", 60, 0, 30, 120, {"Scale:0"}, true, nullptr, nullptr, nullptr, 9, &kSlider, nullptr},
    {PAWidgetList, "list", 0, 120, 80, 60, {}, true, nullptr, nullptr, nullptr, 10, &kList, nullptr},
    {PAWidgetScrollArea, "area", 0, 200, 80, 40, {}, true, nullptr, nullptr, nullptr, 11, &kArea, kInner},
    {PAWidgetEnd, nullptr, 0, 0, 0, 0, {}, false, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};

} // namespace

class FactoryTest : public ::testing::Test {
protected:
    // The collections go to root before a test builds anything, so widgets created under it find
    // the model through their parent.
    void SetUp() override { (void)root.setCollections(model.core.get(), &model.expressions); }
    // Members are built top to bottom and destroyed in reverse. A QWidget needs a running
    // application object, so this has to stay ahead of root, and root has to go before the model
    // its bindings point into.
    guitest::AppFirst appFirst;
    guitest::Model model;
    PAWidget root{nullptr};
    PAWidgetFactory factory;
};

TEST_F(FactoryTest, BuildsATableWithItsRecordsAndChildren)
{
    // Receives the last widget built from the outer table. The inner widgets of the scroll area do
    // not replace it, as the comparison with area shows further down.
    PAWidget* last = nullptr;
    EXPECT_EQ(0u, factory.create(&root, kTable, &last));
    root.show(); // geometry reaches hidden widgets when they are shown
    PAButton* button = root.findChild<PAButton*>("button");
    ASSERT_NE(nullptr, button);
    EXPECT_EQ(2, button->stateCount());
    EXPECT_EQ(PAButton::Cycle, button->buttonType());
    EXPECT_EQ(250u, button->scrollWaitTime());
    EXPECT_FALSE(button->clickable());
    EXPECT_FALSE(button->debuggable());
    EXPECT_EQ(QString("help"), button->helpId());
    EXPECT_EQ(QString("tip"), button->toolTip());
    EXPECT_EQ(7u, button->tag());
    EXPECT_NE(nullptr, button->modelData(0));
    // The row has three address slots and gives three bindings, although just the first slot holds
    // a name.
    EXPECT_EQ(3u, button->bindingCount());
    // A row of unknown type leaves no object behind, and create() still returned 0 for the whole
    // table.
    EXPECT_EQ(nullptr, root.findChild<QObject*>("unknown"));

    PALabel* label = root.findChild<PALabel*>("label");
    ASSERT_NE(nullptr, label);
    // The value of the level in a fresh model, not the record's title "T".
    EXPECT_EQ(QString("-50"), label->shownText());
    EXPECT_EQ(QColor("yellow"), label->titleColor());

    PASlider2* slider = root.findChild<PASlider2*>("slider");
    ASSERT_NE(nullptr, slider);
    EXPECT_EQ(110u, slider->resolution());
    EXPECT_EQ(PASlider2::DrawFromMinimum, slider->drawMode());

    PAList* list = root.findChild<PAList*>("list");
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(2, list->count());
    // The row's text is read from a QLabel inside the item's widget, not from the list item
    // itself.
    QLabel* text = list->itemWidget(list->item(1))->findChild<QLabel*>();
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(QString("two"), text->text());

    PAScrollArea* area = root.findChild<PAScrollArea*>("area");
    ASSERT_NE(nullptr, area);
    EXPECT_EQ(last, area);
    ASSERT_NE(nullptr, area->contentWidget());
    // The inner table has two rows, and the one built last ends up as the content widget.
    EXPECT_EQ(QString("second"), area->contentWidget()->objectName());
    EXPECT_EQ(0, area->offsetValue());
    EXPECT_EQ(40u, area->gridSize());
    EXPECT_EQ(Qt::Vertical, area->scrollType());
}

TEST_F(FactoryTest, EmptyTablesAndMissingRecords)
{
    // Starting at index 6 hands over the end marker alone: an empty table counts as success and
    // adds no children.
    EXPECT_EQ(0u, factory.create(&root, kTable + 6));
    EXPECT_TRUE(root.findChildren<PAWidget*>().isEmpty());
    // A null parent and a null table are both refused with the failure code 0x80000000.
    EXPECT_EQ(0x80000000u, factory.create(nullptr, kTable));
    EXPECT_EQ(0x80000000u, factory.create(&root, nullptr));
    // Without a record the widget is still created, with a default state that has no image and the
    // value 0.
    PABase* base = static_cast<PABase*>(factory.createWidget(&root, PAWidgetBase, nullptr));
    ASSERT_NE(nullptr, base);
    EXPECT_EQ(PaintStateInfo::None, base->state().info.imageType);
    EXPECT_EQ(0, base->state().value.toInt32());
    // Asked for directly, an unknown type gives a null pointer, whereas create() passes over such
    // a row without failing.
    EXPECT_EQ(nullptr, factory.createWidget(&root, PAWidgetType(12), nullptr));
}

TEST_F(FactoryTest, LabelTitlesAndImages)
{
    // A child on the stack is destroyed before the fixture's root and takes itself off root's
    // child list, so root does not delete it a second time.
    PALabel label(&root);
    label.setDebuggable(false);
    label.resize(40, 20);
    (void)label.addState(JVariant(int(0)), PaintStateInfo::Color, "black");
    // A title that names no loadable image is shown as plain text.
    label.setTitle("x:/not-an-image");
    EXPECT_EQ(QString("x:/not-an-image"), label.shownText());
    // From here the text comes from the model. With nothing bound yet the label is empty and does
    // not fall back to the title set above.
    label.setUseModel(true);
    EXPECT_EQ(QString(), label.shownText());
    label.setParameterName("InputChannel:0/Fader:0/Level:0", 0, true);
    EXPECT_EQ(QString("-50"), label.shownText());
}

TEST_F(FactoryTest, LineEditWritesOnReturnAndKeepsTypedText)
{
    PALineEdit edit(&root);
    edit.resize(80, 20);
    edit.setParameterName("InputChannel:0/Fader:0/Level:0", 0, true);
    edit.setUseModel(true);
    edit.show();
    PAWidget owner(&root);
    // The owner must be able to take the focus, because moving it there later is what ends the
    // typing.
    owner.setFocusPolicy(Qt::StrongFocus);
    owner.show();
    root.show();
    // Qt gives keyboard focus to widgets of the active window, and the checks below depend on
    // which widget has it.
    QApplication::setActiveWindow(&root);
    edit.editStart(owner);
    EXPECT_EQ(&owner, edit.editOwner());
    edit.innerEdit().setText("500"); // above the maximum: the tree keeps its limit
    // Return writes the entry to the model and the field then shows what was stored: 500 goes in,
    // 100 comes back.
    QTest::keyClick(&edit.innerEdit(), Qt::Key_Return);
    EXPECT_EQ(100, edit.modelValueInt(0));
    EXPECT_EQ(QString("100"), edit.text());

    // A change that arrives while the user types does not overwrite the entry.
    edit.innerEdit().setFocus();
    edit.innerEdit().setText("12");
    (void)edit.modelValueChanged(0, *edit.modelData(0));
    EXPECT_EQ(QString("12"), edit.text());
    // Leaving the field does not write the typed "12": the next change notification puts the
    // model's 100 back.
    owner.setFocus();
    (void)edit.modelValueChanged(0, *edit.modelData(0));
    EXPECT_EQ(QString("100"), edit.text());
    // The field's value is bound at index 0, and a change reported for index 1 is refused.
    EXPECT_EQ(ERR_NOT_SUPPORTED, edit.modelValueChanged(1, *edit.modelData(0)));

    // Encoder ticks move the cursor one character, extending the selection when shifted.
    edit.innerEdit().setFocus();
    edit.setCursorPosition(0);
    // The event lives on the stack, which suits sendEvent(): it is handled before the call returns
    // and is not deleted, so the same tick can be sent twice.
    HUIEncoderEvent right(PanelId(2, 0, 8, 0, 0), 5, 1, false);
    QApplication::sendEvent(&edit.innerEdit(), &right);
    EXPECT_EQ(1, edit.cursorPosition());
    // The cursor stands at 1 in "100". A shifted tick moves it to 2 and selects the character
    // passed over, the first "0".
    edit.setShifted(true);
    QApplication::sendEvent(&edit.innerEdit(), &right);
    EXPECT_EQ(QString("0"), edit.innerEdit().selectedText());
}

TEST_F(FactoryTest, MenusKeepTheCurrentRowInView)
{
    PAMenu menu(&root);
    menu.resize(80, 40);
    // Twenty rows are meant to overflow a menu 40 pixels high, so that row 15 starts out of view.
    for (int i = 0; i < 20; ++i) {
        menu.addItem(QString::number(i));
    }
    menu.show();
    root.show();
    ASSERT_NE(nullptr, menu.core());
    // The scroll bar is disabled, yet its value still moves when the current row has to be brought
    // into view.
    EXPECT_FALSE(menu.core()->verticalScrollBar()->isEnabled());
    EXPECT_EQ(QRect(0, 0, 80, 40), menu.core()->geometry());
    menu.setCurrentRow(15);
    EXPECT_GT(menu.core()->verticalScrollBar()->value(), 0);
    // An index past the end is ignored and the count stays at 20.
    menu.removeItem(99);
    EXPECT_EQ(20, menu.count());
    menu.removeItem(0);
    EXPECT_EQ(19, menu.count());
}

// The manager's cell editors: what they offer and what they hand the model.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QItemSelectionModel>
#include <QtTest>

#include <memory>
#include <QStandardItemModel>
#include <QTableView>
#include <QValidator>
#include <QDir>
#include <QTemporaryDir>

#include "FileManager/TavrinEditorFileModels.h"
#include "FileManager/TavrinEditorItemDelegates.h"

using namespace TAVRIN;

// The channel type number selects the list, and a type may have no categories at all. The second
// half takes the same rule through the editor: type 9 opens none, type 8 opens one with a single
// choice.
TEST(CellEditors, CategoriesFollowTheChannelType)
{
    typedef TavrinEditorCategoryComboBoxDelegate D;
    const QList<QPair<unsigned int, QString>> input = D::categories(0);
    ASSERT_EQ(9, input.size());
    // Each entry pairs a code with its text, and the code is not the position: the first entry
    // carries 9 at index 0.
    EXPECT_EQ(9u, input.first().first);
    EXPECT_EQ(QStringLiteral("----"), input.first().second);
    EXPECT_EQ(QStringLiteral("Vocal"), input.at(1).second);
    EXPECT_EQ(3, D::categories(11).size());
    ASSERT_EQ(1, D::categories(8).size());
    EXPECT_EQ(QStringLiteral("FX RTN"), D::categories(8).first().second);
    EXPECT_TRUE(D::categories(9).isEmpty());
    EXPECT_TRUE(D::categories(10).isEmpty());
    EXPECT_TRUE(D::categories(12).isEmpty());

    // A row of a type without categories opens no editor.
    QStandardItemModel model(1, 1);
    // Only the type role is set here; that alone decides whether an editor is made.
    model.setData(model.index(0, 0), 9u, ChTypeRole);
    D delegate(nullptr);
    QWidget parent;
    EXPECT_EQ(nullptr, delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    model.setData(model.index(0, 0), 8u, ChTypeRole);
    model.setData(model.index(0, 0), QStringLiteral("FX RTN"), Qt::DisplayRole);
    QWidget* editor = delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0));
    ASSERT_NE(nullptr, editor);
    delegate.setEditorData(editor, model.index(0, 0));
    // The cell holds the text "FX RTN", which the editor must match to its only entry.
    EXPECT_EQ(0, qobject_cast<QComboBox*>(editor)->currentIndex());
    delegate.setModelData(editor, &model, model.index(0, 0));
    // What goes back is the category's code and not its text: the cell held "FX RTN" before and
    // holds 15 afterwards.
    EXPECT_EQ(15u, model.data(model.index(0, 0), Qt::DisplayRole).toUInt());
}

TEST(CellEditors, TextsAreOneBoundedLine)
{
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), QStringLiteral("Kick"));
    model.setData(model.index(0, 1), QStringLiteral("tight"));
    // The number is the length limit, and the flag says whether an empty text may be written:
    // false for the title, true for the comment.
    TavrinEditorStringDelegate title(nullptr, 16, false);
    TavrinEditorStringDelegate comment(nullptr, 32, true);
    QWidget parent;
    auto* titleEdit = qobject_cast<QLineEdit*>(title.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    auto* commentEdit = qobject_cast<QLineEdit*>(comment.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 1)));
    ASSERT_NE(nullptr, titleEdit);
    ASSERT_NE(nullptr, commentEdit);
    // The limits count whole characters; what does not fit is dropped
    // from what was just put in, before the cursor.
    titleEdit->setText(QString(20, QLatin1Char('t')));
    // Twenty letters go in and sixteen stay. They are all alike, so this checks the length and not
    // which of them were dropped.
    EXPECT_EQ(QString(16, QLatin1Char('t')), titleEdit->text());
    commentEdit->setText(QString(40, QLatin1Char('c')));
    EXPECT_EQ(QString(32, QLatin1Char('c')), commentEdit->text());
    // The validator takes the text and the position by reference, so both must be variables.
    int pos = 0;
    QString bad = QStringLiteral("a\nb");
    EXPECT_EQ(QValidator::Invalid, titleEdit->validator()->validate(bad, pos));
    // A slash is fine in a title, while the file name editor below refuses it.
    QString good = QStringLiteral("Kick / Snare");
    EXPECT_EQ(QValidator::Acceptable, titleEdit->validator()->validate(good, pos));
    // An emptied title keeps the old one; an emptied comment is written.
    titleEdit->setText(QString());
    // The delegate is called directly, without a view, so the model shows just what setModelData
    // did with the empty text.
    title.setModelData(titleEdit, &model, model.index(0, 0));
    EXPECT_EQ(QStringLiteral("Kick"), model.data(model.index(0, 0)).toString());
    commentEdit->setText(QString());
    comment.setModelData(commentEdit, &model, model.index(0, 1));
    // A null and an empty QString compare equal, so this accepts either.
    EXPECT_EQ(QString(), model.data(model.index(0, 1)).toString());
}

TEST(CellEditors, FileNamesAreSingleComponents)
{
    QStandardItemModel model(1, 1);
    TavrinEditorFileNameDelegate delegate(nullptr);
    QWidget parent;
    auto* editor = qobject_cast<QLineEdit*>(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    ASSERT_NE(nullptr, editor);
    ASSERT_NE(nullptr, editor->validator());
    // Invalid text cannot be typed at all, while Intermediate text may stand during typing but is
    // not a finished name. The dots and the empty text must be Intermediate, or names such as ".a"
    // could not be typed and the field could not be cleared.
    const struct {
        QString text;
        QValidator::State state;
    } cases[] = {
        {QStringLiteral("Lead.zqs"), QValidator::Acceptable}, {QStringLiteral("a/b.zqs"), QValidator::Invalid},
        {QStringLiteral("a\\b.zqs"), QValidator::Invalid},    {QStringLiteral("x\ny"), QValidator::Invalid},
        {QStringLiteral("../up"), QValidator::Invalid},       {QStringLiteral("."), QValidator::Intermediate},
        {QStringLiteral(".."), QValidator::Intermediate},     {QString(), QValidator::Intermediate},
    };
    for (const auto& c : cases) {
        // The cases are const and validate takes a reference it may change, so each pass works on
        // a copy.
        QString text = c.text;
        int pos = 0;
        EXPECT_EQ(c.state, editor->validator()->validate(text, pos)) << c.text.toStdString();
    }
    // A file's name is offered without its suffix.
    editor->setText(QStringLiteral("Intro.v2.zqs"));
    // The editor is never shown, so the focus event is sent by hand to trigger the selection.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(editor, &focus);
    // Only the last suffix is left out of the selection, so typing replaces "Intro.v2" and keeps
    // ".zqs".
    EXPECT_EQ(QStringLiteral("Intro.v2"), editor->selectedText());
    // A folder's name is offered whole, dots and all.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Show.2024")));
    TavrinEditorFileNameLineEdit folder(&parent);
    // A cell without a path is refused with this error code. Once FilePathRole names the folder
    // made above, setData returns 0 and ".2024" is no longer treated as a suffix.
    EXPECT_EQ(0x80000000u, folder.setData(model.index(0, 0)));
    model.setData(model.index(0, 0), dir.path() + QStringLiteral("/Show.2024"), FilePathRole);
    EXPECT_EQ(0u, folder.setData(model.index(0, 0)));
    folder.setText(QStringLiteral("Show.2024"));
    QCoreApplication::sendEvent(&folder, &focus);
    EXPECT_EQ(QStringLiteral("Show.2024"), folder.selectedText());
}

// Both editors keep the name as item data beside the visible text. Reading the cell looks for that
// name, and writing stores it.
TEST(CellEditors, ColourAndIconChoicesAreWrittenByName)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("Red"));
    TavrinEditorColorComboBoxDelegate colour(nullptr);
    QWidget parent;
    auto* box = qobject_cast<QComboBox*>(colour.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    ASSERT_NE(nullptr, box);
    ASSERT_EQ(9, box->count());
    EXPECT_EQ(QStringLiteral("OFF"), box->itemText(8));
    colour.setEditorData(box, model.index(0, 0));
    EXPECT_EQ(QStringLiteral("Red"), box->currentData().toString());
    box->setCurrentIndex(8);
    colour.setModelData(box, &model, model.index(0, 0));
    // The last entry reads "OFF" but writes an empty text, so a cell without a colour never holds
    // the word itself.
    EXPECT_EQ(QString(), model.data(model.index(0, 0)).toString());

    model.setData(model.index(0, 0), QStringLiteral("NoSuchIcon"));
    TavrinEditorIconComboBoxDelegate icon(nullptr);
    auto* icons = qobject_cast<QComboBox*>(icon.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    ASSERT_NE(nullptr, icons);
    EXPECT_GT(icons->count(), 1);
    icon.setEditorData(icons, model.index(0, 0));
    // An unknown name leaves the box without a choice instead of falling back to the first icon.
    EXPECT_EQ(-1, icons->currentIndex());
    icons->setCurrentIndex(1);
    icon.setModelData(icons, &model, model.index(0, 0));
    EXPECT_EQ(icons->itemData(1).toString(), model.data(model.index(0, 0)).toString());
}

namespace {

// Display: the rating; edit: the lock, as the library bank gives them.
class RatingModel : public QAbstractTableModel {
public:
    // Starts at the highest rating, so the first press has to wrap round to 0.
    unsigned int rating = 3;
    unsigned int locked = 0;
    int rowCount(const QModelIndex&) const override { return 1; }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex&, int role) const override
    {
        // Both numbers share the one cell and are told apart by role alone; the other roles get an
        // invalid value.
        return role == Qt::EditRole ? QVariant(locked) : role == Qt::DisplayRole ? QVariant(rating) : QVariant();
    }
    bool setData(const QModelIndex&, const QVariant& value, int) override
    {
        // Writes go to the rating whatever the role, so the lock can be changed only through the
        // member.
        rating = value.toUInt();
        return true;
    }
};

} // namespace

TEST(CellEditors, APressStepsTheRatingOfAFreeEntry)
{
    RatingModel model;
    QTableView view;
    view.setModel(&model);
    TavrinEditorRatingDelegate delegate(&view);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // From 3 the four presses give 0, 1, 2 and 3, which covers the wrap and each step and ends
    // where it began.
    const unsigned int expected[] = {0, 1, 2, 3};
    for (unsigned int want : expected) {
        (void)delegate.editorEvent(&press, &model, QStyleOptionViewItem(), model.index(0, 0));
        EXPECT_EQ(want, model.rating);
    }
    model.locked = 1;
    (void)delegate.editorEvent(&press, &model, QStyleOptionViewItem(), model.index(0, 0));
    // A press on a free entry would have turned 3 into 0, so an unchanged 3 shows that the lock
    // was respected.
    EXPECT_EQ(3u, model.rating);
}

namespace {

// One cell painted by a delegate onto a magenta image.
QImage paintCell(const QStyledItemDelegate& delegate, const QModelIndex& index, QStyle::State state = QStyle::State_Enabled)
{
    QImage image(60, 30, QImage::Format_ARGB32);
    // The fill makes untouched pixels recognisable and gives all images the same start, so two of
    // them differ only by what a delegate drew.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = state;
    delegate.paint(&painter, option, index);
    return image;
}

} // namespace

// Selection wins over protection: a selected row is blue in an active window and grey in an
// inactive one, protected or not. Unselected rows show the model's background colour, or nothing
// if it has none.
TEST(CellPainting, BackgroundsFollowSelectionFocusAndProtection)
{
    QStandardItemModel model(2, 1);
    // Row 1 counts as protected just by having a background colour; row 0 has none.
    model.setData(model.index(1, 0), QColor(QStringLiteral("#CCCCCC")), Qt::BackgroundRole);
    TavrinEditorItemDelegate delegate;
    const QColor blue(9, 80, 208);
    const QColor grey(240, 240, 240);
    const struct {
        bool selected;
        bool active;
        int row;  // 1 is a protected row
        QColor expected;
    } cases[] = {
        {true, true, 0, blue},   {true, true, 1, blue},
        {true, false, 0, grey},  {true, false, 1, grey},
        {false, true, 1, QColor(QStringLiteral("#CCCCCC"))}, {false, false, 1, QColor(QStringLiteral("#CCCCCC"))},
        {false, true, 0, QColor(Qt::magenta)},
    };
    for (const auto& c : cases) {
        // Each case gets a new magenta image, so the last one, a free unselected row, passes only
        // if paintBack leaves the pixel alone.
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State_Enabled;
        if (c.selected) {
            option.state |= QStyle::State_Selected;
        }
        if (c.active) {
            option.state |= QStyle::State_Active;
        }
        EXPECT_EQ(0u, delegate.paintBack(&painter, option, model.index(c.row, 0)));
        painter.end();
        // The point checked is the middle of the 40 by 20 cell, away from its edges.
        EXPECT_EQ(c.expected, image.pixelColor(20, 10))
            << c.selected << c.active << c.row << " got " << image.pixelColor(20, 10).name().toStdString();
    }
}

TEST(CellPainting, CheckBoxesToggleOnReleaseAndSpaceOnly)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), false, Qt::CheckStateRole);
    TavrinEditorCheckBoxDelegate delegate;
    const QModelIndex cell = model.index(0, 0);
    // Each event is created with new. The loop over the cases deletes its own, and the double
    // click below hands them to a unique_ptr.
    auto mouse = [](QEvent::Type type, Qt::MouseButton button) {
        return new QMouseEvent(type, QPointF(5, 5), button, button, Qt::NoModifier);
    };
    // Handled and toggles are separate: a left press, move or double click is consumed without
    // changing the mark, while the right button and other keys are passed on.
    const struct {
        QEvent* event;
        bool handled;
        bool toggles;
    } cases[] = {
        {mouse(QEvent::MouseButtonPress, Qt::LeftButton), true, false},
        {mouse(QEvent::MouseMove, Qt::LeftButton), true, false},
        {mouse(QEvent::MouseButtonRelease, Qt::LeftButton), true, true},
        {mouse(QEvent::MouseButtonRelease, Qt::RightButton), false, false},
        {mouse(QEvent::MouseButtonDblClick, Qt::LeftButton), true, false},
        {mouse(QEvent::MouseButtonDblClick, Qt::RightButton), false, false},
        {new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier), true, true},
        {new QKeyEvent(QEvent::KeyPress, Qt::Key_Select, Qt::NoModifier), true, true},
        {new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier), false, false},
    };
    for (const auto& c : cases) {
        // The mark carries over from case to case, so each result is compared with the state just
        // before its event. Three cases toggle, which takes it from false to true, back to false
        // and to true.
        const bool before = cell.data(Qt::CheckStateRole).toBool();
        EXPECT_EQ(c.handled, delegate.editorEvent(c.event, &model, QStyleOptionViewItem(), cell)) << c.event->type();
        EXPECT_EQ(c.toggles ? !before : before, cell.data(Qt::CheckStateRole).toBool()) << c.event->type();
        delete c.event;
    }
    // A double click: its two releases leave the mark as it was.
    const bool before = cell.data(Qt::CheckStateRole).toBool();
    // This is the order in which Qt delivers a double click. The two releases cancel each other
    // out; if the double click event toggled too, the mark would end up reversed.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        std::unique_ptr<QEvent> event(mouse(type, Qt::LeftButton));
        (void)delegate.editorEvent(event.get(), &model, QStyleOptionViewItem(), cell);
    }
    EXPECT_EQ(before, cell.data(Qt::CheckStateRole).toBool());
    // The box shows the mark.
    const QImage off = paintCell(delegate, cell);
    // Only a difference between the two states is required, so it does not matter which of them
    // was painted first.
    model.setData(cell, !before, Qt::CheckStateRole);
    EXPECT_NE(off, paintCell(delegate, cell));
}

TEST(CellPainting, LocksAndRatingsArePictures)
{
    typedef TavrinEditorLockDelegate L;
    // The same number means different things per type: 1 locks a library entry but not a scene,
    // and 3 locks a scene but not a library entry.
    const struct {
        L::LOCK_TYPE type;
        unsigned int value;
        bool locked;
    } locks[] = {
        {L::LOCK_TYPE_LIBRARY, 0, false}, {L::LOCK_TYPE_LIBRARY, 1, true}, {L::LOCK_TYPE_LIBRARY, 2, true},
        {L::LOCK_TYPE_LIBRARY, 3, false}, {L::LOCK_TYPE_SCENE, 0, false},  {L::LOCK_TYPE_SCENE, 1, false},
        {L::LOCK_TYPE_SCENE, 2, true},    {L::LOCK_TYPE_SCENE, 3, true},
    };
    QStandardItemModel model(1, 1);
    const QModelIndex cell = model.index(0, 0);
    // Painted by the base delegate while the cell has no data, this is the reference for "nothing
    // drawn" in both halves of the test.
    const QImage blank = paintCell(TavrinEditorItemDelegate(), cell);
    for (const auto& c : locks) {
        EXPECT_EQ(c.locked, L::isLocked(c.type, c.value)) << c.type << " " << c.value;
        model.setData(cell, c.value, Qt::DisplayRole);
        // A locked value must change the image and an unlocked one must leave it equal to the
        // blank cell.
        EXPECT_EQ(c.locked, paintCell(L(c.type, nullptr), cell) != blank) << c.type << " " << c.value;
    }
    QTableView view;
    TavrinEditorRatingDelegate rating(&view);
    QList<QImage> shown;
    // The values run one past the highest rating on purpose: 4 has no picture and must paint like
    // the blank cell.
    for (unsigned int value = 0; value <= 4; ++value) {
        const QString picture = TavrinEditorRatingDelegate::ratingPicture(value);
        EXPECT_EQ(value <= 3, !QPixmap(picture).isNull()) << value;
        model.setData(cell, value, Qt::DisplayRole);
        shown.append(paintCell(rating, cell));
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(blank, shown.at(i)) << i;
        // Neighbours are compared in a ring, 0 with 1, 1 with 2, 2 with 3 and 3 with 0. Rating 0
        // needs a picture of its own too, as the line before requires.
        EXPECT_NE(shown.at(i), shown.at((i + 1) % 4)) << i;
    }
    EXPECT_EQ(blank, shown.at(4));
}

TEST(CellEditors, IconsAreOfferedByTheirLabels)
{
    typedef TavrinEditorIconComboBoxDelegate D;
    ASSERT_EQ(56, D::iconNames().size());
    EXPECT_EQ(QStringLiteral("Blank"), D::iconNames().first());
    EXPECT_EQ(QStringLiteral("Star2"), D::iconNames().last());
    // Labels are not unique: "InstMic" and "DynamicMic" both read "Dynamic". That is why entries
    // are looked up by name and not by their visible text.
    const struct {
        const char* name;
        const char* label;
    } labels[] = {{"InstMic", "Dynamic"}, {"DynamicMic", "Dynamic"}, {"ArrowLeft", "Left"}, {"Money", "Dollar"},
                  {"Kick", "Kick"},       {"Hi-Hat", "Hi-Hat"},      {"SpeechMic", "Podium"}};
    QStandardItemModel model(1, 1);
    D delegate(nullptr);
    QWidget parent;
    auto* box = qobject_cast<QComboBox*>(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(10, box->maxVisibleItems());
    for (const auto& l : labels) {
        EXPECT_EQ(QLatin1String(l.label), D::iconLabel(QLatin1String(l.name))) << l.name;
        const int entry = box->findData(QLatin1String(l.name));
        // findData gives -1 for a missing name, so the test stops here before it uses the entry.
        ASSERT_GE(entry, 0) << l.name;
        EXPECT_EQ(QLatin1String(l.label), box->itemText(entry));
        EXPECT_FALSE(box->itemIcon(entry).isNull()) << l.name;
    }
    // The cell shows the picture of a known name only.
    model.setData(model.index(0, 0), QStringLiteral("InstMic"));
    const QImage inst = paintCell(delegate, model.index(0, 0));
    model.setData(model.index(0, 0), QString());
    // An empty name gives the picture-free cell, and the unknown name below must paint exactly the
    // same.
    const QImage none = paintCell(delegate, model.index(0, 0));
    EXPECT_NE(inst, none);
    model.setData(model.index(0, 0), QStringLiteral("NoSuchIcon"));
    EXPECT_EQ(none, paintCell(delegate, model.index(0, 0)));
}

// Takes the whole route through a real view: edit opens the editor, focus opens its popup, and
// closing the popup writes the choice and ends the editing.
TEST(CellEditors, AChoiceInThePopupIsWrittenAndClosesTheEditor)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("Blue"));
    QTableView view;
    view.setModel(&model);
    TavrinEditorColorComboBoxDelegate colour(&view);
    view.setItemDelegateForColumn(0, &colour);
    view.show();
    view.activateWindow();
    // The editor gets the focus only in an active window, and the popup depends on that focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view, 60000));
    view.edit(model.index(0, 0));
    auto* box = view.findChild<TavrinEditorComboBox*>();
    ASSERT_NE(nullptr, box);
    // The popup opens as soon as the editor has the focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->view()->isVisible(); }, 60000));
    // The list must be at least as wide as its widest entry, so that no colour name is cut off.
    EXPECT_GE(box->view()->minimumWidth(), box->view()->sizeHintForColumn(0));
    EXPECT_NE(nullptr, qobject_cast<TavrinEditorColorListItemDelegate*>(box->view()->itemDelegate()));
    EXPECT_EQ(30, box->view()->itemDelegate()->sizeHint(QStyleOptionViewItem(), box->model()->index(0, 0)).height());
    const int red = box->findData(QStringLiteral("Red"));
    // The choice is made in the popup's own selection, not in the box's current index, so it is
    // hidePopup that has to take it over.
    box->view()->selectionModel()->setCurrentIndex(box->model()->index(red, 0), QItemSelectionModel::ClearAndSelect);
    box->hidePopup();
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.data(model.index(0, 0)).toString() == QStringLiteral("Red"); }, 60000))
        << model.data(model.index(0, 0)).toString().toStdString();
    // The view lets go of a closed editor through the event loop, so its disappearance has to be
    // waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.findChild<TavrinEditorComboBox*>() == nullptr; }, 60000));
    // The view does not own the delegate, and colour, declared later, is destroyed before it; so
    // the two are parted first.
    view.setItemDelegateForColumn(0, nullptr);
}

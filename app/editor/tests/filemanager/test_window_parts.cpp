// The manager window's building blocks offscreen: the folder history, the
// find field, the splitter grip, the form with its actions and pictures,
// and the first column widths.
#include <gtest/gtest.h>

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "FileManager/TavrinEditorFileManagerFS.h"
#include "FileManager/TavrinEditorFileModels.h"
#include "FileManager/TavrinEditorLibrarySceneManagerDesign.h"
#include "FileManager/TavrinEditorFileManagerAbstractPage.h"
#include "FileManager/TavrinEditorLibrarySceneManagerWnd.h"
#include "FileManager/TavrinEditorPathHistory.h"
#include "FileManager/TavrinEditorSearchLineEdit.h"
#include "FileManager/TavrinEditorSplitter.h"
#include "FileManagerTestSupport.h"

using namespace TAVRIN;

namespace {

// One history object is carried through the whole test, so each check depends on the moves made
// before it. The trail grows to A, B, C, is cut to A, D, then becomes A, D, A, and ends empty.
TEST(PathHistory, BackForwardAndRevisits)
{
    TavrinEditorPathHistory history;
    EXPECT_EQ(QString(), history.currentItem());
    EXPECT_FALSE(history.isEnableBack());
    EXPECT_FALSE(history.isEnableForward());
    // Nothing to walk: both moves stay put.
    (void)history.goBack();
    (void)history.goForward();
    // An empty QString compares equal to a null one, so this holds for either, as long as the two
    // moves did not step outside an empty list.
    EXPECT_EQ(QString(), history.currentItem());

    (void)history.addPath(QStringLiteral("A"));
    // A single entry is both the oldest and the newest, so neither direction opens.
    EXPECT_FALSE(history.isEnableBack());
    EXPECT_FALSE(history.isEnableForward());
    (void)history.addPath(QStringLiteral("B"));
    (void)history.addPath(QStringLiteral("C"));
    (void)history.goForward();
    // Adding C left the position on the newest entry, so the forward move before this had nowhere
    // to go.
    EXPECT_EQ(QStringLiteral("C"), history.currentItem());
    (void)history.goBack();
    (void)history.goBack();
    // Two steps back from C pass B and reach A, the oldest entry. The step after this one has to
    // hold there instead of running off the front.
    EXPECT_EQ(QStringLiteral("A"), history.currentItem());
    (void)history.goBack();
    EXPECT_EQ(QStringLiteral("A"), history.currentItem());
    // Reporting the folder reached keeps the way forward.
    (void)history.addPath(QStringLiteral("A"));
    // The position is on A with B and C still ahead. Adding the path that is already current must
    // neither append an entry nor cut the ones ahead, or the forward step below could not reach B.
    EXPECT_TRUE(history.isEnableForward());
    (void)history.goForward();
    EXPECT_EQ(QStringLiteral("B"), history.currentItem());
    (void)history.goBack();
    // A new folder drops B and C.
    (void)history.addPath(QStringLiteral("D"));
    // The trail is now A, D with D current: A lies behind, and nothing lies ahead because B and C
    // were cut when D came in.
    EXPECT_TRUE(history.isEnableBack());
    EXPECT_FALSE(history.isEnableForward());
    (void)history.goBack();
    EXPECT_EQ(QStringLiteral("A"), history.currentItem());
    (void)history.goForward();
    EXPECT_EQ(QStringLiteral("D"), history.currentItem());
    // Only the current entry counts as a revisit: A, D, A are three.
    (void)history.addPath(QStringLiteral("A"));
    (void)history.goBack();
    (void)history.goBack();
    // The two steps lead from the second A over D to the first one, where no further step back is
    // left.
    EXPECT_EQ(QStringLiteral("A"), history.currentItem());
    EXPECT_FALSE(history.isEnableBack());

    (void)history.clear();
    // Clearing must reset the position along with the entries, since a leftover position would
    // still report a folder or an open direction.
    EXPECT_EQ(QString(), history.currentItem());
    EXPECT_FALSE(history.isEnableBack());
    EXPECT_FALSE(history.isEnableForward());
}

// Both signals are written into one list, so the test can check their order as well as their
// number. The first half clears the field by mouse, the second sends Return from the keyboard.
TEST(SearchField, ClearingRunsTheFindAgainAndReturnFinishesFirst)
{
    TavrinEditorSearchLineEdit field(nullptr);
    field.resize(200, 24);
    field.show();
    // Visibility and the mouse click below need a window that is really on screen. ASSERT ends the
    // test here if that has not happened within 60 seconds.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field, 60000));
    QStringList fired;
    QObject::connect(&field, &QLineEdit::returnPressed, [&fired]() { fired << QStringLiteral("return"); });
    QObject::connect(&field, &QLineEdit::editingFinished, [&fired]() { fired << QStringLiteral("finished"); });
    // QLineEdit::setText emits neither returnPressed nor editingFinished, so the list is still
    // empty when the button is clicked.
    field.setText(QStringLiteral("kick"));

    // The button is looked up by type among the field's children, so it must stay a child of the
    // field.
    TavrinEditorClearButton* clear = field.findChild<TavrinEditorClearButton*>();
    ASSERT_NE(nullptr, clear);
    EXPECT_TRUE(clear->isVisible());
    // Without a focus policy the button leaves the keyboard focus where it was, so a click on it
    // does not make the field lose focus and report a finished edit.
    EXPECT_EQ(Qt::NoFocus, clear->focusPolicy());
    EXPECT_GE(clear->width(), 22);
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(QString(), field.text());
    // The whole list is compared: clearing must emit returnPressed exactly once, which starts the
    // find again with empty text, and must not emit editingFinished.
    EXPECT_EQ(QStringList{QStringLiteral("return")}, fired);
    // Still there with nothing to clear.
    EXPECT_TRUE(clear->isVisible());

    // Emptying the list makes index 0 below the first signal caused by the keyboard part.
    fired.clear();
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("snare"));
    QTest::keyClick(&field, Qt::Key_Return);
    // The size check guards the two at() calls. It is a lower bound, so further signals after the
    // first two are accepted; what counts is that the finished edit arrives before the return. A
    // plain QLineEdit emits them the other way round.
    ASSERT_GE(fired.size(), 2);
    EXPECT_EQ(QStringLiteral("finished"), fired.at(0));
    EXPECT_EQ(QStringLiteral("return"), fired.at(1));

    // The text keeps clear of the magnifier and the X.
    const int left = field.textMargins().left();
    // textMargins() is what QLineEdit really applies, and textMargin() is the field's own
    // calculation for one side; the two must agree. The right margin has to exceed 22 because the
    // clear button is at least that wide.
    const int right = field.textMargins().right();
    EXPECT_EQ(field.textMargin(TavrinEditorSearchLineEdit::LEFT), left);
    EXPECT_EQ(field.textMargin(TavrinEditorSearchLineEdit::RIGHT), right);
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 22);
    // A null widget is refused with -1 rather than being given a place on that side.
    EXPECT_EQ(-1, field.addWidget(nullptr, TavrinEditorSearchLineEdit::LEFT));
    EXPECT_EQ(QStringLiteral("SearchButton"), field.searchImage()->objectName());
}

TEST(SearchField, MagnifierClearMarkAndGripGeometry)
{
    // The magnifier takes four fifths of the field's height in width.
    TavrinEditorSearchLineEdit field(nullptr);
    // The field is not shown here, and Qt holds back resize events for hidden widgets, so
    // updateGeometries() is called by hand after each resize. A height of 20 gives 20 * 4 / 5 = 16
    // pixels of width, and 30 gives 24.
    field.resize(200, 20);
    (void)field.updateGeometries();
    EXPECT_EQ(QSize(16, 20), field.searchImage()->size());
    field.resize(200, 30);
    (void)field.updateGeometries();
    EXPECT_EQ(QSize(24, 30), field.searchImage()->size());

    // Both rows follow from the area. The ring is half as wide as the area: 8 of 16, 12 of 24. The
    // handle starts on the ring, 60 degrees below the horizontal: in the first row the centre is
    // (9, 9) and the radius 4, so x is 9 + 4 * 0.5 = 11 and y is 9 + 4 * 0.866 = 12.464. From
    // there it runs down at 45 degrees, by 2 pixels in the first row and by 4 in the second.
    const struct {
        QSize area;
        QRectF ring;
        QPointF handleFrom;
        QPointF handleTo;
    } glasses[] = {
        {QSize(16, 20), QRectF(5, 5, 8, 8), QPointF(11, 12.464), QPointF(13, 14.464)},
        // The handle stops 2 pixels before the right edge.
        {QSize(24, 30), QRectF(9, 7, 12, 12), QPointF(18, 18.196), QPointF(22, 22.196)},
    };
    for (const auto& g : glasses) {
        const QPainterPath path = TavrinEditorSearchImage::glassPath(g.area);
        ASSERT_GE(path.elementCount(), 3);
        // The handle is the last thing in the path, one moveTo and one lineTo, so it is read from
        // the end without knowing how many elements the ring takes.
        const QPainterPath::Element from = path.elementAt(path.elementCount() - 2);
        const QPainterPath::Element to = path.elementAt(path.elementCount() - 1);
        EXPECT_TRUE(from.isMoveTo());
        EXPECT_TRUE(to.isLineTo());
        EXPECT_NEAR(g.handleFrom.x(), from.x, 0.01);
        EXPECT_NEAR(g.handleFrom.y(), from.y, 0.01);
        EXPECT_NEAR(g.handleTo.x(), to.x, 0.01);
        EXPECT_NEAR(g.handleTo.y(), to.y, 0.01);
        // The expected ring is built with Qt's own addEllipse, so the curve points can be compared
        // one by one from index 0. This also fixes the order: ring first, handle after it.
        QPainterPath ring;
        ring.addEllipse(g.ring);
        for (int i = 0; i < ring.elementCount(); ++i) {
            EXPECT_EQ(QPointF(ring.elementAt(i)), QPointF(path.elementAt(i)));
        }
    }

    QLine first;
    QLine second;
    // The two lines come back through the last two arguments. The middle of a 22 by 22 button is
    // (11, 11), and the strokes reach 3 pixels to either side, from 8 to 14.
    TavrinEditorClearButton::crossLines(QSize(22, 22), first, second);
    EXPECT_EQ(QLine(8, 8, 14, 14), first);
    EXPECT_EQ(QLine(8, 14, 14, 8), second);

    // Around the centre (5, 100) the strokes stand at x = 5 - 4, 5 and 5 + 4 and run from y = 100
    // - 9 to 100 + 9. The extra parentheses keep the commas inside the braces from splitting the
    // macro's arguments.
    EXPECT_EQ((QVector<QLine>{QLine(1, 91, 1, 109), QLine(5, 91, 5, 109), QLine(9, 91, 9, 109)}),
              TavrinEditorSplitterHandle::gripLines(Qt::Horizontal, QPoint(5, 100)));
    EXPECT_TRUE(TavrinEditorSplitterHandle::gripLines(Qt::Vertical, QPoint(5, 100)).isEmpty());
}

// The handle as painted: three grey strokes across the middle of a
// horizontal splitter's handle, nothing on a vertical one.
TEST(Splitter, TheHandleShowsItsGripOnlyWhenHorizontal)
{
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        TavrinEditorSplitter splitter(nullptr);
        splitter.setOrientation(orientation);
        // The strokes span 9 pixels, from 4 left of the centre to 4 right of it, so a handle 10
        // pixels wide has room for all three.
        splitter.setHandleWidth(10);
        splitter.addWidget(new QWidget());
        splitter.addWidget(new QWidget());
        splitter.resize(300, 200);
        splitter.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter, 60000));
        // Index 1 is the handle between the two widgets; QSplitter keeps the one at index 0
        // hidden. The cast shows that the splitter creates its own handle type and not the stock
        // one.
        auto* handle = dynamic_cast<TavrinEditorSplitterHandle*>(splitter.handle(1));
        ASSERT_NE(nullptr, handle);
        const QImage picture = handle->grab().toImage();
        // QRect::center() rounds down, so a handle of 10 by 200 has its centre at (4, 99) and the
        // strokes at x = 0, 4 and 8.
        const QPoint centre = QRect(QPoint(0, 0), handle->size()).center();
        const QColor grip(QStringLiteral("#AAAAAA"));
        int gripPixels = 0;
        for (int x = 0; x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                // The comparison is exact, so a grip pixel blended with the background would not
                // be counted.
                gripPixels += QColor(picture.pixel(x, y)) == grip ? 1 : 0;
            }
        }
        if (orientation == Qt::Horizontal) {
            // The probes hit the middle stroke, the lowest pixel of the right stroke, and a point
            // 3 pixels below the end of the middle one.
            EXPECT_EQ(grip, QColor(picture.pixel(centre)));
            EXPECT_EQ(grip, QColor(picture.pixel(centre + QPoint(4, 9))));
            EXPECT_NE(grip, QColor(picture.pixel(centre + QPoint(0, 12))));
            // Three strokes of 19 pixels, both ends included, make 57. The total also rules out
            // grip colour anywhere else on the handle.
            EXPECT_EQ(3 * 19, gripPixels);
        } else {
            EXPECT_EQ(0, gripPixels);
        }
    }
}

TEST(ManagerForm, ActionsToolBarAndTheirPictures)
{
    // The form is set up on a plain QMainWindow, so these checks need neither pages nor a user
    // data folder.
    QMainWindow window;
    Ui::TavrinEditorLibrarySceneManagerDesign ui;
    ui.setupUi(&window);
    EXPECT_EQ(QStringLiteral("TavrinEditorLibrarySceneManagerDesign"), window.objectName());
    EXPECT_EQ(QSize(945, 693), window.size());
    EXPECT_EQ(QStringLiteral("Manage Library/Scene"), window.windowTitle());
    EXPECT_EQ(Qt::NoContextMenu, window.contextMenuPolicy());

    // A null picture name marks an action that must have no icon. The other names are looked up as
    // resources, so they have to match the resource entries letter for letter.
    const struct {
        QAction* action;
        const char* name;
        const char* text;
        const char* toolTip;
        const char* shortcut;
        const char* normal;
        const char* disabled;
    } actions[] = {
        {ui.actionCopy, "actionCopy", "Copy", "Copy", "Ctrl+C", "btn_copy", "btn_copy_disable"},
        {ui.actionCut, "actionCut", "Cut", "Cut", "Ctrl+X", "btn_cut", "btn_cut_disable"},
        {ui.actionPaste, "actionPaste", "Paste", "Paste", "Ctrl+V", "btn_paste", "btn_pasete_disable"},
        {ui.actionSelect_All, "actionSelect_All", "SelectAll", "SelectAll", "Ctrl+A", "btn_selectall",
         "btn_selectall_disable"},
        {ui.actionNewFolder, "actionNewFolder", "New Folder", "New Folder", "Ctrl+N", "btn_makedir",
         "btn_makedir_disable"},
        {ui.actionDelete, "actionDelete", "Delete", "Delete", "Ctrl+Backspace", "btn_delete", "btn_delete_disable"},
        {ui.actionFind, "actionFind", "Find", "Find", "Ctrl+F", nullptr, nullptr},
        {ui.actionDirUp, "actionDirUp", "DirUp", "DirUp", "Ctrl+Up", "btn_parentfolder", "btn_parentfolder_disable"},
        {ui.actionExtract_zqf, "actionExtract_zqf", "Extract .zqf", "Extract .zqf", "Ctrl+O", "btn_unzip",
         "btn_unzil_disable"},
        {ui.actionDirDown, "actionDirDown", "DirDown", "DirDown", "Ctrl+Down", nullptr, nullptr},
    };
    for (const auto& a : actions) {
        ASSERT_NE(nullptr, a.action) << a.name;
        EXPECT_EQ(QLatin1String(a.name), a.action->objectName());
        // The window owns the actions as their parent, so they are destroyed together with it.
        EXPECT_EQ(&window, a.action->parent());
        EXPECT_EQ(QLatin1String(a.text), a.action->text());
        EXPECT_EQ(QLatin1String(a.toolTip), a.action->toolTip());
        EXPECT_EQ(QKeySequence(QLatin1String(a.shortcut)), a.action->shortcut());
        if (a.normal == nullptr) {
            EXPECT_TRUE(a.action->icon().isNull()) << a.name;
            continue;
        }
        // Both pictures exist, and a disabled action shows the other one.
        const QString folder = QStringLiteral(":/Editor/LibSceneManager/");
        // QPixmap reports a missing resource only by being null. The ASSERTs come before the
        // comparisons because two null images would compare equal and hide the gap.
        const QPixmap normal(folder + QLatin1String(a.normal));
        const QPixmap disabled(folder + QLatin1String(a.disabled));
        ASSERT_FALSE(normal.isNull()) << a.normal;
        ASSERT_FALSE(disabled.isNull()) << a.disabled;
        const QIcon icon = a.action->icon();
        // Both states are asked for, so a checked action shows the same picture as an unchecked
        // one. The exact image match also requires the icon to hand the picture back unscaled at
        // the tool bar's 24 by 24.
        for (QIcon::State state : {QIcon::Off, QIcon::On}) {
            EXPECT_EQ(normal.toImage(), icon.pixmap(QSize(24, 24), QIcon::Normal, state).toImage()) << a.name;
            // Without a picture of its own for the disabled mode, QIcon would make a greyed copy
            // of the normal one, and this comparison would catch it.
            EXPECT_EQ(disabled.toImage(), icon.pixmap(QSize(24, 24), QIcon::Disabled, state).toImage()) << a.name;
        }
        // If both files held the same picture, the checks above could not tell the two modes
        // apart.
        EXPECT_NE(normal.toImage(), disabled.toImage()) << a.name;
    }

    ASSERT_NE(nullptr, ui.toolBar);
    EXPECT_EQ(Qt::TopToolBarArea, window.toolBarArea(ui.toolBar));
    EXPECT_FALSE(ui.toolBar->isMovable());
    EXPECT_FALSE(ui.toolBar->isFloatable());
    EXPECT_EQ(QSize(24, 24), ui.toolBar->iconSize());
    EXPECT_EQ(Qt::NoContextMenu, ui.toolBar->contextMenuPolicy());
    // The bar is flattened into names with "|" for separators, so order, grouping and missing
    // entries are checked in one comparison. Find, DirUp and DirDown are not on the bar.
    QStringList bar;
    for (QAction* action : ui.toolBar->actions()) {
        bar << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    }
    EXPECT_EQ((QStringList{QStringLiteral("actionNewFolder"), QStringLiteral("|"), QStringLiteral("actionExtract_zqf"),
                           QStringLiteral("|"), QStringLiteral("actionCopy"), QStringLiteral("actionCut"),
                           QStringLiteral("actionPaste"), QStringLiteral("|"), QStringLiteral("actionDelete"),
                           QStringLiteral("|"), QStringLiteral("actionSelect_All")}),
              bar);
}

TEST(ManagerForm, TabsSplittersFolderAndBankButtons)
{
    QMainWindow window;
    Ui::TavrinEditorLibrarySceneManagerDesign ui;
    ui.setupUi(&window);
    ASSERT_NE(nullptr, ui.tabLibraryScene);
    EXPECT_EQ(ui.centralwidget, window.centralWidget());
    EXPECT_EQ(2, ui.tabLibraryScene->count());
    // The bare form opens on the Scene tab, while the complete manager window in the last test
    // opens on tab 0.
    EXPECT_EQ(1, ui.tabLibraryScene->currentIndex());
    EXPECT_EQ(QStringLiteral("Library"), ui.tabLibraryScene->tabText(0));
    EXPECT_EQ(QStringLiteral("Scene"), ui.tabLibraryScene->tabText(1));
    EXPECT_EQ(ui.tabLibrary, ui.tabLibraryScene->widget(0));
    EXPECT_EQ(ui.tabScene, ui.tabLibraryScene->widget(1));
    EXPECT_EQ(12, ui.tabLibraryScene->font().pointSize());
    EXPECT_EQ(Qt::NoFocus, ui.tabLibraryScene->focusPolicy());
    EXPECT_EQ(QColor(0, 0, 0), ui.tabLibraryScene->palette().color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(QColor(237, 237, 237), ui.tabLibraryScene->palette().color(QPalette::Disabled, QPalette::Base));

    // Both tabs are built alike, so one row per tab lets the loop below apply the same checks to
    // each. A widget added to one tab has to be added to the other row as well.
    const struct {
        TavrinEditorSplitter* splitter;
        QWidget* pc;
        QWidget* bankSide;
        QGridLayout* pcGrid;
        QGridLayout* bankGrid;
        QPushButton* back;
        QPushButton* forward;
        QPushButton* up;
        QLineEdit* path;
        QPushButton* bankA;
        QPushButton* bankB;
        const char* stemA;
        const char* stemB;
    } tabs[] = {
        {ui.splitterLibrary, ui.baseLibraryPC, ui.widget_2, ui.gridLayoutLibraryPC, ui.gridLayoutLibraryZQ,
         ui.buttonDirBackLibrary, ui.buttonDirForwardLibrary, ui.buttonDirUpLibrary, ui.lineEditPathLibrary,
         ui.buttonLibraryA, ui.buttonLibraryB, ":/Service/Library/lib_bt_bankA", ":/Service/Library/lib_bt_bankB"},
        {ui.splitterScene, ui.baseScenePC, ui.widget, ui.gridLayoutScenePC, ui.gridLayoutSceneZQ,
         ui.buttonDirBackScene, ui.buttonDirForwardScene, ui.buttonDirUpScene, ui.lineEditPathScene, ui.buttonSceneA,
         ui.buttonSceneB, ":/Service/Scene/scn_bt_bankA", ":/Service/Scene/scn_bt_bankB"},
    };
    for (const auto& t : tabs) {
        ASSERT_NE(nullptr, t.splitter);
        EXPECT_EQ(Qt::Horizontal, t.splitter->orientation());
        EXPECT_EQ(10, t.splitter->handleWidth());
        ASSERT_EQ(2, t.splitter->count());
        EXPECT_EQ(t.pc, t.splitter->widget(0));
        EXPECT_NE(nullptr, dynamic_cast<TavrinEditorSplitterHandle*>(t.splitter->handle(1)));
        EXPECT_TRUE(t.bankSide->autoFillBackground());
        EXPECT_EQ(QColor(255, 255, 255), t.bankSide->palette().color(QPalette::Active, QPalette::Text));
        EXPECT_EQ(QColor(0, 0, 0), t.bankSide->palette().color(QPalette::Active, QPalette::Window));
        EXPECT_EQ(QColor(0, 0, 0), t.bankSide->palette().color(QPalette::Disabled, QPalette::Text));
        // In the disabled group the text turns black like the window, so it is checked apart from
        // the active colours.
        EXPECT_EQ(QColor(255, 255, 255), t.bankSide->palette().color(QPalette::Disabled, QPalette::BrightText));

        // The folder buttons and the path field where the pages expect them.
        const struct {
            QWidget* widget;
            int row;
            int column;
        } cells[] = {{t.back, 1, 0}, {t.forward, 1, 1}, {t.up, 1, 3}, {t.path, 1, 5}};
        for (const auto& c : cells) {
            // itemAtPosition() returns null for an empty cell, hence the ASSERT before the item is
            // used. Columns 2 and 4 lie between the checked cells and are not looked at.
            QLayoutItem* item = t.pcGrid->itemAtPosition(c.row, c.column);
            ASSERT_NE(nullptr, item);
            EXPECT_EQ(c.widget, item->widget()) << c.widget->objectName().toStdString();
        }
        for (QPushButton* button : {t.back, t.forward, t.up}) {
            // Equal minimum and maximum sizes stop the layout from stretching or shrinking the
            // buttons.
            EXPECT_EQ(QSize(32, 32), button->minimumSize());
            EXPECT_EQ(QSize(32, 32), button->maximumSize());
            EXPECT_EQ(QSize(24, 24), button->iconSize());
            EXPECT_EQ(Qt::NoFocus, button->focusPolicy());
            EXPECT_TRUE(button->text().isEmpty());
            EXPECT_FALSE(button->icon().isNull());
        }
        // Style sheets are compared as literal strings, spaces included. The two differ only in
        // the line break at the end, so they cannot share one expected value.
        EXPECT_EQ(QStringLiteral("QPushButton:!hover    { border-style: none  }"), t.back->styleSheet());
        EXPECT_EQ(QStringLiteral("QPushButton:!hover    { border-style: none  }\n"), t.up->styleSheet());

        // Bank A starts out chosen. autoExclusive, checked below, is what makes Qt release one
        // button when its sibling under the same parent is pressed.
        EXPECT_TRUE(t.bankA->isChecked());
        EXPECT_FALSE(t.bankB->isChecked());
        EXPECT_EQ(QRect(0, 0, 122, 45), t.bankA->geometry());
        // Bank B begins at x = 122, right where A ends, so the two pictures meet without a gap.
        EXPECT_EQ(QRect(122, 0, 122, 45), t.bankB->geometry());
        for (QPushButton* bank : {t.bankA, t.bankB}) {
            EXPECT_TRUE(bank->isCheckable());
            EXPECT_TRUE(bank->autoExclusive());
            EXPECT_TRUE(bank->autoRepeat());
            EXPECT_EQ(0, bank->autoRepeatDelay());
        }
        // Only the start of the sheet is compared, up to the end of its first rule; what follows
        // it is left open here.
        EXPECT_TRUE(t.bankA->styleSheet().startsWith(QStringLiteral("QPushButton { \nbackground-image: url(") +
                                                     QLatin1String(t.stemA) +
                                                     QStringLiteral("_off); \nborder-style: none;\n}")));
        // Every picture a bank button names exists.
        for (const char* stem : {t.stemA, t.stemB}) {
            // Four suffixes on two stems make eight pictures per tab. They are loaded directly
            // because a style sheet with a wrong url does not fail, it just paints no picture.
            for (const char* suffix : {"_off", "_on", "_off_handled", "_on_handled"}) {
                EXPECT_FALSE(QPixmap(QLatin1String(stem) + QLatin1String(suffix)).isNull()) << stem << suffix;
            }
        }
    }
}

TEST(ColumnWidths, ModelsGiveFixedWidthsAndSampleTexts)
{
    const QFontMetrics& metrics = TavrinEditorAbstractFileModel::defaultFontMetrics();
    // The addresses are compared, not the values: both calls must return the same object, which is
    // why a reference to it can be kept.
    EXPECT_EQ(&metrics, &TavrinEditorAbstractFileModel::defaultFontMetrics());
    QFont ten = QGuiApplication::font();
    ten.setPointSize(10);
    EXPECT_EQ(QFontMetrics(ten).height(), metrics.height());
    // Text widths depend on the font of the machine, so the expected values are measured with the
    // models' own metrics instead of being written as numbers.
    auto text = [&metrics](const char* sample) { return metrics.horizontalAdvance(QLatin1String(sample)); };
    // Columns 0 and 3 have fixed pixel widths, and the others are as wide as their sample text.
    // Index 9 is past the last column and must give 0 instead of reading beyond the list.
    EXPECT_EQ((QList<int>{45, text("WWFILENAMEWW"), text("WWTITLEWW"), 60, text("WWCATEGORYWW"), text("WWICONWW"),
                          text("WWCOLORWW"), text("WWCOMMENTWW"), text("WWWW/WW/WWWW"), 0}),
              (QList<int>{TavrinEditorLibraryFileModel::columnWidth(0), TavrinEditorLibraryFileModel::columnWidth(1),
                          TavrinEditorLibraryFileModel::columnWidth(2), TavrinEditorLibraryFileModel::columnWidth(3),
                          TavrinEditorLibraryFileModel::columnWidth(4), TavrinEditorLibraryFileModel::columnWidth(5),
                          TavrinEditorLibraryFileModel::columnWidth(6), TavrinEditorLibraryFileModel::columnWidth(7),
                          TavrinEditorLibraryFileModel::columnWidth(8), TavrinEditorLibraryFileModel::columnWidth(9)}));
    // -1 is the column of an invalid QModelIndex, so it has to be answered as well.
    EXPECT_EQ(0, TavrinEditorLibraryFileModel::columnWidth(-1));
    // The scene list has no category, icon or colour column, so the comment moves up to index 4
    // and the first index out of range is 6.
    EXPECT_EQ((QList<int>{45, text("WWFILENAMEWW"), text("WWTITLEWW"), 60, text("WWCOMMENTWW"), text("WWWW/WW/WWWW"), 0}),
              (QList<int>{TavrinEditorSceneFileModel::columnWidth(0), TavrinEditorSceneFileModel::columnWidth(1),
                          TavrinEditorSceneFileModel::columnWidth(2), TavrinEditorSceneFileModel::columnWidth(3),
                          TavrinEditorSceneFileModel::columnWidth(4), TavrinEditorSceneFileModel::columnWidth(5),
                          TavrinEditorSceneFileModel::columnWidth(6)}));
    // The samples are not those of the file model: the comment sample lacks its closing WW and the
    // date sample is two letters shorter. Sharing one list between the models would change these
    // widths.
    EXPECT_EQ((QList<int>{45, text("WWTITLEWW"), 60, text("WWCATEGORYWW"), text("WWICONWW"), text("WWCOLORWW"),
                          text("WWRATINGWW"), text("WWCOMMENT"), text("WWWW/WW/WW"), 0}),
              (QList<int>{TavrinEditorZQModelLibrary::columnWidth(0), TavrinEditorZQModelLibrary::columnWidth(1),
                          TavrinEditorZQModelLibrary::columnWidth(2), TavrinEditorZQModelLibrary::columnWidth(3),
                          TavrinEditorZQModelLibrary::columnWidth(4), TavrinEditorZQModelLibrary::columnWidth(5),
                          TavrinEditorZQModelLibrary::columnWidth(6), TavrinEditorZQModelLibrary::columnWidth(7),
                          TavrinEditorZQModelLibrary::columnWidth(8), TavrinEditorZQModelLibrary::columnWidth(9)}));
    EXPECT_EQ((QList<int>{45, text("WWNUMBERWW"), text("WWTITLEWW"), 60, text("WWCOMMENTWW"), text("WWWW/WW/WW"), 0}),
              (QList<int>{TavrinEditorZQModelScene::columnWidth(0), TavrinEditorZQModelScene::columnWidth(1),
                          TavrinEditorZQModelScene::columnWidth(2), TavrinEditorZQModelScene::columnWidth(3),
                          TavrinEditorZQModelScene::columnWidth(4), TavrinEditorZQModelScene::columnWidth(5),
                          TavrinEditorZQModelScene::columnWidth(6)}));
}

// The window puts its pages' find fields and tables into the form and
// sizes their columns.
TEST(ColumnWidths, ThePagesSizeTheirTablesFromTheModels)
{
    // Declared outside the inner block, the directory outlives the window and the banks that work
    // inside it, and is deleted at the end of the test.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // This is a static setting for the whole process and has to be in place before the banks and
    // the window are created below.
    TavrinEditorFileManagerFS::setUserDataFolder(root.path() + QStringLiteral("/ZQData"));
    {
        // The block ends the lives of the window and then the banks, in reverse order of
        // declaration, before the folder setting is changed again.
        fmtest::FolderBanks banks(root.path() + QStringLiteral("/ZQData"));
        TavrinEditorLibrarySceneManagerWnd window(nullptr);
        const auto& ui = window.form();
        EXPECT_EQ(0, window.tabs()->currentIndex());
        // These three have no tool bar button. Qt serves an action's shortcut only while the
        // action belongs to some widget, so the window has to carry them itself.
        for (QAction* action : {ui.actionFind, ui.actionDirUp, ui.actionDirDown}) {
            EXPECT_TRUE(window.actions().contains(action)) << action->objectName().toStdString();
        }

        TavrinEditorFileManagerAbstractPage* library = window.libraryPage();
        TavrinEditorFileManagerAbstractPage* scene = window.scenePage();
        // The pages put their widgets into the form's grids by row and column, so a change to the
        // form's cells has to be matched in the pages. Comparing pointers shows that the cell
        // holds the page's own widget.
        EXPECT_EQ(library->fileTable(), ui.gridLayoutLibraryPC->itemAtPosition(2, 0)->widget());
        EXPECT_EQ(library->findField(false), ui.gridLayoutLibraryPC->itemAtPosition(0, 5)->widget());
        EXPECT_EQ(library->bankTable(), ui.gridLayoutLibraryZQ->itemAtPosition(1, 0)->widget());
        EXPECT_EQ(library->findField(true), ui.gridLayoutLibraryZQ->itemAtPosition(0, 3)->widget());
        EXPECT_EQ(scene->fileTable(), ui.gridLayoutScenePC->itemAtPosition(2, 0)->widget());
        EXPECT_EQ(scene->bankTable(), ui.gridLayoutSceneZQ->itemAtPosition(1, 0)->widget());
        for (TavrinEditorFileManagerAbstractPage* page : {library, scene}) {
            // The flag picks the side: false is the find field above the files, true the one above
            // the bank.
            EXPECT_NE(nullptr, qobject_cast<TavrinEditorSearchLineEdit*>(page->findField(false)));
            EXPECT_NE(nullptr, qobject_cast<TavrinEditorSearchLineEdit*>(page->findField(true)));
        }
        // Path field and buttons come from the form, unlike the tables and find fields, so the
        // page must hand back the very same objects.
        EXPECT_EQ(ui.lineEditPathLibrary, library->pathField());
        EXPECT_EQ(ui.buttonDirBackScene, scene->backButton());

        QTableView* files = library->fileTable();
        for (int column = 0; column < 8; ++column) {
            EXPECT_EQ(TavrinEditorLibraryFileModel::columnWidth(column), files->columnWidth(column)) << column;
        }
        QTableView* bank = library->bankTable();
        // Column 1, the title, is left out, as are 7 and 8: their widths are not tied to the model
        // here.
        for (int column : {0, 2, 3, 4, 5, 6}) {
            EXPECT_EQ(TavrinEditorZQModelLibrary::columnWidth(column), bank->columnWidth(column)) << column;
        }
        for (int column : {0, 2, 6}) {
            EXPECT_EQ(QHeaderView::Fixed, bank->horizontalHeader()->sectionResizeMode(column)) << column;
        }
        // A Fixed section cannot be dragged by the user, an Interactive one can: the 60 pixel
        // column keeps its size while the title beside it may be resized.
        EXPECT_EQ(QHeaderView::Fixed, files->horizontalHeader()->sectionResizeMode(3));
        EXPECT_EQ(QHeaderView::Interactive, files->horizontalHeader()->sectionResizeMode(2));
        QTableView* slotTable = scene->bankTable();
        // Here the title sits at index 2, behind the number, and is again the column left out.
        for (int column : {0, 1, 3, 4}) {
            EXPECT_EQ(TavrinEditorZQModelScene::columnWidth(column), slotTable->columnWidth(column)) << column;
        }
        for (int column : {0, 1, 3}) {
            EXPECT_EQ(QHeaderView::Fixed, slotTable->horizontalHeader()->sectionResizeMode(column)) << column;
        }
        // Columns 0 to 4 are checked; the date column at index 5 is not compared.
        for (int column = 0; column < 5; ++column) {
            EXPECT_EQ(TavrinEditorSceneFileModel::columnWidth(column), scene->fileTable()->columnWidth(column))
                << column;
        }
    }
    // The setting would otherwise go on naming a directory that disappears with root, and later
    // tests in the same process would inherit it.
    TavrinEditorFileManagerFS::setUserDataFolder(QString());
}

} // namespace

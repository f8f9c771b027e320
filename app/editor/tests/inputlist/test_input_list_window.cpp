// The input list window offscreen: the cell actions of its tables, copy and
// paste through the system clipboard, the questions, the stereo link
// actions and the icon list.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "InputList/TavrinEditorInputListDelegates.h"
#include "InputList/TavrinEditorInputListPage.h"
#include "InputList/TavrinEditorInputListTableParts.h"
#include "InputList/TavrinEditorInputListWnd.h"
#include "InputListTestSupport.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "zqtest/EventWait.h"
#include "zqtest/ModalAnswer.h"

using namespace TAVRIN;
using namespace inputlisttest;

namespace {

// Drives a real input list window through clicks, keys and its shared actions, then checks the
// outcome in the table models, the stored parameters read with fields(), or the clipboard. Each
// test starts on a freshly shown window, so selections and anchors start anew. The helpers address
// a page by its tab index: 0 is the input table, 1 the output table and 2 the DCA table. Actions
// reach the table in front, so a test switches the tab before it triggers one. Tests that stop the
// layer make the window delete itself, and the fixture has to cope with that.
class Window : public InputListTest {
protected:
    void SetUp() override
    {
        // The base set-up comes before the window and the base clean-up after its deletion, so the
        // window never outlives what the base class prepares. Keep this nesting when adding steps.
        InputListTest::SetUp();
        open();
    }
    void open()
    {
        window = new TavrinEditorInputListWnd(nullptr);
        window->resize(1200, 700);
        window->show();
        // A fatal assertion here leaves open() alone, not its caller. During SetUp googletest then
        // skips the test body but still runs TearDown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 60000));
    }
    void TearDown() override
    {
        // The pointer is null when a test has already seen the window delete itself, and deleting
        // null does nothing.
        delete window;
        InputListTest::TearDown();
    }
    TavrinEditorInputListTableView* table(int tab) const { return window->page(tab)->tableView(); }
    QAbstractItemModel* model(int tab) const { return window->page(tab)->model(); }
    void click(TavrinEditorInputListTableView* view, int row, int column,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The cell is scrolled into view first, because visualRect gives viewport coordinates and
        // a cell outside the viewport could not be hit. The click goes to the viewport, the widget
        // that receives an item view's mouse events.
        view->scrollTo(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                          view->visualRect(view->model()->index(row, column)).center());
    }
    QList<QPair<int, int>> selected(TavrinEditorInputListTableView* view) const
    {
        QList<QPair<int, int>> cells;
        QModelIndexList indexes = view->selectionModel()->selectedIndexes();
        // The selection model promises no order. Model indexes compare by row and then by column,
        // so after sorting the result can be matched against a literal list such as {1, 4}, {2,
        // 4}, {3, 4}.
        std::sort(indexes.begin(), indexes.end());
        for (const QModelIndex& index : indexes) {
            cells << qMakePair(index.row(), index.column());
        }
        return cells;
    }
    void confirmations(bool on) { window->actions().confirmation->setChecked(on); }

    // A guarded pointer, because the window can delete itself while a test still holds it;
    // isNull() then tells that it is gone.
    QPointer<TavrinEditorInputListWnd> window;
};

// Runs act on the question box step opens; gives the box's text.
QString onQuestion(const std::function<void(QMessageBox&)>& act, const std::function<void()>& step)
{
    // When no box appeared the text is a null string, so a caller comparing it with the expected
    // question fails in an ordinary way instead of reading the front of an empty list.
    const auto seen = zqtest::answerModals({zqtest::actOnBox(act)}, step);
    return seen.empty() ? QString() : seen.front().text;
}

// Presses answer on the question box step opens; gives the box's text.
QString answerQuestion(QMessageBox::StandardButton answer, const std::function<void()>& step)
{
    return zqtest::answerBox(answer, step).text;
}

QList<TavrinEditorInputListStLinkIcon*> linkIcons(TavrinEditorInputListTableView* view)
{
    // Restricted to direct children, so an icon inside some other widget within the viewport is
    // not counted as this view's own.
    return view->viewport()->findChildren<TavrinEditorInputListStLinkIcon*>(QString(), Qt::FindDirectChildrenOnly);
}

// Where an overlay's icon sits: at the left of its row, centred on the row's
// lower edge.
QPoint iconPlace(TavrinEditorInputListTableView* overlay, TavrinEditorInputListStLinkIcon* icon)
{
    // The icon is 31 pixels high and 31 / 2 is 15 in integer arithmetic. A row starting at y 40
    // with height 30 has its lower edge at 70, so the icon starts at 55 and reaches about as far
    // below the edge as above it. The height of row 0 stands for all rows, so the rows must be
    // equally high.
    return QPoint(overlay->columnViewportPosition(0) + 1,
                  overlay->rowViewportPosition(icon->row()) + overlay->rowHeight(0) - 31 / 2);
}

// Icons on top of their viewport: no other widget stacked above any of them.
bool iconsOnTop(TavrinEditorInputListTableView* view)
{
    bool icons = false;
    // Qt keeps child widgets in stacking order with the topmost last. Once an icon has been met, a
    // later widget that is no icon lies above it: label, icon, icon passes, while icon, label
    // fails. Children that are not widgets have no place in the stack and are passed over, and a
    // view without icons passes.
    for (QObject* child : view->viewport()->children()) {
        const bool icon = qobject_cast<TavrinEditorInputListStLinkIcon*>(child) != nullptr;
        if (icons && !icon && child->isWidgetType()) {
            return false;
        }
        icons = icons || icon;
    }
    return true;
}

} // namespace

// Each test below runs twice, once with 1 and once with 3 as its parameter.
INSTANTIATE_TEST_SUITE_P(Models, Window, ::testing::Values(1u, 3u));

TEST_P(Window, CellActionsSelectWithinOneColumnAndOneSelectionModel)
{
    TavrinEditorInputListTableView* input = table(0);
    click(input, 1, 4);
    // The plain click sets the anchor at row 1, and Shift extends from there to row 3 in the same
    // column, taking in row 2.
    click(input, 3, 4, Qt::ShiftModifier);
    EXPECT_EQ((QList<QPair<int, int>>{{1, 4}, {2, 4}, {3, 4}}), selected(input));
    // Ctrl in another column starts again there.
    click(input, 5, 6, Qt::ControlModifier);
    EXPECT_EQ((QList<QPair<int, int>>{{5, 6}}), selected(input));
    // The channel id column selects whole rows.
    click(input, 2, 0);
    // The number is tied to the column layout of the input table, so adding or removing a column
    // there means changing it here.
    EXPECT_EQ(25, selected(input).size());
    // Another page's Shift-click does not start from this page's anchor.
    window->tabWidget()->setCurrentIndex(1);
    TavrinEditorInputListTableView* output = table(1);
    click(output, 5, 4, Qt::ShiftModifier);
    EXPECT_EQ((QList<QPair<int, int>>{{5, 4}}), selected(output));
}

TEST_P(Window, KeysMoveOneCellAndSpaceToggles)
{
    TavrinEditorInputListTableView* dca = table(2);
    window->tabWidget()->setCurrentIndex(2);
    click(dca, 0, 3);
    // Down goes from (0, 3) to (1, 3) and Right on to (1, 4). The selection has to move with the
    // current cell, so a single cell is left and not a trail.
    QTest::keyClick(dca, Qt::Key_Down);
    QTest::keyClick(dca, Qt::Key_Right);
    EXPECT_EQ((QList<QPair<int, int>>{{1, 4}}), selected(dca));
    QTest::keyClick(dca, Qt::Key_Space);
    // The value is read from the stored parameters of channel 1 and not from the model, which
    // shows that the key press got as far as the parameter itself.
    EXPECT_STREQ("Pink", fields().get("Mixing", "DCA/Label/Color", {1}).toString());
    // Tab moves down a channel without opening anything outside the names.
    click(dca, 0, 1);
    QTest::keyClick(dca, Qt::Key_Tab);
    EXPECT_EQ((QList<QPair<int, int>>{{1, 1}}), selected(dca));
    // An open cell editor would show up as an index widget on the new cell or as a combo box
    // holding the focus, so both are checked.
    EXPECT_EQ(nullptr, dca->indexWidget(dca->model()->index(1, 1)));
    EXPECT_EQ(nullptr, QApplication::focusWidget() != nullptr ? qobject_cast<QComboBox*>(QApplication::focusWidget()) : nullptr);
}

TEST_P(Window, NamesTravelAsTextAndChannelsAsTheirOwnFormat)
{
    TavrinEditorInputListTableView* dca = table(2);
    window->tabWidget()->setCurrentIndex(2);
    const char* names[] = {"Drums", "Vox", "Keys"};
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(model(2)->setData(model(2)->index(row, 2), QString(names[row]), Qt::EditRole));
    }
    click(dca, 0, 2);
    click(dca, 2, 2, Qt::ShiftModifier);
    window->actions().copy->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // The names are joined by line feeds with none after the last one. The same copy also carries
    // the CH_NAME format beside the plain text.
    EXPECT_EQ(QByteArray("Drums\nVox\nKeys"), data->data("text/plain"));
    EXPECT_TRUE(data->hasFormat("CH_NAME"));
    // Two names from another program, each ended by CR LF.
    QApplication::clipboard()->setText("Bass\r\nGtr\r\n");
    // One selected cell is the starting point for several lines: Bass goes to row 4 and Gtr to row
    // 5. The carriage returns must not end up in the names.
    click(dca, 4, 2);
    window->actions().paste->trigger();
    EXPECT_EQ(QString("Bass"), model(2)->index(4, 2).data().toString());
    EXPECT_EQ(QString("Gtr"), model(2)->index(5, 2).data().toString());
    // A whole channel onto two others; the output table refuses it.
    click(dca, 0, 0);
    window->actions().copy->trigger();
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat("CH_DCA_ID"));
    click(dca, 6, 0);
    click(dca, 7, 0, Qt::ShiftModifier);
    window->actions().paste->trigger();
    // One copied channel is repeated over the selected rows. The last of them, row 7, is checked
    // because a paste that stopped after the first would leave it without the name.
    EXPECT_EQ(QString("Drums"), model(2)->index(7, 2).data().toString());
    window->tabWidget()->setCurrentIndex(1);
    click(table(1), 0, 0);
    const QString before = model(1)->index(0, 2).data().toString();
    // The clipboard still holds the DCA channel copied on the other page. The result 0x80000000 is
    // what the paste calls in these tests give when nothing was taken, against 0 for a paste that
    // was applied.
    EXPECT_EQ(0x80000000u, table(1)->chPaste());
    EXPECT_EQ(before, model(1)->index(0, 2).data().toString());
}

TEST_P(Window, ALongLineFromAnotherProgramIsCutByTheNameNotDropped)
{
    TavrinEditorInputListTableView* dca = table(2);
    window->tabWidget()->setCurrentIndex(2);
    // The first 8 characters are the readable word and 1492 more make 1500. A name keeps 8
    // characters, so exactly Overhead remains, and the short lines around it show that the long
    // one neither vanishes nor shifts its neighbours.
    const QString longLine = QStringLiteral("Overhead") + QString(1492, QLatin1Char('x'));
    ASSERT_EQ(1500, longLine.size());
    QApplication::clipboard()->setText(QStringLiteral("Kick\n") + longLine + QStringLiteral("\nSnare"));
    click(dca, 0, 2);
    window->actions().paste->trigger();
    EXPECT_EQ(QString("Kick"), model(2)->index(0, 2).data().toString());
    EXPECT_EQ(QString("Overhead"), model(2)->index(1, 2).data().toString());
    EXPECT_EQ(QString("Snare"), model(2)->index(2, 2).data().toString());
    // One such line goes into every selected cell.
    QApplication::clipboard()->setText(QStringLiteral("Room") + longLine);
    click(dca, 3, 2);
    click(dca, 4, 2, Qt::ShiftModifier);
    window->actions().paste->trigger();
    EXPECT_EQ(QString("RoomOver"), model(2)->index(3, 2).data().toString());
    EXPECT_EQ(QString("RoomOver"), model(2)->index(4, 2).data().toString());
}

// A clipboard without text (a picture copied in another program, or data
// of a kind nobody here reads) pastes nothing, whatever is selected: one
// name or icon, the names of several channels, whole channels, the table
// or a column. Text there is pasted as ever.
TEST_P(Window, AClipboardWithoutTextPastesNothing)
{
    TavrinEditorInputListTableView* dca = table(2);
    window->tabWidget()->setCurrentIndex(2);
    QAbstractItemModel* list = model(2);
    const int rows = list->rowCount();
    // Each row gets a different name, so a name landing in the wrong row is noticed as well as one
    // that is lost.
    const auto name = [](int row) { return QString("Name%1").arg(row); };
    for (int row = 0; row < rows; ++row) {
        ASSERT_TRUE(list->setData(list->index(row, 1), QString("Kick"), Qt::EditRole));
        ASSERT_TRUE(list->setData(list->index(row, 2), name(row), Qt::EditRole));
    }
    // Compares the stored name and icon of each channel and also the name the model shows, so a
    // change reaching just one of the two sides is caught.
    const auto unchanged = [&] {
        for (int row = 0; row < rows; ++row) {
            const unsigned int channel = static_cast<unsigned int>(row);
            if (QString::fromUtf8(fields().get("Mixing", "DCA/Label/Name", {channel}).toString()) != name(row) ||
                QString::fromUtf8(fields().get("Mixing", "DCA/Label/Icon", {channel}).toString()) != "Kick" ||
                list->index(row, 2).data().toString() != name(row)) {
                return false;
            }
        }
        return true;
    };
    const struct {
        const char* what;
        // A factory and not a ready object, because the clipboard takes ownership of the data it
        // is given. Each round therefore needs an object of its own.
        std::function<QMimeData*()> make;
    } clipboards[] = {
        {"picture", [] {
             auto* data = new QMimeData();
             data->setImageData(QImage(8, 8, QImage::Format_ARGB32));
             return data;
         }},
        {"unknown", [] {
             auto* data = new QMimeData();
             // The bytes would make two valid names if they were read as text. The unknown format
             // alone has to keep them out.
             data->setData("application/x-zq-unknown", "Drums\nVox");
             return data;
         }},
    };
    const struct {
        const char* what;
        std::function<void()> select;
    } selections[] = {
        {"one name", [&] { click(dca, 1, 2); }},
        {"several channels", [&] {
             click(dca, 0, 2);
             click(dca, 3, 2, Qt::ShiftModifier);
         }},
        {"one icon", [&] { click(dca, 2, 1); }},
        {"whole channels", [&] {
             click(dca, 0, 0);
             click(dca, 2, 0, Qt::ShiftModifier);
         }},
        {"the whole table", [&] {
             dca->selectionModel()->select(
                 QItemSelection(list->index(0, 0), list->index(rows - 1, list->columnCount() - 1)),
                 QItemSelectionModel::ClearAndSelect);
         }},
    };
    for (const auto& clipboard : clipboards) {
        for (const auto& selection : selections) {
            SCOPED_TRACE(std::string(clipboard.what) + " onto " + selection.what);
            QApplication::clipboard()->setMimeData(clipboard.make());
            selection.select();
            // The paste is tried twice for each selection: directly on the table, where the result
            // can be checked, and then through the window's own paste step, which must leave the
            // channels alone too.
            EXPECT_EQ(0x80000000u, dca->cellPaste());
            window->setPasteAction();
            EXPECT_TRUE(unchanged());
        }
        SCOPED_TRACE(std::string(clipboard.what) + " onto the columns");
        // A column paste is told its columns by argument, so it is checked once for each
        // clipboard, outside the loop over selections.
        EXPECT_EQ(0x80000000u, dca->colPaste({ColumnName}));
        EXPECT_EQ(0x80000000u, dca->colPaste({ColumnIcon}));
        EXPECT_TRUE(unchanged());
    }
    // Text beside a picture is pasted.
    QMimeData* both = clipboards[0].make();
    both->setText("Bass\nGtr");
    QApplication::clipboard()->setMimeData(both);
    click(dca, 0, 2);
    window->setPasteAction();
    EXPECT_EQ(QString("Bass"), list->index(0, 2).data().toString());
    EXPECT_EQ(QString("Gtr"), list->index(1, 2).data().toString());
    QApplication::clipboard()->setText("Keys");
    // A single line fills the whole column, so all rows read Keys afterwards, including those that
    // had just received Bass and Gtr.
    EXPECT_EQ(0u, dca->colPaste({ColumnName}));
    for (int row = 0; row < rows; ++row) {
        EXPECT_EQ(QString("Keys"), list->index(row, 2).data().toString()) << row;
    }
}

TEST_P(Window, APastedSourceChangeIsAskedOnceAndCancelKeepsEverything)
{
    TavrinEditorInputListTableView* input = table(0);
    QApplication::clipboard()->clear();
    QMimeData* data = new QMimeData();
    // Each line describes one channel. Pasted from row 0, the first line goes to CH 1 and the
    // second to CH 2, and both ask for source 1, so one question has to name both channels.
    data->setData("CH_INPUT_ID", "patch:1,/name:A\npatch:1,/name:B");
    QApplication::clipboard()->setMimeData(data);
    auto* list = static_cast<TavrinEditorInputListModel*>(model(0));
    ASSERT_EQ(0u, list->setChName(0, QString("Old")));
    click(input, 0, 0);
    const QString asked = answerQuestion(QMessageBox::Cancel, [&] { window->actions().paste->trigger(); });
    EXPECT_TRUE(asked.startsWith("Change Input Source ?")) << asked.toStdString();
    EXPECT_TRUE(asked.contains("CH 1") && asked.contains("CH 2")) << asked.toStdString();
    // Cancel refuses the whole paste. The name stays Old as well, although the question speaks of
    // the input source.
    EXPECT_EQ(0, list->chInputSelect(0));
    EXPECT_EQ(QString("Old"), list->chName(0));
    confirmations(false);
    // The clipboard and the selection are still those of the cancelled attempt, so the
    // switched-off confirmation is the one thing that differs, and now the sources and names
    // arrive.
    window->actions().paste->trigger();
    EXPECT_EQ(1, list->chInputSelect(0));
    EXPECT_EQ(1, list->chInputSelect(1));
    EXPECT_EQ(QString("B"), list->chName(1));
    for (int row = 0; row < 2; ++row) {
        (void)list->setInputSelect(row, ChPatchInput, 2);
    }
}

TEST_P(Window, StereoLinkActionsActOnTheTableInFrontOnly)
{
    // The views no longer answer the shared actions themselves: the window
    // hands each trigger to the table in front, once.
    click(table(0), 0, 0);
    EXPECT_EQ(0u, table(0)->setStLinkFrom(window->actions().stLinkNext, true));
    click(table(0), 1, 0);
    click(table(0), 2, 0, Qt::ShiftModifier);
    // With rows 1 and 2 selected the call is refused, while the single channel above was accepted.
    // The DCA table refuses it below.
    EXPECT_EQ(0x80000000u, table(0)->setStLinkFrom(window->actions().stLinkNext, true));
    window->tabWidget()->setCurrentIndex(2);
    EXPECT_EQ(0x80000000u, table(0)->setStLinkFrom(window->actions().stLinkNext, true));
}

TEST_P(Window, TheIconListCommitsAPickAndEscapeKeepsTheIcon)
{
    QAbstractItemModel* dca = model(2);
    ASSERT_TRUE(dca->setData(dca->index(0, 1), QString("Kick"), Qt::EditRole));
    TavrinEditorInputListIconMenuDelegate delegate(table(2));
    // The signal spy stores the arguments of closeEditor, and a queued or recorded argument type
    // must be known to the meta-type system by this name.
    qRegisterMetaType<QAbstractItemDelegate::EndEditHint>("QAbstractItemDelegate::EndEditHint");
    QSignalSpy closed(&delegate, &QAbstractItemDelegate::closeEditor);
    QWidget* editor = delegate.createEditor(table(2)->viewport(), QStyleOptionViewItem(), dca->index(0, 1));
    auto* combo = qobject_cast<TavrinEditorInputListComboBox*>(editor);
    ASSERT_NE(nullptr, combo);
    // No view is editing here, so the test does the view's part and writes the editor's value to
    // the model when the delegate asks for a commit.
    QObject::connect(&delegate, &QAbstractItemDelegate::commitData,
                     [&](QWidget* w) { delegate.setModelData(w, dca, dca->index(0, 1)); });
    // Changing the index and closing the popup without an activated signal stands for Escape: the
    // editor closes and the icon stays Kick.
    combo->setCurrentIndex(5);
    combo->showPopup();
    combo->hidePopup();
    // wait() counts signals that arrive after it starts, so closeEditor has to come from the event
    // loop and not from within hidePopup().
    ASSERT_TRUE(closed.wait(60000));
    EXPECT_EQ(QString("Kick"), dca->index(0, 1).data().toString());
    combo->setCurrentIndex(5);
    // The activated signal is what makes it a pick, so the same index 5 is now committed and the
    // icon becomes Female.
    emit combo->activated(5);
    ASSERT_TRUE(closed.wait(60000));
    EXPECT_EQ(QString("Female"), dca->index(0, 1).data().toString());
    delete editor;
}

TEST_P(Window, StereoLinkIconsShowOnTheOverlayAndTitlesOverEveryHeader)
{
    // Only the difference between zero and more matters below: the input and output tables must
    // have link icons, the DCA table none.
    const int pairs[] = {1, 1, 0};
    for (int tab : {0, 1, 2}) {
        TavrinEditorInputListPage* page = window->page(tab);
        ASSERT_NE(nullptr, page);
        TavrinEditorInputListTableView* main = page->tableView();
        TavrinEditorInputListTableView* overlay = page->overlayView();
        // A tab not yet opened: its overlay's icons wait for it, not hidden.
        for (TavrinEditorInputListStLinkIcon* icon : linkIcons(overlay)) {
            // isHidden() tells whether a widget was hidden explicitly, while isVisible() also
            // needs its parents to be shown. Icons on an unopened tab are therefore neither hidden
            // nor visible.
            EXPECT_FALSE(icon->isHidden());
            EXPECT_EQ(tab == 0, icon->isVisible());
        }
        window->tabWidget()->setCurrentIndex(tab);
        // The tab's layout and its icons' places come in posted events, on a
        // busy machine in more than one pass.
        (void)zqtest::waitForEvents(
            [&] {
                const QList<TavrinEditorInputListStLinkIcon*> under = linkIcons(main);
                const QList<TavrinEditorInputListStLinkIcon*> over = linkIcons(overlay);
                bool placed = page->isVisible() && under.size() == over.size();
                for (int i = 0; placed && i < over.size(); ++i) {
                    placed = under.at(i)->isHidden() && over.at(i)->isVisible() &&
                             over.at(i)->pos() == iconPlace(overlay, over.at(i));
                }
                return placed;
            },
            60000);
        const QList<TavrinEditorInputListStLinkIcon*> under = linkIcons(main);
        const QList<TavrinEditorInputListStLinkIcon*> over = linkIcons(overlay);
        EXPECT_EQ(pairs[tab] > 0, !over.isEmpty()) << "tab " << tab;
        // A fatal check, because the loop below uses one index for both lists.
        ASSERT_EQ(under.size(), over.size());
        for (int i = 0; i < over.size(); ++i) {
            SCOPED_TRACE(QString("tab %1 icon %2").arg(tab).arg(i).toStdString());
            EXPECT_TRUE(under.at(i)->isHidden());
            EXPECT_TRUE(over.at(i)->isVisible());
            EXPECT_EQ(over.at(i)->row(), under.at(i)->row());
            EXPECT_NE(TavrinEditorInputListStLinkIcon::StateNone, over.at(i)->IconState());
            EXPECT_EQ(QSize(9, 31), over.at(i)->size());
            EXPECT_EQ(iconPlace(overlay, over.at(i)), over.at(i)->pos());
        }
        EXPECT_TRUE(iconsOnTop(main));
        EXPECT_TRUE(iconsOnTop(overlay));
        // The main view and the overlay each have a header of their own, so the title labels are
        // checked in both, for visibility and for filling the header's height.
        for (TavrinEditorInputListTableView* view : {main, overlay}) {
            const QList<TavrinEditorInputListTableLabel*> labels =
                view->horizontalHeader()->viewport()->findChildren<TavrinEditorInputListTableLabel*>();
            EXPECT_LE(4, labels.size());
            for (TavrinEditorInputListTableLabel* label : labels) {
                EXPECT_TRUE(label->isVisible()) << label->text().toStdString();
                EXPECT_EQ(view->horizontalHeader()->sizeHint().height(), label->height());
            }
        }
    }
    // A refresh re-evaluates the input table's icons and shows every one of
    // them, those under the overlay too.
    window->tabWidget()->setCurrentIndex(0);
    ASSERT_TRUE(zqtest::waitForEvents([&] { return table(0)->isVisible(); }, 60000));
    window->updateView();
    for (TavrinEditorInputListStLinkIcon* icon : linkIcons(table(0))) {
        EXPECT_TRUE(icon->isVisible());
    }
    EXPECT_TRUE(iconsOnTop(table(0)));
}

TEST_P(Window, Screenshot)
{
    // Pictures are written only when the environment names a folder; otherwise the test counts as
    // skipped.
    if (qEnvironmentVariableIsEmpty("ZQ_SCREENSHOT_DIR")) {
        GTEST_SKIP() << "no screenshot folder";
    }
    auto* list = static_cast<TavrinEditorInputListModel*>(model(0));
    (void)list->setChName(0, QString("Kick"));
    (void)list->setChIcon(0, QString("Kick"));
    (void)list->setColor(0, ChColorRed, 2);
    (void)list->setDCA(0, 0, 2);
    click(table(0), 2, 3);
    // Lets the event loop run for a moment so that pending layout and painting are done before the
    // window is grabbed.
    QTest::qWait(50);
    const QString path = QString("%1/input_list_%2.png").arg(qgetenv("ZQ_SCREENSHOT_DIR").constData()).arg(GetParam());
    EXPECT_TRUE(window->grab().save(path));
    for (int tab : {1, 2}) {
        window->tabWidget()->setCurrentIndex(tab);
        QTest::qWait(50);
        EXPECT_TRUE(window->grab().save(QString(path).replace(".png", QString("_tab%1.png").arg(tab))));
    }
}

TEST_P(Window, ResetsNameTheirChannelsAndTheToolBarFollowsTheSelection)
{
    TavrinEditorInputListTableView* dca = table(2);
    window->tabWidget()->setCurrentIndex(2);
    QStringList asked;
    // With confirmations off no box opens, yet the table still announces the change, so its text
    // can be collected here. The direct connection makes the entry arrive before the signal
    // returns.
    QObject::connect(dca, &TavrinEditorInputListTableView::dataWillBeChanged, window.data(),
                     [&](bool&, const QString& message) { asked << message; }, Qt::DirectConnection);
    confirmations(false);
    ASSERT_TRUE(model(2)->setData(model(2)->index(1, 2), QString("Gtr"), Qt::EditRole));
    click(dca, 0, 0);
    click(dca, 2, 0, Qt::ShiftModifier);
    EXPECT_TRUE(window->actions().copy->isEnabled());
    EXPECT_TRUE(window->actions().setDefault->isEnabled());
    window->actions().setDefault->trigger();
    ASSERT_EQ(1, asked.size());
    // Rows 0 to 2 appear with numbers starting at 1, separated by a comma and with "and" before
    // the last.
    EXPECT_EQ("Reset DCA1, DCA2 and DCA3 to Default ?", asked.first().toStdString());
    EXPECT_EQ(QString(), model(2)->index(1, 2).data().toString());
    // One colour cell: only the default applies.
    click(dca, 0, 4);
    EXPECT_FALSE(window->actions().copy->isEnabled());
    EXPECT_FALSE(window->actions().paste->isEnabled());
    EXPECT_TRUE(window->actions().setDefault->isEnabled());
    // Copying a colour cell leaves the clipboard as it was.
    QApplication::clipboard()->setText("keep");
    window->actions().copy->trigger();
    EXPECT_EQ(QString("keep"), QApplication::clipboard()->text());
}

// The layer stopping while a reset question is open (the editor losing its
// tree) ends the question as a Cancel: nothing is reset, and the window
// goes once the table that asked has returned. With the layer up the
// questions act as ever.
TEST_P(Window, AResetQuestionOpenWhenTheLayerStopsIsACancel)
{
    PEEL::ParameterFacade* layer = PEEL::ParameterFacade::getInstance();
    // The model is looked up on each call, because the window, and its models with it, is replaced
    // between rounds.
    const auto names = [&](const QString& name) {
        QAbstractItemModel* dca = model(2);
        for (int row = 0; row < dca->rowCount(); ++row) {
            ASSERT_TRUE(dca->setData(dca->index(row, 2), name, Qt::EditRole));
        }
    };
    // Reads the stored parameters and not a model, since the window has no DCA page left to ask
    // once the layer has stopped.
    const auto kept = [](int rows, const char* name) {
        for (int row = 0; row < rows; ++row) {
            if (qstrcmp(name, fields().get("Mixing", "DCA/Label/Name", {static_cast<unsigned int>(row)}).toString()) !=
                0) {
                return false;
            }
        }
        return true;
    };
    const int rows = model(2)->rowCount();
    window->tabWidget()->setCurrentIndex(2);
    names("Keep");
    click(table(2), 0, 0);
    click(table(2), 2, 0, Qt::ShiftModifier);
    // The first two questions are asked with the layer running, as a comparison: Cancel keeps the
    // names, and Ok empties that of channel 1, one of the three selected.
    EXPECT_FALSE(answerQuestion(QMessageBox::Cancel, [&] { window->setDefaultAction(); }).isEmpty());
    EXPECT_TRUE(kept(rows, "Keep"));
    EXPECT_FALSE(answerQuestion(QMessageBox::Ok, [&] { window->setDefaultAction(); }).isEmpty());
    EXPECT_STREQ("", fields().get("Mixing", "DCA/Label/Name", {1}).toString());

    const struct {
        const char* asked;
        // The view is passed in and not captured, because each round may work on the table of a
        // newly opened window.
        std::function<void(TavrinEditorInputListTableView*)> select;
    } questions[] = {
        {"Reset DCA1, DCA2 and DCA3 to Default ?",
         [&](TavrinEditorInputListTableView* view) {
             click(view, 0, 0);
             click(view, 2, 0, Qt::ShiftModifier);
         }},
        {"Set Parameters to Default ?",
         [&](TavrinEditorInputListTableView* view) {
             view->selectionModel()->select(
                 QItemSelection(view->model()->index(0, 2), view->model()->index(rows - 1, 2)),
                 QItemSelectionModel::ClearAndSelect);
         }},
        {"Set All Parameters to Default ?",
         [&](TavrinEditorInputListTableView* view) {
             view->selectionModel()->select(
                 QItemSelection(view->model()->index(0, 0),
                                view->model()->index(rows - 1, view->model()->columnCount() - 1)),
                 QItemSelectionModel::ClearAndSelect);
         }},
    };
    for (const auto& question : questions) {
        SCOPED_TRACE(question.asked);
        // The first round uses the window from SetUp. Later rounds find it deleted and the layer
        // stopped, and the layer has to be running again before a new window is opened.
        if (window.isNull()) {
            ASSERT_EQ(0u, layer->initialize());
            open();
        }
        window->tabWidget()->setCurrentIndex(2);
        names("Keep");
        question.select(table(2));
        // The layer is stopped from inside the open question, while setDefaultAction() is still
        // waiting for its answer. No button is pressed, so the stop itself has to close the box.
        const QString asked = onQuestion([&](QMessageBox&) { (void)layer->finalize(); },
                                         [&] { window->setDefaultAction(); });
        EXPECT_EQ(question.asked, asked.toStdString());
        EXPECT_EQ(nullptr, QApplication::activeModalWidget());
        EXPECT_TRUE(kept(rows, "Keep"));
        // The window must still exist here, hidden and without its pages, because the call that
        // asked the question has only just returned through it.
        ASSERT_FALSE(window.isNull());
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(nullptr, window->page(2));
        // Delivers the pending deferred deletion at once, so the test need not return to an event
        // loop to see the window go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
    // The last round leaves the layer stopped, so it is started again before the base class cleans
    // up. The window stays null, which TearDown accepts.
    ASSERT_EQ(0u, layer->initialize());
}

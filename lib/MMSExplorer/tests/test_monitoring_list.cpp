// The watch list: rows from drops, paste, list files and index changes;
// keys, sorting, the slider binding, and hostile drops and list files.
#include "ExplorerTestSupport.h"

#include <QDropEvent>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QSpinBox>
#include <QTest>

#include "MMSExplorer/DecideAddressDialog.h"
#include "MMSExplorer/ExplorerText.h"
#include "MMSExplorer/MMSExplorer.h"
#include "MMSExplorer/MonitoringParameterList.h"
#include "MMSExplorer/MonitoringParameterListItem.h"
#include "MMSExplorer/ParameterSlider.h"
#include "zqtest/TempDir.h"

using explorertest::Desk;
using UI::MonitoringParameterListItem;

namespace {

// Every test gets a desk, an explorer whose watch list knows the desk's collection, and a dialog
// hook steered by two flags: chooseAll widens each range to its top index, cancel answers with no
// address. AppFirst is a base class, so it is constructed before the widgets among the members,
// and Qt needs its application object before any widget.
struct ExplorerWatchList : ::testing::Test, explorertest::AppFirst {
    ExplorerWatchList() : explorer(nullptr), list(*explorer.monitoringList())
    {
        EXPECT_EQ(0u, list.addModelCollection(desk.collection));
        // The address dialog, accepted with every index of every level.
        list.decideAddresses = [this](int mode, const QString& path, const unsigned* highest, const unsigned* current,
                                      unsigned depth) {
            // Noted before the dialog is built and whatever the answer will be, so an empty asked
            // proves that no address was requested.
            asked.push_back(depth);
            UI::DecideAddressDialog dialog(mode, path, highest, current, depth, nullptr, nullptr);
            QLayout* to = dialog.findChild<QLayout*>(QStringLiteral("m_toNumberlayout"));
            // Only the upper end of each range is raised; the lower end stays at the current
            // index. With chooseAll false the loop does not run, and the range covers just the
            // index it started with.
            for (int i = 0; chooseAll && i < to->count(); ++i) {
                QSpinBox* box = qobject_cast<QSpinBox*>(to->itemAt(i)->widget());
                box->setValue(box->maximum());
            }
            return cancel ? QStringList() : dialog.getDecidedAddress();
        };
    }
    // The hexadecimal flag is shared by all rows and would leak into the next test, so a temporary
    // row without an adapter switches it back to decimal.
    ~ExplorerWatchList() override { MonitoringParameterListItem(nullptr, nullptr, nullptr).toggleHex(false); }
    QStringList addresses()
    {
        QStringList out;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            out << list.topLevelItem(i)->text(0);
        }
        return out;
    }
    void drop(const QByteArray& bytes)
    {
        QMimeData mime;
        mime.setData(QLatin1String(UI::kModelNodeMime), bytes);
        // A drop goes only to the widget that took the drag's entry.
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Item views take drag and drop events on their viewport, not on the list widget itself.
        QApplication::sendEvent(list.viewport(), &enter);
        QDropEvent event(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &event);
    }
    // Gives null when there is no row i, or when the item is of another class.
    MonitoringParameterListItem* row(int i) { return dynamic_cast<MonitoringParameterListItem*>(list.topLevelItem(i)); }

    // The desk comes first so that it is destroyed last, after the explorer that uses its
    // collection. The list is a reference into the explorer and must come after it.
    Desk desk;
    UI::MMSExplorer explorer;
    UI::MonitoringParameterList& list;
    std::vector<unsigned> asked;
    bool chooseAll = true;
    bool cancel = false;
};

}  // namespace

TEST_F(ExplorerWatchList, ADroppedNodeAsksItsIndicesAndWatchesEachAddress)
{
    drop(UI::encodeModelNode("Desk", "InputChannel/Fader/Level", 3));
    // The dropped path carries no indices; the depth of 3 is its number of levels: InputChannel,
    // Fader and Level.
    EXPECT_EQ(std::vector<unsigned>{3}, asked);
    ASSERT_EQ(8, list.topLevelItemCount());  // 4 channels x 2 faders
    EXPECT_EQ("/Desk/InputChannel:0/Fader:0/Level:0", addresses().front());
    EXPECT_EQ("/Desk/InputChannel:3/Fader:1/Level:0", addresses().back());
    // The row added last becomes the current one.
    EXPECT_EQ(list.topLevelItem(7), list.currentItem());

    // A cancelled dialog returns an empty list, so the drop is accepted as data but adds no row.
    cancel = true;
    drop(UI::encodeModelNode("Desk", "Master/Level", 2));
    EXPECT_EQ(8, list.topLevelItemCount());
}

TEST_F(ExplorerWatchList, ARefreshShowsWhatChangedWithoutANotice)
{
    ASSERT_EQ(0u, list.addMonitorItem("Desk", "Master:0/Level:1"));
    ASSERT_EQ(0u, list.addMonitorItem("Desk", "Master:0/Level:0"));
    // Written below the model core, as a reload does before any notice.
    ASSERT_FALSE(mftest::failed(mftest::treeSet(*desk.field, "Master/Level", {0, 1}, JVariant(-42))));
    // The row shows its stored text until a notice or a refresh makes it read the tree again.
    EXPECT_EQ("-5", row(0)->text(1));
    list.refresh();
    EXPECT_EQ("-42", row(0)->text(1));
    EXPECT_EQ("-5", row(1)->text(1));
    list.toHex(true);
    list.refresh();
    // The value is shown as 16-bit two's complement: 65536 - 42 = 65494, which is 0xFFD6.
    EXPECT_EQ("0xFFD6", row(0)->text(1));
    // Switching the display rewrites the cells at once, without another refresh.
    list.toHex(false);
    EXPECT_EQ("-42", row(0)->text(1));
}

TEST_F(ExplorerWatchList, HostileDropsAreRefused)
{
    QByteArray forged = UI::encodeModelNode("Desk", "Types/U8", 2);
    forged[3] = '\x7f';  // the first string claims far more bytes than came
    // The length is given because a QByteArray made from a plain C string would stop at the first
    // zero byte and come out empty, which is the next case already.
    const QByteArray cases[] = {forged, QByteArray("\x00\x00", 2), QByteArray(),
                                UI::encodeModelNode("Desk", "Types/U8", 5),      // depth does not match
                                UI::encodeModelNode("Desk", "Types/U8", 2) + 'x',  // bytes left over
                                UI::encodeModelNode("../Desk", "Types/U8", 2)};
    for (const QByteArray& bytes : cases) {
        drop(bytes);
    }
    // Each drop is turned down while it is decoded, before the address dialog is asked for.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(0, list.topLevelItemCount());
    QString model, path;
    unsigned depth = 9;
    // An empty path with depth 0 is a valid node. The depth starts at 9, so reading 0 shows that
    // the decoder really wrote it.
    EXPECT_TRUE(UI::decodeModelNode(UI::encodeModelNode("Desk", "", 0), model, path, depth));
    EXPECT_EQ(0u, depth);
}

TEST_F(ExplorerWatchList, ListFilesKeepTheRowsInOrder)
{
    zqtest::TempDir dir;
    ASSERT_EQ(0u, list.addMonitorItem("Desk", "Types:0/U8:0"));
    ASSERT_EQ(0u, list.addMonitorItem("Desk", "InputChannel:2/Fader:1/On:0"));
    list.sortDescend();
    const QString name = QString::fromStdString(dir.path()) + "/watch.alf";
    // The hook answers in place of the file dialog. It holds a reference to a local, so neither
    // save nor open may be called once the test body has ended.
    list.saveFileName = [&](const QString&) { return name; };
    list.save();  // nothing opened yet: asks for a name
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("/Desk/Types:0/U8:0\n/Desk/InputChannel:2/Fader:1/On:0\n"), file.readAll());
    file.close();
    // Saving under a chosen name does not make it the list's file; opening does, as checked
    // further down.
    EXPECT_TRUE(list.fileName().isEmpty());

    // Read back into the same list: the rows come again, and lines that are
    // no parameter address of an installed model are skipped.
    QFile more(name);
    ASSERT_TRUE(more.open(QIODevice::Append));
    // In turn: no address at all, a model that is not installed, an unknown node, nothing but
    // slashes, and a good address without a line end, which must still be read.
    more.write("garbage\n/Other/Types:0/U8:0\n/Desk/Nothing:0\n///\n/Desk/Master:0/Level:1");
    more.close();
    list.openFileName = [&](const QString&) { return name; };
    list.open();
    // Opening appends to the rows already there, keeps duplicates, and follows the order of the
    // file: the earlier descending sort is not applied again, or Master would stand before the
    // InputChannel rows.
    EXPECT_EQ(QStringList({"/Desk/Types:0/U8:0", "/Desk/InputChannel:2/Fader:1/On:0", "/Desk/Types:0/U8:0",
                           "/Desk/InputChannel:2/Fader:1/On:0", "/Desk/Master:0/Level:1"}),
              addresses());
    EXPECT_EQ(name, list.fileName());
    list.sortAscend();
    EXPECT_EQ("/Desk/InputChannel:2/Fader:1/On:0", addresses().front());
}

TEST_F(ExplorerWatchList, KeysCopyPasteStepEditAndDelete)
{
    explorer.show();
    QApplication::setActiveWindow(&explorer);
    // Qt gives keyboard focus only inside the active window, and the value editor further down
    // depends on that focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&explorer, 60000));
    ASSERT_EQ(0u, list.addMonitorItem("Desk", "InputChannel:1/Fader:0/Level:0"));
    QTest::keyClick(&list, Qt::Key_V, Qt::ControlModifier);  // nothing copied yet
    EXPECT_EQ(1, list.topLevelItemCount());
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&list, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(2, list.topLevelItemCount());
    EXPECT_EQ(list.topLevelItem(1), list.currentItem());
    EXPECT_EQ(row(0)->text(0), row(1)->text(0));

    QTest::keyClick(&list, '+');
    QTest::keyClick(&list, '+');
    (void)desk.core->notify();
    EXPECT_EQ(5, desk.read("InputChannel/Fader/Level", {1, 0, 0}).toInt32());
    EXPECT_EQ(QStringLiteral("5"), row(0)->text(1));  // both rows follow
    // The tree is read without a notify in between: a step writes at once, and the notice is
    // needed only to bring the row texts up to date.
    QTest::keyClick(&list, '-');
    EXPECT_EQ(4, desk.read("InputChannel/Fader/Level", {1, 0, 0}).toInt32());

    // F1 asks for other indices of the row's node, starting at its own.
    chooseAll = false;
    QTest::keyClick(&list, Qt::Key_F1);
    EXPECT_EQ(std::vector<unsigned>{3}, asked);
    // With chooseAll off both ends of each range stay at the row's own indices, so exactly one
    // address comes back. That asked holds a single entry also shows that pasting never opened the
    // dialog.
    ASSERT_EQ(3, list.topLevelItemCount());

    // F2 opens the value's editor; the edit is committed when it ends.
    QTest::keyClick(&list, Qt::Key_F2);
    // The delegate's line edit is a descendant of the list and exists only while a cell is being
    // edited.
    QLineEdit* editor = list.findChild<QLineEdit*>();
    ASSERT_NE(nullptr, editor);
    editor->setFocus();
    editor->setText("-7");
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's delegate queues the commit after Return, so the event loop has to run before the tree
    // is read.
    QApplication::processEvents();
    EXPECT_EQ(-7, desk.read("InputChannel/Fader/Level", {1, 0, 0}).toInt32());

    list.selectAll();
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_EQ(0, list.topLevelItemCount());
}

TEST_F(ExplorerWatchList, TheSliderFollowsTheCurrentIntegerRow)
{
    UI::ParameterSlider& slider = *explorer.slider();
    ASSERT_EQ(0u, list.addMonitorItem("Desk", "Types:0/Text:0"));
    // The new row is current, but a text parameter has no integer range for the slider.
    EXPECT_EQ(nullptr, slider.getModelData());
    ASSERT_EQ(0u, list.addMonitorItem("Desk", "InputChannel:0/Fader:0/Level:0"));
    // Row and slider hold the same adapter, not two adapters for one parameter.
    EXPECT_EQ(row(1)->getModelData(), slider.getModelData());
    list.pressed(list.topLevelItem(0), 0);
    EXPECT_EQ(nullptr, slider.getModelData());
    list.setCurrentItem(list.topLevelItem(1));
    list.topLevelItem(0)->setSelected(true);
    list.topLevelItem(1)->setSelected(true);
    list.pressed(list.topLevelItem(1), 0);  // two selected: unbound
    EXPECT_EQ(nullptr, slider.getModelData());
    list.clearSelection();
    // Row 1 is still current, and setting the same item again would signal no change. Going by way
    // of row 0 makes the slider bind anew.
    list.setCurrentItem(list.topLevelItem(0));
    list.setCurrentItem(list.topLevelItem(1));
    EXPECT_NE(nullptr, slider.getModelData());

    // The row goes; the slider keeps the shared adapter and follows it.
    list.clearSelection();
    list.topLevelItem(1)->setSelected(true);
    QTest::keyClick(&list, Qt::Key_Delete);
    ASSERT_EQ(1, list.topLevelItemCount());
    ASSERT_NE(nullptr, slider.getModelData());
    desk.write("InputChannel/Fader/Level", {0, 0, 0}, JVariant(-6));
    EXPECT_EQ(-6, slider.value());
}

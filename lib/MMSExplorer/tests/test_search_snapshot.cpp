// The search window over the model list, and the snapshot list and stepper
// against a controller of the test's own.
#include "ExplorerTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItem>
#include <QWheelEvent>

#include <map>

#include "MMSExplorer/MMSExplorer.h"
#include "MMSExplorer/ModelParameterList.h"
#include "MMSExplorer/MonitoringParameterList.h"
#include "MMSExplorer/SearchParameterWindow.h"
#include "MMSExplorer/SnapshotList.h"

using explorertest::Desk;

// Results are texts with a kind in front, [PRM] for a parameter and [COL] for a collection. Only a
// parameter can be put on the watch list, by way of the list's address hook.
TEST(ExplorerSearch, FindsNodesByPartOfTheirNameAndWatchesParameters)
{
    (void)explorertest::app();
    Desk desk;
    UI::MMSExplorer explorer(nullptr);
    ASSERT_EQ(0u, explorer.addModel(desk.core.get()));
    std::vector<unsigned> asked;
    // Whatever is asked, one fixed address comes back, so each request that gets through adds
    // exactly one row.
    explorer.monitoringList()->decideAddresses = [&](int, const QString&, const unsigned*, const unsigned*,
                                                     unsigned depth) {
        asked.push_back(depth);
        return QStringList({"InputChannel:1/Fader:0/Level:0"});
    };
    UI::SearchParameterWindow window;
    window.setModelParameterList(explorer.modelList());
    window.setMonitoringParameterList(explorer.monitoringList());
    UI::Ui_SearchParameterWindowDesign& ui = *window.design();
    // Reads the view anew on each call, so the same lambda serves after every search.
    auto results = [&] {
        QStringList out;
        for (int i = 0; i < ui.ResultView->count(); ++i) {
            out << ui.ResultView->item(i)->text();
        }
        return out;
    };
    ui.TextBar->setText("level");
    ui.SearchButton->click();
    // Without the check box, case is ignored, and lower-case level finds both Level nodes.
    EXPECT_EQ(QStringList({"[PRM] /Desk/InputChannel/Fader/Level", "[PRM] /Desk/Master/Level"}), results());
    ui.CaseSensitivity->setChecked(true);
    ui.SearchButton->click();
    // The search finds nothing now, and the hits of the previous search must be gone from the view
    // too.
    EXPECT_TRUE(results().isEmpty());
    ui.TextBar->setText("Desk");
    ui.SearchButton->click();
    // Only a node's own name is compared. Every path below starts with /Desk, yet none of those
    // nodes is listed.
    EXPECT_EQ(QStringList({"[COL] /Desk"}), results());

    ui.TextBar->setText("Fader");
    ui.SearchButton->click();
    ASSERT_EQ(1, ui.ResultView->count());
    window.itemDoubleClicked(ui.ResultView->item(0));  // a collection: nothing
    EXPECT_TRUE(asked.empty());
    ui.TextBar->setText("Level");
    ui.SearchButton->click();
    // The case check box is still set, so the text is now written with its capital. The first hit
    // is the fader's Level, three levels deep, hence the depth of 3 in asked.
    window.itemDoubleClicked(ui.ResultView->item(0));
    EXPECT_EQ(std::vector<unsigned>{3}, asked);
    EXPECT_EQ(1, explorer.monitoringList()->topLevelItemCount());
}

namespace {

// Slots with ids "ID-n" and names; records every call.
class Snapshots : public UI::IExplorerSnapshotController {
public:
    // The count is the number of slots, filled or not; only slots with an entry in stored hold a
    // snapshot.
    explicit Snapshots(unsigned count) : m_count(count) {}
    unsigned sizeOfSnapshots(unsigned*) const override { return m_count; }
    // An id that no slot has gives 0xFFFFFFFF, which is no usable slot number. The id must not be
    // null, since it is compared with a std::string.
    unsigned snapshotIndex(const char* id, unsigned*) const override
    {
        for (const auto& s : stored) {
            if (s.second.id == id) {
                return s.first;
            }
        }
        return 0xFFFFFFFFu;
    }
    bool isStored(unsigned slot, unsigned*) const override { return stored.count(slot) != 0; }
    // Large enough for any slot: the longest id, ID-4294967295, has 13 characters and a
    // terminating zero.
    size_t sizeOfId(unsigned*) const override { return 16; }
    jerr_t snapshotId(unsigned slot, char* buffer, size_t size) const override
    {
        // An empty slot is no error; it gives an empty id. snprintf cuts the text to the buffer
        // and terminates it.
        const auto it = stored.find(slot);
        std::snprintf(buffer, size, "%s", it != stored.end() ? it->second.id.c_str() : "");
        return 0;
    }
    jerr_t setSnapshotName(const char* id, const char* name) override
    {
        // The call is recorded even when no slot has the id, so a needless rename shows up in
        // calls.
        calls.push_back(std::string("name ") + id + " " + name);
        for (auto& s : stored) {
            if (s.second.id == id) {
                s.second.name = name;
            }
        }
        return 0;
    }
    // The length comes without the terminating zero. For Verse it is 5, and a buffer of just 5
    // bytes would receive Vers, so the caller has to add one.
    size_t sizeOfSnapshotName(const char* id, unsigned*) const override { return find(id).size(); }
    jerr_t snapshotName(const char* id, char* buffer, size_t size) const override
    {
        std::snprintf(buffer, size, "%s", find(id).c_str());
        return 0;
    }
    jerr_t createSnapshot(unsigned slot) override
    {
        calls.push_back("create " + std::to_string(slot));
        // A new snapshot has an id but no name. Creating in a slot already filled replaces its
        // entry, name included.
        stored[slot] = {"ID-" + std::to_string(slot), ""};
        return 0;
    }
    jerr_t recallSnapshot(const char* id) override
    {
        // Recall, store and remove only leave a record; they do not touch stored, so a removed
        // snapshot would still be listed.
        calls.push_back(std::string("recall ") + id);
        return 0;
    }
    jerr_t storeSnapshot(const char* id) override
    {
        calls.push_back(std::string("store ") + id);
        return 0;
    }
    jerr_t removeSnapshot(const char* id) override
    {
        calls.push_back(std::string("remove ") + id);
        return 0;
    }

    struct Slot {
        std::string id;
        std::string name;
    };
    std::map<unsigned, Slot> stored;
    std::vector<std::string> calls;

private:
    // Returns a copy, which is empty for an unknown id. The pointer snapshotName takes from it
    // stays valid until its snprintf call is done.
    std::string find(const char* id) const
    {
        for (const auto& s : stored) {
            if (s.second.id == id) {
                return s.second.name;
            }
        }
        return std::string();
    }
    unsigned m_count;
};

}  // namespace

TEST(ExplorerSnapshots, TheListStoresRecallsAndRenames)
{
    (void)explorertest::app();
    Snapshots controller(3);
    controller.stored[1] = {"ID-1", "Verse"};
    UI::SnapshotList list(controller, nullptr);
    QStandardItemModel& model = list.model();
    // Every slot gets a row, stored or not: number in column 0, name in column 1, id in column 2.
    ASSERT_EQ(3, model.rowCount());
    EXPECT_EQ("000", model.item(0, 0)->text());
    EXPECT_EQ("Verse", model.item(1, 1)->text());
    EXPECT_EQ("ID-1", model.item(1, 2)->text());
    EXPECT_EQ("", model.item(2, 2)->text());
    // A name is set by id, and an empty slot has none, so its name cell cannot be edited.
    EXPECT_FALSE(model.item(0, 1)->isEditable());
    EXPECT_TRUE(model.item(1, 1)->isEditable());
    QPushButton* store = list.findChild<QPushButton*>("mp_storebutton");
    QPushButton* recall = list.findChild<QPushButton*>("mp_recallbutton");
    EXPECT_FALSE(store->isEnabled());
    EXPECT_FALSE(recall->isEnabled());

    list.currentChanged(model.index(0, 0));
    // An empty slot can be stored into, but there is nothing in it to recall.
    EXPECT_TRUE(store->isEnabled());
    EXPECT_FALSE(recall->isEnabled());
    // Calling the handler directly goes round the disabled button, so the handler itself has to
    // check that the slot is filled.
    list.recallButtonPressed();
    EXPECT_TRUE(controller.calls.empty());

    list.currentChanged(model.index(2, 0));
    list.storeButtonPressed();
    // An empty slot must be created first, because storing needs the id that this yields. The last
    // entry ends in a blank because the name passed is empty.
    EXPECT_EQ(std::vector<std::string>({"create 2", "store ID-2", "name ID-2 "}), controller.calls);
    EXPECT_EQ("ID-2", model.item(2, 2)->text());
    EXPECT_TRUE(model.item(2, 1)->isEditable());

    controller.calls.clear();
    list.currentChanged(model.index(1, 0));
    EXPECT_TRUE(recall->isEnabled());
    list.storeButtonPressed();
    list.recallButtonPressed();
    model.item(1, 1)->setText("Chorus");
    // A filled slot keeps its id, so storing makes no create or name call. Setting the item's text
    // works like an edit by the user and sends the new name.
    EXPECT_EQ(std::vector<std::string>({"store ID-1", "recall ID-1", "name ID-1 Chorus"}), controller.calls);
}

TEST(ExplorerSnapshots, TheWindowStepsThroughStoredSnapshots)
{
    (void)explorertest::app();
    UI::MMSExplorer explorer(nullptr);
    Snapshots controller(10);
    controller.stored[2] = {"ID-2", "Intro"};
    controller.stored[7] = {"ID-7", "Solo"};
    explorer.decbuttonPressed();  // no controller: nothing
    ASSERT_EQ(0u, explorer.setSnapshotController(&controller));
    Snapshots second(1);
    // The first controller stays for good; a second one and null are both refused.
    EXPECT_EQ(0x80000000u, explorer.setSnapshotController(&second));
    EXPECT_EQ(0x80000000u, explorer.setSnapshotController(nullptr));
    EXPECT_EQ("------------------", explorer.snapshotLabel()->text());

    explorer.decbuttonPressed();  // nothing selected: no step back
    EXPECT_TRUE(explorer.currentSnapshotId().isEmpty());
    // With nothing selected the search starts at slot 0 and passes over the empty slots 0 and 1.
    explorer.incbuttonPressed();
    EXPECT_EQ("002: Intro", explorer.snapshotLabel()->text());
    // The wheel over the label: towards the user steps forward.
    QWheelEvent towards(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(explorer.snapshotLabel(), &towards);
    EXPECT_EQ("007: Solo", explorer.snapshotLabel()->text());
    // Slot 7 stays selected; stepping neither wraps round nor clears the selection at the end.
    explorer.incbuttonPressed();  // nothing stored after it
    EXPECT_EQ("ID-7", explorer.currentSnapshotId());
    explorer.store();
    explorer.recall();
    EXPECT_EQ(std::vector<std::string>({"store ID-7", "recall ID-7"}), controller.calls);
    // Stepping back skips the empty slots 6 to 3 in the same way.
    explorer.decbuttonPressed();
    EXPECT_EQ("002: Intro", explorer.snapshotLabel()->text());
}

// The model list: node trees, data files stored and recalled in the
// working folder, file labels, replacing a file only when confirmed, and
// refusing a file cut short.
#include "ExplorerTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "MMSExplorer/ModelParameterList.h"
#include "zqtest/TempDir.h"

using explorertest::Desk;

namespace {

// Runs each test with a temporary folder as the current directory, because the tests and the list
// use file names relative to it. AppFirst creates the application before the list widget is
// constructed. The list is declared after the desk, so it is destroyed before the collection it
// was given.
struct ExplorerModelList : ::testing::Test, explorertest::AppFirst {
    ExplorerModelList() : previous(QDir::currentPath())
    {
        QDir::setCurrent(QString::fromStdString(dir.path()));
        // Two files for Desk, one of them with a doubled extension, and one for another model that
        // must not be listed.
        touch("Desk - old.jqp");
        touch("Desk - mix.jqp.jqp");
        touch("Other - x.jqp");
        // These hooks answer in place of the user and record what was asked. replace is read at
        // each call, so a test can change the answer midway.
        list.confirmReplace = [this](const QString& name) {
            replaceAsked << name;
            return replace;
        };
        list.refuse = [this](const QString& why) { refusals << why; };
    }
    // Leaves the folder before the dir member is destroyed.
    ~ExplorerModelList() override { QDir::setCurrent(previous); }
    static void touch(const char* name)
    {
        QFile f(QString::fromUtf8(name));
        (void)f.open(QIODevice::WriteOnly);
    }
    // The file choice is a combo box set into column 1 of a model's row.
    QComboBox* box(int row) { return qobject_cast<QComboBox*>(list.itemWidget(list.topLevelItem(row), 1)); }

    zqtest::TempDir dir;
    QString previous;
    Desk desk;
    UI::ModelParameterList list{nullptr};
    QStringList replaceAsked;
    QStringList refusals;
    bool replace = true;
};

}  // namespace

TEST_F(ExplorerModelList, ModelRowsCarryTheirNodeTreeAndFiles)
{
    ASSERT_EQ(0u, list.setModel(desk.collection));
    QTreeWidgetItem* top = list.topLevelItem(0);
    EXPECT_EQ("Desk", top->text(0));
    EXPECT_EQ(Qt::Checked, top->checkState(0));
    // Arrays do not multiply rows: InputChannel has arraysize 4 but is a single node, so Desk has
    // three children.
    ASSERT_EQ(3, top->childCount());
    EXPECT_EQ("Types", top->child(0)->text(0));
    EXPECT_EQ(9, top->child(0)->childCount());
    QTreeWidgetItem* fader = top->child(1)->child(0);
    EXPECT_EQ("Fader", fader->text(0));
    EXPECT_EQ(2, fader->childCount());
    EXPECT_EQ("Level", fader->child(0)->text(0));

    QStringList entries;
    for (int i = 0; i < box(0)->count(); ++i) {
        entries << box(0)->itemText(i);
    }
    // Index 0 is the empty choice, 1 asks for a new file, 2 is blank, and the files follow in name
    // order without their extensions.
    EXPECT_EQ(QStringList({"", "new...", "", "mix", "old"}), entries);  // another model's file is not listed
}

TEST_F(ExplorerModelList, StoreAndRecallTheChosenFileOfCheckedModels)
{
    ASSERT_EQ(0u, list.setModel(desk.collection));
    // A checked model gives one entry even when nothing is written; an unchecked one, at the end
    // of this test, gives none.
    EXPECT_EQ(QStringList({""}), list.store());  // the empty choice writes nothing
    list.setCurrentItem(list.topLevelItem(0));
    // The prompt ends where the label begins, so "show" completes the name "Desk - show.jqp".
    list.askLabel = [](const QString& prompt, QString& label) {
        EXPECT_TRUE(prompt.endsWith("/Desk - "));
        label = QStringLiteral("show");
        return true;
    };
    box(0)->setCurrentIndex(1);  // "new...": asks and writes at once
    EXPECT_EQ("show", box(0)->currentText());
    EXPECT_EQ("show", list.topLevelItem(0)->text(1));
    ASSERT_TRUE(QFile::exists("Desk - show.jqp"));
    EXPECT_TRUE(replaceAsked.isEmpty());

    // The file was written while Level still had its default 3. After the refused store, recall
    // must bring back 3; a -9 would mean the file had been overwritten.
    desk.write("InputChannel/Fader/Level", {2, 1, 0}, JVariant(-9));
    replace = false;
    EXPECT_EQ(QStringList({""}), list.store());  // the file exists: not replaced unless confirmed
    EXPECT_EQ(QStringList({"Desk - show.jqp"}), replaceAsked);
    EXPECT_EQ(QStringList({"Desk - show.jqp"}), list.recall());
    EXPECT_EQ(3, desk.read("InputChannel/Fader/Level", {2, 1, 0}).toInt32());

    desk.write("InputChannel/Fader/Level", {2, 1, 0}, JVariant(-9));
    replace = true;
    EXPECT_EQ(QStringList({"Desk - show.jqp"}), list.store());
    // Moves the value away from the stored -9, so that only a real recall can restore it.
    desk.write("InputChannel/Fader/Level", {2, 1, 0}, JVariant(1));
    EXPECT_EQ(QStringList({"Desk - show.jqp"}), list.recall());
    EXPECT_EQ(-9, desk.read("InputChannel/Fader/Level", {2, 1, 0}).toInt32());
    // No file with "tmp" in its name may remain after the stores.
    EXPECT_EQ(QStringList(), QDir().entryList(QStringList("*tmp*"), QDir::Files));

    list.topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(list.store().isEmpty());
    EXPECT_TRUE(list.recall().isEmpty());
}

TEST_F(ExplorerModelList, FileLabelsAreOneNameComponent)
{
    ASSERT_EQ(0u, list.setModel(desk.collection));
    list.setCurrentItem(list.topLevelItem(0));
    // An empty label, both kinds of slash, the parent folder and a control character: each must be
    // refused.
    for (const char* bad : {"", "../escape", "a/b", "a\\b", "..", "tab\there"}) {
        list.askLabel = [bad](const QString&, QString& label) {
            label = QString::fromUtf8(bad);
            return true;
        };
        // Back to 0 first, since setting a combo box to the index it already has signals no change
        // and the label would not be asked for.
        box(0)->setCurrentIndex(0);
        box(0)->setCurrentIndex(1);
    }
    EXPECT_EQ(6, refusals.size());
    // The same five entries as at the start: three fixed ones, mix and old.
    EXPECT_EQ(5, box(0)->count());
    EXPECT_FALSE(QFile::exists("../escape.jqp"));
    EXPECT_EQ(QStringList({"Desk - mix.jqp.jqp", "Desk - old.jqp", "Other - x.jqp"}),
              QDir().entryList(QDir::Files, QDir::Name));
    // Spaces and inner dots are allowed, so the rule does not reject ordinary names.
    for (const char* good : {"Live 2", "mix.v1"}) {
        EXPECT_TRUE(UI::ModelParameterList::validLabel(QString::fromUtf8(good))) << good;
    }
}

TEST_F(ExplorerModelList, AFileShorterThanItsDataIsRefusedAndChangesNothing)
{
    ASSERT_EQ(0u, list.setModel(desk.collection));
    list.setCurrentItem(list.topLevelItem(0));
    list.askLabel = [](const QString&, QString& label) {
        label = QStringLiteral("cut");
        return true;
    };
    // Gives the file a value other than the default -5 before it is written.
    desk.write("Master/Level", {0, 1}, JVariant(-13));
    box(0)->setCurrentIndex(1);
    ASSERT_TRUE(QFile::exists("Desk - cut.jqp"));
    const qint64 whole = QFileInfo(QStringLiteral("Desk - cut.jqp")).size();
    // Makes sure the cut to 88 bytes below really shortens the file.
    ASSERT_GT(whole, 88);
    // The whole file loads, so the failures below come from the cutting alone.
    EXPECT_EQ(0u, desk.collection.load((QDir::currentPath() + "/Desk - cut.jqp").toStdString()));

    const qint64 cuts[] = {whole - 1, whole - 2, whole / 2, 88, 0};
    for (qint64 size : cuts) {
        SCOPED_TRACE(size);
        QFile file(QStringLiteral("Desk - cut.jqp"));
        ASSERT_TRUE(file.resize(size));
        // The file holds -13 and 3 for these two parameters, so 7 and -2 would reveal even a
        // partly applied load.
        desk.write("Master/Level", {0, 1}, JVariant(7));
        desk.write("InputChannel/Fader/Level", {2, 1, 0}, JVariant(-2));
        EXPECT_EQ(QStringList({""}), list.recall());
        // Loads directly as well, to show that the collection itself reports the error and not
        // only the list.
        EXPECT_EQ(0x80000002u, desk.collection.load((QDir::currentPath() + "/Desk - cut.jqp").toStdString()));
        EXPECT_EQ(7, desk.read("Master/Level", {0, 1}).toInt32());
        EXPECT_EQ(-2, desk.read("InputChannel/Fader/Level", {2, 1, 0}).toInt32());
    }
}

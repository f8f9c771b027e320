// The input list on real console fields: its parameter layer, the table
// models, the channel text on the clipboard and the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPointer>

#include "InputListTestSupport.h"
#include "InputList/PeelParameterFacade.h"
#include "InputList/TavrinEditorInputListDCAModel.h"
#include "InputList/TavrinEditorInputListInputModel.h"
#include "InputList/TavrinEditorInputListOutputModel.h"
#include "InputList/TavrinEditorInputListPage.h"
#include "InputList/TavrinEditorInputListWnd.h"
#include "TavrinCore/TavrinFacadeCollection.h"

using namespace TAVRIN;

using namespace inputlisttest;

// Drives the input list from both ends: edits made through the table models are read back from the
// console fields, and field changes handed to the parameter layer must come out as dataChanged
// signals. The cases run once for each console model from 1 to 4, where 1 and 2 have 48 input rows
// and 3 and 4 have 40. The fixture starts and ends the layer around each case, but the fields
// outlive it, so a case that depends on a starting value sets it first.
INSTANTIATE_TEST_SUITE_P(Models, InputListTest, ::testing::Values(1u, 2u, 3u, 4u));

TEST_P(InputListTest, LayerRegistersEveryRowAndRefusesASecondStart)
{
    PEEL::ParameterFacade* facade = PEEL::ParameterFacade::getInstance();
    for (unsigned int i = 0; i < PEEL::kParameterCount; ++i) {
        const PEEL::ParameterInfo& row = PEEL::ParameterFacade::table()[i];
        EXPECT_TRUE(facade->accessor(row.moduleType, row.parameterType).isValid()) << row.path;
    }
    // The layer is already running from SetUp, so starting it again gives the failure code and
    // leaves it in use.
    EXPECT_EQ(0x80000000u, facade->initialize());
    // A pair of module and parameter that has no row in the table gives an accessor that reports
    // itself invalid.
    EXPECT_FALSE(facade->accessor(PEEL::MODTYPE_DCA, PEEL::PRMTYPE_HA_GAIN).isValid());
}

TEST_P(InputListTest, ChangesReachSubscribersWithTheirChannelIndices)
{
    Recorder dca;
    Recorder other;
    PEEL::ParameterSubscription subscription;
    ASSERT_EQ(0u, subscription.add(PEEL::MODTYPE_INPUT, PEEL::PRMTYPE_DCA_ASSIGN));
    PEEL::ParameterSubscription names;
    ASSERT_EQ(0u, names.add(PEEL::MODTYPE_DCA, PEEL::PRMTYPE_LABEL_NAME));
    PEEL::ParameterFacade* facade = PEEL::ParameterFacade::getInstance();
    ASSERT_EQ(0u, facade->addObserver(&dca, subscription));
    ASSERT_EQ(0u, facade->addObserver(&other, names));
    // The assignment has two levels, channel 5 and DCA 3, and the observer must see exactly that
    // pair, once.
    changed(PEEL::ParameterAccessor(), 0, "InputChannel/DCAGroup/Assign", {5, 3, 0});
    // The other observer subscribed to the DCA names, so an input name must not reach it: the
    // module counts in the match as well as the parameter.
    changed(PEEL::ParameterAccessor(), 0, "InputChannel/Label/Name", {5});
    EXPECT_EQ((QList<QPair<unsigned int, unsigned int>>{{5u, 3u}}), dca.seen);
    EXPECT_TRUE(other.seen.isEmpty());
    unsigned int nodes[1] = {0};
    unsigned int channels[1] = {0};
    // The last argument is the address length, and a length of zero is refused.
    EXPECT_EQ(0x80000000u, facade->onChangeMMSParam(0, "root", nodes, channels, 0));
    (void)facade->removeObserver(&dca);
    (void)facade->removeObserver(&other);
}

TEST_P(InputListTest, TablesHaveTheRowsOfTheConsoleModel)
{
    TavrinEditorInputListInputModel input(nullptr);
    TavrinEditorInputListOutputModel output(nullptr);
    TavrinEditorInputListDCAModel dca(nullptr);
    const bool extended = GetParam() <= 2;
    EXPECT_EQ(extended ? 48 : 40, input.rowCount());
    EXPECT_EQ(25, input.columnCount());
    EXPECT_EQ(29, output.rowCount());
    EXPECT_EQ(8, dca.rowCount());
    // simplified() drops extra blanks, so padding in the id does not matter here.
    EXPECT_EQ(QString("CH 1"), input.chId(0).simplified());
    // Stereo input 1 L and R: USB "iPad", no SLOT port.
    const int stIn = extended ? 40 : 32;
    EXPECT_EQ(QString("iPad"), input.inputSelectPort(ChPatchUsb, input.index(stIn, 0)));
    EXPECT_TRUE(input.inputSelectPort(ChPatchSlot, input.index(stIn + 1, 0)).isEmpty());
    // The second stereo input does have a SLOT port, unlike the first pair: row 42 or 34 shows 63.
    EXPECT_EQ(QString("63"), input.inputSelectPort(ChPatchSlot, input.index(stIn + 2, 0)));
}

TEST_P(InputListTest, AnEditReachesTheTreeAndATreeChangeRefreshesTheRow)
{
    TavrinEditorInputListInputModel input(nullptr);
    QList<QModelIndex> refreshed;
    QObject::connect(&input, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex&) { refreshed << from; });
    // Column 2 holds the name, and the row number is the channel index in the field: row 4 writes
    // index 4.
    ASSERT_TRUE(input.setData(input.index(4, 2), QVariant("Kick"), Qt::EditRole));
    EXPECT_STREQ("Kick", fields().get("Mixing", "InputChannel/Label/Name", {4}).toString());
    // Only the top bit of the result means failure, so other non-zero codes pass. The layer is
    // told of this write by the call to changed() that follows.
    ASSERT_EQ(0u, fields().set("Mixing", "InputChannel/Label/Name", {6}, JVariant("Snare", 8)) & 0x80000000u);
    changed(PEEL::ParameterAccessor(), 0, "InputChannel/Label/Name", {6});
    ASSERT_FALSE(refreshed.isEmpty());
    // The edit of row 4 may have put entries of its own in the list, so the newest one is looked
    // at.
    EXPECT_EQ(6, refreshed.last().row());
    EXPECT_EQ(QString("Snare"), input.data(input.index(6, 2), Qt::DisplayRole).toString());
}

TEST_P(InputListTest, NamesAreCutAtACharacterBoundaryAndLatin1Only)
{
    TavrinEditorInputListDCAModel dca(nullptr);
    // Nine bytes for eight characters: the two-byte character does not fit.
    ASSERT_EQ(0u, dca.setChName(0, QVariant(QString::fromUtf8("ABCDEFG\xc3\xa9"))));
    EXPECT_EQ(QString("ABCDEFG"), dca.chName(0));
    // Here the two-byte character comes first: 2 bytes and the six letters b to g fill the eight
    // bytes exactly, and "hij" is cut.
    ASSERT_EQ(0u, dca.setChName(0, QVariant(QString::fromUtf8("\xc3\xa9" "bcdefghij"))));
    EXPECT_EQ(QString::fromUtf8("\xc3\xa9" "bcdefg"), dca.chName(0));
    // A character outside Latin-1 refuses the whole name instead of being dropped from it, and the
    // stored name stays as it was.
    EXPECT_EQ(0x80000000u, dca.setChName(0, QVariant(QString::fromUtf8("\xe3\x81\x82"))));
    EXPECT_EQ(QString::fromUtf8("\xc3\xa9" "bcdefg"), dca.chName(0));
}

TEST_P(InputListTest, ChannelLinesGoBothWaysAndHostileItemsAreSkipped)
{
    TavrinEditorInputListInputModel input(nullptr);
    Answer answer;
    answer.attach(input);
    // Items are parted by a comma and a slash, which lets the dca item hold eight flags parted by
    // bare commas.
    ASSERT_EQ(0u, input.setDataFromClipboard(
                      1, "icon:Kick,/name:BD,/color:Red,/patch:0,/48V:0,/hpf:1,/dca:1,0,0,0,0,0,0,0"));
    QByteArray line;
    ASSERT_EQ(0u, input.setChByteArrayData(1, line));
    // Reading the row back gives the same bytes, so the order of the items and the full list of
    // eight flags are part of the format.
    EXPECT_EQ(QByteArray("icon:Kick,/name:BD,/color:Red,/patch:0,/48V:0,/hpf:1,/dca:1,0,0,0,0,0,0,0"), line);
    // Colours, icons and DCA lists that this list never writes change nothing.
    ASSERT_EQ(0u, input.setDataFromClipboard(1, "icon:Nonsense,/color:Chartreuse,/dca:1,1,1,,/Name:X"));
    // The call above still returned 0: items that are not understood are passed over without
    // making the paste fail. The DCA list there had four entries, the last one empty, and the
    // flags keep their old values.
    EXPECT_EQ(QString("Kick"), input.chIcon(1));
    EXPECT_EQ(QString("Red"), input.chColorName(1));
    EXPECT_EQ((QList<unsigned int>{1, 0, 0, 0, 0, 0, 0, 0}), input.chDCA(1));
    // The oversized text also returns 0, yet even its well-formed name item is not applied.
    EXPECT_EQ(0u, input.setDataFromClipboard(1, QString(5000, 'x') + ",/name:Long"));
    // This also covers the earlier "Name" item: keys are matched by case, so the capital N did not
    // rename the channel.
    EXPECT_EQ(QString("BD"), input.chName(1));
    // Rows without DCA assignments take the other items only.
    TavrinEditorInputListOutputModel output(nullptr);
    Answer quiet;
    quiet.attach(output);
    EXPECT_EQ(0u, output.setDataFromClipboard(0, "name:Mon,/dca:1,1,1,1,1,1,1,1"));
    // The dca item in the text does not stop the name beside it from being taken.
    EXPECT_EQ(QString("Mon"), output.chName(0));
}

TEST_P(InputListTest, SourceAndPhantomChangesNeedAnAnswer)
{
    TavrinEditorInputListInputModel input(nullptr);
    // Nobody listening: no change.
    EXPECT_EQ(0x80000000u, input.setDataFromClipboard(2, "patch:2,/48V:1"));
    EXPECT_EQ(0, input.chInputSelect(2));
    // A cell edit follows the same rule as a paste: without an answer it is refused. The column is
    // that of source 2, counted from the first patch column.
    EXPECT_FALSE(input.setData(input.index(2, TavrinEditorInputListInputModel::kFirstPatch + 2), 2, Qt::EditRole));
    EXPECT_EQ(0, input.chInputSelect(2));
    Answer answer;
    answer.attach(input);
    answer.agree = false;
    EXPECT_EQ(0x80000000u, input.setDataFromClipboard(2, "patch:2,/48V:1"));
    // Source and phantom power are asked in one message, so one paste brings one question.
    ASSERT_EQ(1, answer.asked.size());
    EXPECT_TRUE(answer.asked.first().startsWith("Change Input Source ?\n")) << answer.asked.first().toStdString();
    EXPECT_TRUE(answer.asked.first().contains("+48V On ?")) << answer.asked.first().toStdString();
    // A refusal holds back both changes, not just the source.
    EXPECT_EQ(0, input.chHa48V(2));
    answer.agree = true;
    EXPECT_EQ(0u, input.setDataFromClipboard(2, "patch:2,/48V:1"));
    EXPECT_EQ(2, input.chInputSelect(2));
    (void)input.setInputSelect(2, ChPatchInput, 2);
}

TEST_P(InputListTest, ChannelsSharingAHeadAmpAllRefreshAndAreMarked)
{
    TavrinEditorInputListInputModel input(nullptr);
    // Channel 1 shares built-in port 1 with channel 33 on ZQ8, 25 on ZQ6
    // and 17 on ZQ4 and ZQ-RACK.
    const int other = GetParam() == 1 ? 32 : GetParam() == 2 ? 24 : 16;
    // The list names the other rows on the same head amp and leaves out the row that was asked
    // about.
    EXPECT_EQ(QList<int>{other}, input.sharedHeadAmpRows(0));
    // Column 15 is +48V, where a trailing asterisk marks a shared head amp. Both rows carry it.
    EXPECT_TRUE(input.data(input.index(other, 15), Qt::DisplayRole).toString().endsWith("*"));
    EXPECT_TRUE(input.data(input.index(0, 15), Qt::DisplayRole).toString().endsWith("*"));
    if (GetParam() == 1) {
        EXPECT_FALSE(input.data(input.index(8, 15), Qt::DisplayRole).toString().endsWith("*"));
    }
    QList<int> rows;
    QObject::connect(&input, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex&) { rows << from.row(); });
    // This address belongs to a port and not to a channel, so the layer's one change has to be
    // turned into the rows that use the port.
    changed(PEEL::ParameterAccessor(), 1, "BuiltIn/InputPort/HeadAmp/48V", {0, 0});
    // One signal for each row, lowest row first: on model 1 that is rows 0 and 32.
    EXPECT_EQ((QList<int>{0, other}), rows);
}

TEST_P(InputListTest, TheWindowKeepsTheClipboardAndGoesWithTheTree)
{
    QApplication::clipboard()->setText("from another program");
    // The guarded pointer turns null when the window is destroyed, which the last check relies on.
    // The test does not delete the window itself.
    QPointer<TavrinEditorInputListWnd> window = new TavrinEditorInputListWnd(nullptr);
    window->resize(1100, 600);
    window->show();
    // Opening the window must leave text copied elsewhere alone.
    EXPECT_EQ(QString("from another program"), QApplication::clipboard()->text());
    ASSERT_NE(nullptr, window->page(0));
    EXPECT_EQ(48 - (GetParam() >= 3 ? 8 : 0), window->page(0)->model()->rowCount());
    if (!qEnvironmentVariableIsEmpty("ZQ_SCREENSHOT_DIR") && GetParam() == 1) {
        // Pending layout and paint events are handled first, so that the picture shows the
        // finished window.
        QApplication::processEvents();
        window->grab().save(QString("%1/input_list.png").arg(qgetenv("ZQ_SCREENSHOT_DIR").constData()));
    }
    (void)PEEL::ParameterFacade::getInstance()->finalize();
    // Ending the layer hides the window and drops its pages at once, while the object itself waits
    // for its deferred deletion.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(nullptr, window->page(0));
    // No event loop runs here, so the deferred deletion has to be sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// The GUI root's road: the tree's change marks, drained from the editor's
// own facades, reach the window's model.
TEST_P(InputListTest, TreeChangesArriveThroughTheEditorFacades)
{
    TavrinFacadeCollection facades;
    ASSERT_EQ(0u, facades.initialize("GUI", nullptr));
    ASSERT_EQ(0u, facades.buildFacade(true, 2, 0x80000001u, false) & 0x80000000u);
    // The console fields live for the whole program: the name starts from
    // a known value, so that the write below is a change whatever an
    // earlier test left there.
    ASSERT_EQ(0u, fields().set("Mixing", "DCA/Label/Name", {3}, JVariant("", 8)) & 0x80000000u);
    (void)PEEL::ParameterFacade::getInstance()->forwardChanges(facades);
    // The model is made after the first forwarding, which has drained the mark of the starting
    // value. The rows collected below therefore come from the second write alone.
    TavrinEditorInputListDCAModel dca(nullptr);
    QList<int> rows;
    QObject::connect(&dca, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex&) { rows << from.row(); });
    // The model number gives each run its own name, "Brass1" to "Brass4", six bytes and so within
    // the limit of eight.
    const QByteArray name = "Brass" + QByteArray::number(GetParam());
    ASSERT_EQ(0u, fields().set("Mixing", "DCA/Label/Name", {3}, JVariant(name.constData(), 8)) & 0x80000000u);
    (void)PEEL::ParameterFacade::getInstance()->forwardChanges(facades);
    // One field change gives one refreshed row, neither doubled nor spread to the other DCAs.
    EXPECT_EQ(QList<int>{3}, rows);
    EXPECT_EQ(QString(name), dca.chName(3));
    (void)facades.releaseFacade();
}

// The input list's accessors and the cells of each table kind on every
// console model: what each channel kind shows, the output patch question,
// headers, the stereo link action texts, the name editor's limit and the
// plain cells' painting.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>

#include <functional>

#include "InputList/TavrinEditorInputListDCAModel.h"
#include "InputList/TavrinEditorInputListDelegates.h"
#include "InputList/TavrinEditorInputListInputModel.h"
#include "InputList/TavrinEditorInputListOutputModel.h"
#include "InputList/TavrinEditorInputListTables.h"
#include "InputListTestSupport.h"
#include "UI/GUIWidget/TextLineCache.h"
#include "UI/GUIWidget/tests/TextLineProof.h"

using namespace TAVRIN;
using namespace inputlisttest;

namespace {

// Checks what the cells of each table kind show and accept, then holds the tables' own drawing and
// fitting against Qt's. The painting case grabs one view twice, with its own delegates and with
// reference ones, and compares the images. The fitting case takes two views of one model through
// the same steps and compares heights and widths. In all three models column 0 is the channel id
// and column 2 the name. Values written to the console fields outlive a case, so the ones that
// matter later are put back.
class Tables : public InputListTest {};

// A cell without data comes out as an empty string here, so cases that must tell the two apart ask
// isValid() on the model's data.
QString display(const QAbstractItemModel& model, int row, int column)
{
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

// The id cell drawn with QPainter::drawText: what the indicator's own line
// drawing must come out as.
class DrawTextIdCell : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The parent has to be the view: its palette supplies the selection colours, including
        // those set by a style sheet.
        QWidget* widget = qobject_cast<QWidget*>(parent());
        painter->save();
        QPen pen(Qt::black);
        // The selection is laid down first, so that the colour bar and the text stay on top of it.
        if (option.state & QStyle::State_Selected) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(widget->palette().highlight());
            painter->drawRect(option.rect);
            pen.setBrush(widget->palette().highlightedText());
        }
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(QColor(index.data(Qt::UserRole).toString()), Qt::SolidPattern));
        // The bar is 10 pixels wide and the text starts at 15, which leaves a gap of 5.
        painter->drawRect(QRect(option.rect.left(), option.rect.top(), 10, option.rect.height()));
        painter->setPen(pen);
        // The font comes from the model and not from the style option, so an id cell looks the
        // same whatever font the view has.
        painter->setFont(index.data(Qt::FontRole).value<QFont>());
        painter->drawText(option.rect.adjusted(15, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        // The painter is shared with the cells drawn after this one, so its pen, brush and font
        // have to be put back.
        painter->restore();
    }
};

// A table fitted to its cells by the table view itself.
class QtFittedTable : public TavrinEditorInputListChannelTableView {
public:
    using TavrinEditorInputListChannelTableView::TavrinEditorInputListChannelTableView;

protected:
    // Naming QTableView skips any sizing in the class between, which makes this view the yardstick
    // for the fitting case.
    int sizeHintForRow(int row) const override { return QTableView::sizeHintForRow(row); }
    int sizeHintForColumn(int column) const override { return QTableView::sizeHintForColumn(column); }
};

// A delegate with a size of its own for every cell.
class SizedDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // The size changes with the row: row 4 gives 71 by 40, row 5 gives 72 by 41. A fit that
        // took one row's size for the whole column would show.
        return QSize(70 + index.row() % 3, 40 + index.row() % 2);
    }
};

} // namespace

// The model list given to InputListTest does not carry over to a derived fixture, so this suite
// needs its own.
INSTANTIATE_TEST_SUITE_P(Models, Tables, ::testing::Values(1u, 2u, 3u, 4u));

TEST_P(Tables, AccessorsAimAtChannelsWithinTheirLevels)
{
    PEEL::ParameterFacade* facade = PEEL::ParameterFacade::getInstance();
    PEEL::ParameterAccessor name = facade->accessor(PEEL::MODTYPE_INPUT, PEEL::PRMTYPE_LABEL_NAME);
    // A depth of 1 means that level 0, the channel, is the one level there is. Reading the index
    // of level 1 gives 0, while setting it is refused.
    EXPECT_EQ(1u, name.depth());
    EXPECT_EQ(0u, name.index(1));
    EXPECT_EQ(0x80000000u, name.setIndex(2, 1));
    EXPECT_FALSE(name.isValidIndex(0, 1));
    // indexMax is the last valid index and not the count: the maximum itself passes and one more
    // is refused.
    EXPECT_TRUE(name.isValidIndex(name.indexMax(0), 0));
    EXPECT_FALSE(name.isValidIndex(name.indexMax(0) + 1, 0));
    EXPECT_EQ(0x80000000u, name.setIndex(name.indexMax(0) + 1, 0));
    EXPECT_EQ(5u, name.valueType());
    PEEL::ParameterAccessor copy = name;
    EXPECT_TRUE(copy.isEqual(name));
    // The first argument is the index and the second the level. After this the copy differs from
    // the original, so the two share no position, and equality takes the channel into account as
    // well as the parameter.
    ASSERT_EQ(0u, copy.setIndex(3, 0));
    EXPECT_FALSE(copy.isEqual(name));
    PEEL::ParameterAccessor hpf = facade->accessor(PEEL::MODTYPE_INPUT, PEEL::PRMTYPE_PEQ_HPF_ON);
    EXPECT_TRUE(hpf.valueString().empty());
    // An accessor that was never bound to a parameter can still be called: it gives empty text and
    // the failure code.
    PEEL::ParameterAccessor empty;
    EXPECT_TRUE(empty.text(1).empty());
    EXPECT_EQ(0x80000000u, empty.setMaximum());
    // Values past the end of the enum fall back to a fixed text instead of reading beyond the name
    // table.
    EXPECT_STREQ("UNKNOWN", PEEL::moduleTypeToString(static_cast<PEEL::ModuleType>(10)));
    EXPECT_STREQ("UNKNOWN", PEEL::parameterTypeToString(static_cast<PEEL::ParameterType>(70)));
    EXPECT_STREQ("PRMTYPE_HA_ENABLE", PEEL::parameterTypeToString(PEEL::PRMTYPE_HA_ENABLE));
}

TEST_P(Tables, EachChannelKindShowsItsOwnCells)
{
    TavrinEditorInputListInputModel input(nullptr);
    const int stIn = GetParam() <= 2 ? 40 : 32;
    // The four stereo input rows come before the FX returns, so these start at row 44 or 36.
    const int fx = stIn + 4;
    // FX returns have no source, phantom power or HPF; stereo inputs no HPF.
    for (int column : {12, 13, 14, 15, 16}) {
        EXPECT_EQ(QString("-"), display(input, fx, column)) << column;
    }
    EXPECT_EQ(QString("-"), display(input, stIn, 16));
    // The first stereo input also lacks a SLOT port and phantom power, in columns 14 and 15.
    EXPECT_EQ(QString("-"), display(input, stIn, 14));
    EXPECT_EQ(QString("-"), display(input, stIn, 15));
    // A cell that shows a dash has no check state at all, which is different from being unchecked.
    EXPECT_FALSE(input.data(input.index(stIn, 15), Qt::UserRole).isValid());
    // Check cells carry their state for the view's toggle.
    EXPECT_EQ(int(Qt::Unchecked), input.data(input.index(0, 16), Qt::UserRole).toInt());
    EXPECT_TRUE(input.flags(input.index(0, 16)) & Qt::ItemIsUserCheckable);
    // A role that the model does not know gives an invalid value.
    EXPECT_FALSE(input.data(input.index(0, 16), Qt::ToolTipRole + 1000).isValid());
    EXPECT_EQ(QString("+48V"), input.headerData(15, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_EQ(QString("SLOT"), input.headerData(14, Qt::Horizontal, Qt::DisplayRole).toString());
    // The DCA columns run from 17 to 24 and are headed from 1, so column 24 is 24 - 17 + 1 = 8.
    EXPECT_EQ(QString("8"), input.headerData(24, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_FALSE(input.headerData(15, Qt::Vertical, Qt::DisplayRole).isValid());
    TavrinEditorInputListOutputModel output(nullptr);
    // Monitor rows: no name, icon or colour; SLOT 61 and 62.
    EXPECT_EQ(QString("-"), display(output, 27, 2));
    EXPECT_EQ(61, output.data(output.index(27, 28), Qt::DisplayRole).toInt());
    EXPECT_EQ(62, output.data(output.index(28, 28), Qt::DisplayRole).toInt());
    // Row 0 has SLOT 33. Counting on from there would give row 27 the number 60, but it shows 61,
    // so the number is not simply 33 plus the row.
    EXPECT_EQ(QString("33"), display(output, 0, 28));
    // The port number is for reading only and cannot even be selected, while the empty name of a
    // monitor row can be selected but not edited.
    EXPECT_EQ(Qt::NoItemFlags, output.flags(output.index(0, 28)));
    EXPECT_EQ(Qt::ItemIsSelectable | Qt::ItemIsEnabled, output.flags(output.index(27, 2)));
    EXPECT_EQ(QString("OFF"), output.headerData(11, Qt::Horizontal, Qt::DisplayRole).toString());
}

TEST_P(Tables, PatchingAnOmniOutThatHasASourceAsksFirst)
{
    TavrinEditorInputListOutputModel output(nullptr);
    Answer answer;
    answer.attach(output);
    // OMNI OUT 1 is column 12 and has no source yet, so nothing has to be asked.
    ASSERT_TRUE(output.setData(output.index(0, 12), int(Qt::Checked), Qt::EditRole));
    EXPECT_TRUE(answer.asked.isEmpty());
    EXPECT_EQ(int(Qt::Checked), output.OMNIOUTStatus(0, 0));
    answer.agree = false;
    // The same output for the next row would take it away from AUX 1. The question names the
    // output, its present source and the new one, and a refusal makes setData return false.
    EXPECT_FALSE(output.setData(output.index(1, 12), int(Qt::Checked), Qt::EditRole));
    ASSERT_EQ(1, answer.asked.size());
    EXPECT_EQ(QString("Change Output Patch ?\n[OMNI OUT 1] AUX 1 -> AUX 2"), answer.asked.first());
    EXPECT_EQ(int(Qt::Checked), output.OMNIOUTStatus(0, 0));
    answer.agree = true;
    ASSERT_TRUE(output.setData(output.index(1, 12), int(Qt::Checked), Qt::EditRole));
    // With consent the output goes to AUX 2.
    EXPECT_EQ(int(Qt::Checked), output.OMNIOUTStatus(1, 0));
    (void)output.setOMNIOUT(1, 0, 0);
}

TEST_P(Tables, TheCurrentColourIsReplacedNotSwitchedOff)
{
    TavrinEditorInputListDCAModel dca(nullptr);
    // A colour's column is 3 plus its enum value.
    ASSERT_TRUE(dca.setData(dca.index(2, 3 + ChColorGreen), int(Qt::Checked), Qt::EditRole));
    EXPECT_EQ(QString("Green"), dca.chColorName(2));
    // Unchecking the current colour is refused, because the channel would be left without one.
    // Choosing another colour is the way to change it.
    EXPECT_EQ(0x80000000u, dca.setColor(2, ChColorGreen, QVariant(0)));
    EXPECT_EQ(QString("Green"), dca.chColorName(2));
    // The id cell hands out the colour code in its user role, where the delegate picks it up for
    // the bar.
    EXPECT_EQ(QString("#21aa73"), dca.data(dca.index(2, 0), Qt::UserRole).toString());
    // Resetting a colour cell acts on the channel's colour as a whole: Green gives way to the
    // default, Blue.
    ASSERT_EQ(0u, dca.setDefault(dca.index(2, 5)));
    EXPECT_EQ(QString("Blue"), dca.chColorName(2));
    EXPECT_EQ(0u, dca.setDefault(dca.index(2, 0)));
}

TEST_P(Tables, StereoLinkActionsNameTheirPair)
{
    TavrinEditorInputListInputModel input(nullptr);
    const TavrinEditorInputListChannelTableView::TitleRow* none = nullptr;
    TavrinEditorInputListChannelTableView view(&input, nullptr, "CH_INPUT_ID", none, 0, true);
    QAction prev(nullptr), next(nullptr), other(nullptr);
    InputList::Actions actions;
    // The actions that this case does not look at share one object, so that each member the view
    // may touch is set.
    actions.copy = actions.paste = actions.setDefault = actions.confirmation = actions.selectChannel = &other;
    actions.stLinkPrev = &prev;
    actions.stLinkNext = &next;
    ASSERT_EQ(0u, view.setActions(actions));
    ASSERT_EQ(0u, view.setStLinkActState(input.index(0, 0), true));
    // CH 1 has no channel before it, so the link to the next one is all that is offered.
    EXPECT_FALSE(prev.isVisible());
    EXPECT_TRUE(next.isVisible());
    EXPECT_EQ(QString("Stereo link CH 1 and CH 2"), next.text());
    // Row 31 is CH 32, whose partner is CH 31. On models 1 and 2 more channels follow it and the
    // next action is still hidden: a channel is offered its own pair and not just any neighbour.
    ASSERT_EQ(0u, view.setStLinkActState(input.index(31, 0), true));
    EXPECT_TRUE(prev.isVisible());
    EXPECT_FALSE(next.isVisible());
    EXPECT_EQ(QString("Stereo link CH 31 and CH 32"), prev.text());
    const int stIn = GetParam() <= 2 ? 40 : 32;
    ASSERT_EQ(0u, view.setStLinkActState(input.index(stIn, 0), true));
    // A stereo input is a pair already, so neither action applies.
    EXPECT_FALSE(prev.isVisible());
    EXPECT_FALSE(next.isVisible());
}

TEST_P(Tables, TheNameEditorStopsAtEightBytesOfLatin1)
{
    TavrinEditorInputListNameValidator validator;
    int position = 0;
    // left() counts characters, so this keeps the seven plain letters and drops the accented one.
    QString fits = QString::fromUtf8("ABCDEFG\xc3\xa9").left(7);
    EXPECT_EQ(QValidator::Acceptable, validator.validate(fits, position));
    QString tooLong = QString::fromUtf8("ABCDEFG\xc3\xa9");
    // Seven letters and a character of two bytes make nine. Invalid, unlike Intermediate, makes
    // the line edit refuse the keystroke.
    EXPECT_EQ(QValidator::Invalid, validator.validate(tooLong, position));
    QString japanese = QString::fromUtf8("\xe3\x81\x82");
    // This text needs just three bytes, so it is the character set and not the length that refuses
    // it.
    EXPECT_EQ(QValidator::Invalid, validator.validate(japanese, position));
    TavrinEditorInputListNameEditorDelegate delegate;
    QWidget parent;
    // The parent widget owns the editor, so it is not deleted here.
    auto* edit = qobject_cast<QLineEdit*>(delegate.createEditor(&parent, QStyleOptionViewItem(), QModelIndex()));
    ASSERT_NE(nullptr, edit);
    EXPECT_NE(nullptr, edit->validator());
    // With the input method off, text cannot be composed in the editor, which suits a field that
    // takes Latin-1 alone.
    EXPECT_FALSE(edit->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_P(Tables, ASourceChangeNamesBothPorts)
{
    TavrinEditorInputListInputModel input(nullptr);
    Answer answer;
    answer.attach(input);
    answer.agree = false;
    // Each refused change makes setData return false and leaves one question in the list.
    EXPECT_FALSE(input.setData(input.index(4, TavrinEditorInputListInputModel::kFirstPatch + ChPatchSlot),
                               int(Qt::Checked), Qt::EditRole));
    const int stIn = GetParam() <= 2 ? 40 : 32;
    EXPECT_FALSE(input.setData(input.index(stIn, TavrinEditorInputListInputModel::kFirstPatch + ChPatchUsb),
                               int(Qt::Checked), Qt::EditRole));
    // Choosing the source already chosen asks nothing.
    EXPECT_TRUE(input.setData(input.index(4, TavrinEditorInputListInputModel::kFirstPatch), int(Qt::Checked),
                              Qt::EditRole));
    // Three edits but two questions: the third chose the source already in use and succeeded
    // without asking.
    ASSERT_EQ(2, answer.asked.size());
    if (GetParam() == 1) {
        EXPECT_EQ(QString("Change Input Source ?\nINPUT 5 -> SLOT 5"), answer.asked.at(0));
    }
    // On model 4 the first stereo jack has no number in its name.
    const QString jack = GetParam() == 4 ? "STI" : "STI1";
    EXPECT_EQ(QString("Change Input Source ?\n%1 -> iPad").arg(jack), answer.asked.at(1));
    EXPECT_EQ(0, input.chInputSelect(4));
}

TEST_P(Tables, CellsKnowTheirPlaceInTheirRunAndFollowTheChannelColour)
{
    TavrinEditorInputListInputModel input(nullptr);
    TavrinEditorInputListOutputModel output(nullptr);
    TavrinEditorInputListDCAModel dca(nullptr);
    // A column and the place it must have within its run of like columns, counted from 0.
    struct Place {
        const TavrinEditorInputListModel* model;
        int column;
        int sub;
    };
    // The place is the column less the first of its run: 11 - 3 = 8 for colours, 14 - 12 = 2 for
    // sources, 24 - 17 = 7 for DCAs and 27 - 12 = 15 for the outputs. Single columns and columns
    // outside the table, such as -1 and 99, give 0.
    const Place places[] = {{&input, 0, 0},   {&input, 2, 0},   {&input, 3, 0},   {&input, 11, 8},
                            {&input, 12, 0},  {&input, 14, 2},  {&input, 15, 0},  {&input, 16, 0},
                            {&input, 17, 0},  {&input, 24, 7},  {&input, -1, 0},  {&input, 99, 0},
                            {&output, 12, 0}, {&output, 27, 15}, {&output, 28, 0}, {&dca, 3, 0},
                            {&dca, 11, 8}};
    for (const Place& place : places) {
        EXPECT_EQ(place.sub, place.model->subIndex(place.column)) << place.column;
    }
    // The id cell's bar and every colour cell follow the stored colour,
    // whichever roles were asked before.
    for (TavrinEditorInputListModel* model : {static_cast<TavrinEditorInputListModel*>(&input),
                                              static_cast<TavrinEditorInputListModel*>(&dca)}) {
        for (int colour = 0; colour < int(ChColorNum); ++colour) {
            ASSERT_EQ(0u, model->setColor(1, static_cast<ChColor>(colour), int(Qt::Checked))) << colour;
            const QString code = TavrinEditorInputListModel::colorCode(static_cast<ChColor>(colour));
            EXPECT_EQ(code, model->data(model->index(1, 0), Qt::UserRole).toString()) << colour;
            // Setting one colour has to change the whole run: the chosen cell is checked and the
            // other ones are not, though just one value was stored.
            for (int other = 0; other < int(ChColorNum); ++other) {
                const QModelIndex cell = model->index(1, 3 + other);
                // The size and the alignment do not depend on which colour is chosen.
                EXPECT_EQ(TavrinEditorInputListModel::contentsSize(ColumnColor), cell.data(Qt::SizeHintRole).toSize());
                EXPECT_EQ(int(Qt::AlignCenter), cell.data(Qt::TextAlignmentRole).toInt());
                EXPECT_EQ(TavrinEditorInputListModel::checkCircle(other == colour), cell.data(Qt::DisplayRole).toString())
                    << colour << " " << other;
                EXPECT_EQ(other == colour ? int(Qt::Checked) : int(Qt::Unchecked), cell.data(Qt::UserRole).toInt());
                // The chosen circle is drawn in its own colour, the other ones in light grey.
                EXPECT_EQ(other == colour ? QColor(code) : QColor("#e0e0e0"),
                          cell.data(Qt::ForegroundRole).value<QColor>());
            }
        }
        // The channel gets its default colour back, since the field would otherwise keep the last
        // one tried.
        EXPECT_EQ(0u, model->setDefault(model->index(1, 3)));
    }
}

// The three pages' models with the clipboard name of their whole channels.
struct ThreeTables {
    TavrinEditorInputListInputModel input{nullptr};
    TavrinEditorInputListOutputModel output{nullptr};
    TavrinEditorInputListDCAModel dca{nullptr};
    struct Table {
        QAbstractItemModel* model;
        const char* chIdType;
    };
    // The entries point at the members above, so these have to be declared first. Models are
    // QObjects and cannot be copied, which keeps the pointers from ending up in another object.
    const Table tables[3] = {{&input, "CH_INPUT_ID"}, {&output, "CH_OUTPUT_ID"}, {&dca, "CH_DCA_ID"}};
};

TEST_P(Tables, PlainCellsLookAsTheStyleDrawsThem)
{
    // The view's own delegate draws a line of text by itself: every cell
    // must come out as the style's own item painting has it, in every state.
    ThreeTables three;
    const auto& tables = three.tables;
    TavrinEditorInputListDCAModel& dca = three.dca;
    // Texts of different widths. Eight W's make about the widest name that the limit of eight
    // bytes allows.
    const QStringList names = {"Kick", "Snare 2", "Gtr", "WWWWWWWW"};
    for (const auto& table : tables) {
        QAbstractItemModel& model = *table.model;
        // The old names are kept here and written back at the end, because the fields outlive the
        // case.
        QStringList kept;
        for (int row = 0; row < names.size(); ++row) {
            kept << model.index(row, 2).data().toString();
            ASSERT_TRUE(model.setData(model.index(row, 2), names.at(row), Qt::EditRole));
        }
        // The last argument turns the stereo link on. The DCA table is the one that goes without.
        TavrinEditorInputListChannelTableView view(&model, nullptr, table.chIdType, nullptr, 0, &model != &dca);
        // setItemDelegate does not take ownership, so the view's own delegates stay alive while
        // they are swapped out and can be put back from these pointers.
        QAbstractItemDelegate* ours = view.itemDelegate();
        QAbstractItemDelegate* ourNames = view.itemDelegateForColumn(2);
        ASSERT_NE(nullptr, qobject_cast<TavrinEditorInputListCellDelegate*>(ours));
        ASSERT_NE(nullptr, qobject_cast<TavrinEditorInputListCellDelegate*>(ourNames));
        view.resize(1000, 400);
        view.show();
        // The first picture has to wait for the window system to show the view, or its layout and
        // style might not be settled yet.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, 60000));
        QStyledItemDelegate style;
        QStyledItemDelegate styleNames;
        QAbstractItemDelegate* ourIds = view.itemDelegateForColumn(0);
        // The view is the parent because paint() reads its palette. Being declared after the view,
        // this object is destroyed first, so the view never tries to delete an object on the
        // stack.
        DrawTextIdCell drawTextIds(&view);
        QItemSelectionModel* selection = view.selectionModel();
        // The steps add up: each one starts from the state that the ones before it left, so the
        // last picture is of a scrolled, disabled view with narrow columns and a selection.
        const struct {
            const char* what;
            std::function<void()> step;
        } cases[] = {
            {"as opened", [] {}},
            {"a block and a row selected",
             [&] {
                 selection->select(QItemSelection(model.index(1, 3), model.index(4, 8)), QItemSelectionModel::Select);
                 selection->select(QItemSelection(model.index(6, 0), model.index(6, model.columnCount() - 1)),
                                   QItemSelectionModel::Select);
             }},
            {"the current cell with the focus",
             [&] {
                 // A widget gets the keyboard focus only in the active window, and without it no
                 // focus frame would be drawn.
                 QApplication::setActiveWindow(&view);
                 view.setFocus();
                 // The Current flag moves the current cell and leaves the selection as it is.
                 selection->setCurrentIndex(model.index(2, 4), QItemSelectionModel::Current);
             }},
            {"columns too narrow for their text",
             [&] {
                 view.setColumnWidth(2, 30);
                 // Every second column becomes 9 pixels wide, so cut texts stand beside whole
                 // ones.
                 for (int column = 3; column < model.columnCount(); column += 2) {
                     view.setColumnWidth(column, 9);
                 }
             }},
            {"a see-through selection colour",
             [&] {
                 // Every layer of the selection shows: none may be left out.
                 view.setStyleSheet("QTableView { border : 1px solid black; gridline-color: gray; selection-color: "
                                    "#3b99fc; selection-background-color: rgba(0, 0, 255, 60); }");
             }},
            {"scrolled", [&] { view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum()); }},
            {"disabled", [&] { view.setEnabled(false); }},
        };
        for (const auto& step : cases) {
            step.step();
            // Both pictures come from the same view in the same state, so the delegates are the
            // one thing that can make them differ.
            const QImage mine = view.grab().toImage();
            view.setItemDelegate(&style);
            view.setItemDelegateForColumn(2, &styleNames);
            view.setItemDelegateForColumn(0, &drawTextIds);
            const QImage theirs = view.grab().toImage();
            // The view's own delegates return before the next step, which has to start from them
            // again.
            view.setItemDelegate(ours);
            view.setItemDelegateForColumn(2, ourNames);
            view.setItemDelegateForColumn(0, ourIds);
            // The images must be equal pixel for pixel, with no tolerance.
            EXPECT_TRUE(mine == theirs) << table.chIdType << ": " << step.what;
        }
        for (int row = 0; row < kept.size(); ++row) {
            (void)model.setData(model.index(row, 2), kept.at(row), Qt::EditRole);
        }
    }
}

TEST_P(Tables, LinesOfTextLookAsDrawTextDrawsThem)
{
    // The id cells, headers and title labels draw their lines from kept
    // layouts: the tables' own texts, fonts and header alignments must come
    // out as QPainter::drawText has them (the other cases are the kept
    // lines' own test).
    TavrinEditorInputListInputModel input(nullptr);
    TavrinEditorInputListOutputModel output(nullptr);
    TavrinEditorInputListDCAModel dca(nullptr);
    QStringList texts;
    // The default font comes first, and each further font that a header or an id cell asks for is
    // added once.
    QList<QFont> fonts = {QFont()};
    QList<int> flagsList = {int(Qt::AlignLeft | Qt::AlignVCenter), int(Qt::AlignCenter)};
    for (const QAbstractItemModel* model : {static_cast<const QAbstractItemModel*>(&input),
                                            static_cast<const QAbstractItemModel*>(&output),
                                            static_cast<const QAbstractItemModel*>(&dca)}) {
        for (int column = 0; column < model->columnCount(); ++column) {
            texts << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            const QVariant alignment = model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
            // An invalid value means that the header leaves the alignment to the view. The two
            // usual alignments are in the list already.
            if (alignment.isValid() && !flagsList.contains(alignment.toInt())) {
                flagsList << alignment.toInt();
            }
            const QVariant font = model->headerData(column, Qt::Horizontal, Qt::FontRole);
            if (font.isValid() && !fonts.contains(font.value<QFont>())) {
                fonts << font.value<QFont>();
            }
        }
        // Every seventh row is enough of a sample: for the DCA table that is rows 0 and 7.
        for (int row = 0; row < model->rowCount(); row += 7) {
            texts << model->index(row, 0).data().toString();
            const QFont font = model->index(row, 0).data(Qt::FontRole).value<QFont>();
            if (!fonts.contains(font)) {
                fonts << font;
            }
        }
    }
    // The three models share many headers, and a repeated text would only multiply the
    // combinations below.
    texts.removeDuplicates();
    // The rectangles go from 12 by 9, too small for most texts, to 150 by 47, which leaves room
    // around them.
    const QList<QRect> rects = {QRect(3, 2, 90, 31), QRect(0, 0, 41, 24), QRect(15, 5, 60, 16), QRect(1, 1, 12, 9),
                                QRect(2, 3, 150, 47)};
    for (const guitest::LineSurface& surface : guitest::lineSurfaces()) {
        // Scaled, high-resolution and clipped surfaces are passed over, which leaves the plain
        // ones for these texts.
        if (surface.scale != 1. || surface.pixelRatio != 1. || surface.clipped) {
            continue;
        }
        int cases = 0;
        // cases comes back with the number of combinations tried, and the result says how many of
        // them the kept lines drew themselves.
        const int drawnByLines = guitest::expectCacheLinesAsDrawText(surface, fonts, texts, flagsList, rects, cases);
        // Many of the cases fit: the drawing of their own is what was compared.
        EXPECT_GT(drawnByLines, cases / 5) << surface.what;
    }
}

TEST_P(Tables, RowsAndColumnsFitAsTheTableViewFitsThem)
{
    // Rows and columns fitted to their contents read the cells' size hints
    // straight from the model: every row height and column width must be
    // what the table view finds by asking each cell's delegate.
    ThreeTables three;
    const auto& tables = three.tables;
    TavrinEditorInputListDCAModel& dca = three.dca;
    for (const auto& table : tables) {
        QAbstractItemModel& model = *table.model;
        const bool links = &model != &dca;
        // Two views on one model, alike but for the source of their size hints, so a difference in
        // the results must come from there.
        TavrinEditorInputListChannelTableView mine(&model, nullptr, table.chIdType, nullptr, 0, links);
        QtFittedTable theirs(&model, nullptr, table.chIdType, nullptr, 0, links);
        // Each view gets delegates of its own, so that neither is connected to an object which the
        // other one uses.
        QStyledItemDelegate plain;
        SizedDelegate sized;
        QStyledItemDelegate plainToo;
        SizedDelegate sizedToo;
        const struct {
            const char* what;
            // A step takes the view as its argument because it is run twice, once for each view.
            // As in the painting case, the steps build on one another.
            std::function<void(QTableView&)> step;
        } cases[] = {
            {"as made", [](QTableView&) {}},
            {"shown", [](QTableView& view) {
                 view.resize(900, 500);
                 view.show();
             }},
            {"as the overlay",
             [&](QTableView& view) {
                 // From column 3 on everything is hidden, and hidden columns must not add to the
                 // height of a row.
                 for (int column = 3; column < model.columnCount(); ++column) {
                     view.setColumnHidden(column, true);
                 }
                 view.setStyleSheet("QTableView { border : 0px solid black; gridline-color: gray; selection-color: "
                                    "#3b99fc; selection-background-color: lightgray; font-size:12pt}");
             }},
            {"columns shown again, rows hidden",
             [&](QTableView& view) {
                 for (int column = 3; column < model.columnCount(); ++column) {
                     view.setColumnHidden(column, false);
                 }
                 // The hidden rows must not count towards the column widths either.
                 view.setRowHidden(1, true);
                 view.setRowHidden(5, true);
             }},
            {"Qt's own delegate on a column",
             [&](QTableView& view) {
                 // The address tells which view is being prepared and so which of the two
                 // delegates it gets.
                 view.setItemDelegateForColumn(4, &view == &mine ? &plain : &plainToo);
             }},
            {"a delegate with sizes of its own",
             [&](QTableView& view) {
                 // These sizes come from the delegate and not from the model, so a fit that still
                 // read the model's hints would come out wrong.
                 view.setItemDelegateForColumn(5, &view == &mine ? &sized : &sizedToo);
             }},
            {"an editor open", [&](QTableView& view) { view.openPersistentEditor(model.index(3, 2)); }},
            {"without grid", [](QTableView& view) { view.setShowGrid(false); }},
            {"the shown part only", [](QTableView& view) {
                 // A precision of 0 makes the headers look at the visible part alone when they fit
                 // a row or a column, so both views have to agree on what is visible too.
                 view.horizontalHeader()->setResizeContentsPrecision(0);
                 view.verticalHeader()->setResizeContentsPrecision(0);
             }},
        };
        for (const auto& step : cases) {
            step.step(mine);
            step.step(theirs);
            for (QTableView* view : {static_cast<QTableView*>(&mine), static_cast<QTableView*>(&theirs)}) {
                // Rows come before columns in both views: a row's height can depend on the column
                // widths of the moment, so another order in one view could give other results.
                view->resizeRowsToContents();
                view->resizeColumnsToContents();
            }
            for (int row = 0; row < model.rowCount(); ++row) {
                // The first difference ends the case. Later steps build on this state and would
                // just repeat the failure.
                ASSERT_EQ(theirs.rowHeight(row), mine.rowHeight(row))
                    << table.chIdType << ": " << step.what << ", row " << row;
            }
            for (int column = 0; column < model.columnCount(); ++column) {
                ASSERT_EQ(theirs.columnWidth(column), mine.columnWidth(column))
                    << table.chIdType << ": " << step.what << ", column " << column;
            }
        }
    }
}

// The base of the input list's table views: its own rules for selecting,
// editing and toggling cells by key and mouse, title labels over header
// groups, the context menu, the stereo link marks, the tool bar state, and
// copy, paste and default by cell, column, channel or table.
#ifndef APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTTABLEVIEW_H
#define APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTTABLEVIEW_H

#include <QAction>
#include <QScrollBar>
#include <QTableView>

#include <functional>

#include "InputList/TavrinEditorInputListModel.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"

class QMenu;

namespace TAVRIN {

class TavrinEditorInputListTableHeader;
class TavrinEditorInputListTableLabel;
class TavrinEditorInputListStLinkIcon;
class TavrinEditorInputListChIdIndicator;
class TavrinEditorInputListIconMenuDelegate;
class TavrinEditorInputListNameEditorDelegate;

namespace InputList {

// The flags start false, so a state that is passed on without being filled in disables copy, paste
// and default in the tool bar.
struct ToolBarActionState {
    bool copy = false;
    bool paste = false;
    bool setDefault = false;
};

// Plain pointers, null until the window has built its actions. The window makes the QActions with
// itself as parent, so Qt deletes them along with the window and no holder of this struct may
// delete them.
struct Actions {
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* setDefault = nullptr;
    QAction* confirmation = nullptr;
    QAction* selectChannel = nullptr;
    QAction* stLinkPrev = nullptr;
    QAction* stLinkNext = nullptr;
};

} // namespace InputList

// Abstract: a concrete table supplies chIdType, getParamColumns, onCustomMenuRequested and
// updateParams. Work that depends on them has to wait until the derived constructor runs.
class TavrinEditorInputListTableView : public QTableView {
    Q_OBJECT
public:
    // The failure result of the unsigned int methods; 0 means success. Callers test against 0, so
    // a new method must not return a count or an index this way.
    static constexpr unsigned int kFailure = 0x80000000u;

    enum SelectType : unsigned int { SelectNone, SelectClear, SelectTitle, SelectNew, SelectAdd, SelectExtend };
    enum SelectTarget : unsigned int { TargetNone, TargetAll, TargetColumn, TargetChannel, TargetCell };
    enum EditType : unsigned int { EditNone, EditOpen };
    enum CheckType : unsigned int { CheckNone, CheckToggle };
    enum SelectAmount : unsigned int { AmountNone, AmountAll, AmountSingle, AmountMultiple };
    enum FontType : unsigned int { TitleFont = 0, ContentsFont = 1, ContentsFont2 = 2, CircleFont = 3 };

    // Two actions differ as soon as either part differs: SelectNew on a cell and SelectNew on a
    // channel are unequal although the type is the same.
    struct SelectAction {
        SelectType type = SelectNone;
        SelectTarget target = TargetNone;
        bool operator!=(const SelectAction& other) const { return type != other.type || target != other.target; }
    };
    // Selecting, editing and toggling are separate parts, so one key or click can ask for more
    // than one of them. A default-built action asks for nothing.
    struct CellAction {
        SelectAction select;
        EditType edit = EditNone;
        CheckType check = CheckNone;
    };
    // Read target and amount together: the context menu offers the stereo link entries only for
    // TargetChannel with AmountSingle, and enables channel selection only for AmountSingle. Both
    // start as none, so an unfilled structure offers neither.
    struct SelectionInformation {
        SelectTarget target = TargetNone;
        SelectAmount amount = AmountNone;
        QList<ColumnType> params;
    };

    // A virtual call made while this constructor runs reaches the base version, because the
    // derived part does not exist yet. That is why the derived constructor calls initDelegate and
    // initTitleHeader itself.
    TavrinEditorInputListTableView(QAbstractItemModel* model, QWidget* parent);
    ~TavrinEditorInputListTableView() override;

    // The column is a way to name a type: the channel tables hide the extra labels whose type
    // equals that of the given column, so the label's own position plays no part.
    virtual unsigned int hideTitleHeader(int column);
    // Labels do not follow the header by themselves; this must run after a change of section sizes
    // or positions. The window calls it through the page after a tab switch.
    virtual unsigned int updateTitleHeaderPosition();
    virtual int columnCount() const;
    virtual int rowCount() const;
    // Not just a label: the channel tables compare this text with "CH_INPUT_ID" to decide whether
    // their rows follow the input or the output channel layout.
    virtual QString chIdType() const = 0;
    virtual unsigned int initContextMenu();
    virtual unsigned int initDelegate();
    virtual unsigned int initTitleHeader();
    virtual unsigned int setStLinkActState(const QModelIndex& index, bool visible);
    // Matches are appended and the list is not cleared first, so pass an empty one for a fresh
    // result. One type can yield several columns.
    virtual unsigned int getParamColumns(QList<unsigned int>& columns, ColumnType type) const = 0;
    virtual ColumnType columnType(int column) const;
    virtual unsigned int getSelectedParams(QList<ColumnType>& params) const;
    virtual unsigned int cellCopy() const;
    virtual unsigned int cellPaste();
    virtual unsigned int cellDefault();
    virtual unsigned int chCopy() const;
    virtual unsigned int chPaste();
    virtual unsigned int chDefault();
    virtual unsigned int colCopy(const QList<ColumnType>& params) const;
    virtual unsigned int colPaste(const QList<ColumnType>& params);
    virtual unsigned int colDefault(const QList<ColumnType>& params);

    unsigned int initHeader();
    unsigned int initScrollBar();
    unsigned int setActions(InputList::Actions& actions);
    unsigned int getSelectionInformation(SelectionInformation& info) const;
    unsigned int getToolBarActionState(InputList::ToolBarActionState& state) const;
    unsigned int emitToolBarIconStateChanged();
    unsigned int selectAsCurrentIndex(const QModelIndex& index);
    unsigned int hideStLinkMenu();
    unsigned int hideStIcons(bool hide);
    unsigned int updateStIconPosition();
    unsigned int updateStereoLinkActCheckState(const TavrinChInfo& ch);
    // The id in the result counts from 0 within its category, not over the whole table. The first
    // extended input has id 0, and the number of plain inputs must be added to get its running
    // number.
    TavrinChInfo chInfo(const QModelIndex& index) const;
    TavrinChInfo chInfo(int row, int column) const;
    int chRow(const QString& text) const;
    int cellWidth(int column) const;
    QFont fontOnTable(FontType type, int column) const;
    QString checkCircle(bool checked) const;
    void setContinuosColumnWidth(int first, int last, int width);
    bool isChCategoryIndexList(const QList<QModelIndex>& cells, int category) const;
    bool hasChCategory(const QList<QModelIndex>& cells, int category) const;
    // The start and end are pixel positions along the header, not column numbers. Callers take
    // them from sectionPosition and sectionSize, and test the returned label for null before using
    // it.
    TavrinEditorInputListTableLabel* createTitleLabel(int start, int end, const QString& text, int drawHeight);
    unsigned int updateTitleHeaderGeometry(int start, int end, TavrinEditorInputListTableLabel* label);
    unsigned int selectCellsAssignedTableLabel(TavrinEditorInputListTableLabel* label);
    unsigned int updateSelectedPosOnRightClick(QObject* sender, QPoint& pos);
    unsigned int updateSelectionInfoOnRightClick(QObject* sender, const QPoint& pos);
    unsigned int actCell(const QModelIndex& index, CellAction action);
    unsigned int nextCellAction(CellAction& action, const QModelIndex& index, Qt::KeyboardModifiers modifiers,
                                Qt::Key key) const;
    unsigned int nextCellAction(CellAction& action, const QModelIndex& index, Qt::KeyboardModifiers modifiers,
                                Qt::MouseButtons buttons) const;
    unsigned int setSelectAction(CellAction& action, const QModelIndex& index, Qt::KeyboardModifiers modifiers) const;
    unsigned int setEditAction(CellAction& action, const QModelIndex& index, Qt::KeyboardModifiers modifiers,
                               bool activating) const;
    unsigned int setCheckAction(CellAction& action, const QModelIndex& index, Qt::KeyboardModifiers modifiers,
                                bool activating) const;
    unsigned int actSelectAction(const QModelIndex& index, SelectType type, SelectTarget target);
    unsigned int actEditAction(const QModelIndex& index, EditType edit);
    unsigned int actCheckAction(const QModelIndex& index, CheckType check);
    // The anchor of this view's selection model (views that share one
    // selection model share the anchor, and no others).
    QModelIndex anchor() const;

    unsigned int checkCopyPasteEnable(const QList<QModelIndex>& cells) const;
    unsigned int setDataFromExternalApp(const QList<QModelIndex>& cells, QString& text);
    unsigned int setDataFromInputList(const QList<QModelIndex>& cells, QString& text);
    unsigned int allDefault();
    unsigned int setDefault(const QModelIndex& cell);
    QByteArray chData(int row) const;

    // Runs the stereo link action once for the selected channel.
    unsigned int setStLinkFrom(QAction* action, bool checked);

signals:
    // The reference is the way the answer comes back: a receiver writes it before the emit
    // returns, so the connection must be direct. The window may run a modal question meanwhile, so
    // other events can be handled while the emitting method is still on the stack.
    void dataWillBeChanged(bool& checked, const QString& message);
    void toolBarActionStateChanged(TAVRIN::InputList::ToolBarActionState state);
    void cursorWillMoveToHiddenIndex(const QModelIndex& hideIndex);
    void finishedActionCell();

public slots:
    virtual void onCustomMenuRequested(QPoint pos) = 0;
    virtual void onClickTitleLabel(bool checked);
    virtual void updateParams() = 0;
    void setDefaultData();
    void copyData();
    void pasteData();
    void selectCh();
    void updateStLinkIcon();
    void actCellActionForTab(Qt::Key triggerKey, Qt::KeyboardModifiers modifiers);

protected:
    // The fit of a row or a column to its cells, as the table view finds it.
    int sizeHintForRow(int row) const override;
    int sizeHintForColumn(int column) const override;
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    // The result can be null; the channel tables test it before they read columns or announce
    // changes.
    TavrinEditorInputListModel* listModel() const;
    bool askConsent(const QString& message);

    CellAction m_lastAction;
    TavrinEditorInputListTableHeader* m_header;
    TavrinEditorInputListTableLabel* m_chLabel;
    TavrinEditorInputListTableLabel* m_colorLabel;
    TavrinEditorInputListTableLabel* m_iconLabel;
    TavrinEditorInputListTableLabel* m_nameLabel;
    // The scroll bars are members rather than heap objects, so they are destroyed before the
    // QTableView base and have left their parent's child list by the time the base deletes its
    // children.
    QScrollBar m_vScrollBar;
    QScrollBar m_hScrollBar;
    // This view's own set of the pointers, null until setActions has run. The context menu handler
    // relies on them, so hand them over before a menu can open.
    InputList::Actions m_actions;
    QMenu* m_menu;
    // Filled in row order by the channel tables. The icons are children of the viewport, which
    // deletes them; the list only refers to them.
    QList<TavrinEditorInputListStLinkIcon*> m_stLinkIcons;
    // Initialised with m_fields, and only by a table that is built with stereo links; other tables
    // leave it untouched.
    TavrinMMSLinkControl m_linkControl;
    MMSFUNC::FieldCollectionForZQ m_fields;
    TavrinEditorInputListChIdIndicator* m_chIdIndicator;
    TavrinEditorInputListIconMenuDelegate* m_iconDelegate;
    TavrinEditorInputListNameEditorDelegate* m_nameDelegate;

private:
    // Runs the operation that fits what is selected.
    void forSelection(const std::function<unsigned int()>& all,
                      const std::function<unsigned int(const QList<ColumnType>&)>& columns,
                      const std::function<unsigned int()>& channels, const std::function<unsigned int()>& cells);
    unsigned int pasteIntoCells(const QList<QModelIndex>& cells, ColumnType type);
    unsigned int pasteLines(const QList<QModelIndex>& cells, QString& text, bool skipEmptyLast);
    void setAnchor(const QModelIndex& index);
    // QTableView leaves cells in hidden rows and columns out of this list and gives no sorted
    // order, so code that pairs cells with lines of text has to sort first.
    QList<QModelIndex> selectedCells() const { return selectedIndexes(); }
    // The stereo link icons already stacked on top in list order, off screen.
    bool stIconsOnTop() const;
    // A row's (across Qt::Horizontal) or column's fit from the cells' size
    // hint role; -1 where the table view must fit it itself.
    int fitByRole(Qt::Orientation across, int section) const;
};

} // namespace TAVRIN

// Lets the state travel in a QVariant or a queued signal. The macro specialises a Qt template, so
// it must stay outside the namespace and use the full type name.
Q_DECLARE_METATYPE(TAVRIN::InputList::ToolBarActionState)

#endif

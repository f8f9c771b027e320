// One tab of the input list window: a model and two views over it that
// look like one table, the overlay keeping the first three columns in
// place while the main table scrolls sideways.
#ifndef APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTPAGE_H
#define APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTPAGE_H

#include <QWidget>

#include "InputList/TavrinEditorInputListTableView.h"

namespace TAVRIN {

class TavrinEditorInputListPage : public QWidget {
    Q_OBJECT
public:
    enum Kind { KindInput, KindOutput, KindDCA };

    TavrinEditorInputListPage(Kind kind, QWidget* parent);

    unsigned int setActions(InputList::Actions& actions);
    unsigned int setDefaultData();
    unsigned int copyData();
    unsigned int pasteData();
    unsigned int selectCh();
    unsigned int getToolBarActionState(InputList::ToolBarActionState& state);
    QString chIdType() const;
    unsigned int initPage();
    unsigned int updateCellSize();
    int frameWidth() const;
    int widthOfColumn(int first, int last) const;
    int heightOfRows(int first, int last) const;
    int scrollBarHeight() const;

    TavrinEditorInputListModel* model() const { return m_model; }
    TavrinEditorInputListTableView* tableView() const { return m_tableView; }
    TavrinEditorInputListTableView* overlayView() const { return m_overlayView; }

signals:
    void dataWillBeChanged(bool& flag, const QString& message);
    void toolBarActionStateChanged(TAVRIN::InputList::ToolBarActionState state);

public slots:
    void updateParams();
    void moveCursorToHiddenIndex(const QModelIndex& hideIndex);
    void changeCurrentTable();
    void scrollTableView();
    void updateTableGeometry();
    void updateTitleHeaderPosition();
    void updateStIconPosition();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    unsigned int createTableView(Kind kind);

    TavrinEditorInputListModel* m_model;
    TavrinEditorInputListTableView* m_tableView;
    TavrinEditorInputListTableView* m_overlayView;
};

} // namespace TAVRIN

#endif

// The three tables of the input list: the views over the input, output and
// DCA models, with their title labels, stereo link marks and menu rules.
#ifndef APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTTABLES_H
#define APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTTABLES_H

#include "InputList/TavrinEditorInputListTableView.h"

namespace TAVRIN {

// What the three views share: the view base plus one table of extra title
// labels and one table of stereo link marks.
class TavrinEditorInputListChannelTableView : public TavrinEditorInputListTableView {
    Q_OBJECT
public:
    struct TitleRow {
        const char* text;
        int first;
        int last;
        int drawHeight;
        ColumnType type;
    };
    TavrinEditorInputListChannelTableView(QAbstractItemModel* model, QWidget* parent, const char* chIdType,
                                          const TitleRow* titles, int titleCount, bool stereoLinks);

    QString chIdType() const override { return m_chIdType; }
    unsigned int getParamColumns(QList<unsigned int>& columns, ColumnType type) const override;
    unsigned int initTitleHeader() override;
    unsigned int updateTitleHeaderPosition() override;
    unsigned int hideTitleHeader(int column) override;
    unsigned int setStLinkActState(const QModelIndex& index, bool visible) override;
    unsigned int initStLinkIcon();

public slots:
    void onCustomMenuRequested(QPoint pos) override;
    void updateParams() override;

private:
    unsigned int addIcon(int category, int id, unsigned int state, int row);

    QString m_chIdType;
    const TitleRow* m_titles;
    int m_titleCount;
    bool m_stereoLinks;
    QList<TavrinEditorInputListTableLabel*> m_extraLabels;
};

} // namespace TAVRIN

#endif

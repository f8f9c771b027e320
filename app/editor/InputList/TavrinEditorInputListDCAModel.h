// The DCA page's table: one row per DCA group with its icon, name and
// colour.
#ifndef APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTDCAMODEL_H
#define APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTDCAMODEL_H

#include "InputList/TavrinEditorInputListModel.h"

namespace TAVRIN {

class TavrinEditorInputListDCAModel : public TavrinEditorInputListModel {
    Q_OBJECT
public:
    // The colour columns run from kFirstColor to kColumns - 1, that is 3 to 11. The ranges in
    // columnType repeat these numbers and have to change with them.
    enum : int { kColumns = 12, kFirstColor = 3 };

    explicit TavrinEditorInputListDCAModel(QObject* parent);
    ~TavrinEditorInputListDCAModel() override;

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The role is ignored: a valid index leads to a label write whatever role is passed.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    unsigned int onValueChanged(PEEL::ParameterAccessor accessor) override;
    unsigned int setDefault(const QModelIndex& index) override;
    // Run by the constructor, ahead of initAccessorCache.
    unsigned int initSubScribe() override;
    unsigned int initAccessorCache() override;
    ColumnType columnType(int column) const override;
};

} // namespace TAVRIN

#endif

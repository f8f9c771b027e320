// The output page's table: mix buses, stereo mix buses, matrices, stereo,
// SUB and monitor, with the sixteen OMNI OUT patches and the SLOT column.
#ifndef APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTOUTPUTMODEL_H
#define APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTOUTPUTMODEL_H

#include "InputList/TavrinEditorInputListModel.h"

namespace TAVRIN {

class TavrinEditorInputListOutputModel : public TavrinEditorInputListModel {
    Q_OBJECT
public:
    enum : int { kColumns = 29, kFirstColor = 3, kFirstOmniOut = 12, kSlot = 28 };

    explicit TavrinEditorInputListOutputModel(QObject* parent);
    ~TavrinEditorInputListOutputModel() override;

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    unsigned int onValueChanged(PEEL::ParameterAccessor accessor) override;
    unsigned int initSubScribe() override;
    unsigned int initAccessorCache() override;
    ColumnType columnType(int column) const override;
};

} // namespace TAVRIN

#endif

// The input page's table: input and extended input channels, stereo
// inputs and FX returns, with patch sources, +48V, HPF and DCA columns.
#ifndef APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTINPUTMODEL_H
#define APP_EDITOR_INPUTLIST_TAVRINEDITORINPUTLISTINPUTMODEL_H

#include "InputList/TavrinEditorInputListModel.h"

namespace TAVRIN {

class TavrinEditorInputListInputModel : public TavrinEditorInputListModel {
    Q_OBJECT
public:
    enum : int { kColumns = 25, kFirstColor = 3, kFirstPatch = 12, kHa48V = 15, kHpf = 16, kFirstDca = 17 };

    explicit TavrinEditorInputListInputModel(QObject* parent);
    ~TavrinEditorInputListInputModel() override;

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    unsigned int onValueChanged(PEEL::ParameterAccessor accessor) override;
    unsigned int initSubScribe() override;
    unsigned int initAccessorCache() override;
    ColumnType columnType(int column) const override;

    unsigned int inputSelect(ChPatch& patch, int row) const;
    unsigned int setPortNameForConfirmation(QString& port, ChPatch patch) const;
    static unsigned int setBuiltIn48VIndex(PEEL::ParameterAccessor& accessor, const TavrinChInfo& ch);
};

} // namespace TAVRIN

#endif

/*
 * Feeds the DCA table from parameter accessors. Construction subscribes to label changes and then
 * caches one name, icon and colour accessor per DCA group in m_chParams. User edits go out through
 * setData to the base class's writeLabelCell, while a changed parameter comes in through
 * onValueChanged, which finds its row and announces the cells to repaint. The column numbers used
 * there and in columnType must agree with kColumns and kFirstColor.
 */
#include "InputList/TavrinEditorInputListDCAModel.h"

namespace TAVRIN {

// Both init methods are virtual. Called from here they resolve to this class's versions, as an
// object of a derived class is not yet built.
TavrinEditorInputListDCAModel::TavrinEditorInputListDCAModel(QObject* parent) : TavrinEditorInputListModel(parent)
{
    (void)initSubScribe();
    (void)initAccessorCache();
}

TavrinEditorInputListDCAModel::~TavrinEditorInputListDCAModel() = default;

int TavrinEditorInputListDCAModel::columnCount(const QModelIndex&) const
{
    return kColumns;
}

ColumnType TavrinEditorInputListDCAModel::columnType(int column) const
{
    // Both ends of a range count, so the four together cover columns 0 to 11, which is kColumns -
    // 1. A new column needs a range here as well.
    static const ColumnRange kColumnsByType[] = {
        {0, 0, ColumnChId}, {1, 1, ColumnIcon}, {2, 2, ColumnName}, {3, 11, ColumnColor}};
    return columnTypeIn(kColumnsByType, int(sizeof(kColumnsByType) / sizeof(kColumnsByType[0])), column);
}

bool TavrinEditorInputListDCAModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    if (!index.isValid()) {
        return false;
    }
    (void)writeLabelCell(index, value);
    return true;
}

unsigned int TavrinEditorInputListDCAModel::setDefault(const QModelIndex& index)
{
    return TavrinEditorInputListModel::setDefault(index);
}

unsigned int TavrinEditorInputListDCAModel::onValueChanged(PEEL::ParameterAccessor accessor)
{
    const QList<int> rows = rowsHolding(accessor);
    if (rows.isEmpty()) {
        return 0;
    }
    // Each DCA number gets a single row in initAccessorCache, so the first match is enough.
    const int row = rows.first();
    switch (accessor.parameterType()) {
    case PEEL::PRMTYPE_LABEL_NAME:
        emitDataChanged(index(row, 2), index(row, 2));
        break;
    case PEEL::PRMTYPE_LABEL_COLOR:
        // One colour value is spread over columns 3 to 11, so all nine are announced together: the
        // cell that held the old colour changes along with the new one.
        emitDataChanged(index(row, kFirstColor), index(row, kColumns - 1));
        break;
    case PEEL::PRMTYPE_LABEL_ICON:
        emitDataChanged(index(row, 1), index(row, 1));
        break;
    default:
        break;
    }
    return 0;
}

unsigned int TavrinEditorInputListDCAModel::initSubScribe()
{
    PEEL::ParameterSubscription subscription;
    (void)subscription.add(PEEL::MODTYPE_DCA, PEEL::PRMTYPE_LABEL_NAME);
    (void)subscription.add(PEEL::MODTYPE_DCA, PEEL::PRMTYPE_LABEL_ICON);
    (void)subscription.add(PEEL::MODTYPE_DCA, PEEL::PRMTYPE_LABEL_COLOR);
    (void)PEEL::ParameterFacade::getInstance()->addObserver(this, subscription);
    return 0;
}

unsigned int TavrinEditorInputListDCAModel::initAccessorCache()
{
    PEEL::ParameterFacade* facade = PEEL::ParameterFacade::getInstance();
    // Rows are appended in DCA order. An accessor starts out naming only module and parameter;
    // setIndex then ties it to one group.
    for (unsigned int dca = 0; dca < TavrinChInfo::getDCAChNum(); ++dca) {
        ChParams params;
        params.name = facade->accessor(PEEL::MODTYPE_DCA, PEEL::PRMTYPE_LABEL_NAME);
        params.icon = facade->accessor(PEEL::MODTYPE_DCA, PEEL::PRMTYPE_LABEL_ICON);
        params.color = facade->accessor(PEEL::MODTYPE_DCA, PEEL::PRMTYPE_LABEL_COLOR);
        (void)params.name.setIndex(dca, 0);
        (void)params.icon.setIndex(dca, 0);
        (void)params.color.setIndex(dca, 0);
        params.chInfo = TavrinChInfo(TavrinChInfo::CHCAT_DCA, static_cast<int>(dca), false);
        m_chParams << params;
    }
    return 0;
}

} // namespace TAVRIN

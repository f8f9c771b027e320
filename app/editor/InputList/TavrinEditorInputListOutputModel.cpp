/*
 * Supplies the table of output channels, one row per bus, matrix, stereo, SUB or monitor channel,
 * with label cells, colour check cells and output patch cells. Construction subscribes to the
 * parameter facade, then builds an accessor record per row and one accessor per output port. An
 * edit enters through setData, which may have to ask the user first, and leaves through the base
 * class's writers. A parameter change comes back through onValueChanged, which tells the views
 * which cells to read again. The column numbers in the type table, the edit path and the
 * notifications have to agree.
 */
#include "InputList/TavrinEditorInputListOutputModel.h"

namespace TAVRIN {

// Both virtual calls reach this class's own versions, since dispatch during construction stops at
// the class being built; an override in a further subclass would not run here.
TavrinEditorInputListOutputModel::TavrinEditorInputListOutputModel(QObject* parent)
    : TavrinEditorInputListModel(parent)
{
    (void)initSubScribe();
    (void)initAccessorCache();
}

TavrinEditorInputListOutputModel::~TavrinEditorInputListOutputModel() = default;

int TavrinEditorInputListOutputModel::columnCount(const QModelIndex&) const
{
    return kColumns;
}

ColumnType TavrinEditorInputListOutputModel::columnType(int column) const
{
    // The ranges are inclusive and cover 0 to 28 without a gap: nine colour columns (3 to 11, one
    // per ChColor) and sixteen port columns (12 to 27, matching kOmniOutCount). Moving a column
    // means changing the header's constants as well.
    static const ColumnRange kColumnsByType[] = {
        {0, 0, ColumnChId},    {1, 1, ColumnIcon},      {2, 2, ColumnName},
        {3, 11, ColumnColor},  {12, 27, ColumnOmniOut}, {28, 28, ColumnSlot}};
    return columnTypeIn(kColumnsByType, int(sizeof(kColumnsByType) / sizeof(kColumnsByType[0])), column);
}

bool TavrinEditorInputListOutputModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    if (!index.isValid()) {
        return false;
    }
    const int row = index.row();
    const int column = index.column();
    const ColumnType type = columnType(column);
    if (type == ColumnOmniOut) {
        // Ports count from zero here and from one in the question: column 14 gives port 2, which
        // the user reads as OMNI OUT 3.
        const int port = column - kFirstOmniOut;
        bool assigned = false;
        // A port has a single source, so checking it in one row takes it away from another. The
        // question is asked only when the port already has a source and this row is not it;
        // unchecking the row's own port goes straight through.
        if (isOMNIOUTAssign(assigned, port) == 0 && assigned && OMNIOUTStatus(row, port) == Qt::Unchecked) {
            const TavrinChInfo old(m_omniOut.at(port).valueUInt());
            const QString message =
                QStringLiteral("Change Output Patch ?\n[OMNI OUT ") + QString::number(port + 1) + QStringLiteral("] ") +
                QString::fromStdString(old.toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE)) + QStringLiteral(" -> ") +
                QString::fromStdString(chInfo(index).toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE));
            // Refusal leaves before the write, so the old patch stays. No receiver for the
            // question also counts as a refusal.
            if (!askConsent(message)) {
                return false;
            }
        }
    }
    if (type == ColumnOmniOut) {
        (void)setOMNIOUT(row, column - kFirstOmniOut, value);
    } else {
        (void)writeLabelCell(index, value);
    }
    return true;
}

unsigned int TavrinEditorInputListOutputModel::onValueChanged(PEEL::ParameterAccessor accessor)
{
    QList<int> rows = rowsHolding(accessor);
    if (rows.isEmpty()) {
        // Port accessors belong to no row record, so rowsHolding does not find them. One row entry
        // is enough to enter the loop once, because the patch case ignores the row and refreshes
        // the whole block.
        for (const PEEL::ParameterAccessor& port : m_omniOut) {
            if (port.isEqual(accessor)) {
                rows << 0;
                break;
            }
        }
    }
    const int last = rowCount() - 1;
    for (int row : rows) {
        switch (accessor.parameterType()) {
        case PEEL::PRMTYPE_LABEL_ICON:
            emitDataChanged(index(row, 1), index(row, 1));
            break;
        case PEEL::PRMTYPE_LABEL_NAME:
            emitDataChanged(index(row, 2), index(row, 2));
            break;
        case PEEL::PRMTYPE_LABEL_COLOR:
            // Spans columns 3 to 11: a new colour clears one check cell and sets another, so the
            // whole group has to be read again.
            emitDataChanged(index(row, kFirstColor), index(row, kFirstOmniOut - 1));
            break;
        case PEEL::PRMTYPE_PATCH_OUTPUT:
            // A port's source shows in every row.
            emitDataChanged(index(0, kFirstOmniOut), index(last, kSlot - 1));
            break;
        default:
            break;
        }
    }
    return 0;
}

unsigned int TavrinEditorInputListOutputModel::initSubScribe()
{
    using namespace PEEL;
    ParameterSubscription subscription;
    // Monitor channels are absent because their rows are built without label accessors.
    const PEEL::ModuleType modules[] = {MODTYPE_MIX, MODTYPE_STMIX, MODTYPE_MATRIX, MODTYPE_STEREO, MODTYPE_MONO};
    for (PEEL::ModuleType module : modules) {
        (void)subscription.add(module, PRMTYPE_LABEL_NAME);
        (void)subscription.add(module, PRMTYPE_LABEL_ICON);
        (void)subscription.add(module, PRMTYPE_LABEL_COLOR);
    }
    (void)subscription.add(MODTYPE_NONE, PRMTYPE_PATCH_OUTPUT);
    (void)ParameterFacade::getInstance()->addObserver(this, subscription);
    return 0;
}

unsigned int TavrinEditorInputListOutputModel::initAccessorCache()
{
    using namespace PEEL;
    ParameterFacade* facade = ParameterFacade::getInstance();
    struct Kind {
        PEEL::ModuleType module;
        int category;
        unsigned int count;
    };
    // The order of this table is the order of the rows, and the channel counts come from
    // TavrinChInfo.
    const Kind kinds[] = {{MODTYPE_MIX, TavrinChInfo::CHCAT_AUX, TavrinChInfo::getAUXChNum()},
                          {MODTYPE_STMIX, TavrinChInfo::CHCAT_AUX_EXT, TavrinChInfo::getAUXExtChNum()},
                          {MODTYPE_MATRIX, TavrinChInfo::CHCAT_MATRIX, TavrinChInfo::getMatrixChNum()},
                          {MODTYPE_STEREO, TavrinChInfo::CHCAT_STEREO, TavrinChInfo::getStereoChNum()},
                          {MODTYPE_MONO, TavrinChInfo::CHCAT_SUB, TavrinChInfo::getSUBChNum()},
                          {MODTYPE_NONE, TavrinChInfo::CHCAT_MONITOR, TavrinChInfo::getMonitorChNum()}};
    for (const Kind& kind : kinds) {
        for (unsigned int i = 0; i < kind.count; ++i) {
            ChParams params;
            params.chInfo = TavrinChInfo(kind.category, static_cast<int>(i), false);
            // Monitor rows keep default accessors for name, colour and icon; their cells are
            // served by a cell-data strategy with its own versions of those reads.
            if (kind.module != MODTYPE_NONE) {
                params.name = facade->accessor(kind.module, PRMTYPE_LABEL_NAME);
                params.color = facade->accessor(kind.module, PRMTYPE_LABEL_COLOR);
                params.icon = facade->accessor(kind.module, PRMTYPE_LABEL_ICON);
                (void)params.name.setIndex(i, 0);
                (void)params.color.setIndex(i, 0);
                (void)params.icon.setIndex(i, 0);
            }
            // Rows are appended, never replaced, so a second call would double the table.
            m_chParams << params;
        }
    }
    for (unsigned int port = 0; port < static_cast<unsigned int>(kOmniOutCount); ++port) {
        ParameterAccessor accessor = facade->accessor(MODTYPE_NONE, PRMTYPE_PATCH_OUTPUT);
        (void)accessor.setIndex(port, 0);
        // The list position is the port number, which setData relies on when it looks up a port's
        // current source.
        m_omniOut << accessor;
    }
    return 0;
}

} // namespace TAVRIN

/*
 * Fills and serves the table of input channels, stereo inputs and FX returns on top of the shared
 * base model. The constructor subscribes to parameter changes and builds one set of accessors per
 * row; after that a row number is simply a position in that list. Edits come in through setData,
 * which asks the user before a source change and hands the value to a base class setter. Refreshes
 * go the other way: onValueChanged turns a changed parameter into the rows and columns that show
 * it. The subscription and the accessor cache must cover the same parameters, or cells go stale.
 */
#include "InputList/TavrinEditorInputListInputModel.h"

namespace TAVRIN {

namespace {

PEEL::ParameterAccessor aimed(PEEL::ModuleType module, PEEL::ParameterType parameter, unsigned int index)
{
    PEEL::ParameterAccessor accessor = PEEL::ParameterFacade::getInstance()->accessor(module, parameter);
    (void)accessor.setIndex(index, 0);
    return accessor;
}

} // namespace

// Both init calls are virtual and are made here, not in the base constructor, where the overrides
// of this class could not be reached yet.
TavrinEditorInputListInputModel::TavrinEditorInputListInputModel(QObject* parent) : TavrinEditorInputListModel(parent)
{
    (void)initSubScribe();
    (void)initAccessorCache();
}

// Unregisters while this class is still whole: once the base destructor runs, a notification would
// no longer reach this onValueChanged.
TavrinEditorInputListInputModel::~TavrinEditorInputListInputModel()
{
    (void)PEEL::ParameterFacade::getInstance()->removeObserver(this);
}

int TavrinEditorInputListInputModel::columnCount(const QModelIndex&) const
{
    return kColumns;
}

ColumnType TavrinEditorInputListInputModel::columnType(int column) const
{
    // Ranges are inclusive at both ends and must agree with the column constants in the header.
    // Column 13 falls in 12 to 14 and is a patch column; column 25 is in no range and gives
    // ColumnNone.
    static const ColumnRange kColumnsByType[] = {
        {0, 0, ColumnChId},   {1, 1, ColumnIcon},    {2, 2, ColumnName}, {3, 11, ColumnColor},
        {12, 14, ColumnPatch}, {15, 15, ColumnHa48V}, {16, 16, ColumnHpf}, {17, 24, ColumnDca}};
    return columnTypeIn(kColumnsByType, int(sizeof(kColumnsByType) / sizeof(kColumnsByType[0])), column);
}

bool TavrinEditorInputListInputModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    if (!index.isValid()) {
        return false;
    }
    const int row = index.row();
    const int column = index.column();
    const ColumnType type = columnType(column);
    // Only switching a source on needs the question; an unchecked value goes straight on to
    // setInputSelect.
    if (type == ColumnPatch && value.toBool()) {
        ChPatch current = ChPatchInput;
        // A row with no recognised source, such as an FX return, stops here and nothing is
        // written.
        if (inputSelect(current, row) != 0) {
            return false;
        }
        // The offset in the patch block is the source: column 13 gives 13 - 12 = 1, which
        // patchName calls USB.
        const ChPatch chosen = static_cast<ChPatch>(column - kFirstPatch);
        if (chosen != current) {
            QString oldPort = inputSelectPort(current, index);
            QString newPort = inputSelectPort(chosen, index);
            (void)setPortNameForConfirmation(oldPort, current);
            (void)setPortNameForConfirmation(newPort, chosen);
            if (!askConsent(QStringLiteral("Change Input Source ?\n") + oldPort + QStringLiteral(" -> ") + newPort)) {
                return false;
            }
        }
    }
    // Icon, name and colour are handled by the base class; true means the column was one of these,
    // not that the value was accepted.
    if (writeLabelCell(index, value)) {
        return true;
    }
    switch (type) {
    case ColumnPatch:
        (void)setInputSelect(row, static_cast<ChPatch>(column - kFirstPatch), value);
        break;
    case ColumnHa48V:
        (void)setHa48V(row, value);
        break;
    case ColumnHpf:
        (void)setHPF(row, value);
        break;
    case ColumnDca:
        (void)setDCA(row, column - kFirstDca, value);
        break;
    default:
        break;
    }
    // The setters' results are dropped, and no dataChanged is emitted here; the refresh is left to
    // onValueChanged.
    return true;
}

unsigned int TavrinEditorInputListInputModel::onValueChanged(PEEL::ParameterAccessor accessor)
{
    const PEEL::ParameterType type = accessor.parameterType();
    const int last = rowCount() - 1;
    // These two belong to no single row, and hasAccessor does not know them, so rowsHolding would
    // come back empty. The +48V column is refreshed for the whole table instead.
    if (type == PEEL::PRMTYPE_HA_CONTROL || type == PEEL::PRMTYPE_HA_ENABLE) {
        emitDataChanged(index(0, kHa48V), index(last, kHa48V));
        return 0;
    }
    // Both stay inclusive column bounds; every case that reaches the loop below sets the pair.
    int first = -1;
    int lastColumn = -1;
    switch (type) {
    case PEEL::PRMTYPE_LABEL_ICON:
        first = lastColumn = 1;
        break;
    case PEEL::PRMTYPE_LABEL_NAME:
        first = lastColumn = 2;
        break;
    case PEEL::PRMTYPE_LABEL_COLOR:
        first = kFirstColor;
        lastColumn = kFirstPatch - 1;
        break;
    case PEEL::PRMTYPE_PATCH_INPUT:
        // The source also decides what the +48V cell shows.
        first = kFirstPatch;
        lastColumn = kHa48V;
        break;
    case PEEL::PRMTYPE_BUILDIN_HA_48V:
    case PEEL::PRMTYPE_SLOT_HA_48V:
        first = lastColumn = kHa48V;
        break;
    case PEEL::PRMTYPE_PEQ_HPF_ON:
        first = lastColumn = kHpf;
        break;
    case PEEL::PRMTYPE_DCA_ASSIGN:
        first = kFirstDca;
        lastColumn = kColumns - 1;
        break;
    default:
        return 0;
    }
    // Every row that holds it: two channels may share one head amp.
    for (int row : rowsHolding(accessor)) {
        emitDataChanged(index(row, first), index(row, lastColumn));
    }
    return 0;
}

unsigned int TavrinEditorInputListInputModel::initSubScribe()
{
    using namespace PEEL;
    ParameterSubscription subscription;
    // HPF is subscribed for this module only, because the cache below gives no other kind of
    // channel an HPF accessor.
    const ParameterType input[] = {PRMTYPE_LABEL_NAME, PRMTYPE_LABEL_ICON, PRMTYPE_LABEL_COLOR,
                                   PRMTYPE_PATCH_INPUT, PRMTYPE_PEQ_HPF_ON, PRMTYPE_DCA_ASSIGN};
    for (ParameterType type : input) {
        (void)subscription.add(MODTYPE_INPUT, type);
    }
    const ParameterType stIn[] = {PRMTYPE_LABEL_NAME, PRMTYPE_LABEL_ICON, PRMTYPE_LABEL_COLOR, PRMTYPE_PATCH_INPUT,
                                  PRMTYPE_DCA_ASSIGN};
    for (ParameterType type : stIn) {
        (void)subscription.add(MODTYPE_STIN, type);
    }
    // FX returns have no input source, so the patch parameter is left out, as it is in
    // initAccessorCache.
    const ParameterType fx[] = {PRMTYPE_LABEL_NAME, PRMTYPE_LABEL_ICON, PRMTYPE_LABEL_COLOR, PRMTYPE_DCA_ASSIGN};
    for (ParameterType type : fx) {
        (void)subscription.add(MODTYPE_FXRTN, type);
    }
    const ParameterType none[] = {PRMTYPE_BUILDIN_HA_48V, PRMTYPE_SLOT_HA_48V, PRMTYPE_HA_ENABLE, PRMTYPE_HA_CONTROL};
    for (ParameterType type : none) {
        (void)subscription.add(MODTYPE_NONE, type);
    }
    (void)ParameterFacade::getInstance()->addObserver(this, subscription);
    return 0;
}

unsigned int TavrinEditorInputListInputModel::setBuiltIn48VIndex(PEEL::ParameterAccessor& accessor,
                                                                const TavrinChInfo& ch)
{
    // The port is zero-based and depends on the product: input id 26 on a ZQ6 gives port 2. The
    // negative result must be caught before the cast, or it would become a huge index.
    const int port = inputPortNumberOn(ch, TavrinChInfo::getProductType());
    if (port < 0) {
        return kFailure;
    }
    return accessor.setIndex(static_cast<unsigned int>(port), 0);
}

unsigned int TavrinEditorInputListInputModel::initAccessorCache()
{
    using namespace PEEL;
    ParameterFacade* facade = ParameterFacade::getInstance();
    const unsigned int all = TavrinChInfo::getInputAllChNum();
    const unsigned int inputs = TavrinChInfo::getInputChNum();
    struct Kind {
        PEEL::ModuleType module;
        int category;
        unsigned int count;
    };
    // The order here is the row order: inputs with extended inputs, then stereo inputs, then FX
    // returns.
    const Kind kinds[] = {{MODTYPE_INPUT, TavrinChInfo::CHCAT_INPUT, all},
                          {MODTYPE_STIN, TavrinChInfo::CHCAT_ST_IN, TavrinChInfo::getStInChNum()},
                          {MODTYPE_FXRTN, TavrinChInfo::CHCAT_FX_RTN, TavrinChInfo::getFXChNum()}};
    for (const Kind& kind : kinds) {
        for (unsigned int i = 0; i < kind.count; ++i) {
            ChParams params;
            // Extended inputs follow the normal ones in the same module, so the parameter index
            // keeps running while the channel id starts again at 0. With 32 inputs, i = 35 would
            // become extended input 3.
            if (kind.module == MODTYPE_INPUT && i >= inputs) {
                params.chInfo = TavrinChInfo(TavrinChInfo::CHCAT_INPUT_EXT, static_cast<int>(i - inputs), false);
            } else {
                params.chInfo = TavrinChInfo(kind.category, static_cast<int>(i), false);
            }
            params.name = aimed(kind.module, PRMTYPE_LABEL_NAME, i);
            params.icon = aimed(kind.module, PRMTYPE_LABEL_ICON, i);
            params.color = aimed(kind.module, PRMTYPE_LABEL_COLOR, i);
            if (kind.module != MODTYPE_FXRTN) {
                params.inputSelect = aimed(kind.module, PRMTYPE_PATCH_INPUT, i);
            }
            if (kind.module == MODTYPE_INPUT) {
                params.builtIn48V = facade->accessor(MODTYPE_NONE, PRMTYPE_BUILDIN_HA_48V);
                (void)setBuiltIn48VIndex(params.builtIn48V, params.chInfo);
                params.slot48V = aimed(MODTYPE_NONE, PRMTYPE_SLOT_HA_48V, i);
                params.hpf = aimed(MODTYPE_INPUT, PRMTYPE_PEQ_HPF_ON, i);
            } else if (kind.module == MODTYPE_STIN && (i == 2 || i == 3)) {
                params.slot48V = aimed(MODTYPE_NONE, PRMTYPE_SLOT_HA_48V, i + 60);
            }
            // Index 0 of the accessor is the channel and index 1 the group. The list must hold
            // exactly kDcaCount entries in group order, since the base class checks the size and
            // uses the group as position.
            for (unsigned int group = 0; group < static_cast<unsigned int>(kDcaCount); ++group) {
                PEEL::ParameterAccessor dca = aimed(kind.module, PRMTYPE_DCA_ASSIGN, i);
                (void)dca.setIndex(group, 1);
                params.dcaAssign << dca;
            }
            m_chParams << params;
        }
    }
    return 0;
}

// Finds the source by asking patchStatus for each in turn. On failure the caller's patch is left
// untouched.
unsigned int TavrinEditorInputListInputModel::inputSelect(ChPatch& patch, int row) const
{
    for (unsigned int source = 0; source < ChPatchNum; ++source) {
        if (patchStatus(row, static_cast<ChPatch>(source)) == Qt::Checked) {
            patch = static_cast<ChPatch>(source);
            return 0;
        }
    }
    return kFailure;
}

unsigned int TavrinEditorInputListInputModel::setPortNameForConfirmation(QString& port, ChPatch patch) const
{
    if (patch >= ChPatchNum || port.isEmpty()) {
        return kFailure;
    }
    // These port names already say where the signal comes from and get no source name in front.
    if (port == QLatin1String("iPad") || port.contains(QLatin1String("STI"))) {
        return 0;
    }
    // Port 5 of source 1 becomes "USB 5". Line breaks are taken out so that each port stays on one
    // line of the question.
    port = patchName(patch) + QLatin1Char(' ') + port;
    port.remove(QLatin1Char('\n'));
    return 0;
}

} // namespace TAVRIN

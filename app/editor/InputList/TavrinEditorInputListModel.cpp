/*
 * Holds what the channel list tables share: one ChParams per row with accessors for that channel's
 * parameters, plus the reading, writing and resetting of cells through them. Subclasses define the
 * columns and fill m_chParams. A read goes from data to a CellData strategy chosen by channel
 * category, then by column type to one method of that strategy, which is handed the model. Writes
 * go through setters that check the row and value before touching an accessor. Values are read
 * from the accessors on demand; only the column offsets are cached.
 */
#include "InputList/TavrinEditorInputListModel.h"

#include <QFontMetrics>
#include <QTextCodec>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/TavrinGUIHelper.h"

namespace TAVRIN {

namespace {

// The name is the text kept in the colour parameter, and the code is the hex form given to QColor.
struct ColorRow {
    const char* name;
    const char* code;
};

// Indexed directly by ChColor, so the order of the rows must follow that enum. The last two rows
// have no name and share one grey.
const ColorRow kColorTable[10] = {{"Purple", "#63188c"}, {"Pink", "#ff309c"},  {"Red", "#e70000"},
                                  {"Orange", "#ff7500"}, {"Yellow", "#ceba00"}, {"Blue", "#0000ff"},
                                  {"SkyBlue", "#009aff"}, {"Green", "#21aa73"}, {"", "#4f4f4f"},
                                  {"", "#4f4f4f"}};

// Indexed by the ChPatch value; the fourth entry is empty on purpose of the lookup, so that source
// 3 yields an empty name.
const char* const kPatchNames[4] = {"INPUT", "USB", "SLOT", ""};

// The first string may repeat, as "Dynamic" does for DynamicMic and InstMic, while the second
// differs in every row.
const InputListIconRow kIconRows[] = {
    {"Blank", "Blank"},          {"Dynamic", "DynamicMic"},    {"Dynamic", "InstMic"},
    {"Wireless", "WirelessMic"}, {"Choir", "Choir"},           {"Female", "Female"},
    {"Male", "Male"},            {"Drumkit", "Drumkit"},       {"Kick", "Kick"},
    {"Hi-Hat", "Hi-Hat"},        {"Snare", "Snare"},           {"Tom", "TomTom"},
    {"F.Tom", "FloorTom"},       {"Cymbal", "Cymbal"},         {"Perc.", "Perc."},
    {"Condenser", "CondenserMic"}, {"A.Guitar", "A.Guitar"},   {"E.Guitar", "E.Guitar"},
    {"E.Bass", "E.Bass"},        {"GuitarAmp", "GuitarAmp"},   {"BassAmp", "BassAmp"},
    {"Piano", "Piano"},          {"Keyboard", "Keyboard"},     {"Organ", "Organ"},
    {"Mallet", "Mallets"},       {"Flute", "Flute"},           {"Saxophone", "Saxophone"},
    {"Trombone", "Trombone"},    {"Trumpet", "Trumpet"},       {"Strings", "Strings"},
    {"A.Bass", "A.Bass"},        {"Headset", "Headset"},       {"Podium", "SpeechMic"},
    {"FX", "Effect"},            {"Processor", "Processor"},   {"FoH", "Foh"},
    {"Speaker", "Speaker"},      {"Sub", "SubWoofer"},         {"Wedge", "Wedge"},
    {"In-Ears", "In-Ear"},       {"Monitor", "Monitor"},       {"Audience", "Audience"},
    {"DI", "DirectBox"},         {"Media1", "Media1"},         {"Media2", "Media2"},
    {"Media3", "Media3"},        {"Mixer", "Mixer"},           {"PC", "PC"},
    {"Video", "Video"},          {"Dollar", "Money"},          {"Exclamation", "Exclamation"},
    {"Left", "ArrowLeft"},       {"Right", "ArrowRight"},      {"Smile", "Smile"},
    {"Star1", "Star1"},          {"Star2", "Star2"},
};

// The names a channel's name parameter keeps: its bytes, at most 8.
const int kNameBytes = 8;
const unsigned int kTextBytes = 1024;

} // namespace

// Returns the static table itself, so the pointer stays valid for the whole run and must not be
// freed; the length comes back through count.
const InputListIconRow* inputListIcons(int& count)
{
    count = static_cast<int>(sizeof(kIconRows) / sizeof(kIconRows[0]));
    return kIconRows;
}

// A value outside the table gives an empty path without asking the helper.
QString inputListIconPath(const QString& value)
{
    return isInputListIcon(value) ? TavrinGUIHelper::chIconPath(value, TavrinGUIHelper::CH_ICON_SMALL) : QString();
}

// The match is exact, including upper and lower case.
bool isInputListIcon(const QString& value)
{
    for (const InputListIconRow& row : kIconRows) {
        if (value == QLatin1String(row.value)) {
            return true;
        }
    }
    return false;
}

// The parameter type picks the one field worth comparing, so a change is tested against its own
// kind only. Types not listed, such as the HA control and enable switches, belong to no row and
// give false.
bool TavrinEditorInputListModel::ChParams::hasAccessor(const PEEL::ParameterAccessor& changed) const
{
    switch (changed.parameterType()) {
    case PEEL::PRMTYPE_BUILDIN_HA_48V:
        return builtIn48V.isEqual(changed);
    case PEEL::PRMTYPE_SLOT_HA_48V:
        return slot48V.isEqual(changed);
    case PEEL::PRMTYPE_LABEL_NAME:
        return name.isEqual(changed);
    case PEEL::PRMTYPE_LABEL_COLOR:
        return color.isEqual(changed);
    case PEEL::PRMTYPE_LABEL_ICON:
        return icon.isEqual(changed);
    case PEEL::PRMTYPE_PATCH_INPUT:
        return inputSelect.isEqual(changed);
    case PEEL::PRMTYPE_PEQ_HPF_ON:
        return hpf.isEqual(changed);
    case PEEL::PRMTYPE_DCA_ASSIGN:
        // Each group has its own accessor, so all of them must be tried before the row can be
        // ruled out.
        for (const PEEL::ParameterAccessor& dca : dcaAssign) {
            if (dca.isEqual(changed)) {
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

// Prepares only the two accessors that serve the whole table. Rows are added by the subclass, and
// until then rowCount is 0.
TavrinEditorInputListModel::TavrinEditorInputListModel(QObject* parent) : QAbstractTableModel(parent)
{
    PEEL::ParameterFacade* facade = PEEL::ParameterFacade::getInstance();
    m_haControl = facade->accessor(PEEL::MODTYPE_NONE, PEEL::PRMTYPE_HA_CONTROL);
    m_haEnable = facade->accessor(PEEL::MODTYPE_NONE, PEEL::PRMTYPE_HA_ENABLE);
}

// Makes sure the facade does not keep a pointer to a destroyed model, whichever subclass
// registered it.
TavrinEditorInputListModel::~TavrinEditorInputListModel()
{
    (void)PEEL::ParameterFacade::getInstance()->removeObserver(this);
}

int TavrinEditorInputListModel::rowCount(const QModelIndex&) const
{
    return m_chParams.size();
}

// A subclass must override this; with 0 columns a view shows nothing.
int TavrinEditorInputListModel::columnCount(const QModelIndex&) const
{
    return 0;
}

QVariant TavrinEditorInputListModel::data(const QModelIndex& index, int role) const
{
    // The row is checked as well as the index, since an index may be older than the current row
    // list.
    if (!index.isValid() || !isRow(index.row())) {
        return QVariant();
    }
    return cellData(index, role, cellDataStrategy(chInfo(index).getCategory()));
}

// Read-only unless a subclass overrides it.
bool TavrinEditorInputListModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}

// Gives a column's offset inside its block of equal columns, which the strategies receive as sub.
int TavrinEditorInputListModel::subIndex(int column) const
{
    // Asked for every cell and role; a model's columns never change.
    if (m_subIndices.isEmpty()) {
        // The table is built on first use rather than in the constructor, where the subclass's
        // columnCount could not be called yet.
        const int columns = columnCount();
        m_subIndices.reserve(columns);
        for (int each = 0; each < columns; ++each) {
            m_subIndices << subIndexOf(each);
        }
    }
    // A column outside the table is worked out directly instead of being read from the list.
    return column >= 0 && column < m_subIndices.size() ? m_subIndices.at(column) : subIndexOf(column);
}

// Walks left to the start of the run of columns of the same type. In the input model column 14
// walks back to 12 and gives 2. This works only while the columns of one type lie side by side.
int TavrinEditorInputListModel::subIndexOf(int column) const
{
    const ColumnType type = columnType(column);
    int first = column;
    while (first > 0 && columnType(first - 1) == type) {
        --first;
    }
    // Only these types spread over several columns that mean different things; the others report
    // 0.
    return type == ColumnColor || type == ColumnPatch || type == ColumnDca || type == ColumnOmniOut ? column - first
                                                                                                      : 0;
}

QVariant TavrinEditorInputListModel::cellData(const QModelIndex& index, int role, const CellData& strategy) const
{
    if (!index.isValid()) {
        return QVariant();
    }
    return byColumnType(strategy, columnType(index.column()), role, index.row(), subIndex(index.column()));
}

// Headers use the same dispatch as cells, with m_headerData as the strategy. The section number is
// passed where a cell would pass its row.
QVariant TavrinEditorInputListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0 || orientation != Qt::Horizontal) {
        return QVariant();
    }
    return byColumnType(m_headerData, columnType(section), role, section, subIndex(section));
}

// Both ends of a range are included and the first match wins, so ranges should not overlap.
ColumnType TavrinEditorInputListModel::columnTypeIn(const ColumnRange* ranges, int count, int column)
{
    for (int i = 0; i < count; ++i) {
        if (column >= ranges[i].first && column <= ranges[i].last) {
            return ranges[i].type;
        }
    }
    return ColumnNone;
}

// Returns whether the column holds an icon, name or colour, so that the caller knows the edit is
// dealt with. A refused value still gives true.
bool TavrinEditorInputListModel::writeLabelCell(const QModelIndex& index, const QVariant& value)
{
    switch (columnType(index.column())) {
    case ColumnIcon:
        (void)setChIcon(index.row(), value);
        return true;
    case ColumnName:
        (void)setChName(index.row(), value);
        return true;
    // The offset in the colour block is the colour itself: column 5 of the input model has offset
    // 2, which is Red.
    case ColumnColor:
        (void)setColor(index.row(), static_cast<ChColor>(subIndex(index.column())), value);
        return true;
    default:
        return false;
    }
}

// An invalid index is tolerated because chInfo then supplies its placeholder channel.
Qt::ItemFlags TavrinEditorInputListModel::flags(const QModelIndex& index) const
{
    return cellDataStrategy(chInfo(index).getCategory()).itemFlags(*this, index);
}

// Extended channels share the strategy of their normal kind. Categories not listed fall back to
// the plain m_cellData.
const TavrinEditorInputListModel::CellData& TavrinEditorInputListModel::cellDataStrategy(int category) const
{
    switch (category) {
    case TavrinChInfo::CHCAT_INPUT:
    case TavrinChInfo::CHCAT_INPUT_EXT:
        return m_inputCellData;
    case TavrinChInfo::CHCAT_ST_IN:
        return m_stInCellData;
    case TavrinChInfo::CHCAT_FX_RTN:
        return m_fxCellData;
    case TavrinChInfo::CHCAT_DCA:
        return m_dcaCellData;
    case TavrinChInfo::CHCAT_AUX:
    case TavrinChInfo::CHCAT_AUX_EXT:
        return m_auxCellData;
    case TavrinChInfo::CHCAT_MONITOR:
        return m_monitorCellData;
    case TavrinChInfo::CHCAT_SUB:
        return m_monoCellData;
    case TavrinChInfo::CHCAT_STEREO:
        return m_stereoCellData;
    case TavrinChInfo::CHCAT_MATRIX:
        return m_matrixCellData;
    default:
        return m_cellData;
    }
}

const TavrinChInfo& TavrinEditorInputListModel::chInfo(const QModelIndex& index) const
{
    // Static, because the function returns a reference and needs an object that outlives the call.
    static const TavrinChInfo invalid(-1, -1, false);
    if (!index.isValid() || !isRow(index.row())) {
        return invalid;
    }
    return m_chParams.at(index.row()).chInfo;
}

QString TavrinEditorInputListModel::chId(int row) const
{
    return isRow(row) ? QString::fromStdString(m_chParams.at(row).chInfo.toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE))
                      : QString();
}

// Reverse of chId, comparing the same text row by row; -1 means no channel has this id.
int TavrinEditorInputListModel::chIndexRow(const QString& id) const
{
    for (int row = 0; row < m_chParams.size(); ++row) {
        if (chId(row) == id) {
            return row;
        }
    }
    return -1;
}

void TavrinEditorInputListModel::emitDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // In Qt an empty role list means that every role may have changed.
    emit dataChanged(topLeft, bottomRight, QVector<int>());
}

QString TavrinEditorInputListModel::chName(int row) const
{
    return isRow(row) ? QString::fromStdString(m_chParams.at(row).name.valueString()) : QString();
}

QString TavrinEditorInputListModel::chIcon(int row) const
{
    return isRow(row) ? QString::fromStdString(m_chParams.at(row).icon.valueString()) : QString();
}

QString TavrinEditorInputListModel::chColorName(int row) const
{
    return isRow(row) ? QString::fromStdString(m_chParams.at(row).color.valueString()) : QString();
}

QString TavrinEditorInputListModel::chColorCode(int row) const
{
    if (!isRow(row)) {
        return QString();
    }
    // The colour is read once, not once for each colour it is compared with.
    const QString name = chColorName(row);
    // The table maps names to codes, so the name is searched first; a name that is not found gives
    // an empty code.
    for (unsigned int colour = 0; colour < ChColorNum; ++colour) {
        if (name == colorName(static_cast<ChColor>(colour))) {
            return colorCode(static_cast<ChColor>(colour));
        }
    }
    return QString();
}

int TavrinEditorInputListModel::chInputSelect(int row) const
{
    return isRow(row) ? m_chParams.at(row).inputSelect.valueInt() : -1;
}

// Returns -1 when there is no such row and 0 when the source has no phantom power, so callers must
// not take every nonzero value for on.
int TavrinEditorInputListModel::chHa48V(int row) const
{
    if (!isRow(row)) {
        return -1;
    }
    const ChParams& params = m_chParams.at(row);
    // The selected source decides which head amp counts: the built-in one for INPUT, the slot one
    // for SLOT. Other sources have none.
    switch (params.inputSelect.valueUInt()) {
    case ChPatchInput:
        return static_cast<int>(params.builtIn48V.valueUInt());
    case ChPatchSlot:
        return static_cast<int>(params.slot48V.valueUInt());
    default:
        return 0;
    }
}

int TavrinEditorInputListModel::chHpf(int row) const
{
    return isRow(row) ? m_chParams.at(row).hpf.valueInt() : -1;
}

QList<unsigned int> TavrinEditorInputListModel::chDCA(int row) const
{
    QList<unsigned int> values;
    // All or nothing: a row without the complete set of groups gives an empty list, never a
    // partial one.
    if (isRow(row) && m_chParams.at(row).dcaAssign.size() == kDcaCount) {
        for (const PEEL::ParameterAccessor& dca : m_chParams.at(row).dcaAssign) {
            values << dca.valueUInt();
        }
    }
    return values;
}

int TavrinEditorInputListModel::colorStatus(int row, ChColor colour) const
{
    // The limit also keeps out offsets that are not real colours.
    if (!isRow(row) || colour >= ChColorNum) {
        return Qt::Unchecked;
    }
    return chColorName(row) == colorName(colour) ? Qt::Checked : Qt::Unchecked;
}

int TavrinEditorInputListModel::patchStatus(int row, ChPatch source) const
{
    if (!isRow(row)) {
        return Qt::Unchecked;
    }
    const PEEL::ParameterAccessor& select = m_chParams.at(row).inputSelect;
    // The validity test comes first, so a row without a source accessor, such as an FX return,
    // shows no source as checked.
    return select.isValid() && select.valueInt() == static_cast<int>(source) ? Qt::Checked : Qt::Unchecked;
}

int TavrinEditorInputListModel::ha48VStatus(int row) const
{
    // The row test is needed even though chHa48V has its own: its -1 for a missing row would count
    // as nonzero and show as checked.
    return isRow(row) && chHa48V(row) != 0 ? Qt::Checked : Qt::Unchecked;
}

int TavrinEditorInputListModel::hpfStatus(int row) const
{
    // As with +48V, the -1 of a missing row must not be read as on.
    return isRow(row) && chHpf(row) != 0 ? Qt::Checked : Qt::Unchecked;
}

int TavrinEditorInputListModel::DCAStatus(int row, int dca) const
{
    // The size test protects the at() below for rows whose DCA list was not filled.
    if (!isRow(row) || dca < 0 || dca >= kDcaCount || m_chParams.at(row).dcaAssign.size() != kDcaCount) {
        return Qt::Unchecked;
    }
    return m_chParams.at(row).dcaAssign.at(dca).valueUInt() != 0 ? Qt::Checked : Qt::Unchecked;
}

int TavrinEditorInputListModel::OMNIOUTStatus(int row, int port) const
{
    if (!isRow(row) || port < 0 || port >= kOmniOutCount || m_omniOut.size() != kOmniOutCount) {
        return Qt::Unchecked;
    }
    // The output stores its source channel as one packed number. It is unpacked and compared with
    // the row by its text id, side included.
    const TavrinChInfo source(m_omniOut.at(port).valueUInt());
    return QString::fromStdString(source.toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE)) == chId(row) ? Qt::Checked
                                                                                                      : Qt::Unchecked;
}

unsigned int TavrinEditorInputListModel::isOMNIOUTAssign(bool& assigned, int port) const
{
    if (port < 0 || port >= kOmniOutCount || m_omniOut.size() != kOmniOutCount) {
        return kFailure;
    }
    // 0 stands for a free output, the value setOMNIOUT writes when it clears one. On failure
    // assigned keeps its old value.
    assigned = m_omniOut.at(port).valueUInt() != 0;
    return 0;
}

bool TavrinEditorInputListModel::isHAControllOFF() const
{
    // An invalid accessor counts as not off, so that missing information does not block slot +48V.
    return m_haControl.isValid() && m_haControl.valueUInt() == 0;
}

bool TavrinEditorInputListModel::isConnectedMachineContainsHA(int row) const
{
    if (!isRow(row)) {
        return false;
    }
    const int port = slotInputPort(m_chParams.at(row).chInfo);
    // The one m_haEnable accessor is shared by all rows and aimed again on each call, so its value
    // holds only until the next call. The port must be tested before the cast to unsigned.
    if (port < 0 || m_haEnable.setIndex(static_cast<unsigned int>(port), 0) != 0) {
        return false;
    }
    return m_haEnable.valueUInt() != 0;
}

// Zero-based slot port of a channel, or -1 if it has none. Extended inputs follow the normal ones:
// with 32 of those, extended id 3 would be port 35. Stereo inputs 2 and 3 take 62 and 63.
int TavrinEditorInputListModel::slotInputPort(const TavrinChInfo& ch)
{
    switch (ch.getCategory()) {
    case TavrinChInfo::CHCAT_INPUT:
        return ch.getId();
    case TavrinChInfo::CHCAT_INPUT_EXT:
        return static_cast<int>(TavrinChInfo::getInputChNum(false)) + ch.getId();
    case TavrinChInfo::CHCAT_ST_IN:
        return ch.getId() == 2 ? 62 : ch.getId() == 3 ? 63 : -1;
    default:
        return -1;
    }
}

// Lists the other rows whose built-in +48V is the same parameter. On a ZQ6 input ids 0 and 24 both
// map to port 0, so switching one switches the other.
QList<int> TavrinEditorInputListModel::sharedHeadAmpRows(int row) const
{
    QList<int> rows;
    if (!isRow(row) || !m_chParams.at(row).builtIn48V.isValid()) {
        return rows;
    }
    const PEEL::ParameterAccessor& port = m_chParams.at(row).builtIn48V;
    for (int other = 0; other < m_chParams.size(); ++other) {
        if (other != row && m_chParams.at(other).builtIn48V.isEqual(port)) {
            rows << other;
        }
    }
    return rows;
}

QString TavrinEditorInputListModel::colorName(ChColor colour)
{
    // The bound is the size of kColorTable and must change with it.
    return colour < 10 ? QString::fromLatin1(kColorTable[colour].name) : QString();
}

QString TavrinEditorInputListModel::colorCode(ChColor colour)
{
    return colour < 10 ? QString::fromLatin1(kColorTable[colour].code) : QString();
}

bool TavrinEditorInputListModel::isColorName(const QString& text)
{
    for (unsigned int colour = 0; colour < ChColorNum; ++colour) {
        if (text == QLatin1String(kColorTable[colour].name)) {
            return true;
        }
    }
    return false;
}

QBrush TavrinEditorInputListModel::colorBrush(ChColor colour)
{
    return QBrush(QColor(colorCode(colour)), Qt::SolidPattern);
}

QString TavrinEditorInputListModel::patchName(ChPatch source)
{
    // The bound is the size of kPatchNames.
    return source < 4 ? QString::fromLatin1(kPatchNames[source]) : QString();
}

// An empty text means that this source has no port for the channel; setInputSelect relies on that
// to refuse the choice.
QString TavrinEditorInputListModel::inputSelectPort(ChPatch source, const QModelIndex& index) const
{
    const int product = TavrinChInfo::getProductType();
    switch (source) {
    case ChPatchInput:
        return inputPortNumber(index, product);
    case ChPatchUsb:
        return usbPortNumber(index, product);
    case ChPatchSlot:
        return slotPortNumber(index, product);
    default:
        return QString();
    }
}

QString TavrinEditorInputListModel::inputPortNumber(const QModelIndex& index, int productType) const
{
    if (!index.isValid()) {
        return QString();
    }
    return inputPortText(chInfo(index), productType);
}

QString TavrinEditorInputListModel::usbPortNumber(const QModelIndex& index, int) const
{
    if (!index.isValid()) {
        return QString();
    }
    const TavrinChInfo& ch = chInfo(index);
    switch (ch.getCategory()) {
    case TavrinChInfo::CHCAT_INPUT:
    case TavrinChInfo::CHCAT_INPUT_EXT:
        return QString::number(ch.getId() + 1);
    // Stereo inputs 2 and 3 continue after the numbered channels as 33 and 34.
    case TavrinChInfo::CHCAT_ST_IN:
        return ch.getId() <= 1 ? QStringLiteral("iPad") : ch.getId() == 2 ? QStringLiteral("33")
                                                                         : QStringLiteral("34");
    default:
        return QString();
    }
}

// The same mapping as slotInputPort, but counted from 1 for display. Stereo inputs 0 and 1 have no
// slot port and give an empty text.
QString TavrinEditorInputListModel::slotPortNumber(const QModelIndex& index, int) const
{
    if (!index.isValid()) {
        return QString();
    }
    const TavrinChInfo& ch = chInfo(index);
    switch (ch.getCategory()) {
    case TavrinChInfo::CHCAT_INPUT:
        return QString::number(ch.getId() + 1);
    case TavrinChInfo::CHCAT_INPUT_EXT:
        return QString::number(static_cast<int>(TavrinChInfo::getInputChNum(false)) + ch.getId() + 1);
    case TavrinChInfo::CHCAT_ST_IN:
        return ch.getId() == 2 ? QStringLiteral("63") : ch.getId() == 3 ? QStringLiteral("64") : QString();
    default:
        return QString();
    }
}

// Zero-based built-in port of a channel on the given product, or -1 if it has none. Several
// channels may land on one port, which is why head amps can be shared.
int TavrinEditorInputListModel::inputPortNumberOn(const TavrinChInfo& ch, int productType)
{
    const int id = ch.getId();
    if (id < 0 || !ch.isValid()) {
        return -1;
    }
    const bool input = ch.getCategory() == TavrinChInfo::CHCAT_INPUT;
    const bool extended = ch.getCategory() == TavrinChInfo::CHCAT_INPUT_EXT;
    switch (productType) {
    case TavrinProductInfo::PRODUCT_ZQ8:
        return input || extended ? id : -1;
    case TavrinProductInfo::PRODUCT_ZQ6:
        // Inputs from id 24 start again at port 0, so id 25 gives 1. Extended inputs are shifted
        // by 8, so extended id 3 gives 11.
        return input ? (id >= 24 ? id - 24 : id) : extended ? id + 8 : -1;
    case TavrinProductInfo::PRODUCT_ZQ4:
    case TavrinProductInfo::PRODUCT_ZQRACK:
        // Inputs from id 16 start again at port 0, so id 20 gives 4. Extended inputs have no port
        // here.
        return input ? (id >= 16 ? id - 16 : id) : -1;
    default:
        return -1;
    }
}

QString TavrinEditorInputListModel::inputPortText(const TavrinChInfo& ch, int productType)
{
    if (ch.getId() < 0) {
        return QString();
    }
    switch (ch.getCategory()) {
    case TavrinChInfo::CHCAT_INPUT:
    case TavrinChInfo::CHCAT_INPUT_EXT: {
        const int port = inputPortNumberOn(ch, productType);
        // Ports count from 0 inside the program and from 1 on screen.
        return port < 0 ? QString() : QString::number(port + 1);
    }
    case TavrinChInfo::CHCAT_ST_IN:
        if (productType == int(TavrinProductInfo::PRODUCT_ZQRACK)) {
            return QStringLiteral("STI");
        }
        // Relies on ZQ8 being the lowest and ZQRACK the highest product value. Anything outside
        // gets no port text.
        if (productType < int(TavrinProductInfo::PRODUCT_ZQ8) || productType > int(TavrinProductInfo::PRODUCT_ZQRACK)) {
            return QString();
        }
        return ch.getId() <= 1 ? QStringLiteral("STI1") : QStringLiteral("STI2");
    default:
        return QString();
    }
}

// Turns a name into the bytes to store. Text that Latin-1 cannot hold is refused through ok, which
// lets a caller tell a refused name from an empty one.
QByteArray TavrinEditorInputListModel::nameBytes(const QString& text, bool* ok)
{
    QTextCodec* latin1 = QTextCodec::codecForName("ISO 8859-1");
    if (latin1 == nullptr || !latin1->canEncode(text)) {
        if (ok != nullptr) {
            *ok = false;
        }
        return QByteArray();
    }
    if (ok != nullptr) {
        *ok = true;
    }
    // Whole characters only: a cut inside a two-byte character would leave
    // a name that is not UTF-8.
    QByteArray bytes;
    // Going one QChar at a time is enough, because Latin-1 text has no surrogate pairs.
    for (const QChar c : text) {
        const QByteArray one = QString(c).toUtf8();
        // "Café 123" keeps "Café 12": the é takes two bytes, which brings those seven characters
        // to 8, and the 3 no longer fits. The loop stops here, so nothing after the cut is picked
        // up.
        if (bytes.size() + one.size() > kNameBytes) {
            break;
        }
        bytes += one;
    }
    return bytes;
}

unsigned int TavrinEditorInputListModel::setChIcon(int row, const QVariant& value)
{
    if (!isRow(row)) {
        return kFailure;
    }
    const QString text = value.toString();
    // Only icons the list offers: the value also arrives from other programs.
    if (!isInputListIcon(text)) {
        return kFailure;
    }
    const QByteArray bytes = text.toUtf8();
    return m_chParams[row].icon.setValue(JVariant(bytes.constData(), kTextBytes));
}

unsigned int TavrinEditorInputListModel::setChName(int row, const QVariant& value)
{
    if (!isRow(row)) {
        return kFailure;
    }
    bool ok = false;
    const QByteArray bytes = nameBytes(value.toString(), &ok);
    // A name that cannot be encoded leaves the old one in place.
    if (!ok) {
        return kFailure;
    }
    return m_chParams[row].name.setValue(JVariant(bytes.constData(), static_cast<unsigned int>(kNameBytes)));
}

unsigned int TavrinEditorInputListModel::setColor(int row, ChColor colour, const QVariant& value)
{
    if (!isRow(row) || colour >= ChColorNum) {
        return kFailure;
    }
    // A channel keeps its colour until another is chosen: unchecking the current one is refused,
    // as with a radio button.
    if (colorStatus(row, colour) == Qt::Checked && value == QVariant(0)) {
        return kFailure;
    }
    const QByteArray bytes = colorName(colour).toUtf8();
    return m_chParams[row].color.setValue(JVariant(bytes.constData(), kTextBytes));
}

// Takes the colour by name and accepts only exact names from the table.
unsigned int TavrinEditorInputListModel::setColor(int row, const QString& text)
{
    if (!isRow(row) || !isColorName(text)) {
        return kFailure;
    }
    const QByteArray bytes = text.toUtf8();
    return m_chParams[row].color.setValue(JVariant(bytes.constData(), kTextBytes));
}

unsigned int TavrinEditorInputListModel::setInputSelect(int row, ChPatch source, const QVariant& value)
{
    if (!isRow(row) || source >= ChPatchNum) {
        return kFailure;
    }
    // Unchecking the current source is refused, so the channel is not left without one.
    if (patchStatus(row, source) == Qt::Checked && value == QVariant(0)) {
        return kFailure;
    }
    // Column 0 will do, because the port text depends only on the row's channel.
    if (inputSelectPort(source, index(row, 0)).isEmpty()) {
        return kFailure;
    }
    return m_chParams[row].inputSelect.setValue(JVariant(static_cast<int>(source)));
}

// Picks the accessor a +48V write must go to, by the same rule chHa48V uses for reading. The
// caller must have checked the row.
PEEL::ParameterAccessor& TavrinEditorInputListModel::phantomTarget(int row)
{
    ChParams& params = m_chParams[row];
    switch (params.inputSelect.valueUInt()) {
    case ChPatchInput:
        return params.builtIn48V;
    case ChPatchSlot:
        return params.slot48V;
    default:
        // Reset on each use, so the caller gets an empty accessor and nothing left from an earlier
        // write.
        m_noAccessor = PEEL::ParameterAccessor();
        return m_noAccessor;
    }
}

unsigned int TavrinEditorInputListModel::writeSwitch(PEEL::ParameterAccessor& accessor, const QVariant& value)
{
    // Expects a Qt::CheckState. Only Qt::Checked, which is 2, switches on; a plain true converts
    // to 1 and therefore switches off.
    return accessor.setValue(JVariant(value.toUInt() == Qt::Checked ? 1u : 0u));
}

unsigned int TavrinEditorInputListModel::setHa48V(int row, const QVariant& value)
{
    if (!isRow(row)) {
        return kFailure;
    }
    // With head amp control off, a slot +48V edit is dropped and still reported as success. The
    // built-in head amps are not affected.
    if (isHAControllOFF() && m_chParams.at(row).inputSelect.valueUInt() == ChPatchSlot) {
        return 0;
    }
    return writeSwitch(phantomTarget(row), value);
}

unsigned int TavrinEditorInputListModel::setHPF(int row, const QVariant& value)
{
    return isRow(row) ? writeSwitch(m_chParams[row].hpf, value) : kFailure;
}

unsigned int TavrinEditorInputListModel::setDCA(int row, int dca, const QVariant& value)
{
    if (!isRow(row) || dca < 0 || dca >= kDcaCount || m_chParams.at(row).dcaAssign.size() != kDcaCount) {
        return kFailure;
    }
    return writeSwitch(m_chParams[row].dcaAssign[dca], value);
}

unsigned int TavrinEditorInputListModel::setOMNIOUT(int row, int port, const QVariant& value)
{
    if (!isRow(row) || port < 0 || port >= kOmniOutCount || m_omniOut.size() != kOmniOutCount) {
        return kFailure;
    }
    if (value.toUInt() == Qt::Checked) {
        // Stores the channel in the packed form that OMNIOUTStatus unpacks. An output holds one
        // value, so this replaces the channel that was there.
        return m_omniOut[port].setValueUInt(m_chParams.at(row).chInfo.toData());
    }
    return m_omniOut[port].setValueInt(0);
}

// Shared by cells and headers: the strategy decides what is shown, this only picks its method. A
// column without a known type gives an empty value.
QVariant TavrinEditorInputListModel::byColumnType(const CellData& data, ColumnType type, int role, int row,
                                                 int sub) const
{
    switch (type) {
    case ColumnChId:
        return data.chIdData(*this, role, row, sub);
    case ColumnIcon:
        return data.iconData(*this, role, row, sub);
    case ColumnName:
        return data.nameData(*this, role, row, sub);
    case ColumnColor:
        return data.colorData(*this, role, row, sub);
    case ColumnPatch:
        return data.patchData(*this, role, row, sub);
    case ColumnHa48V:
        return data.ha48VData(*this, role, row, sub);
    case ColumnHpf:
        return data.hpfData(*this, role, row, sub);
    case ColumnDca:
        return data.dcaData(*this, role, row, sub);
    case ColumnOmniOut:
        return data.omniOutData(*this, role, row, sub);
    case ColumnSlot:
        return data.slotData(*this, role, row, sub);
    default:
        return QVariant();
    }
}

bool TavrinEditorInputListModel::askConsent(const QString& message)
{
    // Nobody answering is no consent.
    bool checked = false;
    // The receiver answers by setting checked, which is read as soon as the signal returns. It
    // must therefore be connected directly; a queued answer would come too late.
    emit dataWillBeChanged(checked, message);
    return checked;
}

unsigned int TavrinEditorInputListModel::setDefault(const QModelIndex& index)
{
    if (!index.isValid() || !isRow(index.row())) {
        return kFailure;
    }
    ChParams& params = m_chParams[index.row()];
    switch (columnType(index.column())) {
    case ColumnIcon:
        return params.icon.setDefault();
    case ColumnName:
        return params.name.setDefault();
    case ColumnColor:
        return params.color.setDefault();
    case ColumnPatch:
        return params.inputSelect.setDefault();
    case ColumnHpf:
        return params.hpf.setDefault();
    case ColumnHa48V: {
        // Asks only if a switch that is now off would come on, for example 0 with a default of 1.
        // Resetting to off, or keeping on what is already on, needs no consent.
        const bool switchesOn = (params.builtIn48V.valueUInt() == 0 && params.builtIn48V.defaultValue().toUInt32() != 0) ||
                                (params.slot48V.valueUInt() == 0 && params.slot48V.defaultValue().toUInt32() != 0);
        if (switchesOn && !askConsent(QStringLiteral("+48V On ?\n") + chId(index.row()))) {
            return kFailure;
        }
        // Both head amps are reset whatever the selected source is, and both calls run before
        // either result is looked at.
        const unsigned int builtIn = params.builtIn48V.setDefault();
        const unsigned int slot = params.slot48V.setDefault();
        // Only a result with the top bit set counts as failure, so one test on the combined value
        // covers both calls.
        return ((builtIn | slot) & 0x80000000u) != 0 ? kFailure : 0;
    }
    case ColumnDca: {
        unsigned int result = 0;
        for (PEEL::ParameterAccessor& dca : params.dcaAssign) {
            result = dca.setDefault();
        }
        return result;
    }
    default:
        return 0;
    }
}

unsigned int TavrinEditorInputListModel::copyCh(const QModelIndex& destination, const QModelIndex& source)
{
    if (!destination.isValid() || !source.isValid() || !isRow(destination.row()) || !isRow(source.row())) {
        return kFailure;
    }
    // Taken as a copy, because the non-const [] below may detach the list, and a reference into it
    // could then go stale. The channel's identity in chInfo is not copied, only its parameter
    // values.
    const ChParams from = m_chParams.at(source.row());
    ChParams& to = m_chParams[destination.row()];
    (void)to.name.setValue(from.name.value());
    (void)to.icon.setValue(from.icon.value());
    (void)to.color.setValue(from.color.value());
    (void)to.inputSelect.setValue(from.inputSelect.value());
    (void)to.builtIn48V.setValue(from.builtIn48V.value());
    (void)to.slot48V.setValue(from.slot48V.value());
    (void)to.hpf.setValue(from.hpf.value());
    // The single parameters are already written at this point, so a failure here means that only
    // the DCA groups were left out.
    if (to.dcaAssign.size() != kDcaCount || from.dcaAssign.size() != kDcaCount) {
        return kFailure;
    }
    for (int i = 0; i < kDcaCount; ++i) {
        (void)to.dcaAssign[i].setValue(from.dcaAssign.at(i).value());
    }
    return 0;
}

// May return several rows for one change, since channels on the same built-in port hold equal +48V
// accessors, and none for a parameter that no row holds.
QList<int> TavrinEditorInputListModel::rowsHolding(const PEEL::ParameterAccessor& changed) const
{
    QList<int> rows;
    for (int row = 0; row < m_chParams.size(); ++row) {
        if (m_chParams.at(row).hasAccessor(changed)) {
            rows << row;
        }
    }
    return rows;
}

} // namespace TAVRIN

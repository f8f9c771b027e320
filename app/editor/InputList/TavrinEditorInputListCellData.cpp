// What each kind of channel shows in each kind of column, and the fonts
// and sizes of cells and headers.
#include <QFontMetrics>

#include "InputList/TavrinEditorInputListModel.h"
#include "TavrinGUI/TavrinGUIHelper.h"

namespace TAVRIN {

namespace {

const char* const kChecked = "#3b99fc";
const char* const kGrey = "#e0e0e0";
// A phantom cell shows off in this light blue, because grey in that column already means that the
// switch is not available.
const char* const kPhantomOff = "#80d0ff";
// Plain int constants, so that each goes into a QVariant as a number, which is how views read
// Qt::TextAlignmentRole.
const int kCenter = Qt::AlignCenter;
const int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const int kCenterBottom = Qt::AlignCenter | Qt::AlignBottom;
const int kHCenterBottom = Qt::AlignHCenter | Qt::AlignBottom;

typedef TavrinEditorInputListModel Model;

// Only Qt::Checked (2) fills the circle. Qt::Unchecked (0) and Qt::PartiallyChecked (1) both draw
// the empty one.
QVariant circle(int status)
{
    return Model::checkCircle(status == Qt::Checked);
}

QVariant checkColour(int status)
{
    return QColor(status == Qt::Checked ? kChecked : kGrey);
}

// Whether a check cell's answer for role depends on its state: views ask
// every cell for every role, and reading a state reads the tree.
bool needsStatus(int role)
{
    // Must list each role for which checkCell uses its status argument. Callers pass a placeholder
    // Qt::Unchecked for the other roles, so a role missing here would show every cell as off.
    return role == Qt::DisplayRole || role == Qt::ForegroundRole || role == Qt::UserRole;
}

// The shared answers of a check cell: circle, font, centre, colour, size.
QVariant checkCell(int role, int status, ColumnType type)
{
    // The caller has already read the state, so this only turns it into an answer. With status 2,
    // Qt::DisplayRole gives the filled circle, Qt::ForegroundRole gives kChecked and Qt::UserRole
    // gives 2 itself.
    switch (role) {
    case Qt::DisplayRole:
        return circle(status);
    case Qt::FontRole:
        return Model::circleFont();
    case Qt::TextAlignmentRole:
        return kCenter;
    case Qt::ForegroundRole:
        return checkColour(status);
    case Qt::SizeHintRole:
        return Model::contentsSize(type);
    case Qt::UserRole:
        // Code that needs the state gets the raw number here and does not have to interpret the
        // circle character.
        return status;
    default:
        return QVariant();
    }
}

// A cell that does not apply to its channel.
QVariant notApplicable(int role, ColumnType type, bool centred)
{
    // Qt::UserRole falls to the default and yields an invalid QVariant, so a reader can tell "no
    // state here" from Qt::Unchecked, which is a valid 0.
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("-");
    case Qt::FontRole:
        return Model::circleFont();
    case Qt::TextAlignmentRole:
        return centred ? QVariant(kCenter) : QVariant();
    case Qt::ForegroundRole:
        return QColor(kGrey);
    case Qt::SizeHintRole:
        return Model::contentsSize(type);
    default:
        return QVariant();
    }
}

// Shows a circle for whether this source is selected, followed by the port it would use. Font and
// size are not answered here, so the callers take those two roles from CellData::patchData first.
QVariant patchCell(const Model& model, int role, int row, int sub, bool leftAligned)
{
    if (role == Qt::TextAlignmentRole) {
        return leftAligned ? QVariant(kLeft) : QVariant();
    }
    // Leaves before patchStatus is called, so roles that don't depend on the state cost no tree
    // read.
    if (!needsStatus(role)) {
        return QVariant();
    }
    const int status = model.patchStatus(row, static_cast<ChPatch>(sub));
    switch (role) {
    // The port is looked up for the source of this sub-column, not for the selected one, so an
    // unselected source still shows its port beside the empty circle.
    case Qt::DisplayRole:
        return circle(status).toString() + QStringLiteral("  ") +
               model.inputSelectPort(static_cast<ChPatch>(sub), model.index(row, 0));
    case Qt::ForegroundRole:
        return checkColour(status);
    case Qt::UserRole:
        return status;
    default:
        return QVariant();
    }
}

// The +48V cell of an input-side channel; `usbCase` is the condition under
// which the source has no head amp at all.
QVariant phantomCell(const Model& model, int role, int row, bool usbCase)
{
    // Two passes over the role: this one answers the fixed roles or rejects unknown ones at once,
    // and only the four roles that depend on the state go on to the reads below. A new role that
    // depends on the state must be added to both switches.
    switch (role) {
    case Qt::FontRole:
        return Model::circleFont();
    case Qt::TextAlignmentRole:
        return kCenter;
    case Qt::SizeHintRole:
        return Model::contentsSize(ColumnHa48V);
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::ForegroundRole:
    case Qt::UserRole:
        break;
    default:
        return QVariant();
    }
    // The two slot conditions count only while the slot is the selected source. Head amp control
    // being off, or a connected machine without a head amp, has no effect on a channel fed from
    // elsewhere.
    const bool slot = model.patchStatus(row, ChPatchSlot) == Qt::Checked;
    const bool controlOff = model.isHAControllOFF() && slot;
    const bool noHeadAmp = slot && !model.isConnectedMachineContainsHA(row);
    const int status = model.ha48VStatus(row);
    // The sharing lookup runs only when the channel's source is ChPatchInput, since && stops at
    // the first false operand.
    const bool shared = model.patchStatus(row, ChPatchInput) == Qt::Checked && !model.sharedHeadAmpRows(row).isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        // controlOff is absent here on purpose of the display: the circle still tells whether
        // phantom power is on, and only its colour and missing Qt::UserRole value say that it
        // can't be switched. A slot channel with +48V on and control off thus shows a filled grey
        // circle.
        if (usbCase || noHeadAmp) {
            return QStringLiteral("-");
        }
        return circle(status).toString() + (shared ? Model::sharedMark() : QString());
    case Qt::ToolTipRole:
        // The tooltip explains the shared mark, so it appears under the same conditions as the
        // mark does in the display text.
        if (shared && !usbCase && !noHeadAmp) {
            QStringList others;
            for (int other : model.sharedHeadAmpRows(row)) {
                // simplified() drops padding and repeated spaces from the channel label, so the
                // joined names read as one list.
                others << model.chId(other).simplified();
            }
            return QStringLiteral("Head amp shared with %1").arg(others.join(QStringLiteral(", ")));
        }
        return QVariant();
    case Qt::ForegroundRole:
        if (controlOff || usbCase || noHeadAmp) {
            return QColor(kGrey);
        }
        return QColor(status == Qt::Checked ? kChecked : kPhantomOff);
    case Qt::UserRole:
        // An invalid value rather than Qt::Unchecked keeps "can't be switched" distinct from
        // "switched off".
        if (controlOff || usbCase || noHeadAmp) {
            return QVariant();
        }
        return status;
    default:
        return QVariant();
    }
}

} // namespace

// Besides the label, the cell hands out the channel's colour code under Qt::UserRole, where the
// check cells put their state.
QVariant Model::CellData::chIdData(const Model& model, int role, int row, int) const
{
    switch (role) {
    case Qt::DisplayRole:
        return model.chId(row);
    case Qt::FontRole:
        return contentsFont(ColumnChId);
    case Qt::SizeHintRole:
        return contentsSize(ColumnChId);
    case Qt::UserRole:
        return model.chColorCode(row);
    default:
        return QVariant();
    }
}

QVariant Model::CellData::nameData(const Model& model, int role, int row, int) const
{
    switch (role) {
    case Qt::DisplayRole:
    // The edit role gives the same text as the display, so an editor opens with the current name
    // in it.
    case Qt::EditRole:
        return model.chName(row);
    case Qt::FontRole:
        return contentsFont(ColumnName);
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::SizeHintRole:
        return contentsSize(ColumnName);
    default:
        return QVariant();
    }
}

QVariant Model::CellData::iconData(const Model& model, int role, int row, int) const
{
    switch (role) {
    case Qt::DisplayRole:
    // Answered with the same value as the display, so an editor starts from the icon now set.
    case Qt::EditRole:
        return model.chIcon(row);
    case Qt::SizeHintRole:
        return contentsSize(ColumnIcon);
    default:
        return QVariant();
    }
}

// One sub-column per colour. The cell of the channel's own colour is drawn in that colour instead
// of kChecked, and the remaining roles go through checkCell.
QVariant Model::CellData::colorData(const Model& model, int role, int row, int sub) const
{
    const int status = needsStatus(role) ? model.colorStatus(row, static_cast<ChColor>(sub)) : Qt::Unchecked;
    if (role == Qt::ForegroundRole) {
        return status == Qt::Checked ? QColor(colorCode(static_cast<ChColor>(sub))) : QColor(kGrey);
    }
    return checkCell(role, status, ColumnColor);
}

// Supplies only font and size. The input and stereo versions fall back on it for those two roles
// and answer the others themselves.
QVariant Model::CellData::patchData(const Model&, int role, int, int) const
{
    switch (role) {
    case Qt::FontRole:
        return circleFont();
    case Qt::SizeHintRole:
        return contentsSize(ColumnPatch);
    default:
        return QVariant();
    }
}

QVariant Model::CellData::ha48VData(const Model&, int role, int, int) const
{
    // Text and colour are left empty, so the cell is blank rather than a grey dash, while font,
    // centring and size still come from notApplicable and keep the column's layout.
    return role == Qt::DisplayRole || role == Qt::ForegroundRole ? QVariant() : notApplicable(role, ColumnHa48V, true);
}

QVariant Model::CellData::hpfData(const Model&, int role, int, int) const
{
    return role == Qt::DisplayRole || role == Qt::ForegroundRole ? QVariant() : notApplicable(role, ColumnHpf, true);
}

QVariant Model::CellData::dcaData(const Model& model, int role, int row, int sub) const
{
    // The status is read only when the role needs it. The Qt::Unchecked passed otherwise is never
    // looked at by checkCell.
    return checkCell(role, needsStatus(role) ? model.DCAStatus(row, sub) : Qt::Unchecked, ColumnDca);
}

QVariant Model::CellData::omniOutData(const Model& model, int role, int row, int sub) const
{
    return checkCell(role, needsStatus(role) ? model.OMNIOUTStatus(row, sub) : Qt::Unchecked, ColumnOmniOut);
}

QVariant Model::CellData::slotData(const Model&, int role, int row, int) const
{
    switch (role) {
    case Qt::DisplayRole:
        // Numbers start at 33 for the first row: row 0 shows 33 and row 5 shows 38. The number
        // follows the row, not the channel id.
        return QString::number(row + 33);
    case Qt::FontRole:
        return contentsFont(ColumnSlot);
    case Qt::TextAlignmentRole:
        return kCenter;
    case Qt::SizeHintRole:
        return contentsSize(ColumnSlot);
    default:
        return QVariant();
    }
}

// Decides by column type alone. Editable columns take typed text, checkable ones are toggled, and
// types not listed, such as ColumnSlot, can be neither selected nor enabled.
Qt::ItemFlags Model::CellData::itemFlags(const Model& model, const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    switch (model.columnType(index.column())) {
    case ColumnChId:
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    case ColumnIcon:
    case ColumnName:
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    case ColumnColor:
    case ColumnPatch:
    case ColumnHa48V:
    case ColumnHpf:
    case ColumnDca:
    case ColumnOmniOut:
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    default:
        return Qt::NoItemFlags;
    }
}

QVariant Model::InputCellData::patchData(const Model& model, int role, int row, int sub) const
{
    // patchCell has no answer for these two roles, so they must be taken out before it is called.
    if (role == Qt::FontRole || role == Qt::SizeHintRole) {
        return CellData::patchData(model, role, row, sub);
    }
    return patchCell(model, role, row, sub, true);
}

QVariant Model::InputCellData::ha48VData(const Model& model, int role, int row, int) const
{
    // A channel fed from USB has no head amp, so its cell shows a dash whatever the phantom state
    // reads.
    return phantomCell(model, role, row, model.patchStatus(row, ChPatchUsb) == Qt::Checked);
}

QVariant Model::InputCellData::hpfData(const Model& model, int role, int row, int) const
{
    return checkCell(role, needsStatus(role) ? model.hpfStatus(row) : Qt::Unchecked, ColumnHpf);
}

// The stereo inputs fall into two groups by id. Ids 0 and 1 have no slot source and leave the
// alignment to the view; higher ids have it and are left-aligned like the input channels.
QVariant Model::StInCellData::patchData(const Model& model, int role, int row, int sub) const
{
    if (role == Qt::FontRole || role == Qt::SizeHintRole) {
        return CellData::patchData(model, role, row, sub);
    }
    // The id comes from the channel info and not from the row number, because the row counts all
    // channels of the list.
    const int id = model.chInfo(model.index(row, 0)).getId();
    // For id 1 the slot sub-column shows a grey dash and never reads a patch state, while for id 2
    // it goes on to patchCell.
    if (sub == ChPatchSlot && id <= 1) {
        return notApplicable(role, ColumnPatch, true);
    }
    return patchCell(model, role, row, sub, id > 1);
}

QVariant Model::StInCellData::ha48VData(const Model& model, int role, int row, int) const
{
    // A stereo input has phantom power only on its slot source.
    return phantomCell(model, role, row, model.patchStatus(row, ChPatchSlot) != Qt::Checked);
}

QVariant Model::StInCellData::hpfData(const Model&, int role, int, int) const
{
    if (role == Qt::TextAlignmentRole) {
        return kCenter;
    }
    return notApplicable(role, ColumnHpf, true);
}

// Font and size need no separate branch here, since notApplicable answers them together with the
// dash.
QVariant Model::FxCellData::patchData(const Model&, int role, int, int) const
{
    return notApplicable(role, ColumnPatch, true);
}

QVariant Model::FxCellData::ha48VData(const Model&, int role, int, int) const
{
    return notApplicable(role, ColumnHa48V, true);
}

QVariant Model::FxCellData::hpfData(const Model&, int role, int, int) const
{
    return notApplicable(role, ColumnHpf, true);
}

// The name is replaced by a dash and there is no Qt::EditRole answer, which agrees with itemFlags
// leaving the column not editable. Font and size still come from the base so that the column stays
// even.
QVariant Model::MonitorCellData::nameData(const Model& model, int role, int row, int sub) const
{
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("-");
    case Qt::ForegroundRole:
        return QColor(kGrey);
    case Qt::FontRole:
    case Qt::SizeHintRole:
        return CellData::nameData(model, role, row, sub);
    default:
        return QVariant();
    }
}

QVariant Model::MonitorCellData::iconData(const Model&, int role, int, int) const
{
    // The icon column's own font is used here, as notApplicable would answer with the larger
    // circle font.
    if (role == Qt::FontRole) {
        return contentsFont(ColumnIcon);
    }
    if (role == Qt::SizeHintRole) {
        return contentsSize(ColumnIcon);
    }
    // Only these three roles are passed on. Font and size were answered above with the values of
    // this column.
    return role == Qt::DisplayRole || role == Qt::TextAlignmentRole || role == Qt::ForegroundRole
               ? notApplicable(role, ColumnIcon, true)
               : QVariant();
}

QVariant Model::MonitorCellData::colorData(const Model&, int role, int, int) const
{
    // As in iconData, this must come before the dash, or the cell would get the circle font.
    if (role == Qt::FontRole) {
        return contentsFont(ColumnColor);
    }
    if (role == Qt::SizeHintRole) {
        return contentsSize(ColumnColor);
    }
    return role == Qt::DisplayRole || role == Qt::TextAlignmentRole || role == Qt::ForegroundRole
               ? notApplicable(role, ColumnColor, true)
               : QVariant();
}

// Only the number differs from the base: it follows the channel id, not the row. Id 0 shows 61, id
// 1 shows 62, and other ids leave the cell empty.
QVariant Model::MonitorCellData::slotData(const Model& model, int role, int row, int sub) const
{
    if (role != Qt::DisplayRole) {
        return CellData::slotData(model, role, row, sub);
    }
    const int id = model.chInfo(model.index(row, 0)).getId();
    return id == 0 ? QVariant(61) : id == 1 ? QVariant(62) : QVariant();
}

Qt::ItemFlags Model::MonitorCellData::itemFlags(const Model& model, const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    const ColumnType type = model.columnType(index.column());
    // These two columns keep the base rules, so an omni out can be toggled and the slot number
    // stays inert. In the other columns the cell can be selected but neither edited nor checked.
    if (type == ColumnOmniOut || type == ColumnSlot) {
        return CellData::itemFlags(model, index);
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// Common answers for all header cells. The callers supply text, alignment and background, while
// font and size depend only on the column type. An invalid display or background is passed on as
// it is and means that the view gets none.
QVariant Model::HeaderData::header(const Model&, int role, ColumnType type, const QVariant& display, int alignment,
                                   const QVariant& background) const
{
    switch (role) {
    case Qt::DisplayRole:
        return display;
    case Qt::TextAlignmentRole:
        return alignment;
    case Qt::BackgroundRole:
        return background;
    case Qt::FontRole:
        return headerBaseFont(type);
    case Qt::SizeHintRole:
        // The width is that of the cells below, so header and column line up; only the height is
        // the header's own.
        return QSize(contentsSize(type).width(), headerHeight());
    default:
        return QVariant();
    }
}

QVariant Model::HeaderData::chIdData(const Model& model, int role, int, int) const
{
    return header(model, role, ColumnChId, QStringLiteral("CH"), kCenter, QVariant());
}

QVariant Model::HeaderData::nameData(const Model& model, int role, int, int) const
{
    return header(model, role, ColumnName, QStringLiteral("Name"), kCenter, QVariant());
}

QVariant Model::HeaderData::iconData(const Model& model, int role, int, int) const
{
    return header(model, role, ColumnIcon, QStringLiteral("Icon"), kCenter, QVariant());
}

// A colour's header is a swatch without text. ChColorOff has no colour to show, so it alone gets a
// word, on light grey.
QVariant Model::HeaderData::colorData(const Model& model, int role, int, int sub) const
{
    const bool off = sub == ChColorOff;
    return header(model, role, ColumnColor, off ? QVariant(QStringLiteral("OFF")) : QVariant(), kHCenterBottom,
                  off ? QVariant(QBrush(QColor("lightgray"))) : QVariant(colorBrush(static_cast<ChColor>(sub))));
}

QVariant Model::HeaderData::patchData(const Model& model, int role, int, int sub) const
{
    return header(model, role, ColumnPatch, patchName(static_cast<ChPatch>(sub)), kCenterBottom,
                  QBrush(QColor(244, 244, 244, 255)));
}

QVariant Model::HeaderData::ha48VData(const Model& model, int role, int, int) const
{
    return header(model, role, ColumnHa48V, QStringLiteral("+48V"), kCenter, QVariant());
}

QVariant Model::HeaderData::hpfData(const Model& model, int role, int, int) const
{
    return header(model, role, ColumnHpf, QStringLiteral("HPF"), kCenter, QVariant());
}

QVariant Model::HeaderData::dcaData(const Model& model, int role, int, int sub) const
{
    // Sub-columns count from 0 but are labelled from 1, so sub 7 is headed "8".
    return header(model, role, ColumnDca, QString::number(sub + 1), kCenterBottom, QBrush(QColor(244, 244, 244, 255)));
}

QVariant Model::HeaderData::omniOutData(const Model& model, int role, int, int sub) const
{
    return header(model, role, ColumnOmniOut, QString::number(sub + 1), kCenterBottom, QVariant());
}

QVariant Model::HeaderData::slotData(const Model& model, int role, int, int) const
{
    return header(model, role, ColumnSlot, QStringLiteral("SLOT"), kCenter, QVariant());
}

// Fonts and sizes ----------------------------------------------------------

// The fonts are fixed once the GUI has installed its own (as the sizes
// below assume): one object each, so that its font engine is looked up
// once rather than for every painted cell.
const QFont& Model::circleFont()
{
    // Built on the first call and kept, so the first call must come after the GUI's fonts are in
    // place.
    static const QFont font = TavrinGUIHelper::MPlusFont(14);
    return font;
}

// Returns one shared object whose size every call changes. After inputListFont(12) and then
// inputListFont(10), both references read 10 points. Copy the font, as a QVariant or QFontMetrics
// made from it does, before anything asks for another size.
QFont& Model::inputListFont(int pointSize)
{
    static QFont font;
    font.setPointSize(pointSize);
    return font;
}

// The two strings are built once and returned by reference, since this runs for each check cell
// that is painted. The texts are a filled and an empty circle character.
const QString& Model::checkCircle(bool checked)
{
    static const QString on(QChar(0x25CF));
    static const QString off(QChar(0x25CB));
    return checked ? on : off;
}

const QString& Model::sharedMark()
{
    static const QString mark(QStringLiteral("*"));
    return mark;
}

// The fonts of the check columns are fixed objects, but the text columns use the shared
// inputListFont, so a returned reference is good only until the next call that sets another size.
const QFont& Model::contentsFont(ColumnType type)
{
    static const QFont mplus = TavrinGUIHelper::MPlusFont(12);
    static const QFont plain;
    switch (type) {
    case ColumnChId:
    case ColumnIcon:
    case ColumnName:
        return inputListFont(12);
    case ColumnColor:
    case ColumnPatch:
    case ColumnHa48V:
    case ColumnHpf:
    case ColumnDca:
    case ColumnOmniOut:
        return mplus;
    case ColumnSlot:
        return inputListFont(10);
    default:
        return plain;
    }
}

// Also returns the shared font, so the size must be used or copied at once. headerHeight relies on
// the 12 points given to ColumnChId.
const QFont& Model::headerBaseFont(ColumnType type)
{
    switch (type) {
    case ColumnChId:
    case ColumnIcon:
    case ColumnName:
        return inputListFont(12);
    default:
        return inputListFont(10);
    }
}

// Like headerBaseFont this resizes the shared font, here with 9 points for the two narrow switch
// columns.
const QFont& Model::headerTitleFont(ColumnType type)
{
    switch (type) {
    case ColumnHa48V:
    case ColumnHpf:
        return inputListFont(9);
    case ColumnSlot:
        return inputListFont(10);
    default:
        return inputListFont(12);
    }
}

namespace {

// The room a cell of a column type needs.
QSize measureContents(ColumnType type)
{
    // Measured in the circle font, because the circles are painted with it, whereas the words
    // below are measured in the column's own font.
    const int circleWidth = QFontMetrics(Model::circleFont()).horizontalAdvance(Model::checkCircle(true));
    const QFontMetrics metrics(Model::contentsFont(type));
    // Kept as the width for a type without a case below.
    int width = 16;
    switch (type) {
    case ColumnChId:
        // Text columns are sized by a sample wider than usual content, with W as a wide letter for
        // margin, so the width does not change with the data.
        width = metrics.horizontalAdvance(QStringLiteral("WSTEREO LW"));
        break;
    case ColumnIcon:
        width = metrics.horizontalAdvance(QStringLiteral("WICONW"));
        break;
    case ColumnName:
        width = metrics.horizontalAdvance(QStringLiteral("WWWWWWWWWW"));
        break;
    case ColumnPatch:
        // Room for the circle, a sample port name and 16 pixels of spacing. With a circle of 14
        // and a text of 50, the column would be 80 wide.
        width = metrics.horizontalAdvance(QStringLiteral("WSTI1")) + circleWidth + 16;
        break;
    case ColumnHa48V:
        // Room for the mark of a head amp that two channels share.
        width = circleWidth + QFontMetrics(Model::circleFont()).horizontalAdvance(Model::sharedMark()) + 16;
        break;
    case ColumnColor:
    case ColumnHpf:
    case ColumnDca:
    case ColumnOmniOut:
        width = circleWidth + 16;
        break;
    case ColumnSlot:
        width = metrics.horizontalAdvance(QStringLiteral("SLOT"));
        break;
    default:
        break;
    }
    return QSize(width, Model::contentsHeight());
}

} // namespace

QSize Model::contentsSize(ColumnType type)
{
    // Asked for every cell's size hint; the fonts are fixed, as for the
    // height below, so each column type is measured once.
    static QSize measured[ColumnSlot + 1];
    // The array has one entry for each type up to ColumnSlot. A larger value would index past its
    // end, so it is measured afresh each time.
    if (type > ColumnSlot) {
        return measureContents(type);
    }
    // A default QSize is -1 by -1 and so not valid, which marks a type not measured yet. Each
    // entry is filled on its first request and then reused.
    if (!measured[type].isValid()) {
        measured[type] = measureContents(type);
    }
    return measured[type];
}

// All columns share one row height, taken from the font of the check columns plus 2 pixels, so
// cells of different types stay level.
int Model::contentsHeight()
{
    static const int height = QFontMetrics(contentsFont(ColumnDca)).height() + 2;
    return height;
}

// Two lines of the 12 point header font: a font height of 18 gives a header of 36.
int Model::headerHeight()
{
    static const int height = 2 * QFontMetrics(headerBaseFont(ColumnChId)).height();
    return height;
}

} // namespace TAVRIN

/*
 * Translates effect type numbers 0 to 19 into texts and image paths, and (kind, number) pairs into
 * effect slots. Display texts, icons and background families come from the fixed table kRows,
 * while internal names are read from the string table m_expression, whose row index is the type
 * number. Both tables have to keep the same numbering. Slot addressing is separate from the
 * tables: effectSlot makes the decision, and the address builder and the channel check both rely
 * on it.
 */
#include "FxAPI/EffectType.h"

#include "Expression/TableBoundExpressions.h"

namespace TAVRIN {

namespace {

// Longest internal name a slot stores.
const unsigned kNameMax = 32;

// Display names and internal names are not interchangeable: type 9 is shown as "OUTPUT DELAY" but
// its internal name is "SingleDelay". The last column is inserted into a resource path, so several
// types share one background.
const EffectConvertRow kRows[] = {
    {0, "REVERB HALL", "REV", ":/FX/FX_icon_reverbhall", ":/FX/FX_icon_reverbhall_handled", "rev"},
    {1, "REVERB ROOM", "REV", ":/FX/FX_icon_reverbroom", ":/FX/FX_icon_reverbroom_handled", "rev"},
    {2, "REVERB STAGE", "REV", ":/FX/FX_icon_reverbstage", ":/FX/FX_icon_reverbstage_handled", "rev"},
    {3, "REVERB PLATE", "REV", ":/FX/FX_icon_reverbplate", ":/FX/FX_icon_reverbplate_handled", "rev"},
    {4, "EARLY REF", "ER", ":/FX/FX_icon_ref", ":/FX/FX_icon_ref_handled", "er"},
    {5, "GATE REVERB", "ER", ":/FX/FX_icon_gaterev", ":/FX/FX_icon_gaterev_handled", "er"},
    {6, "REVERSE GATE", "ER", ":/FX/FX_icon_reversegate", ":/FX/FX_icon_reversegate_handled", "er"},
    {7, "MONO DELAY", "DLY", ":/FX/FX_icon_monodelay", ":/FX/FX_icon_monodelay_handled", "delay"},
    {8, "STEREO DELAY", "DLY", ":/FX/FX_icon_stereodelay", ":/FX/FX_icon_stereodelay_handled", "delay"},
    {9, "OUTPUT DELAY", "DLY", ":/FX/FX_icon_outputdelay", ":/FX/FX_icon_outputdelay_handled", "delay"},
    {10, "DELAY LCR", "DLY", ":/FX/FX_icon_delaylcr", ":/FX/FX_icon_delaylcr_handled", "delay"},
    {11, "ECHO", "DLY", ":/FX/FX_icon_echo", ":/FX/FX_icon_echo_handled", "delay"},
    {12, "PING PONG DELAY", "DLY", ":/FX/FX_icon_pingpongdelay", ":/FX/FX_icon_pingpongdelay_handled", "delay"},
    {13, "CHORUS", "CHO", ":/FX/FX_icon_chorus", ":/FX/FX_icon_chorus_handled", "mod"},
    {14, "FLANGE", "FLG", ":/FX/FX_icon_franger", ":/FX/FX_icon_franger_handled", "mod"},
    {15, "SYMPHONIC", "SYM", ":/FX/FX_icon_symphonic", ":/FX/FX_icon_symphonic_handled", "mod"},
    {16, "PHASER", "PHA", ":/FX/FX_icon_phaser", ":/FX/FX_icon_phaser_handled", "mod"},
    {17, "M BAND COMP", "M.B.COMP", ":/FX/FX_icon_mbandcomp", ":/FX/FX_icon_mbandcomp_handled", "mbc"},
    {18, "DELAY->REVERB", "DLY->REV", ":/FX/FX_icon_delay_rev", ":/FX/FX_icon_delay_rev_handled", "rev"},
    {19, "DUAL PITCH", "PITCH", ":/FX/FX_icon_dualpitch", ":/FX/FX_icon_dualpitch_handled", "mod"},
};

// The table's row count when every text fits a slot's name, else 0.
unsigned readableRows()
{
    unsigned count = 0;
    unsigned longest = 0;
    // The top bit of a status marks failure. A table with any text over 32 characters counts as
    // having no rows, which makes both name lookups find nothing.
    if ((EffectType::m_expression.getTableNum(count, &longest, Expression::TEXT_LONG) & 0x80000000u) != 0 ||
        longest > kNameMax) {
        return 0;
    }
    return count;
}

// The buffer is taken as a reference to the whole array so that sizeof gives 33, room for 32
// characters and the terminator; a plain pointer would lose that size. An empty text counts as
// unreadable, so an empty name never matches a row.
bool rowText(unsigned row, char (&buffer)[kNameMax + 1])
{
    unsigned length = 0;
    return (EffectType::m_expression.getTableText(buffer, length, sizeof(buffer), row, Expression::TEXT_LONG) &
            0x80000000u) == 0 &&
           length != 0;
}

}  // namespace

const char* const EffectType::pSelectedBar = ":/FX/FX_bar_selected";
// Built during static initialisation, so static initialisers in other source files must not count
// on it being ready.
const Expression::EffectTypeExpression EffectType::m_expression;

// The result points into the constant table: callers neither free it nor need to copy it. The
// search compares the type column, not the position.
const EffectConvertRow* getConvertTable(int type)
{
    if (type < 0 || type > 19) {
        return nullptr;
    }
    for (const EffectConvertRow& row : kRows) {
        if (row.type == type) {
            return &row;
        }
    }
    return nullptr;
}

QString EffectType::getEffectIconImage(int type, bool handled)
{
    const EffectConvertRow* row = getConvertTable(type);
    if (row == nullptr) {
        return QStringLiteral("");
    }
    return QString::fromLatin1(handled ? row->iconHandled : row->icon);
}

QString EffectType::getEffectName(int type)
{
    const EffectConvertRow* row = getConvertTable(type);
    return row != nullptr ? QString::fromLatin1(row->displayName) : QString();
}

QString EffectType::getEffectNameShort(int type)
{
    const EffectConvertRow* row = getConvertTable(type);
    return row != nullptr ? QString::fromLatin1(row->shortName) : QString();
}

QString EffectType::getEffectBackgroundImage(int type, bool on)
{
    const EffectConvertRow* row = getConvertTable(type);
    if (row == nullptr) {
        return QString();
    }
    // Type 17 switched on gives ":/FX/FX_bg_mbc_on".
    return QStringLiteral(":/FX/FX_bg_") + QLatin1String(row->family) + (on ? QLatin1String("_on") : QLatin1String("_off"));
}

QString EffectType::getInternalEffectName(int type)
{
    if (type < 0 || type > 19 || readableRows() == 0) {
        return QString();
    }
    char buffer[kNameMax + 1] = {};
    if (!rowText(static_cast<unsigned>(type), buffer)) {
        return QString();
    }
    return QString::fromLatin1(buffer);
}

// The matching row's index is the type itself: "stereodelay" matches row 8 and gives StereoDelay.
// If the table is unreadable, the loop does not run and NoType is returned.
EffectType::TypeEnum EffectType::getEffectType(const QString& name)
{
    const unsigned rows = readableRows();
    for (unsigned i = 0; i < rows; ++i) {
        char buffer[kNameMax + 1] = {};
        if (rowText(i, buffer) && name.compare(QLatin1String(buffer), Qt::CaseInsensitive) == 0) {
            return static_cast<TypeEnum>(i);
        }
    }
    return NoType;
}

unsigned int EffectType::generateEffectNameAddress(int kind, unsigned int number, QString& out)
{
    bool isInsert = false;
    unsigned slot = 0;
    // The slot is settled before out is touched, which keeps out unchanged on failure.
    if (effectSlot(kind, number, isInsert, slot) != 0) {
        return 0x80000000u;
    }
    // KindFx2 gives "/FX/FX:1/Param:0/PluginName:0" whatever the number; KindInsert with 3 gives
    // "/FX/InsFX:3/Param:0/PluginName:0".
    out = QStringLiteral("/FX/%1:%2/Param:0/PluginName:0").arg(isInsert ? "InsFX" : "FX").arg(slot);
    return 0;
}

unsigned int EffectType::effectSlot(int kind, unsigned int number, bool& isInsert, unsigned int& slot)
{
    switch (kind) {
    case KindFx1:
    case KindFx2:
        isInsert = false;
        // The two fixed kinds have the values 0 and 1, which are also their slot numbers.
        slot = static_cast<unsigned>(kind);
        return 0;
    case KindInsert:
        isInsert = true;
        slot = number;
        return 0;
    case KindSend:
        isInsert = false;
        slot = number;
        return 0;
    default:
        return 0x80000000u;
    }
}

// Two neighbouring channels share a slot: ids 6 and 7 both belong to slot 3. Negative ids are
// refused before the cast, which would turn them into large numbers. The insert flag is not
// compared, so insert 3 and send 3 accept the same ids.
bool EffectType::isSlotChannel(int kind, unsigned int number, int channelId)
{
    bool isInsert = false;
    unsigned slot = 0;
    return channelId >= 0 && effectSlot(kind, number, isInsert, slot) == 0 &&
           static_cast<unsigned>(channelId) / 2 == slot;
}

}  // namespace TAVRIN

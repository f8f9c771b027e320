// The effect types the console's effect engine runs: their internal names
// (what a slot's plug-in name parameter stores), display and short names,
// icons, editor families, and the plug-in name address of an effect slot.
#ifndef FXAPI_EFFECTTYPE_H
#define FXAPI_EFFECTTYPE_H

#include <QMetaType>
#include <QString>

namespace Expression {
class EffectTypeExpression;
}

namespace TAVRIN {

struct EffectConvertRow {
    int type;
    const char* displayName;
    const char* shortName;
    const char* icon;
    const char* iconHandled;
    const char* family;  // editor background :/FX/FX_bg_<family>_on or _off
};

// The row of a type, or null.
const EffectConvertRow* getConvertTable(int type);

class EffectType {
public:
    enum TypeEnum : int {
        ReverbHall = 0,
        ReverbRoom = 1,
        ReverbStage = 2,
        ReverbPlate = 3,
        EarlyRef = 4,
        GateReverb = 5,
        ReverseGate = 6,
        MonoDelay = 7,
        StereoDelay = 8,
        SingleDelay = 9,
        DelayLCR = 10,
        Echo = 11,
        PingPongDelay = 12,
        Chorus = 13,
        Flange = 14,
        Symphonic = 15,
        Phaser = 16,
        MultiBandComp = 17,
        DelayReverb = 18,
        DualPitch = 19,
        TypeNum = 20,
        NoType = 21
    };

    // Which slot an operation addresses, always together with a number.
    enum KindEnum : int {
        KindFx1 = 0,       // first send effect; the number is not used
        KindFx2 = 1,       // second send effect; the number is not used
        KindInsert = 2,    // insert effect n
        KindSend = 3,      // send effect n
        KindNone = 5
    };

    static constexpr int SelectedBarHeight = 18;
    static const char* const pSelectedBar;

    // The internal names, rows 0 to 19 in type order.
    static const Expression::EffectTypeExpression m_expression;

    static QString getEffectIconImage(int type, bool handled);
    static QString getEffectName(int type);
    static QString getEffectNameShort(int type);
    // :/FX/FX_bg_<family>_on (or _off while bypassed); empty for no row.
    static QString getEffectBackgroundImage(int type, bool on);
    static QString getInternalEffectName(int type);
    // Case-insensitive; NoType when no internal name matches.
    static TypeEnum getEffectType(const QString& name);
    // "/FX/FX:k/..." or "/FX/InsFX:n/Param:0/PluginName:0"; 0x80000000 and
    // out unchanged for a kind outside 0..3.
    static unsigned int generateEffectNameAddress(int kind, unsigned int number, QString& out);

    // The slot that (kind, number) addresses, the one the plug-in name
    // address above names: an insert slot for kind 2, else a send slot
    // (kinds 0 and 1 address FX:kind). 0x80000000 for a kind outside 0..3.
    static unsigned int effectSlot(int kind, unsigned int number, bool& isInsert, unsigned int& slot);
    // Whether a channel of this id stands for that slot: its id / 2 is the
    // slot's number. Callers that were handed both refuse a disagreement.
    static bool isSlotChannel(int kind, unsigned int number, int channelId);
};

}  // namespace TAVRIN

Q_DECLARE_METATYPE(TAVRIN::EffectType::TypeEnum)
Q_DECLARE_METATYPE(TAVRIN::EffectType::KindEnum)

#endif  // FXAPI_EFFECTTYPE_H

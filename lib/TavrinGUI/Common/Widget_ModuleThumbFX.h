// One effect as seen from a channel. For the sends to the two effect racks
// it shows the send level, a bar of the level that reaches the effect
// (send, channel fader and assigned DCA faders together), a marker at the
// send level and a dot for a pre-fader send; for an insert effect or the
// effect of a numbered rack the mix balance as text and as a dry/wet bar.
// Until the effect model is built the thumbnail reads the loaded effect's
// plug-in name from the tree and shows that name in place of the short one.
#ifndef TAVRINGUI_COMMON_WIDGET_MODULETHUMBFX_H
#define TAVRINGUI_COMMON_WIDGET_MODULETHUMBFX_H

#include <QString>

#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace TAVRIN {

class Widget_ModuleThumbFX : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    // The effect kinds: the sends to rack 1 and 2, an insert effect, the
    // effect of a numbered rack.
    enum KindEnum : unsigned int { KIND_FX1 = 0, KIND_FX2 = 1, KIND_INS_FX = 2, KIND_FX = 3 };
    enum ModelNoEnum : unsigned int {
        MODEL_EFFECT_NAME = 2,
        MODEL_RETURN_COLOR = 3,
        MODEL_BYPASS = 4,
        MODEL_MIX_BALANCE = 5,
        MODEL_SEND_PRE = 6,
        MODEL_SEND_ON = 7,
        MODEL_SEND_LEVEL = 8,
        MODEL_CH_ON = 9,
        MODEL_CH_LEVEL = 10,
        MODEL_DCA_ASSIGN = 11,  // + 2k for DCA k
        MODEL_DCA_LEVEL = 12,   // + 2k for DCA k
        MODEL_LAST = 26
    };
    // Effect types the thumbnail tells apart by name.
    // The effect types the thumbnail draws apart (the effect model's numbers).
    enum : unsigned int { EFFECT_SINGLE_DELAY = 9, EFFECT_DELAY_REVERB = 18, EFFECT_UNKNOWN = 21 };
    static constexpr int kBarWidth = 62;

    Widget_ModuleThumbFX(QWidget* parent, KindEnum kind, const QString& name, unsigned int fxId, THUMBNAIL_TYPE type);

    unsigned int fxId() const { return additionalTag(); }
    unsigned int setFxId(unsigned int fxId) { return setAdditionalTag(fxId); }
    KindEnum kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    bool isSendMode() const { return m_sendMode; }

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    bool canFocus() const override;
    unsigned int paintBody(QPainter& painter) const override;

    // The plug-in name address of an effect; empty for an unknown kind.
    static QString effectNameAddress(unsigned int kind, unsigned int number);
    unsigned int effectType() const;
    QString effectName() const;
    bool isBypassed() const;
    // Pixels of the bar of the level that reaches the effect, 0 .. 62.
    unsigned int actualSendLevelPOS() const;
    QString actualSendLevelImage() const;
    QString dryWetImage() const;
    bool currentIsNominalPosition() const;
    // Binds the effect's slots; setChInfo does it for a channel's
    // thumbnail, a thumbnail of a rack without channel calls it itself.
    unsigned int registParameter();

private:
    int level(unsigned int slot) const;
    unsigned int levelPOS(unsigned int slot, unsigned int resolution) const;

    UIWidgets::ParameterAccessor m_accessor;
    KindEnum m_kind;
    QString m_name;
    bool m_sendMode;
    // What "#SEL_TOFX" and "#SEL_FX" stand for, spelled for the effect
    // number m_SpelledFor: every binding of the thumbnail asks.
    mutable unsigned int m_SpelledFor = ~0u;
    mutable QString m_ToFxText;
    mutable QString m_FxText;
};

}  // namespace TAVRIN

#endif

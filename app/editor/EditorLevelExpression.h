// The level text of the editor's strip value boxes: the fader law of the
// level expression with its own text. The bottom of the fader reads
// "-140.0" rather than minus infinity, so that the box can be typed over,
// and typed levels below -138.0 dB go to the bottom.
#ifndef APP_EDITOR_EDITORLEVELEXPRESSION_H
#define APP_EDITOR_EDITORLEVELEXPRESSION_H

#include "Expression/LevelExpression.h"

namespace Expression {

class EditorLevelExpression : public LevelExpression {
public:
    // The level shown for the parameter's minimum, in hundredths of a dB.
    static const int kBottomLevel = -14000;
    // Typed levels below this many hundredths of a dB become the minimum.
    static constexpr double kBottomThreshold = -13800.0;

    // The one instance the strips share.
    static EditorLevelExpression& shared();

    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value, const PrmAttribute& attr,
                    unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength, const PrmAttribute& attr) const override;
};

} // namespace Expression

#endif

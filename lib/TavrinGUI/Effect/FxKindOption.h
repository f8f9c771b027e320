// The "_FxKind" open option of the effect views: an integer 0 to 3.
#ifndef TAVRINGUI_EFFECT_FXKINDOPTION_H
#define TAVRINGUI_EFFECT_FXKINDOPTION_H

#include <QMap>
#include <QString>
#include <QVariant>

#include "FxAPI/EffectType.h"

namespace TAVRIN {

// False, leaving out as it was, for a missing key or a kind outside 0 to 3.
inline bool fxKindOption(const QMap<QString, QVariant>& options, EffectType::KindEnum& out)
{
    bool ok = false;
    const int kind = options.value(QStringLiteral("_FxKind")).toInt(&ok);
    if (!ok || kind < EffectType::KindFx1 || kind > EffectType::KindSend) {
        return false;
    }
    out = EffectType::KindEnum(kind);
    return true;
}

}  // namespace TAVRIN

#endif

// The text of a text parameter's value, read while the value still lives,
// and the name bound to a parameter slot.
#ifndef TAVRINGUI_COMMON_MODELTEXT_H
#define TAVRINGUI_COMMON_MODELTEXT_H

#include <QString>

#include "ModelFramework/IModelData.h"
#include "UI/GUIWidget/PAWidget.h"

namespace TAVRIN {

// Empty for no data or a value that is not text.
inline QString modelText(const ModelFramework::IModelData* data)
{
    if (data == nullptr) {
        return QString();
    }
    const JVariant value = data->value(false, nullptr, nullptr);
    bool isText = false;
    const char* text = value.toString(&isText);
    return isText && text != nullptr ? QString::fromUtf8(text) : QString();
}

// The address a slot is bound to; empty for a slot never bound (asking the
// widget itself for that is a fault).
inline QString boundParameterName(const UIWidgets::PAWidget& widget, unsigned int slot)
{
    return widget.bindingCount() > slot ? widget.parameterName(slot) : QString();
}

}  // namespace TAVRIN

#endif

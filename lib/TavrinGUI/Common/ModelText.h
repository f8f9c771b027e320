// The text of a text parameter's value, read while the value still lives.
#ifndef TAVRINGUI_COMMON_MODELTEXT_H
#define TAVRINGUI_COMMON_MODELTEXT_H

#include <QString>

#include "ModelFramework/IModelData.h"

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

}  // namespace TAVRIN

#endif

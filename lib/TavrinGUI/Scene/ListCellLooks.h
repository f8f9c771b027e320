// What the scene and library list cells share: the lock image, the title and
// time-stamp labels and the text of a cached value.
#ifndef TAVRINGUI_SCENE_LISTCELLLOOKS_H
#define TAVRINGUI_SCENE_LISTCELLLOOKS_H

#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Scene/ServicePageLooks.h"
#include "jlib/JVariant.h"
#include "UI/GUIWidget/PAWidgetData.h"

namespace TAVRIN {

using servicepage::textOf;

namespace {

const char* const kLock = ":/Service/Scene/scn_lock";
const UIWidgets::PALabelData kTitle = looks::label(false, 12, "#808080", looks::ALIGN_LEFT, "");
const UIWidgets::PALabelData kTimestamp = looks::label(false, 2, "white", looks::ALIGN_CENTRE, nullptr);

inline JVariant empty()
{
    return JVariant("", 1);
}

}  // namespace
}  // namespace TAVRIN

#endif

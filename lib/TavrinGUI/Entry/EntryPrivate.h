// Result bits, layout flags, entry limits and widget looks that the keyboards
// and line edits share; each source of this folder used to keep its own copy.
#ifndef TAVRINGUI_ENTRY_ENTRYPRIVATE_H
#define TAVRINGUI_ENTRY_ENTRYPRIVATE_H

#include <cstdint>

#include <QString>

#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/PAWidgetData.h"
#include "jlib/JVariant.h"

namespace TAVRIN {
namespace {

const unsigned int kFail = 0x80000000u;
const uint32_t C = TavrinWidgetFactory::ROW_CLICKABLE | TavrinWidgetFactory::ROW_OPAQUE;
const int kClearWidth = 28;
const QString kTitlePattern = QStringLiteral("^.{0,16}$");
const QString kCommentPattern = QStringLiteral("^.{0,32}$");

const UIWidgets::PAImageStateData kPlain{JVariant(0u), 0, nullptr};
const UIWidgets::PAImageStateData kUserIcon{JVariant(0u), 2, ":/Setting/UserAccount/icon_username"};
const UIWidgets::PAImageStateData kPasswordIcon{JVariant(0u), 2, ":/Setting/UserAccount/icon_password"};
// 16 px rather than 18: "Comment" in 18 px runs under its entry field.
const UIWidgets::PALabelData kTitleLabel{false, 10, "#BEBEBE", 0x81, "Title", JVariant(0u), 0, nullptr};
const UIWidgets::PALabelData kCommentLabel{false, 10, "#BEBEBE", 0x81, "Comment", JVariant(0u), 0, nullptr};

}  // namespace
}  // namespace TAVRIN

#endif

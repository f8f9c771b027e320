// Result bits, row flags and looks that the confirmations of this folder
// share.
#ifndef TAVRINGUI_CONFIRMATION_CONFIRMATIONPRIVATE_H
#define TAVRINGUI_CONFIRMATION_CONFIRMATIONPRIVATE_H

#include <cstdint>

#include <QMap>
#include <QVariant>

#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"

namespace TAVRIN {
namespace {

// Row flags of the confirmations' buttons.
const uint32_t kClickableOpaque = TavrinWidgetFactory::ROW_CLICKABLE | TavrinWidgetFactory::ROW_OPAQUE;

inline bool failed(unsigned int result)
{
    return (result & kFail) != 0;
}

// A missing "_Handle" reads as an invalid handle.
inline MMSFUNC::ListItemHandle handleOf(const QMap<QString, QVariant>& options)
{
    return options.value(QStringLiteral("_Handle")).value<MMSFUNC::ListItemHandle>();
}

}  // namespace
}  // namespace TAVRIN

#endif

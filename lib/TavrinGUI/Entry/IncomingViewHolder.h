// The holder of an entry pop-up: it refuses an opening whose required
// options are missing before the GUI system touches the layer, so a refused
// pop-up neither shows nor names itself the layer's current view.
#ifndef TAVRINGUI_ENTRY_INCOMINGVIEWHOLDER_H
#define TAVRINGUI_ENTRY_INCOMINGVIEWHOLDER_H

#include <new>

#include "UI/GUISystem/ViewHolder.h"

namespace TAVRIN {

template <class T>
class IncomingViewHolder : public UIWidgets::DefaultViewHolder<T> {
public:
    IncomingViewHolder(QObject* parent, const char* layerName, const char* viewName, bool keepInstance)
        : UIWidgets::DefaultViewHolder<T>(parent, layerName, viewName, keepInstance)
    {
    }
    bool canOpen(const QMap<QString, QVariant>& options) const override { return T::hasRequiredOptions(options); }
};

// A maker for the GUI root's view table.
template <class T>
UIWidgets::ViewHolder* incomingHolder(QObject* parent, const char* layer, const char* view, bool keep)
{
    return new (std::nothrow) IncomingViewHolder<T>(parent, layer, view, keep);
}

}  // namespace TAVRIN

#endif

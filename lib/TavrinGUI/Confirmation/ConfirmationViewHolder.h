// The holder of a confirmation: it refuses an opening whose options the
// confirmation cannot serve before the GUI system touches the layer, so a
// refused confirmation neither shows nor names itself the layer's current
// view.
#ifndef TAVRINGUI_CONFIRMATION_CONFIRMATIONVIEWHOLDER_H
#define TAVRINGUI_CONFIRMATION_CONFIRMATIONVIEWHOLDER_H

#include <new>

#include "UI/GUISystem/ViewHolder.h"

namespace TAVRIN {

template <class T>
class ConfirmationViewHolder : public UIWidgets::DefaultViewHolder<T> {
public:
    ConfirmationViewHolder(QObject* parent, const char* layerName, const char* viewName, bool keepInstance)
        : UIWidgets::DefaultViewHolder<T>(parent, layerName, viewName, keepInstance)
    {
    }
    bool canOpen(const QMap<QString, QVariant>& options) const override { return T::acceptsOptions(options); }
};

// A maker for the GUI root's view table.
template <class T>
UIWidgets::ViewHolder* confirmationHolder(QObject* parent, const char* layer, const char* view, bool keep)
{
    return new (std::nothrow) ConfirmationViewHolder<T>(parent, layer, view, keep);
}

}  // namespace TAVRIN

#endif

// The holder of a help view: the view decides whether it may be closed,
// and nothing closes the layer while the holder has no view.
#ifndef TAVRINGUI_CONFIRMATION_HELPVIEWHOLDER_H
#define TAVRINGUI_CONFIRMATION_HELPVIEWHOLDER_H

#include "UI/GUISystem/ViewHolder.h"

namespace TAVRIN {

template <class V>
class HelpViewHolder : public UIWidgets::DefaultViewHolder<V> {
public:
    using UIWidgets::DefaultViewHolder<V>::DefaultViewHolder;
    bool canClose() const override
    {
        const V* shown = qobject_cast<const V*>(this->view());
        return shown != nullptr && shown->canClose();
    }
};

}  // namespace TAVRIN

#endif

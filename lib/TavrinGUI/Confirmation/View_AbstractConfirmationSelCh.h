// A confirmation about one channel: it must not outlive what it asks
// about, so it closes by itself, without doing anything, when the selected
// channel changes, a scene is recalled, the show is replaced or a page
// opens or closes below it.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_ABSTRACTCONFIRMATIONSELCH_H
#define TAVRINGUI_CONFIRMATION_VIEW_ABSTRACTCONFIRMATIONSELCH_H

#include "TavrinGUI/Confirmation/View_AbstractConfirmation.h"

namespace TAVRIN {

class View_AbstractConfirmationSelCh : public View_AbstractConfirmation {
    Q_OBJECT
public:
    View_AbstractConfirmationSelCh(UIWidgets::ViewInfo& info, QWidget* parent);

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;

protected:
    // Withdraws the question and posts the close of whatever is current on
    // this view's layer.
    unsigned int closeLayerPosted();
};

}  // namespace TAVRIN

#endif

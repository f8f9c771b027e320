// Stands in for the main-layer page base of the channel views until that
// base exists: the selected channel kept in step with the console-wide
// parameter (index 0), a channel handed over in the opening options, and
// the tidying of an opening from a bookmark.
#ifndef TAVRINGUI_MAIN_VIEW_ABSTRACTMAINSTANDIN_H
#define TAVRINGUI_MAIN_VIEW_ABSTRACTMAINSTANDIN_H

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/TavrinView.h"

namespace TAVRIN {

class View_AbstractMainStandIn : public TavrinView {
    Q_OBJECT
public:
    View_AbstractMainStandIn(UIWidgets::ViewInfo& info, QWidget* parent);

    const TavrinChInfo& ChInfo() const { return m_SelectedChannel; }
    unsigned int updateSelChInfo();

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;

private:
    TavrinChInfo m_SelectedChannel;
};

}  // namespace TAVRIN

#endif

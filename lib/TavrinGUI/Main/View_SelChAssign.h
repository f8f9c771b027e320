// The assign page of an input-side channel: recall safe and mute safe, its
// DCA and mute group memberships, and its stereo and SUB bus assignment
// with the level to the SUB bus.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHASSIGN_H
#define TAVRINGUI_MAIN_VIEW_SELCHASSIGN_H

#include "TavrinGUI/Main/View_AbstractSelCh.h"

class QPaintEvent;

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class View_SelChAssign : public View_AbstractSelCh {
    Q_OBJECT
public:
    View_SelChAssign(UIWidgets::ViewInfo& info, QWidget* parent);

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;

    unsigned int ConstructWidget();
    unsigned int makeMuteGroupButtonPlate(unsigned int index);
    unsigned int ShowOrHideWidgetsOfAll();
    unsigned int refreshChNamePlate();
    unsigned int refreshMuteGroup();
    unsigned int setupDisplayWidgetInputCh(UIWidgets::PAWidget* widget);
    unsigned int setupDisplayWidgetStInCh(UIWidgets::PAWidget* widget);
    unsigned int setupDisplayWidgetFxRtnCh(UIWidgets::PAWidget* widget);

    // The recall-safe and mute-safe texts for a channel; false for a kind
    // without them.
    static bool safeAddresses(const TavrinChInfo& channel, QString& recallSafe, QString& muteSafe);

public slots:
    void releasedJumpButton(UIWidgets::PAButton* button);
    void paintRecallMuteSafeButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintRecallSafeButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace TAVRIN

#endif

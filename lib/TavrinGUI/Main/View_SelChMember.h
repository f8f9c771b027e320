// The member page of a DCA: one button per input-side channel that makes
// the channel a member of the selected DCA or takes it out, the DCA's
// recall safe, and "Clear All" in the context menu.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHMEMBER_H
#define TAVRINGUI_MAIN_VIEW_SELCHMEMBER_H

#include <QPointer>
#include <QRect>

#include "TavrinGUI/Main/View_AbstractSelCh.h"

class QPaintEvent;

namespace UIWidgets {
class PABase;
class PAButton;
}

namespace TAVRIN {

class TavrinWidgetFactory;

class View_SelChMember : public View_AbstractSelCh {
    Q_OBJECT
public:
    View_SelChMember(UIWidgets::ViewInfo& info, QWidget* parent);

    bool evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const override;
    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    bool hasContextMenu() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;

    unsigned int constructWidget(TavrinWidgetFactory& factory);
    // The channel of button j in the model's channel order; invalid beyond it.
    static TavrinChInfo getChInfo(int j);
    static QRect getChannelButtonGeometry(int j);
    QString getChannelButtonParameterName(unsigned int tag) const;
    unsigned int changeSelCh();
    unsigned int updateMenuStatus();
    unsigned int setAllChValue(const UIWidgets::PAWidget& container, unsigned char value);
    UIWidgets::PABase* container() const;

public slots:
    void menuClearAll();
    void releasedSettinRecallSafeButton(UIWidgets::PAButton* button);
    void paintRecallMuteSafeButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintRecallSafeButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<UIWidgets::PABase> m_container;
};

}  // namespace TAVRIN

#endif

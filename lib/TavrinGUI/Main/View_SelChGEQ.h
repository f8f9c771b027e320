// The graphic EQ page of the selected AUX or STEREO bus: the GEQ widget
// for the channel, its context menu (copy, paste, compare, default), its
// bookmark, the analyser offset, opening where the selected-channel module
// was, and GEQ on fader switched off when the page is left or covered.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHGEQ_H
#define TAVRINGUI_MAIN_VIEW_SELCHGEQ_H

#include <QStringList>

#include "TavrinGUI/Common/Widget_GEQ.h"
#include "TavrinGUI/Main/View_AbstractSelCh.h"

namespace UIWidgets {
class HUIButtonEvent;
}

namespace TAVRIN {

class View_SelChGEQ : public View_AbstractSelCh, public Widget_GEQ::ICallBack {
    Q_OBJECT
public:
    enum : unsigned { PRM_TARGET_BUS = 1, PRM_USER = 2, PRM_RTA_OFFSET = 3 };
    static const char* const kCoveringLayers[6];

    View_SelChGEQ(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SelChGEQ() override;

    Widget_GEQ& geq() { return m_GEQ; }
    bool isOpened() const { return m_Opened; }
    const QStringList& coveringViews() const { return m_Covering; }
    int delayTimer() const { return m_DelayTimer; }

    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    bool hasContextMenu() const override { return true; }
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int getBookmarkOptions(QMap<QString, QVariant>& options) const override;
    unsigned getRTAOffset() override;
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;

    unsigned int reConstructWidgets();
    unsigned int updateMenuStatus();
    unsigned int startDelayTimer();
    unsigned int stopDelayTimer();

public slots:
    void requestViewOpen(QString viewName);
    void menuCopy();
    void menuPaste();
    void menuDefault();
    void menuCompare();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    Widget_GEQ m_GEQ;
    bool m_Opened;
    unsigned m_TargetBus;
    int m_DelayTimer;
    QStringList m_Covering;
};

}  // namespace TAVRIN

#endif

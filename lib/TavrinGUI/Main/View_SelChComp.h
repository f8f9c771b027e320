// The compressor page of the selected channel: on key, transfer curve,
// threshold, ratio, attack, release and output-gain sliders, the knee
// choice, meters with the threshold mark, and the one-knob mode whose depth
// slider replaces the detailed controls while it is on.
#ifndef TAVRINGUI_MAIN_VIEW_SELCHCOMP_H
#define TAVRINGUI_MAIN_VIEW_SELCHCOMP_H

#include <QPointer>

#include "TavrinGUI/Common/UtilCompType.h"
#include "TavrinGUI/Main/View_SelChDynamics.h"

namespace UIWidgets {
class PAButton;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_CompCurve;

class View_SelChComp : public View_SelChDynamics {
    Q_OBJECT
public:
    enum : unsigned int { SLOT_ONE_KNOB = 3, SLOT_RELATION = 4, SLOT_THRESHOLD = 5, SLOT_USER = 6 };
    enum : unsigned int {
        TAG_MARK = 4,
        TAG_THRESHOLD = 5,
        TAG_THRESHOLD_VALUE = 6,
        TAG_BLOCK = 13,
        TAG_DEPTH = 14,
        TAG_DEPTH_VALUE = 15,
        TAG_ONE_KNOB = 16,
        TAG_RATIO = 18,
        TAG_GAIN = 24
    };

    View_SelChComp(UIWidgets::ViewInfo& info, QWidget* parent);

    unsigned modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data) override;
    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;
    unsigned int getBookmarkTitle(QString& title) const override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

    unsigned int changeSelCh();
    unsigned int showHideAllWidget(bool show);
    unsigned int showHideWidgetByCompType(E_COMP_TYPE type);
    unsigned int setThresholdAddress();
    unsigned int updateOneKnobMode();
    bool isOneKnobOn() const;
    // The base class calls this when the relation slot changes and places the threshold mark
    // straight afterwards, against the mono or the left stereo meter as last recorded by
    // showMeters(). An override therefore has to settle the meter layout before it returns.
    unsigned int setMeter() override;
    bool isAUXStereo() const;
    unsigned int updateCompCurve();
    unsigned int setLastFocusWidget();
    unsigned int updateFocusTarget();

    Widget_CompCurve* curve() const { return m_curve; }
    UIWidgets::PAWidget* lastFocusWidget() const { return m_lastFocus; }

public slots:
    // The answer goes back through the bool reference, here and in confirmStateChangeEvent(). That
    // needs a direct connection, because a queued call cannot carry a non-const reference back to
    // the sender.
    void paintBase(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void confirmStateChangeEvent(UIWidgets::PAButton* button, bool& proceed);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Runs after a successful compare as well as after a successful paste, since the base class
    // ends both with this hook. A failed or refused operation does not reach it.
    void afterPaste() override { (void)changeSelCh(); }

private:
    UIWidgets::PAWidget* child(unsigned int tag) const;

    Widget_CompCurve* m_curve;
    E_COMP_TYPE m_compType;
    // QPointer turns null when the widget is destroyed, so lastFocusWidget() can return null and
    // callers have to check. m_curve is a plain pointer and gets no such reset.
    QPointer<UIWidgets::PAWidget> m_block;
    QPointer<UIWidgets::PAWidget> m_lastFocus;
};

}  // namespace TAVRIN

#endif

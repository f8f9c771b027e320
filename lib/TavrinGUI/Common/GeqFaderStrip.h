// The graphic EQ's band strip with its overview, shared by the GEQ page's
// widget and the selected-channel GEQ module: the two differ only in their
// geometry and images (Look) and in which of their bindings hold what
// (Slots). It keeps the 31 band faders and gain labels, the highlight of the
// shown bands in the overview and the scrolling both ways, the response
// curve with its band points, the fader pages of GEQ on fader, band focus,
// and the panel's knob and Shift key on the focused band.
#ifndef TAVRINGUI_COMMON_GEQFADERSTRIP_H
#define TAVRINGUI_COMMON_GEQFADERSTRIP_H

#include <QMap>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>

#include "TavrinGUI/Common/EqCoef.h"
#include "TavrinGUI/Common/EqGraphData.h"
#include "TavrinGUI/Common/GeqOverviewRules.h"

class QMouseEvent;
class QPaintEvent;
class QPainter;
class QPixmap;
class QPolygonF;
class QTimer;

namespace ModelFramework {
class IModelData;
}

namespace UIWidgets {
class HUIButtonEvent;
class HUIEncoderEvent;
class PALabel;
class PAScrollArea;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

class TavrinChInfo;
class TavrinMMSLinkControl;
class Widget_Slider;

class GeqFaderStrip : public QObject {
    Q_OBJECT
public:
    struct GainWidgetsInfo {
        Widget_Slider* fader = nullptr;
        UIWidgets::PALabel* label = nullptr;
    };
    struct Look {
        const GeqOverviewRules::Strip* strip;
        unsigned curvePoints;
        float curveX;      // curve point j at x = j + curveX
        float shapeStart;  // the closed shape's first and last x: start, n + shapeEnd
        float shapeEnd;
        // The ends' y: the height's whole half, or its exact half, the
        // curve's own 0 dB line (a flat shape is then one line).
        bool endsAtWholeHalf;
        float bandX;       // band point i at x = i * n / 30 + bandX
        float lineWidth;
        QRectF point;      // a band point around (x, y), and the selected one
        QRectF selectedPoint;
        float selectedPen;
        int knobFont;
        QPoint overlayHalf;
        const char* graph;
        const char* highlight;
        const char* bar[2][2];  // [focused][GEQ on]
        const char* background[2];
        const char* knob[2];
        const char* knobFocus;
        const char* knobFocusBand;  // knob assign 1
        const char* knobFocusGain;
        // The analyser's bars at full height, laid under the curve on the
        // console; none where the strip draws no analyser.
        const char* rta;
    };
    static const Look kPageLook;
    static const Look kModuleLook;
    // The host's bindings by meaning.
    struct Slots {
        unsigned on;
        unsigned onFader;
        unsigned target;
        unsigned startBand;
        unsigned knobAssign;
        unsigned bandSelect;
    };

    GeqFaderStrip(UIWidgets::PAWidget& host, const Look& look, const Slots& bindings,
                  const GeqOverviewRules::FaderRangeTable& table, bool editor);
    ~GeqFaderStrip() override;

    // Finds the children by name and wires them; false when the scroll
    // area, the overview or the fader base is missing.
    bool attach();
    const QMap<unsigned, GainWidgetsInfo>& gainWidgets() const { return m_Gains; }
    Widget_Slider* fader(unsigned band) const;
    UIWidgets::PAScrollArea* scroll() const { return m_Scroll; }
    UIWidgets::PAWidget* overview() const { return m_Overview; }
    const QRect& highlightRect() const { return m_Highlight; }
    bool isDragging() const { return m_Dragging; }
    bool isDirty() const { return m_Dirty; }
    unsigned faderPage() const { return m_Page; }
    unsigned pushState() const { return m_PushState; }
    void resetPushState() { m_PushState = 0; }
    Widget_Slider* shiftSlider() const { return m_ShiftSlider; }
    unsigned knobAssign() const { return m_KnobAssign; }
    void setKnobAssign(unsigned value) { m_KnobAssign = value; }
    const T_EQ_GRAPH_DATA<31, double>& graphData() const { return m_GraphData; }
    const GeqOverviewRules::FaderRangeTable& table() const { return m_Table; }
    // The band the points mark as selected (-1 none); the page's focused
    // fader unless the host says otherwise.
    void setSelectedBand(std::function<int()> selected) { m_SelectedBand = std::move(selected); }
    // The channel whose band gains the points read.
    void setChannelPath(const QString& path) { m_ChannelPath = path; }
    // The level offset added to the analyser's values (0 without one).
    void setRtaOffset(std::function<unsigned()> offset) { m_RtaOffset = std::move(offset); }
    // The analyser's bars show on the console where the Look has them.
    bool isRtaShown() const;

    unsigned getFaderDisplayRange(unsigned& first, unsigned& last, bool floorFirst) const;
    unsigned getFaderDisplayRangeRaw(double& first, double& last) const;
    unsigned setFreqLabel(unsigned first, unsigned last);
    unsigned moveHighlightRect(int x);
    unsigned updateFaderScroll();
    unsigned refreshGraphCache();
    unsigned drawGraph(QPainter& painter);
    unsigned updateAvailableBands(const TavrinChInfo& channel, const TavrinMMSLinkControl& links);
    unsigned updateFaders();
    unsigned updateFaderSlider(Widget_Slider& slider, bool geqOn);
    Widget_Slider* focusedSlider() const;
    unsigned focusBand(unsigned band, bool keepPage, bool animated);
    unsigned adjustFocusedSliderScope(bool keepPage, bool animated);
    unsigned followGainChange(const ModelFramework::IModelData& data, int shownBus, bool animated);
    unsigned changeFaderPage();
    unsigned refreshStartBand();
    unsigned setFaderPage(unsigned page);
    unsigned toggleGEQKnobAssign();
    bool isShiftLedLit() const;
    bool shiftPress(const UIWidgets::HUIButtonEvent& event);
    bool shiftRelease(const UIWidgets::HUIButtonEvent& event);

signals:
    void scrolled();
    void focusChanged(bool focusIn);

public slots:
    void faderScrolled();
    void paintGraphOverview(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed);
    void mouseGraphOverview(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& consumed);
    void paintFaderRange(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed);
    void faderFocuced(TAVRIN::Widget_Slider& slider, bool focusIn);
    void paintSliderKnobEvent(TAVRIN::Widget_Slider& slider, QPainter& painter, QRect knobRect);
    void encoderEventSlider(UIWidgets::PAWidget& widget, UIWidgets::HUIEncoderEvent& event, bool& consumed);
    void panelButtonEventSlider(UIWidgets::PAWidget& widget, UIWidgets::HUIButtonEvent& event, bool& consumed);
    void panelShiftHolded();

private:
    void makePolygon(QPolygonF& polygon, unsigned count, const double* values, float height) const;
    unsigned drawFreqPoint(QPainter& painter, unsigned count, float height);
    unsigned drawGraphBackgroundRTA(QPainter& painter);
    bool readGain(unsigned band, int& gain) const;
    unsigned scrollTo(int offset, bool animated);

    UIWidgets::PAWidget& m_Host;
    const Look& m_Look;
    const Slots m_Slots;
    const GeqOverviewRules::FaderRangeTable& m_Table;
    const bool m_Editor;
    QMap<unsigned, GainWidgetsInfo> m_Gains;
    UIWidgets::PAScrollArea* m_Scroll;
    UIWidgets::PAWidget* m_Overview;
    UIWidgets::PAWidget* m_OverviewBase;
    UIWidgets::PAWidget* m_FaderBase;
    UIWidgets::PAWidget* m_RangeBar;
    QRect m_Highlight;
    bool m_Dragging;
    // The touch under way began on the highlight: its press is recorded.
    bool m_PressedInHighlight;
    QPoint m_PressPos;
    QPoint m_PressRectPos;
    double m_DisplayLow;
    double m_DisplayHigh;
    std::unique_ptr<QPixmap> m_Cache;
    bool m_Dirty;
    std::unique_ptr<calc_GEQ> m_Calc;
    T_EQ_GRAPH_DATA<31, double> m_GraphData;
    unsigned m_Page;
    unsigned m_PushState;
    QTimer* m_ShiftTimer;
    Widget_Slider* m_ShiftSlider;
    unsigned m_KnobAssign;
    std::function<int()> m_SelectedBand;
    std::function<unsigned()> m_RtaOffset;
    QString m_ChannelPath;
};

}  // namespace TAVRIN

#endif

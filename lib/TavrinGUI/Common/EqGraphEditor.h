// The response graph with its six draggable band handles, shared by the EQ
// module of the selected-channel page and the EQ page: the two differ only
// in their geometry and images (Look). The host is the widget holding the
// EQ's bindings (slots 1 to 29 alike on both, the remembered band and the
// analyser offset where its Look says); it forwards its parameter changes.
#ifndef TAVRINGUI_COMMON_EQGRAPHEDITOR_H
#define TAVRINGUI_COMMON_EQGRAPHEDITOR_H

#include <QList>
#include <QObject>
#include <QPen>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "TavrinGUI/Common/EqCoef.h"
#include "TavrinGUI/Common/EqEditRules.h"
#include "TavrinGUI/Common/EqGraphData.h"

class QFocusEvent;
class QMouseEvent;
class QPaintEvent;
class QPainter;
class QPixmap;
class QPolygonF;
class QRegion;
class QTouchEvent;
class QTimeLine;
class QTimer;
class JVariant;

namespace UIWidgets {
class HUIButtonEvent;
class HUIEncoderEvent;
class PAButton;
class PAWidget;
}  // namespace UIWidgets

namespace TAVRIN {

struct EqSlots;

class EqGraphEditor : public QObject {
    Q_OBJECT
public:
    // Slots both hosts bind alike.
    enum : unsigned {
        PRM_ON = 1,
        PRM_HPF_ON = 2,
        PRM_LPF_ON = 5,
        PRM_ONE_KNOB_ON = 8,
        PRM_ONE_KNOB_MODE = 9,
        PRM_BAND_L_HPF_ON = 15,
        PRM_BAND_H_LPF_ON = 28,
        PRM_KNOB_ASSIGN = 29
    };
    static const EqSlots kSlots;

    struct Look {
        QRect curve;       // frequency over the width, +-20 dB over the height
        QRect clip;        // of every curve
        QRect foot;        // a press here without a handle switches the background
        QPoint backgroundAt;
        const char* background;
        const char* piano;
        const char* fills[2][2];  // [EQ on][one-knob on]
        int gradientEnd;
        unsigned rememberSlot;
        float curveEndHz;
        // The analyser's bars, cut from an image of them at full height that
        // sits at the graph's bottom; without an image there is no analyser.
        struct Analyser {
            const char* image;
            int firstX;  // in the image
            int pitch;
            int barWidth;
            unsigned barHeight;  // of the loudest level
            unsigned offsetSlot;
            // The editor's own repaint timer while the host is open; 0 where
            // the host's meter ticks drive updateAnalyser.
            int timerMs;
        } analyser;
    };
    static const Look kModuleLook;
    static const Look kPageLook;

    EqGraphEditor(UIWidgets::PAWidget& host, UIWidgets::PAWidget& graph, const Look& look,
                  std::function<int()> category);
    ~EqGraphEditor() override;

    const QList<UIWidgets::PAButton*>& handles() const { return m_Handles; }
    UIWidgets::PAButton* handle(unsigned tag) const;
    UIWidgets::PAButton* selectedHandle() const { return m_Selected; }
    UIWidgets::PAButton* draggedHandle() const { return m_Dragged; }
    bool isDirty() const { return m_Dirty; }
    int backgroundMode() const { return m_BackgroundMode; }
    const T_EQ_GRAPH_DATA<4, double>& bandCurves() const { return m_Bands; }
    const T_EQ_GRAPH_DATA<2, double>& filterCurves() const { return m_Filters; }

    // After a channel change: visibility, travel widths, positions, curves.
    unsigned refreshContents(std::function<void(const char* name, bool shown)> show);
    unsigned modelValueChanged(unsigned slot);
    unsigned setDirty();
    unsigned refreshGraphCache();
    // Marks the curves for drawing at the graph's next paint (or the cache
    // timer's turn), whichever comes first.
    unsigned invalidateGraph();
    unsigned drawGraph(QPainter& painter);
    unsigned updateHandlePosition(UIWidgets::PAButton& handle);
    unsigned updateHandlePositionAll();
    unsigned setHandlePosition(UIWidgets::PAButton& handle, const QPoint& centre);
    UIWidgets::PAButton* findNearbyHandle(const QPoint& point, bool enabledOnly) const;
    unsigned makeResolution(unsigned slot) const;
    unsigned toggleBackgroundMode();
    // The analyser's bars show in background mode 1, never in the editor.
    bool isAnalyserShown() const;
    // A tick of the host view's meter timer or of the analyser's own:
    // repaints the bars that moved while the analyser shows.
    unsigned updateAnalyser();
    // The host opened or closed: where the Look gives the analyser a timer
    // of its own, it runs while the host is open and the analyser shows.
    unsigned setOpen(bool open);
    int analyserTimerId() const { return m_AnalyserTimer; }

    // Selection, readouts and the knob assignment.
    unsigned setSelectedHandle(UIWidgets::PAButton* handle);
    unsigned restoreRememberedBand();
    EqEditRules::BandKind selectedKind() const;
    bool isReadoutShown(EqEditRules::Readout readout) const;
    unsigned updateKnobAssign();
    unsigned toggleKnobAssign();
    unsigned updateOneKnobMode();
    bool isOneKnobOn() const;
    // The three readout titles for the selected band: "F\n<value>" ...
    QString readoutTitle(EqEditRules::Readout readout) const;

    static void makePolygon(QPolygonF& polygon, unsigned count, const double* values, const QRect& curve);
    // Drops the inner points of each horizontal run of a curve whose x never
    // goes back: the run's ends outline the same shape.
    static void dropFlatRuns(QPolygonF& polygon);

    // What the module and the page do alike on their host: the EQ's
    // bindings 1 to 29, the one-knob or manual controls, the readouts, a
    // switch turned on by the host's own buttons moving the selection, and
    // showing a child by name.
    static void bindParameters(UIWidgets::PAWidget& host);
    static const uint8_t kSwitchFactor = 37;
    unsigned setSwitchFactors();
    unsigned updateModeBase();
    unsigned updateReadouts();
    unsigned followSwitch(unsigned slot, const JVariant& value, uint8_t factor);
    void showChild(const char* name, bool shown);
    // Panel key 7 (Shift) on the host: a short press toggles F and G, a
    // press held 500 ms puts the selected band's gain back to its default.
    bool shiftPress(const UIWidgets::HUIButtonEvent& event);
    bool shiftRelease(const UIWidgets::HUIButtonEvent& event);
    unsigned shiftState() const { return m_ShiftState; }
    // The Shift LED: lit while the selected band's gain is off its default
    // (Shift held would reset it); forced dark with off.
    bool isShiftLedLit(bool off) const;
    unsigned updateShiftLed(bool off);
    bool isChildShown(const char* name) const;

signals:
    // A disabled handle was pressed while the one-knob EQ is on.
    void oneKnobNotice();
    void selectionChanged();

public slots:
    void paintGraph(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed);
    void mouseGraph(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& consumed);
    // Two fingers on the graph or a handle step the selected band's Q by
    // their horizontal distance; every other touch is left to the widget
    // (and so to the mouse events made of it).
    void touchGraph(UIWidgets::PAWidget& widget, QTouchEvent& event, bool& consumed);
    void paintHandle(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& consumed);
    void focusHandle(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& consumed);
    // The panel knob on the selected handle: turning steps what the knob
    // assignment names; pressing and turning in F mode edits Q until the
    // release; a press without a turn toggles F and G.
    void encoderHandle(UIWidgets::PAWidget& widget, UIWidgets::HUIEncoderEvent& event, bool& consumed);
    void panelHandle(UIWidgets::PAWidget& widget, UIWidgets::HUIButtonEvent& event, bool& consumed);

protected:
    void timerEvent(QTimerEvent* event) override;

private slots:
    void shiftHeld();

private:
    unsigned updateSelectedHandle(UIWidgets::PAButton* handle);
    // Draws the curves into the cache (no repaint asked: the graph's paint
    // calls it too).
    unsigned renderGraphCache();
    unsigned pressGraph();
    int travelOf(unsigned tag) const;
    bool isBandPass(unsigned tag) const;
    void drawFilter(QPainter& painter, const QPolygonF& polygon, bool on, bool oneKnob);
    using RtaHeights = std::array<uint8_t, EqEditRules::kRtaBands>;
    // The bars' heights now; false without analyser data (all 0).
    bool analyserHeights(RtaHeights& heights) const;
    unsigned drawAnalyser(QPainter& painter, const QRegion& painted);
    void updateAnalyserTimer();

    UIWidgets::PAWidget& m_Host;
    UIWidgets::PAWidget& m_Graph;
    const Look& m_Look;
    std::function<int()> m_Category;
    calc_EQ m_Eq;
    T_EQ_GRAPH_DATA<4, double> m_Bands;
    T_EQ_GRAPH_DATA<2, double> m_Filters;
    std::unique_ptr<QPixmap> m_Cache;
    // The part of the cache the curves drew on (the rest is transparent),
    // and what the last drawGraph drew on.
    QRect m_CacheDrawn;
    QRect m_Drawn;
    bool m_Dirty;
    QPen m_Pens[2][2];
    QList<UIWidgets::PAButton*> m_Handles;
    QPointer<UIWidgets::PAButton> m_Selected;
    QPointer<UIWidgets::PAButton> m_Dragged;
    bool m_SelectedBeforePress;
    bool m_Moved;
    QPoint m_PressPos;
    QPoint m_HandleStart;
    int m_PinchDistance;
    int m_BackgroundMode;
    // The bar heights on screen (kRtaUnknown where a paint left them out).
    RtaHeights m_RtaShown;
    int m_HpTravel;
    int m_LpTravel;
    int m_CacheTimer;
    int m_PressTimer;
    bool m_Open;
    int m_AnalyserTimer;
    unsigned m_PushState;   // 0 idle, 1 knob pressed, 2 pressed and turned
    unsigned m_ShiftState;  // 0 idle, 1 pressed, 2 held
    QPointer<UIWidgets::PAButton> m_ShiftTarget;
    QTimer* m_ShiftTimer;
    QTimeLine* m_Pulse;
};

}  // namespace TAVRIN

#endif

// The gate and compressor modules of the selected-channel page and their
// shared base: the processor's transfer curve with a threshold handle that
// the mouse drags and the panel knob turns, the handle's pulsing focus
// halo, the gain-reduction meter, the input level as a point on the curve
// and a column of five parameter labels. The compressor adds the one-knob
// mode, in which handle and knob drive the depth instead.
#ifndef TAVRINGUI_COMMON_WIDGET_SELCHMODULEGATECOMP_H
#define TAVRINGUI_COMMON_WIDGET_SELCHMODULEGATECOMP_H

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <memory>

#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinGUI/Common/Widget_SelChModuleAbstract.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Meter.h"
#include "UI/GUIWidget/ParameterAccessor.h"

class QTimeLine;

namespace UIWidgets {
class HUIButtonEvent;
class HUIEncoderEvent;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_AbstractCurve;
class Widget_ParameterLabel;

// The three pure meter-point functions keep this base abstract. A virtual call made from its
// constructor would stop at this class, so steps that need the subclass's curve, handle position
// or meter points can run only once the subclass constructor has started; build takes the layout
// and the label table as arguments and is open to subclasses.
class Widget_SelChModuleGateComp : public Widget_SelChModuleAbstract {
    Q_OBJECT
public:
    // Both members are bare pointers and the record owns neither text, so the strings must live as
    // long as anything reads them; string literals do.
    struct PARAMETER_INFO {
        const char* text;
        const char* address;
    };
    static constexpr int kHandleWidth = 72;
    static constexpr int kHandleHeight = 45;
    static constexpr int kPressHoldMs = 200;
    static constexpr int kDragDistance = 4;

    explicit Widget_SelChModuleGateComp(QWidget* parent);
    ~Widget_SelChModuleGateComp() override;

    virtual unsigned int createGraph(UIWidgets::PABase* graphBase);
    virtual unsigned int createHandle(UIWidgets::PABase* graphBase);
    virtual unsigned int recalcGraphData();
    // Gets the handle as const, so an override can read the widget but not move it through this
    // reference, while updateHandlePosition gets it non-const. Both subclasses replace this
    // function and share the base's updateHandlePosition.
    virtual unsigned int setHandlePosition(const UIWidgets::PAWidget& handle, const QPoint& center);
    virtual unsigned int updateHandlePosition(UIWidgets::PAWidget& handle);
    // The subclasses answer with one constant and ignore the kind: for any METER_KIND the
    // compressor returns 20 here and the gate 15. A point that differs by kind would need an
    // override that looks at the argument.
    virtual TavrinMeterPool::METERING_POINT getGRMeterPoint(TavrinMeterPool::METER_KIND kind) const = 0;
    virtual TavrinMeterPool::METERING_POINT getInputMeterPoint(TavrinMeterPool::METER_KIND kind) const = 0;
    virtual TavrinMeterPool::METERING_POINT getOutputMeterPoint(TavrinMeterPool::METER_KIND kind) const = 0;

    unsigned int setChInfo(const TavrinChInfo& chInfo) override;
    unsigned int updateMeter() override;
    unsigned int setDefaultFocus() override;
    unsigned int prePaintEvent(QPainter& painter) const override;
    unsigned int refreshContents() override;
    unsigned int paintMeter(QPainter& painter) const override;

    unsigned int setGraph();
    unsigned int setGRMeter();
    unsigned int createParamterLabels(const PARAMETER_INFO* info, unsigned int count, const QPoint& origin,
                                      const QSize& labelSize);
    unsigned int deleteMeterAccessor();
    unsigned int updateGRMeterAccessor();
    unsigned int createIOMeterAccessor();
    unsigned int updateIOMeterLevel();
    unsigned int mouseGraphPress();
    unsigned int setSelectedHandle(UIWidgets::PAWidget* handle);
    unsigned int updateSelectedHandle(UIWidgets::PAWidget* handle);

    Widget_AbstractCurve* graph() const { return m_graph; }
    UIWidgets::PAButton* handle() const { return m_handle; }
    Widget_Meter* grMeter() const { return m_grMeter; }
    const QList<Widget_ParameterLabel*>& labels() const { return m_labels; }
    UIWidgets::PAWidget* selectedHandle() const { return m_selectedHandle; }
    bool isDragging() const { return m_isDragging; }
    // Qt gives no running timer the id 0, and startTimer returns 0 on failure, so 0 can stand for
    // no timer. Code that kills the timer must also reset m_pressTimerId, or this stays true.
    bool isPressTimerRunning() const { return m_pressTimerId != 0; }
    const QTimeLine& focusTimeLine() const { return *m_focusTimeLine; }
    // Null means either an index out of range or an accessor that does not exist at the moment.
    // The index is unsigned, so a caller's -1 turns into a huge value and fails the i < 2 test
    // too.
    const Widget_Meter::TavrinMeterAccessor* inputMeterAccessor(unsigned int i) const
    {
        return i < 2 ? m_inputMeterAccessor[i].get() : nullptr;
    }
    // The common layout rows: on key (row 0, record of the subclass),
    // graph base, meter scale and gain-reduction meter.
    static const TavrinWidgetFactory::MeterData kGRMeterData;

public slots:
    // The bool reference carries the answer back to whoever emitted the signal. That works over a
    // direct connection only, since a queued one cannot return a value through a reference.
    void mouseGraph(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);
    void paintHandle(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void focusHandle(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed);
    void panelHandle(UIWidgets::PAWidget& widget, UIWidgets::HUIButtonEvent& event, bool& returnConsumed);
    // Being virtual, the slot reaches the subclass override even through a connection made in the
    // base. A second connection made by the subclass would run the override twice for one knob
    // event.
    virtual void encoderHandle(UIWidgets::PAWidget& widget, UIWidgets::HUIEncoderEvent& event, bool& returnConsumed);
    void updateFocusHandle();

protected:
    // Qt calls this for every timer started on this object, so the event's id has to be compared
    // with m_pressTimerId before it is taken as the press timer.
    void timerEvent(QTimerEvent* event) override;
    // Steps a slot of the module from a knob event of the touch-and-turn
    // encoder; other panel elements are left to the handle.
    void stepSlot(unsigned int slot, UIWidgets::HUIEncoderEvent& event, bool& returnConsumed);
    // Builds the module: layout, open button, graph, meter, labels, focus.
    void build(const TavrinWidgetFactory::WidgetData* layout, const PARAMETER_INFO* labels);

    Widget_AbstractCurve* m_graph;
    UIWidgets::ParameterAccessor m_accessor;

private:
    UIWidgets::PABase* m_graphBase;
    UIWidgets::PAButton* m_handle;
    QList<Widget_ParameterLabel*> m_labels;
    QTimeLine* m_focusTimeLine;
    UIWidgets::PAWidget* m_selectedHandle;
    int m_pressTimerId;
    bool m_isDragging;
    QPoint m_pressPos;
    QPoint m_handleStartPos;
    Widget_Meter* m_grMeter;
    QRegion m_meterRegion;
    QRect m_meterRect;
    // The module owns both accessors, so a pointer obtained from inputMeterAccessor dangles once
    // its entry is reset. The bound in that getter is a literal 2 and must change together with
    // this size.
    std::unique_ptr<Widget_Meter::TavrinMeterAccessor> m_inputMeterAccessor[2];
};

// Adds its own refreshContents to the overrides it has in common with the gate, and its meter
// points are 19 for the input, 20 for gain reduction and 22 for the output.
class Widget_SelChModuleComp : public Widget_SelChModuleGateComp {
    Q_OBJECT
public:
    explicit Widget_SelChModuleComp(QWidget* parent);

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int refreshContents() override;
    unsigned int createGraph(UIWidgets::PABase* graphBase) override;
    unsigned int setHandlePosition(const UIWidgets::PAWidget& handle, const QPoint& center) override;
    TavrinMeterPool::METERING_POINT getGRMeterPoint(TavrinMeterPool::METER_KIND) const override { return 20; }
    TavrinMeterPool::METERING_POINT getInputMeterPoint(TavrinMeterPool::METER_KIND) const override { return 19; }
    TavrinMeterPool::METERING_POINT getOutputMeterPoint(TavrinMeterPool::METER_KIND) const override { return 22; }

    unsigned int updateParameterLabelStatus();
    bool isOneKnobOn() const;
    bool isCompOn() const;

public slots:
    void encoderHandle(UIWidgets::PAWidget& widget, UIWidgets::HUIEncoderEvent& event,
                       bool& returnConsumed) override;
    void confirmStateChangeEvent(UIWidgets::PAButton* pButton, bool& returnConsumed);
};

// Has no refreshContents of its own, so a change to the base version reaches the gate directly.
// Its meter points 14, 15 and 17 each lie five below the compressor's.
class Widget_SelChModuleGate : public Widget_SelChModuleGateComp {
    Q_OBJECT
public:
    explicit Widget_SelChModuleGate(QWidget* parent);

    unsigned modelValueChanged(unsigned index, const ModelFramework::IModelData& data) override;
    unsigned int createGraph(UIWidgets::PABase* graphBase) override;
    unsigned int setHandlePosition(const UIWidgets::PAWidget& handle, const QPoint& center) override;
    TavrinMeterPool::METERING_POINT getGRMeterPoint(TavrinMeterPool::METER_KIND) const override { return 15; }
    TavrinMeterPool::METERING_POINT getInputMeterPoint(TavrinMeterPool::METER_KIND) const override { return 14; }
    TavrinMeterPool::METERING_POINT getOutputMeterPoint(TavrinMeterPool::METER_KIND) const override { return 17; }

public slots:
    void encoderHandle(UIWidgets::PAWidget& widget, UIWidgets::HUIEncoderEvent& event,
                       bool& returnConsumed) override;
};

}  // namespace TAVRIN

#endif

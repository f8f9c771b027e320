// The toolkit's fader and scroll bar: a track, a bar and a knob dragged
// with the pointer (with scrub and a detent at the nominal value) or moved
// by a panel encoder; the value goes to parameter 0 through the accessor.
#ifndef UI_GUIWIDGET_PASLIDER2_H
#define UI_GUIWIDGET_PASLIDER2_H

#include <QByteArray>

#include "UI/GUIWidget/PAWidget.h"
#include "UI/GUIWidget/PaintStateInfo.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace UIWidgets {

// The slider keeps its look, drag state and draw settings in its own fields and reaches the
// parameter through m_Accessor, a nested accessor that holds a reference back to it. Pointer,
// timer and encoder events arrive through the protected overrides and share m_DragState and the
// nominal zone fields. A derived slider changes the look through the three virtual paint methods.
class PASlider2 : public PAWidget {
    Q_OBJECT
    Q_PROPERTY(int Position READ positionProperty WRITE setPositionProperty)
    Q_PROPERTY(QPoint KnobPoint READ knobPoint WRITE setKnobPoint)
    Q_PROPERTY(Qt::Orientation Orientation READ orientation WRITE setOrientation)

public:
    // The values are plain consecutive numbers, not bit flags: DrawToMaximum is 3 and does not
    // mean DrawFromNominal combined with DrawNone. Compare them with == and do not mask them.
    enum DrawModeEnum : uint32_t {
        DrawFromMinimum = 0,
        DrawFromNominal = 1,
        DrawNone = 2,
        DrawToMaximum = 3,
        DrawReversed = 4
    };
    // The field m_DragState and the getter dragState() use the bare uint32_t. An enumerator
    // converts to it by itself, but going back to DragState needs a cast.
    enum DragState : uint32_t { Idle = 0, Waiting = 1, Dragging = 2, Ignoring = 3, Held = 4 };
    static const char* const DefaultBackgroudColor;

    // Held by value inside the slider it refers to, so the two share one lifetime. The reference
    // member also rules out assigning one accessor to another.
    class myParameterAccessor : public ParameterAccessor {
    public:
        explicit myParameterAccessor(PASlider2& owner) : m_Owner(owner) {}
        // The caller passes the number of steps with each call, here and in position() and
        // positionNominal(), because this class declares no field for a resolution.
        unsigned setPosition(unsigned position, unsigned count, bool emitChange);
        unsigned setDefault(bool emitChange);
        unsigned setNominal(bool emitChange);
        unsigned incDec(int ticks, unsigned speed, Expression::FinenessOption fineness, bool emitChange,
                        unsigned char flags);
        unsigned position(unsigned count) const;
        unsigned positionNominal(unsigned count) const;
        // Changes the accessor's mode only. PASlider2::m_DrawMode is a separate field that this
        // call leaves as it is.
        void setDrawMode(DrawModeEnum mode) { m_DrawMode = mode; }

    private:
        ModelFramework::IModelData* data() const;
        const Expression::IExpression* expr() const;
        unsigned finish(unsigned rc, bool emitChange);

        PASlider2& m_Owner;
        DrawModeEnum m_DrawMode = DrawFromMinimum;
    };

    PASlider2(QWidget* parent, unsigned scrollWaitTime);
    ~PASlider2() override;

    virtual void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const { return m_Orientation; }
    void setKnobSize(int width, int height);
    void setKnobEnable(bool on);
    unsigned resolution() const { return m_Resolution; }
    // Gives 0 while the knob is switched off, although m_KnobSize keeps its value for when it is
    // switched on again. With a size of 30 by 20 and the knob off, knobWidth() is 0.
    int knobWidth() const { return m_KnobEnabled ? m_KnobSize.width() : 0; }
    int knobHeight() const { return m_KnobEnabled ? m_KnobSize.height() : 0; }
    // Unlike knobWidth(), this ignores m_KnobEnabled: a switched-off knob 30 wide still gives 30.0
    // here.
    float knobWidthF() const { return float(m_KnobSize.width()); }
    float knobHeightF() const { return float(m_KnobSize.height()); }
    void setStateKnob(unsigned fontId, const char* textColor, const char* image, const char* imageHandled,
                      PaintStateInfo::ImageType type, const char* background, const char* backgroundHandled);
    // The class has no byte store for bar or background paths as it has for the knob's, so pass a
    // string that outlives the slider, such as a literal.
    void setStateBar(PaintStateInfo::ImageType type, const char* image);
    void setStateBackground(PaintStateInfo::ImageType type, const char* image);
    // Stores the text without asking for a repaint, so a change shows no sooner than the next
    // paint.
    void setTextKnob(const QString& text) { m_KnobText = text; }
    void setTextAlignKnob(unsigned alignment) { m_KnobTextAlignment = alignment; }
    void setDraggable(bool on) { m_Draggable = on; }
    void setEnableKnobGrab(bool on) { m_KnobGrab = on; }
    bool enableKnobGrab() const { return m_KnobGrab; }
    // Takes effect where the value is next read; m_HoldTimer is not restarted here.
    void setScrollWaitTime(unsigned ms) { m_ScrollWaitTime = ms; }
    unsigned scrollWaitTime() const { return m_ScrollWaitTime; }
    void setEnableScrub(bool on) { m_ScrubEnabled = on; }
    void setSensitivity(float sensitivity) { m_Sensitivity = sensitivity; }
    void setReversedEncorder(bool on) { m_ReversedEncoder = on; }
    void setDefaultOnDoubleClick(bool on) { m_DefaultOnDoubleClick = on; }
    void setUseModel(bool on) { m_UseModel = on; }
    bool useModel() const { return m_UseModel; }
    void setDrawMode(DrawModeEnum mode);
    DrawModeEnum drawMode() const { return m_DrawMode; }
    void setPosition(unsigned position);
    unsigned position() const;
    void setKnobPoint(const QPoint& point);
    QPoint knobPoint();
    // The slider declares no limits of its own. Both go straight to the accessor.
    void setRange(const JVariant& minimum, const JVariant& maximum) { m_Accessor.setRange(minimum, maximum); }
    unsigned setValue(const JVariant& value);
    bool isNominalEnable(ModelFramework::IModelData* data) const;
    // The reference points into the slider, so do not keep it longer than the slider lives.
    myParameterAccessor& accessor() { return m_Accessor; }
    uint32_t dragState() const { return m_DragState; }
    float scrubRate() const { return m_ScrubRate; }
    int nominalLow() const { return m_NominalLow; }
    int nominalHigh() const { return m_NominalHigh; }

    // The scrub rate for a pointer this far across the travel.
    static float scrubRateFor(bool enabled, int across);
    // Skips the part of the scaled travel taken by the detent zone.
    static int detentCorrected(int target, int low, int high, int nominal, float sensitivity);

signals:
    // A non-const reference cannot be stored for a queued connection, so slots for this signal and
    // for released() need a direct one.
    void pressed(UIWidgets::PAWidget& widget);
    void released(UIWidgets::PAWidget& widget);
    void positionChanged();

public:
    // The knob's look. Its image paths point into the slider's own copies,
    // so a caller may pass paths it does not keep.
    const PaintStateInfo& knobState() const { return m_KnobState; }

protected:
    // For sliders that paint their own knob and background.
    const PaintStateInfo& backgroundState() const { return m_BackgroundState; }
    const QString& knobText() const { return m_KnobText; }
    unsigned knobTextAlign() const { return m_KnobTextAlignment; }
    bool isKnobEnabled() const { return m_KnobEnabled; }
    void drawImageRect(QPainter& painter, PaintStateInfo::ImageType type, const char* background);
    virtual void paintBackground(QPainter& painter);
    virtual void paintBar(QPainter& painter, const QRect& rect);
    virtual void paintKnob(QPainter& painter, const QRect& rect);
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Qt sends a press and a release before the double click, so both of those handlers have
    // already run once when this one is called.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool panelEncoderTick(HUIEncoderEvent* event) override;

private:
    friend class myParameterAccessor;
    int positionProperty() const { return int(position()); }
    // The property is an int but positions are unsigned, so write only values of 0 or more: -1
    // would turn into 4294967295.
    void setPositionProperty(int value) { setPosition(unsigned(value)); }
    void calcResolution();
    void startDrag();
    void setNominalArea(int pressPosition);
    void setParameterFromPosition(const QPoint& pointer);
    void stopHoldTimer();
    QRect knobRect();

    Qt::Orientation m_Orientation = Qt::Vertical;
    bool m_KnobEnabled = true;
    QSize m_KnobSize = QSize(0, 0);
    QString m_KnobText;
    unsigned m_KnobTextAlignment = 132;
    PaintStateInfo m_KnobState;
    // The bytes behind the image paths in m_KnobState. A QByteArray's data pointer lasts only
    // until the array is changed or destroyed, so after replacing an entry the matching pointer
    // must be set again.
    QByteArray m_KnobPaths[4];
    PaintStateInfo m_BarState;
    PaintStateInfo m_BackgroundState;
    bool m_Draggable = true;
    QPoint m_PressPoint;
    int m_PressPosition = 0;
    bool m_KnobGrab = false;
    unsigned m_Resolution = 2;
    QPoint m_KnobPoint = QPoint(15, 0);
    uint32_t m_DragState = Idle;
    // Has no default value here, unlike the other plain fields, so each constructor has to set it.
    unsigned m_ScrollWaitTime;
    // 0 can stand for no timer, because startTimer() returns 0 only when it fails.
    int m_HoldTimer = 0;
    bool m_ScrubEnabled = true;
    float m_Sensitivity = 1.0f;
    float m_ScrubRate = 1.0f;
    int m_NominalPosition = 0;
    // Low and high start equal, which describes a zone without width.
    int m_NominalLow = 0;
    int m_NominalHigh = 0;
    DrawModeEnum m_DrawMode = DrawFromNominal;
    bool m_UseModel = true;
    bool m_ReversedEncoder = false;
    bool m_DefaultOnDoubleClick = false;
    // Declared last, so the other fields of the slider are already built when the accessor
    // receives its reference.
    myParameterAccessor m_Accessor;
};

} // namespace UIWidgets

#endif

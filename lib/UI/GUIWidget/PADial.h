// A rotary control bound to parameter 0: pointer drags in five modes,
// touches, the wheel, keys and panel encoders step or set its angle. Its
// owner paints it.
#ifndef UI_GUIWIDGET_PADIAL_H
#define UI_GUIWIDGET_PADIAL_H

#include "UI/GUIWidget/PAWidget.h"
#include "UI/GUIWidget/ParameterAccessor.h"

namespace UIWidgets {

// Keeps no current angle of its own: reads and writes go through m_Accessor to the bound
// parameter, and the fields hold only the mode, the flags and the state of a running drag.
class PADial : public PAWidget {
    Q_OBJECT
    Q_PROPERTY(int Angle READ angle0 WRITE setAngle0)
    Q_PROPERTY(OperationMode OperationMode READ operationMode WRITE setOperationMode)

public:
    // The first three modes step by the pointer's offset, Angular takes the pointer's direction as
    // the angle, and Circular adds the turn made since the press. setOperationMode() checks
    // against Linear and Circular as the ends, so a mode added after Circular needs that check
    // changed.
    enum OperationMode { Linear = 0, Vertical = 1, Horizontal = 2, Angular = 3, Circular = 4 };
    Q_ENUM(OperationMode)
    static const double PI;
    // One bit per source, so a mouse and a touch drag can start and end independently.
    enum DragBit : uint32_t { MouseDrag = 0x1, TouchDrag = 0x2 };

    explicit PADial(QWidget* parent);

    void setAngle(int degree, unsigned index);
    int angle(unsigned index) const;
    void setOperationMode(OperationMode mode);
    OperationMode operationMode() const { return m_Mode; }
    void setOperating(bool on);
    bool isOperating() const { return m_Operating; }
    ParameterAccessor& accessor() { return m_Accessor; }
    uint32_t dragBits() const { return m_DragBits; }

    void linearOperation(const QPoint& point, Expression::FinenessOption fineness);
    void verticalOperation(const QPoint& point, Expression::FinenessOption fineness);
    void horizontalOperation(const QPoint& point, Expression::FinenessOption fineness);
    // Ignores the fineness, as circularOperation() does; the parameter keeps the signatures alike
    // for operate().
    void angularOperation(const QPoint& point, Expression::FinenessOption fineness);
    void circularOperation(const QPoint& point, Expression::FinenessOption fineness);

    // The angle the Angular mode reads from a pointer offset from the centre.
    static int angleOf(const QPoint& offset);

signals:
    // Emitted only when the state really changes, not for each touch report.
    void dialOperated(bool operating);
    void encoderAssigned(bool assigned);
    // Emitted for Return and Enter. The argument has the type that PALineEdit::editStart() takes
    // for its owner, so the two can be connected.
    void editTriggered(UIWidgets::PAWidget& widget);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void touchBeginEvent(QTouchEvent* event) override;
    void touchUpdateEvent(QTouchEvent* event) override;
    void touchEndEvent(QTouchEvent* event) override;
    bool panelEncoderTick(HUIEncoderEvent* event) override;
    bool panelTouchSense(HUITouchSenseEvent* event) override;
    bool panelTouchSenseTimeout(HUITouchSenseEvent* event) override;
    bool panelButtonPress(HUIButtonEvent* event) override;
    bool panelButtonRelease(HUIButtonEvent* event) override;

private:
    // A property's getter takes no index, so this and setAngle0() fix it to parameter 0.
    int angle0() const { return angle(0); }
    void setAngle0(int degree) { setAngle(degree, 0); }
    ModelFramework::IModelData* data() const { return modelData(0); }
    // Null while nothing is bound; the accessor calls then receive that null.
    const Expression::IExpression* expr() const { return bindingCount() > 0 ? expression(0) : nullptr; }
    void step(int steps, Expression::FinenessOption fineness);
    void beginDrag(const QPoint& point, uint32_t bit, Qt::KeyboardModifiers modifiers);
    void operate(const QPoint& point, Expression::FinenessOption fineness);
    static Expression::FinenessOption finenessOf(Qt::KeyboardModifiers modifiers);

    ParameterAccessor m_Accessor;
    OperationMode m_Mode = Linear;
    bool m_Operating = false;
    bool m_PanelButtonHeld = false;
    uint32_t m_DragBits = 0;
    QPoint m_PressPoint;
    // In degrees, read once when a drag begins, while m_Turned counts in radians from 0. Circular
    // adds the two after converting.
    int m_StartAngle = 0;
    double m_Turned = 0.0;
    // The id of the finger being followed; -1 means that none is.
    int m_TouchId = -1;
};

} // namespace UIWidgets

#endif

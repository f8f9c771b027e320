// The LCD and touch-panel steps of the self-diagnosis: full-screen views
// the "GUIBridge" thread opens for the commands "LCD" and "TOUCH"; the
// operator judges the screen and the view reports the result.
#ifndef TAVRINGUI_DIAG_VIEW_DIAGLCD_H
#define TAVRINGUI_DIAG_VIEW_DIAGLCD_H

#include <cstdint>

#include <QPixmap>

#include "UI/GUISystem/View.h"

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class Widget_DiagPopupJudgment;

// Shows one of kImages test images at a time; m_index stays within 0 to 7 through the wrap-around
// in loadImage.
class View_DiagLcd : public UIWidgets::View {
    Q_OBJECT
public:
    // Ties the step together: eventOpen demands this id, the pop-up carries it, and the reply goes
    // out under it.
    static constexpr int kCommandId = 48;
    // Both the length of the image table and the modulus for stepping through it.
    static constexpr int kImages = 8;

    View_DiagLcd(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& args) override;
    jerr_t eventClose() override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;
    // The step is relative to the current image and may be negative, zero or larger than kImages.
    void loadImage(int step);
    int imageIndex() const { return m_index; }
    const QPixmap& picture() const { return m_picture; }
    Widget_DiagPopupJudgment* popup() const { return m_popup; }
    // Works without its pop-up, as when it could not be made.
    void dropPopupForTest();

public slots:
    // Any result other than 0 counts as a pass.
    void slotPopupJudgmentResult(uint32_t result, uint32_t commandId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void closeSelf();

    QPixmap m_picture;
    int m_index;
    // Null when the allocation failed or after dropPopupForTest, so it has to be tested before
    // use.
    Widget_DiagPopupJudgment* m_popup;
};

// Keeps the touch traces in a pixmap and the operator's choice in m_answer until a button or the
// encoder release sends the verdict.
class View_DiagTouch : public UIWidgets::View {
    Q_OBJECT
public:
    static constexpr int kCommandId = 50;
    // Neither value is 0, so a zeroed variable does not read as an answer.
    enum Answer : uint32_t { ANSWER_FAIL = 1, ANSWER_PASS = 2 };

    View_DiagTouch(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& args) override;
    jerr_t eventClose() override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;
    bool panelButtonRelease(UIWidgets::HUIButtonEvent* event) override;
    void drawPoint(const QPoint& position, int id);
    void clearPixmap();
    void closeViewAndSendPass();
    void closeViewAndSendFail();
    uint32_t answer() const { return m_answer; }
    const QPixmap& drawing() const { return m_drawing; }
    static QColor colourOf(int id);

public slots:
    // Leaves handled as the caller set it.
    void touchEvent(UIWidgets::PAWidget& widget, QTouchEvent& event, bool& handled);
    void paintButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void pressButton(UIWidgets::PAButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Does nothing on purpose: press and move have already drawn the trace, and the base class
    // handling is not wanted here.
    void mouseReleaseEvent(QMouseEvent*) override {}

private:
    void closeAndReply(bool pass);

    QPixmap m_drawing;
    // Holds one of the Answer values; paintEvent frames the matching button.
    uint32_t m_answer;
};

}  // namespace TAVRIN

#endif

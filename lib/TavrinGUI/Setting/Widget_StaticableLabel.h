// A bound text that looks like an entry box while it may be edited and
// like boxed or plain text while it may not; only the editable one answers
// a touch.
#ifndef TAVRINGUI_SETTING_WIDGET_STATICABLELABEL_H
#define TAVRINGUI_SETTING_WIDGET_STATICABLELABEL_H

#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PaintStateInfo.h"

namespace TAVRIN {

class Widget_StaticableLabel : public UIWidgets::PALabel {
    Q_OBJECT
public:
    enum FRAME_STATE : unsigned int { FRAME_EDITABLE = 0, FRAME_STATIC = 1, FRAME_PLAIN = 2 };
    struct BG_IMAGE_INFO {
        const char* image;
        const char* imageHandled;
        UIWidgets::PaintStateInfo::ImageType kind;
        const char* focusImage;
        const char* focusImageHandled;
        UIWidgets::PaintStateInfo::ImageType focusKind;
    };
    static const int kTextMargin = 20;

    explicit Widget_StaticableLabel(UIWidgets::PAWidget* parent);
    ~Widget_StaticableLabel() override;

    unsigned int setFrameBgImage(unsigned int state, const BG_IMAGE_INFO& info);
    unsigned int changeFrameState(FRAME_STATE state);
    FRAME_STATE frameState() const { return m_state; }
    const BG_IMAGE_INFO& frame(FRAME_STATE state) const { return m_frames[state]; }
    // What the label shows: the bound text, or the title without a model.
    QString shownText() const;

signals:
    void released(TAVRIN::Widget_StaticableLabel* label);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    FRAME_STATE m_state;
    BG_IMAGE_INFO m_frames[3];
};

}  // namespace TAVRIN

#endif

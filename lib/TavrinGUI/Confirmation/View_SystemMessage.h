// The message bar at the bottom of the console screen: slides up while the
// warning manager holds user messages for the bar and shows the one of
// highest priority with its level icon; a touch dismisses it.
#ifndef TAVRINGUI_CONFIRMATION_VIEW_SYSTEMMESSAGE_H
#define TAVRINGUI_CONFIRMATION_VIEW_SYSTEMMESSAGE_H

#include <QPropertyAnimation>

#include "UI/GUISystem/View.h"

namespace TAVRIN {

class View_SystemMessage : public UIWidgets::View {
    Q_OBJECT
public:
    static constexpr int kSlideMs = 300;
    static constexpr unsigned int kTextBytes = 128;

    View_SystemMessage(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_SystemMessage() override;

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventClose() override;

    // What the bar shows (as of its last repaint).
    QString shownText() const;
    unsigned int shownLevel() const { return m_level; }
    // The icon for a message level: the display type's image.
    static const char* iconOf(unsigned int level);
    const QPropertyAnimation& slideAnimation() const { return m_slide; }

public slots:
    void notifiedMessage();
    void closeMessage();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void startIncoming();
    void startOutgoing();
    void takePriorMessage();

    QPropertyAnimation m_slide;
    char m_text[kTextBytes];
    unsigned int m_level;
};

}  // namespace TAVRIN

#endif

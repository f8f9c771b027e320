// A frame for a group of widgets: a background picture, a centred title and
// an outline that breaks for the title.
#ifndef UI_GUIWIDGET_PACONTAINER_H
#define UI_GUIWIDGET_PACONTAINER_H

#include <QColor>
#include <QPixmap>
#include <QStringList>

#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {

// Properties expose what the painting reads. Most setters ask for a repaint, but setTitleColor()
// and setBGSize() only store, so their effect waits for the next paint.
class PAContainer : public PAWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList Title READ title WRITE setTitle)
    Q_PROPERTY(QColor TitleColor READ titleColor WRITE setTitleColor)
    Q_PROPERTY(QPixmap Background READ background WRITE setBackground)
    Q_PROPERTY(QSize BGSize READ bgSize WRITE setBGSize)
    Q_PROPERTY(BGType BGType READ bgType WRITE setBGType)
    Q_PROPERTY(bool OutLine READ hasOutLine WRITE setOutLine)
    Q_PROPERTY(unsigned LineWidth READ lineWidth WRITE setLineWidth)

public:
    // None draws the picture once in the centre, Elastic stretches it over the whole widget and
    // Repeat tiles it from the top left corner.
    enum BGType { None = 0, Elastic = 1, Repeat = 2 };
    Q_ENUM(BGType)

    explicit PAContainer(QWidget* parent);

    void setTitle(const QStringList& title);
    QStringList title() const { return m_Title; }
    void setTitleColor(const QColor& colour) { m_TitleColor = colour; }
    QColor titleColor() const { return m_TitleColor; }
    void setBackground(const QPixmap& pixmap);
    QPixmap background() const { return m_Background; }
    // Matters only for the None type, as the other two fill the widget's rectangle. A later
    // setBackground() overwrites it.
    void setBGSize(const QSize& size) { m_BGSize = size; }
    QSize bgSize() const { return m_BGSize; }
    void setBGType(BGType type);
    BGType bgType() const { return m_BGType; }
    void setOutLine(bool on);
    bool hasOutLine() const { return m_OutLine; }
    void setLineWidth(unsigned width);
    unsigned lineWidth() const { return m_LineWidth; }
    // Written while painting: it is null until a title has been drawn, and it keeps the last
    // rectangle after the title is emptied.
    QRect titleRect() const { return m_TitleRect; }
    bool multiParameter() const override { return true; }

    // Also records the rectangle that titleRect() returns; paintEvent() passes it on to
    // drawLine(), so this call comes first.
    unsigned drawTitle(QPainter& painter, const QStringList& lines);
    unsigned drawLine(QPainter& painter, const QRect& titleRect) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_Background;
    QSize m_BGSize = QSize(0, 0);
    BGType m_BGType = None;
    QStringList m_Title;
    QRect m_TitleRect;
    bool m_OutLine = false;
    unsigned m_LineWidth = 3;
    // Used for both the title's text and the outline's pen.
    QColor m_TitleColor;
};

} // namespace UIWidgets

#endif

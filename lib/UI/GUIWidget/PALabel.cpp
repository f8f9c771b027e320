/*
 * Paints a background and, over it, one of three things: the bound parameter's text, the title as
 * text, or the picture the title names. m_UseModel makes the choice, and the picture is possible
 * only when it is off.
 */
#include "UI/GUIWidget/PALabel.h"

#include <QPainter>
#include <QRegularExpression>

#include "UI/GUIWidget/DrawHelper.h"

namespace UIWidgets {

PALabel::PALabel(QWidget* parent) : PAWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

unsigned PALabel::addState(const JVariant& value, PaintStateInfo::ImageType type, const char* background)
{
    m_BackgroundValue = value;
    m_BackgroundType = type;
    // Only the pointer is kept, so the string must live as long as the label uses it. A second
    // call replaces the first state.
    m_Background = background;
    return 0;
}

QString PALabel::shownText() const
{
    if (m_UseModel) {
        return m_Accessor.text(modelData(0), bindingCount() > 0 ? expression(0) : nullptr, m_TextOption);
    }
    return m_Title;
}

void PALabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect viewport = painter.viewport();
    if (!isEnabled()) {
        // Set before the first drawing call, so background, picture and text fade alike.
        painter.setOpacity(0.3);
    }
    (void)DrawHelper::drawBackground(painter, viewport, m_BackgroundType, m_Background);
    // Built once and shared by all labels. A title starting with ":/" is taken as a Qt resource
    // path; parameter text that looks the same is still drawn as text.
    static const QRegularExpression imagePath(QStringLiteral("^:/.*"));
    if (!m_UseModel && imagePath.match(m_Title).hasMatch()) {
        // The size is needed to centre the picture: 40 wide in a viewport of 100 starts at 30.
        const QSize size = DrawHelper::imageSize(m_Title);
        (void)DrawHelper::drawImage(
            painter, QPoint((viewport.width() - size.width()) / 2, (viewport.height() - size.height()) / 2), m_Title);
        return;
    }
    (void)DrawHelper::drawText(painter, viewport, shownText(), m_TitleFontId, m_TitleColor, m_TitleAlignment, -1,
                               nullptr);
}

} // namespace UIWidgets

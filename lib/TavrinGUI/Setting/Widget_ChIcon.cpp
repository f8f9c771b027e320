/*
 * Draws a fixed-size channel icon through a cached pixmap. Model addresses built from the channel
 * and the slot port are bound to numbered slots, and the name, colour and +48V state are read back
 * through those slots. A value change, a new channel or a show event goes through refreshCache,
 * which marks the pixmap stale and asks for a repaint. The next paint event then redraws the
 * pixmap once and copies it to the widget.
 */
#include "TavrinGUI/Setting/Widget_ChIcon.h"

#include <QPainter>
#include <QPixmap>

#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

// The values follow the field order of Profiles: 69 by 69 pixels, name margin 7, top 20, font 11
// and height 18, +48V mark at (4, 56), bar at (17, 44).
const Widget_ChIcon::Profiles Widget_ChIcon::profiles = {69, 69, 7, 20, 11, 18, 4, 56, 17, 44};

Widget_ChIcon::Widget_ChIcon(QWidget* parent, const TavrinChInfo& channel, int slotPortId)
    : UIWidgets::PAWidget(parent),
      m_channel(channel),
      m_slotPortId(slotPortId),
      m_contents(nullptr),
      m_contentsDirty(true),
      m_paints(0)
{
    setFixedSize(profiles.width, profiles.height);
    m_contents = new (std::nothrow) QPixmap(profiles.width, profiles.height);
    (void)setChInfo(channel);
}

Widget_ChIcon::~Widget_ChIcon()
{
    delete m_contents;
}

unsigned int Widget_ChIcon::setChInfo(const TavrinChInfo& channel)
{
    // Stored first, because attachModel builds the addresses from m_channel.
    m_channel = channel;
    (void)attachModel();
    return refreshCache();
}

unsigned int Widget_ChIcon::attachModel()
{
    const QString channel = QString::fromStdString(m_channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
    setParameterName(channel + QStringLiteral("/Label:0/Name:0"), SLOT_NAME, true);
    setParameterName(channel + QStringLiteral("/Label:0/Color:0"), SLOT_COLOR, true);
    // A channel no slot port feeds has no +48V to show: its port address
    // would name nothing.
    if (m_slotPortId >= 0) {
        setParameterName(QStringLiteral("/Processing/Slot:0/InputPort:%1/HeadAmp:0/48V:0").arg(m_slotPortId),
                         SLOT_48V, true);
    }
    return 0;
}

unsigned int Widget_ChIcon::refreshCache()
{
    // update() only schedules a paint, so several changes before the next paint event cost one
    // redraw.
    m_contentsDirty = true;
    update();
    return 0;
}

unsigned Widget_ChIcon::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    (void)UIWidgets::PAWidget::modelValueChanged(index, data);
    return refreshCache();
}

void Widget_ChIcon::showEvent(QShowEvent* event)
{
    UIWidgets::PAWidget::showEvent(event);
    (void)refreshCache();
}

JVariant Widget_ChIcon::getName() const
{
    return modelData(SLOT_NAME) != nullptr ? modelValue(SLOT_NAME) : JVariant("", 0);
}

JVariant Widget_ChIcon::getColor() const
{
    return modelData(SLOT_COLOR) != nullptr ? modelValue(SLOT_COLOR) : JVariant("", 0);
}

QColor Widget_ChIcon::getTextColor() const
{
    return QColor(QStringLiteral("#ffffff"));
}

QString Widget_ChIcon::shownName(bool* shortened) const
{
    if (shortened != nullptr) {
        *shortened = false;
    }
    if (m_channel.getCategory() == 0) {
        return QString();
    }
    const JVariant name = getName();
    const char* text = name.toString(nullptr);
    const QString full = QString::fromUtf8(text != nullptr ? text : "");
    // The margin counts on both sides: 69 - 2 * 7 leaves 55 pixels, the same width drawName gives
    // its rectangle.
    const int width = profiles.width - 2 * profiles.nameMargin;
    if (UIWidgets::DrawHelper::isInWidth(full, static_cast<unsigned>(profiles.nameFont), width)) {
        return full;
    }
    if (shortened != nullptr) {
        *shortened = true;
    }
    return UIWidgets::DrawHelper::elidedText(full, static_cast<unsigned>(profiles.nameFont), width,
                                             QStringLiteral(".."));
}

void Widget_ChIcon::drawColorBar(QPainter& painter)
{
    if (m_channel.getCategory() == 0) {
        return;
    }
    QColor colour(Qt::black);
    const JVariant name = getColor();
    const char* text = name.toString(nullptr);
    (void)TavrinGUIHelper::getChColor(colour, QString::fromUtf8(text != nullptr ? text : ""),
                                      0u);
    painter.fillRect(QRect(profiles.barX, profiles.barY, 33, 5), colour);
    // A faint white line one pixel high at y 49, right under the bar's rows 44 to 48. Opacity goes
    // back to 1.0 afterwards because the name and the +48V mark use the same painter.
    painter.setOpacity(0.2);
    painter.fillRect(QRect(profiles.barX, profiles.barY + 5, 33, 1), Qt::white);
    painter.setOpacity(1.0);
}

void Widget_ChIcon::drawName(QPainter& painter)
{
    const QRect viewport = painter.viewport();
    const QRect rect(viewport.left() + profiles.nameMargin, profiles.nameTop, viewport.width() - 2 * profiles.nameMargin,
                     profiles.nameHeight + 4);
    bool shortened = false;
    // A shortened name is drawn with flag 1, Qt's left alignment; a name that fits uses 0x84, Qt's
    // centring both ways.
    const QString text = shownName(&shortened);
    (void)UIWidgets::DrawHelper::drawText(painter, rect, text, static_cast<unsigned>(profiles.nameFont),
                                          getTextColor(), shortened ? 1u : 0x84u, -1, nullptr);
}

void Widget_ChIcon::draw48V(QPainter& painter)
{
    // The port test comes first, since attachModel leaves SLOT_48V unbound for a negative port.
    if (m_slotPortId < 0 || !modelValueBool(SLOT_48V)) {
        return;
    }
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(profiles.phantomX, profiles.phantomY),
                                           QStringLiteral(":/Setting/Slot/slot_48v_led_on"));
}

void Widget_ChIcon::paintContents(QPainter& painter)
{
    ++m_paints;
    drawColorBar(painter);
    drawName(painter);
    draw48V(painter);
    if (!isEnabled()) {
        painter.setOpacity(0.3);
        painter.fillRect(painter.viewport(), Qt::black);
        painter.setOpacity(1.0);
    }
}

void Widget_ChIcon::paintEvent(QPaintEvent*)
{
    // The constructor allocates without throwing, so the pixmap may be null; the icon is then
    // drawn directly on each paint event.
    if (m_contents == nullptr) {
        QPainter painter(this);
        paintContents(painter);
        return;
    }
    if (m_contentsDirty) {
        // Cleared to transparent, or the old name would show through the new one.
        m_contents->fill(QColor(0, 0, 0, 0));
        // This painter ends with the block, before drawPixmap below reads the pixmap.
        QPainter inner(m_contents);
        paintContents(inner);
        m_contentsDirty = false;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_contents);
}

}  // namespace TAVRIN

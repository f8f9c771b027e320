#include "TavrinGUI/Setup/View_TestLcd.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "TavrinGUI/Setup/TestPagesPrivate.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace lcdpage {

const Qt::GlobalColor kBars[8] = {Qt::white, Qt::gray, Qt::black, Qt::blue, Qt::green, Qt::yellow, Qt::magenta, Qt::red};
const char* const kFontNames[9] = {"M12", "M13", "M14", "M15", "M16", "B16", "M18", "B18", "B24"};
const char* const kIconColours[9] = {"Blue", "Orange", "Red", "Purple", "SkyBlue", "Green", "Pink", "Yellow", "Unknown"};

void paintIcons(QPainter& painter, const QRect& area, unsigned int iconType)
{
    QStringList names;
    (void)TavrinGUIHelper::getChIconNames(names);
    QPoint at(0, 0);
    for (int i = 0; i < names.size(); ++i) {
        QColor colour;
        (void)TavrinGUIHelper::getChColor(colour, QString::fromLatin1(kIconColours[i % 9]),
                                          TavrinGUIHelper::CH_COLOR_STRONG);
        QPixmap icon;
        (void)TavrinGUIHelper::getColoredChIcon(icon, names[i], iconType, colour);
        if (at.x() + icon.width() > area.width()) {
            at = QPoint(0, at.y() + icon.height());
        }
        painter.drawPixmap(at, icon);
        at.rx() += icon.width();
    }
}

}  // namespace lcdpage

View_TestLcd::View_TestLcd(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent), m_pattern(0), m_frame(0)
{
    setObjectName(QStringLiteral("View_TestLcd"));
    testpages::fitToLayer(*this, info);
    (void)testpages::makeLeaveButton(*this, QRect(720, 0, 80, 80));
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, &View_TestLcd::onTimer);
}

jerr_t View_TestLcd::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = UIWidgets::View::eventOpen(rect, options);
    setGeometry(rect);
    return result;
}

jerr_t View_TestLcd::eventClose()
{
    m_timer.stop();
    return UIWidgets::View::eventClose();
}

void View_TestLcd::onTimer()
{
    ++m_frame;
    update();
}

void View_TestLcd::paintButton(UIWidgets::PAWidget&, QPaintEvent&, bool& returnConsumed)
{
    returnConsumed = true;
}

void View_TestLcd::pressButton(UIWidgets::PAButton*)
{
    testpages::leave(*this);
}

void View_TestLcd::mousePressEvent(QMouseEvent* event)
{
    const int step = event->pos().x() < width() / 2 ? -1 : 1;
    m_pattern = (m_pattern + kPatterns + step) % kPatterns;
    if (m_pattern == kMovingBars) {
        m_timer.start();
    } else {
        m_timer.stop();
        update();
    }
}

void View_TestLcd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    switch (m_pattern) {
    case 0: {
        QLinearGradient ramp(0, 0, width(), 0);
        ramp.setColorAt(0, Qt::white);
        ramp.setColorAt(1, Qt::black);
        painter.fillRect(rect(), ramp);
        break;
    }
    case 1:
    case 2:
        for (int i = 0; i < 16; ++i) {
            painter.fillRect(QRect(50 * i, 0, 50, height()), lcdpage::kBars[(m_frame + i) % 8]);
        }
        break;
    case 3: {
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        const UIWidgets::StyleCollection& styles = UIWidgets::StyleCollection::getInstance();
        for (int r = 0; r < 16; ++r) {
            painter.setFont(styles.getFont(static_cast<unsigned int>(r)));
            if (r < 9) {
                painter.drawText(QRect(0, 30 * r, 50, 30), Qt::AlignLeft | Qt::AlignVCenter,
                                 QString::fromLatin1(lcdpage::kFontNames[r]));
            }
            painter.drawText(QRect(50, 30 * r, 750, 30), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("ABCDEFG abcdefg 012345"));
        }
        break;
    }
    default:
        painter.fillRect(rect(), Qt::black);
        lcdpage::paintIcons(painter, rect(), static_cast<unsigned int>(m_pattern - 4));
        break;
    }
}

}  // namespace TAVRIN

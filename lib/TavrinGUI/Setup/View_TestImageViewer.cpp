#include "TavrinGUI/Setup/View_TestImageViewer.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include "TavrinGUI/Confirmation/HelpPageImage.h"
#include "TavrinGUI/Setup/SetupPrivate.h"
#include "TavrinGUI/Setup/TestPagesPrivate.h"

namespace TAVRIN {

View_TestImageViewer::View_TestImageViewer(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent), m_index(0)
{
    setObjectName(QStringLiteral("View_TestImageViewer"));
    testpages::fitToLayer(*this, info);
    const QDir folder(QDir::currentPath() + QStringLiteral("/Images/"));
    if (folder.isReadable()) {
        const QFileInfoList found = folder.entryInfoList(QStringList{QStringLiteral("*.png"), QStringLiteral("*.jpg")},
                                                         QDir::Files, QDir::Name);
        for (const QFileInfo& file : found) {
            qDebug() << "image file found : " << file.fileName();
            m_files << file.absoluteFilePath();
        }
    }
    if (m_files.isEmpty()) {
        QPixmap empty(800, 480);
        empty.fill(Qt::white);
        QPainter painter(&empty);
        painter.setPen(Qt::black);
        painter.drawText(empty.rect(), Qt::AlignCenter,
                         QStringLiteral("no image data in \n") + folder.absolutePath() + QStringLiteral("/"));
        painter.end();
        m_image = empty;
    }
    (void)testpages::makeLeaveButton(*this, QRect(720, 0, 80, 80));
}

QPixmap View_TestImageViewer::readCapped(const QString& path)
{
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    return QPixmap::fromImage(
        HelpPageImage::loadCapped(path, jpeg ? "jpg" : "png", QSize(kMaxWidth, kMaxHeight), kMaxFileBytes));
}

unsigned int View_TestImageViewer::loadImage(int step)
{
    if (m_files.isEmpty()) {
        return kFail;
    }
    const int count = m_files.size();
    if (step != 0) {
        m_index = ((m_index + count + step) % count + count) % count;
    }
    m_image = readCapped(m_files[m_index]);
    qDebug() << "load" << m_files[m_index];
    return 0;
}

jerr_t View_TestImageViewer::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    (void)loadImage(0);
    return UIWidgets::View::eventOpen(rect, options);
}

void View_TestImageViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(0, 0, m_image);
}

void View_TestImageViewer::mousePressEvent(QMouseEvent* event)
{
    (void)loadImage(event->pos().x() < width() / 2 ? -1 : 1);
    update();
}

void View_TestImageViewer::paintButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    returnConsumed = true;
    if (!m_files.isEmpty()) {
        return;
    }
    QPainter painter(&widget);
    painter.setPen(Qt::black);
    painter.drawText(widget.rect(), Qt::AlignCenter, QStringLiteral("Close"));
}

void View_TestImageViewer::pressButton(UIWidgets::PAButton*)
{
    testpages::leave(*this);
}

}  // namespace TAVRIN

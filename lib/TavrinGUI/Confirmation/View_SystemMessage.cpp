#include "TavrinGUI/Confirmation/View_SystemMessage.h"

#include <QCoreApplication>
#include <QPainter>

#include <cstring>

#include "TavrinGUI/Confirmation/ConfirmationSlide.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "WMSG/WarningManager.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

const unsigned int kIdBytes = 40;
const char* const kIcons[] = {":/Common/Warning/wrg_icon_info", ":/Common/Warning/wrg_icon_warn",
                              ":/Common/Warning/wrg_icon_error"};


}  // namespace

View_SystemMessage::View_SystemMessage(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent), m_slide(this), m_level(0)
{
    std::memset(m_text, 0, sizeof(m_text));
    setObjectName(QStringLiteral("View_SystemMessage"));
    setOpaquePaint(false);
    const QRect layer = getGUISystem().viewLayer(info.getLayerName()).rect();
    setFixedSize(layer.size());
    m_slide.setTargetObject(this);
    m_slide.setPropertyName("pos");
    m_slide.setDuration(kSlideMs);
    m_slide.setDirection(QAbstractAnimation::Forward);
    m_slide.setStartValue(QPoint(layer.left(), layer.bottom()));
    m_slide.setEndValue(QPoint(layer.left(), layer.top()));
    QObject* hub = QCoreApplication::instance() != nullptr
                       ? QCoreApplication::instance()->findChild<QObject*>(QStringLiteral("GUISystem"),
                                                                           Qt::FindDirectChildrenOnly)
                       : nullptr;
    if (hub != nullptr) {
        connect(hub, SIGNAL(notifyWarningMessage()), this, SLOT(notifiedMessage()));
        connect(hub, SIGNAL(emptiedWarningMessage()), this, SLOT(closeMessage()));
    }
}

View_SystemMessage::~View_SystemMessage()
{
    m_slide.stop();
}

jerr_t View_SystemMessage::eventOpen(const QRect&, const QMap<QString, QVariant>&)
{
    move(0, 480);
    return UIWidgets::RES_NONE;
}

jerr_t View_SystemMessage::eventClose()
{
    return UIWidgets::RES_NONE;
}

void View_SystemMessage::notifiedMessage()
{
    startIncoming();
    update();
}

void View_SystemMessage::closeMessage()
{
    startOutgoing();
    update();
}

void View_SystemMessage::startIncoming()
{
    (void)confirmation::runSlide(m_slide, QAbstractAnimation::Forward);
}

void View_SystemMessage::startOutgoing()
{
    (void)confirmation::runSlide(m_slide, QAbstractAnimation::Backward);
}

void View_SystemMessage::mouseReleaseEvent(QMouseEvent*)
{
    (void)WMSG::WarningManager::getInstance()->cancelPriorMessage();
}

QString View_SystemMessage::shownText() const
{
    return QString::fromUtf8(m_text);
}

const char* View_SystemMessage::iconOf(unsigned int level)
{
    const unsigned int type = WMSG::WarningManager::level2type(level);
    return kIcons[type < 3 ? type : 2];
}


void View_SystemMessage::takePriorMessage()
{
    WMSG::WarningManager* manager = WMSG::WarningManager::getInstance();
    char id[kIdBytes] = {0};
    if ((manager->getPriorMessageId(id, sizeof(id)) & 0x80000000u) != 0 || id[0] == '\0') {
        return;
    }
    unsigned int level = 0;
    unsigned int displayTime = 0;
    char text[kTextBytes] = {0};
    (void)manager->getMessage(level, displayTime, text, sizeof(text), id);
    WMSG::copyWholeCharacters(m_text, sizeof(m_text), text);
    m_level = level;
}

void View_SystemMessage::paintEvent(QPaintEvent*)
{
    takePriorMessage();
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Common/Warning/wrg_bg"));
    const QString icon = QString::fromLatin1(iconOf(m_level));
    QRect area(25, 23, 750, 40);
    const QSize iconSize = UIWidgets::DrawHelper::imageSize(icon);
    if (!iconSize.isEmpty()) {
        area.setLeft(area.left() + 10);
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(area.left(), 23 + (40 - iconSize.height()) / 2), icon);
    }
    area.setLeft(area.left() + 40);
    area.setRight(area.right() - 15);
    (void)UIWidgets::DrawHelper::drawText(painter, area, shownText(), 12, QColor(QStringLiteral("#bebebe")),
                                          Qt::AlignLeft | Qt::AlignVCenter, -1, nullptr);
}

}  // namespace TAVRIN

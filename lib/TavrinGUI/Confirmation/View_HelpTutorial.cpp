#include "TavrinGUI/Confirmation/View_HelpTutorial.h"

#include <QPainter>
#include <QPaintEvent>
#include <QTimer>

#include <cstdlib>
#include <new>

#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/Confirmation/HelpPageImage.h"
#include "TavrinGUI/Confirmation/HelpLanguageSetting.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

const int kTutorialPageWidth = HelpPageImage::PAGE_WIDTH;
const int kTutorialPageHeight = HelpPageImage::PAGE_HEIGHT;
const int kTutorialDotWidth = 13;
const int kTutorialDotHeight = 15;
const int kTutorialDotPitch = 25;
const int kTutorialDotTop = 430;
const int kTutorialCloseGuardMs = 500;

}  // namespace

View_HelpTutorial::View_HelpTutorial(UIWidgets::ViewInfo& info, QWidget* parent)
    : TavrinView(info, parent),
      m_scrollArea(nullptr),
      m_content(nullptr),
      m_closeButton(nullptr),
      m_currentPage(-1),
      m_atStartup(false),
      m_closable(false)
{
    setObjectName(QStringLiteral("View_HelpTutorial"));
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());

    m_closeButton = new (std::nothrow) UIWidgets::PAButton(this, UIWidgets::PAButton::Push, QString(), 300);
    if (m_closeButton != nullptr) {
        m_closeButton->setObjectName(QStringLiteral("CloseButton"));
        m_closeButton->setGeometry(width() - 61, 0, 61, 63);
        m_closeButton->setClickable(true);
        m_closeButton->setUseModel(false);
        (void)m_closeButton->addState(JVariant(0), 12, nullptr, nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                                      ":/Help/hlp_bt_close", ":/Help/hlp_bt_close_handled");
        connect(m_closeButton, &UIWidgets::PAButton::released, this, &View_HelpTutorial::close);
    }
    m_scrollArea = new (std::nothrow) UIWidgets::PAScrollArea(this);
    if (m_scrollArea != nullptr) {
        m_scrollArea->setObjectName(QStringLiteral("HelpScrollArea"));
        m_scrollArea->setGeometry(25, 12, kTutorialPageWidth, kTutorialPageHeight);
        m_scrollArea->setScrollType(Qt::Horizontal);
        m_scrollArea->setGridSize(kTutorialPageWidth);
        m_scrollArea->setOpaquePaint(false);
        connect(m_scrollArea, &UIWidgets::PAScrollArea::offsetChanged, this, &View_HelpTutorial::offsetChanged);
        m_content = new (std::nothrow) UIWidgets::PABase(m_scrollArea);
        if (m_content != nullptr) {
            m_content->setObjectName(QStringLiteral("HelpContent"));
            m_content->setOpaquePaint(false);
            m_content->resize(kTutorialPageWidth, kTutorialPageHeight);
            connect(m_content, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_HelpTutorial::paintContent);
            (void)m_scrollArea->setContentWidget(m_content);
        }
    }
    if (m_closeButton != nullptr) {
        m_closeButton->raise();
    }
}

View_HelpTutorial::~View_HelpTutorial() {}

jerr_t View_HelpTutorial::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    (void)UIWidgets::View::eventOpen(rect, options);
    m_atStartup = options.value(QStringLiteral("_Mode")).toString() == QLatin1String("AtStartup");
    m_closable = !m_atStartup;
    enableCloseButton();
    return reloadContents();
}

jerr_t View_HelpTutorial::eventClose()
{
    for (UIWidgets::PAButton* dot : m_pageDots) {
        delete dot;
    }
    m_pageDots.clear();
    // Nothing is kept between openings: the next one reads the folder again.
    m_pageImages.clear();
    m_pageRead.clear();
    return UIWidgets::View::eventClose();
}

unsigned int View_HelpTutorial::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("HELP");
    return 0;
}

bool View_HelpTutorial::isPageLoaded(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_pageImages.size() && m_pageRead[static_cast<size_t>(index)];
}

unsigned int View_HelpTutorial::reloadContents()
{
    m_currentPage = -1;
    m_pageImages.clear();
    m_pageRead.clear();
    m_pageFiles.clear();
    for (UIWidgets::PAButton* dot : m_pageDots) {
        delete dot;
    }
    m_pageDots.clear();
    update();

    const QString language = help::chosenLanguage(*this);
    if (language.isEmpty() || TavrinGUIHelper::getHelpContents(m_pageFiles, language) != 0 || m_pageFiles.isEmpty()) {
        m_pageFiles.clear();
        (void)WMSG::requestWarningMessage("WMID_HELP_FILENOTFOUND");
        return UIWidgets::RES_IGNORED;
    }
    const int pages = m_pageFiles.size();
    m_pageImages.assign(static_cast<size_t>(pages), QPixmap());
    m_pageRead.assign(static_cast<size_t>(pages), false);

    const int rowWidth = kTutorialDotWidth * pages + (kTutorialDotPitch - kTutorialDotWidth) * (pages - 1);
    int left = (width() - rowWidth) / 2;
    for (int i = 0; i < pages; ++i, left += kTutorialDotPitch) {
        UIWidgets::PAButton* dot = new (std::nothrow) UIWidgets::PAButton(this, UIWidgets::PAButton::Toggle, QString(), 0);
        if (dot == nullptr) {
            continue;
        }
        dot->setObjectName(QStringLiteral("HelpDot%1").arg(i));
        dot->setGeometry(left, kTutorialDotTop, kTutorialDotWidth, kTutorialDotHeight);
        dot->setClickable(false);
        dot->setUseModel(false);
        dot->setOpaquePaint(false);
        dot->setTag(static_cast<unsigned int>(i));
        (void)dot->addState(JVariant(-1), 12, nullptr, nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                            ":/Help/hlp_dot_off", nullptr);
        (void)dot->addState(JVariant(i), 12, nullptr, nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                            ":/Help/hlp_dot_on", nullptr);
        dot->show();
        m_pageDots.push_back(dot);
    }
    if (m_content != nullptr) {
        m_content->resize(kTutorialPageWidth * pages, kTutorialPageHeight);
    }
    if (m_scrollArea != nullptr) {
        m_scrollArea->setOffsetValue(0);
    }
    (void)setCurrentDot(0);
    if (m_closeButton != nullptr) {
        m_closeButton->raise();
    }
    return UIWidgets::RES_NONE;
}

unsigned int View_HelpTutorial::setCurrentDot(int index)
{
    if (index != m_currentPage) {
        for (UIWidgets::PAButton* dot : m_pageDots) {
            (void)dot->changeState(static_cast<int>(dot->tag()) == index ? 1 : 0, true);
        }
        m_currentPage = index;
    }
    return 0;
}

void View_HelpTutorial::offsetChanged()
{
    if (m_scrollArea == nullptr) {
        return;
    }
    (void)setCurrentDot((std::abs(m_scrollArea->offsetValue()) + kTutorialPageWidth / 2) / kTutorialPageWidth);
    releaseDistantPages();
}

void View_HelpTutorial::releaseDistantPages()
{
    if (m_scrollArea == nullptr) {
        return;
    }
    const int shift = std::abs(m_scrollArea->offsetValue());
    const int first = shift / kTutorialPageWidth - 1;
    const int last = (shift + kTutorialPageWidth - 1) / kTutorialPageWidth + 1;
    for (size_t i = 0; i < m_pageImages.size(); ++i) {
        const int index = static_cast<int>(i);
        if ((index < first || index > last) && m_pageRead[i]) {
            m_pageImages[i] = QPixmap();
            m_pageRead[i] = false;
        }
    }
}

const QPixmap& View_HelpTutorial::page(int index)
{
    const size_t i = static_cast<size_t>(index);
    if (!m_pageRead[i]) {
        // A page that does not decode stays blank; its dot is still shown.
        m_pageImages[i] = QPixmap::fromImage(HelpPageImage::load(m_pageFiles.at(index)));
        m_pageRead[i] = true;
    }
    return m_pageImages[i];
}

void View_HelpTutorial::paintContent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool&)
{
    QPainter painter(&widget);
    // Only what the scroll area shows: a picture of the whole screen asks
    // the content for all of it.
    QRect shown = event.rect();
    if (m_scrollArea != nullptr) {
        shown &= QRect(-widget.x(), -widget.y(), m_scrollArea->width(), m_scrollArea->height());
    }
    for (int i = 0; i < static_cast<int>(m_pageImages.size()); ++i) {
        const QRect area(kTutorialPageWidth * i, 0, kTutorialPageWidth, kTutorialPageHeight);
        if (!shown.intersects(area)) {
            continue;
        }
        const QPixmap& image = page(i);
        if (!image.isNull()) {
            painter.drawPixmap(area.topLeft(), image);
        }
    }
}

void View_HelpTutorial::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Help/hlp_bg"));
    if (m_pageFiles.isEmpty()) {
        (void)UIWidgets::DrawHelper::drawText(painter, rect(), QStringLiteral("No Help Data."), 12, QColor("#bebebe"),
                                              0x84, -1, nullptr);
    }
}

void View_HelpTutorial::close(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr || pButton != m_closeButton || !m_closeButton->clickable()) {
        return;
    }
    // Presses in quick succession act once.
    m_closeButton->setClickable(false);
    QTimer::singleShot(kTutorialCloseGuardMs, this, &View_HelpTutorial::enableCloseButton);
    m_closable = true;
    if (m_atStartup) {
        (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfrimStartupHelp"), QMap<QString, QVariant>(),
                                               true);
    } else {
        (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerHelp"), QString(), true);
    }
}

void View_HelpTutorial::enableCloseButton()
{
    if (m_closeButton != nullptr) {
        m_closeButton->setClickable(true);
    }
}

}  // namespace TAVRIN

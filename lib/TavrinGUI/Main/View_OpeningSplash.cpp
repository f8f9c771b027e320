/*
 * Plays a timed show of full-screen pictures, or paints a black screen when there are none, and
 * then reports the end to the thread named GUIBridge. The time line is the one clock:
 * currentPosition turns its time into a page and an offset, and painting, loading and freeing work
 * from that. Between fades a cache timer loads pages ahead and drops shown ones. Both ways end in
 * finishedSlideShow, whose timer repeats the report until it succeeds.
 */
#include "View_OpeningSplash.h"

#include <QPainter>
#include <QTimeLine>
#include <QTimerEvent>

#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {
// The numbered pictures of the opening folder.
QStringList openingFolderPages()
{
    QStringList pages;
    (void)TavrinGUIHelper::getOpeningSplashContents(pages);
    return pages;
}

View_OpeningSplash::ContentsSource g_Source = &openingFolderPages;
const int kScreenWidth = 800;
const int kScreenHeight = 480;
const int kBandRows = 3;
} // namespace

void View_OpeningSplash::setContentsSource(ContentsSource source)
{
    g_Source = source != nullptr ? source : &openingFolderPages;
}

View_OpeningSplash::View_OpeningSplash(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent),
      m_LastShownPage(-1),
      m_CacheTimer(0),
      m_LoadedCount(0),
      m_TimeLine(new QTimeLine(1000)),
      m_FinishTimer(0)
{
    setObjectName(QStringLiteral("View_OpeningSplash"));
    const QRect layer = getGUISystem().viewLayer(info.getLayerName()).rect();
    setFixedSize(layer.width(), layer.height());
    // Elsewhere than on the firmware m_PagePaths stays empty, which eventOpen and paintEvent take
    // as the sign that there is no show.
    if (TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_FIRMWARE) {
        m_PagePaths = g_Source();
    }
    if (m_PagePaths.isEmpty()) {
        // Without a show the time line is never started; it still belongs
        // to the view so that it goes with it.
        m_TimeLine->setParent(this);
        return;
    }
    m_Pages.resize(m_PagePaths.size());
    m_TimeLine->setParent(this);
    m_TimeLine->setDuration(m_PagePaths.size() * kPageMs);
    m_TimeLine->setUpdateInterval(66);
    m_TimeLine->setLoopCount(1);
    m_TimeLine->setCurrentTime(0);
    connect(m_TimeLine, &QTimeLine::valueChanged, this, &View_OpeningSplash::updateSlideShow);
    connect(m_TimeLine, &QTimeLine::finished, this, &View_OpeningSplash::finishedSlideShow);
    // The time line stands at 0, so this loads pages 0 to 3, or fewer if the list is shorter,
    // before the show starts.
    for (int i = 0; i < 4; ++i) {
        (void)cacheForward();
    }
    m_BlankPage = QPixmap(kScreenWidth, kScreenHeight);
    m_BlankPage.fill(Qt::black);
}

jerr_t View_OpeningSplash::eventOpen(const QRect&, const QMap<QString, QVariant>&)
{
    if (m_PagePaths.isEmpty()) {
        finishedSlideShow();
    } else {
        m_TimeLine->start();
        m_CacheTimer = startTimer(100);
    }
    return 0;
}

jerr_t View_OpeningSplash::eventClose()
{
    // QTimeLine::stop does not emit finished, so closing early does not start the finish timer.
    m_TimeLine->stop();
    deleteTimer(m_CacheTimer);
    deleteTimer(m_FinishTimer);
    return 0;
}

void View_OpeningSplash::currentPosition(CurrentPositionInfo& info) const
{
    info.time = m_TimeLine->currentTime();
    // At 3200 ms this gives page 2 and offset 200, which is inside the 300 ms fade.
    info.page = info.time / kPageMs;
    info.offset = info.time % kPageMs;
    info.fadeLength = kFadeMs;
}

bool View_OpeningSplash::isFading() const
{
    CurrentPositionInfo pos;
    currentPosition(pos);
    return pos.offset <= pos.fadeLength;
}

unsigned View_OpeningSplash::cacheForward()
{
    if (m_LoadedCount >= m_Pages.size() || m_LoadedCount >= m_PagePaths.size()) {
        return 0x80000000u;
    }
    CurrentPositionInfo pos;
    currentPosition(pos);
    // Limits how far loading runs ahead: on page 0 index 10 is still loaded, and with 11 loaded
    // the call returns 0 without loading.
    if (m_LoadedCount - pos.page > 10) {
        return 0;
    }
    (void)m_Pages[m_LoadedCount].load(m_PagePaths[m_LoadedCount]);
    // Counted even when the load failed; the page then stays null and getPixmap gives black in its
    // place, so the later pages still get their turn.
    ++m_LoadedCount;
    return 0;
}

void View_OpeningSplash::freeOldestCache()
{
    CurrentPositionInfo pos;
    currentPosition(pos);
    // The page before the current one is kept because a fade draws it underneath: on page 5,
    // indexes 0 to 3 go and 4 stays.
    for (int i = 0; i < m_Pages.size() && i < pos.page - 1; ++i) {
        if (!m_Pages[i].isNull()) {
            m_Pages[i] = QPixmap();
        }
    }
}

// Index -1, the page before the first, gives black, so the first picture comes in from black. An
// index past the end, as when the time line has reached its full duration, gives a null pixmap and
// paintEvent draws nothing.
QPixmap View_OpeningSplash::getPixmap(int index) const
{
    if (index >= m_Pages.size()) {
        return QPixmap();
    }
    if (index < 0 || m_Pages[index].isNull()) {
        return m_BlankPage;
    }
    return m_Pages[index];
}

void View_OpeningSplash::updateSlideShow()
{
    CurrentPositionInfo pos;
    currentPosition(pos);
    // m_LastShownPage moves on when a page is painted whole, so repaints go on through the fade
    // and then rest until the next page.
    if (m_LastShownPage < pos.page) {
        update();
    }
}

void View_OpeningSplash::finishedSlideShow()
{
    deleteTimer(m_CacheTimer);
    // Repeats because the bridge thread may not be there yet; timerEvent stops it after the first
    // successful report.
    m_FinishTimer = startTimer(200);
}

unsigned View_OpeningSplash::notifyOpeningFinished()
{
    TMS::AbstractThread* bridge = TMS::getThreadByName("GUIBridge");
    if (bridge == nullptr || bridge->isNull()) {
        return 0x80000000u;
    }
    (void)bridge->setSysParam("GUIState", 0, JVariant(1));
    (void)bridge->flushSysParam();
    return 0;
}

void View_OpeningSplash::deleteTimer(int& id)
{
    if (id != 0) {
        killTimer(id);
        id = 0;
    }
}

void View_OpeningSplash::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_CacheTimer && m_CacheTimer != 0) {
        // Loading runs on the GUI thread and would hold up the steps of a fade, so it waits for
        // the still part of the page.
        if (!isFading()) {
            (void)cacheForward();
            freeOldestCache();
        }
    } else if (event->timerId() == m_FinishTimer && m_FinishTimer != 0) {
        if (notifyOpeningFinished() == 0) {
            deleteTimer(m_FinishTimer);
        }
    } else {
        UIWidgets::View::timerEvent(event);
    }
}

void View_OpeningSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_PagePaths.isEmpty()) {
        painter.fillRect(rect(), Qt::black);
        if (TavrinProductInfo::getInstance().applicationType() != TavrinProductInfo::APP_EDITOR) {
            (void)UIWidgets::DrawHelper::drawText(painter, rect(), QStringLiteral("ZQ is Starting Up..."), 12,
                                                  QColor(QStringLiteral("#bebebe")), 0x84, 0, nullptr);
        }
        return;
    }
    CurrentPositionInfo pos;
    currentPosition(pos);
    const double progress = pos.fadeLength > 0 ? double(pos.offset) / pos.fadeLength : 1.0;
    const QPixmap current = getPixmap(pos.page);
    if (current.isNull()) {
        return;
    }
    if (progress < 1.0) {
        const QPixmap previous = getPixmap(pos.page - 1);
        if (!previous.isNull()) {
            painter.drawPixmap(0, 0, previous);
        }
        // The new page comes in one more row of every 3-row band per step.
        const int rows = int(progress * kBandRows);
        // At offset 150 progress is 0.5 and rows is 1; at 250 rows is 2.
        if (rows != 0) {
            for (int band = 0; band < kScreenHeight / kBandRows; ++band) {
                const QRect source(0, kBandRows * band, kScreenWidth, rows);
                painter.drawPixmap(QPoint(0, kBandRows * band), current, source);
            }
        }
        return;
    }
    painter.drawPixmap(0, 0, current);
    m_LastShownPage = pos.page;
}

} // namespace TAVRIN

/*
 * Draws a thumbnail in layers: background and body first, then the frame, then the meter. With the
 * cache on, the first two come from a pixmap, which refreshCache() or a resize marks dirty and
 * paintEvent() renders again. The frame stays out of that pixmap, so a selected thumbnail can
 * pulse without its body being drawn anew. The pulse is a time line that blinkFrame() starts and
 * stops: its steps ask for repaints, and frameOpacity() reads its value while painting.
 */
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QResizeEvent>
#include <QTimeLine>

#include <new>

#include "TavrinGUI/Common/SelChModuleTypes.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

const int kFrameBorder = 10;

// paintThumbnailFrame() appends the same suffix by itself, so change the two together, or the
// corners are looked up under a name that was not added here.
QString roundOf(const char* frame)
{
    return QString::fromLatin1(frame) + QStringLiteral("_round");
}

}  // namespace

const char* const Widget_AbstractModuleThumb::kFrameFocus = ":/ModuleThumb/thumb_frame_focus";
const char* const Widget_AbstractModuleThumb::kFrameSelected = ":/ModuleThumb/thumb_frame_selected";

Widget_AbstractModuleThumb::Widget_AbstractModuleThumb(QWidget* parent, unsigned int additionalTag)
    : UIWidgets::PAButton(parent, Push, QString(), 0),
      m_ChInfo(-1, -1, false),
      m_CacheDirty(true),
      m_ThumbnailType(THUMBNAIL_CH_BAR),
      m_AdditionalTag(additionalTag),
      m_Selected(false),
      m_BlinkTimeLine(nullptr),
      m_RoundedCorner(0),
      m_EnableBlink(true)
{
    // Added once: the collection keeps its images for good, and a page
    // builds hundreds of thumbnails.
    static const bool added = [] {
        UIWidgets::StyleCollection& styles = UIWidgets::StyleCollection::getInstance();
        (void)styles.addImage(roundOf(kFrameFocus), true);
        (void)styles.addImage(roundOf(kFrameSelected), true);
        return true;
    }();
    (void)added;
}

Widget_AbstractModuleThumb::~Widget_AbstractModuleThumb() {}

QTimeLine& Widget_AbstractModuleThumb::blinkLine() const
{
    if (m_BlinkTimeLine == nullptr) {
        // The time line needs a non-const parent, which also deletes it with the thumbnail, so the
        // destructor has nothing to do for it.
        auto* self = const_cast<Widget_AbstractModuleThumb*>(this);
        m_BlinkTimeLine = new QTimeLine(kBlinkMs, self);
        m_BlinkTimeLine->setUpdateInterval(kBlinkUpdateMs);
        // A loop count of 0 runs until stopped. The sine curve goes from 0 to 1 and back to 0
        // within one loop, so the opacity does not jump where two loops meet.
        m_BlinkTimeLine->setLoopCount(0);
        m_BlinkTimeLine->setEasingCurve(QEasingCurve::SineCurve);
        connect(m_BlinkTimeLine, &QTimeLine::valueChanged, self, &Widget_AbstractModuleThumb::updateBlink);
    }
    return *m_BlinkTimeLine;
}

unsigned int Widget_AbstractModuleThumb::setChInfo(const TavrinChInfo& chInfo)
{
    // Just stores the channel: neither a repaint nor a dirty mark follows, so the caller refreshes
    // afterwards.
    m_ChInfo = chInfo;
    return 0;
}

unsigned int Widget_AbstractModuleThumb::refreshCache()
{
    // Without a cache this fails before asking for a repaint, which is why substituteUpdate() and
    // modelValueChanged() call update() themselves.
    if (!m_Cache) {
        return kFail;
    }
    m_CacheDirty = true;
    update();
    return 0;
}

void Widget_AbstractModuleThumb::setFocus()
{
    QWidget::setFocus();
}

bool Widget_AbstractModuleThumb::hasFocus() const
{
    return QWidget::hasFocus();
}

unsigned int Widget_AbstractModuleThumb::clearFocusWithChildren()
{
    clearFocus();
    for (QWidget* child : findChildren<QWidget*>()) {
        child->clearFocus();
    }
    return 0;
}

unsigned int Widget_AbstractModuleThumb::setOpenViewOption(const QMap<QString, QVariant>& options)
{
    m_OpenViewOption = options;
    return 0;
}

unsigned int Widget_AbstractModuleThumb::openView()
{
    return SelChModuleTypes::openPage(m_OpenViewName, m_OpenViewOption);
}

unsigned int Widget_AbstractModuleThumb::setThumbnailType(THUMBNAIL_TYPE type)
{
    m_ThumbnailType = type;
    update();
    return 0;
}

unsigned int Widget_AbstractModuleThumb::setSelected(bool selected)
{
    if (selected == m_Selected) {
        return 0;
    }
    m_Selected = selected;
    (void)blinkFrame(selected);
    update();
    return 0;
}

unsigned int Widget_AbstractModuleThumb::setEnableBlink(bool enable)
{
    m_EnableBlink = enable;
    return 0;
}

unsigned int Widget_AbstractModuleThumb::blinkFrame(bool on)
{
    if (on) {
        if (blinkLine().state() != QTimeLine::Running) {
            blinkLine().start();
        }
        return 0;
    }
    // A thumbnail that never blinked stands at the start already.
    if (m_BlinkTimeLine != nullptr) {
        if (m_BlinkTimeLine->state() == QTimeLine::Running) {
            m_BlinkTimeLine->stop();
        }
        // Rewinds to value 0, so a frame drawn later for focus alone is opaque instead of keeping
        // the strength at which the pulse stopped.
        m_BlinkTimeLine->setCurrentTime(0);
    }
    update();
    return 0;
}

bool Widget_AbstractModuleThumb::isBlinking() const
{
    return m_BlinkTimeLine != nullptr && m_BlinkTimeLine->state() == QTimeLine::Running;
}

void Widget_AbstractModuleThumb::updateBlink()
{
    // With blinking disabled the time line still runs; just its repaints are dropped. A repaint
    // for another reason picks up the opacity of that moment.
    if (m_EnableBlink) {
        update();
    }
}

double Widget_AbstractModuleThumb::frameOpacity() const
{
    // Never started, the blink stands at its start: fully opaque.
    const double value = m_BlinkTimeLine != nullptr ? m_BlinkTimeLine->currentValue() : 0.0;
    // Value 0 gives 1.0, 0.5 gives 0.65 and 1 gives 0.3, so the frame never fades out fully. From
    // 0.95 up, which is a value below about 0.07, it is drawn opaque.
    const double opacity = 0.3 + 0.7 * (1.0 - value);
    return opacity >= 0.95 ? 1.0 : opacity;
}

unsigned int Widget_AbstractModuleThumb::setRoundedCorner(unsigned int bits)
{
    m_RoundedCorner = bits;
    update();
    return 0;
}

unsigned int Widget_AbstractModuleThumb::allocateCache()
{
    // The picture gets its pixels when it is first drawn: a page builds
    // many thumbnails it does not show.
    m_Cache.reset(new (std::nothrow) QPixmap());
    m_CacheDirty = true;
    return m_Cache ? 0 : kFail;
}

const QPixmap* Widget_AbstractModuleThumb::cache() const
{
    // A pixmap made here has undefined pixels until paintEvent() fills it, hence the dirty mark. A
    // caller that reads the picture should look at isCacheDirty() first.
    if (m_Cache && m_Cache->size() != size()) {
        *m_Cache = QPixmap(size());
        m_CacheDirty = true;
    }
    return m_Cache.get();
}

unsigned int Widget_AbstractModuleThumb::setEnableCache(bool enable)
{
    if (!enable) {
        m_Cache.reset();
        return 0;
    }
    // Switching on twice keeps the picture already there together with its dirty state.
    return m_Cache ? 0 : allocateCache();
}

void Widget_AbstractModuleThumb::resizeEvent(QResizeEvent* event)
{
    UIWidgets::PAButton::resizeEvent(event);
    // Containers size a thumbnail after its constructor switched the cache
    // on: the picture follows the widget's size.
    if (m_Cache && !m_Cache->isNull() && m_Cache->size() != size()) {
        *m_Cache = QPixmap();
        m_CacheDirty = true;
    }
}

unsigned int Widget_AbstractModuleThumb::setOpenViewName(const QString& name)
{
    m_OpenViewName = name;
    return 0;
}

unsigned int Widget_AbstractModuleThumb::setAdditionalTag(unsigned int tag)
{
    m_AdditionalTag = tag;
    return 0;
}

unsigned int Widget_AbstractModuleThumb::substituteUpdate()
{
    (void)refreshCache();
    update();
    return 0;
}

unsigned Widget_AbstractModuleThumb::modelValueChanged(unsigned, const ModelFramework::IModelData&)
{
    (void)refreshCache();
    update();
    return UIWidgets::RES_NONE;
}

void Widget_AbstractModuleThumb::paintEvent(QPaintEvent* event)
{
    if (event == nullptr) {
        return;
    }
    QPainter painter(this);
    // When a subclass says the region is exactly its meter, background, body and frame are
    // skipped. The base class always answers false and so repaints in full.
    if (!isExactMatchMeter(event->region())) {
        // In channel view mode the picture is bypassed even if there is one, and background and
        // body are drawn directly.
        if (m_Cache && !isChViewMode()) {
            if (m_CacheDirty) {
                (void)cache();
                m_Cache->fill(Qt::transparent);
                QPainter cachePainter(m_Cache.get());
                // Receivers must draw within the emit, as this painter is gone at the end of the
                // block.
                emit paintBackground(*this, cachePainter);
                (void)paintBody(cachePainter);
                m_CacheDirty = false;
            }
            painter.drawPixmap(0, 0, *m_Cache);
        } else {
            emit paintBackground(*this, painter);
            (void)paintBody(painter);
        }
        if (isChViewMode()) {
            (void)paintChViewThumbnailFrame(painter);
        } else {
            (void)paintThumbnailFrame(painter);
        }
    } else if (m_Cache && !isChViewMode() && !m_CacheDirty) {
        // The meter's images need not cover its place: the picture under
        // it is drawn again, as nothing else draws there when it repaints
        // alone.
        painter.drawPixmap(event->rect(), *m_Cache, event->rect());
    }
    (void)paintMeter(painter);
}

unsigned int Widget_AbstractModuleThumb::paintChViewThumbnailFrame(QPainter& painter)
{
    if (!hasFocus() && !isSelected()) {
        return 0;
    }
    painter.save();
    painter.setOpacity(frameOpacity());
    // Focus wins over selection, so a thumbnail with both gets one frame, not two.
    if (hasFocus()) {
        emit paintFocusFrameEvent(*this, painter);
    } else {
        emit paintSelectFrameEvent(*this, painter);
    }
    painter.restore();
    return 0;
}

unsigned int Widget_AbstractModuleThumb::paintThumbnailFrame(QPainter& painter) const
{
    const bool focused = hasFocus();
    if (!focused && !isSelected()) {
        return 0;
    }
    const QString frame = QString::fromLatin1(focused ? kFrameFocus : kFrameSelected);
    QPixmap buffer;
    const QPixmap& round = UIWidgets::StyleCollection::getInstance().getImage(buffer, frame + QStringLiteral("_round"));
    if (round.isNull()) {
        return kFail;
    }
    // The round image is used as four quarters. rx and by are where the right and lower quarters
    // start: with an image 40 wide on a thumbnail 97 wide, hw is 20 and rx is 77, so the right
    // quarter ends at the edge.
    const int hw = round.width() / 2;
    const int hh = round.height() / 2;
    const int w = painter.viewport().width();
    const int h = painter.viewport().height();
    const int rx = hw + w - round.width();
    const int by = hh + h - round.height();

    QPixmap layer(w, h);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    if ((m_RoundedCorner & 0xF) != 0) {
        // The square frame stays out of the squares the round quarters take.
        QRegion clip(0, 0, w, h);
        if (m_RoundedCorner & CORNER_TOP_LEFT) {
            clip -= QRegion(0, 0, hw, hh);
        }
        if (m_RoundedCorner & CORNER_TOP_RIGHT) {
            clip -= QRegion(rx, 0, w - rx, hh);
        }
        if (m_RoundedCorner & CORNER_BOTTOM_LEFT) {
            clip -= QRegion(0, by, hw, h - by);
        }
        if (m_RoundedCorner & CORNER_BOTTOM_RIGHT) {
            clip -= QRegion(rx, by, w - rx, h - by);
        }
        p.setClipRegion(clip);
    }
    // Set once on the layer, so the square frame and the round corners fade alike. The frame is
    // inset by one pixel at the left and right.
    p.setOpacity(frameOpacity());
    (void)UIWidgets::DrawHelper::drawImage9Parts(p, QRect(1, 0, w - 2, h), frame, kFrameBorder, kFrameBorder,
                                                 kFrameBorder, kFrameBorder);
    // The corners go into the very squares the clip has just kept free, so it must be off by now.
    p.setClipping(false);
    if (m_RoundedCorner & CORNER_TOP_LEFT) {
        // Starts one pixel in, like the square frame, and gives up one column so that it still
        // ends at hw, where the square frame takes over.
        p.drawPixmap(QPoint(1, 0), round, QRect(0, 0, hw - 1, hh));
    }
    if (m_RoundedCorner & CORNER_TOP_RIGHT) {
        p.drawPixmap(QPoint(rx, 0), round, QRect(hw + 1, 0, hw, hh));
    }
    if (m_RoundedCorner & CORNER_BOTTOM_LEFT) {
        p.drawPixmap(QPoint(1, by), round, QRect(0, hh, hw - 1, hh));
    }
    if (m_RoundedCorner & CORNER_BOTTOM_RIGHT) {
        p.drawPixmap(QPoint(rx, by), round, QRect(hw + 1, hh, hw - 1, hh));
    }
    // Painting on the layer has to end before the layer is itself drawn as a source.
    p.end();
    painter.save();
    painter.drawPixmap(0, 0, layer);
    painter.restore();
    return 0;
}

}  // namespace TAVRIN

/*
 * Slides a navigation pane in and out and keeps one channel bar in it. Opening and closing run the
 * same animation in opposite directions; each returns RES_PENDING when the end of the slide will
 * report completion, and RES_NONE when there is nothing to wait for. Open, refresh, notification
 * and model changes all lead to reconstruct, which reuses the bar or replaces it. m_pendingOffset
 * carries a scroll position into the next reconstruct, which applies it and resets it to
 * kNoOffset. The scroll position and channel are also stored in the memory of View_Overview.
 */
#include "TavrinGUI/Main/View_SelChNavigation.h"

#include <new>

#include <QEasingCurve>
#include <QPainter>
#include <QPropertyAnimation>

#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinGUI/Common/Widget_ChBar.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

// The order matters: reconstruct takes entry 1 for VIEWTYPE_SELCH_VIEW and entry 0 for anything
// else.
const Widget_ChBar::ChBarType kBarType[2] = {Widget_ChBar::TypeNavigation, Widget_ChBar::TypeSelChView};

}  // namespace

View_SelChNavigation::View_SelChNavigation(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractNavigation(info, parent),
      m_pendingOffset(kNoOffset),
      m_animation(new QPropertyAnimation(this)),
      m_viewType(VIEWTYPE_MODULE)
{
    setObjectName(QStringLiteral("View_SelChNavigation"));
    setParameterName(QString::fromLatin1(kModuleAddress), 1, false);
    m_animation->setTargetObject(this);
    // Animating "pos" moves the whole view, and the channel bar travels along as its child.
    m_animation->setPropertyName("pos");
    m_animation->setDuration(kSlideMs);
    QEasingCurve curve(QEasingCurve::OutBack);
    // OutBack runs a little past the end point and returns; 0.8 makes that weaker than Qt's
    // default of about 1.7.
    curve.setOvershoot(0.8);
    m_animation->setEasingCurve(curve);
}

View_SelChNavigation::~View_SelChNavigation()
{
    // A slide still running must not call back into a view going away.
    disconnect(m_animation, nullptr, nullptr, nullptr);
    m_animation->stop();
}

// Falls back to VIEWTYPE_MODULE when the option is missing or holds anything but the SELCH_VIEW
// value, so callers always get one of the two types. Both a variant of the enum itself and a plain
// integer are accepted.
View_SelChNavigation::VIEWTYPE View_SelChNavigation::viewTypeOf(const QMap<QString, QVariant>& options)
{
    const QVariant value = options.value(QStringLiteral("ViewType"));
    if (!value.isValid()) {
        return VIEWTYPE_MODULE;
    }
    const int type = value.userType() == qMetaTypeId<VIEWTYPE>() ? int(value.value<VIEWTYPE>()) : value.toInt();
    return type == VIEWTYPE_SELCH_VIEW ? VIEWTYPE_SELCH_VIEW : VIEWTYPE_MODULE;
}

jerr_t View_SelChNavigation::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = View_AbstractNavigation::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    const QVariant scroll = options.value(QStringLiteral("_ScrollVertical"));
    // Set here as well as in reconstruct, which reads the option only when it builds a new bar.
    // Without the option a reused bar goes back to offset 0.
    m_pendingOffset = scroll.isValid() ? scroll.toInt() : 0;
    const QRect layer = getGUISystem().viewLayer(viewInfo().getLayerName()).rect();
    // One layer width left of the origin: a layer 300 wide with its top at 40 gives (-300, 40).
    m_hiddenPos = QPoint(-layer.width(), layer.top());
    m_animation->setStartValue(m_hiddenPos);
    m_animation->setEndValue(layer.topLeft());
    m_animation->setDirection(QAbstractAnimation::Forward);
    // Drops the connection left by an earlier open or close; otherwise this slide's end could also
    // report closed, or report opened twice.
    disconnect(m_animation, nullptr, nullptr, nullptr);
    jerr_t result = UIWidgets::RES_NONE;
    const QAbstractAnimation::State state = m_animation->state();
    // After a finished open the time stays at kSlideMs, so opening again does not replay the
    // slide. After a finished close, Qt puts the time of the stopped animation at 0 when the
    // direction turns forward, and the slide starts from there.
    if (state != QAbstractAnimation::Running && m_animation->currentTime() != kSlideMs) {
        if (state == QAbstractAnimation::Paused) {
            m_animation->resume();
        } else {
            m_animation->start();
        }
        connect(m_animation, &QAbstractAnimation::finished, this, &UIWidgets::View::opened);
        result = UIWidgets::RES_PENDING;
    }
    (void)reconstruct(viewTypeOf(options), options);
    return result;
}

jerr_t View_SelChNavigation::eventClose()
{
    disconnect(m_animation, nullptr, nullptr, nullptr);
    jerr_t result = UIWidgets::RES_PENDING;
    const QAbstractAnimation::State state = m_animation->state();
    if (m_animation->direction() == QAbstractAnimation::Backward) {
        // The slide is already set to run outward. Time 0 on a halted animation means the view is
        // fully out, so the close completes at once.
        if (state != QAbstractAnimation::Running && m_animation->currentTime() != 0) {
            if (state == QAbstractAnimation::Paused) {
                m_animation->resume();
            } else {
                m_animation->start();
            }
        } else {
            result = UIWidgets::RES_NONE;
        }
    } else {
        // On a stopped animation Qt moves the time to the end when the direction turns backward,
        // so start() plays from the open position to the hidden one.
        m_animation->setDirection(QAbstractAnimation::Backward);
        if (state == QAbstractAnimation::Stopped) {
            m_animation->start();
        } else if (state == QAbstractAnimation::Paused) {
            m_animation->resume();
        } else {
            // A slide still coming in turns round where it is: pause and resume keep the current
            // time, so the view does not jump.
            m_animation->pause();
            m_animation->resume();
        }
    }
    if (result == UIWidgets::RES_PENDING) {
        // Connected only when a slide is to finish later; with RES_NONE the caller has its answer
        // already.
        connect(m_animation, &QAbstractAnimation::finished, this, &UIWidgets::View::closed);
    }
    return result;
}

// The bar is kept after closing, so the next open can reuse it if channel and type are unchanged.
jerr_t View_SelChNavigation::eventClosed()
{
    if (m_chBar != nullptr) {
        (void)m_chBar->clearThumbnailFrame();
    }
    return View_AbstractMain::eventClosed();
}

jerr_t View_SelChNavigation::eventRefresh()
{
    const jerr_t result = View_AbstractMain::eventRefresh();
    (void)reconstruct(m_viewType, QMap<QString, QVariant>());
    return result;
}

// A view type takes precedence: when the options hold both, the focus request is not looked at.
jerr_t View_SelChNavigation::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractNavigation::eventNotification(options);
    if (options.contains(QStringLiteral("ViewType"))) {
        (void)reconstruct(viewTypeOf(options), options);
    } else if (options.value(QStringLiteral("_UpdateFocusFromSelChView")).toString() ==
               QLatin1String("_UpdateFocus")) {
        (void)updateChBarFocus();
    }
    return result;
}

// Ignores changes while View_ChView is on its layer or before there is a bar. The base's result is
// dropped and 0 is returned in every case.
unsigned View_SelChNavigation::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    (void)View_AbstractNavigation::modelValueChanged(slot, data);
    if (getGUISystem().viewLayer(QStringLiteral("LayerChView")).currentViewName() == QLatin1String("View_ChView") ||
        m_chBar == nullptr) {
        return 0;
    }
    if (slot == 1) {
        (void)m_chBar->updateThumbsStatusWithoutFader();
    } else if (slot == 0) {
        // The bar still holds the previous channel here while ChInfo() gives the new one. Within a
        // category the offset is read now, before reconstruct deletes the bar: a module bar
        // scrolled to 120 stays at 120, whereas a change of category starts at 0.
        if (ChInfo().getCategory() == m_chBar->ChInfo().getCategory()) {
            m_pendingOffset = m_chBar->offsetValue();
        }
        (void)reconstruct(m_viewType, QMap<QString, QVariant>());
    }
    return 0;
}

// Replaces the bar when there is none or when its channel or type differs; otherwise only its
// thumbnails are refreshed. A VIEWTYPE_SELCH_VIEW bar is always built at offset 0.
unsigned int View_SelChNavigation::reconstruct(VIEWTYPE type, const QMap<QString, QVariant>& options)
{
    if (m_chBar == nullptr || m_chBar->ChInfo() != ChInfo() || type != m_viewType) {
        m_viewType = type;
        if (type == VIEWTYPE_SELCH_VIEW) {
            m_pendingOffset = 0;
        } else {
            // A rebuild for another channel of the same category keeps the
            // offset its caller kept.
            const QVariant scroll = options.value(QStringLiteral("_ScrollVertical"));
            // An explicit option wins over an offset kept by the caller, and one present without a
            // valid value counts as 0.
            if (options.contains(QStringLiteral("_ScrollVertical"))) {
                m_pendingOffset = scroll.isValid() ? scroll.toInt() : 0;
            } else if (m_pendingOffset == kNoOffset) {
                m_pendingOffset = 0;
            }
        }
        delete m_chBar;
        m_chBar = new (std::nothrow) Widget_ChBar(this, ChInfo(), kBarType[type == VIEWTYPE_SELCH_VIEW ? 1 : 0]);
        // With nothrow a failed allocation gives null. The pointer then stays null, which the
        // other methods check for, and the next call tries to build again.
        if (m_chBar == nullptr) {
            return kFail;
        }
        if (m_chBar->actualHeight() <= kScrollFreeHeight) {
            m_chBar->setScrollDisabled(true);
        }
        connect(m_chBar.data(), &Widget_ChBar::offsetChanged, this, &View_SelChNavigation::offsetChanged);
    } else {
        (void)m_chBar->refreshThumbnailCache();
    }
    // Applied to a new and a reused bar alike, then cleared; if it stayed set, a later refresh
    // would throw the user back to this old position.
    if (m_pendingOffset != kNoOffset) {
        m_chBar->setOffsetValue(m_pendingOffset, false);
        m_pendingOffset = kNoOffset;
    }
    m_chBar->move(7, 0);
    (void)m_chBar->setSelected(true);
    m_chBar->show();
    return storeOverviewMemory();
}

// Reads m_chBar without a check, so callers must make sure it exists: reconstruct calls this after
// building, offsetChanged tests first. If View_Overview has no holder, nothing is stored and the
// result is still 0.
unsigned int View_SelChNavigation::storeOverviewMemory()
{
    TavrinGUISystem* hub = dynamic_cast<TavrinGUISystem*>(&getGUISystem());
    if (hub == nullptr) {
        return kFail;
    }
    if (UIWidgets::ViewHolder* overview = hub->viewHolder(QStringLiteral("View_Overview"))) {
        // The SELCH_VIEW bar's scroll is not stored, so the offset remembered from the module bar
        // survives.
        if (m_viewType != VIEWTYPE_SELCH_VIEW) {
            (void)overview->viewInfo().setViewMemory(QStringLiteral("_ChBarScroll"), m_chBar->offsetValue());
        }
        (void)overview->viewInfo().setViewMemory(QStringLiteral("_ChInfo"), QVariant::fromValue(ChInfo()));
    }
    return 0;
}

void View_SelChNavigation::offsetChanged()
{
    if (m_chBar != nullptr) {
        (void)storeOverviewMemory();
    }
}

// Does nothing, successfully, for the module type; a missing bar is a failure only for
// VIEWTYPE_SELCH_VIEW.
unsigned int View_SelChNavigation::updateChBarFocus()
{
    if (m_viewType != VIEWTYPE_SELCH_VIEW) {
        return 0;
    }
    return m_chBar != nullptr ? m_chBar->updateFocusForSelChView() : kFail;
}

void View_SelChNavigation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

// Null until the first reconstruct and after a failed one. Callers should not hold on to the
// pointer, since a change of channel or type deletes the bar.
Widget_ChBar* View_SelChNavigation::chBar() const
{
    return m_chBar;
}

}  // namespace TAVRIN

/*
 * Lays out a scrollable row of channel strips and reuses strips instead of rebuilding them when
 * the shown channels change. Strips wait parentless in a storage map keyed by channel;
 * setChStripInfo rents them from there into the row and sends the replaced ones back. A strip is
 * either in the map or in the row, and moving it also moves its ownership. A timer refreshes the
 * meters of strips near the visible stretch, and a change of the selected channel scrolls its bank
 * into view.
 */
#include "Widget_EditorChStripUnit.h"

#include <new>

#include <QPainter>
#include <QTimerEvent>

#include "EditorInternal.h"
#include "EditorLayoutRows.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUIWidget/PABase.h"
#include "Widget_EditorChStrip.h"
#include "widget_EditorStripScrollArea.h"

namespace TAVRIN {

namespace {

using namespace EditorRows;

const UIWidgets::PAImageStateData kContent = {JVariant(0), UIWidgets::PaintStateInfo::Color, "black"};
const UIWidgets::PAImageStateData kShadeLeft = {JVariant(0), UIWidgets::PaintStateInfo::Image9Parts,
                                          ":/Editor/ChStrip/chstrip_shade_l"};
const UIWidgets::PAImageStateData kShadeRight = {JVariant(0), UIWidgets::PaintStateInfo::Image9Parts,
                                           ":/Editor/ChStrip/chstrip_shade_r"};
const TavrinWidgetFactory::ScrollBarData kStripScrollBar = {
    nullptr, Qt::Horizontal, {0u, 0, nullptr}, {0u, 0, nullptr}, 4, 0, false, 0.0f,
    {JVariant(0), 0, "white", nullptr, nullptr, UIWidgets::PaintStateInfo::Image, ":/Editor/ChStrip/chstrip_scrollbar",
     ":/Editor/ChStrip/chstrip_scrollbar"},
    0};

// The constructor finds the parts by these names, so a renamed row has to be renamed there too.
const Row kChStripUnitLayout[] = {
    baseRow("CONTENT_BASE", 0, {0, 0, 0, 210}, {true, false, false}, &kContent),
    scrollBarRow("CH_SCROLL_BAR", {12, 210, 0, 10}, {true, true, false}, &kStripScrollBar),
    baseRow("chstrip_base_shade_l", 0, {0, 0, 12, 210}, {false, false, false}, &kShadeLeft),
    baseRow("chstrip_base_shade_r", 0, {0, 0, 12, 210}, {false, false, false}, &kShadeRight),
    endRow()};

// The strips made up front: a category, how many of it the model has (by
// pairs where they pair) and the id step.
struct StoredKind {
    int category;
    unsigned int (*count)(bool pair);
    // With step 2, consecutive strips get the ids 0, 2, 4 and so on, one strip for two channels.
    int step;
};

// Lets the CHCAT_NONE row use the same count pointer as the others and yields a single blank
// strip.
unsigned int one(bool)
{
    return 1;
}

const StoredKind kStoredKinds[] = {
    {TavrinChInfo::CHCAT_INPUT, &TavrinChInfo::getInputChNum, 1},
    {TavrinChInfo::CHCAT_INPUT_EXT, &TavrinChInfo::getInputExtChNum, 1},
    {TavrinChInfo::CHCAT_ST_IN, &TavrinChInfo::getStInChNum, 2},
    {TavrinChInfo::CHCAT_FX_RTN, &TavrinChInfo::getFXChNum, 2},
    {TavrinChInfo::CHCAT_DCA, &TavrinChInfo::getDCAChNum, 1},
    {TavrinChInfo::CHCAT_GROUP, &TavrinChInfo::getGRPChNum, 2},
    {TavrinChInfo::CHCAT_AUX, &TavrinChInfo::getAUXChNum, 1},
    {TavrinChInfo::CHCAT_AUX_EXT, &TavrinChInfo::getAUXExtChNum, 2},
    {TavrinChInfo::CHCAT_MONITOR, &TavrinChInfo::getMonitorChNum, 2},
    {TavrinChInfo::CHCAT_SUB, &TavrinChInfo::getSUBChNum, 1},
    {TavrinChInfo::CHCAT_STEREO, &TavrinChInfo::getStereoChNum, 2},
    {TavrinChInfo::CHCAT_NONE, &one, 0}};

// Equal to the key of the blank strip that createAllChStrip stores, so the first request for a
// blank position finds that one.
const TavrinChInfo kNoChannel(TavrinChInfo::CHCAT_NONE, -1, false);

} // namespace

Widget_EditorChStripUnit::Widget_EditorChStripUnit(QWidget* parent, bool sideShade)
    : UIWidgets::PAWidget(parent), m_unitType(UNIT_NORMAL), m_content(nullptr), m_scrollArea(nullptr),
      m_scrollBar(nullptr), m_sideShade(sideShade), m_leftShade(nullptr), m_rightShade(nullptr), m_meterTimer(0)
{
    m_scrollArea = new (std::nothrow) widget_EditorStripScrollArea(this);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kChStripUnitLayout);
    setObjectName(QStringLiteral("Widget_EditorChStripUnit"));
    setOpaquePaint(false);
    m_content = findChild<UIWidgets::PABase*>(QStringLiteral("CONTENT_BASE"));
    if (m_content == nullptr || m_scrollArea == nullptr) {
        // A null m_content marks the unit as unusable, even if only the scroll area failed.
        // createAllChStrip, setChStripInfo and resizeWidget check it and do nothing.
        m_content = nullptr;
        return;
    }
    m_scrollArea->setGeometry(0, 0, width(), m_content->height());
    m_scrollArea->setScrollType(Qt::Horizontal);
    (void)m_scrollArea->setContentWidget(m_content);
    m_scrollArea->setGridSize(kBankWidth);
    m_scrollArea->setAdjustDuration(200);
    m_scrollArea->setOpaquePaint(false);
    m_scrollBar = findChild<Widget_ScrollBar*>(QStringLiteral("CH_SCROLL_BAR"));
    if (m_scrollBar != nullptr) {
        (void)m_scrollBar->setBuddy(m_scrollArea);
    }
    m_leftShade = findChild<UIWidgets::PABase*>(QStringLiteral("chstrip_base_shade_l"));
    m_rightShade = findChild<UIWidgets::PABase*>(QStringLiteral("chstrip_base_shade_r"));
    (void)showSideShade(sideShade);
    (void)createAllChStrip();
    setParameterName(QLatin1String(kSelectedChAddress), 0, true);
}

Widget_EditorChStripUnit::~Widget_EditorChStripUnit()
{
    (void)stopTimer(m_meterTimer);
    // Stored strips have no parent, so Qt wouldn't delete them. Strips in the row belong to
    // m_content and go with it.
    for (auto& stored : m_storage) {
        delete stored.second;
    }
    m_storage.clear();
}

// Only stores the type. It decides how strips are rented and whether the selection has a fallback,
// so set it before the setChStripInfo call that should follow it.
unsigned int Widget_EditorChStripUnit::setUnitType(UnitType type)
{
    m_unitType = type;
    return 0;
}

// Adds an 8 px gap after each eight strips: position 9 lies at nine pitches plus 8 px, position 17
// at seventeen pitches plus 16 px. With side shades on, the row also starts one shade further
// right.
int Widget_EditorChStripUnit::getChStripX(int position) const
{
    return kStripPitch * position + 8 * (position / 8) + (m_sideShade ? kShade : 0);
}

bool Widget_EditorChStripUnit::isVisibleCh(const TavrinChInfo& channel)
{
    return Widget_EditorChStrip::isVisibleCh(channel);
}

// Gives a strip owned by m_content, or null if memory runs out; callers have to check.
Widget_EditorChStrip* Widget_EditorChStripUnit::newStrip(const TavrinChInfo& channel, bool fxMaster)
{
    return new (std::nothrow) Widget_EditorChStrip(m_content, channel.toData(), fxMaster);
}

unsigned int Widget_EditorChStripUnit::createAllChStrip()
{
    if (m_content == nullptr) {
        return kFailed;
    }
    for (const StoredKind& kind : kStoredKinds) {
        // Counted by pairs, to go with the id step: four FX_RTN strips, for instance, get the ids
        // 0, 2, 4 and 6.
        const unsigned int count = kind.count(true);
        for (unsigned int i = 0; i < count; ++i) {
            const int id = kind.category == TavrinChInfo::CHCAT_NONE ? -1 : static_cast<int>(i) * kind.step;
            (void)storeChStripToStorage(newStrip(TavrinChInfo(kind.category, id, false), false));
        }
    }
    return 0;
}

// Takes over the strip. If the map already holds one for that channel, the incoming strip is
// deleted, so the caller must not use its pointer afterwards.
unsigned int Widget_EditorChStripUnit::storeChStripToStorage(Widget_EditorChStrip* strip)
{
    if (strip == nullptr) {
        return kFailed;
    }
    const auto found = m_storage.find(strip->ChInfo());
    if (found != m_storage.end()) {
        delete strip;
        return 0;
    }
    // Without this the strip would still be a child of m_content and be deleted along with it
    // while the map kept the pointer.
    strip->UIWidgets::PAWidget::setParent(nullptr);
    m_storage[strip->ChInfo()] = strip;
    return 0;
}

// Hands the strip over to the caller and removes it from the map. A channel that isn't stored gets
// a new strip; the result is null only if that fails.
Widget_EditorChStrip* Widget_EditorChStripUnit::rentChStripFromStorage(const TavrinChInfo& channel, int position)
{
    // The FX master strip is built with a different flag from the strips made up front, so a
    // stored one can't take its place.
    if (m_unitType == UNIT_MASTER && position == kFxMasterPosition) {
        return newStrip(channel, true);
    }
    const auto found = m_storage.find(channel);
    if (found != m_storage.end()) {
        Widget_EditorChStrip* strip = found->second;
        m_storage.erase(found);
        return strip;
    }
    return newStrip(channel, false);
}

unsigned int Widget_EditorChStripUnit::replaceChStrip(int position, const TavrinChInfo& channel)
{
    if (position < 0 || static_cast<size_t>(position) >= m_strips.size() || m_strips[position] == nullptr) {
        return kFailed;
    }
    // Rented before the old strip is given up, so a failure leaves the position as it was.
    Widget_EditorChStrip* rented = rentChStripFromStorage(channel, position);
    if (rented == nullptr) {
        return kFailed;
    }
    (void)storeChStripToStorage(m_strips[position]);
    rented->UIWidgets::PAWidget::setParent(m_content);
    m_strips[position] = rented;
    return 0;
}

// Exchanges strips in place for a list as long as the row. Positions that already show the wanted
// channel keep their strip and just get new settings, which avoids needless rebuilding.
unsigned int Widget_EditorChStripUnit::replaceChStripsByCurrentFaderBank(const QVector<StripChInfo>& list)
{
    const int count = static_cast<int>(m_strips.size());
    for (int i = 0; i < count && i < list.size(); ++i) {
        if (m_strips[i] == nullptr) {
            continue;
        }
        const TavrinChInfo& wanted = list[i].channel;
        if (!(m_strips[i]->ChInfo() == wanted)) {
            // The strip the position needs may be further on: send it back first.
            for (int j = count - 1; j > i; --j) {
                if (m_strips[j] != nullptr && m_strips[j]->ChInfo() == wanted) {
                    (void)replaceChStrip(j, kNoChannel);
                    break;
                }
            }
            (void)replaceChStrip(i, wanted);
        }
        Widget_EditorChStrip* strip = m_strips[i];
        (void)strip->setMmsFactor(list[i].mmsFactor);
        strip->setGeometry(getChStripX(i), 0, kStripWidth, m_content->height());
        // Qt hides a widget when its parent changes, so a strip just swapped in has to be shown.
        // One that stayed in place is visible already and is refreshed instead.
        if (strip->isHidden()) {
            strip->show();
        } else {
            (void)strip->refreshEvent();
        }
    }
    return 0;
}

// Shows the given channels. With an unchanged number of strips they are exchanged in place and the
// scroll position survives; otherwise the row is emptied into storage, scrolled to the start and
// built again. The meter timer is stopped first, so it restarts only once the new row stands.
unsigned int Widget_EditorChStripUnit::setChStripInfo(QVector<StripChInfo> list)
{
    if (m_content == nullptr) {
        return kFailed;
    }
    (void)stopTimer(m_meterTimer);
    if (static_cast<size_t>(list.size()) == m_strips.size()) {
        (void)replaceChStripsByCurrentFaderBank(list);
    } else {
        for (Widget_EditorChStrip* strip : m_strips) {
            (void)storeChStripToStorage(strip);
        }
        m_strips.clear();
        m_scrollArea->setOffsetValue(0);
        for (int i = 0; i < list.size(); ++i) {
            Widget_EditorChStrip* strip = rentChStripFromStorage(list[i].channel, i);
            if (strip == nullptr) {
                continue;
            }
            strip->UIWidgets::PAWidget::setParent(m_content);
            (void)strip->setMmsFactor(list[i].mmsFactor);
            strip->setGeometry(getChStripX(i), 0, kStripWidth, m_content->height());
            strip->show();
            m_strips.push_back(strip);
        }
        // With no strips the meter timer stays off and the content keeps its former width.
        if (m_strips.empty()) {
            return 0;
        }
        const int n = static_cast<int>(m_strips.size());
        // Fewer than eight strips take just their own pitches. From eight on, the width is rounded
        // up to whole banks less the last gap: 20 strips need (20 + 7) / 8 = 3 banks. Side shades
        // add room at both ends.
        const int width = (n < 8 ? n * kStripPitch : (n + 7) / 8 * kBankWidth - 8) + (m_sideShade ? 2 * kShade : 0);
        m_content->resize(width, m_content->height());
        if (m_scrollBar != nullptr) {
            m_scrollBar->setGeometry(m_sideShade ? kShade : 0, m_content->height(),
                                     this->width() - (m_sideShade ? 2 * kShade : 0), kScrollBarHeight);
            (void)m_scrollBar->setBuddy(m_scrollArea);
            m_scrollBar->setVisible(m_content->width() > m_scrollArea->width());
        }
    }
    (void)adjustSelChStrip();
    return startTimer(m_meterTimer, kMeterPeriod);
}

TavrinChInfo Widget_EditorChStripUnit::getSelCh() const
{
    // Until the selection arrives, category and id are both -1.
    if (modelData(0) == nullptr) {
        return TavrinChInfo(-1, -1, false);
    }
    return TavrinChInfo(modelValueUInt(0));
}

// Gives the row position of the selected channel, skipping strips without a visible channel. If
// the selection isn't in the row, a master unit falls back to its first visible strip and other
// units report -1.
int Widget_EditorChStripUnit::findSelChIndex() const
{
    const TavrinChInfo selected = getSelCh();
    int firstVisible = -1;
    for (size_t i = 0; i < m_strips.size(); ++i) {
        const Widget_EditorChStrip* strip = m_strips[i];
        if (strip == nullptr || !isVisibleCh(strip->ChInfo())) {
            continue;
        }
        if (strip->ChInfo() == selected) {
            return static_cast<int>(i);
        }
        if (firstVisible < 0) {
            firstVisible = static_cast<int>(i);
        }
    }
    return m_unitType == UNIT_MASTER ? firstVisible : -1;
}

unsigned int Widget_EditorChStripUnit::adjustSelChStrip()
{
    const int position = findSelChIndex();
    // A selection outside this row is normal and leaves the scrolling alone.
    if (position < 0) {
        return 0;
    }
    if (static_cast<size_t>(position) >= m_strips.size() || m_strips[position] == nullptr || m_scrollArea == nullptr) {
        return kFailed;
    }
    const int left = getChStripX(position);
    const int right = left + kStripWidth;
    const int offset = m_scrollArea->offsetValue();
    // Scrolls only if the strip isn't fully in view, with the right limit drawn in by the shade's
    // width. The jump goes to the start of the strip's bank, not to the strip: position 13 is in
    // bank 13 / 8 = 1, so the offset becomes one kBankWidth.
    if (left < offset || right > offset + width() - (m_sideShade ? kShade : 0)) {
        m_scrollArea->setOffsetValue(position / 8 * kBankWidth);
    }
    return 0;
}

// Changes the shades and the flag that the layout reads. Strips already placed keep their x until
// setChStripInfo positions them again.
unsigned int Widget_EditorChStripUnit::showSideShade(bool on)
{
    m_sideShade = on;
    for (UIWidgets::PABase* shade : {m_leftShade, m_rightShade}) {
        if (shade != nullptr) {
            shade->setVisible(on);
        }
    }
    return 0;
}

// Fits the parts to a new size, with the scroll bar's height taken off the bottom. Strips change
// only in height; their x and the content's width depend on the channel list, not on the window.
void Widget_EditorChStripUnit::resizeWidget(int width, int height)
{
    if (m_content == nullptr) {
        return;
    }
    const int stripHeight = height - kScrollBarHeight;
    m_content->resize(m_content->width(), stripHeight);
    m_scrollArea->setGeometry(0, 0, width, stripHeight);
    if (m_scrollBar != nullptr) {
        m_scrollBar->setGeometry(m_sideShade ? kShade : 0, stripHeight, width - (m_sideShade ? 2 * kShade : 0),
                                 kScrollBarHeight);
        (void)m_scrollBar->setBuddy(m_scrollArea);
        // Relies on the scroll area having its new width already; the bar appears only if the
        // content doesn't fit.
        m_scrollBar->setVisible(m_scrollArea->width() < m_content->width());
    }
    for (Widget_EditorChStrip* strip : m_strips) {
        if (strip != nullptr) {
            strip->resize(kStripWidth, stripHeight);
        }
    }
    if (m_leftShade != nullptr) {
        m_leftShade->setGeometry(0, 0, m_leftShade->width(), stripHeight);
    }
    if (m_rightShade != nullptr) {
        // One pixel past flush with the edge, as the row has always drawn it.
        m_rightShade->setGeometry(width - m_rightShade->width() + 1, 0, m_rightShade->width(), stripHeight);
    }
}

unsigned int Widget_EditorChStripUnit::updateMeter()
{
    if (m_scrollArea == nullptr) {
        return 0;
    }
    // Strip positions count from the content's left edge, so the window is taken from the scroll
    // offset and begins one shade's width before it. Strips scrolled well away are not polled.
    const int low = m_scrollArea->offsetValue() - kShade;
    const int high = low + width() + (m_sideShade ? 2 * kShade : 0);
    for (Widget_EditorChStrip* strip : m_strips) {
        if (strip != nullptr && strip->x() + kStripWidth >= low && strip->x() <= high) {
            (void)strip->updateMeter();
        }
    }
    return 0;
}

// Stops a timer already running under this id, so repeated calls don't leave a second one behind.
// Qt returns 0 if it can't start a timer, which becomes the failure result.
unsigned int Widget_EditorChStripUnit::startTimer(int& timerId, unsigned int period)
{
    (void)stopTimer(timerId);
    timerId = QObject::startTimer(static_cast<int>(period), Qt::CoarseTimer);
    return timerId != 0 ? 0 : kFailed;
}

unsigned int Widget_EditorChStripUnit::stopTimer(int& timerId)
{
    if (timerId != 0) {
        killTimer(timerId);
        // Zero means no timer, which makes a second stop harmless and keeps timerEvent from
        // matching an old id.
        timerId = 0;
    }
    return 0;
}

unsigned Widget_EditorChStripUnit::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = UIWidgets::PAWidget::modelValueChanged(index, data);
    // Parameter 0 is the selected channel, registered in the constructor; the row follows it by
    // scrolling.
    if (index == 0) {
        (void)adjustSelChStrip();
    }
    return result;
}

void Widget_EditorChStripUnit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

void Widget_EditorChStripUnit::resizeEvent(QResizeEvent* event)
{
    resizeWidget(width(), height());
    UIWidgets::PAWidget::resizeEvent(event);
}

void Widget_EditorChStripUnit::timerEvent(QTimerEvent* event)
{
    // Only the meter timer is handled here; other timer events go on to the base class.
    if (event != nullptr && m_meterTimer != 0 && event->timerId() == m_meterTimer) {
        (void)updateMeter();
        return;
    }
    UIWidgets::PAWidget::timerEvent(event);
}

} // namespace TAVRIN

/*
 * Builds a table row whose buttons are bound to one channel's recall-safe parameters. The
 * constructor creates the base widget and its slots from static tables, then createButtons fills
 * them: the identity block goes into the label, one button into the slot with tag 2, and round
 * buttons from the column list into the slots with tag 3. The address helpers turn category and
 * index into parameter paths for the buttons and the identity block alike. That block draws
 * through a cached pixmap, which is redrawn after a bound value changes or the block is shown.
 */
#include "TavrinGUI/Scene/Widget_RecallSafeCell.h"

#include <QPainter>
#include <QPixmap>

#include <new>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Scene/ServicePageLooks.h"
#include "TavrinGUI/Scene/WidgetButtonForMultiBits.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PALabel.h"
#include "TavrinGUI/Scene/ScenePrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;

struct KindRow {
    const char* path;
    int chCategory;  // the channel-info category of the short name
};
// Indexed directly by ChCategory, so the order here must match the enum; a new category needs its
// entry at the same position.
const KindRow kKinds[] = {{"InputChannel", TavrinChInfo::CHCAT_INPUT}, {"StInChannel", TavrinChInfo::CHCAT_ST_IN},
                          {"FxRtnChannel", TavrinChInfo::CHCAT_FX_RTN}, {"Group", TavrinChInfo::CHCAT_GROUP},
                          {"Mix", TavrinChInfo::CHCAT_AUX},          {"StMix", TavrinChInfo::CHCAT_AUX_EXT},
                          {"Matrix", TavrinChInfo::CHCAT_MATRIX},    {"Stereo", TavrinChInfo::CHCAT_STEREO},
                          {"Mono", TavrinChInfo::CHCAT_SUB},         {"DCA", TavrinChInfo::CHCAT_DCA}};
const unsigned int kKindCount = sizeof(kKinds) / sizeof(kKinds[0]);

const UIWidgets::PAImageStateData kCellBase = looks::base(1, "darkGreen");
const UIWidgets::PALabelData kChID = looks::label(false, 0, "#dfdfdf", looks::ALIGN_LEFT, nullptr);
const UIWidgets::PAImageStateData kSlot = looks::base(0, nullptr);
const F::WidgetData kCell[] = {F::baseRow("CellBase", 0, {0, 0, 713, 49}, F::ROW_CLICKABLE | F::ROW_OPAQUE, &kCellBase),
                               F::endRow()};
// Nine slots, 60 pixels apart: slot 0 starts at x 169, slot 8 at 169 + 480 = 649 and ends at 709,
// inside the row width of 713.
#define SLOT3(k) F::baseRow(nullptr, 3, {169 + 60 * (k), 0, 60, 48}, 0, &kSlot)
const F::WidgetData kChildren[] = {F::labelRow("ChID", 1, {0, 0, 100, 48}, nullptr, 0, &kChID),
                                   F::baseRow(nullptr, 2, {100, 0, 68, 48}, 0, &kSlot),
                                   SLOT3(0), SLOT3(1), SLOT3(2), SLOT3(3), SLOT3(4), SLOT3(5), SLOT3(6), SLOT3(7),
                                   SLOT3(8), F::endRow()};
#undef SLOT3

}  // namespace

// ---------------------------------------------------------------- identity

Widget_RecallSafeCell::WidgetChID::WidgetChID(QWidget* parent, ChCategory category, unsigned int index)
    : UIWidgets::PABase(parent), m_category(category), m_index(index), m_cache(nullptr), m_dirty(true)
{
    if (parent != nullptr) {
        resize(parent->size());
    }
    // Sized once from the parent's size at construction. If the allocation fails the pointer stays
    // null and paintEvent draws without a cache.
    m_cache = new (std::nothrow) QPixmap(size());
    // For input index 3 the name path becomes /Mixing/InputChannel:3/Label:0/Name:0. The numbers
    // 0, 1 and 2 passed below are the slots that paintContents reads back through text().
    const QString base = QStringLiteral("/Mixing/") + makeChCategoryAddress(category, index) + QStringLiteral("Label:0");
    if (category < kKindCount) {
        setParameterName(base + QStringLiteral("/Name:0"), 0, false);
        setParameterName(base + QStringLiteral("/Color:0"), 1, false);
        setParameterName(base + QStringLiteral("/Icon:0"), 2, false);
    }
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

Widget_RecallSafeCell::WidgetChID::~WidgetChID()
{
    delete m_cache;
}

QString Widget_RecallSafeCell::WidgetChID::makeChIDText(ChCategory category, unsigned int index)
{
    if (category >= kKindCount) {
        return QString();
    }
    int chCategory = kKinds[category].chCategory;
    // Inputs past the regular count take another prefix, but their number still runs on from index
    // + 1.
    if (category == CH_INPUT && index >= TavrinChInfo::getInputChNum()) {
        chCategory = TavrinChInfo::CHCAT_INPUT_EXT;
    }
    const QString prefix = QString::fromStdString(TavrinChInfo(chCategory, 0, false).toString(TavrinChInfo::STR_SHORT_NAME));
    switch (category) {
    case CH_STIN:
    case CH_FXRTN:
        // Two neighbouring indexes share one number: 0 and 1 give 1, 2 and 3 give 2.
        return prefix + QString::number(index / 2 + 1);
    case CH_STMIX: {
        // The pair is numbered on from the aux channels: with 16 of them, index 0 gives 17/18 and
        // index 2 gives 19/20.
        const unsigned int aux = TavrinChInfo::getAUXChNum();
        return prefix + QStringLiteral("%1/%2").arg(aux + index + 1).arg(aux + index + 2);
    }
    case CH_MATRIX:
    case CH_STEREO:
    case CH_MONO:
        return prefix;
    default:
        return prefix + QString::number(index + 1);
    }
}

QString Widget_RecallSafeCell::WidgetChID::text(unsigned int slot) const
{
    return modelData(slot) != nullptr ? servicepage::textOf(servicepage::valueOf(modelData(slot))) : QString();
}

unsigned int Widget_RecallSafeCell::WidgetChID::refreshCache()
{
    // Just marks the pixmap as stale; the drawing itself waits for the next paintEvent, so several
    // changes in a row cost one redraw.
    m_dirty = true;
    update();
    return 0;
}

unsigned Widget_RecallSafeCell::WidgetChID::modelValueChanged(unsigned, const ModelFramework::IModelData&)
{
    return refreshCache();
}

void Widget_RecallSafeCell::WidgetChID::showEvent(QShowEvent* event)
{
    (void)refreshCache();
    UIWidgets::PABase::showEvent(event);
}

void Widget_RecallSafeCell::WidgetChID::paintContents(QPainter& painter)
{
    QColor color;
    (void)TavrinGUIHelper::getChColor(color, text(1), TavrinGUIHelper::CH_COLOR_PALE);
    QPixmap icon;
    // A failed lookup or a null pixmap leaves the icon out, and both texts are still drawn.
    if (TavrinGUIHelper::getColoredChIcon(icon, text(2), TavrinGUIHelper::CH_ICON_SMALL, color) == 0 && !icon.isNull()) {
        painter.drawPixmap(58, 2, icon);
    }
    const int width = painter.viewport().width();
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(2, 3, width, 46), makeChIDText(m_category, m_index), 6,
                                          QColor("#dfdfdf"), 0x1, -1, nullptr);
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(2, 23, width, 26), text(0), 10, QColor("#dfdfdf"), 0x1, -1,
                                          nullptr);
}

void Widget_RecallSafeCell::WidgetChID::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_cache == nullptr) {
        paintContents(painter);
        return;
    }
    if (m_dirty) {
        // The old content must be wiped to transparent first, or new text would be drawn over the
        // previous text; the row's background shows through the rest.
        m_cache->fill(Qt::transparent);
        QPainter cache(m_cache);
        paintContents(cache);
        m_dirty = false;
    }
    painter.drawPixmap(0, 0, *m_cache);
}

// ---------------------------------------------------------------- the row

Widget_RecallSafeCell::Widget_RecallSafeCell(QWidget* parent, unsigned int row, const CategoryChInfo& info)
    : UIWidgets::PATableCell(parent), m_chID(nullptr), m_row(row), m_info(info)
{
    setFixedSize(CellWidth, CellSize);
    setObjectName(QStringLiteral("Widget_RecallSafeCell"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kCell);
    // The second table is created inside this base widget, so it has to exist first. Without it
    // the row stays without buttons and m_chID stays null.
    if (UIWidgets::PABase* base = findChild<UIWidgets::PABase*>(QStringLiteral("CellBase"))) {
        connect(base, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_RecallSafeCell::paintBase);
        (void)factory.create(base, kChildren);
        (void)createButtons(base);
    }
}

QString Widget_RecallSafeCell::makeChCategoryAddress(ChCategory category, unsigned int index)
{
    return category < kKindCount ? QStringLiteral("%1:%2/").arg(QLatin1String(kKinds[category].path)).arg(index)
                                 : QString();
}

// The category part already ends in a slash, so callers append the last element directly, for
// example SafeOn:0.
QString Widget_RecallSafeCell::makeRecallSafePreAddress(ChCategory category, unsigned int index)
{
    return QStringLiteral("/Setup/RecallSafe:0/ZQ:0/") + makeChCategoryAddress(category, index);
}

// For input index 3 this gives /Setup/RecallSafe:0/ZQ:0/InputChannel:3/Target:0, or the same path
// ending in WithSend:0.
QString Widget_RecallSafeCell::makeRecallSafeAddress(ChCategory category, unsigned int index, bool withSend)
{
    return makeRecallSafePreAddress(category, index) + (withSend ? QStringLiteral("WithSend:0") : QStringLiteral("Target:0"));
}

// Each call adds a further set of widgets to the slots; the constructor runs it once. A null base
// gives kFail.
unsigned int Widget_RecallSafeCell::createButtons(UIWidgets::PABase* base)
{
    if (base == nullptr) {
        return kFail;
    }
    if (UIWidgets::PALabel* label = base->findChild<UIWidgets::PALabel*>(QStringLiteral("ChID"))) {
        m_chID = new (std::nothrow) WidgetChID(label, m_info.category, m_info.index);
    }
    unsigned int column = 0;
    // The child list is taken once before the loop, so buttons added in the body are not visited.
    for (UIWidgets::PABase* slot : base->findChildren<UIWidgets::PABase*>()) {
        if (slot->tag() == 2) {
            WidgetButtonForMultiBits* button =
                new (std::nothrow) WidgetButtonForMultiBits(slot, WidgetButtonForMultiBits::TYPE_SAFE, 300);
            if (button != nullptr) {
                // Centres the button in its slot: at 68 by 48 the offset is (15, 0), as -1 / 2 is
                // cut to 0.
                button->setGeometry((slot->width() - 38) / 2, (slot->height() - 49) / 2, 38, 49);
                (void)button->setParameterNameWithBitPotision(
                    makeRecallSafePreAddress(m_info.category, m_info.index) + QStringLiteral("SafeOn:0"), 1, 0, false);
                button->setClickable(true);
            }
        } else if (slot->tag() == 3 && column < m_info.columnCount) {
            // The column is used up even when it is blank, so that a blank leaves its slot empty
            // and later columns keep their places. Slots beyond columnCount stay empty too.
            const int mask = m_info.columns[column++];
            if (mask == BitPositionBLANK) {
                continue;
            }
            WidgetButtonForMultiBits* button =
                new (std::nothrow) WidgetButtonForMultiBits(slot, WidgetButtonForMultiBits::TYPE_SAFE_ROUND, 300);
            if (button == nullptr) {
                continue;
            }
            button->setGeometry((slot->width() - 60) / 2 + 1, (slot->height() - 42) / 2, 60, 42);
            // BitPositionWITHSEND is a marker and not a bit of Target:0: it selects the separate
            // WithSend:0 parameter with mask 1. Other values go to Target:0 as the mask itself,
            // for example 0x10.
            const bool withSend = mask == BitPositionWITHSEND;
            (void)button->setParameterNameWithBitPotision(makeRecallSafeAddress(m_info.category, m_info.index, withSend),
                                                          withSend ? 1u : static_cast<unsigned int>(mask), 0, false);
            button->setClickable(true);
            connect(button, &UIWidgets::PAButton::pressed, this, &Widget_RecallSafeCell::pressedCell);
        }
    }
    return 0;
}

unsigned int Widget_RecallSafeCell::refreshCache()
{
    return m_chID != nullptr ? m_chID->refreshCache() : 0u;
}

// Effect returns and the categories from CH_MIX to CH_MONO get the second background, the others
// the first; the range test relies on the enum order.
void Widget_RecallSafeCell::paintBase(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    const bool second = m_info.category == CH_FXRTN || (m_info.category >= CH_MIX && m_info.category <= CH_MONO);
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawBackground(painter, widget.rect(), UIWidgets::PaintStateInfo::Image,
                                                second ? ":/Setting/RecallSafe/rcs_bg_cell2"
                                                       : ":/Setting/RecallSafe/rcs_bg_cell1");
}

}  // namespace TAVRIN

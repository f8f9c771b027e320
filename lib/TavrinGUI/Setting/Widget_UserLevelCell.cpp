/*
 * Builds a table row of round buttons, each bound to one bit of an account's user level data,
 * either for a channel or for a general setting. The constructor used decides the kind: it fills
 * m_channel or m_generalInfo and sets m_general, then build creates the fixed child widgets and
 * calls the matching create method. That method walks the empty places by tag and puts a button
 * where the column entry is not blank. A channel row also gets an identity widget and an arrow
 * button that covers its columns through setParameterNameForAll.
 */
#include "TavrinGUI/Setting/Widget_UserLevelCell.h"

#include <QPainter>

#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Scene/WidgetButtonForMultiBits.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PALabel.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
typedef Widget_UserLevelCell Cell;

const UIWidgets::PAImageStateData kCellGround = looks::base(1, "darkGreen");
const UIWidgets::PAImageStateData kPlace = looks::base(0, nullptr);
const UIWidgets::PALabelData kChIDLabel = looks::label(false, 0, "#dfdfdf", Qt::AlignLeft | Qt::AlignVCenter, "");
const UIWidgets::PALabelData kGeneralText = looks::label(false, 13, "#dfdfdf", Qt::AlignLeft | Qt::AlignVCenter, "");

// The tags steer the button creation: 2 is the place of the button for all columns, 3 a place for
// one column's button. The places are 68 wide and lie side by side, the last ending at 644 + 68 =
// 712.
const F::WidgetData kChannelChildren[] = {
    F::labelRow("ChID", 1, {0, 0, 100, 48}, nullptr, 0, &kChIDLabel),
    F::baseRow(nullptr, 2, {100, 0, 68, 48}, 0, &kPlace),
    F::baseRow(nullptr, 3, {168, 0, 68, 48}, 0, &kPlace),
    F::baseRow(nullptr, 3, {236, 0, 68, 48}, 0, &kPlace),
    F::baseRow(nullptr, 3, {304, 0, 68, 48}, 0, &kPlace),
    F::baseRow(nullptr, 3, {372, 0, 68, 48}, 0, &kPlace),
    F::baseRow(nullptr, 3, {440, 0, 68, 48}, 0, &kPlace),
    F::baseRow(nullptr, 3, {508, 0, 68, 48}, 0, &kPlace),
    F::baseRow(nullptr, 3, {576, 0, 68, 48}, 0, &kPlace),
    F::baseRow(nullptr, 3, {644, 0, 68, 48}, 0, &kPlace),
    F::endRow()};
// Just one place has tag 3, so a general row shows a single button, taken from its first column
// entry.
const F::WidgetData kGeneralChildren[] = {F::baseRow(nullptr, 3, {504, 0, 71, 48}, 0, &kPlace),
                                          F::labelRow("LabelCategory", 4, {0, 0, 185, 48}, nullptr, 0, &kGeneralText),
                                          F::labelRow("LabelParameterName", 5, {185, 0, 319, 48}, nullptr, 0,
                                                      &kGeneralText),
                                          F::endRow()};
const F::WidgetData kChannelCell[] = {F::baseRow("CellBase", 0, {0, 0, 713, 49}, 0, &kCellGround, kChannelChildren),
                                      F::endRow()};
const F::WidgetData kGeneralCell[] = {F::baseRow("CellBase", 0, {0, 0, 576, 49}, 0, &kCellGround, kGeneralChildren),
                                      F::endRow()};

bool isRightBit(unsigned int entry)
{
    // A right is one single bit: 4 passes the last test, as 4 & 3 is 0, while 6 fails, as 6 & 5 is
    // 4. Zero would pass it too, so it is ruled out first.
    return entry != 0 && entry <= Cell::BitPositionOTHER && (entry & (entry - 1)) == 0;
}

}  // namespace

// ---- channel identity

static_assert(unsigned(Cell::InputChannel) == unsigned(Widget_RecallSafeCell::CH_INPUT) &&
                  unsigned(Cell::StMix) == unsigned(Widget_RecallSafeCell::CH_STMIX) &&
                  unsigned(Cell::DCA) == unsigned(Widget_RecallSafeCell::CH_DCA),
              "the identity widget takes the recall-safe row's channel kinds");

// The cast keeps the number, so both enums must number the channel kinds alike; the assert above
// checks three of them. ChCategoryNum and beyond give an empty string.
QString Cell::makeChIDText(ChCategory category, unsigned int index)
{
    return category < ChCategoryNum
               ? WidgetChID::makeChIDText(static_cast<Widget_RecallSafeCell::ChCategory>(category), index)
               : QString();
}

// ---- cell

Cell::Widget_UserLevelCell(QWidget* parent, unsigned int account, unsigned int row, const CategoryChInfo& info)
    : UIWidgets::PATableCell(parent),
      m_identity(nullptr),
      m_category(nullptr),
      m_right(nullptr),
      m_row(row),
      m_channel(info),
      m_generalInfo{nullptr, nullptr, nullptr, nullptr, 0},
      m_general(false)
{
    // build reads m_general and the row's data, so both are set in the initializer list before it
    // runs.
    setFixedSize(CellWidth, CellSize);
    build(account);
}

Cell::Widget_UserLevelCell(QWidget* parent, unsigned int account, unsigned int row, const GeneralInfo& info)
    : UIWidgets::PATableCell(parent),
      m_identity(nullptr),
      m_category(nullptr),
      m_right(nullptr),
      m_row(row),
      m_channel{ChCategoryNum, 0, nullptr, 0},
      m_generalInfo(info),
      m_general(true)
{
    setFixedSize(CellWidthGeneral, CellSize);
    build(account);
}

Cell::~Widget_UserLevelCell() {}

void Cell::build(unsigned int account)
{
    setObjectName(QStringLiteral("Widget_UserLevelCell"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, m_general ? kGeneralCell : kChannelCell);
    auto* base = findChild<UIWidgets::PABase*>(QStringLiteral("CellBase"));
    if (base == nullptr) {
        return;
    }
    connect(base, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_UserLevelCell::paintBase);
    if (m_general) {
        // The labels have to be found before createGeneralButton, which writes their titles.
        m_category = base->findChild<UIWidgets::PALabel*>(QStringLiteral("LabelCategory"));
        m_right = base->findChild<UIWidgets::PALabel*>(QStringLiteral("LabelParameterName"));
        (void)createGeneralButton(account, base);
    } else {
        (void)createChannelButtons(account, base);
    }
}

QString Cell::makeChCategoryAddress(ChCategory category, unsigned int index)
{
    // The user levels name their channels as the recall-safe settings do.
    return category < ChCategoryNum
               ? Widget_RecallSafeCell::makeChCategoryAddress(static_cast<Widget_RecallSafeCell::ChCategory>(category), index)
               : QString();
}

QString Cell::makeUserLevelPreAddress(unsigned int account, ChCategory category, unsigned int index)
{
    // arg runs on the first part alone, so a % in the channel address would stay untouched.
    // Account 2 gives "/Security/UserAccount:0/ZQ:0/UserLevel:2/" in front of it.
    return QStringLiteral("/Security/UserAccount:0/ZQ:0/UserLevel:%0/").arg(account) +
           makeChCategoryAddress(category, index);
}

QString Cell::makeUserLevelAddress(unsigned int account, ChCategory category, unsigned int index, bool withSend)
{
    return makeUserLevelPreAddress(account, category, index) +
           (withSend ? QStringLiteral("WithSend:0") : QStringLiteral("Target:0"));
}

WidgetButtonForMultiBits* Cell::makeButton(UIWidgets::PABase& place, unsigned int type, int dx)
{
    // The place owns the button as its parent. When the allocation fails, the caller gets null and
    // leaves the place empty.
    auto* button = new (std::nothrow)
        WidgetButtonForMultiBits(&place, static_cast<WidgetButtonForMultiBits::Type>(type), 300);
    if (button == nullptr) {
        return nullptr;
    }
    // Centres the button in its place, then shifts it by dx; the arrow's 16 moves it right of the
    // centre. The int casts keep the subtraction signed, so a button larger than its place gets a
    // negative offset.
    button->setGeometry((place.width() - int(RecallButtonWidth)) / 2 + dx,
                        (place.height() - int(RecallButtonHeight)) / 2, RecallButtonWidth, RecallButtonHeight);
    button->setClickable(true);
    connect(button, &UIWidgets::PAButton::pressed, this, &Widget_UserLevelCell::pressedCell);
    button->show();
    return button;
}

unsigned int Cell::createChannelButtons(unsigned int account, UIWidgets::PABase* base)
{
    if (base == nullptr) {
        return 0x80000000u;
    }
    if (QWidget* id = base->findChild<QWidget*>(QStringLiteral("ChID"))) {
        m_identity = new (std::nothrow)
            WidgetChID(id, static_cast<Widget_RecallSafeCell::ChCategory>(m_channel.category), m_channel.index);
        if (m_identity != nullptr) {
            m_identity->show();
        }
    }
    unsigned int column = 0;
    // findChildren searches all levels and returns a finished list, so buttons added in the loop
    // are not visited. The identity widget made above may be in it and is no place for a button.
    for (UIWidgets::PABase* place : base->findChildren<UIWidgets::PABase*>()) {
        if (place == m_identity) {
            continue;
        }
        if (place->tag() == 2) {
            if (WidgetButtonForMultiBits* all = makeButton(*place, WidgetButtonForMultiBits::TYPE_USERLEVEL_ARROW_RIGHT, 16)) {
                (void)setParameterNameForAll(account, all);
            }
        } else if (place->tag() == 3 && column < m_channel.count) {
            // The column moves on before the blank test, so a blank uses up its place: entries 1,
            // blank, 4 fill the first and third place and leave the second empty. Places beyond
            // count stay empty too.
            const unsigned int entry = m_channel.columns[column++];
            if (entry == BitPositionBLANK) {
                continue;
            }
            if (WidgetButtonForMultiBits* b = makeButton(*place, WidgetButtonForMultiBits::TYPE_USERLEVEL_ROUND, 1)) {
                // The send right has an address of its own, where it is bit 1; any other entry is
                // itself the bit in the Target value.
                const bool withSend = entry == BitPositionWITHSEND;
                (void)b->setParameterNameWithBitPotision(
                    makeUserLevelAddress(account, m_channel.category, m_channel.index, withSend), withSend ? 1u : entry,
                    0, true);
            }
        }
    }
    return 0;
}

unsigned int Cell::createGeneralButton(unsigned int account, UIWidgets::PABase* base)
{
    if (base == nullptr) {
        return 0x80000000u;
    }
    unsigned int column = 0;
    for (UIWidgets::PABase* place : base->findChildren<UIWidgets::PABase*>()) {
        if (place->tag() != 3) {
            continue;
        }
        // A column past the end of the entries counts as blank, and a blank leaves the row without
        // a button and its titles unset.
        const unsigned int entry = column < m_generalInfo.count ? m_generalInfo.columns[column] : BitPositionBLANK;
        ++column;
        if (entry == BitPositionBLANK) {
            continue;
        }
        if (m_right != nullptr) {
            m_right->setTitle(QString::fromUtf8(m_generalInfo.right));
        }
        if (m_category != nullptr) {
            m_category->setTitle(QString::fromUtf8(m_generalInfo.category != nullptr ? m_generalInfo.category : ""));
        }
        if (WidgetButtonForMultiBits* b = makeButton(*place, WidgetButtonForMultiBits::TYPE_USERLEVEL_ROUND, 0)) {
            (void)b->setParameterNameWithBitPotision(QString::fromLatin1(m_generalInfo.addressFormat).arg(account),
                                                     entry, 0, true);
        }
    }
    return 0;
}

unsigned int Cell::setParameterNameForAll(unsigned int account, WidgetButtonForMultiBits* button)
{
    if (button == nullptr || m_channel.columns == nullptr || m_channel.count == 0) {
        return 0x80000000u;
    }
    bool bound = false;
    bool withSend = false;
    // Slot 0 takes the Target address once, at the first right, and the bit of each right is then
    // passed to it; slot 1 takes the WithSend address once. Entries 1, 4 and WITHSEND thus name
    // slot 0, pass it the bits 1 and 4, and name slot 1. Other entries are skipped.
    for (unsigned int i = 0; i < m_channel.count; ++i) {
        const unsigned int entry = m_channel.columns[i];
        if (isRightBit(entry)) {
            if (!bound) {
                button->setParameterName(makeUserLevelAddress(account, m_channel.category, m_channel.index, false), 0,
                                         true);
                bound = true;
            }
            (void)button->setBitPosition(0, entry);
        } else if (entry == BitPositionWITHSEND && !withSend) {
            (void)button->setParameterNameWithBitPotision(
                makeUserLevelAddress(account, m_channel.category, m_channel.index, true), 1, 1, true);
            withSend = true;
        }
    }
    return 0;
}

unsigned int Cell::refreshCache()
{
    // General rows have no identity widget and report 0, as does a channel row whose identity
    // widget could not be created.
    return m_identity != nullptr ? m_identity->refreshCache() : 0;
}

QList<WidgetButtonForMultiBits*> Cell::buttons() const
{
    // The search goes through all levels, as the buttons are children of the places and not of the
    // cell.
    return findChildren<WidgetButtonForMultiBits*>();
}

void Cell::paintBase(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawBackground(
        painter, widget.rect(), UIWidgets::PaintStateInfo::Image,
        m_general ? ":/Setting/UserLevel/userlevel_bg_general_cell" : ":/Setting/UserLevel/userlevel_bg_ch_cell");
}

}  // namespace TAVRIN

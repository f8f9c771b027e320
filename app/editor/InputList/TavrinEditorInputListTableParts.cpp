/*
 * Implements the small painted pieces laid over or used by the input list tables. The link mark
 * watches the stereo link parameters but merely reports that something changed; its owner works
 * out the new state and hands it back through setIconState, which repaints. The header draws its
 * sections from the model's header data, and the title label paints what its setters stored and
 * turns a press into a signal. The mark's setters check their arguments and keep the old value
 * when they refuse one.
 */
#include "InputList/TavrinEditorInputListTableParts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

#include "UI/GUIWidget/TextLineCache.h"

namespace TAVRIN {

namespace {

const int kIconWidth = 9;
const int kIconHeight = 31;

} // namespace

TavrinEditorInputListStLinkIcon::TavrinEditorInputListStLinkIcon(QWidget* parent)
    : QPushButton(parent), m_row(0), m_state(StateUnlinked), m_lCh(-1, -1, false), m_rCh(-1, -1, false)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kIconWidth, kIconHeight);
    // The subscription names module and parameter types but no channel, because the channels
    // arrive later through setCh.
    PEEL::ParameterSubscription subscription;
    (void)subscription.add(PEEL::MODTYPE_INPUT, PEEL::PRMTYPE_STEREO_LINK);
    (void)subscription.add(PEEL::MODTYPE_MIX, PEEL::PRMTYPE_STEREO_LINK);
    (void)subscription.add(PEEL::MODTYPE_MATRIX, PEEL::PRMTYPE_STEREO_LINK);
    (void)PEEL::ParameterFacade::getInstance()->addObserver(this, subscription);
}

// The facade was given a raw pointer to this object, so it has to be withdrawn before the mark is
// gone.
TavrinEditorInputListStLinkIcon::~TavrinEditorInputListStLinkIcon()
{
    (void)PEEL::ParameterFacade::getInstance()->removeObserver(this);
}

// Stepping a copy of l once with incId must give exactly r. Any other pair, or an invalid channel,
// is refused and both old channels stay.
unsigned int TavrinEditorInputListStLinkIcon::setCh(const TavrinChInfo& l, const TavrinChInfo& r)
{
    TavrinChInfo next = l;
    (void)next.incId();
    if (!l.isValid() || !r.isValid() || next != r) {
        return 0x80000000u;
    }
    m_lCh = l;
    m_rCh = r;
    return 0;
}

unsigned int TavrinEditorInputListStLinkIcon::setIconState(unsigned int state)
{
    // The states run from 0 to 3, so 3 is taken and 4 is refused; the cast below then lands on a
    // real enumerator.
    if (state > StateNone) {
        return 0x80000000u;
    }
    m_state = static_cast<State>(state);
    update();
    return 0;
}

unsigned int TavrinEditorInputListStLinkIcon::setRow(int row)
{
    if (row < 0) {
        return 0x80000000u;
    }
    m_row = row;
    return 0;
}

const QPixmap& TavrinEditorInputListStLinkIcon::iconPixmap() const
{
    // Function statics, because a QPixmap needs the running application; they load on first use
    // and serve every mark. Unlinked and none get the null picture, for which paintEvent draws
    // nothing.
    static const QPixmap link(QStringLiteral(":/Editor/InputList/link_on"));
    static const QPixmap empty;
    return m_state == StateFixed || m_state == StateLinked ? link : empty;
}

unsigned int TavrinEditorInputListStLinkIcon::onValueChanged(PEEL::ParameterAccessor)
{
    // The accessor is dropped and the signal carries no channel, so a receiver has to read the
    // links again itself.
    emit linkStatusChanged();
    return 0;
}

void TavrinEditorInputListStLinkIcon::paintEvent(QPaintEvent*)
{
    const QPixmap& picture = iconPixmap();
    if (picture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(picture.rect(), picture, picture.rect());
}

TavrinEditorInputListTableHeader::TavrinEditorInputListTableHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setHighlightSections(false);
    setSectionsClickable(true);
    setSectionsMovable(false);
    setAutoScroll(false);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void TavrinEditorInputListTableHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (model() == nullptr || painter == nullptr) {
        return;
    }
    const QVariant background = model()->headerData(logicalIndex, Qt::Horizontal, Qt::BackgroundRole);
    if (background.isValid()) {
        painter->fillRect(rect, background.value<QBrush>());
    }
    const QVariant alignment = model()->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole);
    const QVariant display = model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole);
    painter->setPen(QPen(Qt::black));
    // Moved one pixel up and left so that neighbours share a line: a section at x 0 with width 10
    // gets lines at -1 and 9, the first on the last pixel of the section before it.
    painter->drawRect(rect.adjusted(-1, -1, -1, -1));
    if (display.canConvert<QString>() && display.isValid()) {
        if (alignment.isValid()) {
            UIWidgets::TextLineCache::drawText(*painter, rect, static_cast<int>(alignment.toUInt()),
                                               display.toString());
        } else {
            painter->drawText(QRectF(rect), display.toString(), QTextOption());
        }
    }
}

TavrinEditorInputListTableLabel::TavrinEditorInputListTableLabel(QWidget* parent)
    : QWidget(parent), m_drawHeight(0)
{
    m_font.setPointSize(14);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFocusPolicy(Qt::NoFocus);
}

unsigned int TavrinEditorInputListTableLabel::setText(const QString& text)
{
    m_text = text;
    update();
    return 0;
}

unsigned int TavrinEditorInputListTableLabel::setDrawHeight(int height)
{
    m_drawHeight = height;
    update();
    return 0;
}

unsigned int TavrinEditorInputListTableLabel::setFont(const QFont& font)
{
    m_font = font;
    update();
    return 0;
}

void TavrinEditorInputListTableLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Only the top m_drawHeight pixels are painted. A label 30 high with a draw height of 15
    // leaves its lower half clear.
    const QRect box(rect().x(), rect().y(), rect().width(), m_drawHeight);
    painter.setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    painter.drawRect(box.adjusted(-1, -1, -1, -1));
    painter.setPen(QPen(Qt::black));
    painter.setFont(m_font);
    UIWidgets::TextLineCache::drawText(painter, box, Qt::AlignCenter, m_text);
}

void TavrinEditorInputListTableLabel::mousePressEvent(QMouseEvent*)
{
    // Any mouse button counts. The base class is not called, since it would ignore the event and
    // let it travel on to the header underneath.
    emit columnsIsSelected(true);
}

} // namespace TAVRIN

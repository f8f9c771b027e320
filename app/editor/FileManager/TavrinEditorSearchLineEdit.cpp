/*
 * Builds a line edit that keeps room for small widgets at both ends, here a painted magnifier and
 * a clear button. Each end is a side widget with its own layout; when that layout asks to be
 * redone, the side widget signals the field, which recomputes its text margins and then places
 * both ends. The text thus stays clear of the widgets. Both layouts must exist before margins are
 * computed, and the magnifier before updateGeometries() runs.
 */
#include "FileManager/TavrinEditorSearchLineEdit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

QPen strokePen(const QColor& colour)
{
    return QPen(QBrush(colour), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QBoxLayout::Direction directionOf(const QWidget* widget)
{
    return widget->isRightToLeft() ? QBoxLayout::RightToLeft : QBoxLayout::LeftToRight;
}

} // namespace

TavrinEditorSideWidget::TavrinEditorSideWidget(QWidget* parent) : QWidget(parent) {}

bool TavrinEditorSideWidget::event(QEvent* event)
{
    // A layout request arrives when a child was added or its size hint changed; the field then has
    // to make new room beside the text.
    if (event->type() == QEvent::LayoutRequest) {
        emit sizeHintChanged();
    }
    return QWidget::event(event);
}

TavrinEditorClearButton::TavrinEditorClearButton(QWidget* parent) : QAbstractButton(parent)
{
    // The arrow replaces the text cursor of the field around the button, and without a focus
    // policy a click leaves the keyboard focus where it is.
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(22, 22);
}

// The inset is two fifths of the width and serves both axes: 22 by 22 gives 44 / 5 = 8, so the
// strokes run (8,8)-(14,14) and (8,14)-(14,8).
void TavrinEditorClearButton::crossLines(const QSize& size, QLine& first, QLine& second)
{
    const int w = size.width();
    const int h = size.height();
    const int o = (w * 2) / 5;
    first = QLine(o, o, w - o, h - o);
    second = QLine(o, h - o, w - o, o);
}

void TavrinEditorClearButton::paintEvent(QPaintEvent*)
{
    QLine first;
    QLine second;
    crossLines(size(), first, second);
    QPainter painter(this);
    painter.setPen(strokePen(Qt::gray));
    painter.drawLine(first);
    painter.drawLine(second);
}

TavrinEditorSearchImage::TavrinEditorSearchImage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchButton"));
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

// Integer division sets the proportions. For 16 by 22 the ring is 8 wide at (6,5); the handle
// starts at 300 degrees, its lower right, and runs 3 down and to the right, with its x held to 16
// - 2 = 14 so that the stroke stays inside.
QPainterPath TavrinEditorSearchImage::glassPath(const QSize& size)
{
    const int h = size.height();
    const int d = (h / 5) * 2;
    const QRectF ring(h / 3 - 1, h / 4, d, d);
    QPainterPath path;
    path.addEllipse(ring);
    path.arcMoveTo(ring, 300);
    const QPointF from = path.currentPosition();
    const int k = h / 7;
    path.lineTo(std::min(size.width() - 2, static_cast<int>(from.x()) + k), from.y() + k);
    return path;
}

void TavrinEditorSearchImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(strokePen(Qt::darkGray));
    painter.drawPath(glassPath(size()));
}

TavrinEditorSearchLineEdit::TavrinEditorSearchLineEdit(QWidget* parent)
    : QLineEdit(parent),
      m_leftWidget(nullptr),
      m_rightWidget(nullptr),
      m_leftLayout(nullptr),
      m_rightLayout(nullptr),
      m_searchImage(nullptr)
{
    m_leftWidget = new TavrinEditorSideWidget(this);
    m_leftWidget->resize(0, 0);
    m_leftLayout = new QHBoxLayout(m_leftWidget);
    m_leftLayout->setContentsMargins(0, 0, 0, 0);
    m_leftLayout->setDirection(directionOf(this));
    // Holds the left end at its size hint, so it grows and shrinks with its widgets. The right end
    // is sized by updateSideWidgetLocations() instead.
    m_leftLayout->setSizeConstraint(QLayout::SetFixedSize);

    m_rightWidget = new TavrinEditorSideWidget(this);
    m_rightWidget->resize(0, 0);
    m_rightLayout = new QHBoxLayout(m_rightWidget);
    m_rightLayout->setDirection(directionOf(this));
    m_rightLayout->setContentsMargins(0, 0, 0, 0);
    // Pushes the right end's widgets to the right edge.
    m_rightLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    (void)setWidgetSpacing(3);
    connect(m_leftWidget, &TavrinEditorSideWidget::sizeHintChanged, this,
            &TavrinEditorSearchLineEdit::updateTextMargins);
    connect(m_rightWidget, &TavrinEditorSideWidget::sizeHintChanged, this,
            &TavrinEditorSearchLineEdit::updateTextMargins);

    // No painting until both ends are filled and the margins fit them.
    setUpdatesEnabled(false);
    m_searchImage = new TavrinEditorSearchImage(this);
    (void)updateGeometries();
    (void)addWidget(m_searchImage, LEFT);
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());

    TavrinEditorClearButton* clear = new TavrinEditorClearButton(this);
    clear->setObjectName(QStringLiteral("ClearButton"));
    connect(clear, &QAbstractButton::clicked, this, &TavrinEditorSearchLineEdit::clearText);
    (void)updateGeometries();
    (void)addWidget(clear, RIGHT);
    updateTextMargins();
    setUpdatesEnabled(true);
}

TavrinEditorSearchLineEdit::~TavrinEditorSearchLineEdit() = default;

int TavrinEditorSearchLineEdit::addWidget(QWidget* widget, WidgetPosition position)
{
    if (widget == nullptr) {
        return -1;
    }
    // The caller's LEFT means the start of the line: in a right-to-left field the two ends are
    // swapped.
    if (isRightToLeft()) {
        position = position == LEFT ? RIGHT : LEFT;
    }
    widget->show();
    if (position == LEFT) {
        m_leftLayout->addWidget(widget);
    } else {
        // Index 0 is the spacer, so a new widget goes in at 1, ahead of those added earlier.
        m_rightLayout->insertWidget(1, widget);
    }
    return 0;
}

int TavrinEditorSearchLineEdit::setWidgetSpacing(int spacing)
{
    m_leftLayout->setSpacing(spacing);
    m_rightLayout->setSpacing(spacing);
    updateTextMargins();
    return 0;
}

int TavrinEditorSearchLineEdit::textMargin(WidgetPosition position) const
{
    const int spacing = m_rightLayout->spacing();
    const int w = position == RIGHT ? m_rightWidget->sizeHint().width() : m_leftWidget->sizeHint().width();
    // An empty end takes no margin; otherwise the spacing is added on both sides, so a hint of 22
    // with spacing 3 gives 28.
    return w == 0 ? 0 : w + 2 * spacing;
}

void TavrinEditorSearchLineEdit::updateTextMargins()
{
    setTextMargins(textMargin(LEFT), 0, textMargin(RIGHT), 0);
    (void)updateSideWidgetLocations();
}

int TavrinEditorSearchLineEdit::updateGeometries()
{
    const int h = height();
    // The magnifier is as high as the field and about four fifths as wide: a height of 22 gives
    // (22 / 5) * 4 = 16.
    const int w = (h / 5) * 4;
    m_searchImage->setMinimumSize(w, h);
    m_searchImage->resize(w, h);
    updateTextMargins();
    return 0;
}

int TavrinEditorSearchLineEdit::updateSideWidgetLocations()
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int spacing = m_rightLayout->spacing();
    r.adjust(spacing, 0, -spacing, 0);
    const int left = textMargin(LEFT);
    const int mid = r.center().y();
    if (m_leftLayout->count() > 0) {
        // Not laid out yet: its size hint stands in for its size.
        const int height = m_leftWidget->width() == 0 ? m_leftWidget->sizeHint().height() : m_leftWidget->height();
        m_leftWidget->move(r.x(), mid - height / 2);
    }
    const int rightHeight = m_rightWidget->sizeHint().height();
    // The right end spans from the left margin to the right edge, its spacer filling the gap.
    // setTop() keeps the bottom edge and so alters the height, which therefore has to be set after
    // it.
    r.setLeft(left);
    r.setTop(mid - rightHeight / 2);
    r.setHeight(rightHeight);
    m_rightWidget->setGeometry(r);
    return 0;
}

void TavrinEditorSearchLineEdit::clearText()
{
    // The text is emptied first, so that a slot on returnPressed already reads an empty field.
    clear();
    // A find on Return runs again and so drops its filter.
    emit returnPressed();
}

bool TavrinEditorSearchLineEdit::event(QEvent* event)
{
    // The directions were read only once, in the constructor, so a later change has to be passed
    // on to both layouts.
    if (event->type() == QEvent::LayoutDirectionChange) {
        m_leftLayout->setDirection(directionOf(this));
        m_rightLayout->setDirection(directionOf(this));
    }
    return QLineEdit::event(event);
}

void TavrinEditorSearchLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Sent before the base class sees the key, so slots on editingFinished run ahead of those
        // on returnPressed.
        emit editingFinished();
    }
    QLineEdit::keyPressEvent(event);
}

void TavrinEditorSearchLineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
}

// The magnifier's size follows the field's height, so a resize works out its size, the text
// margins and the places of both ends again.
void TavrinEditorSearchLineEdit::resizeEvent(QResizeEvent* event)
{
    (void)updateGeometries();
    (void)updateSideWidgetLocations();
    QWidget::resizeEvent(event);
}

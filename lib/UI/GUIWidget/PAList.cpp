/*
 * Forwards list operations to an inner PAListCore child and re-emits that child's selection and
 * press signals as its own. The child is created without throwing and held in a QPointer, so the
 * calls do nothing when it is missing. Resize events keep it filling the widget.
 */
#include "UI/GUIWidget/PAList.h"

#include <new>

#include <QEvent>

namespace UIWidgets {

PAList::PAList(QWidget* parent) : PAWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_Core = new (std::nothrow) PAListCore(this);
    if (m_Core) {
        m_Core->setFocusPolicy(Qt::NoFocus);
        connect(m_Core.data(), &QListWidget::itemSelectionChanged, this, &PAList::itemSelectionChanged);
        connect(m_Core.data(), &QListWidget::itemPressed, this, &PAList::itemPressed);
    }
}

void PAList::addItem(const QString& text)
{
    if (m_Core) {
        m_Core->addItem(text);
    }
}

void PAList::addItems(const QStringList& texts)
{
    if (m_Core) {
        m_Core->addItems(texts);
    }
}

void PAList::insertItem(int row, const QString& text)
{
    if (m_Core) {
        m_Core->insertItem(row, text);
    }
}

void PAList::insertItems(int row, const QStringList& texts)
{
    if (m_Core) {
        m_Core->insertItems(row, texts);
    }
}

void PAList::addItem(QWidget* widget)
{
    if (m_Core && widget) {
        m_Core->addItem(widget);
    }
}

void PAList::removeItem(int row)
{
    if (m_Core) {
        // takeItem hands ownership to the caller, so the item must be deleted here; a row out of
        // range gives null, which delete accepts.
        delete m_Core->takeItem(row);
    }
}

void PAList::setCurrentItem(QListWidgetItem* item)
{
    if (m_Core) {
        m_Core->setCurrentItem(item);
    }
}

void PAList::setCurrentRow(int row)
{
    if (m_Core) {
        m_Core->setCurrentRow(row);
    }
}

void PAList::setFont(const QFont& font)
{
    if (m_Core) {
        m_Core->setFont(font);
    }
}

bool PAList::event(QEvent* event)
{
    if (event && event->type() == QEvent::Resize && m_Core) {
        // rect() already holds the new size when the Resize event arrives.
        m_Core->setGeometry(rect());
    }
    return PAWidget::event(event);
}

} // namespace UIWidgets

/*
 * Stacks rack thumbnails in a vertically scrolled column and reports which one was tapped. The
 * constructor makes a content widget from a one-row table, places one thumbnail per kRacks entry
 * on it, grows it to fit and then hands it to the scroll area. Releasing a thumbnail leads to
 * pressedThumb, which moves the selection mark and then emits selectedThumb. The scroll area can
 * be null after a failed allocation, so the methods that use it test it first.
 */
#include "TavrinGUI/Service/Widget_RackNavigationBar.h"

#include <QPainter>

#include <new>

#include "TavrinGUI/Common/Widget_ModuleThumbFX.h"
#include "TavrinGUI/Common/Widget_ModuleThumbGEQ.h"
#include "UI/GUIWidget/PAWidgetFactory.h"

namespace TAVRIN {

namespace {

// The height of 418 is a starting value; the constructor enlarges the content when the thumbnails
// need more.
const UIWidgets::PAWidgetData kContentRow[] = {
    {UIWidgets::PAWidgetType(1), "BaseContent", 0, 0, 100, 418, {nullptr, nullptr, nullptr}, false, "", nullptr,
     nullptr, 0, nullptr, nullptr},
    {UIWidgets::PAWidgetType(0), nullptr, 0, 0, 0, 0, {nullptr, nullptr, nullptr}, false, nullptr, nullptr, nullptr, 0,
     nullptr, nullptr}};

}  // namespace

// The order here is the order on screen, top to bottom. The number restarts at 0 for each module
// type, and createThumbnail uses the label only for types 8 and 11.
const Widget_RackNavigationBar::RackEntry Widget_RackNavigationBar::kRacks[17] = {
    {ModuleType(8), "FX1", 0},       {ModuleType(8), "FX2", 1},       {ModuleType(11), "AUX 9/10", 0},
    {ModuleType(11), "AUX11/12", 1}, {ModuleType(11), "AUX13/14", 2}, {ModuleType(11), "AUX15/16", 3},
    {ModuleType(11), "AUX17/18", 4}, {ModuleType(11), "AUX19/20", 5}, {ModuleType(4), "", 0},
    {ModuleType(4), "", 1},          {ModuleType(4), "", 2},          {ModuleType(4), "", 3},
    {ModuleType(4), "", 4},          {ModuleType(4), "", 5},          {ModuleType(4), "", 6},
    {ModuleType(4), "", 7},          {ModuleType(4), "", 8}};

Widget_RackNavigationBar::Widget_RackNavigationBar(QWidget* parent)
    : UIWidgets::PAWidget(parent), m_scrollArea(new (std::nothrow) UIWidgets::PAScrollArea(this)), m_content(nullptr)
{
    // Without a parent there is no rectangle to fill, so the bar stays empty and m_content stays
    // null.
    if (parent == nullptr) {
        return;
    }
    setObjectName(QStringLiteral("Widget_RackNavigationBar"));
    setGeometry(parent->rect());
    // The bar and its scroll area paint nothing of their own (no debug box
    // either: the factory builds neither): the column's base shows where the
    // content does not reach, not what was there before.
    setOpaquePaint(false);
    setDebuggable(false);
    if (m_scrollArea != nullptr) {
        m_scrollArea->setOpaquePaint(false);
    }
    UIWidgets::PAWidgetFactory factory;
    (void)factory.create(this, kContentRow);
    // The content is found by its object name, so the name here and the one in kContentRow must
    // change together.
    m_content = findChild<UIWidgets::PAWidget*>(QStringLiteral("BaseContent"));
    if (m_content == nullptr) {
        return;
    }
    connect(m_content, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_RackNavigationBar::paintBase);
    int y = 0;
    // y holds the bottom edge of the last thumbnail. With thumbnails 80 high, the first sits at 10
    // and leaves y at 90, and the second sits at 100.
    for (const RackEntry& rack : kRacks) {
        Widget_AbstractModuleThumb* thumb = createThumbnail(m_content, rack.type, rack.label, rack.number);
        // A thumbnail that could not be allocated leaves no gap, because y has not moved yet.
        if (thumb == nullptr) {
            continue;
        }
        thumb->move(5, y + 10);
        y += thumb->height() + 10;
        // Racks of one type share the same tag, so the tag alone does not identify a rack.
        thumb->setTag(static_cast<uint32_t>(rack.type));
        thumb->setClickable(true);
        (void)thumb->setButtonType(UIWidgets::PAButton::Push);
        thumb->setScrollWaitTime(300);
        // No one here paints a thumbnail's background: the column shows
        // through it.
        thumb->setOpaquePaint(false);
        // Despite its name, pressedThumb runs on release.
        connect(thumb, &UIWidgets::PAButton::released, this, &Widget_RackNavigationBar::pressedThumb);
    }
    // The content only grows; a shorter stack keeps the height from the table.
    if (m_content->height() < y) {
        m_content->resize(m_content->width(), y);
    }
    if (m_scrollArea != nullptr) {
        m_scrollArea->setGeometry(0, 0, width(), height());
        m_scrollArea->setScrollType(Qt::Vertical);
        m_scrollArea->setContentWidget(m_content);
        m_scrollArea->setGridSize(55);
        m_scrollArea->setAdjustDuration(100);
    }
}

// Returns null when the allocation fails, which the caller has to test.
Widget_AbstractModuleThumb* Widget_RackNavigationBar::createThumbnail(QWidget* parent, ModuleType type,
                                                                      const char* label, unsigned int number)
{
    const QString name = QString::fromLatin1(label != nullptr ? label : "");
    switch (static_cast<unsigned int>(type)) {
    case 4:
        return new (std::nothrow) Widget_ModuleThumbGEQ(parent, number);
    case 8:
    case 11: {
        // No channel is given to a rack's thumbnail: it binds its effect
        // itself, else it shows neither the effect's name nor its balance.
        auto* thumb = new (std::nothrow) Widget_ModuleThumbFX(
            parent, type == ModuleType(8) ? Widget_ModuleThumbFX::KIND_FX : Widget_ModuleThumbFX::KIND_INS_FX, name,
            number, Widget_AbstractModuleThumb::THUMBNAIL_TYPE(0));
        if (thumb != nullptr) {
            (void)thumb->registParameter();
        }
        return thumb;
    }
    default:
        return new (std::nothrow) Widget_AbstractModuleThumb(parent, number);
    }
}

void Widget_RackNavigationBar::setClickable(bool on)
{
    UIWidgets::PAWidget::setClickable(on);
    if (m_scrollArea != nullptr) {
        m_scrollArea->setClickable(on);
    }
}

int Widget_RackNavigationBar::offsetValue() const
{
    return m_scrollArea != nullptr ? m_scrollArea->offsetValue() : 0;
}

void Widget_RackNavigationBar::setOffsetValue(int32_t value)
{
    if (m_scrollArea != nullptr) {
        m_scrollArea->setOffsetValue(value);
    }
}

// Runs for the content widget's paint event, so the painter opens on the widget passed in and not
// on the bar.
void Widget_RackNavigationBar::paintBase(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), QColor(QStringLiteral("#317E98")));
}

void Widget_RackNavigationBar::pressedThumb(UIWidgets::PAButton* pButton)
{
    Widget_AbstractModuleThumb* pressed = dynamic_cast<Widget_AbstractModuleThumb*>(pButton);
    if (pressed == nullptr || m_scrollArea == nullptr || m_scrollArea->contentWidget() == nullptr) {
        return;
    }
    // Setting every thumbnail, not just the pressed one, leaves at most one selected. The marks
    // are updated before the signal, so its receivers see the new selection.
    for (Widget_AbstractModuleThumb* thumb : m_scrollArea->contentWidget()->findChildren<Widget_AbstractModuleThumb*>()) {
        (void)thumb->setSelected(thumb == pressed);
    }
    emit selectedThumb(pressed);
}

}  // namespace TAVRIN

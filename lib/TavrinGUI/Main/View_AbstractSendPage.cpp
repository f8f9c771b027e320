/*
 * Builds and maintains a scrollable row of channel strips, each made from a widget table chosen by
 * the kind of page. buildFrame has to succeed first, as it stores the page kind and the two
 * pointers that the other methods work on. buildStrip leaves the channel in the strip's tag and in
 * the slider names, and by these adjustFocusContents and setDefaultFocus recognise a strip or
 * fader later. The subclass decides which strips show, and bindShownStrips makes the bindings
 * follow that choice.
 */
#include "TavrinGUI/Main/View_AbstractSendPage.h"

#include <QPainter>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "jlib/jlib_log.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

}  // namespace

View_AbstractSendPage::View_AbstractSendPage(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSelCh(info, parent),
      m_Page(SendPageLayouts::PAGE_SEND_FROM),
      m_BaseContent(nullptr),
      m_ScrollArea(nullptr)
{
}

View_AbstractSendPage::~View_AbstractSendPage() {}

bool View_AbstractSendPage::buildFrame(SendPageLayouts::Page page, const char* source, unsigned int scrollLine,
                                       unsigned int contentLine)
{
    // Kept for buildStrip and bindShownStrips, which have to read the strip table of the same
    // page.
    m_Page = page;
    TavrinWidgetFactory factory;
    (void)factory.create(this, SendPageLayouts::frameTable(page));
    m_ScrollArea = findChild<UIWidgets::PAScrollArea*>(QStringLiteral("SCROLL_AREA"));
    if (m_ScrollArea == nullptr) {
        jlib_cfg_dbgbrk(source, scrollLine);
        return false;
    }
    m_BaseContent = findChild<UIWidgets::PAWidget*>(QStringLiteral("BASE_CONTENT"));
    if (m_BaseContent == nullptr) {
        jlib_cfg_dbgbrk(source, contentLine);
        return false;
    }
    return true;
}

unsigned int View_AbstractSendPage::initializeLinkControl()
{
    MMSFUNC::FieldCollectionForZQ fields;
    return m_LinkControl.initialize(fields);
}

Widget_ChNamePlate* View_AbstractSendPage::buildStrip(UIWidgets::PAWidget& strip, const TavrinChInfo& channel)
{
    strip.setGeometry(0, 0, SendPageLayouts::kStripWidth, SendPageLayouts::kStripHeight);
    strip.setObjectName(QString::fromStdString(channel.toString(TavrinChInfo::STR_LONG_NAME)));
    // adjustFocusContents turns this tag back into a TavrinChInfo to tell whose strip holds the
    // focus.
    strip.setTag(channel.toData());
    TavrinWidgetFactory factory;
    (void)factory.create(&strip, SendPageLayouts::stripTable(m_Page));
    const QString suffix =
        QStringLiteral("_") + QString::fromStdString(channel.toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE));
    for (UIWidgets::PASlider2* slider : strip.findChildren<UIWidgets::PASlider2*>()) {
        // The pan is recognised by its bare table name, so this test has to come before the
        // renaming below.
        if (slider->objectName() == QLatin1String("ChPan")) {
            slider->setDraggable(false);
        }
        // The suffix tells the channels' sliders apart: "ChSlider" becomes "ChSlider_" plus the
        // channel's name text, the very name that setDefaultFocus searches for.
        slider->setObjectName(slider->objectName() + suffix);
    }
    Widget_ChNamePlate* plate = strip.findChild<Widget_ChNamePlate*>();
    if (plate != nullptr) {
        (void)plate->setChInfo(channel);
        (void)plate->changeState(1, true);
    }
    return plate;
}

unsigned int View_AbstractSendPage::fitContent(int width)
{
    if (m_ScrollArea == nullptr || m_BaseContent == nullptr) {
        return kFail;
    }
    m_BaseContent->resize(width, SendPageLayouts::kStripHeight);
    // Pulls the offset back when the content has become too short for it. With an area 600 wide,
    // an offset of 300 and a new width of 800, 800 is less than 900, so the offset becomes 200 and
    // the content ends at the area's right edge.
    if (width < m_ScrollArea->offsetValue() + SendPageLayouts::kAreaWidth) {
        m_ScrollArea->setOffsetValue(width - SendPageLayouts::kAreaWidth);
    }
    m_ScrollArea->update();
    return 0;
}

unsigned int View_AbstractSendPage::bindShownStrips(bool areaShown)
{
    if (m_BaseContent == nullptr) {
        return kFail;
    }
    const QString none = QStringLiteral("");
    for (QObject* child : m_BaseContent->children()) {
        UIWidgets::PAWidget* strip = qobject_cast<UIWidgets::PAWidget*>(child);
        if (strip == nullptr) {
            continue;
        }
        // isVisibleTo tells whether the strip would show if the content did, so the answer does
        // not depend on the page being on screen already.
        const bool stripShown = areaShown && strip->isVisibleTo(m_BaseContent);
        for (const TavrinWidgetFactory::WidgetData* row = SendPageLayouts::stripTable(m_Page);
             row->type != TavrinWidgetFactory::WIDGET_END; ++row) {
            // Rows without an address in the table have nothing to bind or release.
            if (row->parameter[0] == nullptr) {
                continue;
            }
            for (QObject* item : strip->children()) {
                UIWidgets::PAWidget* widget = qobject_cast<UIWidgets::PAWidget*>(item);
                // The sliders carry the channel suffix by now, so the table name can only be
                // matched as a prefix.
                if (widget == nullptr || !widget->objectName().startsWith(QLatin1String(row->objectName))) {
                    continue;
                }
                const bool shown = stripShown && widget->isVisibleTo(strip);
                const QString address = shown ? QString::fromLatin1(row->parameter[0]) : none;
                // Only a changed address is set; a repeated call leaves widgets that are already
                // right untouched.
                if (widget->parameterList().value(0) != address) {
                    widget->setParameterName(address, 0, true);
                }
            }
        }
    }
    return 0;
}

unsigned int View_AbstractSendPage::adjustFocusContents(int category, int id, const char* namePrefix)
{
    UIWidgets::PAWidget* focused = qobject_cast<UIWidgets::PAWidget*>(focusWidget());
    if (focused == nullptr || !focused->objectName().startsWith(QLatin1String(namePrefix))) {
        return 0;
    }
    UIWidgets::PAWidget* strip = qobject_cast<UIWidgets::PAWidget*>(focused->parentWidget());
    if (strip == nullptr || m_ScrollArea == nullptr) {
        return 0;
    }
    const TavrinChInfo channel(strip->tag());
    if (channel.getCategory() == category && channel.getId() == id) {
        // The integer division rounds down to the start of a page: with pages 400 wide, a strip at
        // x 950 gives 950 / 400 = 2 and an offset of 800.
        const int page = strip->x() / SendPageLayouts::kPageWidth * SendPageLayouts::kPageWidth;
        m_ScrollArea->setOffsetValueWithAnimated(page, static_cast<int32_t>(UIWidgets::PAScrollArea::AdjustAnimation),
                                                 true);
    }
    return 0;
}

// Places the strips before looking at the focus, because setVisibleBaseCh may hide the widget that
// holds it. A focused widget that is still visible keeps the focus; otherwise the default fader is
// tried.
jerr_t View_AbstractSendPage::eventRefresh()
{
    (void)m_NamePlates.refreshConditions();
    (void)m_NamePlates.refresh();
    (void)setVisibleBaseCh();
    UIWidgets::PAWidget* focused = qobject_cast<UIWidgets::PAWidget*>(focusWidget());
    if (focused == nullptr || !focused->isVisible()) {
        (void)setDefaultFocus();
    }
    return 0;
}

unsigned int View_AbstractSendPage::setDefaultFocus()
{
    if (!isCurrentFocusedView() || m_BaseContent == nullptr) {
        return kFail;
    }
    const QString name = QStringLiteral("ChSlider_") +
                         QString::fromStdString(defaultFocusChannel().toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE));
    UIWidgets::PAWidget* fader = m_BaseContent->findChild<UIWidgets::PAWidget*>(name);
    if (fader == nullptr) {
        return kFail;
    }
    // A first fader that exists but is hidden leaves the choice to TavrinView; one that cannot be
    // found is a failure.
    if (!fader->isVisible()) {
        return TavrinView::setDefaultFocus();
    }
    fader->setFocus();
    return 0;
}

void View_AbstractSendPage::paintEvent(QPaintEvent* event)
{
    if (event == nullptr) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(painter.viewport(), Qt::black);
}

}  // namespace TAVRIN

/*
 * Runs the life of a service page. The constructor builds the close button, eventOpen places the
 * page, wires the button, sends close events to other layers and publishes the tab number,
 * eventOpened applies the button's visibility, and eventClose undoes the wiring. m_serviceTab
 * feeds both the written tab and the painted pointer, so a derived class has to set it before the
 * page opens. A press on the button goes through close to the virtual onClose, which a page can
 * override.
 */
#include "TavrinGUI/View_AbstractService.h"

#include <QPainter>

#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

// The access argument of the tool-bar tab write.
const unsigned char kToolBarWriteTag = 34;
const char* const kBackground = ":/Service/svc_bg";
const char* const kPointer = ":/Service/svc_bg_nozzle";

const UIWidgets::PAButtonData kCloseButton = {
    UIWidgets::PAButton::Push,
    false,
    nullptr,
    132,
    1,
    {{JVariant(0), 0, "white", nullptr, nullptr, UIWidgets::PaintStateInfo::Image, ":/Setting/Background/stt_btn_close",
      ":/Setting/Background/stt_btn_close_handled"},
     {}},
    0};

const TavrinWidgetFactory::WidgetData kWidgets[] = {
    {TavrinWidgetFactory::WIDGET_BUTTON, "RightButton", 0, 739, 11, 50, 54, {nullptr, nullptr, nullptr}, true, false,
     true, nullptr, nullptr, &kCloseButton, nullptr},
    {}};

}  // namespace

// Tabs 0 and 3 show no pointer. Keep all eight entries: a left-out one would become QPoint(0, 0),
// whose x passes the test in paintEvent and draws a pointer at the left edge.
const QPoint View_AbstractService::kServiceTabPointers[kServiceTabNum] = {
    QPoint(-1, 0), QPoint(127, 0), QPoint(355, 0), QPoint(-1, 0),
    QPoint(505, 0), QPoint(555, 0), QPoint(605, 0), QPoint(716, 0)};

const char* const View_AbstractService::kToolBarTabAddress = "/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0";

View_AbstractService::View_AbstractService(UIWidgets::ViewInfo& info, QWidget* parent)
    : TavrinView(info, parent), m_serviceTab(0), m_rightButtonEnabled(true)
{
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    setObjectName(QStringLiteral("View_AbstractService"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kWidgets);
}

QPoint View_AbstractService::servicePointer(int tab)
{
    // Tab 6 gives (605, 0), while tabs -1 and 8 give (-1, 0).
    return (tab >= 0 && tab < kServiceTabNum) ? kServiceTabPointers[tab] : QPoint(-1, 0);
}

unsigned int View_AbstractService::setEnableRightButton(bool enable)
{
    // Stored before the button is looked up, so the choice outlives a failed lookup and
    // eventOpened applies it again.
    m_rightButtonEnabled = enable;
    (void)updateRightButton();
    return 0;
}

unsigned int View_AbstractService::updateRightButton()
{
    UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QStringLiteral("RightButton"));
    if (button == nullptr) {
        return kFail;
    }
    if (m_rightButtonEnabled) {
        button->show();
        // Widgets that a derived constructor adds later are stacked above this button and could
        // cover it, so it is brought back to the top.
        button->raise();
    } else {
        button->hide();
    }
    return 0;
}

void View_AbstractService::close(UIWidgets::PAButton*)
{
    (void)onClose();
}

unsigned int View_AbstractService::onClose()
{
    (void)getGUISystem().sendCloseViewEvent(viewInfo().getLayerName(), QString(), true);
    return 0;
}

unsigned int View_AbstractService::postCloseLayer(const char* layerName)
{
    return getGUISystem().sendCloseViewEvent(QString::fromLatin1(layerName), QString(), true);
}

bool View_AbstractService::onLibraryLayer() const
{
    return viewInfo().getLayerName() == QLatin1String("LayerLibrary");
}

unsigned int View_AbstractService::writeServiceTab(int tab)
{
    ModelFramework::TempModelData data;
    if (modelData(data, QString::fromLatin1(kToolBarTabAddress)) != 0 || !data.isValid()) {
        return kFail;
    }
    return data.setValue(JVariant(static_cast<uint32_t>(tab)), kToolBarWriteTag);
}

jerr_t View_AbstractService::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    (void)TavrinView::eventOpen(rect, options);
    setGeometry(rect);
    if (UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QStringLiteral("RightButton"))) {
        // UniqueConnection keeps a second open without a close in between from sending two close
        // requests for one press.
        connect(button, &UIWidgets::PAButton::released, this, &View_AbstractService::close, Qt::UniqueConnection);
    }
    (void)postCloseLayer("LayerIncoming");
    (void)writeServiceTab(m_serviceTab);
    // A page that itself sits on the library layer must not close that layer, or it would close
    // itself while opening.
    if (!onLibraryLayer()) {
        (void)postCloseLayer("LayerLibrary");
    }
    if (options.value(QStringLiteral("_Reason")).toString() == QLatin1String("Bookmark")) {
        (void)postCloseLayer("LayerHelp");
    }
    return 0;
}

jerr_t View_AbstractService::eventOpened()
{
    const jerr_t result = TavrinView::eventOpened();
    (void)updateRightButton();
    return result;
}

jerr_t View_AbstractService::eventRefresh()
{
    (void)TavrinView::eventRefresh();
    return 0;
}

jerr_t View_AbstractService::eventClose()
{
    (void)TavrinView::eventClose();
    if (UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QStringLiteral("RightButton"))) {
        // Drops every connection from the button's signals, also those made elsewhere; the next
        // eventOpen restores only the one to close.
        button->disconnect();
    }
    // A library page leaves the tool bar's tab as it is and closes the sub-layer; other pages set
    // the tab back to 0.
    if (onLibraryLayer()) {
        (void)postCloseLayer("LayerLibrarySub");
    } else {
        (void)postCloseLayer("LayerIncoming");
        (void)writeServiceTab(0);
    }
    return 0;
}

void View_AbstractService::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(kBackground));
    const QPoint pointer = servicePointer(m_serviceTab);
    if (pointer.x() >= 0) {
        (void)UIWidgets::DrawHelper::drawImage(painter, pointer, QString::fromLatin1(kPointer));
    }
}

}  // namespace TAVRIN

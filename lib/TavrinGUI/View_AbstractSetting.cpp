/*
 * Adds a title and a back button to the service page. The name of the view to return to arrives in
 * the "_LeftButton" option of eventOpen, stays in m_backViewName while the page is open, is used
 * by back and is cleared by eventClose. Each event handler runs the base class's handler first, so
 * the close button, layers and tab are dealt with before the back button.
 */
#include "TavrinGUI/View_AbstractSetting.h"

#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"

namespace TAVRIN {

namespace {

const int kSettingTab = 6;

const UIWidgets::PAButtonData kBackButton = {
    UIWidgets::PAButton::Push,
    false,
    nullptr,
    132,
    1,
    {{JVariant(0), 0, "white", nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
      ":/Setting/Background/stt_btn_return", ":/Setting/Background/stt_btn_return_handled"},
     {}},
    0};

const UIWidgets::PALabelData kTitle = {false, 0, "white", 132, "", JVariant(0), UIWidgets::PaintStateInfo::Color,
                                       "black"};

// The object names are the keys for the findChild calls below. The title is 800 wide from x 0, so
// it overlaps the back button at x 11.
const TavrinWidgetFactory::WidgetData kSettingWidgets[] = {
    {TavrinWidgetFactory::WIDGET_BUTTON, "LeftButton", 0, 11, 11, 50, 54, {nullptr, nullptr, nullptr}, true, false,
     true, nullptr, nullptr, &kBackButton, nullptr},
    {TavrinWidgetFactory::WIDGET_LABEL, "TitleLabel", 0, 0, 12, 800, 38, {nullptr, nullptr, nullptr}, true, false,
     true, nullptr, nullptr, &kTitle, nullptr},
    {}};

}  // namespace

View_AbstractSetting::View_AbstractSetting(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractService(info, parent)
{
    setObjectName(QStringLiteral("View_AbstractSetting"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kSettingWidgets);
    (void)setTitle(QStringLiteral("Untitled"));
    // Replaces the 0 set by the base constructor. This is early enough, as the base reads the tab
    // only on open, paint and close; 6 puts the pointer at (605, 0).
    m_serviceTab = kSettingTab;
}

unsigned int View_AbstractSetting::setTitle(const QString& title)
{
    UIWidgets::PALabel* label = findChild<UIWidgets::PALabel*>(QStringLiteral("TitleLabel"));
    if (label == nullptr) {
        return 0;
    }
    // An empty title hides the label instead of showing blank text.
    if (title.isEmpty()) {
        label->hide();
    } else {
        label->setTitle(title);
    }
    return 0;
}

jerr_t View_AbstractSetting::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    (void)View_AbstractService::eventOpen(rect, options);
    if (UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QStringLiteral("LeftButton"))) {
        const QString backView = options.value(QStringLiteral("_LeftButton")).toString();
        if (backView.isEmpty()) {
            button->hide();
        } else {
            // Connected only when there is a view to return to; the unique connection keeps
            // repeated opens from running back twice for one press.
            connect(button, &UIWidgets::PAButton::released, this, &View_AbstractSetting::back, Qt::UniqueConnection);
            m_backViewName = backView;
            // Needed because an earlier open without the option may have hidden the button.
            button->show();
        }
    }
    return 0;
}

jerr_t View_AbstractSetting::eventRefresh()
{
    (void)View_AbstractService::eventRefresh();
    if (UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QStringLiteral("LeftButton"))) {
        // The overlapping title label comes after the button in the widget table, so the button is
        // lifted above it.
        button->raise();
    }
    return 0;
}

jerr_t View_AbstractSetting::eventClose()
{
    (void)View_AbstractService::eventClose();
    if (UIWidgets::PAButton* button = findChild<UIWidgets::PAButton*>(QStringLiteral("LeftButton"))) {
        button->disconnect();
    }
    // The next open without "_LeftButton" leaves this field untouched, so an old name must not
    // remain.
    m_backViewName.clear();
    return 0;
}

void View_AbstractSetting::back(UIWidgets::PAButton*)
{
    // The page closes itself only if the target view belongs to another layer than LayerService;
    // for a target on that layer just the open event is sent.
    if (getGUISystem().viewToLayer(m_backViewName).layerName() != QLatin1String("LayerService")) {
        (void)onClose();
    }
    if (!m_backViewName.isEmpty()) {
        (void)getGUISystem().sendOpenViewEvent(m_backViewName, QMap<QString, QVariant>(), true);
    }
}

}  // namespace TAVRIN

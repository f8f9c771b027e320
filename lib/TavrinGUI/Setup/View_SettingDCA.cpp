/*
 * Builds two scrolling groups of model-bound buttons and resolves which DCA the channel buttons
 * act on. ConstructWidget walks a channel index that yields a tag, and the tag in turn yields the
 * channel, title and parameter path of the button. Those paths hold the placeholder #SEL_DCA,
 * which evaluateParameterAddress fills in from the selected DCA, bound as parameter 1 of the view.
 * The DCA buttons are bound to that same parameter, so choosing one changes it and
 * modelValueChanged refreshes the view. Clearing a DCA writes 0 through the data the channel
 * buttons are bound to.
 */
#include "TavrinGUI/Setup/View_SettingDCA.h"

#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Confirmation/ConfirmationWrites.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setup/SetupPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

// File-local, named: the folder's sources build as one unit.
namespace dcaview {

using setup::failed;
typedef TavrinWidgetFactory F;
const uint32_t kContentFlags = F::ROW_CLICKABLE | F::ROW_OPAQUE;
const UIWidgets::PAImageStateData kPlain = looks::base(0, nullptr);
const F::WidgetData kView[] = {F::baseRow(nullptr, View_SettingDCA::TAG_CHANNELS, {0, 0, 800, 520}, kContentFlags, &kPlain),
                               F::baseRow(nullptr, View_SettingDCA::TAG_DCAS, {0, 0, 710, 90}, kContentFlags, &kPlain),
                               F::endRow()};
// A button without states: each one gets its own after creation.
const UIWidgets::PAButtonData kBlank = {0, false, nullptr, looks::ALIGN_CENTRE, 0, {}, 0};
const F::WidgetData kTemplate[] = {
    F::buttonRow(nullptr, View_SettingDCA::TAG_TEMPLATE, {0, 0, 80, 80}, nullptr, nullptr, kContentFlags, &kBlank),
    F::endRow()};
// The "#" only holds the place of the number, which setContextMenuTitle writes. That method
// fetches the item as number 0, so the clear entry has to stay first.
const TavrinContextMenuItemData kMenu[] = {
    {TavrinContextMenuItemData::KIND_ITEM, "Clear DCA#", true, true, nullptr, SLOT(menuClearDCA())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};
const unsigned int kSnap = 200;

}  // namespace dcaview

// The value counts from 0, so 2 means the button titled DCA3. The view and the DCA buttons share
// this one path.
const char* const View_SettingDCA::kSelectedDCA = "/ConsoleStatus/GUI:0/View_SettingDCA:0/SelectedDCA:0";

// The order matters: the factory creates the two content widgets that ConstructWidget looks up by
// tag. The selected DCA is bound under index 1, the index getSelectDCA and modelValueChanged rely
// on.
View_SettingDCA::View_SettingDCA(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent), m_channelArea(this), m_dcaArea(this)
{
    setObjectName(QStringLiteral("View_SettingDCA"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, dcaview::kView);
    setParameterName(QString::fromLatin1(kSelectedDCA), 1, true);
    (void)ConstructWidget(factory);
    (void)getContextMenu()->createItems(this, dcaview::kMenu);
}

View_SettingDCA::~View_SettingDCA() {}

unsigned int View_SettingDCA::getProductType()
{
    return TavrinProductInfo::getInstance().productType();
}

// With 32 input channels this gives 34, so the channel tags run from 100 to 133.
unsigned int View_SettingDCA::channelIndexCount()
{
    return TavrinChInfo::getInputAllChNum() + FX_RETURN_BUTTONS;
}

// An index out of range gives 0. That lies below TAG_FIRST_CHANNEL, so getChInfo answers it with a
// default channel.
unsigned int View_SettingDCA::getChannelButtonTag(int index)
{
    return index >= 0 && static_cast<unsigned int>(index) < channelIndexCount()
               ? TAG_FIRST_CHANNEL + static_cast<unsigned int>(index)
               : 0u;
}

// Turns a tag back into a channel through three runs of indices: plain inputs, extended inputs, FX
// return pairs. With 32 plain inputs and 40 in all, tag 105 is input 5, tag 135 is extended input
// 35, and tag 141 is the second pair, on FX return 2. Tags outside the runs give a default
// TavrinChInfo, which the title and path builders test with isValid.
TavrinChInfo View_SettingDCA::getChInfo(int tag)
{
    const int index = tag - static_cast<int>(TAG_FIRST_CHANNEL);
    const int inputs = static_cast<int>(TavrinChInfo::getInputChNum());
    const int all = static_cast<int>(TavrinChInfo::getInputAllChNum());
    if (index < 0) {
        return TavrinChInfo();
    }
    if (index < inputs) {
        return TavrinChInfo(TavrinChInfo::CHCAT_INPUT, index, false);
    }
    if (index < all) {
        // The index itself: "/Mixing/InputChannel:%0" reaches the extended
        // channels with it.
        return TavrinChInfo(TavrinChInfo::CHCAT_INPUT_EXT, index, false);
    }
    // One button per FX return pair, on its first channel.
    if (index < all + static_cast<int>(FX_RETURN_BUTTONS)) {
        return TavrinChInfo(TavrinChInfo::CHCAT_FX_RTN, 2 * (index - all), false);
    }
    return TavrinChInfo();
}

QString View_SettingDCA::getChannelButtonTitle(int tag)
{
    const TavrinChInfo ch = getChInfo(tag);
    if (!ch.isValid()) {
        return QString();
    }
    const QString name = QString::fromLatin1(TavrinChInfo::getCategoryString(ch.getCategory(), false));
    // An FX return id is the even first channel of its pair and is halved, so id 2 gets the number
    // 2. Input ids only move from counting at 0 to counting at 1, so id 5 gets the number 6.
    const int number = ch.getCategory() == TavrinChInfo::CHCAT_FX_RTN ? ch.getId() / 2 + 1 : ch.getId() + 1;
    return name + QString::number(number);
}

// Fills in the channel number but leaves #SEL_DCA in the path, because the DCA can change while
// the button exists. An invalid channel gives an empty path.
QString View_SettingDCA::getChannelButtonParameterName(int tag)
{
    const TavrinChInfo ch = getChInfo(tag);
    if (!ch.isValid()) {
        return QString();
    }
    const QString pattern = ch.getCategory() == TavrinChInfo::CHCAT_FX_RTN
                                ? QStringLiteral("/Mixing/FxRtnChannel:%0/#SEL_DCA/Assign:0")
                                : QStringLiteral("/Mixing/InputChannel:%0/#SEL_DCA/Assign:0");
    return QString(pattern).replace(QLatin1String("%0"), QString::number(ch.getId()));
}

// n is the place in the grid, not the channel index. Eight buttons fill a row at a step of 85
// pixels, so n = 9 is the second button of the second row, at 95, 95.
QRect View_SettingDCA::getChannelButtonGeometry(int n)
{
    return QRect(10 + 85 * (n % 8), 10 + 85 * (n / 8), 80, 80);
}

// Returns null if the parent is null or no PAWidget, or if the template button cannot be created
// or found again; ConstructWidget then goes on without that button.
UIWidgets::PAButton* View_SettingDCA::createButton(QWidget* parent, TavrinWidgetFactory& factory,
                                                   ButtonProperty& property)
{
    if (parent == nullptr) {
        return nullptr;
    }
    UIWidgets::PAWidget* base = qobject_cast<UIWidgets::PAWidget*>(parent);
    if (base == nullptr || dcaview::failed(factory.create(parent, dcaview::kTemplate))) {
        return nullptr;
    }
    // The new button is known only by the template's tag until setButtonProperty gives it its own.
    // That retagging keeps the next search from finding this button again.
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(base->findChildByTag(TAG_TEMPLATE, 0xFFFFFFFFu));
    if (button == nullptr) {
        return nullptr;
    }
    (void)setButtonProperty(button, property);
    return button;
}

unsigned int View_SettingDCA::setButtonProperty(UIWidgets::PAButton* button, ButtonProperty& property)
{
    if (button == nullptr) {
        return kFail;
    }
    button->setTag(property.tag);
    button->setTitle(property.title);
    // Old states go first so that the two added below become state 0 (off) and state 1 (on). The
    // handler on the DCA buttons depends on that order when it tests for state 1.
    button->clearStates();
    (void)button->addState(property.offValue, 0, "gray", nullptr, nullptr, UIWidgets::PaintStateInfo::Color,
                           "darkBlue", "darkBlue");
    (void)button->addState(property.onValue, 0, "white", nullptr, nullptr, UIWidgets::PaintStateInfo::Color, "blue",
                           "blue");
    button->setGeometry(property.geometry);
    button->setParameterName(property.parameter, 0, true);
    (void)button->setButtonType(static_cast<UIWidgets::PAButton::ButtonType>(0));
    button->setUseModel(true);
    return 0;
}

// Fails only when a content widget is missing; a single button that cannot be made is left out. If
// the channel widget is missing, the DCA part is not built either.
unsigned int View_SettingDCA::ConstructWidget(TavrinWidgetFactory& factory)
{
    const unsigned int product = getProductType();
    UIWidgets::PAWidget* channels = findChildByTag(TAG_CHANNELS, 0xFFFFFFFFu);
    if (channels == nullptr) {
        return kFail;
    }
    connect(channels, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingDCA::paintAllBase);
    // Counts the buttons placed, not the channels walked, so a skipped tag or a failed button
    // leaves no gap in the grid.
    int n = 0;
    const unsigned int count = channelIndexCount();
    for (unsigned int i = 0; i < count; ++i) {
        const unsigned int tag = getChannelButtonTag(static_cast<int>(i));
        // ZQ4 shows no FX return buttons.
        if (product == TavrinProductInfo::PRODUCT_ZQ4 && tag >= 132 && tag <= 139) {
            continue;
        }
        ButtonProperty property{tag,
                                getChannelButtonTitle(static_cast<int>(tag)),
                                JVariant(0u),
                                JVariant(1u),
                                getChannelButtonGeometry(n),
                                getChannelButtonParameterName(static_cast<int>(tag))};
        UIWidgets::PAButton* button = createButton(channels, factory, property);
        if (button == nullptr) {
            continue;
        }
        connect(button, &UIWidgets::PAButton::pressed, this, &View_SettingDCA::pressButtonChannel);
        ++n;
    }
    // The 140 pixels taken off are the 50 above this area and the 90 of the DCA row below. A view
    // 480 high gives channels from 50 to 390 and the DCA row from 390 to 480.
    m_channelArea.setGeometry(0, 50, width(), height() - 140);
    m_channelArea.setScrollType(Qt::Vertical);
    (void)m_channelArea.setContentWidget(channels);
    m_channelArea.setGridSize(260);
    m_channelArea.setAdjustDuration(dcaview::kSnap);

    UIWidgets::PAWidget* dcas = findChildByTag(TAG_DCAS, 0xFFFFFFFFu);
    if (dcas == nullptr) {
        return kFail;
    }
    connect(dcas, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingDCA::paintAllBase);
    for (unsigned int j = 0; j < DCA_COUNT; ++j) {
        // The buttons share one parameter and differ in their on value, so a selection of 3
        // belongs to the button titled DCA4 alone.
        ButtonProperty property{TAG_FIRST_DCA + j,
                                QStringLiteral("DCA%1").arg(j + 1),
                                JVariant(-1),
                                JVariant(j),
                                QRect(10 + 85 * static_cast<int>(j), 5, 80, 80),
                                QString::fromLatin1(kSelectedDCA)};
        UIWidgets::PAButton* button = createButton(dcas, factory, property);
        if (button != nullptr) {
            // The lit DCA stays selected: its state-0 value, -1, is no DCA.
            connect(button, &UIWidgets::PAButton::confirmStateChange, this,
                    [](UIWidgets::PAButton* pressed, bool& returnConsumed) {
                        if (pressed != nullptr && pressed->currentState() == 1) {
                            returnConsumed = false;
                        }
                    });
        }
    }
    m_dcaArea.setGeometry(0, height() - 90, width(), 90);
    m_dcaArea.setScrollType(Qt::Horizontal);
    (void)m_dcaArea.setContentWidget(dcas);
    m_dcaArea.setGridSize(static_cast<unsigned int>(width()));
    m_dcaArea.setAdjustDuration(dcaview::kSnap);
    return 0;
}

// The base resolves the address first, then the placeholder is replaced. With DCA 2 selected,
// "/Mixing/InputChannel:0/#SEL_DCA/Assign:0" becomes "/Mixing/InputChannel:0/DCAGroup:2/Assign:0".
// Addresses without the placeholder pass through as the base left them.
bool View_SettingDCA::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool result = View_AbstractSetting::evaluateParameterAddress(widget, address);
    if (address.contains(QLatin1String("#SEL_DCA"))) {
        address.replace(QLatin1String("#SEL_DCA"), QStringLiteral("DCAGroup:%1").arg(getSelectDCA()));
    }
    return result;
}

unsigned View_SettingDCA::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSetting::modelValueChanged(index, data);
    // The addresses of the channel buttons depend on the selected DCA, so a new selection needs
    // the whole view refreshed and not just one button.
    if (index == 1) {
        (void)refreshView();
    }
    return result;
}

jerr_t View_SettingDCA::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSetting::eventOpen(rect, options);
    setGeometry(rect);
    return result;
}

jerr_t View_SettingDCA::eventRefresh()
{
    const jerr_t result = View_AbstractSetting::eventRefresh();
    (void)setTitle(QStringLiteral("DCA"));
    (void)setContextMenuTitle();
    return result;
}

// Gives 0, the first DCA, while parameter 1 has no data, so addresses and the menu title still get
// a usable number.
unsigned int View_SettingDCA::getSelectDCA() const
{
    return modelData(1) != nullptr ? modelValueUInt(1) : 0u;
}

unsigned int View_SettingDCA::setContextMenuTitle()
{
    TavrinContextMenuItem* item = const_cast<View_SettingDCA*>(this)->getContextMenu()->getItem(0);
    if (item == nullptr) {
        return kFail;
    }
    // The title counts from 1, so a selection of 2 reads "Clear DCA3".
    item->setTitle(QStringLiteral("Clear DCA%1").arg(getSelectDCA() + 1));
    return 0;
}

UIWidgets::PAButton* View_SettingDCA::channelButton(unsigned int tag) const
{
    UIWidgets::PAWidget* channels = m_channelArea.contentWidget();
    return channels != nullptr ? qobject_cast<UIWidgets::PAButton*>(channels->findChildByTag(tag, 0xFFFFFFFFu))
                               : nullptr;
}

// j counts from 0 as the selection does. A number with no button gives null.
UIWidgets::PAButton* View_SettingDCA::dcaButton(unsigned int j) const
{
    UIWidgets::PAWidget* dcas = m_dcaArea.contentWidget();
    return dcas != nullptr ? qobject_cast<UIWidgets::PAButton*>(dcas->findChildByTag(TAG_FIRST_DCA + j, 0xFFFFFFFFu))
                           : nullptr;
}

void View_SettingDCA::pressButtonChannel(UIWidgets::PAButton*) {}

void View_SettingDCA::menuClearDCA()
{
    (void)dbgPrintf("%s ContextMenu <Clear DCA%u>\n", objectName().toLatin1().constData(), getSelectDCA() + 1);
    // Every channel of the page leaves the selected DCA; the user hears
    // "Cleared" only when every write went through.
    confirmation::WriteOutcome outcome;
    UIWidgets::PAWidget* channels = m_channelArea.contentWidget();
    if (channels == nullptr) {
        outcome.fail();
    } else {
        // The walk covers the buttons that were really created, and each one's data stands for its
        // channel's assignment to the selected DCA, so no path is built here.
        for (UIWidgets::PAButton* button : channels->findChildren<UIWidgets::PAButton*>()) {
            ModelFramework::IModelData* data = button->modelData(0);
            if (data == nullptr) {
                // A button without data spoils the outcome but does not stop the walk, so the
                // remaining channels are still cleared.
                outcome.fail();
                continue;
            }
            // A channel already outside the DCA needs no write and does not count towards the
            // outcome.
            if (button->modelValueUInt(0) == 0) {
                continue;
            }
            // A false from add ends the walk; the channels after this one keep their assignment.
            if (!outcome.add(confirmation::writeChecked(data, JVariant(0u)))) {
                break;
            }
        }
    }
    outcome.report("WMID_MENU_GENERIC_CLEAR");
}

void View_SettingDCA::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

// Paints both content widgets and tells them apart by tag: dark grey behind the channels, black
// behind the DCAs. A widget that is no PABase is not painted and is reported as not consumed.
void View_SettingDCA::paintAllBase(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    UIWidgets::PABase* base = qobject_cast<UIWidgets::PABase*>(&widget);
    if (base == nullptr) {
        returnConsumed = false;
        return;
    }
    QPainter painter(base);
    painter.fillRect(base->rect(), base->tag() == TAG_CHANNELS ? Qt::darkGray : Qt::black);
}

}  // namespace TAVRIN

/*
 * Assigns source channels to the strips of a custom fader bank: the user picks a strip in the
 * lower row, then a button in the channel grid writes its channel to that strip's source address.
 * The selected strip is kept in the model at kSelectedFaderAddress, and the channel buttons share
 * one marker address that evaluateParameterAddress resolves for that strip. A new selection
 * therefore has to be followed by reresolveChannels. Source changes come back through
 * modelValueChanged, which updates the strip plates. Construction depends on order: the factory
 * makes the base widgets first, then ConstructWidget finds them by tag and places them in the
 * scroll areas.
 */
#include "TavrinGUI/Setup/View_SettingFaderBank.h"

#include <QEvent>

#include <new>
#include <vector>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setup/SetupChannelGrid.h"
#include "TavrinGUI/Setup/SetupImageStrip.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinContextMenuItem.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAScrollArea.h"

namespace TAVRIN {

namespace faderbankpage {

typedef TavrinWidgetFactory F;
const uint32_t C = F::ROW_CLICKABLE;
const char* const kCurrentUser = "/StaticSetup/UserAccount:0/CurrentUserIndex:0";
// Not a model address but a marker in the channel buttons' parameter name, replaced by the source
// address of the selected strip, so one set of buttons serves the whole bank.
const char* const kSourceMark = "#SEL_FADER_SOURCE";
const unsigned int kChBaseTag = 2;
const unsigned int kStripBaseTag = 3;
const unsigned int kScrollBarTag = 1;
// Position of the Clear All row in kMenu, counting from 0 with the two empty rows before it; if
// the row moves, this number must move too.
const unsigned int kClearAllItem = 2;
const GeneralUserLevel kFaderBankRight = 19;
const int kRowHeight = 56;
const int kStripPitch = 92;
// Width of one group of eight strips, 8 * 92 = 736 pixels, used both as the strip area's grid size
// and as the scroll step in dispSelectFaderButton.
const int kStripPage = 8 * kStripPitch;

// The channel grid by rows of eight; category -1 leaves the cell empty.
const int E = -1;
// Each pair is a category and an id. ConstructWidget passes the row count 10 as a literal, so a
// row added or removed here needs the same change there. The -1 in {2, -1} and {0, -1} is an id
// and does not mark an empty cell.
const setup::GridCell kGrid[10][8] = {
    {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}},
    {{3, 8}, {3, 9}, {3, 10}, {3, 11}, {3, 12}, {3, 13}, {3, 14}, {3, 15}},
    {{3, 16}, {3, 17}, {3, 18}, {3, 19}, {3, 20}, {3, 21}, {3, 22}, {3, 23}},
    {{3, 24}, {3, 25}, {3, 26}, {3, 27}, {3, 28}, {3, 29}, {3, 30}, {3, 31}},
    {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}},
    {{5, 0}, {5, 2}, {6, 0}, {6, 2}, {E, 0}, {E, 0}, {E, 0}, {2, -1}},
    {{7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}},
    {{9, 0}, {9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {9, 6}, {9, 7}},
    {{10, 0}, {10, 2}, {10, 4}, {10, 6}, {10, 8}, {10, 10}, {13, 0}, {12, 0}},
    {{14, 0}, {14, 1}, {14, 2}, {14, 3}, {11, 0}, {E, 0}, {E, 0}, {0, -1}}};

const F::ChNamePlateData kChannelPlate = {-1, -1, 0, 0, 1, false, ":/Common/ChNamePlate/cnp_small", 300};
// The tag and rectangle are only initial values: makeChannleButtonPlate sets both again for the
// channel and its cell.
const F::WidgetData kChannelButton[] = {
    F::plateRow("CHANNEL_BUTTON", View_SettingFaderBank::TAG_CHANNEL, {0, 0, 78, 53}, C, &kChannelPlate),
    F::endRow()};
const F::ChNamePlateData kStripPlate = {-1, -1, 3, 0, 1, false, ":/Common/ChNamePlate/cnp_expansion", 300};
const UIWidgets::PALabelData kStripLabel = looks::label(false, 11, "#bebebe", looks::ALIGN_CENTRE, "");
// The order of the rows matters, because ConstructWidget takes the last two children as plate,
// then label. It also gives both a new tag and geometry for each strip.
const F::WidgetData kStrip[] = {
    F::plateRow("FADER_BUTTON", 200, {0, 4, 88, 100}, C, &kStripPlate),
    F::labelRow("FADER_LABEL", 299, {0, 103, 88, 20}, nullptr, C, &kStripLabel), F::endRow()};

const UIWidgets::PAImageStateData kContentBase = looks::base(1, "#242424");
const F::WidgetData kView[] = {
    F::baseRow("BASE_CH_CONTENT", kChBaseTag, {62, 57, 665, 245}, C, &kContentBase),
    F::baseRow("BASE_FADER_CONTENT", kStripBaseTag, {6, 301, 775, 123}, C, &kContentBase),
    F::row(F::WIDGET_SCROLL_BAR, "CH_SCROLL_BAR", kScrollBarTag, {723, 65, 23, 230}, nullptr, nullptr, C, nullptr,
           nullptr),
    F::endRow()};

struct Decoration {
    QRect rect;
    const char* image;
};
const Decoration kDecorations[] = {{QRect(11, 301, 16, 124), ":/Setting/CustomFaderBank/stt_shade_left"},
                                   {QRect(773, 301, 16, 124), ":/Setting/CustomFaderBank/stt_shade_right"},
                                   {QRect(11, 302, 778, 1), ":/Setting/CustomFaderBank/stt_bg_under"},
                                   {QRect(11, 292, 778, 10), ":/Setting/CustomFaderBank/stt_shade_btm"},
                                   {QRect(0, 57, 800, 10), ":/Setting/CustomFaderBank/stt_shade_top"}};

// The list ends at the KIND_END row. SLOT() stores the slot's name as text that is looked up at
// run time, so renaming menuClearBank without changing it here still compiles but leaves the item
// without its action.
const TavrinContextMenuItemData kMenu[] = {
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "Clear All", true, true, ":/Common/ContextMenu/icon_clearall",
     SLOT(menuClearBank())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

unsigned int productType()
{
    return TavrinProductInfo::getInstance().productType();
}

// Each result is a multiple of 8, giving three, two or four full groups for scrolling. A product
// that is not named here gets 32 strips, matching the default bank in bankOf.
unsigned int stripsOf(unsigned int product)
{
    return product == TavrinProductInfo::PRODUCT_ZQ6 ? 24u : product == TavrinProductInfo::PRODUCT_ZQ4 ? 16u : 32u;
}

// The name becomes part of the model path, so it must match the model's spelling exactly,
// including the hyphen in the rack's name.
const char* bankOf(unsigned int product)
{
    switch (product) {
    case TavrinProductInfo::PRODUCT_ZQ6: return "CustomBankZQ6";
    case TavrinProductInfo::PRODUCT_ZQ4: return "CustomBankZQ4";
    case TavrinProductInfo::PRODUCT_ZQRACK: return "CustomBankZQ-RACK";
    default: return "CustomBankZQ8";
    }
}

}  // namespace faderbankpage

const char* const View_SettingFaderBank::kSelectedFaderAddress =
    "/ConsoleStatus/GUI:0/View_SettingFaderBank:0/Bank:0/SelectedFader:0";

// The strip count is fixed here, before the body runs, because the parameter registration and
// ConstructWidget both loop over it. The non-throwing new can leave a scroll area null, which is
// why later methods test for it.
View_SettingFaderBank::View_SettingFaderBank(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractUserSetting(info, parent),
      m_chScroll(new (std::nothrow) UIWidgets::PAScrollArea(this)),
      m_stripScroll(new (std::nothrow) UIWidgets::PAScrollArea(this)),
      m_stripCount(faderbankpage::stripsOf(faderbankpage::productType())),
      m_chContent(nullptr),
      m_stripContent(nullptr),
      m_scrollBar(nullptr)
{
    // Filtering its own events lets presses on the bare page reach eventFilter in the same way as
    // presses on the scroll areas.
    installEventFilter(this);
    setObjectName(QStringLiteral("View_SettingFaderBank"));
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_customfaderbank"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, faderbankpage::kView);
    setParameterName(QString::fromLatin1(kSelectedFaderAddress), PRM_SELECTED, false);
    // Strip i is registered at index PRM_SOURCE + i, so modelValueChanged can recover the strip by
    // subtraction.
    for (unsigned int i = 0; i < m_stripCount; ++i) {
        setParameterName(getModelAddressCustomFaderSource(i), PRM_SOURCE + i, false);
    }
    setParameterName(QString::fromLatin1(faderbankpage::kCurrentUser), PRM_USER, false);
    (void)ConstructWidget();
    (void)getContextMenu()->createItems(this, faderbankpage::kMenu);
    (void)m_plates.regist(*this);
}

// The filters are removed while this object is still whole, before the base destructors run. The
// null tests cover failed allocations and a ConstructWidget that stopped before it found the
// scroll bar.
View_SettingFaderBank::~View_SettingFaderBank()
{
    if (m_stripScroll != nullptr) {
        m_stripScroll->removeEventFilter(this);
    }
    if (m_scrollBar != nullptr) {
        m_scrollBar->removeEventFilter(this);
    }
    if (m_chScroll != nullptr) {
        m_chScroll->removeEventFilter(this);
    }
    removeEventFilter(this);
}

// Strips count from 0: strip 5 on the ZQ4 gives
// /ConsoleSetup/FaderBank:0/CustomBankZQ4:0/ChStrip:5/Source:0, although its label on the page
// reads 6.
QString View_SettingFaderBank::getModelAddressCustomFaderSource(unsigned int strip) const
{
    return QStringLiteral("/ConsoleSetup/FaderBank:0/%1:0/ChStrip:%2/Source:0")
        .arg(QLatin1String(faderbankpage::bankOf(faderbankpage::productType())))
        .arg(strip);
}

// The return value is 0 even when the address has no valid data. Callers look only at value, which
// then stays 0, the same as for a strip whose source is 0.
unsigned int View_SettingFaderBank::getCustomFaderSourceValue(unsigned int strip, unsigned int& value) const
{
    value = 0;
    ModelFramework::TempModelData data;
    if (modelData(data, getModelAddressCustomFaderSource(strip)) == 0 && data.isValid()) {
        value = data.value(false, nullptr, nullptr).toUInt32();
    }
    return 0;
}

// On failure strip is left untouched, so the result must be checked before strip is used.
unsigned int View_SettingFaderBank::getSelFaderValue(unsigned int& strip) const
{
    if (modelData(PRM_SELECTED) == nullptr) {
        return 0x80000000u;
    }
    strip = modelValueUInt(PRM_SELECTED);
    return 0;
}

QRect View_SettingFaderBank::getChannelButtonGeometry(unsigned int cell)
{
    return setup::channelGridCell(cell);
}

// Builds the channel grid first and the strips second. An early return leaves the later members
// null, and the methods that use them test for that.
unsigned int View_SettingFaderBank::ConstructWidget()
{
    using namespace faderbankpage;
    m_chContent = findChildByTag(kChBaseTag, 0xFFFFFFFFu);
    if (m_chContent == nullptr || m_chScroll == nullptr || m_stripScroll == nullptr) {
        return 0x80000000u;
    }
    const unsigned int cell = setup::walkChannelGrid(
        kGrid, 10, E, [this](unsigned int at, const TavrinChInfo& channel, unsigned int corner) {
            Widget_ChNamePlate* plate =
                makeChannleButtonPlate(at, TavrinChInfo::ChCategory(channel.getCategory()), channel.getId());
            // A corner value of 0 means the plate keeps its template corners.
            if (plate != nullptr && corner != 0) {
                (void)plate->setRoundedCorner(corner);
            }
        });
    // The rectangle is saved before the content is resized, because the scroll area takes over
    // this place on the page while the content moves to its own origin.
    const QRect chArea = m_chContent->geometry();
    // The height follows the number of complete rows walked: a walk that returns 80 gives 56 * 10
    // + 16 = 576 pixels. The integer division drops an incomplete row.
    m_chContent->setGeometry(0, 0, chArea.width(), kRowHeight * int(cell / 8) + 16);
    m_chScroll->setObjectName(QStringLiteral("CH_SCROLL_AREA"));
    m_chScroll->setGeometry(chArea);
    m_chScroll->setScrollType(Qt::Vertical);
    (void)m_chScroll->setContentWidget(m_chContent);
    m_chScroll->setGridSize(kRowHeight);
    m_chScroll->setAdjustDuration(200);
    m_chScroll->setOpaquePaint(true);
    m_chScroll->setFocusPolicy(Qt::ClickFocus);
    m_chScroll->setEnableMomentum(true);
    m_chScroll->installEventFilter(this);

    m_scrollBar = findChildByTag(kScrollBarTag, 0xFFFFFFFFu);
    // qobject_cast gives null for a missing widget as well as for one of another type, so the page
    // still works without its bar.
    if (Widget_ScrollBar* bar = qobject_cast<Widget_ScrollBar*>(m_scrollBar)) {
        (void)bar->setBuddy(m_chScroll);
        bar->installEventFilter(this);
        // The bar starts at x 723 while the channel area reaches x 726, so it must lie on top to
        // be drawn whole and to receive presses along that edge.
        bar->raise();
    }

    m_stripContent = findChildByTag(kStripBaseTag, 0xFFFFFFFFu);
    if (m_stripContent == nullptr) {
        return 0x80000000u;
    }
    TavrinWidgetFactory factory;
    int right = 0;
    for (unsigned int i = 0; i < m_stripCount; ++i) {
        // The template's two rows are the content's last two children.
        (void)factory.create(m_stripContent, kStrip);
        const QObjectList& made = m_stripContent->children();
        Widget_ChNamePlate* plate = made.size() >= 2 ? qobject_cast<Widget_ChNamePlate*>(made[made.size() - 2]) : nullptr;
        UIWidgets::PALabel* label = made.isEmpty() ? nullptr : qobject_cast<UIWidgets::PALabel*>(made.back());
        // If a strip's widgets are not of the expected types, it is left out and the others are
        // still built; showStripSource later reports an error for it.
        if (plate == nullptr || label == nullptr) {
            continue;
        }
        plate->setTag(TAG_STRIP + i);
        // The pitch of 92 leaves 4 pixels between plates. Strip 8 starts at 10 + 736 = 746, so
        // each group of eight begins 10 pixels into its scroll page.
        plate->setGeometry(10 + kStripPitch * int(i), 4, 88, 100);
        (void)plate->setRoundedCorner(i % 8 == 0 ? 5u : i % 8 == 7 ? 10u : 0u);
        (void)plate->setButtonType(UIWidgets::PAButton::Radio);
        plate->setUseModel(true);
        // The strip plates share this one address and differ only in their on value, the strip
        // index. Whatever index the model holds therefore lights a single plate, and pressing
        // another one moves the selection.
        plate->setParameterName(QString::fromLatin1(kSelectedFaderAddress), 0, false);
        plate->setStateValue(0, JVariant(-1));
        plate->setStateValue(1, JVariant(i));
        (void)plate->setLRBundleMode(true);
        label->setTag(TAG_LABEL + i);
        // The label overlaps the plate by one pixel, 4 + 100 - 1 = 103, so no gap shows between
        // them.
        label->setGeometry(plate->x(), plate->y() + plate->height() - 1, plate->width(), 20);
        label->setTitle(QString::number(i + 1));
        right = std::max(right, plate->geometry().right());
    }
    const QRect stripArea = m_stripContent->geometry();
    // QRect::right() is the last pixel inside the rectangle. With 32 strips it is 10 + 31 * 92 +
    // 87 = 2949, and the content becomes 2959 pixels wide.
    m_stripContent->setGeometry(0, 0, right + 10, stripArea.height());
    m_stripScroll->setObjectName(QStringLiteral("FADER_SCROLL_AREA"));
    // Moves the left edge to 20 but keeps the right edge: the area ends at pixel 780, so the width
    // is 780 - 20 + 1 = 761.
    m_stripScroll->setGeometry(QRect(20, stripArea.top(), stripArea.right() - 20 + 1, stripArea.height()));
    m_stripScroll->setScrollType(Qt::Horizontal);
    (void)m_stripScroll->setContentWidget(m_stripContent);
    m_stripScroll->setGridSize(kStripPage);
    m_stripScroll->setAdjustDuration(200);
    m_stripScroll->installEventFilter(this);

    for (const Decoration& d : kDecorations) {
        (void)createBGBase(d.rect, d.image);
    }
    return 0;
}

// Returns null when the content is missing or the factory makes no plate, so the caller must test
// the result.
Widget_ChNamePlate* View_SettingFaderBank::makeChannleButtonPlate(unsigned int cell, TavrinChInfo::ChCategory category,
                                                                  int id)
{
    if (m_chContent == nullptr) {
        return nullptr;
    }
    UIWidgets::PAWidget* made = nullptr;
    TavrinWidgetFactory factory;
    (void)factory.create(m_chContent, faderbankpage::kChannelButton, &made);
    Widget_ChNamePlate* plate = qobject_cast<Widget_ChNamePlate*>(made);
    if (plate == nullptr) {
        return nullptr;
    }
    const TavrinChInfo channel(category, id, false);
    (void)plate->setChInfo(channel);
    (void)plate->setLRBundleMode(true);
    // The tag is the channel's packed value, the same number that is stored as a strip's source.
    // dispSelectChButton can thus find a button by source, and stateChangedButtonChannel can
    // rebuild the channel from the tag.
    plate->setTag(channel.toData());
    plate->setGeometry(getChannelButtonGeometry(cell));
    (void)plate->setButtonType(UIWidgets::PAButton::Toggle);
    plate->setUseModel(true);
    plate->setParameterName(QString::fromLatin1(faderbankpage::kSourceMark), 0, false);
    plate->setStateValue(0, JVariant(-1));
    // The button is lit when the selected strip's source equals this value, and switching it on
    // writes the value there.
    plate->setStateValue(1, JVariant(channel.toData()));
    connect(plate, &UIWidgets::PAButton::stateChanged, this, &View_SettingFaderBank::stateChangedButtonChannel);
    connect(plate, &UIWidgets::PAButton::confirmStateChange, this, &View_SettingFaderBank::confirmChannelChange);
    return plate;
}

unsigned int View_SettingFaderBank::createBGBase(const QRect& rect, const char* image)
{
    return setup::createImageStrip(this, rect, image);
}

// With strip 3 selected on the ZQ6, the marker becomes the address ending in
// CustomBankZQ6:0/ChStrip:3/Source:0. While no selection can be read the marker stays in place,
// and addresses without it pass through unchanged.
bool View_SettingFaderBank::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    unsigned int strip = 0;
    if (address.contains(QLatin1String(faderbankpage::kSourceMark)) && getSelFaderValue(strip) == 0) {
        address.replace(QLatin1String(faderbankpage::kSourceMark), getModelAddressCustomFaderSource(strip));
    }
    return true;
}

// Must run after each change of the selected strip; otherwise the buttons would go on showing and
// writing the source of the strip selected before.
void View_SettingFaderBank::reresolveChannels()
{
    if (m_chContent == nullptr) {
        return;
    }
    // Recursive: every channel button below the content.
    (void)m_chContent->refreshAddress(true);
}

// The base class handles the change first and its result is returned. For sources, index
// PRM_SOURCE + 5 means strip 5, and the upper bound keeps out indexes beyond this product's
// strips.
unsigned View_SettingFaderBank::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractUserSetting::modelValueChanged(index, data);
    if (index == PRM_SELECTED) {
        if (m_chContent != nullptr) {
            // The cached plates are refreshed before their addresses are resolved again for the
            // newly selected strip.
            for (Widget_ChNamePlate* plate : m_chContent->findChildren<Widget_ChNamePlate*>()) {
                (void)plate->refreshCache();
            }
        }
        reresolveChannels();
    } else if (index == PRM_USER) {
        (void)updateMenuStatus();
    } else if (index >= PRM_SOURCE && index < PRM_SOURCE + m_stripCount) {
        (void)showStripSource(index - PRM_SOURCE, data.value(false, nullptr, nullptr).toUInt32());
    }
    return result;
}

// The plate's channel is set only when it differs, which spares needless updates when eventRefresh
// passes over the whole bank. The bundle mode is applied again in either case.
unsigned int View_SettingFaderBank::showStripSource(unsigned int strip, unsigned int value)
{
    Widget_ChNamePlate* plate =
        m_stripContent != nullptr ? qobject_cast<Widget_ChNamePlate*>(m_stripContent->findChildByTag(TAG_STRIP + strip,
                                                                                                      0xFFFFFFFFu))
                                  : nullptr;
    if (plate == nullptr) {
        return 0x80000000u;
    }
    const TavrinChInfo channel(value);
    if (!(plate->chInfo() == channel)) {
        (void)plate->setChInfo(channel);
    }
    return plate->setLRBundleMode(true);
}

jerr_t View_SettingFaderBank::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractUserSetting::eventOpen(rect, options);
    setGeometry(rect);
    unsigned int strip = 0;
    // The page opens scrolled to the selected strip and its source; without a readable selection
    // both areas stay where they are.
    if (getSelFaderValue(strip) == 0) {
        (void)dispSelectFaderButton(strip);
        (void)dispSelectChButton(strip);
    }
    return result;
}

unsigned int View_SettingFaderBank::dispSelectFaderButton(unsigned int strip)
{
    if (m_stripScroll == nullptr) {
        return 0x80000000u;
    }
    // The integer division picks the group of eight: strip 19 is in group 2, so the offset is 2 *
    // 736 = 1472.
    m_stripScroll->setOffsetValue(faderbankpage::kStripPage * int(strip / 8));
    return 0;
}

unsigned int View_SettingFaderBank::dispSelectChButton(unsigned int strip)
{
    if (m_chScroll == nullptr || m_chContent == nullptr) {
        return 0x80000000u;
    }
    unsigned int value = 0;
    (void)getCustomFaderSourceValue(strip, value);
    UIWidgets::PAWidget* button = m_chContent->findChildByTag(value == 0 ? 90u : value, 0xFFFFFFFFu);
    // Stops 3 pixels above the button so that its upper edge stays clear of the area's border.
    // When no button has the tag, the view goes to the top of the grid.
    m_chScroll->setOffsetValue((button != nullptr ? button->y() : 0) - 3);
    reresolveChannels();
    return 0;
}

jerr_t View_SettingFaderBank::eventRefresh()
{
    const jerr_t result = View_AbstractUserSetting::eventRefresh();
    // Reads the sources straight from the model, so the plates are right even if no change notice
    // has arrived for them.
    for (unsigned int i = 0; i < m_stripCount; ++i) {
        unsigned int value = 0;
        (void)getCustomFaderSourceValue(i, value);
        (void)showStripSource(i, value);
    }
    (void)m_plates.refresh();
    (void)updateMenuStatus();
    return result;
}

unsigned int View_SettingFaderBank::updateMenuStatus()
{
    if (TavrinContextMenuItem* item = getContextMenu()->getItem(faderbankpage::kClearAllItem)) {
        // The rights are asked for anew on each call. Since this method also runs when the current
        // user index changes, Clear All follows the rights of whoever is logged in.
        TavrinUserLevelFacade rights;
        item->setEnable(rights.isPermitted(faderbankpage::kFaderBankRight, 0));
    }
    return refreshContextMenu();
}

unsigned int View_SettingFaderBank::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("CUSTOM FADER BANK");
    return 0;
}

unsigned int View_SettingFaderBank::setDefaultFocus()
{
    // Focus is taken only while this is the focused view, so that the page does not pull it away
    // from another one.
    if (!isCurrentFocusedView() || m_chScroll == nullptr) {
        return 0x80000000u;
    }
    m_chScroll->setFocus();
    return 0;
}

// A press on any filtered object moves the focus to the channel grid, even a press among the
// strips. The event is then passed on, so the pressed widget still reacts.
bool View_SettingFaderBank::eventFilter(QObject* object, QEvent* event)
{
    if (event != nullptr && event->type() == QEvent::MouseButtonPress && m_chScroll != nullptr) {
        m_chScroll->setFocus();
    }
    return View_AbstractUserSetting::eventFilter(object, event);
}

// Here isOnState() still gives the state before the press, while in stateChangedButtonChannel it
// gives the new one.
void View_SettingFaderBank::confirmChannelChange(UIWidgets::PAButton* button, bool& returnConsumed)
{
    // A press on the lit source would write the unlit state's -1 as the
    // strip's source: it changes nothing instead.
    if (button != nullptr && button->isOnState()) {
        returnConsumed = false;
    }
}

// Choosing roll-out for a strip extends it down to the nearest lower strip that already has it.
// With strip 6 selected and the marker on strip 2, strips 5, 4 and 3 are collected. If all three
// have source 0 they are set to roll-out at once; otherwise the confirmation view opens with top 3
// and end 5.
void View_SettingFaderBank::stateChangedButtonChannel(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    const TavrinChInfo channel(button->tag());
    if (channel.getCategory() != TavrinChInfo::CHCAT_ROLL_OUT || !button->isOnState()) {
        return;
    }
    unsigned int selected = 0;
    // Strip 0 has nothing below it, and strip 1 has only strip 0, so no strip could lie between
    // the two ends.
    if (getSelFaderValue(selected) != 0 || selected <= 1) {
        return;
    }
    std::vector<unsigned int> strips;
    bool marker = false;
    bool used = false;
    // The test comes before the decrement, so k starts at selected - 1, includes 0 and the
    // unsigned counter never wraps inside the body.
    for (unsigned int k = selected; k-- > 0;) {
        unsigned int value = 0;
        (void)getCustomFaderSourceValue(k, value);
        if (value == kRollOutValue) {
            marker = true;
            break;
        }
        strips.push_back(k);
        used = used || value != 0;
    }
    // Without a lower roll-out strip there is no range to fill, and only the selected strip keeps
    // its new source.
    if (!marker) {
        return;
    }
    // Nothing is written here when a strip in between is in use. The list cannot be empty at this
    // point, because used is set only after a strip has been added, so back() and front() are
    // valid; they are the lowest and highest strips.
    if (used) {
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_ConfirmMode"), 1u);
        options.insert(QStringLiteral("_FaderTop"), strips.back());
        options.insert(QStringLiteral("_FaderEnd"), strips.front());
        (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmCustomFaderBank"), options, true);
        return;
    }
    // If the marker is directly below the selected strip, the list is empty and nothing is
    // written. A strip without valid model data is passed over.
    for (unsigned int k : strips) {
        ModelFramework::TempModelData data;
        if (modelData(data, getModelAddressCustomFaderSource(k)) == 0 && data.isValid()) {
            (void)data.setValue(JVariant(kRollOutValue), 0);
        }
    }
}

// Clears nothing itself but opens the confirmation view. Mode 2 carries no strip range, unlike
// mode 1 in stateChangedButtonChannel.
void View_SettingFaderBank::menuClearBank()
{
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ConfirmMode"), 2u);
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmCustomFaderBank"), options, true);
}

}  // namespace TAVRIN

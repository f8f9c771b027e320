/*
 * Lays out one plate per channel from a fixed table inside a scrolling area and binds each plate
 * to the fade flag of its channel. eventOpen() picks the mode: while storing, links come from the
 * console through m_linkControl; while editing, they come from a field cache filled by
 * loadFieldCache(), which the plates share. When a plate is released, or the menu sets them all,
 * the plate's value is copied to its stereo partner found by getPairChannel(). The constructor
 * must create the scroll area and the table's widgets before ConstructWidget() runs, because that
 * method joins the two.
 */
#include "TavrinGUI/Scene/View_ServiceFadeTime.h"

#include <QEvent>
#include <QPainter>

#include <new>

#include "MMSFunc/mmsf_FieldCache.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/Scene/ServicePageLooks.h"
#include "TavrinGUI/Scene/Widget_ChNamePlateFadeTime.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_ScrollBar.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "TavrinGUI/Scene/ScenePrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
// Marks a hole in channelButtonTable: ConstructWidget() makes no plate for it but still uses up
// its place in the grid.
const int kEmptyCategory = 16;
const uint32_t TAG_SCROLL_BAR = 1;
const uint32_t TAG_CONTENT = 2;

const UIWidgets::PAImageStateData kContent = looks::base(1, "#242424");
const F::ScrollBarData kScrollBar = servicepage::scrollBar();
// The content rectangle is also the later viewport, as ConstructWidget() reads it before it
// resizes the content. It ends at x 62 + 665 = 727 and the bar starts at 723, so the bar overlaps
// it by 4 pixels and has to be raised.
const F::WidgetData kWidgets[] = {
    F::baseRow("BASE_CH_CONTENT", TAG_CONTENT, {62, 57, 665, 301}, 0, &kContent),
    F::row(F::WIDGET_SCROLL_BAR, "CH_SCROLL_BAR", TAG_SCROLL_BAR, {723, 65, 23, 286}, nullptr, nullptr,
           F::ROW_CLICKABLE, &kScrollBar, nullptr),
    F::endRow()};

// The leading empty entry takes index 0, which is why updateMenuStatus() asks for items 1 and 2.
// SLOT() stores the slot names as text, so a renamed slot must be renamed here too.
const TavrinContextMenuItemData kMenu[] = {
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "All ON", true, true, ":/Common/ContextMenu/icon_setall", SLOT(menuAllOn())},
    {TavrinContextMenuItemData::KIND_ITEM, "All OFF", true, true, ":/Common/ContextMenu/icon_clearall",
     SLOT(menuAllOff())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr}};

// The position here becomes the parameter index, and modelValueChanged() tests for index <= 2. A
// further address would need that test widened.
const char* const kRelations[] = {"/Mixing/InputChannel/Signal/Relation", "/Mixing/Mix/Signal/Relation",
                                  "/Mixing/Matrix/Signal/Relation"};

}  // namespace

// Fills one table row with eight entries of a category, e.g. CH8(3, 8, 1) gives {3, 8} to {3, 15}.
#define CH8(category, first, step)                                                                                   \
    {                                                                                                                \
        {category, first}, {category, first + step}, {category, first + 2 * step}, {category, first + 3 * step},     \
            {category, first + 4 * step}, {category, first + 5 * step}, {category, first + 6 * step},                \
            {category, first + 7 * step}                                                                             \
    }

// Rows and columns follow the screen grid. Where the index goes up by two, as in {5, 0}, {5, 2},
// the odd channels have no plate of their own; their flags are written as partners in
// releaseChNamePlate().
const View_ServiceFadeTime::ChannelSlot View_ServiceFadeTime::channelButtonTable[kRows][kColumns] = {
    CH8(3, 0, 1),
    CH8(3, 8, 1),
    CH8(3, 16, 1),
    CH8(3, 24, 1),
    CH8(4, 0, 1),
    {{5, 0}, {5, 2}, {6, 0}, {6, 2}, {16, 0}, {16, 0}, {16, 0}, {16, 0}},
    CH8(7, 0, 1),
    CH8(9, 0, 1),
    {{10, 0}, {10, 2}, {10, 4}, {10, 6}, {10, 8}, {10, 10}, {13, 0}, {12, 0}},
    {{14, 0}, {14, 1}, {14, 2}, {14, 3}, {16, 0}, {16, 0}, {16, 0}, {16, 0}},
};
#undef CH8

const char* const View_ServiceFadeTime::kFadeFlagAddress = "/ConsoleStatus/GUI:0/View_ServiceScene:0/Fading:0/%0/On:0";

// Starts in store mode with no scene data. ConstructWidget() returns kFail if the scroll area or
// the content base is missing, and the page then stays without plates; the later methods therefore
// test m_scrollArea or walk an empty m_plates.
View_ServiceFadeTime::View_ServiceFadeTime(UIWidgets::ViewInfo& info, QWidget* parent)
    : TavrinView(info, parent),
      m_storeMode(true),
      m_sceneData(nullptr),
      m_bank(SceneItemCacheList::BANK_A),
      m_scrollArea(nullptr),
      m_content(nullptr)
{
    m_scrollArea = new (std::nothrow) UIWidgets::PAScrollArea(this);
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    (void)m_linkControl.initialize(m_fields);
    installEventFilter(this);
    setObjectName(QStringLiteral("View_ServiceFadeTime"));
    createBGBase(QRect(0, 12, 800, 38), ":/Service/Scene/scn_ttl_fadetime");
    TavrinWidgetFactory factory;
    (void)factory.create(this, kWidgets);
    (void)ConstructWidget();
    (void)getContextMenu()->createItems(this, kMenu);
    for (unsigned int i = 0; i < sizeof(kRelations) / sizeof(kRelations[0]); ++i) {
        setParameterName(QString::fromLatin1(kRelations[i]), i, false);
    }
}

// The child widgets are destroyed later, by the QWidget base. The filters are taken off here so
// that events from those children no longer come to a page that is half gone.
View_ServiceFadeTime::~View_ServiceFadeTime()
{
    if (Widget_ScrollBar* bar = findChild<Widget_ScrollBar*>(QStringLiteral("CH_SCROLL_BAR"))) {
        bar->removeEventFilter(this);
    }
    if (m_scrollArea != nullptr) {
        m_scrollArea->removeEventFilter(this);
    }
    removeEventFilter(this);
    delete m_sceneData;
}

void View_ServiceFadeTime::createBGBase(const QRect& rect, const char* image)
{
    UIWidgets::PABase* base = new (std::nothrow) UIWidgets::PABase(this);
    if (base == nullptr) {
        return;
    }
    (void)base->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image, image);
    base->setGeometry(rect);
    base->setClickable(false);
    // Shades are soft: what lies under them stays painted.
    base->setOpaquePaint(false);
    // Presses must pass through to the plates and the scroll bar that lie under the shades.
    base->setAttribute(Qt::WA_TransparentForMouseEvents);
    base->show();
}

// Columns are 81 pixels apart and rows 56, with 3 pixels left between plates. Slot 10 is column 2
// of row 1: x = 2 * 81 + 10 = 172, y = 56 + 10 = 66.
QRect View_ServiceFadeTime::getChannelButtonGeometry(int slot)
{
    return QRect((slot % kColumns) * 81 + 10, (slot / kColumns) * 56 + 10, 78, 53);
}

QString View_ServiceFadeTime::fadeFlagAddress(const TavrinChInfo& channel)
{
    return QString::fromLatin1(kFadeFlagAddress)
        .replace(QStringLiteral("%0"), QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS)));
}

// The plate belongs to m_content through Qt's parent relation. Its fade flag is bound as parameter
// 0, the one releaseChNamePlate() reads back. Returns null without content or memory, and the
// caller then leaves it out of m_plates.
Widget_ChNamePlateFadeTime* View_ServiceFadeTime::makeChannleButtonPlate(int slot, int category, int index,
                                                                        unsigned int corners)
{
    if (m_content == nullptr) {
        return nullptr;
    }
    const TavrinChInfo channel(category, index, false);
    Widget_ChNamePlateFadeTime* plate = new (std::nothrow)
        Widget_ChNamePlateFadeTime(m_content, channel, Widget_ChNamePlate::TypeSmall, 0,
                                   Widget_ChNamePlate::BackgroundPopup, false, ":/Common/ChNamePlate/cnp_small", 300);
    if (plate == nullptr) {
        return nullptr;
    }
    (void)plate->setRoundedCorner(corners);
    plate->setGeometry(getChannelButtonGeometry(slot));
    plate->setObjectName(QStringLiteral("CHANNEL_BUTTON"));
    plate->setTag(channel.toData());
    plate->setClickable(true);
    // Keyboard focus stays with the scroll area when a plate is touched.
    plate->setFocusPolicy(Qt::NoFocus);
    plate->setUseModel(true);
    (void)plate->setLRBundleMode(true);
    plate->setParameterName(fadeFlagAddress(channel), 0, false);
    connect(plate, &UIWidgets::PAButton::released, this, &View_ServiceFadeTime::releaseChNamePlate);
    plate->show();
    return plate;
}

unsigned int View_ServiceFadeTime::ConstructWidget()
{
    m_content = nullptr;
    for (UIWidgets::PAWidget* widget : findChildren<UIWidgets::PAWidget*>()) {
        // findChildren() also returns deeper descendants, so the parent is checked besides the
        // tag.
        if (widget->tag() == TAG_CONTENT && widget->parentWidget() == this) {
            m_content = widget;
        }
    }
    if (m_content == nullptr || m_scrollArea == nullptr) {
        return kFail;
    }
    const TavrinProductInfo::ProductType product = TavrinProductInfo::getInstance().productType();
    const bool small = product == TavrinProductInfo::PRODUCT_ZQ4 || product == TavrinProductInfo::PRODUCT_ZQRACK;
    int slot = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const ChannelSlot& entry = channelButtonTable[row][column];
            // A skipped channel does not advance the slot, unlike a hole, so what follows moves
            // up. The columns stay aligned only if the skipped entries make up full rows of eight.
            if (entry.category == TavrinChInfo::CHCAT_INPUT_EXT && small) {
                continue;
            }
            if (entry.category != kEmptyCategory) {
                // One bit per outer corner: 1 top left, 2 top right, 4 bottom left, 8 bottom
                // right. They depend on the place in the table, not on the slot. The last table
                // entry is a hole, so no plate gets 8 at present.
                unsigned int corners = 0;
                corners |= row == 0 && column == 0 ? 1u : 0u;
                corners |= row == 0 && column == kColumns - 1 ? 2u : 0u;
                corners |= row == kRows - 1 && column == 0 ? 4u : 0u;
                corners |= row == kRows - 1 && column == kColumns - 1 ? 8u : 0u;
                if (Widget_ChNamePlateFadeTime* plate =
                        makeChannleButtonPlate(slot, entry.category, entry.index, corners)) {
                    m_plates.push_back(plate);
                }
            }
            ++slot;
        }
    }
    // The viewport is read before the next line overwrites it. A full table has 80 slots, so the
    // content is 10 * 56 + 16 = 576 high; with one row skipped it is 520.
    const QRect area = m_content->geometry();
    m_content->setGeometry(0, 0, area.width(), (slot / kColumns) * 56 + 16);
    m_scrollArea->setGeometry(area);
    m_scrollArea->setScrollType(Qt::Vertical);
    (void)m_scrollArea->setContentWidget(m_content);
    // Same as the row pitch in getChannelButtonGeometry(); the two must change together.
    m_scrollArea->setGridSize(56);
    m_scrollArea->setAdjustDuration(200);
    m_scrollArea->setFocusPolicy(Qt::ClickFocus);
    m_scrollArea->setEnableMomentum(true);
    m_scrollArea->installEventFilter(this);
    m_scrollArea->show();
    if (Widget_ScrollBar* bar = findChild<Widget_ScrollBar*>(QStringLiteral("CH_SCROLL_BAR"))) {
        (void)bar->setBuddy(m_scrollArea);
        bar->installEventFilter(this);
        bar->raise();
    }
    UIWidgets::PAButton* back = new (std::nothrow) UIWidgets::PAButton(this, UIWidgets::PAButton::Push, QString(), 0);
    if (back != nullptr) {
        back->setGeometry(11, 11, 50, 54);
        back->setUseModel(false);
        back->setClickable(true);
        (void)back->addState(JVariant(0u), 0, "white", nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                             ":/Setting/Background/stt_btn_return", ":/Setting/Background/stt_btn_return_handled");
        connect(back, &UIWidgets::PAButton::released, this, &View_ServiceFadeTime::releaseLeftButton);
        back->show();
    }
    // Made after the bar was raised, so the shades lie above both the scroll area and the bar.
    createBGBase(QRect(0, 57, 800, 10), ":/Setting/CustomFaderBank/stt_shade_top");
    createBGBase(QRect(11, 348, 778, 10), ":/Setting/CustomFaderBank/stt_shade_btm");
    createBGBase(QRect(11, 358, 778, 1), ":/Setting/CustomFaderBank/stt_bg_under");
    return 0;
}

// A press on the page, the scroll area or the bar gives the scroll area the focus. The event
// itself is not consumed here but goes on to the base class.
bool View_ServiceFadeTime::eventFilter(QObject* object, QEvent* event)
{
    if (event != nullptr && event->type() == QEvent::MouseButtonPress && m_scrollArea != nullptr) {
        m_scrollArea->setFocus();
    }
    return TavrinView::eventFilter(object, event);
}

void View_ServiceFadeTime::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Service/svc_bg"));
}

// Indexes 0 to 2 are the link relations of kRelations. While editing a stored scene a change of
// the console's links is ignored, since the partners then come from the scene's own data.
unsigned View_ServiceFadeTime::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = TavrinView::modelValueChanged(index, data);
    if (m_storeMode && index <= 2 && data.value(false, nullptr, nullptr).toUInt32() != 0) {
        // A new link while storing: the flags picked no longer match.
        (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerLibrary"), QStringLiteral("View_ServiceFadeTime"),
                                                true);
        (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerIncoming"), QStringLiteral("View_KeyboardScene"),
                                                true);
    }
    return result;
}

// Without a "_StoreMode" option the page opens for storing. While editing, the handle and bank
// must be set before loadFieldCache(), and the cache must be loaded before the plates are given
// its pointer.
jerr_t View_ServiceFadeTime::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    (void)TavrinView::eventOpen(rect, options);
    setGeometry(rect);
    (void)viewInfo().setViewMemory(QStringLiteral("_StoreMode"), options.value(QStringLiteral("_StoreMode")));
    m_bank = SceneItemCacheList::decodeBankEnum(options.value(QStringLiteral("_Bank")).toInt());
    m_storeMode = options.value(QStringLiteral("_StoreMode"), true).toBool();
    if (!m_storeMode) {
        m_handle = options.value(QStringLiteral("_Handle")).value<MMSFUNC::ListItemHandle>();
        (void)loadFieldCache();
    }
    for (Widget_ChNamePlateFadeTime* plate : m_plates) {
        (void)plate->setFieldCache(m_storeMode ? nullptr : m_sceneData);
    }
    return 0;
}

jerr_t View_ServiceFadeTime::eventRefresh()
{
    const jerr_t result = TavrinView::eventRefresh();
    for (Widget_ChNamePlateFadeTime* plate : m_plates) {
        (void)plate->refreshCache();
    }
    (void)updateMenuStatus();
    return result;
}

jerr_t View_ServiceFadeTime::eventClose()
{
    delete m_sceneData;
    m_sceneData = nullptr;
    for (Widget_ChNamePlateFadeTime* plate : m_plates) {
        (void)plate->setFieldCache(nullptr);
    }
    return TavrinView::eventClose();
}

unsigned int View_ServiceFadeTime::setDefaultFocus()
{
    if (isCurrentFocusedView() && m_scrollArea != nullptr) {
        m_scrollArea->setFocus();
        return 0;
    }
    return kFail;
}

// The old cache is deleted first, so the caller has to hand the new pointer to the plates, as
// eventOpen() does. Without a valid handle or a scene list m_sceneData stays null; after a failed
// export it is kept, but kFail is returned.
unsigned int View_ServiceFadeTime::loadFieldCache()
{
    delete m_sceneData;
    m_sceneData = nullptr;
    MMSFUNC::ISceneList* list = SceneItemCacheList::getSceneList(m_bank);
    if (!m_handle.isValid() || list == nullptr) {
        return kFail;
    }
    m_sceneData = new (std::nothrow) MMSFUNC::FieldCache();
    if (m_sceneData == nullptr) {
        return kFail;
    }
    return (list->exportSceneData(m_handle, 0, *m_sceneData) & kFail) != 0 ? kFail : 0u;
}

unsigned int View_ServiceFadeTime::updateMenuStatus()
{
    for (unsigned int item : {1u, 2u}) {
        if (TavrinContextMenuItem* entry = getContextMenu()->getItem(item)) {
            (void)entry->setEnable(true);
        }
    }
    return refreshContextMenu();
}

// An invalid channel (-1, -1) means that there is no partner. It is set again after a failed
// lookup so that a half-filled result is not taken for a channel.
TavrinChInfo View_ServiceFadeTime::getPairChannel(const TavrinChInfo& channel) const
{
    TavrinChInfo partner(-1, -1, false);
    if (!channel.isValid()) {
        return partner;
    }
    if (m_storeMode) {
        if (m_linkControl.isStereoLink(channel) && m_linkControl.getStereoLinkPair(channel, partner) != 0) {
            partner = TavrinChInfo(-1, -1, false);
        } else if (!m_linkControl.isStereoLink(channel)) {
            partner = TavrinChInfo(-1, -1, false);
        }
        return partner;
    }
    if (getStereoLinkPairFromScene(channel, partner) != 0) {
        partner = TavrinChInfo(-1, -1, false);
    }
    return partner;
}

// The first group of categories is paired by position: id ^ 1 turns 4 into 5 and 5 into 4. For the
// others the link is read from the scene. Returning 0 with an invalid partner means that the
// channel is not linked; kFail means that it could not be found out.
unsigned int View_ServiceFadeTime::getStereoLinkPairFromScene(const TavrinChInfo& channel, TavrinChInfo& partner) const
{
    partner = TavrinChInfo(-1, -1, false);
    switch (channel.getCategory()) {
    case TavrinChInfo::CHCAT_ST_IN:
    case TavrinChInfo::CHCAT_FX_RTN:
    case TavrinChInfo::CHCAT_GROUP:
    case TavrinChInfo::CHCAT_AUX_EXT:
    case TavrinChInfo::CHCAT_MONITOR:
    case TavrinChInfo::CHCAT_STEREO:
        partner = TavrinChInfo(channel.getCategory(), channel.getId() ^ 1, channel.getParam());
        return 0;
    case TavrinChInfo::CHCAT_INPUT:
    case TavrinChInfo::CHCAT_INPUT_EXT:
    case TavrinChInfo::CHCAT_AUX:
    case TavrinChInfo::CHCAT_MATRIX: {
        if (m_sceneData == nullptr) {
            return kFail;
        }
        std::string node;
        unsigned int number = 0;
        if ((channel.getStringAddressAndCh(node, number) & kFail) != 0) {
            return kFail;
        }
        MMSFUNC::FieldCollectionForZQ fields;
        MMSFUNC::MMSAddress relation;
        if ((relation.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_MIXING, nullptr,
                                 (node + "/Signal/Relation").c_str()) &
             kFail) != 0 ||
            !relation.isValid()) {
            return kFail;
        }
        (void)relation.setCh(0, number);
        unsigned int result = 0;
        const unsigned int value = m_sceneData->getValue(relation, &result).toUInt32();
        // The address number of the second input category goes on after the first inputs, while a
        // channel id starts at 0 again. With 32 inputs, number 34 becomes id 2.
        const int base = channel.getCategory() == TavrinChInfo::CHCAT_INPUT_EXT
                             ? static_cast<int>(number) - static_cast<int>(TavrinChInfo::getInputChNum())
                             : static_cast<int>(number);
        // The first channel of a pair has its partner above it, the second below it. With another
        // value the partner stays invalid.
        if (value == TavrinMMSLinkConstants::get(LINK_RELATION_FIRST).toUInt32()) {
            partner = TavrinChInfo(channel.getCategory(), base + 1, channel.getParam());
        } else if (value == TavrinMMSLinkConstants::get(LINK_RELATION_SECOND).toUInt32()) {
            partner = TavrinChInfo(channel.getCategory(), base - 1, channel.getParam());
        }
        return 0;
    }
    default:
        return kFail;
    }
}

// Writes by address, so the partner's flag is set even when that channel has no plate on this
// page. setAll() calls this directly as well.
void View_ServiceFadeTime::releaseChNamePlate(UIWidgets::PAButton* button)
{
    Widget_ChNamePlateFadeTime* plate = qobject_cast<Widget_ChNamePlateFadeTime*>(button);
    if (plate == nullptr) {
        return;
    }
    const TavrinChInfo partner = getPairChannel(plate->chInfo());
    if (partner.isValid()) {
        (void)plate->setModelValue(fadeFlagAddress(partner), JVariant(plate->modelValueUInt(0)));
    }
}

// The state is set before releaseChNamePlate() reads the plate's value, so the partner receives
// the new state and not the former one.
void View_ServiceFadeTime::setAll(int state)
{
    for (Widget_ChNamePlateFadeTime* plate : m_plates) {
        (void)plate->changeState(state, true);
        releaseChNamePlate(plate);
    }
}

void View_ServiceFadeTime::menuAllOn()
{
    setAll(1);
}

void View_ServiceFadeTime::menuAllOff()
{
    setAll(0);
}

// The empty view name leaves the choice to the layer: the close request names only the layer this
// page is in.
void View_ServiceFadeTime::releaseLeftButton(UIWidgets::PAButton*)
{
    (void)getGUISystem().sendCloseViewEvent(viewInfo().getLayerName(), QString(), true);
}

}  // namespace TAVRIN

/*
 * Shows what each possible sender feeds into the selected bus. The constructor makes one strip for
 * each channel of the sending groups, whatever the bus; choosing a bus then shows, hides and moves
 * these strips. A widget's tag names its sender and the selected channel names the bus, and
 * layout, addresses and rights are drawn from that pair. Model changes enter through
 * modelValueChanged, which sorts them by parameter index; the bulk menu commands end in
 * writeChWidgets, which writes to the strips being shown.
 */
#include "TavrinGUI/Main/View_SelChSendFrom.h"

#include <functional>
#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Main/ChannelClipboard.h"
#include "TavrinGUI/Main/sendfromNativePABase.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

const char* const kSource = "lib/TavrinGUI/Main/view_SelChSendFrom";
const unsigned int kScrollAreaLine = 306;
const unsigned int kContentLine = 309;
// One past the last category, so the first visible item of a layout counts as a change of
// category. No visible item can have this value.
const int kNoCategory = TavrinChInfo::CHCAT_NUM;
// Name plate corners: the first plate of a page rounds its bottom left,
// the last one its bottom right.
const unsigned int kCornerBottomLeft = 4;
// The corners are bits to be combined: a plate that is both first and last gets 4 | 8 = 12.
const unsigned int kCornerBottomRight = 8;

typedef TavrinChInfo Ch;

// Which fader or pan to keep in view when a send changes: the parameter
// indices, the sender's category (-1: input channels, split into the two
// input categories by the changed index) and the slider name.
struct FocusRow {
    unsigned int first;
    unsigned int last;
    int category;
    const char* prefix;
};
// The indices are positions in kParameters: 1 to 15 are levels, 16 to 25 pans. The ranges cover 1
// to 25 without gap or overlap, so a parameter inserted there means shifting the rows here too.
const FocusRow kFocusRows[] = {
    {1, 4, -1, "ChSlider"},           {5, 7, Ch::CHCAT_FX_RTN, "ChSlider"}, {8, 11, Ch::CHCAT_ST_IN, "ChSlider"},
    {12, 12, Ch::CHCAT_AUX, "ChSlider"}, {13, 13, Ch::CHCAT_AUX_EXT, "ChSlider"}, {14, 14, Ch::CHCAT_SUB, "ChSlider"},
    {15, 15, Ch::CHCAT_STEREO, "ChSlider"}, {16, 18, -1, "ChPan"},         {19, 20, Ch::CHCAT_FX_RTN, "ChPan"},
    {21, 22, Ch::CHCAT_ST_IN, "ChPan"},  {23, 23, Ch::CHCAT_AUX, "ChPan"},   {24, 24, Ch::CHCAT_AUX_EXT, "ChPan"},
    {25, 25, Ch::CHCAT_STEREO, "ChPan"},
};

// The strips in creation order: the STEREO strips stand before the SUB.
struct StripGroup {
    Ch::ChCategory category;
    unsigned int (*count)();
};
// These wrappers give the counting functions one signature; some of them take an argument and
// would not fit the pointer in StripGroup.
unsigned int inputs() { return Ch::getInputChNum(); }
unsigned int extendedInputs() { return Ch::getInputExtChNum(); }
unsigned int stereoInputs() { return Ch::getStInChNum(false); }
unsigned int returns() { return Ch::getFXChNum(false); }
unsigned int auxes() { return Ch::getAUXChNum(); }
unsigned int stereoAuxes() { return Ch::getAUXExtChNum(false); }
unsigned int stereos() { return Ch::getStereoChNum(false); }
unsigned int subs() { return Ch::getSUBChNum(); }
// The order decides the layout: setVisibleBaseCh walks the children in the order they were
// attached, and layoutStrips places them from left to right in that order.
const StripGroup kSendFromGroups[] = {{Ch::CHCAT_INPUT, &inputs},      {Ch::CHCAT_INPUT_EXT, &extendedInputs},
                              {Ch::CHCAT_ST_IN, &stereoInputs}, {Ch::CHCAT_FX_RTN, &returns},
                              {Ch::CHCAT_AUX, &auxes},          {Ch::CHCAT_AUX_EXT, &stereoAuxes},
                              {Ch::CHCAT_STEREO, &stereos},     {Ch::CHCAT_SUB, &subs}};

}  // namespace

// The position in this table is the slot under which an address is bound and the index
// modelValueChanged receives. kFocusRows relies on the same order.
const char* const View_SelChSendFrom::kParameters[PRM_NUM] = {
    nullptr,  // 0: the selected channel, bound by the base
    "/Mixing/InputChannel/ToMix/Level",
    "/Mixing/InputChannel/ToStMix/Level",
    "/Mixing/InputChannel/ToFX/Level",
    "/Mixing/InputChannel/ToMono/Level",
    "/Mixing/FxRtnChannel/ToMix/Level",
    "/Mixing/FxRtnChannel/ToStMix/Level",
    "/Mixing/FxRtnChannel/ToMono/Level",
    "/Mixing/StInChannel/ToMix/Level",
    "/Mixing/StInChannel/ToStMix/Level",
    "/Mixing/StInChannel/ToFX/Level",
    "/Mixing/StInChannel/ToMono/Level",
    "/Mixing/Mix/ToMatrix/Level",
    "/Mixing/StMix/ToMatrix/Level",
    "/Mixing/Mono/ToMatrix/Level",
    "/Mixing/Stereo/ToMatrix/Level",
    "/Mixing/InputChannel/ToMix/Pan",
    "/Mixing/InputChannel/ToStMix/Pan",
    "/Mixing/InputChannel/ToMono/Pan",
    "/Mixing/FxRtnChannel/ToMix/Pan",
    "/Mixing/FxRtnChannel/ToStMix/Pan",
    "/Mixing/StInChannel/ToMix/Pan",
    "/Mixing/StInChannel/ToStMix/Pan",
    "/Mixing/Mix/ToMatrix/Pan",
    "/Mixing/StMix/ToMatrix/Pan",
    "/Mixing/Stereo/ToMatrix/Pan",
    "/Mixing/InputChannel/Signal/Relation",
    "/Mixing/Mix/Signal/Relation",
    "/Mixing/Matrix/Signal/Relation",
    "/StaticSetup/UserAccount/CurrentUserIndex",
};

// Rows: the selected bus; columns: the sending channel's category.
const bool View_SelChSendFrom::kVisible[Ch::CHCAT_NUM][Ch::CHCAT_NUM] = {
    {},
    {},
    {},
    {},
    {},
    {},
    {false, false, false, true, true, true},               // 6 FX RTN: CH, CH (extended), ST IN
    {},
    {},
    {false, false, false, true, true, true, true},         // 9 AUX: and FX RTN
    {false, false, false, true, true, true, true},         // 10 stereo AUX
    {},
    {false, false, false, true, true, true, true, false, false, false, true},  // 12 SUB: and stereo AUX
    {},
    {false, false, false, false, false, false, false, false, false, true, true, false, true, true},  // 14 MATRIX
};

// SLOT() keeps a slot's name as text that Qt resolves at run time, so renaming a menu slot still
// compiles but leaves its item without effect.
const TavrinContextMenuItemData View_SelChSendFrom::kMenu[] = {
    {TavrinContextMenuItemData::KIND_ITEM, "All Pre", true, true, ":/Common/ContextMenu/icon_setall",
     SLOT(menuAllPre())},
    {TavrinContextMenuItemData::KIND_ITEM, "All Post", true, true, ":/Common/ContextMenu/icon_clearall",
     SLOT(menuAllPost())},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "All Nominal", true, true, ":/Common/ContextMenu/icon_allnominal",
     SLOT(menuAllNominal())},
    {TavrinContextMenuItemData::KIND_ITEM_REDUCED, "Dup. STEREO", true, true,
     ":/Common/ContextMenu/icon_copyfaderlevel", SLOT(menuCopyFader())},
    {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr, nullptr},
    {TavrinContextMenuItemData::KIND_ITEM, "Copy", true, true, ":/Common/ContextMenu/icon_copy", SLOT(menuCopy())},
    {TavrinContextMenuItemData::KIND_ITEM, "Paste", false, true, ":/Common/ContextMenu/icon_paste", SLOT(menuPaste())},
    {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr},
};

View_SelChSendFrom::View_SelChSendFrom(UIWidgets::ViewInfo& info, QWidget* parent) : View_AbstractSendPage(info, parent)
{
    setObjectName(info.getViewName());
    if (!buildFrame(SendPageLayouts::PAGE_SEND_FROM, kSource, kScrollAreaLine, kContentLine)) {
        return;
    }
    // Strips are made even for senders the present bus does not show, so a change of bus needs no
    // new widgets.
    for (const StripGroup& group : kSendFromGroups) {
        (void)makeChStrip(*baseContent(), group.category, group.count());
    }
    (void)getContextMenu()->createItems(this, kMenu);
    (void)m_NamePlates.regist(*this);
    for (unsigned int i = PRM_MIX_FIRST; i < PRM_RELATION_FIRST; ++i) {
        setParameterName(QString::fromLatin1(kParameters[i]), i, true);
    }
    (void)initializeLinkControl();
    // Bound after initializeLinkControl, because a relation change leads to
    // setVisiblePanforStLink, which asks the link control.
    for (unsigned int i = PRM_RELATION_FIRST; i < PRM_NUM; ++i) {
        setParameterName(QString::fromLatin1(kParameters[i]), i, true);
    }
}

View_SelChSendFrom::~View_SelChSendFrom() {}

unsigned int View_SelChSendFrom::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("SEND FROM");
    return 0;
}

TavrinChInfo View_SelChSendFrom::defaultFocusChannel() const
{
    return TavrinChInfo(Ch::CHCAT_INPUT, 0, false);
}

unsigned int View_SelChSendFrom::makeChStrip(UIWidgets::PAWidget& parent, TavrinChInfo::ChCategory category,
                                             unsigned int count)
{
    for (unsigned int id = 0; id < count; ++id) {
        (void)addChContent(parent, TavrinChInfo(category, static_cast<int>(id), false));
    }
    return 0;
}

// Builds the strip without a parent, tags its widgets and attaches it last; from then on the
// parent owns it. Qt leaves a widget hidden after setParent, so the strip needs a later
// setVisible, as setVisibleBaseCh does.
unsigned int View_SelChSendFrom::addChContent(UIWidgets::PAWidget& parent, const TavrinChInfo& channel)
{
    sendfromNativePABase* strip = new (std::nothrow) sendfromNativePABase(nullptr);
    if (strip == nullptr) {
        return kFail;
    }
    (void)buildStrip(*strip, channel);
    // The tag records which sender a widget serves. Address evaluation, layout and the rights
    // check all read it, so a widget added to a strip has to be tagged as well.
    for (UIWidgets::PAWidget* widget : strip->findChildren<UIWidgets::PAWidget*>()) {
        widget->setTag(channel.toData());
        // On a send fader slot 0 is the send level and slot 1 the sender's own fader;
        // copyFaderLevelChWidget reads the second and writes the first.
        if (qobject_cast<UIWidgets::PASlider2*>(widget) != nullptr &&
            widget->objectName().startsWith(QLatin1String("ChSlider"))) {
            // The sender's own fader level, for "Dup. STEREO".
            widget->setParameterName(
                QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)) +
                    QStringLiteral("/Fader:0/Level:0"),
                1, true);
        }
    }
    strip->setParent(&parent);
    return 0;
}

// Replaces two independent marks: the sender comes from the widget's tag, the bus from the
// selected channel. With id 2 selected, a matrix gives ToMatrix:2 and a stereo AUX ToStMix:2. A
// category without a send name keeps its mark, and the result is true even then.
bool View_SelChSendFrom::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#SENDFROM_CH"))) {
        const TavrinChInfo sender(widget.tag());
        address.replace(QStringLiteral("#SENDFROM_CH"),
                        QString::fromStdString(sender.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
    }
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#SENDFROM_SELCH"))) {
        const TavrinChInfo& bus = ChInfo();
        const int id = bus.getId();
        QString send;
        switch (bus.getCategory()) {
        case Ch::CHCAT_FX_RTN:
            // Ids 2 and 3 both halve to 1, so the two channels of a pair give ToFX:1.
            send = QStringLiteral("ToFX:%1").arg(id / 2);  // the FX bus the return pair comes back from
            break;
        case Ch::CHCAT_AUX:
            send = QStringLiteral("ToMix:%1").arg(id);
            break;
        case Ch::CHCAT_AUX_EXT:
            send = QStringLiteral("ToStMix:%1").arg(id);
            break;
        case Ch::CHCAT_SUB:
            send = QStringLiteral("ToMono:%1").arg(id);
            break;
        case Ch::CHCAT_MATRIX:
            send = QStringLiteral("ToMatrix:%1").arg(id);
            break;
        default:
            break;
        }
        if (!send.isEmpty()) {
            address.replace(QStringLiteral("#SENDFROM_SELCH"), send);
        }
    }
    return true;
}

// Both indices are checked before the table is read, since setVisibleBaseCh passes -1 for an
// invalid bus. kVisible[12][10] is true, so a SUB shows the stereo AUX strips; kVisible[12][9] is
// false and hides the AUX ones.
bool View_SelChSendFrom::isVisibleCategory(int selected, int category)
{
    return selected >= 0 && selected < Ch::CHCAT_NUM && category >= 0 && category < Ch::CHCAT_NUM &&
           kVisible[selected][category];
}

// On the SUB page the stereo AUX strips begin on a page of their own. If the strips before them
// fill their page exactly, the remainder is 0 and no jump is made, as the next strip starts a new
// page anyway.
bool View_SelChSendFrom::isJumpPageCategory(int selected, int category, int stripCount)
{
    return stripCount % SendPageLayouts::kStripsPerPage != 0 && selected == Ch::CHCAT_SUB &&
           category == Ch::CHCAT_AUX_EXT;
}

bool View_SelChSendFrom::isJumpPageCategory(int category, int stripCount) const
{
    return isJumpPageCategory(ChInfo().getCategory(), category, stripCount);
}

// Works on plain items instead of widgets: decides visibility, gives strips their x and plates
// their corners, and returns the content width. Items must come in display order with each
// category together, since a new category is found by comparing with the visible item before.
int View_SelChSendFrom::layoutStrips(int selected, std::vector<StripItem>& items)
{
    const int perPage = SendPageLayouts::kStripsPerPage;
    const int pageWidth = SendPageLayouts::kPageWidth;
    const int first = SendPageLayouts::kFirstStripX;
    int stripCount = 0;
    int plateIndex = 0;
    int x = first;
    int previous = kNoCategory;
    StripItem* lastPlate = nullptr;
    for (StripItem& item : items) {
        item.visible = isVisibleCategory(selected, item.category);
        if (!item.visible) {
            continue;
        }
        if (item.category != previous) {
            // Rounds up to whole pages and continues on the next one. If a page held 8 strips, 20
            // strips would give (20 + 7) / 8 = 3 pages; both counters would go on at 24 and x at
            // the start of the fourth page.
            if (isJumpPageCategory(selected, item.category, stripCount)) {
                const int pages = (stripCount + perPage - 1) / perPage;
                stripCount = plateIndex = perPage * pages;
                x = pageWidth * pages + first;
                if (lastPlate != nullptr) {
                    lastPlate->corners |= kCornerBottomRight;
                }
            }
            previous = item.category;
        }
        // Any visible item that is not a plate clears the pointer, so it is set only while a plate
        // is the latest visible item. It points into items, which must not grow during the loop.
        lastPlate = item.kind == StripItem::PLATE ? &item : nullptr;
        if (item.kind == StripItem::PLATE) {
            const int place = plateIndex % perPage;
            item.corners = place == 0 ? kCornerBottomLeft
                                      : (place == perPage - 1 ? kCornerBottomRight : 0u);
            ++plateIndex;
        } else if (item.kind == StripItem::STRIP) {
            item.x = x;
            ++stripCount;
            // Between pages the strips stand 10 pixels further apart.
            x += stripCount % perPage == 0 ? SendPageLayouts::kStripPitch + 10 : SendPageLayouts::kStripPitch;
        }
    }
    // The final plate may stand anywhere on its page, so its right corner is added here; a plate
    // at place 0 keeps its left one.
    if (lastPlate != nullptr) {
        lastPlate->corners |= kCornerBottomRight;
    }
    // Pages are rounded up. With no strip placed, x still equals first, the division (pageWidth -
    // 1) / pageWidth gives 0 and the width returned is 50.
    const int pages = (x - first + pageWidth - 1) / pageWidth;
    return pageWidth * pages + 50;
}

// Fits the page to the selected bus: visibility and positions by category, then the content width,
// then the controls that depend on the kind of bus, and the menu last. A bus without a send-from
// module only gets its scroll area hidden; strips and menu stay as they were.
unsigned int View_SelChSendFrom::setVisibleBaseCh()
{
    UIWidgets::PAScrollArea* area = scrollArea();
    UIWidgets::PAWidget* content = baseContent();
    if (area == nullptr || content == nullptr) {
        return kFail;
    }
    const TavrinChInfo& bus = ChInfo();
    if (!bus.hasSendFromModule()) {
        area->hide();
        return bindShownStrips(false);
    }
    area->show();
    const int selected = bus.isValid() ? bus.getCategory() : -1;
    const QList<UIWidgets::PAWidget*> widgets = content->findChildren<UIWidgets::PAWidget*>();
    std::vector<StripItem> items;
    items.reserve(static_cast<size_t>(widgets.size()));
    for (UIWidgets::PAWidget* widget : widgets) {
        // Each PAWidget below the content gets an item, not just strips and plates. One whose tag
        // names no category shown for this bus is hidden further down.
        StripItem item = {TavrinChInfo(widget->tag()).getCategory(), StripItem::OTHER, false, 0, 0};
        // PLATE is set only when this cast succeeds, which is what permits the static_cast when
        // the corners are applied.
        if (qobject_cast<Widget_ChNamePlate*>(widget) != nullptr) {
            item.kind = StripItem::PLATE;
        } else if (qobject_cast<sendfromNativePABase*>(widget) != nullptr) {
            item.kind = StripItem::STRIP;
        }
        items.push_back(item);
    }
    const int width = layoutStrips(selected, items);
    for (int i = 0; i < widgets.size(); ++i) {
        const StripItem& item = items[static_cast<size_t>(i)];
        UIWidgets::PAWidget* widget = widgets[i];
        widget->setVisible(item.visible);
        if (!item.visible) {
            continue;
        }
        if (item.kind == StripItem::STRIP) {
            widget->move(item.x, widget->y());
        } else if (item.kind == StripItem::PLATE) {
            (void)static_cast<Widget_ChNamePlate*>(widget)->setRoundedCorner(item.corners);
        }
    }
    (void)fitContent(width);
    // The loop above has just shown each widget of the visible senders, so pre/post buttons and
    // pans that do not apply to this bus have to be hidden after it, not before.
    const bool prePost = selected != Ch::CHCAT_SUB && selected != Ch::CHCAT_MATRIX;
    for (UIWidgets::PAWidget* widget : widgets) {
        (void)setVisiblePrePost(widget, prePost);
    }
    (void)setVisiblePanforStLink();
    return updateContextMenuStatus();
}

// Pans show for a stereo AUX, and for an AUX or MATRIX while that bus is stereo-linked; for other
// buses they are hidden. It runs within a full layout and also alone when a relation changes.
unsigned int View_SelChSendFrom::setVisiblePanforStLink()
{
    UIWidgets::PAWidget* content = baseContent();
    if (content == nullptr) {
        return 0;
    }
    const int selected = ChInfo().getCategory();
    bool visible = false;
    if (selected == Ch::CHCAT_AUX || selected == Ch::CHCAT_MATRIX) {
        visible = linkControl().isStereoLink(ChInfo());
    } else if (selected == Ch::CHCAT_AUX_EXT) {
        visible = true;
    }
    for (UIWidgets::PAWidget* widget : content->findChildren<UIWidgets::PAWidget*>()) {
        (void)setVisiblePan(widget, visible);
    }
    return bindShownStrips(scrollArea() != nullptr && scrollArea()->isVisibleTo(this));
}

// Balance mode needs a bus that is neither AUX nor stereo AUX and a sender that is stereo-linked.
// It is set on each call, also to false, so a pan used as a balance on the matrix page turns back
// when an AUX is selected.
unsigned int View_SelChSendFrom::setVisiblePan(UIWidgets::PAWidget* widget, bool visible)
{
    if (widget == nullptr) {
        return kFail;
    }
    const int selected = ChInfo().getCategory();
    const bool busDecides = selected != Ch::CHCAT_AUX && selected != Ch::CHCAT_AUX_EXT;
    for (Widget_Slider* slider : widget->findChildren<Widget_Slider*>()) {
        if (!slider->objectName().contains(QLatin1String("ChPan"))) {
            continue;
        }
        slider->setVisible(visible);
        // On the matrix page a pan of a stereo-linked bus is its balance.
        (void)slider->setBalanceMode(busDecides && linkControl().isStereoLink(TavrinChInfo(slider->tag())));
    }
    return 0;
}

// Searches only below the given widget: a button is reached through its ancestors, and passing the
// button itself does not change it.
unsigned int View_SelChSendFrom::setVisiblePrePost(UIWidgets::PAWidget* widget, bool visible)
{
    if (widget == nullptr) {
        return kFail;
    }
    for (UIWidgets::PAButton* button : widget->findChildren<UIWidgets::PAButton*>()) {
        if (button->objectName().contains(QLatin1String("ChPrePos"))) {
            button->setVisible(visible);
        }
    }
    return 0;
}

// For a SUB the pre/post items are disabled but the level items stay enabled; for a MATRIX both
// kinds are disabled. Paste depends on the copy buffer, so this runs again after copying.
unsigned int View_SelChSendFrom::updateContextMenuStatus()
{
    TavrinContextMenu* menu = getContextMenu();
    const int selected = ChInfo().getCategory();
    const bool prePost = selected != Ch::CHCAT_MATRIX && selected != Ch::CHCAT_SUB;
    const bool levels = selected != Ch::CHCAT_MATRIX;
    const struct {
        unsigned int index;
        bool enabled;
    } states[] = {{MENU_PASTE, isEnablePaste()}, {MENU_ALL_PRE, prePost}, {MENU_ALL_POST, prePost},
                  {MENU_ALL_NOMINAL, levels},   {MENU_DUP_STEREO, levels}};
    for (const auto& state : states) {
        if (TavrinContextMenuItem* item = menu->getItem(state.index)) {
            (void)item->setEnable(state.enabled);
        }
    }
    return refreshContextMenu();
}

bool View_SelChSendFrom::checkPermission(const TavrinChInfo& selected, const TavrinChInfo& sending) const
{
    if (!selected.isValid() || !sending.isValid()) {
        return true;
    }
    // The right is asked for the sending channel, not for the bus. A stereo AUX feeding a SUB
    // needs the OTHER right, the remaining pairs the SEND right.
    const ChannelUserLevel right =
        selected.getCategory() == Ch::CHCAT_SUB && sending.getCategory() == Ch::CHCAT_AUX_EXT
            ? CHANNEL_USER_LEVEL_OTHER
            : CHANNEL_USER_LEVEL_SEND;
    return TavrinUserLevelFacade().isPermitted(sending, right);
}

// Common core of the bulk commands. pick accepts a widget and supplies its value; the sender's
// rights are checked next, and the value goes to slot 0. A refusal skips just that widget: if 3 of
// 40 are refused, the other 37 are still written and one denied message follows, so that message
// does not mean nothing changed.
template <class Pick>
unsigned int View_SelChSendFrom::writeChWidgets(UIWidgets::PAWidget* root, const Pick& pick)
{
    if (root == nullptr) {
        return kFail;
    }
    bool refused = false;
    for (UIWidgets::PAWidget* widget : root->findChildren<UIWidgets::PAWidget*>()) {
        JVariant value;
        // isVisible stays true for a strip scrolled out of sight but is false for a hidden one, so
        // the write covers all pages of the bus and leaves out senders it does not show.
        if (!widget->isVisible() || !pick(*widget, value)) {
            continue;
        }
        if (!checkPermission(ChInfo(), TavrinChInfo(widget->tag()))) {
            refused = true;
            continue;
        }
        if (ModelFramework::IModelData* data = widget->modelData(0)) {
            (void)data->setValue(value, 0);
        }
    }
    return WMSG::requestWarningMessage(refused ? "WMID_PERMISSION_DENIED" : "WMID_MENU_GENERIC_DONE");
}

unsigned int View_SelChSendFrom::setValueChWidget(UIWidgets::PAWidget* root, const QString& name, const JVariant& value)
{
    return writeChWidgets(root, [&name, &value](UIWidgets::PAWidget& widget, JVariant& out) {
        out = value;
        return widget.objectName() == name;
    });
}

// Each send's own model supplies its nominal value, so different sends need not end up at the same
// number.
unsigned int View_SelChSendFrom::setNominalChWidget(UIWidgets::PAWidget* root)
{
    return writeChWidgets(root, [](UIWidgets::PAWidget& widget, JVariant& out) {
        ModelFramework::IModelData* send = widget.modelData(0);
        if (qobject_cast<UIWidgets::PASlider2*>(&widget) == nullptr ||
            !widget.objectName().startsWith(QLatin1String("ChSlider")) || send == nullptr) {
            return false;
        }
        out = send->nominalValue(nullptr);
        return true;
    });
}

// Sets each send to the level of the sender's own fader. Both models are required; a widget
// lacking one is turned down before the rights check and so cannot cause a denied message.
unsigned int View_SelChSendFrom::copyFaderLevelChWidget(UIWidgets::PAWidget* root)
{
    return writeChWidgets(root, [](UIWidgets::PAWidget& widget, JVariant& out) {
        ModelFramework::IModelData* fader = widget.modelData(1);
        if (qobject_cast<UIWidgets::PASlider2*>(&widget) == nullptr ||
            !widget.objectName().startsWith(QLatin1String("ChSlider")) || widget.modelData(0) == nullptr ||
            fader == nullptr) {
            return false;
        }
        out = fader->value(false, nullptr, nullptr);
        return true;
    });
}

// Asked when the menu state is set and again by menuPaste, as the buffer may have changed in
// between.
bool View_SelChSendFrom::isEnablePaste() const
{
    const TavrinChInfo& bus = ChInfo();
    return bus.hasSendFromModule() && TavrinCopyBuffer::bufferedType(nullptr) == TavrinCopyBuffer::COPY_SEND_FROM &&
           TavrinCopyBuffer::canPasteCh(bus);
}

// First of two checks for the bulk commands: a refusal for the bus stops the command before any
// write, while writeChWidgets later checks sender by sender.
bool View_SelChSendFrom::permittedForSelected(unsigned int right) const
{
    return TavrinUserLevelFacade().isPermitted(ChInfo(), static_cast<ChannelUserLevel>(right));
}

void View_SelChSendFrom::menuAllPre()
{
    if (!permittedForSelected(CHANNEL_USER_LEVEL_WITH_SEND)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    (void)setValueChWidget(baseContent(), QStringLiteral("ChPrePos"), JVariant(1));
}

void View_SelChSendFrom::menuAllPost()
{
    if (!permittedForSelected(CHANNEL_USER_LEVEL_WITH_SEND)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    (void)setValueChWidget(baseContent(), QStringLiteral("ChPrePos"), JVariant(0));
}

void View_SelChSendFrom::menuAllNominal()
{
    if (!permittedForSelected(CHANNEL_USER_LEVEL_WITH_SEND)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    (void)setNominalChWidget(baseContent());
}

void View_SelChSendFrom::menuCopyFader()
{
    if (!permittedForSelected(CHANNEL_USER_LEVEL_WITH_SEND)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    (void)copyFaderLevelChWidget(baseContent());
}

void View_SelChSendFrom::menuCopy()
{
    // A successful copy can change the answer of isEnablePaste, so the menu state is worked out
    // again.
    if (ChannelClipboard::copy(TavrinCopyBuffer::COPY_SEND_FROM, ChInfo())) {
        (void)updateContextMenuStatus();
    }
}

void View_SelChSendFrom::menuPaste()
{
    if (!isEnablePaste()) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return;
    }
    if (ChannelClipboard::paste(ChInfo())) {
        (void)updateContextMenuStatus();
    }
}

// Once the base class has accepted a change, the index picks the reaction: 0 brings a full layout,
// a relation affects the pans, the current user the menu. The remaining indices are sends and
// pans, whose changed control is brought into view.
unsigned View_SelChSendFrom::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSelCh::modelValueChanged(index, data);
    if (static_cast<int>(result) < 0) {
        return kFail;
    }
    if (index == 0) {
        (void)setVisibleBaseCh();
        return result;
    }
    if (index >= PRM_RELATION_FIRST && index < PRM_CURRENT_USER) {
        (void)setVisiblePanforStLink();
        return result;
    }
    if (index == PRM_CURRENT_USER) {
        (void)updateContextMenuStatus();
        return result;
    }
    std::vector<unsigned int> indices;
    (void)data.chVector(indices);
    // Only the first entry of the channel vector counts; an empty vector falls back to sender 0.
    const int sender = indices.empty() ? 0 : static_cast<int>(indices[0]);
    for (const FocusRow& row : kFocusRows) {
        if (index < row.first || index > row.last) {
            continue;
        }
        int category = row.category;
        int id = sender;
        // Both input categories share one run of indices. If the first held 40 channels, index 39
        // would stay INPUT 39 and index 42 would become INPUT_EXT 2.
        if (category < 0) {
            const int inputs = static_cast<int>(Ch::getInputChNum());
            category = sender < inputs ? Ch::CHCAT_INPUT : Ch::CHCAT_INPUT_EXT;
            id = sender < inputs ? sender : sender - inputs;
        }
        (void)adjustFocusContents(category, id, row.prefix);
        break;
    }
    return result;
}

}  // namespace TAVRIN

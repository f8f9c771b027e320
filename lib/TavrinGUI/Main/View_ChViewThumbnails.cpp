// The channel view's module thumbnails, their headers and meters, and the
// fader meters.
#include <new>
#include <utility>

#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Common/ModuleThumbFactory.h"
#include "TavrinGUI/Common/Widget_ModuleThumbAssign.h"
#include "TavrinGUI/Common/Widget_ModuleThumbOutput.h"
#include "TavrinGUI/Main/Widget_ModuleThumbInputPatch.h"
#include "TavrinGUI/Main/View_ChView.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/Widget_Meter.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
// All ones marks "no meter", so metering point 0 stays usable; header tags use 0 for the same
// purpose.
const unsigned int kNoPoint = 0xFFFFFFFFu;
// Tags 237 and 135 are only held between creation and lookup. makeMainMeter() finds the fresh pair
// by them and retags both at once, so the next lookup cannot hit an older pair.
const unsigned int kMeterBaseTag = 237;
const unsigned int kMeterTag = 135;
// The headers are hidden as one tag range, so a header named in kThumbRows has to lie within 109
// to 119 to be hidden again when the thumbnails are rebuilt.
const unsigned int kFirstHeaderTag = 109;
const unsigned int kLastHeaderTag = 119;
const unsigned int kFxHeaderTag = 116;
const unsigned int kAutoMixerDividerTag = 20;

// Header tag and metering point of each thumbnail kind; 0 and kNoPoint: none.
struct ThumbRow {
    unsigned int header;
    unsigned int point;
};
// Indexed by ChViewType, so the rows must keep the order of that enum and CHVIEW_GAP must follow
// the real types. A type added without a row would be zero-filled: header 0 means none, but point
// 0 is not kNoPoint and would produce a meter.
const ThumbRow kThumbRows[CHVIEW_GAP] = {
    {0, kNoPoint},   {110, 2},        {111, kNoPoint}, {117, kNoPoint}, {112, 6},        {115, 18},       {0, kNoPoint},
    {113, 17},       {114, 22},       {116, 4},        {0, kNoPoint},   {0, kNoPoint},   {118, 23},       {0, kNoPoint},
    {0, kNoPoint},   {0, kNoPoint},   {0, kNoPoint},   {0, kNoPoint},   {0, kNoPoint},   {119, kNoPoint}, {0, kNoPoint}};

// Main row and sub column of each category (3 to 14).
struct ThumbList {
    // Points at one of the constant arrays below and does not own it; nullptr stands for a
    // category without thumbnails.
    const ChViewType* items;
    unsigned int count;
};
const ChViewType kMainInput[] = {CHVIEW_INPUT_PATCH, CHVIEW_INPUT, CHVIEW_EQ, CHVIEW_GATE, CHVIEW_COMP};
const ChViewType kMainInputExt[] = {CHVIEW_INPUT_PATCH, CHVIEW_INPUT, CHVIEW_EQ};
const ChViewType kMainStIn[] = {CHVIEW_INPUT_PATCH, CHVIEW_INPUT, CHVIEW_EQ, CHVIEW_DELAY};
const ChViewType kMainFxRtn[] = {CHVIEW_SEND_FROM, CHVIEW_FX, CHVIEW_EQ};
const ChViewType kMainDCA[] = {CHVIEW_MEMBER};
const ChViewType kMainGroup[] = {CHVIEW_MEMBER, CHVIEW_EQ, CHVIEW_COMP, CHVIEW_INS_FX};
const ChViewType kMainAux[] = {CHVIEW_SEND_FROM, CHVIEW_EQ, CHVIEW_GEQ, CHVIEW_COMP};
const ChViewType kMainStAux[] = {CHVIEW_SEND_FROM, CHVIEW_EQ, CHVIEW_COMP, CHVIEW_INS_FX};
// A lone gap creates no widget, so this category ends up with an empty main row while still having
// a list.
const ChViewType kMainMonitor[] = {CHVIEW_GAP};
const ChViewType kMainSub[] = {CHVIEW_SEND_FROM, CHVIEW_EQ, CHVIEW_COMP};
const ChViewType kMainStereo[] = {CHVIEW_EQ, CHVIEW_GEQ, CHVIEW_COMP};
const ChViewType kMainMatrix[] = {CHVIEW_SEND_FROM, CHVIEW_EQ, CHVIEW_DELAY};
const ChViewType kSubInput[] = {CHVIEW_FX1, CHVIEW_FX2, CHVIEW_AUX, CHVIEW_ASSIGN, CHVIEW_AUTO_MIXER};
const ChViewType kSubInputSide[] = {CHVIEW_FX1, CHVIEW_FX2, CHVIEW_AUX, CHVIEW_ASSIGN};
const ChViewType kSubFxRtn[] = {CHVIEW_GAP, CHVIEW_GAP, CHVIEW_AUX, CHVIEW_ASSIGN};
// The gaps do more than push the output thumbnail down by 70. A divider follows an entry only if
// another entry comes after it, so the trailing gap is what gives the output thumbnail a line
// below as well as above.
const ChViewType kSubOutput[] = {CHVIEW_GAP, CHVIEW_OUTPUT, CHVIEW_GAP};

// The count comes from sizeof, so the argument must be a real array and not a pointer.
#define ZQ_LIST(a) {a, sizeof(a) / sizeof(a[0])}
// One entry for each category from CHCAT_INPUT to CHCAT_MATRIX, in the order of the category
// values, because listOf() indexes by the difference from CHCAT_INPUT. Category 5 gives index 2,
// the kMainStIn list.
const ThumbList kMainLists[12] = {ZQ_LIST(kMainInput),   ZQ_LIST(kMainInputExt), ZQ_LIST(kMainStIn),
                                  ZQ_LIST(kMainFxRtn),   ZQ_LIST(kMainDCA),      ZQ_LIST(kMainGroup),
                                  ZQ_LIST(kMainAux),     ZQ_LIST(kMainStAux),    ZQ_LIST(kMainMonitor),
                                  ZQ_LIST(kMainSub),     ZQ_LIST(kMainStereo),   ZQ_LIST(kMainMatrix)};
const ThumbList kSubLists[12] = {ZQ_LIST(kSubInput),     ZQ_LIST(kSubInputSide), ZQ_LIST(kSubInputSide),
                                 ZQ_LIST(kSubFxRtn),     {nullptr, 0},           ZQ_LIST(kSubInputSide),
                                 ZQ_LIST(kSubOutput),    ZQ_LIST(kSubOutput),    ZQ_LIST(kSubOutput),
                                 ZQ_LIST(kSubOutput),    ZQ_LIST(kSubOutput),    ZQ_LIST(kSubOutput)};
#undef ZQ_LIST

// Returns nullptr both for a category outside the table and for one whose entry has no items, so
// callers need a single check before using items and count.
const ThumbList* listOf(const ThumbList* lists, int category)
{
    if (category < TavrinChInfo::CHCAT_INPUT || category > TavrinChInfo::CHCAT_MATRIX) {
        return nullptr;
    }
    const ThumbList* list = &lists[category - TavrinChInfo::CHCAT_INPUT];
    return list->items != nullptr ? list : nullptr;
}

// Default look of a meter base. makeMainMeter() also connects a paint handler that draws the
// centre, left or right image according to where the meter sits.
const UIWidgets::PAImageStateData kMeterBase = looks::base(2, ":/ChView/ChView_thumbnail_meter_c_bg");
const F::MeterData kMainMeter = {Qt::Vertical, false, 30, 0, 0, 6, 0, 2, ":/ChView/ChView_meter_short_fg", 2,
                                 ":/ChView/ChView_meter_short_bg", 8};
// The positions here are placeholders, since makeMainMeter() moves both widgets to the edge of a
// thumbnail. The closing endRow() ends the table for the factory.
const F::WidgetData kMainMeterRows[] = {
    F::baseRow(nullptr, kMeterBaseTag, {0, 0, 15, 104}, F::ROW_OPAQUE, &kMeterBase),
    F::meterRow(nullptr, kMeterTag, {0, 0, 7, 58}, F::ROW_OPAQUE, &kMainMeter), F::endRow()};

// Holder backgrounds by corner bits 0 to 3.
const char* const kHolderImages[4] = {":/ChView/ChView_thumbnail_c_bg", ":/ChView/ChView_thumbnail_l_bg",
                                      ":/ChView/ChView_thumbnail_r_bg", ":/ChView/ChView_thumbnail_lr_bg"};

// Turns a thumbnail type into the module number kept in the model: type 6 becomes module 5.
// updateThumbStatus() goes the other way by adding 1. CHVIEW_INPUT_PATCH is the exception and is
// pinned to 0. Type 0 must not reach the subtraction, which is unsigned and would wrap.
unsigned int moduleOf(unsigned int type)
{
    return type == CHVIEW_INPUT_PATCH ? 0 : type - 1;
}

}  // namespace

// Gives the meter kind for a category, or -1 if there is none or the category is outside 0 to 14.
// Categories 3 and 4 both give kind 0, which is why meterIndexOf() has to keep their channels
// apart.
int View_ChView::meterKindOf(int category)
{
    static const int kKinds[15] = {-1, -1, -1, 0, 0, 1, 2, -1, 4, 5, 6, -1, 8, 7, 10};
    return category >= 0 && category < 15 ? kKinds[category] : -1;
}

// Extended inputs share a meter kind with the plain inputs and are counted after them. With 40
// plain inputs, extended input 0 would read index 40, while in the other categories the index is
// simply the channel id.
int View_ChView::meterIndexOf(const TavrinChInfo& channel)
{
    return channel.getId() + (channel.getCategory() == TavrinChInfo::CHCAT_INPUT_EXT
                                  ? static_cast<int>(TavrinChInfo::getInputChNum(false))
                                  : 0);
}

// Picks the widget class for a type and parents it to the given widget, which then owns it.
// Allocation does not throw, so the result can be nullptr and both callers check for that. Types
// without a class of their own go through the factory by module number, with the size variant
// chosen by main.
Widget_AbstractModuleThumb* View_ChView::createThumbnail(QWidget* parent, ChViewType type, bool main)
{
    if (type == CHVIEW_INPUT_PATCH) {
        return new (std::nothrow) Widget_ModuleThumbInputPatch(parent);
    }
    // The channel view has no room for the safe rows.
    if (type == CHVIEW_ASSIGN) {
        return new (std::nothrow) Widget_ModuleThumbAssign(parent, false);
    }
    if (type == CHVIEW_OUTPUT) {
        return new (std::nothrow) Widget_ModuleThumbOutput(parent, false);
    }
    return ModuleThumbFactory::create(parent, moduleOf(type), ChInfo(),
                                      main ? Widget_AbstractModuleThumb::THUMBNAIL_CH_VIEW
                                           : Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR);
}

// The headers are permanent children of the view and are only hidden, to be found again by tag.
// The meters and their bases are made anew for each row, so they are deleted. Emptying
// m_mainMeters also restarts the tag numbering in makeMainMeter().
unsigned int View_ChView::hideAllTumbnailAccessories()
{
    (void)setWidgetVisible(false, kFirstHeaderTag, kLastHeaderTag);
    qDeleteAll(m_mainMeters);
    m_mainMeters.clear();
    qDeleteAll(m_mainMeterBases);
    m_mainMeterBases.clear();
    return 0;
}

unsigned int View_ChView::clearThumbnailList(QList<Widget_AbstractModuleThumb*>& list, bool withHolders)
{
    // The slots are disconnected before the delete so that focus or paint signals sent while a
    // thumbnail goes away no longer reach the view. Sub column thumbnails never had the frame and
    // focus connections; disconnecting those simply does nothing.
    for (Widget_AbstractModuleThumb* thumb : list) {
        disconnect(thumb, &UIWidgets::PAButton::pressed, this, &View_ChView::pressedThumbneils);
        disconnect(thumb, &Widget_AbstractModuleThumb::paintFocusFrameEvent, this, &View_ChView::paintFocusFrame);
        disconnect(thumb, &Widget_AbstractModuleThumb::paintSelectFrameEvent, this, &View_ChView::paintSelectFrame);
        disconnect(thumb, &Widget_AbstractModuleThumb::refreshFocus, this, &View_ChView::refreshFocus);
        // A main row thumbnail lives inside a holder, and deleting the holder deletes the
        // thumbnail with it. The comparison with this keeps the view from deleting itself when a
        // thumbnail is its direct child.
        if (withHolders && thumb->parentWidget() != this) {
            delete thumb->parentWidget();
        } else {
            delete thumb;
        }
    }
    list.clear();
    return 0;
}

// Rebuilds the main row for the current channel's category. The order matters: the old accessories
// and thumbnails go first, then the thumbnails are laid out, and only then can headers and meters
// be placed, because both take their position from the holders' geometry and the meters also read
// the rounded corners.
unsigned int View_ChView::setViewMainTumbnail()
{
    (void)hideAllTumbnailAccessories();
    (void)clearThumbnailList(m_mainThumbs, true);
    const ThumbList* list = listOf(kMainLists, ChInfo().getCategory());
    if (list != nullptr) {
        (void)setThumbnailsMain(list->items, list->count, m_mainThumbs);
        (void)setMainThumbnailHeader(m_mainThumbs);
        (void)setMainThumbnailMeter(m_mainThumbs);
    }
    return 0;
}

// Lays the row out from left to right. Each thumbnail gets a holder 140 high that paints the
// shared background; the thumbnail fills the lower 100 and the upper 40 is left for the header.
// Entries that cannot be created are skipped without advancing x.
unsigned int View_ChView::setThumbnailsMain(const ThumbnailInfo* info, unsigned int count,
                                            QList<Widget_AbstractModuleThumb*>& list)
{
    int x = 0;
    for (unsigned int i = 0; i < count; ++i) {
        const ChViewType type = info[i];
        if (type == CHVIEW_GAP) {
            x += 60;
            continue;
        }
        UIWidgets::PABase* holder = new (std::nothrow) UIWidgets::PABase(this);
        if (holder == nullptr) {
            continue;
        }
        holder->setTag(i);
        connect(holder, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ChView::paintThumbnailMain);
        Widget_AbstractModuleThumb* thumb = createThumbnail(holder, type, true);
        if (thumb == nullptr) {
            continue;
        }
        (void)thumb->setThumbnailType(Widget_AbstractModuleThumb::THUMBNAIL_CH_VIEW);
        if (type == CHVIEW_OUTPUT && count == 1) {
            x = 250 - thumb->width() / 2;
        }
        holder->setOpaquePaint(false);
        holder->setGeometry(x + 30, 200, thumb->width(), 140);
        // The extra 1 leaves a one pixel seam between neighbours. With thumbnails 100 wide, the
        // holders start at 30, 131 and 232.
        x += thumb->width() + 1;
        thumb->move(0, 40);
        thumb->resize(thumb->width(), 100);
        thumb->setOpaquePaint(false);
        // The tag carries the ChViewType from here on. Header, meter, selection and press handling
        // all read it back, and setTumbnailChInfo() below tests it too, so it has to be set before
        // that call.
        thumb->setTag(type);
        thumb->setClickable(type != CHVIEW_INPUT_PATCH);
        (void)thumb->setButtonType(UIWidgets::PAButton::Push);
        thumb->show();
        (void)setTumbnailChInfo(*thumb, ChInfo());
        // Corners follow the position in the list, not the thumbnails actually created. In a list
        // of four the values are 1, 0, 0 and 2; a single entry gets 3.
        const unsigned int corners = (i == 0 ? 1u : 0u) | (i == count - 1 ? 2u : 0u);
        (void)thumb->setRoundedCorner(corners);
        holder->show();
        connect(thumb, &UIWidgets::PAButton::pressed, this, &View_ChView::pressedThumbneils);
        connect(thumb, &Widget_AbstractModuleThumb::paintFocusFrameEvent, this, &View_ChView::paintFocusFrame);
        connect(thumb, &Widget_AbstractModuleThumb::paintSelectFrameEvent, this, &View_ChView::paintSelectFrame);
        connect(thumb, &Widget_AbstractModuleThumb::refreshFocus, this, &View_ChView::refreshFocus);
        list.append(thumb);
    }
    return 0;
}

// Places the header that belongs to each thumbnail centred over its holder. Thumbnails without a
// header in kThumbRows, or not inside a holder, are passed over.
unsigned int View_ChView::setMainThumbnailHeader(QList<Widget_AbstractModuleThumb*>& list)
{
    for (Widget_AbstractModuleThumb* thumb : list) {
        QWidget* holder = thumb->parentWidget();
        const unsigned int type = thumb->tag();
        if (holder == nullptr || holder == this || type >= CHVIEW_GAP || kThumbRows[type].header == 0) {
            continue;
        }
        UIWidgets::PAWidget* header = findChildByTag(kThumbRows[type].header, kAllBits);
        if (header == nullptr) {
            continue;
        }
        // For a holder at x 30 and 100 wide the centre is 79, so a header 60 wide starts at 49.
        // Clickable headers sit 3 pixels higher.
        const int x = holder->geometry().center().x() - header->width() / 2;
        const int y = holder->y() - (header->clickable() ? 3 : 0);
        if (kThumbRows[type].header == kFxHeaderTag) {
            if (UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(header)) {
                // Two consecutive channel ids share one FX number: ids 0 and 1 give FX1, ids 2 and
                // 3 give FX2.
                label->setTitle(QStringLiteral("FX%1").arg(ChInfo().getId() / 2 + 1));
                label->update();
            }
        }
        header->move(x, y);
        header->raise();
        // Headers were hidden by hideAllTumbnailAccessories(), so only those wanted by the present
        // row become visible again.
        header->show();
    }
    return 0;
}

// Adds a meter on the right edge of each thumbnail that has a metering point. The point comes from
// kThumbRows unless the category calls for another one.
unsigned int View_ChView::setMainThumbnailMeter(QList<Widget_AbstractModuleThumb*>& list)
{
    const int category = ChInfo().getCategory();
    for (Widget_AbstractModuleThumb* thumb : list) {
        const unsigned int type = thumb->tag();
        if (type >= CHVIEW_GAP) {
            continue;
        }
        unsigned int point = kThumbRows[type].point;
        if (type == CHVIEW_INPUT && category == TavrinChInfo::CHCAT_ST_IN) {
            point = 4;
        } else if (type == CHVIEW_SEND_FROM &&
                   (category == TavrinChInfo::CHCAT_AUX || category == TavrinChInfo::CHCAT_AUX_EXT ||
                    category == TavrinChInfo::CHCAT_SUB || category == TavrinChInfo::CHCAT_MATRIX)) {
            point = 4;
        } else if (type == CHVIEW_EQ && category == TavrinChInfo::CHCAT_STEREO) {
            (void)makeMainMeter(thumb, 4, true);
        }
        if (point != kNoPoint) {
            (void)makeMainMeter(thumb, point, false);
        }
    }
    return 0;
}

// Creates one base and one meter from kMainMeterRows, finds them by their temporary tags and moves
// them onto the chosen edge of the thumbnail's holder. Both are recorded in member lists, which
// hideAllTumbnailAccessories() uses to delete them. Returns kFail if either widget cannot be
// found.
unsigned int View_ChView::makeMainMeter(Widget_AbstractModuleThumb* thumb, TavrinMeterPool::METERING_POINT point, bool left)
{
    // With no meters yet n is 136, which gives the base tag 238 and the meter tag 137; the second
    // pair gets 239 and 138.
    const unsigned int n = static_cast<unsigned int>(m_mainMeters.size()) + 136;
    TavrinWidgetFactory factory;
    (void)factory.create(this, kMainMeterRows);
    UIWidgets::PABase* base = qobject_cast<UIWidgets::PABase*>(findChildByTag(kMeterBaseTag, kAllBits));
    if (base == nullptr) {
        return kFail;
    }
    QWidget* holder = thumb != nullptr ? thumb->parentWidget() : nullptr;
    // A thumbnail without its own holder has no edge to sit on, and -1 puts the meter at the left
    // border of the view.
    const int edge = holder == nullptr || holder == this ? -1 : left ? holder->geometry().left()
                                                                      : holder->geometry().right();
    // Centres the base on the edge: at edge 129 a base 15 wide starts at 122, and a meter 7 wide
    // starts at 126 further down.
    base->move(edge - base->width() / 2, 222);
    const unsigned int corners = thumb != nullptr ? thumb->roundedCorner() : 0;
    // The rounded images are used only at the outer ends of the row. The last thumbnail takes the
    // right image, and the first takes the left image only for a left edge meter, since its right
    // edge borders on the next thumbnail.
    if (corners == 2) {
        connect(base, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ChView::paintThumbnailMeterBaseRightEvent);
    } else if (corners == 1 && left) {
        connect(base, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ChView::paintThumbnailMeterBaseLeftEvent);
    } else {
        connect(base, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ChView::paintThumbnailMeterBaseEvent);
    }
    base->setTag(n - 136 + 238);
    base->raise();
    base->show();
    m_mainMeterBases.append(base);
    Widget_Meter* meter = qobject_cast<Widget_Meter*>(findChildByTag(kMeterTag, kAllBits));
    if (meter == nullptr) {
        return kFail;
    }
    const int kind = meterKindOf(ChInfo().getCategory());
    (void)meter->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(
        static_cast<TavrinMeterPool::METER_KIND>(kind), point, meterIndexOf(ChInfo())));
    meter->move(edge - meter->width() / 2, 240);
    meter->setTag(n + 1);
    // Raised after the base, so the meter is drawn on top of it.
    meter->raise();
    meter->show();
    m_mainMeters.append(meter);
    return 0;
}

// Rebuilds the sub column. Its thumbnails are direct children of the view, hence the false for
// holders, and the dividers are deleted separately because no thumbnail owns them.
unsigned int View_ChView::setViewSubTumbnail()
{
    (void)clearThumbnailList(m_subThumbs, false);
    qDeleteAll(m_subDividers);
    m_subDividers.clear();
    const ThumbList* list = listOf(kSubLists, ChInfo().getCategory());
    if (list != nullptr) {
        (void)setThumbnailsSub(list->items, list->count, m_subThumbs);
    }
    return 0;
}

// Stacks the thumbnails downwards with a horizontal divider between entries. The auto mixer stands
// apart at a fixed place, does not advance y and has a vertical divider instead.
unsigned int View_ChView::setThumbnailsSub(const ThumbnailInfo* info, unsigned int count,
                                           QList<Widget_AbstractModuleThumb*>& list)
{
    int y = 0;
    Widget_AbstractModuleThumb* last = nullptr;
    for (unsigned int i = 0; i < count; ++i) {
        const ChViewType type = info[i];
        if (type == CHVIEW_GAP) {
            // A gap takes as much room as a thumbnail 60 high with its spacing of 10.
            y += 70;
        } else if (Widget_AbstractModuleThumb* thumb = createThumbnail(this, type, false)) {
            if (type == CHVIEW_AUTO_MIXER) {
                thumb->move(443, 80);
            } else {
                if (type == CHVIEW_OUTPUT && count == 1) {
                    y = 177 - thumb->height() / 2;
                }
                thumb->move(680, y + 65);
                // A first thumbnail 60 high covers 65 to 125 and leaves y at 70. The divider then
                // lies at 130 and the next thumbnail starts at 135, so the line has 5 pixels on
                // both sides.
                y += thumb->height() + 10;
            }
            thumb->setTag(type);
            thumb->setClickable(type != CHVIEW_INPUT_PATCH);
            (void)thumb->setButtonType(UIWidgets::PAButton::Push);
            thumb->show();
            connect(thumb, &UIWidgets::PAButton::pressed, this, &View_ChView::pressedThumbneils);
            connect(thumb, &Widget_AbstractModuleThumb::paintBackground, this, &View_ChView::paintThumbBackgroundSub);
            list.append(thumb);
            last = thumb;
        }
        UIWidgets::PABase* divider = nullptr;
        if (type == CHVIEW_AUTO_MIXER) {
            divider = new (std::nothrow) UIWidgets::PABase(this);
            if (divider != nullptr) {
                (void)divider->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image,
                                        ":/ChView/ChView_partition_v_short");
                divider->setGeometry(442, 70, 1, 106);
                // The tag lets setTumbnailChInfo() find this divider among the others and show or
                // hide it together with the auto mixer thumbnail.
                divider->setTag(kAutoMixerDividerTag);
                divider->setOpaquePaint(false);
            }
        } else if (i + 1 < count && !(type == CHVIEW_GAP && info[i + 1] == CHVIEW_GAP)) {
            divider = new (std::nothrow) UIWidgets::PABase(this);
            if (divider != nullptr) {
                (void)divider->addState(JVariant(0u), UIWidgets::PaintStateInfo::Color, "#808080");
                divider->setGeometry(685, y + 60, 88, 1);
            }
        }
        if (divider != nullptr) {
            divider->raise();
            divider->show();
            m_subDividers.append(divider);
        }
        // The channel is set only after the divider has joined m_subDividers. For the auto mixer
        // this call decides the visibility of thumbnail and divider alike, and it has to come
        // after both show() calls or they would undo the hiding.
        if (last != nullptr) {
            (void)setTumbnailChInfo(*last, ChInfo());
        }
    }
    return 0;
}

// Hands a channel to one thumbnail and refreshes what it shows. The auto mixer thumbnail is
// visible only for channels that have an auto mixer, and its divider follows it.
unsigned int View_ChView::setTumbnailChInfo(Widget_AbstractModuleThumb& thumb, const TavrinChInfo& channel)
{
    (void)thumb.setChInfo(channel);
    (void)thumb.refreshAddress(true);
    (void)thumb.refreshConditions();
    (void)thumb.refreshCache();
    if (thumb.tag() == CHVIEW_AUTO_MIXER) {
        const bool shown = channel.hasAutoMixer();
        thumb.setVisible(shown);
        for (UIWidgets::PABase* divider : m_subDividers) {
            if (divider->tag() == kAutoMixerDividerTag) {
                divider->setVisible(shown);
            }
        }
    }
    return 0;
}

// Moves existing thumbnails to the current channel without rebuilding them. The FX header carries
// a number derived from the channel id, so it is rewritten here as well.
unsigned int View_ChView::setTumbnailsChInfo(QList<Widget_AbstractModuleThumb*>& list)
{
    for (Widget_AbstractModuleThumb* thumb : list) {
        (void)setTumbnailChInfo(*thumb, ChInfo());
        const unsigned int type = thumb->tag();
        if (type < CHVIEW_GAP && kThumbRows[type].header == kFxHeaderTag) {
            if (UIWidgets::PALabel* label = qobject_cast<UIWidgets::PALabel*>(findChildByTag(kFxHeaderTag, kAllBits))) {
                label->setTitle(QStringLiteral("FX%1").arg(ChInfo().getId() / 2 + 1));
                label->update();
            }
        }
    }
    return 0;
}

// Only the channel index is replaced; kind and point stay as makeMainMeter() chose them. This
// therefore suits a change of channel within a category, while a change of category needs the row
// rebuilt by setViewMainTumbnail().
unsigned int View_ChView::setTumbnailsMeterChInfo()
{
    for (Widget_Meter* meter : m_mainMeters) {
        const Widget_Meter::TavrinMeterAccessor& source = meter->meterAccessor();
        (void)meter->setMeterAccessor(
            Widget_Meter::TavrinMeterAccessor(source.kind(), source.point(), meterIndexOf(ChInfo())));
    }
    return 0;
}

// Works out whether the channel is linked and which channel is left or right. Run it before
// setFaderMeters(), which reads the result. Without a link m_leftCh and m_rightCh keep their old
// values and must not be used.
unsigned int View_ChView::setStereoChInfo()
{
    m_stereo = m_linkControl.isStereoLink(ChInfo());
    if (!m_stereo) {
        return 0;
    }
    m_leftCh = ChInfo();
    (void)m_linkControl.getStereoLinkPair(ChInfo(), m_rightCh);
    // The current channel may be either half of the pair, and the lower id is taken as left. With
    // channel 5 selected and 4 as its partner, the two are swapped.
    if (m_rightCh.getId() < m_leftCh.getId()) {
        std::swap(m_leftCh, m_rightCh);
    }
    return 0;
}

// Shows either the single meter 132 or the pair 134 for left and 133 for right, depending on
// m_stereo. When the meter group is not shown, all three are hidden along with widgets 340 and
// 341.
unsigned int View_ChView::setFaderMeters()
{
    if (!groupShown(GROUP_METERS)) {
        (void)setWidgetVisible(false, 132, 134);
        return setWidgetVisible(false, 340, 341);
    }
    (void)setFaderMeterInfo(132, !m_stereo, ChInfo());
    (void)setFaderMeterInfo(134, m_stereo, m_leftCh);
    (void)setFaderMeterInfo(133, m_stereo, m_rightCh);
    (void)setWidgetVisible(true, 340, 341);
    if (UIWidgets::PAWidget* over = findChildByTag(341, kAllBits)) {
        over->move(m_stereo ? 550 : 559, 174);
    }
    return 0;
}

unsigned int View_ChView::setFaderMeterInfo(unsigned int tag, bool visible, TavrinChInfo channel)
{
    Widget_Meter* meter = qobject_cast<Widget_Meter*>(findChildByTag(tag, kAllBits));
    if (meter == nullptr) {
        return kFail;
    }
    meter->setVisible(visible);
    const int kind = meterKindOf(channel.getCategory());
    // A hidden meter keeps its accessor, so the stale left and right channels of an unlinked
    // channel are not used. A kind of -1 is never cast to a METER_KIND.
    if (visible && kind >= 0) {
        (void)meter->setMeterAccessor(Widget_Meter::TavrinMeterAccessor(static_cast<TavrinMeterPool::METER_KIND>(kind),
                                                                        24, meterIndexOf(channel)));
    }
    return 0;
}

// Brings selection and keyboard focus in line with the module number in the model. Returns true if
// a matching thumbnail exists or the model was moved to another module, and false if nothing could
// be done. It does nothing while m_lastFocused is set.
bool View_ChView::updateThumbStatus()
{
    if (m_lastFocused != nullptr) {
        return false;
    }
    ModelFramework::IModelData* module = modelData(2);
    if (module == nullptr) {
        return false;
    }
    const int value = module->value(false, nullptr, nullptr).toInt32();
    if (value < 0 || value > 21) {
        return false;
    }
    // The inverse of moduleOf(): module 5 looks for the thumbnail tagged 6.
    const unsigned int target = static_cast<unsigned int>(value) + 1;
    bool found = false;
    // The search is recursive, so it covers the main row thumbnails inside their holders as well
    // as those in the sub column.
    for (Widget_AbstractModuleThumb* thumb : findChildren<Widget_AbstractModuleThumb*>()) {
        const bool selected = thumb->tag() == target;
        if (thumb->isSelected() != selected) {
            (void)thumb->setSelected(selected);
        }
        if (selected) {
            found = true;
            if (thumb->canFocus()) {
                if (!thumb->hasFocus()) {
                    thumb->setFocus();
                }
            } else if (UIWidgets::PAWidget* focused = qobject_cast<UIWidgets::PAWidget*>(getApplicationFocusWidget())) {
                focused->clearFocus();
            }
        } else if (thumb->hasFocus()) {
            thumb->clearFocus();
        }
        thumb->update();
    }
    // The channel has no thumbnail for the stored module, for example after changing to a category
    // with a shorter row. The model is then pointed at the first main thumbnail; this pass does
    // not select that thumbnail itself.
    if (!found && !m_mainThumbs.isEmpty()) {
        const unsigned int first = m_mainThumbs.first()->tag();
        if (first < 22) {
            (void)module->setValue(JVariant(static_cast<int>(moduleOf(first))), 0);
            return true;
        }
        return false;
    }
    return found;
}

void View_ChView::pressedThumbneils(UIWidgets::PAButton* button)
{
    Widget_AbstractModuleThumb* thumb = qobject_cast<Widget_AbstractModuleThumb*>(button);
    ModelFramework::IModelData* module = modelData(2);
    if (thumb == nullptr || module == nullptr) {
        return;
    }
    // Cleared first, because updateThumbStatus() returns early while it is set and the press would
    // then select nothing.
    m_lastFocused = nullptr;
    if (thumb->tag() >= 22) {
        return;
    }
    const int value = static_cast<int>(moduleOf(thumb->tag()));
    if (thumb->isSelected() && value != 19) {
        (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerChView"), QStringLiteral("View_ChView"), false);
    }
    // Written only if it differs, so pressing the current module again does not set the model
    // value a second time.
    if (module->value(false, nullptr, nullptr).toInt32() != value) {
        (void)module->setValue(JVariant(value), 0);
    }
    // The selection is read again after the model write. A press on a thumbnail that is still
    // unselected only selects it, and a press on a selected one opens its view.
    if (thumb->isSelected()) {
        (void)thumb->openView();
    } else {
        (void)updateThumbStatus();
    }
}

// Forwards a press on a surrounding button to the thumbnail inside it; a null button or one
// without a thumbnail is ignored.
void View_ChView::pressedThumbneilBase(UIWidgets::PAButton* button)
{
    Widget_AbstractModuleThumb* thumb = button != nullptr ? button->findChild<Widget_AbstractModuleThumb*>() : nullptr;
    if (thumb != nullptr) {
        pressedThumbneils(thumb);
    }
}

// Paints the background of a holder, with the image chosen by the corners of the thumbnail inside.
// The thumbnail is set to non-opaque painting, so this background belongs to both.
void View_ChView::paintThumbnailMain(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    Widget_AbstractModuleThumb* thumb = widget.findChild<Widget_AbstractModuleThumb*>();
    if (thumb == nullptr) {
        return;
    }
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawBackground(painter, painter.viewport(), UIWidgets::PaintStateInfo::Image,
                                                kHolderImages[thumb->roundedCorner() & 3u]);
}

// The frame covers the bottom 18 pixels of a main row thumbnail: 82 plus 18 is the height of 100
// given in setThumbnailsMain().
void View_ChView::paintFocusFrame(Widget_AbstractModuleThumb& thumb, QPainter& painter)
{
    (void)UIWidgets::DrawHelper::drawImageHorizontal3Parts(painter, QRect(0, 82, thumb.width(), 18),
                                                           QStringLiteral(":/ChView/ChView_focus_pink"), 15, 15);
}

void View_ChView::paintSelectFrame(Widget_AbstractModuleThumb& thumb, QPainter& painter)
{
    (void)UIWidgets::DrawHelper::drawImageHorizontal3Parts(painter, QRect(0, 82, thumb.width(), 18),
                                                           QStringLiteral(":/ChView/ChView_focus_white"), 15, 15);
}

// Sub column thumbnails have no holder to paint behind them, so they are filled with a plain
// colour here.
void View_ChView::paintThumbBackgroundSub(Widget_AbstractModuleThumb& thumb, QPainter& painter)
{
    painter.fillRect(thumb.rect(), QColor("#242424"));
}

// Shared by the three meter base handlers. It opens a painter on the widget itself, which Qt
// permits only during that widget's paint event.
void View_ChView::paintImageOver(UIWidgets::PAWidget& widget, const char* image)
{
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawBackground(painter, painter.viewport(), UIWidgets::PaintStateInfo::Image, image);
}

void View_ChView::paintThumbnailMeterBaseEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    paintImageOver(widget, ":/ChView/ChView_thumbnail_meter_c_bg");
}

void View_ChView::paintThumbnailMeterBaseRightEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    paintImageOver(widget, ":/ChView/ChView_thumbnail_meter_r_bg");
}

void View_ChView::paintThumbnailMeterBaseLeftEvent(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    paintImageOver(widget, ":/ChView/ChView_thumbnail_meter_l_bg");
}

}  // namespace TAVRIN

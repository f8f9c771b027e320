/*
 * Stacks the module thumbnails of one channel on a scrolling base, with a name plate and a shade
 * fixed above it. The constructor builds the stack from kOrder, then sizes the base to fit and
 * marks the current module. A press writes the module type to the model or opens a page, depending
 * on the bar type. Selection comes back through setSelected() or updateThumbsStatusWithoutFader(),
 * which refresh the thumbnails one by one and hand out the focus. Base and thumbnails draw the
 * same background image at matching offsets, so that the bar looks like one piece.
 */
#include "TavrinGUI/Common/Widget_ChBar.h"

#include <QApplication>
#include <QEasingCurve>
#include <QPaintEvent>
#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Common/ModuleThumbFactory.h"
#include "TavrinGUI/Common/Widget_ModuleThumbChNamePlate.h"
#include "TavrinGUI/TavrinGUIBridgeThread.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/TavrinView.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

// Ends each list in kOrder; createThumbnails() reads on until it meets this value, so a list
// without it would run past its end.
const unsigned char kEnd = 0xFF;
const unsigned char kBarFactor = 38;
const int kTopMargin = 15;
// Blank height added below the module thumbnails. The name plate is a child of the bar, not of the
// scrolled base, so it stays in place while the content moves under it.
const int kNamePlateRoom = 95;

const char* const kChBarBackground = ":/ChBar/cbr_bg";
const char* const kSelection = ":/ChBar/cbr_frame_selch";
const char* const kFrameSelected = ":/ChBar/cbr_frame_selected_round";
const char* const kFrameNormal = ":/ChBar/cbr_frame_normal_round";
const char* const kShade = ":/ChBar/cbr_shade";
const char* const kModuleAddress = "/ConsoleStatus/GUI:0/Module:0";
const char* const kHomeKeyMode = "/StaticSetup/Preference:0/HomeKey:0/Mode:0";

// The constructor finds the base by the name BarBase; under another name the bar would be left
// without thumbnails and scroll content.
const TavrinWidgetFactory::WidgetData kBaseRows[] = {
    {TavrinWidgetFactory::WIDGET_BASE, "BarBase", 0, 0, 0, Widget_ChBar::kWidth, Widget_ChBar::kHeight,
     {nullptr, nullptr, nullptr}, true, false, true, nullptr, nullptr, nullptr, nullptr},
    {}};

}  // namespace

// Each row holds a category and two lists of module types from top to bottom, one for
// TypeSelChView bars and one for the other types. The last row, with category -1, catches
// categories that have no row and gives them no modules. It must stay last, because the search in
// createThumbnails() stops there.
const Widget_ChBar::OrderRow Widget_ChBar::kOrder[] = {
    {TavrinChInfo::CHCAT_INPUT, {0, 3, 6, 7, 9, 10, 12, 16, 19, kEnd}, {9, 10, 12, 16, kEnd}},
    {TavrinChInfo::CHCAT_INPUT_EXT, {0, 3, 9, 10, 12, 16, kEnd}, {9, 10, 12, 16, kEnd}},
    {TavrinChInfo::CHCAT_ST_IN, {0, 3, 18, 9, 10, 12, 16, kEnd}, {9, 10, 12, 16, kEnd}},
    {TavrinChInfo::CHCAT_FX_RTN, {2, 8, 3, 12, 16, kEnd}, {2, 8, 12, 16, kEnd}},
    {TavrinChInfo::CHCAT_DCA, {1, 22, kEnd}, {1, 22, kEnd}},
    {TavrinChInfo::CHCAT_GROUP, {1, 3, 7, 11, 9, 10, 12, 16, kEnd}, {1, 3, 7, 11, 9, 10, 12, 16, kEnd}},
    {TavrinChInfo::CHCAT_AUX, {2, 3, 4, 7, 15, kEnd}, {2, 24, 15, kEnd}},
    {TavrinChInfo::CHCAT_AUX_EXT, {2, 3, 7, 11, 15, kEnd}, {2, 25, 11, 15, kEnd}},
    {TavrinChInfo::CHCAT_SUB, {2, 3, 7, 15, kEnd}, {2, 25, 15, kEnd}},
    {TavrinChInfo::CHCAT_STEREO, {3, 4, 7, 15, kEnd}, {24, 15, kEnd}},
    {TavrinChInfo::CHCAT_MATRIX, {2, 3, 18, 15, kEnd}, {2, 25, 15, kEnd}},
    {-1, {kEnd}, {kEnd}},
};

Widget_ChBar::Widget_ChBar(QWidget* parent, TavrinChInfo chInfo, ChBarType type)
    : UIWidgets::PAWidget(parent),
      m_ChInfo(chInfo),
      m_Selected(false),
      m_Factor(0),
      m_ScrollArea(this),
      m_Type(type),
      m_OverviewMode(ModeModule),
      m_ContentHeight(kHeight),
      m_LeftMargin(0),
      m_RightMargin(0),
      m_RoundedSide(0),
      m_NamePlate(nullptr)
{
    setObjectName(QStringLiteral("Widget_ChBar"));
    resize(kWidth, kHeight);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kBaseRows);
    // Looked up among the direct children, so this has to happen before the scroll area takes the
    // base as its content.
    UIWidgets::PABase* base = findChild<UIWidgets::PABase*>(QStringLiteral("BarBase"), Qt::FindDirectChildrenOnly);
    if (base != nullptr) {
        (void)base->addState(JVariant(0), UIWidgets::PaintStateInfo::Color, "darkGreen");
        // The base is a plain widget; its background and frame are drawn by paintBase() of this
        // bar.
        connect(base, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_ChBar::paintBase);
        (void)createThumbnails(base);
        m_ScrollArea.setGeometry(0, 0, width(), height());
        m_ScrollArea.setScrollType(Qt::Vertical);
        (void)m_ScrollArea.setContentWidget(base);
        m_ScrollArea.setAdjustDuration(300);
        m_ScrollArea.setScrollEasingCurve(QEasingCurve::OutSine);
        connect(&m_ScrollArea, &UIWidgets::PAScrollArea::offsetChanged, this, &Widget_ChBar::offsetChanged);
        connect(&m_ScrollArea, &UIWidgets::PAScrollArea::offsetChanged, this, &Widget_ChBar::offsetChangedLocal);
        connect(&m_ScrollArea, &UIWidgets::PAScrollArea::animationFinished, this,
                &Widget_ChBar::scrollAnimationFinished);
    }
    // Channels that are not visible get neither plate nor shade, so m_NamePlate stays null and has
    // to be tested before use.
    if (isVisibleCh(m_ChInfo)) {
        Widget_ModuleThumbChNamePlate* head = new (std::nothrow) Widget_ModuleThumbChNamePlate(this);
        if (head != nullptr) {
            head->setGeometry(1, 330, 95, 88);
            head->setClickable(true);
            (void)head->setChInfo(m_ChInfo);
            // The tag lets the selection code treat the plate like a module. It is not added to
            // m_Thumbnails, so loops over that list pass it by, while allThumbnails() finds it by
            // searching the children.
            head->setTag(MODULE_NAME_PLATE);
            if (m_Type == TypeOverview) {
                head->setScrollWaitTime(300);
            }
            connect(head, &UIWidgets::PAButton::pressed, this, &Widget_ChBar::pressedThumb);
            m_NamePlate = head->findChild<Widget_ChNamePlate*>();
        }
        UIWidgets::PABase* shade = new (std::nothrow) UIWidgets::PABase(this);
        if (shade != nullptr) {
            shade->setObjectName(QStringLiteral("Shade"));
            shade->setGeometry(1, 320, 95, 10);
            (void)shade->addState(JVariant(0), UIWidgets::PaintStateInfo::Image9Parts, kShade);
            // The shade lies over the scrolling thumbnails, so it is made not clickable to leave
            // the presses to them.
            shade->setClickable(false);
            shade->setDebuggable(false);
            shade->setOpaquePaint(false);
        }
    }
    if (m_Type == TypeSelChView) {
        setOffsetValue(15, false);
        setScrollDisabled(false);
        (void)clearThumbnailFrame();
    }
    // Binds the shared module type as parameter 0, which currentModuleTypeModule() reads and
    // setCurrentModuleTypeModule() writes. It comes before the first status update below, as that
    // already asks for the current type.
    setParameterName(QString::fromLatin1(kModuleAddress), 0, true);
    (void)m_FaderModule.setAddress(&m_Fields, MMSFUNC::FieldCollectionForZQ::FIELD_CONSOLESTATUS, "ConsoleStatus",
                                   "GUI/Module");
    (void)m_FaderModule.setChVector(0, 1, 0, 0, 0);
    (void)adjustBarHeight(base);
    (void)updateThumbsStatusWithoutFader();
    UIWidgets::StyleCollection& style = UIWidgets::StyleCollection::getInstance();
    for (const char* image : {kChBarBackground, kSelection, kFrameSelected, kFrameNormal, kShade}) {
        // Many bars use the same images, so each is added just when the collection does not have
        // it yet.
        if (!style.hasImage(QLatin1String(image))) {
            (void)style.addImage(QLatin1String(image), true);
        }
    }
}

Widget_ChBar::~Widget_ChBar()
{
    // The content lives inside the member scroll area: it goes first and is
    // deleted where it stands, hidden before when the focus is in it (the
    // focus moves on as before).
    if (UIWidgets::PAWidget* base = m_ScrollArea.takeContentWidget()) {
        if (handsOnFocusWhenHidden(*base)) {
            base->hide();
        }
        delete base;
    }
}

// Tells whether hiding the widget would move the focus, which is so when the widget or one of its
// descendants holds it. An invisible widget or a missing focus widget gives false.
bool Widget_ChBar::handsOnFocusWhenHidden(const QWidget& widget)
{
    if (!widget.isVisible()) {
        return false;
    }
    // As Qt looks for it when a widget is hidden: up to the window.
    for (const QWidget* focus = QApplication::focusWidget(); focus != nullptr && !focus->isWindow();
         focus = focus->parentWidget()) {
        if (focus == &widget) {
            return true;
        }
    }
    return false;
}

UIWidgets::PAWidget* Widget_ChBar::contentWidget() const
{
    return m_ScrollArea.contentWidget();
}

int Widget_ChBar::contentHeight() const
{
    const UIWidgets::PAWidget* base = contentWidget();
    // Without a base the height is 0.
    return base != nullptr ? base->height() : 0;
}

bool Widget_ChBar::isVisibleCh(const TavrinChInfo& chInfo)
{
    const int category = chInfo.getCategory();
    return category != TavrinChInfo::CHCAT_NONE && category != TavrinChInfo::CHCAT_TRANSPARENT &&
           category != TavrinChInfo::CHCAT_ROLL_OUT;
}

bool Widget_ChBar::isValidChInfo(const TavrinChInfo& chInfo)
{
    const int category = chInfo.getCategory();
    // Relies on the order of the category enum, with the channel kinds lying between CHCAT_INPUT
    // and CHCAT_MATRIX. CHCAT_NONE counts as valid here although isVisibleCh() refuses it.
    return category == TavrinChInfo::CHCAT_NONE ||
           (category >= TavrinChInfo::CHCAT_INPUT && category <= TavrinChInfo::CHCAT_MATRIX);
}

unsigned int Widget_ChBar::setMmsFactor(unsigned char factor)
{
    m_Factor = factor;
    return 0;
}

unsigned int Widget_ChBar::setOverviewMode(OverviewMode mode)
{
    m_OverviewMode = mode;
    return 0;
}

// Searches the stacked modules by tag, so it does not find the name plate. The first match wins,
// and null means the channel has no such module.
Widget_AbstractModuleThumb* Widget_ChBar::thumbnail(unsigned int moduleType) const
{
    for (Widget_AbstractModuleThumb* thumb : m_Thumbnails) {
        if (thumb->tag() == moduleType) {
            return thumb;
        }
    }
    return nullptr;
}

// ---- building ----

unsigned int Widget_ChBar::createThumbnails(UIWidgets::PAWidget* base)
{
    if (base == nullptr) {
        return kFail;
    }
    const OrderRow* row = kOrder;
    while (row->category >= 0 && row->category != m_ChInfo.getCategory()) {
        ++row;
    }
    // From here on m_ContentHeight is the y position of the next thumbnail. Two thumbnails 40 and
    // 60 high land at 15 and 55 and leave it at 115; the name plate room makes that 210, and a
    // fader would follow at 225.
    m_ContentHeight = kTopMargin;
    const unsigned char* order = row->overview;
    if (m_Type == TypeSelChView) {
        order = row->selChView;
        // These bars put their first thumbnail at 0 instead of 15; auxOffset() tests for the same
        // case when painting.
        if (m_ChInfo.hasAUXModule()) {
            m_ContentHeight = 0;
        }
    }
    for (const unsigned char* type = order; *type != kEnd; ++type) {
        // A module that could not be made adds no height, so the next one closes up without a gap.
        if (Widget_AbstractModuleThumb* thumb = createThumbnail(base, *type)) {
            m_ContentHeight += thumb->height();
        }
    }
    m_ContentHeight += kNamePlateRoom;
    const int category = m_ChInfo.getCategory();
    // The fader is no part of kOrder: it is added below the modules, on overview bars of these
    // categories alone.
    if (m_Type == TypeOverview && category >= TavrinChInfo::CHCAT_INPUT && category <= TavrinChInfo::CHCAT_MATRIX) {
        m_ContentHeight += kTopMargin;
        if (Widget_AbstractModuleThumb* fader = createThumbnail(base, MODULE_FADER)) {
            m_ContentHeight += fader->height();
        }
    }
    return 0;
}

Widget_AbstractModuleThumb* Widget_ChBar::createThumbnail(UIWidgets::PAWidget* parent, unsigned int moduleType)
{
    // The order lists are per category, but the auto mixer depends on the single channel, so it is
    // sorted out here.
    if (moduleType == MODULE_AUTO_MIXER && !m_ChInfo.hasAutoMixer()) {
        return nullptr;
    }
    Widget_AbstractModuleThumb* thumb = ModuleThumbFactory::create(
        parent, moduleType, m_ChInfo, Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR, m_ContentHeight);
    if (thumb == nullptr) {
        return nullptr;
    }
    thumb->move(0, m_ContentHeight);
    thumb->setScrollWaitTime(300);
    thumb->setTag(moduleType);
    // Types from THUMB_SPACER_62 up get no channel and no press handling. They still take their
    // place in the stack and have their background drawn.
    if (moduleType < ModuleThumbFactory::THUMB_SPACER_62) {
        (void)thumb->setChInfo(m_ChInfo);
        connect(thumb, &UIWidgets::PAButton::pressed, this, &Widget_ChBar::pressedThumb);
        connect(thumb, &Widget_AbstractModuleThumb::refreshFocus, this, &Widget_ChBar::refreshFocus);
    }
    connect(thumb, &Widget_AbstractModuleThumb::paintBackground, this, &Widget_ChBar::paintThumbBackground);
    m_Thumbnails.append(thumb);
    return thumb;
}

unsigned int Widget_ChBar::adjustBarHeight(UIWidgets::PAWidget* base)
{
    if (base == nullptr) {
        return kFail;
    }
    // At least kHeight high, so a channel with few modules still fills the bar and
    // getOverviewModuleHeight() does not turn negative.
    base->resize(base->width(), qMax(m_ContentHeight, kHeight));
    return 0;
}

QList<Widget_AbstractModuleThumb*> Widget_ChBar::allThumbnails() const
{
    return findChildren<Widget_AbstractModuleThumb*>();
}

// ---- scrolling ----

void Widget_ChBar::setOffsetValue(int32_t value, bool isAnimated)
{
    // A scroll still under way is stopped first, or it would go on moving the content away from
    // the new value.
    m_ScrollArea.stopAnimation(false);
    if (isAnimated) {
        m_ScrollArea.setOffsetValueWithAnimated(value, -1, false);
    } else {
        m_ScrollArea.setOffsetValue(value);
    }
}

int Widget_ChBar::offsetValue() const
{
    return calcSelChViewOffsetValue(m_ChInfo);
}

// On a TypeSelChView bar this gives a fixed position for the kind of channel rather than where the
// content stands now. FX returns and stereo inputs are tested before hasInputModule(), so they
// keep 15 and 247 and do not end up with 309. In all other cases the real scroll offset is
// returned.
int Widget_ChBar::calcSelChViewOffsetValue(const TavrinChInfo& chInfo) const
{
    if (m_Type == TypeSelChView) {
        if (chInfo.getCategory() == TavrinChInfo::CHCAT_FX_RTN) {
            return 15;
        }
        if (chInfo.getCategory() == TavrinChInfo::CHCAT_ST_IN) {
            return 247;
        }
        if (chInfo.hasInputModule()) {
            return 309;
        }
    }
    return m_ScrollArea.offsetValue();
}

// Height of the module part of an overview bar. The fader part takes the last kHeight pixels, so
// content 200 higher than kHeight gives 200, which is also where paintBase() starts the second
// background.
int Widget_ChBar::getOverviewModuleHeight() const
{
    return m_Type == TypeOverview ? contentHeight() - kHeight : 0;
}

unsigned int Widget_ChBar::adjustThumbnailFaderPosToBottom()
{
    Widget_AbstractModuleThumb* fader = thumbnail(MODULE_FADER);
    if (m_Type != TypeOverview || fader == nullptr) {
        return kFail;
    }
    // Measured from the lower end of the content, so call it again whenever the height of the base
    // changes.
    fader->move(fader->x(), contentHeight() - kFaderBottom);
    return 0;
}

void Widget_ChBar::scrollAnimationFinished()
{
    emit animationFinished(*this);
}

void Widget_ChBar::offsetChangedLocal()
{
    // The plate is repainted on each scroll step because the content moves beneath it.
    updateNamePlate();
}

void Widget_ChBar::updateNamePlate()
{
    if (m_NamePlate != nullptr) {
        m_NamePlate->update();
    }
}

// ---- selection and focus ----

unsigned int Widget_ChBar::setSelected(bool selected)
{
    bool flag = selected && isVisibleCh(m_ChInfo);
    const bool monitor = m_ChInfo.getCategory() == TavrinChInfo::CHCAT_MONITOR;
    // Nothing was selected and nothing will be, so there is nothing to clear. A bar that stays
    // selected does go on, because the current module may have changed meanwhile.
    if (!flag && !m_Selected && !monitor) {
        return 0;
    }
    // A monitor channel never keeps the selected state; its thumbnails are refreshed as not
    // selected whatever was asked for.
    if (monitor) {
        flag = false;
    } else {
        // Must be set before the thumbnails are refreshed: their pictures include the bar's
        // background, which paintBackground() chooses by this flag.
        m_Selected = flag;
    }
    (void)changeThumbsSelected(flag);
    // A full repaint of the bar; hiding and showing it would also take the
    // focus away from the thumbnail that just got it.
    update();
    for (QWidget* child : findChildren<QWidget*>()) {
        child->update();
    }
    return 0;
}

unsigned int Widget_ChBar::changeThumbsSelected(bool selected)
{
    unsigned int current = currentModuleType();
    // Maps the shared type to one that suits the mode. In module mode the fader or an invalid type
    // becomes the name plate; in fader mode anything except fader and name plate becomes the
    // fader. So a selected bar has a target even if the stored type belongs to the other mode.
    if (m_OverviewMode == ModeModule) {
        if (current == MODULE_FADER || current >= MODULE_TYPE_LIMIT) {
            current = MODULE_NAME_PLATE;
        }
    } else if (current != MODULE_FADER && current != MODULE_NAME_PLATE) {
        current = MODULE_FADER;
    }
    const bool focusable = m_Type == TypeSelChView && isSelectedChannelViewCurrentFocusedView();
    for (Widget_AbstractModuleThumb* thumb : allThumbnails()) {
        refreshThumb(*thumb, selected && thumb->tag() == current, focusable);
    }
    return 0;
}

void Widget_ChBar::refreshThumb(Widget_AbstractModuleThumb& thumb, bool on, bool focusable)
{
    (void)thumb.refreshConditionsWhenSeen();
    (void)thumb.refreshCache();
    (void)thumb.setSelected(on);
    // Switching off also takes the focus from the thumbnail and its children. A thumbnail that is
    // on but may not be focused here leaves the focus where it is.
    if (!on) {
        (void)thumb.clearFocusWithChildren();
    } else if (focusable && thumb.canFocus()) {
        thumb.setFocus();
    }
}

unsigned int Widget_ChBar::updateThumbsStatusWithoutFader()
{
    const unsigned int current = currentModuleType();
    // An overview bar that is not selected marks no module at all; the other bar types mark the
    // current one regardless of m_Selected.
    const bool none = m_Type == TypeOverview && !m_Selected;
    const bool focusable = m_Type == TypeSelChView && isSelectedChannelViewCurrentFocusedView();
    for (Widget_AbstractModuleThumb* thumb : allThumbnails()) {
        // The fader is left out entirely, so it keeps its selection, its focus and its picture.
        // The current type is compared as it stands, without the mapping of
        // changeThumbsSelected().
        if (thumb->tag() != MODULE_FADER) {
            refreshThumb(*thumb, !none && thumb->tag() == current, focusable);
        }
    }
    return 0;
}

unsigned int Widget_ChBar::updateFocusForSelChView()
{
    return m_Type == TypeSelChView ? updateThumbsStatusWithoutFader() : 0;
}

unsigned int Widget_ChBar::setSelectedThumb(unsigned int moduleType, unsigned char factor, bool select)
{
    for (Widget_AbstractModuleThumb* thumb : allThumbnails()) {
        // The selection goes by module type alone. The focus also needs this bar's factor to
        // match, so of several bars given the same call just the one addressed takes it.
        const bool on = select && thumb->tag() == moduleType;
        (void)thumb->setSelected(on);
        if (on && m_Factor == factor && thumb->canFocus()) {
            thumb->setFocus();
        } else {
            (void)thumb->clearFocusWithChildren();
        }
    }
    return 0;
}

unsigned int Widget_ChBar::updateFocus(int stripIndex)
{
    if (m_Type != TypeOverview) {
        return kFail;
    }
    // An index of -1 drops the strip test, so a selected thumbnail may take the focus on any
    // strip. Another index is turned into a factor that must equal m_Factor; a value such as -2
    // gives 0 and so fits just a bar with factor 0.
    const unsigned char wanted = stripIndex < 0 ? 0 : TavrinChStripCollection::getChStripFactor(stripIndex);
    unsigned int result = kFail;
    for (Widget_AbstractModuleThumb* thumb : allThumbnails()) {
        if (thumb->isSelected() && (stripIndex == -1 || wanted == m_Factor) && thumb->canFocus()) {
            thumb->setFocus();
            result = 0;
        } else {
            (void)thumb->clearFocusWithChildren();
        }
    }
    return result;
}

void Widget_ChBar::refreshFocus(uint8_t factor)
{
    (void)updateFocus(TavrinChStripCollection::getChStripNo(factor));
}

unsigned int Widget_ChBar::clearThumbnailFrame()
{
    // Goes over the stacked modules and leaves the name plate as it is.
    for (Widget_AbstractModuleThumb* thumb : m_Thumbnails) {
        (void)thumb->setSelected(false);
        (void)thumb->clearFocusWithChildren();
    }
    update();
    return 0;
}

bool Widget_ChBar::isSelectedChannelViewCurrentFocusedView() const
{
    // The focus belongs to the bar just while View_SelChView is the focused view. If the system,
    // the holder or the view cannot be found, the answer is false and no thumbnail takes the
    // focus.
    if (m_Type != TypeSelChView) {
        return false;
    }
    UIWidgets::GUISystem* system = TavrinGUIBridgeThread::findGUISystem();
    UIWidgets::ViewHolder* holder = system != nullptr ? system->viewHolder(QStringLiteral("View_SelChView")) : nullptr;
    TavrinView* view = holder != nullptr ? qobject_cast<TavrinView*>(holder->view()) : nullptr;
    return view != nullptr && view->isCurrentFocusedView();
}

// ---- current module type ----

unsigned int Widget_ChBar::currentModuleType() const
{
    // The two modes keep their module type in separate places: module mode in the bound parameter
    // 0, fader mode in m_FaderModule. Reading and writing must choose by the same mode.
    return m_OverviewMode == ModeFader ? currentModuleTypeFader() : currentModuleTypeModule();
}

unsigned int Widget_ChBar::setCurrentModuleType(unsigned int moduleType)
{
    return m_OverviewMode == ModeFader ? setCurrentModuleTypeFader(moduleType)
                                       : setCurrentModuleTypeModule(moduleType);
}

unsigned int Widget_ChBar::currentModuleTypeModule() const
{
    const unsigned int type = modelValueUInt(0);
    // A stored value outside the known range is read as MODULE_NONE, so callers need no range
    // check of their own.
    return type >= MODULE_TYPE_LIMIT ? unsigned(MODULE_NONE) : type;
}

unsigned int Widget_ChBar::currentModuleTypeFader() const
{
    JVariant value;
    (void)m_FaderModule.getValue(value);
    const unsigned int type = value.toUInt32();
    return type >= MODULE_TYPE_LIMIT ? unsigned(MODULE_NONE) : type;
}

unsigned int Widget_ChBar::setCurrentModuleTypeModule(unsigned int moduleType)
{
    ModelFramework::IModelData* data = modelData(0);
    // Types outside the range are refused, so they do not reach the shared value; an unbound
    // parameter fails likewise.
    if (moduleType >= MODULE_TYPE_LIMIT || data == nullptr) {
        return kFail;
    }
    return data->setValue(JVariant(moduleType), kBarFactor);
}

unsigned int Widget_ChBar::setCurrentModuleTypeFader(unsigned int moduleType)
{
    if (moduleType >= MODULE_TYPE_LIMIT) {
        return kFail;
    }
    return m_FaderModule.setValue(JVariant(moduleType), 0);
}

// ---- refreshing ----

unsigned int Widget_ChBar::refreshThumbnailCache()
{
    for (Widget_AbstractModuleThumb* thumb : allThumbnails()) {
        (void)thumb->refreshConditionsWhenSeen();
        (void)thumb->refreshCache();
    }
    return 0;
}

unsigned int Widget_ChBar::setEnableFrameBlink(bool on)
{
    for (Widget_AbstractModuleThumb* thumb : m_Thumbnails) {
        (void)thumb->setEnableBlink(on);
    }
    return 0;
}

unsigned int Widget_ChBar::updateMeter()
{
    for (Widget_AbstractModuleThumb* thumb : m_Thumbnails) {
        (void)thumb->updateMeter();
    }
    return 0;
}

void Widget_ChBar::setClickable(bool on)
{
    UIWidgets::PAWidget::setClickable(on);
    // The scroll area is told as well, so that bar and scrolling are switched together.
    m_ScrollArea.setClickable(on);
}

// ---- layout ----

unsigned int Widget_ChBar::setLeftMargin(unsigned int margin)
{
    if (margin == m_LeftMargin) {
        return 0;
    }
    m_LeftMargin = margin;
    resize(kWidth + int(margin), height());
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Shade and name plate stand one pixel to the right of the content, as in the constructor:
        // with a margin of 10 the content moves to 10 and these two to 11. Direct children alone
        // are moved, as the others travel with their parents.
        const bool head = child->objectName() == QLatin1String("Shade") ||
                          child->objectName() == QLatin1String("ChNamePlate");
        child->move(int(margin) + (head ? 1 : 0), child->y());
    }
    update();
    return 0;
}

unsigned int Widget_ChBar::setRightMargin(unsigned int margin)
{
    if (margin == m_RightMargin) {
        return 0;
    }
    m_RightMargin = margin;
    resize(kWidth + int(margin), height());
    update();
    return 0;
}

unsigned int Widget_ChBar::setRoundedSide(unsigned int mask)
{
    m_RoundedSide = mask;
    if (m_NamePlate != nullptr) {
        if ((mask & (1 | 4)) != 0) {
            (void)m_NamePlate->setRoundedCorner(4);
        }
        if ((mask & (2 | 8)) != 0) {
            (void)m_NamePlate->setRoundedCorner(8);
        }
        if (mask == 0) {
            (void)m_NamePlate->setRoundedCorner(0);
        }
    }
    // The first thumbnail is the top of the module part and the fader the top of the fader part,
    // so these two have to follow the bar's rounded corners.
    if (!m_Thumbnails.isEmpty()) {
        (void)setRoundedSideToThumbnail(m_Thumbnails.first(), mask);
        if (Widget_AbstractModuleThumb* fader = thumbnail(MODULE_FADER)) {
            (void)setRoundedSideToThumbnail(fader, mask);
        }
    }
    update();
    return 0;
}

unsigned int Widget_ChBar::setRoundedSideToThumbnail(Widget_AbstractModuleThumb* thumbnail, unsigned int mask)
{
    if (thumbnail == nullptr) {
        return kFail;
    }
    // A rounded side shows on a thumbnail at its upper corner, whether the mask names the top or
    // the bottom of that side. A mask of 4 gives 1, and 12 gives 3.
    unsigned int corners = 0;
    if ((mask & (1 | 4)) != 0) {
        corners |= 1;
    }
    if ((mask & (2 | 8)) != 0) {
        corners |= 2;
    }
    return thumbnail->setRoundedCorner(corners);
}

bool Widget_ChBar::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    (void)TavrinGUIHelper::replaceChannelMark(address, QLatin1String("#SEL_CH"), m_ChInfo);
    return true;
}

unsigned Widget_ChBar::modelValueChanged(unsigned, const ModelFramework::IModelData&)
{
    // The owner refreshes the bar; the shared module type needs no repaint.
    return 0;
}

// ---- presses, notices and the home view ----

void Widget_ChBar::pressedThumb(UIWidgets::PAButton* pButton)
{
    Widget_AbstractModuleThumb* thumb = qobject_cast<Widget_AbstractModuleThumb*>(pButton);
    if (thumb == nullptr) {
        return;
    }
    if (m_Type == TypeNavigation) {
        pressNavigation(*thumb);
    } else if (m_Type == TypeSelChView) {
        pressSelChView(*thumb);
    } else {
        pressOverview(*thumb);
    }
}

void Widget_ChBar::pressNavigation(Widget_AbstractModuleThumb& thumb)
{
    // A second press on the selected module leads back to the home view, except on the name plate,
    // which opens its own page.
    if (thumb.isSelected()) {
        if (thumb.tag() == MODULE_NAME_PLATE) {
            (void)thumb.openView();
        } else {
            (void)openHomeView();
        }
        return;
    }
    // The auto mixer opens its page without becoming the shared current module.
    if (thumb.tag() != MODULE_AUTO_MIXER) {
        (void)setCurrentModuleType(thumb.tag());
    }
    (void)thumb.openView();
}

void Widget_ChBar::pressSelChView(Widget_AbstractModuleThumb& thumb)
{
    // The first press selects and a second one opens. The thumbnail selected before is not touched
    // here; it is switched off when the bar is next refreshed.
    if (thumb.isSelected()) {
        (void)thumb.openView();
        return;
    }
    (void)thumb.setSelected(true);
    if (thumb.canFocus() && !thumb.hasFocus()) {
        thumb.setFocus();
    }
    (void)setCurrentModuleType(thumb.tag());
}

void Widget_ChBar::pressOverview(Widget_AbstractModuleThumb& thumb)
{
    const bool fader = m_OverviewMode == ModeFader;
    // A selected thumbnail that could have the focus but lacks it is treated as a first press, so
    // the press brings the focus back instead of opening the page.
    if (thumb.isSelected() && (!thumb.canFocus() || thumb.hasFocus())) {
        // In fader mode just the name plate opens a page; the strip notice below is sent in both
        // cases.
        if (!fader || thumb.tag() == MODULE_NAME_PLATE) {
            (void)thumb.openView();
        }
        (void)noticeChangedSelectedStrip();
        return;
    }
    // In fader mode a monitor channel does not become the selected channel, though its module type
    // is still set and the focus notice sent.
    if (!(fader && m_ChInfo.getCategory() == TavrinChInfo::CHCAT_MONITOR)) {
        ModelFramework::TempModelData selected;
        (void)modelData(selected, QString::fromLatin1(kSelectedChannel));
        if (selected.isValid()) {
            (void)selected.setValue(JVariant(m_ChInfo.toData()), kBarFactor);
        }
    }
    (void)setCurrentModuleType(thumb.tag());
    (void)noticeChangedFocus(thumb.tag());
}

unsigned int Widget_ChBar::noticeChangedFocus(unsigned int moduleType)
{
    UIWidgets::GUISystem* system = TavrinGUIBridgeThread::findGUISystem();
    if (system == nullptr) {
        return kFail;
    }
    QMap<QString, QVariant> notice;
    notice.insert(QStringLiteral("_NotificationType"), QStringLiteral("_ChangedFocus"));
    notice.insert(QStringLiteral("_ModuleType"), moduleType);
    notice.insert(QStringLiteral("_ChInfo"), QVariant::fromValue(m_ChInfo));
    notice.insert(QStringLiteral("_Factor"), unsigned(m_Factor));
    return system->sendNotificationEvent(notice, QStringLiteral("LayerMain"), QStringLiteral("View_Overview"), false);
}

unsigned int Widget_ChBar::noticeChangedSelectedStrip()
{
    UIWidgets::GUISystem* system = TavrinGUIBridgeThread::findGUISystem();
    if (system == nullptr) {
        return kFail;
    }
    QMap<QString, QVariant> notice;
    notice.insert(QStringLiteral("_NotificationType"), QStringLiteral("_ChangedSelectedStrip"));
    notice.insert(QStringLiteral("_Factor"), unsigned(m_Factor));
    return system->sendNotificationEvent(notice, QStringLiteral("LayerMain"), QStringLiteral("View_Overview"), false);
}

unsigned int Widget_ChBar::homeKeyMode() const
{
    return TavrinGUISystem::homeKeyModeOf(modelValue(QString::fromLatin1(kHomeKeyMode)).toUInt32());
}

unsigned int Widget_ChBar::openHomeView()
{
    UIWidgets::GUISystem* system = TavrinGUIBridgeThread::findGUISystem();
    if (system == nullptr) {
        return kFail;
    }
    const unsigned int mode = homeKeyMode();
    QString view = QStringLiteral("View_Overview");
    // Mode 3 goes to the selected-channel view, modes 4 to 6 to the home view used last, and the
    // rest to the overview. For 4 to 6 the name can be empty, in which case no view is opened.
    if (mode == 3) {
        view = QStringLiteral("View_SelChView");
    } else if (mode >= 4 && mode <= 6) {
        TavrinGUISystem* hub = qobject_cast<TavrinGUISystem*>(system);
        view = hub != nullptr ? hub->lastHomeViewName() : QString();
    }
    if (view.isEmpty()) {
        return kFail;
    }
    QMap<QString, QVariant> options;
    // On a TypeSelChView bar this is the fixed position for the channel kind, not the present
    // scroll offset.
    options.insert(QStringLiteral("_ScrollVertical"), offsetValue());
    options.insert(QStringLiteral("_ChInfo"), QVariant::fromValue(m_ChInfo));
    return system->sendOpenViewEvent(view, options, true);
}

// ---- painting ----

void Widget_ChBar::paintEvent(QPaintEvent* event)
{
    if (event == nullptr) {
        return;
    }
    QPainter painter(this);
    // Stays visible where the content does not reach, such as in the margins.
    painter.fillRect(rect(), Qt::black);
}

bool Widget_ChBar::auxOffset() const
{
    return m_Type == TypeSelChView && m_ChInfo.hasAUXModule();
}

void Widget_ChBar::paintBase(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    paintBackground(painter, auxOffset() ? kTopMargin : 0);
    // An overview bar has two parts, so the background is drawn a second time where the fader part
    // begins.
    if (m_Type == TypeOverview) {
        paintBackground(painter, getOverviewModuleHeight());
        (void)drawFrameSelectedBottom(painter, widget.height());
    }
    (void)drawFrame(painter, kTopMargin, m_RoundedSide, widget.height());
}

void Widget_ChBar::paintBackground(QPainter& painter, int y) const
{
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, y), QLatin1String(kChBarBackground));
    if (m_Selected) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, y), QLatin1String(kSelection));
    }
}

unsigned int Widget_ChBar::drawFrameSelectedBottom(QPainter& painter, int height) const
{
    if (!m_Selected) {
        return 0;
    }
    QPixmap buffer;
    const QPixmap& image = UIWidgets::StyleCollection::getInstance().getImage(buffer, QLatin1String(kSelection));
    if (image.isNull()) {
        return kFail;
    }
    // Repeats the last 32 rows of the selection image at the end of the module part. If that part
    // ends at 200, they cover 168 to 200, directly above the fader part.
    painter.drawPixmap(QPoint(0, height - 32 - kHeight), image, QRect(0, image.height() - 32, image.width(), 32));
    return 0;
}

unsigned int Widget_ChBar::drawFrame(QPainter& painter, int top, unsigned int mask, int height) const
{
    if (mask == 0) {
        return 0;
    }
    QPixmap buffer;
    const QPixmap& image = UIWidgets::StyleCollection::getInstance().getImage(
        buffer, QLatin1String(m_Selected ? kFrameSelected : kFrameNormal));
    if (image.isNull()) {
        return kFail;
    }
    const int w = image.width();
    const int h = image.height();
    const int hw = w / 2;
    const int hh = h / 2;
    // The right and lower halves take the odd pixel: a width of 97 is split into 48 and 49.
    const int rw = w - hw;
    const int rh = h - hh;
    // On an overview bar the module part and the fader part each get a frame.
    const int passes = m_Type == TypeOverview ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        // On an overview bar the first pass draws the upper corners of the module part and the
        // lower corners of the fader part; the second pass draws the two pairs where the parts
        // meet. The mask bits are 1 for top left, 2 for top right, 4 for bottom left and 8 for
        // bottom right.
        const int topY = pass == 0 ? top : height - kHeight + top;
        const int bottomY = pass == 0 ? height - rh : height - rh - kHeight;
        if ((mask & 1) != 0) {
            painter.drawPixmap(QPoint(0, topY), image, QRect(0, 0, hw, hh));
        }
        if ((mask & 2) != 0) {
            // The right half is set two pixels further on, so the frame spans two more than the
            // image is wide.
            painter.drawPixmap(QPoint(hw + 2, topY), image, QRect(hw, 0, rw, hh));
        }
        if ((mask & 4) != 0) {
            painter.drawPixmap(QPoint(0, bottomY), image, QRect(0, hh, hw, rh));
        }
        if ((mask & 8) != 0) {
            painter.drawPixmap(QPoint(hw + 2, bottomY), image, QRect(hw, hh, rw, rh));
        }
    }
    return 0;
}

void Widget_ChBar::paintThumbBackground(Widget_AbstractModuleThumb& widget, QPainter& painter)
{
    if (widget.tag() == MODULE_FADER) {
        // The fader lies on the second background, whose top is taken to be kTopMargin above it,
        // so its own y does not count.
        paintBackground(painter, -kTopMargin);
    } else {
        paintBackground(painter, -widget.y() - (auxOffset() ? kTopMargin : 0));
    }
    painter.setPen(QPen(QColor(QStringLiteral("#5e5e5e")), 1));
    painter.drawLine(11, widget.height() - 1, 86, widget.height() - 1);
    // The thumbnail's background covers the corners paintBase() drew underneath, so they are drawn
    // again here. The corner bits have the same values as the mask of drawFrame().
    if (widget.roundedCorner() != 0) {
        (void)drawFrame(painter, 0, widget.roundedCorner(), widget.height());
    }
}

}  // namespace TAVRIN

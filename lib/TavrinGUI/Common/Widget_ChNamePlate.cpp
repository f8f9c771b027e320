/*
 * Paints a channel's category text, name, icon and colour bar as a button, with a pan or balance
 * slider on the type that has one. setChInfo looks up the category's row, binds the label,
 * relation and pan parameters behind the channel's address and marks the kept picture stale. Model
 * changes, presses and focus changes mark it stale again; the next paintEvent composes it through
 * paintContents, and later ones just copy it. For paired categories the relation parameter decides
 * whether the slider shows and whether it works as balance. Size, images and slider follow from
 * the type given at construction.
 */
#include "TavrinGUI/Common/Widget_ChNamePlate.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {


// Per channel category: whether the channel has label parameters, the
// plate's pan or balance parameter and the relation that shows it (both
// behind the channel's address), and when the slider shows balance (0
// never, 1 always, 2 while the channel is paired as stereo).
struct CategoryRow {
    bool label;
    const char* pan;
    const char* relation;
    int balance;
};
const char* const kPan = "/ToStereo:0/Pan:0";
const char* const kBalance = "/Output:0/Balance:0";
const char* const kRelation = "/Signal:0/Relation:0";
// Indexed directly by the category number, so the rows must stay in the order of the CHCAT_
// values. A category added at the end without a row here gets a zero-filled one, which means no
// label, no pan and no balance.
const CategoryRow kCategories[TavrinChInfo::CHCAT_NUM] = {
    {false, nullptr, nullptr, 0},  // 0 none
    {false, nullptr, nullptr, 0},  // 1 transparent
    {false, nullptr, nullptr, 0},  // 2 roll-out
    {true, kPan, nullptr, 0},      // 3 input
    {true, kPan, nullptr, 0},      // 4 input, second block
    {true, kPan, nullptr, 1},      // 5 stereo input
    {true, kPan, nullptr, 1},      // 6 effect return
    {true, nullptr, nullptr, 0},   // 7 DCA
    {true, kPan, nullptr, 0},      // 8 group
    {true, kBalance, kRelation, 2},  // 9 AUX
    {true, kBalance, nullptr, 1},  // 10 stereo AUX
    {false, nullptr, nullptr, 0},  // 11 monitor: the plate shows its statics
    {true, nullptr, nullptr, 0},   // 12 SUB
    {true, kBalance, nullptr, 1},  // 13 stereo
    {true, kBalance, kRelation, 2},  // 14 matrix
};

const CategoryRow& rowOf(int category)
{
    // Static because a reference to it is returned. An out-of-range category behaves like one
    // without any parameters, so callers need no check of their own.
    static const CategoryRow none = {false, nullptr, nullptr, 0};
    return category >= 0 && category < TavrinChInfo::CHCAT_NUM ? kCategories[category] : none;
}

const char* const kJump = ":/Common/Button/bt_jump_off";
const char* const kJumpHandled = ":/Common/Button/bt_jump_off_handled";

QString utf8(const JVariant& value)
{
    // The text is copied into the QString, so the result stays valid after the variant is gone;
    // callers pass temporaries such as getName(). A null text becomes an empty string.
    const char* text = value.toString();
    return QString::fromUtf8(text != nullptr ? text : "");
}

}  // namespace

// One row per plate type and one column per P_ constant; a column added to the enum needs a value
// at the same place in each row. The constructor replaces an out-of-range type by TypeSmall, which
// keeps the row index valid.
const int32_t Widget_ChNamePlate::profiles[TypeNum][P_NUM] = {
    {78, 53, 7, 42, 7, 4, 0, 0, 19, 4, 14, 11, 18},
    {88, 76, 0, 66, 6, 19, 40, 0, 39, 8, 20, 13, 22},
    {95, 88, 0, 78, 6, 30, 40, 20, 50, 8, 20, 13, 22},
    {88, 100, 0, 79, 6, 30, 40, 10, 50, 8, 20, 13, 22},
    {88, 100, 0, 79, 6, 30, 40, 10, 50, 8, 20, 13, 22},
};

const char* const Widget_ChNamePlate::pMonitorName = "MONITOR";
const char* const Widget_ChNamePlate::pMonitorColor = "Purple";
const char* const Widget_ChNamePlate::pMonitorIcon = "Blank";

// The order matters. The size must be set before m_CacheSize is taken from it, and the slider must
// exist before setChInfo, which binds and shows or hides it. An out-of-range type falls back to
// TypeSmall for both the base button and m_Type, so the two agree.
Widget_ChNamePlate::Widget_ChNamePlate(QWidget* parent, const TavrinChInfo& chInfo, Type type,
                                       unsigned int roundedCorner, BackgroundType background, bool withJump,
                                       const char* style, int scrollWaitTime)
    : UIWidgets::PAButton(parent, getButtonType(type < TypeNum ? type : TypeSmall), QString(), scrollWaitTime),
      m_ChInfo(chInfo),
      m_Type(type < TypeNum ? type : TypeSmall),
      m_PanWidget(nullptr),
      m_PanEnabled(false),
      m_RoundedCorner(roundedCorner),
      m_Background(background == BackgroundMain ? BackgroundMain : BackgroundPopup),
      m_WithJump(withJump),
      m_StyleName(style != nullptr ? style : ""),
      m_CacheStale(true),
      m_Selected(false),
      m_LastPaintedState(-1),
      m_LRBundleMode(false),
      m_Compositions(0)
{
    // The state is the plate's own; a view that wants it to follow a
    // parameter binds index 0 and switches this on again.
    setUseModel(false);
    (void)setSize();
    // The picture is kept at this size; it gets its pixels when first drawn,
    // as a page builds many plates it does not show.
    m_CacheSize = size();
    // If the allocation fails, the plate still works: paintEvent finds no pixmap and paints
    // straight onto the widget.
    m_Cache.reset(new (std::nothrow) QPixmap());
    if (m_Type == TypeWithPan) {
        (void)Widget_ChNamePlate::createPanWidget();
    }
    (void)setChInfo(chInfo);
    // The position in m_StateImages is the state number. A toggle plate gets "_off" as state 0 and
    // "_on" as state 1; other button types have the single state 0 with the "_on" image. With the
    // main background the toggle names end in "_main_off" and "_main_on".
    const QString s = styleName() + backgroundSuffix();
    if (buttonType() != Toggle) {
        m_StateImages.push_back(getImageName(s + QStringLiteral("_on")));
    } else {
        m_StateImages.push_back(getImageName(s + QStringLiteral("_off")));
        m_StateImages.push_back(getImageName(s + QStringLiteral("_on")));
    }
    for (size_t i = 0; i < m_StateImages.size(); ++i) {
        (void)addState(JVariant(int(i)), 0, nullptr, nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                       m_StateImages[i], m_StateImages[i]);
    }
}

Widget_ChNamePlate::~Widget_ChNamePlate() {}

UIWidgets::PAWidget* Widget_ChNamePlate::createForFactory(QWidget* parent, const TavrinChInfo& channel,
                                                          unsigned int type, unsigned int roundedCorners,
                                                          unsigned int backgroundType, bool flag,
                                                          const char* styleName, int scrollWaitTime)
{
    // Returns null when memory runs out. A type out of range becomes TypeSmall, and a background
    // number other than 1 gives the main background.
    return new (std::nothrow)
        Widget_ChNamePlate(parent, channel, type < TypeNum ? Type(type) : TypeSmall, roundedCorners,
                           backgroundType == 1 ? BackgroundPopup : BackgroundMain, flag, styleName, scrollWaitTime);
}

void Widget_ChNamePlate::registerFactoryCreator()
{
    TavrinWidgetFactory::setChNamePlateCreator(&Widget_ChNamePlate::createForFactory);
}

unsigned Widget_ChNamePlate::setButtonType(ButtonType)
{
    // Refuses any change: the button type is derived from the plate type in the constructor, and
    // the list of state images was built to match it.
    return kFail;
}

unsigned int Widget_ChNamePlate::setSize()
{
    resize(profile()[P_WIDTH], profile()[P_HEIGHT]);
    return 0;
}

QString Widget_ChNamePlate::backgroundSuffix() const
{
    return m_Background == BackgroundMain ? QStringLiteral("_main") : QStringLiteral("_popup");
}

// The parameters are bound before setPanWidget runs, because that reads the new channel's relation
// to choose between pan and balance. Resetting the last painted state to -1 keeps
// modelValueChanged from taking the previous channel's painted state for the new one's.
unsigned int Widget_ChNamePlate::setChInfo(const TavrinChInfo& chInfo)
{
    m_ChInfo = chInfo;
    (void)attachModel();
    (void)setPanWidget();
    m_LastPaintedState = -1;
    return refreshCache();
}

unsigned int Widget_ChNamePlate::attachModel()
{
    const CategoryRow& row = rowOf(m_ChInfo.getCategory());
    const QString p = QString::fromStdString(m_ChInfo.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
    // Parameters are bound only for a valid channel whose address starts at the root; otherwise
    // the names below are cleared, so nothing of the previous channel stays bound.
    const bool node = m_ChInfo.isValid() && p.startsWith(QLatin1Char('/'));
    const QString none = QString::fromLatin1("");
    if (m_Type != TypeWithPan || row.pan == nullptr || !node || m_PanWidget == nullptr) {
        (void)setPanEnabled(false);
        setParameterName(none, PRM_RELATION, true);
    } else {
        // This is index 0 of the slider, not of the plate, whose own index 0 is its state. The
        // address is the channel's followed by the row's path, for example p + "/ToStereo:0/Pan:0"
        // for an input.
        m_PanWidget->setParameterName(p + QLatin1String(row.pan), 0, true);
        if (row.relation == nullptr) {
            // Without a relation parameter the slider does not depend on pairing, so it is simply
            // shown.
            setParameterName(none, PRM_RELATION, true);
            (void)setPanEnabled(true);
        } else {
            setParameterName(p + QLatin1String(row.relation), PRM_RELATION, true);
            // The current relation is applied at once, so the slider's visibility is right without
            // waiting for a change notification.
            if (ModelFramework::IModelData* relation = modelData(PRM_RELATION)) {
                (void)visiblePanWidget(*relation);
            }
        }
    }
    // Channels without label parameters (the monitor among them) leave the
    // label indices unbound rather than bound to addresses that name
    // nothing; what is shown is the same.
    const bool label = node && row.label;
    setParameterName(label ? p + QStringLiteral("/Label:0/Category:0") : none, PRM_CATEGORY, true);
    setParameterName(label ? p + QStringLiteral("/Label:0/Name:0") : none, PRM_NAME, true);
    setParameterName(label ? p + QStringLiteral("/Label:0/Color:0") : none, PRM_COLOR, true);
    setParameterName(label ? p + QStringLiteral("/Label:0/Icon:0") : none, PRM_ICON, true);
    return 0;
}

// Builds the slider from a one-row table closed by an empty row, then looks it up by its name
// "PAN", so the two spellings must match. If none is found, m_PanWidget stays null and the other
// methods treat the plate as one without a slider.
unsigned int Widget_ChNamePlate::createPanWidget()
{
    const QString s = styleName();
    TavrinWidgetFactory::SliderData slider = {
        {Qt::Horizontal, {0u, 2, getImageName(s + QStringLiteral("_pan_fg"))},
         {0u, 2, getImageName(s + QStringLiteral("_pan_bg"))},
         20, 14, 0, true, 1.0f, 0, "white", nullptr, nullptr, 1, "#308000", "#308000", true, "", 132, true, 1},
        Widget_Slider::FOCUS_NAME_PLATE_PAN,
        false};
    const TavrinWidgetFactory::WidgetData rows[] = {
        {TavrinWidgetFactory::WIDGET_SLIDER, "PAN", 0, 0, 0, 95, 29, {nullptr, nullptr, nullptr}, false, false, false,
         nullptr, nullptr, &slider, nullptr},
        {}};
    TavrinWidgetFactory factory;
    (void)factory.create(this, rows);
    m_PanWidget = findChild<Widget_Slider*>(QStringLiteral("PAN"));
    if (m_PanWidget != nullptr) {
        // While the slider is shown it holds the focus in the plate's place, so the plate's own
        // focusInEvent and focusOutEvent do not cover it. This connection lets the jump mark
        // follow the slider's focus too.
        connect(m_PanWidget, &UIWidgets::PAWidget::delegateFocusEvent, this, &Widget_ChNamePlate::panFocusEvent);
    }
    return 0;
}

unsigned int Widget_ChNamePlate::setPanWidget()
{
    if (m_PanWidget == nullptr) {
        return 0;
    }
    const int rule = rowOf(m_ChInfo.getCategory()).balance;
    // Traced by category: 3 has rule 0 and is pan, 10 has rule 1 and is balance, and 9 has rule 2,
    // so a relation of 0 gives pan and a relation of 1 gives balance.
    const bool balance = rule == 1 || (rule == 2 && isStereoCh());
    (void)m_PanWidget->setBalanceMode(balance);
    if (balance) {
        m_PanWidget->update();
    }
    return 0;
}

unsigned int Widget_ChNamePlate::visiblePanWidget(const ModelFramework::IModelData& relation)
{
    // A relation of 0 hides the slider and any other value shows it. For AUX and matrix, the rows
    // with a relation, a slider shown this way is therefore in balance mode as well.
    return setPanEnabled(relation.value(false, nullptr, nullptr).toUInt32() != 0);
}

unsigned int Widget_ChNamePlate::setPanEnabled(bool enabled)
{
    if (m_PanWidget == nullptr) {
        return kFail;
    }
    // Kept apart from the widget's own visibility, because Qt reports a child as not visible while
    // its page is hidden. hasFocus and setFocus need to know which widget is meant to take the
    // focus even then.
    m_PanEnabled = enabled;
    m_PanWidget->setVisible(enabled);
    return 0;
}

bool Widget_ChNamePlate::isStereoCh() const
{
    ModelFramework::IModelData* relation = modelData(PRM_RELATION);
    // An unbound relation counts as not paired.
    return relation != nullptr && relation->value(false, nullptr, nullptr).toUInt32() != 0;
}

unsigned int Widget_ChNamePlate::refreshConditions()
{
    // Must be read before the slider is shown or hidden: hiding a focused widget makes Qt take the
    // focus from it, and the switch also changes which widget hasFocus asks.
    const bool focused = hasFocus();
    if (ModelFramework::IModelData* relation = modelData(PRM_RELATION)) {
        (void)visiblePanWidget(*relation);
    }
    (void)setPanWidget();
    if (focused) {
        // Lands on the slider if it is now enabled and on the plate itself if not, so the focus
        // stays within the plate when pairing changes.
        setFocus();
    }
    return 0;
}

bool Widget_ChNamePlate::hasFocus() const
{
    // Types without a slider answer with the jump mark instead of the Qt focus, and setFocus does
    // nothing for them. For the type with pan, the question goes to whichever widget currently
    // carries the focus.
    if (m_Type != TypeWithPan) {
        return m_WithJump;
    }
    if (m_PanWidget != nullptr && m_PanEnabled) {
        return m_PanWidget->hasFocus();
    }
    return QWidget::hasFocus();
}

void Widget_ChNamePlate::setFocus()
{
    if (m_Type != TypeWithPan) {
        return;
    }
    if (m_PanWidget != nullptr && m_PanEnabled) {
        m_PanWidget->setFocus();
    } else {
        QWidget::setFocus();
    }
}

unsigned int Widget_ChNamePlate::refreshCache()
{
    // Nothing is drawn here. Qt merges pending updates, so name, colour and icon changing one
    // after another before the next paint cost one composition. Whatever paintContents reads has
    // to end in this call when it changes, or the old picture is copied again.
    m_CacheStale = true;
    update();
    return 0;
}

unsigned int Widget_ChNamePlate::setRoundedCorner(unsigned int mask)
{
    m_RoundedCorner = mask;
    return refreshCache();
}

unsigned int Widget_ChNamePlate::setJumpMark(bool on)
{
    // The comparison saves a composition when focus events repeat a mark that is already set.
    if (on != m_WithJump) {
        m_WithJump = on;
        (void)refreshCache();
    }
    return 0;
}

unsigned int Widget_ChNamePlate::setSelected(bool selected)
{
    if (selected != m_Selected) {
        m_Selected = selected;
        // Asks for a repaint without marking the picture stale, as paintContents does not read
        // this flag.
        update();
    }
    return 0;
}

unsigned int Widget_ChNamePlate::setLRBundleMode(bool on)
{
    // Only stores the flag; categoryText reads it when the picture is next composed.
    m_LRBundleMode = on;
    return 0;
}

JVariant Widget_ChNamePlate::getName() const
{
    // The bound parameter comes first. Without one, the monitor shows its fixed name and other
    // categories an empty text; getIcon and getColor follow the same order.
    if (ModelFramework::IModelData* data = modelData(PRM_NAME)) {
        return data->value(false, nullptr, nullptr);
    }
    return JVariant(m_ChInfo.getCategory() == TavrinChInfo::CHCAT_MONITOR ? pMonitorName : "",
                    JVariant::kMaxStringBlock);
}

JVariant Widget_ChNamePlate::getIcon() const
{
    if (ModelFramework::IModelData* data = modelData(PRM_ICON)) {
        return data->value(false, nullptr, nullptr);
    }
    return JVariant(m_ChInfo.getCategory() == TavrinChInfo::CHCAT_MONITOR ? pMonitorIcon : "",
                    JVariant::kMaxStringBlock);
}

JVariant Widget_ChNamePlate::getColor() const
{
    if (ModelFramework::IModelData* data = modelData(PRM_COLOR)) {
        return data->value(false, nullptr, nullptr);
    }
    return JVariant(m_ChInfo.getCategory() == TavrinChInfo::CHCAT_MONITOR ? pMonitorColor : "",
                    JVariant::kMaxStringBlock);
}

QColor Widget_ChNamePlate::getTextColor() const
{
    const QColor dark(QStringLiteral("#1c1c1c"));
    const QColor light(QStringLiteral("#dfdfdf"));
    switch (m_Type) {
    case TypeSmall:
        // Handled is tested first: the darkened background needs light text even in a state above
        // 0, which otherwise takes dark text.
        if (isHandled()) {
            return light;
        }
        return currentState() > 0 ? dark : light;
    case TypeWithPan:
        return m_ChInfo.getCategory() == TavrinChInfo::CHCAT_MONITOR ? QColor(QStringLiteral("#808080")) : dark;
    case TypeExpansion:
    case TypeExpansionOmni:
        return isHandled() ? light : dark;
    default:
        return dark;
    }
}

QString Widget_ChNamePlate::categoryText() const
{
    if (m_ChInfo.getCategory() == TavrinChInfo::CHCAT_NONE) {
        return QString();
    }
    return QString::fromStdString(m_ChInfo.toString(m_LRBundleMode ? TavrinChInfo::STR_NAME_ID
                                                                    : TavrinChInfo::STR_NAME_ID_WITH_SIDE));
}

QString Widget_ChNamePlate::nameText(unsigned int* alignment) const
{
    const int32_t* r = profile();
    QString text;
    if (m_ChInfo.getCategory() != TavrinChInfo::CHCAT_NONE) {
        text = utf8(getName());
    } else if (m_Type == TypeSmall) {
        text = QStringLiteral("None");
    }
    // The margin is taken off both sides, the same width as the rectangle paintContents draws the
    // name in. A plate 95 wide with a margin of 6 leaves 95 - 12 = 83.
    const int room = width() - 2 * r[P_TEXT_X];
    // A name that fits comes back unchanged and is centred. A shortened one differs from the
    // original and is aligned left, so its beginning stays at the margin.
    const QString shown = UIWidgets::DrawHelper::elidedText(text, unsigned(r[P_NAME_FONT]), room, QStringLiteral(".."));
    if (alignment != nullptr) {
        *alignment = shown == text ? unsigned(Qt::AlignHCenter | Qt::AlignVCenter)
                                   : unsigned(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return shown;
}

QString Widget_ChNamePlate::colorBarImage() const
{
    QString colour = utf8(getColor());
    // An unbound or empty colour falls back to gray. The name is lowered to match the image names,
    // so the monitor's "Purple" gives the style name followed by "_color_purple".
    if (colour.isEmpty()) {
        colour = QStringLiteral("Gray");
    }
    return styleName() + QStringLiteral("_color_") + colour.toLower();
}

QPoint Widget_ChNamePlate::colorBarPosition() const
{
    const int32_t* r = profile();
    // On both expansion types the bar moves to y 90 in a state above 0; the other types keep the
    // profile's position in every state.
    const bool moved = (m_Type == TypeExpansion || m_Type == TypeExpansionOmni) && currentState() > 0;
    return QPoint(r[P_BAR_X], moved ? 90 : r[P_BAR_Y]);
}

QString Widget_ChNamePlate::frameImage() const
{
    const QString base = styleName() + backgroundSuffix();
    // Only the expansion types have a frame for each state: with the popup background, state 1
    // gives "_popup_on_frame_round" and state 0 "_popup_off_frame_round".
    if (m_Type == TypeExpansion || m_Type == TypeExpansionOmni) {
        return base + (currentState() > 0 ? QStringLiteral("_on_frame_round") : QStringLiteral("_off_frame_round"));
    }
    return base + QStringLiteral("_frame_round");
}

void Widget_ChNamePlate::paintEvent(QPaintEvent* event)
{
    if (event == nullptr) {
        return;
    }
    QPainter painter(this);
    // The kept picture fits only the size set at construction. After a resize, or without a
    // pixmap, the contents are painted directly each time.
    if (!m_Cache || m_CacheSize != size()) {
        paintContents(painter);
        return;
    }
    // True on the first paint, as the pixmap was created empty. The new one has undefined pixels,
    // so it must be marked stale and filled below.
    if (m_Cache->size() != m_CacheSize) {
        *m_Cache = QPixmap(m_CacheSize);
        m_CacheStale = true;
    }
    if (m_CacheStale) {
        m_Cache->fill(Qt::transparent);
        // Lives only inside this block, so painting on the pixmap has ended before it is drawn
        // onto the widget.
        QPainter cache(m_Cache.get());
        paintContents(cache);
        m_CacheStale = false;
        ++m_Compositions;
    }
    painter.drawPixmap(0, 0, *m_Cache);
}

void Widget_ChNamePlate::paintContents(QPainter& painter)
{
    const int32_t* r = profile();
    // The viewport is the whole target whether the painter works on the plate or on the pixmap, so
    // one routine serves both paths.
    const QRect area = painter.viewport();
    int state = currentState();
    if (state < 0) {
        state = 0;
    }
    // A state beyond the images gets a placeholder rectangle; a plate that is not a toggle has one
    // image, so state 1 already does.
    if (state < int(m_StateImages.size())) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLocal8Bit(m_StateImages[state]));
        if (m_Type == TypeExpansionOmni) {
            (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 13), styleName() + QStringLiteral("_omni"));
        }
    } else {
        (void)UIWidgets::DrawHelper::drawDummyRect(painter, area);
    }
    m_LastPaintedState = state;
    // Drawn after the background but before the bar, icon and texts, so only the background
    // darkens: black at 0.3 turns a value of 200 into 140. The opacity is set back because it
    // would apply to everything drawn later.
    if (isHandled()) {
        painter.setOpacity(0.3);
        painter.fillRect(area, Qt::black);
        painter.setOpacity(1.0);
    }
    const int category = m_ChInfo.getCategory();
    // A small plate without a channel shows no colour bar; the other types then show the gray one,
    // as their colour is empty.
    if (!(category == TavrinChInfo::CHCAT_NONE && m_Type == TypeSmall)) {
        (void)UIWidgets::DrawHelper::drawImage(painter, colorBarPosition(), colorBarImage());
    }
    if (m_Type != TypeSmall) {
        QColor colour;
        (void)TavrinGUIHelper::getChColor(colour, utf8(getColor()), TavrinGUIHelper::CH_COLOR_PALE);
        // The icon stands right of the category text: a long one ("STIN1L")
        // pushes it along, and where the plate has no room left for it the
        // small icon stands there instead.
        const QFontMetrics metrics(UIWidgets::StyleCollection::getInstance().getFont(unsigned(r[P_CATEGORY_FONT])));
        const int textEnd = area.left() + r[P_TEXT_X] + metrics.horizontalAdvance(categoryText()) + 2;
        // The icon keeps its profile position unless the category text reaches further, in which
        // case it starts 2 pixels after the text.
        const int x = std::max(area.left() + r[P_ICON_X], textEnd);
        QPixmap icon;
        if (TavrinGUIHelper::getColoredChIcon(icon, utf8(getIcon()), TavrinGUIHelper::CH_ICON_NORMAL, colour) == 0) {
            // QRect::right() is left + width - 1, hence the + 1. On a plate 95 wide, right() is
            // 94, so an icon 30 wide still fits at x 65 (65 + 30 = 95) but not at 66. If the small
            // icon does not fit either, none is drawn.
            if (x + icon.width() <= area.right() + 1) {
                painter.drawPixmap(x, r[P_ICON_Y], icon);
            } else if (TavrinGUIHelper::getColoredChIcon(icon, utf8(getIcon()), TavrinGUIHelper::CH_ICON_SMALL,
                                                         colour) == 0 &&
                       x + icon.width() <= area.right() + 1) {
                painter.drawPixmap(x, r[P_ICON_Y], icon);
            }
        }
    }
    const QColor text = getTextColor();
    const QRect categoryRect(area.left() + r[P_TEXT_X], area.top() + r[P_CATEGORY_TOP], area.width(),
                             r[P_CATEGORY_HEIGHT] + 4);
    (void)UIWidgets::DrawHelper::drawText(painter, categoryRect, categoryText(), unsigned(r[P_CATEGORY_FONT]), text,
                                          Qt::AlignLeft | Qt::AlignVCenter, -1, nullptr);
    unsigned int alignment = 0;
    const QString name = nameText(&alignment);
    const QRect nameRect(area.left() + r[P_TEXT_X], r[P_NAME_TOP], area.width() - 2 * r[P_TEXT_X],
                         r[P_NAME_HEIGHT] + 4);
    (void)UIWidgets::DrawHelper::drawText(painter, nameRect, name, unsigned(r[P_NAME_FONT]), text, alignment, -1,
                                          nullptr);
    if (m_Type == TypeWithPan && m_WithJump) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(68, 60),
                                               QLatin1String(isHandled() ? kJumpHandled : kJump));
    }
    // Comes after all the contents, so unlike the handled shade it dims texts and icon too. The
    // frame is drawn afterwards and keeps its full strength.
    if (!isEnabled()) {
        painter.setOpacity(0.3);
        painter.fillRect(area, Qt::black);
        painter.setOpacity(1.0);
    }
    drawFrame(painter, area);
}

void Widget_ChNamePlate::drawFrame(QPainter& painter, const QRect& area)
{
    // The mask says which corners get the frame image; 0 leaves the plate square.
    if (m_RoundedCorner == 0) {
        return;
    }
    QPixmap buffer;
    const QPixmap& frame = UIWidgets::StyleCollection::getInstance().getImage(buffer, frameImage());
    (void)UIWidgets::DrawHelper::drawCornerQuarters(painter, area, frame, m_RoundedCorner);
}

void Widget_ChNamePlate::showEvent(QShowEvent* event)
{
    // Applies the relation's current value again before the base class handles the show, so slider
    // and mode are up to date whenever the plate appears. Unlike refreshConditions, this leaves
    // the focus alone.
    if (ModelFramework::IModelData* relation = modelData(PRM_RELATION)) {
        (void)visiblePanWidget(*relation);
    }
    (void)setPanWidget();
    UIWidgets::PAButton::showEvent(event);
}

unsigned Widget_ChNamePlate::modelValueChanged(unsigned index, const ModelFramework::IModelData&)
{
    // A change that leaves the painted state as it is costs no repaint.
    if (index == PRM_STATE && m_LastPaintedState == currentState()) {
        return 0;
    }
    // A pairing change affects the slider as well as the picture, so visibility, mode and focus
    // are settled before the picture is marked stale.
    if (index == PRM_RELATION) {
        (void)refreshConditions();
    }
    return refreshCache();
}

// The picture contains the handled look, so press, release and cancel each mark it stale. Doing
// this before the base class runs is enough, because update() only schedules the paint.
void Widget_ChNamePlate::pressedEvent(unsigned bits)
{
    (void)refreshCache();
    UIWidgets::PAButton::pressedEvent(bits);
}

void Widget_ChNamePlate::releasedEvent(unsigned bits)
{
    (void)refreshCache();
    UIWidgets::PAButton::releasedEvent(bits);
}

void Widget_ChNamePlate::cancelledEvent()
{
    (void)refreshCache();
    UIWidgets::PAButton::cancelledEvent();
}

void Widget_ChNamePlate::focusInEvent(QFocusEvent* event)
{
    // Reached when the plate itself takes the focus, as it does while its slider is disabled.
    // Other types keep the mark they were given, which is also what hasFocus returns for them.
    if (m_Type == TypeWithPan) {
        (void)setJumpMark(true);
    }
    UIWidgets::PAButton::focusInEvent(event);
}

void Widget_ChNamePlate::focusOutEvent(QFocusEvent* event)
{
    if (m_Type == TypeWithPan) {
        (void)setJumpMark(false);
    }
    UIWidgets::PAButton::focusOutEvent(event);
}

void Widget_ChNamePlate::panFocusEvent(UIWidgets::PAWidget&, QFocusEvent& event, bool& returnConsumed)
{
    // Reports the event as not consumed: the plate only watches the slider's focus to move its
    // jump mark.
    returnConsumed = false;
    if (event.gotFocus()) {
        (void)setJumpMark(true);
    } else if (event.lostFocus()) {
        (void)setJumpMark(false);
    }
}

}  // namespace TAVRIN

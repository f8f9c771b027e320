/*
 * Draws the plate of a mute group into a picture kept between paints. A change of group, corners,
 * state, name, press or enabled state goes through refreshCache(), which marks the picture stale
 * and asks for a repaint; paintEvent() then redraws it once and copies it to the widget. Sizes and
 * fonts come from the profile row of the type, while the group id selects the category text and
 * the source of the name.
 */
#include "TavrinGUI/Main/Widget_MuteGroupButton.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>

#include <new>

#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/StyleCollection.h"

namespace TAVRIN {

namespace {

const char* const kDark = "#1c1c1c";
const char* const kLight = "#dfdfdf";

}  // namespace

// One row per type, in the column order of the Profile enum. The small plate is 78 by 53 with a
// margin of 7 and its name line at 19; the large one is 88 by 76 with a margin of 6 and its name
// line at 39.
const int32_t Widget_MuteGroupButton::profiles[TypeNum][P_NUM] = {
    {78, 53, 7, 4, 0, 0, 19, 4, 14, 11, 18},
    {88, 76, 6, 19, 40, 0, 39, 8, 20, 13, 22},
};

// Indexed by group id, so group 0 is "MUTE1" and group 6 "Mute Safe".
const char* const Widget_MuteGroupButton::kCategories[GROUP_NUM] = {"MUTE1", "MUTE2", "MUTE3", "MUTE4",
                                                                    "MUTE5", "MUTE6", "Mute Safe"};
// evaluateParameterAddress() puts the group id in place of "#SEL_GRP": group 2 reads
// "/Setup/MuteMaster:2/Name:0".
const char* const Widget_MuteGroupButton::kNameAddress = "/Setup/MuteMaster:#SEL_GRP/Name:0";

// A type out of range becomes the small one before it is stored, because m_Type indexes the
// profile table without a further check.
Widget_MuteGroupButton::Widget_MuteGroupButton(UIWidgets::PAWidget* parent, unsigned int groupId, Type type,
                                               unsigned int roundedCorner, BackgroundType background,
                                               const char* imagePrefix, int)
    : UIWidgets::PAButton(parent, getButtonType(type < TypeNum ? type : TypeSmall), QString(), 0),
      m_GroupId(groupId),
      m_Type(type < TypeNum ? type : TypeSmall),
      m_CacheDirty(true),
      m_RoundedCorner(roundedCorner),
      m_BackgroundType(background),
      m_Selected(false),
      m_ImagePrefix(QString::fromLocal8Bit(imagePrefix != nullptr ? imagePrefix : "")),
      m_LastState(-1)
{
    setObjectName(QStringLiteral("Widget_MuteGroupButton"));
    // The state is the button's own until a creator binds index 0 and
    // switches the model on.
    setUseModel(false);
    (void)setSize();
    // Must follow setSize(), since the picture takes the widget's size and is not made again
    // later. If the allocation yields null, paintEvent() draws straight to the widget.
    m_Cache.reset(new (std::nothrow) QPixmap(size()));
    const QString images = m_ImagePrefix + (m_BackgroundType != BackgroundMain ? QStringLiteral("_popup")
                                                                               : QStringLiteral("_main"));
    // The toggle has an image for each of the values 0 and 1; the push button has a single state,
    // which uses the "_on" image. A toggle with the popup background ends its names in
    // "_popup_off" and "_popup_on".
    if (buttonType() == Toggle) {
        (void)addState(JVariant(0), 0, nullptr, nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                       getImageName(images + QStringLiteral("_off")), nullptr);
        (void)addState(JVariant(1), 0, nullptr, nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                       getImageName(images + QStringLiteral("_on")), nullptr);
    } else {
        (void)addState(JVariant(0), 0, nullptr, nullptr, nullptr, UIWidgets::PaintStateInfo::Image,
                       getImageName(images + QStringLiteral("_on")), nullptr);
    }
    setParameterName(QString::fromLatin1(kNameAddress), PRM_NAME, true);
}

Widget_MuteGroupButton::~Widget_MuteGroupButton() {}

unsigned int Widget_MuteGroupButton::setSize()
{
    resize(profile()[P_WIDTH], profile()[P_HEIGHT]);
    return 0;
}

unsigned int Widget_MuteGroupButton::setGroupID(unsigned int id)
{
    // The id is stored before the address is refreshed, as the address is built from it.
    m_GroupId = id;
    (void)refreshAddress(false);
    return refreshCache();
}

unsigned int Widget_MuteGroupButton::setRoundedCorner(unsigned int bits)
{
    m_RoundedCorner = bits;
    return refreshCache();
}

unsigned int Widget_MuteGroupButton::setSelected(bool selected)
{
    if (selected != m_Selected) {
        m_Selected = selected;
        update();
    }
    return 0;
}

unsigned int Widget_MuteGroupButton::refreshCache()
{
    // Only paintEvent() clears the flag, so several changes before the next paint cost one redraw.
    m_CacheDirty = true;
    update();
    return 0;
}

unsigned int Widget_MuteGroupButton::refresh()
{
    update();
    return 0;
}

QString Widget_MuteGroupButton::getName() const
{
    // Groups 0 and 1 have fixed names, 2 to 5 take theirs from the model, and Mute Safe and ids
    // beyond it have none.
    switch (m_GroupId) {
    case 0:
        return QStringLiteral("INPUT");
    case 1:
        return QStringLiteral("FX");
    case 2:
    case 3:
    case 4:
    case 5: {
        if (modelData(PRM_NAME) == nullptr) {
            return QString();
        }
        // The value stays in a local so that it outlives the conversion of the text pointer
        // obtained from it.
        const JVariant name = modelValue(PRM_NAME);
        const char* text = name.toString();
        return QString::fromUtf8(text != nullptr ? text : "");
    }
    default:
        return QString();
    }
}

int Widget_MuteGroupButton::shownState() const
{
    const int state = currentState();
    // A negative state counts as 0, so the background and the text colour fall back to the first
    // state.
    return state < 0 ? 0 : state;
}

QColor Widget_MuteGroupButton::getTextColor() const
{
    if (m_Type != TypeSmall) {
        return QColor(QLatin1String(kDark));
    }
    // The veil that paintContents() lays under the text darkens a handled plate, so its text is
    // light even in the on state.
    if (isHandled()) {
        return QColor(QLatin1String(kLight));
    }
    return QColor(QLatin1String(shownState() != 0 ? kDark : kLight));
}

QString Widget_MuteGroupButton::nameText(unsigned int* alignment) const
{
    const QString text = getName();
    // The margin is taken off both sides: 78 - 2 * 7 leaves 64 for the small plate, 88 - 2 * 6
    // leaves 76 for the large one. drawName() uses the same width.
    const int available = width() - 2 * profile()[P_MARGIN];
    const QString shortened = UIWidgets::DrawHelper::elidedText(text, unsigned(profile()[P_NAME_FONT]), available,
                                                                QStringLiteral(".."));
    if (alignment != nullptr) {
        *alignment = shortened == text ? unsigned(Qt::AlignCenter) : unsigned(Qt::AlignLeft);
    }
    return shortened;
}

QString Widget_MuteGroupButton::frameImage() const
{
    return m_ImagePrefix + (m_BackgroundType != BackgroundMain ? QStringLiteral("_popup") : QStringLiteral("_main")) +
           QStringLiteral("_frame_round");
}

bool Widget_MuteGroupButton::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    // The base class goes first, so the group id is filled into the address it leaves behind.
    const bool result = UIWidgets::PAButton::evaluateParameterAddress(widget, address);
    address.replace(QStringLiteral("#SEL_GRP"), QString::number(m_GroupId));
    // Not handled: the ancestors still fill in "#SEL_CH" and the like.
    return result;
}

unsigned Widget_MuteGroupButton::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // The base class sees the change before the picture is marked stale. For the state and the
    // name the answer is 0 whatever the base returned; other indices pass its result on.
    const unsigned result = UIWidgets::PAButton::modelValueChanged(index, data);
    if (index == PRM_STATE || index == PRM_NAME) {
        (void)refreshCache();
        return 0;
    }
    return result;
}

void Widget_MuteGroupButton::pressedEvent(unsigned bits)
{
    (void)refreshCache();
    // The repaint requested above is only queued, so it normally runs after the base class has
    // handled the press and shows the new state.
    UIWidgets::PAButton::pressedEvent(bits);
}

void Widget_MuteGroupButton::releasedEvent(unsigned bits)
{
    (void)refreshCache();
    UIWidgets::PAButton::releasedEvent(bits);
}

void Widget_MuteGroupButton::cancelledEvent()
{
    (void)refreshCache();
    UIWidgets::PAButton::cancelledEvent();
}

void Widget_MuteGroupButton::changeEvent(QEvent* event)
{
    UIWidgets::PAButton::changeEvent(event);
    // A disabled plate is veiled: the picture must follow.
    if (event != nullptr && event->type() == QEvent::EnabledChange) {
        (void)refreshCache();
    }
}

void Widget_MuteGroupButton::paintEvent(QPaintEvent* event)
{
    if (event == nullptr) {
        return;
    }
    QPainter painter(this);
    if (!m_Cache) {
        paintContents(painter);
        return;
    }
    if (m_CacheDirty) {
        // Cleared to transparent first, or the old picture would show through wherever the new one
        // is not opaque.
        m_Cache->fill(QColor(0, 0, 0, 0));
        // This painter ends with the block, so it has let go of the picture before the picture is
        // drawn below.
        QPainter cache(m_Cache.get());
        paintContents(cache);
        m_CacheDirty = false;
    }
    painter.drawPixmap(0, 0, *m_Cache);
}

void Widget_MuteGroupButton::paintContents(QPainter& painter) const
{
    const QRect area = painter.viewport();
    drawBackgroud(painter);
    // The order of layers matters: this veil lies under the texts and dims only the background,
    // the one for a disabled plate covers the texts too, and the frame comes last, untouched by
    // either. Each veil sets the opacity back to 1.0 because the later steps share the painter.
    if (isHandled()) {
        painter.setOpacity(0.5);
        painter.fillRect(area, Qt::black);
        painter.setOpacity(1.0);
    }
    (void)drawCategory(painter);
    drawName(painter);
    if (!isEnabled()) {
        painter.setOpacity(0.3);
        painter.fillRect(area, Qt::black);
        painter.setOpacity(1.0);
    }
    drawFrame(painter);
}

void Widget_MuteGroupButton::drawBackgroud(QPainter& painter) const
{
    const int state = shownState();
    // A state without an entry gets a dummy rectangle instead of an image.
    const UIWidgets::PaintStateInfo* info = stateInfo(state);
    if (info != nullptr) {
        (void)UIWidgets::DrawHelper::drawImage(painter, painter.viewport().topLeft(),
                                               QString::fromLocal8Bit(info->background));
    } else {
        (void)UIWidgets::DrawHelper::drawDummyRect(painter, painter.viewport());
    }
    m_LastState = state;
}

unsigned int Widget_MuteGroupButton::drawCategory(QPainter& painter) const
{
    // Guards the table access: id 7 and above has no category text. The caller ignores the error,
    // so the name and frame are still drawn.
    if (m_GroupId >= GROUP_NUM) {
        return 0x80000000u;
    }
    const int32_t* p = profile();
    const QRect area = painter.viewport();
    const QRect rect(area.left() + p[P_MARGIN], area.top() + p[P_CATEGORY_TOP], area.width(), p[P_CATEGORY_HEIGHT] + 4);
    (void)UIWidgets::DrawHelper::drawText(painter, rect, QString::fromLatin1(kCategories[m_GroupId]),
                                          unsigned(p[P_CATEGORY_FONT]), getTextColor(), Qt::AlignLeft, -1, nullptr);
    return 0;
}

void Widget_MuteGroupButton::drawName(QPainter& painter) const
{
    const int32_t* p = profile();
    const QRect area = painter.viewport();
    // On the small plate this is 64 wide and 22 high, starting at 7, 19.
    const QRect rect(area.left() + p[P_MARGIN], p[P_NAME_TOP], area.width() - 2 * p[P_MARGIN], p[P_NAME_HEIGHT] + 4);
    unsigned int alignment = Qt::AlignCenter;
    const QString text = nameText(&alignment);
    (void)UIWidgets::DrawHelper::drawText(painter, rect, text, unsigned(p[P_NAME_FONT]), getTextColor(), alignment, -1,
                                          nullptr);
}

void Widget_MuteGroupButton::drawFrame(QPainter& painter) const
{
    // With no corner bits set, the frame image is not even looked up.
    if (m_RoundedCorner == 0) {
        return;
    }
    // The image reference below may refer to this buffer, so it has to live until the frame is
    // drawn.
    QPixmap buffer;
    const QPixmap& frame = UIWidgets::StyleCollection::getInstance().getImage(buffer, frameImage());
    (void)UIWidgets::DrawHelper::drawCornerQuarters(painter, painter.viewport(), frame, m_RoundedCorner);
}

}  // namespace TAVRIN

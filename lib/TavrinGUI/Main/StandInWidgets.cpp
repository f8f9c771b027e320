#include "TavrinGUI/Main/StandInWidgets.h"

#include <new>

#include <QCoreApplication>
#include <QPainter>
#include <QWheelEvent>

#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PASlider2.h"

namespace TAVRIN {

namespace {

const char* const kPlateColour = "#2a2d31";
const char* const kEdgeColour = "#5a5e66";
const unsigned int kCentred = 0x84;

void drawPlate(QPainter& painter, const QRect& rect, const QString& text, bool on)
{
    painter.fillRect(rect, QColor(on ? "#3a4a5c" : kPlateColour));
    painter.setPen(QColor(kEdgeColour));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    (void)UIWidgets::DrawHelper::drawText(painter, rect, text, 11, QColor("#dadada"), kCentred, -1, nullptr);
}

// Two-state faces shared by the plate and button stand-ins.
void addOnOffStates(UIWidgets::PAButton& button, unsigned int font)
{
    (void)button.addState(JVariant(0u), font, "#dadada", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
                          ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled");
    (void)button.addState(JVariant(1u), font, "#181818", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
                          ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled");
}

QString plateTitle(const TavrinChInfo& channel)
{
    return channel.isValid() ? QString::fromStdString(channel.toString(TavrinChInfo::STR_NAME_ID)).simplified()
                             : QString();
}

// The thumbnail kinds by module value + 1, as the channel view numbers them.
const StandIn_ModuleThumb::Kind kThumbKinds[] = {
    {"InputPatch", 0, 97, 80, nullptr, -1},
    {"Input", 0, 97, 108, "View_SelChInput", -1},
    {"Member", 1, 97, 62, "View_SelChMember", -1},
    {"SendFrom", 2, 97, 62, "View_SelChSendFrom", -1},
    {"EQ", 3, 97, 62, "View_SelChEQ", -1},
    {"GEQ", 4, 97, 62, "View_SelChGEQ", -1},
    {"Module", 5, 97, 62, nullptr, -1},
    {"Gate", 6, 97, 62, "View_SelChGate", -1},
    {"Comp", 7, 97, 62, "View_SelChComp", -1},
    {"FX", 8, 97, 62, "View_SelChFx", 3},
    {"FX1", 9, 97, 62, "View_SelChFx", 0},
    {"FX2", 10, 97, 62, "View_SelChFx", 1},
    {"InsFX", 11, 97, 62, "View_SelChFx", 2},
    {"AUX", 12, 97, 126, "View_SelChToAUX", -1},
    {"Module", 13, 97, 62, nullptr, -1},
    {"Module", 14, 97, 62, nullptr, -1},
    {"Output", 15, 97, 62, "View_SelChOutput", -1},
    {"Assign", 16, 97, 53, "View_SelChAssign", -1},
    {"Module", 17, 97, 62, nullptr, -1},
    {"Delay", 18, 97, 62, "View_SelChDelay", -1},
    {"AutoMixer", 19, 97, 84, "View_ServiceAutoMixer", -1},
};
const unsigned int kThumbKindNum = sizeof(kThumbKinds) / sizeof(kThumbKinds[0]);
const StandIn_ModuleThumb::Kind kPlainKind = {"Module", 0, 97, 62, nullptr, -1};
const StandIn_ModuleThumb::Kind kNamePlateKind = {"ChNamePlate", 17, 97, 45, "View_ChView", -1};
const StandIn_ModuleThumb::Kind kMemberListKind = {"MemberList", 22, 97, 539, nullptr, -1};
// Empty spacers 23, 24 and 25 of the overview bar.
const int kSpacerHeights[] = {62, 186, 124};

// Module numbers of the channel bars by category (3 to 14); -1 ends a row.
const int kNavigationModules[15][10] = {
    {-1}, {-1}, {-1},
    {0, 3, 6, 7, 9, 10, 12, 16, 19, -1},
    {0, 3, 9, 10, 12, 16, -1},
    {0, 3, 18, 9, 10, 12, 16, -1},
    {2, 8, 3, 12, 16, -1},
    {1, 22, -1},
    {1, 3, 7, 11, 9, 10, 12, 16, -1},
    {2, 3, 4, 7, 15, -1},
    {2, 3, 7, 11, 15, -1},
    {-1},
    {2, 3, 7, 15, -1},
    {3, 4, 7, 15, -1},
    {2, 3, 18, 15, -1},
};
const int kOverviewModules[15][10] = {
    {-1}, {-1}, {-1},
    {9, 10, 12, 16, -1},
    {9, 10, 12, 16, -1},
    {9, 10, 12, 16, -1},
    {2, 8, 12, 16, -1},
    {1, 22, -1},
    {1, 3, 7, 11, 9, 10, 12, 16, -1},
    {2, 24, 15, -1},
    {2, 25, 11, 15, -1},
    {-1},
    {2, 25, 15, -1},
    {24, 15, -1},
    {2, 25, 15, -1},
};

}  // namespace

const StandIn_ModuleThumb::Kind& standInThumbKind(unsigned int chViewType)
{
    return chViewType < kThumbKindNum ? kThumbKinds[chViewType] : kPlainKind;
}

// ---------------------------------------------------------------- name plate

StandIn_ChNamePlate::StandIn_ChNamePlate(QWidget* parent, const TavrinChInfo& channel, unsigned int type,
                                         unsigned int roundedCorners)
    : UIWidgets::PAButton(parent, type == 0 ? Toggle : Push, QString(), 0),
      m_channel(channel),
      m_corners(roundedCorners),
      m_bundle(false)
{
    setObjectName(QStringLiteral("StandIn_ChNamePlate"));
    resize(type == 1 ? QSize(88, 78) : QSize(78, 53));
    setUseModel(false);
    setTitleAlign(kCentred);
    addOnOffStates(*this, 11);
    setTitle(plateTitle(channel));
}

void StandIn_ChNamePlate::install()
{
    if (TavrinWidgetFactory::chNamePlateCreator() == nullptr) {
        TavrinWidgetFactory::setChNamePlateCreator(&StandIn_ChNamePlate::create);
    }
}

UIWidgets::PAWidget* StandIn_ChNamePlate::create(QWidget* parent, const TavrinChInfo& channel, unsigned int type,
                                                 unsigned int roundedCorners, unsigned int, bool, const char*, int)
{
    return new (std::nothrow) StandIn_ChNamePlate(parent, channel, type, roundedCorners);
}

unsigned int StandIn_ChNamePlate::setChInfo(const TavrinChInfo& channel)
{
    m_channel = channel;
    setTitle(plateTitle(channel));
    update();
    return 0;
}

unsigned int StandIn_ChNamePlate::setRoundedCorner(unsigned int corners)
{
    m_corners = corners;
    update();
    return 0;
}

unsigned int StandIn_ChNamePlate::setLRBundleMode(bool on)
{
    m_bundle = on;
    update();
    return 0;
}

unsigned int StandIn_ChNamePlate::refreshCache()
{
    update();
    return 0;
}

void StandIn_ChNamePlate::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
    }
    UIWidgets::PAButton::paintEvent(event);
}

// ---------------------------------------------------------------- ON button

StandIn_FaderOnButton::StandIn_FaderOnButton(UIWidgets::PAWidget* parent, const TavrinChInfo& channel,
                                             const QVector<UIWidgets::PaintStateInfo>& states, int behavior,
                                             int scrollWaitTime)
    : UIWidgets::PAButton(parent, Toggle, QStringLiteral("ON"), scrollWaitTime),
      m_channel(-1, -1, false),
      m_behavior(behavior)
{
    setObjectName(QStringLiteral("StandIn_FaderOnButton"));
    setTitleAlign(kCentred);
    setUseModel(true);
    for (int i = 0; i < states.size(); ++i) {
        const UIWidgets::PaintStateInfo& s = states[i];
        m_colours.append(s.textColor.name().toLatin1());
        (void)addState(JVariant(static_cast<unsigned int>(i)), s.fontId, m_colours.last().constData(), s.image,
                       s.imageHandled, s.imageType, s.background, s.backgroundHandled);
    }
    (void)setChInfo(channel);
}

unsigned int StandIn_FaderOnButton::setChInfo(const TavrinChInfo& channel)
{
    m_channel = channel;
    if (channel.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        setParameterName(QStringLiteral("/Setup/Monitor:0/Out:0/On:0"), 0, true);
    } else if (channel.isValid() && channel.getCategory() >= TavrinChInfo::CHCAT_INPUT) {
        setParameterName(QString::fromStdString(channel.toString(0)) + QStringLiteral("/Fader:0/On:0"), 0, true);
    } else {
        setParameterName(QString(""), 0, true);
    }
    return 0;
}

// ---------------------------------------------------------------- mute group

StandIn_MuteGroupButton::StandIn_MuteGroupButton(UIWidgets::PAWidget* parent, unsigned int groupId, int type,
                                                 unsigned int roundedCorners, bool, const char*, int)
    : UIWidgets::PAButton(parent, type == 0 ? Toggle : Push, QString(), 0), m_groupId(groupId), m_corners(roundedCorners)
{
    setObjectName(QStringLiteral("StandIn_MuteGroupButton"));
    resize(type == 0 ? QSize(78, 53) : QSize(88, 76));
    setUseModel(false);
    setTitleAlign(kCentred);
    addOnOffStates(*this, 11);
    setTitle(groupId == 0 ? QStringLiteral("INPUT") : groupId == 1 ? QStringLiteral("FX") : QString());
    if (groupId >= 2) {
        setParameterName(QStringLiteral("/Setup/MuteMaster:#SEL_GRP/Name:0"), 1, false);
    }
}

bool StandIn_MuteGroupButton::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    address.replace(QLatin1String("#SEL_GRP"), QString::number(m_groupId));
    return false;
}

unsigned int StandIn_MuteGroupButton::refreshCache()
{
    if (m_groupId >= 2) {
        const QString name = QString::fromUtf8(modelValue(1).toString() != nullptr ? modelValue(1).toString() : "");
        setTitle(name.isEmpty() ? QStringLiteral("MUTE%1").arg(m_groupId - 1) : name);
    }
    update();
    return 0;
}

unsigned StandIn_MuteGroupButton::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    if (slot == 1) {
        (void)refreshCache();
    }
    return UIWidgets::PAButton::modelValueChanged(slot, data);
}

// ---------------------------------------------------------------- thumbnail

StandIn_ModuleThumb::StandIn_ModuleThumb(QWidget* parent, const Kind& kind, const QString& title)
    : UIWidgets::PAButton(parent, Push, QString(), 0),
      m_kind(kind),
      m_title(title.isEmpty() ? QString::fromLatin1(kind.name) : title),
      m_view(kind.view != nullptr ? QString::fromLatin1(kind.view) : QString()),
      m_channel(-1, -1, false),
      m_type(THUMBNAIL_SUB),
      m_corners(0),
      m_selected(false)
{
    setObjectName(QString::fromLatin1(kind.name));
    resize(kind.width, kind.height);
    setUseModel(false);
    if (kind.fxKind >= 0) {
        m_options.insert(QStringLiteral("_FxKind"), static_cast<unsigned int>(kind.fxKind));
    }
}

unsigned int StandIn_ModuleThumb::setChInfo(const TavrinChInfo& channel)
{
    m_channel = channel;
    update();
    return 0;
}

unsigned int StandIn_ModuleThumb::refreshCache()
{
    update();
    return 0;
}

unsigned int StandIn_ModuleThumb::openView()
{
    if (m_view.isEmpty()) {
        return 0x80000000u;
    }
    QCoreApplication* application = QCoreApplication::instance();
    TavrinGUISystem* hub = application != nullptr ? application->findChild<TavrinGUISystem*>(
                                                        QStringLiteral("GUISystem"), Qt::FindDirectChildrenOnly)
                                                  : nullptr;
    if (hub == nullptr) {
        return 0x80000000u;
    }
    QMap<QString, QVariant> options = m_options;
    if (UIWidgets::ViewHolder* overview = hub->viewHolder(QStringLiteral("View_Overview"))) {
        options.insert(QStringLiteral("_ScrollVertical"),
                       overview->viewInfo().getViewMemory(QStringLiteral("_ChBarScroll")));
    }
    return hub->sendOpenViewEvent(m_view, options, true);
}

unsigned int StandIn_ModuleThumb::setSelected(bool selected)
{
    if (selected != m_selected) {
        m_selected = selected;
        update();
    }
    return 0;
}

unsigned int StandIn_ModuleThumb::setThumbnailType(THUMBNAIL_TYPE type)
{
    m_type = type;
    update();
    return 0;
}

unsigned int StandIn_ModuleThumb::setRoundedCorner(unsigned int corners)
{
    m_corners = corners;
    update();
    return 0;
}

void StandIn_ModuleThumb::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kPlateColour));
    emit paintBackground(*this, painter);
    drawPlate(painter, rect().adjusted(4, 4, -4, -4), m_title, isPressed());
    if (m_type == THUMBNAIL_MAIN) {
        if (hasFocus()) {
            emit paintFocusFrameEvent(*this, painter);
        } else if (m_selected) {
            emit paintSelectFrameEvent(*this, painter);
        }
    } else if (m_selected) {
        painter.setPen(QColor("#f0a020"));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---------------------------------------------------------------- channel bar

StandIn_ChBar::StandIn_ChBar(QWidget* parent, const TavrinChInfo& channel, int type)
    : UIWidgets::PAWidget(parent),
      m_channel(channel),
      m_type(type),
      m_offset(0),
      m_actualHeight(0),
      m_scrollDisabled(false),
      m_selected(false)
{
    setObjectName(QStringLiteral("StandIn_ChBar"));
    setOpaquePaint(false);
    resize(97, parent != nullptr ? parent->height() : 423);
    const int category = channel.getCategory();
    const int(*table)[10] = type == 3 ? kOverviewModules : kNavigationModules;
    StandIn_ModuleThumb* plate = new (std::nothrow) StandIn_ModuleThumb(this, kNamePlateKind, plateTitle(channel));
    if (plate != nullptr) {
        m_thumbs.append(plate);
    }
    for (int i = 0; category >= 0 && category < 15 && table[category][i] >= 0; ++i) {
        const int module = table[category][i];
        if (module == 19 && !channel.hasAutoMixer()) {
            continue;
        }
        StandIn_ModuleThumb::Kind kind = module == 22 ? kMemberListKind : standInThumbKind(static_cast<unsigned>(module) + 1);
        if (module >= 23 && module <= 25) {
            kind = {"Spacer", static_cast<unsigned int>(module), 97, kSpacerHeights[module - 23], nullptr, -1};
        }
        StandIn_ModuleThumb* thumb = new (std::nothrow) StandIn_ModuleThumb(this, kind, QString());
        if (thumb != nullptr) {
            m_thumbs.append(thumb);
        }
    }
    for (StandIn_ModuleThumb* thumb : m_thumbs) {
        (void)thumb->setChInfo(channel);
        if (thumb->moduleType() < 23) {
            connect(thumb, &UIWidgets::PAButton::pressed, this, &StandIn_ChBar::pressedThumbnail);
        }
    }
    layoutThumbnails();
}

void StandIn_ChBar::layoutThumbnails()
{
    int y = 0;
    for (StandIn_ModuleThumb* thumb : m_thumbs) {
        thumb->move(0, y - m_offset);
        y += thumb->height() + 1;
    }
    m_actualHeight = y > 0 ? y - 1 : 0;
}

unsigned int StandIn_ChBar::setScrollDisabled(bool disabled)
{
    m_scrollDisabled = disabled;
    return 0;
}

unsigned int StandIn_ChBar::setOffsetValue(int offset, bool)
{
    const int most = qMax(0, m_actualHeight - height());
    m_offset = qBound(0, offset, most);
    layoutThumbnails();
    return 0;
}

unsigned int StandIn_ChBar::refreshThumbnailCache()
{
    for (StandIn_ModuleThumb* thumb : m_thumbs) {
        (void)thumb->refreshCache();
    }
    return 0;
}

unsigned int StandIn_ChBar::updateThumbsStatusWithoutFader()
{
    const JVariant module = modelValue(QStringLiteral("/ConsoleStatus/GUI:0/Module:0"));
    for (StandIn_ModuleThumb* thumb : m_thumbs) {
        (void)thumb->setSelected(m_selected && module.isValid() && thumb->moduleType() == module.toUInt32());
    }
    return 0;
}

unsigned int StandIn_ChBar::updateFocusForSelChView()
{
    return m_type == 3 ? 0 : 0x80000000u;
}

unsigned int StandIn_ChBar::setSelected(bool selected)
{
    m_selected = selected;
    return updateThumbsStatusWithoutFader();
}

unsigned int StandIn_ChBar::clearThumbnailFrame()
{
    for (StandIn_ModuleThumb* thumb : m_thumbs) {
        (void)thumb->setSelected(false);
    }
    return 0;
}

void StandIn_ChBar::pressedThumbnail(UIWidgets::PAButton* button)
{
    if (StandIn_ModuleThumb* thumb = qobject_cast<StandIn_ModuleThumb*>(button)) {
        (void)thumb->openView();
    }
}

void StandIn_ChBar::wheelEvent(QWheelEvent* event)
{
    if (m_scrollDisabled) {
        event->ignore();
        return;
    }
    const int before = m_offset;
    (void)setOffsetValue(m_offset - event->angleDelta().y() / 2, false);
    if (m_offset != before) {
        emit offsetChanged();
    }
    event->accept();
}

void StandIn_ChBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

}  // namespace TAVRIN

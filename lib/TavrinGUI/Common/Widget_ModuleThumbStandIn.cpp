#include "TavrinGUI/Common/Widget_ModuleThumbStandIn.h"

#include <QPaintEvent>
#include <QPainter>

#include <new>

#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Common/Widget_FaderOnButton.h"
#include "TavrinGUI/TavrinGUIBridgeThread.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {

const unsigned int kFail = 0x80000000u;
const int kWidth = 97;

}  // namespace

const Widget_ModuleThumbStandIn::Row Widget_ModuleThumbStandIn::kRows[] = {
    {0, "Input", 108, "View_SelChInput", "#SEL_CH/Input:0/Gain:0", "INPUT"},
    {1, "Member", 79, "View_SelChMember", nullptr, "MEMBER"},
    {2, "SendFrom", 62, "View_SelChSendFrom", nullptr, "SEND FROM"},
    {3, "EQ", 62, "View_SelChEQ", "#SEL_CH/PEQ:0/On:0", "EQ"},
    {4, "GEQ", 62, "View_SelChGEQ", "#SEL_CH/GEQ:0/On:0", "GEQ"},
    {6, "Gate", 62, "View_SelChGate", "#SEL_CH/Gate:0/On:0", "GATE"},
    {7, "Comp", 62, "View_SelChComp", "#SEL_CH/Comp:0/On:0", "COMP"},
    {8, "FX", 62, "View_SelChFx", nullptr, "FX"},
    {9, "FX", 62, "View_SelChFx", "#SEL_CH/ToFX:0/On:0", "FX1"},
    {10, "FX", 62, "View_SelChFx", "#SEL_CH/ToFX:1/On:0", "FX2"},
    {11, "FX", 62, "View_SelChFx", nullptr, "InsFX"},
    {12, "AUX", 126, "View_SelChToAUX", "#SEL_CH/ToMix:0/On:0", "AUX"},
    {13, "Leveler", 45, "View_SelChLeveler", nullptr, "LEVELER"},
    {14, "Ducker", 45, "View_SelChDucker", nullptr, "DUCKER"},
    {15, "Output", 62, "View_SelChOutput", "#SEL_CH/Output:0/Gain:0", "OUTPUT"},
    {16, "Assign", 73, "View_SelChAssign", "#SEL_CH/ToStereo:0/Assign:0", "ASSIGN"},
    {18, "Delay", 62, "View_SelChDelay", "#SEL_CH/Delay:0/On:0", "DELAY"},
    {19, "AutoMixer", 84, "View_ServiceAutoMixer", "#SEL_CH/AutoMixer:0/On:0", "AUTOMIXER"},
    {22, "MemberList", 539, nullptr, nullptr, "MEMBERS"},
    {23, "Spacer", 62, nullptr, nullptr, nullptr},
    {24, "Spacer", 186, nullptr, nullptr, nullptr},
    {25, "Spacer", 124, nullptr, nullptr, nullptr},
    {0xFFFFFFFFu, nullptr, 0, nullptr, nullptr, nullptr},
};

Widget_ModuleThumbStandIn::Widget_ModuleThumbStandIn(QWidget* parent, unsigned int additionalTag)
    : UIWidgets::PAButton(parent, Push, QString(), 0),
      m_Selected(false),
      m_RoundedCorner(0),
      m_EnableBlink(true),
      m_AdditionalTag(additionalTag)
{
    setUseModel(false);
}

Widget_ModuleThumbStandIn* Widget_ModuleThumbStandIn::create(QWidget* parent, unsigned int moduleType)
{
    if (moduleType == THUMB_FADER) {
        return new (std::nothrow) Widget_ModuleThumbFaderStandIn(parent);
    }
    const Row* row = kRows;
    while (row->objectName != nullptr && row->moduleType != moduleType) {
        ++row;
    }
    Widget_ModuleThumbStandIn* thumb = new (std::nothrow) Widget_ModuleThumbStandIn(parent, 0);
    if (thumb == nullptr) {
        return nullptr;
    }
    // Types without a thumbnail of their own are plain and take no room.
    thumb->setObjectName(QString::fromLatin1(row->objectName != nullptr ? row->objectName : "Thumbnail"));
    thumb->resize(kWidth, row->height);
    thumb->setCaption(QString::fromLatin1(row->title != nullptr ? row->title : ""));
    if (row->openView != nullptr) {
        (void)thumb->setOpenViewName(QString::fromLatin1(row->openView));
    }
    if (row->parameter != nullptr) {
        thumb->setParameterName(QString::fromLatin1(row->parameter), 0, true);
    }
    return thumb;
}

unsigned int Widget_ModuleThumbStandIn::setChInfo(const TavrinChInfo& chInfo)
{
    m_ChInfo = chInfo;
    return 0;
}

unsigned int Widget_ModuleThumbStandIn::refreshCache()
{
    update();
    return 0;
}

void Widget_ModuleThumbStandIn::setFocus()
{
    QWidget::setFocus();
}

bool Widget_ModuleThumbStandIn::hasFocus() const
{
    return QWidget::hasFocus();
}

unsigned int Widget_ModuleThumbStandIn::clearFocusWithChildren()
{
    clearFocus();
    for (QWidget* child : findChildren<QWidget*>()) {
        child->clearFocus();
    }
    return 0;
}

unsigned int Widget_ModuleThumbStandIn::openView()
{
    if (m_OpenViewName.isEmpty()) {
        return kFail;
    }
    UIWidgets::GUISystem* system = TavrinGUIBridgeThread::findGUISystem();
    if (system == nullptr) {
        return kFail;
    }
    QMap<QString, QVariant> options;
    if (UIWidgets::ViewHolder* overview = system->viewHolder(QStringLiteral("View_Overview"))) {
        options.insert(QStringLiteral("_ScrollVertical"),
                       overview->viewInfo().getViewMemory(QStringLiteral("_ChBarScroll")));
    }
    return system->sendOpenViewEvent(m_OpenViewName, options, true);
}

unsigned int Widget_ModuleThumbStandIn::setSelected(bool selected)
{
    if (selected != m_Selected) {
        m_Selected = selected;
        update();
    }
    return 0;
}

unsigned int Widget_ModuleThumbStandIn::setRoundedCorner(unsigned int corners)
{
    m_RoundedCorner = corners;
    update();
    return 0;
}

unsigned int Widget_ModuleThumbStandIn::setEnableBlink(bool on)
{
    m_EnableBlink = on;
    return 0;
}

unsigned int Widget_ModuleThumbStandIn::setOpenViewName(const QString& name)
{
    m_OpenViewName = name;
    return 0;
}

void Widget_ModuleThumbStandIn::paintEvent(QPaintEvent* event)
{
    if (event == nullptr) {
        return;
    }
    QPainter painter(this);
    emit paintBackground(*this, painter);
    paintBody(painter);
    if (m_Selected || hasFocus()) {
        painter.setPen(QPen(QColor(hasFocus() ? QStringLiteral("#3fb0ff") : QStringLiteral("#f0a020")), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(2, 1, width() - 4, height() - 3));
    }
}

void Widget_ModuleThumbStandIn::paintBody(QPainter& painter)
{
    if (m_Caption.isEmpty()) {
        return;
    }
    const bool on = modelData(0) != nullptr && modelValueUInt(0) != 0;
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(0, 0, width(), qMin(height(), 62)), m_Caption, 3,
                                          QColor(on ? QStringLiteral("#f0a020") : QStringLiteral("#bebebe")),
                                          Qt::AlignCenter, -1, nullptr);
}

// ---- the name-plate head ----

Widget_ModuleThumbChNamePlateStandIn::Widget_ModuleThumbChNamePlateStandIn(QWidget* parent)
    : Widget_ModuleThumbStandIn(parent, 0), m_NamePlate(nullptr)
{
    setObjectName(QStringLiteral("ChNamePlate"));
    resize(kWidth, 45);
    m_NamePlate = new (std::nothrow)
        Widget_ChNamePlate(this, TavrinChInfo(0, 0, false), Widget_ChNamePlate::TypeWithPan, 0,
                           Widget_ChNamePlate::BackgroundMain, false, ":/Common/ChNamePlate/cnp_withpan", 300);
    if (m_NamePlate != nullptr) {
        m_NamePlate->setObjectName(QStringLiteral("ChNamePlate"));
        m_NamePlate->setGeometry(0, 0, 95, 88);
        m_NamePlate->setOpaquePaint(true);
        // Presses reach the thumbnail, which owns the bar's press handling.
        m_NamePlate->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    (void)setOpenViewName(QStringLiteral("View_ChView"));
}

unsigned int Widget_ModuleThumbChNamePlateStandIn::setChInfo(const TavrinChInfo& chInfo)
{
    (void)Widget_ModuleThumbStandIn::setChInfo(chInfo);
    if (m_NamePlate == nullptr) {
        return kFail;
    }
    (void)m_NamePlate->setChInfo(chInfo);
    QString address;
    if (chInfo.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        address = QStringLiteral("/Setup/Monitor:0/Out:0/On:0");
        (void)m_NamePlate->setLRBundleMode(true);
        setClickable(false);
    } else {
        const QString node = QString::fromStdString(chInfo.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
        address = node.startsWith(QLatin1Char('/')) ? node + QStringLiteral("/Fader:0/On:0") : QStringLiteral("");
        setClickable(true);
    }
    m_NamePlate->setParameterName(address, 0, true);
    m_NamePlate->setUseModel(true);
    return 0;
}

unsigned int Widget_ModuleThumbChNamePlateStandIn::refreshCache()
{
    (void)Widget_ModuleThumbStandIn::refreshCache();
    return m_NamePlate != nullptr ? m_NamePlate->refreshCache() : kFail;
}

unsigned int Widget_ModuleThumbChNamePlateStandIn::refreshConditions()
{
    (void)Widget_ModuleThumbStandIn::refreshConditions();
    return m_NamePlate != nullptr ? m_NamePlate->refreshConditions() : kFail;
}

void Widget_ModuleThumbChNamePlateStandIn::setFocus()
{
    if (m_NamePlate != nullptr) {
        m_NamePlate->setFocus();
    }
}

bool Widget_ModuleThumbChNamePlateStandIn::hasFocus() const
{
    return m_NamePlate != nullptr && m_NamePlate->hasFocus();
}

unsigned int Widget_ModuleThumbChNamePlateStandIn::clearFocusWithChildren()
{
    (void)Widget_ModuleThumbStandIn::clearFocusWithChildren();
    if (m_NamePlate != nullptr) {
        (void)m_NamePlate->setJumpMark(false);
    }
    return 0;
}

unsigned int Widget_ModuleThumbChNamePlateStandIn::openView()
{
    if (m_ChInfo.getCategory() != TavrinChInfo::CHCAT_MONITOR) {
        return Widget_ModuleThumbStandIn::openView();
    }
    // The monitor has no channel page: its tab of the tool bar instead.
    ModelFramework::TempModelData services;
    (void)modelData(services, QStringLiteral("/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0"));
    if (services.isValid()) {
        (void)services.setValue(JVariant(5u), 0);
    }
    return 0;
}

// ---- the fader part ----

Widget_ModuleThumbFaderStandIn::Widget_ModuleThumbFaderStandIn(QWidget* parent)
    : Widget_ModuleThumbStandIn(parent, 0), m_OnButton(nullptr)
{
    setObjectName(QStringLiteral("Fader"));
    resize(kWidth, 403);
    setCaption(QStringLiteral("FADER"));
    (void)setOpenViewName(QStringLiteral("View_ChView"));
    const QVector<UIWidgets::PaintStateInfo> states = {
        UIWidgets::PaintStateInfo(3, "#bebebe", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
                                  ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
        UIWidgets::PaintStateInfo(3, "#1c1c1c", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
                                  ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled")};
    m_OnButton = new (std::nothrow) Widget_FaderOnButton(this, TavrinChInfo(0, 0, false), states,
                                                        Widget_FaderOnButton::BehaviorNormal, 300);
    if (m_OnButton != nullptr) {
        m_OnButton->setGeometry(18, 12, 60, 40);
    }
}

unsigned int Widget_ModuleThumbFaderStandIn::setChInfo(const TavrinChInfo& chInfo)
{
    (void)Widget_ModuleThumbStandIn::setChInfo(chInfo);
    setParameterName(chInfo.getCategory() == TavrinChInfo::CHCAT_MONITOR
                         ? QStringLiteral("/Setup/Monitor:0/Level:0/Level:0")
                         : QStringLiteral("#SEL_CH/Fader:0/Level:0"),
                     0, true);
    return m_OnButton != nullptr ? m_OnButton->setChInfo(chInfo) : kFail;
}

void Widget_ModuleThumbFaderStandIn::paintBody(QPainter& painter)
{
    const int level = modelValueInt(0);
    const QString text = modelData(0) == nullptr ? QString()
                         : level <= -32768       ? QStringLiteral("-inf")
                                                 : QString::number(level / 100.0, 'f', 1);
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(0, 60, width(), 24), text, 3, QColor(QStringLiteral("#e8e8e8")),
                                          Qt::AlignCenter, -1, nullptr);
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(0, height() - 40, width(), 24), caption(), 3,
                                          QColor(QStringLiteral("#808080")), Qt::AlignCenter, -1, nullptr);
}

}  // namespace TAVRIN

#include "TavrinGUI/Common/Widget_ModuleThumbStandIn.h"

#include <QPaintEvent>
#include <QPainter>

#include <new>

#include "TavrinGUI/Common/ModuleThumbFactory.h"
#include "TavrinGUI/Common/Widget_FaderOnButton.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {

const unsigned int kFail = 0x80000000u;
const int kWidth = 97;

}  // namespace

const Widget_ModuleThumbStandIn::Row Widget_ModuleThumbStandIn::kRows[] = {
    {1, "Member", 79, "View_SelChMember", nullptr, "MEMBER"},
    {3, "EQ", 62, "View_SelChEQ", "#SEL_CH/PEQ:0/On:0", "EQ"},
    {4, "GEQ", 62, "View_SelChGEQ", "#SEL_CH/GEQ:0/On:0", "GEQ"},
    {6, "Gate", 62, "View_SelChGate", "#SEL_CH/Gate:0/On:0", "GATE"},
    {7, "Comp", 62, "View_SelChComp", "#SEL_CH/Comp:0/On:0", "COMP"},
    {8, "FX", 62, "View_SelChFx", nullptr, "FX"},
    {9, "FX", 62, "View_SelChFx", "#SEL_CH/ToFX:0/On:0", "FX1"},
    {10, "FX", 62, "View_SelChFx", "#SEL_CH/ToFX:1/On:0", "FX2"},
    {11, "FX", 62, "View_SelChFx", nullptr, "InsFX"},
    {14, "Ducker", 45, "View_SelChDucker", nullptr, "DUCKER"},
    {22, "MemberList", 539, nullptr, nullptr, "MEMBERS"},
    {23, "Spacer", 62, nullptr, nullptr, nullptr},
    {24, "Spacer", 186, nullptr, nullptr, nullptr},
    {25, "Spacer", 124, nullptr, nullptr, nullptr},
    {0xFFFFFFFFu, nullptr, 0, nullptr, nullptr, nullptr},
};

Widget_ModuleThumbStandIn::Widget_ModuleThumbStandIn(QWidget* parent, unsigned int additionalTag)
    : Widget_AbstractModuleThumb(parent, additionalTag)
{
    setUseModel(false);
}

Widget_ModuleThumbStandIn* Widget_ModuleThumbStandIn::create(QWidget* parent, unsigned int moduleType)
{
    if (moduleType == ModuleThumbFactory::THUMB_FADER) {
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
    if (row->moduleType >= 8 && row->moduleType <= 11) {
        // The effect page's kind: channel effect 3, FX1 0, FX2 1, insert 2.
        static const unsigned int kFxKinds[] = {3, 0, 1, 2};
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_FxKind"), kFxKinds[row->moduleType - 8]);
        (void)thumb->setOpenViewOption(options);
    }
    if (row->parameter != nullptr) {
        thumb->setParameterName(QString::fromLatin1(row->parameter), 0, true);
    }
    return thumb;
}

unsigned int Widget_ModuleThumbStandIn::paintBody(QPainter& painter) const
{
    if (m_Caption.isEmpty()) {
        return 0;
    }
    const bool on = modelData(0) != nullptr && modelValueUInt(0) != 0;
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(0, 0, width(), qMin(height(), 62)), m_Caption, 3,
                                          QColor(on ? QStringLiteral("#f0a020") : QStringLiteral("#bebebe")),
                                          Qt::AlignCenter, -1, nullptr);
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

unsigned int Widget_ModuleThumbFaderStandIn::paintBody(QPainter& painter) const
{
    const int level = modelValueInt(0);
    const QString text = modelData(0) == nullptr ? QString()
                         : level <= -32768       ? QStringLiteral("-inf")
                                                 : QString::number(level / 100.0, 'f', 1);
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(0, 60, width(), 24), text, 3, QColor(QStringLiteral("#e8e8e8")),
                                          Qt::AlignCenter, -1, nullptr);
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(0, height() - 40, width(), 24), caption(), 3,
                                          QColor(QStringLiteral("#808080")), Qt::AlignCenter, -1, nullptr);
    return 0;
}

}  // namespace TAVRIN

/*
 * Builds plain captioned thumbnails from a table of module types. create looks up the row for a
 * type and copies its name, height, view, effect option and parameter into a new widget. paintBody
 * then draws the caption, coloured by the value in slot 0.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbStandIn.h"

#include <QPaintEvent>
#include <QPainter>

#include <new>

#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {

const int kWidth = 97;

}  // namespace

// The row with the null object name ends the search in create, so it must stay last. A null title
// leaves the thumbnail blank, a null view sets no view name, and a null parameter binds nothing.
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

// Returns null only when memory runs out. A type that is not in the table, such as 5, ends at the
// last row and gives a widget named "Thumbnail" with height 0.
Widget_ModuleThumbStandIn* Widget_ModuleThumbStandIn::create(QWidget* parent, unsigned int moduleType)
{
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
    // The range keeps the index within the four entries: type 9 reads entry 1, which is kind 0.
    // The closing row's type lies outside it.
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
    // Spacers and unknown types have an empty caption and paint nothing.
    if (m_Caption.isEmpty()) {
        return 0;
    }
    // Without a model in slot 0 the caption takes the off colour. It is centred in at most the top
    // 62 pixels, so "MEMBERS" stays near the top of its 539 pixel column.
    const bool on = modelData(0) != nullptr && modelValueUInt(0) != 0;
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(0, 0, width(), qMin(height(), 62)), m_Caption, 3,
                                          QColor(on ? QStringLiteral("#f0a020") : QStringLiteral("#bebebe")),
                                          Qt::AlignCenter, -1, nullptr);
    return 0;
}

}  // namespace TAVRIN

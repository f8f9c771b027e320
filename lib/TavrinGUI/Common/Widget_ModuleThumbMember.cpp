/*
 * Shows the membership of a DCA as a module thumbnail, as a list of channels and as single member
 * channels. The list keeps its own copy of the members in m_members; DCA list callbacks, label
 * changes and cache refreshes all go through updateDCAMembers, which redraws only on a change or
 * when forced. Names and colours are not stored but read from the model while painting. The other
 * two classes bind their parameters again whenever setChInfo gives them a channel.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbMember.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPainter>
#include <QThread>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/Common/ModelText.h"
#include "TavrinGUI/Common/Widget_ModuleThumbAssign.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

namespace {


QString memberAddressOf(const TavrinChInfo& channel)
{
    return QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
}

// The whole-array address of a label item of channel id 0 of a category.
QString labelArray(int category, const char* item)
{
    // Channel id 0 only supplies the path of its category. Everything from the first colon on is
    // dropped, so an address of the form /A/B:0 would give /A/B/Label/Name.
    const QString first = memberAddressOf(TavrinChInfo(category, 0, false));
    // Up to the first index: a plain search, not a pattern compiled for
    // each of the list's six addresses as the thumbnail is made.
    const int cut = first.indexOf(QLatin1Char(':'));
    return (cut >= 0 ? first.left(cut) : first) + QLatin1String("/Label/") + QLatin1String(item);
}

}  // namespace

// ------------------------------------------------------------------ member

Widget_ModuleThumbMember::Widget_ModuleThumbMember(QWidget* parent, bool withRecallSafe)
    : Widget_AbstractModuleThumb(parent, 0), m_withRecallSafe(withRecallSafe)
{
    setObjectName(QStringLiteral("Member"));
    // The taller form makes room for the recall-safe image, which paintBody draws from y = 59.
    resize(97, withRecallSafe ? 79 : 62);
    (void)setOpenViewName(QStringLiteral("View_SelChMember"));
}

// The base class resolves its own marks first and its result is returned unchanged. For DCA 3,
// "#SEL_RECALL_SAFE/SafeOn:0" then becomes "/Setup/RecallSafe:0/ZQ:0/DCA:3/SafeOn:0".
bool Widget_ModuleThumbMember::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool done = Widget_AbstractModuleThumb::evaluateParameterAddress(widget, address);
    // Only a DCA has a recall-safe node of its own; any other channel leaves
    // the placeholder to the widgets above.
    if (ChInfo().getCategory() == TavrinChInfo::CHCAT_DCA) {
        address.replace(QLatin1String("#SEL_RECALL_SAFE"),
                        QStringLiteral("/Setup/RecallSafe:0/ZQ:0/DCA:%1").arg(ChInfo().getId()));
    }
    return done;
}

unsigned int Widget_ModuleThumbMember::setChInfo(const TavrinChInfo& chInfo)
{
    // The base class must take the channel first, because evaluateParameterAddress reads it
    // through ChInfo() when the addresses are resolved.
    const unsigned int result = Widget_AbstractModuleThumb::setChInfo(chInfo);
    // Only a DCA's member module has a recall-safe node; for any other
    // channel the indicator stays unbound and is not drawn.
    const bool safe = m_withRecallSafe && chInfo.getCategory() == TavrinChInfo::CHCAT_DCA;
    // Both names are set on every channel change, so going from a DCA to another kind of channel
    // also drops the old binding.
    setParameterName(safe ? QStringLiteral("#SEL_RECALL_SAFE/SafeOn:0") : QStringLiteral(""), INDEX_SAFE_ON, false);
    setParameterName(safe ? QStringLiteral("#SEL_RECALL_SAFE/Target:0") : QStringLiteral(""), INDEX_SAFE_TARGET, false);
    return result | refreshAddress(true);
}

// A parameter without a model counts as off, so an image is chosen even before the binding exists.
QString Widget_ModuleThumbMember::recallSafeImage() const
{
    const bool safeOn = modelData(INDEX_SAFE_ON) != nullptr && modelValueBool(INDEX_SAFE_ON);
    const bool target = modelData(INDEX_SAFE_TARGET) != nullptr && modelValueBool(INDEX_SAFE_TARGET);
    return Widget_ModuleThumbAssign::recallSafeImageFor(safeOn, target);
}

unsigned int Widget_ModuleThumbMember::paintBody(QPainter& painter) const
{
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(1, 0), QStringLiteral(":/ModuleThumb/member_icon"));
    if (m_withRecallSafe && ChInfo().getCategory() == TavrinChInfo::CHCAT_DCA) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(6, 59), recallSafeImage());
    }
    return 0;
}

// ------------------------------------------------------------- member list

Widget_ModuleThumbMemberList::Widget_ModuleThumbMemberList(QWidget* parent) : Widget_AbstractModuleThumb(parent, 0)
{
    setObjectName(QStringLiteral("MemberList"));
    resize(97, 539);
    setClickable(false);
    (void)setEnableCache(true);
    const int categories[] = {TavrinChInfo::CHCAT_INPUT, TavrinChInfo::CHCAT_ST_IN, TavrinChInfo::CHCAT_FX_RTN};
    // The loop fills slots 2 to 7, a name and a colour for each category: 2 and 3 for inputs, 4
    // and 5 for ST IN, 6 and 7 for FX returns. modelValueChanged relies on these slots lying above
    // 1.
    unsigned int slot = 2;
    for (int category : categories) {
        setParameterName(labelArray(category, "Name"), slot++, true);
        setParameterName(labelArray(category, "Color"), slot++, true);
    }
    (void)FaderBank::DCAChList::getInstance().registerDataChangeCallBack(this);
}

// Undoes the registration made in the constructor; without it the DCA list would go on calling a
// destroyed widget.
Widget_ModuleThumbMemberList::~Widget_ModuleThumbMemberList()
{
    (void)FaderBank::DCAChList::getInstance().unregisterDataChangeCallBack(this);
}

unsigned Widget_ModuleThumbMemberList::modelValueChanged(unsigned index, const ModelFramework::IModelData&)
{
    // A changed name or colour leaves the member list itself equal, so the update has to be forced
    // or the cached picture would keep the old label.
    if (index > 1) {
        (void)updateDCAMembers(true);
    }
    return 0;
}

unsigned int Widget_ModuleThumbMemberList::notifyDataChange()
{
    // Widgets may be touched only in their own thread. Passing this as the context also makes Qt
    // drop the queued call if the widget is destroyed first. The 0 returned here says nothing
    // about how the update went.
    if (QThread::currentThread() != thread()) {
        (void)QMetaObject::invokeMethod(this, [this]() { (void)updateDCAMembers(false); }, Qt::QueuedConnection);
        return 0;
    }
    return updateDCAMembers(false);
}

unsigned int Widget_ModuleThumbMemberList::refreshCache()
{
    return updateDCAMembers(true);
}

// Fetches the members and redraws if they changed or force is set. When the GUI system or its
// strip collection cannot be found it returns kFail and m_members keeps its last content.
unsigned int Widget_ModuleThumbMemberList::updateDCAMembers(bool force)
{
    TavrinGUISystem* gui =
        QCoreApplication::instance() != nullptr
            ? QCoreApplication::instance()->findChild<TavrinGUISystem*>(QStringLiteral("GUISystem"))
            : nullptr;
    TavrinChStripCollection* strips = gui != nullptr ? gui->getChStripCollection() : nullptr;
    if (strips == nullptr) {
        return kFail;
    }
    // Stays empty for a channel that is not a DCA, which clears the rows left from an earlier DCA.
    std::vector<TavrinChInfo> members;
    if (ChInfo().getCategory() == TavrinChInfo::CHCAT_DCA) {
        (void)strips->getDCAStripChList(ChInfo(), members);
    }
    // Comparing the sizes first keeps the index within m_members. The order counts too: the same
    // two channels swapped are a change.
    bool same = members.size() == m_members.size();
    for (size_t i = 0; same && i < members.size(); ++i) {
        same = members[i].getCategory() == m_members[i].getCategory() && members[i].getId() == m_members[i].getId() &&
               members[i].getParam() == m_members[i].getParam();
    }
    // The new list must be in place before the redraw, as paintBody reads m_members. The base
    // refreshCache is called by its qualified name because the override here calls
    // updateDCAMembers(true) and would recurse without end.
    if (!same || force) {
        m_members.swap(members);
        (void)Widget_AbstractModuleThumb::refreshCache();
    }
    return 0;
}

unsigned int Widget_ModuleThumbMemberList::paintBody(QPainter& painter) const
{
    const int n = static_cast<int>(m_members.size());
    for (int r = 0; r < n && r < kMaxRows; ++r) {
        // Rows are 18 pixels apart; the last one, r = 28, starts at y = 509 and ends at 527,
        // inside the height of 539.
        const QRect textRect(20, 18 * r + 5, width() - 32, 18);
        // The last row gives way to dots only when there are more members than rows: 29 members
        // are all listed, while 30 show 28 names and "...".
        if (r == kMaxRows - 1 && n > kMaxRows) {
            (void)UIWidgets::DrawHelper::drawText(painter, textRect, QStringLiteral("..."), 2, QColor("#dfdfdf"),
                                                  Qt::AlignLeft, -1, nullptr);
            break;
        }
        const QString address = memberAddressOf(m_members[r]);
        // This grey remains when the channel's colour cannot be read.
        QColor colour(QStringLiteral("#d4d4d4"));
        ModelFramework::TempModelData data;
        if (modelData(data, address + QLatin1String("/Label:0/Color:0")) == 0 && data.isValid()) {
            (void)TavrinGUIHelper::getChColor(colour, modelText(&data), 0);
        }
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QColor(QStringLiteral("#202020")));
        painter.setBrush(colour);
        // The centre lies in the middle of the text row: the first row spans y 5 to 23, and its
        // dot is at 14.
        painter.drawEllipse(QPoint(12, 18 * r + 14), 3, 3);
        painter.setRenderHint(QPainter::Antialiasing, false);
        ModelFramework::TempModelData name;
        if (modelData(name, address + QLatin1String("/Label:0/Name:0")) == 0 && name.isValid()) {
            (void)UIWidgets::DrawHelper::drawText(painter, textRect, modelText(&name), 2, QColor("#dfdfdf"),
                                                  Qt::AlignLeft, -1, nullptr);
        }
    }
    return 0;
}

// ------------------------------------------------------------- member item

Widget_ModuleThumbMemberItem::Widget_ModuleThumbMemberItem(QWidget* parent) : Widget_AbstractModuleThumb(parent, 0)
{
    setObjectName(QStringLiteral("MemberItem"));
    resize(97, 62);
    (void)setOpenViewName(QStringLiteral("View_ChView"));
}

// The channel is also packed into the view option, so the channel view opened from here is told
// which channel it belongs to. The base call comes first because attachModel builds its addresses
// from ChInfo().
unsigned int Widget_ModuleThumbMemberItem::setChInfo(const TavrinChInfo& chInfo)
{
    unsigned int result = Widget_AbstractModuleThumb::setChInfo(chInfo);
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_SelectedChannel"), QVariant(chInfo.toData()));
    result |= setOpenViewOption(options);
    result |= attachModel();
    return result | refreshCache();
}

unsigned int Widget_ModuleThumbMemberItem::attachModel()
{
    const QString address = memberAddressOf(ChInfo());
    // Slot 0 is what getName reads and slot 1 what getColor reads. The addresses are already
    // complete and contain no channel mark.
    setParameterName(address + QLatin1String("/Label:0/Name:0"), 0, true);
    setParameterName(address + QLatin1String("/Label:0/Color:0"), 1, true);
    return 0;
}

QString Widget_ModuleThumbMemberItem::getName() const
{
    return modelData(0) != nullptr ? modelText(modelData(0)) : QString();
}

QString Widget_ModuleThumbMemberItem::getColor() const
{
    return modelData(1) != nullptr ? modelText(modelData(1)) : QString();
}

bool Widget_ModuleThumbMemberItem::nameCentred(const QString& name) const
{
    // Measures with the same font number, 11, that paintBody draws the name with. At a width of 97
    // the limit is 64, one pixel less than the drawing rectangle.
    return UIWidgets::DrawHelper::isInWidth(name, 11, width() - 33);
}

unsigned int Widget_ModuleThumbMemberItem::paintBody(QPainter& painter) const
{
    const QColor text(QStringLiteral("#dfdfdf"));
    (void)UIWidgets::DrawHelper::drawText(
        painter, QRect(16, 5, width() - 32, 20),
        QString::fromStdString(ChInfo().toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE)), 4, text, Qt::AlignLeft, -1,
        nullptr);
    const QString name = getName();
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(16, 19, width() - 32, 22), name, 11, text,
                                          nameCentred(name) ? 0x84u : 0x21u, -1, nullptr);
    QString colour = getColor();
    // An image name needs a colour at its end, so a missing one falls back to Gray, which toLower
    // turns into "cnp_small_color_gray".
    if (colour.isEmpty()) {
        colour = QStringLiteral("Gray");
    }
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(16, 44),
                                           QLatin1String(":/Common/ChNamePlate/cnp_small_color_") + colour.toLower());
    return 0;
}

}  // namespace TAVRIN

/*
 * Wraps a channel name plate as the head thumbnail of a bar and forwards cache, condition and
 * focus calls to it. setChInfo may be called again and again on the same object, so it sets the
 * plate's mode, its on switch address and the clickable state each time. The monitor is the
 * special case throughout: it has a fixed address and openView selects a tool bar tab for it.
 */
#include "TavrinGUI/Common/Widget_ModuleThumbChNamePlate.h"

#include <new>

#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/TavrinGUIPrivate.h"

namespace TAVRIN {

namespace {


}  // namespace

Widget_ModuleThumbChNamePlate::Widget_ModuleThumbChNamePlate(QWidget* parent)
    : Widget_AbstractModuleThumb(parent, 0), m_NamePlate(nullptr)
{
    setObjectName(QStringLiteral("ChNamePlate"));
    resize(97, 45);
    // The plate gets a placeholder channel here and its real one in setChInfo. It may be null
    // after a failed allocation, so later uses test it.
    m_NamePlate = new (std::nothrow)
        Widget_ChNamePlate(this, TavrinChInfo(0, 0, false), Widget_ChNamePlate::TypeWithPan, 0,
                           Widget_ChNamePlate::BackgroundMain, false, ":/Common/ChNamePlate/cnp_withpan", 300);
    if (m_NamePlate != nullptr) {
        m_NamePlate->setObjectName(QStringLiteral("ChNamePlate"));
        // The plate is 88 high in a thumbnail of 45. Qt clips a child to its parent, so at this
        // size only the upper part shows.
        m_NamePlate->setGeometry(0, 0, 95, 88);
        m_NamePlate->setOpaquePaint(true);
        // Presses reach the thumbnail, which owns the bar's press handling.
        m_NamePlate->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    (void)setOpenViewName(QStringLiteral("View_ChView"));
}

unsigned int Widget_ModuleThumbChNamePlate::setChInfo(const TavrinChInfo& chInfo)
{
    (void)Widget_AbstractModuleThumb::setChInfo(chInfo);
    // The base class already holds the new channel at this point, even though the call reports
    // failure.
    if (m_NamePlate == nullptr) {
        return kFail;
    }
    // The bar gives one thumbnail channel after channel: nothing of the
    // monitor's look may stay with the next one.
    const bool monitor = chInfo.getCategory() == TavrinChInfo::CHCAT_MONITOR;
    (void)m_NamePlate->setLRBundleMode(monitor);
    (void)m_NamePlate->setChInfo(chInfo);
    QString address;
    if (monitor) {
        address = QStringLiteral("/Setup/Monitor:0/Out:0/On:0");
        // Both branches set the flag, otherwise it would stay false when the bar moves on from the
        // monitor to a channel.
        setClickable(false);
    } else {
        const QString node = QString::fromStdString(chInfo.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
        // An invalid channel has no node: bind nothing rather than a bare "/Fader".
        address = node.startsWith(QLatin1Char('/')) ? node + QStringLiteral("/Fader:0/On:0") : QStringLiteral("");
        setClickable(true);
    }
    // Done for an empty address too, so that the previous channel's switch does not keep lighting
    // the plate.
    m_NamePlate->setParameterName(address, 0, true);
    m_NamePlate->setUseModel(true);
    return 0;
}

unsigned int Widget_ModuleThumbChNamePlate::refreshCache()
{
    (void)Widget_AbstractModuleThumb::refreshCache();
    // The result is the plate's; that of the base class is dropped.
    return m_NamePlate != nullptr ? m_NamePlate->refreshCache() : kFail;
}

unsigned int Widget_ModuleThumbChNamePlate::refreshConditions()
{
    (void)Widget_AbstractModuleThumb::refreshConditions();
    return m_NamePlate != nullptr ? m_NamePlate->refreshConditions() : kFail;
}

void Widget_ModuleThumbChNamePlate::setFocus()
{
    // The plate holds the focus on the thumbnail's behalf, and hasFocus asks it in turn.
    if (m_NamePlate != nullptr) {
        m_NamePlate->setFocus();
    }
}

bool Widget_ModuleThumbChNamePlate::hasFocus() const
{
    return m_NamePlate != nullptr && m_NamePlate->hasFocus();
}

unsigned int Widget_ModuleThumbChNamePlate::clearFocusWithChildren()
{
    (void)Widget_AbstractModuleThumb::clearFocusWithChildren();
    // The jump mark belongs to the plate, so it is taken off here in addition to what the base
    // class clears.
    if (m_NamePlate != nullptr) {
        (void)m_NamePlate->setJumpMark(false);
    }
    return 0;
}

unsigned int Widget_ModuleThumbChNamePlate::openView()
{
    if (ChInfo().getCategory() != TavrinChInfo::CHCAT_MONITOR) {
        return Widget_AbstractModuleThumb::openView();
    }
    // The monitor has no channel page: its tab of the tool bar instead.
    ModelFramework::TempModelData services;
    (void)modelData(services, QStringLiteral("/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0"));
    // If the address gives no valid node, nothing is written and the call still returns 0.
    if (services.isValid()) {
        (void)services.setValue(JVariant(5u), 0);
    }
    return 0;
}

}  // namespace TAVRIN

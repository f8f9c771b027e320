/*
 * Holds the selected channel for a view and keeps it in step with the console-wide parameter bound
 * to index 0. Opening settles the first value, from the options or from the parameter; refreshes
 * and change notices then pass through updateSelChInfo(). An opening with the reason "Bookmark"
 * also resets the tool bar's service value and closes other layers.
 */
#include "TavrinGUI/Main/View_AbstractMainStandIn.h"

#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"

namespace TAVRIN {

namespace {
const char* const kSelectedChannel = "/ConsoleSetup/Common:0/SelectedCH:0";
}

View_AbstractMainStandIn::View_AbstractMainStandIn(UIWidgets::ViewInfo& info, QWidget* parent)
    : TavrinView(info, parent)
{
    // View_AbstractMain sets the same object name, so a lookup by that name does not tell the two
    // classes apart.
    setObjectName(QStringLiteral("View_AbstractMain"));
    const QRect layer = getGUISystem().viewLayer(info.getLayerName()).rect();
    setFixedSize(layer.width(), layer.height());
    setParameterName(QString::fromLatin1(kSelectedChannel), 0, true);
}

unsigned int View_AbstractMainStandIn::updateSelChInfo()
{
    // With no model data at index 0 the last known channel stays in place.
    if (modelData(0) != nullptr) {
        m_SelectedChannel = TavrinChInfo(modelValueUInt(0));
    }
    return 0;
}

jerr_t View_AbstractMainStandIn::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = TavrinView::eventOpen(rect, options);
    // A result that is negative as an int counts as failure and is passed on before anything is
    // changed here.
    if (static_cast<int>(result) < 0) {
        return result;
    }
    setGeometry(rect);
    ModelFramework::TempModelData selected;
    (void)modelData(selected, QString::fromLatin1(kSelectedChannel));
    if (!selected.isValid()) {
        return UIWidgets::RES_IGNORED;
    }
    const QVariant given = options.value(QStringLiteral("_SelectedChannel"));
    // The 0 is only a filler for a missing option, which is why given.isValid() is tested again
    // below. A given but invalid channel matches neither branch and leaves the member as it was.
    const TavrinChInfo handed(given.isValid() ? given.toUInt() : 0u);
    if (given.isValid() && handed.isValid()) {
        m_SelectedChannel = handed;
        // The cast keeps the low eight bits, so 0x1FF is sent as 0xFF; a missing option converts
        // to 0.
        const unsigned char factor = static_cast<unsigned char>(options.value(QStringLiteral("_Factor")).toUInt());
        (void)selected.setValue(JVariant(handed.toData()), factor);
    } else if (!given.isValid()) {
        m_SelectedChannel = TavrinChInfo(selected.value(false, nullptr, nullptr).toUInt32());
    }
    if (options.value(QStringLiteral("_Reason")).toString() == QLatin1String("Bookmark")) {
        (void)setModelValue(QStringLiteral("/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0"), JVariant(0));
        for (const char* layer : {"LayerLibrary", "LayerIncoming", "LayerHelp"}) {
            (void)getGUISystem().sendCloseViewEvent(QLatin1String(layer), QString(), true);
        }
        // Closing LayerChView is skipped when this view is on it, or the view would close itself.
        if (viewInfo().getLayerName() != QLatin1String("LayerChView")) {
            (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerChView"), QString(), true);
        }
    }
    return UIWidgets::RES_NONE;
}

jerr_t View_AbstractMainStandIn::eventRefresh()
{
    const jerr_t result = TavrinView::eventRefresh();
    (void)updateSelChInfo();
    return result;
}

unsigned View_AbstractMainStandIn::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // The channel is updated and popup menus are hidden before the base class sees the change.
    if (index == 0) {
        (void)updateSelChInfo();
        for (Widget_PopupMenu* menu : findChildren<Widget_PopupMenu*>()) {
            menu->hide();
        }
    }
    (void)TavrinView::modelValueChanged(index, data);
    return UIWidgets::RES_NONE;
}

}  // namespace TAVRIN

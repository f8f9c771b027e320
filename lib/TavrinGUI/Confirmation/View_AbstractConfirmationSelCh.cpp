/*
 * Ties a confirmation to the selected channel and closes it when its ground shifts. A change of
 * the bound parameter arrives in modelValueChanged, and recalls, project changes and page changes
 * arrive in eventNotification; both lead to closeLayerPosted. That withdraws the question before
 * posting the close, so a press in between has no effect.
 */
#include "TavrinGUI/Confirmation/View_AbstractConfirmationSelCh.h"

#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"

namespace TAVRIN {

namespace {

// Pages whose opening or closing changes what a channel confirmation asks about.
bool coversChannelPages(const QString& layer)
{
    // "LayerConfirmation" is not in this list, so a page change reported for that layer leaves the
    // question standing.
    static const char* const kLayers[] = {"LayerIncoming", "LayerChView", "LayerLibrarySub",
                                          "LayerLibrary",  "LayerService", "LayerMain"};
    for (const char* name : kLayers) {
        if (layer == QLatin1String(name)) {
            return true;
        }
    }
    return false;
}

}  // namespace

View_AbstractConfirmationSelCh::View_AbstractConfirmationSelCh(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractConfirmation(info, parent)
{
    // Bound at index 0, the index modelValueChanged tests for.
    setParameterName(QStringLiteral("/ConsoleSetup/Common:0/SelectedCH:0"), 0, true);
}

unsigned int View_AbstractConfirmationSelCh::closeLayerPosted()
{
    // The question is gone from the moment its situation changed, not only
    // once the posted close runs.
    withdraw();
    return getGUISystem().sendCloseViewEvent(viewInfo().getLayerName(), QString(), true);
}

unsigned View_AbstractConfirmationSelCh::modelValueChanged(unsigned index, const ModelFramework::IModelData&)
{
    // The new value is not compared with the old one: a call for this index is enough to close.
    if (index == 0) {
        (void)closeLayerPosted();
    }
    return UIWidgets::RES_NONE;
}

jerr_t View_AbstractConfirmationSelCh::eventNotification(const QMap<QString, QVariant>& options)
{
    // A hidden view has no question to take back.
    if (!isVisible()) {
        return UIWidgets::RES_IGNORED;
    }
    const QString type = options.value(QStringLiteral("_NotificationType")).toString();
    if (type == QLatin1String("_Recalled") || type == QLatin1String("_ProjectChanged") ||
        (type == QLatin1String("_PageChanged") &&
         coversChannelPages(options.value(QStringLiteral("_LayerName")).toString()))) {
        (void)closeLayerPosted();
    }
    return UIWidgets::RES_NONE;
}

}  // namespace TAVRIN

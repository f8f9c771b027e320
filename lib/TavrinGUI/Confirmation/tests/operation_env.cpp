/*
 * Adds the operation and notice confirmations, with the pages around them, to the console that the
 * confirmation tests already use. The table of views gives the layer, name and keep flag of each,
 * and opConsole() pairs every row with its class once per program. The "LayerDiagUpper" layer has
 * to join the course before the views that name it. The remaining helpers go through opConsole()
 * or work on a view already opened, so a test need not register anything itself.
 */
#include "OperationTestSupport.h"

#include <memory>

#include "TavrinGUI/Confirmation/ConfirmationViewHolder.h"
#include "TavrinGUI/Confirmation/View_ConfirmFaderBank.h"
#include "TavrinGUI/Confirmation/View_ConfirmMemoryAndChannel.h"
#include "TavrinGUI/Confirmation/View_ConfirmNotices.h"
#include "TavrinGUI/Confirmation/View_ConfirmSelChOperations.h"
#include "TavrinGUI/Confirmation/View_ConfirmServices.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/ViewLayer.h"

namespace optest {

RefreshProbe::RefreshProbe(UIWidgets::ViewInfo& info, QWidget* parent) : viewtest::Page(info, parent) {}

jerr_t RefreshProbe::eventRefresh()
{
    // Counted before the base class runs, so a refresh it refuses still shows up.
    ++refreshes;
    return viewtest::Page::eventRefresh();
}

// The order matters: opConsole() picks the rows by index. A row put in the middle shifts all later
// ones, and each class after it would then be registered under its neighbour's name; add new rows
// at the end or renumber there.
const ViewRow kOperationViews[] = {
    {"LayerConfirmation", "View_ConfirmChangePatchSelect", false},
    {"LayerConfirmation", "View_ConfirmCompOneKnob", false},
    {"LayerConfirmation", "View_ConfirmEQOneKnob", false},
    {"LayerConfirmation", "View_ConfirmGEQLinkOn", false},
    {"LayerConfirmation", "View_ConfirmCustomFaderBank", false},
    {"LayerDiagUpper", "View_ConfirmFaderCalibration", false},
    {"LayerDiagUpper", "View_ConfirmInitializeMemory", false},
    {"LayerConfirmation", "View_ConfirmInput", false},
    {"LayerConfirmation", "View_ConfirmPhantomMaster", false},
    {"LayerDiagUpper", "View_ConfirmResetAllPortTrim", false},
    {"LayerConfirmation", "View_ConfirmReturnDefaultChSetting", false},
    {"LayerConfirmation", "View_ConfrimStartupHelp", false},
    {"LayerConfirmation", "View_ConfirmWarning", true},
    {"LayerDiagUpper", "View_ConfirmUpdateFirmware", false},
    {"LayerConfirmation", "View_ConfirmVBusOnOff", false},
    {"LayerConfirmation", "View_ConfirmNetwork", false},
    {"LayerConfirmation", "View_ConfirmQuickConfig", false},
    {"LayerConfirmation", "View_ConfirmRecorder", false},
};
// Worked out here because the header declares the array without a bound, so sizeof cannot be used
// on it elsewhere. The 18 rows give 18, and the last index is 17.
const unsigned int kOperationViewCount = sizeof(kOperationViews) / sizeof(kOperationViews[0]);

namespace {

template <class T>
void add(Console& c, const ViewRow& row)
{
    // Only the class has to be named by the caller; a template argument cannot come from the table
    // at run time.
    confirmtest::addConfirmation<T>(c, row.layer, row.view, row.keep);
}

}  // namespace

Console& opConsole()
{
    // Returns the same console object with the basic confirmations already registered, so both
    // sets share one hub and one course.
    Console& c = confirmtest::console();
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The maintenance pages' layer, which the editor's course lacks.
        c.layers.emplace_back(new UIWidgets::ViewLayer());
        (void)c.layers.back()->initialize("LayerDiagUpper", QString(), 0, 0, 800, 480);
        // The course is given the layer by reference, so the object has to stay alive in c.layers.
        // A refused layer is reported here, before the views on it fail to open.
        EXPECT_EQ(0u, c.course.addLayer(*c.layers.back()));
        const ViewRow* r = kOperationViews;
        // Row and class must agree: r[0] is View_ConfirmChangePatchSelect, and so on to r[17],
        // View_ConfirmRecorder. The compiler cannot notice a wrong pair, since each class fits
        // each row.
        add<TAVRIN::View_ConfirmChangePatchSelect>(c, r[0]);
        add<TAVRIN::View_ConfirmCompOneKnob>(c, r[1]);
        add<TAVRIN::View_ConfirmEQOneKnob>(c, r[2]);
        add<TAVRIN::View_ConfirmGEQLinkOn>(c, r[3]);
        add<TAVRIN::View_ConfirmCustomFaderBank>(c, r[4]);
        add<TAVRIN::View_ConfirmFaderCalibration>(c, r[5]);
        add<TAVRIN::View_ConfirmInitializeMemory>(c, r[6]);
        add<TAVRIN::View_ConfirmInput>(c, r[7]);
        add<TAVRIN::View_ConfirmPhantomMaster>(c, r[8]);
        add<TAVRIN::View_ConfirmResetAllPortTrim>(c, r[9]);
        add<TAVRIN::View_ConfirmReturnDefaultChSetting>(c, r[10]);
        // This row's view name is spelled differently from the class. Views are opened by the name
        // string, so tests must use the table's spelling.
        add<TAVRIN::View_ConfirmStartupHelp>(c, r[11]);
        add<TAVRIN::View_ConfirmWarning>(c, r[12]);
        add<TAVRIN::View_ConfirmUpdateFirmware>(c, r[13]);
        add<TAVRIN::View_ConfirmVBusOnOff>(c, r[14]);
        add<TAVRIN::View_ConfirmNetwork>(c, r[15]);
        add<TAVRIN::View_ConfirmQuickConfig>(c, r[16]);
        add<TAVRIN::View_ConfirmRecorder>(c, r[17]);
        confirmtest::addPage(c, "LayerHelp", "View_HelpProbe");
        confirmtest::addPage(c, "LayerIncoming", "View_KeyboardRecorder");
        confirmtest::addPage(c, "LayerService", "View_SettingSlotSetup");
        confirmtest::addPage(c, "LayerService", "View_SettingNetwork");
        (void)c.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<RefreshProbe>(&c.hub, "LayerMain", "View_ResetProbe", true));
    }
    return c;
}

bool openOn(const char* view, const QMap<QString, QVariant>& options)
{
    (void)opConsole();
    // The base helper looks the view up on the shared console, which knows these views only after
    // the opConsole() call above.
    return confirmtest::openConfirmation(view, options);
}

UIWidgets::PAButton* buttonOf(TAVRIN::View_AbstractConfirmation& view, const char* name)
{
    // Null when the view has no button of that name.
    return view.findChild<UIWidgets::PAButton*>(QString::fromLatin1(name));
}

QStringList raised()
{
    return opConsole().warnings.ids;
}

}  // namespace optest

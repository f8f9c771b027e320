// The selected-channel page and the two send pages registered on the
// console GUI of the tests, with the user levels in force, a record of the
// user messages raised and of the soft assertions logged.
#ifndef TAVRINGUI_MAIN_TESTS_PAGES_SELCHFIXTURE_H
#define TAVRINGUI_MAIN_TESTS_PAGES_SELCHFIXTURE_H

#include <QStringList>

#include <string>
#include <utility>
#include <vector>

#include "GuiConsole.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Main/View_SelChSendFrom.h"
#include "TavrinGUI/Main/View_SelChToAUX.h"
#include "TavrinGUI/Main/View_SelChView.h"
#include "UI/GUIWidget/PAWidget.h"
#include "UI/GUIWidget/ParameterAddressCache.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "TavrinGUI/TavrinWarningMessageTable.h"
#include "WMSG/IWarningMessageCallback.h"
#include "WMSG/WarningManager.h"
#include "WMSG/WarningMessageTableStatic.h"
#include "WMSG/WarningRequest.h"
#include "dbgc/dbgc_DataLogger.h"

namespace pagetest {

using TAVRIN::TavrinChInfo;

const char* const kSelCh = "/ConsoleSetup/Common:0/SelectedCH:0";
const char* const kHomeKeyMode = "/StaticSetup/Preference:0/HomeKey:0/Mode:0";
const char* const kCurrentModule = "/ConsoleStatus/GUI:0/Module:0";

// The user messages raised, with their texts.
class WarningLog : public WMSG::IWarningMessageCallback {
public:
    unsigned onSetMessage(const char* id, unsigned, unsigned, const char* text) override
    {
        raised.emplace_back(id != nullptr ? id : "", text != nullptr ? text : "");
        return 0;
    }
    std::vector<std::pair<std::string, std::string>> raised;
};

inline TavrinChInfo ch(int category, int id)
{
    return TavrinChInfo(category, id, false);
}

class SelChFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        guitest::Gui& gui = guitest::Gui::get();
        // Fresh pages each time they open: the strips follow the model.
        static bool registered = false;
        if (!registered) {
            registered = true;
            (void)gui.hub.addViewHolder(
                new TAVRIN::View_SelChView::ViewHolder_SelChView(&gui.hub, "LayerMain", "View_SelChView", false));
            (void)gui.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SelChSendFrom>(
                &gui.hub, "LayerMain", "View_SelChSendFrom", false));
            (void)gui.hub.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SelChToAUX>(
                &gui.hub, "LayerMain", "View_SelChToAUX", false));
        }
        // The plates of the strips are the real channel name plates.
        TAVRIN::Widget_ChNamePlate::registerFactoryCreator();
        DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
        if (logger.capacity(DBGC::LOG_CATEGORY_DEVICELOG) == 0) {
            (void)logger.initialize(0, 16, 1024);
        }
        (void)TAVRIN::initializeUserLevel();
        // The tests' hub is made before the thread system its messages need:
        // the message table is put in place here.
        WMSG::WarningManager& manager = *WMSG::WarningManager::getInstance();
        if (!manager.isValid()) {
            static WMSG::WarningMessageTableStatic table;
            unsigned int count = 0;
            const WMSG::WarningMessage* rows = TAVRIN::getWarningMessageTable(count);
            (void)table.initialize("JPN", rows, count);
            (void)manager.initialize(&table);
        }
    }
    static void TearDownTestSuite() { (void)TAVRIN::finalizeUserLevel(); }

    void SetUp() override
    {
        // The hub remembers the module each channel kind was last on, and a
        // page opens that module for a channel without its own: the test
        // hands the memory on as it found it.
        for (unsigned int kind = 0; kind < TAVRIN::TavrinGUISystem::CATEGORY_NUM; ++kind) {
            lastModules[kind] = gui.hub.getLastModule(kind);
        }
        (void)WMSG::WarningManager::getInstance()->registCallback(&warnings);
        (void)TAVRIN::TavrinCopyBuffer::initialize();
        (void)TAVRIN::TavrinCopyBuffer::clear();
        (void)gui.setUInt(kHomeKeyMode, 3);
        (void)gui.set(kCurrentModule, JVariant(0));
        select(ch(3, 0));
        gui.hub.opened.clear();
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        (void)gui.hub.closeView("LayerMain", QString());
        (void)gui.hub.closeView("LayerNavigation", QString());
        QCoreApplication::processEvents();
        // Closed pages go at once, not at some later event round: one left
        // alive keeps the focus, and the hub hands its focused widget to the
        // next opening of the page as the one to focus again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        (void)WMSG::WarningManager::getInstance()->unregistCallback(&warnings);
        (void)gui.setUInt(kHomeKeyMode, 0);
        gui.notify();
        for (unsigned int kind = 0; kind < TAVRIN::TavrinGUISystem::CATEGORY_NUM; ++kind) {
            (void)gui.hub.setLastModule(kind, lastModules[kind]);
        }
        // A holder keeps its page's last focused widget and memory for the
        // next opening: the next test opens the page as if for the first
        // time.
        for (const char* name : {"View_SelChView", "View_SelChSendFrom", "View_SelChToAUX", "View_SelChEQ",
                                 "View_SelChGEQ"}) {
            if (UIWidgets::ViewHolder* holder = gui.hub.viewHolder(name)) {
                const QByteArray layer = holder->viewInfo().getLayerName().toUtf8();
                holder->viewInfo() = UIWidgets::ViewInfo(layer.constData(), name);
            }
        }
    }

    void select(const TavrinChInfo& channel)
    {
        ASSERT_EQ(0u, gui.setUInt(kSelCh, channel.toData()) & 0x80000000u);
        gui.notify();
    }
    template <class Page>
    Page* open(const char* name, QMap<QString, QVariant> options = {})
    {
        EXPECT_EQ(0u, gui.hub.openView(name, options) & 0x80000000u) << name;
        QCoreApplication::processEvents();
        UIWidgets::ViewHolder* holder = gui.hub.viewHolder(name);
        return holder != nullptr ? qobject_cast<Page*>(holder->view()) : nullptr;
    }
    bool opened(const char* view) const
    {
        for (const auto& request : gui.hub.opened) {
            if (request.first == QLatin1String(view)) {
                return true;
            }
        }
        return false;
    }
    // The last user message: id and text.
    std::pair<std::string, std::string> lastWarning() const
    {
        return warnings.raised.empty() ? std::make_pair(std::string(), std::string()) : warnings.raised.back();
    }

    // Addresses that bind nothing, of the shown widgets of a page: a hidden
    // strip of a channel that does not send to the selected bus names sends
    // that do not exist.
    static QStringList unresolvedShown(UIWidgets::PAWidget& page)
    {
        QList<UIWidgets::PAWidget*> widgets = page.findChildren<UIWidgets::PAWidget*>();
        widgets.prepend(&page);
        QStringList found;
        for (UIWidgets::PAWidget* widget : widgets) {
            if (!widget->isVisibleTo(&page) && widget != &page) {
                continue;
            }
            for (unsigned int i = 0; i < widget->bindingCount(); ++i) {
                const UIWidgets::ParameterAddressCache& binding = widget->binding(i);
                if (!binding.parameter().isEmpty() && binding.modelData() == nullptr && binding.numAddress().empty()) {
                    found << widget->objectName() + " [" + QString::number(i) + "] " + binding.parameter() + " -> " +
                                 binding.resolvedAddress();
                }
            }
        }
        return found;
    }
    // Soft assertions logged since a record count, as "file:line".
    static QStringList softAssertionsSince(unsigned int count)
    {
        // The plates of the strips are the real channel name plates.
        TAVRIN::Widget_ChNamePlate::registerFactoryCreator();
        DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
        const unsigned int now = logger.logCount(DBGC::LOG_CATEGORY_DEVICELOG);
        const unsigned int kept = logger.size(DBGC::LOG_CATEGORY_DEVICELOG);
        const unsigned int added = now - count;
        QStringList found;
        for (unsigned int i = kept > added ? kept - added : 0; i < kept; ++i) {
            DBGC::LogRecord record;
            if (logger.at(DBGC::LOG_CATEGORY_DEVICELOG, i, record) == 0 && record.m_code == DBGC::LOG_CODE_DBGBRK) {
                found << QString::fromStdString(record.m_source) + ":" + QString::number(record.m_line);
            }
        }
        return found;
    }
    static unsigned int logCount()
    {
        return DBGC::DataLogger::getInstance().logCount(DBGC::LOG_CATEGORY_DEVICELOG);
    }

    guitest::Gui& gui = guitest::Gui::get();
    WarningLog warnings;
    unsigned int lastModules[TAVRIN::TavrinGUISystem::CATEGORY_NUM] = {};
};

}  // namespace pagetest

namespace TAVRIN {
inline void PrintTo(const TavrinChInfo& channel, std::ostream* out)
{
    *out << channel.toString(TavrinChInfo::STR_DUMP);
}
}  // namespace TAVRIN

inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << "{ " << list.join(QStringLiteral(", ")).toStdString() << " }";
}

#endif

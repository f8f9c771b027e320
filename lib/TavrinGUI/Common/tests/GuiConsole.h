// The console GUI on the real parameter tree for widget and page tests: the
// nineteen fields built from the program's descriptor files, a hub with its
// model cores, the panel fader banks and the DCA lists over them, and an
// offscreen window with the console's layers. One per test program; built
// on first use and ended by the program's environment.
#ifndef TAVRINGUI_COMMON_TESTS_GUICONSOLE_H
#define TAVRINGUI_COMMON_TESTS_GUICONSOLE_H

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <ostream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "../../../TavrinCore/tests/TavrinTestConsole.h"
#include "../../tests/HubTestSupport.h"
#include "Expression/IExpressionCollection.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelData.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/TavrinExpressionTable.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinHUI/TavrinChStripCollectionFactory.h"
#include "UI/GUISystem/ViewCourse.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUISystem/Window.h"
#include "UI/GUIWidget/PAWidget.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "WMSG/WarningManager.h"
#include "ZQImages.h"
#include "dbgc/dbgc_stdapi.h"

namespace guitest {

// The application of the hub tests, with quiet debug prints.
inline QApplication& app()
{
    static const bool quiet = [] {
        (void)dbgSetDbgMode(0);
        return true;
    }();
    (void)quiet;
    return hubtest::app();
}

// The thread system of the program: made with the application, ended by
// the environment.
inline TMS::TMSystem*& threadSystem()
{
    static TMS::TMSystem* system = nullptr;
    if (system == nullptr) {
        system = new TMS::TMSystem();
    }
    return system;
}

// Processes events until the condition holds; false after timeoutMs.
using hubtest::waitFor;

// The hub with the panel's fader banks (the editor's own live in the
// editor program).
class Hub : public TAVRIN::TavrinGUISystem {
public:
    TAVRIN::TavrinChStripCollection* createChStripCollection() override
    {
        TAVRIN::TavrinChStripCollectionFactory factory;
        return factory.create();
    }
    // Every open request, in order.
    jerr_t sendOpenViewEvent(const QString& view, const QMap<QString, QVariant>& options, bool post) override
    {
        opened.push_back(qMakePair(view, options));
        return TAVRIN::TavrinGUISystem::sendOpenViewEvent(view, options, post);
    }
    std::vector<QPair<QString, QMap<QString, QVariant>>> opened;
};

inline const std::vector<std::string>& everyRoot()
{
    static const std::vector<std::string> roots = {
        "Mixing",     "Processing", "FX",         "Setup",       "StaticSetup", "Security",     "Volatile",
        "Status",     "Calibration", "Property",  "SceneList",   "SceneStatus", "SceneInfo",    "PresetInfo",
        "ProjectInfo", "ConsoleSetup", "Diagnostics", "ConsoleStatus", "Fading"};
    return roots;
}

class Gui {
public:
    static Gui& get()
    {
        if (!instance()) {
            instance().reset(new Gui());
        }
        return *instance();
    }
    static void release()
    {
        instance().reset();
        tavrintest::Console::release();
        (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
        delete threadSystem();
        threadSystem() = nullptr;
    }

    // Parameter access by address text, as another client of the tree
    // would; changes reach the widgets with notify().
    unsigned int set(const QString& address, const JVariant& value) { return hub.setModelValue(address, value); }
    JVariant get(const QString& address) { return hub.getModelValue(address); }
    unsigned int setUInt(const QString& address, unsigned int value) { return set(address, JVariant(value)); }
    unsigned int getUInt(const QString& address) { return get(address).toUInt32(); }
    void notify()
    {
        (void)hub.onChangeMMSParam();
        QCoreApplication::processEvents();
    }
    // Selects a console model: the counts and banks follow it.
    static void model(unsigned int type)
    {
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(type, false);
        TAVRIN::TavrinChInfo::resetProductType();
    }
    QWidget* root() { return window->getRootWidget(); }
    // Whether a user message of the id is up; clears every message.
    static bool raised(const char* id)
    {
        WMSG::WarningManager* manager = WMSG::WarningManager::getInstance();
        unsigned int priority = 0;
        unsigned int time = 0;
        char text[WMSG::WarningManager::kTextSize] = {0};
        const bool up = manager->getMessage(priority, time, text, sizeof(text), id) == 0;
        for (int i = 0; i < 50 && manager->hasMessage(); ++i) {
            (void)manager->cancelPriorMessage();
            (void)manager->closePriorPopup();
        }
        return up;
    }

    // The application, the OS layer and the tree exist before the hub (its
    // fonts and its warning manager need them).
    bool appReady = (app(), prepare(), true);
    Hub hub;
    std::unique_ptr<UIWidgets::Window> window;
    UIWidgets::ViewCourse course;
    std::vector<std::unique_ptr<UIWidgets::ViewLayer>> layers;

private:
    static std::unique_ptr<Gui>& instance()
    {
        static std::unique_ptr<Gui> gui;
        return gui;
    }
    void prepare()
    {
        (void)threadSystem();
        TAVRIN::TavrinProductInfo::setResourcesFolder(ZQ_RESOURCES_DIR);
        EXPECT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().initialize());
        model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
        (void)tavrintest::Console::get(everyRoot());
    }
    Gui()
    {
        window.reset(new UIWidgets::Window(800, 480, hub));
        EXPECT_EQ(0u, course.initialize("MainCourse", window->getRootWidget()));
        const struct {
            const char* name;
            int left, top, width, height;
        } rows[] = {{"LayerMain", 0, 46, 800, 434},     {"LayerNavigation", 0, 46, 104, 434},
                    {"LayerToolBar", 0, 0, 800, 46},    {"LayerChView", 0, 46, 800, 434},
                    {"LayerService", 0, 46, 800, 434},  {"LayerIncoming", 0, 46, 800, 434},
                    {"LayerLibrary", 0, 46, 800, 434},  {"LayerContextMenu", 0, 0, 800, 480},
                    {"LayerKnobTip", 0, 480 - 124, 800, 124}, {"LayerConfirmation", 0, 0, 800, 480},
                    {"LayerLogin", 0, 0, 800, 480}};
        for (const auto& row : rows) {
            layers.emplace_back(new UIWidgets::ViewLayer());
            (void)layers.back()->initialize(row.name, "", row.left, row.top, row.width, row.height);
            EXPECT_EQ(0u, course.addLayer(*layers.back()));
        }
        EXPECT_EQ(0u, hub.addCourse(course));
        // The tree is ready: the hub builds its cores, banks and lists.
        (void)hub.facadeCollection().initialize("GUI", nullptr);
        // The value texts and steps of every parameter kind, as the
        // editor's hub has them.
        unsigned int kinds = 0;
        const TAVRIN::TavrinExpressionRow* table = TAVRIN::getExpressionTable(kinds);
        for (unsigned int i = 0; i < kinds; ++i) {
            if (table[i].expression != nullptr) {
                (void)hub.expressionCollection()->add(table[i].id, *table[i].expression);
            }
        }
        (void)hub.onChangeMMSStatus(TAVRIN::MMSSTAT_READY);
        EXPECT_NE(nullptr, hub.modelCore(15));
        window->show();
        QCoreApplication::processEvents();
    }
};

// Runs the console GUI as another application type ("FIRMWARE", the
// console itself) for the scope of a test; the model stays ZQ8.
class ApplicationType {
public:
    explicit ApplicationType(const char* type)
    {
        QFile ini(m_Folder.filePath("SystemSetting.ini"));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[ProductInfo]\nApplicationType = ") + type + "\n[Setting]\nSystemDataPath = " +
                  QByteArray(ZQ_RESOURCES_DIR) + "\nUserDataPath = " + m_Folder.path().toUtf8() + "\n");
        ini.close();
        reload(m_Folder.path().toStdString());
    }
    ~ApplicationType() { reload(ZQ_RESOURCES_DIR); }

private:
    static void reload(const std::string& folder)
    {
        TAVRIN::TavrinProductInfo& info = TAVRIN::TavrinProductInfo::getInstance();
        (void)info.finalize();
        TAVRIN::TavrinProductInfo::setResourcesFolder(folder);
        EXPECT_EQ(0u, info.initialize());
        (void)info.setProductType(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, false);
        TAVRIN::TavrinChInfo::resetProductType();
    }
    QTemporaryDir m_Folder;
};

// A test of widgets on the console GUI: a shown parent of the given size
// under the root for the widgets it makes, gone after each test.
class WidgetTest : public ::testing::Test {
protected:
    void makeBase(int width, int height)
    {
        base.reset(new UIWidgets::PAWidget(gui.root()));
        base->resize(width, height);
        base->show();
    }
    void TearDown() override { base.reset(); }

    Gui& gui = Gui::get();
    std::unique_ptr<UIWidgets::PAWidget> base;
};

// Ends the console with the program.
class Environment : public ::testing::Environment {
public:
    void TearDown() override { Gui::release(); }
};

}  // namespace guitest

// Readable texts in test messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

#endif

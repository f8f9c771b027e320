// The console's real parameter tree under a panel system, as the panel
// thread holds it: one model core per field, the fader level expression,
// and a recorder of what a display element is told.
#ifndef TAVRINHUI_HUIVIEWSECTION_TESTS_PANELTREESUPPORT_H
#define TAVRINHUI_HUIVIEWSECTION_TESTS_PANELTREESUPPORT_H

#include "Expression/DefaultExpression.h"
#include "Expression/LevelExpression.h"
#include "ModelFramework/ModelCore.h"
#include "ModelFramework/ModelCoreCollection.h"
#include "TavrinCore/tests/TavrinTestConsole.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinHUI/PanelSystem/TavrinHUIFaderPositionLib.h"
#include "UI/HUISystem/tests/PanelTestSupport.h"
#include "UI/HUISystem/hui_OLEDElements.h"
#include "miniLCD/DrawAPI/dis_api.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

namespace viewsectiontest {

// The application object panel events for the GUI are posted through.
inline QCoreApplication& coreApp()
{
    static int argc = 1;
    static char name[] = "viewsection";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() != nullptr ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *app;
}

// The panel thread's cores subscribe under an id of their own: the GUI
// hub's facades take the GUI's, as on the console.
const unsigned int kPanelSubscriber = 0x4000u;

class PanelTree {
public:
    // Call from SetUp (gtest assertions).
    void open()
    {
        console = &tavrintest::Console::get(tavrintest::editorRoots());
        for (const char* root : {"Mixing", "ConsoleSetup", "ConsoleStatus", "Setup", "Volatile", "Calibration",
                                 "Processing", "Status"}) {
            MMS::IField* field = console->field(root);
            ASSERT_NE(nullptr, field) << root;
            // The panel's cores see every other client's writes.
            (void)field->subscribe(0, kPanelSubscriber, 1, false);
            cores.emplace_back(new ModelFramework::ModelCore(*field, true, nullptr, kPanelSubscriber));
            const std::string name = std::string("/") + root;
            (void)models.addModelName(name.c_str());
            ASSERT_EQ(0u, models.installModel(*cores.back(), name.c_str()));
        }
        // The correction tables as the panel system sets them up at start.
        (void)TAVRIN::TavrinHUIFaderPositionLib::getInstance().initializeLibrary(nullptr, 0);
        // Fader levels (kind 27) in the fader's own scale.
        (void)expressions.add(27, level);
        // Texts and plain numbers.
        (void)expressions.add(0, plain);
        // GEQ band gains.
        (void)expressions.add(36, plain);
        ASSERT_EQ(0u, system.initialize(mutex, 10, observer, models, expressions));
        ASSERT_EQ(0u, system.show());
    }
    void close()
    {
        (void)system.finalize();
        for (auto& core : cores) {
            (void)models.uninstallModel(*core);
        }
        cores.clear();
        tavrintest::Console::release();
    }
    void notify()
    {
        for (auto& core : cores) {
            (void)core->notify();
        }
    }
    unsigned int set(const char* root, const char* path, std::vector<unsigned int> channels, const JVariant& value)
    {
        return console->set(root, path, std::move(channels), value);
    }
    JVariant get(const char* root, const char* path, std::vector<unsigned int> channels)
    {
        return console->get(root, path, std::move(channels));
    }
    // The value at a full address and the tag of its last writer.
    JVariant read(const char* address, unsigned char* tag = nullptr)
    {
        ModelFramework::IModelData* data = nullptr;
        if (models.getModelData(data, address, std::strlen(address)) != 0 || data == nullptr) {
            return JVariant();
        }
        const JVariant value = data->value(false, tag, nullptr);
        (void)data->release();
        return value;
    }

    tavrintest::Console* console = nullptr;
    std::vector<std::unique_ptr<ModelFramework::ModelCore>> cores;
    ModelFramework::ModelCoreCollection models;
    Expression::LevelExpression level;
    Expression::DefaultExpression plain{30, 330};
    Expression::ExpressionCollection expressions;
    HUISYSTEM::PNLMutex mutex{"HUISystem", nullptr};
    paneltest::CountingEventObserver observer;
    HUISYSTEM::HUISystem system;
};

// Sets meter-pool values for one test and puts the old ones back. The pool
// lets a meter fall only by its fall step per write, so a value is written
// until it is reached.
class MeterPoolValues {
public:
    ~MeterPoolValues()
    {
        for (auto it = m_Saved.rbegin(); it != m_Saved.rend(); ++it) {
            settle(it->category, it->index, it->value);
        }
    }
    void set(unsigned int category, unsigned int index, unsigned char value)
    {
        m_Saved.push_back({category, index, TAVRIN::TavrinMeterPool::getInstance().getData(category, index)});
        settle(category, index, value);
    }

private:
    static void settle(unsigned int category, unsigned int index, unsigned char value)
    {
        TAVRIN::TavrinMeterPool& pool = TAVRIN::TavrinMeterPool::getInstance();
        for (unsigned int i = 0; i < 512 && pool.getData(category, index) != value; ++i) {
            (void)pool.setData(category, index, value, false);
        }
    }
    struct Saved {
        unsigned int category, index;
        unsigned char value;
    };
    std::vector<Saved> m_Saved;
};

// Records the calls a display element passes on, with the font index and
// the texts; answers success.
class RecordingPanelOLED : public HUISYSTEM::IOLEDCtrl {
public:
    unsigned int startLCD(unsigned char, bool) override { return 0; }
    unsigned int stopLCD(unsigned char) override { return 0; }
    unsigned int deleteObjects(unsigned char) override { return 0; }
    unsigned int makePopup(unsigned char, unsigned char popup, unsigned short, unsigned short) override
    {
        return note("popup " + std::to_string(popup));
    }
    unsigned int movePopup(unsigned char, unsigned char popup, short x, short y) override
    {
        return note("move " + std::to_string(popup) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    unsigned int showPopup(unsigned char, unsigned char popup, bool show) override
    {
        return note("show " + std::to_string(popup) + (show ? " on" : " off"));
    }
    unsigned int animatePopup(unsigned char, unsigned char, short, short, MINILCD::TimeLine::TIMELINE_TYPE,
                              unsigned char, bool) override
    {
        return 0;
    }
    unsigned int makeRegion(unsigned char, unsigned char region, unsigned char, MINILCD::REGIONTYPE type,
                            unsigned char, short x, short y, unsigned short w, unsigned short h) override
    {
        return note("region " + std::to_string(region) + " type " + std::to_string(static_cast<int>(type)) + " " +
                    std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h));
    }
    unsigned int resizeRegion(unsigned char, unsigned char, short, short, unsigned short, unsigned short) override
    {
        return 0;
    }
    unsigned int setRegionColor(unsigned char, unsigned char region, MINILCD::COLORPAT pattern, MINILCD::BLINKSPEED,
                                bool, bool) override
    {
        return note("colour " + std::to_string(region) + " " + std::to_string(static_cast<int>(pattern)));
    }
    unsigned int setRegionFont(unsigned char, unsigned char region, unsigned char font, MINILCD::ENCTYPE,
                               MINILCD::XALIGNMODE, MINILCD::YALIGNMODE, bool, bool, bool, short, short) override
    {
        return note("font " + std::to_string(region) + " " + std::to_string(font));
    }
    unsigned int setRegionBarType(unsigned char, unsigned char, MINILCD::BARTYPE, MINILCD::BARDIR) override
    {
        return 0;
    }
    unsigned int drawRegionText(unsigned char, unsigned char region, const char* text) override
    {
        return note("text " + std::to_string(region) + " " + text);
    }
    // The bitmaps are descriptors: their sizes tell them apart.
    unsigned int drawRegionBitmap(unsigned char, unsigned char region, const unsigned char* data, size_t size) override
    {
        std::string what = "bitmap " + std::to_string(region);
        if (data != nullptr && size >= sizeof(T_BITMAP)) {
            const T_BITMAP* record = reinterpret_cast<const T_BITMAP*>(data);
            what += " " + std::to_string(record->uwWidth) + "x" + std::to_string(record->uwHeight);
        }
        return note(what);
    }
    unsigned int drawRegionBar(unsigned char, unsigned char, unsigned char, unsigned char) override { return 0; }
    unsigned int clearRegion(unsigned char, unsigned char region) override
    {
        return note("clear " + std::to_string(region));
    }
    unsigned int setContrast(unsigned char) override { return 0; }
    unsigned int setPowerSaveState(bool) override { return 0; }

    std::vector<std::string> calls;

private:
    unsigned int note(const std::string& what)
    {
        calls.push_back(what);
        return 0;
    }
};

}  // namespace viewsectiontest

#endif

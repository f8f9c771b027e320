// A small root of every explorer value type built into a real field, a
// model core over it, and the offscreen application.
#ifndef MMSEXPLORER_TESTS_EXPLORERTESTSUPPORT_H
#define MMSEXPLORER_TESTS_EXPLORERTESTSUPPORT_H

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>

#include "MMSExplorer/ExplorerModelData.h"
#include "ModelFramework/ModelCore.h"
#include "ModelFramework/tests/ModelTestSupport.h"

namespace explorertest {

// Creates the one QApplication on the first call and returns the same one afterwards. The
// arguments are static because QApplication keeps a reference to argc and needs argv for its whole
// life.
inline QApplication& app()
{
    static int argc = 1;
    static char name[] = "mms_explorer_tests";
    static char* argv[] = {name, nullptr};
    // Must be set before the application is constructed, which is when Qt picks its platform
    // plugin. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Held by pointer and not deleted, so its destructor does not run among the other statics at
    // exit.
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

// Meant as a base class: bases are constructed before members, so a fixture can hold widgets as
// members and still have the application first.
struct AppFirst {
    AppFirst() { (void)app(); }
};

// Desk (depth 3):
//   Types: S8 S16 S32 U8 U16 U32 Text Gain Big
//   InputChannel[4]: Fader[2]: Level(-10..10) On
//   Master: Level[2]
inline const char* deskDescriptor()
{
    // Tests rely on these names, counts, ranges and defaults; for instance, one expects nine
    // parameters in Types and a fader Level of 3 before any write. Big reaches 3000000000, past
    // the int limit of 2147483647, so a slider's int range cannot hold it.
    return "<function name=\"Desk\" version=\"01.00.00\" collections=\"8\" parameters=\"32\" datasize=\"0\" "
           "stringsize=\"256\">\n"
           "<collections>\n"
           " <collection name=\"Types\">\n"
           "  <parameter name=\"S8\" type=\"int8_t\"><minimum>-128</minimum><maximum>127</maximum>"
           "<default>-1</default></parameter>\n"
           "  <parameter name=\"S16\" type=\"int16_t\"><minimum>-32768</minimum><maximum>32767</maximum>"
           "<default>-1</default></parameter>\n"
           "  <parameter name=\"S32\" type=\"int32_t\"><minimum>-100000</minimum><maximum>100000</maximum>"
           "<default>0</default></parameter>\n"
           "  <parameter name=\"U8\" type=\"uint8_t\"><maximum>255</maximum><default>0</default></parameter>\n"
           "  <parameter name=\"U16\" type=\"uint16_t\"><maximum>65535</maximum><default>65535</default></parameter>\n"
           "  <parameter name=\"U32\" type=\"uint32_t\"><maximum>4294967295</maximum><default>4294967295</default>"
           "</parameter>\n"
           "  <parameter name=\"Text\" type=\"string\"><maximum>8</maximum><default>Kick</default></parameter>\n"
           "  <parameter name=\"Gain\" type=\"float\"><minimum>-10</minimum><maximum>10</maximum>"
           "<default>1.5</default></parameter>\n"
           "  <parameter name=\"Big\" type=\"uint32_t\"><maximum>3000000000</maximum><default>5</default>"
           "</parameter>\n"
           " </collection>\n"
           " <collection name=\"InputChannel\" arraysize=\"4\">\n"
           "  <collection name=\"Fader\" arraysize=\"2\">\n"
           "   <parameter name=\"Level\" type=\"int16_t\"><minimum>-10</minimum><maximum>10</maximum>"
           "<default>3</default></parameter>\n"
           "   <parameter name=\"On\" type=\"uint8_t\"><maximum>1</maximum><default>1</default></parameter>\n"
           "  </collection>\n"
           " </collection>\n"
           " <collection name=\"Master\">\n"
           "  <parameter name=\"Level\" type=\"int16_t\" arraysize=\"2\"><minimum>-100</minimum><maximum>10</maximum>"
           "<default>-5</default></parameter>\n"
           " </collection>\n"
           "</collections>\n"
           "</function>\n";
}

// A field with the Desk root and a model core over it.
class Desk {
public:
    Desk()
        : field(mftest::makeField(deskDescriptor(), "Desk")),
          core(new ModelFramework::ModelCore(*field, true, nullptr, mftest::kGuiSubscriber)),
          collection(core.get())
    {
    }
    // Writes through the tree as the console would, then lets the core tell
    // its observers, as the hub's drain does.
    void write(const char* path, std::vector<unsigned int> channels, const JVariant& value)
    {
        // Channels give one index per path level: "InputChannel/Fader/Level" with {2, 1, 0} is
        // /Desk/InputChannel:2/Fader:1/Level:0. A failed assertion leaves only this function,
        // skipping the notice, and the test itself goes on.
        ASSERT_FALSE(mftest::failed(mftest::treeSet(*field, path, std::move(channels), value)));
        (void)core->notify();
    }
    // Reads the field directly instead of through the core or an adapter, so a test sees what was
    // really stored.
    JVariant read(const char* path, std::vector<unsigned int> channels = {})
    {
        return mftest::treeGet(*field, path, std::move(channels));
    }
    // The caller must release the adapter. A failed lookup leaves the pointer untouched, so it
    // starts as null and the caller gets null after the reported failure.
    UI::IExplorerModelData* data(const std::string& address)
    {
        UI::IExplorerModelData* out = nullptr;
        EXPECT_FALSE(UI::failed(collection.getModelData(address, out))) << address;
        return out;
    }

    // Order matters: the core is built on the field and the collection on the core, and
    // destruction runs the other way round.
    std::unique_ptr<MMS::IField> field;
    std::unique_ptr<ModelFramework::ModelCore> core;
    UI::ExplorerModelDataCollection collection;
};

// Records the notices an adapter gives; an optional action runs inside.
class Watcher : public UI::IExplorerModelDataObserver {
public:
    jerr_t dataChanged(const UI::IExplorerModelData& data, unsigned flags) override
    {
        // Recorded before the action runs, because the action may unregister observers or release
        // the adapter; nothing touches data afterwards.
        seen.push_back(flags);
        last = &data;
        if (action) {
            action();
        }
        return 0;
    }
    // One entry per notice, so the size counts calls; a single value change gives {1}.
    std::vector<unsigned> seen;
    // For comparing identity only; the adapter may be gone once it has been released.
    const UI::IExplorerModelData* last = nullptr;
    // Empty by default, hence the test before the call: calling an empty std::function throws.
    std::function<void()> action;
};

}  // namespace explorertest

#endif

// Re-resolving the bindings of a whole view when nothing moved (a page of 64
// widgets with three parameters each, one placeholder substitution per
// binding), against the bare work it must not exceed by much: evaluating and
// comparing the same address texts. "ratio" is refreshAddress's time over the
// baseline's.
#include <benchmark/benchmark.h>

#include "ModelFramework/ModelCore.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include <QApplication>

#include "Expression/ExpressionCollection.h"
#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "UI/GUIWidget/PAWidget.h"

namespace {

// Creates a page whose child widgets bind to placeholder addresses, then times refreshAddress() on
// the page while the channel stays the same. The baseline substitutes the placeholder in each
// address text and compares the result with a list resolved beforehand. Both sides run in every
// iteration and their totals form the ratio.
const unsigned kSubscriber = 0x80000000u;
const int kWidgets = 64;

const char* kDescriptor =
    "<function name=\"Mixing\" version=\"01.00.00\" collections=\"4\" parameters=\"4\" datasize=\"0\" "
    "stringsize=\"16\">\n<collections>\n"
    " <collection name=\"InputChannel\" arraysize=\"64\">\n"
    "  <parameter name=\"Level\" type=\"int32_t\"><minimum>-100</minimum><maximum>100</maximum></parameter>\n"
    "  <parameter name=\"On\" type=\"uint8_t\"><maximum>1</maximum></parameter>\n"
    "  <parameter name=\"Pan\" type=\"int32_t\"><minimum>-63</minimum><maximum>63</maximum></parameter>\n"
    " </collection>\n</collections>\n</function>\n";

// Supplies the substitution for "#CH". It edits the text in place, ignores which widget asks and
// reports success, so the baseline can call it directly with the page itself.
class Page : public UIWidgets::PAWidget {
public:
    bool evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const override
    {
        address.replace(QStringLiteral("#CH"), m_Channel);
        return true;
    }
    // Nothing changes this after construction, which is what keeps every address the same between
    // refreshes. With "3", "InputChannel:#CH/Pan:0" becomes "InputChannel:3/Pan:0", and all
    // widgets share the same three parameters.
    QString m_Channel = QStringLiteral("3");
};

template <typename F>
double timeNs(F&& body)
{
    const auto t0 = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
}

void BM_RefreshAddressUnchanged_Ratio(benchmark::State& state)
{
    // Static because QApplication keeps referring to both for its whole life, and the library may
    // enter this function again while the application still exists.
    static int argc = 1;
    static char name[] = "bench_gui";
    static char* argv[] = {name, nullptr};
    // Qt reads this when the application is constructed, so it has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);

    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    (void)MMS::XmlParser::Parse(&field, "mms_Bench", 10, "Mixing", 7, kDescriptor,
                                unsigned(std::strlen(kDescriptor) + 1), MMS::BUILD_OPTION_FINISH);
    (void)field.subscribe(0, kSubscriber, 1, false);
    ModelFramework::ModelCore core(field, true, nullptr, kSubscriber);
    Expression::ExpressionCollection expressions;
    // Declared after field, core and expressions, and therefore destroyed before the objects it is
    // given.
    Page page;
    (void)page.setCollections(&core, &expressions);
    QStringList given;
    for (int i = 0; i < kWidgets; ++i) {
        // The page is the Qt parent and deletes the widgets with itself, so the raw pointer needs
        // no delete here.
        UIWidgets::PAWidget* w = new UIWidgets::PAWidget(&page);
        w->setParameterList({"InputChannel:#CH/Level:0", "InputChannel:#CH/On:0", "InputChannel:#CH/Pan:0"});
        given << w->parameterList();
    }
    QStringList resolved;
    // Iterates by value because replace() changes the string; given must keep its placeholders for
    // the timed loop. Both lists keep the same order, so index i means the same binding in each.
    for (QString text : given) {
        resolved << text.replace(QStringLiteral("#CH"), page.m_Channel);
    }
    double oursNs = 0, baseNs = 0;
    int same = 0;
    for (auto _ : state) {
        oursNs += timeNs([&] { (void)page.refreshAddress(false); });
        baseNs += timeNs([&] {
            for (int i = 0; i < given.size(); ++i) {
                // A fresh copy per binding; substituting in given itself would leave no
                // placeholder to replace in the next iteration.
                QString text = given[i];
                (void)page.evaluateParameterAddress(page, text);
                // Counts matches, and with DoNotOptimize below this keeps the comparison from
                // being optimized away.
                same += text == resolved[i];
            }
        });
    }
    benchmark::DoNotOptimize(same);
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0;
    // Reports how many address texts the page's widgets returned, which is the amount of work
    // behind one iteration.
    state.counters["bindings"] = double(given.size());
}
BENCHMARK(BM_RefreshAddressUnchanged_Ratio)->Unit(benchmark::kMicrosecond);

} // namespace

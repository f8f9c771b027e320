// Opening a console page: its view built from its layout table, bound to the
// real parameter tree, opened and painted once, then deleted; against
// building, painting and deleting the same number of plain Qt widgets with
// the same places and sizes (copied from a page built before). The heaviest
// pages of the editor are measured. "ratio" is the page's time over the
// plain widgets', measured interleaved.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <chrono>
#include <memory>
#include <vector>

#include "EditorProcess.h"
#include "TavrinClientGUI.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinTestConsole.h"
#include "TMS/ThreadRepository.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewCourse.h"
#include "UI/GUISystem/ViewHolder.h"
#include "dbgc/dbgc_DataLogger.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

// One process: a private home, the application and images, the threads, the
// product information, the parameter tree and the editor's GUI root on the
// largest model.
class Editor {
public:
    static Editor& get()
    {
        static Editor editor;
        return editor;
    }
    TAVRIN::TavrinClientGUI& root() { return *m_Root; }

private:
    Editor()
    {
        (void)dbgSetDbgMode(0);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        (void)editortest::startEditorProcess(m_Home.path(), "bench_pages");
        m_Threads.reset(new TMS::TMSystem());
        (void)DBGC::DataLogger::getInstance().initialize(0, 16, 512);
        (void)TAVRIN::TavrinProductInfo::getInstance().initialize();
        (void)tavrintest::Console::get({"Mixing", "Processing", "FX", "Setup", "StaticSetup", "Security", "Volatile",
                                        "Status", "Calibration", "Property", "SceneList", "SceneStatus", "SceneInfo",
                                        "PresetInfo", "ProjectInfo", "ConsoleSetup", "Diagnostics", "ConsoleStatus",
                                        "Fading"});
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(1, false);
        TAVRIN::TavrinChInfo::resetProductType();
        m_Root.reset(new TAVRIN::TavrinClientGUI());
        (void)m_Root->facadeCollection().initialize("GUI", nullptr);
        (void)m_Root->onChangeMMSStatus(TAVRIN::MMSSTAT_READY);
    }

    QTemporaryDir m_Home;
    std::unique_ptr<TMS::TMSystem> m_Threads;
    std::unique_ptr<TAVRIN::TavrinClientGUI> m_Root;
};

// The page opened once through the GUI system, so that its course and layer
// are set up as in the editor; null when it does not open.
UIWidgets::ViewHolder* openedOnce(const QString& name)
{
    TAVRIN::TavrinClientGUI& root = Editor::get().root();
    if ((root.sendOpenViewEvent(name, {}, false) & 0x80000000u) != 0) return nullptr;
    return root.viewHolder(name);
}

// A fresh view of the page, opened on its own rectangle and painted.
void buildPage(UIWidgets::ViewHolder& holder, QWidget* parent)
{
    UIWidgets::View* view = holder.createInstance(parent);
    if (view == nullptr) return;
    (void)view->openView(QRect(QPoint(0, 0), view->size()), {});
    const QImage picture = view->grab().toImage();
    benchmark::DoNotOptimize(picture.constBits());
    delete view;
}

// The shape of a built page: each widget's parent (by position in the list)
// and geometry, parents first.
struct Shape {
    std::vector<int> parent;
    std::vector<QRect> geometry;
};

void collectShape(const QWidget& widget, int parentAt, Shape& shape)
{
    const int at = static_cast<int>(shape.parent.size());
    shape.parent.push_back(parentAt);
    shape.geometry.push_back(widget.geometry());
    for (QObject* child : widget.children()) {
        if (child->isWidgetType()) collectShape(*static_cast<QWidget*>(child), at, shape);
    }
}

void buildPlain(const Shape& shape, QWidget* parent)
{
    std::vector<QWidget*> made(shape.parent.size(), nullptr);
    for (size_t i = 0; i < shape.parent.size(); ++i) {
        QWidget* widget = new QWidget(shape.parent[i] < 0 ? parent : made[static_cast<size_t>(shape.parent[i])]);
        widget->setGeometry(shape.geometry[i]);
        widget->setAutoFillBackground(true);
        made[i] = widget;
    }
    made[0]->show();
    const QImage picture = made[0]->grab().toImage();
    benchmark::DoNotOptimize(picture.constBits());
    delete made[0];
}

template <typename F>
double timeNs(F&& body)
{
    const auto t0 = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
}

void BM_OpenPage_Ratio(benchmark::State& state, const char* page)
{
    const QString name = QString::fromLatin1(page);
    UIWidgets::ViewHolder* holder = openedOnce(name);
    QWidget* parent = holder != nullptr && holder->view() != nullptr ? holder->view()->parentWidget() : nullptr;
    if (holder == nullptr || parent == nullptr) {
        state.SkipWithError("the page does not open");
        return;
    }
    Shape shape;
    collectShape(*holder->view(), -1, shape);
    double oursNs = 0, baseNs = 0;
    for (auto _ : state) {
        oursNs += timeNs([&] { buildPage(*holder, parent); });
        baseNs += timeNs([&] { buildPlain(shape, parent); });
        QCoreApplication::processEvents();
    }
    state.counters["widgets"] = static_cast<double>(shape.parent.size());
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0;
}

BENCHMARK_CAPTURE(BM_OpenPage_Ratio, ChannelView, "View_ChView")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPage_Ratio, Overview, "View_Overview")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPage_Ratio, ParametricEQ, "View_SelChEQ")->Unit(benchmark::kMillisecond);

}  // namespace

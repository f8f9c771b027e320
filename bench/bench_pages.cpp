// Opening a console page: its view built from its layout table, bound to the
// real parameter tree, opened and painted once, then deleted; against
// building, painting and deleting the same number of plain Qt widgets with
// the same places and sizes (copied from a page built before). The heaviest
// pages of the editor and the input list window are measured, and Qt's own
// table views over the input list's models as a reference. "ratio" is
// the page's CPU time over the plain widgets', measured interleaved. The
// area a page's meter refresh paints is measured too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>
#include <QImage>
#include <QMap>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "EditorProcess.h"
#include "InputList/TavrinEditorInputListWnd.h"
#include "TavrinClientGUI.h"
#include "TavrinClientWindow.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Service/View_ServiceMeter.h"
#include "TavrinGUI/Setting/View_SettingUserLevel.h"
#include "TavrinGUI/Setting/View_SettingSlotSetup.h"
#include "TavrinTestConsole.h"
#include "TMS/ThreadRepository.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewCourse.h"
#include "UI/GUISystem/ViewHolder.h"
#include "TavrinGUI/Common/Widget_AbstractCurve.h"
#include "UI/GUIWidget/PAMeter.h"
#include "dbgc/dbgc_DataLogger.h"
#include "dbgc/dbgc_stdapi.h"
#include "zqtest/Meters.h"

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
    // The GUI root is left to the process: at exit Qt's per-thread data,
    // which its windows use while they go, is already gone.
    ~Editor() { (void)m_Root.release(); }

private:
    Editor()
    {
        (void)dbgSetDbgMode(0);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        (void)editortest::startEditorProcess(m_Home.path(), "bench_pages");
        m_Threads.reset(new TMS::TMSystem());
        (void)DBGC::DataLogger::getInstance().initialize(0, 16, 512);
        (void)TAVRIN::TavrinProductInfo::getInstance().initialize();
        (void)tavrintest::Console::get(tavrintest::editorRoots());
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
UIWidgets::ViewHolder* openedOnce(const QString& name, const QMap<QString, QVariant>& options = {})
{
    TAVRIN::TavrinClientGUI& root = Editor::get().root();
    if ((root.sendOpenViewEvent(name, options, false) & 0x80000000u) != 0) return nullptr;
    return root.viewHolder(name);
}

// The widgets a page builds before it is usable: its view's tree and the
// parentless trees it keeps aside (a page's store of ready bars), each
// widget's parent (by position in the list, -1 for a root), geometry and
// whether it is hidden, parents first.
struct Shape {
    std::vector<int> parent;
    std::vector<QRect> geometry;
    std::vector<bool> hidden;
    std::vector<bool> topLevel;  // a root without a parent
};

void collectShape(const QWidget& widget, int parentAt, Shape& shape)
{
    const int at = static_cast<int>(shape.parent.size());
    shape.parent.push_back(parentAt);
    shape.geometry.push_back(widget.geometry());
    shape.hidden.push_back(widget.isHidden());
    shape.topLevel.push_back(parentAt < 0 && widget.parentWidget() == nullptr);
    for (QObject* child : widget.children()) {
        if (child->isWidgetType()) collectShape(*static_cast<QWidget*>(child), at, shape);
    }
}

// Every widget made by body, as trees: first the one made returns, then
// the other new roots.
template <typename F>
Shape shapeOfMade(F&& body)
{
    const QWidgetList before = QApplication::allWidgets();
    const QSet<QWidget*> old(before.begin(), before.end());
    QWidget* first = body();
    Shape shape;
    if (first == nullptr) return shape;
    collectShape(*first, -1, shape);
    for (QWidget* widget : QApplication::allWidgets()) {
        if (old.contains(widget) || widget == first || first->isAncestorOf(widget)) continue;
        QWidget* parent = widget->parentWidget();
        if (parent == nullptr || old.contains(parent)) collectShape(*widget, -1, shape);
    }
    return shape;
}

// What makes a page usable and shown: the events it posted while opening
// and those they post in turn, down to the window's repaint. A widget in
// the console window reaches the screen in three rounds: the window's item
// is marked, the scene hands its dirty items to the view, the view paints.
void settle()
{
    for (int round = 0; round < 3; ++round) QCoreApplication::sendPostedEvents();
}

// The paints of the screen the console window is shown on (the graphics
// views' viewports) while a side's widgets are shown: each side must pay
// its first paint there, or it is not measured as the other.
class ScreenPaints : public QObject {
public:
    explicit ScreenPaints(QWidget* inWindow)
    {
        QGraphicsProxyWidget* proxy = inWindow != nullptr ? inWindow->window()->graphicsProxyWidget() : nullptr;
        if (proxy == nullptr || proxy->scene() == nullptr) return;
        for (QGraphicsView* view : proxy->scene()->views()) {
            m_Screens.push_back(view->viewport());
            view->viewport()->installEventFilter(this);
        }
    }
    ~ScreenPaints() override
    {
        for (QWidget* screen : m_Screens) {
            if (screen != nullptr) screen->removeEventFilter(this);
        }
    }
    bool watching() const { return !m_Screens.empty(); }
    // Paints since a side began; the page's and the plain widgets' while
    // they were shown.
    int paints = 0;
    int pageShown = 0;
    int plainShown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }

private:
    std::vector<QPointer<QWidget>> m_Screens;
};

// A fresh view of the page, opened on its own rectangle, settled and
// painted.
UIWidgets::View* openPage(UIWidgets::ViewHolder& holder, QWidget* parent)
{
    UIWidgets::View* view = holder.createInstance(parent);
    if (view == nullptr) return nullptr;
    (void)view->openView(QRect(QPoint(0, 0), view->size()), {});
    settle();
    return view;
}

// The screen counted while a ratio runs, null otherwise.
ScreenPaints* g_screen = nullptr;

// Taken before a side deletes its widgets.
void countShown(int ScreenPaints::*shown)
{
    if (g_screen != nullptr) g_screen->*shown += g_screen->paints;
}

// Not inlined: a profiler counts one opening by this frame.
[[gnu::noinline]] void buildPage(UIWidgets::ViewHolder& holder, QWidget* parent)
{
    UIWidgets::View* view = openPage(holder, parent);
    if (view == nullptr) return;
    countShown(&ScreenPaints::pageShown);
    const QImage picture = view->grab().toImage();
    benchmark::DoNotOptimize(picture.constBits());
    delete view;
    settle();
}

// The same widgets as plain ones: the first tree shown and painted like the
// page, the other roots kept aside like the page's.
[[gnu::noinline]] void buildPlain(const Shape& shape, QWidget* parent)
{
    std::vector<QWidget*> made(shape.parent.size(), nullptr);
    std::vector<QWidget*> roots;
    for (size_t i = 0; i < shape.parent.size(); ++i) {
        const int up = shape.parent[i];
        QWidget* widget = new QWidget(up >= 0 ? made[static_cast<size_t>(up)] : shape.topLevel[i] ? nullptr : parent);
        widget->setGeometry(shape.geometry[i]);
        widget->setAutoFillBackground(true);
        if (shape.hidden[i]) widget->hide();
        if (up < 0) roots.push_back(widget);
        made[i] = widget;
    }
    made[0]->show();
    settle();
    countShown(&ScreenPaints::plainShown);
    const QImage picture = made[0]->grab().toImage();
    benchmark::DoNotOptimize(picture.constBits());
    for (QWidget* root : roots) delete root;
    settle();
}

// The wall time and the calling thread's CPU time of body, in ns. Opening a
// page is the GUI thread's own work: its CPU time stays steady on a loaded
// machine where the wall time does not.
struct Spent {
    double wallNs = 0;
    double cpuNs = 0;
};

double threadCpuNs()
{
    timespec now{};
    (void)clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

template <typename F>
void timeInto(Spent& spent, F&& body)
{
    const double cpu0 = threadCpuNs();
    const auto t0 = std::chrono::steady_clock::now();
    body();
    spent.wallNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    spent.cpuNs += threadCpuNs() - cpu0;
}

// "ratio" of the CPU times, "wall_ratio" of the wall times, "page_ms" the
// page's CPU time per opening; for a page in the console window, the
// screen's paints per opening of each side.
template <typename Ours>
void runRatio(benchmark::State& state, const Shape& shape, QWidget* parent, Ours&& ours)
{
    Spent oursSpent, baseSpent;
    ScreenPaints screen(parent);
    g_screen = screen.watching() ? &screen : nullptr;
    for (auto _ : state) {
        // What one side leaves posted (the window's repaint after a deletion)
        // is handled between the two, not in the other's time.
        screen.paints = 0;
        timeInto(oursSpent, ours);
        QCoreApplication::processEvents();
        screen.paints = 0;
        timeInto(baseSpent, [&] { buildPlain(shape, parent); });
        QCoreApplication::processEvents();
    }
    g_screen = nullptr;
    if (screen.watching() && state.iterations() > 0) {
        state.counters["page_shown_paints"] = double(screen.pageShown) / double(state.iterations());
        state.counters["plain_shown_paints"] = double(screen.plainShown) / double(state.iterations());
    }
    state.counters["widgets"] = static_cast<double>(shape.parent.size());
    state.counters["ratio"] = baseSpent.cpuNs > 0 ? oursSpent.cpuNs / baseSpent.cpuNs : 0;
    state.counters["wall_ratio"] = baseSpent.wallNs > 0 ? oursSpent.wallNs / baseSpent.wallNs : 0;
    const double runs = state.iterations() > 0 ? double(state.iterations()) : 1;
    state.counters["page_ms"] = oursSpent.cpuNs / runs / 1e6;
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
    // Opened and painted once before: what a first opening does once per
    // process (images decoded, fonts and shared pop-ups made) is neither
    // timed nor copied as plain widgets.
    buildPage(*holder, parent);
    UIWidgets::View* sample = nullptr;
    const Shape shape = shapeOfMade([&]() -> QWidget* { return sample = openPage(*holder, parent); });
    delete sample;
    settle();
    runRatio(state, shape, parent, [&] { buildPage(*holder, parent); });
}

// The access permission page on its busiest tab (a row of right buttons
// for each of the 40 inputs). The editor registers no holder for it: the
// benchmark does, once.
void BM_OpenUserLevelPage_Ratio(benchmark::State& state)
{
    TAVRIN::TavrinClientGUI& root = Editor::get().root();
    const QString name = QStringLiteral("View_SettingUserLevel");
    if (root.viewHolder(name) == nullptr) {
        (void)root.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingUserLevel>(
            &root, "LayerService", "View_SettingUserLevel", true));
    }
    BM_OpenPage_Ratio(state, "View_SettingUserLevel");
}

// The input list window as the File menu opens it: a window of its own at
// seven eighths of the main window, shown and painted.
TAVRIN::TavrinEditorInputListWnd* openInputList()
{
    auto* window = new TAVRIN::TavrinEditorInputListWnd(nullptr);
    window->resize(1280 * 7 / 8, 700 * 7 / 8);
    window->show();
    settle();
    return window;
}

// A window of its own made by open, grabbed, then deleted.
template <typename Open>
void buildWindow(Open&& open)
{
    QWidget* window = open();
    const QImage picture = window->grab().toImage();
    benchmark::DoNotOptimize(picture.constBits());
    delete window;
    settle();
}

// A window built once before, as a page is; then timed against plain
// widgets of its shape.
template <typename Open, typename Build>
void runWindowRatio(benchmark::State& state, Open&& open, Build&& build)
{
    build();
    QWidget* sample = nullptr;
    const Shape shape = shapeOfMade([&]() -> QWidget* { return sample = open(); });
    delete sample;
    settle();
    runRatio(state, shape, nullptr, build);
}

// Not inlined: a profiler counts one opening by this frame.
[[gnu::noinline]] void buildInputList()
{
    buildWindow(openInputList);
}

void BM_OpenInputList_Ratio(benchmark::State& state)
{
    (void)Editor::get();
    runWindowRatio(state, openInputList, buildInputList);
}

// The least a window of Qt's table views showing the same rows costs: each
// model of the input list in one plain table view on a tab of its own (no
// style sheet, delegate, overlay or icon of ours), fitted to its contents,
// shown and painted. No goal: it shows how low the input list's ratio can
// go while its tables are Qt's table views.
std::vector<QAbstractItemModel*> g_inputListModels;

QWidget* openQtTables()
{
    auto* window = new QMainWindow(nullptr);
    auto* tabs = new QTabWidget(window);
    window->setCentralWidget(tabs);
    for (QAbstractItemModel* model : g_inputListModels) {
        auto* table = new QTableView();
        table->setModel(model);
        table->resizeRowsToContents();
        table->resizeColumnsToContents();
        (void)tabs->addTab(table, QString::number(tabs->count()));
    }
    window->resize(1280 * 7 / 8, 700 * 7 / 8);
    window->show();
    settle();
    return window;
}

[[gnu::noinline]] void buildQtTables()
{
    buildWindow(openQtTables);
}

void BM_InputListAsQtTables_Ratio(benchmark::State& state)
{
    (void)Editor::get();
    // The models live with an input list window kept hidden for the run.
    const std::unique_ptr<TAVRIN::TavrinEditorInputListWnd> models(openInputList());
    models->hide();
    g_inputListModels.clear();
    for (const QTableView* table : models->findChildren<QTableView*>()) {
        if (std::find(g_inputListModels.begin(), g_inputListModels.end(), table->model()) == g_inputListModels.end()) {
            g_inputListModels.push_back(table->model());
        }
    }
    runWindowRatio(state, openQtTables, buildQtTables);
    g_inputListModels.clear();
}

BENCHMARK_CAPTURE(BM_OpenPage_Ratio, ChannelView, "View_ChView")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPage_Ratio, Overview, "View_Overview")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPage_Ratio, ParametricEQ, "View_SelChEQ")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPage_Ratio, CustomFaderBank, "View_SettingFaderBank")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPage_Ratio, MuteGroup, "View_SettingMuteGroupAssign")->Unit(benchmark::kMillisecond);
// Opens in x9: the most blocks at once.
BENCHMARK_CAPTURE(BM_OpenPage_Ratio, ServiceMeter, "View_ServiceMeter")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenUserLevelPage_Ratio)->Unit(benchmark::kMillisecond);
// The Dante card's slot-setup model with 24 connected speakers, each fed by
// an AUX and reporting signal, written as the card controller writes them;
// the model back in its first state after.
class SpeakerCard {
public:
    SpeakerCard()
    {
        ISlotSetupContInfo_HL12R* model = getSlotSetupContInterface();
        (void)model->GetInsZqStatusInfo()->SetQhsQuickConfigStatus(ZQ_QC_ON);
        for (uint32_t t = SLOT_TARGET_QHS_1; t <= SLOT_TARGET_QHS_24; ++t) {
            CQHSStatusInfo* r = model->GetInsQHSStatusInfo(static_cast<ESlotSetupDataTargetIndex>(t));
            (void)r->SetQuickConfigStatus(2);
            (void)r->SetDeviceType("QHS24-E", 7);
            (void)r->SetDeviceLabel("Speaker", 7);
            (void)r->SetUnitID(static_cast<uint16_t>(t));
            (void)r->SetMachineID(static_cast<uint16_t>(0x100 + t));
            (void)r->SetPatchState(0, 2);
            (void)r->SetQuickConfigPatch(0, TAVRIN::TavrinChInfo(9, int(t % 8), false).toData());
            (void)r->SetModelVersion("V2.0.0", 6);
            (void)r->SetGpioInputBit(0, true);
        }
    }
    ~SpeakerCard()
    {
        ISlotSetupContInfo_HL12R* model = getSlotSetupContInterface();
        model->GetInsZqStatusInfo()->Initialize();
        for (uint32_t t = SLOT_TARGET_QHS_1; t <= SLOT_TARGET_QHS_24; ++t) {
            (void)model->GetInsQHSStatusInfo(static_cast<ESlotSetupDataTargetIndex>(t))->Initialize();
        }
        (void)getSlotSetupUiInterface()->AcceptDeviceChange(SLOT_TARGET_QHS_ALL);
    }
};

// The slot setup page on its speaker tab with 24 speakers (the editor
// registers no holder for it: the benchmark does).
void BM_OpenSlotSetupSpeakers_Ratio(benchmark::State& state)
{
    const SpeakerCard card;
    TAVRIN::TavrinClientGUI& root = Editor::get().root();
    static bool registered = false;
    if (!registered) {
        registered = true;
        (void)root.addViewHolder(new UIWidgets::DefaultViewHolder<TAVRIN::View_SettingSlotSetup>(
            &root, "LayerService", "View_SettingSlotSetup", true));
    }
    UIWidgets::ViewHolder* holder =
        openedOnce(QStringLiteral("View_SettingSlotSetup"), QMap<QString, QVariant>{{"_TabPage", 3}});
    QWidget* parent = holder != nullptr && holder->view() != nullptr ? holder->view()->parentWidget() : nullptr;
    if (holder == nullptr || parent == nullptr) {
        state.SkipWithError("the page does not open");
        return;
    }
    buildPage(*holder, parent);
    UIWidgets::View* sample = nullptr;
    const Shape shape = shapeOfMade([&]() -> QWidget* { return sample = openPage(*holder, parent); });
    delete sample;
    settle();
    runRatio(state, shape, parent, [&] { buildPage(*holder, parent); });
}

BENCHMARK(BM_OpenSlotSetupSpeakers_Ratio)->Unit(benchmark::kMillisecond);
// Eight strips, each with its meters, name plate and pop-up button.
BENCHMARK_CAPTURE(BM_OpenPage_Ratio, ServiceAutoMixer, "View_ServiceAutoMixer")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenInputList_Ratio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InputListAsQtTables_Ratio)->Unit(benchmark::kMillisecond);

// The area painted inside a page: each paint event's region within it, in
// the page's coordinates (a parent and a child painting the same place
// count twice, as both paint).
class PaintedArea : public QObject {
public:
    explicit PaintedArea(QWidget& page) : m_Page(page) {}
    double area = 0;
    int paints = 0;
    // Every place painted at least once.
    QRegion footprint;
    // Paint events and their area by widget class, when ZQ_BENCH_PAINTERS
    // is set.
    QMap<QString, int> painters;
    QMap<QString, double> paintersArea;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !object->isWidgetType()) return false;
        QWidget* widget = static_cast<QWidget*>(object);
        if (widget != &m_Page && !m_Page.isAncestorOf(widget)) return false;
        const QRegion region =
            static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(&m_Page, QPoint(0, 0))) &
            m_Page.rect();
        const double here = zqtest::areaOf(region);
        area += here;
        footprint += region;
        ++paints;
        if (qEnvironmentVariableIsSet("ZQ_BENCH_PAINTERS")) {
            const QString name = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
            painters[name] += 1;
            paintersArea[name] += here;
        }
        return false;
    }

private:
    QWidget& m_Page;
};

void runEvents(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// The rectangles of the page's meters that are shown, in the page's
// coordinates: the meters, and the dynamics curves of the modules, whose
// level point and the mesh under it follow the meter.
QRegion meterRegion(QWidget& page)
{
    QRegion region;
    for (UIWidgets::PAMeter* meter : page.findChildren<UIWidgets::PAMeter*>()) {
        if (meter->isVisibleTo(&page) || (meter->parentWidget() != nullptr && meter->parentWidget()->isVisibleTo(&page))) {
            region += QRect(meter->mapTo(&page, QPoint(0, 0)), meter->size());
        }
    }
    for (TAVRIN::Widget_AbstractCurve* curve : page.findChildren<TAVRIN::Widget_AbstractCurve*>()) {
        if (curve->isVisibleTo(&page) && curve->viewType() == TAVRIN::Widget_AbstractCurve::VIEWTYPE_MODULE) {
            region += QRect(curve->mapTo(&page, QPoint(0, 0)), curve->size());
        }
    }
    // The meter page draws its meters itself, on each shown block's
    // background: from the over marks down to the bars' foot.
    if (auto* meters = qobject_cast<TAVRIN::View_ServiceMeter*>(&page)) {
        const TAVRIN::View_ServiceMeter::MeterBlockElementInfo* table = nullptr;
        unsigned int count = 0;
        if (TAVRIN::View_ServiceMeter::getMeterBlockElementTable(meters->shownMode(), &table, count) == 0) {
            for (unsigned int b = 0; b < count; ++b) {
                UIWidgets::PAButton* block =
                    meters->blockButton(meters->shownMode(), TAVRIN::View_ServiceMeter::TAG_BLOCK_FIRST + b);
                UIWidgets::PAWidget* bg = block != nullptr ? block->findChildByTag(block->tag(), 0xFFFFFFFFu) : nullptr;
                if (bg == nullptr || !bg->isVisibleTo(&page)) continue;
                for (unsigned int i = 0; i < table[b].count; ++i) {
                    const TAVRIN::View_ServiceMeter::MeterInfo& e = table[b].elements[i];
                    region += QRect(bg->mapTo(&page, QPoint(e.x - 1, e.sigmaY)),
                                    QSize(e.width + 2, TAVRIN::View_ServiceMeter::kBarBottom - e.sigmaY));
                }
            }
        }
    }
    return region & page.rect();
}

// The page open on a shown window while the meter values change and its
// meters refresh every 50 ms: "share" is the area painted per refresh over
// the page's area (a place painted by a widget and by those under it
// counts for each), "footprint" the places painted at least once over it,
// "meter_share" the shown meters' rectangles over it (what a refresh must
// paint at most; a place painted by a meter and by what is under it counts
// twice in "share"), "paints" the paint events per refresh,
// "shown" whether the page is visible. The page settles first (opening
// fades and animations).
void BM_MeterRefresh_Area(benchmark::State& state, const char* page)
{
    // The channel view's layer lies over the main pages.
    (void)Editor::get().root().sendCloseViewEvent(QStringLiteral("LayerChView"), QString(), false);
    // As a bookmark, so that the selected channel page opens whatever the
    // Home key's mode.
    UIWidgets::ViewHolder* holder = openedOnce(QString::fromLatin1(page), {{QStringLiteral("_Reason"), QStringLiteral("Bookmark")}});
    UIWidgets::View* view = holder != nullptr ? holder->view() : nullptr;
    if (view == nullptr) {
        state.SkipWithError("the page does not open");
        return;
    }
    // The console screen as the editor shows it, inside its main window.
    view->window()->show();
    if (TAVRIN::TavrinClientWindow* main = Editor::get().root().mainWindow()) main->show();
    view->raise();
    int level = 0;
    QTimer feed;
    QObject::connect(&feed, &QTimer::timeout, [&level] { zqtest::fillMeters(level += 7); });
    zqtest::fillMeters(level);
    // Faster than the refresh, as the console's stream: each refresh finds
    // new values.
    feed.start(20);
    runEvents(1200);
    PaintedArea painted(*view);
    qApp->installEventFilter(&painted);
    constexpr int kRefreshes = 10;
    for (auto _ : state) {
        runEvents(kRefreshes * 50);
    }
    qApp->removeEventFilter(&painted);
    feed.stop();
    const double refreshes = double(state.iterations()) * kRefreshes;
    const double pageArea = double(view->width()) * view->height();
    state.counters["share"] = pageArea > 0 ? painted.area / refreshes / pageArea : 0;
    state.counters["meter_share"] = pageArea > 0 ? zqtest::areaOf(meterRegion(*view)) / pageArea : 0;
    state.counters["footprint"] = pageArea > 0 ? zqtest::areaOf(painted.footprint) / pageArea : 0;
    state.counters["paints"] = painted.paints / refreshes;
    for (auto it = painted.painters.constBegin(); it != painted.painters.constEnd(); ++it) {
        std::fprintf(stderr, "%s %s %.1f paints %.4f share\n", page, qPrintable(it.key()), it.value() / refreshes,
                     painted.paintersArea.value(it.key()) / refreshes / pageArea);
    }
    state.counters["shown"] = view->isVisible() ? 1 : 0;
}

BENCHMARK_CAPTURE(BM_MeterRefresh_Area, Overview, "View_Overview")->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MeterRefresh_Area, ChannelView, "View_ChView")->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MeterRefresh_Area, SelectedChannel, "View_SelChView")->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MeterRefresh_Area, ParametricEQ, "View_SelChEQ")->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MeterRefresh_Area, EditorStrips, "View_EditorChStrip")->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MeterRefresh_Area, ServiceMeter, "View_ServiceMeter")->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace

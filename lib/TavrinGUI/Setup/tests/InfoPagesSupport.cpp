#include "InfoPagesSupport.h"

#include "TMS/AbstractThread.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Setup/View_SettingAbout.h"
#include "TavrinGUI/Setup/View_SettingNetwork.h"
#include "TavrinGUI/Setup/View_TestFader.h"
#include "TavrinGUI/Setup/View_TestImageViewer.h"
#include "TavrinGUI/Setup/View_TestLcd.h"
#include "TavrinGUI/Setup/View_TestTouchDraw.h"
#include "TavrinGUI/Setup/View_UpdateFirmwares.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/Window.h"
#include "UI/GUISystem/ViewLayer.h"

namespace infopages {

namespace {

int g_gates = 0;

template <class T>
class GatedHolder : public UIWidgets::DefaultViewHolder<T> {
public:
    GatedHolder(QObject* parent, const char* layer, const char* view, bool persistent)
        : UIWidgets::DefaultViewHolder<T>(parent, layer, view, persistent)
    {
    }
    bool canOpen(const QMap<QString, QVariant>& options) const override
    {
        return Gate::open() && UIWidgets::DefaultViewHolder<T>::canOpen(options);
    }
};

template <class T>
void add(Console& c, const char* layer, const char* view, bool persistent)
{
    if (c.hub.viewHolder(QString::fromLatin1(view)) == nullptr) {
        (void)c.hub.addViewHolder(new GatedHolder<T>(&c.hub, layer, view, persistent));
    }
}

}  // namespace

Gate::Gate()
{
    ++g_gates;
}

Gate::~Gate()
{
    --g_gates;
}

bool Gate::open()
{
    return g_gates > 0;
}

Console& infoConsole()
{
    Console& c = Console::get();
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The update view's own layer, over the whole screen.
        c.layers.emplace_back(new UIWidgets::ViewLayer());
        (void)c.layers.back()->initialize(QStringLiteral("LayerDiag"), QString(), 0, 0, 800, 480);
        EXPECT_EQ(0u, c.course.addLayer(*c.layers.back()));
        add<TAVRIN::View_SettingAbout>(c, "LayerService", "View_SettingAbout", true);
        add<TAVRIN::View_SettingNetwork>(c, "LayerService", "View_SettingNetwork", true);
        add<TAVRIN::View_UpdateFirmwares>(c, "LayerDiag", "View_UpdateFirmwares", false);
        add<TAVRIN::View_TestFader>(c, "LayerHelp", "View_TestFader", false);
        add<TAVRIN::View_TestLcd>(c, "LayerHelp", "View_TestLcd", false);
        add<TAVRIN::View_TestTouchDraw>(c, "LayerHelp", "View_TestTouchDraw", false);
        add<TAVRIN::View_TestImageViewer>(c, "LayerHelp", "View_TestImageViewer", false);
    }
    return c;
}

bool openView(const char* view, const QMap<QString, QVariant>& options)
{
    return pagetest::openShown(infoConsole(), view, options);
}

void closeLayer(const char* layer)
{
    Console& c = infoConsole();
    c.close(layer);
    EXPECT_TRUE(waitFor([&] {
        c.finishSlides();
        for (QWidget* top : c.window->getRootWidget()->findChildren<QWidget*>()) {
            auto* view = dynamic_cast<UIWidgets::View*>(top);
            if (view != nullptr && view->isVisible() && view->viewInfo().getLayerName() == QLatin1String(layer)) {
                return false;
            }
        }
        return c.current(layer).isEmpty();
    }));
    // A page made for one opening is deleted late; until then the course
    // could show it again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void signIn(unsigned int account)
{
    EXPECT_EQ(0u, infoConsole().set(QString::fromLatin1(kCurrentUser), JVariant(account)));
    infoConsole().settle();
}


bool debugState()
{
    TMS::AbstractThread* bridge = TMS::getThreadByName("GUIBridge");
    JVariant value;
    return bridge != nullptr && !bridge->isNull() && bridge->getSysParam(value, "DebugState", 0) == 0 &&
           value.toUInt32() != 0;
}

void setDebugState(bool on)
{
    TMS::AbstractThread* bridge = TMS::getThreadByName("GUIBridge");
    ASSERT_NE(nullptr, bridge);
    (void)bridge->setSysParam("DebugState", 0, JVariant(static_cast<uint32_t>(on ? 1 : 0)));
    (void)bridge->flushSysParam();
    EXPECT_TRUE(waitFor([&] { return debugState() == on; }));
    infoConsole().settle();
}

namespace {
void writePort(const char* port)
{
    Console& c = infoConsole();
    tavrintest::writeFile(c.folder.resources + "/SystemSetting.ini",
                          std::string("[ProductInfo]\nApplicationType = EDITOR\n[Setting]\nSystemDataPath = .\n"
                                      "EtherPort = ") +
                              port + "\nStoragePath = " + c.folder.storage + "\nUserDataPath = " + c.folder.user +
                              "\n");
    (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
    EXPECT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().initialize());
}
}  // namespace

EtherPort::EtherPort(const char* port)
{
    writePort(port);
}

EtherPort::~EtherPort()
{
    infoConsole().folder.writeSettings(infoConsole().folder.user);
}

}  // namespace infopages

// The meter page in its three zooms and both tabs of the monitor page, for
// each console model: no unresolved address on a visible widget, no image
// missing, no soft assertion, and a picture of the screen.
#include "ServicePagesSupport.h"

#include "TavrinGUI/Service/View_ServiceMeter.h"
#include "TavrinGUI/Service/View_ServiceMonitor.h"

using namespace servicepages;

namespace {

// Levels that climb across the channels, with a few overs and peaks.
void fillPool()
{
    TAVRIN::TavrinMeterPool& pool = TAVRIN::TavrinMeterPool::getInstance();
    for (unsigned int kind = 0; kind <= 10; ++kind) {
        for (unsigned int point : {2u, 4u, 6u, 23u, 25u}) {
            const unsigned int category = TAVRIN::TavrinMeterPool::getCategory(kind, point);
            for (unsigned int i = 0; i < pool.getDataNum(category); ++i) {
                // The remainder keeps levels within 70 to 126, which fits the byte. For kind 0,
                // channel 1 gets 77, channel 8 gets 126, and channel 9 falls back to 76.
                const unsigned char level = static_cast<unsigned char>(70 + (i * 7 + kind * 5) % 57);
                (void)pool.setData(category, i, level, false);
                // Channels 4, 9, 14 and so on get a second value above their level. For kind 0,
                // channel 4 has level 98 and gets 104; from level 120 upwards the value is fixed
                // at 127.
                if (i % 5 == 4) {
                    (void)pool.setData(category, i, static_cast<unsigned char>(level < 120 ? level + 6 : 127), true);
                }
            }
        }
    }
}

class ServiceScreens : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override
    {
        model.reset(new viewtest::Model(GetParam().type));
        c.reset();
        dropPage("View_ServiceMeter");
        dropPage("View_ServiceMonitor");
        fillPool();
    }
    // The meter pool, tab and label are shared state and outlive the fixture, so what the test
    // wrote is put back before the console and the model are reset.
    void TearDown() override
    {
        (void)TAVRIN::TavrinMeterPool::getInstance().clearAllData();
        (void)c.set("/ConsoleStatus/GUI:0/View_ServiceMonitor:0/Tab:0/Page:0", JVariant(0u));
        (void)c.set("/Mixing/InputChannel:0/Label:0/Name:0", JVariant("", 64));
        (void)c.set("/Mixing/InputChannel:0/Label:0/Color:0", JVariant("", 16));
        dropPage("View_ServiceMeter");
        dropPage("View_ServiceMonitor");
        c.reset();
        model.reset();
    }
    // Opens one view, checks it and closes it again, so several calls can follow each other in a
    // test. The page is reached through its holder by name, which lets one function serve both the
    // meter and the monitor view.
    void check(const char* view, const QMap<QString, QVariant>& options, const QString& picture)
    {
        viewtest::clearSoftAssertions();
        ASSERT_TRUE(openPage(view, options)) << view;
        c.settle();
        UIWidgets::ViewHolder* holder = c.hub.viewHolder(QString::fromLatin1(view));
        ASSERT_NE(nullptr, holder);
        ASSERT_NE(nullptr, holder->view());
        // Painting has to happen before the lists are read, as an image may be asked for only
        // while drawing.
        holder->view()->repaint();
        EXPECT_EQ(QStringList(), viewtest::unresolvedAddresses(*holder->view())) << picture.toStdString();
        EXPECT_EQ(QStringList(), viewtest::missingImages(*holder->view())) << picture.toStdString();
        EXPECT_EQ(QStringList(), viewtest::softAssertions()) << picture.toStdString();
        EXPECT_FALSE(viewtest::saveScreen(QStringLiteral("%1_%2").arg(GetParam().name, picture)).isEmpty());
        c.close("LayerService");
    }
    Console& c = serviceConsole();
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(ServiceScreens, MeterZoomsAndMonitorTabs)
{
    // Name and color are set before the first page opens, so the screens are drawn with a labelled
    // channel.
    ASSERT_EQ(0u, c.set("/Mixing/InputChannel:0/Label:0/Name:0", JVariant("Kick", 64)));
    ASSERT_EQ(0u, c.set("/Mixing/InputChannel:0/Label:0/Color:0", JVariant("Red", 16)));
    // The tab numbers run against the zoom: 2 is saved as x9, 1 as x3 and 0 as x1. The x3 and x1
    // pages are also given a block to open at.
    check("View_ServiceMeter", QMap<QString, QVariant>{{"_TabPage", 2}}, "meter_x9");
    check("View_ServiceMeter", QMap<QString, QVariant>{{"_TabPage", 1}, {"_Block", 117}}, "meter_x3");
    check("View_ServiceMeter", QMap<QString, QVariant>{{"_TabPage", 0}, {"_Block", 116}}, "meter_x1");
    check("View_ServiceMonitor", QMap<QString, QVariant>{{"_TabPage", 0}}, "monitor_cue");
    check("View_ServiceMonitor", QMap<QString, QVariant>{{"_TabPage", 1}}, "monitor_oscillator");
}

INSTANTIATE_TEST_SUITE_P(Models, ServiceScreens, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

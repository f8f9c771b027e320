#include "UI/PLIO/AppTouchPanel.h"
#include "UI/GUIWidget/HUIEvent.h"

#include "AppExchange.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>

#include <memory>

namespace {

using plio_test::Bytes;
using plio_test::exchange;

QApplication& touchPanelApplication()
{
    static int argc = 1;
    static char name[] = "PLIO_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

// The GUI system as the touch sender finds it: a child of the application
// named "GUISystem", keeping the touch batches it is posted.
class TouchReceiver : public QObject {
public:
    TouchReceiver() : QObject(&touchPanelApplication()) { setObjectName(QStringLiteral("GUISystem")); }
    bool event(QEvent* e) override
    {
        if (e->type() == UIWidgets::HUITouchPanelEvent::PATouchPanel) {
            batches.push_back(static_cast<UIWidgets::HUITouchPanelEvent*>(e)->touchPoints());
            return true;
        }
        return QObject::event(e);
    }
    std::vector<std::map<unsigned char, UIWidgets::HUITouchPoint>> batches;
};

const Bytes kTouchOfId5 = {0x10, 0x15, 0x12, 0x34, 0x56, 0x40, 0, 0, 0x01, 0x00};
// The same touch for id 2.
const Bytes kTouchOfId2 = {0x10, 0x12, 0x12, 0x34, 0x56, 0x40, 0, 0, 0x01, 0x00};

TEST(TouchPanelApp, EventsBecomeTouchPointsAndElementValues)
{
    (void)touchPanelApplication();
    TouchReceiver receiver;
    PLIO::AppTouchPanel panel(6);
    HUISYSTEM::AppTouchPanelElement* five = panel.getElement(5);
    ASSERT_NE(nullptr, five);
    EXPECT_EQ(five, panel.getElement(5));
    EXPECT_EQ(nullptr, panel.getElement(16));
    ASSERT_NE(nullptr, panel.getElement(2));
    (void)exchange(panel, kTouchOfId2, false);
    QCoreApplication::processEvents();
    ASSERT_EQ(1u, receiver.batches.size());
    ASSERT_EQ(1u, receiver.batches[0].count(2));
    EXPECT_EQ(UIWidgets::HUITouchPoint::Pressed, receiver.batches[0].at(2).status());
    // Made while the GUI system exists, the sender still takes the
    // application's six touch points: id 5 reaches the GUI.
    (void)exchange(panel, kTouchOfId5, false);
    QCoreApplication::processEvents();
    ASSERT_EQ(2u, receiver.batches.size());
    ASSERT_EQ(1u, receiver.batches[1].count(5));
    EXPECT_EQ(UIWidgets::HUITouchPoint::Pressed, receiver.batches[1].at(5).status());
    (void)panel.notifyUpdateElement();
    EXPECT_EQ(0x123, five->getXCoordinate());
    EXPECT_EQ(0x456, five->getYCoordinate());
    EXPECT_EQ(0x40, five->getZCoordinate());
    EXPECT_EQ(256u, five->getElapsedTime());
    EXPECT_EQ(1, five->getStatus());
    // Kind 3 updates the record but adds no point.
    (void)exchange(panel, {0x10, 0x35, 0x12, 0x34, 0x56, 0x40, 0, 0, 0x02, 0x00}, false);
    (void)panel.notifyUpdateElement();
    EXPECT_EQ(3, five->getStatus());
    EXPECT_TRUE(exchange(panel).sent.empty());
}

TEST(TouchPanelApp, ASenderMadeBeforeTheGuiSystemIsMadeWhenNeeded)
{
    (void)touchPanelApplication();
    PLIO::AppTouchPanel panel(6);
    ASSERT_NE(nullptr, panel.getElement(2));
    TouchReceiver receiver;
    (void)exchange(panel, kTouchOfId2, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(1u, receiver.batches.size());
}

TEST(TouchPanelCommands, DecoderAndEncoders)
{
    unsigned char upper = 0, id = 0, kind = 0, pressure = 0;
    unsigned short x = 0, y = 0;
    int stamp = 0;
    unsigned long used = 0;
    EXPECT_EQ(0x80000001u, PLIO::PLIOTouchPanel_GetTouchEvent(kTouchOfId5.data() + 1, 8, &used, &upper, &id, &kind,
                                                               &x, &y, &pressure, &stamp));
    EXPECT_EQ(0x80000000u, PLIO::PLIOTouchPanel_GetTouchEvent(kTouchOfId5.data() + 1, 9, nullptr, &upper, &id,
                                                               &kind, &x, &y, &pressure, &stamp));
    unsigned char b[4];
    unsigned long w = 0;
    ASSERT_EQ(0u, PLIO::PLIOTouchPanel_SetCoordinateTouchPanel(b, 4, &w, 7, 0x123, 0x456));
    EXPECT_EQ((Bytes{7, 0x12, 0x34, 0x56}), Bytes(b, b + 4));
    EXPECT_EQ(0x80000001u, PLIO::PLIOTouchPanel_SetTouchSensitivity(b, 0, &w, 1));
}

}  // namespace

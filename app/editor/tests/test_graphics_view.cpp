// The console screen seen through the window's graphics view: a click of
// the mouse reaches the button under it whole, press and release, also
// when the button leaves the press to its parents while it waits out its
// scroll time.
#include <QGraphicsScene>
#include <QTest>

#include <gtest/gtest.h>

#include "TavrinGraphicsView.h"
#include "UI/GUIWidget/PAButton.h"

namespace {

struct Screen {
    QGraphicsScene scene;
    TAVRIN::TavrinGraphicsView view{nullptr};
    QWidget* window = new QWidget;
    UIWidgets::PAButton* button = nullptr;
    UIWidgets::PAButton* other = nullptr;

    explicit Screen(unsigned int scrollWait)
    {
        window->resize(300, 200);
        button = new UIWidgets::PAButton(window, UIWidgets::PAButton::Toggle, QStringLiteral("ON"), int(scrollWait));
        button->setGeometry(20, 20, 80, 50);
        other = new UIWidgets::PAButton(window, UIWidgets::PAButton::Toggle, QStringLiteral("ON"), int(scrollWait));
        other->setGeometry(150, 20, 80, 50);
        for (UIWidgets::PAButton* b : {button, other}) {
            b->setClickable(true);
            b->setUseModel(false);
            (void)b->addState(JVariant(0), 0, "white", nullptr, nullptr, UIWidgets::PaintStateInfo::Color, "black",
                              "black");
            (void)b->addState(JVariant(1), 0, "black", nullptr, nullptr, UIWidgets::PaintStateInfo::Color, "white",
                              "white");
        }
        auto* proxy = new TAVRIN::TavrinProxyWidget;
        proxy->setWidget(window);
        scene.addItem(proxy);
        view.setScene(&scene);
        (void)view.setGraphicsProxyWidget(proxy);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(300, 200);
        view.setSceneRect(0, 0, 300, 200);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view, 60000));
    }
    void click(QWidget& target)
    {
        const QPoint at = view.mapFromScene(QPointF(target.geometry().center()));
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
};

}  // namespace

TEST(GraphicsView, AClickTogglesAButtonWithOrWithoutAScrollWait)
{
    for (unsigned int wait : {0u, 300u}) {
        SCOPED_TRACE(wait);
        Screen screen(wait);
        screen.click(*screen.button);
        EXPECT_TRUE(screen.button->isOnState());
        EXPECT_FALSE(screen.button->isHandled());
        screen.click(*screen.button);
        EXPECT_FALSE(screen.button->isOnState());
        // The next press goes to the button under it, not to the last one pressed.
        screen.click(*screen.other);
        EXPECT_TRUE(screen.other->isOnState());
        EXPECT_FALSE(screen.button->isOnState());
    }
}

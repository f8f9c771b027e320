// Helpers the settings, setup, service and confirmation page tests share:
// one copy, so that their tests compile together in batches.
#ifndef TAVRINGUI_MAIN_TESTS_VIEWS_PAGETESTSUPPORT_H
#define TAVRINGUI_MAIN_TESTS_VIEWS_PAGETESTSUPPORT_H

#include <gtest/gtest.h>

#include <QMap>
#include <QPoint>
#include <QString>
#include <QVariant>

#include "ViewsTestSupport.h"

#include "TavrinCore/TavrinChInfo.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/PAButton.h"
#include "jlib/JVariant.h"

namespace pagetest {

// The account logged in on the console.
const char* const kCurrentUser = "/StaticSetup/UserAccount:0/CurrentUserIndex:0";

// A page and the layer it opens on, for the galleries.
struct PageRow {
    const char* layer;
    const char* view;
};

// Presses and releases a button, as a finger on the screen does.
inline void tap(UIWidgets::PAButton* button)
{
    ASSERT_NE(nullptr, button);
    button->press();
    button->release();
}

// The text a parameter holds; empty when it holds none.
inline QString textOf(const JVariant& value)
{
    const char* chars = value.toString();
    return chars != nullptr ? QString::fromUtf8(chars) : QString();
}

// A channel as the parameter tree stores it.
inline unsigned int packed(int category, int id)
{
    return TAVRIN::TavrinChInfo(category, id, false).toData();
}

// Where a page of the service layer stands once it has slid in.
const QPoint kPagePlace(0, 46);

// Opens a view on the console and waits until it shows with its slide
// ended (and, where given, at that place on the screen); false when not.
inline bool openShown(viewtest::Console& c, const char* view, const QMap<QString, QVariant>& options,
                      const QPoint* at = nullptr)
{
    if (!c.open(view, options)) {
        return false;
    }
    UIWidgets::ViewHolder* holder = c.hub.viewHolder(QString::fromLatin1(view));
    if (holder == nullptr || holder->view() == nullptr) {
        return false;
    }
    QWidget* widget = holder->view();
    return viewtest::waitFor([&] {
        c.finishSlides();
        return widget->isVisible() && (at == nullptr || widget->pos() == *at);
    });
}

// Closes a view and deletes it: its next opening builds it anew.
inline void dropBuilt(viewtest::Console& c, const char* view)
{
    c.hub.forgetFocusedView();
    UIWidgets::ViewHolder* holder = c.hub.viewHolder(QString::fromLatin1(view));
    if (holder != nullptr && holder->view() != nullptr) {
        (void)c.hub.sendCloseViewEvent(holder->viewInfo().getLayerName(), QString::fromLatin1(view), false);
        delete holder->view();
    }
}

}  // namespace pagetest

#endif

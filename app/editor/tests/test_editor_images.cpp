// The editor's image widgets decode their images when they first draw them:
// what they paint still follows the images named last and the state shown.
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include "Widget_EditorBase.h"
#include "Widget_EditorPushButton.h"
#include "Widget_EditorRadioButton.h"

using TAVRIN::Widget_EditorBase;
using TAVRIN::Widget_EditorPushButton;
using TAVRIN::Widget_EditorRadioButton;

namespace {

const char* const kOn = ":/Editor/Common/bt_radio_on";
const char* const kOff = ":/Editor/Common/bt_radio_off";
const char* const kZQ4 = ":/Editor/SelectMixer/select_mixer_ZQ4_on";
const char* const kZQ6 = ":/Editor/SelectMixer/select_mixer_ZQ6_off";

QImage painted(QWidget& widget)
{
    return widget.grab().toImage();
}

// A picture of a widget with the named image drawn over it at the given
// place, as the widget's paint does.
QImage expected(const QImage& background, const char* name, QPoint at)
{
    QImage picture = background.copy();
    QPainter painter(&picture);
    painter.drawPixmap(at, QPixmap(QString::fromLatin1(name)));
    return picture;
}

} // namespace

TEST(EditorImages, TheBasePaintsTheImageNamedLast)
{
    Widget_EditorBase base;
    base.resize(40, 40);
    const QImage empty = painted(base);
    base.setBGImage(kOn);
    EXPECT_EQ(expected(empty, kOn, QPoint(0, 0)), painted(base));
    EXPECT_EQ(QSize(29, 29), base.bgImage().size());
    base.setBGImage(kOff);
    EXPECT_EQ(expected(empty, kOff, QPoint(0, 0)), painted(base));
    // A null name keeps the image.
    base.setBGImage(nullptr);
    EXPECT_EQ(expected(empty, kOff, QPoint(0, 0)), painted(base));
}

TEST(EditorImages, ThePushButtonPaintsItsNormalImageNamedLast)
{
    Widget_EditorPushButton button;
    button.setOpaquePaint(false);
    button.resize(40, 40);
    button.setButtonImage(kOn, kOff);
    const QImage first = painted(button);
    button.setButtonImage(kOff, nullptr);
    const QImage second = painted(button);
    EXPECT_NE(first, second);
    button.setButtonImage(kOn, nullptr);
    EXPECT_EQ(first, painted(button));
}

TEST(EditorImages, TheRadioButtonPaintsTheImagesOfItsState)
{
    Widget_EditorRadioButton button;
    // Alone it could not be unchecked otherwise.
    button.setAutoExclusive(false);
    button.resize(140, 29);
    const QImage empty = painted(button);
    button.setButtonImage(kOn, kOff);
    button.setTextImage(kZQ4, kZQ6);
    // The text stands 10 pixels right of the 29-pixel button, both centred.
    const struct {
        bool checked;
        const char* setText;  // named for the checked state before painting
        const char* button;
        const char* text;
    } cases[] = {{false, nullptr, kOff, kZQ6},
                 {true, nullptr, kOn, kZQ4},
                 {false, nullptr, kOff, kZQ6},
                 {true, kZQ6, kOn, kZQ6}};
    for (const auto& c : cases) {
        button.setChecked(c.checked);
        button.setTextImage(c.setText, nullptr);
        QImage picture = expected(empty, c.button, QPoint(0, 0));
        picture = expected(picture, c.text, QPoint(39, 2));
        EXPECT_EQ(picture, painted(button)) << "checked " << c.checked;
    }
}

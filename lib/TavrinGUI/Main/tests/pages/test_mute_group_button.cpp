// The mute group button: its two profiles, the category line and the name
// of each group, its text colours by state and hold, the veils, the
// shortened name, the parameters it binds and when its picture is redrawn.
#include "GuiConsole.h"

#include <QImage>

#include <memory>

#include "TavrinGUI/Main/Widget_MuteGroupButton.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/StyleCollection.h"

using TAVRIN::Widget_MuteGroupButton;

namespace {

// Both strings are stems, not whole image names. The tests below expect the button to add the rest
// itself, such as "_main_off" to the small one or "_popup_frame_round" to the normal one, so no
// state belongs here.
const char* const kSmall = ":/Common/ChNamePlate/cnp_small";
const char* const kNormal = ":/Common/ChNamePlate/cnp_normal";

// Stands for the assignment page: fills "#SEL_CH" with input channel 3.
class Channel3 : public UIWidgets::PAWidget {
public:
    explicit Channel3(QWidget* parent) : UIWidgets::PAWidget(parent) {}
    // The address is changed in place. One without "#SEL_CH" passes unaltered and still returns
    // true, so a button's plain "/Setup/..." addresses are not refused by the page.
    bool evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const override
    {
        address.replace("#SEL_CH", "/Mixing/InputChannel:2");
        return true;
    }
};

class MuteGroupButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        page.reset(new Channel3(gui.root()));
        page->resize(300, 200);
        page->show();
        // The style collection is one shared object, so its list is emptied here. Otherwise images
        // missed by an earlier test would count against this one.
        UIWidgets::StyleCollection::getInstance().clearMissingImages();
    }
    void TearDown() override
    {
        // Buttons are children of the page and are also held by unique_ptr in the test bodies.
        // Those have ended by now; a button still alive here would be deleted twice.
        page.reset();
        (void)gui.set("/Setup/MuteMaster:3/Name:0", JVariant("", JVariant::kMaxStringBlock));
        gui.notify();
    }
    // The type alone selects the background and the image stem that belong together. The caller
    // owns the button and must let it go before the page is reset.
    std::unique_ptr<Widget_MuteGroupButton> button(unsigned int group, Widget_MuteGroupButton::Type type,
                                                   unsigned int corners = 0)
    {
        const bool small = type == Widget_MuteGroupButton::TypeSmall;
        std::unique_ptr<Widget_MuteGroupButton> made(new Widget_MuteGroupButton(
            page.get(), group, type, corners,
            small ? Widget_MuteGroupButton::BackgroundMain : Widget_MuteGroupButton::BackgroundPopup,
            small ? kSmall : kNormal, 0));
        made->show();
        return made;
    }
    static QImage picture(QWidget& widget)
    {
        // A new QImage holds undefined pixels and the render call leaves out the window
        // background. Without the black fill, two pictures of the same look could differ wherever
        // the plate is transparent.
        QImage image(widget.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    guitest::Gui& gui = guitest::Gui::get();
    std::unique_ptr<Channel3> page;
};

}  // namespace

TEST_F(MuteGroupButton, TheSmallPlateIsASwitchAndTheLargeOneOnlyShowsTheGroup)
{
    auto small = button(2, Widget_MuteGroupButton::TypeSmall);
    EXPECT_EQ(QSize(78, 53), small->size());
    EXPECT_EQ(UIWidgets::PAButton::Toggle, small->buttonType());
    ASSERT_EQ(2, small->stateCount());
    EXPECT_STREQ(":/Common/ChNamePlate/cnp_small_main_off", small->stateInfo(0)->background);
    EXPECT_STREQ(":/Common/ChNamePlate/cnp_small_main_on", small->stateInfo(1)->background);
    EXPECT_EQ(0, small->currentState());
    small->press();
    small->release();
    // The same press and release is made on both buttons: the toggle goes from state 0 to 1, while
    // the large push button below has only state 0 to be in.
    EXPECT_EQ(1, small->currentState());

    auto large = button(3, Widget_MuteGroupButton::TypeLarge);
    EXPECT_EQ(QSize(88, 76), large->size());
    EXPECT_EQ(UIWidgets::PAButton::Push, large->buttonType());
    ASSERT_EQ(1, large->stateCount());
    EXPECT_STREQ(":/Common/ChNamePlate/cnp_normal_popup_on", large->stateInfo(0)->background);
    large->press();
    large->release();
    EXPECT_EQ(0, large->currentState());
    EXPECT_EQ(QString(":/Common/ChNamePlate/cnp_normal_popup_frame_round"), large->frameImage());
    (void)picture(*small);
    (void)picture(*large);
    // The check follows the two renders on purpose. Before any drawing, an empty list would say
    // little about the images.
    EXPECT_EQ(QStringList(), UIWidgets::StyleCollection::getInstance().missingImages());
    // -1 stands for a button that has not been drawn yet; the cache test below finds 0 here after
    // its first picture.
    EXPECT_EQ(-1, button(1, Widget_MuteGroupButton::TypeSmall)->lastState());
}

TEST_F(MuteGroupButton, NamesCategoriesAndTextColours)
{
    (void)gui.set("/Setup/MuteMaster:3/Name:0", JVariant("Drums", JVariant::kMaxStringBlock));
    gui.notify();
    // Only group 3's name is written by this test. The others are what the buttons report without
    // a write, so a test that renames those groups has to put the names back.
    const struct {
        unsigned int group;
        const char* name;
    } cases[] = {{0, "INPUT"}, {1, "FX"}, {2, ""}, {3, "Drums"}, {6, ""}, {7, ""}};
    for (const auto& c : cases) {
        auto b = button(c.group, Widget_MuteGroupButton::TypeSmall);
        EXPECT_EQ(QString(c.name), b->getName()) << c.group;
    }
    EXPECT_STREQ("Mute Safe", Widget_MuteGroupButton::kCategories[6]);
    EXPECT_STREQ("MUTE1", Widget_MuteGroupButton::kCategories[0]);

    auto small = button(3, Widget_MuteGroupButton::TypeSmall);
    EXPECT_EQ(QColor("#dfdfdf"), small->getTextColor());
    small->press();
    EXPECT_EQ(QColor("#dfdfdf"), small->getTextColor());  // held: light on the veil
    small->release();
    EXPECT_EQ(1, small->currentState());
    EXPECT_EQ(QColor("#1c1c1c"), small->getTextColor());
    // The large button's only state carries the "on" plate, so its text is dark from the start,
    // with no press needed.
    EXPECT_EQ(QColor("#1c1c1c"), button(3, Widget_MuteGroupButton::TypeLarge)->getTextColor());

    // A name that fits is centred; one that does not ends in ".." on the left.
    unsigned int alignment = 0;
    EXPECT_EQ(QString("Drums"), small->nameText(&alignment));
    EXPECT_EQ(unsigned(Qt::AlignCenter), alignment);
    (void)gui.set("/Setup/MuteMaster:3/Name:0", JVariant("PercussionGroup", JVariant::kMaxStringBlock));
    gui.notify();
    const QString shortened = small->nameText(&alignment);
    EXPECT_TRUE(shortened.endsWith("..")) << shortened.toStdString();
    // "PercussionGroup" has 15 characters. At most 14 may remain, two of them the dots, so at
    // least three letters must have gone.
    EXPECT_LT(shortened.size(), 15);
    EXPECT_EQ(unsigned(Qt::AlignLeft), alignment);
}

TEST_F(MuteGroupButton, BindingsFollowTheGroupAndTheChannel)
{
    auto b = button(2, Widget_MuteGroupButton::TypeSmall);
    // Binding 1 carries the group's name and binding 0, set below, the parameter that the button
    // switches.
    EXPECT_EQ(QString("/Setup/MuteMaster:2/Name:0"), b->binding(1).resolvedAddress());
    // The assignment page's binding: the group's own number and the page's channel.
    b->setUseModel(true);
    b->setParameterName("#SEL_CH/MuteGroup:0/Assign:0", 0, true);
    EXPECT_EQ(QString("/Mixing/InputChannel:2/MuteGroup:0/Assign:0"), b->binding(0).resolvedAddress());
    (void)gui.setUInt("/Mixing/InputChannel:2/MuteGroup:0/Assign:0", 0);
    gui.notify();
    b->press();
    b->release();
    EXPECT_EQ(1u, gui.getUInt("/Mixing/InputChannel:2/MuteGroup:0/Assign:0"));
    (void)gui.setUInt("/Mixing/InputChannel:2/MuteGroup:0/Assign:0", 0);
    gui.notify();
    // The binding works both ways: the press wrote 1 to the model, and the 0 written to the model
    // brings the button back without a press.
    EXPECT_EQ(0, b->currentState());

    ASSERT_EQ(0u, b->setGroupID(4));
    EXPECT_EQ(4u, b->groupID());
    // Changing the group moves the name binding along, from MuteMaster:2 to MuteMaster:4, and the
    // old picture no longer counts.
    EXPECT_EQ(QString("/Setup/MuteMaster:4/Name:0"), b->binding(1).resolvedAddress());
    EXPECT_TRUE(b->isCacheDirty());
}

TEST_F(MuteGroupButton, ThePictureIsDrawnAgainOnlyAfterItsLookChanged)
{
    auto b = button(3, Widget_MuteGroupButton::TypeSmall, 8);
    ASSERT_TRUE(b->hasCache());
    EXPECT_TRUE(b->isCacheDirty());
    // Each picture() renders the button and so clears the dirty flag. The checks rely on that
    // order: a flag found set afterwards comes from the step just before it.
    const QImage off = picture(*b);
    EXPECT_FALSE(b->isCacheDirty());
    EXPECT_EQ(0, b->lastState());
    // Selection changes nothing of the picture.
    ASSERT_EQ(0u, b->setSelected(true));
    EXPECT_FALSE(b->isCacheDirty());
    // A press, the name and the enabled state all redraw it.
    b->press();
    EXPECT_TRUE(b->isCacheDirty());
    const QImage held = picture(*b);
    b->cancel();
    // Taken after the cancel, so that the held veil is gone and the new name is the only
    // difference in the next comparison.
    const QImage before = picture(*b);
    (void)gui.set("/Setup/MuteMaster:3/Name:0", JVariant("Keys", JVariant::kMaxStringBlock));
    gui.notify();
    EXPECT_NE(before, picture(*b));
    b->setEnabled(false);
    EXPECT_TRUE(b->isCacheDirty());
    const QImage disabled = picture(*b);
    // The veils darken the plate: by half while held, by 0.3 while disabled.
    const QPoint face(5, 45);
    // By those factors a plate value of 200 becomes 100 while held and 140 while disabled, which
    // gives the order checked here. The point has to lie on a part of the plate that is not black,
    // or nothing could get darker.
    EXPECT_LT(held.pixelColor(face).value(), off.pixelColor(face).value());
    EXPECT_LT(disabled.pixelColor(face).value(), off.pixelColor(face).value());
    EXPECT_LT(held.pixelColor(face).value(), disabled.pixelColor(face).value());
    // The button was made with corners 8, so 0 is a real change of its look.
    ASSERT_EQ(0u, b->setRoundedCorner(0));
    EXPECT_TRUE(b->isCacheDirty());
}

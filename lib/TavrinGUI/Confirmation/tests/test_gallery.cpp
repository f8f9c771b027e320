// Every confirmation of this folder opened for each console model: no
// unresolved address on a visible widget, no image that is not compiled
// in, no soft assertion, and a picture of the screen.
#include "ConfirmationTestSupport.h"
#include "ConfirmationOptions.h"

#include <QImage>

#include "TavrinGUI/Confirmation/View_ConfirmSaveLoad.h"
#include "TavrinGUI/Confirmation/View_SystemMessage.h"
#include "TavrinGUI/Scene/FileItemCacheMetaType.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningManager.h"
#include "WMSG/WarningRequest.h"

using namespace confirmtest;

namespace {

// Beside the widgets' own, the images the views draw themselves.
QStringList missingConfirmationImages(QWidget& view)
{
    QStringList found = viewtest::missingImages(view);
    for (const char* image : {":/Common/Confirmation/cfm_bg", ":/Common/Confirmation/cfm_progressbar_fg",
                              ":/Common/Confirmation/cfm_progressbar_bg", ":/Common/Warning/wrg_bg",
                              ":/Common/Warning/wrg_icon_info", ":/Common/Warning/wrg_icon_warn",
                              ":/Common/Warning/wrg_icon_error"}) {
        // A path starting with ":/" is a compiled-in Qt resource; QImage stays null when it is
        // absent or can't be read.
        if (QImage(QString::fromLatin1(image)).isNull()) {
            found << QString::fromLatin1(image);
        }
    }
    // The save/load circle's frames, of which the gallery sees the first.
    for (const char* image : TAVRIN::View_ConfirmSaveLoad::kFrames) {
        if (QImage(QString::fromLatin1(image)).isNull()) {
            found << QString::fromLatin1(image);
        }
    }
    return found;
}

// One picture of the gallery. Views repeat across rows but shot must not: it ends the picture's
// name and labels failures, so a second use would write to the same name.
struct Row {
    const char* view;
    const char* shot;
    QMap<QString, QVariant> options;
};

// Builds the questions to show, with several states of the same view where its text or buttons
// differ. QVariant::fromValue copies the handle and the file item, so the locals may end with this
// function.
std::vector<Row> rows()
{
    MMSFUNC::ListItemHandle handle;
    (void)handle.set(3, "gallery.zqs");
    // A long file name, to see how the delete question copes with text that may not fit its panel.
    TAVRIN::FileItemCache longFile;
    longFile.fileName = JVariant("Saturday night at the hall, second set with guests.zqf", JVariant::kMaxStringBlock);
    (void)longFile.handle.set(4, "Saturday night at the hall, second set with guests.zqf");
    return {{"View_ConfirmScene", "scene_store", galleryOptions("View_ConfirmScene")},
            {"View_ConfirmScene", "scene_delete",
             opts({{"_Mode", QStringLiteral("delete")}, {"_Title", QStringLiteral("Encore")},
                   {"_Handle", QVariant::fromValue(handle)}})},
            {"View_ConfirmLibrary", "library_recall", galleryOptions("View_ConfirmLibrary")},
            {"View_ConfirmLibrary", "library_refused", opts({{"_Mode", QStringLiteral("dontStoreAs")}})},
            {"View_ConfirmProgressBarSaveLoad", "progress", galleryOptions("View_ConfirmProgressBarSaveLoad")},
            {"View_ConfirmSaveLoad", "saveload_replace",
             opts({{"_Mode", QStringLiteral("save")}, {"_Name", QStringLiteral("Opening")},
                   {"_Handle", QVariant::fromValue(handle)}})},
            {"View_ConfirmSaveLoad", "saveload_delete", opts({{"_Mode", QStringLiteral("delete")},
                                                              {"_ItemCache", QVariant::fromValue(longFile)}})},
            {"View_ConfirmSaveLoad", "saveload_readonly", opts({{"_Mode", QStringLiteral("dontdeletedir")}})},
            {"View_ConfirmSaveLoad", "saveload_overflow",
             opts({{"_Mode", QStringLiteral("loadOverflow")},
                   {"_EstimatedLoadResult", QVariant::fromValue(MMSFUNC::LoadPreCheckResult{1200, 1005})}})}};
}

// Runs each test once per console model. The console is reset after the model is set and again
// before it is dropped, so both resets happen on the model under test.
class Gallery : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override
    {
        // The model has to be in place before the console is reset for it.
        model.reset(new viewtest::Model(GetParam().type));
        c.reset();
    }
    void TearDown() override
    {
        c.close("LayerConfirmation");
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        c.reset();
        // Dropped last, after the confirmation has closed and the console was reset.
        model.reset();
    }
    // Uses EXPECT throughout, so one run reports unresolved addresses, missing images and soft
    // assertions together. An empty result from saveScreen() means that no picture was written.
    void check(QWidget& view, const QString& name)
    {
        const QStringList unresolved = viewtest::unresolvedAddresses(view);
        EXPECT_TRUE(unresolved.isEmpty()) << name.toStdString() << ":\n" << unresolved.join("\n").toStdString();
        const QStringList images = missingConfirmationImages(view);
        EXPECT_TRUE(images.isEmpty()) << name.toStdString() << ":\n" << images.join("\n").toStdString();
        const QStringList asserts = viewtest::softAssertions();
        EXPECT_TRUE(asserts.isEmpty()) << name.toStdString() << ":\n" << asserts.join("\n").toStdString();
        EXPECT_FALSE(viewtest::saveScreen(QStringLiteral("%1_%2").arg(GetParam().name, name)).isEmpty());
    }
    Console& c = console();
    // Held by pointer because it is made in SetUp() from the test parameter and must end at a
    // chosen point in TearDown().
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(Gallery, EveryConfirmationOpensCleanly)
{
    for (const Row& row : rows()) {
        // Starts each row from a reset console, so that one question's state doesn't show in the
        // next picture.
        c.reset();
        ASSERT_TRUE(openConfirmation(row.view, row.options)) << row.shot;
        c.settle();
        // Makes sure the picture shows this question and not another view on the layer.
        EXPECT_EQ(QString(row.view), c.current("LayerConfirmation")) << row.shot;
        UIWidgets::ViewHolder* holder = c.hub.viewHolder(row.view);
        ASSERT_NE(nullptr, holder);
        check(*holder->view(), QString::fromLatin1(row.shot));
        c.close("LayerConfirmation");
        // An ASSERT, because a question that stays open would be in the way of the next row.
        ASSERT_TRUE(closedOn("LayerConfirmation"));
    }
}

TEST_P(Gallery, MessageBarShowsCleanly)
{
    // The bar may already be up after the reset; it is opened only when its layer is empty.
    if (c.current("LayerSysMessage").isEmpty()) {
        ASSERT_TRUE(c.open("View_SystemMessage"));
    }
    TAVRIN::View_SystemMessage* bar = c.view<TAVRIN::View_SystemMessage>("View_SystemMessage");
    ASSERT_NE(nullptr, bar);
    (void)WMSG::requestWarningMessage("WMID_STORED_SCENE");
    // The bar rests at y 479 without a message and slides up 62 pixels to 417 with one. The check
    // waits for the end position so that the picture doesn't catch it halfway.
    ASSERT_TRUE(waitFor([&] { return bar->pos() == QPoint(0, 417); }, 5000));
    check(*bar, QStringLiteral("message_bar"));
    WMSG::WarningManager* manager = WMSG::WarningManager::getInstance();
    // Cancels whatever is still waiting, not only the message requested here, since the bar goes
    // down only when none is left. The limit of 50 keeps the test from hanging if messages keep
    // coming.
    for (int i = 0; i < 50 && manager->hasMessage(); ++i) {
        (void)manager->cancelPriorMessage();
    }
    EXPECT_TRUE(waitFor([&] { return bar->pos() == QPoint(0, 479); }, 5000));
}

// Makes one set of tests per entry of kModels, named after the model.
INSTANTIATE_TEST_SUITE_P(Models, Gallery, ::testing::ValuesIn(viewtest::kModels),
                         [](const ::testing::TestParamInfo<viewtest::ModelCase>& info) {
                             // Works on a copy, so the picture names still use the model's own
                             // spelling.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // GoogleTest accepts only letters, digits and underscores in
                                 // these names, so a model written X-Y is listed as X_Y.
                                 if (ch == '-') {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

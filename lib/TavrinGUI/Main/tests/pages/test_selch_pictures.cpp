// The selected-channel page and the two send pages for each console model
// and the channel kinds they show: every shown widget binds a parameter,
// every image the pages draw exists, no soft assertion fires, and a
// picture of each is kept ("ZQ_PICTURES", else "pictures" in the working
// folder).
#include "SelChFixture.h"

#include <QDir>
#include <QImage>

#include <string>

using namespace pagetest;

namespace {

// The view pointer is kept, not copied, so it must point at text that outlives the test run, as
// the string literals in cases() do.
struct Case {
    unsigned int model;
    const char* view;
    TavrinChInfo channel;
};

// Indexed directly by the model number; the empty entry at 0 fills the slot no case uses, as
// models run from 1 to 4.
const char* const kModels[] = {"", "ZQ8", "ZQ6", "ZQ4", "ZQRACK"};

// Crosses each model with each page and that page's own channels: 7 + 5 + 4 = 16 cases per model,
// 64 in all.
std::vector<Case> cases()
{
    const struct {
        const char* view;
        std::vector<TavrinChInfo> channels;
    } pages[] = {
        {"View_SelChView", {ch(3, 0), ch(5, 1), ch(6, 0), ch(9, 0), ch(12, 0), ch(13, 0), ch(14, 0)}},
        {"View_SelChSendFrom", {ch(6, 0), ch(9, 0), ch(10, 1), ch(12, 0), ch(14, 0)}},
        {"View_SelChToAUX", {ch(3, 0), ch(5, 1), ch(6, 0), ch(8, 0)}},
    };
    std::vector<Case> out;
    for (unsigned int model = 1; model <= 4; ++model) {
        for (const auto& page : pages) {
            for (const TavrinChInfo& channel : page.channels) {
                out.push_back({model, page.view, channel});
            }
        }
    }
    return out;
}

class SelChPictures : public SelChFixture, public ::testing::WithParamInterface<Case> {
protected:
    // GoogleTest runs this even when a fatal assertion has left the test body early, so the model
    // is put back after a failed case too.
    void TearDown() override
    {
        SelChFixture::TearDown();
        gui.model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    }
};

}  // namespace

TEST_P(SelChPictures, PageOpensCleanly)
{
    const Case& c = GetParam();
    const std::string what = std::string(c.view) + " " + c.channel.toString(5) + " on " + kModels[c.model];
    gui.model(c.model);
    select(c.channel);
    // Emptied before the page opens, so that the later check reports only images missed from here
    // on.
    UIWidgets::StyleCollection::getInstance().clearMissingImages();
    const unsigned int before = logCount();
    UIWidgets::View* page = open<UIWidgets::View>(c.view);
    ASSERT_NE(nullptr, page) << what;
    ASSERT_EQ(QString(c.view), gui.hub.viewLayer("LayerMain").currentViewName()) << what;
    // Grabbing renders the page, so its paint code has run before the missing images and soft
    // assertions are read below.
    const QImage picture = page->grab().toImage();
    QCoreApplication::processEvents();

    EXPECT_EQ(QStringList(), unresolvedShown(*page)) << what;
    EXPECT_EQ(QStringList(), UIWidgets::StyleCollection::getInstance().missingImages()) << what;
    EXPECT_EQ(QStringList(), softAssertionsSince(before)) << what;

    // A variable that is set but empty counts as unset.
    const QString folder = qEnvironmentVariableIsEmpty("ZQ_PICTURES") ? QDir::current().filePath("pictures")
                                                                       : qEnvironmentVariable("ZQ_PICTURES");
    const QDir out(folder + "/" + kModels[c.model]);
    // mkpath also creates missing parent folders.
    ASSERT_TRUE(out.exists() || QDir().mkpath(out.path()));
    const QString file =
        out.filePath(QString(c.view) + "_" + QString::fromStdString(c.channel.toString(5)).remove(' ') + ".png");
    EXPECT_TRUE(picture.save(file)) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachModel, SelChPictures, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // names must be unique, so view, channel and model all go in.
                             std::string name = std::string(info.param.view) + "_" +
                                                info.param.channel.toString(5) + "_" + kModels[info.param.model];
                             std::string out;
                             for (char c : name) {
                                 // The cast matters because std::isalnum is undefined for negative
                                 // char values.
                                 if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
                                     out += c;
                                 }
                             }
                             return out;
                         });

// The effect page for every type on every console model, and the editor
// widget's own behaviour on it.
#include "EffectTestSupport.h"

#include <QApplication>

#include "TavrinGUI/Widget_FocusableLabel.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAScrollArea.h"
#include "UI/GUIWidget/PASlider2.h"

using namespace fxtest;
using TAVRIN::EffectType;
using TAVRIN::TavrinChInfo;
using TAVRIN::View_SelChFx;
using TAVRIN::Widget_Fx;
using viewtest::ch;

namespace {

class FxPageScreens : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override
    {
        // The model is set before the views are remade, so the pages a test opens are made under
        // it.
        model.reset(new viewtest::Model(GetParam().type));
        c.remakeViews();
        c.reset();
    }
    void TearDown() override
    {
        c.reset();
        c.remakeViews();
        model.reset();
    }
    Console& c = console();
    std::unique_ptr<viewtest::Model> model;
};

// Every type on the FX1 send page of input 1, and each kind once: the
// widget is built for the type, nothing unresolved, no soft assertion, a
// picture of each.
TEST_P(FxPageScreens, EveryTypeAndKindOpensCleanly)
{
    struct KindCase {
        int kind;
        TavrinChInfo channel;
        bool allTypes;
    };
    // Kinds 1 and 3 end in the same slot, FX:1, by different ways: kind 1 from its own number
    // whatever the channel, kind 3 from channel id 2 halved. Kind 2 has an invalid channel on a
    // model without insert effects and is then skipped.
    const KindCase kinds[] = {{0, ch(3, 0), true}, {1, ch(3, 0), false}, {3, ch(6, 2), false},
                              {2, insertChannel(), false}};
    for (const KindCase& k : kinds) {
        if (!k.channel.isValid()) {
            continue;
        }
        SCOPED_TRACE(k.kind);
        c.reset();
        c.select(k.channel);
        // Cleared after the selection and before the page opens, so that what is collected below
        // comes from the page and not from an earlier kind.
        viewtest::clearSoftAssertions();
        UIWidgets::StyleCollection::getInstance().clearMissingImages();
        View_SelChFx* page = openFxPage(k.kind);
        ASSERT_NE(nullptr, page);
        ASSERT_EQ(QString("View_SelChFx"), c.current("LayerMain"));
        const QString slot = slotOf(k.kind, k.channel);
        // Kind 0 goes through all 20 types, the other kinds through 0, 6, 12 and 18.
        for (int type = 0; type < 20; type += k.allTypes ? 1 : 6) {
            SCOPED_TRACE(type);
            setPlugin(slot, EffectType::getInternalEffectName(type).toUtf8().constData());
            // A widget keeps the type it was built with, so a match means the widget for this type
            // is in place. The pointer is therefore fetched after the wait and not carried from
            // one type to the next.
            ASSERT_TRUE(waitFor([&] { return page->widgetFx() != nullptr && page->widgetFx()->effectType() == type; }));
            Widget_Fx* fx = page->widgetFx();
            const QStringList unresolved = viewtest::unresolvedAddresses(*page);
            EXPECT_TRUE(unresolved.isEmpty()) << unresolved.join("\n").toStdString();
            const QStringList asserts = viewtest::softAssertions();
            EXPECT_TRUE(asserts.isEmpty()) << asserts.join("\n").toStdString();
            // Pictures are drawn on demand: the page's widgets draw once here.
            (void)page->grab();
            EXPECT_EQ(QStringList(), UIWidgets::StyleCollection::getInstance().missingImages());
            UIWidgets::PALabel* typeName = fx->findChild<UIWidgets::PALabel*>("TypeName");
            ASSERT_NE(nullptr, typeName);
            EXPECT_EQ(EffectType::getEffectName(type), typeName->title());
            // Kind 0 saves a picture of each type, the other kinds one of type 0.
            if (k.allTypes || type == 0) {
                const QString saved = viewtest::saveScreen(
                    QStringLiteral("fx_%1_kind%2_%3").arg(GetParam().name).arg(k.kind).arg(type));
                EXPECT_FALSE(saved.isEmpty());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, FxPageScreens, ::testing::ValuesIn(viewtest::kModels),
                         [](const ::testing::TestParamInfo<viewtest::ModelCase>& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter name, so the hyphens of the model names are taken out.
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

}  // namespace

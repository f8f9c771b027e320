// Shared pieces of the toolkit tests: an offscreen application, a fake
// millisecond clock and a small parameter tree behind a real model core.
#ifndef UI_GUIWIDGET_TESTS_GUITESTSUPPORT_H
#define UI_GUIWIDGET_TESTS_GUITESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include "ModelFramework/ModelCore.h"
#include "Expression/DefaultExpression.h"
#include "Expression/ExpressionCollection.h"
#include "MMS/Core/Field.h"
#include "MMS/Parser/XmlParser/XmlParser.h"
#include "UI/GUIWidget/GUIClock.h"

namespace guitest {

inline QApplication& app()
{
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

// The console's text face (the M+ 1c family as Debian's fonts-mplus installs
// it), so that text measures are those of the console's own font.
inline QFont consoleFont(int pixelSize, bool bold = false)
{
    (void)app();
    QFont font(QStringLiteral("M PLUS 1"));
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Medium);
    return font;
}

inline bool consoleFontInstalled()
{
    (void)app();
    return QFontDatabase().families().contains(QStringLiteral("M PLUS 1"));
}

// A fixture's first member: the application exists before any widget member.
struct AppFirst {
    AppFirst() { (void)app(); }
};

// A clock the test moves by hand.
struct FakeClock {
    static unsigned& now()
    {
        static unsigned value = 1000;
        return value;
    }
    static unsigned read() { return now(); }
    FakeClock() { UIWidgets::GUIClock::setSource(&FakeClock::read); }
    ~FakeClock() { UIWidgets::GUIClock::setSource(nullptr); }
    void advance(unsigned ms) { now() += ms; }
};

constexpr unsigned kSubscriber = 0x80000000u;
constexpr unsigned kLevelKind = 7;

// Mixing:
//   InputChannel[4]: Name, Fader: Level (-100..100, nominal 0, kind 7), On (0..1)
//   Scale (0..1000, step 1, no nominal)
inline const char* descriptor()
{
    return "<function name=\"Mixing\" version=\"01.00.00\" collections=\"8\" parameters=\"16\" datasize=\"0\" "
           "stringsize=\"128\">\n"
           "<collections>\n"
           " <collection name=\"InputChannel\" arraysize=\"4\">\n"
           "  <parameter name=\"Name\" type=\"string\"><maximum>16</maximum><default>Ch</default></parameter>\n"
           "  <collection name=\"Fader\">\n"
           "   <parameter name=\"Level\" type=\"int32_t\"><minimum>-100</minimum><maximum>100</maximum>"
           "<default>-50</default><step>1</step><nominal>0</nominal><kind>7</kind></parameter>\n"
           "   <parameter name=\"On\" type=\"uint8_t\"><maximum>1</maximum><default>0</default></parameter>\n"
           "  </collection>\n"
           " </collection>\n"
           " <parameter name=\"Scale\" type=\"int32_t\"><minimum>0</minimum><maximum>1000</maximum>"
           "<default>0</default><step>1</step></parameter>\n"
           "</collections>\n"
           "</function>\n";
}

// The tree, its model core and an expression collection with kind 7 linear.
struct Model {
    std::unique_ptr<MMS::Field> field;
    std::unique_ptr<ModelFramework::ModelCore> core;
    Expression::DefaultExpression linear{30, 330};
    Expression::ExpressionCollection expressions;

    // With a root name the model checks writes against the user levels in force.
    explicit Model(const char* rootName = nullptr)
    {
        field.reset(new (std::nothrow) MMS::Field(nullptr, nullptr, nullptr, nullptr, nullptr));
        const char* text = descriptor();
        const char* root = "Mixing";
        EXPECT_EQ(0u, MMS::XmlParser::Parse(field.get(), "mms_Test", 9, root, unsigned(std::strlen(root) + 1), text,
                                            unsigned(std::strlen(text) + 1), MMS::BUILD_OPTION_FINISH) &
                          0x80000000u);
        EXPECT_EQ(0u, field->subscribe(0, kSubscriber, 1, false) & 0x80000000u);
        core.reset(new ModelFramework::ModelCore(*field, true, rootName, kSubscriber));
        (void)expressions.add(kLevelKind, linear);
    }
    // Delivers the changes made since the last call to the observers.
    void drain() { (void)core->notify(); }
};

} // namespace guitest

#endif

// Stored assignments of the user-defined controls on arbitrary bytes: the
// display texts of the three catalogues, the index lookups, the key
// factory and the scene key's number parsing. Checks, beside memory safety:
//  - a lookup that finds an index gives back the same stored string;
//  - a parsed scene number is below 100 and prints back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <string>

#include <QString>
#include <QStringList>

#include "TavrinGUI/UserDefined/TavrinUDKey.h"
#include "TavrinGUI/UserDefined/TavrinUDKeyFactory.h"
#include "TavrinGUI/UserDefined/TavrinUDKeyScene.h"
#include "TavrinGUI/UserDefined/Util_userDefinedFootSwitch.h"
#include "TavrinGUI/UserDefined/Util_userDefinedKey.h"
#include "TavrinGUI/UserDefined/Util_userDefinedKnob.h"
#include "UI/GUIWidget/PanelId.h"

namespace {

template <class Catalogue>
void lookUp(const QStringList& s)
{
    QString f, p1, p2;
    (void)Catalogue::getDispParameterText(s[0], s[1], s[2], s[3], f, p1, p2);
    Catalogue catalogue;
    const int func = Catalogue::getFuncIndex(s[0]);
    if (func >= 0 && catalogue.getMMSStringFunc(func) != s[0]) {
        std::abort();
    }
    const int param1 = Catalogue::getParam1Index(func, s[1]);
    if (param1 >= 0 && catalogue.getMMSStringParam1(func, param1) != s[1]) {
        std::abort();
    }
    const int param2 = Catalogue::getParam2Index(func, param1, s[2]);
    if (param2 >= 0 && catalogue.getMMSStringParam2(func, param1, param2) != s[2]) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool built = (TAVRIN::Util_userDefinedKey::initialize(), TAVRIN::Util_userDefinedKnob::initialize(),
                               true);
    (void)built;
    // Four texts, split at NUL bytes.
    QStringList s;
    size_t start = 0;
    for (size_t i = 0; i <= size && s.size() < 4; ++i) {
        if (i == size || data[i] == 0) {
            s << QString::fromUtf8(reinterpret_cast<const char*>(data) + start, static_cast<int>(i - start));
            start = i + 1;
        }
    }
    while (s.size() < 4) {
        s << QString();
    }
    lookUp<TAVRIN::Util_userDefinedKey>(s);
    lookUp<TAVRIN::Util_userDefinedKnob>(s);
    lookUp<TAVRIN::Util_userDefinedFootSwitch>(s);

    const QByteArray function = s[0].toUtf8();
    const QByteArray param1 = s[1].toUtf8();
    TAVRIN::TavrinUDKey* key = TAVRIN::TavrinUDKeyFactory::create(
        nullptr, UIWidgets::PanelId(0, 0, 15, 0, 0), JVariant(function.constData(), static_cast<unsigned int>(function.size())),
        JVariant(param1.constData(), static_cast<unsigned int>(param1.size())));
    delete key;

    const TAVRIN::TavrinUDKeyScene scene(UIWidgets::PanelId(0, 0, 15, 0, 0), 0);
    const QByteArray number = s[2].toUtf8();
    TAVRIN::TavrinUDKeyScene::Bank bank;
    unsigned int n = 0;
    if (scene.getSceneNoFromStr(number.constData(), bank, n) == 0) {
        if (n >= 100) {
            std::abort();
        }
        const std::string text = scene.generateSceneNoStr(bank, n);
        if (std::isdigit(static_cast<unsigned char>(number[1])) && std::isdigit(static_cast<unsigned char>(number[2])) &&
            std::strncmp(text.c_str(), number.constData(), 3) != 0) {
            std::abort();
        }
    }
    return 0;
}

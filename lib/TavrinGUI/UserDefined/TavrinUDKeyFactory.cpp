/*
 * Looks up a Function and Parameter1 pair in a fixed table and builds the matching key. Each row
 * holds a maker for one key class and the type number that tells its variants apart. create()
 * hands the new key the collection, asks whether it is valid, and only then initialises it. A null
 * result stands for an unknown pair, a failed allocation or a refused key alike.
 */
#include "TavrinGUI/UserDefined/TavrinUDKeyFactory.h"

#include <cstring>
#include <new>

#include "TavrinGUI/UserDefined/TavrinUDKeyChannel.h"
#include "TavrinGUI/UserDefined/TavrinUDKeyPage.h"
#include "TavrinGUI/UserDefined/TavrinUDKeyRecorder.h"
#include "TavrinGUI/UserDefined/TavrinUDKeyScene.h"
#include "TavrinGUI/UserDefined/TavrinUDKeySwitches.h"

namespace TAVRIN {

namespace {

// One instance per key class gives the table plain function pointers of the same signature,
// whatever the class. Each class needs a constructor taking the id and the type.
template <class Key>
TavrinUDKey* make(const UIWidgets::PanelId& id, unsigned int type)
{
    return new (std::nothrow) Key(id, type);
}

// Same length, same bytes.
bool sameText(const JVariant& value, const char* text)
{
    return value == JVariant(text, static_cast<unsigned int>(std::strlen(text)));
}

}  // namespace

// Both texts must match exactly, and the first matching row wins. The type number has a meaning
// only within its class: "CH SELECT" with "DEC" makes a TavrinUDKeyChSelect of type 1, while type
// 1 of TavrinUDKeyScene is the "DEC" of "SCENE".
const TavrinUDKeyFactory::Row TavrinUDKeyFactory::kRows[] = {
    {"AUTOMIXER", "BYPASS", &make<TavrinUDKeyAutomixer>, 0},
    {"AUTOMIXER", "SPECIFIC CH", &make<TavrinUDKeyAutomixer>, 1},
    {"BRIGHTNESS", "BANK CHANGE", &make<TavrinUDKeyBrightness>, 0},
    {"CH ON", "SPECIFIC CH", &make<TavrinUDKeyChOn>, 0},
    {"CH SELECT", "INC", &make<TavrinUDKeyChSelect>, 0},
    {"CH SELECT", "DEC", &make<TavrinUDKeyChSelect>, 1},
    {"CH SELECT", "SPECIFIC CH", &make<TavrinUDKeyChSelect>, 2},
    {"CUE", "SPECIFIC CH", &make<TavrinUDKeyCue>, 0},
    {"EFFECT", "BYPASS", &make<TavrinUDKeyEffect>, 0},
    {"EQ", "BAND SELECT", &make<TavrinUDKeyEQ>, 0},
    {"HELP", "", &make<TavrinUDKeyHelp>, 0},
    {"METER", "PEAK HOLD ON", &make<TavrinUDKeyMeter>, 0},
    {"MONITOR", "OUTPUT", &make<TavrinUDKeyMonitor>, 0},
    {"MONITOR", "SOURCE SELECT", &make<TavrinUDKeyMonitor>, 1},
    {"OSCILLATOR", "OSCILLATOR ON", &make<TavrinUDKeyOscillator>, 0},
    {"OSCILLATOR", "SPECIFIC CH", &make<TavrinUDKeyOscillator>, 1},
    {"PAGE CHANGE", "BOOKMARK", &make<TavrinUDKeyBookmark>, 0},
    {"PAGE CHANGE", "BOOKMARK SEL", &make<TavrinUDKeyBookmark>, 1},
    {"PAGE CHANGE", "CLOSE POPUP", &make<TavrinUDKeyClosePopup>, 0},
    {"RECORDER", "TRANSPORT", &make<TavrinUDKeyRecorder>, 0},
    {"SCENE", "INC", &make<TavrinUDKeyScene>, 0},
    {"SCENE", "DEC", &make<TavrinUDKeyScene>, 1},
    {"SCENE", "STORE", &make<TavrinUDKeyScene>, 2},
    {"SCENE", "RECALL", &make<TavrinUDKeyScene>, 3},
    {"SCENE", "INC RECALL", &make<TavrinUDKeyScene>, 4},
    {"SCENE", "DEC RECALL", &make<TavrinUDKeyScene>, 5},
    {"SCENE", "D RECALL STORE", &make<TavrinUDKeyScene>, 6},
    {"MUTE MASTER", "INPUT", &make<TavrinUDKeyMuteMaster>, 0},
    {"MUTE MASTER", "FX", &make<TavrinUDKeyMuteMaster>, 1},
    {"MUTE MASTER", "GROUP 3", &make<TavrinUDKeyMuteMaster>, 2},
    {"MUTE MASTER", "GROUP 4", &make<TavrinUDKeyMuteMaster>, 3},
    {"MUTE MASTER", "GROUP 5", &make<TavrinUDKeyMuteMaster>, 4},
    {"MUTE MASTER", "GROUP 6", &make<TavrinUDKeyMuteMaster>, 5},
    {"MUTE MASTER", "ALL MUTE", &make<TavrinUDKeyMuteMaster>, 6},
    {"CLEAR CUE", "CLEAR CUE", &make<TavrinUDKeyClearCue>, 0},
};
// Counted here because the header declares kRows without a size.
const unsigned int TavrinUDKeyFactory::kRowCount = sizeof(kRows) / sizeof(kRows[0]);

TavrinUDKey* TavrinUDKeyFactory::create(ModelFramework::IModelDataCollection* collection,
                                        const UIWidgets::PanelId& id, const JVariant& function,
                                        const JVariant& param1)
{
    for (const Row& row : kRows) {
        if (!sameText(function, row.function) || !sameText(param1, row.param1)) {
            continue;
        }
        TavrinUDKey* key = row.make(id, row.type);
        if (key == nullptr) {
            return nullptr;
        }
        // A key reads its own Parameter2 through the collection, so it has
        // the collection before it judges that argument.
        (void)key->setModelDataCollection(collection);
        // Validity is asked before initialize(), so a refused key is deleted without having been
        // initialised.
        if (!key->isValid()) {
            delete key;
            return nullptr;
        }
        (void)key->initialize();
        // The result of initialize() is dropped: a key that could not bind its parameter is still
        // returned.
        return key;
    }
    return nullptr;
}

}  // namespace TAVRIN

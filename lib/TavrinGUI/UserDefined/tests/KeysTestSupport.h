// The key manager on the shared console of the view tests: assignments
// written as the setup pop-ups write them, panel events posted to the hub.
#ifndef TAVRINGUI_USERDEFINED_TESTS_KEYSTESTSUPPORT_H
#define TAVRINGUI_USERDEFINED_TESTS_KEYSTESTSUPPORT_H

#include "ViewsTestSupport.h"

#include "TavrinGUI/UserDefined/TavrinUDKey.h"
#include "TavrinGUI/UserDefined/TavrinUDKeyManager.h"

namespace udkeys {

using viewtest::Console;

// The console with the manager registered before its tree became ready.
Console& keysConsole();
TAVRIN::TavrinUDKeyManager* manager();

const unsigned int kFootSwitch = 6;
UIWidgets::PanelId panelOf(unsigned int slot);
QString assignmentAddress(unsigned int slot, const char* name, unsigned int bank = 0);
// Writes the assignment of a slot (tag 0) and lets the manager rebuild.
void assign(unsigned int slot, const char* function, const char* param1, const QString& param2 = QString(),
            const QString& option = QString());
// Writes one parameter with a writer tag, through the tree's model data.
unsigned int writeTagged(const QString& address, const JVariant& value, unsigned char tag);
JVariant text(const QString& value);
QString textOf(const JVariant& value);
// The state written for a key's LED (A to F: 0 to 5).
unsigned int led(unsigned int key);
// Posts a button event of a slot's control to the hub and lets it run.
void post(unsigned int slot, QEvent::Type type);
void pressRelease(unsigned int slot);
void settle();

class KeysTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Console& c = keysConsole();
};

}  // namespace udkeys

#endif

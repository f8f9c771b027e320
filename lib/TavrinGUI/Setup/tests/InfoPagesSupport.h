// The about, network and firmware-update pages and the maintenance test
// pages on the shared console of the view tests: their holders, a layer of
// their own for the update view, a slot-setup query tests fill in, the
// debug state and the console's Ethernet port.
#ifndef TAVRINGUI_SETUP_TESTS_INFOPAGESSUPPORT_H
#define TAVRINGUI_SETUP_TESTS_INFOPAGESSUPPORT_H

#include "ViewsTestSupport.h"

#include <map>
#include <utility>

#include "TavrinGUI/Setup/SlotSetupStandIn.h"
#include "UI/GUIWidget/PAButton.h"

namespace infopages {

using viewtest::Console;
using viewtest::waitFor;

const char* const kCurrentUser = "/StaticSetup/UserAccount:0/CurrentUserIndex:0";
const char* const kNetworkRightOf2 = "/Security/UserAccount:0/ZQ:0/UserLevel:2/General:0/Network:0";

Console& infoConsole();
// The pages of these tests open only while a gate is held: the console is
// shared, and the menus of other tests open the same names, which found no
// page before.
class Gate {
public:
    Gate();
    ~Gate();
    static bool open();
};
// Opens a view at once and lets its slide end; false when it did not open.
bool openView(const char* view, const QMap<QString, QVariant>& options = QMap<QString, QVariant>());
template <class T>
T* viewOf(const char* view)
{
    return infoConsole().view<T>(view);
}
void signIn(unsigned int account);
// Closes a layer and waits until its view has slid out and is gone.
void closeLayer(const char* layer);
void tap(UIWidgets::PAButton* button);

// "DebugState" as the hub sees it, set through the bridge and waited for.
bool debugState();
void setDebugState(bool on);

// The console's Ethernet port for a scope ("eth0" is the network settings
// service's own interface).
class EtherPort {
public:
    explicit EtherPort(const char* port);
    ~EtherPort();
};

// A slot-setup query answering from a table of (target, data) -> value; a
// missing item answers "not supported". Installed for its scope.
class FakeSlot : public TAVRIN::slotstandin::ISlotSetupUiInfo {
public:
    FakeSlot() { TAVRIN::slotstandin::installSlotSetupUiInterface(this); }
    ~FakeSlot() override { TAVRIN::slotstandin::installSlotSetupUiInterface(nullptr); }
    uint32_t GetSlotSetupData(uint32_t target, uint32_t data, JVariant& value) override
    {
        auto it = items.find(std::make_pair(target, data));
        if (it == items.end()) {
            return 0x80000005u;
        }
        value = JVariant(it->second);
        return 0;
    }
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> items;
};

}  // namespace infopages

#endif

// The about, network and firmware-update pages and the maintenance test
// pages on the shared console of the view tests: their holders, a layer of
// their own for the update view, a slot-setup query tests fill in, the
// debug state and the console's Ethernet port.
#ifndef TAVRINGUI_SETUP_TESTS_INFOPAGESSUPPORT_H
#define TAVRINGUI_SETUP_TESTS_INFOPAGESSUPPORT_H

#include "PageTestSupport.h"
#include "ViewsTestSupport.h"

#include <map>
#include <utility>

#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "UI/GUIWidget/PAButton.h"

namespace infopages {

using viewtest::Console;
using viewtest::waitFor;

using pagetest::kCurrentUser;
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
using pagetest::tap;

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

// The console's own Dante card as its controller writes it into the
// slot-setup model (card type, module and card versions, device lock); the
// record is back in its first state after the scope.
class ConsoleCard {
public:
    ConsoleCard() { record().Initialize(); }
    ~ConsoleCard() { record().Initialize(); }
    ConsoleCard(const ConsoleCard&) = delete;
    ConsoleCard& operator=(const ConsoleCard&) = delete;
    void set(ESlotSetupDataDataIndex data, uint32_t value)
    {
        CZqStatusInfo& c = record();
        switch (data) {
        case SLOT_DATA_CARD_TYPE: (void)c.SetCardType(static_cast<int32_t>(value)); break;
        case SLOT_DATA_BK2_SOFT_VERSION: (void)c.SetBK2SoftVersion(value); break;
        case SLOT_DATA_BK2_FIRM_VERSION: (void)c.SetBK2FirmVersion(value); break;
        case SLOT_DATA_BK2_JOLVAR_VERSION: (void)c.SetBK2JolvarVersion(value); break;
        case SLOT_DATA_DEVICE_LOCK: (void)c.SetDanteLockState(static_cast<uint8_t>(value)); break;
        default: ADD_FAILURE() << "no console card item " << data; break;
        }
    }

private:
    static CZqStatusInfo& record() { return *getSlotSetupContInterface()->GetInsZqStatusInfo(); }
};

}  // namespace infopages

#endif

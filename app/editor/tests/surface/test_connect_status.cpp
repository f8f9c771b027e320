// The connection status view and the connect pop-up on real console
// fields: the pending file counts behind "Sync...", and the console the
// pop-up remembers.
#include "SurfaceTestSupport.h"
#include "UI/GUIWidget/PALabel.h"
#include "View_EditorConnect.h"
#include "View_EditorPopupConnect.h"

using namespace surfacetest;

namespace {

// Holds the consoles that discovery() hands out. It outlives a test, so a test that uses it clears
// it first and then fills it.
std::vector<TAVRIN::TavrinJSDPListener::ServiceRecord> g_Consoles;

// Has the signature setServiceSource() takes and stands in for a search on the network. It copies
// the whole list and returns 0, so a later edit of g_Consoles reaches the pop-up at its next
// search.
unsigned int discovery(std::vector<TAVRIN::TavrinJSDPListener::ServiceRecord>& records, const char*)
{
    records = g_Consoles;
    return 0;
}

// Builds a ZQ8 record whose address is fixed. Records differ in host name and in the last MAC
// byte, so that byte is what tells two consoles apart.
TAVRIN::TavrinJSDPListener::ServiceRecord console(const char* host, unsigned char lastMac)
{
    TAVRIN::TavrinJSDPListener::ServiceRecord record;
    record.hostName = host;
    record.ipAddress = "10.0.0.1";
    record.productName = "ZQ8";
    const unsigned char mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, lastMac};
    std::memcpy(record.macAddress, mac, 6);
    return record;
}

// Writes one count; the third index is the bank, 0 or 1. Bit 31 of the result marks failure, so
// other non-zero codes pass.
void setPending(const char* path, unsigned int list, unsigned int count)
{
    ASSERT_EQ(0u, Surface::get().set("ConsoleStatus", path, {0, 0, list}, JVariant(count)) & 0x80000000u) << path;
}

} // namespace

TEST(ConnectStatusView, SyncLabelsCountThePendingFilesOfBothBanksWhileOnline)
{
    Model zq8(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    Built<TAVRIN::View_EditorConnect> status("LayerEditorConnect", "View_EditorConnect");
    // 3 scene files and 2 library files, spread over both directions and banks.
    setPending("CommSession/DirSyncFrom/SceneList/InitSyncNum", 0, 2);
    setPending("CommSession/DirSyncTo/SceneList/RequestedNum", 1, 1);
    setPending("CommSession/DirSyncFrom/LibraryList/RequestedNum", 1, 2);
    // 2 + 1 + 2 = 5. The call is static and counts while the view is still offline, so the empty
    // labels below come from the state and not from a zero count.
    EXPECT_EQ(5u, TAVRIN::View_EditorConnect::pendingFiles());
    // Not online: nothing shows.
    EXPECT_EQ("", status.view->pendingText());
    EXPECT_EQ("", status.view->statusText());
    (void)status.view->eventNotification({{"_EditorState", 6}});
    EXPECT_EQ("5", status.view->pendingText());
    QWidget* label = status.view->findChild<QWidget*>("LabelStatusName");
    ASSERT_NE(nullptr, label);
    QStringList seen;
    // The text is read before the paint, so the first entry has no dots. Four texts make the
    // cycle, and the fifth read is back at "Sync".
    for (int i = 0; i < 5; ++i) {
        seen << status.view->statusText();
        (void)label->grab();  // a paint advances the dots
    }
    EXPECT_EQ((QStringList{"Sync", "Sync.", "Sync..", "Sync...", "Sync"}), seen);
    // Everything synchronised: the labels empty again.
    for (const char* path : {"CommSession/DirSyncFrom/SceneList/InitSyncNum", "CommSession/DirSyncTo/SceneList/RequestedNum",
                             "CommSession/DirSyncFrom/LibraryList/RequestedNum"}) {
        // Both banks are zeroed for each path, because the fields outlive this test and a count
        // left over would show up in a later one.
        setPending(path, 0, 0);
        setPending(path, 1, 0);
    }
    EXPECT_EQ("", status.view->pendingText());
    EXPECT_EQ("", status.view->statusText());
}

TEST(ConnectPopupOnFields, TheRememberedConsoleIsChosenAndScrolledToTheTop)
{
    Model zq8(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    g_Consoles.clear();
    for (int i = 0; i < 8; ++i) {
        // The index gives both the name and the last MAC byte, so the remembered address ending in
        // 4 belongs to row 4.
        g_Consoles.push_back(console(QString("Console %1").arg(i).toUtf8().constData(), (unsigned char)(i)));
    }
    TAVRIN::View_EditorPopupConnect::setServiceSource(&discovery);
    Built<TAVRIN::View_EditorPopupConnect> popup("LayerEditorPopup", "View_EditorPopupConnect");
    const unsigned char remembered[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 4};
    ASSERT_EQ(0u, popup.view->setSyncLastDevMac(remembered, 6));
    std::vector<JVariant> back;
    ASSERT_EQ(0u, popup.view->getSyncLastDevMac(back));
    ASSERT_EQ(6u, back.size());
    EXPECT_EQ(4u, back[5].toUInt32());
    ASSERT_EQ(0u, popup.view->updateMixerList());
    EXPECT_EQ(4, popup.view->table()->selected());
    // Row 4 at the top edge means four rows of 39 pixels above it, an offset of 156.
    EXPECT_EQ(4 * 39, popup.view->table()->offsetValue());
    // A console of another model is never chosen, even when remembered.
    g_Consoles[4].productName = "ZQ6";
    (void)popup.view->table()->clearSelected();
    ASSERT_EQ(0u, popup.view->updateMixerList());
    // The selection was cleared before the update, so row 0 is a fresh choice: row 4 still has the
    // remembered MAC but is now a ZQ6.
    EXPECT_EQ(0, popup.view->table()->selected());
    // The direction is the tree's.
    ASSERT_EQ(0u, Surface::get().set("StaticSetup", "Editor/Synchronize/Direction", {}, JVariant(1)) & 0x80000000u);
    EXPECT_EQ(1u, popup.view->getSyncDirection());
    (void)Surface::get().set("StaticSetup", "Editor/Synchronize/Direction", {}, JVariant(0));
    // The source is static and would stay set for later tests, so discovery() is taken out here.
    TAVRIN::View_EditorPopupConnect::setServiceSource(nullptr);
}

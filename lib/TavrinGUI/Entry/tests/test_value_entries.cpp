// The numeric keypads, the PIN entry and the password change on a running
// console.
#include "EntryTestSupport.h"

#include <QCryptographicHash>

#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/View_KeyboardPIN.h"
#include "TavrinGUI/Entry/View_KeyboardUserPassword.h"
#include "TavrinGUI/Entry/View_KeyboardValue.h"

using namespace entrytest;
using TAVRIN::TavrinChInfo;
using TAVRIN::View_KeyboardPIN;
using TAVRIN::View_KeyboardUserPassword;
using TAVRIN::View_KeyboardValue;

namespace {

// The tests store digests here, never the digits; TearDown empties it again so that no PIN is left
// for the next test.
const char* const kPIN = "/Setup/CommSession:0/ZivuduDod:0/Password:0";
const char* const kTrim = "/Setup/Cue:0/Input:0/Trim:0";

class ValueEntries : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    // The console outlives each test, so whatever the tests store has to be undone here: the
    // passwords of accounts 0 to 4, the logged-in account and the PIN. An empty text stands for no
    // password or PIN.
    void TearDown() override
    {
        for (unsigned int account = 0; account < 5; ++account) {
            (void)c.set(passwordOf(account), TAVRIN::entry::textValue(QString()));
        }
        (void)c.set(kCurrent, JVariant(0u));
        (void)c.set(kPIN, TAVRIN::entry::textValue(QString()));
        c.reset();
    }
    QString text(const QString& address) { return TAVRIN::entry::textOf(c.get(address)); }
    Console& c = console();
};

}  // namespace

// The typed number is in dB and the parameter holds hundredths, limited to -2000 to 1000. So -6
// becomes -600, while 25 would be 2500 and ends at 1000, and -99 would be -9900 and ends at -2000.
TEST_F(ValueEntries, KeypadWritesThroughTheParametersExpression)
{
    struct Case {
        const char* typed;
        int stored;  // trim in 1/100 dB
    };
    // Within range and beyond both limits.
    const Case cases[] = {{"-6", -600}, {"25", 1000}, {"-99", -2000}};
    for (const Case& k : cases) {
        // 300 differs from every expected result, so a keypad that wrote nothing would fail the
        // row.
        ASSERT_EQ(0u, c.set(kTrim, JVariant(300)));
        c.settle();
        ASSERT_TRUE(openPopup("View_KeyboardPFLTrim", opts({{"_MMSAddress", kTrim}})));
        View_KeyboardValue* view = popup<View_KeyboardValue>("View_KeyboardPFLTrim");
        // The keypad opens with the present value already in its entry.
        EXPECT_FALSE(view->entry()->text().isEmpty());
        (void)view->entry()->setText(k.typed);
        EXPECT_EQ(0u, view->confirm());
        ASSERT_TRUE(closedOn("LayerIncoming"));
        EXPECT_EQ(k.stored, c.get(kTrim).toInt32()) << k.typed;
    }
    // A number beyond a limit is brought to that limit without a warning.
    EXPECT_TRUE(c.warnings.ids.isEmpty());
}

// OK on an entry that holds no number writes nothing, whatever the
// parameter's expression would make of it; a number still writes.
TEST_F(ValueEntries, KeypadWritesNothingForAnEntryWithoutANumber)
{
    const TavrinChInfo input(TavrinChInfo::CHCAT_INPUT, 3, false);
    const TavrinChInfo aux(TavrinChInfo::CHCAT_AUX, 2, false);
    // The gain keypads are given a packed channel and work out the parameter themselves, while the
    // other three are given its address. The addresses built below let the test set and read the
    // same parameter for both kinds.
    const auto channelOptions = [](const TavrinChInfo& ch) { return opts({{"_ChInfo", ch.toData()}}); };
    const auto addressOptions = [](const char* address) { return opts({{"_MMSAddress", address}}); };
    const QString inputGain = QString::fromStdString(input.toString(0)) + "/Input:0/Gain:0";
    const QString outGain = QString::fromStdString(aux.toString(0)) + "/Output:0/Gain:0";
    const char* const offset = "/ConsoleSetup/Preference:0/RTA:0/Offset:0";
    const char* const weight = "/Mixing/InputChannel:3/AutoMixer:0/Weight:0";
    struct Keypad {
        const char* view;
        const char* layer;
        QString address;
        QMap<QString, QVariant> options;
        TavrinChInfo selected;
    };
    // The layer belongs to the row because the weight keypad opens on LayerLibrarySub; waiting on
    // LayerIncoming would say nothing about it.
    const Keypad keypads[] = {
        {"View_KeyboardRTAOffset", "LayerIncoming", offset, addressOptions(offset), input},
        {"View_KeyboardPFLTrim", "LayerIncoming", kTrim, addressOptions(kTrim), input},
        {"View_KeyboardAutoMixerWeight", "LayerLibrarySub", weight, addressOptions(weight), input},
        {"View_KeyboardInputGain", "LayerIncoming", inputGain, channelOptions(input), input},
        {"View_KeyboardOutGain", "LayerIncoming", outGain, channelOptions(aux), aux},
    };
    struct Entry {
        const char* typed;
        int stored;  // in 1/100 dB, from -6 dB
    };
    // Every row starts from -600, so -600 means that nothing was written. The last two rows show
    // that the same path still writes numbers: -12 gives -1200 and -3 gives -300. The text "nan"
    // matters because common number parsers, Qt's included, accept it as a floating-point value.
    const Entry entries[] = {{"", -600},  {"x1", -600}, {"abc", -600}, {" ", -600},   {"-", -600},
                             {".", -600}, {"nan", -600}, {"-12", -1200}, {"-3", -300}};
    for (const Keypad& k : keypads) {
        // Selected before opening, because a gain keypad closes when another channel becomes the
        // selected one.
        c.select(k.selected);
        for (const Entry& e : entries) {
            ASSERT_EQ(0u, c.set(k.address, JVariant(-600))) << k.view;
            c.settle();
            ASSERT_TRUE(openPopup(k.view, k.options)) << k.view;
            View_KeyboardValue* view = popup<View_KeyboardValue>(k.view);
            (void)view->entry()->setText(QString());
            typeText(*view->entry(), QString::fromLatin1(e.typed));
            // The entry keeps even letters and blanks as typed, so it is the confirming step, not
            // a filter on the keys, that has to recognise a text without a number.
            EXPECT_EQ(QString::fromLatin1(e.typed), view->entry()->text()) << k.view;
            // Return goes through the entry's own key handling, so this covers the way from the
            // key to the confirm as well as the confirm itself.
            QTest::keyClick(&view->entry()->lineEdit()->innerEdit(), Qt::Key_Return);
            ASSERT_TRUE(closedOn(k.layer)) << k.view;
            EXPECT_EQ(e.stored, c.get(k.address).toInt32()) << k.view << " \"" << e.typed << "\"";
        }
    }
    EXPECT_TRUE(c.warnings.ids.isEmpty());
}

// Without the channel or address it works on, a keypad must refuse to open and leave its layer
// empty. A default-built channel counts as none, even though the option is present.
TEST_F(ValueEntries, KeypadsNeedTheirOptions)
{
    for (const char* view : {"View_KeyboardPFLTrim", "View_KeyboardRTAOffset", "View_KeyboardInputGain"}) {
        EXPECT_FALSE(c.open(view)) << view;
        EXPECT_TRUE(c.current("LayerIncoming").isEmpty()) << view;
    }
    EXPECT_FALSE(c.open("View_KeyboardInputGain", opts({{"_ChInfo", TavrinChInfo().toData()}})));
    EXPECT_TRUE(c.current("LayerIncoming").isEmpty());
}

TEST_F(ValueEntries, GainKeypadFollowsItsChannel)
{
    const TavrinChInfo channel(TavrinChInfo::CHCAT_INPUT, 3, false);
    c.select(channel);
    const QString gain = QString::fromStdString(channel.toString(0)) + "/Input:0/Gain:0";
    ASSERT_EQ(0u, c.set(gain, JVariant(0)));
    c.settle();
    ASSERT_TRUE(openPopup("View_KeyboardInputGain", opts({{"_ChInfo", channel.toData()}})));
    auto* view = popup<TAVRIN::View_KeyboardChannelValue>("View_KeyboardInputGain");
    (void)view->entry()->setText("3");
    // Typed Return confirms.
    QTest::keyClick(&view->entry()->lineEdit()->innerEdit(), Qt::Key_Return);
    ASSERT_TRUE(closedOn("LayerIncoming"));
    // 3 dB is stored as 300. This value is also the reference for the second half, where a written
    // 6 would show as 600.
    EXPECT_EQ(300, c.get(gain).toInt32());
    // Another selected channel closes it without writing.
    ASSERT_TRUE(openPopup("View_KeyboardInputGain", opts({{"_ChInfo", channel.toData()}})));
    (void)view->entry()->setText("6");
    // Moving the selection from channel 3 to 4 closes the keypad without a confirm, so the 6 in
    // its entry is lost and neither channel can receive it by mistake.
    c.select(TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 4, false));
    ASSERT_TRUE(closedOn("LayerIncoming"));
    EXPECT_EQ(300, c.get(gain).toInt32());
}

TEST_F(ValueEntries, PinStoresItsDigestAndNeedsClearToBeRemoved)
{
    // A stored PIN is there before opening, so the empty entry below shows that the view does not
    // fill it from the parameter.
    ASSERT_EQ(0u, c.set(kPIN, TAVRIN::entry::textValue(digest("1234"))));
    c.settle();
    ASSERT_TRUE(openPopup("View_KeyboardPIN"));
    View_KeyboardPIN* view = popup<View_KeyboardPIN>("View_KeyboardPIN");
    // Never shown, typed as dots, digits only and at most four.
    EXPECT_TRUE(view->entry()->text().isEmpty());
    EXPECT_EQ(QLineEdit::Password, view->entry()->echoMode());
    // The letter, the minus and the dot are dropped, which leaves 98765; the limit of four digits
    // then refuses the last 5.
    typeText(*view->entry(), "9a-8.765");
    EXPECT_EQ(QString("9876"), view->entry()->text());
    EXPECT_FALSE(view->keyboard()->key(0x2D)->isEnabled());
    EXPECT_FALSE(view->keyboard()->key(0x2E)->isEnabled());
    EXPECT_TRUE(view->keyboard()->key(0x35)->isEnabled());
    // Three digits: refused, kept open.
    (void)view->entry()->setText("987");
    EXPECT_EQ(0x80000000u, view->confirm());
    EXPECT_EQ(QStringList({"WMID_INVALID_VALUE"}), c.warnings.ids);
    EXPECT_EQ(QString("View_KeyboardPIN"), c.current("LayerIncoming"));
    // The refused PIN must not have touched the digest that was stored before.
    EXPECT_EQ(digest("1234"), text(kPIN));
    waitLock(*view);
    (void)view->entry()->setText("4321");
    EXPECT_EQ(0u, view->confirm());
    ASSERT_TRUE(closedOn("LayerIncoming"));
    EXPECT_EQ(digest("4321"), text(kPIN));
    // An empty OK leaves it.
    ASSERT_TRUE(openPopup("View_KeyboardPIN"));
    // The entry starts empty, so an OK without typing must mean no change rather than no PIN.
    EXPECT_EQ(0u, view->confirm());
    ASSERT_TRUE(closedOn("LayerIncoming"));
    EXPECT_EQ(digest("4321"), text(kPIN));
    // CLEAR, then OK, removes it; typing after CLEAR takes that back.
    ASSERT_TRUE(openPopup("View_KeyboardPIN"));
    // After this tap, the typed 1 and the emptied text, the entry looks just as it does after
    // CLEAR alone, yet the PIN stays. The view therefore has to remember the CLEAR apart from the
    // text, and typing has to cancel it.
    tap(view->entry()->clearButton());
    typeText(*view->entry(), "1");
    (void)view->entry()->setText(QString());
    EXPECT_EQ(0u, view->confirm());
    ASSERT_TRUE(closedOn("LayerIncoming"));
    EXPECT_EQ(digest("4321"), text(kPIN));
    ASSERT_TRUE(openPopup("View_KeyboardPIN"));
    tap(view->entry()->clearButton());
    EXPECT_EQ(0u, view->confirm());
    ASSERT_TRUE(closedOn("LayerIncoming"));
    // Removing stores an empty text, not the digest of an empty PIN.
    EXPECT_EQ(QString(), text(kPIN));
}

TEST_F(ValueEntries, PasswordChangeAsksTheOldPasswordUnlessTheAdministratorSetsAUsers)
{
    struct Case {
        unsigned int current;
        unsigned int account;
        bool asksOld;
        bool written;  // the account table lets the logged-in account set it
    };
    // The old password is skipped only where account 0 sets account 2 or 4. Account 0 still has to
    // give it for itself and for account 1. Being asked for it does not grant the right to write:
    // in 0/1 and 1/3 the correct old password is accepted and the change is still refused.
    const Case cases[] = {{0, 2, false, true}, {0, 4, false, true}, {0, 0, true, true},
                          {0, 1, true, false}, {2, 2, true, true},  {1, 3, true, false}};
    for (const Case& k : cases) {
        ASSERT_EQ(0u, c.set(kCurrent, JVariant(k.current)));
        // Every account starts with a known digest, even one that may not be changed, so that a
        // refused row can prove the value was left alone.
        ASSERT_EQ(0u, c.set(passwordOf(k.account), TAVRIN::entry::textValue(digest("old1"))));
        c.settle();
        ASSERT_TRUE(openPopup("View_KeyboardUserPassword", opts({{"_UserAccountIndex", k.account}})));
        auto* view = popup<View_KeyboardUserPassword>("View_KeyboardUserPassword");
        EXPECT_EQ(k.asksOld, view->needsOldPassword()) << k.current << "/" << k.account;
        EXPECT_EQ(k.asksOld, view->oldEntry()->isVisible());
        // Each branch makes its one mistake first: a wrong old password where it is asked for,
        // otherwise a new and a verify text that differ. Both give the same warning and keep the
        // pop-up open, so the entry at fault can be corrected and confirmed again.
        if (k.asksOld) {
            typeText(*view->oldEntry(), "bad");
            typeText(*view->newEntry(), "new2");
            typeText(*view->verifyEntry(), "new2");
            EXPECT_EQ(0x80000000u, view->confirm());
            EXPECT_EQ(QStringList({"WMID_WRONG_PASSWORD"}), c.warnings.ids);
            c.warnings.clear();
            waitLock(*view);
            (void)view->oldEntry()->setText(QString());
            typeText(*view->oldEntry(), "old1");
        } else {
            typeText(*view->newEntry(), "new2");
            typeText(*view->verifyEntry(), "new3");
            EXPECT_EQ(0x80000000u, view->confirm());
            EXPECT_EQ(QStringList({"WMID_WRONG_PASSWORD"}), c.warnings.ids);
            c.warnings.clear();
            waitLock(*view);
            (void)view->verifyEntry()->setText("new2");
        }
        if (!k.written) {
            // The guest has no password, and a user sets only its own.
            EXPECT_EQ(0x80000000u, view->confirm());
            // This warning comes only now that the passwords themselves are right; the first
            // confirm of the same row reported only the wrong password.
            EXPECT_TRUE(c.warnings.ids.contains("WMID_PERMISSION_DENIED"));
            EXPECT_EQ(digest("old1"), text(passwordOf(k.account)));
            c.warnings.clear();
            // A denied change leaves the pop-up open, so it is closed here before the next row
            // opens its own.
            c.close("LayerIncoming");
            ASSERT_TRUE(closedOn("LayerIncoming"));
            continue;
        }
        EXPECT_EQ(0u, view->confirm());
        ASSERT_TRUE(closedOn("LayerIncoming"));
        EXPECT_EQ(digest("new2"), text(passwordOf(k.account)));
    }
}

// Account 0 setting account 2 is not asked for the old password, so the round has just two
// entries: Return leads from new to verify and Enter back to new. Neither key confirms.
TEST_F(ValueEntries, PasswordChangeReturnMovesAlongTheEntries)
{
    ASSERT_EQ(0u, c.set(kCurrent, JVariant(0u)));
    c.settle();
    ASSERT_TRUE(openPopup("View_KeyboardUserPassword", opts({{"_UserAccountIndex", 2u}})));
    auto* view = popup<View_KeyboardUserPassword>("View_KeyboardUserPassword");
    view->newEntry()->setFocus();
    QTest::keyClick(&view->newEntry()->lineEdit()->innerEdit(), Qt::Key_Return);
    EXPECT_TRUE(view->verifyEntry()->hasFocusChildren());
    QTest::keyClick(&view->verifyEntry()->lineEdit()->innerEdit(), Qt::Key_Enter);
    EXPECT_TRUE(view->newEntry()->hasFocusChildren());
    // Empty new and verify: no password.
    ASSERT_EQ(0u, c.set(passwordOf(2), TAVRIN::entry::textValue(digest("x"))));
    c.settle();
    EXPECT_EQ(0u, view->confirm());
    ASSERT_TRUE(closedOn("LayerIncoming"));
    EXPECT_EQ(QString(), text(passwordOf(2)));
}

// The parameter counts microseconds, so 1000000 is the one second that each unit shows at first.
// An empty unit behaves like ms: typing 2 stores 2000.
TEST_F(ValueEntries, DelayTimeInItsUnits)
{
    const TavrinChInfo channel(TavrinChInfo::CHCAT_ST_IN, 0, false);
    c.select(channel);
    const QString time = "/Mixing/StInChannel:0/Delay:0/Time:0";
    struct Case {
        const char* unit;
        const char* shown;   // of one second
        const char* typed;
        unsigned int stored;
    };
    // Stored times fall on steps of 10: one frame at 30 per second is 33333 and is stored as
    // 33330. The distances fit a speed of sound of 343.59 m/s, shown as 343.6: typing 343.59 gives
    // one full second, and 1 m is 2910. That speed is about 1127.264 feet per second, so 1127.2
    // feet gives about 999943, stored as 999940. A trailing m is accepted in meters, but 5x and an
    // empty entry change nothing, and 2000 ms does not get past one second.
    const Case cases[] = {{"ms", "1000.00", "12.5", 12500},     {"", "1000.00", "2", 2000},
                          {"frame", "30.00", "1", 33330},       {"meter", "343.6", "343.59", 1000000},
                          {"feet", "1127.3", "1127.2", 999940}, {"ms", "1000.00", "5x", 1000000},
                          {"meter", "343.6", "1m", 2910},       {"ms", "1000.00", "", 1000000},
                          {"ms", "1000.00", "2000", 1000000}};
    for (const Case& k : cases) {
        ASSERT_EQ(0u, c.set(time, JVariant(1000000u)));
        c.settle();
        // The delay page hands over the channel itself; packed works too.
        const QVariant which = k.unit[0] == 'm' ? QVariant::fromValue(channel) : QVariant(channel.toData());
        ASSERT_TRUE(openPopup("View_KeyboardDelayTime",
                              opts({{"_Unit", k.unit}, {"_MMSAddress", time}, {"_ChInfo", which}})))
            << k.unit;
        auto* view = popup<TAVRIN::View_KeyboardDelayTime>("View_KeyboardDelayTime");
        // The shown text is rounded to the unit's own number of decimals, two for ms and frames
        // and one for the distances.
        EXPECT_EQ(QString(k.shown), view->entry()->text()) << k.unit;
        (void)view->entry()->setText(k.typed);
        EXPECT_EQ(0u, view->confirm());
        ASSERT_TRUE(closedOn("LayerIncoming"));
        EXPECT_EQ(k.stored, c.get(time).toUInt32()) << k.unit << " " << k.typed;
    }
}

// What ties the keypad to the selection is the channel in its options. With it, selecting another
// channel closes the keypad; without it, the selection may change freely.
TEST_F(ValueEntries, DelayTimeFollowsItsChannelOnly)
{
    const TavrinChInfo channel(TavrinChInfo::CHCAT_INPUT, 1, false);
    c.select(channel);
    const QString channelTime = "/Mixing/InputChannel:1/Delay:0/Time:0";
    ASSERT_TRUE(openPopup("View_KeyboardDelayTime",
                          opts({{"_Unit", "ms"}, {"_MMSAddress", channelTime}, {"_ChInfo", channel.toData()}})));
    c.select(TavrinChInfo(TavrinChInfo::CHCAT_INPUT, 2, false));
    EXPECT_TRUE(closedOn("LayerIncoming"));
    // The monitor's delay follows no channel.
    ASSERT_TRUE(openPopup("View_KeyboardDelayTime",
                          opts({{"_Unit", "ms"}, {"_MMSAddress", "/Setup/Monitor:0/Delay:0/Time:0"}})));
    // Channel 2 is selected at this point, so going back to channel 1 is a real change of
    // selection and would close a keypad that follows one.
    c.select(channel);
    EXPECT_EQ(QString("View_KeyboardDelayTime"), c.current("LayerIncoming"));
    c.close("LayerIncoming");
    ASSERT_TRUE(closedOn("LayerIncoming"));
}

// A single delay's own times, named by "$" addresses of the effect the
// channel id gives (two ids to an effect); the keypad goes when the effect
// stops being a single delay.
TEST_F(ValueEntries, DelayTimeOfASingleDelayEffect)
{
    const QString plugin = "/FX/FX:1/Param:0/PluginName:0";
    // The size passed with the name counts the terminating zero: SingleDelay has 11 letters and
    // takes 12, Reverb has 6 and takes 7.
    ASSERT_EQ(0u, c.set(plugin, JVariant("SingleDelay", 12)));
    c.settle();
    const auto openFor = [&](unsigned int id) {
        return openPopup("View_KeyboardDelayTime",
                         opts({{"_Unit", "ms"}, {"_MMSAddress", "$DelayL"},
                               {"_FX_KIND", QVariant::fromValue(TAVRIN::EffectType::KindSend)}, {"_FX_ID", id}}));
    };
    ASSERT_TRUE(openFor(3));
    auto* view = popup<TAVRIN::View_KeyboardDelayTime>("View_KeyboardDelayTime");
    // Channel id 3 leads to effect 1, as 3 / 2 is 1 in whole numbers, and the send kind makes it a
    // send effect rather than an insert.
    EXPECT_EQ(1u, view->fxModelAccess().fxNumber());
    EXPECT_FALSE(view->fxModelAccess().isInsert());
    ASSERT_NE(nullptr, view->modelData(1));
    (void)view->entry()->setText("250");
    EXPECT_EQ(0u, view->confirm());
    ASSERT_TRUE(closedOn("LayerIncoming"));
    // Id 2 is the other id of effect 1, so the 250 written through id 3 has to show here.
    ASSERT_TRUE(openFor(2));
    EXPECT_EQ(QString("250.00"), view->entry()->text());
    // Another effect type chosen elsewhere: closed without writing.
    (void)view->entry()->setText("400");
    // The type changes while the keypad is open with 400 in its entry. The keypad has to go
    // without a confirm, because its "$" address names a time that belongs to a single delay.
    ASSERT_EQ(0u, c.set(plugin, JVariant("Reverb", 7)));
    EXPECT_TRUE(closedOn("LayerIncoming"));
    EXPECT_EQ(QString("Reverb"), QString::fromUtf8(c.get(plugin).toString()));
    // Opened on an effect that is no single delay, it closes at once.
    (void)c.open("View_KeyboardDelayTime",
                 opts({{"_Unit", "ms"}, {"_MMSAddress", "$DelayL"},
                       {"_FX_KIND", QVariant::fromValue(TAVRIN::EffectType::KindSend)}, {"_FX_ID", 2u}}));
    EXPECT_TRUE(closedOn("LayerIncoming"));
    ASSERT_EQ(0u, c.set(plugin, JVariant("SingleDelay", 12)));
    c.settle();
    ASSERT_TRUE(openFor(2));
    // Back on a single delay the time is still 250, which shows that the 400 was not written when
    // the keypad was closed by the change of type.
    EXPECT_EQ(QString("250.00"), view->entry()->text());
    c.close("LayerIncoming");
    ASSERT_TRUE(closedOn("LayerIncoming"));
}

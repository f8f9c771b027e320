/*
 * Drives the user-defined key manager through a shared test console. Assignments are written to
 * the data model, button events are sent to the hub, and results such as the LED values are read
 * back from the model. Three small pages stand for one that can be bookmarked, one that refuses
 * and one whose bookmark title is very long. KeysTest clears the slots before and after a test,
 * because the console outlives a single test.
 */
#include "KeysTestSupport.h"

#include <QCoreApplication>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUISystem/ViewHolder.h"

namespace udkeys {

namespace {

// A page whose bookmark reopens its tab.
class MarkablePage : public viewtest::Page {
public:
    using viewtest::Page::Page;
    unsigned int getBookmarkOptions(QMap<QString, QVariant>& options) const override
    {
        options.insert(QStringLiteral("_TabPage"), 1);
        return 0;
    }
};

class UnmarkablePage : public viewtest::Page {
public:
    using viewtest::Page::Page;
    bool isBookmarkable() const override { return false; }
};

// A bookmark too long for the tree to hold.
class LongTitlePage : public viewtest::Page {
public:
    using viewtest::Page::Page;
    unsigned int getBookmarkTitle(QString& title) const override
    {
        title = QString(150, QLatin1Char('T'));
        return 0;
    }
};

}  // namespace

Console& keysConsole()
{
    TAVRIN::TavrinUDKeyManager::registerCreator();
    Console& c = Console::get();
    // The console is shared between tests, so the page holders are added on the first call only.
    static bool registered = false;
    if (!registered) {
        registered = true;
        (void)c.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<MarkablePage>(&c.hub, "LayerService", "View_UDMarkable", true));
        (void)c.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<UnmarkablePage>(&c.hub, "LayerService", "View_UDUnmarkable", true));
        (void)c.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<LongTitlePage>(&c.hub, "LayerService", "View_UDLongTitle", true));
    }
    return c;
}

TAVRIN::TavrinUDKeyManager* manager()
{
    // Gives null when the hub has no manager or one of another type; SetUp() checks for this.
    return dynamic_cast<TAVRIN::TavrinUDKeyManager*>(keysConsole().hub.udKeyManager());
}

UIWidgets::PanelId panelOf(unsigned int slot)
{
    return slot == kFootSwitch ? UIWidgets::PanelId(0, 0, 15, 0, 0) : UIWidgets::PanelId(0, 0, 11, 0, slot);
}

QString assignmentAddress(unsigned int slot, const char* name, unsigned int bank)
{
    if (slot == kFootSwitch) {
        return QStringLiteral("/ConsoleSetup/FootSwitch:0/Bank:%1/Port:0/%2:0").arg(bank).arg(QLatin1String(name));
    }
    return QStringLiteral("/ConsoleSetup/UserDefinedKeys:0/Bank:%1/Key:%2/%3:0")
        .arg(bank)
        .arg(slot)
        .arg(QLatin1String(name));
}

JVariant text(const QString& value)
{
    // The length passed is in UTF-8 bytes, which can be more than the number of characters.
    const QByteArray bytes = value.toUtf8();
    return JVariant(bytes.constData(), static_cast<unsigned int>(bytes.size()));
}

QString textOf(const JVariant& value)
{
    const char* chars = value.toString();
    return chars != nullptr ? QString::fromUtf8(chars) : QString();
}

void settle()
{
    // Handling Qt events can give the console more work, so it settles again afterwards.
    keysConsole().settle();
    QCoreApplication::processEvents();
    keysConsole().settle();
}

void assign(unsigned int slot, const char* function, const char* param1, const QString& param2,
            const QString& option)
{
    Console& c = keysConsole();
    // Function is written last, so that its option and parameters are already in place when the
    // new function arrives.
    EXPECT_EQ(0u, c.set(assignmentAddress(slot, "Option"), text(option)));
    EXPECT_EQ(0u, c.set(assignmentAddress(slot, "Parameter2"), text(param2)));
    EXPECT_EQ(0u, c.set(assignmentAddress(slot, "Parameter1"), text(QString::fromLatin1(param1))));
    EXPECT_EQ(0u, c.set(assignmentAddress(slot, "Function"), text(QString::fromLatin1(function))));
    settle();
}

unsigned int writeTagged(const QString& address, const JVariant& value, unsigned char tag)
{
    ModelFramework::IModelDataCollection* collection = keysConsole().hub.modelDataCollection();
    if (collection == nullptr) {
        return 0x80000000u;
    }
    const QByteArray bytes = address.toLatin1();
    ModelFramework::IModelData* data = nullptr;
    if (ModelFramework::isERR(collection->getModelData(data, bytes.constData(), static_cast<size_t>(bytes.size()))) ||
        data == nullptr) {
        return 0x80000000u;
    }
    // The write carries the caller's tag, and the object is released whether or not it succeeds.
    // Unlike assign(), this doesn't settle.
    const unsigned int result = data->setValue(value, tag);
    (void)data->release();
    return result;
}

unsigned int led(unsigned int key)
{
    return keysConsole().get(QStringLiteral("/ConsoleStatus/PanelLEDState:0/Bank:0/UserDefinedKey:%1").arg(key)).toUInt32();
}

void post(unsigned int slot, QEvent::Type type)
{
    // sendEvent() delivers before it returns, so the event can live on the stack.
    UIWidgets::HUIButtonEvent event(panelOf(slot), type);
    (void)QCoreApplication::sendEvent(&keysConsole().hub, &event);
    settle();
}

void pressRelease(unsigned int slot)
{
    // Each post settles, so the press is handled before the release is sent.
    post(slot, UIWidgets::HUIButtonEvent::ButtonPress);
    post(slot, UIWidgets::HUIButtonEvent::ButtonRelease);
}

void KeysTest::SetUp()
{
    c.reset();
    ASSERT_NE(nullptr, manager());
    (void)c.set(QStringLiteral("/Volatile/ConsoleLock:0/Lock:0"), JVariant(0));
    // The foot switch is the last slot to clear, so the loop includes kFootSwitch itself.
    for (unsigned int slot = 0; slot <= kFootSwitch; ++slot) {
        assign(slot, "", "");
    }
    // Clearing comes last, so warnings raised by the set-up don't count against the test.
    c.warnings.clear();
}

void KeysTest::TearDown()
{
    for (unsigned int slot = 0; slot <= kFootSwitch; ++slot) {
        assign(slot, "", "");
    }
    (void)c.set(QStringLiteral("/Volatile/ConsoleLock:0/Lock:0"), JVariant(0));
    c.reset();
}

}  // namespace udkeys

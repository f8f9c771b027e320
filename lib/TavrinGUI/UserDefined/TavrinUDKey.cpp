#include "TavrinGUI/UserDefined/TavrinUDKey.h"

#include <QCoreApplication>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinHUI/TavrinHUILEDAccessor.h"

namespace TAVRIN {

namespace {

const unsigned int kKeyCategory = 11;
const unsigned int kFootSwitchCategory = 15;
const unsigned int kKeyCount = 6;
// The state each pattern writes (the last one a one-shot flash).
const unsigned int kLedStates[] = {0, 1, 2, 3, 9};
const char* const kLedNames[kKeyCount] = {"UserDefinedKeyA", "UserDefinedKeyB", "UserDefinedKeyC",
                                          "UserDefinedKeyD", "UserDefinedKeyE", "UserDefinedKeyF"};

ModelFramework::IModelData* lookUp(ModelFramework::IModelDataCollection* collection, const QString& address)
{
    if (collection == nullptr || address.isEmpty()) {
        return nullptr;
    }
    const QByteArray text = address.toLatin1();
    ModelFramework::IModelData* data = nullptr;
    if (ModelFramework::isERR(collection->getModelData(data, text.constData(), static_cast<size_t>(text.size())))) {
        return nullptr;
    }
    return data;
}

}  // namespace

TavrinUDKey::TavrinUDKey(const UIWidgets::PanelId& id, unsigned int type)
    : m_type(type), m_id(id), m_bank(0), m_collection(nullptr), m_observed(nullptr)
{
    // Only bank 0 of the assignments drives the keys.
    if (id.category() == kKeyCategory) {
        const QString control = QStringLiteral("/ConsoleSetup/UserDefinedKeys:0/Bank:0/Key:%1/").arg(id.index());
        if (id.index() < kKeyCount) {
            m_param2Address = control + QStringLiteral("Parameter2:0");
            m_optionAddress = control + QStringLiteral("Option:0");
        }
    } else if (id.category() == kFootSwitchCategory && id.index() == 0) {
        m_param2Address = QStringLiteral("/ConsoleSetup/FootSwitch:0/Bank:0/Port:0/Parameter2:0");
        m_optionAddress = QStringLiteral("/ConsoleSetup/FootSwitch:0/Bank:0/Port:0/Option:0");
    }
}

TavrinUDKey::~TavrinUDKey()
{
    // Dark before a new key of the same control lights it.
    (void)setLED(LED_OFF);
    (void)unsetObservedAddress();
}

unsigned int TavrinUDKey::dataChanged(const ModelFramework::IModelData&, unsigned int)
{
    return 0;
}

unsigned int TavrinUDKey::setLED(LedPattern pattern)
{
    if (m_id.category() != kKeyCategory || m_id.index() >= kKeyCount || pattern < LED_OFF || pattern > LED_ONE_SHOT) {
        return kFail;
    }
    // The accessor logs a refused LED once per name; the key answers it.
    return TavrinHUILEDAccessor::setLEDStatus(kLedNames[m_id.index()], kLedStates[pattern], 0);
}

unsigned int TavrinUDKey::setModelDataCollection(ModelFramework::IModelDataCollection* collection)
{
    m_collection = collection;
    return 0;
}

unsigned int TavrinUDKey::setObservedAddress(const std::string& address)
{
    (void)unsetObservedAddress();
    if (m_collection == nullptr) {
        return kFail;
    }
    m_observed = lookUp(m_collection, QString::fromStdString(address));
    if (m_observed != nullptr) {
        (void)m_observed->registerObserver(*this);
    }
    return 0;
}

unsigned int TavrinUDKey::unsetObservedAddress()
{
    unbind(m_observed);
    return 0;
}

ModelFramework::IModelData* TavrinUDKey::bind(const QString& address)
{
    ModelFramework::IModelData* data = lookUp(m_collection, address);
    if (data != nullptr) {
        (void)data->registerObserver(*this);
    }
    return data;
}

void TavrinUDKey::unbind(ModelFramework::IModelData*& data)
{
    if (data != nullptr) {
        (void)data->unregisterObserver(*this);
        (void)data->release();
        data = nullptr;
    }
}

JVariant TavrinUDKey::readValue(const QString& address) const
{
    ModelFramework::IModelData* data = lookUp(m_collection, address);
    if (data == nullptr) {
        return JVariant();
    }
    JVariant value = data->value(false, nullptr, nullptr);
    (void)data->release();
    return value;
}

unsigned int TavrinUDKey::writeValue(const QString& address, const JVariant& value, unsigned char tag)
{
    ModelFramework::IModelData* data = lookUp(m_collection, address);
    if (data == nullptr) {
        return kFail;
    }
    const unsigned int result = data->setValue(value, tag);
    (void)data->release();
    return ModelFramework::isERR(result) ? kFail : 0;
}

QString TavrinUDKey::param2Text() const
{
    const JVariant value = readValue(m_param2Address);
    const char* text = value.toString();
    return text != nullptr ? QString::fromUtf8(text) : QString();
}

QString TavrinUDKey::optionText() const
{
    const JVariant value = readValue(m_optionAddress);
    const char* text = value.toString();
    return text != nullptr ? QString::fromUtf8(text) : QString();
}

TavrinChInfo TavrinUDKey::channelOfParam2() const
{
    // Text that is no number names no channel, not the one packed as 0.
    bool number = false;
    const unsigned int packed = param2Text().toUInt(&number, 10);
    return number ? TavrinChInfo(packed) : TavrinChInfo();
}

unsigned int TavrinUDKey::observedValue() const
{
    return m_observed != nullptr ? m_observed->value(false, nullptr, nullptr).toUInt32() : 0u;
}

unsigned int TavrinUDKey::writeObserved(const JVariant& value)
{
    if (m_observed == nullptr) {
        return kFail;
    }
    return ModelFramework::isERR(m_observed->setValue(value, 0)) ? kFail : 0;
}

TavrinGUISystem* TavrinUDKey::guiSystem()
{
    QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr ? application->findChild<TavrinGUISystem*>(QStringLiteral("GUISystem")) : nullptr;
}

}  // namespace TAVRIN

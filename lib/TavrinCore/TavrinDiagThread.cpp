/*
 * Turns the callbacks of the thread into calls on the injected ITavrinDiagServices. onInitialize
 * opens the console with this object as its wake-up target; onDiagConsoleWakeup just posts
 * kConsoleEvent, and onReceiveEvent answers that event by running the console. onChangeSystemInfo
 * compares the run mode with m_previousRunMode, so it acts on entering or leaving diagnosis rather
 * than on each notification. m_provisioning records whether there is a started server that must be
 * stopped.
 */
#include "TavrinCore/TavrinDiagThread.h"

#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinProductInfo.h"

#include <string>

namespace TAVRIN {

namespace {

const unsigned int kDiagnosisRunMode = 2;

std::string messageText(const TMS::AbstractMessage& message, const char* key)
{
    // toString may give null, and building a std::string from null is undefined, so a missing text
    // becomes empty.
    const char* value = message.data(key).toString();
    return value != nullptr ? value : "";
}

}  // namespace

TavrinDiagThread::TavrinDiagThread(ITavrinDiagServices& services)
    : TMS::AbstractThread(1), m_services(services), m_provisioning(false), m_previousRunMode(-1)
{
}

TavrinDiagThread::~TavrinDiagThread()
{
    // Covers a thread destroyed while still in diagnosis mode, when no mode change has stopped the
    // server.
    if (m_provisioning) {
        (void)m_services.stopProvisioning();
    }
}

int TavrinDiagThread::onInitialize(const TMS::DataMap& dataMap)
{
    const int base = TMS::AbstractThread::onInitialize(dataMap);
    const unsigned int console = m_services.initializeConsole(*this, kServiceAddress, kConsolePort);
    if (base < 0 || (console & 0x80000000u) != 0) {
        (void)outputLog("[E] DiagThread::initialize - Cannot initialize 'DiagConsole for TCP Server'!\n");
    }
    // A failed step is logged but does not end the start. The OR keeps the top bit of either
    // result, so a base of 0 with a console result of 0x80000000 comes back negative.
    return static_cast<int>(static_cast<unsigned int>(base) | console);
}

int TavrinDiagThread::onChangeSystemInfo()
{
    const int result = TMS::AbstractThread::onChangeSystemInfo();
    // Queried ahead of the condition because the || there would skip it whenever RunMode has
    // changed.
    const bool product = isSysParamChanged("ProductState", 0, true);
    if (!(isSysParamChanged("RunMode", 0, true) || product)) {
        return result;
    }
    JVariant state;
    JVariant mode;
    (void)getSysParam(state, "ProductState", 0);
    (void)getSysParam(mode, "RunMode", 0);
    // Returns without touching m_previousRunMode. If mode 2 arrives while ProductState is 0, the
    // entry is still pending and is handled once the state becomes 1.
    if (state.toUInt32() != 1) {
        return result;
    }
    const int runMode = static_cast<int>(mode.toUInt32());
    // The stored mode starts at -1, so a first mode of 2 counts as an entry. Going from 2 to 0
    // takes the other branch; going from 0 to 1 takes neither.
    if (runMode == static_cast<int>(kDiagnosisRunMode) && m_previousRunMode != runMode) {
        if (!m_provisioning) {
            m_provisioning = (m_services.startProvisioning(kServiceAddress, kProvisioningPort) & 0x80000000u) == 0;
        }
    } else if (runMode != static_cast<int>(kDiagnosisRunMode) &&
               m_previousRunMode == static_cast<int>(kDiagnosisRunMode)) {
        if (m_provisioning) {
            (void)m_services.stopProvisioning();
            m_provisioning = false;
        }
        (void)m_services.restoreIPConfig(TavrinProductInfo::getInstance().etherPort().c_str());
    }
    m_previousRunMode = runMode;
    return result;
}

int TavrinDiagThread::onReceiveEvent(unsigned int bit)
{
    // The bit is compared as a whole value, not tested as a mask.
    if (bit == kConsoleEvent) {
        (void)m_services.runConsole();
    }
    return 0;
}

int TavrinDiagThread::onReceiveMessage(const TMS::AbstractMessage& message)
{
    if (message.messageType() != TMS::MESSAGE_TYPE_USER) {
        return 0;
    }
    switch (message.messageId()) {
    // Id 0 is told apart by CommandName; a name other than SaveDiagLog is ignored. The texts
    // handed to the services here and below are temporaries that end with the call.
    case 0:
        if (messageText(message, "CommandName") == "SaveDiagLog") {
            (void)m_services.exportLog(messageText(message, "Path").c_str());
        }
        break;
    case DiagFramework::DiagAccessor::REQUEST_ID:
        (void)m_services.onReceiveRequest(messageText(message, "CommandName").c_str(),
                                          message.data("SequenceNo").toUInt32(),
                                          message.fromWhere() != nullptr ? message.fromWhere() : "");
        break;
    case DiagFramework::DiagAccessor::OUTPUT_ID:
        (void)m_services.onReceiveOutputMessage(messageText(message, "Message").c_str());
        break;
    case DiagFramework::DiagAccessor::RESULT_ID:
        (void)m_services.onReceiveReply(messageText(message, "CommandName").c_str(),
                                        message.data("SequenceNo").toUInt32(), message.data("Result").toUInt32(),
                                        messageText(message, "Message").c_str());
        break;
    default:
        break;
    }
    return 0;
}

void TavrinDiagThread::onDiagConsoleWakeup()
{
    (void)sendEvent(kConsoleEvent);
}

}  // namespace TAVRIN

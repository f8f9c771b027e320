#include "SCPServer/ScpCore/ScpSessionData.h"

namespace SCP {

ScpMeterSetting::ScpMeterSetting() : m_index(kUnused), m_interval(0)
{
    (void)m_intervalTimer.stop();
    (void)m_timeout.stop();
}

ScpMeterSetting::ScpMeterSetting(uint32_t addressIndex, uint32_t minInterval) : ScpMeterSetting()
{
    (void)start(addressIndex, minInterval);
}

uint32_t ScpMeterSetting::start(uint32_t addressIndex, uint32_t minInterval)
{
    if (addressIndex == kUnused) {
        return 0x80000000u;
    }
    m_index = addressIndex;
    m_interval = minInterval;
    (void)m_timeout.start(kTimeoutMs);
    if (!m_intervalTimer.isActive()) {
        (void)m_intervalTimer.start(minInterval);
    }
    return 0;
}

uint32_t ScpMeterSetting::stop()
{
    m_index = kUnused;
    m_interval = 0;
    (void)m_intervalTimer.stop();
    (void)m_timeout.stop();
    return 0;
}

bool ScpMeterSetting::checkInterval()
{
    if (m_intervalTimer.isExpired()) {
        (void)m_intervalTimer.start(m_interval);
        return true;
    }
    return false;
}

ScpSessionData::ScpSessionData()
    : m_active(false),
      m_format(SCP_FORMAT_NONE),
      m_pDecoder(nullptr),
      m_encoding(SCP_ENCODING_ASCII),
      m_valueType(SCP_VALUETYPE_RAW),
      m_resolution(0),
      m_keepAliveInterval(0),
      m_idleLimit(kDefaultIdleLimitMs)
{
    (void)m_keepAliveTimer.stop();
    (void)m_idleTimer.stop();
}

ScpSessionData::~ScpSessionData()
{
    if (m_pDecoder != nullptr) {
        (void)JLIB::JDelete(m_pDecoder);
    }
}

uint32_t ScpSessionData::initialize(uint32_t capacity)
{
    if (m_pDecoder != nullptr) {
        return 0x80000000u;
    }
    // A device without meters still serves every other command: its
    // sessions answer meter requests with "UnknownAddress".
    if (capacity != 0 && m_meters.initialize(capacity) != 0) {
        return 0x80000000u;
    }
    m_meterStatus = m_meters.begin();
    (void)stop();
    return 0;
}

uint32_t ScpSessionData::stop()
{
    m_active = false;
    (void)changeScpFormat(SCP_FORMAT_RAW);
    m_encoding = SCP_ENCODING_ASCII;
    m_valueType = SCP_VALUETYPE_RAW;
    m_resolution = 1000;
    m_keepAliveInterval = 0;
    (void)m_keepAliveTimer.stop();
    (void)m_idleTimer.stop();
    return 0;
}

uint32_t ScpSessionData::start()
{
    if (m_pDecoder == nullptr) {
        return 0x80000000u;
    }
    m_active = true;
    noteInput();
    return 0;
}

uint32_t ScpSessionData::changeScpFormat(uint32_t format)
{
    if (format != SCP_FORMAT_RAW && format != SCP_FORMAT_JSON) {
        return 0x80000004u;
    }
    if (format == static_cast<uint32_t>(m_format) && m_pDecoder != nullptr) {
        return 0;
    }
    if (m_pDecoder != nullptr) {
        (void)JLIB::JDelete(m_pDecoder);
        m_pDecoder = nullptr;
    }
    if (format == SCP_FORMAT_JSON) {
        m_pDecoder = JLIB::JNew<ScpDecoderJSON>(getScpHeapId(), "ScpSessionData::m_pDecoder", 1);
    } else {
        ScpDecoderRAW* raw = JLIB::JNew<ScpDecoderRAW>(getScpHeapId(), "ScpSessionData::m_pDecoder", 1);
        if (raw != nullptr && m_words != ScpDecoderRAW::kDefaultWords) {
            (void)raw->setWordCapacity(m_words);
        }
        m_pDecoder = raw;
    }
    m_format = static_cast<ScpFormat>(format);
    return 0;
}

uint32_t ScpSessionData::setEncoding(uint32_t encoding)
{
    if (encoding > 1) {
        return 0x80000004u;
    }
    m_encoding = static_cast<ScpEncoding>(encoding);
    return 0;
}

uint32_t ScpSessionData::setValueType(uint32_t type)
{
    if (type > 1) {
        return 0x80000004u;
    }
    m_valueType = static_cast<ScpValueType>(type);
    return 0;
}

uint32_t ScpSessionData::setResolution(uint32_t resolution)
{
    if (resolution < 100) {
        return 0x80000004u;
    }
    m_resolution = resolution;
    return 0;
}

uint32_t ScpSessionData::setKeepAliveInterval(uint32_t milliseconds)
{
    if (milliseconds < 2000) {
        return 0x80000004u;
    }
    m_keepAliveInterval = milliseconds;
    (void)m_keepAliveTimer.start(milliseconds);
    return 0;
}

uint32_t ScpSessionData::setKeepAliveTimerReset()
{
    if (m_keepAliveInterval == 0) {
        return 0x80000000u;
    }
    (void)m_keepAliveTimer.start(m_keepAliveInterval);
    return 0;
}

bool ScpSessionData::isKeepAliveTimeout() { return m_keepAliveInterval != 0 && m_keepAliveTimer.isExpired(); }

void ScpSessionData::noteInput()
{
    if (m_idleLimit != 0) {
        (void)m_idleTimer.start(m_idleLimit);
    }
}

bool ScpSessionData::isIdleTimeout()
{
    return m_active && m_keepAliveInterval == 0 && m_idleLimit != 0 && m_idleTimer.isExpired();
}

ScpList<ScpMeterSetting>::iterator ScpSessionData::findMeter(uint32_t addressIndex)
{
    for (ScpList<ScpMeterSetting>::iterator it = m_meters.begin(); it != m_meters.end(); ++it) {
        if (it->getAddressIndex() == addressIndex) {
            return it;
        }
    }
    return m_meters.end();
}

uint32_t ScpSessionData::setMeterStart(uint32_t addressIndex, uint32_t minInterval)
{
    if (addressIndex >= m_meters.capacity()) {
        return 0x80000005u;
    }
    ScpList<ScpMeterSetting>::iterator it = findMeter(addressIndex);
    if (it != m_meters.end()) {
        (void)it->start(addressIndex, minInterval);
        return 0;
    }
    (void)m_meters.push_back(ScpMeterSetting(addressIndex, minInterval));
    return 0;
}

uint32_t ScpSessionData::setMeterStop(uint32_t addressIndex)
{
    if (addressIndex >= m_meters.capacity()) {
        return 0x80000005u;
    }
    ScpList<ScpMeterSetting>::iterator it = findMeter(addressIndex);
    if (it != m_meters.end()) {
        (void)it->stop();
        if (m_meterStatus == it) {
            m_meterStatus = m_meters.erase(it);
        } else {
            (void)m_meters.erase(it);
        }
    }
    return 0;
}

uint32_t ScpSessionData::resetMeterStatusIterator()
{
    m_meterStatus = m_meters.begin();
    return 0;
}

uint32_t ScpSessionData::popMeterStatus(uint32_t& addressIndex, uint32_t& minInterval, bool& due)
{
    addressIndex = 0;
    minInterval = 0;
    due = false;
    if (m_meterStatus == m_meters.end() || m_meterStatus.item() == nullptr) {
        return 0x80000000u;
    }
    if (m_meterStatus->checkTimeout()) {
        (void)m_meterStatus->stop();
        m_meterStatus = m_meters.erase(m_meterStatus);
        if (m_meterStatus == m_meters.end() || m_meterStatus.item() == nullptr) {
            return 0x80000000u;
        }
    }
    addressIndex = m_meterStatus->getAddressIndex();
    minInterval = m_meterStatus->getMinInterval();
    due = m_meterStatus->checkInterval();
    ++m_meterStatus;
    return 0;
}

void ScpSessionData::forgetConnection()
{
    if (m_pDecoder != nullptr) {
        m_pDecoder->reset();
    }
    m_meters.clear();
    m_meterStatus = m_meters.begin();
}

}  // namespace SCP

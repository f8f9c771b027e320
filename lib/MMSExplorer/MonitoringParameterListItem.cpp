#include "MMSExplorer/MonitoringParameterListItem.h"

#include <QBrush>
#include <QColor>
#include <QTreeWidget>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "jlib/jlib_util.h"

namespace UI {

bool MonitoringParameterListItem::m_isDisplayHex = false;

namespace {

struct Range {
    long long min;
    long long max;
};

// The range of each integer type code.
bool rangeOf(unsigned code, Range& range)
{
    switch (code) {
    case kTypeS8: range = {-128, 127}; return true;
    case kTypeS16: range = {-32768, 32767}; return true;
    case kTypeS32: range = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}; return true;
    case kTypeU8: range = {0, 0xFF}; return true;
    case kTypeU16: range = {0, 0xFFFF}; return true;
    case kTypeU32: range = {0, 0xFFFFFFFFLL}; return true;
    default: return false;
    }
}

unsigned widthBits(unsigned code)
{
    return (code & (kTypeS8 | kTypeU8)) ? 8 : (code & (kTypeS16 | kTypeU16)) ? 16 : 32;
}

JVariant integerValue(long long number, unsigned code)
{
    if ((code & kSignedMask) != 0) {
        return JVariant(static_cast<int>(number));
    }
    return JVariant(static_cast<unsigned int>(number));
}

}  // namespace

MonitoringParameterListItem::MonitoringParameterListItem(IExplorerModelData* data, QTreeWidget* list, unsigned* err)
    : QTreeWidgetItem(list), m_modelData(data)
{
    if (m_modelData == nullptr) {
        if (err != nullptr) {
            *err = kExplorerFailed;
        }
        return;
    }
    update();
    setToolTip(kAddress, text(kAddress));
    setToolTip(kCurrent, text(kCurrent));
    (void)m_modelData->registerObserver(this);
}

MonitoringParameterListItem::~MonitoringParameterListItem() { (void)leaveModelData(m_modelData, this); }

void MonitoringParameterListItem::update()
{
    if (m_modelData == nullptr) {
        return;
    }
    const QString address = QString::fromStdString(m_modelData->address(nullptr));
    setText(kAddress, address);
    setToolTip(kAddress, address);
    const unsigned code = m_modelData->valueType(nullptr);
    setText(kType, TypeNotoString(code));
    setText(kTypeCode, QString::number(code));
    m_shownValue = m_modelData->value(nullptr);
    setText(kCurrent, ValuttoString(m_shownValue));
    toggleHex(m_isDisplayHex);
    setText(kMax, ValuttoString(m_modelData->maximumValue(nullptr)));
    setText(kMin, ValuttoString(m_modelData->minimumValue(nullptr)));
    setText(kDefault, ValuttoString(m_modelData->defaultValue(nullptr)));
    m_shownState = m_modelData->state();
    setText(kState, QString::number(m_shownState));
}

void MonitoringParameterListItem::refreshValue()
{
    if (m_modelData == nullptr) {
        return;
    }
    const JVariant value = m_modelData->value(nullptr);
    if (value.getType() != m_shownValue.getType() || !(value == m_shownValue) || m_shownHex != m_isDisplayHex) {
        m_shownValue = value;
        setText(kCurrent, ValuttoString(value));
        toggleHex(m_isDisplayHex);
    }
    const unsigned state = m_modelData->state();
    if (state != m_shownState) {
        m_shownState = state;
        setText(kState, QString::number(state));
    }
}

QString MonitoringParameterListItem::ValuttoString(const JVariant& value)
{
    switch (value.getType()) {
    case JVariant::TYPE_INT32:
        return QString::number(value.toInt32());
    case JVariant::TYPE_UINT32:
        return QString::number(value.toUInt32());
    case JVariant::TYPE_STRING: {
        const char* text = value.toString();
        return text != nullptr ? QString::fromUtf8(text) : QString();
    }
    case JVariant::TYPE_FLOAT: {
        char buffer[64];
        std::snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(value.toFloat()));
        return QString::fromLatin1(buffer);
    }
    default:
        return QString();
    }
}

JVariant MonitoringParameterListItem::StringtoValue(const QString& text, unsigned typeCode)
{
    Range range{};
    if (rangeOf(typeCode, range)) {
        bool ok = false;
        const QString trimmed = text.trimmed();
        if ((typeCode & kUnsignedMask) != 0) {
            // Qt reads "-1" as a huge unsigned number: a sign is no unsigned text.
            if (trimmed.startsWith(QLatin1Char('-')) || trimmed.startsWith(QLatin1Char('+'))) {
                return JVariant();
            }
            const qulonglong number = trimmed.toULongLong(&ok, 10);
            if (!ok || number > static_cast<qulonglong>(range.max)) {
                return JVariant();
            }
            return integerValue(static_cast<long long>(number), typeCode);
        }
        const qlonglong number = trimmed.toLongLong(&ok, 10);
        if (!ok || number < range.min || number > range.max) {
            return JVariant();
        }
        return integerValue(number, typeCode);
    }
    if (typeCode == kTypeString) {
        const QByteArray bytes = text.toUtf8();
        if (bytes.size() > 1023) {
            return JVariant();
        }
        return JVariant(bytes.constData(), static_cast<unsigned int>(bytes.size()));
    }
    if (typeCode == kTypeFloat) {
        bool ok = false;
        const float number = text.trimmed().toFloat(&ok);
        if (!ok || !std::isfinite(number)) {
            return JVariant();
        }
        return JVariant(number);
    }
    return JVariant();
}

JVariant MonitoringParameterListItem::StringtoValueC(const QString& text, unsigned typeCode)
{
    Range range{};
    if (!rangeOf(typeCode, range)) {
        return JVariant();
    }
    const QByteArray bytes = text.trimmed().toLocal8Bit();
    if (bytes.isEmpty()) {
        return JVariant();
    }
    JVariant parsed;
    CATEGORY_JLIB_TYPE category{};
    if (failed(jlib_str2JVariant(&parsed, &category, bytes.constData(), static_cast<unsigned long>(bytes.size())))) {
        return JVariant();
    }
    long long number = 0;
    if (parsed.getType() == JVariant::TYPE_UINT32) {
        number = parsed.toUInt32();
    } else if (parsed.getType() == JVariant::TYPE_INT32) {
        number = parsed.toInt32();
    } else {
        return JVariant();  // a float is no integer
    }
    const bool hex = bytes.size() > 2 && bytes[0] == '0' && (bytes[1] == 'x' || bytes[1] == 'X');
    const unsigned bits = widthBits(typeCode);
    if (hex && (typeCode & kSignedMask) != 0 && number >= 0 && number <= ((1LL << bits) - 1)) {
        // The display shows a signed value's two's complement: read it back so.
        if (number > range.max) {
            number -= (1LL << bits);
        }
    }
    if (number < range.min || number > range.max) {
        return JVariant();
    }
    return integerValue(number, typeCode);
}

QString MonitoringParameterListItem::TypeNotoString(unsigned typeCode)
{
    switch (typeCode) {
    case kTypeS8: return QStringLiteral("Signed BYTE");
    case kTypeS16: return QStringLiteral("Signed Short");
    case kTypeS32: return QStringLiteral("Signed Long");
    case kTypeU8: return QStringLiteral("Unsigned BYTE");
    case kTypeU16: return QStringLiteral("Unsigned Short");
    case kTypeU32: return QStringLiteral("Unsigned Long");
    case kTypeString: return QStringLiteral("String");
    case kTypeFloat: return QStringLiteral("float");
    default: return QString();
    }
}

void MonitoringParameterListItem::showCurrent()
{
    if (m_modelData != nullptr) {
        m_shownValue = m_modelData->value(nullptr);
        setText(kCurrent, ValuttoString(m_shownValue));
    }
    toggleHex(m_isDisplayHex);
}

void MonitoringParameterListItem::toggleHex(bool hex)
{
    m_isDisplayHex = hex;
    m_shownHex = hex;
    const unsigned code = text(kTypeCode).toUInt();
    if (!hex || (code & kTextMask) != 0 || (code & (kSignedMask | kUnsignedMask)) == 0) {
        // Strings, floats and rows without an integer type show their value.
        if (m_modelData != nullptr) {
            setText(kCurrent, ValuttoString(m_modelData->value(nullptr)));
        }
        setToolTip(kCurrent, text(kCurrent));
        return;
    }
    // The adapter's value, not the cell's text: the cell may already show
    // hexadecimal when the display is switched on twice.
    qlonglong number = 0;
    if (m_modelData != nullptr) {
        const JVariant value = m_modelData->value(nullptr);
        number = value.getType() == JVariant::TYPE_UINT32 ? static_cast<qlonglong>(value.toUInt32())
                                                           : static_cast<qlonglong>(value.toInt32());
    } else {
        number = text(kCurrent).toLongLong();
    }
    char buffer[16];
    switch (code) {
    case kTypeS8:
    case kTypeU8:
        std::snprintf(buffer, sizeof(buffer), "0x%02X", static_cast<unsigned>(number & 0xFF));
        break;
    case kTypeS16:
    case kTypeU16:
        std::snprintf(buffer, sizeof(buffer), "0x%04X", static_cast<unsigned>(number & 0xFFFF));
        break;
    default:
        std::snprintf(buffer, sizeof(buffer), "0x%08X", static_cast<unsigned>(number & 0xFFFFFFFFLL));
        break;
    }
    setText(kCurrent, QString::fromLatin1(buffer));
    setToolTip(kCurrent, text(kCurrent));
}

void MonitoringParameterListItem::resetColor() { setForeground(kCurrent, QBrush()); }

jerr_t MonitoringParameterListItem::currentDataChange()
{
    if (m_modelData == nullptr) {
        return kExplorerFailed;
    }
    const QString edited = text(kCurrent);
    const unsigned code = m_modelData->valueType(nullptr);
    JVariant value;
    if ((code & (kSignedMask | kUnsignedMask)) != 0 && m_isDisplayHex) {
        value = StringtoValueC(edited, code);
    } else {
        value = StringtoValue(edited, text(kTypeCode).toUInt());
        if (value.getType() == JVariant::TYPE_STRING) {
            // A string parameter's maximum is its length in bytes.
            bool ok = false;
            const unsigned limit = m_modelData->maximumValue(nullptr).toUInt32(&ok);
            const char* bytes = value.toString();
            if (ok && bytes != nullptr && std::strlen(bytes) > limit) {
                value = JVariant();
            }
        }
    }
    // A text that is not a value of the parameter's type is never written.
    const jerr_t result = value.isValid() ? m_modelData->setValue(value) : kExplorerFailed;
    if (failed(result)) {
        showCurrent();
    }
    return result;
}

jerr_t MonitoringParameterListItem::step(int direction)
{
    if (m_modelData == nullptr) {
        return kExplorerFailed;
    }
    const unsigned code = m_modelData->valueType(nullptr);
    if ((code & kSignedMask) != 0) {
        const int current = m_modelData->value(nullptr).toInt32();
        const int limit = direction > 0 ? m_modelData->maximumValue(nullptr).toInt32()
                                        : m_modelData->minimumValue(nullptr).toInt32();
        if (direction > 0 ? current < limit : current > limit) {
            return m_modelData->setValue(JVariant(current + direction));
        }
        return 0;
    }
    if ((code & kUnsignedMask) != 0) {
        const unsigned current = m_modelData->value(nullptr).toUInt32();
        const unsigned limit = direction > 0 ? m_modelData->maximumValue(nullptr).toUInt32()
                                             : m_modelData->minimumValue(nullptr).toUInt32();
        if (direction > 0 ? current < limit : current > limit) {
            return m_modelData->setValue(JVariant(direction > 0 ? current + 1u : current - 1u));
        }
        return 0;
    }
    return 0;
}

jerr_t MonitoringParameterListItem::currentDataInc() { return step(+1); }

jerr_t MonitoringParameterListItem::currentDataDec() { return step(-1); }

jerr_t MonitoringParameterListItem::dataChanged(const IExplorerModelData& data, unsigned flags)
{
    if (&data != m_modelData) {
        return kExplorerFailed;
    }
    if (flags == 1) {
        showCurrent();
        setForeground(kCurrent, QBrush(Qt::red, Qt::SolidPattern));
        setToolTip(kCurrent, text(kCurrent));
    }
    return 0;
}

jerr_t MonitoringParameterListItem::changeModelData(IExplorerModelData* data)
{
    if (data != nullptr && data == m_modelData) {
        return 0;
    }
    jerr_t result = leaveModelData(m_modelData, this);
    if (failed(result)) {
        return result;
    }
    if (data != nullptr) {
        result = data->registerObserver(this);
        if (failed(result)) {
            return result;
        }
        m_modelData = data;
        update();
        return 0;
    }
    return result;
}

}  // namespace UI

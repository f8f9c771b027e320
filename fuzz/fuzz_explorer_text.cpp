// What the parameter explorer reads from outside, on arbitrary bytes: the
// node drag data, list file lines and typed edits. Checks, beside memory
// safety:
//  - drag data that decodes encodes again to the same bytes;
//  - a list line that parses gives an address that parses again the same;
//  - an edit read as a number lies in its type's range and reads back the
//    same from its own text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "MMSExplorer/ExplorerText.h"
#include "MMSExplorer/MonitoringParameterListItem.h"

using UI::MonitoringParameterListItem;

namespace {

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<int>(size - 1));

    QString model, path;
    unsigned depth = 0;
    if (UI::decodeModelNode(bytes, model, path, depth)) {
        check(UI::encodeModelNode(model, path, depth) == bytes);
    }

    const QString text = QString::fromUtf8(bytes);
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString m, address;
        if (UI::parseListLine(line, m, address)) {
            QString m2, address2;
            check(UI::parseListLine(QLatin1Char('/') + m + QLatin1Char('/') + address, m2, address2));
            check(m2 == m && address2 == address);
        }
    }

    static const unsigned codes[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 0};
    const unsigned code = codes[data[0] % 10];
    for (const JVariant& value : {MonitoringParameterListItem::StringtoValue(text, code),
                                  MonitoringParameterListItem::StringtoValueC(text, code)}) {
        if (!value.isValid() || code == 64 || code == 128) {
            continue;
        }
        const long long number =
            value.getType() == JVariant::TYPE_UINT32 ? static_cast<long long>(value.toUInt32()) : value.toInt32();
        const long long low = code == 1 ? -128 : code == 2 ? -32768 : code == 4 ? -2147483648LL : 0;
        const long long high = code == 1 ? 127 : code == 2 ? 32767 : code == 4 ? 2147483647LL
                             : code == 8 ? 255 : code == 16 ? 65535 : 4294967295LL;
        check(number >= low && number <= high);
        const JVariant again =
            MonitoringParameterListItem::StringtoValue(MonitoringParameterListItem::ValuttoString(value), code);
        check(again.isValid() && again == value);
    }
    return 0;
}

// Bookmark texts on arbitrary bytes. Checks, beside memory safety:
//  - whatever decodes re-encodes (when the encoder accepts it) to a text
//    that decodes to the same title, view and options;
//  - the encoder never produces a text that fails to decode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QMap>
#include <QString>
#include <QVariant>

#include "TavrinGUI/TavrinGUIHelper.h"

using TAVRIN::TavrinGUIHelper;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QString title, view;
    QMap<QString, QVariant> options;
    if (TavrinGUIHelper::decodeBookmarkInfo(title, view, options, text) != 0) {
        return 0;
    }
    QString encoded;
    if (TavrinGUIHelper::encodeBookmarkInfo(encoded, title, view, options) != 0) {
        return 0;
    }
    QString title2, view2;
    QMap<QString, QVariant> options2;
    if (TavrinGUIHelper::decodeBookmarkInfo(title2, view2, options2, encoded) != 0 || title2 != title ||
        view2 != view) {
        std::abort();
    }
    // Numbers come back as numbers: compare the texts.
    if (options2.size() != options.size()) {
        std::abort();
    }
    for (auto it = options.constBegin(); it != options.constEnd(); ++it) {
        if (!options2.contains(it.key()) || options2.value(it.key()).toString() != it.value().toString()) {
            std::abort();
        }
    }
    return 0;
}

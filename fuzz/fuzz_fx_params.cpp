// Typed text into the effect editor's parsers: plug-in names and
// parameter addresses through the type and name lookups, and value texts
// through the expression of a parameter of some effect type. The text is
// not terminated for the value parsers; a value they accept must be in the
// parameter's range and show that very text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QString>

#include "Expression/ExpressionCollection.h"
#include "FxAPI/EffectType.h"
#include "FxAPI/fxapi_FxParamInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 4096) {
        return 0;
    }
    // The first two bytes pick the type and its parameter; the rest is text.
    const FXAPI::FxTypeInfo& type = *FXAPI::getFxTypeInfo(static_cast<int>(data[0] % FXAPI::kFxTypeNum));
    const FXAPI::FxParamInfo& param = type.params[data[1] % type.paramNum];
    const char* text = reinterpret_cast<const char*>(data + 2);
    const unsigned length = static_cast<unsigned>(size - 2);
    const std::string terminated(text, length);

    // Names and addresses.
    const int index = FXAPI::getFxTypeIndex(terminated.c_str());
    if (index >= 0 && std::strcmp(FXAPI::getFxTypeInfo(index)->pluginName, terminated.c_str()) != 0) {
        std::abort();
    }
    const int typeEnum = TAVRIN::EffectType::getEffectType(QString::fromUtf8(text, static_cast<int>(length)));
    if (typeEnum != TAVRIN::EffectType::NoType && (typeEnum < 0 || typeEnum > 19)) {
        std::abort();
    }
    (void)FXAPI::getFxAddressInfo(terminated.c_str());
    FXAPI::FxAddressConverter converter;
    (void)converter.changeFxType(type.pluginName);
    const int id = converter.paramId(terminated.c_str());
    if (id >= 0 && converter.addressInfo(id) == nullptr) {
        std::abort();
    }
    (void)converter.meterId(terminated.c_str());
    (void)converter.changeFxType(terminated.c_str());

    // The value text.
    Expression::IExpression* expression = FXAPI::getFxExpressionCollection().get(param.expression);
    if (expression == nullptr) {
        std::abort();
    }
    Expression::PrmAttribute attr;
    attr.minimum = JVariant(param.minimum);
    attr.maximum = JVariant(param.maximum);
    attr.step = JVariant(param.step);
    attr.scaling = param.scale;
    JVariant out;
    if (expression->fromText(out, text, length, attr) == 0) {
        const int value = out.toInt32();
        char shown[64] = {};
        unsigned position = 0;
        if (value < param.minimum || value > param.maximum ||
            expression->toText(shown, position, sizeof(shown), out, attr, Expression::TEXT_LONG) != 0 ||
            terminated != shown) {
            std::abort();
        }
    }
    // Any number shows a terminated text and steps within the range.
    if (length >= 4) {
        int32_t raw = 0;
        std::memcpy(&raw, text, sizeof(raw));
        char shown[32] = {};
        unsigned position = 0;
        (void)expression->toText(shown, position, sizeof(shown), JVariant(static_cast<int>(raw)), attr, 1);
        if (std::memchr(shown, '\0', sizeof(shown)) == nullptr) {
            std::abort();
        }
        JVariant stepped;
        const unsigned rc = expression->incDec(stepped, JVariant(static_cast<int>(raw)), attr, static_cast<int8_t>(text[0]),
                                               static_cast<uint8_t>(text[1]) % 11, text[2] & 1 ? 1 : 2);
        if ((rc & 0x80000000u) == 0 && (stepped.toInt32() < param.minimum || stepped.toInt32() > param.maximum)) {
            std::abort();
        }
    }
    return 0;
}

// The input list's names for the parameters it touches, and the handle of
// one such parameter of one channel: an address with the channel indices
// the list aims, the expression that turns its value into text, and the
// cached attributes of the parameter.
#ifndef APP_EDITOR_INPUTLIST_PEELPARAMETERACCESSOR_H
#define APP_EDITOR_INPUTLIST_PEELPARAMETERACCESSOR_H

#include <string>

#include "Expression/IExpression.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "jlib/JVariant.h"

namespace PEEL {

// The values index the name table in the source file and MODTYPE_NUM gives its size, so a new
// module goes before MODTYPE_NUM and needs a name at the same place.
enum ModuleType : unsigned int {
    MODTYPE_NONE = 0,
    MODTYPE_INPUT,
    MODTYPE_STIN,
    MODTYPE_FXRTN,
    MODTYPE_MIX,
    MODTYPE_STMIX,
    MODTYPE_MATRIX,
    MODTYPE_MONO,
    MODTYPE_STEREO,
    MODTYPE_DCA,
    MODTYPE_NUM
};

// Numbered without gaps from 0, as the name table is indexed by value. Together with a ModuleType
// a value forms the key under which the facade registers a parameter; PRMTYPE_LABEL_NAME, for
// instance, occurs once for each of several modules.
enum ParameterType : unsigned int {
    PRMTYPE_NONE = 0,
    PRMTYPE_HA_GAIN,
    PRMTYPE_BUILDIN_HA_48V,
    PRMTYPE_SLOT_HA_48V,
    PRMTYPE_LABEL_CATEGORY,
    PRMTYPE_LABEL_NAME,
    PRMTYPE_LABEL_COLOR,
    PRMTYPE_LABEL_ICON,
    PRMTYPE_PATCH_INPUT,
    PRMTYPE_INPUT_PHASE,
    PRMTYPE_INPUT_GAIN,
    PRMTYPE_DCA_ASSIGN,
    PRMTYPE_PEQ_ON,
    PRMTYPE_PEQ_HPF_ON,
    PRMTYPE_PEQ_HPF_FREQ,
    PRMTYPE_PEQ_HPF_SLOPE,
    PRMTYPE_PEQ_LPF_ON,
    PRMTYPE_PEQ_LPF_FREQ,
    PRMTYPE_PEQ_LPF_SLOPE,
    PRMTYPE_PEQ_BAND_L_TYPE,
    PRMTYPE_PEQ_BAND_L_HPF_ON,
    PRMTYPE_PEQ_BAND_L_FREQ,
    PRMTYPE_PEQ_BAND_L_GAIN,
    PRMTYPE_PEQ_BAND_L_Q,
    PRMTYPE_PEQ_BAND_M_TYPE,
    PRMTYPE_PEQ_BAND_M_FREQ,
    PRMTYPE_PEQ_BAND_M_GAIN,
    PRMTYPE_PEQ_BAND_M_Q,
    PRMTYPE_PEQ_BAND_H_TYPE,
    PRMTYPE_PEQ_BAND_H_LPF_ON,
    PRMTYPE_PEQ_BAND_H_FREQ,
    PRMTYPE_PEQ_BAND_H_GAIN,
    PRMTYPE_PEQ_BAND_H_Q,
    PRMTYPE_GEQ_ON,
    PRMTYPE_GEQ_LRLINK,
    PRMTYPE_GEQ_BAND_GAIN,
    PRMTYPE_GATE_ON,
    PRMTYPE_GATE_TYPE,
    PRMTYPE_GATE_THRESHOLD,
    PRMTYPE_GATE_ATTACK,
    PRMTYPE_GATE_RANGE,
    PRMTYPE_GATE_HOLD,
    PRMTYPE_GATE_DECAY,
    PRMTYPE_COMP_ON,
    PRMTYPE_COMP_TYPE,
    PRMTYPE_COMP_THRESHOLD,
    PRMTYPE_COMP_ATTACK,
    PRMTYPE_COMP_RELEASE,
    PRMTYPE_COMP_RATIO,
    PRMTYPE_COMP_KNEE,
    PRMTYPE_COMP_GAIN,
    PRMTYPE_TO_MIX_LEVEL,
    PRMTYPE_TO_MIX_PAN,
    PRMTYPE_TO_MIX_ON,
    PRMTYPE_TO_MIX_PRE,
    PRMTYPE_TO_FX_LEVEL,
    PRMTYPE_TO_FX_ON,
    PRMTYPE_TO_FX_PRE,
    PRMTYPE_TO_MONO_LEVEL,
    PRMTYPE_TO_MONO_ON,
    PRMTYPE_TO_STEREO_PAN,
    PRMTYPE_FADER_LEVEL,
    PRMTYPE_FADER_ON,
    PRMTYPE_OUTPUT_BALANCE,
    PRMTYPE_OUTPUT_PHASE,
    PRMTYPE_OUTPUT_GAIN,
    PRMTYPE_PATCH_OUTPUT,
    PRMTYPE_STEREO_LINK,
    PRMTYPE_HA_CONTROL,
    PRMTYPE_HA_ENABLE,
    PRMTYPE_NUM
};

typedef Expression::FinenessOption Fineness;

// Both return static text, which the caller must not free, and "UNKNOWN" for a value outside the
// enum.
const char* moduleTypeToString(ModuleType type);
const char* parameterTypeToString(ParameterType type);

// A handle meant to be passed by value: the facade gives out copies, and each holder aims its own
// with setIndex before reading or writing. The expression and the attribute are shared between
// copies and owned by none of them.
class ParameterAccessor {
public:
    // Callers elsewhere test only the top bit, so other codes with that bit set are failures too.
    static constexpr unsigned int kFailure = 0x80000000u;

    ParameterAccessor();
    ParameterAccessor(const ParameterAccessor& other) = default;
    ParameterAccessor& operator=(const ParameterAccessor& other) = default;
    virtual ~ParameterAccessor();

    unsigned int initialize(MMSFUNC::MMSAddress* address, Expression::IExpression* expression,
                            Expression::PrmAttribute* attribute, unsigned int moduleType, unsigned int parameterType,
                            int indexPos0, int indexPos1);
    // Asks the address alone. It does not tell whether an expression is present, which the text,
    // ratio, degree and step methods also need.
    bool isValid() const { return m_address.isValid(); }
    ModuleType moduleType() const { return m_moduleType; }
    ParameterType parameterType() const { return m_parameterType; }
    // How many index levels can be aimed: 0, 1 or 2.
    unsigned int depth() const { return m_depth; }
    bool isEqual(const ParameterAccessor& other) const;

    int toMMSAddressPos(unsigned int level) const;
    unsigned int index(unsigned int level) const;
    unsigned int setIndex(unsigned int index, unsigned int level);
    unsigned int indexMax(unsigned int level) const;
    bool isValidIndex(unsigned int index, unsigned int level) const;

    unsigned int valueType() const;
    JVariant value() const;
    // The typed reads convert whatever value returns, so a failed read reaches them as an empty
    // variant and is not reported.
    int valueInt() const { return value().toInt32(); }
    unsigned int valueUInt() const { return value().toUInt32(); }
    float valueFloat() const { return value().toFloat(); }
    std::string valueString() const;
    // The parameter's own default from the tree, not from the cache.
    JVariant defaultValue() const;

    // The one path by which values reach the address; the other setters convert first and end
    // here.
    unsigned int setValue(const JVariant& value);
    unsigned int setValueInt(int value) { return setValue(JVariant(value)); }
    unsigned int setValueUInt(unsigned int value) { return setValue(JVariant(value)); }
    unsigned int setValueFloat(float value) { return setValue(JVariant(value)); }
    unsigned int setValueString(const std::string& text);
    unsigned int setDefault();
    unsigned int setMinimum();
    unsigned int setMaximum();
    unsigned int setNominal();

    std::string text(unsigned short flags) const;
    unsigned int setText(const std::string& text);
    unsigned int ratio(unsigned int count) const;
    unsigned int setRatio(unsigned int ratio, unsigned int count);
    unsigned int degree() const;
    unsigned int setDegree(int degree);
    unsigned int incDec(int clicks, unsigned int speed, Fineness fineness);

private:
    MMSFUNC::MMSAddress m_address;
    // Not owned. Null until initialize succeeds, and the conversions check for that.
    Expression::IExpression* m_expression;
    // Not owned. For the facade's accessors it points into the facade's table row, so a change to
    // the row's attributes shows in each copy.
    Expression::PrmAttribute* m_attribute;
    ModuleType m_moduleType;
    ParameterType m_parameterType;
    // Derived in initialize from the two positions below and not updated anywhere else.
    unsigned int m_depth;
    // Position in the address that index level 0 sets, or -1 for none; m_indexPos1 does the same
    // for level 1.
    int m_indexPos0;
    int m_indexPos1;
};

} // namespace PEEL

#endif

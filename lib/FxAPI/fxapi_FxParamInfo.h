// The constant parameter tables of the effect types: what each of a slot's
// 64 bank values means for the type that runs in it (name, integer type,
// range, default, unit, value expression and the handler that keeps linked
// values consistent), the value texts, and the converter that turns a
// parameter name into its bank index for the current type.
#ifndef FXAPI_FXPARAMINFO_H
#define FXAPI_FXPARAMINFO_H

#include "Expression/DefaultExpression.h"

namespace Expression {
class ExpressionCollection;
}

namespace FXAPI {

class FxModelAccess;

// Called before parameter n is written; false suppresses that write.
typedef bool (*FxOnSetHandler)(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);

enum FxValueType : unsigned int {
    FX_UINT8 = 0,
    FX_UINT16 = 1,
    FX_UINT32 = 2,
    FX_INT8 = 3,
    FX_INT16 = 4,
    FX_INT32 = 5
};

struct FxParamInfo {
    unsigned int id;  // the bank index; equal to the record's position
    const char* name;
    unsigned int valueType;  // FxValueType
    int minimum;
    int maximum;
    int defaultValue;
    int step;
    bool hasNominal;
    int nominal;
    unsigned int scale;
    const char* unit;         // null: none
    unsigned int expression;  // id in getFxExpressionCollection()
    FxOnSetHandler onSet;     // null: none
};

struct FxMeterInfo {
    unsigned int id;
    const char* name;
};

struct FxTypeInfo {
    const char* typeName;
    const char* pluginName;
    const FxParamInfo* params;
    unsigned int paramNum;
    const FxMeterInfo* meters;  // null when meterNum is 0
    unsigned int meterNum;
};

// The master list, in its fixed order (the FX type index).
extern const FxTypeInfo gFxTypeInfoTable_ReverbHall;
extern const FxTypeInfo gFxTypeInfoTable_ReverbRoom;
extern const FxTypeInfo gFxTypeInfoTable_ReverbStage;
extern const FxTypeInfo gFxTypeInfoTable_ReverbPlate;
extern const FxTypeInfo gFxTypeInfoTable_DelayReverb;
extern const FxTypeInfo gFxTypeInfoTable_EarlyRef;
extern const FxTypeInfo gFxTypeInfoTable_GateReverb;
extern const FxTypeInfo gFxTypeInfoTable_ReverseGate;
extern const FxTypeInfo gFxTypeInfoTable_MonoDelay;
extern const FxTypeInfo gFxTypeInfoTable_StereoDelay;
extern const FxTypeInfo gFxTypeInfoTable_DelayLCR;
extern const FxTypeInfo gFxTypeInfoTable_Echo;
extern const FxTypeInfo gFxTypeInfoTable_Chorus;
extern const FxTypeInfo gFxTypeInfoTable_Flange;
extern const FxTypeInfo gFxTypeInfoTable_Symphonic;
extern const FxTypeInfo gFxTypeInfoTable_Phaser;
extern const FxTypeInfo gFxTypeInfoTable_MultiBandComp;
extern const FxTypeInfo gFxTypeInfoTable_DualPitch;
extern const FxTypeInfo gFxTypeInfoTable_PingPongDelay;
extern const FxTypeInfo gFxTypeInfoTable_SingleDelay;

const unsigned int kFxTypeNum = 20;
const unsigned int kFxNameMax = 32;

// What a value turns into: a text of at most 31 characters and a number.
struct FxValueInfo {
    char text[32];
    double number;
};

class IGetFxValueInfo {
public:
    // 0, or 0x80000000 with info cleared.
    virtual unsigned int get(FxValueInfo& info, int value) const = 0;
    // Where a text can lie: true with the value it reads as when the texts
    // are plain numbers rising with the value; false when only a search
    // over the range can tell.
    virtual bool estimate(const char* text, unsigned int length, double& value) const;

protected:
    constexpr IGetFxValueInfo() = default;
    ~IGetFxValueInfo() = default;
};

// number = offset + value * step, printed with the format.
class GetFxValueInfo_Step : public IGetFxValueInfo {
public:
    constexpr GetFxValueInfo_Step(const char* format, double step, double offset)
        : m_format(format), m_step(step), m_offset(offset)
    {
    }
    unsigned int get(FxValueInfo& info, int value) const override;
    bool estimate(const char* text, unsigned int length, double& value) const override;

private:
    const char* m_format;
    double m_step;
    double m_offset;
};

struct ConstFxValueInfo {
    const char* text;
    double number;
};

// Row i for value i.
class GetFxValueInfo_Table : public IGetFxValueInfo {
public:
    constexpr GetFxValueInfo_Table(const ConstFxValueInfo* rows, unsigned int count) : m_rows(rows), m_count(count) {}
    unsigned int get(FxValueInfo& info, int value) const override;
    unsigned int count() const { return m_count; }

private:
    const ConstFxValueInfo* m_rows;
    unsigned int m_count;
};

extern const GetFxValueInfo_Step getValueInfo_Step1;
extern const GetFxValueInfo_Step getValueInfo_Step01;
extern const GetFxValueInfo_Step getValueInfo_Step001;
extern const GetFxValueInfo_Step getValueInfo_Frequency;
extern const GetFxValueInfo_Step getValueInfo_Phase;
extern const GetFxValueInfo_Table getValueInfo_Table1;
extern const GetFxValueInfo_Table getValueInfo_Table2;
extern const GetFxValueInfo_Table getValueInfo_Table3_EarlyRef;
extern const GetFxValueInfo_Table getValueInfo_Table3_GateReverb;
extern const GetFxValueInfo_Table getValueInfo_Table4;
extern const GetFxValueInfo_Table getValueInfo_Table5;
extern const GetFxValueInfo_Table getValueInfo_Table6;
extern const GetFxValueInfo_Table getValueInfo_Table7;
extern const GetFxValueInfo_Table getValueInfo_Table8;
extern const GetFxValueInfo_Table getValueInfo_Table9;

// Results of the effect expressions beyond the common ones: a value
// without value information, or a text that does not fit.
const unsigned int FX_RESULT_NO_INFO = 0x80000004u;

// A value expression over a value-information object. Texts are parsed by
// matching them exactly against the texts the values show.
class FxExpression : public Expression::DefaultExpression {
public:
    FxExpression(const IGetFxValueInfo* info, unsigned int coarseStep, unsigned int degree1, unsigned int degree2);
    ~FxExpression() override;

    unsigned rounding(JVariant& out, const JVariant& value, const Expression::PrmAttribute& attr,
                      Expression::FinenessOption fineness) const override;
    unsigned incDec(JVariant& out, const JVariant& current, const Expression::PrmAttribute& attr, int count,
                    unsigned speed, Expression::FinenessOption fineness) const override;
    unsigned toText(char* buffer, unsigned& length, unsigned size, const JVariant& value,
                    const Expression::PrmAttribute& attr, unsigned short textType) const override;
    unsigned fromText(JVariant& out, const char* text, unsigned textLength,
                      const Expression::PrmAttribute& attr) const override;
    unsigned toDegree(unsigned& degree, const JVariant& value, const Expression::PrmAttribute& attr) const override;
    unsigned fromDegree(JVariant& out, const unsigned& degree, const Expression::PrmAttribute& attr) const override;
    unsigned toRatio(unsigned& ratio, unsigned steps, const JVariant& value,
                     const Expression::PrmAttribute& attr) const override;
    unsigned fromRatio(JVariant& out, const unsigned& ratio, unsigned steps,
                       const Expression::PrmAttribute& attr) const override;
    unsigned toIndicator(Expression::ColorFormat* colours, unsigned count, const JVariant& value) const override;
    unsigned toColor(Expression::ColorFormat& colour, const JVariant& value) const override;

    const IGetFxValueInfo* valueInfo() const { return m_info; }
    unsigned int coarseStep() const { return m_coarseStep; }

protected:
    const IGetFxValueInfo* m_info;
    unsigned int m_coarseStep;
};

// Steps on a grid: the attribute's step when fine, else the coarse step.
class FxDelay2Expression : public FxExpression {
public:
    FxDelay2Expression(const IGetFxValueInfo* info, unsigned int coarseStep, unsigned int degree1,
                       unsigned int degree2);
    unsigned incDec(JVariant& out, const JVariant& current, const Expression::PrmAttribute& attr, int count,
                    unsigned speed, Expression::FinenessOption fineness) const override;
};

// The master-list index of the type with that plug-in name, or -1.
int getFxTypeIndex(const char* name);
const FxTypeInfo* getFxTypeInfo(const char* name);
// None for an index outside 0..19.
const FxTypeInfo* getFxTypeInfo(int index);
// "<plug-in name>/<parameter name>" to the bank index, or -1.
int getFxAddressInfo(const char* address);
const FxParamInfo* getFxAddressInfo(const char* name, unsigned int n);
// The seventeen effect expressions under the ids of the tables.
Expression::ExpressionCollection& getFxExpressionCollection();

// The current effect type of one slot, and name lookups within it.
class FxAddressConverter {
public:
    FxAddressConverter() : m_index(-1) {}

    // 0; 0x80000000 and no current type for an unknown name.
    unsigned int changeFxType(const char* name);
    const char* fxType() const;
    int fxTypeIndex() const { return m_index; }
    unsigned int paramNum() const;
    // "<type name>/<name>" or "<name>" to the bank index, or -1.
    int paramId(const char* address) const;
    unsigned int meterNum() const;
    int meterId(const char* address) const;
    const FxParamInfo* addressInfo(int n) const;  // none outside 0..paramNum()-1
    const FxParamInfo* addressInfo(const char* address) const;
    const FxMeterInfo* meterInfo(int n) const;
    const FxMeterInfo* meterInfo(const char* address) const;

private:
    const FxTypeInfo* current() const;

    int m_index;
};

}  // namespace FXAPI

#endif  // FXAPI_FXPARAMINFO_H

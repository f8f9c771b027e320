// A channel module of the console family: a module type (input channel,
// ST IN, FX return, group, AUX, ... slot input, matrix) and an index within
// that type, valid when the index is below the type's count on the model in
// use.
#ifndef MMSFUNC_CONFIG_MMSF_TAVRINMODULEINFO_H
#define MMSFUNC_CONFIG_MMSF_TAVRINMODULEINFO_H

namespace MMSFUNC {

class TavrinModuleInfo {
public:
    enum : unsigned int {
        TYPE_NONE = 0,
        TYPE_CH = 1,
        TYPE_STIN = 2,
        TYPE_FXRN = 3,
        TYPE_GRP = 4,
        TYPE_MX = 5,
        TYPE_MXST = 6,
        TYPE_ST = 7,
        TYPE_MONO = 8,
        TYPE_DCA = 9,
        TYPE_FX = 10,
        TYPE_INFX = 11,
        TYPE_OUTP = 12,
        TYPE_SLTI = 13,
        TYPE_MTX = 14,
        TYPE_NUM = 15
    };
    struct TypeTag {
        unsigned int type;
        const char* tag;
    };
    static const TypeTag m_TypeTag[TYPE_NUM];

    TavrinModuleInfo() : m_Type(0), m_Id(0) {}
    // Starts invalid, then set(type, id).
    TavrinModuleInfo(unsigned int type, unsigned int id);

    // Type 0 clears (0); a valid pair is kept (0); otherwise 0x80000000
    // and the value is unchanged.
    unsigned int set(unsigned int type, unsigned int id);
    unsigned int clear();
    static bool isValid(unsigned int type, unsigned int id);
    bool isValid() const { return isValid(m_Type, m_Id); }
    unsigned int getType() const { return m_Type; }
    unsigned int getId() const { return m_Id; }
    // Null (with a soft assertion) for a type of 15 or more.
    static const char* getTypeTag(unsigned int type);
    const char* getTypeTag() const { return getTypeTag(m_Type); }
    // How many modules of a type the model in use has (0 for none).
    static unsigned int count(unsigned int type);

    // Console channel categories: 3 input, 4 extended input (counted from 0
    // after the regular ones), 5 ST IN, 6 FX return, 7 DCA, 8 group, 9 AUX,
    // 10 stereo AUX, 11 monitor, 12 SUB, 13 stereo, 14 matrix.
    enum : int { CATEGORY_NONE = 0, CATEGORY_INPUT = 3, CATEGORY_INPUT_EXT = 4, CATEGORY_NUM = 15 };
    // Clears first; an invalid channel (category or id out of range, a
    // negative id) stays cleared (0); a valid channel of a category without
    // module (the monitors) stays cleared with 0x80000000.
    unsigned int setChInfo(int category, int id);
    // The channel of the module; category 0 for the types without one.
    void getChInfo(int& category, int& id) const;
    // Whether a console channel exists on the model in use.
    static bool isValidChannel(int category, int id);

    bool operator==(const TavrinModuleInfo& other) const { return m_Type == other.m_Type && m_Id == other.m_Id; }
    bool operator!=(const TavrinModuleInfo& other) const { return !(*this == other); }

private:
    unsigned int m_Type;
    unsigned int m_Id;
};

} // namespace MMSFUNC

#endif

// The identity of one console channel: its category (the kind of strip),
// its id within the category and the module word (the processing modules
// that channels of the category carry). Passed by value, kept in ordered
// maps, packed into one 32-bit word for parameters, events and files, and
// stepped through in strip order. Channel counts follow the console model.
#ifndef TAVRINCORE_TAVRINCHINFO_H
#define TAVRINCORE_TAVRINCHINFO_H

#include <atomic>
#include <string>

namespace TAVRIN {

class TavrinChInfo {
public:
    enum ChCategory : int {
        CHCAT_NONE = 0,
        CHCAT_TRANSPARENT = 1,
        CHCAT_ROLL_OUT = 2,
        CHCAT_INPUT = 3,
        CHCAT_INPUT_EXT = 4,
        CHCAT_ST_IN = 5,
        CHCAT_FX_RTN = 6,
        CHCAT_DCA = 7,
        CHCAT_GROUP = 8,
        CHCAT_AUX = 9,
        CHCAT_AUX_EXT = 10,
        CHCAT_MONITOR = 11,
        CHCAT_SUB = 12,
        CHCAT_STEREO = 13,
        CHCAT_MATRIX = 14,
        CHCAT_NUM = 15
    };
    // Module word bits.
    enum : unsigned int {
        MODULE_INPUT = 0x1,
        MODULE_MEMBER = 0x2,
        MODULE_SEND_FROM = 0x4,
        MODULE_EQ = 0x8,
        MODULE_GEQ = 0x10,
        MODULE_FBS = 0x20,
        MODULE_GATE = 0x40,
        MODULE_COMP = 0x80,
        MODULE_FX = 0x100,
        MODULE_FX1_SEND = 0x200,
        MODULE_FX2_SEND = 0x400,
        MODULE_INS_FX = 0x800,
        MODULE_AUX = 0x1000,
        MODULE_LEVELER = 0x2000,
        MODULE_DUCKER = 0x4000,
        MODULE_OUTPUT = 0x8000,
        MODULE_ASSIGN = 0x10000,
        MODULE_CH_VIEW = 0x20000,
        MODULE_DELAY = 0x40000,
        MODULE_LR_BUNDLE = 0x80000
    };
    // Results of the mutators.
    enum : unsigned int { RESULT_NOTHING_TO_DO = 1, RESULT_INVALID_ARG = 0x80000001u, RESULT_INVALID_DATA = 0x80000002u };
    // Word of an invalid identity.
    static constexpr unsigned int INVALID_DATA = 0x40000000u;

    // Text forms of toString.
    enum StringKind : int {
        STR_ADDRESS_WITH_ROOT = 0,
        STR_ADDRESS = 1,
        STR_LONG_NAME = 2,
        STR_SHORT_NAME = 3,
        STR_DUMP = 4,
        STR_NAME_ID_WITH_SIDE = 5,
        STR_NAME_ID = 6
    };

    // No channel: category -1, id -1 (what a QVariant holds before a value).
    TavrinChInfo() : TavrinChInfo(-1, -1, false) {}
    TavrinChInfo(int category, int id, int param);
    // The module word follows from the category; the flag changes nothing.
    TavrinChInfo(int category, int id, bool flag);
    explicit TavrinChInfo(unsigned int packed);
    TavrinChInfo(const TavrinChInfo& other) = default;
    TavrinChInfo& operator=(const TavrinChInfo& other) = default;
    virtual ~TavrinChInfo() {}

    virtual unsigned int clear();
    virtual unsigned int set(int category, int id, int param);
    virtual unsigned int setCategory(int category);
    virtual unsigned int setId(int id);
    virtual unsigned int setParam(int param);
    virtual unsigned int fromData(unsigned int packed);

    int getCategory() const { return m_Category; }
    int getId() const { return m_Id; }
    int getParam() const { return m_Param; }
    int getIdNum() const;
    bool isValid() const { return isValid(m_Category, m_Id, m_Param); }
    // A channel the console model in use has: the kinds without ids (no
    // channel, transparent, rolled out) are none.
    bool isValidForProduct() const { return isValid() && m_Id >= 0 && m_Id < getIdNum(); }
    static bool isValid(int category, int id, int param);
    static bool isValid(unsigned int packed);
    unsigned int toData() const;

    static int getHaveModuleParam(int category, int id);
    static int setLRBundleBit(int category, int param);
    static bool isForceLRBundle(int category);

    bool hasInputModule() const { return hasModule(MODULE_INPUT); }
    bool hasMemberModule() const { return hasModule(MODULE_MEMBER); }
    bool hasSendFromModule() const { return hasModule(MODULE_SEND_FROM); }
    bool hasEQModule() const { return hasModule(MODULE_EQ); }
    bool hasGEQModule() const { return hasModule(MODULE_GEQ); }
    bool hasFBSModule() const { return hasModule(MODULE_FBS); }
    bool hasGateModule() const { return hasModule(MODULE_GATE); }
    bool hasCompModule() const { return hasModule(MODULE_COMP); }
    bool hasFXModule() const { return hasModule(MODULE_FX); }
    bool hasFX1SendModule() const { return hasModule(MODULE_FX1_SEND); }
    bool hasFX2SendModule() const { return hasModule(MODULE_FX2_SEND); }
    bool hasInsFXModule() const { return hasModule(MODULE_INS_FX); }
    bool hasAUXModule() const { return hasModule(MODULE_AUX); }
    bool hasLevelerModule() const { return hasModule(MODULE_LEVELER); }
    bool hasDuckerModule() const { return hasModule(MODULE_DUCKER); }
    bool hasOutputModule() const { return hasModule(MODULE_OUTPUT); }
    bool hasAssignModule() const { return hasModule(MODULE_ASSIGN); }
    bool hasChViewModule() const { return hasModule(MODULE_CH_VIEW); }
    bool hasDelayModule() const { return hasModule(MODULE_DELAY); }
    bool isLRBundleModule() const { return hasModule(MODULE_LR_BUNDLE); }
    bool hasAutoMixer() const { return isValid() && m_Category == CHCAT_INPUT && m_Id >= 0 && m_Id <= 7; }
    bool IsInputChannel() const { return m_Category >= CHCAT_INPUT && m_Category <= CHCAT_GROUP; }
    bool IsOutputChannel() const { return m_Category >= CHCAT_AUX && m_Category <= CHCAT_MATRIX; }

    // Stepping in strip order; the ids or categories reached are returned.
    int incId();
    int decId();
    int incCategory();
    int decCategory();

    bool operator==(const TavrinChInfo& other) const;
    bool operator!=(const TavrinChInfo& other) const { return !(*this == other); }
    bool operator<(const TavrinChInfo& other) const;
    bool operator>(const TavrinChInfo& other) const { return other < *this; }
    bool operator<=(const TavrinChInfo& other) const { return !(other < *this); }
    bool operator>=(const TavrinChInfo& other) const { return !(*this < other); }

    // The console model (asked of the product information until known).
    static int getProductType();
    // Forgets the model so the next question asks again (the model is
    // chosen once per run; tests switch it).
    static void resetProductType() { m_ProductType.store(0, std::memory_order_relaxed); }
    static unsigned int getProductTableIndex();
    static unsigned int getInputChNum(bool pair = false);
    static unsigned int getInputExtChNum(bool pair = false);
    static unsigned int getInputAllChNum(bool pair = false);
    static unsigned int getStInChNum(bool pair = false);
    static unsigned int getFXChNum(bool pair = false);
    static unsigned int getDCAChNum(bool pair = false);
    static unsigned int getGRPChNum(bool pair = false);
    static unsigned int getAUXChNum(bool pair = false);
    static unsigned int getAUXExtChNum(bool pair = false);
    static unsigned int getMonitorChNum(bool pair = false);
    static unsigned int getSUBChNum(bool pair = false);
    static unsigned int getStereoChNum(bool pair = false);
    static unsigned int getMatrixChNum(bool pair = false);
    static unsigned int getOmniOutNum();
    static unsigned int getSlotInNum();

    // Text forms.
    static const char* getCategoryString(int category, bool shortName);
    std::string toString(int kind) const;
    unsigned int toChAddressString(std::string& text, bool withRoot) const;
    unsigned int toNameIDString(std::string& text, bool withSide) const;
    unsigned int toDumpString(std::string& text) const;
    unsigned int getStringAddressAndCh(std::string& name, unsigned int& channel) const;
    void dump() const;

private:
    bool hasModule(unsigned int bit) const
    {
        return isValid() && m_Param >= 0 && (static_cast<unsigned int>(m_Param) & bit) != 0;
    }
    void storeDerived();
    static int stepCategory(int category, bool forward);

    int m_Category;
    int m_Id;
    int m_Param;

    // Cached on first use by whichever thread asks first; every thread reads
    // it.
    static std::atomic<int> m_ProductType;
};

// A shared identity that never changes: every mutator answers "nothing to
// do". One process-wide instance per kind, made on first use.
template <class Derived, int Category>
class ImmutableChInfo : public TavrinChInfo {
public:
    static Derived& getInstance()
    {
        static Derived instance;
        return instance;
    }
    static Derived* getInstancePtr() { return &getInstance(); }
    unsigned int clear() override { return RESULT_NOTHING_TO_DO; }
    unsigned int set(int, int, int) override { return RESULT_NOTHING_TO_DO; }
    unsigned int setCategory(int) override { return RESULT_NOTHING_TO_DO; }
    unsigned int setId(int) override { return RESULT_NOTHING_TO_DO; }
    unsigned int setParam(int) override { return RESULT_NOTHING_TO_DO; }
    unsigned int fromData(unsigned int) override { return RESULT_NOTHING_TO_DO; }

protected:
    ImmutableChInfo() : TavrinChInfo(Category, -1, -1) {}
};

// No channel (category 0).
class NullChInfo : public ImmutableChInfo<NullChInfo, TavrinChInfo::CHCAT_NONE> {
    friend class ImmutableChInfo<NullChInfo, TavrinChInfo::CHCAT_NONE>;
    NullChInfo() {}
};

// The transparent-strip marker (category 1).
class TransparentChInfo : public ImmutableChInfo<TransparentChInfo, TavrinChInfo::CHCAT_TRANSPARENT> {
    friend class ImmutableChInfo<TransparentChInfo, TavrinChInfo::CHCAT_TRANSPARENT>;
    TransparentChInfo() {}
};

} // namespace TAVRIN

#endif

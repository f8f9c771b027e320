// In-memory meter values of the whole console, one array of 8-bit meter
// values per category, with an optional held (peak) value per meter.
//
// Every write applies the fall-back rule (a meter rises at once and drops
// at most its fall step per write) and the peak-hold rule. The pool takes no
// lock: one thread writes, readers see single bytes.
#ifndef METERPOOL_METERPOOL_H
#define METERPOOL_METERPOOL_H

#include <vector>

namespace METERPOOL {

// MeterInfo::initialize accepts the range from METERTYPE_LEVEL to METERTYPE_GR, so a new type has
// to lie between them or that check must change.
enum MeterType : int {
    METERTYPE_NONE = 0,
    METERTYPE_LEVEL = 1,
    METERTYPE_LEVEL_M18dB = 2,
    METERTYPE_GR = 3,
};

class MeterPool {
public:
    // One category.
    class MeterInfo {
    public:
        MeterInfo();
        MeterInfo(const MeterInfo& other);
        MeterInfo& operator=(const MeterInfo& other);
        ~MeterInfo();

        // Can be called again on a category in use; accepted arguments drop the old values and
        // hold times.
        unsigned int initialize(const char* name, MeterType type, unsigned int dataNum, unsigned int fallStep,
                                unsigned int holdTimeMs);
        unsigned int finalize();
        void clearAllData();
        // The caller passes the time, which lets a whole list of writes share one clock reading.
        unsigned int setData(unsigned int position, unsigned char value, unsigned int now);
        unsigned int setHoldData(unsigned int position, unsigned char value, unsigned int now);

        const char* name() const { return m_name; }
        MeterType type() const { return m_type; }
        unsigned int dataNum() const { return m_dataNum; }
        // Null when the category is empty.
        const unsigned char* data() const { return m_data; }
        unsigned char data(unsigned int position) const;
        unsigned char holdData(unsigned int position) const;
        bool hasHoldData() const { return m_holdData != nullptr; }

        static void setPeakHold(bool on) { m_oPeakHold = on; }
        static bool peakHold() { return m_oPeakHold; }

    private:
        void copyFrom(const MeterInfo& other);
        unsigned char initialValue() const;

        // Not owned: only the pointer is kept, so the text must outlive the category and its
        // copies.
        const char* m_name;
        MeterType m_type;
        // Owned array of m_dataNum bytes, null exactly when m_dataNum is 0.
        unsigned char* m_data;
        // Allocated together with m_holdTime or not at all, so testing this pointer is enough for
        // both.
        unsigned char* m_holdData;
        // Millisecond count at which each held value was last set.
        unsigned int* m_holdTime;
        unsigned int m_dataNum;
        // Negative, from -1 to -127: the largest change downwards in one write.
        signed char m_fallStep;
        // A held value is replaced once it is older than this.
        unsigned int m_holdTimeMs;

        static bool m_oPeakHold;
    };

    MeterPool();
    virtual ~MeterPool();

    // Must come before any write to the category. Calling it for an existing category replaces
    // that one and loses its values.
    unsigned int makePool(unsigned int category, const char* name, MeterType type, unsigned int dataNum,
                          unsigned int fallStep, unsigned int holdTimeMs);

    unsigned int getCategoryNum() const { return static_cast<unsigned int>(m_categories.size()); }
    const MeterInfo* meterDataTable(unsigned int category) const;
    MeterInfo* meterDataTable(unsigned int category);
    MeterType type(unsigned int category) const;
    bool isLevel(unsigned int category) const;
    bool isGR(unsigned int category) const;
    bool hasHoldData(unsigned int category) const;
    unsigned char getData(unsigned int category, unsigned int position) const;
    unsigned char getHoldData(unsigned int category, unsigned int position) const;
    const unsigned char* getDataList(unsigned int category) const;
    unsigned int getDataNum(unsigned int category) const;

    // The type of value picks the overload: an unsigned char is stored as a meter value, a float
    // is converted first. A plain int fits both equally well and does not compile, so cast it.
    // With hold set, only the held value is raised.
    virtual unsigned int setData(unsigned int category, unsigned int position, unsigned char value, bool hold);
    virtual unsigned int setData(unsigned int category, unsigned int position, float linear, bool hold);
    virtual unsigned int setDataList(unsigned int category, unsigned int start, const unsigned char* values,
                                     unsigned int count, bool hold);
    virtual unsigned int setDataList(unsigned int category, unsigned int start, const float* linears,
                                     unsigned int count, bool hold);

    unsigned int clearAllData();
    unsigned int setPeakHold(bool on);
    unsigned int dump() const;

    // The pool deletes its categories through raw pointers, so a copied pool would delete them
    // twice.
    MeterPool(const MeterPool&) = delete;
    MeterPool& operator=(const MeterPool&) = delete;

private:
    static unsigned char convert(MeterType type, float linear);
    // Defined in the .cpp file, which is enough because only members there use it.
    template <typename Value, typename Convert>
    unsigned int writeList(unsigned int category, unsigned int start, const Value* values, unsigned int count,
                           bool hold, Convert convertValue);
    static unsigned int write(MeterInfo& info, unsigned int position, unsigned char value, bool hold,
                              unsigned int now);

    // Owned, indexed by category number; an entry is null where no category has been made.
    std::vector<MeterInfo*> m_categories;
};

}  // namespace METERPOOL

#endif  // METERPOOL_METERPOOL_H

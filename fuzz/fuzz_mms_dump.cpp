// Fuzzes the whole-field dump reader: a dump (field header, root headers,
// each root's export data) restored into a live field of two roots, with
// an optional filter dump, plus the dump header search.
//
// Input byte 0 selects the mode:
//   even: the rest is the dump itself (and, when byte 1 is odd, the second
//         half of the rest is the filter dump);
//   odd:  the rest is a list of (offset low, offset high, byte) patches
//         applied to a valid dump of the field in the byte order of byte 1.
// Checks, beside memory safety: the read-only form never changes its input;
// the field can still write a dump of itself afterwards, and restoring that
// dump changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "MMS/Core/DumpHeaderInfo.h"
#include "MMS/Core/Field.h"
#include "MMS/Core/Parameter.h"
#include "jlib/JVariant.h"

namespace {

unsigned int addPrm(MMS::IField& field, const char* root, std::vector<unsigned int> parent, const char* name,
                    unsigned int array, unsigned int type, JVariant* max = nullptr)
{
    unsigned int index = 0;
    return field.addPrmFast(&index, root, parent.data(), static_cast<unsigned int>(parent.size()), name, array, type,
                            nullptr, max, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
}

unsigned int addColl(MMS::IField& field, const char* root, std::vector<unsigned int> parent, const char* name,
                     unsigned int array)
{
    unsigned int index = 0;
    return field.addCollectionFast(&index, root, parent.data(), static_cast<unsigned int>(parent.size()), name, array);
}

class Harness {
public:
    Harness() : m_Field(nullptr, nullptr, nullptr, nullptr, nullptr)
    {
        JVariant textSize(5u);
        m_Field.startBuild();
        m_Field.createRoot("Mix", "Top", 4, 8, 64);
        addPrm(m_Field, "Mix", {}, "A", 2, MMS::MMS_TYPE_UINT8);
        addPrm(m_Field, "Mix", {}, "B", 3, MMS::MMS_TYPE_BIT);
        addPrm(m_Field, "Mix", {}, "C", 1, MMS::MMS_TYPE_INT16);
        addColl(m_Field, "Mix", {}, "K", 2);
        addPrm(m_Field, "Mix", {3}, "F", 1, MMS::MMS_TYPE_FLOAT);
        m_Field.createRoot("Set", "Setup", 0, 0, 64);
        addPrm(m_Field, "Set", {}, "W", 2, MMS::MMS_TYPE_UINT32);
        addPrm(m_Field, "Set", {}, "S", 1, MMS::MMS_TYPE_STRING, &textSize);
        m_Field.finishBuild(0);
        m_Field.subscribe(0, 3, 1, false);
        unsigned int a[] = {0}, one[] = {1}, w[] = {0};
        m_Field.setPrmFast(JVariant(9u), "Mix", a, one, 1, 0, 0, 0, 1, nullptr);
        m_Field.setPrmFast(JVariant(0x01020304u), "Set", w, one, 1, 0, 0, 0, 1, nullptr);
    }

    std::vector<unsigned char> dump(unsigned char byteOrder)
    {
        unsigned int size = 0;
        if (m_Field.getDumpSizeFast(&size) != 0) abort();
        std::vector<unsigned char> out(size);
        unsigned int written = 0;
        if (m_Field.getDumpFast(out.data(), &written, size, 0, byteOrder, 0) != 0 || written != size) abort();
        return out;
    }

    void run(const uint8_t* data, size_t size)
    {
        if (size < 2) return;
        std::vector<unsigned char> input;
        std::vector<unsigned char> filter;
        if ((data[0] & 1) == 0) {
            input.assign(data + 2, data + size);
            if ((data[1] & 1) != 0) {
                size_t half = input.size() / 2;
                filter.assign(input.begin() + half, input.end());
                input.resize(half);
            }
        } else {
            input = dump(data[1] % 3);
            for (size_t i = 2; i + 2 < size; i += 3) {
                size_t at = (static_cast<size_t>(data[i + 1]) << 8 | data[i]) % input.size();
                input[at] = data[i + 2];
            }
        }
        if (input.empty()) return;
        unsigned int length = static_cast<unsigned int>(input.size());
        const unsigned int filterSize = static_cast<unsigned int>(filter.size());
        const void* filterData = filter.empty() ? nullptr : filter.data();

        std::vector<unsigned char> before = input;
        (void)m_Field.setDumpUsingMuchMemoryFast(input.data(), length, filterData, filterSize, 0, 0, data[1] & 0x13,
                                                 2, nullptr);
        if (input != before) abort();
        (void)m_Field.setDumpFast(input.data(), length, filterData, filterSize, 0, 1, 0, 2, nullptr);

        unsigned int position = 0;
        MMS::T_DUMP_ROOT_HEADER header;
        (void)MMS::DumpHeaderInfo::searchRootHeader(&position, &header, before.data(), length, 0, "Set", 255);

        // Whatever was restored, the field still dumps itself, and restoring
        // its own dump changes nothing.
        std::vector<unsigned char> own = dump(0);
        if (m_Field.setDumpFast(own.data(), static_cast<unsigned int>(own.size()), nullptr, 0, 0, 1, 0, 2, nullptr) !=
            0)
            abort();
        if (dump(0) != own) abort();
    }

private:
    MMS::Field m_Field;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    harness.run(data, size);
    return 0;
}

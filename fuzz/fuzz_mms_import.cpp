// Fuzzes the import reader of the parameter store: export data (header, tag
// block, values, byte order) read into a live root, whole or at a node.
//
// Input byte 0 selects the mode:
//   even: the rest is the export data itself;
//   odd:  the rest is a list of (offset, byte) patches applied to a valid
//         export of the root or of one node, in either byte order, so that
//         the search starts deep inside well-formed data.
// Byte 1 picks the target node and the import flags.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "MMS/Core/Field.h"
#include "MMS/Core/Parameter.h"
#include "jlib/JVariant.h"

namespace {

const char* const kRoot = "Fuzz";
const unsigned int kTask = 7;

unsigned int addPrm(MMS::IField& field, std::vector<unsigned int> parent, const char* name, unsigned int array,
                    unsigned int type, JVariant* max = nullptr, JVariant* def = nullptr)
{
    unsigned int index = 0;
    return field.addPrmFast(&index, kRoot, parent.data(), static_cast<unsigned int>(parent.size()), name, array,
                            type, nullptr, max, def, nullptr, nullptr, nullptr, 0, 0, 0);
}

unsigned int addColl(MMS::IField& field, std::vector<unsigned int> parent, const char* name, unsigned int array)
{
    unsigned int index = 0;
    return field.addCollectionFast(&index, kRoot, parent.data(), static_cast<unsigned int>(parent.size()), name,
                                   array);
}

struct Target {
    std::vector<unsigned int> nodes;
    std::vector<unsigned int> channels;
};

class Harness {
public:
    Harness() : m_Field(nullptr, nullptr, nullptr, nullptr, nullptr)
    {
        JVariant max(100u);
        JVariant def(3u);
        JVariant textSize(6u);
        m_Field.startBuild();
        m_Field.createRoot(kRoot, "Top", 0, 0, 256);
        // Top: A u8[2] (max 100), B bit[3], C i16, S string(6), K[3] { F float, M[2] { E u16[2], G bit } }, L { H i32 }
        addPrm(m_Field, {}, "A", 2, MMS::MMS_TYPE_UINT8, &max, &def);
        addPrm(m_Field, {}, "B", 3, MMS::MMS_TYPE_BIT);
        addPrm(m_Field, {}, "C", 1, MMS::MMS_TYPE_INT16);
        addPrm(m_Field, {}, "S", 1, MMS::MMS_TYPE_STRING, &textSize);
        addColl(m_Field, {}, "K", 3);
        addPrm(m_Field, {4}, "F", 1, MMS::MMS_TYPE_FLOAT);
        addColl(m_Field, {4}, "M", 2);
        addPrm(m_Field, {4, 1}, "E", 2, MMS::MMS_TYPE_UINT16);
        addPrm(m_Field, {4, 1}, "G", 1, MMS::MMS_TYPE_BIT);
        addColl(m_Field, {}, "L", 1);
        addPrm(m_Field, {5}, "H", 1, MMS::MMS_TYPE_INT32);
        m_Field.finishBuild(1);
        m_Field.subscribe(0, kTask, 1, false);

        m_Targets = {{{}, {}}, {{4}, {1}}, {{4, 1}, {2, 1}}, {{5}, {0}}};
        for (const Target& t : m_Targets) {
            for (unsigned char order = 0; order < 3; ++order) {
                for (unsigned char all = 0; all < 2; ++all) {
                    m_Exports.push_back(exportOf(t, all, order));
                }
            }
        }
        m_Pristine = exportOf(m_Targets[0], 1, 0);
    }

    void run(const uint8_t* data, size_t size)
    {
        if (size < 2 || size > 65536) {
            return;
        }
        // Every run starts from the same values.
        m_Field.importDataUsingMuchMemoryFast(m_Pristine.data(), static_cast<unsigned int>(m_Pristine.size()),
                                              nullptr, 0, kRoot, nullptr, nullptr, 0, 0, 1, 0x2, kTask, nullptr);

        std::vector<unsigned char> input;
        if ((data[0] & 1) == 0) {
            input.assign(data + 2, data + size);
        } else {
            input = m_Exports[data[1] % m_Exports.size()];
            for (size_t i = 2; i + 2 < size; i += 3) {
                const size_t at = (static_cast<size_t>(data[i]) << 8 | data[i + 1]) % (input.size() + 1);
                if (at == input.size()) {
                    input.resize(at / 2);  // a truncation
                } else {
                    input[at] = data[i + 2];
                }
            }
        }
        const Target& target = m_Targets[(data[1] >> 4) % m_Targets.size()];
        const unsigned char option = static_cast<unsigned char>(data[1] & 0x13);
        const void* filter = (data[0] & 2) ? m_Pristine.data() : nullptr;
        const unsigned int filterSize = (data[0] & 2) ? static_cast<unsigned int>(m_Pristine.size()) : 0;
        const std::vector<unsigned char> before = input;
        const std::vector<unsigned char> treeBefore = exportOf(m_Targets[0], 1, 0);

        const unsigned int result = m_Field.importDataFast(
            input.data(), static_cast<unsigned int>(input.size()), filter, filterSize, kRoot, target.nodes.data(),
            target.channels.data(), static_cast<unsigned int>(target.nodes.size()), data[0] >> 4, 1, option, kTask,
            nullptr);
        // A refused import leaves the tree as it was.
        if ((result & 0x80000000u) != 0 && exportOf(m_Targets[0], 1, 0) != treeBefore) {
            __builtin_trap();
        }
        // The read-only form never touches the input.
        m_Field.importDataUsingMuchMemoryFast(before.data(), static_cast<unsigned int>(before.size()), nullptr, 0,
                                              kRoot, target.nodes.data(), target.channels.data(),
                                              static_cast<unsigned int>(target.nodes.size()), 0, 1, option, kTask,
                                              nullptr);
        // The tree must still export whole.
        exportOf(m_Targets[0], 1, 0);
    }

private:
    std::vector<unsigned char> exportOf(const Target& t, unsigned char all, unsigned char order)
    {
        unsigned int size = 0;
        if (m_Field.getExportDataSizeFast(&size, kRoot, t.nodes.data(), static_cast<unsigned int>(t.nodes.size()),
                                          all) != 0) {
            return {};
        }
        std::vector<unsigned char> out(size, 0);
        unsigned int written = 0;
        if (m_Field.exportDataFast(out.data(), &written, size, kRoot, t.nodes.data(), t.channels.data(),
                                   static_cast<unsigned int>(t.nodes.size()), all, 0, order, kTask, 0,
                                   nullptr) != 0) {
            return {};
        }
        out.resize(written);
        return out;
    }

    MMS::Field m_Field;
    std::vector<Target> m_Targets;
    std::vector<std::vector<unsigned char>> m_Exports;
    std::vector<unsigned char> m_Pristine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    harness.run(data, size);
    return 0;
}

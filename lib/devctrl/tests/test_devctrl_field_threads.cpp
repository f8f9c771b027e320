// One field behind the tree lock, used from several threads at once: sets,
// reads that clear dirty bits, and imports of whole roots. `scripts/zq.sh
// test` also runs it in a ThreadSanitizer build (build/tsan), where every
// access to the field's memory must be ordered by the lock.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "MMS/Core/Field.h"
#include "MMS/Core/Parameter.h"
#include "devctrl/devctrl_MMSMutex.h"

namespace test_devctrl_field_threads {

namespace {

const unsigned int kChannels = 8;
const int kRounds = 20000;

// A root of kChannels faders ("Mixing") and one of 64 x 16 values ("Big").
struct SharedField {
    DeviceControl::MMSMutex mutex;
    MMS::Field field{nullptr, &mutex, nullptr, nullptr, nullptr};
    std::vector<unsigned char> bigExport;

    SharedField()
    {
        unsigned int index = 0;
        unsigned int top[] = {0}, level1[] = {0};
        field.startBuild();
        field.createRoot("Mixing", "Mixing", 4, 4, 0);
        field.addCollectionFast(&index, "Mixing", top, 0, "Input", kChannels);
        JVariant minimum(-32768), maximum(1000);
        field.addPrmFast(&index, "Mixing", level1, 1, "Level", 1, MMS::MMS_TYPE_INT16, &minimum, &maximum, nullptr,
                         nullptr, nullptr, nullptr, 0, 0, 0);
        field.createRoot("Big", "Big", 2, 16, 0);
        field.addCollectionFast(&index, "Big", top, 0, "Ch", 64);
        for (int p = 0; p < 16; ++p) {
            const char name[] = {'P', static_cast<char>('a' + p), '\0'};
            field.addPrmFast(&index, "Big", level1, 1, name, 1, MMS::MMS_TYPE_UINT16, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, 0, 0, 0);
        }
        field.finishBuild(0);
        field.subscribe(0, 2, 1, false);
        field.subscribe(0, 3, 2, false);
        unsigned int size = 0;
        field.getExportDataSizeFast(&size, "Big", nullptr, 0, 1);
        bigExport.resize(size);
        unsigned int written = 0;
        field.exportDataFast(bigExport.data(), &written, size, "Big", nullptr, nullptr, 0, 1, 0, 0, 0, 0, nullptr);
    }
};

}  // namespace

TEST(FieldThreads, SetGetAndImportRunTogether)
{
    SharedField shared;
    ASSERT_FALSE(shared.bigExport.empty());
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;

    // Writers: each owns some channels and writes values 0..511 into them.
    for (unsigned int w = 0; w < 2; ++w) {
        threads.emplace_back([&, w] {
            for (int i = 0; i < kRounds; ++i) {
                unsigned int nodes[2] = {0, 0};
                unsigned int channels[2] = {(w + 2u * static_cast<unsigned int>(i)) % kChannels, 0};
                const unsigned int r = shared.field.setPrmFast(JVariant(i & 0x1FF), "Mixing", nodes, channels, 2, 0,
                                                               0, 0, 1 + w, nullptr);
                if (r & 0x80000000u) ++failures;
            }
        });
    }
    // Readers: every value read is one a writer could have written.
    for (unsigned int reader = 0; reader < 2; ++reader) {
        threads.emplace_back([&, reader] {
            for (int i = 0; i < kRounds; ++i) {
                unsigned int nodes[2] = {0, 0};
                unsigned int channels[2] = {static_cast<unsigned int>(i) % kChannels, 0};
                JVariant value;
                const unsigned int r =
                    shared.field.getPrmFast(&value, nullptr, "Mixing", nodes, channels, 2, 1, 2 + reader);
                if ((r & 0x80000000u) || value.toInt32() < 0 || value.toInt32() > 0x1FF) ++failures;
            }
        });
    }
    // Importer: whole-root imports of changing data, and exports between them.
    threads.emplace_back([&] {
        std::vector<unsigned char> data;
        std::vector<unsigned char> out(shared.bigExport.size());
        const size_t values = 64u * 16u * 2u;
        for (int i = 0; i < kRounds / 10; ++i) {
            data = shared.bigExport;
            for (size_t b = data.size() - values; b < data.size(); ++b) {
                data[b] = static_cast<unsigned char>(i);
            }
            unsigned int r = shared.field.importDataFast(data.data(), static_cast<unsigned int>(data.size()), nullptr,
                                                         0, "Big", nullptr, nullptr, 0, 0, 0, 0, 1, nullptr);
            unsigned int written = 0;
            r |= shared.field.exportDataFast(out.data(), &written, static_cast<unsigned int>(out.size()), "Big",
                                             nullptr, nullptr, 0, 1, 0, 0, 0, 0, nullptr);
            if ((r & 0x80000000u) || written != out.size() ||
                out[out.size() - 1] != static_cast<unsigned char>(i)) {
                ++failures;
            }
        }
    });
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(0, failures.load());

    // The lock is free again and the field answers as before.
    unsigned int nodes[2] = {0, 0};
    unsigned int channels[2] = {3, 0};
    EXPECT_EQ(0u, shared.field.setPrmFast(JVariant(777), "Mixing", nodes, channels, 2, 0, 0, 0, 1, nullptr) &
                      0x80000000u);
    JVariant value;
    EXPECT_EQ(0u, shared.field.getPrmFast(&value, nullptr, "Mixing", nodes, channels, 2, 1, 3) & 0x80000000u);
    EXPECT_EQ(777, value.toInt32());
}

}  // namespace test_devctrl_field_threads

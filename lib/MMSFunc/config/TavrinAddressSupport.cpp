/*
 * Finds the input port a mixer module is patched to, and the set of modules that are stored
 * together with it. For the port, getPatchedInputPort reads the patch selection from the
 * collection and patchValueToInputPort turns it into a table entry. For the set, getStoreChTable
 * takes the module, its stereo partner from getPairCh and, for a group, the channels assigned to
 * it. Partners come from one process-wide link object, which setStereoLink must register first;
 * until then no module has a partner. Status codes signal failure by their top bit.
 */
#include "MMSFunc/config/TavrinAddressSupport.h"

#include "MMSFunc/config/mmsf_IProductInfoSource.h"
#include "MMSFunc/config/mmsf_ITavrinStereoLink.h"

#include <atomic>
#include "MMSFunc/mmsf_MMSAddress.h"

namespace MMSFUNC {

// clang-format off
const ConstTavrinInputPortData TavrinAddressSupport::m_InputChPortTable[INPUT_CH_ROWS][PORT_COLUMNS] = {
    {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {3, 0}, {5, 0}},
    {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {3, 1}, {5, 1}},
    {{1, 2}, {1, 2}, {1, 2}, {1, 2}, {3, 2}, {5, 2}},
    {{1, 3}, {1, 3}, {1, 3}, {1, 3}, {3, 3}, {5, 3}},
    {{1, 4}, {1, 4}, {1, 4}, {1, 4}, {3, 4}, {5, 4}},
    {{1, 5}, {1, 5}, {1, 5}, {1, 5}, {3, 5}, {5, 5}},
    {{1, 6}, {1, 6}, {1, 6}, {1, 6}, {3, 6}, {5, 6}},
    {{1, 7}, {1, 7}, {1, 7}, {1, 7}, {3, 7}, {5, 7}},
    {{1, 8}, {1, 8}, {1, 8}, {1, 8}, {3, 8}, {5, 8}},
    {{1, 9}, {1, 9}, {1, 9}, {1, 9}, {3, 9}, {5, 9}},
    {{1, 10}, {1, 10}, {1, 10}, {1, 10}, {3, 10}, {5, 10}},
    {{1, 11}, {1, 11}, {1, 11}, {1, 11}, {3, 11}, {5, 11}},
    {{1, 12}, {1, 12}, {1, 12}, {1, 12}, {3, 12}, {5, 12}},
    {{1, 13}, {1, 13}, {1, 13}, {1, 13}, {3, 13}, {5, 13}},
    {{1, 14}, {1, 14}, {1, 14}, {1, 14}, {3, 14}, {5, 14}},
    {{1, 15}, {1, 15}, {1, 15}, {1, 15}, {3, 15}, {5, 15}},
    {{1, 16}, {1, 16}, {1, 0}, {1, 0}, {3, 16}, {5, 16}},
    {{1, 17}, {1, 17}, {1, 1}, {1, 1}, {3, 17}, {5, 17}},
    {{1, 18}, {1, 18}, {1, 2}, {1, 2}, {3, 18}, {5, 18}},
    {{1, 19}, {1, 19}, {1, 3}, {1, 3}, {3, 19}, {5, 19}},
    {{1, 20}, {1, 20}, {1, 4}, {1, 4}, {3, 20}, {5, 20}},
    {{1, 21}, {1, 21}, {1, 5}, {1, 5}, {3, 21}, {5, 21}},
    {{1, 22}, {1, 22}, {1, 6}, {1, 6}, {3, 22}, {5, 22}},
    {{1, 23}, {1, 23}, {1, 7}, {1, 7}, {3, 23}, {5, 23}},
    {{1, 24}, {1, 0}, {1, 8}, {1, 8}, {3, 24}, {5, 24}},
    {{1, 25}, {1, 1}, {1, 9}, {1, 9}, {3, 25}, {5, 25}},
    {{1, 26}, {1, 2}, {1, 10}, {1, 10}, {3, 26}, {5, 26}},
    {{1, 27}, {1, 3}, {1, 11}, {1, 11}, {3, 27}, {5, 27}},
    {{1, 28}, {1, 4}, {1, 12}, {1, 12}, {3, 28}, {5, 28}},
    {{1, 29}, {1, 5}, {1, 13}, {1, 13}, {3, 29}, {5, 29}},
    {{1, 30}, {1, 6}, {1, 14}, {1, 14}, {3, 30}, {5, 30}},
    {{1, 31}, {1, 7}, {1, 15}, {1, 15}, {3, 31}, {5, 31}},
    {{1, 0}, {1, 8}, {0, 0}, {0, 0}, {3, 0}, {5, 32}},
    {{1, 1}, {1, 9}, {0, 0}, {0, 0}, {3, 1}, {5, 33}},
    {{1, 2}, {1, 10}, {0, 0}, {0, 0}, {3, 2}, {5, 34}},
    {{1, 3}, {1, 11}, {0, 0}, {0, 0}, {3, 3}, {5, 35}},
    {{1, 4}, {1, 12}, {0, 0}, {0, 0}, {3, 4}, {5, 36}},
    {{1, 5}, {1, 13}, {0, 0}, {0, 0}, {3, 5}, {5, 37}},
    {{1, 6}, {1, 14}, {0, 0}, {0, 0}, {3, 6}, {5, 38}},
    {{1, 7}, {1, 15}, {0, 0}, {0, 0}, {3, 7}, {5, 39}},
};

// Rows are module ids. Columns 0 to 3 serve patch value 0 for product types 1 to 4, column 4
// serves patch value 1 and column 5 patch value 2. For example, id 2 with patch value 1 gives {3,
// 32}.
const ConstTavrinInputPortData TavrinAddressSupport::m_StInPortTable[STIN_ROWS][PORT_COLUMNS] = {
    {{2, 0}, {2, 0}, {2, 0}, {2, 0}, {4, 0}, {0, 0}},
    {{2, 1}, {2, 1}, {2, 1}, {2, 1}, {4, 1}, {0, 0}},
    {{2, 2}, {2, 2}, {2, 2}, {2, 0}, {3, 32}, {5, 62}},
    {{2, 3}, {2, 3}, {2, 3}, {2, 1}, {3, 33}, {5, 63}},
};
// clang-format on

TavrinInputPortData TavrinAddressSupport::patchValueToInputPort(const JVariant& patchValue,
                                                                const TavrinModuleInfo& module)
{
    // This default is what the caller gets for an invalid module, an unknown patch value, another
    // module type or an id past the end of its table.
    TavrinInputPortData result;
    if (!module.isValid()) {
        return result;
    }
    unsigned int column = 0;
    switch (patchValue.toUInt32(nullptr)) {
    case 0: {
        // The product type matters for patch value 0 only. Types 1 to 4 become columns 0 to 3, and
        // any other type falls back to column 0. On product type 3, channel id 16 uses column 2
        // and gets {1, 0}, while on type 1 it gets {1, 16}.
        const unsigned int model = productType();
        column = (model >= 1 && model <= 4) ? model - 1 : 0;
        break;
    }
    case 1:
        column = 4;
        break;
    case 2:
        column = 5;
        break;
    default:
        return result;
    }
    // The id is checked against the row count of its own table before it is used as an index; the
    // two tables differ in length.
    if (module.getType() == TavrinModuleInfo::TYPE_CH && module.getId() < INPUT_CH_ROWS) {
        result = m_InputChPortTable[module.getId()][column];
    } else if (module.getType() == TavrinModuleInfo::TYPE_STIN && module.getId() < STIN_ROWS) {
        result = m_StInPortTable[module.getId()][column];
    }
    return result;
}

unsigned int TavrinAddressSupport::getPatchedInputPort(FieldCollection& collection, TavrinInputPortData& port,
                                                       const TavrinModuleInfo& module)
{
    // Reset first, so that a failing call leaves a default port and not the caller's old one.
    port = TavrinInputPortData();
    if (!module.isValid()) {
        return 0x80000000u;
    }
    const char* text = nullptr;
    // Only these two module types have a patch selection; any other type is reported as a failure.
    if (module.getType() == TavrinModuleInfo::TYPE_CH) {
        text = "InputChannel/Patch/Select";
    } else if (module.getType() == TavrinModuleInfo::TYPE_STIN) {
        text = "StInChannel/Patch/Select";
    } else {
        return 0x80000000u;
    }
    MMSAddress address(&collection, 0, nullptr, text);
    // The path names the parameter, and setCh picks the module at the first level. Both must
    // succeed before the value is read.
    if (!address.isValid() || (address.setCh(0, module.getId()) & 0x80000000u) != 0) {
        return 0x80000000u;
    }
    JVariant value;
    (void)address.getValue(value);
    port = patchValueToInputPort(JVariant(value.toUInt32(nullptr)), module);
    return 0;
}

namespace {
// Atomic, so one thread may register the link while another reads it. Only the pointer is held:
// the registering side keeps ownership and must keep the object alive while it is set.
std::atomic<const ITavrinStereoLink*> g_StereoLink{nullptr};
} // namespace

// Passing null takes the link away again; getPairCh then finds no partner for any module.
void setStereoLink(const ITavrinStereoLink* link)
{
    g_StereoLink.store(link);
}

const ITavrinStereoLink* stereoLink()
{
    return g_StereoLink.load();
}

unsigned int TavrinAddressSupport::getPairCh(FieldCollection& collection, TavrinModuleInfo& pair,
                                             const TavrinModuleInfo& module)
{
    (void)pair.clear();
    // The pair was cleared just before, so no stale partner is left behind on this path either.
    if (!module.isValid()) {
        return 0x80000000u;
    }
    int category = 0;
    int id = 0;
    module.getChInfo(category, id);
    // Loaded once into a local, so the null check and both calls use the same object even if
    // another one is registered meanwhile.
    const ITavrinStereoLink* link = stereoLink();
    // Having no partner is a normal answer, not a failure. The caller gets 0 and has to ask
    // pair.isValid(). The null check must stand before the call through link.
    if (category == TavrinModuleInfo::CATEGORY_NONE || link == nullptr || !link->isStereoLink(collection, module)) {
        return 0;
    }
    // Filled separately and copied only when the lookup succeeds with a valid module, so pair
    // otherwise stays cleared.
    TavrinModuleInfo partner;
    if (link->getStereoLinkPair(collection, module, partner) && partner.isValid()) {
        pair = partner;
    }
    return 0;
}

unsigned int TavrinAddressSupport::getStoreChTable(FieldCollection& collection, std::vector<TavrinModuleInfo>& table,
                                                   const TavrinModuleInfo& module)
{
    table.clear();
    if (!module.isValid()) {
        return 0x80000000u;
    }
    TavrinModuleInfo partner;
    (void)getPairCh(collection, partner, module);
    // The module itself is first in the table and its partner, if any, second; assigned channels
    // follow in rising order.
    table.push_back(module);
    if (partner.isValid()) {
        table.push_back(partner);
    }
    if (module.getType() == TavrinModuleInfo::TYPE_GRP) {
        // Storing a group also takes in the input channels assigned to it. Every channel is looked
        // at, with the channel as first index and the group as second.
        MMSAddress assign(&collection, 0, nullptr, "InputChannel/SubGroup/Assign");
        const unsigned int channels = assign.getChNum(0);
        unsigned int errors = assign.isValid() ? 0 : 0x80000000u;
        for (unsigned int c = 0; c < channels && errors == 0; ++c) {
            // The status codes are joined with OR, so a failure in any of the three calls shows in
            // the top bit.
            errors |= assign.setCh(0, c) | assign.setCh(1, module.getId());
            JVariant value;
            errors |= assign.getValue(value);
            // Any value other than zero means that the channel is assigned to the group. The value
            // counts only if all calls of this round succeeded.
            if ((errors & 0x80000000u) == 0 && value.toUInt32() != 0) {
                table.emplace_back(TavrinModuleInfo::TYPE_CH, c);
            }
            // Keeps the failure bit alone. The loop runs only while errors is 0, so without this a
            // harmless status such as 1 would end the scan early.
            errors &= 0x80000000u;
        }
    }
    return table.empty() ? 0x80000000u : 0;
}

// Gives a relative name one folder up, a separate one for each operation so that their backups do
// not overwrite each other. Any other category gives an empty string, which callers must be ready
// for.
std::string getBackupFilename(CATEGORY_OF_FILEOPERATION category)
{
    switch (category) {
    case FILEOPERATION_STORE:
        return "../storeUndo";
    case FILEOPERATION_REMOVE:
        return "../removeUndo";
    case FILEOPERATION_COPY:
        return "../copyUndo";
    default:
        return std::string();
    }
}

unsigned int removeBackupFile(const char*, const char*)
{
    return 0;
}

unsigned int copyToBackupFile(const char*, const char*)
{
    return 0;
}

unsigned int makeBackupFolder(const char*)
{
    return 0;
}

std::string getBackupSceneFilePath(const char*, const char*)
{
    return std::string();
}

} // namespace MMSFUNC

// The console family's user accounts: the user level of one account copied,
// exported and imported, and the whole Security field in user account files
// (container type "UserAccount").
#ifndef MMSFUNC_CONFIG_MMSF_USERLEVELIMPLFORZQ_H
#define MMSFUNC_CONFIG_MMSF_USERLEVELIMPLFORZQ_H

#include <string>

#include "MMSFunc/mmsf_FieldCache.h"
#include "MMSFunc/mmsf_IUserLevelImpl.h"

namespace MMS {
class IField;
}

namespace MMSFUNC {

class MMSAddress;

class UserLevelImplForZQ : public IUserLevelImpl {
public:
    enum : unsigned int {
        ACCOUNT_NUM = 5,
        // importFromFile: the user level, the account, the whole field.
        PART_USER_LEVEL = 1,
        PART_ACCOUNT = 2,
        PART_ALL = 3
    };

    UserLevelImplForZQ();
    ~UserLevelImplForZQ() override;

    unsigned int initialize(FieldCollection& collection) override;
    unsigned int copy(unsigned int source, unsigned int destination) override;
    unsigned int importData(unsigned char* data, unsigned int size, unsigned int account) override;
    unsigned int exportData(unsigned char* buffer, unsigned int size, unsigned int account) override;
    unsigned int getExportDataSize(unsigned int* size) const override;
    // fileName names a file of the account folder; names with "/", ".." or
    // a control character are refused.
    unsigned int importFromFile(const char* fileName, unsigned int mode, unsigned int source,
                                unsigned int destination) override;
    unsigned int exportToFile(const char* fileName, unsigned int mode, unsigned int account) override;

    static IUserLevelImpl* make();
    static bool isAccountFileNameAcceptable(const char* fileName);

private:
    UserLevelImplForZQ(const UserLevelImplForZQ&) = delete;
    UserLevelImplForZQ& operator=(const UserLevelImplForZQ&) = delete;

    MMS::IField* security() const;
    static unsigned int copyCore(const MMSAddress& address, MMS::IField* sourceField,
                                 MMS::IField* destinationField, unsigned int source, unsigned int destination,
                                 unsigned int position);

    FieldCollection* m_pFieldCollection;
    FieldCache m_FieldCache;
    std::string m_AccountFolder;
};

} // namespace MMSFUNC

#endif

// The current user may not write under one root of the tree ("Volatile",
// "ConsoleSetup") while an object of this class lives: every write there,
// through model data or a parameter address, is refused as the user levels
// refuse it.
#ifndef ZQTEST_REFUSEDROOT_H
#define ZQTEST_REFUSEDROOT_H

#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/mmsf_IUserLevelAccess.h"
#include "MMSFunc/mmsf_IUserLevelFilter.h"
#include "MMSFunc/mmsf_MMSAddress.h"

#include <string>

namespace zqtest {

class RefusedRoot : public MMSFUNC::IUserLevelAccess, public MMSFUNC::IUserLevelFilter {
public:
    explicit RefusedRoot(std::string root) : m_Root(std::move(root)) { MMSFUNC::setUserLevelAccess(this); }
    ~RefusedRoot() override { MMSFUNC::setUserLevelAccess(nullptr); }
    RefusedRoot(const RefusedRoot&) = delete;
    RefusedRoot& operator=(const RefusedRoot&) = delete;

    MMSFUNC::IUserLevelFilter* filter() override { return this; }
    unsigned int sendWarningMessage() override { return 0; }
    unsigned int initialize(MMSFUNC::FieldCollection&) override { return 0; }
    unsigned int refresh() override { return 0; }
    bool isPermitted(const MMSFUNC::MMSAddress& address, unsigned char) const override
    {
        return address.rootId() == nullptr || m_Root != address.rootId();
    }
    bool isPermitted(const char* root, const unsigned int*, const unsigned int*, unsigned int,
                     unsigned char) const override
    {
        return root == nullptr || m_Root != root;
    }

private:
    std::string m_Root;
};

}  // namespace zqtest

#endif

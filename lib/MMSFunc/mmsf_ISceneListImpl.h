// The console family's part of a scene list: bank numbers, scene number
// texts, the status parameters of a bank and the family's extra status.
#ifndef MMSFUNC_MMSF_ISCENELISTIMPL_H
#define MMSFUNC_MMSF_ISCENELISTIMPL_H

#include <string>
#include <vector>

namespace MMSFUNC {

class FieldCollection;
class MMSAddress;
class SceneItem;

// Order matters: initializeBank turns a bank name into the number that the address methods take,
// so it comes first. Most methods are const and get what they need as arguments.
class ISceneListImpl {
public:
    virtual ~ISceneListImpl() {}
    virtual unsigned int initializeBank(unsigned int* bank, const char* name) const = 0;
    // Each of these methods fills one address for one bank; the caller owns the address object.
    virtual unsigned int initializeAddressFileName(MMSAddress& a, unsigned int bank, FieldCollection& c) const = 0;
    virtual unsigned int initializeAddressDataType(MMSAddress& a, unsigned int bank, FieldCollection& c) const = 0;
    virtual unsigned int initializeAddressProtect(MMSAddress& a, unsigned int bank, FieldCollection& c) const = 0;
    virtual unsigned int initializeAddressTitle(MMSAddress& a, unsigned int bank, FieldCollection& c) const = 0;
    virtual unsigned int initializeAddressComment(MMSAddress& a, unsigned int bank, FieldCollection& c) const = 0;
    // A time stamp is spread over six addresses, year down to second, so all six are needed for
    // one scene date.
    virtual unsigned int initializeAddressYear(MMSAddress& a, unsigned int bank, FieldCollection& c) const = 0;
    virtual unsigned int initializeAddressMonth(MMSAddress& a, unsigned int bank, FieldCollection& c) const = 0;
    virtual unsigned int initializeAddressDay(MMSAddress& a, unsigned int bank, FieldCollection& c) const = 0;
    virtual unsigned int initializeAddressHour(MMSAddress& a, unsigned int bank, FieldCollection& c) const = 0;
    virtual unsigned int initializeAddressMinute(MMSAddress& a, unsigned int bank, FieldCollection& c) const = 0;
    virtual unsigned int initializeAddressSecond(MMSAddress& a, unsigned int bank, FieldCollection& c) const = 0;
    // Not const, unlike the methods above, so an implementation can keep the addresses that it
    // sets up here.
    virtual unsigned int initializeAddresses(unsigned int bank, FieldCollection& collection) = 0;
    // The error bit when the text cannot be read.
    virtual unsigned int cnvNumber2Index(const std::string& number) const = 0;
    // Goes the opposite way to cnvNumber2Index, but needs the bank too. Test that method's result
    // for the error bit before passing it on as an index.
    virtual std::string cnvIndex2Number(unsigned int index, unsigned int bank) const = 0;
    // The count is passed apart from the vector, so do not assume that it equals items.size().
    virtual unsigned int refreshSceneStatus(unsigned int count, const std::vector<SceneItem*>& items) = 0;
};

} // namespace MMSFUNC

#endif

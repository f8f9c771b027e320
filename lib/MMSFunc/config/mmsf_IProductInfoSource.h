// What the console family's memories need to know of the product: the
// model in use, its name and the program's version, which every memory file
// writes into its top block. The application core registers its product
// information here; without one the model is none ("---", type 0) and the
// version 0.
#ifndef MMSFUNC_CONFIG_MMSF_IPRODUCTINFOSOURCE_H
#define MMSFUNC_CONFIG_MMSF_IPRODUCTINFOSOURCE_H

#include <string>

namespace MMSFUNC {

class IProductInfoSource {
public:
    virtual ~IProductInfoSource() {}
    // 0 none, 1 ZQ8, 2 ZQ6, 3 ZQ4, 4 ZQ-RACK.
    virtual unsigned int productType() const = 0;
    virtual std::string productName() const = 0;
    // The program's own version code.
    virtual unsigned int version() const = 0;
};

void setProductInfoSource(IProductInfoSource* source);
// The product series name written into every memory file.
const char* productSeriesName();
unsigned int productType();
std::string productName();
unsigned int productVersion();

} // namespace MMSFUNC

#endif

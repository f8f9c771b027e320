// Process-wide product information: what the program runs as and the
// folders it reads and writes. The folders are empty until the settings
// are loaded.
#ifndef TAVRINCORE_TAVRINPRODUCTINFO_H
#define TAVRINCORE_TAVRINPRODUCTINFO_H

#include <atomic>
#include <string>

namespace TAVRIN {

class TavrinProductInfo {
public:
    static TavrinProductInfo& getInstance()
    {
        static TavrinProductInfo instance;
        return instance;
    }

    // The folder of the descriptor XML files.
    std::string descriptorPath() const { return m_DescriptorPath; }

    // The console model in use: 0 none, 1 ZQ8, 2 ZQ6, 3 ZQ4, 4 ZQ-RACK.
    int productType(int /*mode*/) const { return m_ProductType.load(); }
    // "---", "ZQ8", "ZQ6", "ZQ4", "ZQ-RACK" by type; "---" for any other.
    const char* productName(int mode) const
    {
        static const char* const names[] = {"---", "ZQ8", "ZQ6", "ZQ4", "ZQ-RACK"};
        const int type = productType(mode);
        return type >= 0 && type <= 4 ? names[type] : names[0];
    }
    // Set once the user has picked the console model.
    void setProductType(int type) { m_ProductType.store(type); }

private:
    TavrinProductInfo() {}
    TavrinProductInfo(const TavrinProductInfo&) = delete;
    TavrinProductInfo& operator=(const TavrinProductInfo&) = delete;

    std::string m_DescriptorPath;
    std::atomic<int> m_ProductType{0};
};

} // namespace TAVRIN

#endif

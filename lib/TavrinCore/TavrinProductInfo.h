// Process-wide product information: what the program runs as and the
// folders it reads and writes. The folders are empty until the settings
// are loaded.
#ifndef TAVRINCORE_TAVRINPRODUCTINFO_H
#define TAVRINCORE_TAVRINPRODUCTINFO_H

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

private:
    TavrinProductInfo() {}
    TavrinProductInfo(const TavrinProductInfo&) = delete;
    TavrinProductInfo& operator=(const TavrinProductInfo&) = delete;

    std::string m_DescriptorPath;
};

} // namespace TAVRIN

#endif

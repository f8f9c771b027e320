/*
 * Gives panel sections the name of the board with the common keys and a way to write the selected
 * channel, which is stored in the model tree as the number from toData().
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionBase.h"

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TavrinCore/TavrinProductInfo.h"

namespace TAVRIN {

const char* tavrinHUICommonBoardName()
{
    return static_cast<int>(TavrinProductInfo::getInstance().productType()) == 4 ? "PLCOM" : "PNCOM";
}

unsigned int TavrinHUIViewSectionBase::writeSelectedChannel(const TavrinChInfo& ch, unsigned char stripCode)
{
    // An array rather than a pointer, so that sizeof yields the length of the address with its
    // terminating zero.
    static const char kSelectedCh[] = "/ConsoleSetup/Common:0/SelectedCH:0";
    ModelFramework::IModelDataCollection* models = modelDataCollection();
    ModelFramework::IModelData* data = nullptr;
    if (models == nullptr || models->getModelData(data, kSelectedCh, sizeof(kSelectedCh)) != 0 || data == nullptr) {
        return 0x80000000u;
    }
    const unsigned int result = data->setValue(JVariant(static_cast<unsigned int>(ch.toData())), stripCode);
    (void)data->release();
    return result;
}

}  // namespace TAVRIN

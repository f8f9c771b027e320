#include "TavrinGUI/Common/ModuleThumbFactory.h"

#include <new>

#include "TavrinGUI/Common/Widget_ModuleThumbAUX.h"
#include "TavrinGUI/Common/Widget_ModuleThumbAssign.h"
#include "TavrinGUI/Common/Widget_ModuleThumbAutoMixer.h"
#include "TavrinGUI/Common/Widget_ModuleThumbDelay.h"
#include "TavrinGUI/Common/Widget_ModuleThumbEQ.h"
#include "TavrinGUI/Common/Widget_ModuleThumbGEQ.h"
#include "TavrinGUI/Common/Widget_ModuleThumbGateComp.h"
#include "TavrinGUI/Common/Widget_ModuleThumbInput.h"
#include "TavrinGUI/Common/Widget_ModuleThumbLibrary.h"
#include "TavrinGUI/Common/Widget_ModuleThumbOutput.h"
#include "TavrinGUI/Common/Widget_ModuleThumbStandIn.h"

namespace TAVRIN {

namespace {

typedef Widget_AbstractModuleThumb::THUMBNAIL_TYPE Type;

Widget_AbstractModuleThumb* makeSendFrom(QWidget* parent, Type)
{
    return new (std::nothrow) Widget_ModuleThumbSendFrom(parent);
}

Widget_AbstractModuleThumb* makeEQ(QWidget* parent, Type)
{
    return new (std::nothrow) Widget_ModuleThumbEQ(parent);
}

Widget_AbstractModuleThumb* makeGEQ(QWidget* parent, Type)
{
    return new (std::nothrow) Widget_ModuleThumbGEQ(parent, 0);
}

Widget_AbstractModuleThumb* makeGate(QWidget* parent, Type type)
{
    return new (std::nothrow) Widget_ModuleThumbGate(parent, type);
}

Widget_AbstractModuleThumb* makeAux(QWidget* parent, Type)
{
    return new (std::nothrow) Widget_ModuleThumbAUX(parent);
}

Widget_AbstractModuleThumb* makeLeveler(QWidget* parent, Type)
{
    return new (std::nothrow) Widget_ModuleThumbLeveler(parent);
}

Widget_AbstractModuleThumb* makeAssign(QWidget* parent, Type type)
{
    // The channel view shows the short form without the safe row.
    return new (std::nothrow) Widget_ModuleThumbAssign(parent, type != Widget_AbstractModuleThumb::THUMBNAIL_CH_VIEW);
}

Widget_AbstractModuleThumb* makeOutput(QWidget* parent, Type type)
{
    return new (std::nothrow) Widget_ModuleThumbOutput(parent, type != Widget_AbstractModuleThumb::THUMBNAIL_CH_VIEW);
}

Widget_AbstractModuleThumb* makeDelay(QWidget* parent, Type type)
{
    return new (std::nothrow) Widget_ModuleThumbDelay(parent, type);
}

Widget_AbstractModuleThumb* makeAutoMixer(QWidget* parent, Type type)
{
    return new (std::nothrow) Widget_ModuleThumbAutoMixer(parent, type);
}

Widget_AbstractModuleThumb* makeInput(QWidget* parent, Type type)
{
    return new (std::nothrow) Widget_ModuleThumbInput(parent, type);
}

}  // namespace

const ModuleThumbFactory::Row ModuleThumbFactory::kRows[] = {
    {0, makeInput},
    {2, makeSendFrom},
    {3, makeEQ},
    {4, makeGEQ},
    {6, makeGate},
    {12, makeAux},
    {13, makeLeveler},
    {15, makeOutput},
    {16, makeAssign},
    {18, makeDelay},
    {19, makeAutoMixer},
    {0xFFFFFFFFu, nullptr},
};

Widget_AbstractModuleThumb* ModuleThumbFactory::create(QWidget* parent, unsigned int moduleType,
                                                       const TavrinChInfo& chInfo,
                                                       Widget_AbstractModuleThumb::THUMBNAIL_TYPE type)
{
    for (const Row* row = kRows; row->make != nullptr; ++row) {
        if (row->moduleType == moduleType) {
            Widget_AbstractModuleThumb* thumb = row->make(parent, type);
            if (thumb != nullptr && type != Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR) {
                (void)thumb->setThumbnailType(type);
            }
            return thumb;
        }
    }
    Widget_ModuleThumbStandIn* standIn = Widget_ModuleThumbStandIn::create(parent, moduleType);
    if (standIn != nullptr && (moduleType == 8 || moduleType == 11)) {
        const int effect = chInfo.getId() / 2 + 1;
        standIn->setCaption((moduleType == 8 ? QStringLiteral("FX%1") : QStringLiteral("InsFX%1")).arg(effect));
    }
    return standIn;
}

}  // namespace TAVRIN

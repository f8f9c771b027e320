// Makes the thumbnail of one module type for the channel bars: the module's
// own thumbnail where it exists, otherwise its stand-in.
#ifndef TAVRINGUI_COMMON_MODULETHUMBFACTORY_H
#define TAVRINGUI_COMMON_MODULETHUMBFACTORY_H

#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"

namespace TAVRIN {

class ModuleThumbFactory {
public:
    // Bar entries beyond the module types: the fader, the DCA member list
    // and the spacers.
    enum : unsigned int {
        THUMB_FADER = 20,
        THUMB_MEMBER_LIST = 22,
        THUMB_SPACER_62 = 23,
        THUMB_SPACER_186 = 24,
        THUMB_SPACER_124 = 25
    };
    typedef Widget_AbstractModuleThumb* (*Maker)(QWidget* parent, Widget_AbstractModuleThumb::THUMBNAIL_TYPE type);
    struct Row {
        unsigned int moduleType;
        Maker make;
    };
    // The module types with a thumbnail of their own.
    static const Row kRows[];

    // Thumbnails whose make-up depends on the channel or on the room above
    // them in the bar (the height of the thumbnails before them).
    typedef Widget_AbstractModuleThumb* (*ChannelMaker)(QWidget* parent, Widget_AbstractModuleThumb::THUMBNAIL_TYPE type,
                                                       const TavrinChInfo& chInfo, int heightAbove);
    struct ChannelRow {
        unsigned int moduleType;
        ChannelMaker make;
    };
    static const ChannelRow kChannelRows[];

    // The thumbnail of a module type for a channel, or null.
    static Widget_AbstractModuleThumb* create(QWidget* parent, unsigned int moduleType, const TavrinChInfo& chInfo,
                                              Widget_AbstractModuleThumb::THUMBNAIL_TYPE type =
                                                  Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR,
                                              int heightAbove = 0);
};

}  // namespace TAVRIN

#endif

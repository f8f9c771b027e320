// The channel icon catalogue in eleven groups and the category menus of
// the channel kinds: constant tables. The icons' images are found by name
// through the GUI helper.
#ifndef TAVRINGUI_ENTRY_CHICONCATALOGUE_H
#define TAVRINGUI_ENTRY_CHICONCATALOGUE_H

namespace TAVRIN {

typedef unsigned int CATEGORY_TYPE;
const unsigned int kIconGroupNum = 11;

struct ICON_INFO {
    const char* name;
    const char* title;  // null: the name is shown
    const char* sampleName[5];
};

struct ICON_GROUP_INFO {
    const ICON_INFO* icons;
    unsigned int count;
};

struct CATEGORY_ITEM_INFO {
    const char* label;
    CATEGORY_TYPE group;
};

struct CATEGORY_MENU {
    const CATEGORY_ITEM_INFO* rows;
    unsigned int count;
};

// The eleven groups in group order.
const ICON_GROUP_INFO* iconGroups();
// The menus: an FX RTN input channel, any other input channel, any other channel.
const CATEGORY_MENU& fxReturnCategoryMenu();
const CATEGORY_MENU& inputCategoryMenu();
const CATEGORY_MENU& outputCategoryMenu();

}  // namespace TAVRIN

#endif

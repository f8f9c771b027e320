/*
 * Creates the thumbnail widget for a module number by looking the number up in two tables of maker
 * functions. create searches kChannelRows first, whose makers also receive the channel and the
 * height above, and then kRows, whose makers receive only the parent and the type. The first
 * matching row makes the widget, and create then applies the thumbnail type to it. Makers allocate
 * with the non-throwing new, so a null result means either a number without a row or a failed
 * allocation, and callers have to allow for both.
 */
#include "TavrinGUI/Common/ModuleThumbFactory.h"

#include <new>

#include "TavrinGUI/Common/Widget_ModuleThumbAUX.h"
#include "TavrinGUI/Common/Widget_ModuleThumbAssign.h"
#include "TavrinGUI/Common/Widget_ModuleThumbAutoMixer.h"
#include "TavrinGUI/Common/Widget_ModuleThumbDelay.h"
#include "TavrinGUI/Common/Widget_ModuleThumbEQ.h"
#include "TavrinGUI/Common/Widget_ModuleThumbFX.h"
#include "TavrinGUI/Common/Widget_ModuleThumbFader.h"
#include "TavrinGUI/Common/Widget_ModuleThumbGEQ.h"
#include "TavrinGUI/Common/Widget_ModuleThumbGateComp.h"
#include "TavrinGUI/Common/Widget_ModuleThumbInput.h"
#include "TavrinGUI/Common/Widget_ModuleThumbLibrary.h"
#include "TavrinGUI/Common/Widget_ModuleThumbMember.h"
#include "TavrinGUI/Common/Widget_ModuleThumbOutput.h"

namespace TAVRIN {

namespace {

typedef Widget_AbstractModuleThumb::THUMBNAIL_TYPE Type;

// Makers for kRows share one signature so that the table can hold them as plain function pointers;
// those whose constructor takes no type leave that parameter unnamed.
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

// The type goes to the constructor here and is set once more by create, except for
// THUMBNAIL_CH_BAR, where the constructor argument is the only way it arrives.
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

// Uses the same test as makeAssign: the flag is false for THUMBNAIL_CH_VIEW and true for other
// types.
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

Widget_AbstractModuleThumb* makeMember(QWidget* parent, Type type)
{
    // The channel view has no room for the recall-safe row.
    return new (std::nothrow) Widget_ModuleThumbMember(parent, type != Widget_AbstractModuleThumb::THUMBNAIL_CH_VIEW);
}

Widget_AbstractModuleThumb* makeDucker(QWidget* parent, Type)
{
    return new (std::nothrow) Widget_ModuleThumbDucker(parent);
}

Widget_AbstractModuleThumb* makeFader(QWidget* parent, Type)
{
    return new (std::nothrow) Widget_ModuleThumbFader(parent);
}

Widget_AbstractModuleThumb* makeMemberList(QWidget* parent, Type)
{
    return new (std::nothrow) Widget_ModuleThumbMemberList(parent);
}

// The only maker that uses heightAbove. The background mode is a constructor argument, so it is
// worked out before the widget exists; with 100 above it is chosen for 85.
Widget_AbstractModuleThumb* makeComp(QWidget* parent, Type type, const TavrinChInfo&, int heightAbove)
{
    // The meter images grow with the room the thumbnails above leave.
    return new (std::nothrow)
        Widget_ModuleThumbComp(parent, type, Widget_ModuleThumbComp::calcBackgroundMode(heightAbove - 15));
}

// The effect of an effect return pair and the insert effect of a bus pair
// are numbered by the pair.
unsigned int pairOf(const TavrinChInfo& chInfo)
{
    // Ids 0 and 1 form pair 0, ids 2 and 3 pair 1. A negative id counts as pair 0 instead of
    // turning into a huge unsigned number.
    return chInfo.getId() > 0 ? static_cast<unsigned int>(chInfo.getId()) / 2 : 0;
}

// The number passed on counts from 0 while the name counts from 1: channel id 5 is pair 2, named
// "FX3".
Widget_AbstractModuleThumb* makeFx(QWidget* parent, Type type, const TavrinChInfo& chInfo, int)
{
    const unsigned int number = pairOf(chInfo);
    return new (std::nothrow) Widget_ModuleThumbFX(parent, Widget_ModuleThumbFX::KIND_FX,
                                                   QStringLiteral("FX%1").arg(number + 1), number, type);
}

// Always effect number 0, whichever channel is shown; the channel parameter is there only to fit
// the ChannelRow signature. makeFx2 does the same with number 1.
Widget_AbstractModuleThumb* makeFx1(QWidget* parent, Type type, const TavrinChInfo&, int)
{
    return new (std::nothrow)
        Widget_ModuleThumbFX(parent, Widget_ModuleThumbFX::KIND_FX1, QStringLiteral("FX1"), 0, type);
}

Widget_AbstractModuleThumb* makeFx2(QWidget* parent, Type type, const TavrinChInfo&, int)
{
    return new (std::nothrow)
        Widget_ModuleThumbFX(parent, Widget_ModuleThumbFX::KIND_FX2, QStringLiteral("FX2"), 1, type);
}

// Numbered like makeFx but under its own kind, so id 6 gives number 3 and the name "InsFX4".
Widget_AbstractModuleThumb* makeInsFx(QWidget* parent, Type type, const TavrinChInfo& chInfo, int)
{
    const unsigned int number = pairOf(chInfo);
    return new (std::nothrow) Widget_ModuleThumbFX(parent, Widget_ModuleThumbFX::KIND_INS_FX,
                                                   QStringLiteral("InsFX%1").arg(number + 1), number, type);
}

// Empty room of a fixed height in the selected-channel overview's bars; it
// reacts to nothing.
Widget_AbstractModuleThumb* makeSpacer(QWidget* parent, int height)
{
    // The base class itself serves as the empty widget. The null test below is needed because this
    // new returns null on failure and the result is used at once.
    Widget_AbstractModuleThumb* thumb = new (std::nothrow) Widget_AbstractModuleThumb(parent, 0);
    if (thumb != nullptr) {
        thumb->setObjectName(QStringLiteral("Spacer"));
        thumb->setUseModel(false);
        thumb->resize(97, height);
    }
    return thumb;
}

// A Row has no place for a height, so each spacer height needs its own maker and its own module
// number. The three heights are one, two and three times 62.
Widget_AbstractModuleThumb* makeSpacer62(QWidget* parent, Type)
{
    return makeSpacer(parent, 62);
}

Widget_AbstractModuleThumb* makeSpacer186(QWidget* parent, Type)
{
    return makeSpacer(parent, 186);
}

Widget_AbstractModuleThumb* makeSpacer124(QWidget* parent, Type)
{
    return makeSpacer(parent, 124);
}

}  // namespace

// The loop in create stops at the null maker, not at the number beside it, so new rows go above
// the last one. This table is searched first: a row in kRows with one of these numbers would not
// be reached.
const ModuleThumbFactory::ChannelRow ModuleThumbFactory::kChannelRows[] = {
    {7, makeComp},
    {8, makeFx},
    {9, makeFx1},
    {10, makeFx2},
    {11, makeInsFx},
    {0xFFFFFFFFu, nullptr},
};

// Ends with a null maker as well. The order of the rows matters only if a number appears twice,
// since the first match is taken.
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
    {1, makeMember},
    {14, makeDucker},
    {THUMB_FADER, makeFader},
    {THUMB_MEMBER_LIST, makeMemberList},
    {THUMB_SPACER_62, makeSpacer62},
    {THUMB_SPACER_186, makeSpacer186},
    {THUMB_SPACER_124, makeSpacer124},
    {0xFFFFFFFFu, nullptr},
};

// Module 15, for example, matches none of the channel rows, reaches makeOutput in kRows and then
// gets its type set.
Widget_AbstractModuleThumb* ModuleThumbFactory::create(QWidget* parent, unsigned int moduleType,
                                                       const TavrinChInfo& chInfo,
                                                       Widget_AbstractModuleThumb::THUMBNAIL_TYPE type, int heightAbove)
{
    Widget_AbstractModuleThumb* thumb = nullptr;
    // Kept apart from thumb because a maker may return null: a matched row ends the search even
    // when its allocation failed.
    bool found = false;
    for (const ChannelRow* row = kChannelRows; !found && row->make != nullptr; ++row) {
        if (row->moduleType == moduleType) {
            thumb = row->make(parent, type, chInfo, heightAbove);
            found = true;
        }
    }
    // Skipped entirely once a channel row has matched, as the loop tests found before its first
    // step.
    for (const Row* row = kRows; !found && row->make != nullptr; ++row) {
        if (row->moduleType == moduleType) {
            thumb = row->make(parent, type);
            found = true;
        }
    }
    if (!found) {
        // A module without a thumbnail takes no room.
        return nullptr;
    }
    // Reaches the widgets whose makers ignore the type, such as makeEQ. For THUMBNAIL_CH_BAR the
    // call is left out, so the widget keeps the type it was constructed with.
    if (thumb != nullptr && type != Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR) {
        (void)thumb->setThumbnailType(type);
    }
    return thumb;
}

}  // namespace TAVRIN

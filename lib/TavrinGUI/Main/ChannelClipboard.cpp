/*
 * Runs a channel copy or paste through TavrinCopyBuffer and turns its result into one user message
 * and a bool, while canPaste tells beforehand whether the buffered type fits.
 */
#include "TavrinGUI/Main/ChannelClipboard.h"

#include <string>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

JVariant nameText(const TavrinChInfo& channel)
{
    const std::string text = channel.toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE);
    return JVariant(text.c_str(), JVariant::kMaxStringBlock);
}

}  // namespace

bool ChannelClipboard::copy(unsigned int copyType, const TavrinChInfo& channel)
{
    // Failure is the top bit of the unsigned result: 0x80000000 turns negative as an int, while 0
    // or a small code counts as success.
    if (static_cast<int>(TavrinCopyBuffer::copyCH(copyType, channel)) < 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return false;
    }
    (void)WMSG::requestWarningMessage("WMID_MENU_COPY", nameText(channel));
    return true;
}

bool ChannelClipboard::canPaste(const TavrinChInfo& channel)
{
    const TavrinCopyBuffer::CopyType buffered = TavrinCopyBuffer::bufferedType(nullptr);
    // A plain channel copy passes this test for any channel; one with sends needs a target that
    // has sends. canPasteCh is asked only after that.
    const bool fits = buffered == TavrinCopyBuffer::COPY_CH ||
                      (buffered == TavrinCopyBuffer::COPY_CH_WITH_SEND && channel.hasSendFromModule());
    return fits && TavrinCopyBuffer::canPasteCh(channel);
}

bool ChannelClipboard::paste(const TavrinChInfo& channel)
{
    const unsigned int result = TavrinCopyBuffer::pasteCH(channel);
    if (static_cast<int>(result) < 0) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return false;
    }
    // Only a non-negative result gets here, so a partial paste still returns true, with its own
    // message.
    if (result == TavrinCopyBuffer::RTN_PASTED_PARTIALLY) {
        (void)WMSG::requestWarningMessage("WMID_MENU_CH_PASTE_PARTIALLY");
    } else {
        (void)WMSG::requestWarningMessage("WMID_MENU_PASTE", nameText(channel));
    }
    return true;
}

}  // namespace TAVRIN

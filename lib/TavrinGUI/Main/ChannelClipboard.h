// The channel menus' copy and paste through the console's copy buffer, with
// the user messages they raise.
#ifndef TAVRINGUI_MAIN_CHANNELCLIPBOARD_H
#define TAVRINGUI_MAIN_CHANNELCLIPBOARD_H

namespace TAVRIN {

class TavrinChInfo;

class ChannelClipboard {
public:
    // "Operation Failed!" or "<channel> Parameters Copied"; false when the
    // copy failed.
    static bool copy(unsigned int copyType, const TavrinChInfo& channel);
    // "Operation Failed!", "CH Type is Different. ..." for a paste in part,
    // or "<channel> Parameters Pasted"; false when the paste failed.
    static bool paste(const TavrinChInfo& channel);
    // Whether the copy buffer holds what the channel takes: a channel, or a
    // channel with sends for one that has sends.
    static bool canPaste(const TavrinChInfo& channel);
};

}  // namespace TAVRIN

#endif

/*
 * Holds the channel icons as constant tables and hands them out through four accessors. Each group
 * is an array of icons wrapped with its length, and the groups sit in one array whose index is the
 * group number. The category menus refer to groups by that number alone, so a reader takes a menu
 * row, uses its number as an index into the group array and walks that group's icons. The group
 * order and the numbers in the menus therefore have to change together.
 */
#include "TavrinGUI/Entry/ChIconCatalogue.h"

namespace TAVRIN {

namespace {

// Short form of null for the tables, undefined again after the last of them. An icon has five
// sample name places, and the unused ones at the end are null, so a reader must skip them.
#define N nullptr
// Group 0, the one the "----" rows of the menus lead to.
const ICON_INFO kBlank[] = {{"Blank", "Blank", {N, N, N, N, N}}};
// Name and title are separate: InstMic and DynamicMic are both titled "Dynamic", so only the name
// tells them apart. Choir has no title and is shown by its name.
const ICON_INFO kVocal[] = {
    {"DynamicMic", "Dynamic", {"Vocal", "Vo", "Cho", "Dynamic", "MC"}},
    {"InstMic", "Dynamic", {"Dynamic", "Inst", N, N, N}},
    {"WirelessMic", "Wireless", {"Wireless", "Radio", "Vocal", "MC", N}},
    {"Choir", N, {"Choir", "Chorus", "Cho", "Choir L", "Choir R"}},
    {"Female", "Female", {"Vocal", "Vo", "Vox", "FemaleVo", "Chorus"}},
    {"Male", "Male", {"Vocal", "Vo", "Vox", "MaleVo", "Chorus"}}};
const ICON_INFO kDrums[] = {
    {"Drumkit", "Drumkit", {"Top L", "Top R", "Drums", "DrumKit", "OverHead"}},
    {"Kick", "Kick", {"Kick", "BassDrum", "B.Dr", "SubKick", "Foot"}},
    {"Hi-Hat", "Hi-Hat", {"Hi-Hat", "HH", "Hat", "RemoteHH", N}},
    {"Snare", "Snare", {"Snare", "SN", "S.Dr", "SN Top", "SN Btm"}},
    {"TomTom", "Tom", {"Tom-Tom", "Toms", N, N, N}},
    {"FloorTom", "F.Tom", {"FloorTom", "LowTom", "F.Tom", N, N}},
    {"Cymbal", "Cymbal", {"Cymb", "Crash", "Ride", N, N}},
    {"Perc.", "Perc.", {"Perc.", "Conga", "Tamb", "Bongo", "Triangle"}},
    {"CondenserMic", "Condenser", {"Top L", "Top R", "Hat", "Pf.Lo", "Pf.Hi"}}};
const ICON_INFO kGuitars[] = {
    {"A.Guitar", "A.Guitar", {"Guitar", "A.Guitar", "A.Gt", "E.Aco", "12String"}},
    {"E.Guitar", "E.Guitar", {"Guitar", "E.Guitar", "E.Gt", "Lead Gt", "RhythmGt"}},
    {"E.Bass", "E.Bass", {"E.Bass", "E.B", "Bass", "Bs", "BassDI"}},
    {"GuitarAmp", "GuitarAmp", {"Guitar", "G.Amp", "Stack", "Combo", N}},
    {"BassAmp", "BassAmp", {"Bass", "B.Amp", "B.AmpMic", N, N}}};
const ICON_INFO kKeys[] = {
    {"Piano", "Piano", {"Pf.Lo", "Pf.Hi", "Pf.Hole", "Pf", "Piano"}},
    {"Keyboard", "Keyboard", {"Key L", "Key R", "Synth L", "Synth R", "Keyboard"}},
    {"Organ", "Organ", {"Organ", "Org", "Hammond", "Leslie", "Keyboard"}},
    {"Mallets", "Mallet", {"Xylo", "Marimba", "Vibes", "Glock", "Bells"}}};
const ICON_INFO kHorns[] = {
    {"Flute", "Flute", {"Piccolo", "Woodwind", "Flute", N, N}},
    {"Saxophone", "Saxophone", {"Sax", "A.Sax", "T.Sax", "S.Sax", "B.Sax"}},
    {"Trombone", "Trombone", {"Trombone", "Tb", "Tb Mic", "Brass", "Horns"}},
    {"Trumpet", "Trumpet", {"Trumpet", "Tp", "Tp Mic", "Brass", "Horns"}}};
const ICON_INFO kStrings[] = {
    {"Strings", "Strings", {"Strings", "Violin", "Viola", "Cello", "Vn"}},
    {"A.Bass", "A.Bass", {"Bass", "Bs", "A.Bass", "WoodBass", "W.Bass"}}};
const ICON_INFO kSpoken[] = {
    {"Headset", "Headset", {"Head", "Intercom", "Comm", N, N}},
    {"SpeechMic", "Podium", {"Speech", "Podium", "Pastor", "Priest", "Talk"}}};
// Both icons offer the same five sample names. This is group 8, which only the FX RTN menu leads
// to.
const ICON_INFO kFxReturn[] = {
    {"Effect", "FX", {"RevRtn", "DlyRtn", "Fx Rtn", "Effect", "Return"}},
    {"Processor", "Processor", {"RevRtn", "DlyRtn", "Fx Rtn", "Effect", "Return"}}};
const ICON_INFO kOutput[] = {
    {"Foh", "FoH", {"PA", "Main", "Front", "Array", "Fill"}},
    {"Speaker", "Speaker", {"PA", "Main", "FrntFill", "SideFill", "Fill"}},
    {"SubWoofer", "Sub", {"SubLow", "Subwoof", N, N, N}},
    {"Wedge", "Wedge", {"Monitor", "Floor", "Foot", "Mon", "SideFill"}},
    {"In-Ear", "In-Ears", {"In-Ears", "Monitor", "Phones", "CueBox", N}},
    {"Monitor", "Monitor", {"In-Ears", "P.Mon", "Phones", N, N}}};
// Group 10, which the input and the output menu both offer.
const ICON_INFO kOthers[] = {
    {"Audience", "Audience", {"Audience", "AirMic", "Hall", "Suspend", N}},
    {"DirectBox", "DI", {"DI", "D.Box", N, N, N}},
    {"Media1", "Media1", {"CD", "DVD", "BGM", "Playback", "BD"}},
    {"Media2", "Media2", {"CD", "DVD", "BGM", "Playback", "BD"}},
    {"Media3", "Media3", {"MP3", "BGM", "Playback", "SFX", N}},
    {"Mixer", "Mixer", {"SubMix", "Drums", "Wireless", "Effect", "Playback"}},
    {"PC", "PC", {"Laptop", "Plovex", "Dremik", "Sequence", "DAW"}},
    {"Video", "Video", {"CCTV", "Camcoder", "Camera", "Cam", "Videocam"}},
    {"Money", "Dollar", {"Money", "Popstar", "Vocal", "Main", "Solo"}},
    {"Exclamation", "Exclamation", {"Exclam", "Vocal", "Main", "Solo", N}},
    {"ArrowLeft", "Left", {"Arrow L", "Left", N, N, N}},
    {"ArrowRight", "Right", {"Arrow R", "Right", N, N, N}},
    {"Smile", "Smile", {"Smile", "Vocal", "Main", "Solo", N}},
    {"Star1", "Star1", {"Vocal", "Main", "Solo", N, N}},
    {"Star2", "Star2", {"Vocal", "Main", "Solo", N, N}}};
#undef N

// Takes the array by reference so that its length is deduced: kVocal gives 6. Adding an icon to a
// table updates the count by itself, whereas a plain pointer would not compile here.
template <unsigned int n>
constexpr ICON_GROUP_INFO group(const ICON_INFO (&icons)[n])
{
    return ICON_GROUP_INFO{icons, n};
}
// The position is the group number: kBlank is 0, kFxReturn 8, kOutput 9 and kOthers 10. A group
// put in the middle would shift the later ones and make menu rows open the wrong icons. More than
// kIconGroupNum entries do not compile, but fewer would leave null groups at the end.
const ICON_GROUP_INFO kGroups[kIconGroupNum] = {group(kBlank),   group(kVocal),    group(kDrums),  group(kGuitars),
                                                group(kKeys),    group(kHorns),    group(kStrings), group(kSpoken),
                                                group(kFxReturn), group(kOutput), group(kOthers)};

// A single row and no "----", so this menu has no way to the blank icon.
const CATEGORY_ITEM_INFO kFxRows[] = {{"FX RTN", 8}};
// The numbers go from 7 to 10 because groups 8 and 9, effect returns and outputs, are not offered
// to these channels.
const CATEGORY_ITEM_INFO kInputRows[] = {{"----", 0},  {"Vocal", 1},   {"Drums", 2},  {"Guitars", 3}, {"Keys", 4},
                                         {"Horns", 5}, {"Strings", 6}, {"Spoken", 7}, {"Others", 10}};
const CATEGORY_ITEM_INFO kOutputRows[] = {{"----", 0}, {"Output", 9}, {"Others", 10}};
// Unlike the group sizes, these counts are written by hand. A row added to one of the arrays above
// stays unseen until its count is raised, and a count too high would read past the array.
const CATEGORY_MENU kFxMenu = {kFxRows, 1};
const CATEGORY_MENU kInputMenu = {kInputRows, 9};
const CATEGORY_MENU kOutputMenu = {kOutputRows, 3};

}  // namespace

// Returns the first of kIconGroupNum groups. The array has no end marker, so the caller must keep
// its index below that number.
const ICON_GROUP_INFO* iconGroups()
{
    return kGroups;
}

// The menus are constants that last for the whole run, so callers may keep the reference and have
// nothing to free.
const CATEGORY_MENU& fxReturnCategoryMenu()
{
    return kFxMenu;
}

const CATEGORY_MENU& inputCategoryMenu()
{
    return kInputMenu;
}

const CATEGORY_MENU& outputCategoryMenu()
{
    return kOutputMenu;
}

}  // namespace TAVRIN

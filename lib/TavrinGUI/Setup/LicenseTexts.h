// The licence texts of the about page: null-terminated list of texts, each
// a heading line "##* ", its lines of at most 86 characters and a closing
// "##--" line followed by an empty line. Written at build time.
#ifndef TAVRINGUI_SETUP_LICENSETEXTS_H
#define TAVRINGUI_SETUP_LICENSETEXTS_H

namespace TAVRIN {

extern const char* const kLicenseTexts[];

}  // namespace TAVRIN

#endif

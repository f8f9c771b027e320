// Conversion between a motor fader's data scale (0 to 1023, a law with
// marks at 423 and 823) and its sensor's A/D reading, from four surveyed
// readings per fader.
#ifndef UI_PLIO_FADERCORRECTION_H
#define UI_PLIO_FADERCORRECTION_H

namespace PLIO {

const int FAD_FADER_COUNT = 33;
const int FAD_DATA_MAX = 1023;

struct FadCorrect {
    unsigned short adAt0;
    unsigned short adAt423;
    unsigned short adAt823;
    unsigned short adAt1023;
    unsigned short lowEnd;
    unsigned short middleEnd;
    unsigned short topStart;
    unsigned short highEnd;
    long long slope1;
    long long slope2;
    long long slope3;
    long long inverse1;
    long long inverse2;
    long long inverse3;
};

extern unsigned short fad_ad_survey[FAD_FADER_COUNT][4];
extern FadCorrect fad_correct[FAD_FADER_COUNT];
extern const unsigned short FAD_AD_SURVEY_STANDARD[4];

// The law: unit offset of each data value within its segment, and the
// data value of each unit offset of the three segments.
extern const unsigned short* const FAD_DT_TABLE;
extern const unsigned short* const FAD_SEG1_TABLE;
extern const unsigned short* const FAD_SEG2_TABLE;
extern const unsigned short* const FAD_SEG3_TABLE;
const int FAD_DT_TABLE_SIZE = 1024;
const int FAD_SEG1_SIZE = 339;
const int FAD_SEG2_SIZE = 300;
const int FAD_SEG3_SIZE = 200;

unsigned int fad_setadsurvey(int fader, const unsigned short* survey);
bool fad_correct_init(unsigned char* valid);
unsigned short fad_dt2ad(int linear, int fader, unsigned short data);
unsigned short faddis_ad2dt(int linear, int fader, unsigned short ad);

}  // namespace PLIO

#endif

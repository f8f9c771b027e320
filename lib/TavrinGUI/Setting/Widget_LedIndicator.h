// A pair of small status LEDs: each off, on, blinking or flashing in one of
// five rhythms over a 2000 ms cycle. The caller maps its status codes to one
// of fifteen two-LED patterns; indicators on one shared clock blink in step.
#ifndef TAVRINGUI_SETTING_WIDGET_LEDINDICATOR_H
#define TAVRINGUI_SETTING_WIDGET_LEDINDICATOR_H

#include <QByteArray>
#include <QVector>

#include <cstdint>

#include "UI/GUIWidget/PAWidget.h"

class QTimeLine;

namespace UIWidgets {
class PABase;
}

namespace TAVRIN {

class Widget_LedIndicator : public UIWidgets::PAWidget {
    Q_OBJECT
public:
    enum LedPatternEnum : uint32_t {
        PATTERN_OFF_ON = 0,
        PATTERN_OFF_BLINK = 1,
        PATTERN_OFF_DOUBLE = 2,
        PATTERN_OFF_TRIPLE = 3,
        PATTERN_OFF_OFF = 4,
        PATTERN_ON_ON = 5,
        PATTERN_ON_BLINK = 6,
        PATTERN_ON_DOUBLE = 7,
        PATTERN_ON_TRIPLE = 8,
        PATTERN_ON_OFF = 9,
        PATTERN_BLINK_ON = 10,
        PATTERN_BLINK_BLINK = 11,
        PATTERN_BLINK_DOUBLE = 12,
        PATTERN_BLINK_TRIPLE = 13,
        PATTERN_BLINK_OFF = 14,
        PATTERN_NUM = 15
    };
    struct Tag2LedPatternInfo {
        uint32_t tag;
        LedPatternEnum pattern;
    };
    struct LedImageInfo {
        const char* leftOff;
        const char* leftOn;
        const char* rightOff;
        const char* rightOn;
    };
    struct LedPatternInfo {
        uint32_t count;
        uint8_t steps[12];
    };
    static const int kCycleMs = 2000;
    static const int kTickMs = 50;
    static const char* const kDarkImage;

    // The two rhythms of a pattern (left, right); null above 14.
    static const LedPatternInfo* patternRow(uint32_t pattern);
    // The step of a rhythm a clock value falls in.
    static unsigned int stepAt(const LedPatternInfo& rhythm, double clockValue);
    static QTimeLine* generateTimeLine(QObject* parent);

    Widget_LedIndicator(QWidget* parent, const QVector<Tag2LedPatternInfo>& tags, const LedImageInfo& images,
                        QTimeLine* clock);
    ~Widget_LedIndicator() override;

    unsigned int start(uint32_t tag);
    unsigned int startPattern(uint32_t pattern);
    unsigned int stop();
    LedPatternEnum pattern() const { return m_pattern; }
    QTimeLine* timeLine() const { return m_pTimeLine; }
    UIWidgets::PABase* leftLed() const { return m_pLeftLed; }
    UIWidgets::PABase* rightLed() const { return m_pRightLed; }

public slots:
    void animateBlinkedLED(double currentValue);

private:
    unsigned int changeBlinkedLED(UIWidgets::PABase* led, const LedPatternInfo& rhythm, const char* off,
                                  const char* on, int& step);

    QVector<Tag2LedPatternInfo> m_tag2Pattern;
    QByteArray m_images[4];
    QTimeLine* m_pTimeLine;
    LedPatternEnum m_pattern;
    int m_leftStep;
    int m_rightStep;
    UIWidgets::PABase* m_pLeftLed;
    UIWidgets::PABase* m_pRightLed;
};

}  // namespace TAVRIN

#endif

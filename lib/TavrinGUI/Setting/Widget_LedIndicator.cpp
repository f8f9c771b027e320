/*
 * Animates two LED images from a timeline. Each valueChanged signal reaches animateBlinkedLED,
 * which turns the clock's current value into a step of each LED's rhythm and swaps the image when
 * the step has changed. start, startPattern and stop only choose the pattern and forget the last
 * steps; the images follow at the next clock signal. A timeline passed in is used as it is and
 * must be started by its owner, while an indicator given none creates and starts its own.
 */
#include "TavrinGUI/Setting/Widget_LedIndicator.h"

#include <QTimeLine>

#include <new>

#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/PABase.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
typedef Widget_LedIndicator::LedPatternInfo Rhythm;

// Each rhythm is a step count and one on/off value per step, with the count at most 12, the size
// of steps. The steps share the cycle equally: over 2000 ms, kBlink has 4 steps of 500 ms, kDouble
// 8 of 250 ms and kTriple 10 of 200 ms.
const Rhythm kOff = {1, {0}};
const Rhythm kOn = {1, {1}};
const Rhythm kBlink = {4, {1, 0, 1, 0}};
const Rhythm kDouble = {8, {1, 0, 1, 0, 0, 0, 0, 0}};
const Rhythm kTriple = {10, {1, 0, 1, 0, 1, 0, 0, 0, 0, 0}};

// Indexed by LedPatternEnum, left rhythm first, so rows and enum values must keep the same order:
// row 12, PATTERN_BLINK_DOUBLE, is {kBlink, kDouble}.
const Rhythm kPatterns[Widget_LedIndicator::PATTERN_NUM][2] = {
    {kOff, kOn},   {kOff, kBlink},   {kOff, kDouble},   {kOff, kTriple},   {kOff, kOff},
    {kOn, kOn},    {kOn, kBlink},    {kOn, kDouble},    {kOn, kTriple},    {kOn, kOff},
    {kBlink, kOn}, {kBlink, kBlink}, {kBlink, kDouble}, {kBlink, kTriple}, {kBlink, kOff}};

// kDarkImage is defined further down, but it is a constant address set before any dynamic
// initialisation, so it is already valid here.
const UIWidgets::PAImageStateData kDarkLed = looks::base(2, Widget_LedIndicator::kDarkImage);
const F::WidgetData kLedRows[] = {F::baseRow("LeftLED", 0, {0, 0, 6, 6}, 0, &kDarkLed),
                                  F::baseRow("RightLED", 0, {20, 0, 6, 6}, 0, &kDarkLed), F::endRow()};

}  // namespace

const char* const Widget_LedIndicator::kDarkImage = ":/Setting/Slot/slot_system_sync_off";

const Widget_LedIndicator::LedPatternInfo* Widget_LedIndicator::patternRow(uint32_t pattern)
{
    return pattern < PATTERN_NUM ? kPatterns[pattern] : nullptr;
}

unsigned int Widget_LedIndicator::stepAt(const LedPatternInfo& rhythm, double clockValue)
{
    // With 8 steps, a clock value of 0.3 gives 2.4 and so step 2. The end value 1.0 gives 8 and is
    // pulled back to 7, the last valid index.
    const double scaled = clockValue * rhythm.count;
    unsigned int step = scaled > 0.0 ? static_cast<unsigned int>(scaled) : 0u;
    if (step >= rhythm.count) {
        step = rhythm.count == 0 ? 0u : rhythm.count - 1;
    }
    return step;
}

QTimeLine* Widget_LedIndicator::generateTimeLine(QObject* parent)
{
    QTimeLine* line = new (std::nothrow) QTimeLine(kCycleMs, parent);
    if (line == nullptr) {
        return nullptr;
    }
    line->setUpdateInterval(kTickMs);
    line->setLoopCount(0);
    // QTimeLine eases in and out by default, which would make steps of equal size last unequal
    // times. Loop count 0 above means it runs without end.
    line->setCurveShape(QTimeLine::LinearCurve);
    return line;
}

Widget_LedIndicator::Widget_LedIndicator(QWidget* parent, const QVector<Tag2LedPatternInfo>& tags,
                                         const LedImageInfo& images, QTimeLine* clock)
    : UIWidgets::PAWidget(parent),
      m_tag2Pattern(tags),
      m_pTimeLine(clock),
      m_pattern(PATTERN_OFF_OFF),
      m_leftStep(-1),
      m_rightStep(-1),
      m_pLeftLed(nullptr),
      m_pRightLed(nullptr)
{
    // The names are kept here: the LEDs' paint states point at them.
    const char* names[4] = {images.leftOff, images.leftOn, images.rightOff, images.rightOn};
    for (int i = 0; i < 4; ++i) {
        m_images[i] = QByteArray(names[i] != nullptr ? names[i] : "");
    }
    // Noted before the pointer is filled in, since afterwards an own clock could not be told from
    // a shared one. The own clock has this widget as parent, and Qt deletes it with the widget.
    const bool own = m_pTimeLine == nullptr;
    if (own) {
        m_pTimeLine = generateTimeLine(this);
    }
    TavrinWidgetFactory factory;
    (void)factory.create(this, kLedRows);
    m_pLeftLed = findChild<UIWidgets::PABase*>(QStringLiteral("LeftLED"));
    m_pRightLed = findChild<UIWidgets::PABase*>(QStringLiteral("RightLED"));
    if (m_pTimeLine != nullptr) {
        connect(m_pTimeLine, &QTimeLine::valueChanged, this, &Widget_LedIndicator::animateBlinkedLED);
        if (own) {
            m_pTimeLine->start();
        }
    }
}

Widget_LedIndicator::~Widget_LedIndicator()
{
    m_tag2Pattern.clear();
}

unsigned int Widget_LedIndicator::start(uint32_t tag)
{
    (void)stop();
    for (const Tag2LedPatternInfo& entry : m_tag2Pattern) {
        if (entry.tag == tag) {
            // The first entry with the tag wins. An unknown tag returns the error code with both
            // LEDs set to off by the stop() above.
            return startPattern(entry.pattern);
        }
    }
    return 0x80000000u;
}

unsigned int Widget_LedIndicator::startPattern(uint32_t pattern)
{
    if (pattern >= PATTERN_NUM) {
        return 0x80000000u;
    }
    m_pattern = static_cast<LedPatternEnum>(pattern);
    // -1 matches no step, so the next clock signal sets the image even if the new rhythm is at the
    // same step number.
    m_leftStep = -1;
    m_rightStep = -1;
    update();
    return 0;
}

unsigned int Widget_LedIndicator::stop()
{
    m_pattern = PATTERN_OFF_OFF;
    m_leftStep = -1;
    m_rightStep = -1;
    update();
    return 0;
}

void Widget_LedIndicator::animateBlinkedLED(double)
{
    const LedPatternInfo* row = patternRow(m_pattern);
    if (row == nullptr) {
        return;
    }
    // m_images holds left off, left on, right off, right on, in the order the constructor filled
    // it.
    if (m_pLeftLed != nullptr) {
        (void)changeBlinkedLED(m_pLeftLed, row[0], m_images[0].constData(), m_images[1].constData(), m_leftStep);
    }
    if (m_pRightLed != nullptr) {
        (void)changeBlinkedLED(m_pRightLed, row[1], m_images[2].constData(), m_images[3].constData(), m_rightStep);
    }
}

unsigned int Widget_LedIndicator::changeBlinkedLED(UIWidgets::PABase* led, const LedPatternInfo& rhythm,
                                                   const char* off, const char* on, int& step)
{
    if (!led->isEnabled()) {
        (void)led->addState(JVariant(0), UIWidgets::PaintStateInfo::Image, off);
        led->update();
        return 0;
    }
    const unsigned int now = m_pTimeLine != nullptr ? stepAt(rhythm, m_pTimeLine->currentValue()) : 0u;
    // With 50 ms between updates, a 500 ms kBlink step spans about ten signals, and only the first
    // of them changes the image.
    if (static_cast<int>(now) != step) {
        (void)led->addState(JVariant(0), UIWidgets::PaintStateInfo::Image,
                            (rhythm.steps[now] & 1u) != 0 ? on : off);
        led->update();
        step = static_cast<int>(now);
    }
    return 0;
}

}  // namespace TAVRIN

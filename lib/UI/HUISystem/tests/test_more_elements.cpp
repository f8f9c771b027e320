/*
 * Checks encoder, fader, volume and touch panel elements between the application below them and
 * the observers above. Encoders and Faders play the application with fixed answers, while
 * FaceRecorder keeps the faces an observer is passed. The tests push reports up through notify and
 * commands down through calls such as setPosition, then compare what arrived on each side. A
 * second observer does not mean the same everywhere: on the encoder it takes over the reports, on
 * the volume the first observer is still told.
 */
#include "UI/HUISystem/hui_InputElements.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace HUISYSTEM;

class FaceRecorder : public IHUIElementObserver {
public:
    unsigned int elementStateChanged(IHUIElement& element) override
    {
        faces.push_back(&element);
        return 0;
    }
    std::vector<IHUIElement*> faces;
};

// Stands for the encoder application: counts signed clicks per encoder.
class Encoders : public PLIO::AppEncoder_PrivateInterface {
public:
    unsigned int lastticks(unsigned char encoder, unsigned int* status) const override
    {
        // Only encoder 2 is known here. For another number the result is 0 and the status is left
        // as the caller set it.
        if (encoder != 2) {
            return 0;
        }
        if (status != nullptr) {
            *status = 0;
        }
        // Reading takes the clicks away: a second read without new movement gives 0. A pending -3
        // travels as 0xFFFFFFFD and becomes -3 again when cast to int.
        const int ticks = pending;
        pending = 0;
        return static_cast<unsigned int>(ticks);
    }
    unsigned int lastspeed(unsigned char encoder, unsigned int* status) const override
    {
        if (encoder == 2 && status != nullptr) {
            *status = 0;
        }
        return encoder == 2 ? 9 : 0;
    }
    // Mutable because lastticks is const in the interface but has to clear the count.
    mutable int pending = 0;
};

// Stands for the fader application: records the positions it is sent.
class Faders : public PLIO::AppFader_PrivateInterface {
public:
    unsigned int resolution() const override { return 1024; }
    bool setPosition(unsigned long, unsigned int position, bool) override
    {
        // The position is recorded before the answer is given, so refused moves are in the list as
        // well.
        sent.push_back(position);
        return accept;
    }
    bool setPosition(unsigned long, unsigned int position, unsigned char) override
    {
        sent.push_back(position);
        return accept;
    }
    // Lengths up to 23 are accepted and 24 is refused, which lets a test reach both answers at the
    // boundary.
    bool setIndivParam(unsigned long, unsigned char*, unsigned char length) override { return length < 24; }
    unsigned int position(unsigned long) const override { return 0; }
    size_t calibrateSamplingCount() const override { return 5; }
    // One calibration call succeeds and the other fails, so both results can be checked through
    // the element.
    bool setCalibrateSampling(unsigned long, const unsigned short*, size_t) override { return true; }
    bool setCalibratePoints(unsigned long, const float*, size_t) override { return false; }
    std::vector<unsigned int> sent;
    bool accept = true;
};

TEST(MoreElements, EncoderTicksAreSigned)
{
    Encoders app;
    AppEncoderElement encoder(2, 17, &app);
    AppEncoderElement lonely(3, 17, nullptr);
    unsigned int status = 0;
    // Without an application there is nothing to ask: the value is 0 and the status is a failure
    // code.
    EXPECT_EQ(0u, lonely.round(&status));
    EXPECT_EQ(0x80000002u, status);
    EXPECT_EQ(17u, encoder.round(&status));
    EXPECT_EQ(0u, status);
    app.pending = -3;
    EXPECT_EQ(-3, static_cast<int>(encoder.lastticks(&status)));
    EXPECT_EQ(0u, status);
    EXPECT_EQ(0u, encoder.lastticks(nullptr));
    EXPECT_EQ(9u, encoder.lastspeed(nullptr));
    FaceRecorder first;
    FaceRecorder second;
    ASSERT_EQ(0u, encoder.registerObserver(first));
    ASSERT_EQ(0u, encoder.registerSecondObserver(second));
    encoder.notify();
    EXPECT_TRUE(first.faces.empty());  // the second observer takes it
    EXPECT_EQ(1u, second.faces.size());
}

TEST(MoreElements, FaderFollowsItsEntityNotAServiceMode)
{
    Faders app;
    AppFaderElement fader(4, &app);
    FaceRecorder entity;
    FaceRecorder calibration;
    ASSERT_EQ(0u, fader.registerObserver(entity));
    fader.notify(500, 12, 3, 0);
    EXPECT_EQ(500u, fader.position(nullptr));
    ASSERT_EQ(0u, fader.registerSecondObserver(calibration));
    fader.notify(700, 12, 3, 0);
    // While a second observer is registered, a report moves only currentPosition to 700; position
    // keeps the 500 last reported to the entity.
    EXPECT_EQ(500u, fader.position(nullptr));
    EXPECT_EQ(700u, fader.currentPosition(nullptr));
    ASSERT_EQ(0u, fader.unregisterSecondObserver(calibration));

    AppFaderElement fresh(5, &app);
    // An unforced negative target on a fresh fader returns 0 and nothing is sent.
    EXPECT_EQ(0u, fresh.setPosition(-5, 0, false));
    EXPECT_TRUE(app.sent.empty());
    // The return value tells whether a move was handed on: the forced 0 and the new target 700
    // are, the repeated 700 is not. That leaves 0 and 700 in the sent list.
    EXPECT_EQ(1u, fresh.setPosition(0, 0, true));
    EXPECT_EQ(1u, fresh.setPosition(700, 0, false));
    EXPECT_EQ(0u, fresh.setPosition(700, 0, false));
    EXPECT_EQ((std::vector<unsigned int>{0, 700}), app.sent);
    unsigned char block[24] = {};
    EXPECT_EQ(1u, fresh.setIndivParameter(block, 23));
    EXPECT_EQ(0u, fresh.setIndivParameter(block, 24));
    EXPECT_EQ(0u, fresh.setCalibrateSampling(nullptr, 0));
    // The application's refusal comes back as a failure code, unlike setIndivParameter, which
    // answers a refusal with 0.
    EXPECT_EQ(0x80000002u, fresh.setCalibratePoints(nullptr, 0));
    // Its entity leaving sends the target again.
    ASSERT_EQ(0u, fresh.registerObserver(entity));
    ASSERT_EQ(0u, fresh.unregisterObserver(entity));
    // The last target, 700, is sent once more although it has not changed.
    EXPECT_EQ(700u, app.sent.back());
    AppFaderElement orphan(6, nullptr);
    EXPECT_EQ(0x80000002u, orphan.setPosition(1, 0, true));
    EXPECT_FALSE(orphan.reset());
}

// Every move the element hands the application goes to it once, whoever
// asked for it; the application tells with each report how many of them
// it answers, to the entity or to a service mode.
TEST(MoreElements, FaderHandsEachMoveOnceAndTellsWhatAReportAnswers)
{
    Faders app;
    AppFaderElement fader(4, &app);
    FaceRecorder entity;
    ASSERT_EQ(0u, fader.registerObserver(entity));
    // The cases share one fader and run in order, so each starts from the target the earlier ones
    // left. The repeated 300 is sent 0 times only because the case before it set 300. New cases
    // belong where the remembered target suits them.
    const struct {
        const char* what;
        std::function<void()> step;
        bool accept;
        unsigned int handed;
    } cases[] = {
        {"a move", [&] { (void)fader.setPosition(300, 0, false); }, true, 1},
        {"the same target again", [&] { (void)fader.setPosition(300, 0, false); }, true, 0},
        {"the same target forced", [&] { (void)fader.setPosition(300, 0, true); }, true, 1},
        {"a refused move", [&] { (void)fader.setPosition(400, 0, false); }, false, 1},
        {"a link reset", [&] { (void)fader.reset(); }, true, 1},
        {"a refused link reset", [&] { (void)fader.reset(); }, false, 1},
        {"two moves", [&] {
             (void)fader.setPosition(500, 0, false);
             (void)fader.setPosition(600, 0, false);
         }, true, 2},
        {"its entity leaving", [&] { (void)fader.unregisterObserver(entity); }, true, 1},
    };
    for (const auto& c : cases) {
        app.accept = c.accept;
        // Only the growth of the list counts: "two moves" sends 500 and 600, so the size rises by
        // 2. A refused move still counts as 1, because it was handed over.
        const size_t before = app.sent.size();
        c.step();
        EXPECT_EQ(c.handed, app.sent.size() - before) << c.what;
    }
    app.accept = true;
    // The last case removed the entity, so it has to register again before reports can reach it.
    ASSERT_EQ(0u, fader.registerObserver(entity));
    // The last argument is the number of moves this report answers. It replaces the earlier number
    // and is not added to it: 2 is followed by 0.
    fader.notify(100, 5, 1, 2);
    EXPECT_EQ(2u, fader.movesAnswered());
    fader.notify(120, 5, 2, 0);
    EXPECT_EQ(0u, fader.movesAnswered());
    FaceRecorder calibration;
    ASSERT_EQ(0u, fader.registerSecondObserver(calibration));
    fader.notify(900, 5, 1, 1);
    EXPECT_EQ(1u, calibration.faces.size());
    EXPECT_EQ(1u, fader.movesAnswered());
    ASSERT_EQ(0u, fader.unregisterSecondObserver(calibration));
}

TEST(MoreElements, VolumeAndTouchPanel)
{
    AppVolumeElement volume;
    // A made-up non-null address that is compared but never dereferenced. It shows that a refused
    // query leaves the face alone here, whereas the switch element clears it.
    IHUIElement* face = reinterpret_cast<IHUIElement*>(0x1);
    EXPECT_EQ(0x80000002u, volume.queryInterface("IVolumeElement", face));
    EXPECT_EQ(reinterpret_cast<IHUIElement*>(0x1), face);
    FaceRecorder knob;
    FaceRecorder service;
    ASSERT_EQ(0u, volume.registerObserver(knob));
    ASSERT_EQ(0u, volume.registerSecondObserver(service));
    volume.notify(40);
    // The first observer is told although a second one is registered, and the face it gets is the
    // IUnknownElement one.
    ASSERT_EQ(1u, knob.faces.size());
    EXPECT_EQ(static_cast<IUnknownElement*>(&volume), knob.faces[0]);
    EXPECT_EQ(40, volume.value());

    AppTouchPanelElement panel(0, nullptr);
    FaceRecorder touch;
    ASSERT_EQ(0u, panel.registerObserver(touch));
    // The same report is sent twice on purpose: unlike the switch, the panel does not hold back a
    // repeat.
    panel.notify(10, 20, 3, 99, 1);
    panel.notify(10, 20, 3, 99, 1);
    EXPECT_EQ(2u, touch.faces.size());  // every report passes
    EXPECT_EQ(20, panel.getYCoordinate());
    EXPECT_EQ(static_cast<ITouchPanelElement*>(&panel), panel.getElementAs<ITouchPanelElement>("ITouchPanelElement"));
}

}  // namespace

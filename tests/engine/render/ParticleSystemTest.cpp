// Particle counts over time, limits, repeatability and motion.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

namespace {

using namespace render_test;
using eng::Vec3;

// Runs particle systems for a fixed number of engine steps and compares counts, positions and
// drawn size with values worked out by hand. makeSystem starts from no emission over time and a
// one-second lifetime, so a test switches on what it wants to measure. Settings may be changed
// while a system lives: they are fetched by reference, and later emissions pick them up. A step is
// taken as a sixtieth of a second, which turns frame numbers into seconds in the expected values.
class ParticleSystemTest : public SceneFixture {
protected:
    eng::ParticleSystem& makeSystem() {
        auto& ps = scene().create("fx").add<eng::ParticleSystem>();
        auto& s = ps.settings();
        s.rateOverTime = 0;
        s.lifetime = 1;
        return ps;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
};

TEST_F(ParticleSystemTest, BurstAndRateOverALifetime) {
    auto& ps = makeSystem();
    auto& s = ps.settings();
    s.duration = 2;
    s.loop = false;
    s.rateOverTime = 20;
    s.bursts = {{0, 10}};
    ps.play();
    struct Check {
        int frame;
        int count;
        bool playing, alive;
    };
    // At frame 30 there are 10 from the burst plus 20 x 0.5 = 10 from the rate. At frame 150, 2.5
    // s, those emitted between 1.5 and 2 s are left, again 20 x 0.5 = 10. The last of them dies at
    // 3 s, shortly before frame 186.
    const Check checks[] = {
        {30, 20, true, true},   // the burst and half a second of rate
        {90, 20, true, true},   // the burst has died; one second of rate lives
        {150, 10, false, true}, // emission ended at 2 s; the last half second remains
        {186, 0, false, false},
    };
    int at = 0;
    for (const Check& c : checks) {
        // The table holds frame numbers counted from the start, so only the difference is run.
        frames(c.frame - at);
        at = c.frame;
        // One particle either way is allowed, because a birth or death may fall on the
        // neighbouring frame.
        EXPECT_NEAR(ps.particleCount(), c.count, 1) << "frame " << c.frame;
        EXPECT_EQ(ps.isPlaying(), c.playing) << "frame " << c.frame;
        EXPECT_EQ(ps.isAlive(), c.alive) << "frame " << c.frame;
    }
}

TEST_F(ParticleSystemTest, LoopingRepeatsBurstsAndTheCapHolds) {
    auto& ps = makeSystem();
    auto& s = ps.settings();
    s.duration = 1;
    // With ten seconds to live no particle dies during the test, so the count shows emission
    // alone.
    s.lifetime = 10;
    s.bursts = {{0, 5}};
    ps.play();
    frames(150);
    EXPECT_EQ(ps.particleCount(), 15) << "bursts at 0, 1 and 2 s";

    s.maxParticles = 20;
    // Fifteen are alive, so 5 of the 100 fit under the cap of 20.
    ps.emit(100);
    EXPECT_EQ(ps.particleCount(), 20);
    // These frames run from 2.5 to 3.5 s and so pass the burst due at 3 s.
    frames(60);
    EXPECT_EQ(ps.particleCount(), 20) << "the next burst finds no room";

    ps.stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isAlive());
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    auto run = [&](uint64_t seed) {
        // The seed is set before anything is emitted, so that the random draws of the run start
        // from the same point.
        eng::Random::seed(seed);
        auto& ps = makeSystem();
        auto& s = ps.settings();
        s.startSpeed = {50, 300};
        s.shapeRadius = 40;
        s.startColorA = {1, 0, 0, 1};
        s.startColorB = {0, 0, 1, 1};
        ps.emit(20);
        frames(10);
        std::vector<float> out;
        for (const auto& p : ps.particles()) out.insert(out.end(), {p.position.x, p.position.y, p.color.r});
        // The system is removed before the next run, so the runs do not share a scene with each
        // other's particles.
        eng::destroy(ps.gameObject());
        engine.step();
        return out;
    };
    auto a = run(42), b = run(42), c = run(43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, MotionIsInWorldSpace) {
    auto& ps = makeSystem();
    auto& s = ps.settings();
    s.lifetime = 5;
    s.startSpeed = 100;
    s.directionDegrees = 90;  // straight up
    ps.emit(1);
    // The rotation is read at the moment of emission: the first particle keeps going up, while the
    // second starts at 90 + 90 = 180 degrees.
    ps.transform().setLocalEulerAngles({0, 0, 90});  // turns later emissions to point left
    ps.emit(1);
    ps.transform().setLocalPosition({500, 0, 0});    // particles already out do not follow
    frames(30);
    ASSERT_EQ(ps.particleCount(), 2);
    const auto& up = ps.particles()[0];
    const auto& left = ps.particles()[1];
    EXPECT_NEAR(up.position.x, 0, 0.5f);
    // 30 frames are half a second, and 100 units a second x 0.5 = 50.
    EXPECT_NEAR(up.position.y, 50, 0.5f);
    EXPECT_NEAR(left.position.x, -50, 0.5f);

    s.startSpeed = 0;
    s.gravity = {0, -100};
    ps.clear();
    ps.emit(1);
    frames(60);
    // Half of 100 x 1 squared is 50 downwards. The tolerance leaves room for motion being added up
    // frame by frame.
    EXPECT_NEAR(ps.particles()[0].position.y, -50, 1.5f) << "half g t squared after one second";
}

TEST_F(ParticleSystemTest, RateOverDistance) {
    auto& ps = makeSystem();
    // Half a particle per unit over ten moves of 10 units gives 0.5 x 100 = 50.
    ps.settings().rateOverDistance = 0.5f;
    ps.settings().lifetime = 10;
    ps.play();
    for (int i = 1; i <= 10; ++i) {
        ps.transform().setLocalPosition({10.0f * i, 0, 0});
        engine.step();
    }
    EXPECT_EQ(ps.particleCount(), 50);
    ps.settings().rateOverDistance = 0;
    // A jump of 400 units would add 200 particles at the old rate, and must add none at zero.
    ps.transform().setLocalPosition({500, 0, 0});
    engine.step();
    EXPECT_EQ(ps.particleCount(), 50);
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndReactivatingReplays) {
    auto& ps = makeSystem();
    ps.settings().rateOverTime = 30;
    ps.play();
    frames(30);
    EXPECT_GT(ps.particleCount(), 10);
    ps.gameObject().setActive(false);
    // Checked without a step in between: deactivating clears the particles at once.
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.gameObject().setActive(true);
    EXPECT_TRUE(ps.isPlaying()) << "plays on awake again";
}

TEST_F(ParticleSystemTest, DrawsEveryParticleInOneCall) {
    eng::NullRenderer out;
    out.setRecording(true);
    eng::RenderSystem render(&out);
    auto& ps = makeSystem();
    ps.settings().startSize = 20;
    // Without speed the particles stay stacked at the emitter, so the width of the whole draw is
    // the size of one particle.
    ps.settings().startSpeed = 0;
    ps.settings().sizeOverLifetime = {1, 0};
    ps.emit(25);
    engine.step();
    ASSERT_EQ(out.draws().size(), 2u);  // the background, then the particles
    // 25 particles with four corners each, gathered in a single draw.
    EXPECT_EQ(out.draws()[1].vertices.size(), 100u);
    float w = out.draws()[1].maxX() - out.draws()[1].minX();
    EXPECT_LT(w, 10.0f) << "all at the emitter, each under 20 units (10 pixels) and shrinking";
    // After one frame of sixty the size is 20 x 59 / 60, about 19.7 units or 9.8 pixels.
    EXPECT_GT(w, 9.0f);
}

}  // namespace

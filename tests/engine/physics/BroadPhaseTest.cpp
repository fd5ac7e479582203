// The broad phase must change nothing but the speed: on random layouts the grid and the
// world's pairs match testing everything against everything.
#include <map>
#include <random>
#include <set>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using eng::Rect;
using eng::Vec2;

// Compares spatial lookups with exhaustive checks, first on a bare grid of boxes, then on a whole
// physics world. In the world test, PairTracker components turn enter and exit calls into one
// shared set, which after every step must equal the pairs found by testing the shapes directly.
// The last test counts grid rebuilds while single changes are made. The generators have fixed
// seeds, so a failing layout or frame comes back on the next run with the same standard library.
TEST(BroadPhaseGrid, QueriesMatchBruteForceOnRandomBoxes) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-600, 600), small(0, 40), unit(0, 1);
    for (int layout = 0; layout < 20; ++layout) {
        std::vector<Rect> boxes;
        // Grows from 1 box to 476 in steps of 25, so both nearly empty and crowded grids are
        // covered.
        int n = 1 + layout * 25;
        for (int i = 0; i < n; ++i) {
            // One draw picks the kind: about 5% huge boxes, 5% points and 90% small boxes.
            float r = unit(rng);
            if (r < 0.05f)
                boxes.push_back({pos(rng), pos(rng), 900, 700});  // covers many cells
            else if (r < 0.1f)
                boxes.push_back({pos(rng), pos(rng), 0, 0});  // a point
            else
                boxes.push_back({pos(rng), pos(rng), small(rng), small(rng)});
        }
        // Stretches the bounds to about ten million units, which would explode the cell count if
        // it followed the extent alone. The limit checked after the queries guards against that.
        if (layout % 4 == 1) boxes.push_back({1e7f, -1e7f, 5, 5});                // far outlier
        if (layout % 4 == 2) boxes.push_back({std::nanf(""), 0, 5, 5});           // left out
        if (layout % 4 == 3) boxes.push_back({0, 0, std::numeric_limits<float>::infinity(), 5});
        eng::BroadPhaseGrid grid;
        grid.build(boxes);
        for (int q = 0; q < 200; ++q) {
            // Positions reach 720 while boxes start within 600, so some queries lie at or past the
            // rim. Sizes stay below 200, and the product of two draws favours small ones.
            Rect area{pos(rng) * 1.2f, pos(rng) * 1.2f, small(rng) * unit(rng) * 5, small(rng) * unit(rng) * 5};
            // A multiset, so that a box spanning several cells fails the test if it is reported
            // once per cell.
            std::multiset<uint32_t> got;
            grid.query(area, [&](uint32_t i) { got.insert(i); });
            std::multiset<uint32_t> want;
            for (uint32_t i = 0; i < boxes.size(); ++i)
                if (std::isfinite(boxes[i].x + boxes[i].y + boxes[i].w + boxes[i].h) && boxes[i].overlaps(area))
                    want.insert(i);
            ASSERT_EQ(got, want) << "layout " << layout << " query " << q;
        }
        // Allows four cells per box but never less than 1024 in total: 477 boxes may use 1908
        // cells. The cast comes before the product so that it can't overflow an integer.
        EXPECT_LE(static_cast<double>(grid.columns()) * grid.rows(), std::max(1024.0, 4.0 * boxes.size()));
    }
}

// Keeps the set of pairs its object is in, as told by enter and exit.
struct PairTracker : eng::Component {
    // Borrowed from the test, so the set must outlive the component, including the exits reported
    // on unloading.
    std::set<std::pair<std::string, std::string>>* pairs;
    explicit PairTracker(std::set<std::pair<std::string, std::string>>* p) : pairs(p) {}
    // Both objects of a pair carry a tracker, so one contact is stored as (a, b) and (b, a). Names
    // are the keys and must be unique in the layout.
    void onTriggerEnter(eng::Collider& other) override {
        EXPECT_TRUE(pairs->insert({name(), other.gameObject().name()}).second) << "second enter " << name();
    }
    void onTriggerExit(eng::Collider& other) override {
        EXPECT_EQ(pairs->erase({name(), other.gameObject().name()}), 1u) << "exit without enter " << name();
    }
};

TEST_F(PhysicsTest, PairsMatchBruteForceOnARandomLayout) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> pos(-500, 900), unit(0, 1), ang(0, 360);
    std::set<std::pair<std::string, std::string>> tracked;

    auto& tattoo = object("tattoo", {0, 0});  // the points' parent, moved now and then
    std::vector<eng::Collider*> statics, probes;
    auto addTracker = [&](eng::Collider& c) { c.gameObject().add<PairTracker>(&tracked); };
    // Draws from the shared generator, so changing the order of calls or draws changes the whole
    // layout. The return type is spelled out because the branches return different collider types.
    auto makeShape = [&](eng::GameObject& o, int kind) -> eng::Collider& {
        if (kind == 0) {
            auto& c = o.add<eng::CircleCollider2D>();
            c.setRadius(3 + unit(rng) * 15);
            return c;
        }
        if (kind == 1) {
            auto& b = o.add<eng::BoxCollider2D>();
            b.setSize({4 + unit(rng) * 30, 4 + unit(rng) * 30});
            o.transform().setLocalEulerAngles({0, 0, ang(rng)});
            return b;
        }
        auto& p = o.add<eng::PolygonCollider2D>();  // a small concave arrow head
        float s = 5 + unit(rng) * 20;
        // The third point is the dent: with s = 10 the tip is at (0, 0), the arms end at (10, 10)
        // and (-10, 10), and the dent is at (0, 4).
        p.setPoints({{0, 0}, {s, s}, {0, s * 0.4f}, {-s, s}});
        o.transform().setLocalEulerAngles({0, 0, ang(rng)});
        return p;
    };
    for (int i = 0; i < 400; ++i) {
        auto& o = object("s" + std::to_string(i), {pos(rng), pos(rng)}, &tattoo);
        eng::Collider& c = makeShape(o, i % 3);
        addTracker(c);
        statics.push_back(&c);
    }
    // One large area behind everything, like the paintable region.
    auto& area = object("area", {0, 0}).add<eng::PolygonCollider2D>();
    // The point (200, 100) cuts a deep notch into the top side, so a probe can be within the
    // bounds and still not touch the area.
    area.setPoints({{-400, -400}, {800, -400}, {800, 800}, {200, 100}, {-400, 800}});
    addTracker(area);
    statics.push_back(&area);
    for (int i = 0; i < 16; ++i) {
        auto& o = object("p" + std::to_string(i), {pos(rng), pos(rng)});
        // The body makes the probe dynamic. Only pairs with at least one dynamic side are
        // expected, which is why expectedPairs never compares two statics.
        o.add<eng::Rigidbody2D>();
        eng::Collider& c = makeShape(o, i % 3);
        addTracker(c);
        probes.push_back(&c);
    }

    auto expectedPairs = [&] {
        std::set<std::pair<std::string, std::string>> out;
        auto both = [&](eng::Collider& a, eng::Collider& b) {
            if (a.isActiveAndEnabled() && b.isActiveAndEnabled() && a.shape2D().overlaps(b.shape2D())) {
                out.insert({a.name(), b.name()});
                out.insert({b.name(), a.name()});
            }
        };
        for (size_t i = 0; i < probes.size(); ++i) {
            for (eng::Collider* s : statics) both(*probes[i], *s);
            // Starting at i + 1 skips a probe against itself and avoids visiting a pair twice.
            for (size_t j = i + 1; j < probes.size(); ++j) both(*probes[i], *probes[j]);
        }
        return out;
    };

    std::uniform_int_distribution<size_t> pickStatic(0, statics.size() - 1);
    size_t mostPairs = 0;
    for (int frame = 0; frame < 240; ++frame) {
        for (eng::Collider* p : probes) {
            // Probes have no parent, so the local position is also the world position.
            Vec2 at = p->transform().localPosition().xy();
            if (unit(rng) < 0.05f)
                at = {pos(rng), pos(rng)};  // a jump across the layout
            else
                at += Vec2{unit(rng) - 0.5f, unit(rng) - 0.5f} * 40;
            moveTo(*p, at);
        }
        // Both picks are random, so the collider enabled later is seldom the one disabled. Some
        // stay off for long, and touching pairs must get their exit when one side goes off.
        if (frame % 10 == 3) statics[pickStatic(rng)]->setEnabled(false);  // painted
        if (frame % 10 == 7) statics[pickStatic(rng)]->setEnabled(true);
        // Moves 400 colliders through their parent alone; the world has to notice although none of
        // them was touched directly.
        if (frame % 30 == 15) tattoo.transform().setLocalPosition({unit(rng) * 20, unit(rng) * 20, 0});
        if (frame % 40 == 20) tattoo.transform().setLocalScale(0.8f + unit(rng) * 0.4f);
        engine.step();
        // Compared only after the step, which delivers the enter and exit calls for the changes
        // above.
        ASSERT_EQ(tracked, expectedPairs()) << "frame " << frame;
        mostPairs = std::max(mostPairs, tracked.size());

        for (int q = 0; q < 5; ++q) {
            Vec2 p{pos(rng), pos(rng)};
            std::vector<eng::Collider*> want;
            for (auto* list : {&statics, &probes})
                for (eng::Collider* c : *list)
                    if (c->isActiveAndEnabled() && c->overlapPoint(p)) want.push_back(c);
            auto got = world().overlapPoint(p);
            // Sorted by address on both sides, because this check is about which colliders are
            // found and not about their order.
            std::sort(want.begin(), want.end());
            std::sort(got.begin(), got.end());
            ASSERT_EQ(got, want) << "frame " << frame;
        }
    }
    // Each contact counts twice, so 20 entries are ten touching pairs. Without this a layout with
    // no contacts would pass.
    EXPECT_GE(mostPairs, 20u) << "the layout should keep probes busy";
    EXPECT_GT(world().grid().largeCount(), 0u) << "the area should sit in the side list";
    // Unloading reports exits too; let them arrive while `tracked` still exists.
    engine.scenes().loadSceneNow("physics-other");
}

TEST_F(PhysicsTest, GridIsRebuiltOnlyWhenStaticCollidersChange) {
    auto& points = object("points", {0, 0});
    std::vector<eng::CircleCollider2D*> dots;
    for (int i = 0; i < 50; ++i) dots.push_back(&circle("dot" + std::to_string(i), {i * 20.0f, 0}, 5, false, &points));
    auto& pen = circle("pen", {0, 0}, 8, true);
    // The first step takes in the new colliders, so the base count already includes that build and
    // the table measures only later ones.
    engine.step();
    const int base = world().gridRebuilds();

    struct Step {
        const char* what;
        std::function<void()> change;
        bool rebuilds;
    };
    // The rows run in order on the same scene and their effects add up, so each one that edits a
    // dot uses a different dot. A dot that becomes dynamic leaves the static set, which counts as
    // a change, while a new dynamic object never was in it.
    const Step steps[] = {
        {"the pen moves", [&] { moveTo(pen, {100, 3}); }, false},
        {"nothing", [] {}, false},
        {"a dot moves", [&] { moveTo(*dots[3], {60, 40}); }, true},
        {"a dot grows", [&] { dots[4]->setRadius(6); }, true},
        {"a dot is painted", [&] { dots[5]->setEnabled(false); }, true},
        {"a dynamic object appears", [&] { circle("pen2", {0, 0}, 8, true); }, false},
        {"the parent moves", [&] { points.transform().setLocalPosition({1, 0, 0}); }, true},
        {"a dot becomes dynamic", [&] { dots[6]->gameObject().add<eng::Rigidbody2D>(); }, true},
        {"queries alone", [&] { world().overlapPoint({0, 0}); world().raycast({0, 0}, {1, 0}); }, false},
    };
    int expected = base;
    for (const Step& s : steps) {
        s.change();
        engine.step();
        // The count is cumulative, so one wrong row makes later rows fail too; look at the first
        // failure.
        expected += s.rebuilds ? 1 : 0;
        EXPECT_EQ(world().gridRebuilds(), expected) << s.what;
    }
}

}  // namespace
}  // namespace physics_test

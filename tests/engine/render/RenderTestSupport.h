// Small pieces shared by the render tests: an engine with an empty scene, a renderer that
// marks its draws with an id, and stand-ins for the UI's fade, clip and canvas components.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/AlphaProvider.h"
#include "engine/render/ClipProvider.h"
#include "engine/render/DrawContext.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderable.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"

namespace render_test {

// Draws a 10 x 10 square whose red channel carries its id, so a recorded draw says who made it.
struct Marker : eng::Renderable {
    int id = 0;
    explicit Marker(int i, int order = 0) : id(i) { setSortingOrder(order); }
    void draw(eng::DrawContext& ctx) override {
        ctx.drawRect(transform().localToWorld(), {10, 10}, {0.5f, 0.5f},
                     eng::Color(static_cast<float>(id) / 255.0f, 0, 0, 1));
    }
};

struct Group : eng::Component, eng::SortingGroup {
    int order = 0;
    bool isOverlay = false;
    Group(int o, bool ov) : order(o), isOverlay(ov) {}
    int sortingOrder() const override { return order; }
    bool overlay() const override { return isOverlay; }
};

struct Fader : eng::Component, eng::AlphaProvider {
    float alpha = 1;
    explicit Fader(float a) : alpha(a) {}
    float groupAlpha() const override { return alpha; }
};

// Clips to a fixed world rectangle.
struct ClipBox : eng::Component, eng::ClipProvider {
    eng::Rect rect;
    explicit ClipBox(eng::Rect r) : rect(r) {}
    bool clipCorners(eng::Vec3 out[4]) const override {
        out[0] = {rect.x, rect.y, 0};
        out[1] = {rect.x, rect.y + rect.h, 0};
        out[2] = {rect.x + rect.w, rect.y + rect.h, 0};
        out[3] = {rect.x + rect.w, rect.y, 0};
        return true;
    }
};

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        eng::Screen::reset();
        eng::SceneManager::registerScene("render_test_empty", [](eng::Scene&) {});
        engine.scenes().loadSceneNow("render_test_empty");
    }
    eng::Scene& scene() { return *engine.scenes().activeScene(); }

    eng::Engine engine;
};

// Ids of the recorded draws that came from Markers, in draw order.
inline std::vector<int> markerIds(const eng::NullRenderer& r) {
    std::vector<int> ids;
    for (const auto& d : r.draws()) {
        const auto& v = d.vertices.front();
        if (v.g == 0 && v.b == 0 && v.r > 0) ids.push_back(v.r);
    }
    return ids;
}

}  // namespace render_test

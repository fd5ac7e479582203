// A headless engine with input and pointer dispatch, a scene to build UI in, and a
// component that writes down every pointer call it receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"

namespace uitest {

using Log = std::vector<std::string>;

// Logs "<object>:<call>" for every handler call; enter/exit only when asked to.
class Recorder : public eng::Component,
                 public eng::PointerDownHandler,
                 public eng::PointerUpHandler,
                 public eng::PointerClickHandler,
                 public eng::BeginDragHandler,
                 public eng::DragHandler,
                 public eng::EndDragHandler,
                 public eng::PointerEnterHandler,
                 public eng::PointerExitHandler {
public:
    explicit Recorder(Log& log, bool hover = false) : log_(log), hover_(hover) {}
    void onPointerDown(eng::PointerEvent&) override { put("down"); }
    void onPointerUp(eng::PointerEvent&) override { put("up"); }
    void onPointerClick(eng::PointerEvent&) override { put("click"); }
    void onBeginDrag(eng::PointerEvent&) override { put("begin"); }
    void onDrag(eng::PointerEvent&) override { put("drag"); }
    void onEndDrag(eng::PointerEvent&) override { put("end"); }
    void onPointerEnter(eng::PointerEvent&) override { if (hover_) put("enter"); }
    void onPointerExit(eng::PointerEvent&) override { if (hover_) put("exit"); }

private:
    void put(const char* what) { log_.push_back(name() + ":" + what); }
    Log& log_;
    bool hover_;
};

// Public: table-driven tests hand the fixture to lambdas.
class UiTest : public ::testing::Test {
public:
    UiTest() {
        eng::SceneManager::registerScene("ui-test", [](eng::Scene&) {});
        engine.scenes().loadSceneNow("ui-test");
    }

    eng::Scene& scene() { return *engine.scenes().activeScene(); }

    eng::GameObject& makeCanvas(const std::string& name, int order = 0) {
        auto& obj = scene().create(name, eng::TransformKind::Rect);
        obj.add<eng::Canvas>().setSortingOrder(order);
        return obj;
    }
    // An Image of `size` centred at `centre` (relative to the parent's centre).
    eng::GameObject& makeBox(eng::GameObject& parent, const std::string& name, eng::Vec2 centre, eng::Vec2 size) {
        auto& obj = parent.addChild(name, eng::TransformKind::Rect);
        obj.rect().setAnchoredPosition(centre);
        obj.rect().setSizeDelta(size);
        obj.add<eng::Image>();
        return obj;
    }
    Recorder& record(eng::GameObject& obj, bool hover = false) { return obj.add<Recorder>(log, hover); }

    // Each pointer event in a frame of its own, as a finger would give them.
    void down(eng::Vec2 p, int id = 0) { send(id, eng::PointerPhase::Down, p); }
    void move(eng::Vec2 p, int id = 0) { send(id, eng::PointerPhase::Move, p); }
    void up(eng::Vec2 p, int id = 0) { send(id, eng::PointerPhase::Up, p); }
    void tap(eng::Vec2 p, int id = 0) {
        down(p, id);
        up(p, id);
    }
    void send(int id, eng::PointerPhase phase, eng::Vec2 p) {
        input.injectPointer(id, phase, p);
        engine.step();
    }
    // The entries of the log that end in ":<call>".
    Log calls(const std::string& call) const {
        Log out;
        for (auto& s : log)
            if (s.size() > call.size() && s.compare(s.size() - call.size(), call.size(), call) == 0 &&
                s[s.size() - call.size() - 1] == ':')
                out.push_back(s.substr(0, s.size() - call.size() - 1));
        return out;
    }

    eng::Engine engine;
    eng::Input input;
    eng::EventSystem events;
    Log log;
};

}  // namespace uitest

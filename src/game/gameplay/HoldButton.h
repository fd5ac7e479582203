// A button that acts on press and on release (the hold-to-sketch button), rather than on
// a click. The release comes wherever the pointer is let go.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace game {

class HoldButton : public eng::Component, public eng::PointerDownHandler, public eng::PointerUpHandler {
public:
    std::function<void()> onPress, onRelease;
    bool held() const { return held_; }

    void onPointerDown(eng::PointerEvent& e) override;
    void onPointerUp(eng::PointerEvent& e) override;
    void onDisable() override;

private:
    bool held_ = false;
};

// Lays its active children out in a row by sibling order, centred, `spacing` apart.
class RowLayout : public eng::Component {
public:
    float spacing = 150;
    void lateUpdate() override;
};

}  // namespace game

// Calls from the drawing controller into the scene parts that other subsystems build
// (tool UI and pain meter, praise effect, removal module, analytics, pen picker). Each is
// optional: an empty hook is skipped, the way a guarded call finds no shared instance.
// The scene builder's parts fill them when they add their objects.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Collider;
class GameObject;
}

namespace game {

struct GameplayHooks {
    // Tool UI: show the selected tool of a kind, offer a side reward, take it away.
    std::function<void()> enableGunForSketching, enableGunForColoring, enableSprayTool, enableSpunchTool;
    std::function<void()> assignRewardToolForSketch, assignRewardToolForColoring, assignRewardToolForSpray,
        assignRewardToolForSpunch;
    std::function<void()> removeSideToolRewardBtn;
    // The praise burst at a world point (the end marker of the finished path).
    std::function<void(eng::Vec3 worldAt)> playPraise;
    // Removal module handlers of the removal done controls and the removal triggers.
    std::function<void()> laserDoneBtnFun, safetyDoneBtnFun, ointmentDoneBtnFun;
    std::function<void(eng::Collider& entered)> removalTrigger;
    // Analytics: progression ("Start"/"Complete", name) and design events.
    std::function<void(const std::string& status, const std::string& name)> progressionEvent;
    std::function<void(const std::string& name)> designEvent;
    // The pen picker's gallery (complicated levels' back control).
    std::function<void()> openPenGallery;
    // The sketch ad overlay's animation (started after the overlay fades in).
    std::function<void()> startSketchAd;
    // The settings panel is open: tools ignore the pointer.
    std::function<bool()> settingsOpen;
    // The item lock of a colour button: told whenever the drawing controller locks or
    // unlocks the rewarded colour, so its badges follow (video badge, free tag).
    std::function<void(eng::GameObject& button, bool locked, bool videoBadge, bool freeTag)> colorLockChanged;

    bool isSettingsOpen() const { return settingsOpen && settingsOpen(); }
    template <class F, class... A>
    static void call(const F& f, A&&... a) {
        if (f) f(std::forward<A>(a)...);
    }
};

}  // namespace game

// The rewarded-video protocol's bookkeeping: one session per rewarded request.
//
// A screen that offers a reward sets its pending-reward marker in GameManager (or passes
// an owner and a callback) and asks for a video. The session remembers which markers were
// set, which scene asked, and what the networks report. A reward is paid once, 0.2 s
// after the first grant, to each remembered marker whose owner is still there, in the
// fixed marker order; duplicate grants are ignored. A grant may come late, up to 1 s after
// the close; later ones are dropped. Every way a session ends (paid, closed without a
// reward, nothing to show, the scene left) clears the markers it remembered, so no marker
// is left behind to pay a later, unrelated video.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class RewardDispatch {
public:
    static constexpr double kPayDelay = 0.2;     // grant -> pay
    static constexpr double kLateWindow = 1.0;   // close -> last grant that still pays
    static constexpr double kOpenTimeout = 3.0;  // request -> the video must have opened

    struct Marker {
        const char* name;
        bool (*isSet)();
        void (*clear)();
        bool (*ownerPresent)();
        void (*pay)();
    };
    // The markers in dispatch order.
    static const std::vector<Marker>& markers();

    // A new rewarded request. An unsettled earlier session ends first (unpaid); markers it
    // shares with the new request stay set, since they now belong to the new one.
    void begin(const std::string& placement, eng::Component* owner = nullptr, std::function<void()> onReward = {});
    void opened();
    void noVideo();
    void granted();
    void closed();
    // Drives the timers; `now` is unscaled time.
    void tick(double now);
    bool pending() const { return s_.open; }
    bool shown() const { return s_.open && s_.shown; }
    const std::string& placement() const { return s_.placement; }

    // Runs when a session ends, paid or not.
    std::function<void()> onSettled;
    // What happened, for tests and the debug log.
    int paid = 0, dropped = 0;

private:
    struct Session {
        bool open = false;
        std::string placement;
        eng::Ref<eng::GameObject> scene;  // root of the scene that asked
        std::vector<int> markers;         // indices set when the request was made
        bool hasOwner = false;
        eng::Ref<eng::Component> owner;
        std::function<void()> onReward;
        bool shown = false, closed = false, granted = false;
        double begunAt = 0, closedAt = 0, grantedAt = 0;
    };
    void pay();
    void end(bool clearMarkers, const std::vector<int>& keep = {});
    Session s_;
    double now_ = 0;
};

}  // namespace game

// Value tweens bound to a target object.
//
// A tween is a small step object: after its delay it captures its start value, then each
// frame applies the eased progress until its duration has run, for each loop. It is bound
// to a target (a GameObject or Component): when the target dies the tween dies with it,
// silently. onComplete fires exactly once, when the last loop ends or complete() is called;
// kill() without completing never fires it.
//
//   eng::tween::scale(obj.transform(), {1, 1, 1}, 0.25f).setEase(eng::Ease::OutBack)
//       .onComplete([this] { nextStep(); });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace eng {

class Transform;
class RectTransform;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween : public Tracked {
public:
    using Begin = std::function<void()>;
    using Apply = std::function<void(float eased, float raw)>;

    Tween(std::shared_ptr<Tracked*> target, float duration, Begin begin, Apply apply);

    Tween& setEase(Ease e) { ease_ = e; return *this; }
    Tween& setEase(std::string_view name);
    Tween& setDelay(float seconds) { delay_ = seconds; return *this; }
    // loops: number of plays (1 = once), -1 = forever.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart) { loops_ = loops; loopType_ = type; return *this; }
    Tween& onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
    Tween& onUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return *this; }
    Tween& onStart(std::function<void()> fn) { onStart_ = std::move(fn); return *this; }
    // Runs on unscaled time (keeps moving while the game is paused by time scale 0).
    Tween& setUnscaled(bool on = true) { unscaled_ = on; return *this; }
    // Playback rate: 1 plays at the authored pace, 0.4 at under half of it.
    Tween& setSpeed(float rate) { speed_ = rate; return *this; }
    Tween& setId(std::string id) { id_ = std::move(id); return *this; }
    // Kept (paused at its end) after completing, so it can be restarted by id.
    Tween& setAutoKill(bool on) { autoKill_ = on; return *this; }
    Tween& pause() { paused_ = true; return *this; }
    Tween& play() { paused_ = false; return *this; }

    void kill(bool complete = false);
    void complete();
    void restart();

    bool alive() const { return !killed_; }
    bool finished() const { return finished_; }
    bool isPlaying() const { return !killed_ && !paused_ && !finished_; }
    const std::string& id() const { return id_; }
    bool targetAlive() const { return target_ && *target_; }
    const std::shared_ptr<Tracked*>& target() const { return target_; }
    float duration() const { return duration_; }

    // One frame; returns false once the tween should be removed.
    bool tick(float dt, float unscaledDt);
    bool unscaled() const { return unscaled_; }

private:
    void applyAt(float loopTime, int loopIndex);
    void finish();

    std::shared_ptr<Tracked*> target_;
    float duration_;
    Begin begin_;
    Apply apply_;
    Ease ease_ = kDefaultEase;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool paused_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool completeFired_ = false;
    float elapsed_ = 0;  // time since the delay ended
    float speed_ = 1;
    float waited_ = 0;
    std::string id_;
    std::function<void()> onComplete_, onUpdate_, onStart_;
};

class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Tween& add(const Tracked& target, float duration, Tween::Begin begin, Tween::Apply apply);
    void update(float dt, float unscaledDt);

    // Returns how many tweens were affected.
    int kill(const Tracked& target, bool complete = false);
    int killById(std::string_view id, bool complete = false);
    int restartById(std::string_view id);
    int playById(std::string_view id);
    bool isTweening(const Tracked& target) const;
    size_t count() const;
    void clear();

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
    bool updating_ = false;
};

// The tween operations. Each binds the tween to the target's GameObject.
namespace tween {

Tween& moveLocal(Transform& t, Vec3 to, float duration);
Tween& move(Transform& t, Vec3 worldTo, float duration);
Tween& moveLocalX(Transform& t, float to, float duration);
Tween& moveLocalY(Transform& t, float to, float duration);
Tween& anchorMove(RectTransform& t, Vec2 to, float duration);
Tween& anchorMove3D(RectTransform& t, Vec3 to, float duration);
// `jumps` arcs of height `power` while travelling to `to`.
Tween& jumpAnchor(RectTransform& t, Vec2 to, float power, int jumps, float duration);
Tween& jumpLocal(Transform& t, Vec3 to, float power, int jumps, float duration);
Tween& jump(Transform& t, Vec3 worldTo, float power, int jumps, float duration);
Tween& scale(Transform& t, Vec3 to, float duration);
Tween& scale(Transform& t, float to, float duration);
Tween& rotateLocal(Transform& t, Vec3 eulerTo, float duration);
Tween& rotate(Transform& t, Vec3 worldEulerTo, float duration);
// Shakes the local position around where it started and returns it there.
Tween& shakePosition(Transform& t, float duration, float strength, int vibrato = 10);
Tween& punchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10);
// A float from `from` to `to`, handed to `set` each frame.
Tween& value(const Tracked& target, float from, float to, float duration, std::function<void(float)> set);
// Generic property tweens: the start value is read when the delay has passed.
Tween& to(const Tracked& target, std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween& to(const Tracked& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
Tween& to(const Tracked& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
Tween& to(const Tracked& target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
// A pure wait: a tween that changes nothing, for timed chains bound to an owner.
Tween& delay(const Tracked& owner, float seconds);

// Kill every tween of the target (optionally completing them first).
int kill(const Tracked& target, bool complete = false);
int restartById(std::string_view id);

}  // namespace tween

}  // namespace eng

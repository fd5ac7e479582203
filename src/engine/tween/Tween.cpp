/*
 * Changes values over time. The helpers in the tween namespace turn an operation into an apply
 * callback, plus a begin callback where a start value must be read, and add them to the engine's
 * TweenManager. Its update() ticks the tweens: each waits out its delay, runs begin once, then
 * applies an eased position until its loops are used up. Killing only marks a tween, and the sweep
 * after the ticks removes it, so callbacks may start or kill tweens during a pass.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace eng {

// ---- Tween ----

Tween::Tween(std::shared_ptr<Tracked*> target, float duration, Begin begin, Apply apply)
    : target_(std::move(target)), duration_(std::max(0.0f, duration)), begin_(std::move(begin)), apply_(std::move(apply)) {}

Tween& Tween::setEase(std::string_view name) {
    if (auto e = easeFromName(name)) ease_ = *e;
    else Log::warning("unknown easing \"" + std::string(name) + "\"; using the default");
    return *this;
}

void Tween::applyAt(float loopTime, int loopIndex) {
    // A tween without duration sits at its end. On odd Yoyo loops the position is mirrored before
    // easing, so the way back retraces the same curve: 0.25 s into loop 1 of a 1 s tween gives raw
    // 0.75. Two Yoyo loops therefore end at the start value.
    float raw = duration_ > 0 ? std::clamp(loopTime / duration_, 0.0f, 1.0f) : 1.0f;
    if (loopType_ == LoopType::Yoyo && (loopIndex % 2) == 1) raw = 1 - raw;
    if (apply_) apply_(evaluateEase(ease_, raw), raw);
}

void Tween::finish() {
    // The flags are set before the callback runs, so a restart() made inside it clears them and
    // the tween lives on.
    finished_ = true;
    if (autoKill_) killed_ = true;
    if (!completeFired_) {
        completeFired_ = true;
        if (onComplete_) {
            auto fn = onComplete_;  // the callback may replace or kill this tween
            fn();
        }
    }
}

bool Tween::tick(float dt, float unscaledDt) {
    if (killed_) return false;
    if (!targetAlive()) { killed_ = true; return false; }
    // A finished tween that is not auto-killed stays here idle until it is restarted.
    if (paused_ || finished_) return true;
    float d = (unscaled_ ? unscaledDt : dt) * speed_;
    if (!started_) {
        waited_ += d;
        if (waited_ < delay_) return true;
        // Time beyond the delay is not lost: with a delay of 0.5, steps of 0.4 and 0.2 leave 0.1
        // for the first movement. The delay is counted in time already scaled by speed_.
        d = waited_ - delay_;
        started_ = true;
        // Begin runs only now, after the delay, so the start value is the one the target has at
        // this moment. It is moved out first because it must run just once.
        if (begin_) { auto b = std::move(begin_); begin_ = nullptr; b(); }
        if (onStart_) onStart_();
        if (killed_ || !targetAlive()) return false;
    }
    elapsed_ += d;
    bool forever = loops_ < 0;
    int loops = std::max(1, loops_);
    // An endless tween without duration also ends here, which keeps the division below from
    // dividing by zero.
    if (duration_ <= 0 || (!forever && elapsed_ >= duration_ * loops)) {
        applyAt(duration_, forever ? 0 : loops - 1);
        if (onUpdate_) onUpdate_();
        finish();
        return !killed_;
    }
    // With a duration of 0.5, an elapsed time of 1.2 is loop 2, 0.2 s in.
    int idx = static_cast<int>(std::floor(elapsed_ / duration_));
    applyAt(elapsed_ - idx * duration_, idx);
    if (onUpdate_) onUpdate_();
    return !killed_;
}

void Tween::kill(bool complete) {
    if (killed_) return;
    // The tween ends up killed even when auto-kill is off, which complete() alone would leave
    // alive.
    if (complete) { this->complete(); }
    killed_ = true;
}

void Tween::complete() {
    if (killed_ || finished_) return;
    if (!targetAlive()) { killed_ = true; return; }
    // Any delay still left is skipped, but begin must run first, or apply would blend from a start
    // value that was never read.
    if (!started_) {
        started_ = true;
        if (begin_) { auto b = std::move(begin_); begin_ = nullptr; b(); }
    }
    int loops = std::max(1, loops_);
    // An endless tween has no last loop, so it stops at the end of its first.
    applyAt(duration_, loops_ < 0 ? 0 : loops - 1);
    finish();
}

void Tween::restart() {
    killed_ = false;
    finished_ = false;
    completeFired_ = false;
    paused_ = false;
    elapsed_ = 0;
    waited_ = 0;
    if (started_) applyAt(0, 0);  // back to the captured start value
    // Once begin has run, a tween without delay counts as started at once and keeps its first
    // start value; one with a delay waits again.
    started_ = delay_ <= 0 && !begin_;
}

// ---- TweenManager ----

Tween& TweenManager::add(const Tracked& target, float duration, Tween::Begin begin, Tween::Apply apply) {
    // Each tween has its own allocation, so the returned reference survives growth of the vector,
    // but not the sweep in update() or clear().
    tweens_.push_back(std::make_unique<Tween>(target.token(), duration, std::move(begin), std::move(apply)));
    return *tweens_.back();
}

void TweenManager::update(float dt, float unscaledDt) {
    // Tweens created during this pass start next frame.
    size_t n = tweens_.size();
    // Indexing is needed because a callback may add tweens and reallocate the vector.
    for (size_t i = 0; i < n; ++i) tweens_[i]->tick(dt, unscaledDt);
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->alive() || !t->targetAlive(); }),
                  tweens_.end());
}

int TweenManager::kill(const Tracked& target, bool complete) {
    int n = 0;
    // Completing can run callbacks that add tweens, so the size is read anew each turn. The match
    // is on the exact target: the transform helpers below register on the GameObject, so that is
    // what to pass here.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (t.alive() && t.target() == target.token()) { t.kill(complete); ++n; }
    }
    return n;
}

int TweenManager::killById(std::string_view id, bool complete) {
    int n = 0;
    for (size_t i = 0; i < tweens_.size(); ++i)
        if (tweens_[i]->alive() && tweens_[i]->id() == id) { tweens_[i]->kill(complete); ++n; }
    return n;
}

int TweenManager::restartById(std::string_view id) {
    int n = 0;
    // Killed tweens count too: one that has not yet been swept is revived, as long as its target
    // exists.
    for (auto& t : tweens_)
        if (t->id() == id && t->targetAlive()) { t->restart(); ++n; }
    return n;
}

int TweenManager::playById(std::string_view id) {
    int n = 0;
    for (auto& t : tweens_)
        if (t->id() == id && t->alive()) { t->play(); ++n; }
    return n;
}

bool TweenManager::isTweening(const Tracked& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](auto& t) { return t->isPlaying() && t->target() == target.token(); });
}

size_t TweenManager::count() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->alive(); }));
}

void TweenManager::clear() { tweens_.clear(); }

// ---- operations ----

namespace tween {

namespace {
TweenManager& mgr() { return Engine::get().tweens(); }

template <class T>
T lerpValue(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, float>) return a + (b - a) * t;
    else if constexpr (std::is_same_v<T, Color>) return Color::lerp(a, b, t);
    else return a + (b - a) * t;
}

template <class T>
Tween& property(const Tracked& target, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    // Begin and apply share this value: begin fills it when the tween starts, apply reads it on
    // every step. The end is absolute, not an offset.
    auto start = std::make_shared<T>();
    return mgr().add(
        target, duration, [get, start] { *start = get(); },
        [set, start, end](float e, float) { set(lerpValue(*start, end, e)); });
}

// Parabolic hops: `jumps` arcs of height `power` over the way from start to end.
float hop(float raw, float power, int jumps) {
    jumps = std::max(1, jumps);
    float p = raw * jumps;
    float f = p - std::floor(p);
    if (raw >= 1) f = 0;
    // 4f(1 - f) is 0 at both ends of an arc and 1 in the middle, so with two jumps raw 0.25 gives
    // f = 0.5 and the full power.
    return power * 4 * f * (1 - f);
}
}  // namespace

Tween& moveLocal(Transform& t, Vec3 to, float d) {
    // The callbacks hold a plain pointer; the tween is tied to the GameObject, and tick() stops
    // calling them once that is gone.
    Transform* tp = &t;
    return property<Vec3>(t.gameObject(), [tp] { return tp->localPosition(); }, [tp](Vec3 v) { tp->setLocalPosition(v); }, to, d);
}

Tween& move(Transform& t, Vec3 to, float d) {
    Transform* tp = &t;
    return property<Vec3>(t.gameObject(), [tp] { return tp->position(); }, [tp](Vec3 v) { tp->setPosition(v); }, to, d);
}

Tween& moveLocalX(Transform& t, float to, float d) {
    Transform* tp = &t;
    // Only x is blended; y and z are read afresh on each step, so a moveLocalY can run at the same
    // time.
    return property<float>(t.gameObject(), [tp] { return tp->localPosition().x; },
                           [tp](float v) { Vec3 p = tp->localPosition(); p.x = v; tp->setLocalPosition(p); }, to, d);
}

Tween& moveLocalY(Transform& t, float to, float d) {
    Transform* tp = &t;
    return property<float>(t.gameObject(), [tp] { return tp->localPosition().y; },
                           [tp](float v) { Vec3 p = tp->localPosition(); p.y = v; tp->setLocalPosition(p); }, to, d);
}

Tween& anchorMove(RectTransform& t, Vec2 to, float d) {
    RectTransform* tp = &t;
    return property<Vec2>(t.gameObject(), [tp] { return tp->anchoredPosition(); }, [tp](Vec2 v) { tp->setAnchoredPosition(v); }, to, d);
}

Tween& anchorMove3D(RectTransform& t, Vec3 to, float d) {
    RectTransform* tp = &t;
    return property<Vec3>(t.gameObject(), [tp] { return tp->anchoredPosition3D(); }, [tp](Vec3 v) { tp->setAnchoredPosition3D(v); }, to, d);
}

Tween& jumpAnchor(RectTransform& t, Vec2 to, float power, int jumps, float d) {
    RectTransform* tp = &t;
    auto start = std::make_shared<Vec2>();
    // The hop is linear in time, the travel follows the easing.
    return mgr().add(t.gameObject(), d, [tp, start] { *start = tp->anchoredPosition(); },
                     [tp, start, to, power, jumps](float e, float raw) {
                         Vec2 p = Vec2::lerp(*start, to, e);
                         p.y += hop(raw, power, jumps);
                         tp->setAnchoredPosition(p);
                     });
}

Tween& jumpLocal(Transform& t, Vec3 to, float power, int jumps, float d) {
    Transform* tp = &t;
    auto start = std::make_shared<Vec3>();
    return mgr().add(t.gameObject(), d, [tp, start] { *start = tp->localPosition(); },
                     [tp, start, to, power, jumps](float e, float raw) {
                         Vec3 p = Vec3::lerp(*start, to, e);
                         p.y += hop(raw, power, jumps);
                         tp->setLocalPosition(p);
                     });
}

Tween& jump(Transform& t, Vec3 to, float power, int jumps, float d) {
    Transform* tp = &t;
    auto start = std::make_shared<Vec3>();
    return mgr().add(t.gameObject(), d, [tp, start] { *start = tp->position(); },
                     [tp, start, to, power, jumps](float e, float raw) {
                         Vec3 p = Vec3::lerp(*start, to, e);
                         p.y += hop(raw, power, jumps);
                         tp->setPosition(p);
                     });
}

Tween& scale(Transform& t, Vec3 to, float d) {
    Transform* tp = &t;
    return property<Vec3>(t.gameObject(), [tp] { return tp->localScale(); }, [tp](Vec3 v) { tp->setLocalScale(v); }, to, d);
}

Tween& scale(Transform& t, float to, float d) { return scale(t, Vec3{to, to, to}, d); }

Tween& rotateLocal(Transform& t, Vec3 to, float d) {
    Transform* tp = &t;
    // The angles are blended as plain numbers, not by the shortest turn: from 350 to 10 goes back
    // through 340 degrees.
    return property<Vec3>(t.gameObject(), [tp] { return tp->localEulerAngles(); }, [tp](Vec3 v) { tp->setLocalEulerAngles(v); }, to, d);
}

Tween& rotate(Transform& t, Vec3 to, float d) {
    Transform* tp = &t;
    return property<Vec3>(t.gameObject(), [tp] { return tp->eulerAngles(); }, [tp](Vec3 v) { tp->setEulerAngles(v); }, to, d);
}

Tween& shakePosition(Transform& t, float d, float strength, int vibrato) {
    Transform* tp = &t;
    // The offsets are drawn once in begin, so a restart repeats the same shake. Every step writes
    // start plus offset, overriding other changes to the local position meanwhile.
    auto start = std::make_shared<Vec3>();
    auto offsets = std::make_shared<std::vector<Vec2>>();
    int n = std::max(1, vibrato);
    return mgr().add(t.gameObject(), d,
                     [tp, start, offsets, n] {
                         *start = tp->localPosition();
                         for (int i = 0; i < n; ++i)
                             offsets->push_back({Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f)});
                     },
                     [tp, start, offsets, strength, n](float, float raw) {
                         if (raw >= 1) { tp->setLocalPosition(*start); return; }
                         float pos = raw * n;
                         // With n = 10, raw 0.25 gives pos 2.5: halfway between offsets 2 and 3,
                         // at 0.75 of the strength. The last offset blends to zero, and the clamp
                         // keeps the index valid if rounding takes pos up to n.
                         int i = std::min(n - 1, static_cast<int>(pos));
                         Vec2 a = (*offsets)[i], b = i + 1 < n ? (*offsets)[i + 1] : Vec2{};
                         Vec2 o = Vec2::lerp(a, b, pos - i) * (strength * (1 - raw));
                         tp->setLocalPosition(*start + Vec3{o.x, o.y, 0});
                     })
        .setEase(Ease::Linear);
}

Tween& punchScale(Transform& t, Vec3 punch, float d, int vibrato) {
    Transform* tp = &t;
    auto start = std::make_shared<Vec3>();
    return mgr().add(t.gameObject(), d, [tp, start] { *start = tp->localScale(); },
                     [tp, start, punch, vibrato](float, float raw) {
                         // Vibrato counts half waves, and 1 - raw fades them out: with vibrato 4,
                         // raw 0.25 is the first peak, at 0.75 of the punch. The scale ends where
                         // it began.
                         float k = std::sin(raw * kPi * std::max(1, vibrato) / 2.0f) * (1 - raw);
                         tp->setLocalScale(*start + punch * k);
                     })
        .setEase(Ease::Linear);
}

Tween& value(const Tracked& target, float from, float to, float d, std::function<void(float)> set) {
    // No begin is needed as the start is given. The setter first runs on a tick, not at creation.
    return mgr().add(target, d, nullptr, [from, to, set](float e, float) { set(from + (to - from) * e); });
}

Tween& to(const Tracked& target, std::function<float()> get, std::function<void(float)> set, float end, float d) {
    return property<float>(target, std::move(get), std::move(set), end, d);
}
Tween& to(const Tracked& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float d) {
    return property<Vec2>(target, std::move(get), std::move(set), end, d);
}
Tween& to(const Tracked& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float d) {
    return property<Vec3>(target, std::move(get), std::move(set), end, d);
}
Tween& to(const Tracked& target, std::function<Color()> get, std::function<void(Color)> set, Color end, float d) {
    return property<Color>(target, std::move(get), std::move(set), end, d);
}

// With nothing to apply this is a plain timer, of use through its callbacks, and it dies with its
// owner.
Tween& delay(const Tracked& owner, float seconds) { return mgr().add(owner, seconds, nullptr, nullptr).setEase(Ease::Linear); }

int kill(const Tracked& target, bool complete) { return mgr().kill(target, complete); }
int restartById(std::string_view id) { return mgr().restartById(id); }

}  // namespace tween

}  // namespace eng

// The layout check of a screen: walks every widget the player can see (buttons and labels
// of overlay canvases, in the active and the persistent scene) and reports
//   - a button or label that shows partly outside the play area's safe margin (one parked
//     wholly outside the play area is hidden, not misplaced),
//   - two buttons that overlap, a label running over a button's edge, two labels running
//     into each other, and a box with words of its own drawn over part of a label,
//   - a label whose words cannot fit its box even at its smallest size.
// Widgets under a modal layer (a later-drawn picture that covers them whole and takes
// pointers, such as a panel's dim layer, or is opaque) are out of play and only checked for
// the edges.
//
// A screen is judged at rest: `stable` keeps the faults of a widget that stayed where it was
// between two looks, so buttons sliding in or pulsing are not mistaken for misplaced ones;
// `checkAtRest` takes both looks itself, a moment apart.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"

namespace layoutcheck {

// Design units kept clear along every edge of the 1080 x 1920 play area.
inline constexpr float kSafeMargin = 16;
// Overlaps thinner than this are shared borders, not one widget covering another.
inline constexpr float kOverlapSlack = 6;

struct Fault {
    std::string widget;  // path of the widget ("Canvas/panel/okBtn")
    std::string what;
    eng::Rect rect;      // where the widget was, in design units
};

inline std::string describe(const Fault& f) {
    char where[96];
    std::snprintf(where, sizeof where, " at (%.0f, %.0f) %.0f x %.0f", f.rect.x, f.rect.y, f.rect.w, f.rect.h);
    return f.widget + ": " + f.what + where;
}

namespace detail {

struct Item {
    eng::GameObject* obj = nullptr;
    eng::Rect rect;
    long order = 0;  // draw order: later items are drawn on top
    bool button = false, label = false, blocker = false, overflow = false;
    bool opaque = false;  // a picture that hides what it lies on
    bool covered = false;
};

inline std::string pathOf(const eng::GameObject& o) {
    std::string p = o.name();
    for (const eng::GameObject* q = o.parent(); q && q->parent(); q = q->parent()) p = q->name() + "/" + p;
    return p;
}

inline bool isAncestor(const eng::GameObject* a, const eng::GameObject* b) {
    for (const eng::GameObject* q = b; q; q = q->parent())
        if (q == a) return true;
    return false;
}

inline eng::Rect bounds(const eng::Vec3 c[4]) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

inline eng::Rect intersect(const eng::Rect& a, const eng::Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

inline bool inside(const eng::Rect& inner, const eng::Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

// The part of `r` left after the masks above `o` clip it.
inline eng::Rect clipByMasks(const eng::GameObject& o, eng::Rect r) {
    for (const eng::GameObject* q = &o; q; q = q->parent())
        if (auto* m = q->get<eng::Mask>(); m && m->enabled())
            if (auto* rt = q->rectTransform()) {
                eng::Vec3 c[4];
                rt->worldCorners(c);
                r = intersect(r, bounds(c));
            }
    return r;
}

inline float shownAlpha(const eng::GameObject& o, const eng::Graphic& g) {
    return eng::CanvasGroup::resolve(o).alpha * g.drawColor().a;
}

class Walker {
public:
    std::vector<Item> items;

    void walk(eng::GameObject& o, long layerBase) {
        if (!o.activeInHierarchy()) return;
        long base = layerBase;
        if (auto* c = o.get<eng::Canvas>(); c && c->enabled())
            base = (c->isOverlay() ? 1'000'000'000L : 0L) + static_cast<long>(c->sortingOrder()) * 100'000L;
        visit(o, base);
        for (auto& ch : o.children()) walk(*ch, base);
    }

private:
    long next_ = 0;

    void visit(eng::GameObject& o, long base) {
        eng::RectTransform* rt = o.rectTransform();
        eng::Canvas* canvas = eng::Canvas::of(o);
        if (!rt || !canvas || !canvas->isOverlay()) return;
        eng::Vec3 c[4];
        rt->worldCorners(c);
        const eng::Rect whole = bounds(c);
        Item it;
        it.obj = &o;
        it.order = base + (++next_);
        it.rect = clipByMasks(o, whole);
        if (it.rect.w < 2 || it.rect.h < 2) return;  // scaled to nothing, or masked away

        auto* image = o.get<eng::Image>();
        bool imageShown = image && image->enabled() && shownAlpha(o, *image) >= 0.05f;
        // A control is anything pressed on: buttons, and the hold-to-draw kind too.
        bool control = false;
        if (auto* b = o.get<eng::Button>(); b && b->enabled()) control = true;
        if (auto* h = dynamic_cast<eng::Component*>(o.get<eng::PointerDownHandler>()); h && h->enabled()) control = true;
        it.button = control && (imageShown || !image);
        eng::CanvasGroup::State group = eng::CanvasGroup::resolve(o);
        // What hides the widgets below it: a layer that takes pointers (a dim layer), or an
        // opaque picture (a card slid over another). A button's own face does not count:
        // one button on another is the fault looked for.
        if (image && image->enabled() && !o.getInParent<eng::Button>()) {
            float a = shownAlpha(o, *image);
            it.opaque = a >= 0.9f;
            it.blocker = (image->raycastTarget() && group.blocksRaycasts && a >= 0.3f) || it.opaque;
        }
        if (auto* t = o.get<eng::Text>(); t && t->enabled() && !t->text().empty() && shownAlpha(o, *t) >= 0.05f) {
            eng::Rect local = t->letterRect();
            if (local.w > 0 && local.h > 0) {
                eng::Vec3 lc[4] = {{local.x, local.y, 0}, {local.x, local.y + local.h, 0},
                                   {local.x + local.w, local.y + local.h, 0}, {local.x + local.w, local.y, 0}};
                for (auto& p : lc) p = rt->transformPoint(p);
                Item label = it;
                label.button = label.blocker = label.opaque = false;
                label.label = true;
                label.overflow = t->overflows();
                label.rect = clipByMasks(o, bounds(lc));
                if (label.rect.w >= 2 && label.rect.h >= 2) items.push_back(label);
            }
        }
        if (it.button || it.blocker) items.push_back(it);
    }
};

}  // namespace detail

namespace detail {

// Every widget and picture of the screen, with the widgets under a modal layer marked.
inline std::vector<Item> collect(eng::SceneManager& scenes) {
    Walker w;
    if (eng::Scene* s = scenes.activeScene())
        for (auto& r : s->roots()) w.walk(*r, 0);
    for (auto& r : scenes.persistent().roots()) w.walk(*r, 0);
    auto& items = w.items;
    for (auto& it : items) {
        if (!it.button && !it.label) continue;
        for (const auto& b : items)
            if (b.blocker && b.order > it.order && !isAncestor(b.obj, it.obj) && !isAncestor(it.obj, b.obj) &&
                inside(it.rect, b.rect, 1)) {
                it.covered = true;
                break;
            }
    }
    return std::move(w.items);
}

}  // namespace detail

namespace detail {

// What a press at the button's centre reaches: the button itself (or a part of it), or
// the object that takes the press instead.
inline eng::GameObject* pressReaches(const Item& it) {
    eng::UiHit hit = eng::UiRaycaster::raycast(it.rect.center());
    return hit ? hit.object : nullptr;
}

inline bool onScreen(const Item& it) {
    eng::Vec2 c = it.rect.center();
    return c.x > -540 && c.x < 540 && c.y > -960 && c.y < 960;
}

}  // namespace detail

// The buttons a player can press now (shown on screen, interactable, under no modal layer,
// and reached by a press at their centre), by path, with the design-space point to press.
inline std::map<std::string, eng::Vec2> tappableButtons(eng::SceneManager& scenes) {
    std::map<std::string, eng::Vec2> out;
    for (const auto& it : detail::collect(scenes))
        if (it.button && !it.covered && detail::onScreen(it))
            if (auto* b = it.obj->get<eng::Button>(); b && b->isInteractable())
                if (eng::GameObject* reached = detail::pressReaches(it); reached && detail::isAncestor(it.obj, reached))
                    out.emplace(detail::pathOf(*it.obj), it.rect.center());
    return out;
}

// The buttons of the screen, under no modal layer, that `widget`'s rectangle overlaps by
// more than a shared border, by path: for a badge or banner laid over a screen, which must
// leave the screen's controls clear.
inline std::vector<std::string> buttonsOverlapping(eng::SceneManager& scenes, const eng::GameObject& widget) {
    std::vector<std::string> out;
    auto* rt = const_cast<eng::GameObject&>(widget).rectTransform();
    if (!rt || !widget.activeInHierarchy()) return out;
    eng::Vec3 c[4];
    rt->worldCorners(c);
    const eng::Rect area = detail::clipByMasks(widget, detail::bounds(c));
    for (const auto& it : detail::collect(scenes)) {
        if (!it.button || it.covered || detail::isAncestor(&widget, it.obj) || detail::isAncestor(it.obj, &widget)) continue;
        eng::Rect o = detail::intersect(area, it.rect);
        if (o.w > kOverlapSlack && o.h > kOverlapSlack) out.push_back(detail::pathOf(*it.obj));
    }
    return out;
}

// The faults of the screen as it is now.
inline std::vector<Fault> check(eng::SceneManager& scenes) {
    const std::vector<detail::Item> items = detail::collect(scenes);
    std::vector<Fault> out;
    const eng::Rect play{-540, -960, 1080, 1920};
    const eng::Rect safe{play.x + kSafeMargin, play.y + kSafeMargin, play.w - 2 * kSafeMargin, play.h - 2 * kSafeMargin};
    for (const auto& it : items) {
        if (!it.button && !it.label) continue;
        const std::string kind = it.button ? "button" : "label";
        eng::Rect seen = detail::intersect(it.rect, play);
        // A sliver thinner than the margin is a widget parked just out of view.
        if (seen.w >= kSafeMargin && seen.h >= kSafeMargin && !detail::inside(it.rect, safe, 0.5f))
            out.push_back({detail::pathOf(*it.obj), kind + " leaves the play area's safe margin", it.rect});
        if (it.overflow) out.push_back({detail::pathOf(*it.obj), "label does not fit its box", it.rect});
    }
    // A box with words of its own (a wallet, a badge) drawn over part of a label cuts that
    // label's words (one over the whole of it hides it, and the label is out of play).
    std::set<const eng::GameObject*> boxes;
    for (const auto& it : items)
        if (it.label)
            for (const eng::GameObject* q = it.obj; q; q = q->parent()) boxes.insert(q);
    for (const auto& a : items) {
        if (a.covered || !a.label) continue;
        for (const auto& b : items) {
            if (!b.opaque || !boxes.count(b.obj) || b.order <= a.order || detail::isAncestor(a.obj, b.obj) ||
                detail::isAncestor(b.obj, a.obj))
                continue;
            eng::Rect o = detail::intersect(a.rect, b.rect);
            if (o.w <= kOverlapSlack || o.h <= kOverlapSlack) continue;
            // Where they overlap, so a picture flying past is not taken for one that stays.
            out.push_back({detail::pathOf(*a.obj), "label lies partly under box " + detail::pathOf(*b.obj), o});
        }
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& a = items[i];
        if (a.covered || (!a.button && !a.label)) continue;
        for (size_t j = 0; j < items.size(); ++j) {
            const auto& b = items[j];
            if (i == j || b.covered || !(b.button || (a.label && b.label))) continue;
            if (a.button == b.button && j < i) continue;  // each pair of buttons (or labels) once
            if (detail::isAncestor(a.obj, b.obj) || detail::isAncestor(b.obj, a.obj)) continue;
            // A label wholly on a button is its caption, even when it belongs to a badge
            // laid over the button rather than to the button itself.
            if (a.label && b.button && detail::inside(a.rect, b.rect, 2)) continue;
            eng::Rect o = detail::intersect(a.rect, b.rect);
            if (o.w <= kOverlapSlack || o.h <= kOverlapSlack) continue;
            out.push_back({detail::pathOf(*a.obj),
                           std::string(a.button ? "button overlaps button "
                                       : b.button ? "label lies over button "
                                                  : "label runs into label ") +
                               detail::pathOf(*b.obj),
                           a.rect});
        }
    }
    return out;
}

// The faults of `later` that `earlier` had too, for a widget that did not move between them.
inline std::vector<Fault> stable(const std::vector<Fault>& earlier, const std::vector<Fault>& later) {
    std::vector<Fault> out;
    for (const Fault& f : later)
        for (const Fault& e : earlier)
            if (e.widget == f.widget && e.what == f.what && std::abs(e.rect.center().x - f.rect.center().x) < 4 &&
                std::abs(e.rect.center().y - f.rect.center().y) < 4) {
                out.push_back(f);
                break;
            }
    return out;
}

// The faults of the screen now that are still there 0.3 s later, for the same widget in
// the same place.
inline std::vector<Fault> checkAtRest(eng::Engine& engine) {
    auto first = check(engine.scenes());
    engine.runFor(0.3f);
    return stable(first, check(engine.scenes()));
}

}  // namespace layoutcheck

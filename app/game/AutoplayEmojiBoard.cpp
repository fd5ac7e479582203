// The level board's part of the emoji visit: the puzzle screen's level board button leads,
// the first time, through the cut scene (its story, then a colour page where the paint pen
// is dragged over six grey emoji, then PLAY) and then to the level selection, where the
// current level's bubble leads back into the puzzles. All of it by simulated pointer input.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollRect.h"
#include "game/AutoplayEmoji.h"
#include "game/AutoplayLook.h"
#include "game/studio/levelSelectionScript.h"

namespace app {

using look::centre;
using look::interactable;
using look::shown;

namespace {

constexpr int kPieces = 6;
// Strokes of the pen before the page is left as it is (PLAY works either way).
constexpr int kMaxStrokes = 4;

eng::GameObject* piece(eng::GameObject& canvas, int i) { return canvas.findDeep("piece_" + std::to_string(i)); }

bool coloured(eng::GameObject& p) {
    eng::GameObject* c = p.findDeep("colour");
    return c && c->activeSelf();
}

float distance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void AutoplayEmoji::cutScene(eng::Scene& scene) {
    if (stage_ == Stage::LevelBoard) {
        stage_ = Stage::ColourPage;
        strokes_ = 0;
        pageLook_.clear();
    }
    if (stage_ != Stage::ColourPage) {  // PLAY is pressed: the screen fades into the level selection
        wait_ = 10;
        return;
    }
    eng::GameObject* page = scene.find("colourPage");
    eng::GameObject* play = scene.find("playBtn");
    eng::GameObject* canvas = page ? page->findDeep("paintCanvas") : nullptr;
    eng::GameObject* pen = page ? page->findDeep("paintPen") : nullptr;
    if (!shown(page) || !interactable(play) || !canvas || !pen || !pen->rectTransform()) {  // the story is still told
        wait_ = 10;
        return;
    }
    // The page pops in (after a moment at no size at all): look again until the pen and the
    // emoji show and stand still.
    eng::Vec3 corners[4];
    pen->rectTransform()->worldCorners(corners);
    if (distance(corners[0].xy(), corners[2].xy()) < 10) {
        wait_ = 8;
        return;
    }
    std::vector<eng::Vec2> look{corners[0].xy(), corners[2].xy()};
    int grey = 0;
    for (int i = 0; i < kPieces; ++i)
        if (eng::GameObject* p = piece(*canvas, i)) {
            look.push_back(centre(*p));
            if (!coloured(*p)) ++grey;
        }
    bool still = look.size() == pageLook_.size();
    for (size_t i = 0; still && i < look.size(); ++i) still = distance(look[i], pageLook_[i]) < 1;
    pageLook_ = look;
    if (!still) {
        wait_ = 8;
        return;
    }
    if (grey > 0 && strokes_ < kMaxStrokes) {
        colourStroke(scene);
        return;
    }
    if (!tap(play)) {
        wait_ = 10;
        return;
    }
    stage_ = Stage::PickLevel;
    if (grey == 0)
        eng::logf(eng::LogLevel::Info, "autoplay: the cut scene's page is coloured (pen strokes: ", strokes_, ")");
    else
        eng::logf(eng::LogLevel::Warning, "autoplay: ", grey, " emoji of the cut scene's page stayed grey; playing on");
}

void AutoplayEmoji::colourStroke(eng::Scene& scene) {
    eng::GameObject* page = scene.find("colourPage");
    eng::GameObject* canvas = page->findDeep("paintCanvas");
    eng::GameObject* pen = page->findDeep("paintPen");
    eng::GameObject* pin = pen->findDeep("pointerPin");
    if (!pin) return;
    // Take the pen by its body, above the middle; its tip then keeps the same distance
    // below the finger, so the finger goes where the tip should be, plus that distance.
    const eng::Vec2 body = centre(*pen), tip = centre(*pin);
    const eng::Vec2 grab = body + (body - tip) * 0.45f;
    const eng::Vec2 lift = grab - tip;
    std::vector<eng::Vec2> left;
    for (int i = 0; i < kPieces; ++i)
        if (eng::GameObject* p = piece(*canvas, i); p && !coloured(*p)) left.push_back(centre(*p));
    // The grey emoji one after the other, always the nearest next; the pen trails the finger,
    // so the finger rests on each until the tip has caught up.
    std::vector<eng::Vec2> path{grab};
    eng::Vec2 from = tip;
    while (!left.empty()) {
        auto next = std::min_element(left.begin(), left.end(),
                                     [from](eng::Vec2 a, eng::Vec2 b) { return distance(a, from) < distance(b, from); });
        from = *next;
        left.erase(next);
        path.push_back(from + lift);
        path.push_back(from + lift);
    }
    ++strokes_;
    dragAlong(std::move(path), 36 + eng::Random::range(0, 12));
}

void AutoplayEmoji::levelSelection(eng::Scene& scene) {
    if (stage_ != Stage::PickLevel && stage_ != Stage::ColourPage && stage_ != Stage::LevelBoard) {
        wait_ = 10;  // the level is picked: the screen fades into the puzzles
        return;
    }
    stage_ = Stage::PickLevel;
    eng::GameObject* view = scene.find("levelsScroller");
    auto* scroll = view ? view->get<eng::ScrollRect>() : nullptr;
    auto* sel = view && view->parent() ? view->parent()->get<game::levelSelectionScript>() : nullptr;
    // On arrival the grid runs through once to show how far it goes; it scrolls after that.
    if (!sel || !scroll || !scroll->enabled()) {
        wait_ = 10;
        return;
    }
    // The current level's bubble pulses; any open one would lead into the puzzles too.
    eng::GameObject* button = nullptr;
    const size_t index = static_cast<size_t>(std::max(0, sel->levelIndex));
    if (index < sel->levelBtns.size()) button = sel->levelBtns[index].get();
    for (size_t i = 0; !interactable(button) && i < sel->levelBtns.size(); ++i) button = sel->levelBtns[i].get();
    if (!interactable(button)) {
        eng::Log::warning("autoplay: the level selection shows no open level; back to the studio");
        stage_ = Stage::Done;
        if (eng::GameObject* draw = scene.find("draw_button")) tapAt(centre(*draw));
        return;
    }
    // The current level's bubble must be inside the scroll view to be pressed: drag the grid
    // until it is.
    eng::Vec3 c[4];
    view->rectTransform()->worldCorners(c);
    const eng::Vec2 at = centre(*button), middle{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    const float margin = 150;
    if (at.y > c[1].y - margin || at.y < c[0].y + margin) {
        const float by = std::clamp(middle.y - at.y, -500.0f, 500.0f);
        drag(middle, middle + eng::Vec2{0, by}, 30);
        wait_ = 30;
        return;
    }
    if (tap(button)) stage_ = Stage::BackToDrawingLast;
    else wait_ = 10;
}

}  // namespace app

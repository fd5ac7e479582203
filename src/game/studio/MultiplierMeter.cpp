/*
 * Turns one input, a position in bar pixels, into a needle place and a lit zone. The swing state
 * does nothing but feed placeAt a moving value, and litPoints looks up the amount for the last
 * position placed.
 */
#include "game/studio/MultiplierMeter.h"

#include "engine/core/Transform.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

int MultiplierMeter::zoneAt(float barX) const {
    // Zones are half open and the first match wins: with zones 0..100 and 100..200, x = 100 is in
    // the second.
    for (size_t i = 0; i < zones.size(); ++i)
        if (barX >= zones[i].from && barX < zones[i].to) return static_cast<int>(i);
    // The right edge of the last zone still belongs to it.
    if (!zones.empty() && barX == zones.back().to) return static_cast<int>(zones.size()) - 1;
    return -1;
}

void MultiplierMeter::setPoints(std::vector<int> amounts) {
    points_ = std::move(amounts);
    for (size_t i = 0; i < pointsText.size() && i < points_.size(); ++i)
        if (auto* t = pointsText[i].get()) t->setText(std::to_string(points_[i]));
}

int MultiplierMeter::litPoints() const {
    if (lit_ < 0 || lit_ >= static_cast<int>(points_.size())) return 0;
    return points_[static_cast<size_t>(lit_)];
}

void MultiplierMeter::placeAt(float barX) {
    needleX_ = barX;
    if (eng::GameObject* n = needle.get(); n && n->rectTransform()) {
        eng::GameObject* bar = n->parent();
        float width = bar && bar->rectTransform() ? bar->rect().size().x : barPixels;
        eng::Vec2 p = n->rect().anchoredPosition();
        // Rescales to the bar's present width, with its middle at 0: x 675 of 900 on a bar 450
        // wide gives (0.75 - 0.5) * 450 = 112.5.
        n->rect().setAnchoredPosition({(barX / barPixels - 0.5f) * width, p.y});
    }
    light(zoneAt(barX));
}

void MultiplierMeter::light(int zone) {
    // lit_ starts at -2, which zoneAt never returns, so even a first call with -1 gets through and
    // switches the texts and glows off.
    if (zone == lit_) return;
    lit_ = zone;
    for (size_t i = 0; i < pointsText.size(); ++i)
        if (auto* t = pointsText[i].get()) t->setEnabled(static_cast<int>(i) == zone);
    for (size_t i = 0; i < zoneGlow.size(); ++i)
        if (auto* g = zoneGlow[i].get()) g->setActive(static_cast<int>(i) == zone);
}

void MultiplierMeter::addSwing(eng::Animator& anim) {
    if (zones.empty()) return;
    eng::Ref<MultiplierMeter> self(this);
    // Edges and sweep are copied here, so changing them later does not reach a state already
    // added.
    float left = zones.front().from, right = zones.back().to, sweep = sweepSeconds;
    anim.addState(
        "swing", sweep * 2,
        [self, left, right, sweep](eng::Animator& a) {
            a.track(eng::tween::value(a, left, right, sweep,
                                      [self](float x) {
                                          if (auto* m = self.get()) m->placeAt(x);
                                      })
                        .setEase(eng::Ease::InOutSine)
                        .setLoops(2, eng::LoopType::Yoyo));
        },
        {}, true);
    anim.setDefaultState("swing");
}

}  // namespace game

// The multiplier meter of the level complete screen: a needle swings to and fro along a
// bar of zones, and the zone under the needle lights its amount (one text per zone; only
// the lit zone's text is enabled). The amounts are numbers kept here; the texts only show
// them. Stopping the swing (disabling the animator that drives it) freezes the lit zone.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class Text;
}  // namespace eng

namespace game {

class MultiplierMeter : public eng::Component {
public:
    // A zone's left and right edge in bar pixels, measured from the bar's left edge.
    struct Zone {
        float from = 0, to = 0;
    };

    std::vector<Zone> zones;
    std::vector<eng::Ref<eng::Text>> pointsText;       // one per zone
    std::vector<eng::Ref<eng::GameObject>> zoneGlow;   // optional highlight per zone
    eng::Ref<eng::GameObject> needle;                  // a UI child of the bar
    float barPixels = 900;   // width of the bar picture the zone edges are measured on
    float sweepSeconds = 1.1f;

    // Puts the needle at bar pixel x and lights the zone under it.
    void placeAt(float barX);
    float needleAt() const { return needleX_; }
    // The zone the needle is in, or -1 off the zones.
    int litZone() const { return lit_; }
    // Sets each zone's amount and writes it into the zone's text.
    void setPoints(std::vector<int> amounts);
    // The amount of the lit zone; 0 off the zones or for a zone without an amount.
    int litPoints() const;
    int zoneAt(float barX) const;

    // Adds the looping "swing" state to the animator: left edge of the first zone to the
    // right edge of the last and back, easing at the ends.
    void addSwing(eng::Animator& anim);

private:
    void light(int zone);
    std::vector<int> points_;
    float needleX_ = 0;
    int lit_ = -2;
};

}  // namespace game

// The reward overlay (`OverLayCalling`) of a scene: an overlay canvas above the wallet with
// the banknote and coin flight, aimed at the wallet's cash box once the scene is awake.
#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content::ui {

// Sorting order of the overlay: above the wallet (900), so cash lands on the cash box.
inline constexpr int kCashFlightOrder = 950;

// Builds the overlay; the flights start from `startPoint` (a rect of any canvas).
void buildCashFlight(eng::Scene& scene, eng::GameObject& startPoint);

}  // namespace content::ui

// The watch-a-video panel of a screen and the buttons it unlocks: a button locked this way
// shows a video badge until the player watches a video for it (or owns it already), and
// stays unlocked from then on under a preference named after the button's object.
#pragma once

namespace eng {
class Button;
class Scene;
}  // namespace eng

namespace game {
class RewardedVideoAdScript;
class VideoPanals;
}  // namespace game

namespace content {

// Builds the hidden panel on its own canvas over the screen's panels (a dim layer and a card sliding down from above) with
// its watch and no-thanks controls. Watch asks the ad facade for a rewarded video on behalf
// of the panel and, only when the video is granted, unlocks the waiting button and presses it.
game::VideoPanals& buildVideoPanel(eng::Scene& scene);

// Locks `button` behind a video: a badge over it (a video mark `badgeSize` wide on its corner)
// opens the panel; the lock
// is settled at once from the saved state, so an unlocked button never shows the badge.
game::RewardedVideoAdScript& lockBehindVideo(eng::Button& button, float badgeSize);

}  // namespace content

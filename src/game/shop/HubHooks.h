// What the gallery, the tool shop and the decor store ask of the studio hub while they are
// open: hiding and bringing back the side menu, the fade back to the studio, the customer
// and its request bubble, the tutorial overlay and the gated speech bubbles. The hub's
// builder fills the hooks it has; an empty hook is skipped, the way a guarded call finds
// no shared instance.
#pragma once

#include <functional>

namespace game {

struct HubHooks {
    // Slides the side menu in and reveals the play button (mainMenu_zavrel step 5).
    std::function<void()> showButtonsForMainMenu;
    // Slides the side menu out and hides both play buttons.
    std::function<void()> hideMainMenuButtons;
    // Fades to the studio: the request bubble and the customer come back behind the fade.
    std::function<void()> showFadeScreen;
    // Shows or hides the request bubble and the customer while a panel covers the studio.
    std::function<void(bool shown)> showStudioCast;
    // Hides the flags button, or puts it back as it was (only the decor store, whose panel
    // stands where the button is, does this).
    std::function<void(bool shown)> showFlagsButton;
    // The tool-shop tutorial overlay is up (buying or choosing a gun closes the shop).
    std::function<bool()> isTutorialShowing;
    std::function<void()> hideTutorial;
    // The reverse coin fly of the tutorial purchase (cash flying from the box to the tool).
    std::function<void()> moveBucksReverse;
    // The coin fly into the cash box after the cash-for-a-video reward.
    std::function<void()> moveBucks;
    // Speech bubbles shown instead of a gated panel.
    std::function<void()> showShopSpeechText, showStoreSpeechText;
    // Today's day number (1 on the first day). Unset: "topLevelNumber" + 1.
    std::function<int()> currentDay;

    template <class F, class... A>
    static void call(const F& f, A&&... a) {
        if (f) f(std::forward<A>(a)...);
    }
    int day() const;
    bool tutorialShowing() const { return isTutorialShowing && isTutorialShowing(); }
};

}  // namespace game

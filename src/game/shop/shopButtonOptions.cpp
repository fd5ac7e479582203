/*
 * Turns one table entry into the state of a shop button and shows that state in the detail panel.
 * configure copies the entry into the fields; getItemSpecs clears the shared panel through
 * resetAllButtons and then shows the controls that fit, with ownership read from the prefs and
 * taking precedence over the offer. As the panel is shared, what it shows belongs to the last
 * button that filled it.
 */
#include "game/shop/shopButtonOptions.h"

#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

void show(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->setActive(on);
}
void setText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (auto* text = t.get()) text->setText(s);
}
// 1.5 -> "1.5", 2 -> "2": the figures are short labels, not measurements.
std::string figure(float v) {
    // The tolerance absorbs float noise: 1.9996 prints as "2". Other values are rounded to one
    // decimal, so 1.25 prints as "1.3".
    std::ostringstream s;
    if (std::fabs(v - std::round(v)) < 0.001f) s << static_cast<int>(std::round(v));
    else s << std::round(v * 10) / 10;
    return s.str();
}

}  // namespace

void shopButtonOptions::configure(ToolKind k, const ToolEntry& entry) {
    isGun = k == ToolKind::Gun;
    isSpray = k == ToolKind::Spray;
    isSpunch = k == ToolKind::Spunch;
    toolName = entry.name;
    toolSpeed = entry.speed;
    tipPoints = entry.tipPoints;
    // One mode becomes four flags, of which exactly one is true after this call.
    isItemCompletelyUnlocked = entry.mode == UnlockMode::Free;
    isItemCompletelyLocked = entry.mode == UnlockMode::Locked;
    isItemUnlockOnRewardedVideo = entry.mode == UnlockMode::Videos;
    isItemUnlockOnCash = entry.mode == UnlockMode::Cash;
    totalVideosToUnlock = entry.videos;
    totalCashToUnlock = entry.cash;
}

bool shopButtonOptions::owned() const { return eng::Prefs::getInt(key()) == 1; }

void shopButtonOptions::resetAllButtons() {
    show(selectBtn, false);
    show(selectedBtn, false);
    show(multipleVideoRewardBtn, false);
    show(rewardBtnWithPoints, false);
    if (auto* badge = cashToUnlockBtn.get()) {
        // The animator is stopped before the colour is reset, so it does not go on driving the
        // badge.
        if (auto* anim = badge->gameObject().get<eng::Animator>()) anim->setEnabled(false);
        badge->setColor(eng::Color::white());
        badge->gameObject().setActive(false);
    }
    show(lockedBtn, false);
    if (auto* t = lockedItemText.get()) t->gameObject().setActive(false);
}

void shopButtonOptions::getItemSpecs(int index) {
    setText(toolNameText, toolName);
    // Clears what the previous tool left behind; the branches below just switch controls on.
    resetAllButtons();
    const int selected = eng::Prefs::getInt(ToolCatalog::indexKey(kind()));
    if (isGun) {
        std::ostringstream line;
        line << key() << "," << eng::Prefs::getInt(key()) << "," << selected << "," << index;
        eng::Log::debug(line.str());
    }
    setText(speedText, figure(toolSpeed));
    setText(TipsText, "+" + figure(tipPoints) + "%");
    // Tested before the offer, so a tool that was bought or earned no longer shows its price or
    // video count. The index decides between "selected" and "select".
    if (owned()) {
        if (isGun) show(lockedOBJ, false);
        show(selected == index ? selectedBtn : selectBtn, true);
        return;
    }
    if (isItemCompletelyUnlocked) {
        show(selectedBtn, true);
    } else if (isItemCompletelyLocked) {
        // Replaces the name and figures written above, so a locked tool does not give them away.
        setText(toolNameText, "??");
        setText(speedText, "??");
        setText(TipsText, "??");
        if (auto* t = lockedItemText.get()) t->gameObject().setActive(true);
        show(lockedBtn, true);
    } else if (isItemUnlockOnRewardedVideo) {
        show(multipleVideoRewardBtn, true);
        // Read again from the prefs on each showing, so progress such as 2 of 3 videos survives a
        // restart.
        totalVideosWatched = eng::Prefs::getInt(videosKey());
        setText(noOfRewardText, std::to_string(totalVideosWatched));
        setText(totalRewardText, std::to_string(totalVideosToUnlock));
    } else if (isItemUnlockOnCash) {
        if (auto* badge = cashToUnlockBtn.get()) {
            badge->setColor(eng::Color::white());
            badge->gameObject().setActive(true);
        }
        setText(totalCashText, std::to_string(totalCashToUnlock));
        show(rewardBtnWithPoints, true);
    }
}

}  // namespace game

/*
 * Shows the selected tool of each drawing stage, offers a tool not yet owned through a sliding
 * side button, and turns pointer presses into the customer's pain. A tool offer travels through
 * the GameManager statics and the video_for_ flags, which the reward callback turns into a saved
 * index that the enable methods read back from Prefs. The meter runs one way each frame: pointer
 * to needle, needle to face dial, dial to expression and effects. Two latches, painEffectStartOnce
 * and shakingEffectStart, keep an effect from firing again on every frame its band lasts. Showing,
 * fading and stopping the flash share one image, so each kills its running tween first.
 */
#include "game/studio/tattoUI.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/draggableScript.h"
#include "game/settings/SoundManager.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kFlashFadeOut = 0.25f;
constexpr int kVibrateMs = 50;
constexpr const char* kShakeId = "levelShakingEffect";
// The pointer's height as a share of the screen above which a hidden sketch button means
// the player is on the top bar, not drawing.
constexpr float kTopBand = 0.75f;

// Brings an angle into (-180, 180], so 270 becomes -90 and -180 becomes 180. The needle and slerpZ
// need the sign to know which way to turn.
float signedAngle(float deg) {
    float a = std::fmod(deg, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

// Brings an angle into [0, 360), so -90 becomes 270. The last check is for a tiny negative angle:
// adding 360 can round to exactly 360, which must read as 0.
float angle360(float deg) {
    float a = std::fmod(deg, 360.0f);
    if (a < 0) a += 360;
    return a >= 360 ? a - 360 : a;
}

// Rotation about Z from `from` towards `to` by the fraction t, along the shorter way round
// (what a spherical interpolation of two Z rotations does).
float slerpZ(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return from + signedAngle(to - from) * t;
}

// The needle lives between its two stops (-90 and +90), so it always swings through the
// middle: from one stop to the other is half a turn either way, and the way back must be
// the way it came.
float swingNeedle(float from, float to, float t) {
    // The clamp makes a very long frame land on the stop instead of swinging past it.
    t = std::clamp(t, 0.0f, 1.0f);
    from = signedAngle(from);
    return from + (to - from) * t;
}

void show(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void hideAll(std::vector<eng::Ref<eng::GameObject>>& list) {
    for (auto& r : list) show(r.get(), false);
}

}  // namespace

void tattoUI::awake() { instance = this; }

// The day is read once here. While topLevelNum is 0, update() leaves the needle alone and
// showPainEffect() does nothing.
void tattoUI::start() {
    topLevelNum = eng::Prefs::getInt(keys::topLevelNumber);
    if (topLevelNum != 0) showMoodMeterContent();
    // The dial may start between two bands, where the lookup gives -1; the face then begins with
    // expression 0.
    setExpression(std::max(0, expressionForFaceAngle(faceAngle())));
}

void tattoUI::update() {
    if (topLevelNum != 0) painMeterFrame(eng::Time::deltaTime());
}

// ---- selected tools ---------------------------------------------------------------------

int tattoUI::toolIndexFor(const char* key, size_t count) {
    int i = eng::Prefs::getInt(key);
    // A count of 0 also ends here and still returns 0, which is no valid index, so showSelected
    // tests for an empty list before it asks.
    if (i < 0 || static_cast<size_t>(i) >= count) {
        eng::Log::warning(std::string("tool index ") + std::to_string(i) + " of \"" + key + "\" has no tool (" +
                          std::to_string(count) + " in the scene); showing tool 0");
        return 0;
    }
    return i;
}

// Hides the whole list before showing one object, so at most one tool of a kind is visible however
// often the selection changes.
void tattoUI::showSelected(std::vector<eng::Ref<eng::GameObject>>& tools, const char* key, const char* kindName) {
    hideAll(tools);
    if (tools.empty()) {
        eng::Log::warning(std::string("the drawing scene has no ") + kindName + " to show");
        return;
    }
    show(tools[toolIndexFor(key, tools.size())].get(), true);
}

void tattoUI::enableGunForSketching() { showSelected(SketchGunsForPlay, keys::tatto_sketch_tool_index, "sketch gun"); }
void tattoUI::enableGunForColoring() {
    showSelected(ColoringGunsForPlay, keys::tatto_coloring_tool_index, "colouring gun");
}
void tattoUI::enableSprayTool() { showSelected(SprayForPlay, keys::tatto_spray_tool_index, "soap spray"); }
void tattoUI::enableSpunchTool() { showSelected(SpunchForPlay, keys::tatto_spunch_tool_index, "foam sponge"); }

// Only switches objects on; those of a level shown earlier stay as they are.
void tattoUI::showTools(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levelTools.size())) return;
    for (auto& r : levelTools[levelIndex].levelTools) show(r.get(), true);
}

void tattoUI::showMoodMeterContent() {
    for (auto& r : mood_meter_content) show(r.get(), true);
}

// ---- side reward --------------------------------------------------------------------------

void tattoUI::disbaleAllGuns() { hideAll(GunsForReward); }
void tattoUI::disbaleAllSpray() { hideAll(SprayForReward); }
void tattoUI::disbaleAllSpunch() { hideAll(SpunchForReward); }

// Sets exactly one flag, by which the reward callback later knows which kind of tool was won.
void tattoUI::setKindFlags(Kind kind) {
    video_for_gun_sketck = kind == Kind::Sketch;
    video_for_gun_coloring = kind == Kind::Coloring;
    video_for_spray = kind == Kind::Spray;
    video_for_spunch = kind == Kind::Spunch;
}

void tattoUI::clearKindFlags() {
    video_for_gun_sketck = video_for_gun_coloring = video_for_spray = video_for_spunch = false;
}

// Offers the first tool whose ownership key is still 0. With guns 0 and 1 owned, gun 2 is shown,
// its name and index are left in GameManager for rewardedCallBackForInGameItems, and the button
// slides in. When every tool is owned, no display is switched on and no slide starts.
void tattoUI::offerReward(Kind kind) {
    disbaleAllGuns();
    // A later stage also hides the displays of the earlier ones: spray hides guns and sprays,
    // sponge hides all three lists.
    if (kind == Kind::Spray || kind == Kind::Spunch) disbaleAllSpray();
    if (kind == Kind::Spunch) disbaleAllSpunch();
    isItemAvailable = false;
    setKindFlags(kind);

    // Guns serve both the sketch and the colouring stage.
    auto& list = kind == Kind::Spray ? SprayForReward : kind == Kind::Spunch ? SpunchForReward : GunsForReward;
    for (size_t i = 0; i < list.size(); ++i) {
        eng::GameObject* o = list[i].get();
        // An empty slot or an owned tool is skipped but still counted, because the index has to
        // name the same slot in the ForPlay list.
        if (!o || eng::Prefs::getInt(o->name()) != 0) continue;
        GameManager::itemToUnlockedName = o->name();
        int idx = static_cast<int>(i);
        if (kind == Kind::Spray) GameManager::itemToUnlockedIndex_spray = idx;
        else if (kind == Kind::Spunch) GameManager::itemToUnlockedIndex_spunch = idx;
        else GameManager::itemToUnlockedIndex_sketchColor = idx;
        o->setActive(true);
        isItemAvailable = true;
        break;
    }
    if (isItemAvailable) slideSideButton(kSideButtonIn);
}

void tattoUI::assignRewardToolForSketch() { offerReward(Kind::Sketch); }
void tattoUI::assignRewardToolForColoring() { offerReward(Kind::Coloring); }
void tattoUI::assignRewardToolForSpray() { offerReward(Kind::Spray); }
void tattoUI::assignRewardToolForSpunch() { offerReward(Kind::Spunch); }

void tattoUI::watchRewardedVideoForInGameItem() {
    // With this purchase the tool is granted at once, without a video.
    if (eng::Prefs::getInt(keys::RemoveAdsBuyForZavrel) == 1) {
        rewardedCallBackForInGameItems();
        return;
    }
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) return;
    // Set before the video is requested because the callback clears it; in the other order, a
    // reward that came at once would leave it set.
    GameManager::rewardForInGameItem = true;
    if (GameplayScript* g = gameplayScriptOBJ.get()) {
        if (video_for_gun_sketck) g->sendDesign("in_game_reward_sketch_pen");
        if (video_for_gun_coloring) g->sendDesign("in_game_reward_coloring_pen");
        if (video_for_spray) g->sendDesign("in_game_reward_spray");
        if (video_for_spunch) g->sendDesign("in_game_reward_spunch");
    }
    ads->ShowRewardedVideo("in_game_item");
}

// Marks the offered tool as owned, selects it and shows it. A repeated call for the same offer
// finds the name empty and the flags clear, so it only sends the button away again.
void tattoUI::rewardedCallBackForInGameItems() {
    GameManager::rewardForInGameItem = false;
    eng::PrefsTransaction reward;  // the won tool and its selection are saved together
    if (!GameManager::itemToUnlockedName.empty()) eng::Prefs::setInt(GameManager::itemToUnlockedName, 1);
    // The index was counted in GunsForReward but picks from SketchGunsForPlay and
    // ColoringGunsForPlay, so the three lists must keep the same order. The spray and sponge lists
    // depend on the same rule.
    if (video_for_gun_sketck || video_for_gun_coloring) {
        // A gun won in either stage becomes the selected gun of both.
        eng::Prefs::setInt(keys::tatto_sketch_tool_index, GameManager::itemToUnlockedIndex_sketchColor);
        eng::Prefs::setInt(keys::tatto_coloring_tool_index, GameManager::itemToUnlockedIndex_sketchColor);
        enableGunForSketching();
        enableGunForColoring();
    } else if (video_for_spray) {
        eng::Prefs::setInt(keys::tatto_spray_tool_index, GameManager::itemToUnlockedIndex_spray);
        enableSprayTool();
    } else if (video_for_spunch) {
        eng::Prefs::setInt(keys::tatto_spunch_tool_index, GameManager::itemToUnlockedIndex_spunch);
        enableSpunchTool();
    }
    GameManager::itemToUnlockedName.clear();
    clearKindFlags();
    slideSideButton(kSideButtonOut);
}

// Withdraws the offer but leaves itemToUnlockedName alone, so a reward arriving afterwards marks
// that tool as owned without selecting it.
void tattoUI::removeSideToolRewardBtn() {
    clearKindFlags();
    slideSideButton(kSideButtonOut);
}

void tattoUI::slideSideButton(float x) {
    eng::GameObject* b = sideToolRewardButton.get();
    if (!b || !b->rectTransform()) return;
    eng::RectTransform& rt = b->rect();
    // Ends a slide still under way; an unfinished slide out would otherwise switch off a button
    // that has just been called back in.
    eng::tween::kill(*b);
    // Put away it is switched off, so nothing of it peeks in at the screen's edge.
    bool in = x < kSideButtonOut;
    if (in) b->setActive(true);
    eng::Ref<eng::GameObject> ref(b);
    eng::tween::anchorMove(rt, {x, rt.anchoredPosition().y}, kSlideSeconds).onComplete([ref, in] {
        if (auto* o = ref.get(); o && !in) o->setActive(false);
    });
}

// ---- pain meter ---------------------------------------------------------------------------

float tattoUI::needleAngle() const {
    // Without a needle the meter reads calm, so the dial and the face settle there too.
    eng::GameObject* n = meterNeedle.get();
    return n ? signedAngle(n->transform().localEulerAngles().z) : kNeedleCalm;
}

void tattoUI::setNeedleAngle(float degrees) {
    if (eng::GameObject* n = meterNeedle.get()) n->transform().setLocalEulerAngles({0, 0, degrees});
}

eng::GameObject* tattoUI::faceDialObject() const {
    if (eng::GameObject* d = faceDial.get()) return d;
    if (eng::Image* f = faceExpression.get()) return &f->gameObject();
    return nullptr;
}

float tattoUI::faceAngle() const {
    eng::GameObject* d = faceDialObject();
    // 90 is the calm needle mirrored (360 - 270), so a missing dial gives expression 0.
    return d ? angle360(d->transform().localEulerAngles().z) : 90.0f;
}

void tattoUI::setFaceAngle(float degrees) {
    if (eng::GameObject* d = faceDialObject()) d->transform().setLocalEulerAngles({0, 0, angle360(degrees)});
}

bool tattoUI::isDrawing() const {
    GameplayScript* g = gameplayScriptOBJ.get();
    draggableScript* d = draggableScriptOBJ.get();
    return (g && g->isSketchBtnPressed) || (d && d->isDragging);
}

void tattoUI::resetSwing() {
    elapsedFrames = 0;
    interpolationRatio = 0;
}

int tattoUI::expressionForFaceAngle(float f) {
    // Tested in this order; where bands overlap the later one decides.
    int e = -1;
    // For example, 67 fits the first two bands and gives 1, and 22 gives 2. From 335 up to 360
    // nothing matches, so a dial passing below 0 keeps expression 2 until it drops under 335.
    if (f > 65 && f <= 90) e = 0;
    if (f > 20 && f < 68) e = 1;
    if (f < 25) e = 2;
    if (f > 290 && f < 335) e = 3;
    if (f > 280 && f < 290) e = 4;
    return e;
}

// The order matters: resets come first, then the needle moves, then the dial follows, and the
// bands are tested against the dial's new angle.
void tattoUI::painMeterFrame(float dt) {
    eng::Input& in = eng::Input::get();
    GameplayScript* g = gameplayScriptOBJ.get();
    // Maps a pointer y of -960..960 to 0..1; a y of 480 gives 0.75, the first height that counts
    // as the top bar.
    screenHeight = (in.pointerPosition(0).y + 960.0f) / 1920.0f;
    bool sketchShown = g && g->sketchButtonShown();
    if (!sketchShown && !(screenHeight > 0 && screenHeight < kTopBand)) {
        // This repeats on every such frame, so the ratio below stays 0 and a pressed pointer holds
        // the needle where it is.
        resetSwing();
        fadeOutPainEffect();
    }

    if (in.isPointerDown(0)) {
        // The needle swings up in waves: the ratio climbs 0, 1/45, ..., 1 and starts over.
        interpolationRatio = interpolationFramesCount > 0
                                 ? static_cast<float>(elapsedFrames) / static_cast<float>(interpolationFramesCount)
                                 : 1.0f;
        // The ratio applies to the distance still left, so the steps build up: from -90, 1/45 of
        // 180 leads to -86, then 2/45 of 176 to about -78.
        if (isDrawing()) setNeedleAngle(swingNeedle(needleAngle(), kNeedlePain, interpolationRatio));
        // The extra 1 lets the count reach interpolationFramesCount itself, so the ratio gets to
        // 1. It also keeps the divisor above zero when the count is 0 or less.
        elapsedFrames = (elapsedFrames + 1) % (std::max(0, interpolationFramesCount) + 1);
    }
    if (in.pointerUpThisFrame(0)) {
        resetSwing();
        setPainMarks(false);
        fadeOutPainEffect();
    }
    if (!isDrawing()) {
        // releasePain is the share of the remaining way covered per second: at 2 and a frame of
        // 1/60 s, the needle moves 1/30 of what is left.
        float release = g ? g->releasePain : 2.0f;
        setNeedleAngle(swingNeedle(needleAngle(), kNeedleCalm, dt * release));
    }
    // The dial aims at the mirrored needle: -90 gives 90, 30 gives 330, 90 gives 270. It therefore
    // sinks from 90 through 0 and on down from 360 as the pain grows.
    setFaceAngle(slerpZ(faceAngle(), 360.0f - angle360(needleAngle()), dt * 10));

    float f = faceAngle();
    if (f > 65 && f <= 90) {
        // Back to calm: the pain episode is over.
        shakingEffectStart = false;
        painEffectStartOnce = false;
        // Called on every frame the dial rests in this band, so it also cuts short a fade that is
        // still running.
        stopPainEffect();
    }
    if (f > 290 && f < 335) {
        setPainMarks(false);
        // Releasing the latch here lets the full pain effect start again each time the dial sinks
        // from this band into the next.
        painEffectStartOnce = false;
        shakingEffect();
    }
    if (f > 280 && f < 290 && !painEffectStartOnce) {
        painEffectStartOnce = true;
        showPainEffect();
    }
    int e = expressionForFaceAngle(f);
    // Between bands the lookup gives -1, and storing that would break the 0..4 range of
    // expression().
    if (e >= 0) setExpression(e);
}

void tattoUI::setExpression(int index) {
    expression_ = index;
    eng::Image* face = faceExpression.get();
    if (face && index >= 0 && index < static_cast<int>(faceExpressions.size())) face->setSprite(faceExpressions[index]);
}

void tattoUI::setPainMarks(bool shown) {
    show(sketchPen_painCross.get(), shown);
    show(drawing_painCross.get(), shown);
}

// ---- effects ------------------------------------------------------------------------------

void tattoUI::playNextOuch() {
    eng::AudioSource* sounds[] = {ouchSound_1.get(), ouchSound_2.get(), ouchSound_3.get()};
    // The index is a public field, so it is brought into range before it picks from the array.
    ouchSoundIndex = std::clamp(ouchSoundIndex, 0, 2);
    if (GameplayScript::soundOn()) {
        eng::AudioSource* s = sounds[ouchSoundIndex];
        if (s && s->gameObject().activeInHierarchy()) s->play();
    }
    // The turn advances even when the sound is off or its source is inactive, so the order stays
    // 0, 1, 2, 0.
    ouchSoundIndex = (ouchSoundIndex + 1) % 3;
}

void tattoUI::shakingEffect() {
    // The latch is released only when the dial is back in the calm band, so one episode gives one
    // such shake however long the needle hovers.
    if (shakingEffectStart) return;
    shakingEffectStart = true;
    playNextOuch();
    if (Vibration::allowed()) Vibration::Vibrate(kVibrateMs);
    eng::tween::restartById(kShakeId);
}

// Starts the full pain effect and is also called at the end of every flash cycle, so the
// vibration, ouch, shake and crosses repeat with it.
void tattoUI::showPainEffect() {
    if (topLevelNum == 0) return;
    eng::Image* flash = painEffect.get();
    if (flash) {
        eng::tween::kill(flash->gameObject());
        // The killed tween may have been the fade-out, whose callback would have cleared this
        // flag. Left set, it would block every later fade-out.
        flashFadingOut_ = false;
        // Only a hidden flash starts from 0; one still visible goes on from its present alpha,
        // without a jump.
        if (!flash->gameObject().activeSelf()) flash->setAlpha(0);
        flash->gameObject().setActive(true);
    }
    if (Vibration::allowed()) Vibration::Vibrate(kVibrateMs);
    playNextOuch();
    eng::tween::restartById(kShakeId);
    setPainMarks(true);
    painFlashLoop();
}

void tattoUI::painFlashLoop() {
    eng::Image* flash = painEffect.get();
    if (!flash) return;
    // Pulses 0.5, 0, then a long full flash with a second ouch, then starts over. The
    // chain lives on the flash, so stopping its tweens ends the loop.
    eng::Ref<tattoUI> self(this);
    // One cycle lasts 0.5 + 0.5 + 1 + 1 = 3 seconds. The callbacks run long after this call
    // returns, so they hold Refs and test them before use.
    eng::Ref<eng::Image> img(flash);
    eng::tween::fade(*flash, 0.5f, 0.5f).onComplete([self, img] {
        if (!img) return;
        eng::tween::fade(*img, 0.0f, 0.5f).onComplete([self, img] {
            if (!img) return;
            eng::tween::fade(*img, 1.0f, 1.0f).onComplete([self, img] {
                if (!img) return;
                if (auto* t = self.get()) t->playNextOuch();
                eng::tween::fade(*img, 0.0f, 1.0f).onComplete([self, img] {
                    if (auto* i = img.get()) i->gameObject().setActive(false);
                    if (auto* t = self.get()) t->showPainEffect();
                });
            });
        });
    });
}

void tattoUI::fadeOutPainEffect() {
    eng::Image* flash = painEffect.get();
    // The meter may ask for this on every frame. Without the flag each call would restart the
    // fade, and it would not finish while the pointer stayed there.
    if (!flash || !flash->gameObject().activeSelf() || flashFadingOut_) return;
    eng::tween::kill(flash->gameObject());
    flashFadingOut_ = true;
    eng::Ref<tattoUI> self(this);
    eng::Ref<eng::Image> img(flash);
    eng::tween::fade(*flash, 0.0f, kFlashFadeOut).onComplete([self, img] {
        if (auto* i = img.get()) i->gameObject().setActive(false);
        if (auto* t = self.get()) t->flashFadingOut_ = false;
    });
}

// Ends the flash at once, where fadeOutPainEffect() lets it die away.
void tattoUI::stopPainEffect() {
    eng::Image* flash = painEffect.get();
    if (!flash) return;
    eng::tween::kill(flash->gameObject());
    flashFadingOut_ = false;
    flash->gameObject().setActive(false);
}

}  // namespace game

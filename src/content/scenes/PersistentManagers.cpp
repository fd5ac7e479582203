/*
 * Gives a scene the managers, wallet and sound it needs, building only what is missing. Scene
 * builders call ensurePersistentManagers first; it tests each manager's static instance pointer
 * and creates an object only where that is null, so repeated calls add no second copy. The wallet
 * and the sound objects are wired here by handing their parts to the game scripts' fields. Music
 * then runs by itself, with a component that watches the active scene's name and swaps the loop.
 */
#include "content/scenes/PersistentManagers.h"

#include "content/ads/AdServices.h"
#include "content/ads/StoreServicePanels.h"

#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/BackButton.h"
#include "game/core/SceneNames.h"
#include "game/core/dontDestroyScript.h"
#include "game/services/RemoteSettingLoader.h"
#include "game/settings/SoundManager.h"

namespace content {

namespace {

// Picks the music for the scene: the studio loop in the hub and menus, the lighter loop
// while drawing.
class SceneMusic : public eng::Component {
public:
    eng::Ref<eng::AudioSource> music;
    void start() override { choose(); }
    void update() override {
        eng::Scene* scene = eng::Engine::get().scenes().activeScene();
        // Compares names every frame but acts only on a change; while no scene is active the
        // current loop is left alone.
        if (scene && scene->name() != lastScene_) choose();
    }

private:
    void choose() {
        // Stored before the early return, so a missing or disabled source is tried once per scene
        // change, not every frame.
        lastScene_ = eng::Engine::get().scenes().activeSceneName();
        eng::AudioSource* s = music.get();
        if (!s || !s->enabled()) return;
        const char* want = lastScene_ == game::scenes::Gameplay ? "music_gameplay" : "music_hub";
        // Moving between two scenes that share a loop, such as hub to menu, lets it play on
        // instead of restarting it.
        if (s->clip && s->clip->name() == want && s->isPlaying()) return;
        s->clip = eng::SoundBank::get(want);
        s->loop = true;
        s->play();
    }
    std::string lastScene_;
};

void buildWallet(eng::Scene& scene) {
    eng::GameObject& root = ui::canvas(scene, "dontDestroyScript", 900);
    auto& wallet = root.add<game::dontDestroyScript>();
    // The hub's kWalletRoom (24 + 100 + 12) repeats this margin and height, so a change here must
    // be made there too, or the request bubble is fitted to the wrong room.
    eng::GameObject& box = ui::rect(root, "cashBox", {-24, -24}, {320, 100}, ui::kTopRight);
    box.add<eng::Image>("ui/cash_box").setType(eng::Image::Type::Sliced);
    ui::image(box, "cashIcon", "ui/cash", {50, 0}, {100, 72}, ui::kLeft);
    auto& amount = ui::text(box, "myWallet", "0", 46, {-30, 2}, {190, 80}, palette::white, true,
                            eng::Text::Align::MiddleRight, ui::kRight);
    amount.setOutline(eng::Color{0, 0, 0, 0.3f}, 3);
    box.setActive(false);  // each scene shows it where it wants it
    auto& fade = ui::block(root, "fadeScreenEffect", eng::Color{0.05f, 0.03f, 0.1f, 1});
    fade.setRaycastTarget(false);
    fade.gameObject().setActive(false);
    wallet.cashBox = box;
    wallet.myWallet = amount;
    wallet.fadeScreenEffect = fade;
}

void buildSound(eng::Scene& scene) {
    eng::GameObject& obj = scene.create("SoundManager");
    auto& sm = obj.add<game::SoundManager>();
    eng::GameObject& musicObj = obj.addChild("music");
    auto& music = musicObj.add<eng::AudioSource>();
    music.loop = true;
    music.volume = sm.BgVolume;
    musicObj.add<game::BGSoundScript>();
    auto& clicks = obj.addChild("clicks").add<eng::AudioSource>();
    auto& celebrations = obj.addChild("celebrations").add<eng::AudioSource>();
    sm.inGameLoopAudioSource = music;
    sm.ButtonClikcAudioSource = clicks;
    sm.PlayWithClipCelebrationAudioSource = celebrations;
    // The same source as inGameLoopAudioSource, and the one SceneMusic drives: stopping it or
    // changing its volume through one affects all.
    sm.bgSounds = {music};
    sm.buttonClickSound = eng::SoundBank::get("click");
    sm.coinsSound = eng::SoundBank::get("coin");
    // A completed link of the emoji puzzle sounds one of these.
    sm.emojisSound = {eng::SoundBank::get("pop"), eng::SoundBank::get("sparkle")};
    obj.add<SceneMusic>().music = music;
}

}  // namespace

void ensurePersistentManagers(eng::Scene& scene) {
    if (!game::GameManager::Instance) scene.create("GameManager").add<game::GameManager>();
    if (!game::dontDestroyScript::instance) buildWallet(scene);
    if (!game::SoundManager::Instance) buildSound(scene);
    if (!game::RemoteSettingLoader::Instance) scene.create("RemoteSettingLoader").add<game::RemoteSettingLoader>();
    if (!game::BackButton::instance) scene.create("BackButton").add<game::BackButton>();
    // These two have no instance test here and run on every call, so coping with repeats is left
    // to them.
    ensureAdServices(scene);
    ensureStoreServices(scene);
}

}  // namespace content

// The small scenes around the game's flow:
//   "CutScene"   the intro story of the emoji puzzles: three story cards, then a colour page
//                (a paint pen to drag over emoji shadows) with a play button that leads to
//                the level selection;
//   "LogoSplash" the emoji puzzles' logo splash: the word-mark flies together, the loading
//                group spins, and the splash's animation ends in the puzzle scene;
//   "DrawSplash" a bare splash that goes straight into drawing after two seconds.
#include <string>

#include "content/scenes/CutSceneColourPage.h"
#include "content/scenes/LogoWordmark.h"
#include "content/scenes/PersistentManagers.h"
#include "content/scenes/SceneBuilders.h"
#include "content/ui/ButtonFeel.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Scene.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/UiTweens.h"
#include "game/core/SplashScene.h"
#include "game/studio/cutSceneScript.h"

namespace content {

namespace {

using eng::GameObject;
using eng::Vec2;

constexpr float kCardPop = 0.45f;    // each story card's pop-in
constexpr float kCardStep = 0.7f;    // between the cards
constexpr float kStoryLength = 3.2f; // when the colour page and the buttons are shown
constexpr float kPageSwap = 0.3f;    // the cards fold away, the page pops in
constexpr float kLogoSplashLength = 4.0f;

// One story card: a picture and a line under it, folded away until the story shows it.
GameObject& storyCard(GameObject& parent, const std::string& name, const std::string& title, const std::string& picture,
                      const std::string& line, Vec2 at) {
    GameObject& card = ui::rect(parent, name, at, {860, 330});
    card.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    card.get<eng::Image>()->setRaycastTarget(false);
    // The title sits on the panel's coloured header, the line in its cream body.
    ui::text(card, "title", title, 44, {110, 100}, {540, 70}, palette::white, true, eng::Text::Align::MiddleLeft)
        .setOutline(eng::Color{0, 0, 0, 0.3f}, 3);
    ui::image(card, "picture", picture, {-280, -10}, {220, 220});
    ui::text(card, "line", line, 46, {110, -50}, {540, 150}, palette::ink, true, eng::Text::Align::MiddleLeft);
    card.transform().setLocalScale(0.0f);
    return card;
}

}  // namespace

void buildCutScene(eng::Scene& scene) {
    ensurePersistentManagers(scene);
    GameObject& root = ui::canvas(scene, "CutSceneCanvas", 0);
    ui::image(root, "background", "ui/splash_bg", {0, 0}, {1080, 1920}).setPreserveAspect(false);

    // The entry shows the cut scene half a second after the scene starts.
    GameObject& cutObj = ui::fill(root, "cutScene");
    cutObj.add<eng::ScaleToFit>();  // whole inside the safe area while a banner holds an edge
    cutObj.setActive(false);
    root.add<game::initialScript>().cutSceneOBJ = cutObj;

    auto& cut = cutObj.add<game::cutSceneScript>();
    eng::Ref<game::cutSceneScript> c(cut);
    GameObject& story = ui::rect(cutObj, "story", {0, 140}, {900, 1200});
    GameObject* cards[3] = {
        &storyCard(story, "card_0", "Big news", "logo/studio_logo", "The studio has a new back room...", {0, 400}),
        &storyCard(story, "card_1", "Look inside", "logo/Smiley", "...full of emoji puzzles!", {0, 20}),
        &storyCard(story, "card_2", "Your job", "ui/star_on", "Link each pair and earn stars.", {0, -360}),
    };

    // After the story the cards make way for the colour page.
    GameObject& page = buildCutSceneColourPage(cutObj);
    page.setActive(false);

    GameObject& help = ui::rect(cutObj, "helpBtn", {0, -520}, {760, 110});
    ui::text(help, "label", "Tap PLAY to pick a level", 52, {0, 0}, {760, 100}, palette::white).setOutline(palette::ink, 4);
    help.setActive(false);
    ui::pulseWhileShown(help, 1.06f);
    cut.helpBtn = help;

    auto& play = ui::button(cutObj, "playBtn", "ui/btn_green", {0, -700}, {480, 160},
                            [c] { if (auto* k = c.get()) k->startTheGameNow(); }, "PLAY");
    play.gameObject().setActive(false);
    cut.playBtn = play.gameObject();
    // The play button's breathing, restarted by id once it has popped in.
    eng::tween::scale(play.transform(), 1.06f, 0.6f)
        .setEase(eng::Ease::InOutSine)
        .setLoops(-1, eng::LoopType::Yoyo)
        .setId("YOYOhELP")
        .pause();

    // The ignore control passes on the story too, so it is never a button that does nothing.
    auto& ignore = ui::button(cutObj, "ignoreBtn", "ui/btn_purple", {-30, -60}, {220, 100}, [c] {
        if (auto* k = c.get()) {
            k->ignoreAdBtn();
            k->startTheGameNow();
        }
    }, "Skip", ui::kTopRight);
    cut.ignoreBtn = ignore.gameObject();

    auto& black = ui::block(cutObj, "blackLayer", eng::Color{0.05f, 0.02f, 0.1f, 1});
    black.setAlpha(0);
    black.gameObject().setActive(false);
    cut.blackLayer = black;

    // The story: the cards pop in one by one, then the buttons are shown.
    auto& anim = cutObj.add<eng::Animator>();
    eng::Ref<GameObject> refs[3] = {eng::Ref<GameObject>(*cards[0]), eng::Ref<GameObject>(*cards[1]),
                                    eng::Ref<GameObject>(*cards[2])};
    anim.addState("story", kStoryLength, [refs](eng::Animator& a) {
        for (int i = 0; i < 3; ++i)
            if (GameObject* card = refs[i].get())
                a.track(eng::tween::scale(card->transform(), 1.0f, kCardPop)
                            .setDelay(0.2f + i * kCardStep)
                            .setEase(eng::Ease::OutBack));
    });
    eng::Ref<GameObject> helpRef(help), storyRef(story), pageRef(page);
    anim.addEvent("story", kStoryLength, [c, helpRef, storyRef, pageRef] {
        if (GameObject* st = storyRef.get())
            eng::tween::scale(st->transform(), 0.0f, kPageSwap).setEase(eng::Ease::InBack).onComplete([storyRef] {
                if (GameObject* o = storyRef.get()) o->setActive(false);
            });
        if (GameObject* p = pageRef.get()) {
            p->setActive(true);
            p->transform().setLocalScale(0.0f);
            eng::tween::scale(p->transform(), 1.0f, kPageSwap + 0.15f).setDelay(kPageSwap).setEase(eng::Ease::OutBack);
        }
        if (auto* h = helpRef.get()) h->setActive(true);
        if (auto* k = c.get()) k->showBtns();
    });
    anim.setDefaultState("story");
    auto& turn = cutObj.add<eng::AudioSource>();
    turn.clip = eng::SoundBank::get("whoosh");
    turn.playOnAwake = true;
}

void buildLogoSplashScene(eng::Scene& scene) {
    ensurePersistentManagers(scene);
    GameObject& root = ui::canvas(scene, "LogoSplashCanvas", 0);
    ui::image(root, "background", "ui/loading_bg", {0, 0}, {1080, 1920}).setPreserveAspect(false);
    auto& splash = root.add<game::SplashScene>();
    splash.logo = buildLogoWordmark(root, {0, 290});
    LoadingGroup lg = buildLoadingGroup(root, {0, -560});
    splash.logo.loadingCanvasGroup = *lg.group->get<eng::CanvasGroup>();

    // Shown when the glasses land: the spinner's glow and the two partner lines.
    auto& glow = ui::image(root, "loading_img", "gameplay/sparkle", {0, -470}, {220, 220});
    glow.gameObject().setActive(false);
    splash.loading_img = glow.gameObject();
    auto& line1 = ui::text(root, "pluginsObject", "Emoji Puzzles", 64, {0, -250}, {900, 100}, palette::white);
    line1.setOutline(palette::ink, 4);
    line1.gameObject().setActive(false);
    splash.pluginsObject = line1.gameObject();
    auto& line2 = ui::text(root, "pluginsObject_1", "from the Tattoo Studio", 40, {0, -340}, {900, 70}, palette::cream, false);
    line2.gameObject().setActive(false);
    splash.pluginsObject_1 = line2.gameObject();

    auto& sound = root.add<eng::AudioSource>();
    sound.clip = eng::SoundBank::get("sparkle");
    splash.logoSound = sound;

    // The loading animation, enabled by the logo animation once the group has faded in.
    eng::Animator& loading = addLoadingAnimation(lg, 2.0f);
    splash.loading_anim = loading;

    // The splash's own animation starts the logo and the app-open attempts, and its end
    // loads the puzzles.
    auto& anim = root.add<eng::Animator>();
    eng::Ref<game::SplashScene> s(splash);
    anim.addState("splash", kLogoSplashLength);
    anim.addEvent("splash", 0.1f, [s] {
        if (auto* k = s.get()) {
            k->animateTheLogo();
            k->startRoutine(k->MoveOverSeconds());
        }
    });
    anim.addEvent("splash", kLogoSplashLength, [s] { if (auto* k = s.get()) k->loadTheScene(); });
    anim.setDefaultState("splash");
}

void buildDrawSplashScene(eng::Scene& scene) {
    ensurePersistentManagers(scene);
    GameObject& root = ui::canvas(scene, "DrawSplashCanvas", 0);
    ui::image(root, "background", "ui/splash_bg", {0, 0}, {1080, 1920}).setPreserveAspect(false);
    auto& logo = ui::image(root, "logo", "logo/studio_logo", {0, 200}, {560, 560});
    ui::pulseWhileShown(logo.gameObject(), 1.05f);
    ui::text(root, "label", "Get your tattoo machine ready!", 52, {0, -260}, {960, 90}, palette::white)
        .setOutline(palette::ink, 4);
    root.add<game::splashScene>();
}

}  // namespace content

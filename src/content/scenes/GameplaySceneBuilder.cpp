// The drawing scene, in the order a player meets it: the skin, the level canvas with the
// tattoo machine, the game interface (day label, top buttons, hold-to-sketch button, colour
// panel, Next buttons, hints), the painting pen, spray and sponge, sounds and particles,
// then the wiring of GameplayScript and the parts other subsystems add.
#include "content/scenes/GameplaySceneBuilder.h"

#include <string>

#include "content/levels/LevelTemplates.h"
#include "content/scenes/GameplaySceneParts.h"
#include "content/ui/ButtonFeel.h"
#include "content/shops/PenPicker.h"
#include "game/ads/FirebaseInitialize.h"
#include "content/scenes/PersistentManagers.h"
#include "content/scenes/SettingsPanelBuilder.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/SceneNames.h"
#include "game/core/dontDestroyLevelScript.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/HoldButton.h"
#include "game/gameplay/PaintLayer.h"
#include "game/gameplay/draggableScript.h"
#include "game/gameplay/drawingPenScript.h"
#include "game/settings/SettingsUI.h"

namespace content {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// Both button loops in buildGameplayScene run to this count. kActualColorButton has to stay below
// it, because that value indexes colorBtns once the first loop has filled the list.
constexpr int kColorButtons = 5;

// Adds a child object holding one audio source and hands the source back without starting it. The
// name is the object's, the clip is the key looked up in the SoundBank.
eng::AudioSource& sound(GameObject& parent, const std::string& name, const std::string& clip, bool loop,
                        float volume = 1) {
    GameObject& o = parent.addChild(name);
    auto& s = o.add<eng::AudioSource>();
    s.clip = eng::SoundBank::get(clip);
    s.loop = loop;
    s.volume = volume;
    return s;
}

// Throws the whole count at time 0 (rateOverTime is 0) and waits to be played, as playOnAwake is
// off. Gravity turns the sprites back in view: at 1100 straight up against 1400 the top comes
// after about 0.79 s, some 432 higher, and the shortest lifetime is 1.2 s, so they are seen
// falling again.
eng::ParticleSystem& burst(GameObject& parent, const std::string& name, Vec2 at, const std::string& sprite,
                           int count) {
    GameObject& o = ui::rect(parent, name, at, {10, 10});
    auto& ps = o.add<eng::ParticleSystem>();
    auto& s = ps.settings();
    s.sprite = sprite;
    s.playOnAwake = false;
    s.loop = false;
    s.duration = 0.5f;
    s.rateOverTime = 0;
    s.bursts = {{0.0f, count}};
    s.directionDegrees = {40, 140};
    s.startSpeed = {500, 1100};
    s.startSize = {24, 44};
    s.startRotation = {0, 360};
    s.rotationSpeed = {-360, 360};
    s.gravity = {0, -1400};
    s.lifetime = {1.2f, 1.8f};
    s.alphaOverLifetime = {1, 0};
    return ps;
}

// A template for the paint blobs: the disc stamps into the step's paint canvas, the child
// is the rough splatter that may stay on the skin.
const eng::Template* blobTemplate(bool reveal) {
    // The path is the key of the template, one for each kind of blob. Registration is skipped when
    // the key exists, so building the scene again reuses the first registration and both kinds can
    // live side by side.
    std::string path = reveal ? "circlePainting/Circle_Prefab_masking" : "circlePainting/Circle_Prefab";
    if (!eng::Resources::exists(path))
        eng::Resources::registerTemplate(path, [reveal](GameObject& root) {
            // The flag is captured by value because the builder runs after this function's
            // arguments are gone.
            root.add<game::PaintBlob>().reveal = reveal;
            GameObject& rough = root.addChild("rough");
            const char* art[] = {"gameplay/splatter_1", "gameplay/splatter_2", "gameplay/splatter_3"};
            // The picture is drawn each time the builder runs, so it belongs to the blob being
            // built and not to the template.
            auto& sr = rough.add<eng::SpriteRenderer>(art[eng::Random::range(0, 3)]);
            // At the splatter's local scale (25 to 39) it is a little wider than a blob.
            float r = 12;
            // The blob's size comes from a PaintLayer on its direct parent. With no parent, or a
            // parent without that component, the radius stays 12.
            if (auto* layer = root.parent() ? root.parent()->get<game::PaintLayer>() : nullptr) r = layer->blobRadius;
            // Dividing by 32, the middle of the 25 to 39 scales, cancels the scale again. With r =
            // 12 the local size is 0.6, which shows as 19.2 at scale 32, 15 at 25 and 23.4 at 39.
            sr.setSize({r * 1.6f / 32.0f, r * 1.6f / 32.0f});
            sr.setColor({1, 1, 1, 0.85f});
            sr.setEnabled(true);
        });
    return eng::Resources::load(path);
}

// The body sits on the tool's root, and callers add the trigger circle to the same object, so the
// two move together. The picture goes on a child and can move on its own.
GameObject& toolObject(GameObject& parent, const std::string& name, Vec2 at) {
    GameObject& o = ui::rect(parent, name, at, {10, 10});
    o.add<eng::Rigidbody2D>();
    return o;
}

// Hangs a picture on a tool so that the pivot, given as a fraction of the size, lies on the tool's
// origin. For a 160 by 420 pen, {0.5, 0.01} is the middle of the width, 4.2 above the lower edge.
// The picture takes no touches, so it can't cover what lies under it.
eng::Image& toolArt(GameObject& tool, const std::string& sprite, Vec2 size, Vec2 pivot) {
    GameObject& art = ui::rect(tool, "art", {0, 0}, size);
    art.rect().setPivot(pivot);
    // Set after the pivot, so that it is the pivot point which ends on the parent's origin.
    art.rect().setAnchoredPosition({0, 0});
    auto& img = art.add<eng::Image>(sprite);
    img.setRaycastTarget(false);
    return img;
}

}  // namespace

// The order matters: objects are made first, then wired into the controller, and only then handed
// in a context to the other builders, which read fields already set on it.
void buildGameplayScene(eng::Scene& scene) {
    eng::BuildScope scope;
    ensurePersistentManagers(scene);

    GameObject& camObj = scene.create("Main Camera");
    camObj.setTag("MainCamera");
    camObj.transform().setLocalPosition({0, 0, -10});
    camObj.add<eng::Camera>().setBackgroundColor({0.93f, 0.80f, 0.70f, 1});

    GameObject& controller = scene.create("GameplayScript");
    auto& g = controller.add<game::GameplayScript>();
    // Progression and design events go to the analytics wrapper.
    g.hooks.progressionEvent = [](const std::string& status, const std::string& name) {
        game::FirebaseInitialize::progressionEvent(status, name);
    };
    g.hooks.designEvent = [](const std::string& name) { game::FirebaseInitialize::designEvent(name); };

    // ---- the skin ----
    GameObject& backdrop = ui::canvas(scene, "SkinCanvas", -10);
    // Both skins are built active at the full 1080 by 1920 design size, and this builder makes no
    // choice between them.
    g.simpleSkinBackground = &ui::image(backdrop, "skin_light", "gameplay/skin_light", {0, 0}, {1080, 1920}).gameObject();
    g.darkSkinBackground = &ui::image(backdrop, "skin_dark", "gameplay/skin_dark", {0, 0}, {1080, 1920}).gameObject();
    for (auto* o : {g.simpleSkinBackground.get(), g.darkSkinBackground.get()})
        o->get<eng::Image>()->setRaycastTarget(false);

    // ---- the drawing's own canvas: the placed tattoo alone, so that the finished drawing can
    // travel to the studio and sit on the customer. A carrier left from an earlier drawing
    // (never served) goes: every drawing starts on a fresh canvas.
    game::dontDestroyLevelScript::destroyInstance();
    // Sorting order 0 puts the drawing above the skin at -10 and below the tools at 1, the
    // interface at 10 and the screens at 20. Keeping it on a canvas of its own means nothing else
    // travels with it.
    GameObject& drawingCanvas = ui::canvas(scene, "dontDestroyCanvasLevel", 0);
    GameObject& canvasObject = ui::rect(drawingCanvas, "canvasObject", {0, 80}, {1080, 1080});
    // Has to come after destroyInstance, or that call could remove this new carrier.
    // buildLevelCompleteScreen later looks for the carrier through its static instance and falls
    // back to canvasObject when there is none.
    auto& carrier = drawingCanvas.add<game::dontDestroyLevelScript>();
    carrier.canvasOBJ = drawingCanvas.get<eng::Canvas>();
    carrier.levelObject = &canvasObject;

    // ---- the level canvas: the machine and tools, above the drawing ----
    GameObject& levelCanvas = ui::canvas(scene, "LevelCanvas", 1);
    // The authored shake of the whole drawing when a stage is done.
    eng::tween::shakePosition(canvasObject.transform(), 0.4f, 14, 18).setId("levelShakingEffect").setAutoKill(false).pause();
    // The same position and size as canvasObject, so a local point means the same place in both
    // and the pen meets the drawing. Change the two together. The shake above moves canvasObject
    // alone, not this layer.
    GameObject& penLayer = ui::rect(levelCanvas, "penLayer", {0, 80}, {1080, 1080});
    GameObject& pen = ui::rect(penLayer, "DrawingPen", {641.37f, 92.05f}, {10, 10});
    pen.setActive(false);
    // The follower has been given no spline at this point, so it starts switched off.
    pen.add<eng::SplineFollower>().setEnabled(false);
    auto& penBox = pen.add<eng::BoxCollider>();
    // Only 16 wide and high but 400 deep, reaching 200 to either side in z, so the pen still
    // overlaps colliders lying at another depth. As a trigger it reports the overlap without
    // pushing anything.
    penBox.setSize({16, 16, 400});
    penBox.setTrigger(true);
    penBox.setDynamic(true);
    auto& penScript = pen.add<game::drawingPenScript>();
    // The art hangs on an inner object so that it can shift or tilt without carrying the collider
    // on the outer one along.
    GameObject& innerPen = ui::rect(pen, "inner_DrawingPen", {0, 0}, {10, 10});
    toolArt(innerPen, "tools/sketch_gun_1", {260, 420}, {0.4f, 0.01f});
    // A sibling of the pen, not a child, so it doesn't follow the pen by itself; drawingPenScript
    // gets a reference to it in the wiring below.
    GameObject& sketchFx = ui::rect(penLayer, "sketchingParticles", {0, 0}, {10, 10});
    sketchFx.setActive(false);
    {
        auto& ps = sketchFx.add<eng::ParticleSystem>();
        auto& s = ps.settings();
        s.sprite = "gameplay/sparkle";
        s.rateOverTime = 18;
        s.startSpeed = {30, 90};
        s.startSize = {10, 22};
        s.lifetime = {0.3f, 0.6f};
        s.alphaOverLifetime = {1, 0};
        s.sizeOverLifetime = {1, 0.3f};
    }
    GameObject& toolsRoot = ui::rect(levelCanvas, "tools", {0, 0}, {1080, 1920});

    // The painting pen: it waits off screen on the left until a colour is picked.
    GameObject& painter = toolObject(toolsRoot, "paintingPen", {-1062.04f, 167.13f});
    painter.setActive(false);
    auto& paint = painter.add<game::draggableScript>();
    GameObject& painterArt = ui::rect(painter, "artHolder", {0, 0}, {10, 10});
    toolArt(painterArt, "tools/paint_pen_1", {160, 420}, {0.5f, 0.01f});
    // Laid over the pen picture with the same size and pivot, so the two line up exactly and the
    // tip can be tinted alone through markerColor. Keep both calls in step.
    auto& tip = toolArt(painterArt, "tools/paint_pen_tip", {160, 420}, {0.5f, 0.01f});
    tip.gameObject().setName("markerTip");
    GameObject& pin = ui::rect(painter, "pointerPin", {0, 0}, {4, 4});
    // The probes lie 4 above and 1 below the origin, 5 apart. With rayCastLength at 6, a ray cast
    // from one towards the other ends 1 past it.
    GameObject& probeTop = ui::rect(painter, "raycastPoint_top", {0, 4}, {2, 2});
    GameObject& probeBottom = ui::rect(painter, "raycastPoint_bottom", {0, -1}, {2, 2});
    auto& paintTrigger = painter.add<eng::CircleCollider2D>();
    paintTrigger.setRadius(20);
    // The trigger starts disabled and is handed over as toolTrigger, so the pen touches nothing
    // until it is switched on.
    paintTrigger.setEnabled(false);
    auto nib = [&](const std::string& name) -> eng::ParticleSystem& {
        // The particles hang under the tools root, not under the pen, so they have to be placed at
        // the nib from outside. They start inactive and so emit nothing yet.
        GameObject& o = ui::rect(toolsRoot, name, {0, 0}, {10, 10});
        o.setActive(false);
        auto& ps = o.add<eng::ParticleSystem>();
        auto& s = ps.settings();
        s.sprite = "gameplay/glitter";
        s.rateOverTime = 25;
        s.startSpeed = {20, 70};
        s.startSize = {8, 16};
        s.lifetime = {0.3f, 0.6f};
        s.alphaOverLifetime = {1, 0};
        return ps;
    };
    auto& nibActual = nib("nibParticles_actual");
    auto& nibSimple = nib("nibParticles_simple");
    paint.GameplayScriptOBJ = &g;
    paint.pointerPin = &pin;
    paint.raycastPoint_top = &probeTop;
    paint.raycastPoint_bottom = &probeBottom;
    paint.rayCastLength = 6;
    paint.toolTrigger = &paintTrigger;
    paint.nibParticles_actual = &nibActual;
    paint.nibParticles_simple = &nibSimple;
    paint.RC_nibParticles_actual = &nibActual.gameObject();
    paint.RC_nibParticles_simple = &nibSimple.gameObject();
    // Only the art holder is given as the bone. The pin, the probes and the trigger sit on the
    // pen's root and stay put when the bone moves.
    paint.draggingBone = &painterArt;
    paint.circlePainting_prefab = blobTemplate(false);
    paint.circlePainting_prefab_masking = blobTemplate(true);
    // The same point the pen was created at, 522 beyond the left edge at x -540. Change both
    // together, or the pen will rest somewhere other than where it first stood.
    paint.restPosition = {-1062.04f, 167.13f, 0};

    // Spray and sponge wait off screen on the right.
    auto cleaningTool = [&](const std::string& name, const std::string& sprite, Vec2 size, Vec2 pivot, float radius,
                            Vec3 rest) -> game::draggableScript& {
        // Created at the height of its rest position but at x 953, past the right edge at 540, so
        // the way in is a level slide.
        GameObject& o = toolObject(toolsRoot, name, {953, rest.y});
        o.setActive(false);
        auto& d = o.add<game::draggableScript>();
        GameObject& art = ui::rect(o, "artHolder", {0, 0}, {10, 10});
        toolArt(art, sprite, size, pivot);
        auto& trig = o.add<eng::CircleCollider2D>();
        trig.setRadius(radius);
        trig.setEnabled(false);
        d.toolTrigger = &trig;
        d.draggingBone = &art;
        d.GameplayScriptOBJ = &g;
        // Unlike the painting pen's, this rest position is on screen: the spray is built at x 953
        // and rests at 136, the sponge at 240.
        d.restPosition = rest;
        return d;
    };
    auto& spray = cleaningTool("soapSpray", "tools/spray_1", {260, 420}, {0.06f, 0.83f}, 70, {136, -209.1f, 0});
    // The three tools share one script class, and this flag and isSpunch tell them apart. The
    // painting pen has neither set here.
    spray.isSoapSpray = true;
    auto& sponge = cleaningTool("foam_spunch", "tools/sponge_1", {300, 220}, {0.5f, 0.5f}, 100, {240, -467.81f, 0});
    sponge.isSpunch = true;

    // ---- the game interface ----
    GameObject& gameUi = ui::canvas(scene, "GameUI", 10);
    auto& uiGroup = gameUi.add<eng::CanvasGroup>();
    GameObject& topBar = ui::rect(gameUi, "topBar", {0, 0}, {1080, 1920});
    // Replaces the fixed 1080 by 1920 with the parent's real size, so the children anchored to the
    // top corners follow the true screen edge.
    topBar.rect().stretchToParent();
    auto& dayBg = ui::image(topBar, "dayLabel", "ui/day_label_bg", {0, -70}, {360, 110}, ui::kTop);
    dayBg.setRaycastTarget(false);
    g.levelText = &ui::text(dayBg.gameObject(), "levelText", "DAY 1", 56, {0, 0}, {340, 100}, palette::white);
    // The listener holds a Ref and checks it on every press, so a press after the controller is
    // gone does nothing. The other buttons of the interface follow the same pattern.
    auto& settingsB = ui::iconButton(topBar, "settingsBtn", "ui/btn_round_purple", "ui/icon_settings", {-110, 110}, 120,
                                     [ctl = eng::Ref<game::GameplayScript>(&g)] {
                                         if (auto* c = ctl.get()) c->openSettingsPanel();
                                     },
                                     ui::kTopLeft);
    // With the pivot in its upper left corner the 120 button spans x -110 to 10 and y 110 to -10
    // from the screen corner, so it is built almost wholly off screen. The restart button mirrors
    // this on the right.
    settingsB.gameObject().rect().setPivot({0, 1});
    auto& restartB = ui::iconButton(topBar, "restartBtn", "ui/btn_round_pink", "ui/icon_restart", {110, 110}, 120,
                                    [ctl = eng::Ref<game::GameplayScript>(&g)] {
                                        if (auto* c = ctl.get()) c->reloadTheScene();
                                    },
                                    ui::kTopRight);
    restartB.gameObject().rect().setPivot({1, 1});
    auto& undoB = ui::iconButton(topBar, "undoBtn", "ui/btn_round_green", "ui/icon_undo", {-30, -180}, 110,
                                 [ctl = eng::Ref<game::GameplayScript>(&g)] {
                                     if (auto* c = ctl.get()) c->clearCurrentData();
                                 },
                                 ui::kTopRight);
    undoB.gameObject().rect().setPivot({1, 1});
    auto& skipB = ui::iconButton(topBar, "skipBtn", "ui/btn_round_purple", "ui/icon_skip", {30, -180}, 110,
                                 [ctl = eng::Ref<game::GameplayScript>(&g)] {
                                     if (auto* c = ctl.get()) c->rewardUserOnLevelSkip();
                                 },
                                 ui::kTopLeft);
    skipB.gameObject().rect().setPivot({0, 1});
    // The way to the emoji games while drawing.
    auto& mixB = ui::iconButton(topBar, "mixEmojiBtn", "ui/btn_round_pink", "logo/Smiley", {30, -310}, 110,
                                [ctl = eng::Ref<game::GameplayScript>(&g)] {
                                    if (auto* c = ctl.get()) c->LoadEmojiMix();
                                },
                                ui::kTopLeft);
    // The skip button above takes 180 to 290 below the top edge and this one starts at 310, which
    // leaves a gap of 20. Resizing one means moving the other.
    mixB.gameObject().rect().setPivot({0, 1});

    // The hold-to-sketch button and its first-day hint.
    auto& sketchImg = ui::image(gameUi, "drawSketchBtn", "gameplay/btn_sketch", {0, 190}, {260, 260}, ui::kBottom);
    sketchImg.gameObject().setActive(false);
    // A HoldButton is used because sketching needs both ends of the touch: press and release each
    // go to the controller.
    auto& hold = sketchImg.gameObject().add<game::HoldButton>();
    hold.onPress = [ctl = eng::Ref<game::GameplayScript>(&g)] {
        if (auto* c = ctl.get()) c->drawSketchBtn_Press();
    };
    hold.onRelease = [ctl = eng::Ref<game::GameplayScript>(&g)] {
        if (auto* c = ctl.get()) c->drawSketchBtn_Release();
    };
    // The hint stands clear above the button it points to.
    GameObject& tapHint = ui::rect(gameUi, "tapToStart_tuto", {0, 470}, {900, 120}, ui::kBottom);
    // Hidden twice over, by alpha 0 and by an inactive object, so showing it takes both. It lets
    // touches through, so it can't block the button. Its lower edge is at 410 and the button's top
    // at 320.
    auto& tapGroup = tapHint.add<eng::CanvasGroup>();
    tapGroup.setAlpha(0);
    tapGroup.setBlocksRaycasts(false);
    tapHint.setActive(false);
    ui::text(tapHint, "label", "Hold the button to draw", 52, {0, 0}, {900, 110}, palette::white).setOutline(palette::ink, 4);

    // The colour panel: five buttons in a row, the rewarded one moving place each step.
    GameObject& panel = ui::rect(gameUi, "colorsPanel", {0, -280}, {1000, 220}, ui::kBottom);
    panel.add<eng::Image>("gameplay/color_panel_bg").setType(eng::Image::Type::Sliced);
    panel.setActive(false);
    GameObject& row = ui::rect(panel, "buttons", {0, 0}, {1000, 220});
    // Places are 170 apart and the buttons 130 wide, which leaves 40 between them; five take 4 *
    // 170 + 130 = 810 of the 1000 wide row.
    row.add<game::RowLayout>().spacing = 170;
    std::vector<eng::Ref<eng::Image>> colorButtons;
    for (int i = 0; i < kColorButtons; ++i) {
        GameObject& b = ui::rect(row, std::to_string(i), {0, 0}, {130, 130});
        auto& img = b.add<eng::Image>("gameplay/color_button");
        auto& swatch = ui::image(b, "swatch", "gameplay/color_swatch", {0, 0}, {86, 86});
        // The swatch and the outline ignore touches, so a tap on them still lands on the button
        // image underneath.
        swatch.setRaycastTarget(false);
        auto& outline = ui::image(b, "selected", "gameplay/color_button_selected", {0, 0}, {150, 150});
        outline.setRaycastTarget(false);
        outline.gameObject().setActive(false);
        auto& btn = b.add<eng::Button>();
        btn.setPressScale(0.92f);
        // The index is captured by value, so each button reports its own number to colorBtnFun and
        // not the loop's last one.
        btn.addListener([ctl = eng::Ref<game::GameplayScript>(&g), i] {
            if (auto* c = ctl.get()) c->colorBtnFun(i);
        });
        // The three lists grow together and entry i means the same button in each, so push to all
        // of them or none.
        g.colorBtns.push_back(&img);
        g.colorSelectionOutline.push_back(&outline.gameObject());
        colorButtons.push_back(&img);
    }
    g.rewardedColorBtn = &g.colorBtns[game::GameplayScript::kActualColorButton]->gameObject();
    auto& pick = ui::text(gameUi, "selectTheColor", "Pick a colour", 50, {0, 400}, {900, 100}, palette::white);
    pick.setOutline(palette::ink, 4);
    // Hidden by switching off the text component while its object stays active, unlike the hints
    // around it. Activating the object would not show it.
    pick.setEnabled(false);
    GameObject& colorHint = ui::rect(gameUi, "firstTimeColorTuto", {0, 480}, {600, 120}, ui::kBottom);
    colorHint.add<eng::CanvasGroup>().setAlpha(0);
    colorHint.setActive(false);
    ui::image(colorHint, "hand", "ui/icon_hand", {0, 0}, {110, 110}).setRaycastTarget(false);
    GameObject& handHint = ui::rect(gameUi, "colorsTutoHand", {0, 300}, {110, 110}, ui::kBottom);
    handHint.setActive(false);
    GameObject& loopHint = ui::rect(gameUi, "infinityLoop_tuto", {0, -500}, {800, 100});
    ui::text(loopHint, "label", "Drag over the tattoo", 48, {0, 0}, {800, 100}, palette::white).setOutline(palette::ink, 4);
    loopHint.setActive(false);

    // Next controls of the painting step, the spray and the sponge.
    auto nextButton = [&](const std::string& name, std::function<void()> fn) -> GameObject& {
        // All four Next buttons share this place and size, so only one should be active at a time;
        // otherwise the one built last covers the rest.
        auto& b = ui::button(gameUi, name, "gameplay/btn_next", {0, 170}, {420, 150}, std::move(fn), "Next", ui::kBottom);
        b.setPressScale(0.94f);
        ui::pulseWhilePressable(b.gameObject());
        b.gameObject().setActive(false);
        return b.gameObject();
    };
    eng::Ref<game::GameplayScript> ctl(&g);
    g.nextBtn_painting = &nextButton("nextBtn_painting", [ctl] { if (auto* c = ctl.get()) c->nextBtn_paintingFun(); });
    // Each button calls the method that closes its own step: the spray's goes on to
    // showFormSpunch, the sponge's to spunchProcessDone.
    g.nextBtn_spray = &nextButton("nextBtn_spray", [ctl] { if (auto* c = ctl.get()) c->showFormSpunch(); });
    g.nextBtn_spunch = &nextButton("nextBtn_spunch", [ctl] { if (auto* c = ctl.get()) c->spunchProcessDone(); });
    g.nextBtn = &nextButton("nextBtn", [ctl] { if (auto* c = ctl.get()) c->NextBtnFun(); });

    // ---- screens above everything: transition, celebration, level complete ----
    GameObject& screens = ui::canvas(scene, "Screens", 20);
    auto& transition = ui::image(screens, "transitionLayerStart", "gameplay/transition_layer", {0, 0}, {1080, 1920});
    transition.setRaycastTarget(false);
    // The layer starts inactive, and the end of the 0.6 second fade deactivates it again, so if it
    // is shown in the meantime it doesn't linger as a clear picture.
    transition.gameObject().setActive(false);
    eng::tween::fade(transition, 0.0f, 0.6f).onComplete([t = eng::Ref<eng::Image>(&transition)] {
        if (auto* x = t.get()) x->gameObject().setActive(false);
    });
    // Both bursts start at y -900, 60 above the lower edge of the 1920 high canvas, and fly
    // upwards from there.
    auto& confettiA = burst(screens, "levelCompleteParticles_1", {-300, -900}, "gameplay/confetti_1", 40);
    auto& confettiB = burst(screens, "levelCompleteParticles_2", {300, -900}, "gameplay/confetti_4", 40);
    // Hung on the first burst alone, so that the pair shares one celebration sound.
    sound(confettiA.gameObject(), "celebrationSound", "celebration", false);

    // ---- sounds ----
    GameObject& sounds = scene.create("Sounds");
    // Sounds that last as long as an action are built looping and need an explicit stop; those
    // marking a moment are not.
    g.sketchingSound = &sound(sounds, "sketchingSound", "tattoo_machine_0", true, 0.7f);
    g.completionSound = &sound(sounds, "completionSound", "sparkle", false);
    g.showDoneBtnSound = &sound(sounds, "showDoneBtnSound", "pop", false);
    g.stepDoneSound = &sound(sounds, "stepDoneSound", "click", false);
    // Has to be set before buildLevelCompleteScreen runs, because the praise copies this reference
    // while it is being built.
    g.stepDoneSound_praise = &sound(sounds, "praiseStepDone", "celebration", false, 0.8f);
    penScript.idleMachineSound = &sound(sounds, "idleMachine", "tattoo_machine", true, 0.2f);
    // The position in the list equals the number in the clip's name, 0 to 3.
    for (int i = 0; i < 4; ++i) penScript.tattoSketchMachineSounds.push_back(eng::SoundBank::get("tattoo_machine_" + std::to_string(i)));
    paint.toolSound = &sound(sounds, "paintSound", "tattoo_machine_2", true, 0.5f);
    spray.toolSound = &sound(sounds, "spraySound", "spray", true);
    sponge.toolSound = &sound(sounds, "spongeSound", "sponge", true);

    // ---- wiring, in the order the stages use it ----
    g.canvasObject = &canvasObject;
    g.transitionLayerStart = &transition.gameObject();
    g.tapToStart_tuto = &tapGroup;
    g.selectTheColor = &pick;
    g.colorsTutoHand = &handHint;
    g.DrawingPen = &pen;
    g.inner_DrawingPen = &innerPen;
    g.drawingPenScriptOBJ = &penScript;
    g.drawSketchBtn = &sketchImg.gameObject();
    g.undoBtn = &undoB;
    g.settingsBtn = &settingsB.gameObject();
    g.restartBtn = &restartB.gameObject();
    g.levelCompleteParticles_1 = &confettiA;
    g.levelCompleteParticles_2 = &confettiB;
    penScript.gameplayScriptObj = &g;
    penScript.sketchingParticles = &sketchFx;
    penScript.RC = &pen;
    g.colorsPanel = &panel;
    g.firstTimeColorTuto = colorHint.get<eng::CanvasGroup>();
    g.infinityLoop_tuto = &loopHint;
    g.markerColor = &tip;
    g.draggableScriptOBJ = &paint;
    g.paintingPen = &paint;
    g.soapSpray = &spray;
    g.foam_spunch = &sponge;
    // All three tools point at one hint object, so when one of them hides it, it is hidden for the
    // others too.
    for (auto* t : {&paint, &spray, &sponge}) t->infinityLoop_tuto = &loopHint;
    g.gameUi_OBJ = &uiGroup;
    // The instance is looked up on each call, not captured, since the settings panel is built
    // further down. Without an instance the answer is false.
    g.hooks.settingsOpen = [] { return game::SettingsUI::instance && game::SettingsUI::instance->isOpen(); };

    // ---- the parts other subsystems add ----
    GameplaySceneContext ctx{scene,     g,      levelCanvas, canvasObject, gameUi,  toolsRoot, screens,
                             topBar,    pen,    innerPen,    painter,      painterArt,
                             spray.gameObject(), *spray.gameObject().find("artHolder"),
                             sponge.gameObject(), *sponge.gameObject().find("artHolder"), colorButtons};
    buildGameplayTools(ctx);
    // Needs colorBtns filled. Only the button whose index is kActualColorButton is marked as the
    // actual colour. Each call also sets the same colorLockChanged hook again, which does no harm
    // because the hook captures nothing and is passed the button.
    for (int i = 0; i < kColorButtons; ++i) buildColorButtonLock(ctx, g.colorBtns[i]->gameObject(), i);
    buildLevelCompleteScreen(ctx);
    shops::buildPenPicker(ctx);
    // Built last on the screens canvas, so as a later sibling it is drawn above the level complete
    // screen and the gift panel.
    buildSettingsPanel(screens, false);
}

// Only the function is registered here; the scene itself is built when it is loaded. The level
// templates are registered first so that they are there by then.
void registerGameplayScene(const std::string& levelsDir) {
    registerLevelTemplates(levelsDir);
    eng::SceneManager::registerScene(game::scenes::Gameplay, buildGameplayScene);
}

}  // namespace content

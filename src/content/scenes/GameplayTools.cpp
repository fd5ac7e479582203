// The drawing scene's tools part: the playable tool art of every kind (ten tattoo guns for
// sketching and colouring, three sprays, three sponges), the side reward tile, the pain
// meter with its flash, marks and ouch voices, the removal machines and their done
// buttons, the sketch ad overlay, the camera fit and shake, and the celebration particles.
//
// Sections: helpers / playable tools / side reward / pain meter / removal / ad overlay and
// camera / wiring.
#include <memory>
#include <string>

#include "content/scenes/GameplaySceneParts.h"
#include "content/scenes/RemovalInstaller.h"
#include "content/ui/CallOn.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/DynamicTexture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/FitCamera2D.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/ShakeCamera.h"
#include "game/gameplay/GuiDrag.h"
#include "game/gameplay/canvasParticles.h"
#include "game/gameplay/draggableScript.h"
#include "game/gameplay/sketchAdScript.h"
#include "game/studio/OuchVoice.h"
#include "game/studio/PainMeterView.h"
#include "game/studio/tattoToRemoveScript.h"
#include "game/studio/tattoUI.h"

namespace content {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
using Tools = std::vector<eng::Ref<GameObject>>;

// These counts size both the playable sets and the reward pictures, and sprites are numbered from
// 1, so raising kGuns to 11 also needs the sprite "tools/sketch_gun_11" and a decision in gunPivot
// on where its needle sits.
constexpr int kGuns = 10, kSprays = 3, kSponges = 3;

// ---- helpers --------------------------------------------------------------------------

// Keeps a picture made at build time alive as long as the object showing it.
class OwnedTexture : public eng::Component {
public:
    // The Image is handed a raw pointer to this texture, so do not reset or replace it while that
    // Image still shows it.
    std::unique_ptr<eng::DynamicTexture> texture;
};

// n counts from 1, while the stored tool index and the vectors count from 0, so callers pass i +
// 1.
std::string gunSprite(int n) { return "tools/sketch_gun_" + std::to_string(n); }
// Coil machines (1, 3, 6, 9) hold their needle left of centre; the rotaries in the middle.
Vec2 gunPivot(int n) { return {(n == 1 || n == 3 || n == 6 || n == 9) ? 0.4f : 0.5f, 0.01f}; }

// Adds one picture whose pivot point rests on the parent's origin, so the working end of a tool
// stays where the pen or machine is, however large the art. For a 260 x 420 gun with pivot {0.4,
// 0.01} that point lies 104 units from the left edge and 4.2 from the bottom.
GameObject& toolArt(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 size, Vec2 pivot,
                    bool shown) {
    GameObject& o = ui::rect(parent, name, {0, 0}, size);
    o.rect().setPivot(pivot);
    // Set after the pivot, so that the pivot point rather than the centre ends up on the origin.
    o.rect().setAnchoredPosition({0, 0});
    // The art takes no raycasts, so it cannot catch a touch meant for something beneath it.
    o.add<eng::Image>(sprite).setRaycastTarget(false);
    o.setActive(shown);
    return o;
}

// A missing child is skipped without complaint. A found one is switched off, not destroyed, so
// references the builder took to it stay usable.
void hideChild(GameObject& parent, const char* name) {
    if (GameObject* o = parent.find(name)) o->setActive(false);
}

// Makes a silent emitter: playOnAwake is off, so it emits once something starts it. Callers tune
// the rest through settings() on the returned reference.
eng::ParticleSystem& particles(GameObject& parent, const std::string& name, const std::string& sprite) {
    GameObject& o = ui::rect(parent, name, {0, 0}, {10, 10});
    auto& ps = o.add<eng::ParticleSystem>();
    auto& s = ps.settings();
    s.sprite = sprite;
    s.playOnAwake = false;
    return ps;
}

eng::AudioSource& sound(GameObject& parent, const std::string& name, eng::ClipPtr clip, bool loop, float volume) {
    GameObject& o = parent.addChild(name);
    auto& s = o.add<eng::AudioSource>();
    s.clip = std::move(clip);
    s.loop = loop;
    s.volume = volume;
    return s;
}

// A red glow round the screen's edges, clear in the middle, for the pain flash.
std::unique_ptr<eng::DynamicTexture> vignette() {
    // A small 9:16 bitmap is enough because the glow is smooth and gets stretched over the whole
    // game UI.
    const int w = 216, h = 384;
    eng::Bitmap bmp(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The half-pixel offset samples pixel centres, and the result runs from about -1 to 1
            // on both axes with 0 in the middle.
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            // The weights make the sides redder than the top and bottom: d is about 1.05 at the
            // middle of a side edge, 0.95 at the middle of the top edge and 1.41 in a corner.
            float d = std::sqrt(dx * dx * 1.1f + dy * dy * 0.9f);
            // Fully clear up to d = 0.55 and full from 1.05 on. The top edge's 0.95 gives about
            // 0.8.
            float a = eng::clamp01((d - 0.55f) / 0.5f);
            // Smoothstep removes the visible ring where the ramp starts and ends; 0.8 becomes
            // about 0.9.
            a = a * a * (3 - 2 * a);
            // Alpha peaks at 230 of 255, so some of the picture shows through even in the corners.
            // The clamp above keeps the cast within a byte.
            bmp.setPixel(x, y, {235, 32, 48, static_cast<uint8_t>(a * 230)});
        }
    return std::make_unique<eng::DynamicTexture>(std::move(bmp));
}

// ---- playable tools -------------------------------------------------------------------

// Ten guns in a holder, the builder's own placeholder art hidden; the selected one shows.
Tools guns(GameObject& holder, const char* key) {
    // Both placeholders go here, as the painting pen's colour is shown by the ink drop that
    // buildGameplayTools adds later.
    hideChild(holder, "art");
    hideChild(holder, "markerTip");
    Tools out;
    // Read once at build time, so a later change of tool has to switch the objects in the returned
    // list.
    int shown = game::tattoUI::toolIndexFor(key, kGuns);
    // The list position is the tool index and the name is one higher: a stored index of 3 shows
    // "sketch_gun_4". An index outside the range would leave the holder empty.
    for (int i = 0; i < kGuns; ++i)
        out.push_back(&toolArt(holder, "sketch_gun_" + std::to_string(i + 1), gunSprite(i + 1), {260, 420},
                               gunPivot(i + 1), i == shown));
    return out;
}

// One art object per tool of a kind ("<name>_N" with sprite "tools/<sprite>_N"); the
// selected one shows.
Tools toolSet(GameObject& holder, const char* key, int count, const std::string& name, const std::string& sprite,
              Vec2 size, Vec2 pivot) {
    // Works as guns() does, but with one shared pivot and just the "art" placeholder to hide.
    hideChild(holder, "art");
    Tools out;
    int shown = game::tattoUI::toolIndexFor(key, count);
    for (int i = 0; i < count; ++i)
        out.push_back(&toolArt(holder, name + "_" + std::to_string(i + 1), "tools/" + sprite + "_" + std::to_string(i + 1),
                               size, pivot, i == shown));
    return out;
}

// The pivot is close to the left edge and high up, 15.6 units in and about 349 up on the 260 x 420
// art, so the can hangs to the right of and below the point being sprayed.
Tools sprays(GameObject& holder) {
    return toolSet(holder, game::keys::tatto_spray_tool_index, kSprays, "spray", "spray", {260, 420}, {0.06f, 0.83f});
}

// Objects are named "spunch_N" but the sprites "sponge_N"; keep both spellings when adding one.
// The centre pivot puts the middle of the sponge on the holder's origin.
Tools sponges(GameObject& holder) {
    return toolSet(holder, game::keys::tatto_spunch_tool_index, kSponges, "spunch", "sponge", {300, 220}, {0.5f, 0.5f});
}

// ---- side reward ------------------------------------------------------------------------

// A tile on the right edge that slides in with a tool to try; its picture is the offer.
void buildSideReward(GameplaySceneContext& ctx, game::tattoUI& t) {
    // Starts at the off-screen x and inactive; tattoUI brings it in through sideToolRewardButton.
    GameObject& root = ui::rect(ctx.gameUi, "sideToolRewardButton", {game::tattoUI::kSideButtonOut, 300}, {170, 200},
                                ui::kRight);
    root.rect().setPivot({1, 0.5f});
    // Repeated because the pivot has just moved to the right edge, and kSideButtonOut is meant for
    // that edge, not for the tile's centre.
    root.rect().setAnchoredPosition({game::tattoUI::kSideButtonOut, 300});
    root.setActive(false);
    t.sideToolRewardButton = &root;

    // The tile stands in from the right edge by the screen margin when the button is in.
    auto& shine = ui::image(root, "shine", "gameplay/sparkle", {-12, 20}, {230, 230});
    shine.setColor({1, 0.92f, 0.5f, 0.7f});
    // Linear easing keeps the speed constant, so the endless six-second turns join without a
    // visible stop.
    eng::tween::rotateLocal(shine.transform(), {0, 0, 360}, 6).setEase(eng::Ease::Linear).setLoops(-1);

    GameObject& tile = ui::rect(root, "tile", {-12, 20}, {170, 170});
    auto& frame = tile.add<eng::Image>("gameplay/side_reward_frame");
    frame.setPreserveAspect(true);
    auto& button = tile.add<eng::Button>();
    button.setPressScale(0.92f);
    button.setTargetGraphic(&frame);
    eng::Ref<game::tattoUI> ref(&t);
    // The listener checks its Ref first, because tattoUI lives on a separate object; once that is
    // gone a tap does nothing.
    button.addListener([ref] {
        if (auto* u = ref.get()) u->watchRewardedVideoForInGameItem();
    });
    // The tool picture sits in the tile's cream square.
    GameObject& square = ui::rect(tile, "square", {-5.5f, 2.5f}, {110, 110});
    // Makes one hidden offer picture. They all lie on the same spot in the square, so showing an
    // offer means switching on one and leaving the others off.
    auto display = [&](const std::string& key, const std::string& sprite) -> eng::Ref<GameObject> {
        GameObject& o = ui::image(square, key, sprite, {0, 0}, {104, 104}).gameObject();
        o.setActive(false);
        return &o;
    };
    // Filled in the same order as the playable lists, so one index names the same tool in both:
    // GunsForReward[3] and SketchGunsForPlay[3] are gun 4.
    for (int i = 1; i <= kGuns; ++i) t.GunsForReward.push_back(display("sketch_gun_" + std::to_string(i), gunSprite(i)));
    for (int i = 1; i <= kSprays; ++i)
        t.SprayForReward.push_back(display("spray_" + std::to_string(i), "tools/spray_" + std::to_string(i)));
    for (int i = 1; i <= kSponges; ++i)
        t.SpunchForReward.push_back(display("spunch_" + std::to_string(i), "tools/sponge_" + std::to_string(i)));
    auto& label = ui::text(root, "label", "TRY IT!", 34, {-12, -80}, {170, 44}, palette::white);
    label.setOutline(palette::purple, 4);

    // The tile can be picked up and played with; let go, it springs back to its place and
    // the "TRY IT!" caption (hidden while it is held) comes back.
    GameObject& home = ui::rect(root, "tileHome", {-12, 20}, {1, 1});
    // tileHome has the same position as the tile, {-12, 20}. Move both together, or the tile will
    // spring back to a different place from where it started.
    auto& drag = tile.add<game::GuiDrag>();
    drag.Destination = &home;
    drag.Indicator = &label.gameObject();
    drag.Canvas = ctx.gameUi.get<eng::Canvas>();
}

// ---- pain meter ---------------------------------------------------------------------------

void buildPainMeter(GameplaySceneContext& ctx, game::tattoUI& t, GameObject& sounds) {
    GameObject& meter = ui::rect(ctx.gameUi, "painMeter", {92, 120}, {140, 700}, ui::kLeft);
    meter.setActive(false);
    // The whole meter hangs under this one object, so showing or hiding it takes the arrow, face
    // and glow along.
    t.mood_meter_content.push_back(&meter);

    auto& glow = ui::image(meter, "painGlow", "gameplay/redness", {0, 270}, {240, 240});
    glow.setColor({1, 0.2f, 0.25f, 1});
    // Has to follow setColor, whose alpha of 1 would otherwise leave the glow visible at the
    // start.
    glow.setAlpha(0);
    ui::image(meter, "meterBg", "gameplay/pain_meter_bg", {0, -60}, {96, 416});
    // The track runs from y 20 to 490 of the 520 px art, here at 0.8 scale.
    const float calmY = -60 - 184, painY = -60 + 192;
    // The 416-unit background is centred on -60. Art row 490 is 230 px below the middle, 184 units
    // at 0.8 scale, so calm is -244; row 20 is 240 px above it, 192 units, so full pain is 132.
    // Moving or scaling meterBg means working out both again.
    auto& arrow = ui::image(meter, "arrow", "gameplay/pain_meter_arrow", {44, calmY}, {64, 51});
    // The pivot is near the arrow's left end, so that end stays at x = 44, just inside the
    // background's right edge at 48.
    arrow.gameObject().rect().setPivot({0.075f, 0.5f});
    arrow.gameObject().rect().setAnchoredPosition({44, calmY});

    GameObject& face = ui::rect(meter, "face", {0, 270}, {132, 132});
    auto& faceImg = face.add<eng::Image>("gameplay/face_1");
    faceImg.setRaycastTarget(false);
    faceImg.setPreserveAspect(true);
    t.faceExpression = &faceImg;
    // Entry 0 is "gameplay/face_1", the picture the face starts with.
    for (int i = 1; i <= 5; ++i) t.faceExpressions.push_back("gameplay/face_" + std::to_string(i));

    // The meter's state: two invisible dials, calm at the start.
    GameObject& needle = ui::rect(meter, "meterNeedle", {0, 0}, {1, 1});
    // This angle and the arrow's starting height both stand for calm, so change one with the
    // other.
    needle.transform().setLocalEulerAngles({0, 0, game::tattoUI::kNeedleCalm});
    GameObject& dial = ui::rect(meter, "faceDial", {0, 0}, {1, 1});
    dial.transform().setLocalEulerAngles({0, 0, 90});
    t.meterNeedle = &needle;
    t.faceDial = &dial;

    auto& view = meter.add<game::PainMeterView>();
    view.meter = &t;
    view.arrow = &arrow.gameObject();
    // The view gets the same two heights the arrow was placed with, so its range matches the drawn
    // track.
    view.arrowCalmY = calmY;
    view.arrowPainY = painY;
    view.face = &face;
    view.glow = &glow;

    // The flash: a red glow round the edges, behind the buttons.
    GameObject& flash = ui::fill(ctx.gameUi, "painEffect");
    // First among its siblings means drawn first, which keeps the glow behind the meter, the
    // reward tile and the buttons.
    flash.setAsFirstSibling();
    auto& owned = flash.add<OwnedTexture>();
    // The picture must exist before setTexture below, which takes the raw pointer from this
    // component.
    owned.texture = vignette();
    auto& flashImg = flash.add<eng::Image>();
    flashImg.setTexture(owned.texture.get());
    flashImg.setRaycastTarget(false);
    // Starts transparent as well as inactive, so switching it on does not flash at full strength
    // before its alpha is raised.
    flashImg.setAlpha(0);
    flash.setActive(false);
    t.painEffect = &flashImg;

    // Sore skin under the needle of each pen while it hurts.
    auto mark = [](GameObject& pen) -> eng::Ref<GameObject> {
        GameObject& m = ui::rect(pen, "painCross", {0, 0}, {110, 110});
        // Puts the mark behind the gun art, so the needle is drawn over the sore skin.
        m.setAsFirstSibling();
        auto& img = m.add<eng::Image>("gameplay/redness");
        img.setRaycastTarget(false);
        img.setColor({1, 0.35f, 0.35f, 0.85f});
        // Swells to 1.25 and back without end, 0.35 seconds each way, so one throb lasts 0.7
        // seconds.
        eng::tween::scale(m.transform(), 1.25f, 0.35f).setLoops(-1, eng::LoopType::Yoyo).setEase(eng::Ease::InOutSine);
        m.setActive(false);
        return &m;
    };
    t.sketchPen_painCross = mark(ctx.sketchPen);
    t.drawing_painCross = mark(ctx.paintingPen);

    // Voices are indexed from 0 while the fields are numbered from 1. Separate sources let one
    // ouch start without cutting off another.
    t.ouchSound_1 = &sound(sounds, "ouchSound_1", game::OuchVoice::get(0), false, 0.9f);
    t.ouchSound_2 = &sound(sounds, "ouchSound_2", game::OuchVoice::get(1), false, 0.9f);
    t.ouchSound_3 = &sound(sounds, "ouchSound_3", game::OuchVoice::get(2), false, 0.9f);
}

// ---- removal --------------------------------------------------------------------------------

game::draggableScript& machine(GameplaySceneContext& ctx, const std::string& name, const std::string& sprite,
                               Vec2 pivot, float radius, const std::string& clip, GameObject& sounds) {
    // Parked at x = kMachineOut, at the same height as the rest position set below, so bringing a
    // machine in is a purely sideways move.
    GameObject& o = ui::rect(ctx.toolsRoot, name, {game::tattoToRemoveScript::kMachineOut, 17}, {10, 10});
    o.add<eng::Rigidbody2D>();
    o.setActive(false);
    auto& d = o.add<game::draggableScript>();
    d.isLaserTool = true;
    GameObject& art = ui::rect(o, "artHolder", {0, 0}, {10, 10});
    toolArt(art, "art", sprite, {260, 420}, pivot, true);
    auto& trig = o.add<eng::CircleCollider2D>();
    trig.setRadius(radius);
    // The trigger stays off until the tool is really in use, so a machine that is merely sliding
    // in touches nothing.
    trig.setEnabled(false);
    d.toolTrigger = &trig;
    d.draggingBone = &art;
    d.GameplayScriptOBJ = &ctx.gameplay;
    // Copied now, so GameplayScript must already have its infinityLoop_tuto when the tools are
    // built.
    d.infinityLoop_tuto = ctx.gameplay.infinityLoop_tuto;
    d.restPosition = {92, 17, 0};
    d.toolSound = &sound(sounds, name + "Sound", eng::SoundBank::get(clip), true, 0.3f);
    return d;
}

// Builds the three machines and, as a side effect, fills the Done buttons and the after-shave
// sparkle of GameplayScript. The machines are returned for RemovalInstaller to pass on.
RemovalMachines buildRemoval(GameplaySceneContext& ctx, GameObject& sounds) {
    game::GameplayScript& g = ctx.gameplay;
    RemovalMachines m;

    auto& laser = machine(ctx, "laserMachine", "tools/laser_machine", {0.5f, 0.02f}, 36, "laser", sounds);
    {
        // A flickering hot spot where the beam meets the skin.
        auto& ps = particles(laser.gameObject(), "laserGlow", "gameplay/laser_glow");
        auto& s = ps.settings();
        // At 40 a second and lives of 0.12 to 0.25 seconds, about seven overlap at once, which
        // gives a flicker rather than a steady spot.
        s.rateOverTime = 40;
        s.lifetime = {0.12f, 0.25f};
        s.startSpeed = {0, 30};
        s.startSize = {50, 95};
        s.alphaOverLifetime = {0.9f, 0};
        s.sizeOverLifetime = {1, 0.6f};
        laser.toolParticles = &ps;
    }
    auto& razor = machine(ctx, "safteyMachine", "tools/razor", {0.5f, 0.15f}, 58, "razor", sounds);
    {
        // Clipped hairs flying off the blade as it moves.
        auto& ps = particles(razor.gameObject(), "safteyParticles", "gameplay/glitter");
        auto& s = ps.settings();
        s.rateOverTime = 0;
        // Emission follows movement alone: one hair per 4 units, so a 100-unit stroke throws 25
        // and a razor held still throws none.
        s.rateOverDistance = 0.25f;
        s.lifetime = {0.4f, 0.8f};
        s.startSpeed = {60, 180};
        s.startSize = {5, 9};
        s.startColorA = {0.2f, 0.13f, 0.08f, 1};
        s.startColorB = {0.35f, 0.24f, 0.15f, 1};
        s.gravity = {0, -600};
        s.startRotation = {0, 360};
        s.alphaOverLifetime = {1, 0};
        razor.toolParticles = &ps;
    }
    // Shares the sponge's sound clip; the other two machines have their own.
    auto& cream = machine(ctx, "ointmentMachine", "tools/ointment", {0.5f, 0.03f}, 40, "sponge", sounds);
    {
        auto& ps = particles(cream.gameObject(), "ointmentDrops", "gameplay/bubble");
        auto& s = ps.settings();
        s.rateOverTime = 12;
        s.lifetime = {0.3f, 0.6f};
        s.startSpeed = {10, 50};
        s.startSize = {10, 20};
        s.startColorA = {1, 0.98f, 0.92f, 0.9f};
        s.alphaOverLifetime = {1, 0};
        cream.toolParticles = &ps;
    }
    m.laser = &laser;
    m.razor = &razor;
    m.ointment = &cream;

    // Done controls, where the stage's Next controls sit.
    eng::Ref<game::GameplayScript> ctl(&g);
    // The three Done buttons share one place on screen and start hidden, so no more than one
    // should be active at a time.
    auto done = [&](const std::string& name, std::function<void()> fn) -> GameObject& {
        auto& b = ui::button(ctx.gameUi, name, "gameplay/btn_next", {0, 170}, {420, 150}, std::move(fn), "Done",
                             ui::kBottom);
        b.gameObject().setActive(false);
        return b.gameObject();
    };
    g.laserDoneBtn = &done("laserDoneBtn", [ctl] { if (auto* c = ctl.get()) c->laserDoneBtnFun(); });
    g.safteyDoneBtn = &done("safteyDoneBtn", [ctl] { if (auto* c = ctl.get()) c->safteyDoneBtnFun(); });
    g.ointmentDoneBtn = &done("ointmentDoneBtn", [ctl] { if (auto* c = ctl.get()) c->ointmentDoneBtnFun(); });

    auto& sparkle = particles(ctx.levelCanvas, "afterShaveParticles", "gameplay/sparkle");
    {
        sparkle.gameObject().rect().setAnchoredPosition({0, 80});
        auto& s = sparkle.settings();
        // With looping off and a zero rate, each play gives a single burst of 28 sparkles and then
        // ends.
        s.loop = false;
        s.duration = 0.5f;
        s.rateOverTime = 0;
        s.bursts = {{0.0f, 28}};
        s.shapeRadius = 260;
        s.startSpeed = {30, 120};
        s.startSize = {30, 70};
        s.lifetime = {0.6f, 1.1f};
        s.alphaOverLifetime = {1, 0};
        s.sizeOverLifetime = {0.4f, 1.2f};
    }
    g.afterShaveParticles = &sparkle;
    return m;
}

// ---- ad overlay and camera --------------------------------------------------------------------

void buildSketchAdOverlay(GameplaySceneContext& ctx) {
    GameObject& overlay = ui::fill(ctx.screens, "loadingCanvas");
    auto& group = overlay.add<eng::CanvasGroup>();
    group.setAlpha(0);
    overlay.setActive(false);
    ui::block(overlay, "dim", {0.1f, 0.05f, 0.2f, 0.55f});
    GameObject& card = ui::rect(overlay, "card", {0, 0}, {640, 300});
    card.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    ui::text(card, "label", "Quick break...", 54, {0, 50}, {580, 90}, palette::ink);
    auto& spinner = ui::image(card, "spinner", "gameplay/sparkle", {0, -60}, {110, 110});
    spinner.setColor(palette::pink);

    auto& script = overlay.add<game::sketchAdScript>();
    // Two fields share this name: the script holds the overlay object, to switch it off, while
    // GameplayScript below holds its CanvasGroup, to fade it.
    script.loadingCanvas = &overlay;
    auto& anim = overlay.add<eng::Animator>();
    eng::Ref<game::sketchAdScript> ref(&script);
    anim.addState("idle", 0);
    // The state's length, the spinner's two turns and the closing event all use 2 seconds; change
    // them together.
    anim.addState("sketchAd", 2.0f, [sp = eng::Ref<eng::Image>(&spinner)](eng::Animator& a) {
        if (auto* s = sp.get())
            a.track(eng::tween::rotateLocal(s->transform(), {0, 0, -720}, 2.0f).setEase(eng::Ease::Linear));
    });
    // The ad is requested at 0.8 seconds, so the card is seen first and still covers the scene
    // behind it.
    anim.addEvent("sketchAd", 0.8f, [ref] { if (auto* s = ref.get()) s->showSketchAd(); });
    anim.addEvent("sketchAd", 2.0f, [ref, grp = eng::Ref<eng::CanvasGroup>(&group)] {
        // Clears the alpha before the object is switched off, so the next showing starts from
        // transparent again.
        if (auto* g = grp.get()) g->setAlpha(0);
        if (auto* s = ref.get()) s->setActiveFalseLoadingCanvas();
    });
    anim.setDefaultState("idle");
    // Disabled until startSketchAd needs it, so nothing runs while the player draws.
    anim.setEnabled(false);
    script.loadingAnim = &anim;

    ctx.gameplay.loadingCanvas = &group;
    // Just starts the timeline: the overlay's activation and fade-in are not done here. The
    // animator must be enabled before play is called.
    ctx.gameplay.hooks.startSketchAd = [a = eng::Ref<eng::Animator>(&anim)] {
        if (auto* x = a.get()) {
            x->setEnabled(true);
            x->play("sketchAd");
        }
    };
}

void buildCamera(GameplaySceneContext& ctx) {
    GameObject* cam = ctx.scene.find("Main Camera");
    // Without a "Main Camera" that has a Camera, the scene is still built, with neither fitting
    // nor shaking.
    if (!cam || !cam->get<eng::Camera>()) return;
    auto& fit = cam->add<game::FitCamera2D>();
    fit.pixelsPerUnit = 1;  // world units are design pixels
    cam->add<game::ShakeCamera>();
}

void buildCelebration(GameplaySceneContext& ctx) {
    // Returning here also keeps p1 and p2 of the existing object; adding a second one would leave
    // two sets of emitters.
    if (game::canvasParticles::instance) return;  // the one from an earlier drawing is still here
    GameObject& root = ui::canvas(ctx.scene, "canvasParticles", 30);
    auto& cp = root.add<game::canvasParticles>();
    auto confetti = [&](const char* name, Vec2 at, const char* sprite, float dir) -> eng::ParticleSystem& {
        auto& ps = particles(root, name, sprite);
        ps.gameObject().rect().setAnchoredPosition(at);
        auto& s = ps.settings();
        s.loop = false;
        s.duration = 0.5f;
        s.rateOverTime = 0;
        s.bursts = {{0.0f, 45}};
        // A 50-degree fan round dir. From the lower left, 65 covers 40 to 90 degrees, up and to
        // the right; from the lower right, 115 covers 90 to 140, so the two bursts cross over the
        // middle.
        s.directionDegrees = {dir - 25, dir + 25};
        s.startSpeed = {700, 1300};
        s.startSize = {22, 40};
        s.startRotation = {0, 360};
        s.rotationSpeed = {-400, 400};
        // A piece shot straight up at 1300 stops after one second, 650 units higher, and falls for
        // the rest of its life.
        s.gravity = {0, -1300};
        s.lifetime = {1.4f, 2.0f};
        s.alphaOverLifetime = {1, 0};
        return ps;
    };
    cp.p1 = &confetti("p1", {-540, -700}, "gameplay/confetti_2", 65);
    cp.p2 = &confetti("p2", {540, -700}, "gameplay/confetti_3", 115);
}

}  // namespace

// ---- wiring ---------------------------------------------------------------------------------

void buildGameplayTools(GameplaySceneContext& ctx) {
    // Expects GameplayScript to be wired already: paintingPen and infinityLoop_tuto are read from
    // it here and in machine().
    game::GameplayScript& g = ctx.gameplay;
    GameObject& sounds = ctx.scene.create("ToolSounds");

    GameObject& uiObj = ctx.scene.create("tattoUI");
    auto& t = uiObj.add<game::tattoUI>();
    t.gameplayScriptOBJ = &g;
    t.draggableScriptOBJ = g.paintingPen;

    t.SketchGunsForPlay = guns(ctx.sketchPenArt, game::keys::tatto_sketch_tool_index);
    t.ColoringGunsForPlay = guns(ctx.paintingPenArt, game::keys::tatto_coloring_tool_index);
    {
        // The colour in use shows as a drop of ink on the gun's needle.
        GameObject& drop = ui::rect(ctx.paintingPenArt, "inkDrop", {0, 6}, {30, 30});
        auto& img = drop.add<eng::Image>("gameplay/paint_blob");
        img.setRaycastTarget(false);
        // Points the script's colour display at the drop. The drop is created after the guns so
        // that it is drawn on top of them.
        g.markerColor = &img;
    }
    t.SprayForPlay = sprays(ctx.soapSprayArt);
    t.SpunchForPlay = sponges(ctx.foamSpongeArt);

    buildSideReward(ctx, t);
    buildPainMeter(ctx, t, sounds);

    eng::Ref<game::tattoUI> ref(&t);
    // Turns tattoUI methods into hook callbacks, so GameplayScript can drive the tool UI without
    // holding a pointer to it.
    auto call = ui::caller(ref);
    g.hooks.enableGunForSketching = call(&game::tattoUI::enableGunForSketching);
    g.hooks.enableGunForColoring = call(&game::tattoUI::enableGunForColoring);
    g.hooks.enableSprayTool = call(&game::tattoUI::enableSprayTool);
    g.hooks.enableSpunchTool = call(&game::tattoUI::enableSpunchTool);
    g.hooks.assignRewardToolForSketch = call(&game::tattoUI::assignRewardToolForSketch);
    g.hooks.assignRewardToolForColoring = call(&game::tattoUI::assignRewardToolForColoring);
    g.hooks.assignRewardToolForSpray = call(&game::tattoUI::assignRewardToolForSpray);
    g.hooks.assignRewardToolForSpunch = call(&game::tattoUI::assignRewardToolForSpunch);
    g.hooks.removeSideToolRewardBtn = call(&game::tattoUI::removeSideToolRewardBtn);

    auto& installer = ctx.scene.create("tattoCleaningInstaller").add<RemovalInstaller>();
    installer.gameplay = &g;
    installer.machines = buildRemoval(ctx, sounds);
    // The instance is looked up at the moment of the call, not captured, so these hooks can be set
    // before a removal script exists and do nothing while there is none.
    auto removal = [](void (game::tattoToRemoveScript::*fn)()) {
        return [fn] {
            if (auto* r = game::tattoToRemoveScript::instance.get()) (r->*fn)();
        };
    };
    // The Done buttons call GameplayScript, and these hooks carry the step on to the removal
    // script. The shaving hook is spelled "safety" but its button "saftey", so search for both.
    g.hooks.laserDoneBtnFun = removal(&game::tattoToRemoveScript::laserDoneBtnFun);
    g.hooks.safetyDoneBtnFun = removal(&game::tattoToRemoveScript::safetyDoneBtnFun);
    g.hooks.ointmentDoneBtnFun = removal(&game::tattoToRemoveScript::ointmentDoneBtnFun);
    g.hooks.removalTrigger = [](eng::Collider& c) { game::tattoToRemoveScript::toolTouched(c); };

    buildSketchAdOverlay(ctx);
    buildCamera(ctx);
    buildCelebration(ctx);
}

}  // namespace content

/*
 * Registers one template for each customer in the table and builds the customer's object tree when
 * a template is used. Under the root, a turning part holds a body scaled from picture pixels to
 * room units, and the body holds the pictures, the mouth, the bones and the tattoo canvas. Tweens
 * move the body, so everything on it follows. The builder also fills characterData with the camera
 * position, tattoo placement and angle of each pose, which are matched by index.
 */
#include "content/characters/CustomerTemplates.h"

#include <algorithm>
#include <cmath>

#include "content/characters/CustomerTable.h"
#include "content/characters/StudioLayout.h"
#include "content/characters/TattooPictures.h"
#include "engine/platform/DataPaths.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/studio/CustomerBillboard.h"
#include "game/studio/LevelTattooSequence.h"
#include "game/studio/characterData.h"

namespace content {

namespace {

using eng::Vec2;
using eng::Vec3;

// These names tie the states, their transitions and customerHappyStates() together, so all of them
// use the constants.
const char* kHappyJump = "happy_jump";
const char* kHappyDance = "happy_dance";
const char* kHappyClap = "happy_clap";

// The tattoo canvas is scaled so the tattoo is a little wider than the bare skin there,
// which reads well from across the room and still sits on the limb.
constexpr float kCanvasPicture = kTattooCanvasSide;
constexpr float kTattooOverSkin = 1.4f;

// Where the camera goes to look at a body point while the customer stands in the studio
// turned to `poseAngle`.
// The view is framed so the whole customer, a cheering arm included, stays below the top
// bar of buttons while the tattoo stays in the picture: the camera backs off further and
// looks higher when the tattoo is low on the body.
Vec3 zoomOn(Vec2 bodyPoint, float poseAngle) {
    // The pose angle goes through the billboard's own conversion first, so the point is turned by
    // the angle that conversion gives and not by the raw pose. Radians are needed for cos and sin
    // below.
    float shown = game::CustomerBillboard::shownAngle(poseAngle, 0.45f) * eng::kDeg2Rad;
    // Room units for one picture pixel, with the customer's scale included.
    float k = studio::kCustomerScale * studio::kBodyPixel;
    // Turns the point about the vertical axis through the feet. A point 100 pixels to the side
    // lies at x +100k when the shown angle is 0 and at z -100k when it is 90 degrees; its height
    // does not change.
    Vec3 world = studio::kStandPosition +
                 Vec3{bodyPoint.x * std::cos(shown), bodyPoint.y, -bodyPoint.x * std::sin(shown)} * k;
    constexpr float kFigurePixels = 1100;  // the body pictures' height
    constexpr float kHeadroom = 0.06f;     // room units above the figure
    constexpr float kAbove = 0.76f;        // share of the half view above the centre left free by the top bar
    constexpr float kBelow = 0.6f;         // share of the half view below the centre the tattoo may use
    // Half the height of the view at a distance of 1, so multiplying by a distance gives the half
    // height there.
    const float halfView = std::tan(studio::kFieldOfView * 0.5f * eng::kDeg2Rad);
    const float top = studio::kStandPosition.y + kFigurePixels * k + kHeadroom;
    // The distance at which the stretch from the body point up to `top` fills 0.76 + 0.6 = 1.36
    // half views, but at least kZoomDistance. With halfView 0.5 and a stretch of 1.36 units this
    // gives 1.36 / (1.36 * 0.5) = 2.
    const float distance = std::max(studio::kZoomDistance, (top - world.y) / ((kAbove + kBelow) * halfView));
    // Centred on the tattoo when the head fits, else as high as the head allows.
    const float lookY = std::min(world.y, top - kAbove * distance * halfView);
    Vec3 look{world.x, std::max(lookY, world.y - kBelow * distance * halfView), world.z};
    // Backs away from the look point along the camera's own forward direction, so the result is a
    // position only and the camera's rotation stays as it is.
    return look - studio::cameraForward() * distance;
}

// ---- animation ----

struct Rig {
    // Refs and not plain pointers, because the animator keeps copies in its state callbacks after
    // the build has returned; the callbacks test them before use.
    eng::Ref<eng::GameObject> body, figure, happy, mouth;
};

// Each body state calls this first. The state tweens loop without end, so the old ones are ended
// before the pose is reset; otherwise they could go on writing over it, and the new state would
// start from wherever the last one stopped.
void rest(const Rig& r, bool cheering) {
    if (eng::GameObject* b = r.body.get()) {
        eng::tween::kill(*b);
        b->transform().setLocalPosition({0, 0, 0});
        b->transform().setLocalEulerAngles({0, 0, 0});
        b->transform().setLocalScale(studio::kBodyPixel);
    }
    if (auto* f = r.figure.get()) f->setActive(!cheering);
    if (auto* h = r.happy.get()) h->setActive(cheering);
    // The cheering picture has its own open smile.
    if (auto* m = r.mouth.get(); m && cheering) m->setActive(false);
}

void setupAnimator(eng::Animator& a, const Rig& rig) {
    const float s = studio::kBodyPixel;
    a.addState(kCustomerIdle, 2.0f, [rig, s](eng::Animator& an) {
        rest(rig, false);
        // Breathing: only the height changes, by 1.2 percent. The pictures have their pivot at the
        // feet, so the figure grows upwards and the feet stay put.
        if (eng::GameObject* b = rig.body.get())
            an.track(eng::tween::scale(b->transform(), {s, s * 1.012f, s}, 1.2f).setLoops(-1, eng::LoopType::Yoyo)
                         .setEase(eng::Ease::InOutSine));
    }, {}, true);
    // Shared by walking in and leaving, which look the same but are separate states because only
    // the first can go back to idle.
    auto walking = [rig](eng::Animator& an) {
        rest(rig, false);
        eng::GameObject* b = rig.body.get();
        if (!b) return;
        an.track(eng::tween::moveLocalY(b->transform(), 0.0055f, 0.24f).setLoops(-1, eng::LoopType::Yoyo)
                     .setEase(eng::Ease::OutQuad));
        // The sway needs this starting lean, since the tween runs from the current angle to +2.2
        // and back. One swing takes 0.48 s, the same as a full hop of 0.24 s up and 0.24 s down,
        // so each swing has one hop.
        b->transform().setLocalEulerAngles({0, 0, -2.2f});
        an.track(eng::tween::rotateLocal(b->transform(), {0, 0, 2.2f}, 0.48f).setLoops(-1, eng::LoopType::Yoyo)
                     .setEase(eng::Ease::InOutSine));
    };
    a.addState(kCustomerWalk, 1.0f, walking, {}, true);
    a.addState(kCustomerLeave, 1.0f, walking, {}, true);
    a.addState(kHappyJump, 1.0f, [rig](eng::Animator& an) {
        rest(rig, true);
        if (eng::GameObject* b = rig.body.get())
            an.track(eng::tween::moveLocalY(b->transform(), 0.03f, 0.28f).setLoops(-1, eng::LoopType::Yoyo)
                         .setEase(eng::Ease::OutQuad));
    }, {}, true);
    a.addState(kHappyDance, 1.0f, [rig](eng::Animator& an) {
        rest(rig, true);
        eng::GameObject* b = rig.body.get();
        if (!b) return;
        // Timed like the walk: a swing from -7 to 7 takes 0.34 s, as long as one hop of 0.17 s up
        // and 0.17 s down.
        b->transform().setLocalEulerAngles({0, 0, -7});
        an.track(eng::tween::rotateLocal(b->transform(), {0, 0, 7}, 0.34f).setLoops(-1, eng::LoopType::Yoyo)
                     .setEase(eng::Ease::InOutSine));
        an.track(eng::tween::moveLocalY(b->transform(), 0.012f, 0.17f).setLoops(-1, eng::LoopType::Yoyo));
    }, {}, true);
    a.addState(kHappyClap, 1.0f, [rig, s](eng::Animator& an) {
        rest(rig, true);
        if (eng::GameObject* b = rig.body.get())
            an.track(eng::tween::scale(b->transform(), {s * 1.06f, s * 0.95f, s}, 0.18f)
                         .setLoops(-1, eng::LoopType::Yoyo).setEase(eng::Ease::OutQuad));
    }, {}, true);

    a.addTransition(kCustomerIdle, kCustomerWalk, eng::Animator::Condition::boolean("isIdle", false));
    a.addTransition(kCustomerWalk, kCustomerIdle, eng::Animator::Condition::boolean("isIdle", true));
    // Transitions lead out of the cheering states but none leads in, so a cheer has to be started
    // by its state name. Leaving has no transition out and lasts until something else changes the
    // state.
    for (const char* h : {kHappyJump, kHappyDance, kHappyClap})
        a.addTransition(h, kCustomerLeave, eng::Animator::Condition::boolean("goAfterReaction", true));
    a.setDefaultState(kCustomerIdle);
    // Must agree with the default state: with isIdle false, the first transition would take the
    // customer out of idle and into the walk.
    a.setBool("isIdle", true);
}

// ---- pictures on the body ----

eng::GameObject& entry(eng::GameObject& parent, const std::string& name, const std::string& sprite, eng::Color tint) {
    // Each picture fills the whole canvas square and starts hidden, so the sequence can show one
    // by activating it. It ignores raycasts and so does not catch touches.
    eng::GameObject& o = parent.addChild(name, eng::TransformKind::Rect);
    o.rect().setSizeDelta({kCanvasPicture, kCanvasPicture});
    auto& img = o.add<eng::Image>(sprite);
    img.setPreserveAspect(true);
    img.setRaycastTarget(false);
    img.setColor(tint);
    o.setActive(false);
    return o;
}

// Makes three groups of pictures and hands them to the sequence. The position in each list is the
// picture's index in TattooPictures, so the lists must be filled in order. A picture shows only
// while both it and tattoObj are active, and both start inactive.
void buildTattooObject(eng::GameObject& canvasObj, game::characterData& data) {
    eng::GameObject& tatto = canvasObj.addChild("tattoObj", eng::TransformKind::Rect);
    tatto.rect().stretchToParent();
    auto& seq = tatto.add<game::LevelTattooSequence>();
    const game::LevelCounts& n = TattooPictures::counts();
    // The wanted tattoo shows as a faint stencil until it is drawn; a flag being looked at
    // in the flags panel shows as a preview.
    const eng::Color stencil{0.55f, 0.4f, 0.9f, 0.62f};
    const eng::Color preview{1, 1, 1, 0.9f};
    auto group = [&](const char* name) -> eng::GameObject& {
        eng::GameObject& g = tatto.addChild(name, eng::TransformKind::Rect);
        g.rect().stretchToParent();
        return g;
    };
    eng::GameObject& mains = group("mainLevels");
    seq.mainLevelObj = mains;
    for (int i = 0; i < n.main; ++i)
        seq.mainLevels.emplace_back(&entry(mains, "main_" + std::to_string(i), TattooPictures::mainPicture(i), stencil));
    eng::GameObject& flags = group("flagLevels");
    seq.flagLevelObj = flags;
    for (int i = 0; i < n.flags; ++i)
        seq.flagLevels.emplace_back(&entry(flags, "flag_" + std::to_string(i), TattooPictures::flagPicture(i), preview));
    eng::GameObject& smalls = group("smallLevels");
    seq.smallLevelObj = smalls;
    for (int i = 0; i < n.small; ++i)
        seq.smallLevels.emplace_back(&entry(smalls, "small_" + std::to_string(i), TattooPictures::smallPicture(i), preview));
    data.tattoObj = tatto;
    data.levelTattooSequence_OBJ = seq;
    tatto.setActive(false);
}

// Needs a look that passed the table's checks: the tattoo bone is used untested further down. The
// order matters too, as bones come before the canvas that hangs on one, and the animator is set up
// last because its rig refers to the finished parts.
void buildCustomer(eng::GameObject& root, int index, const CustomerLook& look) {
    const std::string& art = look.art;
    root.setName("customer_" + std::to_string(index));
    root.add<game::DepthLayer>();
    auto& anim = root.add<eng::Animator>();
    auto& data = root.add<game::characterData>();

    eng::GameObject& turn = root.addChild("turn");
    auto& billboard = turn.add<game::CustomerBillboard>();
    eng::GameObject& body = turn.addChild("body");
    // From here down, positions and sizes are in picture pixels, so the table's points can be used
    // as they are.
    body.transform().setLocalScale(studio::kBodyPixel);

    auto picture = [&](const std::string& name, const std::string& front, const std::string& back) -> eng::GameObject& {
        eng::GameObject& o = body.addChild(name);
        auto& sr = o.add<eng::SpriteRenderer>(front);
        if (!back.empty()) sr.setBackSprite(back);
        sr.setSize({420, 1100});
        // Bottom centre, so that y 0 is at the feet, where the table's body points are measured
        // from.
        sr.setPivot({0.5f, 0});
        return o;
    };
    eng::GameObject& figure = picture("figure", art + "_front", art + "_back");
    // Shares the back picture with the normal figure. rest() shows one of the two at a time.
    eng::GameObject& happy = picture("happyFigure", art + "_happy", art + "_back");
    happy.setActive(false);

    eng::GameObject& front = body.addChild("front");
    billboard.frontParts = front;

    // Lips: a mouth overlay that opens and closes while the voice-over plays.
    eng::GameObject& mouth = front.addChild("mouth");
    mouth.transform().setLocalPosition({look.mouth.x, look.mouth.y, 0});
    auto& mouthSprite = mouth.add<eng::SpriteRenderer>(art + "_mouth_closed");
    mouthSprite.setSize({80, 56});
    auto& lips = mouth.add<eng::Animator>();
    eng::Ref<eng::SpriteRenderer> ms(&mouthSprite);
    // The handlers below copy these strings, because they run long after `look` and this
    // function's locals are out of reach.
    std::string open = art + "_mouth_open", closed = art + "_mouth_closed";
    // One cycle is 0.26 s with the mouth open for the first half and closed from 0.13 s on. The
    // animator is switched off below, so the mouth stays closed until something enables it.
    lips.addState("talk", 0.26f, {}, {}, true);
    lips.addEvent("talk", 0.0f, [ms, open] { if (auto* m = ms.get()) m->setSprite(open); });
    lips.addEvent("talk", 0.13f, [ms, closed] { if (auto* m = ms.get()) m->setSprite(closed); });
    lips.setDefaultState("talk");
    lips.setEnabled(false);
    data.lipsAnim = lips;

    // Bones the tattoo canvas can hang on.
    for (size_t i = 0; i < CustomerLook::kBones.size(); ++i) {
        eng::GameObject& b = front.addChild(CustomerLook::kBones[i]);
        b.transform().setLocalPosition({look.bones[i].at.x, look.bones[i].at.y, 0});
    }
    // Found because the loop above made a child for each name in kBones and the table accepts no
    // other name.
    eng::GameObject* tattooBone = front.find(look.tattooBone);

    eng::GameObject& canvasObj = tattooBone->addChild("tattooCanvas", eng::TransformKind::Rect);
    canvasObj.rect().setSizeDelta({kCanvasPicture, kCanvasPicture});
    canvasObj.add<eng::Canvas>().setMode(eng::Canvas::Mode::World);
    data.Canvas_Obj = canvasObj;
    buildTattooObject(canvasObj, data);

    const CustomerLook::BodyPart& part = look.bone(look.tattooBone);
    // The canvas side cancels out, leaving the tattoo's width in body pixels: a forearm 37 wide
    // gives 37 * 1.4 = 51.8, whatever the side of the canvas picture.
    const float scale = part.width * kTattooOverSkin / kCanvasPicture;
    // Both lists get one entry for each pose, so an index such as poseToPlay picks the angle and
    // its camera position together. The tattoo's offset is zero because the canvas already hangs
    // on the bone; only the limb's tilt and the scale are needed.
    for (float angle : look.poses) {
        game::tattoPositionAndRotation p;
        p.cameraZoomPosition = zoomOn(part.at, angle);
        p.bodyPart = tattooBone;
        p.after_tattoPosition = {0, 0, 0};
        p.after_tattoRotation = {0, 0, part.tilt};
        p.after_tattoScale = {scale, scale, scale};
        data.tatto_pos_rot.push_back(p);
        data.differentCharacterPoses.push_back(angle);
    }
    data.poseToPlay = look.poseToPlay;

    // A negative voice adds no audio source and leaves the voice fields at their defaults. With a
    // voice whose clip is not found, the lips get 1.5 s instead of the clip's length.
    if (look.voice >= 0) {
        auto& voice = root.add<eng::AudioSource>();
        voice.clip = eng::SoundBank::get("mumble_" + std::to_string(look.voice));
        voice.volume = 0.8f;
        data.voiceOverSound = voice;
        data.lipAnimDuration = voice.clip ? voice.clip->duration() : 1.5f;
    }

    setupAnimator(anim, Rig{body, figure, happy, mouth});
}

}  // namespace

const std::vector<std::string>& customerHappyStates() {
    static const std::vector<std::string> states{kHappyJump, kHappyDance, kHappyClap};
    return states;
}

// Registers first, so that the count comes from the loaded file and not from the table's starting
// content.
int customerCount() {
    registerCustomerTemplates();
    return static_cast<int>(CustomerTable::current().size());
}

void registerCustomerTemplates() {
    static bool done = false;
    if (done) return;
    // The table is read and the templates registered once; later calls return at the check above.
    done = true;
    CustomerTable::loadFrom(eng::DataPaths::get().assets + "/data/customers.json");
    const std::vector<CustomerLook>& looks = CustomerTable::current();
    for (size_t i = 0; i < looks.size(); ++i)
        eng::Resources::registerTemplate("Tatto Characters/" + std::to_string(i), [i](eng::GameObject& root) {
            // Looks the customer up by index at build time and does not hold a reference, since
            // loading a table again replaces the entries. If the table has become shorter, the
            // root is left as it came.
            const std::vector<CustomerLook>& now = CustomerTable::current();
            if (i < now.size()) buildCustomer(root, static_cast<int>(i), now[i]);
        });
}

}  // namespace content

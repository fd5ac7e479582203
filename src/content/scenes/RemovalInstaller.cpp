/*
 * Turns a placed level's removal module into a working removal flow. RemovalInstaller::update()
 * waits for a new level and passes its module to fillRemovalModule(), which gathers the patch
 * triggers and chooses between two flows by whether ointment patches exist. The laser flow makes
 * the old tattoo's own picture erasable and arms the patches over it; the razor flow draws hair to
 * be erased by a brush and cream to be revealed by the ointment patches. The art helpers work from
 * patch positions and radii, so what is drawn lines up with what the patches cover.
 */
#include "content/scenes/RemovalInstaller.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScratchSurface.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/LevelsManager.h"
#include "game/gameplay/ShapeRaster.h"
#include "game/gameplay/draggableScript.h"
#include "game/studio/RemovalMask.h"
#include "game/studio/tattoToRemoveScript.h"

namespace content {
namespace {

using eng::GameObject;
using eng::Vec2;

constexpr float kArtDensity = 2.0f;  // bitmap pixels per level unit, as the level's own art
// A patch trigger's radius is a quarter of the spacing of the patch grid; a disc of this
// many trigger radii (0.9 spacings) around each patch leaves no gap between neighbours.
constexpr float kCover = 3.6f;

struct Patch {
    GameObject* obj;
    Vec2 at;
    float radius;
};

// A missing holder gives an empty list, and children without a circle collider are skipped. The
// entries keep raw pointers to the children, so the list is meant for use during the build and not
// for storing.
std::vector<Patch> patchesUnder(GameObject* holder) {
    std::vector<Patch> out;
    if (!holder) return out;
    for (auto& ch : holder->children()) {
        auto* c = ch->get<eng::CircleCollider2D>();
        if (!c) continue;
        // Patches may be UI rects or plain transforms, and each kind keeps its position in a
        // different place.
        Vec2 at = ch->rectTransform() ? ch->rect().anchoredPosition() : ch->transform().localPosition().xy();
        out.push_back({ch.get(), at, c->radius()});
    }
    return out;
}

eng::Rect boundsOf(const std::vector<Patch>& patches, float grow) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Patch& p : patches) {
        float r = p.radius * grow;
        x0 = std::min(x0, p.at.x - r);
        y0 = std::min(y0, p.at.y - r);
        x1 = std::max(x1, p.at.x + r);
        y1 = std::max(y1, p.at.y + r);
    }
    // With no patches the limits still hold their starting values, which would give a width of
    // about -2e9, so an empty rectangle is returned instead.
    return patches.empty() ? eng::Rect{} : eng::Rect{x0, y0, x1 - x0, y1 - y0};
}

// The n points are spread evenly, 15 degrees apart for the default 24. The contour is marked
// closed, so the first point is not repeated at the end.
game::Contour circle(Vec2 c, float r, int n = 24) {
    game::Contour k;
    k.closed = true;
    for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * i / n;
        k.points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return k;
}

bool insideAny(const std::vector<Patch>& patches, Vec2 p, float grow) {
    for (const Patch& q : patches) {
        float dx = p.x - q.at.x, dy = p.y - q.at.y, r = q.radius * grow;
        if (dx * dx + dy * dy <= r * r) return true;
    }
    return false;
}

// Short, slightly curved strands leaning one way, as body hair grows, over the patches.
game::RasterArt hairArt(const std::vector<Patch>& patches) {
    eng::Rect area = boundsOf(patches, kCover);
    // The seed depends only on the number of patches, so building the same level again draws the
    // same hair.
    std::mt19937 rng(1234u + static_cast<unsigned>(patches.size()));
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    game::Shape dark, light;
    dark.stroked = light.stroked = true;
    dark.stroke = {0.16f, 0.10f, 0.07f, 0.9f};
    light.stroke = {0.33f, 0.22f, 0.14f, 0.8f};
    dark.strokeWidth = 1.1f;
    light.strokeWidth = 0.9f;
    // One strand is tried per 14 square units: an area of 140 by 100 gives 1000 tries. Fewer are
    // drawn, because tries that land away from the patches are dropped in the loop.
    int strands = static_cast<int>(area.w * area.h / 14.0f);
    for (int i = 0; i < strands; ++i) {
        Vec2 p{area.x + u(rng) * area.w, area.y + u(rng) * area.h};
        // Roots are kept within 3.24 radii of a patch (3.6 * 0.9), a little inside the 3.6 radii
        // that the bitmap area reaches, which leaves the strands some room to grow outwards.
        if (!insideAny(patches, p, kCover * 0.9f)) continue;
        // The lean is -62 degrees give or take 25, so between -87 and -37, turned into radians by
        // the last factor.
        float angle = (-62.0f + (u(rng) - 0.5f) * 50.0f) * 0.0174533f;
        float len = 5.0f + u(rng) * 7.0f;
        float bend = (u(rng) - 0.5f) * 0.6f;
        game::Contour k;
        // Four points make one strand. The angle turns further as t grows, so the strand curves by
        // up to 0.3 radians either way, and the last point lies exactly len from the root.
        for (int s = 0; s <= 3; ++s) {
            float t = s / 3.0f;
            float a = angle + bend * t;
            k.points.push_back({p.x + std::cos(a) * len * t, p.y + std::sin(a) * len * t});
        }
        (u(rng) < 0.6f ? dark : light).contours.push_back(std::move(k));
    }
    return game::ShapeRaster::shapes({light, dark}, area, 2, kArtDensity);
}

// Dabs of cream over the ointment patches, with a glossy highlight on each.
game::RasterArt ointmentArt(const std::vector<Patch>& patches) {
    // The area reaches 4.1 radii from each patch while the dabs reach 3.6, so the bitmap's border
    // does not cut their edges.
    eng::Rect area = boundsOf(patches, kCover + 0.5f);
    game::Shape cream, gloss;
    cream.filled = gloss.filled = true;
    cream.fill = {1.0f, 0.99f, 0.96f, 0.82f};
    gloss.fill = {1, 1, 1, 0.45f};
    for (const Patch& p : patches) {
        cream.contours.push_back(circle(p.at, p.radius * kCover));
        // The highlight stays inside its dab: its centre is about 1.7 radii from the patch and its
        // own radius is 1.1, so it reaches 2.8 of the 3.6.
        gloss.contours.push_back(circle({p.at.x - p.radius * 1.2f, p.at.y + p.radius * 1.2f}, p.radius * 1.1f, 12));
    }
    return game::ShapeRaster::shapes({cream, gloss}, area, 2, kArtDensity);
}

// A UI picture over a level rectangle whose pixels a ScratchSurface owns.
eng::ScratchSurface& surfaceLayer(GameObject& parent, const std::string& name, game::RasterArt art,
                                  eng::ScratchSurface::Mode mode) {
    GameObject& o = parent.addChild(name, eng::TransformKind::Rect);
    o.rect().setSizeDelta({art.area.w, art.area.h});
    o.rect().setAnchoredPosition(art.area.center());
    auto& img = o.add<eng::Image>();
    img.setRaycastTarget(false);
    auto& s = o.add<eng::ScratchSurface>();
    s.setMode(mode);
    // The area is read above and the bitmap moved out here, and the picture is set before the
    // image is pointed at the surface's texture. The image shows a texture that belongs to the
    // surface, so the two stay on one object.
    s.setPicture(std::move(art.bitmap));
    img.setTexture(&s.texture());
    return s;
}

void addPatch(const Patch& p, eng::ScratchSurface* surface, float fullScale, bool redness) {
    auto& rp = p.obj->add<game::RemovalMask>();
    rp.surface = surface;
    rp.radius = p.radius;
    rp.fullScale = fullScale;
    rp.spread = kCover;
    // The mask starts disabled, so a patch clears nothing until the removal flow switches it on.
    rp.setEnabled(false);
    if (redness) {
        // Freshly lasered skin stays a little pink.
        auto& sr = p.obj->add<eng::SpriteRenderer>("gameplay/redness");
        // The size is divided by fullScale because the patch object is itself scaled. With radius
        // 10 and fullScale 2 the sprite is 36 wide, which becomes 72 at full scale, the width of
        // the covered disc.
        float d = p.radius * kCover * 2 / fullScale;
        sr.setSize({d, d});
        sr.setAlpha(0.16f);
        sr.setEnabled(false);
    }
}

}  // namespace

game::tattoToRemoveScript* fillRemovalModule(GameObject& module, GameObject* levelRoot, const RemovalMachines& machines) {
    GameObject* tattoo = module.find("oldTattoo");
    GameObject* patchHolder = module.find("patches");
    GameObject* ointHolder = module.find("ointment");
    std::vector<Patch> patches = patchesUnder(patchHolder);
    std::vector<Patch> ointment = patchesUnder(ointHolder);
    // This test comes before any change to the module, so a null result leaves the level as it
    // was.
    if (!tattoo || patches.empty()) {
        eng::Log::error("the removal level has no old tattoo or no patches; skipping the removal");
        return nullptr;
    }
    // Having ointment patches also proves that ointHolder is not null, which the razor branch
    // relies on when it hides the holder.
    const bool razor = !ointment.empty();

    auto& r = module.add<game::tattoToRemoveScript>();
    // While the level itself is hidden the module waits beside it, then goes back in.
    if (GameObject* home = module.parent(); home && levelRoot && home != levelRoot) {
        // The parent and sibling index must be saved before setParent(), since afterwards the
        // module reports its new place.
        r.homeParent = home;
        r.homeSiblingIndex = module.siblingIndex();
        module.setParent(levelRoot, true);
    }

    r.actualTattoPng = tattoo;
    r.laserSpriteMaskObj = patchHolder;
    eng::ScratchSurface* ink = nullptr;
    // Only the laser flow erases the tattoo itself. The bitmap is taken from the image's current
    // texture before that texture is replaced by the surface's. Without an image or texture, ink
    // stays null and the patches are given no surface.
    if (auto* img = tattoo->get<eng::Image>(); img && img->texture() && !razor) {
        auto& s = tattoo->add<eng::ScratchSurface>();
        s.setPicture(img->texture()->bitmap());
        img->setTexture(&s.texture());
        ink = &s;
    }

    for (const Patch& p : patches) {
        r.spriteMasksForTattoRemove.push_back(p.obj);
        // In the razor flow these patches are only tagged and get no RemovalMask, because the hair
        // is cleared by the brush set further down.
        if (razor) p.obj->setTag("scratchColliders");
        else addPatch(p, ink, game::tattoToRemoveScript::kLaserPatchScale, true);
    }

    if (!razor) {
        r.laserMachine = machines.laser;
        if (auto* m = machines.laser.get()) m->gameObject().setActive(true);
        return &r;
    }

    // Razor: the hair comes off under the blade; the ointment is dabbed on afterwards.
    eng::ScratchSurface& hair = surfaceLayer(module, "hairs", hairArt(patches), eng::ScratchSurface::Mode::Erase);
    r.hairsImage = hair.gameObject().get<eng::Image>();
    r.scratchManager = &hair.gameObject();
    eng::ScratchSurface& cream =
        surfaceLayer(module, "ointmentLayer", ointmentArt(ointment), eng::ScratchSurface::Mode::Reveal);
    cream.gameObject().setActive(false);
    r.ointmentImage = &cream.gameObject();
    r.ointmentSprite = cream.gameObject().get<eng::Image>();
    for (const Patch& p : ointment) {
        r.ointmentMasksList.push_back(p.obj);
        addPatch(p, &cream, game::tattoToRemoveScript::kOintmentPatchScale, false);
    }
    r.ointmentMaskObj = ointHolder;
    ointHolder->setActive(false);

    if (auto* m = machines.razor.get()) {
        m->gameObject().setActive(true);
        // The hair surface follows the razor's object as its brush, so without a razor it gets no
        // brush at all.
        hair.brush = &m->gameObject();
        hair.brushRadius = machines.razorRadius;
        r.safteyParticles = m->toolParticles;
    }
    r.safteyMachine = machines.razor;
    r.ointmentMachine = machines.ointment;
    return &r;
}

void RemovalInstaller::update() {
    game::GameplayScript* g = gameplay.get();
    if (!g) return;
    GameObject* level = g->instantiatedLevel.get();
    if (!level || seenLevel_ == level) return;
    // The level is remembered before the checks below, so each placed level is examined once, even
    // when it has nothing to remove. A second fill would add the components and layers again.
    seenLevel_ = level;
    game::LevelsManager* m = g->manager();
    if (!m || !m->isFirstTattoClean) return;
    if (GameObject* module = m->tattoCleaningModule.get()) fillRemovalModule(*module, level, machines);
}

}  // namespace content

// The hub's sounds and the hearts that rise around a happy customer.
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/scenes/HubSceneParts.h"
#include "content/ui/UiBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/studio/mainMenu_zavrel.h"

namespace content::hub {

namespace {

// Two soft heel thumps in half a second, looped while a customer walks.
eng::ClipPtr footsteps() {
    // A clip already in the bank wins, whether it was loaded there or made by an earlier call.
    if (eng::SoundBank::has("footsteps")) return eng::SoundBank::get("footsteps");
    const int rate = eng::AudioClip::kSampleRate;
    const int frames = rate / 2;
    // Two samples per frame, left then right; the zeros stay as silence between the thumps.
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * 2, 0);
    uint32_t noise = 0x9e3779b9u;
    for (int step = 0; step < 2; ++step) {
        // The second thump starts halfway, so steps fall a quarter second apart and stay even when
        // looped.
        int start = step * frames / 2;
        float pitch = step == 0 ? 95.0f : 82.0f;
        // Each thump lasts about 71 ms; the second test keeps writes inside the buffer.
        for (int i = 0; i < rate / 14 && start + i < frames; ++i) {
            float t = static_cast<float>(i) / rate;
            noise = noise * 1664525u + 1013904223u;
            // The top 23 bits divided by 2^23 give 0 to just under 1, stretched to -1 to 1.
            float n = (static_cast<float>(noise >> 9) / static_cast<float>(1u << 23)) * 2 - 1;
            // Rises over about 1 ms to avoid a click, then decays to about 2% by the cut-off.
            float env = std::exp(-t * 55.0f) * std::min(1.0f, t * 900.0f);
            // The weights add up to 1, so the peak stays within 0.32 and the cast to 16 bits can't
            // overflow.
            float v = (0.75f * std::sin(2 * eng::kPi * pitch * t) + 0.25f * n) * env * 0.32f;
            auto s = static_cast<int16_t>(v * 32767.0f);
            pcm[static_cast<size_t>(start + i) * 2] = s;
            pcm[static_cast<size_t>(start + i) * 2 + 1] = s;
        }
    }
    auto clip = std::make_shared<const eng::AudioClip>("footsteps", std::move(pcm));
    eng::SoundBank::put("footsteps", clip);
    return clip;
}

eng::AudioSource& source(eng::GameObject& parent, const char* name, const char* clip, float volume, bool loop = false) {
    auto& s = parent.addChild(name).add<eng::AudioSource>();
    // Footsteps may have to be generated first; other clips come straight from the bank.
    s.clip = std::string(clip) == "footsteps" ? footsteps() : eng::SoundBank::get(clip);
    s.volume = volume;
    s.loop = loop;
    return s;
}

}  // namespace

void buildHubEffects(HubScene& hub) {
    game::mainMenu_zavrel& m = hub.menu;
    eng::GameObject& sounds = hub.controller.addChild("sounds");
    m.characterComingSound = source(sounds, "characterComingSound", "whoosh", 0.5f);
    m.footStepSound = source(sounds, "footStepSound", "footsteps", 0.9f, true);
    m.guessSound = source(sounds, "guessSound", "pop", 0.9f);
    m.playBtnZoomSound = source(sounds, "playBtnZoomSound", "whoosh", 0.8f);
    m.thankYouSound = source(sounds, "thankYouSound", "celebration", 0.7f);
    m.openingSound = source(sounds, "openingSound", "sparkle", 0.8f);

    // Without a canvas the sounds are still set, but happyParticles is left alone.
    if (!hub.canvas) return;
    eng::GameObject& fx = ui::rect(*hub.canvas, "happyParticles", {90, -40}, {10, 10});
    auto& ps = fx.add<eng::ParticleSystem>();
    eng::ParticleSettings& s = ps.settings();
    s.sprite = "characters/happy_hearts";
    s.playOnAwake = false;
    s.loop = true;
    s.duration = 1;
    s.rateOverTime = 4;
    s.bursts = {{0.0f, 5}};
    s.shapeRadius = 300;
    s.directionDegrees = {70, 110};
    s.lifetime = {1.2f, 1.8f};
    s.startSpeed = {160, 320};
    s.startSize = {60, 110};
    s.startRotation = {-20, 20};
    // Gravity points up here, so the hearts gather speed as they rise.
    s.gravity = {0, 60};
    s.sizeOverLifetime = {0.6f, 1.1f};
    s.alphaOverLifetime = {1, 0};
    m.happyParticles = ps;
}

}  // namespace content::hub

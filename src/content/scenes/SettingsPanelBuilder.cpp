#include "content/scenes/SettingsPanelBuilder.h"

#include <optional>

#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/platform/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/settings/SettingsUI.h"

namespace content {

namespace {
// Room kept above (and, for balance, below) the card for the wallet in the top corner.
constexpr float kWalletRoom = 170;

// The toggle's track shows the switch's state (the knob itself is the same both ways).
class PrefToggleTrack : public eng::Component {
public:
    std::string key;
    void update() override {
        // The stored value is inverted: 0 means on and any other number means off.
        bool on = eng::Prefs::getInt(key) == 0;
        // shown_ is empty at first, so the first update always sets the sprite. After that the
        // sprite is touched only when the state changes.
        if (shown_ && *shown_ == on) return;
        shown_ = on;
        if (auto* img = gameObject().get<eng::Image>()) img->setSprite(on ? "ui/toggle_on_bg" : "ui/toggle_off_bg");
    }

private:
    std::optional<bool> shown_;
};

// One row: icon, label and the toggle (track + knob). Returns the knob.
eng::Image& toggleRow(eng::GameObject& parent, const char* name, const char* icon, const char* label, float y,
                      const char* key, std::function<void()> onPress) {
    eng::GameObject& row = ui::rect(parent, name, {0, y}, {720, 130});
    // The icon is built as a button but gets no action; the toggle track is what responds to a
    // press.
    ui::iconButton(row, "icon", "ui/btn_round_purple", icon, {-290, 0}, 110, nullptr);
    ui::text(row, "label", label, 52, {-50, 0}, {300, 90}, palette::ink, true, eng::Text::Align::MiddleLeft,
             ui::kCenter);
    eng::GameObject& track = ui::rect(row, "toggle", {250, 0}, {180, 90});
    track.add<eng::Image>("ui/toggle_on_bg");
    // The listener is on the whole track, so the player need not hit the knob itself.
    track.add<eng::Button>().addListener(std::move(onPress));
    track.add<PrefToggleTrack>().key = key;
    // The knob starts at the right, 32 units from the track's centre, and is returned so that the
    // controller can be given it.
    auto& knob = ui::image(track, "knob", "ui/toggle_knob", {32, 0}, {76, 76});
    return knob;
}
}  // namespace

game::SettingsUI& buildSettingsPanel(eng::GameObject& canvasRoot, bool withButton) {
    eng::GameObject& holder = ui::fill(canvasRoot, "SettingsUI");
    auto& settings = holder.add<game::SettingsUI>();

    // The panel: a dim layer, the cream card, a ribbon title.
    eng::GameObject& panel = ui::fill(holder, "settingPanal");
    // The dim layer reaches over the banners' bands too.
    ui::block(panel, "dim", eng::Color{0.08f, 0.04f, 0.15f, 0.6f}).gameObject().rect().setSizeDelta({0, 1920});
    // The card keeps whole inside the safe area, which the big banner the panel shows at the
    // top edge takes its band of, with room above it for the wallet.
    eng::GameObject& area = ui::rect(panel, "cardArea", {0, 0}, {900, 1100 + 2 * kWalletRoom});
    area.add<eng::ScaleToFit>().designSize = {900, 1100 + 2 * kWalletRoom};
    eng::GameObject& card = ui::rect(area, "card", {0, 40}, {900, 1100});
    card.add<eng::Image>("ui/panel").setType(eng::Image::Type::Sliced);
    // The ribbon ends short of the close button in the card's top right corner.
    ui::image(card, "ribbon", "ui/panel_header_ribbon", {0, 500}, {600, 137});
    ui::text(card, "title", "Settings", 64, {0, 507}, {450, 95}, palette::white).setOutline(
        eng::Color{0, 0, 0, 0.3f}, 3);

    eng::Ref<game::SettingsUI> s(settings);
    auto& sound = toggleRow(card, "sound", "ui/icon_sound", "Sound", 250, game::keys::soundSfx, [s] { if (s) s->onSoundButton(); });
    auto& music = toggleRow(card, "music", "ui/icon_music", "Music", 90, game::keys::soundBgSfx, [s] { if (s) s->onMusicButton(); });
    auto& vib = toggleRow(card, "vibration", "ui/icon_vibration", "Vibration", -70, game::keys::vibration, [s] { if (s) s->onVibButton(); });

    eng::GameObject& links = ui::rect(card, "links", {0, -300}, {800, 200});
    auto& privacy = ui::button(links, "privacypolicyBtn", "ui/btn_purple", {0, 40}, {520, 120},
                               [s] { if (s) s->PrivacyPolicyFun(); }, "Privacy Policy");
    auto& home = ui::button(links, "homeBtn", "ui/btn_pink", {-140, 40}, {250, 120}, [s] { if (s) s->homeBtnFun(); },
                            "Home");
    auto& replay = ui::button(links, "replayBtn", "ui/btn_green", {140, 40}, {250, 120},
                              [s] { if (s) s->replayBtnFun(); }, "Replay");
    ui::button(card, "rateBtn", "ui/btn_yellow", {0, -410}, {420, 110}, [s] { if (s) s->RateUsFun(); }, "Rate us");

    auto& close = ui::iconButton(card, "closeBtn", "ui/btn_round_pink", "ui/icon_close", {-30, -30}, 120,
                                 [s] {
                                     if (!s) return;
                                     s->closeSettingsPanel_Ad();
                                     s->SettingPanalClose();
                                 },
                                 ui::kTopRight);

    // Open: the card pops up from small; close: it shrinks away.
    auto& anim = panel.add<eng::Animator>();
    eng::Ref<eng::GameObject> cardRef(card);
    anim.addState("openPanel", 0.35f, [cardRef](eng::Animator& a) {
        if (!cardRef) return;
        cardRef->transform().setLocalScale(0.6f);
        a.track(eng::tween::scale(cardRef->transform(), 1.0f, 0.35f).setEase(eng::Ease::OutBack));
    });
    anim.addState("closePanel", 0.3f, [cardRef](eng::Animator& a) {
        if (!cardRef) return;
        a.track(eng::tween::scale(cardRef->transform(), 0.6f, 0.3f).setEase(eng::Ease::InBack));
    });
    anim.setDefaultState("openPanel");
    anim.setEnabled(false);
    panel.setActive(false);

    settings.SONSp = settings.MONSp = settings.ONSpV = "ui/toggle_knob";
    settings.SOffSp = settings.MOffSp = settings.OffSpV = "ui/toggle_knob";
    settings.soundImage = sound;
    settings.MusicImage = music;
    settings.VibarationImage = vib;
    settings.settingPanal = anim;
    settings.privacypolicyBtn = privacy.gameObject();
    settings.homeBtn = home.gameObject();
    settings.replayBtn = replay.gameObject();
    settings.closeBtn = close.gameObject().get<eng::Image>();
    privacy.gameObject().setActive(false);
    home.gameObject().setActive(false);
    replay.gameObject().setActive(false);

    if (withButton)
        ui::iconButton(canvasRoot, "settingsBtn", "ui/btn_round_purple", "ui/icon_settings", {30, -30}, 120,
                       [s] { if (s) s->SettingpanalOpen(); }, ui::kTopLeft);
    return settings;
}

}  // namespace content

// The photo of the finished tattoo.
#include "game/gameplay/ScreenPhoto.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Photos.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toast.h"
#include "engine/ui/UiTweens.h"
#include "game/gameplay/GameplayScript.h"
#include "game/gameplay/ShowHide.h"

namespace game {

void ScreenPhoto::capture() {
    // The picture is taken before the flash shows, so the flash is not in it. It goes to the
    // desktop's pictures folder, or beside the saved game (the working folder when the save
    // lives in memory); a short message says where.
    const std::string& save = eng::Prefs::store().path();
    std::string saveDir = save.empty() ? std::string() : save.substr(0, save.find_last_of('/') + 1);
    std::string photo = eng::Photos::save("tattoo-day" + std::to_string(g_.dayNumber()) + "-" +
                                              std::to_string(static_cast<long long>(eng::Time::time() * 1000)) + ".png",
                                          saveDir);
    eng::Toast::show(photo.empty() ? "The photo could not be saved" : "Photo saved in " + eng::Photos::shown(eng::Photos::folder(saveDir)));
    show(g_.flashImage.get(), true);
    if (eng::GameObject* flash = g_.flashImage.get())
        if (auto* img = flash->get<eng::Image>()) {
            img->setAlpha(1);
            eng::Ref<eng::GameObject> ref(flash);
            eng::tween::fade(*img, 0, 0.35f).onComplete([ref] { show(ref.get(), false); });
        }
    if (auto* a = g_.screenShotBtn.get()) a->setEnabled(false);
}

}  // namespace game

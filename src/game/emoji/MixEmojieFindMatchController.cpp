/*
 * Runs a timed round of matching puzzles. StartCompetition fills two columns with random emoji,
 * picks one of each as the answer and shows what they merge into; buildUp brings the board in,
 * taps go through pick to CheckMatchFun, and both answer routines end in takeDown, which starts
 * the next puzzle. IsOnCompaireCheck is the gate they share: a tap counts as a pick only while it
 * is false. The clock runs beside this and, when it ends, closes the gate and leads to an offer of
 * more time or to the leaderboard, whose flag leaderboardShown_ stops further puzzles.
 */
#include "game/emoji/MixEmojieFindMatchController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RewardFly.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/Utilities.h"
#include "game/core/loadingScene.h"
#include "game/emoji/DontDestroyCanvasScript.h"
#include "game/emoji/EmojiPictures.h"
#include "game/settings/HeartBeatAnimationEffect.h"
#include "game/settings/SettingsUI.h"
#include "game/settings/SoundManager.h"

namespace game {

namespace {

// The parts of a scroll item are known by child position: 0 is the highlight, 1 the emoji picture,
// 2 the hint pointer. A missing item or child gives null, and the callers skip that step.
eng::GameObject* childOf(eng::GameObject* item, size_t i) {
    return item && item->childCount() > i ? &item->child(i) : nullptr;
}
eng::Image* imageOf(eng::GameObject* item, size_t i) {
    eng::GameObject* c = childOf(item, i);
    return c ? c->get<eng::Image>() : nullptr;
}
// The flash images lie over the emoji: at rest they are clear, and flash a see-through green.
constexpr eng::Color kFlashRest{1, 1, 1, 0};
constexpr eng::Color kFlashOn{0, 1, 0, 0.55f};

void pulse(HeartBeatAnimationEffect2* p, bool on) {
    if (p) p->setEnabled(on);
}

}  // namespace

// ---- UserData -----------------------------------------------------------------------------------

void UserData::AddValueToUser(const std::string& Num, const std::string&, const std::string& UScore,
                              const std::string& SpAvator, bool isSameScore) {
    if (auto* t = Number.get()) t->setText(Num);
    // A name is erased once it is used, so no two rows draw the same entry. When the list has run
    // out, the row keeps the text it already has.
    if (auto* c = MixEmojieFindMatchController::Instance.get(); c && !c->namesOfPlayer.empty()) {
        // The upper bound is exclusive, so k is always a valid index.
        int k = eng::Random::range(0, static_cast<int>(c->namesOfPlayer.size()));
        if (auto* t = Username.get()) t->setText(c->namesOfPlayer[static_cast<size_t>(k)]);
        c->namesOfPlayer.erase(c->namesOfPlayer.begin() + k);
    }
    if (auto* t = userScore.get()) t->setText(UScore);
    if (auto* a = Avator.get()) {
        a->setSprite(SpAvator);
        EmojiPictures::ensure(SpAvator);
    }
    // Marks the player's own row, writing over the random name drawn above. The flag lets this
    // happen once per row, so the endless blinking is not started twice.
    if (isSameScore && !isSameScoreAdded) {
        isSameScoreAdded = true;
        if (auto* t = Username.get()) t->setText("You");
        if (auto* c = MixEmojieFindMatchController::Instance.get())
            if (auto* s = selfImage.get()) s->setSprite(c->highlitedSp);
        if (auto* a = gameObject().get<eng::Animator>()) a->setEnabled(false);
        if (auto* img = gameObject().get<eng::Image>())
            eng::tween::fade(*img, 0.5f, 0.5f).setLoops(-1, eng::LoopType::Yoyo);
    }
}

// ---- start and frame -----------------------------------------------------------------------------

void MixEmojieFindMatchController::awake() {
    if (!Instance) Instance = this;
    if (eng::Prefs::getInt(keys::isAllTutorialDone_FindEmoji) == 1) isTutorial = false;
    // With buttonPositions 0 this tutorial is off; with 1 it stays on only while
    // FindEmojiGameplayStart is not yet 1. start sets that mark, so the test has to run here,
    // before it.
    const int positions = eng::Prefs::getInt(keys::buttonPositions);
    if (positions == 0 || (positions == 1 && eng::Prefs::getInt(keys::FindEmojiGameplayStart) == 1))
        isTutorial_1stVaiant = false;
}

void MixEmojieFindMatchController::onDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void MixEmojieFindMatchController::start() {
    if (eng::Prefs::getInt(keys::buttonPositions) == 1) eng::Prefs::setInt(keys::FindEmojiGameplayStart, 1);
    // The gate is closed until buildUp has the whole board standing.
    IsOnCompaireCheck = true;
    if (AdmobAdsManager::Instance)
        if (auto* ads = AdsManager::Instance.get()) ads->HideBigBannnerAll();
    // Takes one second off before the clock runs, so a TimeToPlay of 61 would leave 60 for the
    // round.
    disPlayTime();
    eng::GameObject* countdown = startCountdown.get();
    // With a countdown on screen StartGameToPlay is not called here; in the tutorial, or without a
    // countdown object, the round begins at once.
    if (countdown && !isTutorial) countdown->setActive(true);
    else {
        if (countdown) countdown->setActive(false);
        StartGameToPlay();
    }
    // The number of leaderboard rows, the player's included: 6 to 9, as the upper bound is
    // exclusive.
    RandomUserShown = eng::Random::range(6, 10);
    if (auto* t = Timer.get()) t->setText("1:00");
    const std::string& scene = eng::Engine::get().scenes().activeSceneName();
    if (scene == scenes::MixEmojie) ChangeimagePng(0);
    else if (scene == scenes::MixEmojieFindMatch) ChangeimagePng(2);
    invoke("HintBtnOnSp", HintOnWait, [this] { HintBtnOnSp(); });
}

void MixEmojieFindMatchController::update() {
    if (auto* gm = GameManager::Instance.get())
        if (auto* t = CoinsTxt.get()) t->setText(std::to_string(gm->Coins));
}

bool MixEmojieFindMatchController::sfxOn() const { return eng::Prefs::getInt(keys::soundSfx) == 0; }

std::string MixEmojieFindMatchController::targetSprite() const {
    auto* img = MergAreaPicImage.get();
    return img ? img->sprite() : std::string{};
}

void MixEmojieFindMatchController::StartGameToPlay() {
    // In the tutorial the clock is held back; takeDown starts it after the first answer.
    if (!isTutorial) startClock();
    StartCompetition();
}

void MixEmojieFindMatchController::startClock() {
    // Drops a clock that is already running, since two of them would take two seconds off per
    // second.
    cancelInvoke("disPlayTime");
    invokeRepeating("disPlayTime", 1.0f, 1.0f, [this] { disPlayTime(); });
}

// ---- the clock ----------------------------------------------------------------------------------

void MixEmojieFindMatchController::disPlayTime() {
    // Starting from 6, the ticks 5 to 1 play the tick sound, 0 plays the end sound, and the next
    // one, -1, ends the round and is put back to 0. The round therefore closes one second after
    // 0:00 is shown.
    TimeToPlay -= 1;
    SoundManager* sm = SoundManager::Instance.get();
    if (TimeToPlay > 0 && TimeToPlay < 6) {
        if (auto* a = AnimTimeAnim.get()) a->setEnabled(true);
        if (sfxOn())
            if (auto* s = tickSound.get()) s->play();
    } else if (TimeToPlay == 0) {
        if (sfxOn())
            if (auto* s = endSound.get()) s->play();
    } else if (TimeToPlay < 0) {
        if (sm) sm->stopTimersound();
        TimeToPlay = 0;
        cancelInvoke("disPlayTime");
        if (auto* a = AnimTimeAnim.get()) a->setEnabled(false);
        // Closes the gate at once, so no pick counts in the 0.3 s before the leaderboard starts.
        auto toBoard = [this] {
            IsOnCompaireCheck = true;
            invoke("leaderboard", 0.3f, [this] { SkipBtnClick(); });
        };
        // A round that was already extended goes straight to the leaderboard, as does one with
        // buttonPositions 1 or the first-variant tutorial. In the other case more time is offered
        // after a second, or the leaderboard follows if there is no overlay to offer it.
        if (CanWatchAddPopUP) toBoard();
        else if (eng::Prefs::getInt(keys::buttonPositions) == 1 || isTutorial_1stVaiant) toBoard();
        else {
            IsOnCompaireCheck = true;
            invoke("offerTime", 1.0f, [this] {
                if (auto* o = DontDestroyCanvasScript::instance.get()) o->VideoOpen();
                else SkipBtnClick();
            });
        }
    }
    showTime();
}

void MixEmojieFindMatchController::showTime() {
    if (auto* t = Timer.get()) {
        // Fractions are cut off and the seconds are padded: 65.7 shows as 1:05.
        int total = static_cast<int>(std::max(0.0f, TimeToPlay));
        char buf[16];
        std::snprintf(buf, sizeof buf, "%d:%02d", total / 60, total % 60);
        t->setText(buf);
    }
}

// Revives a round whose clock has ended: the gate opens and the cancelled clock starts again from
// TimeExtendOnReward. CanWatchAddPopUP makes the next end skip the offer.
void MixEmojieFindMatchController::RewardAddedCallBack() {
    if (auto* a = AnimTimeAnim.get()) a->setEnabled(false);
    CanWatchAddPopUP = true;
    TimeToPlay = TimeExtendOnReward;
    IsOnCompaireCheck = false;
    startClock();
    showTime();
}

// ---- building a puzzle ------------------------------------------------------------------------------

void MixEmojieFindMatchController::StartCompetition() {
    // Fills out with distinct indexes into list. The first one comes from the first 20 entries, or
    // from the whole list if it is shorter; the others may come from anywhere.
    auto draw = [](std::vector<int>& out, const std::vector<std::string>& list, size_t items) {
        out.clear();
        if (list.empty()) return;
        const int n = static_cast<int>(list.size());
        out.push_back(eng::Random::range(0, std::min(20, n)));
        // Distinct entries with a picture; a list with too few stops where it runs out.
        int available = 0;
        for (const auto& s : list) available += s.empty() ? 0 : 1;
        // The loop guesses until it hits an unused entry, so it needs the second limit: with 3
        // pictures for 5 items it would otherwise search for a fourth without end.
        while (out.size() < items && static_cast<int>(out.size()) < available) {
            int k = eng::Random::range(0, n);
            if (list[static_cast<size_t>(k)].empty() || std::find(out.begin(), out.end(), k) != out.end()) continue;
            out.push_back(k);
        }
    };
    draw(LeftRandomValue, LeftEmoji, leftScrollItem.size());
    draw(RightRandomValue, RightEmojis, RightScrolltem.size());
    // The smallest of the four sizes counts, so each index below fits both columns and both draws:
    // 5 items a side with only 3 right emoji drawn gives 3.
    const size_t items = std::min({leftScrollItem.size(), RightScrolltem.size(), LeftRandomValue.size(),
                                   RightRandomValue.size()});
    if (items == 0) return;  // no emoji: nothing to play
    // A new puzzle starts without the pointers of the last one.
    for (auto* column : {&leftScrollItem, &RightScrolltem})
        for (auto& it : *column)
            if (auto* hint = childOf(it.get(), 2)) hint->setActive(false);
    for (size_t i = 0; i < items; ++i) {
        if (auto* img = imageOf(leftScrollItem[i].get(), 1))
            img->setSprite(LeftEmoji[static_cast<size_t>(LeftRandomValue[i])]);
        if (auto* img = imageOf(RightScrolltem[i].get(), 1))
            img->setSprite(RightEmojis[static_cast<size_t>(RightRandomValue[i])]);
    }
    // These two are positions in the columns, randomInduxValue on the right and
    // leftEmojiInduxValue on the left. ValueOfMatch and leftEmojiInduxValueM below are indexes
    // into the full emoji lists; the two kinds must not be mixed.
    randomInduxValue = eng::Random::range(0, static_cast<int>(items));
    leftEmojiInduxValue = eng::Random::range(0, static_cast<int>(items));
    LeftCorrectTransform = leftScrollItem[static_cast<size_t>(leftEmojiInduxValue)];
    RightCorrectTransFrom = RightScrolltem[static_cast<size_t>(randomInduxValue)];
    // The pulses are matched to the items by position, so both vectors must keep the same order.
    LeftCorrectHeatBeat = eng::at(leftHeatBeatAnim, leftEmojiInduxValue);
    RightCorrectHeatBeat = eng::at(RightHeatBeatAnim, randomInduxValue);
    auto* li = imageOf(LeftCorrectTransform.get(), 1);
    auto* ri = imageOf(RightCorrectTransFrom.get(), 1);
    LeftSpName = li ? li->sprite() : std::string{};
    RightSpName = ri ? ri->sprite() : std::string{};
    leftEmojiInduxValueM = indexOfEmoji(LeftEmoji, LeftSpName, leftEmojiInduxValueM);
    ValueOfMatch = indexOfEmoji(RightEmojis, RightSpName, ValueOfMatch);
    std::string target = lookupMergedEmoji(emojiHolds, ValueOfMatch, leftEmojiInduxValueM);
    // Prepared before it is shown, since a merged picture may first have to be composed.
    EmojiPictures::ensure(target);
    if (auto* img = MergAreaPicImage.get()) img->setSprite(target);
    if (auto* area = MergArea.get()) area->setActive(true);
    // A routine cannot start on an object that is switched off; the puzzle is then set but not
    // brought in.
    if (gameObject().activeInHierarchy()) startRoutine(buildUp());
}

eng::Routine MixEmojieFindMatchController::buildUp() {
    if (auto* area = MergArea.get()) eng::tween::scale(area->transform(), 1.0f, 0.12f).setEase(eng::Ease::OutQuad);
    co_await eng::seconds(0.12f);
    // Each wait is as long as the tween before it, so the items appear strictly one after the
    // other: 5 items at a scaleTime of 0.1 take half a second.
    for (auto& item : leftScrollItem) {
        if (auto* o = item.get()) eng::tween::scale(o->transform(), 1.0f, scaleTime).setEase(eng::Ease::Linear);
        co_await eng::seconds(scaleTime);
    }
    if (auto* p = PlusSign.get()) eng::tween::scale(p->transform(), 1.0f, scaleTime);
    co_await eng::seconds(0.1f);
    for (auto& item : RightScrolltem) {
        if (auto* o = item.get()) eng::tween::scale(o->transform(), 1.0f, scaleTime).setEase(eng::Ease::Linear);
        co_await eng::seconds(scaleTime);
    }
    // Clears the picks before the gate opens, so that the first tap cannot be paired with one from
    // the last puzzle.
    leftIndux = RightIndux = -1;
    // If the leaderboard was called up while the board was being built, the gate has to stay
    // closed.
    if (!leaderboardShown_) IsOnCompaireCheck = false;
    if (auto* b = HintBtn.get()) b->setInteractable(true);
    // Runs with each new puzzle until CheckMatchFun stores the first right answer. The two correct
    // items are moved into the tutorial's area, and their pointers appear when the tutorial group
    // has faded in.
    if (eng::Prefs::getInt(keys::isAllTutorialDone_FindEmoji) != 1) {
        eng::CanvasGroup* tuto = myTutoCanvasGroup.get();
        eng::GameObject* area = backgroudArea.get();
        if (tuto && area) {
            tuto->gameObject().setActive(true);
            if (auto* a = Anim.get(); a && a->gameObject().parent()) {
                a->gameObject().parent()->setParent(area);
                a->gameObject().parent()->setAsLastSibling();
            }
            for (auto* t : {LeftCorrectTransform.get(), RightCorrectTransFrom.get()})
                if (t) t->setParent(area);
            // The controller may be gone when the fade ends, so the callback reaches it through a
            // Ref.
            eng::Ref<MixEmojieFindMatchController> self(this);
            eng::tween::fade(*tuto, 1.0f, 0.5f).onComplete([self] {
                if (auto* c = self.get())
                    for (auto* t : {c->LeftCorrectTransform.get(), c->RightCorrectTransFrom.get()})
                        if (auto* hint = childOf(t, 2)) hint->setActive(true);
            });
        }
    }
}

// ---- picks ----------------------------------------------------------------------------------------

void MixEmojieFindMatchController::leftBtnClickFun(eng::GameObject& item) { pick(item, true); }
void MixEmojieFindMatchController::RighBtnClickFun(eng::GameObject& item) { pick(item, false); }

void MixEmojieFindMatchController::pick(eng::GameObject& item, bool left) {
    auto& items = left ? leftScrollItem : RightScrolltem;
    auto& pulses = left ? leftHeatBeatAnim : RightHeatBeatAnim;
    // The tapped item pulses and the rest of its column stops.
    for (size_t i = 0; i < items.size(); ++i) pulse(eng::at(pulses, static_cast<int>(i)), items[i].get() == &item);
    eng::GameObject* target = left ? LeftCorrectTransform.get() : RightCorrectTransFrom.get();
    if (auto* hint = childOf(target, 2)) hint->setActive(false);
    if (left) pulse(LeftCorrectHeatBeat.get(), false);
    // With the gate closed a tap has only changed the pulses and hidden the pointer; nothing is
    // picked.
    if (IsOnCompaireCheck) return;
    if (sfxOn())
        if (auto* s = tapSound.get()) s->play();
    // A column holds one pick, so the former one loses its highlight and gets its full scale back
    // first.
    resetPick(left ? selectedBtn_1.get() : selectedBtn_2.get());
    // The line that stopped the correct item's pulse may have hit the very item that was tapped,
    // so its pulse is switched on again.
    if (left)
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].get() == &item) pulse(eng::at(pulses, static_cast<int>(i)), true);
    if (auto* hl = imageOf(&item, 0)) hl->setColor(eng::Color{0, 1, 0, 1});
    auto* emoji = imageOf(&item, 1);
    std::string sprite = emoji ? emoji->sprite() : std::string{};
    if (left) {
        // The fallback is -1 and not the former index: a sprite that is not in the list counts as
        // no pick, and CheckMatchFun keeps waiting.
        leftIndux = indexOfEmoji(LeftEmoji, sprite, -1);
        selectedBtn_1 = item;
    } else {
        RightIndux = indexOfEmoji(RightEmojis, sprite, -1);
        selectedBtn_2 = item;
    }
    CheckMatchFun();
}

void MixEmojieFindMatchController::resetPick(eng::GameObject* item) {
    if (!item) return;
    if (auto* hl = imageOf(item, 0)) {
        eng::tween::kill(hl->gameObject());
        hl->setColor(eng::Color{1, 1, 1, 1});
    }
    // Tweens go first, as one still running would write over the scale set below.
    eng::tween::kill(*item);
    item->transform().setLocalScale(1.0f);
}

void MixEmojieFindMatchController::CheckMatchFun() {
    if (leftIndux == -1 || RightIndux == -1 || IsOnCompaireCheck) return;
    if (auto* b = HintBtn.get()) b->setInteractable(false);
    // Closed as soon as both columns have a pick, so further taps cannot change the pair while an
    // answer routine shows it.
    IsOnCompaireCheck = true;
    // A pair without a merged emoji gives an empty name, and that is a wrong answer whatever the
    // target is.
    std::string found = lookupMergedEmoji(emojiHolds, RightIndux, leftIndux);
    // Any pair that makes an emoji of the target's name counts.
    if (!found.empty() && found == targetSprite()) {
        if (auto* a = ScoreAnim.get()) a->setTrigger("Sc");
        // Switched off and on, so that what runs on activation starts anew even when the object
        // still shows from the last answer.
        if (auto* s = scoreTextAnim.get()) {
            s->setActive(false);
            s->setActive(true);
        }
        Score += 10;
        if (auto* t = scoreText.get()) t->setText(std::to_string(Score));
        // Ends the tutorial for good: buildUp no longer shows it, and awake reads the mark at the
        // next visit.
        eng::Prefs::setInt(keys::isAllTutorialDone_FindEmoji, 1);
        ++rightAnswers_;
        startRoutine(rightAnswer());
    } else {
        startRoutine(wrongAnswer());
    }
}

void MixEmojieFindMatchController::allPulses(bool on) {
    for (auto& p : leftHeatBeatAnim) pulse(p.get(), on);
    for (auto& p : RightHeatBeatAnim) pulse(p.get(), on);
}

eng::Routine MixEmojieFindMatchController::rightAnswer() {
    // takeDown leaves this animator off, so it is switched on ahead of the trigger below.
    if (auto* a = Anim.get()) a->setEnabled(true);
    co_await eng::seconds(0.1f);
    for (auto* sel : {selectedBtn_1.get(), selectedBtn_2.get()})
        if (auto* hl = imageOf(sel, 0)) hl->setColor(eng::Color{1, 1, 1, 1});
    allPulses(false);
    if (auto* s = tapSound.get()) s->stop();
    if (sfxOn())
        if (auto* s = correctSound.get()) s->play();
    if (auto* a = Anim.get()) a->setTrigger("FireParti");
    if (sfxOn())
        for (auto& p : particleSystems)
            if (auto* ps = p.get()) ps->play();
    // Fades the tutorial out if this answer was given while it was up, and switches it off only
    // when it can no longer be seen.
    if (auto* tuto = myTutoCanvasGroup.get(); tuto && tuto->gameObject().activeSelf()) {
        eng::Ref<eng::GameObject> t(tuto->gameObject());
        eng::tween::fade(*tuto, 0.0f, 0.5f).onComplete([t] {
            if (auto* o = t.get()) o->setActive(false);
        });
    }
    co_await eng::seconds(0.1f);
    // Runs on its own timer beside takeDown, so the coins fly while the board is still standing.
    invoke("pay", 0.2f, [this] { UpdateCoinsAndMoveCoins(); });
    // The wait of clipLength keeps the board up for the celebration before it is cleared.
    startRoutine(takeDown(clipLength));
}

eng::Routine MixEmojieFindMatchController::wrongAnswer() {
    co_await eng::seconds(0.25f);
    // A wrong answer costs 5 points but never takes the score below 0: 10 becomes 5, 5 becomes 0,
    // and 0 stays.
    if (Score - 5 >= 0) Score -= 5;
    if (auto* t = scoreText.get()) t->setText(std::to_string(Score));
    Vibration::Vibrate(100);
    shake();
    if (auto* w = incorrectAnswer.get()) {
        w->setActive(true);
        w->transform().setLocalScale(0.0f);
        eng::tween::scale(w->transform(), 0.75f, 0.12f);
    }
    allPulses(false);
    for (auto* sel : {selectedBtn_1.get(), selectedBtn_2.get()})
        if (auto* hl = imageOf(sel, 0)) hl->setColor(eng::Color{1, 1, 1, 1});
    if (auto* s = tapSound.get()) s->stop();
    if (sfxOn())
        if (auto* s = wrongSound.get()) s->play();
    co_await eng::seconds(0.02f);
    // All pulses were stopped above, so now only the two correct items beat and show the player
    // the answer.
    pulse(LeftCorrectHeatBeat.get(), true);
    pulse(RightCorrectHeatBeat.get(), true);
    flashTweens_.clear();
    // Flash images are matched by column position too, so the positions of the correct items are
    // used here and not the list indexes.
    eng::Image* flashes[2] = {eng::at(leftScrollItemAnim, leftEmojiInduxValue), eng::at(RightScrolltemAnim, randomInduxValue)};
    // The flash has no end of its own, so its tweens are kept to be stopped below. At 0.25 s a
    // pass, the 1 s wait holds four: green, clear, green, clear.
    for (auto* f : flashes)
        if (f) flashTweens_.emplace_back(&eng::tween::colour(*f, kFlashOn, 0.25f).setLoops(-1, eng::LoopType::Yoyo));
    co_await eng::seconds(1.0f);
    for (auto& t : flashTweens_)
        if (auto* tw = t.get()) tw->kill();
    // A killed tween can leave the colour between the two, so it is led back to clear; takeDown
    // waits the same 0.25 s.
    for (auto* f : flashes)
        if (f) eng::tween::colour(*f, kFlashRest, 0.25f);
    allPulses(false);
    startRoutine(takeDown(0.25f));
}

// The shared end of both answers. It clears the board in the reverse order of buildUp: right
// column, plus sign, left column, target.
eng::Routine MixEmojieFindMatchController::takeDown(float firstWait) {
    leftIndux = RightIndux = -1;
    co_await eng::seconds(firstWait);
    if (auto* w = incorrectAnswer.get()) {
        eng::Ref<eng::GameObject> wr(w);
        eng::tween::scale(w->transform(), 0.0f, 0.03f).onComplete([wr] {
            if (auto* o = wr.get()) o->setActive(false);
        });
    }
    for (auto& p : particleSystems)
        if (auto* ps = p.get()) ps->stop();
    if (auto* a = Anim.get()) a->setEnabled(false);
    // Last item first. The index is a signed int because the loop ends by going below 0, which an
    // unsigned one never does.
    for (int i = static_cast<int>(RightScrolltem.size()) - 1; i >= 0; --i) {
        if (auto* o = RightScrolltem[static_cast<size_t>(i)].get())
            eng::tween::scale(o->transform(), 0.0f, scaleTimeBack).setEase(eng::Ease::Linear);
        co_await eng::seconds(scaleTimeBack);
    }
    co_await eng::seconds(0.03f);
    if (auto* p = PlusSign.get()) eng::tween::scale(p->transform(), 0.0f, scaleTimeBack);
    co_await eng::seconds(0.02f);
    for (int i = static_cast<int>(leftScrollItem.size()) - 1; i >= 0; --i) {
        if (auto* o = leftScrollItem[static_cast<size_t>(i)].get())
            eng::tween::scale(o->transform(), 0.0f, scaleTimeBack).setEase(eng::Ease::Linear);
        co_await eng::seconds(scaleTimeBack);
    }
    co_await eng::seconds(0.03f);
    if (auto* area = MergArea.get()) eng::tween::scale(area->transform(), 0.0f, 0.1f).setEase(eng::Ease::OutQuad);
    if (auto* c = CrossOnShape.get()) c->transform().setLocalScale(0.0f);
    co_await eng::seconds(0.25f);
    resetPick(selectedBtn_1.get());
    resetPick(selectedBtn_2.get());
    if (leaderboardShown_) co_return;  // the round is over
    // The gate is still closed from the answer; the buildUp started in here opens it again.
    StartCompetition();
    // Starts the clock that StartGameToPlay held back. A wrong answer in the tutorial comes here
    // again, which startClock allows for by cancelling first. After the first right answer the
    // next line ends the tutorial, and the clock then runs on untouched.
    if (isTutorial) startClock();
    if (eng::Prefs::getInt(keys::isAllTutorialDone_FindEmoji) == 1) isTutorial = false;
}

// ---- hints, leaderboard, navigation --------------------------------------------------------------

void MixEmojieFindMatchController::HintBtnClick() {
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
    if (auto* o = DontDestroyCanvasScript::instance.get()) o->ShowHintRewardedVideo();
}

void MixEmojieFindMatchController::HintRewardedCallBack() {
    // Pulses, tweens and flash colours are all quieted first, so that only the correct pair stands
    // out afterwards.
    allPulses(false);
    for (auto& p : leftHeatBeatAnim)
        if (auto* h = p.get()) eng::tween::kill(h->gameObject());
    for (auto& f : RightScrolltemAnim)
        if (auto* img = f.get()) eng::tween::kill(img->gameObject());
    for (auto& f : leftScrollItemAnim)
        if (auto* img = f.get()) img->setColor(kFlashRest);
    for (auto& f : RightScrolltemAnim)
        if (auto* img = f.get()) img->setColor(kFlashRest);
    pulse(LeftCorrectHeatBeat.get(), true);
    pulse(RightCorrectHeatBeat.get(), true);
}

void MixEmojieFindMatchController::HintBtnOnSp() {
    if (auto* a = HintAnim.get()) a->setEnabled(true);
    if (auto* img = HintImages.get(); img && !HintSpOn.empty()) img->setSprite(HintSpOn);
}

void MixEmojieFindMatchController::SkipBtnClick() {
    // Several roads lead here, and the flag lets the leaderboard be built only once. The active
    // check comes before the flag is raised: raised without a running routine, it would block the
    // leaderboard from then on.
    if (leaderboardShown_ || !gameObject().activeInHierarchy()) return;
    leaderboardShown_ = true;
    IsOnCompaireCheck = true;
    cancelInvoke("disPlayTime");
    startRoutine(leaderboardRoutine());
}

eng::Routine MixEmojieFindMatchController::leaderboardRoutine() {
    const bool firstVariant = eng::Prefs::getInt(keys::buttonPositions) == 1 && isTutorial_1stVaiant;
    // In the first variant all ways out are locked while the board fills; mixBtn alone is freed
    // again at the end.
    if (firstVariant) {
        for (auto* g : {mixBtn.get(), drawBtn.get(), findBtn.get()})
            if (g) g->setInteractable(false);
        if (auto* r = replayBtn.get()) r->setEnabled(false);
    }
    Utilities::Shuffle(Avator);
    co_await eng::seconds(0.3f);
    if (auto* board = leaderboard.get()) board->setActive(true);
    // Old rows are removed from the back, so the remaining indexes stay right even if a destroyed
    // child leaves the list at once.
    if (eng::GameObject* content = Content.get())
        for (int i = static_cast<int>(content->childCount()) - 1; i >= 0; --i) eng::destroy(content->child(static_cast<size_t>(i)));
    ScoreRandomUser.push_back(Score);
    for (int i = 1; i < RandomUserShown; ++i) {
        int d = eng::Random::range(10, 30);
        // The invented scores lie close to the player's. With Score 50 and d 20 they run from 45
        // to 69; with Score 0 and d 12 from 0 to 11. As d is at least 10, the range is never
        // empty.
        int s = Score - 5 <= 0 ? eng::Random::range(0, Score + d) : eng::Random::range(Score - 5, Score + d);
        ScoreRandomUser.push_back(s);
    }
    std::sort(ScoreRandomUser.begin(), ScoreRandomUser.end(), std::greater<int>());
    for (int i = 0; i < RandomUserShown && i < static_cast<int>(ScoreRandomUser.size()); ++i) {
        eng::GameObject* content = Content.get();
        if (!content || !UserDataLeaderboard) break;
        UserData& row = UserDataLeaderboard(*content);
        row.transform().setLocalScale(0.83f);
        const int s = ScoreRandomUser[static_cast<size_t>(i)];
        // An invented score can equal the player's. The highest row with that score is taken as
        // the player's, and isMyUserRanked keeps a second one from being marked.
        const bool mine = !isMyUserRanked && s == Score;
        if (mine) isMyUserRanked = true;
        // With fewer avatars than rows, the last rows get an empty name.
        std::string avatar = i < static_cast<int>(Avator.size()) ? Avator[static_cast<size_t>(i)] : std::string{};
        row.AddValueToUser(std::to_string(i + 1), std::to_string(i + 1), std::to_string(s), avatar, mine);
        co_await eng::seconds(0.03f);
    }
    const int positions = eng::Prefs::getInt(keys::buttonPositions);
    // Here the finished board turns into a guide: after 1.5 s the tutorial fades in, the find and
    // draw buttons are dimmed and locked, and mixBtn is left as the way on.
    if (positions != 0 && positions != 2 && isTutorial_1stVaiant) {
        co_await eng::seconds(1.5f);
        if (auto* t = levelCompleteTuto.get()) {
            t->gameObject().setActive(true);
            eng::Ref<eng::GameObject> hand = levelCompleteTutoHand;
            eng::tween::fade(*t, 1.0f, 0.25f).onComplete([hand] {
                if (auto* h = hand.get()) h->setActive(true);
            });
        }
        for (auto* g : {findBtn.get(), drawBtn.get()})
            if (g) {
                g->setInteractable(false);
                eng::tween::fade(*g, 0.15f, 0.25f);
            }
        if (auto* m = mixBtn.get()) m->setInteractable(true);
    }
}

void MixEmojieFindMatchController::UpdateCoinsAndMoveCoins() {
    if (auto* overlay = DontDestroyCanvasScript::instance.get())
        if (auto* fly = exampleCoins.get())
            if (auto* from = overlay->FindMatchRect.get(); from && from->rectTransform())
                fly->fly(coinKind, from->rect(), 8);
    // As in the mix scene, the coins are added 1 s later whether or not the flight could be shown,
    // and the amount is fixed now.
    const int amount = Coins;
    HelperFunctions::Invoke(*this, [amount] {
        if (auto* gm = GameManager::Instance.get()) gm->AddCoins(amount);
    }, 1.0f);
}

void MixEmojieFindMatchController::shake() {
    if (auto* o = shakeTarget.get()) {
        eng::tween::kill(*o, true);
        eng::tween::shakePosition(o->transform(), 0.35f, 20, 14).setId("ShakingEffect");
    }
}

void MixEmojieFindMatchController::loadThroughLoading(const char* scene) {
    GameManager::isShowTimerInterstitial = true;
    if (auto* s = SoundManager::Instance.get()) s->PlayButtonClickSound();
    // Must be set before the load below, as the loading scene takes its target from here.
    loadingScene::sceneToBeLoaded = scene;
    eng::Engine::get().scenes().loadScene(scenes::Loading);
}

void MixEmojieFindMatchController::ReplayFun() { loadThroughLoading(scenes::MixEmojieFindMatch); }
void MixEmojieFindMatchController::LoadEmojiMix() { loadThroughLoading(scenes::MixEmojie); }
void MixEmojieFindMatchController::LoadDrawEmoji() { loadThroughLoading(scenes::Gameplay); }

void MixEmojieFindMatchController::ShowSpinWheel() {
    if (auto* o = DontDestroyCanvasScript::instance.get()) o->ShowSpinWheel();
}

void MixEmojieFindMatchController::openSettingsPanel() {
    if (auto* s = SettingsUI::instance.get()) s->SettingpanalOpen();
}

void MixEmojieFindMatchController::ChangeimagePng(int Indux) {
    // Resetting all of them first leaves at most one button highlighted.
    for (auto& i : imageOfBottombtn)
        if (auto* img = i.get()) img->setSprite(UnSelectP);
    if (auto* img = eng::at(imageOfBottombtn, Indux)) img->setSprite(slectP);
}

}  // namespace game

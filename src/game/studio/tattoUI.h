// The tool UI of the drawing scene: which tattoo gun, colouring gun, soap spray and foam
// sponge the player sees in each stage, the side reward button that offers a tool the
// player does not own yet for a rewarded video, and the customer's pain meter.
//
// Sections (tattoUI.cpp follows them): selected tools / side reward / pain meter / effects.
//
// The pain meter keeps its state in two angles: the needle's local Z rotation (-90 calm,
// +90 in pain) and the face dial's, which trails the mirrored needle. The face's
// expression follows bands of the dial angle; PainMeterView draws both on the meter art.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class Image;
class RectTransform;
}  // namespace eng

namespace game {

class GameplayScript;
class draggableScript;

class tattoUI : public eng::Component {
public:
    static inline eng::Ref<tattoUI> instance;

    // Objects shown together for one level (no caller in the game; kept for content).
    struct levelItems {
        std::string levelName;
        std::vector<eng::Ref<eng::GameObject>> levelTools;
    };

    // ---- tools ----
    std::vector<eng::Ref<eng::GameObject>> SketchGunsForPlay, ColoringGunsForPlay, SprayForPlay, SpunchForPlay;
    // Reward displays in offer order; each object's name is the tool's ownership key.
    std::vector<eng::Ref<eng::GameObject>> GunsForReward, SprayForReward, SpunchForReward;
    eng::Ref<eng::GameObject> sideToolRewardButton;  // UI rect
    std::vector<levelItems> levelTools;

    // ---- pain meter ----
    eng::Ref<eng::GameObject> meterNeedle;
    eng::Ref<eng::GameObject> faceDial;  // carries the face's rotation; the face's object when unset
    eng::Ref<eng::Image> faceExpression;
    std::vector<std::string> faceExpressions;  // sprites, 0 happy .. 4 in pain
    eng::Ref<eng::Image> painEffect;
    eng::Ref<eng::GameObject> sketchPen_painCross, drawing_painCross;
    eng::Ref<eng::AudioSource> ouchSound_1, ouchSound_2, ouchSound_3;
    std::vector<eng::Ref<eng::GameObject>> mood_meter_content;
    eng::Ref<GameplayScript> gameplayScriptOBJ;
    eng::Ref<draggableScript> draggableScriptOBJ;
    int interpolationFramesCount = 45;

    // ---- run time ----
    int topLevelNum = 0;
    bool video_for_gun_sketck = false, video_for_gun_coloring = false, video_for_spray = false,
         video_for_spunch = false;
    bool isItemAvailable = false;
    int ouchSoundIndex = 0;
    int elapsedFrames = 0;
    float interpolationRatio = 0;
    float screenHeight = 0;
    bool painEffectStartOnce = false, shakingEffectStart = false;

    // Anchored x of the side reward button when offered and when put away.
    static constexpr float kSideButtonIn = -15, kSideButtonOut = 150;
    static constexpr float kNeedleCalm = -90, kNeedlePain = 90;

    void awake() override;
    void start() override;
    void update() override;

    // ---- selected tools ----
    void enableGunForSketching();
    void enableGunForColoring();
    void enableSprayTool();
    void enableSpunchTool();
    void showTools(int levelIndex);
    void showMoodMeterContent();

    // ---- side reward ----
    void assignRewardToolForSketch();
    void assignRewardToolForColoring();
    void assignRewardToolForSpray();
    void assignRewardToolForSpunch();
    void watchRewardedVideoForInGameItem();
    void rewardedCallBackForInGameItems();
    void removeSideToolRewardBtn();
    void disbaleAllGuns();
    void disbaleAllSpray();
    void disbaleAllSpunch();

    // ---- pain meter ----
    // One frame of the meter (update() runs it when the day is not the first).
    void painMeterFrame(float dt);
    void showPainEffect();
    void shakingEffect();
    // Angles in degrees: the needle's signed Z (-180..180) and the face dial's Z (0..360).
    float needleAngle() const;
    float faceAngle() const;
    // The expression the face shows now, 0..4.
    int expression() const { return expression_; }
    // The expression the bands give for a face dial angle (0..360), or -1 when no band
    // matches and the face keeps what it shows.
    static int expressionForFaceAngle(float degrees);

    // The tool index to show for a key: the stored index, or 0 with a log line when the
    // kind has no object at it.
    static int toolIndexFor(const char* key, size_t count);

private:
    enum class Kind { Sketch, Coloring, Spray, Spunch };
    void showSelected(std::vector<eng::Ref<eng::GameObject>>& tools, const char* key, const char* kindName);
    void offerReward(Kind kind);
    void setKindFlags(Kind kind);
    void clearKindFlags();
    void slideSideButton(float x);
    void resetSwing();
    void fadeOutPainEffect();
    void stopPainEffect();
    void setPainMarks(bool shown);
    void setExpression(int index);
    void playNextOuch();
    void painFlashLoop();
    void setNeedleAngle(float degrees);
    void setFaceAngle(float degrees);
    eng::GameObject* faceDialObject() const;
    bool isDrawing() const;

    int expression_ = 0;
    bool flashFadingOut_ = false;
};

}  // namespace game

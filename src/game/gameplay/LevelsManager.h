// The level table of one tattoo: its steps (splines to sketch, areas to paint, foam to
// clean) and the scene objects they act on. It sits on the first child of a level
// template; the content builder fills the records from the level file.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class CircleCollider2D;
class Graphic;
class LineRenderer;
class ParticleSystem;
class PolygonCollider2D;
class Renderable;
class SplinePath;
}  // namespace eng

namespace game {

class LevelsManager : public eng::Component {
public:
    // One spline of the sketch: its paths, zoom, pen pose and markers.
    struct splines {
        std::string splineName;
        float splineSpeed = 180;
        float pen_z_rotation = 0;
        eng::Vec3 innerSketchPenPos;
        eng::Ref<eng::GameObject> dottedImage;   // image + canvas group
        eng::Ref<eng::GameObject> actualImage;   // image
        eng::Ref<eng::GameObject> topActualImage;
        eng::Ref<eng::GameObject> solidImage_Painting;
        eng::Vec3 zoomPosition;
        eng::Vec3 zoomScale{1, 1, 1};
        std::vector<eng::Ref<eng::SplinePath>> splinePath;
        eng::Ref<eng::LineRenderer> splinePath_line;
        eng::Ref<eng::LineRenderer> accurate_line;
        eng::Vec3 drawingPenPosition;
        eng::Ref<eng::GameObject> startPoint;  // box trigger tagged "startPoint"
        eng::Ref<eng::GameObject> endPoint;    // box trigger tagged "endPoint"
    };

    // One painting step.
    struct painting {
        std::string paintingName;
        eng::Vec3 prefabScaledValue;
        eng::Color nib_color;
        eng::Vec3 zoom_position;
        eng::Vec3 zoom_scale{1, 1, 1};
        eng::Ref<eng::GameObject> parentObject;
        eng::Ref<eng::Graphic> colorHighlighter;
        eng::Ref<eng::GameObject> solidImage;
        eng::Ref<eng::GameObject> actualPNG;
        eng::Ref<eng::GameObject> actualPNG_fill;
        eng::Ref<eng::GameObject> maskImage;
        eng::Ref<eng::PolygonCollider2D> areaForPainting;
        int paintingCompletionThreshold = 0;
        eng::Ref<eng::GameObject> paintingClones;
        eng::Ref<eng::GameObject> paintingClones_rough;
        std::vector<eng::Ref<eng::CircleCollider2D>> paintingColliders;
        std::vector<eng::Ref<eng::CircleCollider2D>> paintingColliders_backup;
        std::string actualPNGColor;  // sprite name; empty when the step has none
        std::vector<eng::Color> selctionColors;
        eng::Ref<eng::ParticleSystem> glitterParticles;
    };

    // The level record (only the first one of MyLevels is used).
    struct levels {
        std::string levelName;
        eng::Vec3 defaultPosition;
        eng::Vec3 defaultScale{1, 1, 1};
        int totalProgressItems = 0;
        eng::Ref<eng::GameObject> levelObject;
        eng::Ref<eng::GameObject> remainingPartsToShow;  // canvas group, may be absent
        eng::Vec3 levelCompletePosition;
        eng::Vec3 levelCompleteScale{1, 1, 1};
        std::vector<eng::Ref<eng::Renderable>> remainingPartsToShow_sprites;
        eng::Ref<eng::LineRenderer> lineRenderedForPainting;
        bool isDisableSolidPNG = false;
        std::vector<splines> mySplines;
        std::vector<painting> myPainting;
        eng::Ref<eng::GameObject> soapParts;
        std::vector<eng::Ref<eng::CircleCollider2D>> soapColliders;
        std::vector<eng::Ref<eng::CircleCollider2D>> spunchColliders;
    };

    static inline eng::Ref<LevelsManager> instance;

    bool isFirstTattoClean = false;
    bool isSoapPartCleaning = true;
    eng::Ref<eng::GameObject> tattoCleaningModule;
    eng::Ref<eng::GameObject> levelMockup;  // canvas group
    eng::Ref<eng::GameObject> levelParentOBJ;
    eng::Ref<eng::Graphic> imageToDraw;
    std::vector<levels> MyLevels;
    // Set by the content on a complicated level: its start begins the preset-colour
    // painting instead of the sketch.
    bool complicatedLevel = false;

    // The rectangle of the parent, taken when the manager starts.
    eng::Rect parentRect;

    LevelsManager();
    void awake() override;
    void start() override;

    void startPanelFun();
    void startPanelFun_complicated();
    void changeRemaingSpriteRendersSortingOrder();

    // The first level record (the one the game plays); an empty record when there is none.
    levels& level();
    bool hasLevel() const { return !MyLevels.empty(); }
};

}  // namespace game

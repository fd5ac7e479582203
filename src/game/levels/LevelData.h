// What one level file holds once read: plain records for the sketch, the painting steps,
// the foam, the decor and the removal layers, in level coordinates (origin at the centre
// of the drawing, x right, y up, 1 unit = 1 SVG user unit). docs/level-format.md
// describes the files these come from.
//
// Sections: shapes and polygons / sketch / painting / foam and removal / the level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

// ---- shapes and polygons ------------------------------------------------------------

// One flattened outline. A closed contour does not repeat its first point at the end.
struct Contour {
    std::vector<eng::Vec2> points;
    bool closed = false;
};

// A filled region: its outer ring minus the holes cut out of it (rings do not repeat
// their first point). Inside means inside the outer ring and outside every hole.
struct Polygon {
    std::vector<eng::Vec2> outer;
    std::vector<std::vector<eng::Vec2>> holes;
};

enum class FillRule { NonZero, EvenOdd };

// A shape as authored, ready to draw: outlines plus its fill and stroke. Colours carry
// the element's opacity in their alpha.
struct Shape {
    std::string id;
    std::vector<Contour> contours;
    bool filled = false;
    eng::Color fill = eng::Color::black();
    FillRule fillRule = FillRule::NonZero;
    bool stroked = false;
    eng::Color stroke = eng::Color::black();
    float strokeWidth = 1;
    eng::Rect bounds;
};

// An invisible point that a tool must pass over (paint coverage, removal patches).
struct CoveragePoint {
    eng::Vec2 position;
    float radius = 0;
};

// ---- sketch ---------------------------------------------------------------------------

// One path the pen traces, as a polyline with points about 4 units apart. A closed path
// ends back on its first point.
struct SplinePath {
    std::vector<eng::Vec2> points;
    bool closed = false;
    float length = 0;
    eng::Vec2 start;           // where the start marker goes
    eng::Vec2 end;             // where the end marker goes
    eng::Vec2 startDirection;  // unit direction of travel leaving the start
    eng::Vec2 endDirection;    // unit direction of travel arriving at the end
};

struct SplineData {
    std::string name;
    std::vector<SplinePath> paths;  // traced one after another
    float speed = 180;              // level units per second
    float penZRotation = 0;         // degrees
    eng::Vec3 zoomPosition;
    eng::Vec3 zoomScale{1, 1, 1};
    eng::Vec3 penStartPosition;
    eng::Vec3 innerPenPosition;
    float lineWidth = 6;
    eng::Color lineColour = eng::Color::black();
    eng::Rect bounds;
    std::vector<Shape> shapes;  // the clean line art of this spline
};

// ---- painting -------------------------------------------------------------------------

struct PaintStep {
    std::string partName;           // second half of the saved colour key
    std::vector<Polygon> polygons;  // the paintable area (union of these)
    eng::Rect bounds;
    eng::Color fillColour;                  // the "actual" colour
    std::vector<eng::Color> selectionColours;  // button swatches; [1] is the actual colour
    std::vector<CoveragePoint> coverage;
    float blobScale = 1;
    float blobRadius = 12;  // radius of one paint blob in level units
    eng::Color nibColour;   // preset colour of a complicated level
    eng::Vec3 zoomPosition;
    eng::Vec3 zoomScale{1, 1, 1};
    std::vector<Shape> shapes;  // the area's artwork as authored

    bool contains(eng::Vec2 p) const;
};

// ---- foam and removal -----------------------------------------------------------------

struct FoamPart {
    eng::Vec2 centre;
    float radius = 0;
};

enum class RemovalKind { Laser, Razor };

struct RemovalPatch {
    std::string id;
    std::vector<Polygon> polygons;
    eng::Rect bounds;
    std::vector<CoveragePoint> points;  // each point is one patch the tool cleans
};

struct RemovalData {
    RemovalKind kind = RemovalKind::Laser;
    std::vector<Shape> oldTattoo;
    std::vector<RemovalPatch> patches;
    std::vector<CoveragePoint> ointmentPoints;  // razor flow only
    float patchRadius = 14;
    float ointmentRadius = 12;

    size_t patchPointCount() const;
};

// ---- the level ------------------------------------------------------------------------

struct LevelData {
    std::string name;        // levelName: first half of the saved colour keys
    std::string sourcePath;  // the SVG it was read from
    eng::Vec2 viewSize;      // viewBox width and height
    eng::Rect bounds;        // the whole tattoo: splines, areas and decor

    std::vector<SplineData> splines;
    std::vector<PaintStep> painting;
    std::vector<FoamPart> foamParts;
    std::vector<Shape> decor;  // shown after sketching
    std::optional<RemovalData> removal;

    bool isSoapPartCleaning = true;
    bool isDisableSolidPNG = false;
    bool isFirstTattoClean = false;
    bool complicated = false;
    std::string spriteName;  // small tattoos: "word_N"
    float blobScale = 1;

    eng::Vec3 defaultPosition;
    eng::Vec3 defaultScale{1, 1, 1};
    eng::Vec3 levelCompletePosition;
    eng::Vec3 levelCompleteScale{0.8f, 0.8f, 0.8f};
};

// The outcome of reading a level: the level, or an error naming the file and the problem.
// Warnings are problems the level survived (unknown keys, skipped elements).
struct LevelLoadResult {
    std::optional<LevelData> level;
    std::string error;
    std::vector<std::string> warnings;

    bool ok() const { return level.has_value(); }
};

}  // namespace game

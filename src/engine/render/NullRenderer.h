// A backend that draws nothing. It counts what it is asked to do and, when recording is on,
// keeps a copy of every draw (vertices, texture, blend and the clip in force), so tests
// can see exactly what reached the backend. Headless runs without screenshots use it with
// recording off, which costs next to nothing.
//
//   eng::NullRenderer r(540, 960);
//   r.setRecording(true);
//   ... a frame ...
//   for (auto& d : r.draws()) EXPECT_EQ(d.clip, ...);
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class NullRenderer : public Renderer {
public:
    struct Draw {
        TextureId texture = 0;
        BlendMode blend = BlendMode::Alpha;
        std::optional<PixelRect> clip;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        // Axis-aligned bounds of the vertices, in output pixels.
        float minX() const;
        float maxX() const;
        float minY() const;
        float maxY() const;
    };
    struct Counters {
        int texturesCreated = 0, textureUpdates = 0, texturesDestroyed = 0;
        int clears = 0, draws = 0, triangles = 0, presents = 0;
    };

    explicit NullRenderer(int width = 540, int height = 960);

    TextureId createTexture(const Bitmap& pixels, bool smooth = true) override;
    void updateTexture(TextureId id, const Bitmap& pixels, PixelRect area) override;
    void destroyTexture(TextureId id) override;
    void clear(Color color) override;
    void setClip(std::optional<PixelRect> clip) override;
    void drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void present() override;
    Bitmap readPixels() override { return {}; }
    OutputSize outputSize() const override { return size_; }

    void setOutputSize(int width, int height) { size_ = {width, height}; }
    // Keeps a copy of each draw from now on. A clear() starts a new list.
    void setRecording(bool on) { recording_ = on; }
    const std::vector<Draw>& draws() const { return draws_; }
    const Counters& counters() const { return counters_; }
    int liveTextures() const { return static_cast<int>(live_.size()); }
    bool isLive(TextureId id) const { return live_.count(id) != 0; }
    Color lastClearColor() const { return lastClear_; }

private:
    OutputSize size_;
    bool recording_ = false;
    std::optional<PixelRect> clip_;
    std::vector<Draw> draws_;
    Counters counters_;
    std::set<TextureId> live_;
    TextureId next_ = 1;
    Color lastClear_;
};

}  // namespace eng

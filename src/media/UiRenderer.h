#pragma once
#include <memory>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include "media/GlProgram.h"
#include "media/TextCache.h"
#include "platform/ui/UiSystem.h"

namespace frontend {

// Draws the UI model's draw list over the scene: shapes with rounded corners and fill amounts
// from one shader, texts from the text cache, batched until the texture or the clip changes,
// and all of a frame's batches uploaded at once.
class UiRenderer {
public:
    explicit UiRenderer(std::unique_ptr<TextFace> face);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    bool Valid() const { return _programs[SHAPE].Valid() && _programs[TEXT].Valid() && _programs[FLAT].Valid(); }

    // `time` makes the caret blink. Returns the number of draw calls.
    int Draw(const std::vector<eng::UiDrawItem>& items, const eng::UiSystem& ui, int screenWidth, int screenHeight,
             double time);
    TextCache& Texts() { return _texts; }

private:
    // The fragment program a quad draws with.
    enum Pass : int { SHAPE = 0, TEXT = 1, FILLED = 2, FLAT = 3 };
    static constexpr std::size_t PROGRAM_COUNT = 4;
    struct Vertex {
        glm::vec2 position; // pixels, y up
        glm::vec2 uv;       // 0..1 across the quad, y up
        glm::vec4 color;
        glm::vec4 shape;    // width, height (pixels), corner radius, 0
        glm::vec4 fill;     // method, amount, shape (0 rect, 1 circle), 0
    };
    struct Quad {
        eng::Rect rect; // pixels
        glm::vec4 color;
        float radius = 0;
        bool circle = false;
        eng::FillMethod fillMethod = eng::FillMethod::None;
        float fill = 1;
    };
    void Shape(const Quad& quad);
    void TextQuad(const TextCache::Text& text, const eng::Rect& rect, glm::vec4 color);
    // Two triangles over `rect` (pixels) sharing one colour, shape and fill.
    void AddQuad(const eng::Rect& rect, glm::vec4 color, glm::vec4 shape, glm::vec4 fill);
    // The part `piece` of the quad over `rect`, its coordinates across the quad kept.
    void AddPiece(const eng::Rect& rect, const eng::Rect& piece, glm::vec4 color, glm::vec4 shape, glm::vec4 fill);
    void SetPass(Pass pass);
    void SetTexture(GLuint texture);
    void SetClip(bool clipped, const eng::Rect& pixels);
    void Flush();
    void Submit();

    void DrawImage(const eng::UiDrawItem& item, const eng::Rect& r, float scale);
    void DrawLabel(const eng::UiDrawItem& item, const eng::Rect& r, float scale, glm::vec4 color, bool caret,
                   double time);
    void DrawSlider(const eng::UiDrawItem& item, const eng::Rect& r, float scale);
    void DrawToggle(const eng::UiDrawItem& item, const eng::Rect& r, float scale);
    void DrawInputField(const eng::UiDrawItem& item, const eng::Rect& r, float scale, double time);

    GlProgram _programs[PROGRAM_COUNT];
    bool _filledBuilt = false;
    TextCache _texts;
    GLuint _vao = 0, _buffer = 0, _white = 0;
    std::size_t _capacity = 0;
    std::vector<Vertex> _vertices;
    // A frame's draws: runs of _vertices sharing a texture and a clip.
    struct Batch {
        std::size_t first, count;
        GLuint texture;
        bool clipped;
        eng::Rect clip;
        Pass pass;
    };
    std::vector<Batch> _batches;
    Pass _pass = SHAPE;
    std::size_t _batchStart = 0;
    GLuint _texture = 0;
    bool _clipped = false;
    eng::Rect _clip;
    int _calls = 0;
    GLint _uScreen[PROGRAM_COUNT] = {-1, -1, -1, -1};
    GLint _uTexture = -1;
    glm::vec2 _screen{1};
};

} // namespace frontend

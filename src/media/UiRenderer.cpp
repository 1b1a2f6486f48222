/*
 * Turns a list of UI items into coloured, textured triangles and draws them in list order with
 * alpha blending. Each widget is broken into rounded rectangles, circles and text quads, whose
 * vertices collect in one array, while a change of program, text texture or clip closes the run of
 * vertices before it as a batch. The pending state describes the vertices added since the last
 * closed batch, so a setter has to run before the vertices it is meant for. At the end of the
 * frame the array is uploaded and the batches are replayed, and after that the text cache may drop
 * old textures. Construction, drawing and destruction all call GL, so they need its context
 * current.
 */
#include "media/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"

namespace frontend {
namespace {

// Maps pixels with y up to clip space: on a screen 1920 wide, x 0 gives -1, 960 gives 0 and 1920
// gives 1. The attribute locations must match those the constructor sets up.
const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aFill;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec4 vFill;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vFill = aFill;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One fragment program per kind of quad: a software driver runs every branch of a shader for
// every pixel, so one program for all would make each shape pay for a texture read and an arc
// tangent it does not use. PARTIAL adds the fills shown only in part: horizontal, vertical and
// radial (cooldowns, sliders).
const char* SHAPE_SHADER = R"(precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec4 vFill;
out vec4 fragColor;
void main() {
    vec2 size = vShape.xy;
    vec2 p = (vUv - 0.5) * size;
    float r = min(vShape.z, 0.5 * min(size.x, size.y));
    vec2 q = abs(p) - (0.5 * size - r);
    float rounded = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    float circle = length(p) - 0.5 * min(size.x, size.y);
    float d = vFill.z > 0.5 ? circle : rounded;
#ifdef PARTIAL
    int method = int(vFill.x + 0.5);
    if (method == 1 && vUv.x > vFill.y) discard;
    if (method == 2 && vUv.y > vFill.y) discard;
    if (method == 3) {
        float a = atan(p.x, p.y);
        if ((a < 0.0 ? a + 6.2831853 : a) / 6.2831853 > vFill.y) discard;
    }
#endif
    fragColor = vec4(vColor.rgb, vColor.a * clamp(0.5 - d, 0.0, 1.0));
}
)";

// Where a shape is wholly opaque its edge needs no working out: a colour alone, which a software
// driver fills several times faster.
const char* FLAT_SHADER = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Takes the coverage from the texture's alpha and the colour from the vertex, so one cached
// texture serves both a text and its shadow. The v coordinate is flipped because the bitmap's rows
// run from the top while the quad's run from the bottom.
const char* TEXT_SHADER = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)).a);
}
)";

constexpr float CORNER = 26;        // canvas units of a rounded image's corner
constexpr float BUTTON_LIP = 10;    // depth of a button's darker lower edge
constexpr float PRESS_SINK = 7;     // how far a pressed button's face goes down
constexpr float FIELD_PADDING = 22; // text inset of an input field
constexpr float EDGE = 1;           // pixels along a shape's edge drawn through its distance
constexpr float MIN_FLAT_HALF = 4;  // half the side of the smallest flat part worth its own draw

// Moves the colour 70% of the way to its luminance and lowers its alpha. Opaque red (1, 0, 0, 1)
// has a grey of 0.3 and becomes (0.51, 0.21, 0.21, 0.55).
glm::vec4 Dimmed(glm::vec4 c) {
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {glm::mix(glm::vec3(c), glm::vec3(grey), 0.7f), c.a * 0.55f};
}

glm::vec4 Darker(glm::vec4 c, float k) { return {glm::vec3(c) * k, c.a}; }

// With y up, a negative dy moves the rectangle down the screen, as the lips and pressed faces
// need.
eng::Rect Shifted(eng::Rect r, float dy) {
    r.min.y += dy;
    r.max.y += dy;
    return r;
}

} // namespace

// The programs stand in the order of the Pass values, which index this array. The third, FILLED,
// starts empty and is built in Submit, so Valid() does not ask about it.
UiRenderer::UiRenderer(std::unique_ptr<TextFace> face)
    : _programs{GlProgram(VERTEX_SHADER, ShaderVariant(nullptr, SHAPE_SHADER).c_str()),
                GlProgram(VERTEX_SHADER, TEXT_SHADER), GlProgram(), GlProgram(VERTEX_SHADER, FLAT_SHADER)},
      _texts(std::move(face)) {
    for (std::size_t i = 0; i < PROGRAM_COUNT; ++i) _uScreen[i] = _programs[i].Uniform("uScreen");
    _uTexture = _programs[TEXT].Uniform("uTexture");
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_buffer);
    // The vertex array records the layout and, at each pointer call, the buffer bound at that
    // moment, so the buffer is bound first. Submit reallocates the storage under the same buffer
    // name, which keeps these pointers good.
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, shape)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, fill)));
    glBindVertexArray(0);
    // Shapes sample a white texel so both modes can share a texture binding.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The text textures are not released here: the cache deletes them in its own destructor, which
// runs after this body.
UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vao);
    glDeleteTextures(1, &_white);
}

// Closes the open batch. Nothing reaches the driver until Submit: a software driver that draws
// a frame's calls later must finish every queued call before a buffer they read is overwritten,
// so one upload a frame instead of one a batch spares it a full pass over the screen per batch.
void UiRenderer::Flush() {
    const std::size_t end = _vertices.size();
    // An empty run makes no batch, so several state changes in a row cost nothing.
    if (end == _batchStart) return;
    // The batch takes the state as it is now, which is why the setters call this before they
    // change anything. The white texel replaces texture 0 when no text has been drawn yet in the
    // frame.
    _batches.push_back({_batchStart, end - _batchStart, _texture ? _texture : _white, _clipped, _clip, _pass});
    _batchStart = end;
}

void UiRenderer::Submit() {
    Flush();
    if (_vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    const std::size_t bytes = _vertices.size() * sizeof(Vertex);
    // The buffer grows and does not shrink. A vertex is 16 floats, 64 bytes, so a quad of six
    // takes 384; 100 quads need 38400 bytes and reserve 76800, which leaves room for later frames
    // to grow without a new allocation.
    if (bytes > _capacity) {
        _capacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _vertices.data());
    // Partial fills are rare on screen (cooldowns, sliders): their program is built when the first
    // one shows, sparing the start a compile.
    if (!_filledBuilt && std::any_of(_batches.begin(), _batches.end(), [](const Batch& b) { return b.pass == FILLED; })) {
        _programs[FILLED] = GlProgram(VERTEX_SHADER, ShaderVariant("PARTIAL", SHAPE_SHADER).c_str());
        _uScreen[FILLED] = _programs[FILLED].Uniform("uScreen");
        // glUniform2f writes to the program in use. The screen size must be set here because Draw
        // handed it out before this program existed; in later frames Draw's own loop does it.
        _programs[FILLED].Use();
        glUniform2f(_uScreen[FILLED], _screen.x, _screen.y);
        // Set whether or not the compile succeeded, so a failing program is not compiled again
        // each frame; its batches are skipped by the check in the loop below.
        _filledBuilt = true;
    }
    // The cached state starts at values no batch carries, so the first batch binds everything. It
    // can't assume an earlier binding, since rasterising a new text during the frame binds that
    // text's texture.
    GLuint bound = 0;
    int used = -1;
    bool scissor = false;
    eng::Rect scissorRect;
    for (const Batch& b : _batches) {
        if (!_programs[b.pass].Valid()) continue;
        if (b.pass != used) {
            _programs[b.pass].Use();
            used = b.pass;
        }
        if (b.texture != bound) {
            glBindTexture(GL_TEXTURE_2D, b.texture);
            bound = b.texture;
        }
        if (b.clipped) {
            // Neighbouring batches often differ in program or texture but share a clip, so the
            // scissor is set again only when the rectangle changes.
            if (!scissor || b.clip.min != scissorRect.min || b.clip.max != scissorRect.max) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(static_cast<GLint>(std::floor(b.clip.min.x)), static_cast<GLint>(std::floor(b.clip.min.y)),
                          static_cast<GLsizei>(std::ceil(b.clip.Size().x)), static_cast<GLsizei>(std::ceil(b.clip.Size().y)));
            }
            scissor = true;
            scissorRect = b.clip;
        } else if (scissor) {
            glDisable(GL_SCISSOR_TEST);
            scissor = false;
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++_calls;
    }
    // Clearing keeps the vectors' capacity for the next frame. The batch start is an index into
    // the vertices, so it has to go back to 0 with them.
    _batches.clear();
    _vertices.clear();
    _batchStart = 0;
}

void UiRenderer::SetPass(Pass pass) {
    if (pass == _pass) return;
    // The pending vertices belong to the old pass and must be closed before it changes.
    Flush();
    _pass = pass;
}

void UiRenderer::SetTexture(GLuint texture) {
    // Shapes draw with any texture bound, so only a change of text texture splits a batch.
    if (texture == 0 || texture == _texture) return;
    // Coming from 0 there is nothing to close: the frame starts in the SHAPE pass, so the first
    // text has just switched pass and closed the shapes before it. Later shapes keep the text
    // texture in their batches, which saves a rebind when the next text uses it again.
    if (_texture != 0) Flush();
    _texture = texture;
}

void UiRenderer::SetClip(bool clipped, const eng::Rect& pixels) {
    // While clipping is off the rectangle is ignored, so unclipped items with different clip
    // rectangles still share a batch.
    const bool same = clipped == _clipped && (!clipped || (pixels.min == _clip.min && pixels.max == _clip.max));
    if (same) return;
    Flush();
    _clipped = clipped;
    _clip = pixels;
}

// Draws one rectangle or circle, split where it pays into a flat middle and a smoothed edge. It
// may add to two passes, and it leaves the pass at whichever half came last.
void UiRenderer::Shape(const Quad& q) {
    const glm::vec2 size = q.rect.Size();
    // Empty, inverted and fully transparent quads add nothing. Callers rely on this: a slider at 0
    // passes a filled track of zero width.
    if (size.x <= 0 || size.y <= 0 || q.color.a <= 0) return;
    const glm::vec4 shape{size, q.radius, 0};
    const glm::vec4 fill{static_cast<float>(q.fillMethod), q.fill, q.circle ? 1.0f : 0.0f, 0};
    // A partial fill goes whole through its own program, because the flat program knows nothing of
    // the fill amount and would show the hidden part.
    if (q.fillMethod != eng::FillMethod::None) {
        SetPass(FILLED);
        AddQuad(q.rect, q.color, shape, fill);
        return;
    }
    // The parts at least a pixel inside the edge are wholly covered: they go flat, the rest (the
    // corners or the rim of a circle, and a pixel's width along each side) through the edge's
    // distance. The pieces tile the quad exactly, so nothing is blended twice.
    const eng::Rect& r = q.rect;
    const glm::vec2 c = r.Center();
    eng::Rect inner[3], edge[8];
    int innerCount = 0, edgeCount = 0;
    if (q.circle) {
        // Half the side of the square inscribed in the circle one pixel inside the rim; the factor
        // is 1/√2. A circle 40 pixels across gives (20 - 1) * 0.7071 = 13.4, which puts the
        // square's corners 19 pixels from the centre.
        const float half = (0.5f * std::min(size.x, size.y) - EDGE) * 0.70710678f;
        if (half > MIN_FLAT_HALF) {
            inner[innerCount++] = {c - half, c + half};
            // Full-width strips above and below the square come first, then the pieces to its left
            // and right between them, so the four do not overlap.
            edge[edgeCount++] = {{r.min.x, c.y + half}, r.max};
            edge[edgeCount++] = {r.min, {r.max.x, c.y - half}};
            edge[edgeCount++] = {{r.min.x, c.y - half}, {c.x - half, c.y + half}};
            edge[edgeCount++] = {{c.x + half, c.y - half}, {r.max.x, c.y + half}};
        }
    } else {
        // The radius is limited to half the shorter side, as in the shader, and is at least one
        // pixel, so that a square-cornered rectangle keeps a smoothed rim too.
        const float R = std::max(std::min(q.radius, 0.5f * std::min(size.x, size.y)), EDGE);
        // A pill, whose radius is half its height, has no height left between its corners and is
        // drawn whole.
        if (size.x - 2 * R > 2 * MIN_FLAT_HALF && size.y - 2 * R > 2 * MIN_FLAT_HALF) {
            const float x0 = r.min.x, x1 = r.min.x + EDGE, x2 = r.min.x + R, x3 = r.max.x - R, x4 = r.max.x - EDGE,
                        x5 = r.max.x;
            const float y0 = r.min.y, y1 = r.min.y + EDGE, y2 = r.min.y + R, y3 = r.max.y - R, y4 = r.max.y - EDGE,
                        y5 = r.max.y;
            // A middle column and two side blocks. For 100 by 60 with R 20 they span x 20..80 by y
            // 1..59, x 1..20 by y 20..40 and x 80..99 by y 20..40: 4240 of 6000 pixels go flat.
            // The corners and one-pixel strips below cover the other 1760. Changing one boundary
            // means changing its neighbour, or the pieces leave a gap or blend twice.
            inner[innerCount++] = {{x2, y1}, {x3, y4}};
            inner[innerCount++] = {{x1, y2}, {x2, y3}};
            inner[innerCount++] = {{x3, y2}, {x4, y3}};
            edge[edgeCount++] = {{x0, y0}, {x2, y2}};
            edge[edgeCount++] = {{x3, y0}, {x5, y2}};
            edge[edgeCount++] = {{x0, y3}, {x2, y5}};
            edge[edgeCount++] = {{x3, y3}, {x5, y5}};
            edge[edgeCount++] = {{x2, y0}, {x3, y1}};
            edge[edgeCount++] = {{x2, y4}, {x3, y5}};
            edge[edgeCount++] = {{x0, y2}, {x1, y3}};
            edge[edgeCount++] = {{x4, y2}, {x5, y3}};
        }
    }
    if (innerCount == 0) {
        SetPass(SHAPE);
        AddQuad(r, q.color, shape, fill);
        return;
    }
    // Whichever half matches the pass in use goes first, so a run of shapes switches once per shape.
    const auto flat = [&] {
        SetPass(FLAT);
        for (int i = 0; i < innerCount; ++i) AddPiece(r, inner[i], q.color, shape, fill);
    };
    const auto edges = [&] {
        SetPass(SHAPE);
        for (int i = 0; i < edgeCount; ++i) AddPiece(r, edge[i], q.color, shape, fill);
    };
    // The halves don't overlap, so their order can't be seen. Two split shapes starting in SHAPE
    // give edges, flat, flat, edges, and the two flat halves join in one batch if texture and clip
    // stay the same.
    if (_pass == FLAT) {
        flat();
        edges();
    } else {
        edges();
        flat();
    }
}

void UiRenderer::TextQuad(const TextCache::Text& text, const eng::Rect& r, glm::vec4 color) {
    SetPass(TEXT);
    SetTexture(text.texture);
    // The text program reads the coordinates and the colour alone, so radius and fill stay 0.
    AddQuad(r, color, {r.Size(), 0, 0}, glm::vec4(0));
}

void UiRenderer::AddQuad(const eng::Rect& r, glm::vec4 color, glm::vec4 shape, glm::vec4 fill) { AddPiece(r, r, color, shape, fill); }

// The coordinates are measured across the whole quad, and each vertex carries the whole size, so
// the shader finds the same distance to the edge as if the quad were undivided. A piece from x 20
// to 80 of a quad 100 wide gets u 0.2 to 0.8, which the shader turns into -30 to 30 from the
// centre.
void UiRenderer::AddPiece(const eng::Rect& r, const eng::Rect& piece, glm::vec4 color, glm::vec4 shape, glm::vec4 fill) {
    const glm::vec2 a = piece.min, b = piece.max;
    const glm::vec2 size = r.Size();
    // Exact at the quad's own sides, as a whole quad has them.
    const auto across = [](float p, float lo, float hi, float length) {
        return p == lo ? 0.0f : p == hi ? 1.0f : (p - lo) / length;
    };
    const auto uv = [&](glm::vec2 p) {
        return glm::vec2(across(p.x, r.min.x, r.max.x, size.x), across(p.y, r.min.y, r.max.y, size.y));
    };
    const Vertex v00{a, uv(a), color, shape, fill}, v10{{b.x, a.y}, uv({b.x, a.y}), color, shape, fill},
        v11{b, uv(b), color, shape, fill}, v01{{a.x, b.y}, uv({a.x, b.y}), color, shape, fill};
    // Two triangles share the diagonal from v00 to v11. There is no index buffer, so these six
    // vertices are what a batch counts.
    _vertices.insert(_vertices.end(), {v00, v10, v11, v00, v11, v01});
}

void UiRenderer::DrawImage(const eng::UiDrawItem& item, const eng::Rect& r, float scale) {
    Quad q;
    q.rect = r;
    q.color = item.color;
    q.circle = item.shape == eng::ImageShape::Circle;
    q.radius = item.shape == eng::ImageShape::Rounded ? CORNER * scale : 0;
    q.fillMethod = item.fillMethod;
    q.fill = item.fill;
    // An item without an object is drawn as a plain image.
    const bool isButton = item.object && item.object->GetComponent<eng::Button>();
    if (!isButton) {
        Shape(q);
        return;
    }
    // Dimmed before the lip is copied, so the lip darkens the dimmed colour and the two still
    // match.
    if (!item.interactable) q.color = Dimmed(q.color);
    // A button stands on a darker lip and sinks onto it while pressed.
    Quad lip = q;
    lip.color = Darker(q.color, 0.62f);
    lip.rect = Shifted(r, -BUTTON_LIP * scale);
    Shape(lip);
    // The lip stays where it is and the face drops 7 of its 10 units, so 3 units of lip still show
    // under a pressed button.
    if (item.pressed) {
        q.rect = Shifted(r, -PRESS_SINK * scale);
        q.color = Darker(q.color, 0.88f);
    }
    Shape(q);
}

void UiRenderer::DrawLabel(const eng::UiDrawItem& item, const eng::Rect& r, float scale, glm::vec4 color, bool caret,
                           double time) {
    float objectScale = 1;
    if (item.object) objectScale = std::abs(item.object->GetTransform().LossyScale().x);
    // Stops before the divisions by the scale below; an object this small would not be seen.
    if (objectScale < 1e-3f) return;
    // Texts are laid out at the widget's unscaled size, so a pop-up's scale tween reuses them.
    const auto box = [&](float pixels) { return static_cast<int>(pixels / objectScale / 4) * 4; };
    const int pixelSize = static_cast<int>(std::lround(item.fontSize * scale));
    // The box is rounded down to a multiple of 4 after the scale is divided out: 203 pixels at
    // scale 1 and 101.5 at scale 0.5 both ask for 200, so they hit the same cached texture. The
    // reference is used in this call only, since EndFrame may erase the entry later.
    const TextCache::Text& text = _texts.Get(item.text, pixelSize, item.bold, box(r.Size().x), box(r.Size().y), item.align);
    float w = static_cast<float>(text.width) * objectScale, h = static_cast<float>(text.height) * objectScale;
    // The text can still come out too wide, for example when a long word stops shrinking at the
    // smallest size. Both sides are scaled to keep its proportions: 220 by 40 in a width of 200
    // becomes 200 by 36.4.
    if (w > r.Size().x && w > 0) {
        h *= r.Size().x / w;
        w = r.Size().x;
    }
    float x = r.min.x;
    if (item.align == eng::TextAlign::Center) x = r.Center().x - w / 2;
    if (item.align == eng::TextAlign::Right) x = r.max.x - w;
    const float y = r.Center().y - h / 2;
    if (text.texture) {
        // The shadow goes first, down and to the right by at least one pixel, and its alpha
        // follows the text's, so both fade together.
        const float drop = std::max(1.0f, 3 * scale * objectScale);
        TextQuad(text, {{x + drop, y - drop}, {x + w + drop, y + h - drop}}, {0, 0, 0, 0.35f * color.a});
        TextQuad(text, {{x, y}, {x + w, y + h}}, color);
    }
    // Visible for the first 0.55 of each second: shown at a time of 3.2, hidden at 3.7.
    if (caret && std::fmod(time, 1.0) < 0.55) {
        // An empty text has no texture and no size, so the caret stands at the text's start and
        // takes its height from the font size.
        const float caretX = text.texture ? x + w + 3 * scale : x;
        const float caretH = item.fontSize * scale * objectScale;
        Shape({{{caretX, r.Center().y - caretH / 2}, {caretX + std::max(2.0f, 4 * scale), r.Center().y + caretH / 2}},
               color, 0, false, eng::FillMethod::None, 1});
    }
}

void UiRenderer::DrawSlider(const eng::UiDrawItem& item, const eng::Rect& r, float scale) {
    const float h = r.Size().y;
    const float trackH = std::max(4.0f, h * 0.36f);
    const float knob = h;
    // The track is shortened by half a knob at each end, so the knob stays inside the rectangle at
    // both extremes. A slider 300 by 40 from x 0 runs from 20 to 280, and a fill of 0.25 puts the
    // knob's centre at 85.
    const float left = r.min.x + knob / 2, right = r.max.x - knob / 2;
    const float cy = r.Center().y;
    const glm::vec4 fillColor = item.interactable ? item.color : Dimmed(item.color);
    Shape({{{left, cy - trackH / 2}, {right, cy + trackH / 2}}, {0.08f, 0.08f, 0.14f, 0.55f}, trackH / 2, false,
           eng::FillMethod::None, 1});
    const float x = left + (right - left) * std::clamp(item.fill, 0.0f, 1.0f);
    Shape({{{left, cy - trackH / 2}, {x, cy + trackH / 2}}, fillColor, trackH / 2, false, eng::FillMethod::None, 1});
    Shape({{{x - knob / 2, cy - knob / 2 - 3 * scale}, {x + knob / 2, cy + knob / 2 - 3 * scale}}, {0, 0, 0, 0.3f}, 0,
           true, eng::FillMethod::None, 1});
    Shape({{{x - knob / 2, cy - knob / 2}, {x + knob / 2, cy + knob / 2}}, {1, 1, 1, item.interactable ? 1.0f : 0.6f},
           0, true, eng::FillMethod::None, 1});
}

// Keeps the pill 1.8 times as wide as high and centres it in the rectangle: 100 by 80 gives about
// 55.6 high and 100 wide.
void UiRenderer::DrawToggle(const eng::UiDrawItem& item, const eng::Rect& r, float scale) {
    // A switch: a pill whose knob sits right and lights up when on.
    const float h = std::min(r.Size().y, r.Size().x / 1.8f);
    const float w = h * 1.8f;
    const glm::vec2 c = r.Center();
    const bool on = item.fill > 0.5f;
    glm::vec4 track = on ? glm::vec4(0.22f, 0.78f, 0.36f, 1) : glm::vec4(0.52f, 0.54f, 0.6f, 1);
    if (!item.interactable) track = Dimmed(track);
    const eng::Rect pill{{c.x - w / 2, c.y - h / 2}, {c.x + w / 2, c.y + h / 2}};
    Shape({Shifted(pill, -6 * scale), Darker(track, 0.6f), h / 2, false, eng::FillMethod::None, 1});
    Shape({pill, track, h / 2, false, eng::FillMethod::None, 1});
    // The gap around the knob is 12% of the height, leaving 76% for the knob: a height of 50 gives
    // a gap of 6 and a knob of 38.
    const float inset = h * 0.12f, knob = h - 2 * inset;
    const float kx = on ? pill.max.x - inset - knob : pill.min.x + inset;
    Shape({{{kx, pill.min.y + inset}, {kx + knob, pill.max.y - inset}}, {1, 1, 1, 1}, 0, true, eng::FillMethod::None, 1});
}

void UiRenderer::DrawInputField(const eng::UiDrawItem& item, const eng::Rect& r, float scale, double time) {
    const glm::vec4 border = item.focused ? glm::vec4(1.0f, 0.78f, 0.1f, 1) : glm::vec4(0.15f, 0.15f, 0.25f, 1);
    Shape({r, border, CORNER * scale, false, eng::FillMethod::None, 1});
    const float edge = 5 * scale;
    const eng::Rect inner{r.min + edge, r.max - edge};
    // The border is what the inner rectangle leaves uncovered. Its radius is smaller by the same 5
    // units as the inset, so both corners share a centre and the border keeps its width around
    // them.
    Shape({inner, item.interactable ? glm::vec4(1) : glm::vec4(0.8f, 0.8f, 0.82f, 1), (CORNER - 5) * scale, false,
           eng::FillMethod::None, 1});
    eng::UiDrawItem text = item;
    text.align = eng::TextAlign::Left;
    const eng::Rect textRect{{inner.min.x + FIELD_PADDING * scale, inner.min.y}, {inner.max.x - FIELD_PADDING * scale, inner.max.y}};
    glm::vec4 color = item.placeholder ? glm::vec4(0.5f, 0.5f, 0.55f, 1) : glm::vec4(glm::vec3(item.color), 1);
    // A focused field hides its placeholder. The empty text makes DrawLabel put the caret at the
    // left edge; the change is made on the copy, so the draw list stays as it was.
    if (item.placeholder && item.focused) text.text = {};
    DrawLabel(text, textRect, scale, color, item.focused, time);
}

int UiRenderer::Draw(const std::vector<eng::UiDrawItem>& items, const eng::UiSystem& ui, int screenWidth,
                     int screenHeight, double time) {
    _calls = 0;
    _screen = {static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours blend by alpha, while the target's alpha adds up coverage: a half-transparent shape
    // over a clear pixel leaves 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (std::size_t i = 0; i < PROGRAM_COUNT; ++i) {
        if (!_programs[i].Valid()) continue;
        _programs[i].Use();
        glUniform2f(_uScreen[i], _screen.x, _screen.y);
    }
    _programs[TEXT].Use();
    glUniform1i(_uTexture, 0);
    // Chosen before the items are walked, because rasterising a new text binds its texture to the
    // active unit as well.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vao);
    // Last frame's texture may have been deleted since, so its name must not carry over. The clip
    // flag is reset together with the scissor test, which Submit assumes is off at its start.
    _texture = 0;
    _pass = SHAPE;
    _clipped = false;
    glDisable(GL_SCISSOR_TEST);

    const float scale = ui.CanvasScale();
    auto toScreen = [&](const eng::Rect& canvas) {
        return eng::Rect{ui.CanvasToScreen(canvas.min), ui.CanvasToScreen(canvas.max)};
    };
    for (const eng::UiDrawItem& item : items) {
        // Set before the item adds vertices, so they land in a batch with the right clip.
        SetClip(item.clipped, toScreen(item.clip));
        const eng::Rect r = toScreen(item.rect);
        switch (item.kind) {
        case eng::UiDrawKind::Image: DrawImage(item, r, scale); break;
        case eng::UiDrawKind::Label: DrawLabel(item, r, scale, item.color, false, time); break;
        case eng::UiDrawKind::Slider: DrawSlider(item, r, scale); break;
        case eng::UiDrawKind::Toggle: DrawToggle(item, r, scale); break;
        case eng::UiDrawKind::InputField: DrawInputField(item, r, scale, time); break;
        }
    }
    Submit();
    // Submit leaves the scissor test on when the last batch was clipped.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    // Has to follow Submit: until then the batches hold texture names that this call may delete.
    _texts.EndFrame();
    return _calls;
}

} // namespace frontend

/*
 * Draws a dark picture as large as the component's rectangle, cuts holes into it and answers
 * pointer tests from its alpha. Start creates the picture and then passes each hole through
 * AddMask, which builds a quarter patch, softens its two outer edges, mirrors it into the picture
 * and shows the result. m_aryColor serves both as that patch and as the whole picture, so the
 * steps inside AddMask must keep their order. The patch size and origin fields describe the hole
 * being cut, not the picture.
 */
#include "tutorial/TextureMask.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"

namespace {

// Marks a pixel no walk has reached; being the largest int, it loses to the first real level in
// std::min.
constexpr int kNoLevel = std::numeric_limits<int>::max();

int RoundUpEven(int v) { return v + (v & 1); }

engine::Color Blend(const engine::Color& from, const engine::Color& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

// Copies the settings only. Copying m_texture too would make both components share one picture
// through the shared_ptr.
TextureMask::TextureMask(const TextureMask& o)
    : Component(o),
      engine::ICanvasRaycastFilter(o),
      m_colorBackground(o.m_colorBackground),
      m_colorMask(o.m_colorMask),
      m_aryRect(o.m_aryRect),
      m_gradients(o.m_gradients) {}

void TextureMask::Deserialize(const nlohmann::json& fields) {
    m_colorBackground = engine::Graphic::ReadColor(fields, "m_colorBackground", m_colorBackground);
    m_colorMask = engine::Graphic::ReadColor(fields, "m_colorMask", m_colorMask);
    // A missing or non-integer value keeps the current width, and a negative one becomes 0.
    if (auto it = fields.find("m_gradients"); it != fields.end() && it->is_number_integer())
        m_gradients = std::max(0, it->get<int>());
    if (auto it = fields.find("m_aryRect"); it != fields.end() && it->is_array()) {
        // A given array replaces the earlier holes, so an empty one leaves none.
        m_aryRect.clear();
        for (const auto& r : *it) {
            if (!r.is_array() || r.size() != 4 || !std::all_of(r.begin(), r.end(), [](const auto& v) { return v.is_number(); })) {
                engine::Log::Error("TextureMask: a hole is not [x, y, width, height]; it is left out");
                continue;
            }
            m_aryRect.emplace_back(r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>());
        }
    }
}

void TextureMask::Start() {
    // Must come first: AddMask returns at once while there is no texture.
    CreateTexture();
    for (const engine::Rect& rect : m_aryRect) AddMask(rect);
}

// Without the texture, AddMask, Copy and Apply do nothing and the raycast test returns false.
void TextureMask::OnDestroy() { m_texture.reset(); }

void TextureMask::CreateTexture() {
    const auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    const engine::Rect size = rt != nullptr ? rt->rect() : engine::Rect();
    const int width = std::max(0, static_cast<int>(size.width));
    const int height = std::max(0, static_cast<int>(size.height));
    m_texture = std::make_shared<engine::Texture2D>("TextureMask", width, height);
    m_aryColor.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), m_colorBackground);
    Apply();
}

void TextureMask::AddMask(const engine::Rect& rect) {
    if (!m_texture) return;
    const int cx = static_cast<int>(rect.x);
    const int cy = static_cast<int>(rect.y);
    const int w = static_cast<int>(rect.width);
    const int h = static_cast<int>(rect.height);
    // Half the hole, rounded up, plus the soft edge. With w = 101 and m_gradients = 20 this is 20
    // + 51 = 71.
    m_width = m_gradients + (w + (w & 1)) / 2;
    m_height = m_gradients + (h + (h & 1)) / 2;
    // The patch's left column in the picture. For cx = 200 and m_width = 70 it is 130, and the
    // mirrored patch then spans columns 130 to 269.
    m_slideStartX = RoundUpEven(cx) - m_width;
    m_slideStartY = RoundUpEven(cy) - m_height;
    m_aryColor.assign(static_cast<std::size_t>(std::max(0, m_width)) * static_cast<std::size_t>(std::max(0, m_height)),
                      m_colorBackground);
    ClipMask();
    DrawFull();
    Gradients();
    Copy();
    Apply();
}

// Lays the mask colour along the patch's left column and bottom row, the borders at which DrawFull
// stops.
void TextureMask::ClipMask() {
    for (int c = 0; c < m_width; ++c) SetColor(c, 0, m_colorMask);
    for (int r = 0; r < m_height; ++r) SetColor(0, r, m_colorMask);
}

// Fills each column from the top down until it meets the mask colour, so the whole patch ends up
// in that colour.
void TextureMask::DrawFull() {
    for (int c = 0; c < m_width; ++c) {
        for (int r = m_height - 1; r >= 0; --r) {
            engine::Color k;
            if (!GetColor(c, r, k) || k == m_colorMask) break;
            SetColor(c, r, m_colorMask);
        }
    }
}

// Walks inward from the bottom and left edges, numbering the first m_gradients pixels 1, 2, 3 and
// so on. Pixels deeper than that on both axes get no number and keep the full mask colour.
void TextureMask::Gradients() {
    if (m_width <= 0 || m_height <= 0) return;
    std::vector<int> levels(m_aryColor.size(), kNoLevel);
    int level = 0;
    // One visit; false when this walk stops here.
    auto visit = [&](int c, int r) {
        engine::Color k;
        if (!GetColor(c, r, k) || k == m_colorBackground) return true;
        ++level;
        int& stored = levels[static_cast<std::size_t>(GetPoint(c, r, m_width))];
        // Near the corner both walks reach a pixel; the smaller level, from the nearer edge, wins.
        stored = std::min(stored, level);
        if (level >= m_gradients) {
            level = 0;
            return false;
        }
        return true;
    };
    for (int c = 0; c < m_width; ++c)
        for (int r = 0; r < m_height && visit(c, r); ++r) {
        }
    for (int r = 0; r < m_height; ++r)
        for (int c = 0; c < m_width && visit(c, r); ++c) {
        }
    // The extra step keeps the edge distinct from both plain colours: with m_gradients = 20 the
    // blend runs from 1/21 to 20/21. With 0, the single level gives 1/1, the plain mask colour.
    const float steps = static_cast<float>(m_gradients + 1);
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i] != kNoLevel) m_aryColor[i] = Blend(m_colorBackground, m_colorMask, static_cast<float>(levels[i]) / steps);
}

void TextureMask::Copy() {
    if (!m_texture) return;
    // Starts from the texture's present pixels, so holes cut earlier stay.
    std::vector<engine::Color> picture = m_texture->GetPixels();
    const int pictureWidth = m_texture->width();
    const long long size = static_cast<long long>(picture.size());
    auto write = [&](int column, int row, const engine::Color& k) {
        // Without this column check, a hole reaching past the side would wrap into a neighbouring
        // row.
        if (column < 0 || column >= pictureWidth) return;
        const long long index = static_cast<long long>(column) + static_cast<long long>(row) * pictureWidth;
        if (index < 0 || index >= size) return;
        picture[static_cast<std::size_t>(index)] = k;
    };
    const int sx = m_slideStartX, sy = m_slideStartY, W = m_width, H = m_height;
    for (int r = 0; r < H; ++r) {
        for (int c = 0; c < W; ++c) {
            const engine::Color& k = m_aryColor[static_cast<std::size_t>(GetPoint(c, r, W))];
            if (k == m_colorBackground) continue;
            // The four writes meet without gap or overlap: source column W - 1 lands on sx + W - 1
            // and its mirror on sx + W.
            write(sx + c, sy + r, k);
            write(sx + c, sy + 2 * H - 1 - r, k);
            write(sx + 2 * W - 1 - c, sy + r, k);
            write(sx + 2 * W - 1 - c, sy + 2 * H - 1 - r, k);
        }
    }
    // The patch is given up here; from now on m_aryColor holds the full picture, the size Apply
    // needs.
    m_aryColor = std::move(picture);
}

void TextureMask::Apply() {
    if (!m_texture) return;
    if (!m_texture->SetPixels(m_aryColor)) {
        engine::Log::Error("TextureMask: the pixels do not fit the picture; it stays as it was");
        return;
    }
    m_texture->Apply();
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height()));
    if (engine::Ref<engine::Image> image = gameObject()->GetComponent<engine::Image>()) {
        image->SetSprite(engine::Sprite::Create(m_texture, whole, engine::Vector2(0.0f, 0.0f)));
        // Lets the image take part in pointer tests, where IsRaycastLocationValid then decides.
        image->raycastTarget = true;
    }
}

bool TextureMask::SetColor(int column, int row, const engine::Color& color) {
    // The column is checked by itself because column + row * width would otherwise name a pixel in
    // another row; a bad row shows up as an index out of range.
    if (column < 0 || column >= m_width) return false;
    const int index = GetPoint(column, row, m_width);
    if (index < 0 || static_cast<std::size_t>(index) >= m_aryColor.size()) return false;
    m_aryColor[static_cast<std::size_t>(index)] = color;
    return true;
}

bool TextureMask::GetColor(int column, int row, engine::Color& color) const {
    if (column < 0 || column >= m_width) return false;
    const int index = GetPoint(column, row, m_width);
    if (index < 0 || static_cast<std::size_t>(index) >= m_aryColor.size()) return false;
    color = m_aryColor[static_cast<std::size_t>(index)];
    return true;
}

bool TextureMask::IsRaycastLocationValid(const engine::Vector2& screenPoint, const engine::Camera*) const {
    // The width check also prevents a division by zero below.
    if (!engine::InputSource::pointerDownThisFrame() || !m_texture || engine::Screen::width() <= 0) return false;
    // One factor, taken from the widths, scales both axes: on a 1920 wide screen with a 1280 wide
    // picture, x = 960 reads column 640.
    const float f = static_cast<float>(m_texture->width()) / static_cast<float>(engine::Screen::width());
    const int x = static_cast<int>(screenPoint.x * f);
    const int y = static_cast<int>(screenPoint.y * f);
    // With the default colours a full hole has alpha 0 and lets the press through, while its soft
    // edge still has some alpha and counts as a hit.
    return m_texture->GetPixel(x, y).a > 0.0f;
}

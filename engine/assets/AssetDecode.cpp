/*
 * Turns the stored bytes of one asset into an Asset through a switch over its kind, and matches
 * asked-for names against stored ones. Kinds described by a JSON object are parsed here with
 * ReadJson, Number and ReadFloats, while manifests, data assets, materials and meshes go to their
 * own decoders. A decode refused here returns an empty Asset and puts the reason in error. The
 * name helpers return views into their argument, so that text must outlive them.
 */
#include "engine/assets/AssetDecode.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

// Folds ASCII letters only, so the result does not depend on the locale and bytes outside ASCII
// must match exactly.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The dot must lie after the last '/' and not open the string: "ui/icon.png" gives "ui/icon",
// while "v1.2/icon" and ".cfg" stay whole.
std::string_view DropExtension(std::string_view s) {
    size_t dot = s.rfind('.');
    size_t slash = s.rfind('/');
    if (dot == std::string_view::npos || dot == 0 || (slash != std::string_view::npos && dot < slash)) return s;
    return s.substr(0, dot);
}

std::string_view FileNamePart(std::string_view s) {
    size_t slash = s.rfind('/');
    return slash == std::string_view::npos ? s : s.substr(slash + 1);
}

bool ReadJson(std::span<const uint8_t> bytes, nlohmann::json& out, std::string& error) {
    // The last argument turns exceptions off, so malformed input comes back as a discarded value.
    // Arrays and plain values are refused too, because the callers look up keys.
    out = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        error = "not a JSON object";
        return false;
    }
    return true;
}

// A missing key and a value of the wrong type both give the fallback, so a caller can pass -1 to
// detect either.
float Number(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// The array must hold exactly n numbers. They are written as they are read, so a non-number
// partway leaves the earlier ones in out.
bool ReadFloats(const nlohmann::json& j, const char* key, float* out, size_t n) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

}  // namespace

// Folders are cut before the extension, so "cfg/.env" keeps the stem ".env".
std::string AssetStem(std::string_view storedName) { return std::string(DropExtension(FileNamePart(storedName))); }

// Stored "UI/Icons/Star.png" is found by "ui/icons/star.png", "ui/icons/star", "star.png" and
// "star", but not by "icons/star", since a partial path is never tried.
bool AssetNameMatches(std::string_view storedName, std::string_view requested) {
    // Without this test an empty request would match a stored name ending in '/', whose file part
    // is empty.
    if (requested.empty()) return false;
    if (EqualNoCase(storedName, requested) || EqualNoCase(DropExtension(storedName), requested)) return true;
    std::string_view file = FileNamePart(storedName);
    // Equal sizes mean there was no '/', so both comparisons below were already made on the whole
    // name.
    if (file.size() == storedName.size()) return false;
    return EqualNoCase(file, requested) || EqualNoCase(DropExtension(file), requested);
}

Asset DecodeAsset(AssetKind kind, std::string_view dataType, std::string_view name, std::span<const uint8_t> bytes,
                  const std::shared_ptr<Texture2D>& texture, std::string& error) {
    const std::string stem = AssetStem(name);
    nlohmann::json j;
    switch (kind) {
        case AssetKind::Template: {
            if (!ReadJson(bytes, j, error)) return {};
            return Asset::Make(std::make_shared<const nlohmann::json>(std::move(j)));
        }
        case AssetKind::Text:
            return Asset::Make(std::make_shared<TextAsset>(stem, std::vector<uint8_t>(bytes.begin(), bytes.end())));
        case AssetKind::Texture: {
            if (!ReadJson(bytes, j, error)) return {};
            // Fractions are cut off (64.9 becomes 64), and a size of zero is accepted.
            int w = static_cast<int>(Number(j, "width", -1.0f)), h = static_cast<int>(Number(j, "height", -1.0f));
            if (w < 0 || h < 0) {
                error = "a texture needs its width and height";
                return {};
            }
            return Asset::Make(std::make_shared<Texture2D>(stem, w, h));
        }
        case AssetKind::Sprite: {
            if (!ReadJson(bytes, j, error)) return {};
            float r[4] = {0, 0, 0, 0}, p[2] = {0, 0};
            if (!ReadFloats(j, "rect", r, 4)) {
                error = "a sprite needs its rectangle";
                return {};
            }
            // The result is ignored because the pivot is optional: when absent or of the wrong
            // length it stays (0, 0).
            ReadFloats(j, "pivot", p, 2);
            // A sprite keeps its extension in its name, unlike the kinds named by stem.
            auto sprite = std::make_shared<Sprite>(std::string(FileNamePart(name)));
            sprite->SetTexture(texture, Rect(r[0], r[1], r[2], r[3]), Vector2(p[0], p[1]));
            return Asset::Make(sprite);
        }
        case AssetKind::AudioClip: {
            if (!ReadJson(bytes, j, error)) return {};
            float length = Number(j, "length", -1.0f);
            if (length < 0.0f) {
                error = "an audio clip needs its length";
                return {};
            }
            return Asset::Make(std::make_shared<AudioClip>(stem, length, static_cast<int>(Number(j, "frequency", 44100)),
                                                           static_cast<int>(Number(j, "channels", 2))));
        }
        case AssetKind::Manifest: {
            auto m = AssetBundleManifest::Parse(bytes, error);
            return m ? Asset::Make(m) : Asset();
        }
        case AssetKind::Data:
            // The decoder gets the full stored name, not the stem.
            return DataAssetTypes::Decode(dataType, bytes, name, error);
        case AssetKind::Material: {
            auto m = Material::Decode(bytes, stem, error);
            return m ? Asset::Make(m) : Asset();
        }
        case AssetKind::Mesh: {
            auto m = Mesh::Decode(bytes, stem, error);
            return m ? Asset::Make(m) : Asset();
        }
        case AssetKind::AnimatorController: {
            if (!ReadJson(bytes, j, error)) return {};
            if (!j.contains("name")) j["name"] = stem;  // named after the asset unless it names itself
            auto c = RuntimeAnimatorController::FromJson(j, error);
            return c ? Asset::Make(c) : Asset();
        }
        // These kinds share the error below with values outside the enum. Having no default label
        // lets the compiler warn when a new kind is not handled.
        case AssetKind::Scene:
        case AssetKind::Any:
            break;
    }
    error = "not an asset kind that loads as an object";
    return {};
}

}  // namespace engine

/*
 * Builds hint lines by cloning a line template, and optionally a dot template, once per pair of
 * points. Deserialize only stores the template paths, Start resolves them to objects, and SetValue
 * places the clones. The point lists must therefore be filled before Start runs.
 */
#include "tutorial/Draw2DLine.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kLineWidth = 8.0f;
constexpr float kRad2Deg = 57.29578f;

// The clone shares the template's parent, so it sits at the same level of the hierarchy.
engine::Ref<engine::SceneObject> CloneBeside(engine::SceneObject* original) {
    engine::Ref<engine::Transform> parent = original->transform()->parent();
    return engine::Object::Instantiate(original, parent.get());
}

}  // namespace

void Draw2DLine::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("PonintImage"); it != fields.end() && it->is_string()) m_PointPath = it->get<std::string>();
    if (auto it = fields.find("LineImage"); it != fields.end() && it->is_string()) m_LinePath = it->get<std::string>();
}

void Draw2DLine::Start() {
    // The templates named on the template are found below the drawer.
    if (!PonintImage && !m_PointPath.empty())
        if (engine::Ref<engine::Transform> t = transform()->Find(m_PointPath)) PonintImage = engine::Ref<engine::SceneObject>(t->gameObject());
    if (!LineImage && !m_LinePath.empty())
        if (engine::Ref<engine::Transform> t = transform()->Find(m_LinePath)) LineImage = engine::Ref<engine::SceneObject>(t->gameObject());
    SetValue();
}

void Draw2DLine::SetValue() {
    // Returns before anything is cloned or hidden, so the dot template keeps its state too.
    if (!LineImage) {
        engine::Log::Error("Draw2DLine: the line template is missing; nothing is drawn");
        return;
    }
    const float s = transform()->lossyScale().x;
    // Points without a partner are ignored: three starts and two ends give two lines.
    const std::size_t count = std::min(StartLocation.size(), EndLocation.size());
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Vector3 a = StartLocation[i];
        const engine::Vector3 b = EndLocation[i];
        const engine::Vector3 d = b - a;
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        engine::Ref<engine::SceneObject> line = CloneBeside(LineImage.get());
        if (!line) continue;
        // Repeats the picture along the length: at scale 1 a line of 160 units gives 160 / 8 = 20
        // repeats.
        if (engine::Ref<engine::RawImage> raw = line->GetComponent<engine::RawImage>())
            raw->uvRect = engine::Rect(0.0f, 0.0f, 0.0f, length / (s * kLineWidth));
        if (auto* rt = dynamic_cast<engine::RectTransform*>(line->transform())) {
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, kLineWidth);
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, length);
            // With the pivot at the bottom centre, the line starts at a and both grows and turns
            // from there.
            rt->SetPivot(engine::Vector2(0.5f, 0.0f));
        }
        line->transform()->SetPosition(a);
        // The angle is measured from the up axis and negated because positive z turns
        // anticlockwise. For d = (10, 0), atan2 gives 90 degrees, so the upright line turns by -90
        // and points right.
        line->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -std::atan2(d.x, d.y) * kRad2Deg));
        line->transform()->SetLocalScale(engine::Vector3(1.0f, line->transform()->localScale().y, 1.0f));
        if (PonintImage)
            for (const engine::Vector3& at : {a, b}) {
                engine::Ref<engine::SceneObject> dot = CloneBeside(PonintImage.get());
                if (!dot) continue;
                dot->transform()->SetPosition(at);
                dot->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
            }
    }
    // Hidden only after the loop, so every clone is taken before the templates are switched off.
    if (PonintImage) PonintImage->SetActive(false);
    LineImage->SetActive(false);
}

/*
 * Builds scene objects from JSON templates and clones live ones, then checks the resulting tree,
 * the references inside it and the log. Small component types append a line to one shared call
 * list when they are read or woken, so a test can compare the exact order of events with an
 * expected list. The fixture empties that list and registers two of the types by name before each
 * test, because a template refers to its components by string. Errors in a template are expected
 * to show up as captured log lines while the rest of the tree is still built.
 */
#include "engine/ObjectTemplate.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

using namespace engine;
using nlohmann::json;

namespace tpl {
// A function-local static, so the list exists from its first use and all Label instances share it.
// It keeps growing across tests until someone clears it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Makes the two phases of construction visible: one entry when the fields are read, one when the
// object wakes. The path is only stored while reading and is resolved in Awake, because the node
// it names may not be built yet at read time.
struct Label : Component {
    std::string text;
    int size = 0;
    Ref<SceneObject> sibling;  // resolved by path in Awake
    std::string siblingPath;
    // Keys that are absent take the given defaults, so a template may leave out any of them. A key
    // that is present with the wrong type makes json::value throw instead.
    void Deserialize(const json& f) override {
        text = f.value("text", "");
        size = f.value("size", 0);
        siblingPath = f.value("sibling", "");
        Calls().push_back("read " + text);
    }
    void Awake() override {
        // Recording the parent's name, or "-" for a root, lets the expected list also prove that
        // the parent link is in place before waking.
        Calls().push_back("awake " + text + " parent=" +
                          (transform()->parent() ? transform()->parent()->name() : std::string("-")));
        // The search starts at the root of the tree, so "Hidden" set on Body's label finds Body's
        // sibling and not a child of Body.
        if (!siblingPath.empty()) sibling = transform()->root()->gameObject()->FindChild(siblingPath);
    }
};

// Holds a plain value and two references, so a clone can be checked for a copied number, a
// redirected reference and one left alone. It is not registered by name, so tests add it from
// code.
struct Counter : Component {
    int count = 0;
    Ref<Label> label;       // points into its own tree
    Ref<SceneObject> other;  // points outside
};

// Derives from Transform, so adding it has to take the place of the object's plain transform. It
// reads only its own size; the position comes from the template node.
struct Rect : Transform {
    Vector2 size;
    void Deserialize(const json& f) override { size = ObjectTemplate::ReadVector2(f, "size"); }
};

// The unique_ptr member deletes the copy constructor, so cloning cannot copy this value. The clone
// is still expected to have the component, along with a warning.
struct NotCopyable : Component {
    std::unique_ptr<int> data = std::make_unique<int>(1);
};
}  // namespace tpl

using namespace tpl;

namespace {
class ObjectTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Entries left by an earlier test would break the exact list comparisons.
        Calls().clear();
        ComponentRegistry::Register<Label>("Test.Label");
        ComponentRegistry::Register<Rect>("Test.Rect");
    }
};

// One tree for several rules: Hidden is inactive, Body's label is disabled and names Hidden by
// path, and Body also lists an unregistered type to show that the rest of the node, Leaf included,
// is still built.
const char* kPanel = R"({
  "name": "Panel", "layer": "UI", "tag": "Menu", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [ { "type": "Test.Label", "text": "title", "size": 12 } ],
  "children": [
    { "name": "Hidden", "active": false, "components": [ { "type": "Test.Label", "text": "hidden" } ] },
    { "name": "Body", "components": [ { "type": "Test.Label", "text": "body", "enabled": false, "sibling": "Hidden" },
                                       { "type": "Missing.Type" } ],
      "children": [ { "name": "Leaf" } ] }
  ]
})";
}  // namespace

TEST_F(ObjectTemplateTest, BuildsTheTreeReadsFieldsThenWakes) {
    std::optional<json> t = ObjectTemplate::Parse(kPanel, "panel");
    ASSERT_TRUE(t);
    Ref<SceneObject> root = Object::Instantiate(*t);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "Panel(Clone)");
    // The template gives the layer by name, and "UI" resolves to index 5.
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->tag(), "Menu");
    EXPECT_EQ(root->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(Quaternion::Approximately(root->transform()->localRotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(root->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(root->GetComponent<Label>()->size, 12);
    Ref<SceneObject> body = root->FindChild("Body");
    EXPECT_TRUE(root->FindChild("Body/Leaf"));
    EXPECT_FALSE(root->FindChild("Hidden")->activeSelf());
    EXPECT_FALSE(body->GetComponent<Label>()->enabled());
    EXPECT_TRUE(body->GetComponent<Label>()->sibling == root->FindChild("Hidden"));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "Unknown component type 'Missing.Type' on object template node 'Body'"));
    // Every field is read before the first Awake; inactive nodes do not wake.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"read title", "read hidden", "read body", "awake title parent=-",
                                                 "awake body parent=Panel(Clone)"}));
}

TEST_F(ObjectTemplateTest, UnderAParentAndWithoutSuffix) {
    Ref<SceneObject> holder = SceneObject::Create("Holder");
    Ref<SceneObject> a = Object::Instantiate(json{{"name", "Item"}}, holder->transform());
    EXPECT_TRUE(a->transform()->parent() == holder->transform());
    // The last argument turns off the "(Clone)" suffix. With a null parent the object becomes part
    // of the active scene.
    Ref<SceneObject> b = ObjectTemplate::Instantiate(json{{"name", "Item"}}, nullptr, false);
    EXPECT_EQ(b->name(), "Item");
    EXPECT_TRUE(b->scene() == SceneManager::GetActiveScene());
}

TEST_F(ObjectTemplateTest, BadInputIsLoggedAndSkipped) {
    EXPECT_FALSE(ObjectTemplate::Parse("{ not json", "broken.json"));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "Malformed object template 'broken.json'"));
    EXPECT_FALSE(Object::Instantiate(json::array()));
    // Each field fails by itself: the number as name gives the default name, the text as position
    // gives zero, the component without a type is dropped, and of the two children only the object
    // is built, so childCount is 1.
    Ref<SceneObject> o = Object::Instantiate(json{{"name", 5},
                                                   {"position", "far"},
                                                   {"components", json::array({json{{"text", "no type"}}})},
                                                   {"children", json::array({1, json{{"name", "ok"}}})}});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->name(), "New Game Object(Clone)");
    EXPECT_EQ(o->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(o->transform()->childCount(), 1);
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "has no type"));
    EXPECT_TRUE(Log::HasCaptured(LogType::Error, "not a JSON object"));
}

// Covers both ways a Transform subtype arrives, from a template and through AddComponent.
TEST_F(ObjectTemplateTest, TransformSubtypeReplacesTheTransform) {
    Ref<SceneObject> o = Object::Instantiate(json::parse(
        R"({"name": "R", "position": [4, 0, 0], "components": [{"type": "Test.Rect", "size": [100, 50]}],
            "children": [{"name": "C"}]})"));
    Ref<Rect> rect = o->GetComponent<Rect>();
    ASSERT_TRUE(rect);
    EXPECT_TRUE(o->transform() == rect.get());
    EXPECT_EQ(rect->size, Vector2(100, 50));
    EXPECT_EQ(rect->localPosition(), Vector3(4, 0, 0));
    EXPECT_TRUE(o->FindChild("C")->transform()->parent() == rect);
    // Added by code: the old transform's identity carries over.
    Ref<SceneObject> p = SceneObject::Create("P");
    // Taken before the swap and compared after it: a handle to the old transform must equal the
    // new Rect, the child must stay attached, and the component count must stay 1 because the Rect
    // replaces the transform.
    Ref<Transform> before = p->transform();
    Ref<SceneObject> child = SceneObject::Create("Child", p->transform());
    Ref<Rect> added = p->AddComponent<Rect>();
    EXPECT_TRUE(before == added);
    EXPECT_TRUE(child->transform()->parent() == added);
    EXPECT_EQ(p->componentCount(), 1);
}

TEST_F(ObjectTemplateTest, CloningCopiesTheTreeAndRedirectsInnerRefs) {
    Ref<SceneObject> outside = SceneObject::Create("Outside");
    Ref<SceneObject> src = SceneObject::Create("Item");
    src->transform()->SetLocalPosition({3, 0, 0});
    Ref<SceneObject> child = SceneObject::Create("Text", src->transform());
    Ref<Label> label = child->AddComponent<Label>();
    label->text = "hello";
    Ref<Counter> counter = src->AddComponent<Counter>();
    counter->count = 5;
    counter->label = label;
    counter->other = outside;
    Ref<SceneObject> hidden = SceneObject::Create("Hidden", src->transform());
    hidden->SetActive(false);
    src->AddComponent<NotCopyable>();
    // Drops whatever the setup recorded, so the list checked below holds the clone's calls alone.
    Calls().clear();

    Ref<SceneObject> copy = Object::Instantiate(src);
    EXPECT_EQ(copy->name(), "Item(Clone)");
    EXPECT_EQ(copy->transform()->position(), Vector3(3, 0, 0));
    Ref<Counter> cc = copy->GetComponent<Counter>();
    EXPECT_EQ(cc->count, 5);
    EXPECT_FALSE(cc.SameObject(counter));
    // The source's label lies inside the cloned tree, so the copy points at its own Text child.
    // The reference to Outside has no counterpart in the clone and is kept as it is.
    EXPECT_TRUE(cc->label == copy->FindChild("Text")->GetComponent<Label>());
    EXPECT_EQ(cc->label->text, "hello");
    EXPECT_TRUE(cc->other == outside);
    EXPECT_FALSE(copy->FindChild("Hidden")->activeSelf());
    EXPECT_TRUE(copy->GetComponent<NotCopyable>());
    EXPECT_TRUE(Log::HasCaptured(LogType::Warning, "cannot be copied"));
    // There is no "read" entry, since cloning copies fields without deserializing. The text is
    // already "hello" when Awake runs, so copying comes before waking, and the inactive Hidden
    // adds nothing.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"awake hello parent=Item(Clone)"}));

    Ref<SceneObject> holder = SceneObject::Create("Holder");
    holder->transform()->SetLocalPosition({10, 0, 0});
    // Cloning through a component copies its object and returns the matching component of the
    // copy. The local position is kept: x stays 3 under a holder at 10, where keeping the world
    // position would have given -7.
    Ref<Counter> viaComponent = Object::Instantiate(counter, holder->transform());
    ASSERT_TRUE(viaComponent);
    EXPECT_TRUE(viaComponent->transform()->parent() == holder->transform());
    EXPECT_EQ(viaComponent->transform()->localPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(viaComponent->count, 5);
    // The cast selects the overload. A null source gives an empty reference.
    EXPECT_FALSE(Object::Instantiate(static_cast<SceneObject*>(nullptr)));
}

/*
 * Turns a YAML description into a tree of dormant objects, then wakes it or, for a mere check,
 * destroys it. A description is read once, gets the templates it uses merged in, and stays cached.
 * The builder first makes the objects with their components and only then loads the component
 * fields, in the order of attachment. An error on the way destroys the unfinished tree before it
 * reaches the caller.
 */
#include "platform/scene/Templates.h"

#include <fmt/format.h>

#include <map>

#include "platform/core/Resources.h"
#include "platform/models/ModelData.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Sprite.h"

namespace fluffin::Templates {
namespace {

constexpr int kDeepestUse = 32;
// Keys that describe the object itself. AddSprite takes any other key for a sprite field, so a new
// object key must be listed here too.
constexpr std::string_view kObjectKeys[] = {"use", "model", "at",    "rotation",   "scale",   "active",
                                            "tag", "layer", "depth", "components", "children"};

/// The first of these keys that a node has decides the class of its sprite.
constexpr std::pair<std::string_view, std::string_view> kSpriteClasses[] = {{"text", "TextSprite"},
                                                                            {"fontSize", "TextSprite"},
                                                                            {"clip", "ClipSprite"},
                                                                            {"clipLayer", "ClipArea"},
                                                                            {"framesets", "AnimatedSprite"},
                                                                            {"lifetime", "ParticleEmitter"},
                                                                            {"picture", "Sprite"},
                                                                            {"sheet", "Sprite"},
                                                                            {"size", "Sprite"}};

const Value& Description(std::string_view path, int nesting = 0);

/// Lays `changes` over `base`. Maps merge key by key, but a text is one value, and a picture replaces a sheet.
void Overlay(Value& base, const Value& changes) {
    // Two lists do not join either: the change replaces the whole list.
    if (!base.isMap() || !changes.isMap() || changes.key == "text") {
        base = changes;
        return;
    }
    // Errors about the merged node then point to where it was changed, not to the template
    // beneath.
    base.file = changes.file;
    base.line = changes.line;
    // Done before the merge, so only inherited entries go. A base with `sheet` and `frame` under a
    // change with `picture` keeps just the picture.
    if (changes.Find("picture"))
        std::erase_if(base.items, [](auto& e) { return e.key == "sheet" || e.key == "frame"; });
    if (changes.Find("sheet")) std::erase_if(base.items, [](auto& e) { return e.key == "picture"; });
    for (const Value& change : changes.items) {
        const auto entry = std::ranges::find(base.items, change.key, &Value::key);
        if (entry == base.items.end()) {
            base.items.push_back(change);
        } else if (change.kind == Value::Kind::eNone && changes.key != "components") {
            // An entry without a value removes the inherited one. Under `components` it goes to
            // Overlay instead, because there it means a component with no fields set.
            base.items.erase(entry);
        } else {
            Overlay(*entry, change);
        }
    }
}

/// Replaces each `use` in a node and its children by what it names.
void ResolveUses(Value& node, int nesting) {
    if (!node.isMap()) return;
    // The node's own children come first. Those that the merge brings in below were already
    // resolved by Description.
    if (const auto children = std::ranges::find(node.items, "children", &Value::key); children != node.items.end()) {
        for (Value& child : children->items) ResolveUses(child, nesting);
    }
    const Value* use = node.Find("use");
    if (!use) return;
    // A template enters the cache only once it is resolved, so one that uses itself would recurse
    // without end. The count starts at 0 and fails at 33, even for a chain that has no loop.
    if (nesting > kDeepestUse) use->Fail("this template uses itself");
    // A bare model is refused here, although ReadDescription accepts one.
    if (!Resources::Find(use->Text() + ".yaml")) use->Fail(fmt::format("there is no template {}", use->Text()));
    Value merged = Description(use->Text(), nesting + 1);
    // The root of a description has no key, and Fill names a child object by its key.
    merged.key = node.key;
    // The node's own values win. Its `use` entry is merged in as well, but the result is not
    // resolved again.
    Overlay(merged, node);
    node = std::move(merged);
}

/// A model without a YAML file is a template of its own.
Value ReadDescription(std::string_view path) {
    if (Resources::Find(fmt::format("{}.yaml", path))) return Value::Load(fmt::format("{}.yaml", path));
    if (!Exists(path)) throw DataError(fmt::format("there is no template {}", path));
    // Without a YAML file, Exists was true because of a .glb file, so a description with just that
    // model stands in.
    return Value::Parse(fmt::format("model: \"{}\"", path), path);
}

// The references stay valid because a std::map does not move its elements as it grows. A
// description that fails to resolve is not cached, so the next call tries again.
const Value& Description(std::string_view path, int nesting) {
    static std::map<std::string, Value, std::less<>> descriptions;
    if (const auto known = descriptions.find(path); known != descriptions.end()) return known->second;
    Value description = ReadDescription(path);
    ResolveUses(description, nesting);
    return descriptions.emplace(path, std::move(description)).first->second;
}

/// Makes the objects of one template, and then sets their fields, which may refer to any of them.
class Builder {
public:
    Object& Build(std::string_view path) {
        const Value& description = Description(path);
        // "ui/Button" gives "Button". Without a slash, npos + 1 wraps to 0 and the whole path is
        // the name.
        Object& root = Scene::NewDormant(std::string(path.substr(path.rfind('/') + 1)), nullptr);
        try {
            Fill(root, description, 0);
            for (const auto& [component, values] : m_Components) Load(*component, values);
        } catch (...) {
            Scene::DestroyNow(root);
            throw;
        }
        return root;
    }

private:
    /// Gives an error from elsewhere the place of the value that led to it.
    template <class Work>
    static void At(const Value& place, const Work& work) {
        try {
            work();
        } catch (const DataError&) {
            // It already names a more exact place than `place`. This handler must precede the
            // next, which would catch it as well.
            throw;
        } catch (const std::exception& error) {
            place.Fail(error.what());
        }
    }

    // OnLoaded follows a component's own fields at once, so components attached later may not have
    // theirs yet.
    static void Load(Component& component, const Value& values) {
        At(values, [&] {
            Scene::Load(component, values);
            Scene::FinishLoading(component);
        });
    }

    // A child takes over its parent's depth unless it sets one, which replaces it and is not
    // added: under depth 5, a child with depth 2 is at 2.
    void Fill(Object& object, const Value& node, float depth) {
        if (const Value* own = node.Find("depth")) depth = own->Number();
        if (const Value* model = node.Find("model")) At(*model, [&] { BuildModel(object, model->Text()); });
        Place(object, node);
        AddSprite(object, node, depth);
        if (const Value* components = node.Find("components")) {
            for (const Value& values : components->Entries()) AddComponent(object, values.key, values);
        }
        if (const Value* children = node.Find("children")) {
            for (const Value& child : children->Entries()) Fill(Scene::NewDormant(child.key, &object), child, depth);
        }
    }

    static void Place(Object& object, const Value& node) {
        const auto vector = [&](const Value& value, Vec3 fallback) {
            ReadField(fallback, value, object);
            return fallback;
        };
        if (const Value* at = node.Find("at")) object.SetLocalPosition(vector(*at, Vec3(0)));
        if (const Value* scale = node.Find("scale")) object.SetLocalScale(vector(*scale, Vec3(1)));
        // A single number turns about the z axis: 30 becomes (0, 0, 30).
        if (const Value* rotation = node.Find("rotation")) {
            object.SetLocalAngles(rotation->isList() ? vector(*rotation, Vec3(0)) : Vec3(0, 0, rotation->Number()));
        }
        if (const Value* active = node.Find("active")) Scene::SetActiveWhenWoken(object, active->Boolean());
        if (const Value* tag = node.Find("tag")) object.SetTag(tag->Text());
        if (const Value* layer = node.Find("layer")) object.SetLayerRecursively(ReadLayer(*layer));
    }

    // Gathers the entries that are not object keys and makes one sprite of them. With `size` and
    // `text` it is a TextSprite, because the table lists `text` first, whatever the order in the
    // file.
    void AddSprite(Object& object, const Value& node, float depth) {
        Value values{.kind = Value::Kind::eMap, .key = node.key, .file = node.file, .line = node.line};
        for (const Value& entry : node.Entries()) {
            if (!std::ranges::count(kObjectKeys, entry.key)) values.items.push_back(entry);
        }
        if (values.items.empty()) return;
        const auto kind = std::ranges::find_if(kSpriteClasses, [&](const auto& k) { return values.Find(k.first); });
        // A misspelt object key on a node without a sprite ends here too.
        if (kind == std::end(kSpriteClasses))
            values.items.front().Fail("this needs a picture, a sheet, a size or a text");
        // The cast is unchecked, so each class in kSpriteClasses must derive from Sprite.
        static_cast<Sprite&>(AddComponent(object, kind->second, values)).SetDepth(depth);
    }

    Component& AddComponent(Object& object, std::string_view className, const Value& values) {
        std::unique_ptr<Component> component = Scene::NewComponent(className);
        if (!component) values.Fail("no component is registered under this name");
        return *m_Components.emplace_back(&Scene::Attach(object, std::move(component)), values).first;
    }

    // The scene owns the components, so the pointers hold only while the tree lives. The values
    // are copies because AddSprite passes a local one.
    std::vector<std::pair<Component*, Value>> m_Components;
};

}  // namespace

int ReadLayer(const Value& value) {
    // A name is tried first, and other text must be a whole number.
    const std::optional<int> named = Layer::FromName(value.Text());
    const int layer = named ? *named : value.Integer();
    if (layer < 0 || layer > Layer::kCanvas) value.Fail("a layer is a number from 0 to 31");
    return layer;
}

bool Exists(std::string_view path) {
    return Resources::Find(fmt::format("{}.yaml", path)) || Resources::Find(fmt::format("{}.glb", path));
}

Ref<Object> Instantiate(std::string_view path) {
    Object& object = Builder().Build(path);
    // Waking comes last, so the callbacks find the whole tree built and its fields loaded.
    Scene::Wake(object);
    return object;
}

std::vector<std::string> List(std::string_view folder) {
    return Resources::List(folder, ".yaml");
}

void Check(std::string_view path) {
    Scene::DestroyNow(Builder().Build(path));
}

}  // namespace fluffin::Templates

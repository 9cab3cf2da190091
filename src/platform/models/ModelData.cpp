/*
 * Turns a loaded model into a tree of scene objects, and packs animation keys into 16-bit steps.
 * BuildModel makes the objects first and only then attaches renderers, because a skin's joints can
 * be nodes that come later in the tree. The animation comes last and takes over the list of
 * objects.
 */
#include "platform/models/ModelData.h"

#include <fmt/format.h>

#include "platform/models/Animation.h"
#include "platform/scene/Scene.h"

namespace fluffin {
namespace {

void BuildNode(const ModelData& model, int index, Object& object, std::vector<Ref<Object>>& objects) {
    // Stored by node index rather than in visiting order, so that a joint's number finds its
    // object.
    objects.at(index) = object;
    SetLocalPose(object, model.nodes[index].rest);
    for (const int child : model.nodes[index].children) {
        BuildNode(model, child, Scene::NewDormant(model.nodes.at(child).name, &object), objects);
    }
}

template <class T>
T& Attach(Object& object) {
    return static_cast<T&>(Scene::Attach(object, std::make_unique<T>()));
}

}  // namespace

ModelData::Channel::Channel(int node, Property property, std::shared_ptr<const std::vector<float>> times,
                            const std::vector<glm::vec4>& values)
    : node(node), property(property), times(std::move(times)) {
    constexpr float kMostSteps = std::numeric_limits<int16_t>::max();
    glm::vec4 low(INFINITY), high(-INFINITY);
    for (const glm::vec4& value : values) {
        low = glm::min(low, value);
        high = glm::max(high, value);
    }
    middle = (low + high) / 2.f;
    // Keys from 0 to 10 give a middle of 5 and a step of 5 / 32767, so 10 is kept as 32767 and 0
    // as -32767.
    step = (high - low) / 2.f / kMostSteps;
    steps.reserve(values.size());
    // A value that is not a number is not counted in steps, and makes the whole channel read as it is.
    const auto isFinite = [](glm::vec4 value) {
        return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) && std::isfinite(value.w);
    };
    // Without keys the bounds stay infinite and their middle is NaN, so an empty channel also ends
    // here.
    if (!isFinite(middle + step) || !std::ranges::all_of(values, isFinite)) {
        middle = glm::vec4(NAN);
        step = glm::vec4(0);
        steps.resize(values.size());
        return;
    }
    // Where the channel keeps a number, it is the middle and the step is 0.
    const glm::vec4 divisor = glm::max(step, glm::vec4(std::numeric_limits<float>::min()));
    for (const glm::vec4& value : values) {
        // Where the keys differ only in a float's last digits, the middle is rounded, and the
        // quotient could pass 32767 without the clamp.
        steps.emplace_back(glm::clamp(glm::round((value - middle) / divisor), -kMostSteps, kMostSteps));
    }
}

void SetLocalPose(Object& object, const ModelData::Pose& pose) {
    const glm::vec4& turn = pose[ModelData::eRotation];
    object.SetLocalPosition(pose[ModelData::eTranslation]);
    // The pose keeps w last, but the quaternion is built with it first.
    object.SetLocalRotation({turn.w, turn.x, turn.y, turn.z});
    object.SetLocalScale(pose[ModelData::eScale]);
}

void BuildModel(Object& top, std::string_view path) {
    const std::shared_ptr<const ModelData> model = ModelData::Load(path);
    std::vector<Ref<Object>> objects(model->nodes.size());
    top.SetLayer(Layer::kModel);
    BuildNode(*model, model->root, top, objects);

    for (size_t index = 0; index < objects.size(); ++index) {
        const ModelData::Node& node = model->nodes[index];
        if (node.parts.empty()) continue;
        std::vector<Ref<Object>> joints;
        for (const int joint : node.joints) joints.push_back(objects.at(joint));
        Attach<MeshRenderer>(*objects[index]).SetMesh(model, index, std::move(joints));
    }
    if (!model->clips.empty()) Attach<Animation>(top).SetModel(model, std::move(objects));
}

}  // namespace fluffin

#include "platform/models/ModelData.h"

#include <fmt/format.h>

#include "platform/models/Animation.h"
#include "platform/scene/Scene.h"

namespace fluffin {
namespace {

void BuildNode(const ModelData& model, int index, Object& object, std::vector<Ref<Object>>& objects) {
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

void SetLocalPose(Object& object, const ModelData::Pose& pose) {
    const glm::vec4& turn = pose[ModelData::eRotation];
    object.SetLocalPosition(pose[ModelData::eTranslation]);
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

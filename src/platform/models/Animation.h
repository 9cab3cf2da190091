#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace fluffin {

struct ModelData;

/// `Default` plays once, like `Once`.
enum class WrapMode { Default, Once, Loop, ClampForever };

/// One clip of one model instance.
struct ClipState {
    std::string name;
    /// In seconds.
    float length = 0;
    /// In seconds. It runs on past the length in a loop or a clamp-forever clip, and is 0 again after a stop.
    float time = 0;
    float speed = 1;
    WrapMode wrapMode = WrapMode::Default;

    /// The host's own: also true while it fades out.
    bool isPlaying = false;
    float weight = 0;
    float fadeRate = 0;  ///< Weight gained in a second.
};

/// Plays the clips of a model. It lies on the model's top object, and poses the nodes between the updates and the
/// late updates, so a late update can turn a bone further. A name that the model lacks throws.
class Animation : public Component {
public:
    /// Stops all other clips. A clip that is already playing goes on from where it is.
    void Play(std::string_view clip);
    void CrossFade(std::string_view clip, float seconds);
    void Stop();

    bool isPlaying() const;
    /// False for a name that the model lacks.
    bool isPlaying(std::string_view clip) const;
    bool Has(std::string_view clip) const;
    ClipState& State(std::string_view clip);
    std::span<ClipState> States() { return m_States; }

    /// Poses the nodes now, for the clips' present times.
    void Sample();

    /// For the model loader.
    void SetModel(std::shared_ptr<const ModelData> model, std::vector<Ref<Object>> nodes);

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnAnimate() override;

    std::shared_ptr<const ModelData> m_Model;
    std::vector<Ref<Object>> m_Nodes;
    std::vector<ClipState> m_States;
};

}  // namespace fluffin

#pragma once

#include "platform/Host.h"

namespace fluffin {

class GemPuzzleGem;

/// The chain of gems that the finger is tracing, with the dots and segments that show it.
class GemTrace : public Component {
public:
    const std::vector<Ref<GemPuzzleGem>>& Gems() const { return m_ConnectGem; }

    /// Starts the chain with the gem, adds it if it fits, or takes the last link back if the finger returns to it.
    void Touch(Ref<GemPuzzleGem> gem);
    /// Lays the dots and segments on the gems, which keep moving.
    void Follow();
    void Clear();

private:
    void Bind(Fields& fields) override;

    void Add(Ref<GemPuzzleGem> gem);
    void RemoveLast();

    Ref<Sprite> m_OriginalLine;
    Ref<Sprite> m_OriginalLinePoint;

    std::vector<Ref<GemPuzzleGem>> m_ConnectGem;
    std::vector<Ref<Sprite>> m_Lines;
    std::vector<Ref<Sprite>> m_LinePoints;
};

}  // namespace fluffin

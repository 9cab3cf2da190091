#pragma once

#include <functional>
#include <vector>

namespace fluffin {

/// Listeners without arguments, called in the order in which they were added.
class Event {
public:
    void AddListener(std::function<void()> listener) { m_Listeners.push_back(std::move(listener)); }
    void Clear() { m_Listeners.clear(); }

    void Invoke() const {
        // A copy, because a listener may add or remove listeners.
        for (const auto& listener : std::vector(m_Listeners)) listener();
    }

private:
    std::vector<std::function<void()>> m_Listeners;
};

}  // namespace fluffin

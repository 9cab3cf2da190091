#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace fluffin {

/// Hands out the elements of a list in random order. Each costs one draw, made only when it is asked for.
template <class T>
class Shuffle {
public:
    Shuffle(std::vector<T> source, RandomGenerator& rng) : m_Left(std::move(source)), m_Rng(rng) {}

    /// None once all have been handed out.
    std::optional<T> Next() {
        if (m_Left.empty()) return std::nullopt;
        std::swap(m_Left[m_Rng.Next(static_cast<int>(m_Left.size()))], m_Left.back());
        T drawn = std::move(m_Left.back());
        m_Left.pop_back();
        return drawn;
    }

private:
    std::vector<T> m_Left;
    RandomGenerator& m_Rng;
};

}  // namespace fluffin

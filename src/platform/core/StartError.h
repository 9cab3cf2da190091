#pragma once

#include <stdexcept>
#include <string>

namespace fluffin {

/// Why the game cannot start, in both its languages. `what` is the English sentence.
class StartError : public std::runtime_error {
public:
    StartError(const std::string& english, std::string japanese)
        : std::runtime_error(english), m_Japanese(std::move(japanese)) {}

    const std::string& Japanese() const { return m_Japanese; }

private:
    std::string m_Japanese;
};

}  // namespace fluffin

#pragma once

#include <string>

namespace fluffin::Guid {

/// A new random GUID as 32 lower-case hexadecimal digits.
std::string NewText();

}  // namespace fluffin::Guid

#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/Log.h"

namespace fluffin {

/// An error that is in the log from the moment it is made, even if whoever catches it says nothing.
class ExceptionQV : public std::runtime_error {
public:
    explicit ExceptionQV(const std::string& message) : std::runtime_error(message) { Log::Line(message); }

    /// Play goes on, but the driver stops here.
    static void DumpLogAndBreak(std::string_view message) { Log::Fault(message); }
};

}  // namespace fluffin

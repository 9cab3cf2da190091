#pragma once

#include <exception>
#include <string_view>

#include "platform/core/Log.h"

namespace fluffin {

/// Runs game code. An error ends only that call, and is reported under the name that `who` gives.
template <class Who, class Call>
void Guarded(const Who& who, const Call& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Fault(fmt::format("{}: {}", who(), error.what()));
    }
}

}  // namespace fluffin

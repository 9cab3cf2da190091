#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Task.h"

namespace fluffin {

class Texture;

/// One file of the web host, for a task to wait on: `Download file(url); co_await file.Text();`.
class Download {
public:
    /// The address of the player's language's folder below `path`, which ends in a slash.
    static std::string LanguageFolder(std::string_view path);

    explicit Download(std::string url) : m_Url(std::move(url)) {}

    /// Each ends in the frame in which the answer arrives, with `error` empty or its result left empty.
    Task Text();
    Task Picture();

    bool isOk() const { return error.empty(); }

    std::string error;
    std::string text;
    std::shared_ptr<Texture> picture;

private:
    std::string m_Url;
};

}  // namespace fluffin

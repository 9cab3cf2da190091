#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Background.h"
#include "platform/scene/Task.h"

namespace fluffin {

class Texture;

/// One file of the web host, for a task to wait on: `Download file(url); co_await file.Text();`.
class Download {
public:
    /// The address of the player's language's folder below `path`, which ends in a slash.
    static std::string LanguageFolder(std::string_view path);

    explicit Download(std::string url) : m_Url(std::move(url)) {}

    /// Banners and ads are far smaller; a larger picture is refused before it is decoded.
    static constexpr int kMostPixels = 2048 * 1024;
    /// A picture up to this size is decoded again when it is first shown, which costs that frame little, so that
    /// nothing more is held until then.
    static constexpr int kMostPixelsDecodedAgain = 1024 * 1024;

    /// Runs `work` off the main thread, for a task to wait on, so that no frame waits for it; `result` is set in
    /// the frame in which the wait ends. `work` owns all that it touches.
    template <class T>
    static Task::Wait InBackground(std::function<T()> work, T& result) {
        const std::shared_ptr<std::future<T>> done = Background::Run(std::move(work));
        return Until([done, &result] {
            if (done->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
            result = done->get();
            return true;
        });
    }

    /// `Text` ends in the frame in which the answer arrives, with `error` empty or its result left empty. `Picture`
    /// ends once the picture has been checked, off the main thread.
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

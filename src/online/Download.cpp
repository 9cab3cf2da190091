#include "online/Download.h"

#include <fmt/format.h>

#include "frame/ConvenienceVliable.h"
#include "platform/core/Log.h"
#include "platform/graphics/Texture.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"

namespace fluffin {

std::string Download::LanguageFolder(std::string_view path) {
    return fmt::format("{}{}{}", ServiceSettings::Get().WebHost(), path, isLanguageJP() ? "JP/" : "EN/");
}

Task Download::Text() {
    struct Answer {
        bool isDone = false;
        Http::Response response;
    };
    // Shared, because the task may be gone when the answer comes.
    const auto answer = std::make_shared<Answer>();
    Http::Get(m_Url, [answer](const Http::Response& response) { *answer = {.isDone = true, .response = response}; });
    co_await Until([&answer] { return answer->isDone; });

    Http::Response& response = answer->response;
    if (response.isOk()) {
        text = std::move(response.body);
    } else {
        error = fmt::format("{}: {}", m_Url, response.error);
    }
}

Task Download::Picture() {
    co_await Text();
    if (!isOk()) co_return;
    const glm::ivec2 size = Image::Measure(text);
    if (size.x * size.y > kMostPixels) {
        error = fmt::format("{}: {} x {} pixels is too large a picture", m_Url, size.x, size.y);
        Log::Warning(error);
        co_return;
    }
    // Decoded here, off the main thread; a large picture keeps its pixels, so that the frame that first shows it
    // only sends them.
    Image decoded;
    std::function<Image()> decode = [bytes = text] { return Texture::Decoded(bytes, Texture::Use::eSprite); };
    co_await InBackground(std::move(decode), decoded);
    // A picture cut short is refused as a whole.
    if (decoded.pixels.empty() || decoded.pixels.size() < size_t{4} * decoded.width * decoded.height) {
        error = m_Url + ": not a picture";
        co_return;
    }
    picture = decoded.width * decoded.height > kMostPixelsDecodedAgain
                  ? std::make_shared<Texture>(std::exchange(text, {}), std::move(decoded), Texture::Use::eSprite)
                  : std::make_shared<Texture>(std::exchange(text, {}), Texture::Use::eSprite);
}

}  // namespace fluffin

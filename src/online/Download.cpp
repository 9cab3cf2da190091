#include "online/Download.h"

#include <fmt/format.h>

#include "frame/ConvenienceVliable.h"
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
    picture = Texture::Decode(std::exchange(text, {}));
    if (!picture) error = m_Url + ": not a picture";
}

}  // namespace fluffin

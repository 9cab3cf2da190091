#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "server/Routes.h"

namespace fluffin::server {
namespace {

namespace fs = std::filesystem;

// Anything else is served as bytes, which no browser reads as a page, since every answer says nosniff.
const std::map<std::string, std::string> kContentTypes = {
    {".css", "text/css; charset=utf-8"},   {".gif", "image/gif"},   {".html", "text/html; charset=utf-8"},
    {".ico", "image/vnd.microsoft.icon"},  {".jpg", "image/jpeg"},  {".js", "text/javascript; charset=utf-8"},
    {".json", "application/json"},         {".png", "image/png"},   {".svg", "image/svg+xml"},
    {".txt", "text/plain; charset=utf-8"}, {".webp", "image/webp"}, {".xml", "application/xml"},
};

// A name that starts with a dot is the folder's own business, such as .git or .htpasswd, and never published.
bool hasHiddenPart(const fs::path& path) {
    return std::ranges::any_of(path, [](const fs::path& part) { return part.native().starts_with('.'); });
}

// Resolved first, so that neither ".." nor a link leads out of the folder, or to a hidden file inside it.
std::optional<fs::path> FileInside(const fs::path& folder, const std::string& relative) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error || relative.find('\0') != std::string::npos || hasHiddenPart(fs::path(relative))) return {};
    const fs::path file = fs::canonical(root / relative, error);
    if (error || !file.native().starts_with(root.native() + '/') || !fs::is_regular_file(file, error) ||
        hasHiddenPart(file.lexically_relative(root))) {
        return {};
    }
    return file;
}

void Serve(const fs::path& file, const std::string& ownAddress, httplib::Response& response) {
    static const std::string kServerMark = "{server}";
    // In one read, from its size.
    std::error_code unreadable;
    const uintmax_t size = fs::file_size(file, unreadable);
    std::ifstream stream(file, std::ios::binary);
    std::string body(unreadable ? 0 : size, '\0');
    if (unreadable || !stream || !stream.read(body.data(), static_cast<std::streamsize>(body.size())))
        throw Refusal(404, "no such file");
    for (size_t at = 0; file.extension() == ".txt" && (at = body.find(kServerMark, at)) != std::string::npos;) {
        body.replace(at, kServerMark.size(), ownAddress);
        at += ownAddress.size();
    }

    const auto type = kContentTypes.find(file.extension());
    response.set_content(body, type == kContentTypes.end() ? "application/octet-stream" : type->second);
}

}  // namespace

void AddWebRoute(httplib::Server& http, const Options& options) {
    http.Get("/(.*)", [&options](const httplib::Request& request, httplib::Response& response) {
        for (const fs::path& folder : options.webFolders) {
            if (const auto file = FileInside(folder, request.matches[1]))
                return Serve(*file, options.publicUrl, response);
        }
        throw Refusal(404, "no such file");
    });
}

}  // namespace fluffin::server

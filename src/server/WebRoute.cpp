#include <httplib.h>

#include <fstream>
#include <optional>

#include "server/Routes.h"

namespace fluffin::server {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string> kContentTypes = {
    {".css", "text/css; charset=utf-8"},
    {".html", "text/html; charset=utf-8"},
    {".png", "image/png"},
    {".txt", "text/plain; charset=utf-8"},
};

// Resolved first, so that neither ".." nor a link leads out of the folder.
std::optional<fs::path> FileInside(const fs::path& folder, const std::string& relative) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error || relative.find('\0') != std::string::npos) return {};
    const fs::path file = fs::canonical(root / relative, error);
    if (error || !file.native().starts_with(root.native() + '/') || !fs::is_regular_file(file, error)) return {};
    return file;
}

// The address by which this client reached the server.
std::string OwnAddress(const httplib::Request& request) {
    static const std::regex kHostAndPort(R"([A-Za-z0-9._:\[\]-]{1,260})");
    const std::string host = request.get_header_value("Host");
    if (!std::regex_match(host, kHostAndPort)) throw Refusal(400, "bad Host header");
    return "http://" + host;
}

void Serve(const fs::path& file, const httplib::Request& request, httplib::Response& response) {
    static const std::regex kServerMark(R"(\{server\})");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Refusal(404, "no such file");
    std::string body(std::istreambuf_iterator<char>(stream), {});
    if (file.extension() == ".txt") body = std::regex_replace(body, kServerMark, OwnAddress(request));

    const auto type = kContentTypes.find(file.extension());
    response.set_content(body, type == kContentTypes.end() ? "application/octet-stream" : type->second);
}

}  // namespace

void AddWebRoute(httplib::Server& http, const Options& options) {
    http.Get("/(.*)", [&options](const httplib::Request& request, httplib::Response& response) {
        for (const fs::path& folder : options.webFolders) {
            if (const auto file = FileInside(folder, request.matches[1])) return Serve(*file, request, response);
        }
        throw Refusal(404, "no such file");
    });
}

}  // namespace fluffin::server

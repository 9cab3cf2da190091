#include "platform/files/File.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace fluffin::File {
namespace {

namespace fs = std::filesystem;

using Handle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Handle Open(const fs::path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), &std::fclose};
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const Handle file = error ? Handle(nullptr, nullptr) : Open(path, "rbe");
    if (!file) return {};
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, file.get()) != size) return {};
    return bytes;
}

void WriteSynced(const fs::path& path, std::string_view bytes, IfExists ifExists) {
    fs::create_directories(path.parent_path());
    const Handle file = Open(path, ifExists == IfExists::eFail ? "wbxe" : "wbe");
    if (!file) throw std::system_error(errno, std::generic_category(), path);
    const bool isWritten = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    if (isWritten && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0) return;
    const int reason = errno;
    unlink(path.c_str());
    throw std::system_error(reason, std::generic_category(), path);
}

fs::path UserFolder(const char* variable, std::string_view belowHome) {
    if (const char* named = std::getenv(variable); named && fs::path(named).is_absolute()) return named;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome;
}

}  // namespace fluffin::File

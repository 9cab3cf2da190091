/*
 * Keeps readable save files by reading and rewriting them whole. Both writers go through
 * `Replace`, which logs a thrown error instead of passing it on, so a caller does not learn that a
 * write failed.
 */
#include "frame/save/SaveText.h"

#include "frame/save/SaveFolder.h"
#include "platform/files/Storage.h"

namespace fluffin {
namespace {

void Replace(std::string_view name, std::string_view text) {
    try {
        Storage::Write(SaveFolder::PathOf(name), text);
    } catch (const std::exception& error) {
        SaveFolder::LogWriteFailure(name, error);
    }
}

}  // namespace

std::string SaveText::Read(std::string_view name) {
    return Storage::Read(SaveFolder::PathOf(name)).value_or("");
}

void SaveText::AppendLine(std::string_view name, std::string_view line) {
    const std::string path = SaveFolder::PathOf(name);
    const std::optional<std::string> earlier = Storage::Read(path);
    // A missing file simply starts empty. One that exists but cannot be read must stop here, or
    // the new line would replace all its earlier ones.
    if (!earlier && Storage::Exists(path)) {
        return SaveFolder::LogWriteFailure(name, std::runtime_error("Its earlier lines cannot be read"));
    }
    Replace(name, fmt::format("{}{}\n", earlier.value_or(""), line));
}

void SaveText::ReadXml(std::string_view name, ISaveAble& record) {
    try {
        record.FromXml(Xml::Read(Read(name)));
    } catch (const std::exception&) {
        // Set aside before the reset, so that the next `WriteXml` does not overwrite the
        // unreadable file.
        Storage::SetAside(SaveFolder::PathOf(name));
        record.FirstGameInit();
    }
}

void SaveText::WriteXml(std::string_view name, const ISaveAble& record) {
    Replace(name, Xml::Write(record.ToXml()));
}

}  // namespace fluffin

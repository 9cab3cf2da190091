#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What this installation keeps apart from the saved game, such as the window's place and the game's own password
/// for the backend: "Settings.txt" in the data folder, a line "key=value" for each setting and a last line with the
/// checksum of the others, readable by the player alone. Lines that it cannot read are kept. A file without the
/// checksum, as older games wrote it, is read as it stands.
///
/// It is kept as carefully as the save: each write keeps the one before as "Settings.txt.last"; a file that is
/// damaged, larger than 1 MB or no plain file is set aside and that copy read instead; a read that fails is tried
/// a few times, and then nothing is written over the file until the next start.
namespace fluffin::SettingsFile {

/// None when the key is not set, or when the storage is closed.
std::optional<std::string> Get(std::string_view key);
/// Writes the file at once. A key has no '=' and no line break, nor has a value a line break.
/// False when the file cannot be written, or could not be read.
bool Set(std::string_view key, std::string_view value);

/// The game's own password for the backend, and whether it is kept.
struct Password {
    enum class State {
        /// Read from the file, or made now and written there.
        eKept,
        /// The file was lost or damaged, and its last copy, or a sane line of what is left of it, gave the password
        /// back. The file is written again with it.
        eRestored,
        /// Made now, but the file cannot be written: it is lost at the quit, so no account should be made with it.
        eNotKept,
        /// The file holds one, perhaps, but cannot be read now, or was damaged with no copy that holds it. None is
        /// made in its place; `value` is empty.
        eLost,
    };
    std::string value;
    State state = State::eNotKept;

    /// Whether an account that signs up with it can be signed in to at the next start.
    bool isKept() const { return state == State::eKept || state == State::eRestored; }
};
/// Reads it, or makes one when the file never held one. Empty with `eNotKept` when the storage is closed. The game
/// asks once a start: with `eNotKept` each call makes another.
Password BackendPassword();

}  // namespace fluffin::SettingsFile

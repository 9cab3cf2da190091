#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace fluffin::server {

/// A SQLite database that any thread may use. Values reach it only as bound parameters. Writes take turns on one
/// connection; reads of a file run side by side, each on a connection of its own.
class Database {
public:
    using Row = std::vector<std::string>;

    /// ":memory:" gives a database that is never written out. Throws when the file cannot be opened.
    explicit Database(const std::string& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement to its end, which commits it unless it is inside `Together`. Throws when it fails.
    std::vector<Row> Run(const std::string& sql, const std::vector<std::string>& parameters = {});
    /// The same for a statement that changes nothing.
    std::vector<Row> Read(const std::string& sql, const std::vector<std::string>& parameters = {});
    /// Runs the writes that `work` makes in one transaction, which a throw rolls back.
    void Together(const std::function<void()>& work);

private:
    sqlite3* Open() const;
    sqlite3* TakeReader();
    void GiveBack(sqlite3* reader);

    const std::string m_File;
    std::recursive_mutex m_WriteMutex;
    sqlite3* m_Writer = nullptr;
    std::mutex m_ReadersMutex;
    std::vector<sqlite3*> m_IdleReaders;
};

}  // namespace fluffin::server

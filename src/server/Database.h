#pragma once

#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace fluffin::server {

/// A SQLite connection that any thread may use. Values reach it only as bound parameters.
class Database {
public:
    using Row = std::vector<std::string>;

    /// ":memory:" gives a database that is never written out. Throws when the file cannot be opened.
    explicit Database(const std::string& file);
    ~Database();

    /// Runs one statement to its end, which commits it. Throws when it fails.
    std::vector<Row> Run(const std::string& sql, const std::vector<std::string>& parameters = {});

private:
    std::mutex m_Mutex;
    sqlite3* m_Connection = nullptr;
};

}  // namespace fluffin::server

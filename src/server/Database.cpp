#include "server/Database.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace fluffin::server {
namespace {

constexpr int kBusyMilliseconds = 5000;

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::string& file) {
    if (sqlite3_open(file.c_str(), &m_Connection) != SQLITE_OK) {
        sqlite3_close(m_Connection);
        throw std::runtime_error("cannot open " + file);
    }
    sqlite3_busy_timeout(m_Connection, kBusyMilliseconds);
}

Database::~Database() {
    sqlite3_close(m_Connection);
}

std::vector<Database::Row> Database::Run(const std::string& sql, const std::vector<std::string>& parameters) {
    const std::scoped_lock lock(m_Mutex);
    const auto failure = [this] { return std::runtime_error(std::string("store: ") + sqlite3_errmsg(m_Connection)); };

    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_Connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) throw failure();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, &sqlite3_finalize);
    int position = 0;
    for (const std::string& value : parameters) {
        sqlite3_bind_text(statement, ++position, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    if (result != SQLITE_DONE) throw failure();
    return rows;
}

}  // namespace fluffin::server

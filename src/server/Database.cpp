#include "server/Database.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace fluffin::server {
namespace {

constexpr int kBusyMilliseconds = 5000;
/// Readers beyond these are closed when they are done.
constexpr size_t kMostIdleReaders = 16;

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

using Clock = std::chrono::steady_clock;

/// How many steps a statement takes between looks at the clock.
constexpr int kStepsBetweenLooks = 1000;

int IsPast(void* deadline) {
    return Clock::now() > *static_cast<const Clock::time_point*>(deadline) ? 1 : 0;
}

std::vector<Database::Row> Execute(sqlite3* connection, const std::string& sql,
                                   const std::vector<std::string>& parameters,
                                   std::chrono::milliseconds timeLimit = {}) {
    const auto failure = [connection] {
        const std::string message = std::string("store: ") + sqlite3_errmsg(connection);
        switch (sqlite3_errcode(connection) & 0xff) {
        case SQLITE_FULL:
            throw Database::Full(message);
        case SQLITE_INTERRUPT:
            throw Database::TooLong(message);
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            throw Database::Damaged(message);
        default:
            throw std::runtime_error(message);
        }
    };
    // The connection serves other statements later.
    struct Watch {
        sqlite3* watched;
        ~Watch() { sqlite3_progress_handler(watched, 0, nullptr, nullptr); }
    } watch{connection};
    Clock::time_point deadline = Clock::now() + timeLimit;
    if (timeLimit.count() > 0) sqlite3_progress_handler(connection, kStepsBetweenLooks, &IsPast, &deadline);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) failure();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, &sqlite3_finalize);
    int position = 0;
    for (const std::string& value : parameters) {
        sqlite3_bind_text(statement, ++position, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    std::vector<Database::Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    if (result != SQLITE_DONE) failure();
    return rows;
}

}  // namespace

Database::Database(const std::string& file) : m_File(file), m_Writer(Open()) {}

Database::~Database() {
    for (sqlite3* reader : m_IdleReaders) sqlite3_close(reader);
    sqlite3_close(m_Writer);
}

sqlite3* Database::Open() const {
    sqlite3* connection = nullptr;
    if (sqlite3_open(m_File.c_str(), &connection) != SQLITE_OK) {
        sqlite3_close(connection);
        throw std::runtime_error("cannot open " + m_File);
    }
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    return connection;
}

std::vector<Database::Row> Database::Watched(sqlite3* connection, const std::string& sql,
                                             const std::vector<std::string>& parameters,
                                             std::chrono::milliseconds timeLimit) {
    try {
        return Execute(connection, sql, parameters, timeLimit);
    } catch (const Damaged& error) {
        MarkDamaged(error.what());
        throw;
    }
}

void Database::MarkDamaged(const std::string& problem) {
    if (m_isDamaged.exchange(true)) return;
    fmt::print(stderr, "server: {}\n", DamageNotice(problem));
}

std::string Database::DamageNotice(const std::string& problem) const {
    return fmt::format("the store {} is damaged ({}); writes are refused with 503 until it is restored from a copy",
                       m_File, problem);
}

std::vector<Database::Row> Database::Run(const std::string& sql, const std::vector<std::string>& parameters) {
    const std::scoped_lock lock(m_WriteMutex);
    if (m_isDamaged) throw Damaged("the store is damaged");
    return Watched(m_Writer, sql, parameters);
}

std::vector<Database::Row> Database::Read(const std::string& sql, const std::vector<std::string>& parameters,
                                          std::chrono::milliseconds timeLimit) {
    // Each connection to memory would have a database of its own.
    if (m_File == ":memory:") {
        const std::scoped_lock lock(m_WriteMutex);
        return Watched(m_Writer, sql, parameters, timeLimit);
    }
    sqlite3* reader = TakeReader();
    try {
        auto rows = Watched(reader, sql, parameters, timeLimit);
        GiveBack(reader);
        return rows;
    } catch (...) {
        GiveBack(reader);
        throw;
    }
}

void Database::Together(const std::function<void()>& work) {
    const std::scoped_lock lock(m_WriteMutex);
    if (m_isDamaged) throw Damaged("the store is damaged");
    Execute(m_Writer, "BEGIN IMMEDIATE", {});
    try {
        work();
    } catch (...) {
        // Some failures, a full disk among them, have rolled it back already.
        if (!sqlite3_get_autocommit(m_Writer)) Execute(m_Writer, "ROLLBACK", {});
        throw;
    }
    Watched(m_Writer, "COMMIT", {});
}

void Database::SetLargest(size_t bytes) {
    const size_t pageSize = std::stoul(Run("PRAGMA page_size").at(0).at(0));
    Run("PRAGMA max_page_count = " + std::to_string(std::max<size_t>(1, bytes / pageSize)));
}

size_t Database::PageSize() {
    return std::stoul(Read("PRAGMA page_size").at(0).at(0));
}

size_t Database::UsedPages() {
    const std::scoped_lock lock(m_WriteMutex);
    const auto count = [this](const char* pragma) { return std::stoul(Execute(m_Writer, pragma, {}).at(0).at(0)); };
    return count("PRAGMA page_count") - count("PRAGMA freelist_count");
}

std::string Database::Check() {
    std::string problem;
    const auto check = [&](sqlite3* connection) {
        try {
            const auto rows = Execute(connection, "PRAGMA quick_check", {});
            if (rows.empty() || rows.front().at(0) != "ok") problem = rows.empty() ? "no answer" : rows.front().at(0);
        } catch (const Damaged& error) {
            problem = error.what();
        }
    };
    if (m_File == ":memory:") {
        const std::scoped_lock lock(m_WriteMutex);
        check(m_Writer);
    } else {
        sqlite3* reader = TakeReader();
        try {
            check(reader);
        } catch (...) {
            GiveBack(reader);
            throw;
        }
        GiveBack(reader);
    }
    if (!problem.empty()) m_isDamaged = true;
    return problem;
}

sqlite3* Database::TakeReader() {
    {
        const std::scoped_lock lock(m_ReadersMutex);
        if (!m_IdleReaders.empty()) {
            sqlite3* reader = m_IdleReaders.back();
            m_IdleReaders.pop_back();
            return reader;
        }
    }
    return Open();
}

void Database::GiveBack(sqlite3* reader) {
    {
        const std::scoped_lock lock(m_ReadersMutex);
        if (m_IdleReaders.size() < kMostIdleReaders) return m_IdleReaders.push_back(reader);
    }
    sqlite3_close(reader);
}

}  // namespace fluffin::server

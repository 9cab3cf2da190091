/*
 * Carries SQL statements to SQLite through one writing connection and, for a file, a pool of
 * reading ones. A statement ends up in `Execute`, which turns SQLite's result codes into the
 * exceptions of the class. The layers above act on those: `Retried` repeats what threw `Passing`,
 * and `Watched` sets `m_isDamaged` on `Damaged`, after which `Run` and `Together` refuse.
 * `m_WriteMutex` guards the writer and is recursive, because the work given to `Together` calls
 * `Run` on the same thread.
 */
#include "server/Database.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <fmt/format.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <thread>

namespace fluffin::server {
namespace {

constexpr int kBusyMilliseconds = 5000;
// Four tries have sleeps of 5, 10 and 20 ms between them, so a lasting failure is passed on after
// some 35 ms of waiting.
constexpr int kAttempts = 4;
constexpr std::chrono::milliseconds kFirstRetryDelay{5};
/// The pages of a database that shares its disk. An empty store takes a page for each of its tables and indexes.
constexpr int kSmallPageBytes = 1024;

// The low byte is the primary result code. Extended codes add detail above it: SQLITE_IOERR_READ
// is 266, or 10 + 256, and counts as SQLITE_IOERR.
bool isPassing(int result) {
    return (result & 0xff) == SQLITE_CANTOPEN || (result & 0xff) == SQLITE_IOERR;
}

/// Runs `work` again, a little later each time, while it fails in a way that may pass.
template <class Work>
auto Retried(const Work& work) {
    auto delay = kFirstRetryDelay;
    for (int attempt = 1;; ++attempt, delay *= 2) {
        try {
            return work();
        } catch (const Database::Passing&) {
            if (attempt == kAttempts) throw;
        }
        std::this_thread::sleep_for(delay);
    }
}

// The fault seam: SQLite's own file system, but for the opens that a test makes fail.
struct OpenFaults {
    std::mutex mutex;
    int countdown = 0;
    int times = 0;
} g_OpenFaults;
sqlite3_vfs* g_BaseFileSystem = nullptr;
sqlite3_vfs g_FileSystem;
constexpr const char* kFileSystemName = "fluffin";

// With `countdown` 3 and `times` 2, two opens pass, the third brings the countdown to 0 and fails,
// the fourth brings it to -1 and fails, and from the fifth on `times` is 0 and all pass.
bool isOpenFailing() {
    const std::scoped_lock lock(g_OpenFaults.mutex);
    if (g_OpenFaults.times == 0 || --g_OpenFaults.countdown > 0) return false;
    --g_OpenFaults.times;
    return true;
}

int OpenFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    if (isOpenFailing()) {
        // SQLite closes a file whose `pMethods` is set even after a failed open, so it must be
        // null here.
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    return g_BaseFileSystem->xOpen(g_BaseFileSystem, name, file, flags, outFlags);
}

// Registers the file system once, at the first open, while other threads wait for the static. When
// that fails, the null name makes SQLite use its default one, and only the fault seam is lost.
const char* FileSystem() {
    static const bool isRegistered = [] {
        g_BaseFileSystem = sqlite3_vfs_find(nullptr);
        if (!g_BaseFileSystem) return false;
        g_FileSystem = *g_BaseFileSystem;
        g_FileSystem.pNext = nullptr;
        g_FileSystem.zName = kFileSystemName;
        g_FileSystem.xOpen = &OpenFile;
        return sqlite3_vfs_register(&g_FileSystem, 0) == SQLITE_OK;
    }();
    return isRegistered ? kFileSystemName : nullptr;
}

/// What the disk of the file has free for this user, or the most there is when that cannot be told.
size_t FreeBytes(const std::string& file) {
    struct statvfs disk {};
    // A bare file name has no parent folder, hence the absolute path.
    if (statvfs(std::filesystem::absolute(file).parent_path().c_str(), &disk) != 0) {
        return std::numeric_limits<size_t>::max();
    }
    return static_cast<size_t>(disk.f_bavail) * disk.f_frsize;
}
/// Readers beyond these are closed when they are done.
constexpr size_t kMostIdleReaders = 16;

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text must be asked for before its length, since the conversion to text may change
        // the length. The explicit length keeps NUL bytes inside a value. An SQL NULL becomes an
        // empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

using Clock = std::chrono::steady_clock;

/// How many steps a statement takes between looks at the clock.
constexpr int kStepsBetweenLooks = 1000;

// A result other than zero makes SQLite stop the statement with SQLITE_INTERRUPT, which `Execute`
// throws as `TooLong`.
int IsPast(void* deadline) {
    return Clock::now() > *static_cast<const Clock::time_point*>(deadline) ? 1 : 0;
}

std::vector<Database::Row> Execute(sqlite3* connection, const std::string& sql,
                                   const std::vector<std::string>& parameters,
                                   std::chrono::milliseconds timeLimit = {}) {
    // Throws in each case, so nothing after a call to it runs. A lock still held after the busy
    // timeout falls to the default and is therefore not retried.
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
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
            throw Database::Passing(message);
        default:
            throw std::runtime_error(message);
        }
    };
    // The connection serves other statements later.
    struct Watch {
        sqlite3* watched;
        // The handler points at the local `deadline`, so it must be gone however this function is
        // left.
        ~Watch() { sqlite3_progress_handler(watched, 0, nullptr, nullptr); }
    } watch{connection};
    Clock::time_point deadline = Clock::now() + timeLimit;
    if (timeLimit.count() > 0) sqlite3_progress_handler(connection, kStepsBetweenLooks, &IsPast, &deadline);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) failure();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, &sqlite3_finalize);
    int position = 0;
    for (const std::string& value : parameters) {
        // SQLITE_STATIC makes SQLite keep the pointer without a copy. `parameters` outlives the
        // statement, which `owner` finalizes on return.
        sqlite3_bind_text(statement, ++position, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    std::vector<Database::Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    if (result != SQLITE_DONE) failure();
    return rows;
}

}  // namespace

Database::Database(const std::string& file, size_t reserve)
    : m_File(file), m_Reserve(file == ":memory:" ? 0 : reserve), m_Writer(Open()) {
    if (m_Reserve == 0) return;
    try {
        // The page size takes effect in a new database only; leaving WAL also removes its two files.
        Run("PRAGMA page_size = " + std::to_string(kSmallPageBytes));
        Run("PRAGMA journal_mode = DELETE");
        SetLargest(std::numeric_limits<size_t>::max());
    } catch (...) {
        // The destructor does not run for an object whose constructor threw.
        sqlite3_close(m_Writer);
        throw;
    }
}

// Readers in use are not in the list, so reads must have returned before this runs.
Database::~Database() {
    for (sqlite3* reader : m_IdleReaders) sqlite3_close(reader);
    sqlite3_close(m_Writer);
}

sqlite3* Database::Open() const {
    return Retried([this] {
        sqlite3* connection = nullptr;
        const int result =
            sqlite3_open_v2(m_File.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, FileSystem());
        if (result != SQLITE_OK) {
            // A failed open usually still hands out a connection, which has to be closed.
            sqlite3_close(connection);
            const std::string message = "cannot open " + m_File;
            if (isPassing(result)) throw Passing(message);
            throw std::runtime_error(message);
        }
        // SQLite opens a file that would not open for writing for reading instead, and that for good.
        if (sqlite3_db_readonly(connection, "main") == 1) {
            sqlite3_close(connection);
            throw Passing(m_File + " opened only for reading");
        }
        sqlite3_busy_timeout(connection, kBusyMilliseconds);
        return connection;
    });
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
    // `exchange` lets one thread through to print. When `Check` has set the flag first, nothing is
    // printed here, since its caller was given the problem.
    if (m_isDamaged.exchange(true)) return;
    fmt::print(stderr, "server: {}\n", DamageNotice(problem));
}

std::string Database::DamageNotice(const std::string& problem) const {
    return fmt::format("the store {} is damaged ({}); writes are refused with 503 until it is restored from a copy",
                       m_File, problem);
}

// Autocommit is off only while `Together` holds the mutex, so only a call from its own work skips
// the retry. Repeating a lone statement there could run it after SQLite had rolled the transaction
// back, and commit it by itself.
std::vector<Database::Row> Database::Run(const std::string& sql, const std::vector<std::string>& parameters) {
    const std::scoped_lock lock(m_WriteMutex);
    if (m_isDamaged) throw Damaged("the store is damaged");
    // Inside `Together` the whole transaction is tried again.
    if (!sqlite3_get_autocommit(m_Writer)) return Watched(m_Writer, sql, parameters);
    return Retried([&] { return Watched(m_Writer, sql, parameters); });
}

// For a file, a read inside `Together` runs on another connection and does not see that
// transaction's uncommitted writes. In memory it shares the writer and does.
std::vector<Database::Row> Database::Read(const std::string& sql, const std::vector<std::string>& parameters,
                                          std::chrono::milliseconds timeLimit) {
    // Each connection to memory would have a database of its own.
    if (m_File == ":memory:") {
        const std::scoped_lock lock(m_WriteMutex);
        return Watched(m_Writer, sql, parameters, timeLimit);
    }
    // `Open` retries on its own as well: with no idle reader and opens that keep failing, four
    // rounds of four make 16 opens.
    return Retried([&] {
        sqlite3* reader = TakeReader();
        try {
            auto rows = Watched(reader, sql, parameters, timeLimit);
            GiveBack(reader);
            return rows;
        } catch (const Passing&) {
            // The next try takes a connection of its own.
            sqlite3_close(reader);
            throw;
        } catch (...) {
            GiveBack(reader);
            throw;
        }
    });
}

// `work` may run up to four times, so whatever it changes outside the database must bear
// repeating. Calls cannot be nested, because SQLite refuses a BEGIN inside a transaction.
void Database::Together(const std::function<void()>& work) {
    const std::scoped_lock lock(m_WriteMutex);
    if (m_isDamaged) throw Damaged("the store is damaged");
    Retried([&] {
        // IMMEDIATE takes the write lock now, so that a wait for another connection comes before
        // `work` and not in the middle of it.
        Execute(m_Writer, "BEGIN IMMEDIATE", {});
        try {
            work();
            Watched(m_Writer, "COMMIT", {});
        } catch (...) {
            // Some failures, a full disk among them, have rolled it back already.
            if (!sqlite3_get_autocommit(m_Writer)) Execute(m_Writer, "ROLLBACK", {});
            throw;
        }
    });
}

// The bound belongs to the writer's connection and is not stored in the file, so it has to be set
// again after each opening.
void Database::SetLargest(size_t bytes) {
    const size_t pageSize = std::stoul(Run("PRAGMA page_size").at(0).at(0));
    if (m_Reserve > 0) {
        const size_t size = std::stoul(Run("PRAGMA page_count").at(0).at(0)) * pageSize;
        const size_t free = FreeBytes(m_File);
        // A store of 1 MiB on a disk with 100 MiB free and a reserve of 60 MiB may reach 41 MiB.
        // With 50 MiB free it stays at 1 MiB.
        bytes = std::min(bytes, size + (free > m_Reserve ? std::min(free - m_Reserve, bytes) : 0));
    }
    // At least one page, since SQLite leaves the bound as it was when given zero.
    Run("PRAGMA max_page_count = " + std::to_string(std::max<size_t>(1, bytes / pageSize)));
}

size_t Database::PageSize() {
    return std::stoul(Read("PRAGMA page_size").at(0).at(0));
}

// One lock spans both counts, so that no write through this object falls between them. `Execute`
// is called directly, so this still answers when `Run` would refuse.
size_t Database::UsedPages() {
    const std::scoped_lock lock(m_WriteMutex);
    const auto count = [this](const char* pragma) { return std::stoul(Execute(m_Writer, pragma, {}).at(0).at(0)); };
    return count("PRAGMA page_count") - count("PRAGMA freelist_count");
}

// Uses `Execute` and not `Watched`, so that damage is returned to the caller and not printed.
// Failures other than `Damaged` are thrown on, since they say nothing about the content.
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
    // The flag is only ever set: a later check that passes does not allow writes again.
    if (!problem.empty()) m_isDamaged = true;
    return problem;
}

// A journal's open counts too. As `Open` tries four times, it takes four failures in a row to make
// it throw.
void Database::FailOpens(int nth, int times) {
    const std::scoped_lock lock(g_OpenFaults.mutex);
    g_OpenFaults.countdown = nth;
    g_OpenFaults.times = times;
}

// The lock is released before `Open`, which may sleep between its tries and would hold up the
// other readers.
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

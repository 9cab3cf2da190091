#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace fluffin::server {

/// A SQLite database that any thread may use. Values reach it only as bound parameters. Writes take turns on one
/// connection; reads of a file run side by side, each on a connection of its own.
class Database {
public:
    using Row = std::vector<std::string>;
    /// Thrown when the database may grow no further, at its bound or on a full disk.
    struct Full : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    /// Thrown when a statement runs past its time.
    struct TooLong : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    /// Thrown by every write once the database has been found damaged, since what it would acknowledge might not be
    /// kept.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Thrown when the disk fails in a way that may pass: a file would not open, or a read or write of it failed.
    struct Passing : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// ":memory:" gives a database that is never written out. Throws when the file cannot be opened. With a reserve,
    /// the database shares its disk with files that come first: it keeps no journal between writes, a new one takes
    /// small pages, and it grows only into what the disk has free beyond `reserve` bytes as it opens.
    explicit Database(const std::string& file, size_t reserve = 0);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement to its end, which commits it unless it is inside `Together`. Throws when it fails. A
    /// failure that may pass is tried again a few times, here, in `Read` and in `Together`, and so is an open.
    std::vector<Row> Run(const std::string& sql, const std::vector<std::string>& parameters = {});
    /// The same for a statement that changes nothing, which a time limit above zero cuts off.
    std::vector<Row> Read(const std::string& sql, const std::vector<std::string>& parameters = {},
                          std::chrono::milliseconds timeLimit = {});
    /// Runs the writes that `work` makes in one transaction, which a throw rolls back.
    void Together(const std::function<void()>& work);
    /// Keeps the database from growing past that size, or past its size now if that is larger.
    void SetLargest(size_t bytes);
    /// The pages that hold data, not counting the free ones.
    size_t UsedPages();
    size_t PageSize();

    /// Checks the whole database, which takes some seconds for each gigabyte, and gives what is wrong, or nothing.
    /// Once it fails, or any statement finds the database damaged, writes throw `Damaged`; a statement that finds it
    /// tells the operator once on the standard error.
    std::string Check();
    bool isDamaged() const { return m_isDamaged; }
    /// What the operator is told of a damaged database.
    std::string DamageNotice(const std::string& problem) const;

    /// The fault seam of the database files, for tests: the n-th open of one from now fails (`nth` 1 is the next),
    /// and so do the `times - 1` after it.
    static void FailOpens(int nth, int times = 1);

private:
    sqlite3* Open() const;
    /// Runs on the connection, and marks the database damaged when the statement finds it so.
    std::vector<Row> Watched(sqlite3* connection, const std::string& sql, const std::vector<std::string>& parameters,
                             std::chrono::milliseconds timeLimit = {});
    void MarkDamaged(const std::string& problem);
    sqlite3* TakeReader();
    void GiveBack(sqlite3* reader);

    const std::string m_File;
    const size_t m_Reserve;
    std::recursive_mutex m_WriteMutex;
    sqlite3* m_Writer = nullptr;
    std::mutex m_ReadersMutex;
    std::vector<sqlite3*> m_IdleReaders;
    std::atomic<bool> m_isDamaged = false;
};

}  // namespace fluffin::server

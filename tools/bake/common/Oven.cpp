/*
 * Bakes jobs in passes that share one stamp file per job. Run first clears what vanished jobs
 * left, then Prepare compares each job's fingerprint with its stamp and, for a stale job, has its
 * results ready in a folder named by that fingerprint. Only when every job has been through that
 * are the stale jobs' old files removed and the new ones copied in by Install. A job that fails is
 * reported and the others carry on.
 */
#include "bake/common/Oven.h"

#include <fmt/format.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

namespace fluffin::bake {
namespace {

// A 16-byte BLAKE2b digest as 32 hex digits, so it can also serve as a file name.
std::string Hash(std::string_view bytes) {
    unsigned char digest[16];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

/// A stamp holds the job's fingerprint, then a line for each file that it made.
std::vector<std::string> ReadStamp(const fs::path& stamp) {
    std::vector<std::string> lines;
    std::ifstream in(stamp);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Fills `results` in one step, so that a build running alongside never sees half of it.
void Produce(const Job& job, const fs::path& results) {
    // The scratch folder lies beside `results`, so the rename stays on one file system, and the
    // process id keeps two builds apart.
    const fs::path scratch = fmt::format("{}.{}", results.string(), getpid());
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    job.run(scratch);
    std::error_code alreadyThere;
    // Renaming onto a folder that another build has already filled fails. The error code keeps
    // that from throwing, and this copy is then dropped.
    fs::rename(scratch, results, alreadyThere);
    fs::remove_all(scratch);
}

}  // namespace

Oven::Oven(std::string kind, fs::path project, fs::path baked)
    : m_Project(std::move(project)), m_Baked(std::move(baked)), m_Stamps(m_Baked / ".stamps" / kind) {
    // A positive result only means that libsodium was started before.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

int Oven::Run() {
    fs::create_directories(m_Stamps);
    std::set<fs::path> wanted;
    for (const Job& job : m_Jobs) wanted.insert(StampOf(job));
    for (const fs::path& stamp : FilesBelow(m_Stamps)) {
        if (!wanted.contains(stamp)) RemoveOutputs(stamp);
    }

    // A slot stays empty when its job is up to date or its preparation threw, and either way the
    // job's old files and stamp stay. Each thread writes only the slot of its own index, so no
    // lock is needed.
    std::vector<std::optional<std::string>> staleFingerprints(m_Jobs.size());
    bool failed = InParallel([&](size_t i) { staleFingerprints[i] = Prepare(m_Jobs[i]); });
    // All old files go before any new one is written, so a file that one job now makes in place of another stays.
    for (size_t i = 0; i < m_Jobs.size(); ++i) {
        if (staleFingerprints[i]) RemoveOutputs(StampOf(m_Jobs[i]));
    }
    failed |= InParallel([&](size_t i) {
        if (staleFingerprints[i]) Install(m_Jobs[i], *staleFingerprints[i]);
    });
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

bool Oven::InParallel(const std::function<void(size_t)>& step) const {
    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        // The shared counter hands out each index once, so a slow job does not hold up the others.
        for (size_t i = next++; i < m_Jobs.size(); i = next++) {
            try {
                step(i);
            } catch (const std::exception& error) {
                fmt::print(stderr, "error: {}: {}\n", m_Jobs[i].name, error.what());
                failed = true;
            }
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the count is unknown.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    return failed;
}

// Paths count relative to the project, so checkouts in different places agree and can share a
// cache. Renaming an input changes the fingerprint just as editing it does.
std::string Oven::Fingerprint(const Job& job) const {
    std::string summary = job.name;
    for (const fs::path& input : job.inputs) {
        for (const fs::path& file : fs::is_directory(input) ? FilesBelow(input) : std::vector{input}) {
            summary += file.lexically_relative(m_Project).string() + Hash(ReadFile(file));
        }
    }
    return Hash(summary);
}

std::optional<std::string> Oven::Prepare(const Job& job) const {
    const std::string fingerprint = Fingerprint(job);
    const std::vector<std::string> last = ReadStamp(StampOf(job));
    const auto isBaked = [&](const std::string& file) { return fs::exists(m_Baked / file); };
    // The emptiness test must come first, as the others use the first line. One missing output is
    // enough to make the job stale.
    if (!last.empty() && last[0] == fingerprint && std::all_of(last.begin() + 1, last.end(), isBaked)) {
        return std::nullopt;
    }
    if (!fs::exists(ResultsOf(fingerprint))) Produce(job, ResultsOf(fingerprint));
    return fingerprint;
}

void Oven::Install(const Job& job, const std::string& fingerprint) const {
    const fs::path results = ResultsOf(fingerprint);
    std::string record = fingerprint + '\n';
    for (const fs::path& file : FilesBelow(results)) {
        const fs::path name = file.lexically_relative(results);
        WriteFile(m_Baked / name, ReadFile(file));
        record += name.string() + '\n';
    }
    // The stamp comes last: if a copy throws, no stamp vouches for the job and the next run
    // installs it again.
    WriteFile(StampOf(job), record);
    if (!std::getenv("FLUFFIN_BAKE_CACHE")) fs::remove_all(results);
}

fs::path Oven::ResultsOf(const std::string& fingerprint) const {
    const char* cache = std::getenv("FLUFFIN_BAKE_CACHE");
    return (cache ? fs::path(cache) : m_Baked / ".scratch") / fingerprint;
}

void Oven::RemoveOutputs(const fs::path& stamp) const {
    const std::vector<std::string> lines = ReadStamp(stamp);
    for (size_t i = 1; i < lines.size(); ++i) fs::remove(m_Baked / lines[i]);
    fs::remove(stamp);
}

fs::path Oven::StampOf(const Job& job) const {
    // Hashing lets a job's name hold characters that a file name cannot.
    return m_Stamps / Hash(job.name);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Writes are buffered, so a full disk may show only at the flush. A failed open is caught here
    // too.
    if (!out.flush()) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view ending) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(ending)) files.push_back(entry.path());
    }
    // Directory order is unspecified, and Fingerprint needs the same order on each run.
    std::ranges::sort(files);
    return files;
}

}  // namespace fluffin::bake

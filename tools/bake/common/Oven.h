#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fluffin::bake {

namespace fs = std::filesystem;

/// One piece of baking. It runs again only when the contents of its inputs have changed.
struct Job {
    /// Unique within its baker.
    std::string name;
    /// Files and whole folders: the art that it reads and the code that bakes it.
    std::vector<fs::path> inputs;
    /// Writes below the given empty folder, which then becomes part of the baked folder. Throws on bad art.
    std::function<void(const fs::path& out)> run;
};

/// Runs a baker's stale jobs on all cores and removes what vanished jobs left behind.
/// With FLUFFIN_BAKE_CACHE set to a folder, builds share their results there.
class Oven {
public:
    Oven(std::string kind, fs::path project, fs::path baked);

    const fs::path& Project() const { return m_Project; }
    const fs::path& Baked() const { return m_Baked; }

    void Add(Job job) { m_Jobs.push_back(std::move(job)); }

    /// Prints each failure. The result is the program's exit status.
    int Run();

private:
    /// Runs `step` for every job index on all cores; true when one of them threw.
    bool InParallel(const std::function<void(size_t)>& step) const;
    std::string Fingerprint(const Job& job) const;
    /// The job's new fingerprint with its results made ready, or none when what it made is up to date.
    std::optional<std::string> Prepare(const Job& job) const;
    /// Puts the results in place of what the job made before, which is gone already.
    void Install(const Job& job, const std::string& fingerprint) const;
    fs::path ResultsOf(const std::string& fingerprint) const;
    void RemoveOutputs(const fs::path& stamp) const;
    fs::path StampOf(const Job& job) const;

    fs::path m_Project;
    fs::path m_Baked;
    fs::path m_Stamps;
    std::vector<Job> m_Jobs;
};

/// The whole file. Throws when it cannot be read.
std::string ReadFile(const fs::path& path);
/// Creates the file's folders too. Throws when it cannot be written.
void WriteFile(const fs::path& path, std::string_view bytes);
/// The files below `folder` whose names end in `ending`, sorted.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view ending = "");

}  // namespace fluffin::bake

#pragma once

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

/// What a server process is started with beyond its defaults.
struct ServerStart {
    std::vector<std::string> flags;
    /// `FLUFFIN_*` variables, which a server that does not know them ignores.
    std::vector<std::pair<std::string, std::string>> environment;
    /// The file descriptors that it may open, soft and hard; zero for this process's own.
    rlim_t descriptors = 0;
    /// Makes its store beforehand, in the folder given.
    std::function<void(const std::filesystem::path&)> prepare;
    /// Whether what it says on standard error is dropped.
    bool isQuiet = false;
};

/// A fluffin-server in a process of its own, on a free loopback port and a store of its own.
class ServerProcess {
public:
    ServerProcess(const std::string& program, const std::string& name, const ServerStart& start = {}) {
        m_Data = std::filesystem::temp_directory_path() / fmt::format("{}-{}", name, getpid());
        std::filesystem::remove_all(m_Data);
        if (start.prepare) start.prepare(m_Data);
        std::vector<std::string> arguments = {program, "--listen", "127.0.0.1:0", "--data", m_Data.string()};
        arguments.insert(arguments.end(), start.flags.begin(), start.flags.end());
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe");
        m_Id = fork();
        if (m_Id == 0) {
            dup2(output[1], STDOUT_FILENO);
            if (start.isQuiet) dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            close(output[0]);
            for (const auto& [name, value] : start.environment) setenv(name.c_str(), value.c_str(), 1);
            const rlimit limit{start.descriptors, start.descriptors};
            if (start.descriptors > 0) setrlimit(RLIMIT_NOFILE, &limit);
            std::vector<char*> pointers;
            for (std::string& argument : arguments) pointers.push_back(argument.data());
            pointers.push_back(nullptr);
            execv(program.c_str(), pointers.data());
            _exit(127);
        }
        close(output[1]);
        std::string line;
        char letter = 0;
        while (read(output[0], &letter, 1) == 1 && letter != '\n') line += letter;
        close(output[0]);
        const size_t colon = line.rfind(':');
        if (!line.starts_with("Listening on ") || colon == std::string::npos)
            throw std::runtime_error("the server did not start: " + line);
        m_Port = std::stoi(line.substr(colon + 1));
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        kill(m_Id, SIGTERM);
        waitpid(m_Id, nullptr, 0);
        std::filesystem::remove_all(m_Data);
    }

    int Port() const { return m_Port; }
    const std::filesystem::path& Data() const { return m_Data; }
    /// Its resident memory in megabytes.
    double ResidentMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", m_Id));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
        }
        return 0;
    }
    /// The size of its database, not counting the journal.
    double StoreMegabytes() const {
        std::error_code ignored;
        return static_cast<double>(std::filesystem::file_size(m_Data / "server.db", ignored)) / 1e6;
    }

private:
    std::filesystem::path m_Data;
    pid_t m_Id = -1;
    int m_Port = 0;
};

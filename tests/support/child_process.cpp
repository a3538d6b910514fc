/*
 * Starts a program with posix_spawnp and keeps track of it until it has been reaped. `status` is
 * -1 until then and holds the result afterwards, and the other methods consult it before they use
 * the process id.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace {

// A child ended by SIGKILL, signal 9, thus reports 137.
constexpr int SIGNALLED = 128;

// The pointers lead into `texts`, which must outlive them unchanged; the null at the end is how
// exec finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                           const std::string& output) {
    std::vector<std::string> argv = arguments, envp = environment;
    // The given variables come first, so a search from the front meets them before inherited ones
    // of the same name.
    for (char** each = environ; *each; ++each) envp.emplace_back(*each);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        // Errors share the descriptor of the output, so this must follow the opening of the file.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    // The first argument is the program, looked up in PATH, so there must be at least one.
    const int error =
        posix_spawnp(&pid, argv.front().c_str(), &actions, nullptr, Pointers(argv).data(), Pointers(envp).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::system_error(error, std::generic_category(), "cannot start " + argv.front());
}

ChildProcess::~ChildProcess() {
    if (!Running()) return;
    Signal(SIGKILL);
    // A killed child remains a zombie until it is waited for.
    Wait();
}

std::string ChildProcess::Self() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

bool ChildProcess::Running() {
    // Once reaped, the id may belong to another process, so it is not asked about again.
    if (status >= 0) return false;
    int raw = 0;
    if (waitpid(pid, &raw, WNOHANG) != pid) return true;
    status = WIFSIGNALED(raw) ? SIGNALLED + WTERMSIG(raw) : WEXITSTATUS(raw);
    return false;
}

void ChildProcess::Signal(int signal) const {
    if (status < 0) kill(pid, signal);
}

int ChildProcess::Wait() {
    int raw = 0;
    if (status < 0 && waitpid(pid, &raw, 0) == pid)
        status = WIFSIGNALED(raw) ? SIGNALLED + WTERMSIG(raw) : WEXITSTATUS(raw);
    return status;
}

int RoundsFromEnvironment(const char* name, int usual) {
    const char* value = std::getenv(name);
    // An empty variable counts as not set.
    return value && *value ? std::atoi(value) : usual;
}

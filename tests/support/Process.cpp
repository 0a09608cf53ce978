#include "support/Process.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <thread>

namespace tests {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

Process::Process(std::vector<std::string> words, std::vector<std::string> environment, const fs::path& output,
                 int passedOn, bool withoutRootPowers) {
    std::vector<char*> arguments = Pointers(words);
    std::vector<char*> variables = Pointers(environment);
    const pid_t parent = getpid();
    _id = fork();
    if (_id == 0) {
        // Between the fork and the program only calls that are safe in a copy of a process with threads.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
        // Powers that are out of the bounding set are not given back by the program's start, even to the superuser,
        // unless the inheritable set still holds them, as some containers give it to root; so they go from both.
        // Where this user has them not, there is nothing to take.
        if (withoutRootPowers) {
            prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
            prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
            __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
            std::array<__user_cap_data_struct, 2> powers{};
            if (syscall(SYS_capget, &header, powers.data()) == 0) {
                powers[0].inheritable &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
                syscall(SYS_capset, &header, powers.data());
            }
        }
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (out < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(out, STDERR_FILENO) < 0 ||
            (passedOn >= 0 && dup2(passedOn, 3) < 0))
            _exit(127);
        execvpe(words[0].c_str(), arguments.data(), variables.data());
        _exit(127);
    }
    if (_id > 0)
        setpgid(_id, _id);
}

Process::~Process() {
    if (!IsRunning())
        return;
    kill(-_id, SIGTERM);
    if (!Wait(2s))
        kill(-_id, SIGKILL);
    waitpid(_id, nullptr, 0);
}

std::optional<int> Process::Wait(std::chrono::milliseconds time) {
    for (const auto end = std::chrono::steady_clock::now() + time; IsStarted() && !_exitCode;) {
        int status = 0;
        if (waitpid(_id, &status, WNOHANG) == _id)
            _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        else if (std::chrono::steady_clock::now() >= end)
            break;
        else
            std::this_thread::sleep_for(20ms);
    }
    return _exitCode;
}

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace tests

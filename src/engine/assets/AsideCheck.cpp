/*
 * Forks a child that loads and builds the assets while the parent carries on, with a pipe between
 * them. The child writes the text of a fault into the pipe and tells pass from failure by its exit
 * status. The parent polls the pipe without blocking and takes its end as the sign that the child
 * can be reaped. Once that is done both handles are -1 again, so later polls return at once and
 * the destructor has nothing left to do.
 */
#include "engine/assets/AsideCheck.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/AssetCheck.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

constexpr int kLowestPriority = 19;

// A pipe may take only part of the text, so the rest is offered again until none is left. An
// interrupted write is repeated; any other failure gives up quietly.
void writeAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        text.remove_prefix(static_cast<size_t>(written));
    }
}

[[noreturn]] void check(const std::vector<std::filesystem::path>& assetRoots, int toParent) {
    // The cores are the start's first.
    [[maybe_unused]] const int niceness = nice(kLowestPriority);
    int status = EXIT_SUCCESS;
    try {
        Assets assets(assetRoots);
        checkAssets(assets);
    } catch (const std::exception& fault) {
        writeAll(toParent, fault.what());
        status = EXIT_FAILURE;
    }
    // What the parent set up is the parent's to tear down.
    _exit(status);
}

}  // namespace

AsideCheck::AsideCheck(const std::vector<std::filesystem::path>& assetRoots) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot check the assets");
    checker_ = fork();
    // The child never comes back from check(), so all that follows runs in the parent alone.
    if (checker_ == 0) {
        close(ends[0]);
        check(assetRoots, ends[1]);
    }
    // While the parent held this end open, read() could not report the end of the pipe after the
    // child's exit.
    close(ends[1]);
    if (checker_ < 0) {
        close(ends[0]);
        throw std::system_error(errno, std::generic_category(), "cannot check the assets");
    }
    fromChecker_ = ends[0];
    fcntl(fromChecker_, F_SETFL, O_NONBLOCK);
}

AsideCheck::~AsideCheck() {
    if (fromChecker_ >= 0) close(fromChecker_);
    if (checker_ > 0) {
        kill(checker_, SIGKILL);
        waitpid(checker_, nullptr, 0);
    }
}

void AsideCheck::throwIfFaulty() {
    if (checker_ <= 0) return;
    std::array<char, 4096> chunk{};
    while (true) {
        const ssize_t got = read(fromChecker_, chunk.data(), chunk.size());
        if (got > 0) {
            // The text may arrive over several calls, so it gathers here until the pipe ends.
            fault_.append(chunk.data(), static_cast<size_t>(got));
        } else if (got == 0) {
            break;  // the check is over
        } else if (errno != EINTR) {
            return;  // EAGAIN: it goes on
        }
    }
    int status = 0;
    waitpid(checker_, &status, 0);
    checker_ = -1;
    close(fromChecker_);
    fromChecker_ = -1;
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return;
    if (WIFSIGNALED(status))
        throw std::runtime_error(concat("the check of the assets ended on signal ", WTERMSIG(status)));
    throw std::runtime_error(fault_.empty() ? "the check of the assets failed" : fault_);
}

}  // namespace engine

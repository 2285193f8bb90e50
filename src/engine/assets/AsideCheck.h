#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace engine {

/// Runs checkAssets() in a process of its own, so that the menu need not wait for it: the check
/// builds everything once, which takes longer than the menu takes to show. The process is forked, so this is
/// made before any thread is.
class AsideCheck {
public:
    explicit AsideCheck(const std::vector<std::filesystem::path>& assetRoots);
    ~AsideCheck();
    AsideCheck(const AsideCheck&) = delete;
    AsideCheck& operator=(const AsideCheck&) = delete;

    /// Throws std::runtime_error with the check's fault once it has found one. Does not wait.
    void throwIfFaulty();

private:
    pid_t checker_ = -1;
    int fromChecker_ = -1;
    std::string fault_;
};

}  // namespace engine

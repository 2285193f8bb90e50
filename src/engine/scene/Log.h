#pragma once

#include <string>
#include <vector>

#include "engine/scene/Text.h"

/// The log, on standard error. An error is a fault of the program or its assets: any test that logs one
/// fails.
namespace engine::log {

enum class Level { Info, Warning, Error };

void write(Level level, const std::string& message);

void info(const auto&... pieces) {
    write(Level::Info, concat(pieces...));
}
void warning(const auto&... pieces) {
    write(Level::Warning, concat(pieces...));
}
void error(const auto&... pieces) {
    write(Level::Error, concat(pieces...));
}

/// Collects the errors logged while it lives. Of several, the newest gets them.
class ErrorCollector {
public:
    ErrorCollector();
    ~ErrorCollector();
    ErrorCollector(const ErrorCollector&) = delete;
    ErrorCollector& operator=(const ErrorCollector&) = delete;

    std::vector<std::string> errors;

private:
    ErrorCollector* outer_;
};

}  // namespace engine::log

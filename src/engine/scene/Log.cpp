/*
 * Writes each message to standard error through one spdlog logger, then hands error messages to
 * the newest living collector. Collectors form a stack linked through outer_, with newestCollector
 * as its top.
 */
#include "engine/scene/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {
namespace {

ErrorCollector* newestCollector = nullptr;

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("engine", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    return instance;
}

}  // namespace

void write(Level level, const std::string& message) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    logger().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(message));
    if (level == Level::Error && newestCollector) newestCollector->errors.push_back(message);
}

ErrorCollector::ErrorCollector() : outer_(std::exchange(newestCollector, this)) {}

// Restores whichever collector was newest when this one was made, so collectors must die in
// reverse order of creation.
ErrorCollector::~ErrorCollector() {
    newestCollector = outer_;
}

}  // namespace engine::log

/*
 * Runs the tests with a listener that keeps one error collector per test and turns the first
 * collected error into a failure of that test.
 */
#include <memory>

#include <gmock/gmock.h>

#include "engine/scene/Log.h"

namespace {

/// Fails every test during which an error is logged.
class LoggedErrors : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        collector_ = std::make_unique<engine::log::ErrorCollector>();
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        if (!collector_->errors.empty())
            ADD_FAILURE() << "An error was logged: " << collector_->errors.front();
        collector_.reset();
    }

    std::unique_ptr<engine::log::ErrorCollector> collector_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The list owns the listener. End events go in reverse order, so the failure is added before
    // the default printer reports.
    testing::UnitTest::GetInstance()->listeners().Append(new LoggedErrors);
    return RUN_ALL_TESTS();
}

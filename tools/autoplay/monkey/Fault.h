#pragma once

#include <stdexcept>

namespace autoplay {

/// The game has got into a state that it must never be in.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace autoplay

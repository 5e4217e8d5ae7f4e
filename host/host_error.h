#pragma once

#include <stdexcept>

namespace host {

/// Something that the device cannot do, told in one line for the player.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace host

#pragma once

// The error class that the application object's handlers catch and show:
// the standard library's base class, so every standard error and every
// class derived from it is one. Errors of other types are not caught there.

#include <exception>

namespace sferandi::platform {

using Exception = std::exception;

}  // namespace sferandi::platform

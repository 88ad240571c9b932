/*
 * Hands a test's strings to the driver as views and a stream, with a constant for its clock.
 */
#include "InProcessDriver.h"

#include <sstream>

namespace sferandi::testing {

cli::DriverRun RunInProcess(const std::vector<std::string>& arguments,
                            std::string_view standardInput) {
    // The views own nothing: `arguments` must outlive the call.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    std::istringstream input{std::string(standardInput)};
    return cli::RunDriver(views, input, [] { return std::string(kClockStamp); });
}

}  // namespace sferandi::testing

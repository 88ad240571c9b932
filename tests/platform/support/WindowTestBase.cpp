/*
 * Ties the windows' lifetime to one shared pointer, filled and emptied around each test.
 */
#include "WindowTestBase.h"

namespace sferandi::testing {

void WindowTestBase::init() { windows_ = MakeWindows(); }

void WindowTestBase::cleanup() { windows_.reset(); }

}  // namespace sferandi::testing

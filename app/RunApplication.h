#pragma once

// The program's start-up, kept apart from main() so that tests can run it.

namespace sferandi {

// Brings up the application object, titles it, creates the main window and
// then the About window, runs the event loop until the main window closes,
// and shows any error of class Exception that reaches it. Returns the
// process's exit code: 0 on every path it handles. Errors of other types pass
// through.
int RunApplication();

}  // namespace sferandi

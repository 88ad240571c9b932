#pragma once

// While one lives, what is written on standard error goes nowhere. The
// spreadsheet library prints its own English lines there ("[ERROR] ...")
// besides returning its error codes; the codes are put in our words, and
// its lines must never reach the user's terminal. Held around the
// library's calls only, which take a moment: the program itself writes
// nothing on standard error meanwhile. Guards on several threads at once
// share one redirection.

namespace sferandi::outputs {

class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
};

}  // namespace sferandi::outputs

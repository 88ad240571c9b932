#pragma once

// The base of the QTest objects that test the program's windows. Before
// every test function init() makes the windows anew, after it cleanup()
// destroys them with their application object, so that no test function
// meets what another left behind.

#include <QObject>

#include <memory>

namespace sferandi::testing {

class WindowTestBase : public QObject {
    Q_OBJECT

protected:
    // The windows and whatever owns them, kept until the test function ends.
    virtual std::shared_ptr<void> MakeWindows() = 0;

protected slots:
    // Called by QTest around every test function. A test that must do more
    // around its windows overrides them and calls these.
    virtual void init();
    virtual void cleanup();

private:
    std::shared_ptr<void> windows_;
};

}  // namespace sferandi::testing

#pragma once

// A window for testing the application object: one button, and creation,
// click and close-query handlers whose behaviour each test chooses.

#include <QPushButton>

#include <functional>

#include "Form.h"

namespace sferandi::testing {

class ProbeForm : public platform::TForm {
    Q_OBJECT

public:
    // What the handlers of the windows created from now on do; empty
    // functions do nothing (and the close query allows closing).
    struct Behaviour {
        std::function<void(ProbeForm& form)> create;
        std::function<void()> click;
        std::function<bool()> closeQuery;
    };
    static Behaviour& NextBehaviour();

    QPushButton* Button = nullptr;

    void FormCreate(QObject* Sender);
    void ButtonClick(QObject* Sender);
    void FormCloseQuery(QObject* Sender, bool& CanClose);

protected:
    void LoadLayout() override;

private:
    Behaviour behaviour_ = NextBehaviour();
};

}  // namespace sferandi::testing

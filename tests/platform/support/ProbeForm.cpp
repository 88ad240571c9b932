/*
 * Builds a one-button window whose create, click and close-query events run the functions in its
 * own copy of the shared behaviour.
 */
#include "ProbeForm.h"

#include "Connect.h"

namespace sferandi::testing {

ProbeForm::Behaviour& ProbeForm::NextBehaviour() {
    // One object for the whole process: what a test sets stays for later windows until replaced,
    // while existing windows keep the copy taken at construction.
    static Behaviour behaviour;
    return behaviour;
}

void ProbeForm::LoadLayout() {
    Button = new QPushButton(QStringLiteral("Prova"), this);
    setCentralWidget(Button);
    OnCreate = [this](QObject* Sender) { FormCreate(Sender); };
    OnCloseQuery = [this](QObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
    platform::ConnectHandler(Button, &QPushButton::clicked, this, &ProbeForm::ButtonClick);
}

void ProbeForm::FormCreate(QObject* /*Sender*/) {
    if (behaviour_.create) {
        behaviour_.create(*this);
    }
}

void ProbeForm::ButtonClick(QObject* /*Sender*/) {
    if (behaviour_.click) {
        behaviour_.click();
    }
}

void ProbeForm::FormCloseQuery(QObject* /*Sender*/, bool& CanClose) {
    // Without a function, CanClose keeps the caller's value.
    if (behaviour_.closeQuery) {
        CanClose = behaviour_.closeQuery();
    }
}

}  // namespace sferandi::testing

#pragma once

// Binding a control's signal to one of its window's event handlers.

#include <QObject>

#include "Application.h"

namespace sferandi::platform {

// Connects `signal` of `sender` to `handler` of `form`, which receives the
// sender. Every call goes through the application's event dispatch, so an
// error raised by the handler is shown there and never unwinds through Qt.
template <class Sender, class Signal, class Form>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, Form* form,
                                       void (Form::*handler)(QObject*)) {
    return QObject::connect(sender, signal, form, [sender, form, handler] {
        Application->Dispatch([&] { (form->*handler)(sender); });
    });
}

}  // namespace sferandi::platform

#pragma once

// Records what the shell's "open" would hand to the desktop, instead of
// opening it, for as long as the object lives.

#include <QList>
#include <QUrl>

#include "ShellExecute.h"

namespace sferandi::testing {

class OpenedTargets {
public:
    OpenedTargets()
        : hook_(platform::OpenUrlFunction, [this](const QUrl& target) {
              targets_.append(target);
              return true;
          }) {}

    const QList<QUrl>& Targets() const { return targets_; }

private:
    QList<QUrl> targets_;
    platform::ScopedReplacement<bool(const QUrl&)> hook_;
};

}  // namespace sferandi::testing

#pragma once

// A function that the program always calls through one place, so that a test
// can put another in its stead for a while: to answer a dialog, or to record
// what would have been opened instead of opening it.

#include <functional>
#include <utility>

namespace sferandi::platform {

template <class Signature>
class Replaceable {
public:
    using Function = std::function<Signature>;

    explicit Replaceable(Function real) : real_(std::move(real)) {}

    template <class... Args>
    decltype(auto) operator()(Args&&... args) const {
        return (replacement_ ? replacement_ : real_)(std::forward<Args>(args)...);
    }

    // Installs `replacement` (an empty function brings the real one back) and
    // returns the replacement it displaces.
    Function Replace(Function replacement) {
        return std::exchange(replacement_, std::move(replacement));
    }

private:
    Function real_;
    Function replacement_;
};

// Keeps a replacement in place for the lifetime of the object.
template <class Signature>
class ScopedReplacement {
public:
    ScopedReplacement(Replaceable<Signature>& target,
                      typename Replaceable<Signature>::Function replacement)
        : target_(target), previous_(target.Replace(std::move(replacement))) {}
    ~ScopedReplacement() { target_.Replace(std::move(previous_)); }

    ScopedReplacement(const ScopedReplacement&) = delete;
    ScopedReplacement& operator=(const ScopedReplacement&) = delete;

private:
    Replaceable<Signature>& target_;
    typename Replaceable<Signature>::Function previous_;
};

}  // namespace sferandi::platform

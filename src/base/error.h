// Errors are values: an error has a one-line text, may say what kind of failure it is, and
// may wrap the error that caused it. Callers decide on the kind, never on the text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

// The failures a caller treats apart from the rest; every other error is only reported.
enum class ErrorKind {
    other,
    notRegularFile,    // readFile refused a FIFO, a device, a socket...
    overSizeLimit,     // readFile refused a file larger than its limit
    unusableSocketDir, // the instance socket's private directory is not the user's own
    foreignListener,   // the instance socket is served by another user
    alreadyRunning,    // listen found an instance that answered
    noInstance,        // nothing listens at the instance socket (no file, or connection refused)
    pasteDeclined,     // the user declined the desktop's request to send keys
    pasteNoRoute,      // the session offers no way to send the paste key
    pasteToolMissing,  // the way it offers needs a program that is not installed
};

class Error {
  public:
    Error() = default; // no error
    explicit Error(std::string text, ErrorKind kind = ErrorKind::other)
        : text_(std::move(text)), kind_(kind), set_(true) {}

    // An error whose text already includes its cause's text, keeping the cause reachable.
    static Error wrap(std::string text, Error cause) {
        Error e(std::move(text));
        e.cause_ = std::make_shared<const Error>(std::move(cause));
        return e;
    }

    explicit operator bool() const { return set_; }
    const std::string &text() const { return text_; }
    ErrorKind kind() const { return kind_; }
    const Error *cause() const { return cause_.get(); }

    // True when this error or one it wraps is of that kind.
    bool is(ErrorKind kind) const {
        for (const Error *e = this; e && e->set_; e = e->cause())
            if (e->kind_ == kind) return true;
        return false;
    }

  private:
    std::string text_;
    std::shared_ptr<const Error> cause_;
    ErrorKind kind_ = ErrorKind::other;
    bool set_ = false;
};

// A value together with an error; the value is meaningful only when err is empty,
// unless the operation says otherwise.
template <class T> struct Result {
    T value{};
    Error err;
};

// The one way to return a failed Result: `return fail(err);` gives any Result<T> with a
// default value and that error.
struct Failure {
    Error err;
    template <class T> operator Result<T>() const & { return {T{}, err}; }
    template <class T> operator Result<T>() && { return {T{}, std::move(err)}; }
};
inline Failure fail(Error err) {
    return {std::move(err)};
}

// The platform's text for errno value err, in lower case: "no such file or directory". Every
// message about a failed system call takes its cause from here.
std::string errnoText(int err);
// "<what>: <errno text>", the shape of every failed system call's error.
Error sysError(std::string_view what, int err);

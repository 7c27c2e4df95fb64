// Errors are values: an error has a one-line text and may wrap the error that caused it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

class Error {
  public:
    Error() = default; // no error
    explicit Error(std::string text) : text_(std::move(text)), set_(true) {}

    // An error whose text already includes its cause's text, keeping the cause reachable.
    static Error wrap(std::string text, Error cause) {
        Error e(std::move(text));
        e.cause_ = std::make_shared<const Error>(std::move(cause));
        return e;
    }

    explicit operator bool() const { return set_; }
    const std::string &text() const { return text_; }
    const Error *cause() const { return cause_.get(); }

    // True when this error or one it wraps has exactly that text.
    bool is(std::string_view text) const {
        for (const Error *e = this; e && e->set_; e = e->cause())
            if (e->text_ == text) return true;
        return false;
    }

  private:
    std::string text_;
    std::shared_ptr<const Error> cause_;
    bool set_ = false;
};

// A value together with an error; the value is meaningful only when err is empty,
// unless the operation says otherwise.
template <class T> struct Result {
    T value{};
    Error err;
};

// Status and Result<T>: the outcome of an operation that can fail on bad input or I/O, with a
// message saying why. `return Fail("why")` converts into either. Failures are values, never
// exceptions; callers check ok() (or the bool conversion) before reading value().
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace platform {

/// A failure message on its way into a Status or a Result<T>.
struct Failure {
  std::string message;
};

inline Failure Fail(std::string message) { return Failure{std::move(message)}; }

class [[nodiscard]] Status {
 public:
  Status() = default;  // success
  Status(Failure f) : ok_(false), error_(std::move(f.message)) {}  // NOLINT: implicit on purpose
  static Status Ok() { return {}; }

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  /// Empty on success.
  const std::string& error() const { return error_; }

 private:
  bool ok_ = true;
  std::string error_;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
  Result(Failure f) : error_(std::move(f.message)) {}  // NOLINT
  /// A failed Status carried over (asserts that it failed).
  static Result From(const Status& failed) {
    assert(!failed.ok());
    return Result(Failure{failed.error()});
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  /// Reading the value of a failed result is a bug (asserts).
  const T& value() const& {
    assert(ok());
    return *value_;
  }
  T& value() & {
    assert(ok());
    return *value_;
  }
  T&& value() && {
    assert(ok());
    return std::move(*value_);
  }
  T value_or(T fallback) const { return ok() ? *value_ : std::move(fallback); }
  /// Empty on success.
  const std::string& error() const { return error_; }
  Status status() const { return ok() ? Status::Ok() : Status(Fail(error_)); }

 private:
  std::optional<T> value_;
  std::string error_;
};

}  // namespace platform

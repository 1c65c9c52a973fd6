// SharedLibrary: a system library opened while the game runs (dlopen by its soname), for the
// big ones that the first screen does not need (video decoding, rhythm analysis, the HTTP
// client): the game starts without mapping them and the dozens of libraries they pull in, and
// each opens the first time it is used. A table of the functions a module calls is filled by Bind, one name at a
// time; a library or a function that is missing leaves a readable error() naming it, and the
// module reports that once and goes on without the feature.
// Opening and binding: any thread; a library stays open as long as its object lives.
#pragma once

#include <string>
#include <utility>

namespace engine {

class SharedLibrary {
 public:
  /// Opens `soname` ("libaubio.so.5") with every symbol bound at once; ok() tells.
  explicit SharedLibrary(std::string soname);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool ok() const { return handle_ != nullptr; }
  const std::string& soname() const { return soname_; }
  /// Why the library or the last symbol asked for is missing; empty while all went well.
  const std::string& error() const { return error_; }

  /// The address of `name` in the library; null (with error() set) when it has none.
  void* Symbol(const char* name);

  /// Sets `fn` (a function pointer) to the library's `name`; false when it is missing.
  template <class F>
  bool Bind(F& fn, const char* name) {
    fn = reinterpret_cast<F>(Symbol(name));
    return fn != nullptr;
  }

 private:
  std::string soname_;
  void* handle_ = nullptr;
  std::string error_;
};

/// A library and the table of its functions a module calls, bound one by one: `error` keeps
/// the first thing found missing (the library or a function), empty while all went well.
template <class Functions>
struct BoundLibrary {
  explicit BoundLibrary(std::string soname) : library(std::move(soname)) {
    if (!library.ok()) error = library.error();
  }
  /// Sets `fn` to the library's `name` unless something is missing already.
  template <class F>
  void Bind(F& fn, const char* name) {
    if (error.empty() && !library.Bind(fn, name)) error = library.error();
  }

  SharedLibrary library;
  Functions functions{};
  std::string error;
};

}  // namespace engine

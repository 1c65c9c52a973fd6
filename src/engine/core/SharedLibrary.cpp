/*
 * Wraps dlopen, dlsym and dlclose around one handle, and turns a failed open or lookup into text
 * in error_.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(std::string soname) : soname_(std::move(soname)) {
  handle_ = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    // Read once into a variable, because reading the message also clears it.
    const char* why = dlerror();
    error_ = why ? why : soname_ + ": cannot be opened";
  }
}

SharedLibrary::~SharedLibrary() {
  if (handle_) dlclose(handle_);
}

void* SharedLibrary::Symbol(const char* name) {
  if (!handle_) return nullptr;
  dlerror();  // clears an older error
  void* address = dlsym(handle_, name);
  if (!address) error_ = soname_ + " has no function " + name;
  return address;
}

}  // namespace engine

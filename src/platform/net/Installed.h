// Installed<T>: the one service of type T the running app has installed, reached by the game
// layers without passing it around (as Prefs() does for the preferences). The app installs
// each service for as long as a Guard lives; the one installed before comes back when the
// guard goes. Main thread only.
#pragma once

namespace platform {

template <typename T>
class Installed {
 public:
  /// The installed service, or null.
  static T* get() { return current_; }

  class [[nodiscard]] Guard {
   public:
    explicit Guard(T& service) : previous_(current_) { current_ = &service; }
    ~Guard() { current_ = previous_; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    T* previous_;
  };

 private:
  static inline T* current_ = nullptr;
};

}  // namespace platform

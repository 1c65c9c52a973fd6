// NoteRef: a reference to one use of a pooled note. Notes are recycled: the object that was
// "the previous note" or "the partner" a moment ago may already stand for another chart note,
// or may have been destroyed. A NoteRef holds the note's handle and its use number (which
// every BoxBase::initBox increments), and reads as gone in both cases.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"

namespace game {

class BoxBase;

class NoteRef {
 public:
  NoteRef() = default;
  NoteRef(std::nullptr_t) {}  // NOLINT: empty like a pointer
  /// The note in its current use; null gives an empty reference.
  static NoteRef To(const BoxBase* note);

  /// The note while it still holds the use this reference was made for; else null.
  BoxBase* get() const;
  BoxBase* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  /// Same object and same use (two empty references are equal).
  bool operator==(const NoteRef& other) const = default;
  void reset() { *this = {}; }

 private:
  engine::Handle<BoxBase> note_;
  uint32_t use_ = 0;
};

}  // namespace game

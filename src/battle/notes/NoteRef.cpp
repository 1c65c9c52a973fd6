/*
 * Pairs a note's handle with its current use number, and checks both again each time the reference
 * is read.
 */
#include "battle/notes/NoteRef.h"

#include "battle/notes/BoxBase.h"

namespace game {

NoteRef NoteRef::To(const BoxBase* note) {
  NoteRef ref;
  if (note) {
    ref.note_ = engine::Handle<BoxBase>(note);
    ref.use_ = note->useNumber();
  }
  return ref;
}

BoxBase* NoteRef::get() const {
  BoxBase* note = note_.get();
  return note && note->useNumber() == use_ ? note : nullptr;
}

}  // namespace game

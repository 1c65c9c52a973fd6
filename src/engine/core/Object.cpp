#include "engine/core/Object.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// The handle table: one engine-wide service, touched only from the main thread.
struct HandleTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 reserved for the null id
  std::vector<uint32_t> freeList;
  std::size_t live = 0;

  HandleId acquire(Object* o) {
    uint32_t index;
    if (!freeList.empty()) {
      index = freeList.back();
      freeList.pop_back();
    } else {
      index = static_cast<uint32_t>(slots.size());
      slots.push_back({});
      // Room for every slot on the free list, so that a release never allocates.
      if (freeList.capacity() < slots.capacity()) freeList.reserve(slots.capacity());
    }
    slots[index].object = o;
    ++live;
    return {index, slots[index].generation};
  }

  void release(HandleId id) {
    assert(id.index < slots.size() && slots[id.index].generation == id.generation);
    Slot& s = slots[id.index];
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;  // never hand out generation 0
    freeList.push_back(id.index);
    --live;
  }
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}

}  // namespace

Object::Object() : id_(Table().acquire(this)) {}
Object::~Object() { Table().release(id_); }

Object* ResolveHandle(HandleId id) {
  auto& t = Table();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

std::size_t LiveObjectCount() { return Table().live; }

}  // namespace engine

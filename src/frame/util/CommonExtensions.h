// Small helpers over objects and numbers used across the game.
#pragma once

#include <chrono>
#include <string>

#include "engine/core/Engine.h"
#include "platform/json/JsonRecord.h"

namespace game {

struct CommonExtensions {
  /// The JSON text of a web request body, fields in the schema's declared order.
  template <typename T>
  static std::string ToJson(const platform::JsonRecord<T>& schema, const T& record) {
    return schema.Write(record);
  }
  /// English ordinal: 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 101st, 111th. For n <= 0 logs
  /// "number {n} is invalid order" and returns the bare number.
  static std::string OrdinalText(int n);
  /// Parents `child` under `parent` and sets its local scale to 1.
  static void SetParentUnitScale(engine::GameObject& child, engine::GameObject& parent);
  /// Destroys every child of `object` (at the end of the frame).
  static void DestroyChildren(engine::GameObject& object);
  /// Destroys the object of every T in `object` and its active children (itself included).
  template <typename T>
  static void DestroyChildren(engine::GameObject& object) {
    for (T* c : object.GetComponentsInChildren<T>()) engine::Destroy(&c->gameObject());
  }
  /// Destroys the object's T component (at the end of the frame).
  template <typename T>
  static void RemoveComponent(engine::GameObject& object) {
    if (T* c = object.GetComponent<T>()) engine::Destroy(c);
  }
  /// ISO 8601 text of a moment, in UTC ("2026-05-01T08:30:00Z").
  static std::string DateText(std::chrono::system_clock::time_point date);
};

struct ObjectFactory {
  /// The object's T, or a new T added to it; null without an object.
  template <typename T>
  static T* GetOrAddComponent(engine::GameObject* object) {
    if (!object) return nullptr;
    if (T* c = object->GetComponent<T>()) return c;
    return &object->AddComponent<T>();
  }
};

}  // namespace game

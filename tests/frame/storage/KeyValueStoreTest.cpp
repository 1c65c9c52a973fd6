// The typed key-value store over the preferences: which types pass, what a read of a missing
// or foreign value gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "frame/storage/PrefsKeyValueStore.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"

namespace {

// A store that exposes nothing beyond the base: what every area store is built on.
class PlainStore final : public game::PrefsKeyValueStore {};

template <typename T>
concept Settable = requires(PlainStore& s, const T& v) { s.SetValue("k", v); };
template <typename T>
concept Gettable = requires(const PlainStore& s, const T& v) { s.template GetValue<T>("k", v); };

// Only 32-bit ints, floats and texts reach the store; the rest does not compile.
static_assert(Settable<int32_t> && Settable<float> && Settable<std::string> && Settable<std::string_view> &&
              Settable<const char*> && Settable<char[4]>);
static_assert(!Settable<bool> && !Settable<int64_t> && !Settable<int16_t> && !Settable<double> && !Settable<char> &&
              !Settable<uint32_t> && !Settable<std::nullptr_t>);
static_assert(Gettable<int16_t> && Gettable<int32_t> && Gettable<int64_t> && Gettable<float> && Gettable<std::string>);
static_assert(!Gettable<bool> && !Gettable<double> && !Gettable<uint8_t>);

class KeyValueStoreTest : public ::testing::Test {
 protected:
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  PlainStore store;
};

TEST_F(KeyValueStoreTest, EachTypeLandsAsItsPreferenceType) {
  store.SetValue("i", 42);
  store.SetValue("f", 0.5f);
  store.SetValue("s", "text");
  EXPECT_EQ(prefs.TypeOf("i"), platform::PrefType::Int);
  EXPECT_EQ(prefs.TypeOf("f"), platform::PrefType::Float);
  EXPECT_EQ(prefs.TypeOf("s"), platform::PrefType::String);
  EXPECT_EQ(store.GetValue<int32_t>("i", 0), 42);
  EXPECT_EQ(store.GetValue<int16_t>("i", 0), 42);
  EXPECT_EQ(store.GetValue<int64_t>("i", 0), 42);
  EXPECT_FLOAT_EQ(store.GetValue<float>("f", 0.f), 0.5f);
  EXPECT_EQ(store.GetValue<std::string>("s", ""), "text");
  EXPECT_EQ(prefs.saves(), 0) << "the store never saves by itself";
}

TEST_F(KeyValueStoreTest, MissingOrForeignValuesReadAsTheDefault) {
  store.SetValue("text", "12");
  store.SetValue("int", 7);
  store.SetValue("wide", 70000);
  EXPECT_EQ(store.GetValue<int32_t>("text", -1), -1);
  EXPECT_FLOAT_EQ(store.GetValue<float>("int", 2.5f), 2.5f);
  EXPECT_EQ(store.GetValue<std::string>("int", "dflt"), "dflt");
  EXPECT_EQ(store.GetValue<int32_t>("missing", 3), 3);
  EXPECT_EQ(store.GetValue<int16_t>("wide", 5), 5) << "a stored int that does not fit the asked kind";
  // A 64-bit default outside the int range is clamped before the read, never wrapped.
  EXPECT_EQ(store.GetValue<int64_t>("missing", int64_t{1} << 40), std::numeric_limits<int32_t>::max());
}

TEST_F(KeyValueStoreTest, DeleteAndNaN) {
  store.SetValue("f", 1.5f);
  store.SetValue("f", std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(store.GetValue<float>("f", 0.f), 1.5f) << "NaN is refused and the old value stays";
  store.Delete("f");
  EXPECT_FALSE(prefs.HasKey("f"));
  store.Delete("never-there");
}

}  // namespace

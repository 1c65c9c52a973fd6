// Fuzz target: any bytes through bounded JSON parsing and a record of every field kind. A
// record that was read must write and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace {

struct Inner {
  float gain = 1.0f;
  std::vector<std::string> tags;
  // Compares every field, so a value lost or altered on the way through text shows up as a
  // difference.
  bool operator==(const Inner&) const = default;
};

struct Record {
  int count = 0;
  int64_t total = 0;
  float speed = 1.0f;
  double time = 0;
  bool on = false;
  std::string name = "none";
  std::vector<int> scores;
  std::vector<double> marks;
  Inner inner;
  bool operator==(const Record&) const = default;
};

// Built once and kept for all inputs. Read and Write use the same field table, so both sides of
// the round trip agree on names and types; a new member of Record is only exercised once it is
// added here too.
const platform::JsonRecord<Record>& Shape() {
  static const auto shape =
      platform::JsonRecord<Record>()
          .Field("count", &Record::count)
          .Field("total", &Record::total)
          .Field("speed", &Record::speed)
          .Field("time", &Record::time)
          .Field("on", &Record::on)
          .Field("name", &Record::name)
          .Field("scores", &Record::scores)
          .Field("marks", &Record::marks)
          .Nested("inner", &Record::inner,
                  platform::JsonRecord<Inner>().Field("gain", &Inner::gain).Field("tags", &Inner::tags));
  return shape;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Refused input is the normal case here, so logging is turned off before anything is read.
  engine::Log().set_level(spdlog::level::off);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::JsonLimits limits{.maxBytes = 1 << 20, .maxDepth = 64};
  (void)platform::JsonNestingDepth(text);
  auto first = Shape().Read(text, "fuzz", limits);
  // Refusing the text is a valid result; only a record that was read has to survive the round
  // trip.
  if (!first) return 0;
  auto second = Shape().Read(Shape().Write(first.value()), "fuzz again", limits);
  // Failing to read our own output counts as a failure just as much as reading back different
  // values.
  if (!second || !(second.value() == first.value())) std::abort();
  return 0;
}

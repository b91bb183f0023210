/*
 * Turns a decoded NRBF value into JSON that keeps the members of a record in order. ToJson starts
 * a Printer, whose Convert walks the value recursively, hands primitives to Primitive and charges
 * each value to one shared size budget. Running out of budget throws, so the caller gets the whole
 * tree or nothing.
 */
#include "value_json.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace nrbftool {
namespace {

using engine::nrbf::Value;
using Json = nlohmann::ordered_json;

// The shortest decimal text that reads back as the same float, as a double,
// so that 0.1f prints as 0.1 rather than 0.10000000149011612.
double ShortestDouble(float value) {
  char text[32];
  // to_chars writes no terminator, so one byte is held back for the one strtod needs.
  auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

Json Primitive(const Value& value) {
  if (const float* v = value.As<float>()) return ShortestDouble(*v);
  if (const char16_t* v = value.As<char16_t>()) return engine::nrbf::CharToUtf8(*v);
  if (const auto* v = value.As<engine::nrbf::Decimal>()) return v->text;
  if (const auto* v = value.As<engine::nrbf::TimeSpan>()) return v->ticks;
  // Keeps the low 62 bits, the ticks; the top two bits hold the DateTime kind and are dropped.
  if (const auto* v = value.As<engine::nrbf::DateTime>()) return v->raw & ((uint64_t{1} << 62) - 1);
  if (const bool* v = value.As<bool>()) return *v;
  if (const double* v = value.As<double>()) return *v;
  if (const uint8_t* v = value.As<uint8_t>()) return *v;
  if (const int8_t* v = value.As<int8_t>()) return *v;
  if (const int16_t* v = value.As<int16_t>()) return *v;
  if (const uint16_t* v = value.As<uint16_t>()) return *v;
  if (const int32_t* v = value.As<int32_t>()) return *v;
  if (const uint32_t* v = value.As<uint32_t>()) return *v;
  if (const int64_t* v = value.As<int64_t>()) return *v;
  if (const uint64_t* v = value.As<uint64_t>()) return *v;
  return nullptr;
}

class Printer {
 public:
  explicit Printer(size_t maxBytes) : budget_(maxBytes) {}

  Json Convert(const Value& value) {
    const std::string* text = value.As<std::string>();
    // Charged before converting, so an oversized value stops the walk before its copy is made.
    // With a budget of 20, a list takes 8 and leaves 12, and a five-letter string inside it needs
    // 13 and throws. Member names are not charged.
    Spend(kNodeBytes + (text ? text->size() : 0));
    switch (value.kind()) {
      case Value::Kind::Null: return nullptr;
      case Value::Kind::Primitive: return Primitive(value);
      case Value::Kind::String: return *text;
      // A repeated member name keeps its first position but takes the last value.
      case Value::Kind::Record: {
        Json object = Json::object();
        for (const engine::nrbf::Member& member : value.AsRecord()->members)
          object[member.name] = Convert(member.value);
        return object;
      }
      case Value::Kind::Array:
      case Value::Kind::List: {
        Json array = Json::array();
        for (const Value& item : value.AsSequence()->items) array.push_back(Convert(item));
        return array;
      }
    }
    return nullptr;
  }

 private:
  static constexpr size_t kNodeBytes = 8;  // about what one value adds to the output

  void Spend(size_t bytes) {
    // Comparing before subtracting keeps the unsigned budget from wrapping round to a huge value.
    if (bytes > budget_) throw std::length_error("the object graph is too large to print");
    budget_ -= bytes;
  }

  size_t budget_;
};

}  // namespace

Json ToJson(const Value& value, size_t maxBytes) { return Printer(maxBytes).Convert(value); }

}  // namespace nrbftool

/*
 * Parses fault rules and hands them out per request path. ParseFault splits a rule at its commas,
 * lets ApplyItem fill a Fault item by item, and then refuses combinations that contradict each
 * other or do nothing. FaultTable stores the results by path, and Take counts down limited faults.
 * Its methods hold one mutex, so requests and changes may come from different threads.
 */
#include "fault_table.h"

#include <charconv>
#include <stdexcept>

namespace apiserver {

namespace {

int ParseNumber(std::string_view item, std::string_view text, int low, int high) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    throw std::invalid_argument("fault item \"" + std::string(item) + "\": expected a number from " +
                                std::to_string(low) + " to " + std::to_string(high));
  return value;
}

void ApplyItem(std::string_view item, Fault& fault) {
  auto equals = item.find('=');
  std::string_view key = item.substr(0, equals);
  std::string_view value = equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
  // Tells "close" from "close=": both have an empty value, but the second is refused as unknown.
  bool hasValue = equals != std::string_view::npos;
  if (key == "close" && !hasValue) {
    fault.close = true;
  } else if (key == "malformed" && !hasValue) {
    fault.malformed = true;
  } else if (key == "status" && hasValue) {
    fault.status = ParseNumber(item, value, 100, 599);
  } else if (key == "delay" && hasValue) {
    fault.delayMs = ParseNumber(item, value, 0, 600000);
  } else if (key == "first" && hasValue) {
    fault.remaining = ParseNumber(item, value, 1, 1000000);
  } else {
    throw std::invalid_argument("unknown fault item \"" + std::string(item) +
                                "\" (expected status=N, delay=MS, close, malformed, first=N)");
  }
}

}  // namespace

std::optional<Fault> ParseFault(std::string_view rule) {
  if (rule == "none") return std::nullopt;
  if (rule.empty()) throw std::invalid_argument("fault rule is empty (give status, delay, close or malformed)");
  Fault fault;
  for (size_t start = 0;;) {
    size_t comma = rule.find(',', start);
    // For the last item `comma` is npos, and the huge length makes substr take the rest.
    // "status=503,first=2" splits at 10 into "status=503" and "first=2". A trailing comma leaves
    // an empty item, which ApplyItem refuses. A repeated item overwrites the earlier one.
    ApplyItem(rule.substr(start, comma - start), fault);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (fault.close && (fault.status || fault.malformed))
    throw std::invalid_argument("fault \"close\" sends no answer: it excludes status and malformed");
  // Catches rules such as "first=2" or "delay=0", which parse but would change nothing.
  if (!fault.close && !fault.malformed && !fault.status && fault.delayMs == 0)
    throw std::invalid_argument("fault rule has no effect (give status, delay, close or malformed)");
  return fault;
}

std::string Describe(const Fault& fault) {
  std::string rule;
  auto add = [&rule](const std::string& item) { rule += (rule.empty() ? "" : ",") + item; };
  // The order is fixed, whatever the order in the rule: "first=2,status=503" comes back as
  // "status=503,first=2".
  if (fault.status) add("status=" + std::to_string(*fault.status));
  if (fault.delayMs > 0) add("delay=" + std::to_string(fault.delayMs));
  if (fault.close) add("close");
  if (fault.malformed) add("malformed");
  if (fault.remaining) add("first=" + std::to_string(*fault.remaining));
  return rule;
}

void FaultTable::Set(std::string_view path, std::optional<Fault> fault) {
  std::lock_guard lock(mutex_);
  // Setting a path again replaces the whole fault, including what was left of its count.
  if (fault) faults_.insert_or_assign(std::string(path), *fault);
  else if (auto found = faults_.find(path); found != faults_.end()) faults_.erase(found);
}

void FaultTable::Clear() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

std::optional<Fault> FaultTable::Take(std::string_view path) {
  std::lock_guard lock(mutex_);
  auto found = faults_.find(path);
  if (found == faults_.end()) return std::nullopt;
  // Copied before the count changes, because the erase below destroys the entry. With "first=2"
  // the first call returns the fault and leaves 1, the second returns it and removes the entry,
  // and the third finds none. Holding the lock throughout keeps two requests from both taking the
  // last one.
  Fault fault = found->second;
  if (found->second.remaining && --*found->second.remaining == 0) faults_.erase(found);
  return fault;
}

nlohmann::json FaultTable::List() const {
  std::lock_guard lock(mutex_);
  nlohmann::json list = nlohmann::json::object();
  // Shows the count still left, so "first=2" reads "first=1" after one request.
  for (const auto& [path, fault] : faults_) list[path] = Describe(fault);
  return list;
}

}  // namespace apiserver

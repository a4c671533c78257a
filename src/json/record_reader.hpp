#pragma once

#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "base/result.hpp"
#include "json/reader_messages.hpp"

namespace orvanta::json {

// Whether a record's member may be left out; an absent optional member keeps the value the
// record's default constructor gave it.
enum class Presence { required, optional };

template <class Record>
struct FieldReader {
  std::string_view name;
  Presence presence;
  Status (*read)(const nlohmann::json& value, Record& into);
};

template <class MemberPointer>
struct MemberPointerTraits;
template <class Record, class Member>
struct MemberPointerTraits<Member Record::*> {
  using record = Record;
};

// The reader of the member `Member`, reading its value with `Read` (a function from JSON to Result).
template <auto Member, auto Read>
constexpr auto field(std::string_view name, Presence presence) {
  using Record = typename MemberPointerTraits<decltype(Member)>::record;
  return FieldReader<Record>{name, presence, [](const nlohmann::json& value, Record& into) -> Status {
                               auto read = Read(value);
                               if (!read) return read.error();
                               into.*Member = std::move(read).value();
                               return success();
                             }};
}

// A record's name and its members in the order of its array form.
template <class Record, std::size_t N>
struct RecordShape {
  std::string_view name;
  std::array<FieldReader<Record>, N> fields;
};

namespace detail {

template <class Record, std::size_t N>
Result<Record> read_object_form(const nlohmann::json& object, const RecordShape<Record, N>& shape) {
  Record record{};
  for (const auto& field : shape.fields) {
    const auto member = object.find(field.name);
    if (member == object.end()) {
      if (field.presence == Presence::required) return Error{missing_field(field.name)};
      continue;
    }
    if (Status read = field.read(*member, record); !read) return read.error();
  }
  return record;
}

template <class Record, std::size_t N>
Result<Record> read_array_form(const nlohmann::json& array, const RecordShape<Record, N>& shape) {
  Record record{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto& field = shape.fields[i];
    if (i >= array.size()) {
      if (field.presence == Presence::required) {
        return Error{invalid_length(
            i, "struct " + std::string(shape.name) + " with " + std::to_string(N) + " elements")};
      }
      continue;
    }
    if (Status read = field.read(array[i], record); !read) return read.error();
  }
  if (array.size() > N) return Error{invalid_length(array.size(), "fewer elements in array")};
  return record;
}

}  // namespace detail

// Reads a record from a JSON object (members by name, unknown names ignored) or a JSON array
// (members by position); any other kind of value is refused.
template <class Record, std::size_t N>
Result<Record> read_record(const nlohmann::json& value, const RecordShape<Record, N>& shape) {
  if (value.is_object()) return detail::read_object_form(value, shape);
  if (value.is_array()) return detail::read_array_form(value, shape);
  return Error{invalid_type(value, "struct " + std::string(shape.name))};
}

}  // namespace orvanta::json

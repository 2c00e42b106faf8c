/*
 * Turns a save record into JSON text and back. Both directions walk the field list of VisitFields,
 * and overload resolution on each field's type picks the matching Write or Read, so a new field of
 * a type handled here needs no change in this code. Reading does not stop at a bad field: it
 * zeroes the value, notes the field's name through Reading and goes on.
 */
#include "state/Dt.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace tw {
namespace {

using nlohmann::json;

// JSON has no Infinity or NaN: such numbers are written as these texts, and
// read back wherever a number is expected.
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";
constexpr const char* kNaN = "NaN";

// A field that is present but holds nothing this version can read is noted,
// so that the record is kept as it was before anything overwrites it.
struct Reading {
    std::vector<std::string>* unreadable;
    const char* field;
    // Comparing with the last name is enough because a field is read in one go: a list with three
    // bad elements adds its name once.
    void Unreadable() const {
        if (unreadable != nullptr && (unreadable->empty() || unreadable->back() != field))
            unreadable->push_back(field);
    }
};

void Read(const json& j, int& out, const Reading& reading) {
    out = 0;
    if (j.is_number_integer()) {
        // Unsigned values are compared as 64-bit unsigned, since one above the int64 range would
        // wrap in a signed read. 3000000000 does not fit an int and ends as 0, noted; so does 3.0,
        // which JSON parses as a floating-point number.
        if (j.is_number_unsigned()) {
            if (j.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}) {
                out = j.get<int>();
                return;
            }
        } else if (const auto v = j.get<std::int64_t>();
                   v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(v);
            return;
        }
    }
    reading.Unreadable();
}

void Read(const json& j, bool& out, const Reading& reading) {
    out = j.is_boolean() && j.get<bool>();
    if (!j.is_boolean()) reading.Unreadable();
}

void Read(const json& j, double& out, const Reading& reading) {
    out = 0.0;
    if (j.is_number()) {
        out = j.get<double>();
    } else if (j == kInfinity) {
        out = std::numeric_limits<double>::infinity();
    } else if (j == kMinusInfinity) {
        out = -std::numeric_limits<double>::infinity();
    } else if (j == kNaN) {
        out = std::numeric_limits<double>::quiet_NaN();
    } else {
        reading.Unreadable();
    }
}

void Read(const json& j, float& out, const Reading& reading) {
    double wide = 0.0;
    Read(j, wide, reading);
    out = static_cast<float>(wide);
}

void Read(const json& j, std::string& out, const Reading& reading) {
    out = j.is_string() ? j.get<std::string>() : "";
    if (!j.is_string()) reading.Unreadable();
}

template <class T>
void Read(const json& j, std::optional<std::vector<T>>& out, const Reading& reading) {
    out.reset();
    if (!j.is_array()) {
        reading.Unreadable();
        return;
    }
    // A bad element becomes zero instead of being dropped, so the others keep their index: [1,
    // "x", 3] reads as {1, 0, 3}.
    std::vector<T> items;
    for (const json& element : j) {
        T item{};
        Read(element, item, reading);
        items.push_back(item);
    }
    out = std::move(items);
}

// dump() would write a non-finite number as null, which Read takes as unreadable and turns into 0.
json Finite(double value) {
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value > 0 ? kInfinity : kMinusInfinity;
    return value;
}

// A float is written as its shortest decimal text, so 0.02f reads "0.02".
json Widen(float value) {
    if (!std::isfinite(value)) return Finite(value);
    char buffer[32];
    // Widening 0.02f directly would store about 0.01999999955; its shortest text parses to the
    // double 0.02, which narrows back to the same float.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double wide = 0.0;
    std::from_chars(buffer, end, wide);
    return wide;
}

void Write(json& j, const char* name, float value) { j[name] = Widen(value); }
void Write(json& j, const char* name, double value) { j[name] = Finite(value); }

template <class T>
void Write(json& j, const char* name, const T& value) {
    j[name] = value;
}

void Write(json& j, const char* name, const DoubleList& list) {
    // An absent list leaves no key, so it comes back as std::nullopt.
    if (!list) return;
    json items = json::array();
    for (const double value : *list) items.push_back(Finite(value));
    j[name] = std::move(items);
}

template <class T>
void Write(json& j, const char* name, const std::optional<std::vector<T>>& list) {
    if (list) j[name] = *list;
}

}  // namespace

std::string Dt::ToJson() const {
    json j = json::object();
    VisitFields(*this, [&j](const char* name, const auto& field) { Write(j, name, field); });
    return j.dump();
}

std::optional<Dt> Dt::FromJson(const std::string& text, std::vector<std::string>* unreadable) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object.
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    Dt record;
    VisitFields(record, [&j, unreadable](const char* name, auto& field) {
        const auto it = j.find(name);
        if (it == j.end()) {
            // This replaces the new-game default the record was built with: an absent
            // timer_rev_x2_reset becomes 0, not 86400.
            field = {};
        } else {
            Read(*it, field, Reading{unreadable, name});
        }
    });
    return record;
}

}  // namespace tw

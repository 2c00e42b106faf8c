#include "state/Dt.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace tw {
namespace {

using nlohmann::json;

void Read(const json& j, int& out) {
    out = 0;
    if (!j.is_number_integer()) return;
    const auto v = j.get<std::int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        out = static_cast<int>(v);
}

void Read(const json& j, bool& out) { out = j.is_boolean() && j.get<bool>(); }
void Read(const json& j, double& out) { out = j.is_number() ? j.get<double>() : 0.0; }
void Read(const json& j, float& out) {
    out = j.is_number() ? static_cast<float>(j.get<double>()) : 0.0f;
}
void Read(const json& j, std::string& out) { out = j.is_string() ? j.get<std::string>() : ""; }

template <class T>
void Read(const json& j, std::optional<std::vector<T>>& out) {
    out.reset();
    if (!j.is_array()) return;
    std::vector<T> items;
    for (const json& element : j) {
        T item{};
        Read(element, item);
        items.push_back(item);
    }
    out = std::move(items);
}

// A float is written as its shortest decimal text, so 0.02f reads "0.02".
double Widen(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double wide = 0.0;
    std::from_chars(buffer, end, wide);
    return wide;
}

void Write(json& j, const char* name, float value) { j[name] = Widen(value); }

template <class T>
void Write(json& j, const char* name, const T& value) {
    j[name] = value;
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

std::optional<Dt> Dt::FromJson(const std::string& text) {
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    Dt record;
    VisitFields(record, [&j](const char* name, auto& field) {
        const auto it = j.find(name);
        if (it == j.end()) {
            field = {};
        } else {
            Read(*it, field);
        }
    });
    return record;
}

}  // namespace tw

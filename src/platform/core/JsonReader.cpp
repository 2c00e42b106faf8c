#include "platform/core/JsonReader.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/DataError.h"

namespace tw {

JsonReader JsonReader::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, "", "cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    return FromText(text.str(), path);
}

JsonReader JsonReader::FromText(const std::string& text, const std::string& fileName) {
    auto doc = std::make_shared<Document>();
    doc->name = fileName;
    try {
        doc->root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(fileName, "", "malformed JSON at byte " + std::to_string(e.byte));
    }
    const nlohmann::json* root = &doc->root;
    return JsonReader(std::move(doc), root, "");
}

JsonReader::JsonReader(std::shared_ptr<const Document> doc, const nlohmann::json* value,
                       std::string path)
    : file_(std::move(doc)), value_(value), path_(std::move(path)) {}

void JsonReader::Fail(const std::string& problem) const {
    throw DataError(file_->name, path_.empty() ? "(top level)" : path_, problem);
}

bool JsonReader::Has(const std::string& key) const {
    return value_->is_object() && value_->contains(key);
}

JsonReader JsonReader::operator[](const std::string& key) const {
    const std::string childPath = path_.empty() ? key : path_ + "." + key;
    if (!value_->is_object()) Fail("expected an object");
    const auto it = value_->find(key);
    if (it == value_->end()) JsonReader(file_, value_, childPath).Fail("missing");
    return JsonReader(file_, &*it, childPath);
}

JsonReader JsonReader::operator[](std::size_t index) const {
    if (!value_->is_array()) Fail("expected a list");
    const std::string childPath = path_ + "[" + std::to_string(index) + "]";
    if (index >= value_->size()) JsonReader(file_, value_, childPath).Fail("missing");
    return JsonReader(file_, &(*value_)[index], childPath);
}

std::size_t JsonReader::Size() const {
    if (!value_->is_array()) Fail("expected a list");
    return value_->size();
}

std::vector<std::string> JsonReader::Keys() const {
    if (!value_->is_object()) Fail("expected an object");
    std::vector<std::string> keys;
    for (const auto& item : value_->items()) keys.push_back(item.key());
    return keys;
}

double JsonReader::Number() const {
    if (!value_->is_number()) Fail("expected a number");
    const double v = value_->get<double>();
    if (!std::isfinite(v)) Fail("expected a finite number");
    return v;
}

int JsonReader::Int() const {
    if (!value_->is_number_integer()) Fail("expected a whole number");
    return value_->get<int>();
}

bool JsonReader::Bool() const {
    if (!value_->is_boolean()) Fail("expected true or false");
    return value_->get<bool>();
}

std::string JsonReader::String() const {
    if (!value_->is_string()) Fail("expected a text");
    return value_->get<std::string>();
}

void JsonReader::CheckSize(std::size_t expectedSize) const {
    const std::size_t n = Size();
    if (expectedSize != 0 && n != expectedSize)
        Fail("expected " + std::to_string(expectedSize) + " entries, found " + std::to_string(n));
}

std::vector<double> JsonReader::Numbers(std::size_t expectedSize) const {
    CheckSize(expectedSize);
    std::vector<double> out;
    for (std::size_t i = 0; i < Size(); ++i) out.push_back((*this)[i].Number());
    return out;
}

Vec2 JsonReader::Vector2() const {
    const std::vector<double> v = Numbers(2);
    return Vec2(static_cast<float>(v[0]), static_cast<float>(v[1]));
}

Vec3 JsonReader::Vector3() const {
    const std::vector<double> v = Numbers(3);
    return Vec3(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
}

std::vector<int> JsonReader::Ints(std::size_t expectedSize) const {
    CheckSize(expectedSize);
    std::vector<int> out;
    for (std::size_t i = 0; i < Size(); ++i) out.push_back((*this)[i].Int());
    return out;
}

}  // namespace tw

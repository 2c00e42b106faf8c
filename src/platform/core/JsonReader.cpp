/*
 * Turns JSON text into typed values that remember where they came from. Load reads a file and
 * hands its text to FromText, which parses it into one shared document and returns a reader at its
 * root. Indexing gives further readers that point into the same tree and extend the path, so a
 * single surviving reader keeps the whole document alive. The typed getters check the value before
 * converting it and report through Fail, which adds the file name and path.
 */
#include "platform/core/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/DataError.h"

namespace tw {

JsonReader JsonReader::Load(const std::string& path) {
    std::error_code error;
    // A folder can open as a stream on Linux, so it is refused before the open. With the error
    // code a missing path does not throw here; the open below reports it.
    if (std::filesystem::is_directory(path, error))
        throw DataError(path, "", "is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, "", "cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) throw DataError(path, "", "cannot read the file");
    return FromText(text.str(), path);
}

JsonReader JsonReader::FromText(const std::string& text, const std::string& fileName) {
    auto doc = std::make_shared<Document>();
    doc->name = fileName;
    try {
        doc->root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(fileName, "", "malformed JSON at byte " + std::to_string(e.byte));
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double (1e309) ends the parse with a range error.
        throw DataError(fileName, "", std::string("unreadable JSON: ") + e.what());
    }
    // Taken before doc is moved away. The tree lives on the heap, so the address stays valid under
    // the new owner.
    const nlohmann::json* root = &doc->root;
    return JsonReader(std::move(doc), root, "");
}

JsonReader::JsonReader(std::shared_ptr<const Document> doc, const nlohmann::json* value,
                       std::string path)
    : file_(std::move(doc)), value_(value), path_(std::move(path)) {}

void JsonReader::Fail(const std::string& problem) const {
    throw DataError(file_->name, path_.empty() ? "(top level)" : path_, problem);
}

// Answers false for a value that is not an object instead of failing. A key whose value is null
// still counts as present.
bool JsonReader::Has(const std::string& key) const {
    return value_->is_object() && value_->contains(key);
}

JsonReader JsonReader::operator[](const std::string& key) const {
    const std::string childPath = path_.empty() ? key : path_ + "." + key;
    if (!value_->is_object()) Fail("expected an object");
    const auto it = value_->find(key);
    // The temporary reader exists only to fail under the child's path: key "price" in "items[2]"
    // reports "items[2].price" as missing, not its parent.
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

// NaN would pass both comparisons, so Number tests for a finite value before calling this.
void JsonReader::CheckSign(double value, Sign sign) const {
    if (sign == Sign::NonNegative && value < 0) Fail("expected a number of at least 0");
    if (sign == Sign::Positive && value <= 0) Fail("expected a number above 0");
}

double JsonReader::Number(Sign sign) const {
    if (!value_->is_number()) Fail("expected a number");
    const double v = value_->get<double>();
    if (!std::isfinite(v)) Fail("expected a finite number");
    CheckSign(v, sign);
    return v;
}

float JsonReader::Float(Sign sign) const {
    const double v = Number(sign);
    // Compared as a double, before narrowing: 1e39 is a fine double but lies outside the float
    // range, where the cast would be undefined.
    if (std::fabs(v) > std::numeric_limits<float>::max())
        Fail("expected a number within the range of a float (at most 3.4e38 either way)");
    return static_cast<float>(v);
}

int JsonReader::Int(Sign sign) const {
    // Goes by how the number was written: 3 passes, while 3.0 is parsed as floating point and
    // refused.
    if (!value_->is_number_integer()) Fail("expected a whole number");
    // Each stored type is compared in its own signedness. Read as signed, 18446744073709551615
    // would become -1 and slip through the range test.
    const bool inRange = value_->is_number_unsigned()
                             ? value_->get<std::uint64_t>() <=
                                   static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                             : value_->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                   value_->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!inRange) Fail("expected a whole number from -2147483648 to 2147483647");
    const int v = value_->get<int>();
    CheckSign(v, sign);
    return v;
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
    // An expected size of 0 accepts a list of any length, the empty one included.
    if (expectedSize != 0 && n != expectedSize)
        Fail("expected " + std::to_string(expectedSize) + " entries, found " + std::to_string(n));
}

std::vector<double> JsonReader::Numbers(std::size_t expectedSize, Sign sign) const {
    CheckSize(expectedSize);
    std::vector<double> out;
    // Reading through an element's own reader puts its index in the error, such as "prices[2]".
    for (std::size_t i = 0; i < Size(); ++i) out.push_back((*this)[i].Number(sign));
    return out;
}

std::vector<float> JsonReader::Floats(std::size_t expectedSize, Sign sign) const {
    CheckSize(expectedSize);
    std::vector<float> out;
    for (std::size_t i = 0; i < Size(); ++i) out.push_back((*this)[i].Float(sign));
    return out;
}

Vec2 JsonReader::Vector2() const {
    // The size check inside Floats makes both indices below valid; a shorter or longer list throws
    // first.
    const std::vector<float> v = Floats(2);
    return Vec2(v[0], v[1]);
}

Vec3 JsonReader::Vector3() const {
    const std::vector<float> v = Floats(3);
    return Vec3(v[0], v[1], v[2]);
}

std::vector<int> JsonReader::Ints(std::size_t expectedSize, Sign sign) const {
    CheckSize(expectedSize);
    std::vector<int> out;
    for (std::size_t i = 0; i < Size(); ++i) out.push_back((*this)[i].Int(sign));
    return out;
}

}  // namespace tw

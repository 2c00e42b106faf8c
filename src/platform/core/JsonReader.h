#pragma once
// Typed, checked access to a JSON data file. Every failure throws DataError
// naming the file and the dotted path of the field, e.g.
//   data/economy.json: producers[3].price_lvl: expected a number
// Numbers are checked against their type's range (an int above the int range,
// a float above the float range are refused) and, where asked, their sign.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace tw {

class JsonReader {
public:
    // What a formula needs of a number: prices at least 0, divisors above 0.
    enum class Sign { Any, NonNegative, Positive };

    // Reads and parses a file; a missing file or a syntax error throws
    // DataError (a syntax error names the byte position).
    static JsonReader Load(const std::string& path);
    static JsonReader FromText(const std::string& text, const std::string& fileName);

    bool Has(const std::string& key) const;
    JsonReader operator[](const std::string& key) const;
    JsonReader operator[](std::size_t index) const;
    std::size_t Size() const;               // of an array
    std::vector<std::string> Keys() const;  // of an object, in file order

    double Number(Sign sign = Sign::Any) const;
    int Int(Sign sign = Sign::Any) const;
    float Float(Sign sign = Sign::Any) const;
    bool Bool() const;
    std::string String() const;
    std::vector<double> Numbers(std::size_t expectedSize = 0, Sign sign = Sign::Any) const;
    std::vector<float> Floats(std::size_t expectedSize = 0, Sign sign = Sign::Any) const;
    std::vector<int> Ints(std::size_t expectedSize = 0, Sign sign = Sign::Any) const;
    Vec2 Vector2() const;  // an array of two numbers
    Vec3 Vector3() const;  // an array of three numbers

    bool IsObject() const { return value_->is_object(); }
    bool IsArray() const { return value_->is_array(); }
    const nlohmann::json& Raw() const { return *value_; }
    const std::string& file() const { return file_->name; }
    const std::string& path() const { return path_; }
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    struct Document {
        std::string name;
        nlohmann::json root;
    };
    JsonReader(std::shared_ptr<const Document> doc, const nlohmann::json* value, std::string path);
    void CheckSize(std::size_t expectedSize) const;
    void CheckSign(double value, Sign sign) const;

    std::shared_ptr<const Document> file_;
    const nlohmann::json* value_;
    std::string path_;
};

}  // namespace tw

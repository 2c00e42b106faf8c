/*
 * Turns a JSON tree into text by recursion. Writer::Value picks the form by the value's type, and
 * Object and Array call it again for their children one level deeper. All text gathers in the one
 * string out, so the order of the appends is the order of the output. Write starts at depth 0 and
 * ends the text with a line break.
 */
#include "JsonText.h"

#include <cstdio>

#include "DecimalText.h"

namespace tw {

namespace {

// Used for keys and string values alike. Bytes from 0x20 up, other than the quote and the
// backslash, are copied as they are, so UTF-8 text passes through unchanged.
void Quote(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        // A plain char may be signed: a UTF-8 byte such as 0xC3 would then be negative and be
        // taken for a control character below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

class Writer {
public:
    explicit Writer(int digits) : digits_(digits) {}

    void Value(const nlohmann::json& value, int depth) {
        switch (value.type()) {
            case nlohmann::json::value_t::object:
                Object(value, depth);
                break;
            case nlohmann::json::value_t::array:
                Array(value, depth);
                break;
            case nlohmann::json::value_t::string:
                Quote(out, value.get_ref<const std::string&>());
                break;
            case nlohmann::json::value_t::boolean:
                out += value.get<bool>() ? "true" : "false";
                break;
            case nlohmann::json::value_t::number_integer:
                // Integers are written in full; digits_ limits floating-point numbers alone. The
                // unsigned case is separate because values above the signed 64-bit maximum would
                // not fit here.
                out += std::to_string(value.get<std::int64_t>());
                break;
            case nlohmann::json::value_t::number_unsigned:
                out += std::to_string(value.get<std::uint64_t>());
                break;
            case nlohmann::json::value_t::number_float:
                Number(value.get<double>());
                break;
            default:
                out += "null";
                break;
        }
    }

    std::string out;

private:
    void Number(double number) {
        const std::string text = DecimalText::Format(number, digits_);
        // JSON has no words for these: null, as JSON writers do.
        out += (text == "nan" || text == "inf" || text == "-inf") ? "null" : text;
    }

    void Object(const nlohmann::json& value, int depth) {
        if (value.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            // The separator goes before an entry, not after it, so none is left behind the last
            // one.
            if (!first) out += ",\n";
            first = false;
            // depth belongs to the line the brace opened on: entries stand one step further in,
            // and the closing brace returns to depth.
            Indent(depth + 1);
            Quote(out, it.key());
            out += ": ";
            Value(it.value(), depth + 1);
        }
        out += "\n";
        Indent(depth);
        out += "}";
    }

    void Array(const nlohmann::json& value, int depth) {
        if (value.empty()) {
            out += "[]";
            return;
        }
        // Lists of plain values stay on one line: a producer's four queues read as one row.
        bool flat = true;
        // Structured means an object or an array, even an empty one. [[1, 2], [3]] therefore
        // breaks the outer list over lines and keeps both inner lists on one.
        for (const auto& item : value) flat = flat && !item.is_structured();
        out += flat ? "[" : "[\n";
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += flat ? ", " : ",\n";
            if (!flat) Indent(depth + 1);
            Value(value[i], depth + 1);
        }
        if (!flat) {
            out += "\n";
            Indent(depth);
        }
        out += "]";
    }

    void Indent(int depth) { out.append(static_cast<std::size_t>(depth) * 2, ' '); }

    int digits_;
};

}  // namespace

std::string JsonText::Write(const nlohmann::json& value, int significantDigits) {
    Writer writer(significantDigits);
    writer.Value(value, 0);
    writer.out += "\n";
    return writer.out;
}

}  // namespace tw

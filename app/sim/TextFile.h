#pragma once
#include <string>

namespace tw {

// Writes a whole text file; throws std::runtime_error naming the file when it cannot.
class TextFile {
public:
    static void Write(const std::string& path, const std::string& text);
};

}  // namespace tw

/*
 * Writes text unchanged in binary mode; the check after flushing also catches failed opens.
 */
#include "TextFile.h"

#include <fstream>
#include <stdexcept>

namespace tw {

void TextFile::Write(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace tw

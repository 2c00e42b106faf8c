#pragma once
#include <stdexcept>
#include <string>

namespace tw {

// A data file that is missing or does not hold what the game needs. The
// message names the file and the field; programs print it and stop.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& file, const std::string& field, const std::string& problem);

    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }

private:
    std::string file_;
    std::string field_;
};

}  // namespace tw

/*
 * Joins file, field and problem into the message for the base class and keeps file and field
 * separately; an empty field is left out of the text.
 */
#include "platform/core/DataError.h"

namespace tw {

namespace {

std::string Compose(const std::string& file, const std::string& field, const std::string& problem) {
    std::string text = file;
    if (!field.empty()) text += ": " + field;
    return text + ": " + problem;
}

}  // namespace

DataError::DataError(const std::string& file, const std::string& field, const std::string& problem)
    : std::runtime_error(Compose(file, field, problem)), file_(file), field_(field) {}

}  // namespace tw

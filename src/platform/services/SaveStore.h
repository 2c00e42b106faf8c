#pragma once
// The preferences store and save library as the game sees them: typed values
// and whole serialised records under string keys. Absent keys read as
// std::nullopt; callers supply their own defaults. A value reads back only as
// the type it was last stored with (another type reads as absent). Between
// BeginBatch and CommitBatch every write lands together or not at all;
// batches may nest, the outermost commit decides.
#include <optional>
#include <string>

#include "platform/services/PlayerNotice.h"

namespace tw {

class SaveStore {
public:
    virtual ~SaveStore() = default;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetDouble(const std::string& key, double value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::optional<int> GetInt(const std::string& key) const = 0;
    virtual std::optional<float> GetFloat(const std::string& key) const = 0;
    virtual std::optional<double> GetDouble(const std::string& key) const = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;

    // A whole record (its JSON text) under a key, kept apart from typed values.
    virtual void SetRecord(const std::string& key, const std::string& json) = 0;
    virtual std::optional<std::string> GetRecord(const std::string& key) const = 0;

    // These see typed values and records alike.
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    virtual void BeginBatch() = 0;
    // True only when every write of the batch is stored; otherwise none is.
    virtual bool CommitBatch() = 0;

    // The oldest message for the player the store has left (a damaged file
    // kept aside, a save that failed), or nothing.
    virtual std::optional<PlayerNotice> TakeNotice() { return std::nullopt; }
};

}  // namespace tw

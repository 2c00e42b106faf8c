#pragma once
// A save store held in memory, for tests and the headless program. A value
// read with another type than it was written with reads as absent. Batches
// nest; writes inside one are seen by reads at once but land only at the
// outermost CommitBatch, and AbandonBatch drops them as a crash would.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/services/SaveStore.h"

namespace tw {

class MemorySaveStore : public SaveStore {
public:
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetDouble(const std::string& key, double value) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::optional<int> GetInt(const std::string& key) const override;
    std::optional<float> GetFloat(const std::string& key) const override;
    std::optional<double> GetDouble(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;

    void SetRecord(const std::string& key, const std::string& json) override;
    std::optional<std::string> GetRecord(const std::string& key) const override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    void BeginBatch() override;
    bool CommitBatch() override;  // never fails
    void AbandonBatch();

    // Writes that have landed: one per write outside a batch, one per outermost
    // commit of a batch that wrote something.
    std::size_t CommitCount() const { return commits_; }
    bool Empty() const;

private:
    using Value = std::variant<int, float, double, std::string>;
    struct Contents {
        std::map<std::string, Value> values;
        std::map<std::string, std::string> records;
    };

    template <class T>
    std::optional<T> Get(const std::string& key) const;
    template <class Change>
    void Write(Change change);
    const Contents& Visible() const { return depth_ > 0 ? pending_ : committed_; }

    Contents committed_;
    Contents pending_;
    int depth_ = 0;
    bool batchWrote_ = false;
    std::size_t commits_ = 0;
};

}  // namespace tw

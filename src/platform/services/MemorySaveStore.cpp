/*
 * Typed values and records live in two maps, and the pair is held twice: the committed contents
 * and a pending copy used while a batch is open. Writes go through one helper that picks the copy,
 * and reads look at the same copy, so a batch sees its own changes. The outermost begin copies the
 * committed contents and the outermost commit moves them back.
 */
#include "platform/services/MemorySaveStore.h"

namespace tw {

template <class T>
std::optional<T> MemorySaveStore::Get(const std::string& key) const {
    const auto& values = Visible().values;
    const auto it = values.find(key);
    // A key stored as the int 3 and read with GetFloat gives nullopt here; without the type test
    // std::get would throw.
    if (it == values.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
    return std::get<T>(it->second);
}

template <class Change>
void MemorySaveStore::Write(Change change) {
    if (depth_ > 0) {
        change(pending_);
        // The commit counter waits for the outermost commit, which adds one however many writes
        // the batch made.
        batchWrote_ = true;
        return;
    }
    change(committed_);
    ++commits_;
}

void MemorySaveStore::SetInt(const std::string& key, int value) {
    Write([&](Contents& c) { c.values[key] = value; });
}

void MemorySaveStore::SetFloat(const std::string& key, float value) {
    Write([&](Contents& c) { c.values[key] = value; });
}

void MemorySaveStore::SetDouble(const std::string& key, double value) {
    Write([&](Contents& c) { c.values[key] = value; });
}

void MemorySaveStore::SetString(const std::string& key, const std::string& value) {
    Write([&](Contents& c) { c.values[key] = value; });
}

std::optional<int> MemorySaveStore::GetInt(const std::string& key) const { return Get<int>(key); }

std::optional<float> MemorySaveStore::GetFloat(const std::string& key) const {
    return Get<float>(key);
}

std::optional<double> MemorySaveStore::GetDouble(const std::string& key) const {
    return Get<double>(key);
}

std::optional<std::string> MemorySaveStore::GetString(const std::string& key) const {
    return Get<std::string>(key);
}

void MemorySaveStore::SetRecord(const std::string& key, const std::string& json) {
    Write([&](Contents& c) { c.records[key] = json; });
}

std::optional<std::string> MemorySaveStore::GetRecord(const std::string& key) const {
    const auto& records = Visible().records;
    const auto it = records.find(key);
    if (it == records.end()) return std::nullopt;
    return it->second;
}

bool MemorySaveStore::HasKey(const std::string& key) const {
    return Visible().values.count(key) != 0 || Visible().records.count(key) != 0;
}

void MemorySaveStore::DeleteKey(const std::string& key) {
    Write([&](Contents& c) {
        c.values.erase(key);
        c.records.erase(key);
    });
}

void MemorySaveStore::DeleteAll() {
    Write([](Contents& c) { c = Contents{}; });
}

void MemorySaveStore::BeginBatch() {
    // Only the first level copies; a nested begin that copied again would lose the writes already
    // made in the batch.
    if (depth_++ == 0) pending_ = committed_;
}

bool MemorySaveStore::CommitBatch() {
    // At depth 2 the decrement leaves 1 and the writes stay pending; at depth 0 the first test
    // stops the count from going negative.
    if (depth_ == 0 || --depth_ > 0) return true;
    committed_ = std::move(pending_);
    pending_ = Contents{};
    if (batchWrote_) ++commits_;
    batchWrote_ = false;
    return true;
}

void MemorySaveStore::AbandonBatch() {
    // All levels end at once, so a CommitBatch still to come from an outer level finds depth 0 and
    // changes nothing.
    depth_ = 0;
    pending_ = Contents{};
    batchWrote_ = false;
}

bool MemorySaveStore::Empty() const {
    return Visible().values.empty() && Visible().records.empty();
}

}  // namespace tw

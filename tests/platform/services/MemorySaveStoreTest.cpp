/*
 * Drives the in-memory store through the same typed setters and getters a save uses, then through
 * nested batches. Single writes take effect at once, while writes between BeginBatch and the
 * outermost CommitBatch stay provisional and AbandonBatch takes them back. CommitCount is what
 * shows when something really landed.
 */
#include <gtest/gtest.h>

#include "platform/services/MemorySaveStore.h"

namespace tw {
namespace {

TEST(MemorySaveStore, TypedValuesReadOnlyAsWrittenAndRecordsLiveApart) {
    MemorySaveStore store;
    store.SetFloat("DB0", 0.5f);
    store.SetRecord("Dt", "{}");
    EXPECT_EQ(store.GetFloat("DB0"), 0.5f);
    EXPECT_EQ(store.GetInt("DB0"), std::nullopt);
    EXPECT_EQ(store.GetDouble("DB0"), std::nullopt);
    EXPECT_EQ(store.GetString("Dt"), std::nullopt);
    EXPECT_TRUE(store.HasKey("DB0"));
    EXPECT_TRUE(store.HasKey("Dt"));
    store.DeleteKey("DB0");
    EXPECT_FALSE(store.HasKey("DB0"));
    EXPECT_EQ(store.GetRecord("Dt"), "{}");
    store.DeleteKey("Dt");
    EXPECT_EQ(store.GetRecord("Dt"), std::nullopt);
    store.SetInt("save", 1);
    store.DeleteAll();
    EXPECT_TRUE(store.Empty());
}

TEST(MemorySaveStore, ABatchLandsWholeAtTheOutermostCommitOrNotAtAll) {
    MemorySaveStore store;
    store.SetInt("a", 1);
    store.BeginBatch();
    store.SetInt("a", 2);
    store.BeginBatch();
    store.SetRecord("Dt", "{\"save\":1}");
    EXPECT_TRUE(store.CommitBatch());
    EXPECT_EQ(store.GetInt("a"), 2) << "reads see the batch";
    // The one commit counted here is the SetInt of 1 made before the batch, since a write outside
    // a batch commits by itself.
    EXPECT_EQ(store.CommitCount(), 1u) << "the inner commit lands nothing";
    store.AbandonBatch();  // the program died here
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetRecord("Dt"), std::nullopt);

    store.BeginBatch();
    store.SetInt("a", 3);
    // Deleting an absent key must neither fail the batch nor add a commit of its own: the count
    // goes from 1 to 2.
    store.DeleteKey("missing");
    store.CommitBatch();
    EXPECT_EQ(store.GetInt("a"), 3);
    EXPECT_EQ(store.CommitCount(), 2u);
    store.BeginBatch();
    store.CommitBatch();
    EXPECT_EQ(store.CommitCount(), 2u) << "an empty batch writes nothing";
}

}  // namespace
}  // namespace tw

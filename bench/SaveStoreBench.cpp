#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/services/SqliteSaveStore.h"
#include "platform/services/TempFolder.h"

namespace tw {
namespace {

// One save as the game makes it: the whole record (20 kB of JSON) and 50
// typed values in one batch, on the machine's disk (under /tmp), each commit
// flushed to the disk.
void BM_SaveRecordAnd50Values(benchmark::State& state) {
    const TempFolder folder;
    SqliteSaveStore store(folder.Path());
    std::string record = "{\"p_producedParts\":[";
    while (record.size() < 20000) record += "1234567.891011,";
    record += "0]}";
    std::vector<std::string> keys;
    for (int i = 0; i < 50; ++i) keys.push_back("PR" + std::to_string(i));
    int round = 0;
    for (auto _ : state) {
        store.BeginBatch();
        record[30] = static_cast<char>('0' + round % 10);
        store.SetRecord("Dt", record);
        for (int i = 0; i < 50; ++i) {
            if (i % 2 == 0) {
                store.SetInt(keys[i], round + i);
            } else {
                store.SetDouble(keys[i], round * 0.5 + i);
            }
        }
        if (!store.CommitBatch()) state.SkipWithError("save failed");
        ++round;
    }
}
BENCHMARK(BM_SaveRecordAnd50Values)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tw

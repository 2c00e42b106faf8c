#pragma once
// Turns a started MainScene into the full factory that `--preset full` and the
// benchmarks run: every producer built the way the producer card builds one
// (without taking money), four lines each at high levels, every booth open at
// a speed level, every rest area with four machines at a high level and the
// longest queue, and the parking lot at its last level with a fast entry booth;
// the tutorials count as played.
namespace tw {

class FullFactoryPreset {
public:
    struct Levels {
        int producerLvl = 600;
        int producerSpeedLvl = 60;
        int boothSpeedLvl = 20;
        int restAreaLvl = 60;
        int restAreaQueueLvl = 8;
        int parkingLvl = 20;
        int parkingBoothLvl = 50;
    };

    static void Apply() { Apply(Levels{}); }
    static void Apply(const Levels& levels);

private:
    static void BuildProducers(const Levels& levels);
    static void OpenBooths(const Levels& levels);
    static void FurnishRestAreas(const Levels& levels);
    static void OpenParking(const Levels& levels);
};

}  // namespace tw

#pragma once
// Watches a session as it runs: twice a game second it notes purchases (any
// level, line, machine or building bought), producers built and prestiges,
// and how busy each producer is; once a game minute it keeps a row of the
// economy. The milestones are the game times of the first purchase, of each
// producer built and of the first prestige.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

class SimSession;

class SimRecorder {
public:
    static constexpr int kProducers = 9;
    static constexpr int kSampleFrames = 30;

    struct Row {
        int minute = 0;
        double money = 0.0, gems = 0.0;
        double incomePerMinute = 0.0;  // sales of the minute
        int purchases = 0;             // so far
        int prestigeLvl = 0;
        int workers = 0;
        std::int64_t bodiesSold = 0;
        std::array<double, kProducers> use{};  // share of its working lines busy, 0..1
        std::array<int, kProducers> longestQueue{};
    };
    struct Milestone {
        std::string name;
        double seconds = -1.0;  // -1: not reached
    };

    explicit SimRecorder(SimSession& session);
    // Call after every frame.
    void Observe();

    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<double>& purchaseTimes() const { return purchaseTimes_; }
    const std::vector<double>& prestigeTimes() const { return prestigeTimes_; }
    // First purchase, producers 2..9 built, first prestige, in that order.
    std::vector<Milestone> Milestones() const;
    static std::vector<std::string> MilestoneNames();

private:
    void Sample();
    void EndMinute();
    static long Bought();

    SimSession& session_;
    std::int64_t frames_ = 0;
    long bought_ = -1;
    int built_ = 1;
    int prestigeLvl_ = 0;
    int purchases_ = 0;
    double soldValueAtMinute_ = 0.0;
    std::array<int, kProducers> busy_{}, lines_{}, longest_{};
    std::vector<Row> rows_;
    std::vector<double> purchaseTimes_, prestigeTimes_;
    std::array<double, kProducers + 1> builtAt_{};  // [k]: producer k (1-based) built
};

}  // namespace tw

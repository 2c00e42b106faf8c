#pragma once
// Permanent boosters bought level by level with gems: three per producer
// (income, discount, express) and two for the parking lot (discount,
// express), the parking ones also earned by watching videos. A booster is
// named by a type ("producer" or "parking") and a sub-type; unknown names
// have no level, a fraction of 0 and a price of 0.
//
// Levels survive a prestige; the watched-video counts are not saved.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class D_Con;

class Boosters_Data : public Component {
public:
    static constexpr int kProducers = 9;

    static Boosters_Data* Instance() { return instance_; }

    Ref<D_Con> d_con;
    std::vector<int> booster_producer_income_lvl = std::vector<int>(kProducers, 0);
    std::vector<int> booster_producer_discount_lvl = std::vector<int>(kProducers, 0);
    std::vector<int> booster_producer_express_lvl = std::vector<int>(kProducers, 0);
    float booster_producer_income_profitStep = 0.1f;
    float booster_producer_discount_profitStep = 0.05f;
    float booster_producer_express_profitStep = 0.05f;
    int booster_parking_discount_lvl = 0;
    int booster_parking_express_lvl = 0;
    int booster_parking_discount_adsWatched = 0;
    int booster_parking_express_adsWatched = 0;
    float booster_parking_discount_profitStep = 0.05f;
    float booster_parking_express_profitStep = 0.05f;

    // Step x level of the named booster.
    float CountProfitFromBooster(const std::string& _type, int _subType, int _idx) const;
    // Gems for the next level; the same at every level.
    int CountBoostUpgradePrice(const std::string& _type, int _subType, int _idx, int _lvl) const;

    static int MaxLevel(const std::string& type, int subType);
    float ProfitStep(const std::string& type, int subType) const;
    int Level(const std::string& type, int subType, int idx) const;
    int AdsWatched(const std::string& type, int subType) const;           // 0 for producer boosters
    int AdsToWatch(const std::string& type, int subType, int idx) const;  // price / 10

    // One level for gems. Changes nothing and returns false at the maximum or
    // when the gems do not cover the price.
    bool BuyLevel(const std::string& type, int subType, int idx);
    // A watched video toward a parking booster's next level; never more than
    // the level needs, nothing at the maximum.
    bool AddWatchedVideo(const std::string& type, int subType);
    // The level the watched videos paid for; the count starts again at 0.
    bool ClaimVideoLevel(const std::string& type, int subType, int idx);

    void Save();
    void Save_New();
    void Load();
    void Load_New();

    void Awake() override { instance_ = this; }
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    int* LevelSlot(const std::string& type, int subType, int idx);
    int* WatchedSlot(const std::string& type, int subType);

    inline static Boosters_Data* instance_ = nullptr;
};

}  // namespace tw

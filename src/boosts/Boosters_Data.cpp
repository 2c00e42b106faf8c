/*
 * Keeps the booster levels and answers what a level is worth, what the next one costs and whether
 * it may be bought or claimed. Type and sub-type are resolved to a counter by LevelSlot and
 * WatchedSlot, and the buying, video and query methods go through these two, so a name without a
 * slot changes nothing. Levels travel to and from storage in two ways: as single keys through
 * Save_Load, or as fields of the record held by D_Con.
 */
#include "boosts/Boosters_Data.h"

#include "factory/RecordList.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"

namespace tw {

namespace {

constexpr const char* kProducer = "producer";
constexpr const char* kParking = "parking";

bool InRange(int idx) { return idx >= 0 && idx < Boosters_Data::kProducers; }

std::size_t At(int idx) { return static_cast<std::size_t>(idx); }

// Runs over the producers' own list, not the stored one, so the list keeps its length whatever the
// save holds; LevelSlot checks indexes against kProducers and depends on that.
void LoadList(const IntList& stored, std::vector<int>& levels) {
    for (int i = 0; i < static_cast<int>(levels.size()); ++i)
        levels[At(i)] = RecordEntry(stored, i, 0);
}

}  // namespace

// With the default steps the caps limit the profit: producer income reaches 20 x 0.1 = 2.0, and
// both discounts stop at 10 x 0.05 = 0.5.
int Boosters_Data::MaxLevel(const std::string& type, int subType) {
    if (type == kProducer) return subType == 1 ? 10 : (subType == 0 || subType == 2 ? 20 : 0);
    if (type == kParking) return subType == 0 ? 10 : (subType == 1 ? 20 : 0);
    return 0;
}

float Boosters_Data::ProfitStep(const std::string& type, int subType) const {
    if (type == kProducer) {
        switch (subType) {
            case 0:
                return booster_producer_income_profitStep;
            case 1:
                return booster_producer_discount_profitStep;
            case 2:
                return booster_producer_express_profitStep;
            default:
                return 0.0f;
        }
    }
    if (type == kParking) {
        if (subType == 0) return booster_parking_discount_profitStep;
        if (subType == 1) return booster_parking_express_profitStep;
    }
    return 0.0f;
}

// Returns a pointer into the live counters, or null for an unknown name or a producer index
// outside 0..8. Parking has one level per sub-type, so idx is ignored there.
int* Boosters_Data::LevelSlot(const std::string& type, int subType, int idx) {
    if (type == kProducer) {
        if (!InRange(idx)) return nullptr;
        switch (subType) {
            case 0:
                return &booster_producer_income_lvl[At(idx)];
            case 1:
                return &booster_producer_discount_lvl[At(idx)];
            case 2:
                return &booster_producer_express_lvl[At(idx)];
            default:
                return nullptr;
        }
    }
    if (type == kParking) {
        if (subType == 0) return &booster_parking_discount_lvl;
        if (subType == 1) return &booster_parking_express_lvl;
    }
    return nullptr;
}

// Producer boosters have no video counter, and the null returned for them is what makes
// AddWatchedVideo and ClaimVideoLevel refuse them.
int* Boosters_Data::WatchedSlot(const std::string& type, int subType) {
    if (type != kParking) return nullptr;
    if (subType == 0) return &booster_parking_discount_adsWatched;
    if (subType == 1) return &booster_parking_express_adsWatched;
    return nullptr;
}

int Boosters_Data::Level(const std::string& type, int subType, int idx) const {
    // The const_cast lets const queries share the lookup; the slot is only read here.
    const int* slot = const_cast<Boosters_Data*>(this)->LevelSlot(type, subType, idx);
    return slot != nullptr ? *slot : 0;
}

int Boosters_Data::AdsWatched(const std::string& type, int subType) const {
    const int* slot = const_cast<Boosters_Data*>(this)->WatchedSlot(type, subType);
    return slot != nullptr ? *slot : 0;
}

int Boosters_Data::AdsToWatch(const std::string& type, int subType, int idx) const {
    // Integer division drops the remainder: parking discount needs 20 / 10 = 2 videos, parking
    // express 15 / 10 = 1.
    return CountBoostUpgradePrice(type, subType, idx, Level(type, subType, idx)) / 10;
}

float Boosters_Data::CountProfitFromBooster(const std::string& _type, int _subType,
                                            int _idx) const {
    return ProfitStep(_type, _subType) * static_cast<float>(Level(_type, _subType, _idx));
}

// Producer prices rise by 2 gems per index, so income for producer 3 costs 20 + 2 * 3 = 26. A
// price of 0 means an unknown booster, not a free one; BuyLevel turns those away by their missing
// slot before it asks for the price.
int Boosters_Data::CountBoostUpgradePrice(const std::string& _type, int _subType, int _idx,
                                          int /*_lvl*/) const {
    if (_type == kProducer && InRange(_idx)) {
        switch (_subType) {
            case 0:
                return 20 + 2 * _idx;
            case 1:
                return 25 + 2 * _idx;
            case 2:
                return 10 + 2 * _idx;
            default:
                return 0;
        }
    }
    if (_type == kParking) {
        if (_subType == 0) return 20;
        if (_subType == 1) return 15;
    }
    return 0;
}

bool Boosters_Data::BuyLevel(const std::string& type, int subType, int idx) {
    int* level = LevelSlot(type, subType, idx);
    DataBase* db = DataBase::Instance();
    if (level == nullptr || db == nullptr || *level >= MaxLevel(type, subType)) return false;
    const int price = CountBoostUpgradePrice(type, subType, idx, *level);
    // Every refusal comes before the gems are taken, so a failed purchase leaves both gems and
    // level as they were.
    if (db->gems < price) return false;
    db->RemoveGems(price);
    ++*level;
    return true;
}

bool Boosters_Data::AddWatchedVideo(const std::string& type, int subType) {
    int* watched = WatchedSlot(type, subType);
    // Index 0 serves for any parking booster, since neither its level nor its price depends on the
    // index. Once the count reaches the need, further videos are refused until ClaimVideoLevel
    // resets it.
    if (watched == nullptr || Level(type, subType, 0) >= MaxLevel(type, subType) ||
        *watched >= AdsToWatch(type, subType, 0))
        return false;
    ++*watched;
    return true;
}

bool Boosters_Data::ClaimVideoLevel(const std::string& type, int subType, int idx) {
    int* level = LevelSlot(type, subType, idx);
    int* watched = WatchedSlot(type, subType);
    // The null tests must stay first, because the later conditions read through both pointers.
    if (level == nullptr || watched == nullptr || *level >= MaxLevel(type, subType) ||
        *watched < AdsToWatch(type, subType, idx))
        return false;
    ++*level;
    *watched = 0;
    return true;
}

void Boosters_Data::OnEnable() { Save_Load::SubscribeSaveHandlers(this); }

void Boosters_Data::OnDestroy() {
    // Cleared only if it still points here, so destroying an older object doesn't unregister a
    // newer one that has since run Awake.
    if (instance_ == this) instance_ = nullptr;
}

void Boosters_Data::Start() { d_con = D_Con::Instance(); }

// "BOO0" + i income, "BOO1" + i discount, "BOO2" + i express of producer i.
void Boosters_Data::Save() {
    for (int i = 0; i < kProducers; ++i) {
        // The index follows the prefix directly: the discount level of producer 4 is stored under
        // "BOO14". The parking keys carry no index.
        const std::string index = std::to_string(i);
        Save_Load::SaveInt("BOO0" + index, booster_producer_income_lvl[At(i)]);
        Save_Load::SaveInt("BOO1" + index, booster_producer_discount_lvl[At(i)]);
        Save_Load::SaveInt("BOO2" + index, booster_producer_express_lvl[At(i)]);
    }
    Save_Load::SaveInt("BOO6", booster_parking_discount_lvl);
    Save_Load::SaveInt("BOO7", booster_parking_express_lvl);
}

// The keys must match those in Save, or levels are lost on loading; 0 is passed as the fallback
// for each.
void Boosters_Data::Load() {
    for (int i = 0; i < kProducers; ++i) {
        const std::string index = std::to_string(i);
        booster_producer_income_lvl[At(i)] = Save_Load::LoadInt("BOO0" + index, 0);
        booster_producer_discount_lvl[At(i)] = Save_Load::LoadInt("BOO1" + index, 0);
        booster_producer_express_lvl[At(i)] = Save_Load::LoadInt("BOO2" + index, 0);
    }
    booster_parking_discount_lvl = Save_Load::LoadInt("BOO6", 0);
    booster_parking_express_lvl = Save_Load::LoadInt("BOO7", 0);
}

// Through the holder's accessor: these run from the save cycle's Start,
// before this object's own Start.
void Boosters_Data::Save_New() {
    D_Con* holder = D_Con::Instance();
    // Without a holder there is no record to write to, so the levels stay only in this object.
    if (holder == nullptr) return;
    Dt& r = holder->data;
    r.booster_producer_income_lvl = booster_producer_income_lvl;
    r.booster_producer_discount_lvl = booster_producer_discount_lvl;
    r.booster_producer_express_lvl = booster_producer_express_lvl;
    r.booster_parking_discount_lvl = booster_parking_discount_lvl;
    r.booster_parking_express_lvl = booster_parking_express_lvl;
}

// Replaces all levels with those of the record, but leaves the watched-video counts as they are.
// Without a holder the current levels are kept.
void Boosters_Data::Load_New() {
    const D_Con* holder = D_Con::Instance();
    if (holder == nullptr) return;
    const Dt& r = holder->data;
    LoadList(r.booster_producer_income_lvl, booster_producer_income_lvl);
    LoadList(r.booster_producer_discount_lvl, booster_producer_discount_lvl);
    LoadList(r.booster_producer_express_lvl, booster_producer_express_lvl);
    booster_parking_discount_lvl = r.booster_parking_discount_lvl;
    booster_parking_express_lvl = r.booster_parking_express_lvl;
}

}  // namespace tw

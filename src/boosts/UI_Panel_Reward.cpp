/*
 * Queues rewards, shows the front one and hands it over when claimed. Callers add entries with
 * AddReward and call Open; SetPanel turns the front entry's kind into an icon, a text key, an
 * amount and a route, and Claim follows that route. Route 1 goes to Ads_Controller, while route 2
 * is paid by GrantHere. The route describes only the entry last passed through SetPanel, so that
 * call must come before the entry's claim.
 */
#include "boosts/UI_Panel_Reward.h"

#include "boosts/Ads_Controller.h"
#include "boosts/UI_Panel_Store.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"
#include "state/Save_Load.h"
#include "ui/UI_Panel_Welcome.h"
#include "ui/UI_Windows.h"

namespace tw {

namespace {

constexpr const char* kPackPrefix = "moneyPack_";

double OfflineIncome() {
    const Save_Load* save = Save_Load::Instance();
    return save != nullptr ? save->offlineIncome : 0.0;
}

std::string Plus(const std::string& amount, const char* unit = "") {
    std::string text = "+";
    text += amount;
    text += unit;
    return text;
}

std::string Plus(int amount, const char* unit = "") { return Plus(std::to_string(amount), unit); }

std::string Money(double amount) {
    return Plus(IntegerSystem::Double_LargeFormat(amount, "", false));
}

struct ExpressRow {
    const char* kind;
    int icon;
    const char* key;
};

constexpr ExpressRow kExpress[] = {
    {"express_producers", 2, "instant_production_time"},
    {"express_entrance", 3, "instant_entry_time"},
    {"express_departure", 4, "instant_exit_time"},
};

// Null for a kind outside the table, which lets SetPanel move on to its next branch.
const ExpressRow* ExpressOf(const std::string& kind) {
    for (const ExpressRow& row : kExpress)
        if (kind == row.kind) return &row;
    return nullptr;
}

// Accepts the prefix plus exactly one digit below kPacks: "moneyPack_3" gives 3, while
// "moneyPack_7" and "moneyPack_12" give -1.
int PackOf(const std::string& kind) {
    const std::string prefix = kPackPrefix;
    if (kind.size() != prefix.size() + 1 || kind.compare(0, prefix.size(), prefix) != 0) return -1;
    const int k = kind.back() - '0';
    return k >= 0 && k < UI_Panel_Store::kPacks ? k : -1;
}

// Returns a reference, so `otherwise` must outlive the use of the result; an index outside the
// list, negative included, selects it.
template <class T>
const T& Entry(const std::vector<T>& list, int index, const T& otherwise) {
    return index >= 0 && index < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : otherwise;
}

}  // namespace

void UI_Panel_Reward::Start() {
    ads_controller = Ads_Controller::Instance();
    ui_panel_store = UI_Panel_Store::Instance();
}

void UI_Panel_Reward::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// Copies the amount at queueing time, so currentValue has to be set before this call.
void UI_Panel_Reward::AddReward(const std::string& _reward) { AddReward(_reward, currentValue); }

void UI_Panel_Reward::AddReward(const std::string& _reward, double value) {
    rewards.push_back(Reward{_reward, value});
}

bool UI_Panel_Reward::Queued(const std::string& kind) const {
    for (const Reward& reward : rewards)
        if (reward.kind == kind) return true;
    return false;
}

void UI_Panel_Reward::ResetRewardsList() { rewards.clear(); }

void UI_Panel_Reward::Open() {
    open = true;
    if (UI_Windows* windows = UI_Windows::Instance()) {
        windows->Panel_Reward_Open();
    } else {
        SetPanel();
    }
}

void UI_Panel_Reward::Close() {
    open = false;
    if (UI_Windows* windows = UI_Windows::Instance()) windows->Panel_Reward_Close();
}

void UI_Panel_Reward::Show(int icon, const char* key, std::string value, int route, int other) {
    iconIndex = icon;
    descriptionKey = key;
    valueText = std::move(value);
    rewardFromAD = route;
    otherReward = other;
}

void UI_Panel_Reward::SetPanel() {
    if (rewards.empty()) return;
    const Reward& reward = rewards.front();
    const std::string& kind = reward.kind;
    currentReward = kind;
    if (kind == "rev_x2_0" || kind == "rev_x2_1" || kind == "rev_x2_2") {
        Show(0, "x2_income_time", Plus(Ads_Controller::LadderHours(kind), "h"), 1);
    } else if (kind == "rev_x2_3" || kind == "rev_x2_4") {
        Show(kind == "rev_x2_3" ? 9 : 11, "coins", Plus(Ads_Controller::LadderGems(kind)), 1);
    } else if (kind == "extra_workers") {
        Show(1, "ui_extraworkers_title", Plus(static_cast<int>(reward.value)), 1);
    } else if (const ExpressRow* express = ExpressOf(kind)) {
        Show(express->icon, express->key, Plus(Ads_Controller::ExpressSeconds(kind), "s"), 1);
    } else if (kind == "offline_income_x2") {
        Show(5, "offline_income", Money(2.0 * OfflineIncome()), 1);
    } else if (kind == "investor") {
        Show(6, "money", Money(reward.value), 1);
    } else if (kind == "booster") {
        Show(7, "booster", "+1", 1);
    } else if (kind == "offline_income_x3") {
        // Route 2 with 1: the factor 3 shown here has to agree with the one GrantHere passes to
        // ClaimOfflineIncome.
        Show(5, "offline_income", Money(3.0 * OfflineIncome()), 2, 1);
    } else if (const int pack = PackOf(kind); pack >= 0) {
        // Pack 3 becomes otherReward 5; the offset of 2 keeps packs apart from 0 (unset) and 1
        // (offline income).
        Show(5, "money", Money(reward.value), 2, 2 + pack);
    }
    // Claim leaves the button blocked, so each newly shown reward has to release it.
    blockClaimButton = false;
    Draw();
}

void UI_Panel_Reward::Draw() {
    static const std::string none;
    if (UiImage* image = image_icon.Get()) image->picture = Entry(sprites_icons, iconIndex, none);
    if (UiLabel* glyph = text_icon.Get()) glyph->text = Entry(glyphs_icons, iconIndex, none);
    if (LocalizedLabel* description = text_description.Get()) description->Bind(descriptionKey);
    if (UiLabel* value = text_value.Get()) value->text = valueText;
}

bool UI_Panel_Reward::Claim() {
    if (blockClaimButton || rewards.empty()) return false;
    // Set before granting so that a second press, even one arriving during the grant, returns
    // false.
    blockClaimButton = true;
    // A copy, because the entry is erased below and a reference into the vector might not survive
    // changes to the queue during the grant.
    const Reward reward = rewards.front();
    if (rewardFromAD == 1) {
        if (Ads_Controller* ads = Ads_Controller::Instance())
            ads->Rewarded_ClaimReward(reward.kind, reward.value);
    } else {
        GrantHere(reward);
    }
    rewards.erase(rewards.begin());
    if (rewards.empty()) {
        Close();
    } else {
        SetPanel();
    }
    // A reload before the next periodic save would offer the same reward again.
    if (Save_Load* save = Save_Load::Instance()) save->SaveSoon();
    return true;
}

bool UI_Panel_Reward::GrantHere(const Reward& reward) {
    if (otherReward == 1) {
        Save_Load* save = Save_Load::Instance();
        // The welcome panel is closed only once the tripled income has been claimed; a refusal
        // leaves it open.
        if (save == nullptr || !save->ClaimOfflineIncome(3.0)) return false;
        if (UI_Panel_Welcome* welcome = UI_Panel_Welcome::Instance()) welcome->Close();
        return true;
    }
    DataBase* db = DataBase::Instance();
    // Values below 2 name no money pack, so nothing is paid.
    if (otherReward < 2 || db == nullptr) return false;
    db->AddMoney(reward.value);
    return true;
}

}  // namespace tw

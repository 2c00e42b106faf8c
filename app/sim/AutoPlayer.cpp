#include "AutoPlayer.h"

#include <algorithm>
#include <limits>

#include "PlayerFinger.h"
#include "SimSession.h"
#include "boosts/Ads_Controller.h"
#include "boosts/UI_Panel_Booster.h"
#include "boosts/UI_Panel_x2AD.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/Services.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiViewGroup.h"
#include "state/DataBase.h"
#include "state/PrestigeController.h"
#include "ui/UI_Card_Quest.h"
#include "ui/UI_Panel_Prestige_Reset.h"
#include "ui/UI_Panel_Quests.h"
#include "ui/UI_Windows.h"
#include "ui/UiCommands.h"

namespace tw {

namespace {

constexpr int kVideoSeconds = 10;    // between looks at the HUD's offers
constexpr int kLookSeconds = 30;     // after a panel that did not open
constexpr int kPatienceTurns = 15;   // for a video button to load
constexpr int kQuestSeconds = 10;    // between visits to the quests
constexpr int kCleanSeconds = 30;    // between looks at the solar cells
constexpr int kRethinkSeconds = 30;  // while saving up for a choice
constexpr int kGemSeconds = 30;      // between looks at the gem offers
constexpr int kPlaceSeconds = 300;   // between looks at where the golden workers stand
constexpr int kPressesPerOpening = 25;
constexpr double kBetweenPresses = 0.1;  // seconds
constexpr double kButtonRefresh = 0.5;   // seconds
constexpr double kSavingMinutes = 15.0;  // of income, for a prestige
constexpr double kNearlyAsGood = 0.75;   // of the pick's worth, for a buy in the open panel
const std::string kOffice = "F_Office";
const std::string kParkingSign = "Parking_Sign";
const std::string kParkingCard = "panel_Parking/button_booster_";

// The last panel of UiCommands::ShownPanels, the one in front.
std::string FrontPanel(const std::string& shown) {
    if (shown == "no panel") return "";
    return shown.substr(shown.rfind(' ') + 1);
}

}  // namespace

const std::array<AutoPlayer::Reply, 8> AutoPlayer::kReplies{{
    {"panel_Reward", "button_claim", "button_claim"},  // over the panel that granted it
    {"panel_Welcome", "button_x2Income", "button_continue"},
    {"panel_x2AD", "button_AD", "button_close", UI_Panel_x2AD::kSlots},
    {"panel_Investor", "button_AD", "button_close"},
    {"panel_ExtraWorkers", "button_AD", "button_close"},
    {"panel_Expressproducer", "button_AD", "button_close"},
    {"panel_ExpressEntrance", "button_AD", "button_close"},
    {"panel_ExpressDeparture", "button_AD", "button_close"},
}};

const AutoPlayer::Reply AutoPlayer::kBoosterReply{"panel_Booster", "button_watchAD",
                                                  "button_close"};

const std::array<const char*, 6> AutoPlayer::kVideoButtons{
    "HUD/button_x2AD",
    "HUD/button_investor",
    "HUD/button_hud_extraWorkers",
    "HUD/button_hud_expressProducers",
    "HUD/button_hud_expressEntrances",
    "HUD/button_hud_expressDepartures",
};

std::vector<std::string> AutoPlayer::Watching(const Reply& reply) {
    const std::string layer = reply.layer;
    if (reply.slots == 0) return {layer + "/" + reply.watching};
    std::vector<std::string> names;
    for (int slot = 0; slot < reply.slots; ++slot)
        names.push_back(layer + "/slot_" + std::to_string(slot) + "/" + reply.watching);
    return names;
}

// The express offers, in the order of IncomeModel::Express.
const std::array<const char*, 3> kExpressPanels{"panel_Expressproducer", "panel_ExpressEntrance",
                                                "panel_ExpressDeparture"};

AutoPlayer::AutoPlayer(SimSession& session, Rule rule, bool videos)
    : session_(session),
      rule_(rule),
      videos_(videos),
      finger_(session),
      cleaner_(session),
      tutorial_(session, finger_, cleaner_),
      golden_(session, finger_),
      firstFrame_(session.frames()) {}

const char* AutoPlayer::Name(Rule rule) {
    switch (rule) {
        case Rule::Greedy:
            return "greedy";
        case Rule::Cheapest:
            return "cheapest";
        case Rule::Idle:
            return "idle";
    }
    return "";
}

void AutoPlayer::Turn() {
    if (session_.frames() < nextTurn_) return;
    nextTurn_ = session_.frames() + session_.framesPerSecond();
    if (session_.builds() != builds_) {
        builds_ = session_.builds();
        book_.ForgetAll();
    }
    if (VideoPlaying() || tutorial_.Turn() || Answer() || Watch() || ClaimQuests() ||
        CleanCells() || Look() || SpendGems() || PlaceGolden() || Prestige())
        return;
    Shop();
}

bool AutoPlayer::VideoPlaying() {
    const RewardedVideo* video = Services::Get().rewardedVideo;
    return video != nullptr && video->ShowSecondsLeft() > 0.0f;
}

// Whatever panel shows is dealt with before anything else: one the window
// manager opened, or the prestige's reset screen, which shows itself.
bool AutoPlayer::Answer() {
    const UI_Windows* windows = UI_Windows::Instance();
    const UI_Panel_Prestige_Reset* reset = UI_Panel_Prestige_Reset::Instance();
    const UiViewGroup* resetScreen = reset != nullptr ? reset->cg.Get() : nullptr;
    const bool opened =
        windows != nullptr && (windows->openedPanelIDX != -1 || windows->openedPanel_2_IDX != -1);
    if (!opened && (resetScreen == nullptr || resetScreen->alpha <= 0.0f)) return false;
    const std::string shown = session_.commands().ShownPanels();
    const std::string front = FrontPanel(shown);
    if (front.empty()) return false;
    for (const Reply& reply : kReplies)
        if (PlayerFinger::Lists(shown, reply.layer)) return Give(reply);
    if (PlayerFinger::Lists(shown, kBoosterReply.layer)) return AnswerBooster();
    Close();
    return true;
}

bool AutoPlayer::Give(const Reply& reply) {
    const std::string layer = reply.layer;
    bool loading = false;
    for (const std::string& button : videos_ ? Watching(reply) : std::vector<std::string>{}) {
        if (Press(button)) {
            patience_ = 0;
            CountExpress(layer);
            return true;
        }
        loading = loading || finger_.refusal() == "not interactable";
    }
    // A video takes a moment to load: its grey button is waited for a while.
    if (loading && ++patience_ <= kPatienceTurns) return true;
    patience_ = 0;
    if (!Press(layer + "/" + reply.otherwise)) Close();
    return true;
}

// The express rewards taken, by stage: what a longer one would be worth.
void AutoPlayer::CountExpress(const std::string& layer) {
    for (std::size_t stage = 0; stage < kExpressPanels.size(); ++stage)
        if (layer == kExpressPanels[stage]) ++expressTaken_[stage];
}

bool AutoPlayer::Watch() {
    if (!videos_ || session_.frames() < nextVideo_) return false;
    nextVideo_ = session_.frames() + kVideoSeconds * session_.framesPerSecond();
    for (std::size_t tried = 0; tried < kVideoButtons.size(); ++tried) {
        const std::size_t button = videoButton_++ % kVideoButtons.size();
        if ((button != 0 || !LadderClimbed()) && Press(kVideoButtons[button])) return true;
    }
    return WatchForBooster();
}

// The revenue ladder's panel showed every slot claimed: nothing to watch
// there until the ladder starts again.
bool AutoPlayer::LadderClimbed() {
    const Ads_Controller* ads = Ads_Controller::Instance();
    return ads != nullptr && ads->revX2Lvl >= Ads_Controller::kLadderSteps;
}

// The HUD's exclamation mark on the quests button tells of a quest done.
bool AutoPlayer::ClaimQuests() {
    const UI_Panel_Quests* quests = UI_Panel_Quests::Instance();
    const UiRect* mark = quests != nullptr ? quests->exclamationMark_icon.Get() : nullptr;
    if (mark == nullptr || !mark->gameObject().activeInHierarchy() ||
        session_.frames() < nextQuests_)
        return false;
    nextQuests_ = session_.frames() + kQuestSeconds * session_.framesPerSecond();
    if (!Press("HUD/button_quests")) return false;
    for (int card = 0; card < UI_Panel_Quests::kCards; ++card)
        if (Claimable(*quests, card))
            Press("panel_Quests/card_" + std::to_string(card) + "/button_claim");
    Close();
    return true;
}

// A card's claim button lights up when its quest is done; a grey one is not pressed.
bool AutoPlayer::Claimable(const UI_Panel_Quests& quests, int card) {
    const UI_Card_Quest* shown = card < static_cast<int>(quests.cards.size())
                                     ? quests.cards[static_cast<std::size_t>(card)].Get()
                                     : nullptr;
    const UiButton* claim = shown != nullptr ? shown->button_claim.Get() : nullptr;
    return claim != nullptr && claim->interactable;
}

// Now and then a look at the roof: the dirty cells pay when tapped (idle taps nothing).
bool AutoPlayer::CleanCells() {
    if (rule_ == Rule::Idle || session_.frames() < nextCleaning_) return false;
    nextCleaning_ = session_.frames() + kCleanSeconds * session_.framesPerSecond();
    return cleaner_.Clean();
}

// Greedy moves its golden workers to the slowest producer, one a turn, now and then.
bool AutoPlayer::PlaceGolden() {
    if (rule_ != Rule::Greedy || session_.frames() < nextPlace_) return false;
    const bool moved = golden_.Place();
    nextPlace_ = session_.frames() + (moved ? 1 : kPlaceSeconds) * session_.framesPerSecond();
    return moved;
}

// Greedy saves up for the next prestige once a quarter hour of income would
// pay for it; cheapest takes it when it can.
bool AutoPlayer::Prestige() {
    const DataBase* db = DataBase::Instance();
    const PrestigeController* prestige = PrestigeController::Instance();
    if (rule_ == Rule::Idle || db == nullptr || prestige == nullptr) return false;
    const int next = prestige->prestigeLvl + 1;
    if (next >= static_cast<int>(db->prestige_prices.size())) return false;
    const double price = db->prestige_prices[static_cast<std::size_t>(next)];
    if (rule_ == Rule::Greedy && IncomeModel::PerMinute(Known()) * kSavingMinutes < price)
        return false;
    if (db->money < price) return rule_ == Rule::Greedy;  // saving: nothing else is bought
    if (!Press("HUD/button_prestige")) return true;
    if (!Press("panel_Prestige/card_" + std::to_string(next) + "/button_buy")) {
        ++refused_;
        Close();
    }
    return true;
}

bool AutoPlayer::Look() {
    const std::string building = book_.Unseen();
    if (building.empty() || session_.frames() < nextLook_) return false;
    if (!Open(building)) {
        nextLook_ = session_.frames() + kLookSeconds * session_.framesPerSecond();
        return true;
    }
    book_.Look(building);
    Close();
    return true;
}

void AutoPlayer::Shop() {
    if (rule_ == Rule::Idle) return;
    const DataBase* db = DataBase::Instance();
    if (db == nullptr) return;
    // Saving up for the last choice: nothing to weigh again until it is
    // affordable or a while has passed (the income moves the weights slowly).
    if (db->money < savingFor_ && session_.frames() < rethink_) return;
    std::vector<OfferBook::Offer> offers = book_.Offers();
    const OfferBook::Offer* choice = Choose(offers);
    savingFor_ = choice != nullptr ? choice->price : 0.0;
    rethink_ = session_.frames() + kRethinkSeconds * session_.framesPerSecond();
    if (choice == nullptr || choice->price > db->money) return;
    const std::string building = choice->building;
    if (!Open(building)) return;
    // While the panel is open, the purchases it sells that come next.
    for (int bought = 0; bought < kPressesPerOpening; ++bought) {
        if (bought > 0) session_.commands().Frames(kBetweenPresses);  // a finger's pace
        if (!Buy(choice->button)) {
            ++refused_;
            break;
        }
        ++purchases_;
        book_.Look(building);  // its panel shows the new prices
        offers = book_.Offers();
        choice = ChooseIn(offers, building);
        if (choice == nullptr || choice->building != building || choice->price > db->money) break;
    }
    Close();
}

namespace {

template <class Offer>
const Offer* Cheapest(const std::vector<Offer>& offers) {
    const Offer* best = nullptr;
    for (const Offer& offer : offers)
        if (best == nullptr || offer.price < best->price) best = &offer;
    return best;
}

// Income a minute the offer's change to the figures adds.
template <class Offer>
double Gain(const Offer& offer, const IncomeModel::Figures& now, double income) {
    if (!offer.effect) return 0.0;
    IncomeModel::Figures after = now;
    offer.effect(after);
    return IncomeModel::PerMinute(after) - income;
}

// The offer that adds the most income a minute per money (or gem) spent;
// money an offer pays or saves counts as the income it buys (`bought`).
template <class Offer, class Bought>
const Offer* BestReturn(const std::vector<Offer>& offers, const IncomeModel::Figures& now,
                        Bought bought) {
    const double income = IncomeModel::PerMinute(now);
    const Offer* best = nullptr;
    double bestReturn = 0.0;
    for (const Offer& offer : offers) {
        double gain = Gain(offer, now, income);
        if constexpr (requires { offer.money; }) gain += bought(offer.money);
        const double price = static_cast<double>(offer.price);
        const double perMoney =
            price > 0.0 ? gain / price : std::numeric_limits<double>::infinity();
        if (gain > 0.0 && perMoney > bestReturn) {
            bestReturn = perMoney;
            best = &offer;
        }
    }
    return best;
}

}  // namespace

// What the player knows of its factory: the panels' figures, and the
// cleanings a minute it has seen pay.
IncomeModel::Figures AutoPlayer::Known() const {
    IncomeModel::Figures f = OfferBook::Now();
    f.cleaningsPerMin = cleaner_.PerMinute();
    const double minutes =
        static_cast<double>(session_.frames() - firstFrame_) / session_.framesPerSecond() / 60.0;
    for (std::size_t stage = 0; stage < f.express.size() && minutes > 0.0; ++stage)
        f.express[stage] = expressTaken_[stage] / minutes *
                           GemBook::ExpressSeconds(static_cast<int>(stage)) / 60.0;
    return f;
}

const OfferBook::Offer* AutoPlayer::Choose(const std::vector<OfferBook::Offer>& offers) const {
    if (rule_ == Rule::Cheapest) return Cheapest(offers);
    if (rule_ != Rule::Greedy) return nullptr;
    // A new producer first earns little and slows every body down, so no
    // gain this minute shows what its levels will bring: it is built as soon
    // as the office can sell it.
    const DataBase* db = DataBase::Instance();
    for (const OfferBook::Offer& offer : offers)
        if (offer.building == kOffice && db != nullptr && offer.price <= db->money) return &offer;
    return BestReturn(offers, Known(), [](double) { return 0.0; });
}

// What the rule sees in an offer: greedy the income a minute it adds per
// money, cheapest how little it costs.
double AutoPlayer::Worth(const OfferBook::Offer& offer, const IncomeModel::Figures& now,
                         double income) const {
    if (offer.price <= 0.0) return std::numeric_limits<double>::infinity();
    return (rule_ == Rule::Greedy ? Gain(offer, now, income) : 1.0) / offer.price;
}

// With a panel open, a person goes on buying what it sells while that is
// nearly as good as the rule's pick elsewhere, rather than closing it for a
// slightly better buy; a new producer is always worth leaving for.
const OfferBook::Offer* AutoPlayer::ChooseIn(const std::vector<OfferBook::Offer>& offers,
                                             const std::string& building) const {
    const OfferBook::Offer* pick = Choose(offers);
    const DataBase* db = DataBase::Instance();
    if (pick == nullptr || pick->building == building || pick->building == kOffice || db == nullptr)
        return pick;
    const IncomeModel::Figures now = Known();
    const double income = IncomeModel::PerMinute(now);
    const OfferBook::Offer* here = nullptr;
    double hereWorth = 0.0;
    for (const OfferBook::Offer& offer : offers) {
        if (offer.building != building || offer.price > db->money) continue;
        const double worth = Worth(offer, now, income);
        if (here == nullptr || worth > hereWorth) {
            here = &offer;
            hereWorth = worth;
        }
    }
    return here != nullptr && hereWorth >= kNearlyAsGood * Worth(*pick, now, income) ? here : pick;
}

// Money, spent on today's offers best return first (each once, at today's
// price), adds this much income a minute.
double AutoPlayer::IncomeBought(double money, const IncomeModel::Figures& now) const {
    struct Buy {
        double perMoney, gain, price;
    };
    const double income = IncomeModel::PerMinute(now);
    std::vector<Buy> buys;
    for (const OfferBook::Offer& offer : book_.Offers()) {
        const double gain = Gain(offer, now, income);
        if (gain > 0.0 && offer.price > 0.0)
            buys.push_back({gain / offer.price, gain, offer.price});
    }
    std::stable_sort(buys.begin(), buys.end(),
                     [](const Buy& a, const Buy& b) { return a.perMoney > b.perMoney; });
    double added = 0.0;
    for (const Buy& buy : buys) {
        if (buy.price > money) continue;
        money -= buy.price;
        added += buy.gain;
    }
    return added;
}

const GemBook::Offer* AutoPlayer::ChooseGems(const std::vector<GemBook::Offer>& offers) const {
    if (rule_ == Rule::Cheapest) return Cheapest(offers);
    if (rule_ != Rule::Greedy) return nullptr;
    const IncomeModel::Figures now = Known();
    return BestReturn(offers, now, [this, &now](double money) { return MoneyWorth(money, now); });
}

double AutoPlayer::MoneyWorth(double money, const IncomeModel::Figures& now) const {
    return money > 0.0 ? IncomeBought(money, now) : 0.0;
}

// With no offer on the HUD, a parking booster's panel: its videos earn a free
// level, watched while that level pays (the panels stay open under a video).
bool AutoPlayer::WatchForBooster() {
    const std::string card = BoosterCardWorthVideos();
    if (card.empty() || !Open(kParkingSign)) return false;
    if (!Press(card)) Close();
    return true;
}

// The booster panel shown: the next video, or the free level they earned,
// while the level pays; otherwise its close button (a reward panel opened
// over it took the window manager's second place, so the back key would
// close the panel under it).
bool AutoPlayer::AnswerBooster() {
    const UI_Panel_Booster* panel = UI_Panel_Booster::Instance();
    const std::string card = BoosterCardWorthVideos();
    if (panel != nullptr && panel->type == "parking" && !card.empty() &&
        card == kParkingCard + std::to_string(panel->subType))
        return Give(kBoosterReply);
    if (!Press(std::string(kBoosterReply.layer) + "/" + kBoosterReply.otherwise)) Close();
    return true;
}

// The parking panel's booster card whose next level pays most, by what its
// gem offer would add; "" when none pays, without videos, or for idle.
std::string AutoPlayer::BoosterCardWorthVideos() const {
    if (!videos_ || rule_ == Rule::Idle) return "";
    std::vector<GemBook::Offer> boosters = GemBook::Offers();
    std::erase_if(boosters, [](const GemBook::Offer& offer) {
        return offer.opener != kParkingSign || offer.presses.empty();
    });
    const IncomeModel::Figures now = Known();
    const GemBook::Offer* best =
        BestReturn(boosters, now, [this, &now](double money) { return MoneyWorth(money, now); });
    return best != nullptr ? best->presses.front() : "";
}

// At most every half minute: the gem offer the rule picks, once the gems
// cover it (greedy waits for its pick, as with money).
bool AutoPlayer::SpendGems() {
    if (rule_ == Rule::Idle || session_.frames() < nextGems_) return false;
    nextGems_ = session_.frames() + kGemSeconds * session_.framesPerSecond();
    const DataBase* db = DataBase::Instance();
    const std::vector<GemBook::Offer> offers = GemBook::Offers();
    const GemBook::Offer* choice = ChooseGems(offers);
    if (db == nullptr || choice == nullptr || choice->price > db->gems) return false;
    const bool opened =
        choice->opener.rfind("HUD/", 0) == 0 ? Press(choice->opener) : Open(choice->opener);
    if (!opened) return false;
    for (const std::string& button : choice->presses) {
        if (!Press(button)) {
            ++refused_;
            Close();
            return true;
        }
    }
    ++purchases_;
    nextPlace_ = 0;  // a golden worker hired goes to work where it is needed
    Close();
    return true;
}

bool AutoPlayer::Press(const std::string& button) { return finger_.Press(button); }

// The panels light their buttons up every half second: one still grey that
// the money covers is waited for once, as a person waits for it.
bool AutoPlayer::Buy(const std::string& button) {
    if (Press(button)) return true;
    if (finger_.refusal() != "not interactable") return false;
    session_.commands().Frames(kButtonRefresh);
    return Press(button);
}

bool AutoPlayer::Open(const std::string& building) { return finger_.Open(building); }

// The back key closes the panel in front, as the close button does.
void AutoPlayer::Close() { finger_.Back(); }

}  // namespace tw

#include "AutoPlayer.h"

#include <array>
#include <limits>

#include "SimSession.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/Services.h"
#include "state/DataBase.h"
#include "ui/UiCommands.h"

namespace tw {

namespace {

constexpr std::array<AutoPlayer::Reply, 8> kReplies{{
    {"panel_Reward", "button_claim", "button_claim"},  // over the panel that granted it
    {"panel_Welcome", "button_x2Income", "button_continue"},
    {"panel_x2AD", "button_AD", "button_close"},
    {"panel_Investor", "button_AD", "button_close"},
    {"panel_ExtraWorkers", "button_AD", "button_close"},
    {"panel_Expressproducer", "button_AD", "button_close"},
    {"panel_ExpressEntrance", "button_AD", "button_close"},
    {"panel_ExpressDeparture", "button_AD", "button_close"},
}};

// The HUD's video offers, tried in turn.
constexpr std::array<const char*, 6> kVideoButtons{
    "HUD/button_x2AD",
    "HUD/button_investor",
    "HUD/button_hud_extraWorkers",
    "HUD/button_hud_expressProducers",
    "HUD/button_hud_expressEntrances",
    "HUD/button_hud_expressDepartures",
};
constexpr int kVideoSeconds = 10;   // between looks at the HUD's offers
constexpr int kLookSeconds = 30;    // after a panel that did not open
constexpr int kPatienceTurns = 15;  // for a video button to load

std::string LayerOf(const std::string& button) { return button.substr(0, button.find('/')); }

// The last panel of UiCommands::ShownPanels, the one in front.
std::string FrontPanel(const std::string& shown) {
    if (shown == "no panel") return "";
    return shown.substr(shown.rfind(' ') + 1);
}

bool Lists(const std::string& shown, const std::string& layer) {
    return (" " + shown + " ").find(" " + layer + " ") != std::string::npos;
}

}  // namespace

AutoPlayer::AutoPlayer(SimSession& session, Rule rule, bool videos)
    : session_(session), rule_(rule), videos_(videos) {}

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
    if (&session_.scene() != scene_) {
        scene_ = &session_.scene();
        book_.ForgetAll();
    }
    if (VideoPlaying() || Answer() || Watch() || Look()) return;
    Shop();
}

bool AutoPlayer::VideoPlaying() {
    const RewardedVideo* video = Services::Get().rewardedVideo;
    return video != nullptr && video->ShowSecondsLeft() > 0.0f;
}

bool AutoPlayer::Answer() {
    const std::string shown = session_.commands().ShownPanels();
    const std::string front = FrontPanel(shown);
    if (front.empty()) return false;
    for (const Reply& reply : kReplies)
        if (Lists(shown, reply.layer)) return Give(reply);
    Close(front);
    return true;
}

bool AutoPlayer::Give(const Reply& reply) {
    const std::string layer = reply.layer;
    if (videos_ && Press(layer + "/" + reply.watching)) {
        patience_ = 0;
        return true;
    }
    // A video takes a moment to load: its button waits for it a while.
    if (videos_ && ++patience_ <= kPatienceTurns) return true;
    patience_ = 0;
    if (!Press(layer + "/" + reply.otherwise)) Close(layer);
    return true;
}

bool AutoPlayer::Watch() {
    if (!videos_ || session_.frames() < nextVideo_) return false;
    nextVideo_ = session_.frames() + kVideoSeconds * session_.framesPerSecond();
    for (std::size_t tried = 0; tried < kVideoButtons.size(); ++tried)
        if (Press(kVideoButtons[videoButton_++ % kVideoButtons.size()])) return true;
    return false;
}

bool AutoPlayer::Look() {
    const std::string building = book_.Unseen();
    if (building.empty() || session_.frames() < nextLook_) return false;
    if (!Open(building)) {
        nextLook_ = session_.frames() + kLookSeconds * session_.framesPerSecond();
        return true;
    }
    book_.Look(building);
    Close(FrontPanel(session_.commands().ShownPanels()));
    return true;
}

void AutoPlayer::Shop() {
    if (rule_ == Rule::Idle) return;
    const std::vector<OfferBook::Offer> offers = book_.Offers();
    const OfferBook::Offer* choice = Choose(offers);
    const DataBase* db = DataBase::Instance();
    if (choice == nullptr || db == nullptr || choice->price > db->money) return;
    if (!Open(choice->building)) return;
    if (Press(choice->button)) {
        ++purchases_;
        book_.Forget(choice->building);
    } else {
        ++refused_;
    }
    Close(LayerOf(choice->button));
}

const OfferBook::Offer* AutoPlayer::Choose(const std::vector<OfferBook::Offer>& offers) const {
    const OfferBook::Offer* best = nullptr;
    if (rule_ == Rule::Cheapest) {
        for (const OfferBook::Offer& offer : offers)
            if (best == nullptr || offer.price < best->price) best = &offer;
        return best;
    }
    if (rule_ != Rule::Greedy) return nullptr;
    // A new producer first earns little and slows every body down, so no
    // gain this minute shows what its levels will bring: it is built as soon
    // as the office can sell it.
    const DataBase* db = DataBase::Instance();
    for (const OfferBook::Offer& offer : offers)
        if (offer.building == "F_Office" && db != nullptr && offer.price <= db->money)
            return &offer;
    const IncomeModel::Figures now = OfferBook::Now();
    const double income = IncomeModel::PerMinute(now);
    double bestReturn = 0.0;
    for (const OfferBook::Offer& offer : offers) {
        IncomeModel::Figures after = now;
        offer.effect(after);
        const double gain = IncomeModel::PerMinute(after) - income;
        const double perMoney =
            offer.price > 0.0 ? gain / offer.price : std::numeric_limits<double>::infinity();
        if (gain > 0.0 && perMoney > bestReturn) {
            bestReturn = perMoney;
            best = &offer;
        }
    }
    return best;
}

bool AutoPlayer::Press(const std::string& button) { return session_.commands().Press(button).ok; }

bool AutoPlayer::Open(const std::string& building) {
    const UiCommandResult tapped = session_.commands().Tap(building);
    return tapped.ok && !FrontPanel(session_.commands().ShownPanels()).empty();
}

void AutoPlayer::Close(const std::string& layer) {
    if (layer.empty()) return;
    if (!Press(layer + "/button_close")) session_.commands().Back();
}

}  // namespace tw

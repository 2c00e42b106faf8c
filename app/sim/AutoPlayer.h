#pragma once
// An automatic player: once a game second, between frames, it does one thing
// a player would, only through the interface commands (taps on buildings and
// presses of shown, interactable buttons): while a tutorial shows, it follows
// it (TutorialFollower) and does nothing else; it answers a panel that asks
// something (the welcome back, a reward to claim, an offer), watches a
// rewarded video when told to (a HUD offer, else a parking booster's while
// its free level pays), claims the quests done (their lit claim buttons),
// cleans the dirty solar cells (not idle), looks at a panel whose prices it
// does not know yet, or buys by its rule. Greedy builds the next producer
// as soon as it can, and otherwise buys what adds the most income a minute
// per money spent (IncomeModel), waiting for it when it is not yet
// affordable, and saves up for the next prestige once a quarter hour of
// income would pay for it; cheapest buys the cheapest offer and prestiges
// when it can; idle buys nothing. With a panel open, either goes on buying
// there what is nearly as good as its pick (ChooseIn). Gems go the same way
// (GemBook): greedy's on what adds the most income a minute per gem,
// cheapest's on the cheapest gem offer; greedy puts its golden workers where
// the statistics panel shows the slowest producer (GoldenWorkerPlacer). A
// press the game refuses is counted and changes nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CellCleaner.h"
#include "GemBook.h"
#include "GoldenWorkerPlacer.h"
#include "OfferBook.h"
#include "PlayerFinger.h"
#include "TutorialFollower.h"

namespace tw {

class SimSession;
class UI_Panel_Quests;

class AutoPlayer {
public:
    enum class Rule { Greedy, Cheapest, Idle };
    // How the player answers a panel that asks something: the press it tries
    // first when it watches videos, then the one it tries otherwise. A
    // watching button in `slots` numbered slots ("slot_0/button_AD" ...) is
    // tried in each; only the slot whose turn it is can be pressed.
    struct Reply {
        const char* layer;
        const char* watching;
        const char* otherwise;
        int slots = 0;
    };
    static const std::array<Reply, 8> kReplies;
    // The booster panel's, for a parking booster whose videos earn a free level.
    static const Reply kBoosterReply;
    // The HUD's video offers, tried in turn (the revenue ladder's first).
    static const std::array<const char*, 6> kVideoButtons;
    // The presses that watch a reply's video, with the layer.
    static std::vector<std::string> Watching(const Reply& reply);

    AutoPlayer(SimSession& session, Rule rule, bool videos);

    // Plays when a turn is due; call between frames.
    void Turn();
    // The offer the rule picks now, or nullptr (greedy: even one not affordable yet).
    const OfferBook::Offer* Choose(const std::vector<OfferBook::Offer>& offers) const;
    // The offer to buy next with the panel of `building` open: one it sells
    // when that is nearly as good as the rule's pick, else the pick.
    const OfferBook::Offer* ChooseIn(const std::vector<OfferBook::Offer>& offers,
                                     const std::string& building) const;
    // The gem offer the rule picks now, or nullptr.
    const GemBook::Offer* ChooseGems(const std::vector<GemBook::Offer>& offers) const;

    int purchases() const { return purchases_; }
    // Purchases the game did not take (the button was not interactable or covered).
    int refused() const { return refused_; }
    static const char* Name(Rule rule);

private:
    bool Answer();
    bool Give(const Reply& reply);
    bool Watch();
    static bool LadderClimbed();
    bool WatchForBooster();
    bool AnswerBooster();
    std::string BoosterCardWorthVideos() const;
    void CountExpress(const std::string& layer);
    bool ClaimQuests();
    static bool Claimable(const UI_Panel_Quests& quests, int card);
    bool CleanCells();
    bool Look();
    bool SpendGems();
    bool PlaceGolden();
    bool Prestige();
    void Shop();
    bool Press(const std::string& button);
    bool Buy(const std::string& button);
    bool Open(const std::string& building);
    void Close();
    bool VideoPlaying();
    IncomeModel::Figures Known() const;
    double Worth(const OfferBook::Offer& offer, const IncomeModel::Figures& now,
                 double income) const;
    double IncomeBought(double money, const IncomeModel::Figures& now) const;
    // What money paid or saved is worth: the income it would buy now.
    double MoneyWorth(double money, const IncomeModel::Figures& now) const;

    SimSession& session_;
    Rule rule_;
    bool videos_;
    OfferBook book_;
    PlayerFinger finger_;
    CellCleaner cleaner_;
    TutorialFollower tutorial_;
    GoldenWorkerPlacer golden_;
    int builds_ = 0;  // of the session's scene: a new one has its prices looked at again
    std::int64_t firstFrame_ = 0;
    std::array<int, 3> expressTaken_{};  // express rewards watched, by IncomeModel::Express
    std::int64_t nextTurn_ = 0;
    std::int64_t nextVideo_ = 0;
    std::int64_t nextLook_ = 0;
    std::int64_t nextQuests_ = 0;
    std::int64_t nextCleaning_ = 0;
    std::int64_t nextGems_ = 0;
    std::int64_t nextPlace_ = 0;
    double savingFor_ = 0.0;  // price of the choice saved up for
    std::int64_t rethink_ = 0;
    std::size_t videoButton_ = 0;
    int patience_ = 0;  // turns waited for a video button
    int purchases_ = 0;
    int refused_ = 0;
};

}  // namespace tw

/*
 * Deals quests to the panel's cards, measures how far the factory has got with them and keeps
 * their levels. A quest is one number: production quests use the producer's index, upgrade quests
 * the same index shifted by kProducers, and the single quests follow their own constants.
 * LevelField turns that number into the stored level, and titles, goals, progress and claims are
 * worked out from it. ShowQuest fills a card from the list CountFreeQuests builds; CheckProgress
 * then keeps measuring the active quests. CheckQuestCompletion marks a card as pending, and that
 * flag drives both the banner and the exclamation mark.
 */
#include "ui/UI_Panel_Quests.h"

#include <algorithm>
#include <string>

#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "factory/FloorBoosts.h"
#include "factory/RecordList.h"
#include "parking/Parking_Controller.h"
#include "platform/core/Guard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"
#include "ui/QuestRules.h"
#include "ui/UI_Card_Quest.h"
#include "ui/UI_Panel_Departure.h"
#include "ui/UI_Panel_Entrance.h"
#include "ui/UI_Panel_Office.h"

namespace tw {

namespace {

constexpr int kProducers = QuestRules::kProducerQuests;

// Grows the list with zeros until index i exists, so a short list can be read or written through
// the same reference. The index must not be negative, and a later call that grows the same list
// invalidates the reference.
int& Entry(std::vector<int>& list, int i) {
    if (static_cast<std::size_t>(i) >= list.size()) list.resize(static_cast<std::size_t>(i) + 1, 0);
    return list[static_cast<std::size_t>(i)];
}

// Reads without growing the list; an index outside it gives the fallback.
int EntryOr(const std::vector<int>& list, int i, int fallback) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)]
                                                               : fallback;
}

// Gives null for a missing database or an index outside the producer list; Progress then counts
// zero parts or level zero.
const F_Producer* ProducerAt(const DataBase* db, int idx) {
    if (db == nullptr || idx < 0 || static_cast<std::size_t>(idx) >= db->producers.size())
        return nullptr;
    return db->producers[static_cast<std::size_t>(idx)].Get();
}

// A panel that does not exist counts as one booth, which leaves a level 1 booth quest undone
// because it asks for two.
template <class Panel>
int BoothsBuyed() {
    const Panel* panel = Panel::Instance();
    return panel != nullptr ? panel->boothsBuyed : 1;
}

// Without the office panel the key is built from the index, so index 3 gives "producer_title_3".
std::string ProducerName(int idx) {
    const UI_Panel_Office* office = UI_Panel_Office::Instance();
    return TranslatedText(office != nullptr ? office->TitleKey(idx)
                                            : "producer_title_" + std::to_string(idx));
}

// Copies the record's entries into the panel's list, as many as the panel has.
void CopyEntries(const IntList& record, std::vector<int>& own) {
    for (std::size_t i = 0; i < own.size(); ++i)
        own[i] = RecordEntry(record, static_cast<int>(i), own[i]);
}

}  // namespace

void UI_Panel_Quests::OnEnable() {
    Save_Load::SubscribeSaveHandlers(this);
    Listen(UI_Windows::closeAnyPanelEvent, [this] { ShowQuestCompletionBadge(); });
    // The banner lies where a full-screen panel's first rows are.
    Listen(UI_Windows::openAnyPanelEvent, [this] { HideQuestCompletionbadge(); });
}

void UI_Panel_Quests::FetchReferences() {
    d_con = D_Con::Instance();
    dataBase = DataBase::Instance();
    f_Office = F_Office::Instance();
    ui_panel_Tutorial = UI_Panel_Tutorial::Instance();
}

void UI_Panel_Quests::Start() {
    FetchReferences();
    // Levels are brought into range before the first draw, so quests completed by that step are
    // already left out of the cards.
    DecrementQuests();
    for (int pos = 0; pos < kCards; ++pos) ShowQuest(pos);
    ShowQuestCompletionBadge();
    StartRoutine(CheckProgress());
}

Routine UI_Panel_Quests::CheckProgress() {
    while (true) {
        // Measuring comes before the wait, so the first pass does not lag one interval behind the
        // start of the routine.
        UpdateActiveQuests();
        co_await Wait(kCheckInterval);
    }
}

void UI_Panel_Quests::SetPanel() {
    DecrementQuests();
    UpdateActiveQuests();
}

// The mark stops only when no card is pending; with one claim left open it keeps bobbing. The
// levels go into the record in either case.
void UI_Panel_Quests::ClosePanel() {
    const bool pending =
        std::any_of(cardBadgePending.begin(), cardBadgePending.end(), [](int p) { return p == 1; });
    if (!pending) {
        animActive = false;
        if (UiRect* mark = exclamationMark_icon.Get()) mark->gameObject().SetActive(false);
    }
    Save_New();
}

// Returns the stored level itself, so callers change it in place. The departure case breaks out of
// the switch to the last return, which also gives every path a value.
int& UI_Panel_Quests::LevelField(int _p) {
    switch (QuestRules::Kind(_p)) {
        case QuestKind::Produce:
            return Entry(quest_lvl_productions, _p);
        case QuestKind::Upgrade:
            // The upgrade list starts at zero, so quest kProducers + 2 uses entry 2.
            return Entry(quest_lvl_upgrades, _p - kProducers);
        case QuestKind::BuildProducer:
            return quest_lvl_buildProducer;
        case QuestKind::Parking:
            return quest_lvl_parking;
        case QuestKind::ParkingBooth:
            return quest_lvl_parkingBooth;
        case QuestKind::BuildEntrance:
            return quest_lvl_buildEntrance;
        case QuestKind::BuildDeparture:
            break;
    }
    return quest_lvl_buildDeparture;
}

int UI_Panel_Quests::QuestLevel(int _p) { return LevelField(_p); }

// Sums the claims QuestRules derives from each quest's level and completed flag; a flag absent
// from the list counts as not completed.
int UI_Panel_Quests::ClaimedQuests() {
    int claims = 0;
    for (int p = 0; p < QuestRules::kQuests; ++p)
        claims += QuestRules::Claims(p, QuestLevel(p), EntryOr(quest_completed, p, 0) == 1);
    return claims;
}

void UI_Panel_Quests::Complete(int _p) { Entry(quest_completed, _p) = 1; }

// Despite the name, this runs every level through QuestRules::Clamped and marks the quests it
// reports as completed. The level reference stays valid across Complete, which can only grow a
// different list.
void UI_Panel_Quests::DecrementQuests() {
    for (int p = 0; p < QuestRules::kQuests; ++p) {
        bool completed = false;
        int& level = LevelField(p);
        level = QuestRules::Clamped(p, level, completed);
        if (completed) Complete(p);
    }
}

// Skips completed quests and those already listed, so each remaining quest has one entry and an
// equal chance in the draw.
void UI_Panel_Quests::AddFree(int _p) {
    if (EntryOr(quest_completed, _p, 0) == 1) return;
    if (std::find(freeQuests.begin(), freeQuests.end(), _p) == freeQuests.end())
        freeQuests.push_back(_p);
}

// Rebuilds the list from scratch. With two producers built and the office tutorial step not done,
// it offers upgrade quests for producers 0 and 1 and the range from kParking to kBuildDeparture,
// but no production quests and no kBuildProducer. A missing office counts as one built producer, a
// missing tutorial as done.
void UI_Panel_Quests::CountFreeQuests() {
    freeQuests.clear();
    if (!ui_panel_Tutorial) ui_panel_Tutorial = UI_Panel_Tutorial::Instance();
    const int built = f_Office ? f_Office->buildedProducersInt : 1;
    const int bound = std::min(built, kProducers);
    const bool officeDone = ui_panel_Tutorial ? ui_panel_Tutorial->tutorialStep_office == 1 : true;
    if (officeDone) {
        for (int p = 0; p < bound; ++p) AddFree(p);
    }
    for (int p = 0; p < bound; ++p) AddFree(kProducers + p);
    if (officeDone) AddFree(QuestRules::kBuildProducer);
    // Relies on these quest numbers being consecutive.
    for (int p = QuestRules::kParking; p <= QuestRules::kBuildDeparture; ++p) AddFree(p);
    // Quests on the cards are taken out so that two cards never get the same one from a draw.
    for (int active : activeQuestsNr) {
        if (active == -1) continue;
        freeQuests.erase(std::remove(freeQuests.begin(), freeQuests.end(), active),
                         freeQuests.end());
    }
}

std::string UI_Panel_Quests::QuestTitle(int _p) {
    // The parameters are a shared member, so leftovers of the previous title are cleared before
    // new ones are set.
    localManager.Clear();
    const int level = std::max(QuestLevel(_p), 0);
    switch (QuestRules::Kind(_p)) {
        case QuestKind::Produce:
            localManager.Set("0", std::to_string(Goal(values_producers_production, level)));
            localManager.Set("1", ProducerName(_p));
            break;
        case QuestKind::Upgrade:
            localManager.Set("0", ProducerName(_p - kProducers));
            localManager.Set("1", std::to_string(Goal(values_producers_upgrade, level)));
            break;
        case QuestKind::BuildProducer:
            // Caps the stored level itself, not just the title, so the name lookup never goes past
            // index 8.
            quest_lvl_buildProducer = std::min(quest_lvl_buildProducer, 8);
            // The level doubles as a zero-based producer index: level 3 names producer 3, and
            // Progress is done once more than 3 are built.
            localManager.Set("0", ProducerName(quest_lvl_buildProducer));
            break;
        default:
            // The target is one above the level, matching Progress: at level 1 the title says 2
            // and the check asks for at least 2.
            localManager.Set("0", std::to_string(level + 1));
            break;
    }
    const Localization* localization = Services::Get().localization;
    const std::string key(QuestRules::TitleKey(_p));
    return localization != nullptr ? localization->Get(key, localManager) : key;
}

void UI_Panel_Quests::ShowQuest(int _pos) {
    if (OutOfRange(_pos < 0 || _pos >= kCards)) return;
    const auto at = static_cast<std::size_t>(_pos);
    // The slot is emptied before the free quests are counted, so the card's old quest can be drawn
    // again unless it is completed. The pending flag belonged to that old quest and goes with it.
    activeQuestsNr[at] = -1;
    cardBadgePending[at] = 0;
    CountFreeQuests();
    UI_Card_Quest* card = at < cards.size() ? cards[at].Get() : nullptr;
    // With nothing left to offer, the card is hidden and its slot stays at -1, which the periodic
    // update skips.
    if (freeQuests.empty()) {
        if (card != nullptr) card->gameObject().SetActive(false);
        return;
    }
    const int pick = scene().random().Range(0, static_cast<int>(freeQuests.size()));
    const int quest = freeQuests[static_cast<std::size_t>(pick)];
    activeQuestsNr[at] = quest;
    if (card == nullptr) return;
    card->gameObject().SetActive(true);
    const std::string title = QuestTitle(quest);
    // Measuring here can set the pending flag at once, since a newly drawn quest may already be
    // fulfilled.
    card->SetCard(quest, title, QuestRules::Reward(quest, QuestLevel(quest)),
                  CheckQuestCompletion(quest, _pos));
}

void UI_Panel_Quests::UpdateActiveQuests() {
    for (int pos = 0; pos < kCards; ++pos) {
        const int quest = activeQuestsNr[static_cast<std::size_t>(pos)];
        if (quest != -1) UpdateQuest(quest, pos);
    }
}

void UI_Panel_Quests::UpdateQuest(int _p, int _cardIDX) {
    const auto at = static_cast<std::size_t>(_cardIDX);
    UI_Card_Quest* card = at < cards.size() ? cards[at].Get() : nullptr;
    // Measured before the card is tested for null, because the call also sets the pending flag.
    const float completion = CheckQuestCompletion(_p, _cardIDX);
    if (card == nullptr) return;
    card->SetTitle(QuestTitle(_p));
    card->UpdateCard(completion);
}

// Levels past the end reuse the last goal: with values 10, 50, 100, level 5 gives 100. An empty
// list gives 1, which keeps the divisions in Progress defined.
int UI_Panel_Quests::Goal(const std::vector<int>& values, int level) const {
    if (values.empty()) return 1;
    return values[static_cast<std::size_t>(
        std::clamp(level, 0, static_cast<int>(values.size()) - 1))];
}

// Production and upgrade quests return a fraction that may exceed 1, such as 150 parts of 100
// giving 1.5; the other kinds return just 0 or 1. CheckQuestCompletion does the capping.
float UI_Panel_Quests::Progress(int _p) {
    const int level = QuestLevel(_p);
    const auto done = [](bool reached) { return reached ? 1.0f : 0.0f; };
    const Parking_Controller* parking = Parking_Controller::Instance();
    switch (QuestRules::Kind(_p)) {
        case QuestKind::Produce: {
            const F_Producer* producer = ProducerAt(dataBase.Get(), _p);
            const float parts =
                producer != nullptr ? static_cast<float>(producer->producedParts) : 0.0f;
            return parts / static_cast<float>(Goal(values_producers_production, level));
        }
        case QuestKind::Upgrade: {
            const F_Producer* producer = ProducerAt(dataBase.Get(), _p - kProducers);
            const float lvl = producer != nullptr ? static_cast<float>(producer->lvl) : 0.0f;
            return lvl / static_cast<float>(Goal(values_producers_upgrade, level));
        }
        case QuestKind::BuildProducer:
            return done(f_Office && f_Office->buildedProducersInt > level);
        case QuestKind::Parking:
            return done(parking != nullptr && parking->lvl >= level + 1);
        case QuestKind::ParkingBooth:
            return done(parking != nullptr && parking->boothLvl >= level + 1);
        case QuestKind::BuildEntrance:
            return done(BoothsBuyed<UI_Panel_Entrance>() >= level + 1);
        case QuestKind::BuildDeparture:
            break;
    }
    return done(BoothsBuyed<UI_Panel_Departure>() >= level + 1);
}

float UI_Panel_Quests::CheckQuestCompletion(int _p, int _cardIDX) {
    const float completion = std::min(Progress(_p), 1.0f);
    // The cap yields exactly 1.0f for any finished quest, so the equality test is sound. The flag
    // is only set here; ShowQuest clears it.
    if (completion == 1.0f && _cardIDX >= 0 && _cardIDX < kCards)
        cardBadgePending[static_cast<std::size_t>(_cardIDX)] = 1;
    return completion;
}

void UI_Panel_Quests::RaiseQuestLevel(int _p) {
    if (OutOfRange(_p < 0 || _p >= QuestRules::kQuests)) return;
    bool completed = false;
    int& level = LevelField(_p);
    // Raised returns the new level and reports through completed whether that was the last one.
    level = QuestRules::Raised(_p, level, completed);
    if (completed) Complete(_p);
}

void UI_Panel_Quests::IncrementQuest(int _p, int _cardIDX) {
    // The level must rise before the draw, as the draw reads the completed flag and the card shows
    // the new level's title and reward.
    RaiseQuestLevel(_p);
    ShowQuest(_cardIDX);
}

// ---- banner and exclamation mark ----

void UI_Panel_Quests::ShowQuestCompletionBadge() {
    for (int pos = 0; pos < kCards; ++pos) {
        const auto at = static_cast<std::size_t>(pos);
        if (cardBadgePending[at] != 1) continue;
        // The mark appears before the full-screen test below, so it can show while the banner
        // still waits.
        if (!animActive) {
            animActive = true;
            if (UiRect* mark = exclamationMark_icon.Get()) mark->gameObject().SetActive(true);
        }
        // Left pending while a full-screen panel is shown: the last one's close plays it.
        if (cardBadgeShowed[at] != 0 || FullScreenPanelShown()) continue;
        cardBadgeShowed[at] = 1;
        if (UiRect* badge = questCompletionBadge.Get()) {
            badge->gameObject().SetActive(true);
            // Starts at zero width so the tween can unroll the banner to its full width.
            badge->SetSizeDelta(Vec2(0.0f, kBadgeHeight));
            TweenSize(*badge, Vec2(kBadgeWidth, kBadgeHeight), kBadgeGrow, Ease::OutCubic);
        }
        Invoke(kBadgeShrinkAfter, [this] { ShrinkQuestCompletionBadge(); });
        // The shrink begins at 2.0 s and would last 0.6 s, but the banner is hidden at 2.3 s. By
        // then the cubic ease has covered 87.5 percent, leaving about 112 of the 900 width.
        Invoke(kBadgeHideAfter, [this] { HideQuestCompletionbadge(); });
        // One banner speaks for all pending cards: if cards 0 and 2 are pending, both are marked
        // here and the loop does not restart the banner for card 2.
        for (std::size_t c = 0; c < cardBadgeShowed.size(); ++c) {
            if (cardBadgePending[c] == 1) cardBadgeShowed[c] = 1;
        }
    }
}

bool UI_Panel_Quests::FullScreenPanelShown() {
    const UI_Windows* windows = UI_Windows::Instance();
    return windows != nullptr && windows->anyFullscreenPanelOpened;
}

void UI_Panel_Quests::ShrinkQuestCompletionBadge() {
    if (UiRect* badge = questCompletionBadge.Get())
        TweenSize(*badge, Vec2(0.0f, kBadgeHeight), kBadgeGrow, Ease::OutCubic);
}

void UI_Panel_Quests::HideQuestCompletionbadge() {
    if (UiRect* badge = questCompletionBadge.Get()) badge->gameObject().SetActive(false);
}

void UI_Panel_Quests::Update() {
    if (animActive) BobMark();
}

// The mark moves between its two heights; a new tween starts only when it
// turns, so a frame costs a comparison.
void UI_Panel_Quests::BobMark() {
    UiRect* mark = exclamationMark_icon.Get();
    if (mark == nullptr) return;
    const float y = mark->anchoredPosition().y;
    // isUp means the mark has reached the top and is heading down. From 57 it moves towards 28 and
    // turns at 30 or below, then climbs and turns at 55 or above; the 2 unit margin avoids relying
    // on an exact end position.
    if (isUp && y <= kMarkLow + 2.0f) isUp = false;
    if (!isUp && y >= kMarkHigh - 2.0f) isUp = true;
    const float target = isUp ? kMarkLow : kMarkHigh;
    // markTarget_ starts at 0, which is neither height, so the first frame always starts a tween.
    // One that has ended is also replaced.
    if (target == markTarget_ && scene().tweens().IsActive(markTween_)) return;
    markTarget_ = target;
    markTween_ = TweenAnchoredPosition(*mark, Vec2(mark->anchoredPosition().x, target), kMarkMove);
}

// ---- saves ----

void UI_Panel_Quests::Save() {
    // The index is appended to the prefix, so production entry 3 is stored under "QU13". Load must
    // build the same keys.
    for (std::size_t i = 0; i < quest_lvl_productions.size(); ++i)
        Save_Load::SaveInt("QU1" + std::to_string(i), quest_lvl_productions[i]);
    for (std::size_t i = 0; i < quest_lvl_upgrades.size(); ++i)
        Save_Load::SaveInt("QU2" + std::to_string(i), quest_lvl_upgrades[i]);
    Save_Load::SaveInt("QU3", quest_lvl_buildProducer);
    Save_Load::SaveInt("QU4", quest_lvl_parking);
    Save_Load::SaveInt("QU5", quest_lvl_parkingBooth);
    Save_Load::SaveInt("QU6", quest_lvl_buildEntrance);
    Save_Load::SaveInt("QU7", quest_lvl_buildDeparture);
}

void UI_Panel_Quests::Load() {
    for (std::size_t i = 0; i < quest_lvl_productions.size(); ++i)
        quest_lvl_productions[i] = Save_Load::LoadInt("QU1" + std::to_string(i), 0);
    for (std::size_t i = 0; i < quest_lvl_upgrades.size(); ++i)
        quest_lvl_upgrades[i] = Save_Load::LoadInt("QU2" + std::to_string(i), 0);
    // The single quests default to 1 and the per-producer lists to 0, the same values a new panel
    // starts with.
    quest_lvl_buildProducer = Save_Load::LoadInt("QU3", 1);
    quest_lvl_parking = Save_Load::LoadInt("QU4", 1);
    quest_lvl_parkingBooth = Save_Load::LoadInt("QU5", 1);
    quest_lvl_buildEntrance = Save_Load::LoadInt("QU6", 1);
    quest_lvl_buildDeparture = Save_Load::LoadInt("QU7", 1);
}

void UI_Panel_Quests::Save_New() {
    // Looked up here as well, so saving does not depend on Start having run; without a record
    // nothing is written.
    if (!d_con) d_con = D_Con::Instance();
    D_Con* record = d_con.Get();
    if (record == nullptr) return;
    Dt& data = record->data;
    data.quest_lvl_productions = quest_lvl_productions;
    data.quest_lvl_upgrades = quest_lvl_upgrades;
    data.quest_completed = quest_completed;
    data.quest_lvl_buildProducer = quest_lvl_buildProducer;
    data.quest_lvl_parking = quest_lvl_parking;
    data.quest_lvl_parkingBooth = quest_lvl_parkingBooth;
    data.quest_lvl_buildEntrance = quest_lvl_buildEntrance;
    data.quest_lvl_buildDeparture = quest_lvl_buildDeparture;
}

// A record from an older game may lack a list or hold a shorter one: the
// missing entries keep their new-game values.
void UI_Panel_Quests::Load_New() {
    if (!d_con) d_con = D_Con::Instance();
    const D_Con* record = d_con.Get();
    if (record == nullptr) return;
    const Dt& data = record->data;
    CopyEntries(data.quest_lvl_productions, quest_lvl_productions);
    CopyEntries(data.quest_lvl_upgrades, quest_lvl_upgrades);
    CopyEntries(data.quest_completed, quest_completed);
    // These plain numbers have no per-entry fallback: whatever the record holds replaces the
    // panel's value.
    quest_lvl_buildProducer = data.quest_lvl_buildProducer;
    quest_lvl_parking = data.quest_lvl_parking;
    quest_lvl_parkingBooth = data.quest_lvl_parkingBooth;
    quest_lvl_buildEntrance = data.quest_lvl_buildEntrance;
    quest_lvl_buildDeparture = data.quest_lvl_buildDeparture;
}

}  // namespace tw

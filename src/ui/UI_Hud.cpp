/*
 * Keeps the balance and multiplier labels current, copies the top bar's visibility to the other
 * HUD groups and launches the gem pop-ups. Start takes the database before it fills the labels,
 * since the money and gem updates return early without one. A pop-up's active flag marks it as
 * taken: FillPool switches the whole pool off, PopupsEffect picks inactive ones and Spawn switches
 * them on.
 */
#include "ui/UI_Hud.h"

#include "boosts/Ads_Controller.h"
#include "platform/anim/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/UiViewGroup.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"
#include "ui/CoinPopupController.h"

namespace tw {

void UI_Hud::Start() {
    dataBase = DataBase::Instance();
    ads_controller = Ads_Controller::Instance();
    if (Ads_Controller* ads = Ads(); ads != nullptr && text_x2ADTimer)
        ads->texts_x2ADTimers.push_back(text_x2ADTimer);
    UpdateMoneyText();
    UpdateGemsText();
    FillPool();
    UpdateMultipliersText();
}

// Polls the top bar, so whoever hides or shows it need not know about these groups. A group
// switched by other code is brought back in line on the next update.
void UI_Hud::Update() {
    const GameObject* top = topPanel_background.Get();
    if (top == nullptr) return;
    for (Ref<GameObject>& ref : hudButtons) {
        GameObject* group = ref.Get();
        if (group != nullptr && group->activeSelf() != top->activeSelf())
            group->SetActive(top->activeSelf());
    }
}

void UI_Hud::OnDestroy() {
    // If another HUD has registered itself in the meantime, its entry must survive this one's end.
    if (instance_ == this) instance_ = nullptr;
}

// Looks the controller up again while the reference is empty, so callers work even if it did not
// exist when Start ran; the result can still be null.
Ads_Controller* UI_Hud::Ads() {
    if (!ads_controller) ads_controller = Ads_Controller::Instance();
    return ads_controller.Get();
}

void UI_Hud::UpdateMoneyText() {
    DataBase* db = dataBase.Get();
    UiLabel* label = text_money.Get();
    if (db == nullptr || label == nullptr) return;
    label->text = IntegerSystem::Double_LargeFormat(db->money, "money", true);
}

void UI_Hud::UpdateGemsText() {
    DataBase* db = dataBase.Get();
    UiLabel* label = text_gems.Get();
    if (db == nullptr || label == nullptr) return;
    label->text = IntegerSystem::Double_ShortFormat(db->gems, "gems", false, false);
}

// Every car's value is doubled for good; the double-income boost doubles it again.
void UI_Hud::UpdateMultipliersText() {
    UiLabel* label = text_multipliers.Get();
    if (label == nullptr) return;
    const Ads_Controller* ads = Ads();
    // A boost multiplier of 2 gives 2 x 2 = 4; another value, or no controller, leaves the
    // permanent 2.
    const int factor = ads != nullptr && ads->multiplier_rev_x2_ad == 2 ? 4 : 2;
    label->text = factor == 4 ? "x4" : "x2";
}

void UI_Hud::ShowInvestorButton() { MoveInvestorButton(pos1_investorButton, true); }
void UI_Hud::HideInvestorButton() { MoveInvestorButton(pos2_investorButton, false); }

// Off the screen or on its way there it takes no press (a view group on its object says so).
void UI_Hud::MoveInvestorButton(Vec2 to, bool shown) {
    UiRect* rect = button_investor.Get();
    if (rect == nullptr) return;
    // Set at once and not when the slide ends: a button sliding in can already be pressed, one
    // sliding out no longer can.
    if (auto* group = rect->gameObject().GetComponent<UiViewGroup>())
        group->interactable = group->blocksRaycasts = shown;
    TweenAnchoredPosition(*rect, to, kInvestorSlide, Ease::InOutExpo);
}

void UI_Hud::FillPool() {
    const Vec2 target = endPos ? endPos->Position() : Vec2(0.0f);
    for (Ref<CoinPopupController>& ref : coinPopups) {
        CoinPopupController* popup = ref.Get();
        if (popup == nullptr) continue;
        // Only a first value: Spawn overwrites it with the gem counter's position for each flight.
        popup->target = target;
        if (UiRect* rect = popup->rectTransform.Get()) rect->SetScale(Vec2(1.0f));
        popup->gameObject().SetActive(false);
    }
}

Vec2 UI_Hud::GemsTarget() const {
    const UiLabel* label = text_gems.Get();
    const UiRect* rect = label != nullptr ? label->gameObject().GetComponent<UiRect>() : nullptr;
    if (rect == nullptr) return endPos ? endPos->Position() : Vec2(0.0f);
    // The first glyph is the gem icon, a font size wide at the label's left.
    const UiBox box = rect->CanvasBox();
    // For a label box starting at x 100 with font size 40 the target is x 120, halfway up the box.
    return Vec2(box.min.x + label->fontSize * 0.5f, (box.min.y + box.max.y) * 0.5f);
}

void UI_Hud::CoinPopupsEffect(double _coins, Vec2 _spawnpos) {
    StartRoutine(PopupsEffect(_coins, _spawnpos));
}

// Takes the free pop-ups from the front of the pool, at most ten; one that
// frees up behind the search is not revisited.
Routine UI_Hud::PopupsEffect(double coins, Vec2 spawnpos) {
    // Read once, so all pop-ups of one effect head for the same point even if the label moves
    // during the waits.
    const Vec2 target = GemsTarget();
    int spawned = 0;
    for (std::size_t i = 0; i < coinPopups.size(); ++i) {
        CoinPopupController* popup = coinPopups[i].Get();
        // Tested only when the search reaches the entry, after the earlier waits, so two
        // overlapping effects cannot take the same pop-up.
        if (popup == nullptr || popup->gameObject().activeSelf()) continue;
        Spawn(*popup, coins, spawnpos, target);
        ++spawned;
        // Ten departures are spread over 9 x 0.05 = 0.45 s. The effect ends early, with fewer
        // pop-ups, when the pool runs out.
        co_await Wait(kPopupGap);
        if (spawned == kPopupsAnEffect) co_return;
    }
}

void UI_Hud::Spawn(CoinPopupController& popup, double coins, Vec2 spawnpos, Vec2 target) {
    const float s = scene().random().Range(1.2f, 2.5f);
    popup.gameObject().SetActive(true);
    popup.finished = false;
    // The share is a tenth whatever number flies: 50 gives 5 each, even if only three pop-ups are
    // free.
    popup.coins = coins / 10.0;
    UiRect* rect = popup.rectTransform.Get();
    if (rect != nullptr) {
        rect->SetPosition(spawnpos);
        rect->SetScale(Vec2(s));
    }
    // Both ends of the flight are set before ResetMiddlePos and StartMovement are called, so
    // neither meets values from the previous flight.
    popup.startPos = Vec3(spawnpos, 0.0f);
    popup.target = target;
    popup.ResetMiddlePos();
    if (GameObject* image = popup.img.Get()) image->SetActive(true);
    popup.StartMovement();
    // The clip belongs to the database; without one the pop-up still flies, but silently.
    DataBase* db = dataBase.Get();
    if (AudioSource* sound = audioSource_coin.Get(); sound != nullptr && db != nullptr)
        sound->PlayOneShot(db->aclip_coinPop);
}

}  // namespace tw

/*
 * Shows one booster and lets the player raise it with gems or, for parking, with watched videos.
 * The caller sets type, subType and idx and then calls SetPanel, which copies the level, price and
 * counts into fields that the texts, the buttons and Maxed read afterwards. The button handlers
 * act on those copies, go through Boosters_Data or Ads_Controller, and call SetPanel again before
 * telling the listeners. The fields are therefore only as fresh as the last SetPanel.
 */
#include "boosts/UI_Panel_Booster.h"

#include <array>

#include "boosts/Ads_Controller.h"
#include "boosts/Boosters_Data.h"
#include "boosts/UI_VideoButton.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSlider.h"
#include "state/DataBase.h"
#include "ui/PanelTexts.h"
#include "ui/UI_Panel_Office.h"

namespace tw {

namespace {

constexpr const char* kParking = "parking";

// What the panel shows of each booster.
struct BoosterLook {
    std::string_view type;
    int subType;
    const char* titleKey;
    const char* descriptionKey;
    int icon;  // sprite_icon_card_<icon>
};

// The icon has its own column because a sub-type number means different things per type: 0 is
// income for a producer but discount for parking, which shares icon 1 with the producer discount.
constexpr std::array<BoosterLook, 5> kLooks{{
    {"producer", 0, "ui_booster_title_income", "ui_booster_desc_producer_income", 0},
    {"producer", 1, "ui_booster_title_discount", "ui_booster_desc_producer_discount", 1},
    {"producer", 2, "ui_booster_title_express", "ui_booster_desc_producer_express", 2},
    {"parking", 0, "ui_booster_title_discount", "ui_booster_desc_parking_discount", 1},
    {"parking", 1, "ui_booster_title_express", "ui_booster_desc_parking_express", 2},
}};

// Gives null for a pair that is not in the table; SetTexts then leaves the icon as it is and the
// description empty.
const BoosterLook* LookOf(const std::string& type, int subType) {
    for (const BoosterLook& look : kLooks) {
        if (look.type == type && look.subType == subType) return &look;
    }
    return nullptr;
}

// Without a localisation service the key itself is returned, with no parameters filled in.
std::string TranslatedWith(const std::string& key, const LocalizationParams& params) {
    const Localization* localization = Services::Get().localization;
    return localization != nullptr ? localization->Get(key, params) : key;
}

}  // namespace

// Static, so listeners can subscribe whether or not a panel exists yet.
StaticDelegate UI_Panel_Booster::SetBoosterPanelEvent;

void UI_Panel_Booster::Start() { FetchReferences(); }

void UI_Panel_Booster::FetchReferences() {
    dataBase = DataBase::Instance();
    boosters_data = Boosters_Data::Instance();
    ads_Controller = Ads_Controller::Instance();
}

// Compares the level stored by the last SetPanel, so lvl must be refreshed before this is asked.
bool UI_Panel_Booster::Maxed() const { return lvl >= Boosters_Data::MaxLevel(type, subType); }

void UI_Panel_Booster::SetPanel() {
    FetchReferences();
    const Boosters_Data* boosters = boosters_data.Get();
    if (boosters == nullptr) return;
    open = true;
    lvl = boosters->Level(type, subType, idx);
    adsWatched = boosters->AdsWatched(type, subType);
    profit = boosters->ProfitStep(type, subType);
    price = boosters->CountBoostUpgradePrice(type, subType, idx, lvl);
    // The video count follows from the price of the level just read. Integer division drops the
    // remainder, so a price of 45 gives 4 videos.
    adsToWatch = price / 10;
    if (UiImage* card = image_card.Get())
        card->picture = lvl > 0 ? sprite_card_active : sprite_card_inactive;
    if (UiLabel* label = text_card_profit.Get())
        label->color = lvl > 0 ? color_text_green : color_text_grey;
    SetTexts(*boosters);
    if (UiSlider* slider = slider_card.Get()) {
        slider->SetMaxValue(static_cast<float>(adsToWatch));
        slider->SetValueWithoutNotify(static_cast<float>(adsWatched));
    }
    SetWatchButton(Maxed());
    const DataBase* db = dataBase.Get();
    if (UiButton* button = button_upgrade.Get())
        button->interactable = !Maxed() && db != nullptr && db->gems >= price;
}

void UI_Panel_Booster::SetTexts(const Boosters_Data& boosters) {
    const BoosterLook* look = LookOf(type, subType);
    LocalizationParams params;
    // The step is held as a fraction and shown as a percentage: 0.25 is passed on as 25.
    const std::string step = GeneralText(profit * 100.0f);
    if (type == kParking || subType != 0) {
        params.Set("0", step);
    } else {
        // Producer income is the one text with two parameters, the producer's title as 0 and the
        // step as 1. The others take the step as 0, so the translations depend on this numbering.
        const UI_Panel_Office* office = UI_Panel_Office::Instance();
        params.Set("0", office != nullptr ? Translated(office->TitleKey(idx)) : "");
        params.Set("1", step);
    }
    title = look != nullptr ? Translated(look->titleKey) : "";
    description = look != nullptr ? TranslatedWith(look->descriptionKey, params) : "";
    // The icon column of kLooks is the index into this array, so a new icon number there needs an
    // entry here as well.
    const std::string* icons[] = {&sprite_icon_card_0, &sprite_icon_card_1, &sprite_icon_card_2};
    if (UiImage* icon = image_icon_card.Get(); icon != nullptr && look != nullptr)
        icon->picture = *icons[look->icon];
    SetText(text_title, title + "!");
    SetText(text_description, description);
    SetText(text_price, Maxed() ? Translated("max_level") : "<sprite=1> " + std::to_string(price));
    SetText(text_card_lvl, LevelText(lvl));
    SetText(text_card_profit, PercentText(boosters.CountProfitFromBooster(type, subType, idx)));
    SetText(text_card_adLvl, std::to_string(adsWatched) + "/" + std::to_string(adsToWatch));
    SetText(text_percent, PercentText(profit));
}

// Videos toward a free level (parking boosters only); once they are watched the
// same button gives the level. At the maximum it rests.
void UI_Panel_Booster::SetWatchButton(bool maxed) {
    // With 3 of 5 videos watched the button shows 3/5 and the video check runs; at 5 of 5 it
    // offers the free level; at the maximum it is disabled. For a producer needVideo is false, so
    // the check is stopped and the button is disabled below.
    const bool videos = type == kParking;
    if (GameObject* part = panel_watchAD.Get()) part->SetActive(videos);
    if (UiSlider* slider = slider_card.Get()) slider->gameObject().SetActive(videos);
    if (UiLabel* count = text_card_adLvl.Get()) count->gameObject().SetActive(videos);
    UI_VideoButton* check = videoCheck.Get();
    const bool needVideo = videos && !maxed && adsWatched < adsToWatch;
    if (check != nullptr && !needVideo) check->StopCheck();
    if (GameObject* icon = icon_AD.Get()) icon->SetActive(needVideo);
    // This branch leaves the interactable state of button_watchAD alone; only the states below set
    // it.
    if (needVideo) {
        SetText(text_watchAD_description, Translated("booster_watch_video"));
        SetText(text_button_watchAD, std::to_string(adsWatched) + "/" + std::to_string(adsToWatch));
        if (check != nullptr) check->StartCheck("booster");
        return;
    }
    SetText(text_watchAD_description,
            Translated(maxed ? "booster_maxed" : "booster_video_complete"));
    SetText(text_button_watchAD, Translated(maxed ? "max_level" : "booster_free"));
    if (UiButton* button = button_watchAD.Get()) button->interactable = videos && !maxed;
}

void UI_Panel_Booster::ClosePanel() {
    open = false;
    if (UI_VideoButton* check = videoCheck.Get()) check->StopCheck();
    SetBoosterPanelEvent.Invoke();
}

void UI_Panel_Booster::Button_Upgrade() {
    Boosters_Data* boosters = boosters_data.Get();
    // When BuyLevel reports false, nothing is redrawn and no listener is told. Otherwise the panel
    // refreshes its own fields first, so a listener that reads them finds the new level.
    if (boosters == nullptr || !boosters->BuyLevel(type, subType, idx)) return;
    SetPanel();
    SetBoosterPanelEvent.Invoke();
}

void UI_Panel_Booster::Button_WatchAD() {
    Boosters_Data* boosters = boosters_data.Get();
    if (boosters == nullptr || type != kParking || Maxed()) return;
    // The choice rests on the counts from the last SetPanel, the same ones the button was drawn
    // from, so a press does what its label says.
    if (adsWatched < adsToWatch) {
        Ads_Controller* ads = ads_Controller.Get();
        if (ads == nullptr) return;
        // The request itself carries only a general name, so the controller is told first which
        // booster the video is for.
        ads->boosterType = type;
        ads->boosterSubType = subType;
        ads->boosterIDX = idx;
        ads->ShowRewardedVideo("booster");
    } else {
        boosters->ClaimVideoLevel(type, subType, idx);
    }
    // Both ways end in a redraw. After a video request it shows the count as it stands at that
    // moment, which need not include the video just asked for.
    SetPanel();
    SetBoosterPanelEvent.Invoke();
}

}  // namespace tw

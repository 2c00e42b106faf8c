#pragma once
// The request to rate the game in its store, opened by the office panel
// (UI_Panel_Office::RatingDue). Rating opens the store page (a setting) and
// stops the requests for good; it leaves the panel open. Declining counts.
#include <string>

#include "ui/UI_Panel.h"

namespace tw {

class UI_Panel_Rate : public UI_Panel<UI_Panel_Rate> {
public:
    std::string storeAddress;

    void Rate() const;
    void Exit() const;
};

}  // namespace tw

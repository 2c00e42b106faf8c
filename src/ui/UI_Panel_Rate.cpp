/*
 * Records both answers in the DataBase when there is one: Rate sets a flag, so repeating it
 * changes nothing, while Exit adds one per call before closing the panel.
 */
#include "ui/UI_Panel_Rate.h"

#include "state/DataBase.h"
#include "ui/UI_Panel_Settings.h"
#include "ui/UI_Windows.h"

namespace tw {

void UI_Panel_Rate::Rate() const {
    UI_Panel_Settings::OpenAddress(storeAddress);
    if (DataBase* db = DataBase::Instance()) db->rated = 1;
}

void UI_Panel_Rate::Exit() const {
    if (DataBase* db = DataBase::Instance()) db->rateCanceled += 1;
    if (UI_Windows* windows = UI_Windows::Instance()) windows->Panel_Rate_Close();
}

}  // namespace tw

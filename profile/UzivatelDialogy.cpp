// The profile's operations that show a dialog.
#include "profile/Uzivatel.h"

#include "lesson/Hodnoceni_unit4.h"

#include <memory>

void CUzivatel::NactiProfil() {
    // TODO: the selection and name dialogs.
    NactiSoubor();
}

void CUzivatel::ZadejJmeno() {}

void CUzivatel::ZobrazHodnoceni() {
    auto dialog = std::make_unique<THodnoceniForm>(nullptr);
    HodnoceniDlg = dialog.get();
    dialog->exec();
    HodnoceniDlg = nullptr;
}

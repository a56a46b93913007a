// SPDX-License-Identifier: GPL-3.0-or-later
// The profile's operations that show a dialog.
#include "profile/Uzivatel.h"

#include "app/Klavko_unit1.h"
#include "game/Hra_unit7.h"
#include "lesson/Hodnoceni_unit4.h"
#include "platform/Soubory.h"
#include "platform/Zprava.h"
#include "platform/qt/Aplikace.h"
#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"
#include "profile/Jmeno_unit3.h"
#include "profile/Profil_unit2.h"
#include "profile/Statistiky_unit5.h"

#include <QListWidget>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// A fresh dialog with no owner, kept in the profile's pointer while it runs
// modally, centred, and destroyed as soon as it closes.
template <typename T> void SpustDialog(T*& dialog) {
    auto okno = std::make_unique<T>(nullptr);
    dialog = okno.get();
    Vycentruj(okno.get());
    okno->exec();
    dialog = nullptr;
}

// Locks the profile just chosen (Jmeno) into zamek, unless it is the active
// one, whose lock is held already. False, with Jmeno back at the active
// profile's name, when another window has the chosen one.
bool ZamkniVybrany(CUzivatel& uzivatel, const char* aktivni, CZamek& zamek) {
    if (std::strcmp(uzivatel.Jmeno, aktivni) == 0 || uzivatel.ZamkniProfil(zamek))
        return true;
    std::memcpy(uzivatel.Jmeno, aktivni, sizeof uzivatel.Jmeno);
    return false;
}

} // namespace

void CUzivatel::NactiProfil() {
    char aktivni[sizeof Jmeno];
    std::memcpy(aktivni, Jmeno, sizeof Jmeno);
    for (;;) {
        CZamek zamek;
        const std::vector<std::string> profily = SeznamProfilu();
        if (profily.empty()) {
            if (KlavkoForm)
                KlavkoForm->UkazPredPrvnimUzivatelem();
            Zprava("Ještě neexistuje žádný uživatel\nZadejte jméno uživatele bez mezer", "Zpráva",
                   Ikona::Informace);
            ZadejJmeno();
            if (!Jmeno[0]) {
                UkonciAplikaci(); // the first user was not named
                return;
            }
            if (!ZamkniVybrany(*this, aktivni, zamek))
                continue; // made and taken in another window at the same moment
            // The new user's values, as ZadejJmeno has written them.
            std::fill(std::begin(ChybyZnaku), std::end(ChybyZnaku), 0);
            NactiLekciProfilu(CLekce().Soubor);
            if (std::strcmp(Jmeno, aktivni) != 0)
                Zamek = std::move(zamek);
            return;
        }
        {
            auto dialog = std::make_unique<TUzivatelForm>(nullptr);
            UzivatelDlg = dialog.get();
            for (const std::string& profil : profily)
                dialog->SeznamUzivatelu->addItem(Text(profil));
            Vycentruj(dialog.get());
            dialog->exec();
            UzivatelDlg = nullptr;
        }
        if (!Jmeno[0])
            return; // closed without a user: the program ends
        if (!ZamkniVybrany(*this, aktivni, zamek))
            continue; // active in another window: the list again
        if (NactiSoubor()) {
            if (std::strcmp(Jmeno, aktivni) != 0)
                Zamek = std::move(zamek); // and the previous profile's lock goes
            return;
        }
        // A profile that cannot be read never becomes the active user: its file
        // would be overwritten at the next save. The active user stays; at
        // start-up, when there is none, the learner chooses again.
        std::memcpy(Jmeno, aktivni, sizeof Jmeno);
        if (aktivni[0])
            return;
    }
}

bool CUzivatel::ZadejJmeno() {
    SpustDialog(JmenoDlg);
    return Jmeno[0] && UlozNovyProfil();
}

void CUzivatel::ZobrazHodnoceni() {
    SpustDialog(HodnoceniDlg);
}

void CUzivatel::ZobrazStatistiky() {
    SpustDialog(StatistikyDlg);
}

void CUzivatel::SpustHru() {
    SpustDialog(HraDlg);
}

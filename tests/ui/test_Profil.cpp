// SPDX-License-Identifier: GPL-3.0-or-later
// The profile dialogs driven as the learner does: the first user, choosing a
// profile, a new user, refused names and every way of closing.
#include "app/Klavko_unit1.h"
#include "fixtures/Lekce.h"
#include "fixtures/OknaKurz.h"
#include "fixtures/PlnyDisk.h"
#include "platform/qt/Aplikace.h"
#include "platform/qt/Text.h"
#include "profile/Jmeno_unit3.h"
#include "profile/Profil_unit2.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using Akce = std::function<void(QWidget*)>;

// A profile file as the program writes it.
std::string Profil(int zvuky, int vyska, const std::string& lekce, std::map<int, int> chyby = {}) {
    std::string obsah;
    for (int i = 0; i < 256; ++i)
        obsah += std::to_string(chyby[i]) + "\r\n";
    return obsah + std::to_string(zvuky) + "\r\n" + std::to_string(vyska) + "\r\n" + lekce + "\r\n";
}

const std::string kJana = Profil(0, -17, "lekce3.les", {{'a', 5}, {0x9A, 2}}); // 0x9A: š

CUzivatel& Uzivatel() {
    return *KlavkoForm->Uzivatel;
}

void KlikniNaPolozku(TUzivatelForm* d, const char* jmeno) {
    const QList<QListWidgetItem*> nalez =
        d->SeznamUzivatelu->findItems(Text(jmeno), Qt::MatchExactly);
    ASSERT_EQ(nalez.size(), 1) << jmeno;
    QTest::mouseClick(d->SeznamUzivatelu->viewport(), Qt::LeftButton, {},
                      d->SeznamUzivatelu->visualItemRect(nalez.front()).center());
}

Akce Vyber(const char* jmeno) {
    return [jmeno](QWidget* w) {
        if (auto* d = OcekavanyDialog<TUzivatelForm>(w)) {
            KlikniNaPolozku(d, jmeno);
            d->Vybrat->click();
        }
    };
}

Akce NovyUzivatel() {
    return [](QWidget* w) {
        if (auto* d = OcekavanyDialog<TUzivatelForm>(w))
            d->NovyUzivatel->click();
    };
}

Akce Napis(const QString& jmeno) {
    return [jmeno](QWidget* w) {
        if (auto* d = OcekavanyDialog<TJmenoForm>(w)) {
            d->Edit1->setText(jmeno);
            d->OkJmeno->click();
        }
    };
}

// The ways a dialog can be left other than by its buttons.
Akce ZaviraciPole() {
    return [](QWidget* w) { w->close(); };
}
Akce Escape() {
    return [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); };
}
Akce StornoJmena() {
    return [](QWidget* w) {
        if (auto* d = OcekavanyDialog<TJmenoForm>(w))
            d->StornoJmeno->click();
    };
}

class ProfilTest : public OknaKurz {
protected:
    void SetUp() override {
        OknaKurz::SetUp();
        Zapis("../layout.key", "97 10 20 30 40\r\n");
        Zapis("lekce0.les", SouborLekce("Instrukce 0", "zadani nula", -10, 100));
        Zapis("lekce3.les", SouborLekce("Instrukce 3", "zadani tri", 60, 5));
    }

    void TearDown() override {
        okno.reset();
        OknaKurz::TearDown();
    }

    // Starts the program from the course root; the window enters les/ itself.
    void Spust() {
        okno.reset();
        std::filesystem::current_path(koren);
        okno = std::make_unique<TKlavkoForm>();
    }

    // Files named in Windows-1250, as the program names them; the disk holds UTF-8.
    std::string PrectiProfil(const char* cesta) { return Precti(Text(cesta).toStdString()); }
    bool Existuje(const char* cesta) { return std::filesystem::exists(Text(cesta).toStdString()); }

    std::unique_ptr<TKlavkoForm> okno;
};

TEST_F(ProfilTest, PrvniSpusteniZalozeniUzivatele) {
    bool dialogBezVlastnika = false;
    PriDialozich({[&](QWidget* w) {
        if (auto* d = OcekavanyDialog<TJmenoForm>(w)) {
            dialogBezVlastnika = d->parentWidget() == nullptr && Uzivatel().JmenoDlg == d;
            Napis("Jana")(w);
        }
    }});
    Spust();

    ASSERT_FALSE(zpravy.empty());
    EXPECT_EQ(zpravy[0].text, "Ještě neexistuje žádný uživatel\nZadejte jméno uživatele bez mezer");
    EXPECT_EQ(zpravy[0].titulek, "Zpráva");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Informace);
    EXPECT_TRUE(dialogBezVlastnika);
    EXPECT_EQ(Uzivatel().JmenoDlg, nullptr);
    EXPECT_STREQ(Uzivatel().Jmeno, "Jana.usr");
    EXPECT_EQ(Precti("../Jana.usr"), Profil(1, -15, "lekce0.les"));
    EXPECT_STREQ(Uzivatel().Lekce->Zadani.get(), "zadani nula");
    EXPECT_FALSE(UkonceniPozadano());
}

// The first start draws the main window first; the notice and the name dialog
// come over it, centred on it. With a profile, the choice still comes first.
TEST_F(ProfilTest, PrvniSpusteniNadNakreslenymOknem) {
    bool oknoPriZprave = false;
    QPoint stredOkna, stredJmena;
    ObsluhaZprav zaznam = NastavObsluhuZprav({});
    NastavObsluhuZprav([&](const char* text, const char* titulek, Ikona ikona) {
        oknoPriZprave = KlavkoForm->isVisible() && KlavkoForm->windowHandle()->isExposed();
        zaznam(text, titulek, ikona);
    });
    PriDialozich({[&](QWidget* w) {
        stredOkna = KlavkoForm->frameGeometry().center();
        stredJmena = w->frameGeometry().center();
        Napis("Jana")(w);
    }});
    Spust();
    NastavObsluhuZprav(zaznam);
    ASSERT_EQ(zpravy.size(), 2u); // the notice, then the instructions
    EXPECT_TRUE(oknoPriZprave);
    EXPECT_LE((stredJmena - stredOkna).manhattanLength(), 2);

    bool oknoPriVyberu = true;
    PriDialozich({[&](QWidget* w) {
        oknoPriVyberu = KlavkoForm->isVisible();
        Vyber("Jana.usr")(w);
    }});
    Spust();
    EXPECT_FALSE(oknoPriVyberu);
    EXPECT_FALSE(okno->isVisible()); // main() shows it once it is made
}

TEST_F(ProfilTest, PrvniSpusteniBezJmenaKonciProgram) {
    const std::pair<const char*, Akce> zpusoby[] = {
        {"Storno", StornoJmena()}, {"Escape", Escape()}, {"close", ZaviraciPole()}};
    for (const auto& [nazev, zpusob] : zpusoby) {
        SCOPED_TRACE(nazev);
        PriDialozich({zpusob});
        Spust();
        EXPECT_TRUE(UkonceniPozadano());
        EXPECT_STREQ(Uzivatel().Jmeno, "");
        for (const auto& polozka : std::filesystem::directory_iterator(koren))
            EXPECT_NE(polozka.path().extension(), ".usr") << polozka.path();
        ZrusUkonceni();
    }
}

TEST_F(ProfilTest, SeznamSerazenyAVybratJenSVyberem) {
    Zapis("../b.usr", kJana);
    Zapis("../A.usr", Profil(1, -15, "lekce0.les"));
    Zapis("../c.usr", Profil(1, -15, "lekce0.les"));
    QStringList polozky;
    bool vybranoNaZacatku = true, otevrenoPoChybe = false;
    PriDialozich({[&](QWidget* w) {
        auto* d = OcekavanyDialog<TUzivatelForm>(w);
        if (!d)
            return;
        for (int i = 0; i < d->SeznamUzivatelu->count(); ++i)
            polozky << d->SeznamUzivatelu->item(i)->text();
        vybranoNaZacatku = !d->SeznamUzivatelu->selectedItems().isEmpty();
        d->Vybrat->click();
        otevrenoPoChybe = d->isVisible() && Uzivatel().UzivatelDlg == d;
        Vyber("b.usr")(w);
    }});
    Spust();

    EXPECT_EQ(polozky, QStringList({"A.usr", "b.usr", "c.usr"}));
    EXPECT_FALSE(vybranoNaZacatku);
    EXPECT_TRUE(otevrenoPoChybe);
    ASSERT_FALSE(zpravy.empty());
    EXPECT_EQ(zpravy[0].text, "Musí být vybrán profil");
    EXPECT_EQ(zpravy[0].titulek, "Pozor");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Informace);

    CUzivatel& u = Uzivatel();
    EXPECT_EQ(u.UzivatelDlg, nullptr);
    EXPECT_STREQ(u.Jmeno, "b.usr");
    EXPECT_EQ(u.ChybyZnaku['a'], 5);
    EXPECT_EQ(u.ChybyZnaku[0x9A], 2);
    EXPECT_EQ(u.Zvuky, 0);
    EXPECT_EQ(u.VyskaPisma, -17);
    EXPECT_STREQ(u.Lekce->Soubor, "lekce3.les");
    EXPECT_STREQ(u.Lekce->Zadani.get(), "zadani tri");
    EXPECT_FALSE(UkonceniPozadano());
}

TEST_F(ProfilTest, NovyUzivatelPriZmeneZacinaOdNulySNastavenimAktivniho) {
    Zapis("../Jana.usr", kJana);
    PriDialozich({Vyber("Jana.usr")});
    Spust();

    PriDialozich({NovyUzivatel(), Napis(Text("Petr_Novák"))});
    Uzivatel().NactiProfil();

    CUzivatel& u = Uzivatel();
    EXPECT_STREQ(u.Jmeno, "Petr_Novák.usr");
    EXPECT_EQ(PrectiProfil("../Petr_Novák.usr"), Profil(0, -17, "lekce0.les"));
    EXPECT_EQ(Precti("../Jana.usr"), kJana);
    EXPECT_EQ(u.ChybyZnaku['a'], 0);
    EXPECT_EQ(u.Zvuky, 0);
    EXPECT_EQ(u.VyskaPisma, -17);
    EXPECT_EQ(u.Lekce->Cislo, 0);
    EXPECT_STREQ(u.Lekce->Zadani.get(), "zadani nula");
    EXPECT_FALSE(UkonceniPozadano());
}

TEST_F(ProfilTest, JmenoNovehoUzivatele) {
    PriDialozich({Napis("Jana")});
    Spust();

    struct Pripad {
        QString jmeno;
        const char* chyba; // null: accepted
    };
    const char* const kRidici = "Jméno nesmí obsahovat řídicí znaky.";
    const char* const kMezery = "Jméno nesmí obsahovat mezery.";
    const Pripad pripady[] = {
        {"", "Jméno nesmí být prázdný řetězec a nesmí obsahovat tečku"},
        {"Jana.x", "Jméno nesmí být prázdný řetězec a nesmí obsahovat tečku"},
        {"a/b", "Jméno nesmí obsahovat lomítko."},
        {"a\\b", "Jméno nesmí obsahovat lomítko."},
        {QString(993, QLatin1Char('x')), "Jméno je příliš dlouhé."},
        {QString(252, QLatin1Char('x')), "Jméno je příliš dlouhé."}, // the file system's limit
        {QString(126, QChar(0x17E)), "Jméno je příliš dlouhé."},     // ž: two bytes on disk
        // The profile's lock and copy ("Jana.usr.lock", "Jana.usr.bak") must fit too.
        {QString(251, QLatin1Char('x')), "Jméno je příliš dlouhé."},
        {QString(247, QLatin1Char('x')), "Jméno je příliš dlouhé."},
        {QString(123, QChar(0x17E)) + QStringLiteral("x"), "Jméno je příliš dlouhé."},
        {QStringLiteral("Jana") + QChar(0x263A), "Jméno obsahuje znaky, které nelze uložit."},
        {"Jana", "Uživatel s tímto jménem již existuje."},
        // A NUL pasted into the box would cut "Jana\0x" to the existing Jana.
        {QStringLiteral("Jana") + QChar(0) + QStringLiteral("x"), kRidici},
        {QChar(0) + QStringLiteral("Jana"), kRidici},
        {QStringLiteral("Ja\tna"), kRidici},
        {QStringLiteral("Jana") + QChar(127), kRidici},
        // A blank anywhere, as the first-start notice asks.
        {Text("Jiří Čermák"), kMezery},
        {"   ", kMezery},
        {Text("Žofie "), kMezery},
        {QStringLiteral(" Jana"), kMezery},
        {QStringLiteral("Jana") + QChar(0xA0), kMezery}, // a non-breaking space too
        {QString(245, QLatin1Char('y')), nullptr},
        {Text("Žofie"), nullptr},
        {QString(246, QLatin1Char('x')), nullptr},
        {QString(123, QChar(0x17E)), nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno.left(20).toStdString());
        std::strcpy(Uzivatel().Jmeno, "Jana.usr");
        zpravy.clear();
        bool otevreno = false;
        QString text;
        std::string jmenoPoOk;
        PriDialozich({[&](QWidget* w) {
            auto* d = OcekavanyDialog<TJmenoForm>(w);
            if (!d)
                return;
            Napis(p.jmeno)(w);
            otevreno = d->isVisible();
            text = d->Edit1->text();
            jmenoPoOk = Uzivatel().Jmeno;
            if (otevreno)
                d->StornoJmeno->click();
        }});
        Uzivatel().ZadejJmeno();

        if (p.chyba) {
            EXPECT_TRUE(otevreno);
            EXPECT_EQ(text, p.jmeno);
            EXPECT_EQ(jmenoPoOk, "Jana.usr");
            ASSERT_FALSE(zpravy.empty());
            EXPECT_EQ(zpravy[0].text, p.chyba);
            EXPECT_EQ(zpravy[0].titulek, "Chyba");
            EXPECT_EQ(zpravy[0].ikona, Ikona::Varovani);
        } else {
            std::string ocekavane;
            ASSERT_TRUE(Cp1250(p.jmeno, ocekavane));
            EXPECT_FALSE(otevreno);
            EXPECT_EQ(jmenoPoOk, ocekavane + ".usr");
        }
    }
    EXPECT_FALSE(Existuje("../   .usr"));
    EXPECT_FALSE(Existuje("../Jiří Čermák.usr"));
    EXPECT_EQ(Precti("../Jana.usr"), Profil(1, -15, "lekce0.les"));
    EXPECT_FALSE(Existuje("../.usr"));
    EXPECT_TRUE(Existuje("../Žofie.usr"));
}

TEST_F(ProfilTest, ZavreniVyberuPriStartuKonciProgram) {
    Zapis("../Jana.usr", kJana);
    const std::pair<const char*, Akce> zpusoby[] = {{"close", ZaviraciPole()},
                                                    {"Escape", Escape()}};
    for (const auto& [nazev, zpusob] : zpusoby) {
        SCOPED_TRACE(nazev);
        PriDialozich({zpusob});
        Spust();
        EXPECT_TRUE(UkonceniPozadano());
        EXPECT_STREQ(Uzivatel().Jmeno, "");
        EXPECT_EQ(Uzivatel().ChybyZnaku['a'], 0); // nothing read
        EXPECT_EQ(Precti("../Jana.usr"), kJana);
        ZrusUkonceni();
    }
}

TEST_F(ProfilTest, ZavreniVyberuPriZmeneNechaAktivnihoUzivatele) {
    Zapis("../Jana.usr", kJana);
    Zapis("../Petr.usr", Profil(1, -15, "lekce0.les"));
    PriDialozich({Vyber("Jana.usr")});
    Spust();
    Uzivatel().ChybyZnaku['a'] = 99; // not saved yet

    PriDialozich({ZaviraciPole()});
    Uzivatel().NactiProfil();

    EXPECT_FALSE(UkonceniPozadano());
    EXPECT_STREQ(Uzivatel().Jmeno, "Jana.usr");
    EXPECT_EQ(Uzivatel().ChybyZnaku['a'], 5); // the file read again
}

// Leaving the name dialog without OK empties the name, so the new-user path
// cannot take the active user for a new one and reset that profile.
TEST_F(ProfilTest, OpusteniJmenaPriZmeneNeprepiseAktivnihoUzivatele) {
    Zapis("../Jana.usr", kJana);
    PriDialozich({Vyber("Jana.usr")});
    Spust();

    const std::pair<const char*, Akce> zpusoby[] = {
        {"Storno", StornoJmena()}, {"Escape", Escape()}, {"close", ZaviraciPole()}};
    for (const auto& [nazev, zpusob] : zpusoby) {
        SCOPED_TRACE(nazev);
        std::strcpy(Uzivatel().Jmeno, "Jana.usr");
        bool vyberOtevreny = false;
        std::string jmenoPoZruseni = "?";
        PriDialozich({NovyUzivatel(),
                      [&](QWidget* w) {
                          if (auto* d = OcekavanyDialog<TJmenoForm>(w)) {
                              d->Edit1->setText("Petr");
                              zpusob(w);
                          }
                      },
                      [&](QWidget* w) {
                          vyberOtevreny = qobject_cast<TUzivatelForm*>(w) != nullptr;
                          jmenoPoZruseni = Uzivatel().Jmeno;
                          w->close();
                      }});
        Uzivatel().NactiProfil();

        EXPECT_TRUE(vyberOtevreny);
        EXPECT_EQ(jmenoPoZruseni, "");
        EXPECT_TRUE(UkonceniPozadano()); // closed with no user
        EXPECT_EQ(Precti("../Jana.usr"), kJana);
        EXPECT_FALSE(Existuje("../Petr.usr"));
        ZrusUkonceni();
    }
}

// A profile that cannot be read never becomes the active user, so that no save
// writes defaults over it: at start-up the list opens again, during a change of
// user the active user stays.
TEST_F(ProfilTest, ProfilKteryNelzeNacist) {
    const std::string kPetr = Profil(1, -15, "lekce0.les", {{'a', 1}});
    const char* const kChybaNacteni =
        "Chyba při nahrávání uživatelského profilu.\nSoubor je asi požkozen.";
    struct Pripad {
        const char* nazev;
        std::function<void()> poskod; // makes ../Petr.usr unreadable
    };
    const Pripad pripady[] = {
        {"the file disappears while the list is shown",
         [] { std::filesystem::remove("../Petr.usr"); }},
        {"a folder in its place",
         [] {
             std::filesystem::remove("../Petr.usr");
             std::filesystem::create_directory("../Petr.usr");
         }},
        {"a FIFO in its place",
         [] {
             std::filesystem::remove("../Petr.usr");
             ASSERT_EQ(mkfifo("../Petr.usr", 0666), 0);
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        std::filesystem::remove_all("../Petr.usr");
        Zapis("../Jana.usr", kJana);
        Zapis("../Petr.usr", kPetr);
        zpravy.clear();
        auto VyberPoskozenehoPetra = [&](QWidget* w) {
            p.poskod();
            Vyber("Petr.usr")(w);
        };

        // At start-up there is no user to go back to: the list opens again.
        bool znovu = false;
        PriDialozich({VyberPoskozenehoPetra, [&](QWidget* w) {
                          znovu = OcekavanyDialog<TUzivatelForm>(w) != nullptr;
                          Vyber("Jana.usr")(w);
                      }});
        Spust();
        EXPECT_TRUE(znovu);
        ASSERT_FALSE(zpravy.empty());
        EXPECT_EQ(zpravy[0].text, kChybaNacteni);
        EXPECT_STREQ(Uzivatel().Jmeno, "Jana.usr");
        EXPECT_EQ(Uzivatel().ChybyZnaku['a'], 5);

        // During a change of user the active user stays, name and values alike.
        std::filesystem::remove_all("../Petr.usr");
        Zapis("../Petr.usr", kPetr);
        zpravy.clear();
        PriDialozich({VyberPoskozenehoPetra});
        Uzivatel().NactiProfil();
        ASSERT_FALSE(zpravy.empty());
        EXPECT_EQ(zpravy[0].text, kChybaNacteni);
        EXPECT_STREQ(Uzivatel().Jmeno, "Jana.usr");
        EXPECT_EQ(Uzivatel().ChybyZnaku['a'], 5);
        EXPECT_STREQ(Uzivatel().Lekce->Soubor, "lekce3.les");

        // The saves that follow go to the active user's file only.
        ASSERT_TRUE(Uzivatel().UlozProfil());
        EXPECT_EQ(Precti("../Jana.usr"), kJana);
        EXPECT_FALSE(std::filesystem::is_regular_file("../Petr.usr"));
        EXPECT_FALSE(UkonceniPozadano());
    }
}

// When the only profile cannot be read, closing the list that opens again
// ends the program without writing anything.
TEST_F(ProfilTest, JedinyNecitelnyProfilAZavreniKonciProgram) {
    std::filesystem::create_directory("../Petr.usr");
    PriDialozich({Vyber("Petr.usr"), ZaviraciPole()});
    Spust();
    EXPECT_TRUE(UkonceniPozadano());
    EXPECT_STREQ(Uzivatel().Jmeno, "");
    EXPECT_TRUE(std::filesystem::is_directory("../Petr.usr"));
}

// A profile read only in part is kept as "<name>.bak" before anything replaces
// it, with one message; the copy is never offered as a profile.
TEST_F(ProfilTest, CastecnePrectenyProfilSeUschova) {
    const std::string poskozeny = kJana.substr(0, 300); // cut off in the middle
    Zapis("../Jana.usr", poskozeny);
    PriDialozich({Vyber("Jana.usr")});
    Spust();

    ASSERT_EQ(zpravy.size(), 2u); // the warning, then the lesson's instructions
    EXPECT_EQ(zpravy[0].text, "Profil je poškozen a byl načten jen zčásti.\n"
                              "Původní soubor je uschován jako Jana.usr.bak.");
    EXPECT_EQ(zpravy[0].titulek, "Chyba");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Varovani);
    EXPECT_EQ(Precti("../Jana.usr.bak"), poskozeny);
    EXPECT_STREQ(Uzivatel().Jmeno, "Jana.usr");
    EXPECT_EQ(Uzivatel().ChybyZnaku['a'], 5); // what could be read is taken

    ASSERT_TRUE(Uzivatel().UlozProfil());
    EXPECT_EQ(Precti("../Jana.usr.bak"), poskozeny);
    QStringList polozky;
    PriDialozich({[&](QWidget* w) {
        if (auto* d = OcekavanyDialog<TUzivatelForm>(w)) {
            for (int i = 0; i < d->SeznamUzivatelu->count(); ++i)
                polozky << d->SeznamUzivatelu->item(i)->text();
            w->close();
        }
    }});
    Uzivatel().NactiProfil();
    EXPECT_EQ(polozky, QStringList({"Jana.usr"}));
}

// A change of user to a profile whose file ends after its first 100 counters:
// what the file lacks is a new user's (zero, sounds on, the normal font, lesson
// 0), never the previous user's, and the next save writes it so.
TEST_F(ProfilTest, ZmenaNaCastecnyProfilNeberePredchozihoUzivatele) {
    Zapis("../Jana.usr", kJana);
    std::string petr;
    for (int i = 0; i < 100; ++i)
        petr += "3\r\n";
    Zapis("../Petr.usr", petr);
    PriDialozich({Vyber("Jana.usr")});
    Spust();
    ASSERT_EQ(Uzivatel().ChybyZnaku[0x9A], 2);

    zpravy.clear();
    PriDialozich({Vyber("Petr.usr")});
    Uzivatel().NactiProfil();

    CUzivatel& u = Uzivatel();
    EXPECT_STREQ(u.Jmeno, "Petr.usr");
    EXPECT_EQ(u.ChybyZnaku['a'], 3);  // Petr's own, where Jana had 5
    EXPECT_EQ(u.ChybyZnaku[0x9A], 0); // past his counters, where Jana had 2
    EXPECT_EQ(u.Zvuky, 1);
    EXPECT_EQ(u.VyskaPisma, -15);
    EXPECT_STREQ(u.Lekce->Soubor, "lekce0.les");
    EXPECT_STREQ(u.Lekce->Zadani.get(), "zadani nula");
    ASSERT_FALSE(zpravy.empty());
    EXPECT_EQ(zpravy[0].text, "Profil je poškozen a byl načten jen zčásti.\n"
                              "Původní soubor je uschován jako Petr.usr.bak.");
    EXPECT_EQ(Precti("../Petr.usr.bak"), petr);

    ASSERT_TRUE(u.UlozProfil());
    std::map<int, int> prvniSto;
    for (int i = 0; i < 100; ++i)
        prvniSto[i] = 3;
    EXPECT_EQ(Precti("../Petr.usr"), Profil(1, -15, "lekce0.les", prvniSto));
    EXPECT_EQ(Precti("../Jana.usr"), kJana);
}

// Neither dialog has a default button: Enter neither chooses nor confirms.
// Enter takes the focused button, or the dialog's own: "Vybrat" in the list of
// profiles, "OK" in the name box. Escape in the name dialog is "Storno".
TEST_F(ProfilTest, EnterPotvrdiAEscapeJeStorno) {
    Zapis("../Jana.usr", kJana);
    bool jmenoOtevrene = true;
    PriDialozich({[](QWidget* w) {
                      if (auto* d = OcekavanyDialog<TUzivatelForm>(w)) {
                          d->NovyUzivatel->setFocus();
                          QTest::keyClick(d->NovyUzivatel, Qt::Key_Return);
                      }
                  },
                  [](QWidget* w) {
                      if (auto* d = OcekavanyDialog<TJmenoForm>(w)) {
                          d->Edit1->setText("Petr");
                          QTest::keyClick(d->Edit1, Qt::Key_Escape);
                      }
                  },
                  [](QWidget* w) {
                      if (auto* d = OcekavanyDialog<TUzivatelForm>(w)) {
                          KlikniNaPolozku(d, "Jana.usr");
                          QTest::keyClick(d->SeznamUzivatelu, Qt::Key_Return);
                      }
                  }});
    Spust();
    EXPECT_STREQ(Uzivatel().Jmeno, "Jana.usr");
    EXPECT_FALSE(Existuje("../Petr.usr"));
    EXPECT_FALSE(UkonceniPozadano());

    PriDialozich({[](QWidget* w) {
                      if (auto* d = OcekavanyDialog<TUzivatelForm>(w))
                          QTest::keyClick(d->NovyUzivatel, Qt::Key_Enter); // the keypad's Enter
                  },
                  [&](QWidget* w) {
                      if (auto* d = OcekavanyDialog<TJmenoForm>(w)) {
                          d->Edit1->setText("Petr");
                          QTest::keyClick(d->Edit1, Qt::Key_Return);
                          jmenoOtevrene = d->isVisible();
                      }
                  }});
    Uzivatel().NactiProfil();
    EXPECT_FALSE(jmenoOtevrene);
    EXPECT_STREQ(Uzivatel().Jmeno, "Petr.usr");
    EXPECT_EQ(Precti("../Petr.usr"), Profil(0, -17, "lekce0.les"));

    // A focused "Storno" takes Enter as itself.
    PriDialozich({[](QWidget* w) {
        if (auto* d = OcekavanyDialog<TJmenoForm>(w)) {
            d->Edit1->setText("Karel");
            d->StornoJmeno->setFocus();
            QTest::keyClick(d->StornoJmeno, Qt::Key_Return);
        }
    }});
    EXPECT_FALSE(Uzivatel().ZadejJmeno());
    EXPECT_FALSE(Existuje("../Karel.usr"));
}

} // namespace

// A new profile whose file cannot be written must not take the active user's
// place: the reset of the new-user path would otherwise wipe that user's record.
TEST_F(ProfilTest, NovyUzivatelKteryNelzeUlozitNechaAktivnihoUzivatele) {
    Zapis("../Jana.usr", kJana);
    PriDialozich({Vyber("Jana.usr")});
    Spust();

    bool vyberOtevreny = false;
    PriDialozich({NovyUzivatel(), Napis("Petr"), [&](QWidget* w) {
                      vyberOtevreny = OcekavanyDialog<TUzivatelForm>(w) != nullptr;
                      w->close();
                  }});
    {
        PlnyDisk plno;
        Uzivatel().NactiProfil();
    }

    EXPECT_TRUE(vyberOtevreny);
    ASSERT_FALSE(zpravy.empty());
    EXPECT_EQ(zpravy.back().text, "Chyba při zápisu souboru");
    EXPECT_STREQ(Uzivatel().Jmeno, "Jana.usr");
    EXPECT_EQ(Uzivatel().ChybyZnaku['a'], 5);
    EXPECT_STREQ(Uzivatel().Lekce->Soubor, "lekce3.les");
    ASSERT_TRUE(Uzivatel().UlozProfil());
    EXPECT_EQ(Precti("../Jana.usr"), kJana);
    EXPECT_FALSE(UkonceniPozadano());
}

// Nothing looks chosen when the list opens, even once it has the focus; a
// double click on a name chooses it as "Vybrat" would.
TEST_F(ProfilTest, SeznamBezZvyrazneniADvojklikVybira) {
    Zapis("../A.usr", Profil(1, -15, "lekce0.les"));
    Zapis("../b.usr", kJana);
    int aktualniPriOtevreni = 0, aktualniSFokusem = 0;
    PriDialozich({[&](QWidget* w) {
        auto* d = OcekavanyDialog<TUzivatelForm>(w);
        if (!d)
            return;
        aktualniPriOtevreni = d->SeznamUzivatelu->currentRow();
        QApplication::setActiveWindow(d);
        d->SeznamUzivatelu->setFocus(Qt::TabFocusReason);
        aktualniSFokusem = d->SeznamUzivatelu->currentRow();
        const QList<QListWidgetItem*> b =
            d->SeznamUzivatelu->findItems(QStringLiteral("b.usr"), Qt::MatchExactly);
        ASSERT_EQ(b.size(), 1);
        // A double click as the window system delivers it: a click, then the double click.
        const QPoint misto = d->SeznamUzivatelu->visualItemRect(b.front()).center();
        QTest::mouseClick(d->SeznamUzivatelu->viewport(), Qt::LeftButton, {}, misto);
        QTest::mouseDClick(d->SeznamUzivatelu->viewport(), Qt::LeftButton, {}, misto);
    }});
    Spust();
    EXPECT_EQ(aktualniPriOtevreni, -1);
    EXPECT_EQ(aktualniSFokusem, -1);
    EXPECT_STREQ(Uzivatel().Jmeno, "b.usr");
    EXPECT_STREQ(Uzivatel().Lekce->Soubor, "lekce3.les");
    EXPECT_TRUE(zpravy.empty() || zpravy[0].titulek != "Pozor");
}

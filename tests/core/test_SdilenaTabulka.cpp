// SPDX-License-Identifier: GPL-3.0-or-later
// One table in a class folder, shared by the games of several learners: games
// recording at the same moment, and games killed while they record.
#include "fixtures/DocasnyKurz.h"
#include "fixtures/JinyProces.h"
#include "fixtures/Tabulka.h"
#include "game/HiScore.h"
#include "platform/Soubory.h"
#include "platform/Zamek.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The temporary files that saves left in the course folder.
int Docasnych(const std::filesystem::path& slozka) {
    int pocet = 0;
    for (const auto& p : std::filesystem::directory_iterator(slozka))
        pocet += p.path().filename().string().starts_with(".klavko-");
    return pocet;
}

// The round's ten best results (player "H<i>" scored skore[i]) against the
// table, which must hold them in their order: how many of them it holds.
int NejlepsiVTabulce(const std::vector<int>& skore, int kolo) {
    Tabulka nejlepsi;
    for (std::size_t i = 0; i < skore.size(); ++i)
        nejlepsi.emplace_back(skore[i], "H" + std::to_string(i));
    std::sort(nejlepsi.begin(), nejlepsi.end(), std::greater<>());
    nejlepsi.resize(PocetMist);
    CHiScore tabulka;
    if (!tabulka.Nacti()) {
        ADD_FAILURE() << "round " << kolo << ": no table";
        return 0;
    }
    const Tabulka mista = Mista(tabulka);
    int nalezeno = 0;
    for (const auto& vysledek : nejlepsi)
        nalezeno += std::count(mista.begin(), mista.end(), vysledek) == 1;
    EXPECT_EQ(mista, nejlepsi) << "round " << kolo;
    return nalezeno;
}

} // namespace

using SdilenaTabulka = DocasnyKurz;

// Two copies of the program record their games into one table at the same
// moment, round after round: every result that belongs in the table's ten
// places is there after the round.
TEST_F(SdilenaTabulka, TwoGamesRecordingAtOnceLoseNoResult) {
    constexpr int Kol = 20, HerNaKolo = 10; // per copy
    int ocekavano = 0, nalezeno = 0;
    for (int kolo = 0; kolo < Kol; ++kolo) {
        std::filesystem::remove("../hiscore.hra");
        // Twenty different scores for the round, in an order of chance.
        std::vector<int> skore(1000);
        std::iota(skore.begin(), skore.end(), 1);
        std::shuffle(skore.begin(), skore.end(), std::mt19937(kolo));
        skore.resize(2 * HerNaKolo);

        int start[2];
        ASSERT_EQ(pipe(start), 0);
        pid_t deti[2];
        for (int kopie = 0; kopie < 2; ++kopie) {
            deti[kopie] = fork();
            ASSERT_GE(deti[kopie], 0);
            if (deti[kopie] == 0) {
                close(start[1]);
                char c;
                (void)!read(start[0], &c, 1); // both start at once
                std::minstd_rand pauza(kolo * 2 + kopie);
                bool vse = true;
                for (int hra = 0; hra < HerNaKolo; ++hra) {
                    const int i = kopie * HerNaKolo + hra;
                    const std::string profil = "H" + std::to_string(i) + ".usr";
                    vse = CHiScore().ZapisVysledek(skore[i], profil.c_str()) && vse;
                    usleep(pauza() % 500); // games end at different moments
                }
                _exit(vse ? 0 : 1);
            }
        }
        close(start[0]);
        close(start[1]);
        for (pid_t dite : deti) {
            int stav = 0;
            waitpid(dite, &stav, 0);
            EXPECT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 0) << "round " << kolo;
        }

        nalezeno += NejlepsiVTabulce(skore, kolo);
        ocekavano += PocetMist;
    }
    std::printf("Two copies, %d games: %d results belong in the table, %d found.\n",
                2 * Kol * HerNaKolo, ocekavano, nalezeno);
    EXPECT_EQ(nalezeno, ocekavano);
    EXPECT_TRUE(zpravy.empty());
    EXPECT_EQ(Docasnych(koren), 0);
}

// A game killed (kill -9) at any moment of its recording: the table is whole,
// holds every result recorded before, and the lock is free for the next game.
// Only the result being written may be missing. What the killed saves left
// behind goes at the next start.
TEST_F(SdilenaTabulka, AGameKilledWhileRecordingLosesNoOtherResult) {
    constexpr int Zabiti = 200;
    std::minstd_rand nahoda(19);
    ASSERT_TRUE(CHiScore().ZapisVysledek(1, "Hrac.usr"));
    int potvrzeno = 1; // the last score whose game said it was recorded
    int zapsano = 1;   // the best score in the table
    int poskozenych = 0, ztracenych = 0, sDocasnym = 0, rozepsanych = 0, docasnych = 0;
    for (int k = 0; k < Zabiti; ++k) {
        // Each game beats every one before it, so the table is the last ten.
        const PrerusenaPrace prace = ZabijUprostred(
            [zapsano](int i) { return CHiScore().ZapisVysledek(zapsano + 1 + i, "Hrac.usr"); },
            static_cast<useconds_t>(nahoda() % 20000), false);
        ASSERT_TRUE(prace.Zabit) << "the game ended by itself";
        potvrzeno += prace.Hotovo;

        // A kill in the middle of a save leaves its temporary file.
        const int docasne = Docasnych(koren);
        sDocasnym += docasne > docasnych;
        docasnych = docasne;
        // A table of ten whole lines, as the program writes it.
        CHiScore tabulka;
        ASSERT_TRUE(tabulka.Nacti());
        const int nejlepsi = tabulka.Mista[0].Skore;
        Tabulka ocekavane;
        for (int misto = 0; misto < PocetMist; ++misto)
            ocekavane.emplace_back(std::max(nejlepsi - misto, 0),
                                   nejlepsi - misto > 0 ? "Hrac" : "Anonym");
        const bool cela = Precti("../hiscore.hra") == Soubor(ocekavane);
        poskozenych += !cela;
        // Killed once its table was in place, before the save had returned.
        rozepsanych += nejlepsi == potvrzeno + 1;
        ztracenych += nejlepsi < potvrzeno ? potvrzeno - nejlepsi : 0;
        EXPECT_TRUE(cela) << "kill " << k << ":\n" << Precti("../hiscore.hra");
        EXPECT_TRUE(nejlepsi == potvrzeno || nejlepsi == potvrzeno + 1)
            << "kill " << k << ": the table's best is " << nejlepsi << ", the game recorded "
            << potvrzeno;
        zapsano = potvrzeno = nejlepsi;
        // Every kill let go of the lock.
        CZamek zamek;
        EXPECT_EQ(zamek.Zkus(ZamekHiScore), Zamceni::Zamceno) << "kill " << k;
    }
    const int zbylo = Docasnych(koren);
    OdstranStareDocasne("..");
    std::printf("%d kills: %d tables damaged, %d results lost; %d kills came in the middle of "
                "a save and left its temporary file, %d once the new table was in place; "
                "%d temporary files in all, %d after the start-up cleanup; %d games recorded.\n",
                Zabiti, poskozenych, ztracenych, sDocasnym, rozepsanych, zbylo, Docasnych(koren),
                zapsano);
    EXPECT_EQ(poskozenych, 0);
    EXPECT_EQ(ztracenych, 0);
    EXPECT_EQ(Docasnych(koren), 0);
    EXPECT_GT(zapsano, 1);   // games were recorded between the kills
    EXPECT_GT(sDocasnym, 0); // and some kills came in the middle of a save
}

// A game that cannot have the lock within its time says so, and its result is
// still shown; the table is left as the other game has it.
TEST_F(SdilenaTabulka, AGameThatCannotHaveTheLockSaysSo) {
    using namespace std::chrono_literals;
    const std::string puvodni = Soubor(Tabulka(10, {5, "Eva"}));
    Zapis("../hiscore.hra", puvodni);
    JinyProces jinaHra([] {
        static CZamek zamek;
        return zamek.Zkus(ZamekHiScore) == Zamceni::Zamceno ? '1' : '0';
    });
    ASSERT_EQ(jinaHra.Vysledek, '1');
    CHiScore h;
    const auto zacatek = std::chrono::steady_clock::now();
    EXPECT_FALSE(h.ZapisVysledek(9, "Jana.usr"));
    EXPECT_GE(std::chrono::steady_clock::now() - zacatek, CekaniNaZamek);
    EXPECT_EQ(Mista(h)[0], (std::pair<int, std::string>{9, "Jana"}));
    EXPECT_EQ(Precti("../hiscore.hra"), puvodni);
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "Tabulku výsledků právě zapisuje jiná hra a nepodařilo se ji "
                              "zamknout.\nVýsledek této hry do ní nebyl zapsán.");
    EXPECT_EQ(zpravy[0].titulek, "Chyba");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Chyba);

    // Once the other game is done, the next result goes in, and the one kept
    // from the game that could not record it goes in before it.
    jinaHra.Ukonci();
    zpravy.clear();
    EXPECT_TRUE(CHiScore().ZapisVysledek(7, "Jana.usr"));
    CHiScore zpet;
    ASSERT_TRUE(zpet.Nacti());
    EXPECT_EQ(Mista(zpet)[0], (std::pair<int, std::string>{9, "Jana"}));
    EXPECT_EQ(Mista(zpet)[1], (std::pair<int, std::string>{7, "Jana"}));
    EXPECT_EQ(Mista(zpet)[2], (std::pair<int, std::string>{5, "Eva"}));
    EXPECT_TRUE(zpravy.empty());
}

// A lock file left by another user that the players may not open (one game of
// a teacher whose umask is 077 makes one) is no file system without locks: two
// players never write the table at the same moment. Each game is refused with
// a message naming the file, and its result is kept; once the teacher has let
// the class in, the next game of each player enters every result kept. Of the
// results that belong in the table's ten places, none is lost.
TEST_F(SdilenaTabulka, AForeignLockFileThatCannotBeOpenedLosesNoResult) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to play as other users";
    constexpr int Kol = 20, HerNaKolo = 10; // per player
    const std::string zprava =
        "Tabulku výsledků nelze zamknout: soubor hiscore.hra.lock nelze otevřít (chybí "
        "oprávnění).\nVýsledek této hry program zkusí zapsat znovu po příští hře.";
    std::filesystem::permissions(koren, std::filesystem::perms::all);
    int ocekavano = 0, nalezeno = 0;
    for (int kolo = 0; kolo < Kol; ++kolo) {
        std::filesystem::remove("../hiscore.hra");
        std::filesystem::remove("../hiscore.hra.lock");
        Zapis("../hiscore.hra.lock", "");
        chmod("../hiscore.hra.lock", 0600);
        std::vector<int> skore(1000);
        std::iota(skore.begin(), skore.end(), 1);
        std::shuffle(skore.begin(), skore.end(), std::mt19937(kolo));
        skore.resize(2 * HerNaKolo);

        int start[2], hotovo[2], dal[2];
        ASSERT_EQ(pipe(start), 0);
        ASSERT_EQ(pipe(hotovo), 0);
        ASSERT_EQ(pipe(dal), 0);
        pid_t deti[2];
        for (int hrac = 0; hrac < 2; ++hrac) {
            deti[hrac] = fork();
            ASSERT_GE(deti[hrac], 0);
            if (deti[hrac] == 0) {
                close(start[1]);
                close(hotovo[0]);
                close(dal[1]);
                if (setgid(65534) != 0 || setuid(65534) != 0) // a pupil, not the teacher
                    _exit(2);
                char c;
                (void)!read(start[0], &c, 1); // both start at once
                bool odmitnuto = true;
                for (int hra = 0; hra < HerNaKolo; ++hra) {
                    const int i = hrac * HerNaKolo + hra;
                    const std::string profil = "H" + std::to_string(i) + ".usr";
                    odmitnuto = !CHiScore().ZapisVysledek(skore[i], profil.c_str()) && odmitnuto;
                }
                odmitnuto = odmitnuto && zpravy.size() == HerNaKolo &&
                            std::all_of(zpravy.begin(), zpravy.end(),
                                        [&](const ZaznamZpravy& z) { return z.text == zprava; });
                (void)!write(hotovo[1], "x", 1);
                (void)!read(dal[0], &c, 1); // the teacher has let the class in
                const bool zapsano = CHiScore().ZapisVysledek(0, "Konec.usr");
                _exit(odmitnuto ? (zapsano ? 0 : 3) : 1);
            }
        }
        close(start[0]);
        close(hotovo[1]);
        close(dal[0]);
        close(start[1]); // go
        char c[2];
        EXPECT_EQ(read(hotovo[0], c, 1) + read(hotovo[0], c + 1, 1), 2) << "round " << kolo;
        close(hotovo[0]);
        // Both have played, and nothing was written without the lock.
        EXPECT_FALSE(std::filesystem::exists("../hiscore.hra")) << "round " << kolo;
        chmod("../hiscore.hra.lock", 0666);
        close(dal[1]);
        for (pid_t dite : deti) {
            int stav = 0;
            waitpid(dite, &stav, 0);
            EXPECT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 0)
                << "round " << kolo << ", status " << stav;
        }

        nalezeno += NejlepsiVTabulce(skore, kolo);
        ocekavano += PocetMist;
    }
    std::printf("Two players, a foreign lock file they may not open, %d games: %d results "
                "belong in the table, %d found.\n",
                2 * Kol * HerNaKolo, ocekavano, nalezeno);
    EXPECT_EQ(nalezeno, ocekavano);
}

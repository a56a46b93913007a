// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/DocasnyKurz.h"
#include "lesson/Lekce.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <ostream>

namespace {

// These message texts must match, byte for byte, what the lesson code reports, because
// OcekavejZpravu compares them with the recorded message using plain equality.
const char* const ChybaVelikosti = "Chyba pri zjištění velikosti souboru s lekcí.\n"
                                   "Pravděpodobně neexistuje žádný další soubor s lekcí.";
const char* const ChybaOtevreni = "Chyba pri otvirani souboru s lekci";
const char* const ChybaFormatu = "Soubor s lekcí nemá správný formát.";

// Builds a lesson file with the five markers in the order the reader expects, no line ends and
// nothing after [KONEC]. For example, Lekce("i", "z", "1", "2") gives
// "[INSTRUKCE]i[ZADANI]z[CAS]1[CHYBOVOST]2[KONEC]", which ends in the seven bytes of "[KONEC]".
std::string Lekce(const std::string& instrukce, const std::string& zadani, const std::string& cas,
                  const std::string& chybovost) {
    return "[INSTRUKCE]" + instrukce + "[ZADANI]" + zadani + "[CAS]" + cas + "[CHYBOVOST]" +
           chybovost + "[KONEC]";
}

// Everything a caller can see of a lesson, to compare before and after.
struct Stav {
    // The field order sets the order of the brace lists in the tests: the assignment comes before
    // the instructions, so Stav{"5", "pet", ...} means Zadani "5" and Instrukce "pet".
    std::optional<std::string> zadani, instrukce;
    std::int32_t cislo;
    std::string soubor;
    std::int32_t cas, citac, chybovost;
    bool probiha;
    // The defaulted comparison checks every field, so one EXPECT_EQ between two snapshots shows
    // whether a call changed anything visible. PrintTo lets gtest print both sides readably when
    // they differ.
    bool operator==(const Stav&) const = default;
    friend void PrintTo(const Stav& s, std::ostream* os) {
        *os << "{zadani=" << s.zadani.value_or("<null>")
            << " instrukce=" << s.instrukce.value_or("<null>") << " cislo=" << s.cislo
            << " soubor=" << s.soubor << " cas=" << s.cas << " citac=" << s.citac
            << " chybovost=" << s.chybovost << " probiha=" << s.probiha << "}";
    }
};

Stav Snimek(const CLekce& l) {
    // A null text buffer becomes nullopt rather than being read, so a snapshot of an object that
    // has never loaded a lesson can still be taken and compared.
    auto text = [](const std::unique_ptr<char[]>& t) {
        return t ? std::optional<std::string>(t.get()) : std::nullopt;
    };
    return {text(l.Zadani), text(l.Instrukce), l.Cislo,     l.Soubor,
            l.Cas,          l.Citac,           l.Chybovost, l.Probiha};
}

// Uses up every free file descriptor: files can still be looked at, but not opened.
class BezVolnychDeskriptoru {
public:
    // The soft limit is capped at 256 so that the loop ends after a few hundred opens, even where
    // the inherited limit is very large. The hard limit is kept, so the destructor can raise the
    // soft limit back.
    BezVolnychDeskriptoru() {
        getrlimit(RLIMIT_NOFILE, &puvodni);
        rlimit nizsi = puvodni;
        nizsi.rlim_cur = std::min<rlim_t>(puvodni.rlim_cur, 256);
        setrlimit(RLIMIT_NOFILE, &nizsi);
        // Opens /dev/null until open fails, which leaves no descriptor free. A file can then still
        // be looked up by size but cannot be opened, which separates the open error from the size
        // error.
        for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;)
            otevrene.push_back(fd);
    }
    // Closes every descriptor before it restores the original limit, so the process is back in its
    // earlier state when the scope ends.
    ~BezVolnychDeskriptoru() {
        for (int fd : otevrene)
            close(fd);
        setrlimit(RLIMIT_NOFILE, &puvodni);
    }

private:
    rlimit puvodni{};
    std::vector<int> otevrene;
};

} // namespace

// Each test gets a new CLekce. Zapis, Precti, koren and the recorded messages in zpravy are used
// here only as helpers of the fixture.
class LekceTest : public DocasnyKurz {
protected:
    // Requires exactly one recorded message, with the error title and icon, and then clears the
    // list. The next check can then count from zero again, and a later EXPECT_TRUE(zpravy.empty())
    // sees only new messages.
    void OcekavejZpravu(const char* text) {
        ASSERT_EQ(zpravy.size(), 1u);
        EXPECT_EQ(zpravy[0].text, text);
        EXPECT_EQ(zpravy[0].titulek, "Chyba");
        EXPECT_EQ(zpravy[0].ikona, Ikona::Chyba);
        zpravy.clear();
    }

    CLekce lekce;
};

// The sections keep their CR LF line ends and spaces byte for byte. " 90" after [CAS] still reads
// as 90, and the number 3 comes from the file name.
TEST_F(LekceTest, SectionsKeepEveryByteAndLineEnd) {
    Zapis("lekce3.les", "[INSTRUKCE]\r\nPiš pomalu.\r\nA přesně.\r\n"
                        "[ZADANI]\r\nřeka ěšč\r\n  fdsa [CAS] 90\r\n"
                        "[CHYBOVOST]\r\n5 procent\r\n[KONEC]\r\n");
    // Set beforehand to show that a successful load resets Probiha to false.
    lekce.Probiha = true;
    ASSERT_TRUE(lekce.NactiLekci("lekce3.les"));
    // Citac equals Cas (90) after a load with a time limit.
    EXPECT_EQ(Snimek(lekce), (Stav{"\r\nřeka ěšč\r\n  fdsa ", "\r\nPiš pomalu.\r\nA přesně.\r\n", 3,
                                   "lekce3.les", 90, 90, 5, false}));
    EXPECT_TRUE(zpravy.empty());
}

namespace {

// Bytes of a UTF-8 text, whatever the compiler makes of ordinary literals.
std::string Utf8(const char8_t* text) {
    // char8_t and char have the same size, so the UTF-8 bytes of a u8 literal can be passed on as
    // an ordinary string without any conversion.
    return reinterpret_cast<const char*>(text);
}

} // namespace

// Lessons as teachers save them: UTF-8 from a Linux editor, with or without a
// byte-order mark, LF or CR LF; anything else stays Windows-1250. The file is
// only read.
TEST_F(LekceTest, Utf8LessonsAreReadAsUtf8) {
    // The three bytes of the UTF-8 byte-order mark. The expected texts never contain it, so the
    // reader must drop it.
    const std::string bom = "\xEF\xBB\xBF";
    struct Pripad {
        const char* popis;
        std::string obsah;
        const char* instrukce; // Windows-1250, as the program holds it
        const char* zadani;
    } pripady[] = {
        {"UTF-8 with LF",
         Utf8(u8"[INSTRUKCE]Piš.\n[ZADANI]Žluťoučký kůň\núpěl[CAS]60\n"
              u8"[CHYBOVOST]5\n[KONEC]\n"),
         "Piš.\n", "Žluťoučký kůň\núpěl"},
        {"UTF-8 with a byte-order mark and CR LF",
         bom + Utf8(u8"[INSTRUKCE]Piš.\r\n[ZADANI]Ďábelské ódy[CAS]60[CHYBOVOST]5[KONEC]"),
         "Piš.\r\n", "Ďábelské ódy"},
        {"a byte-order mark before plain ASCII",
         bom + "[INSTRUKCE]a[ZADANI]asdf[CAS]60[CHYBOVOST]5[KONEC]", "a", "asdf"},
        {"Windows-1250 stays", "[INSTRUKCE]Piš.[ZADANI]Žluťoučký kůň[CAS]60[CHYBOVOST]5[KONEC]",
         "Piš.", "Žluťoučký kůň"},
        {"Windows-1250 with a character that looks like UTF-8 further on",
         "[INSTRUKCE]Piš.[ZADANI]ÄŤ ž[CAS]60[CHYBOVOST]5[KONEC]", "Piš.", "ÄŤ ž"},
        {"characters Windows-1250 cannot hold",
         Utf8(u8"[INSTRUKCE]i[ZADANI]señor → 😀 € ž[CAS]60[CHYBOVOST]5[KONEC]"), "i",
         "se\x7For \x7F \x7F € ž"},
        {"a byte-order mark before bytes that are not UTF-8",
         bom + "[INSTRUKCE]i[ZADANI]a\x9Ez[CAS]60[CHYBOVOST]5[KONEC]", "i", "a\x7Fz"},
    };
    // Every case overwrites the same file and reloads it into the same object. Each expectation is
    // therefore checked against the latest load only.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // In the case of characters Windows-1250 cannot hold, each such character is expected to
        // become one 0x7F byte, whatever its UTF-8 length: ñ has two bytes, → three and the emoji
        // four. € and ž are kept.
        Zapis("lekce6.les", p.obsah);
        ASSERT_TRUE(lekce.NactiLekci("lekce6.les"));
        EXPECT_STREQ(lekce.Instrukce.get(), p.instrukce);
        EXPECT_STREQ(lekce.Zadani.get(), p.zadani);
        EXPECT_EQ(lekce.Cas, 60);
        EXPECT_EQ(lekce.Chybovost, 5);
        EXPECT_EQ(lekce.Cislo, 6);
        // Loading must leave the file exactly as written, byte-order mark included.
        EXPECT_EQ(Precti("lekce6.les"), p.obsah); // never rewritten
        EXPECT_TRUE(zpravy.empty());
    }
}

// Each marker appears to be sought only after the one before it. A stray "[KONEC]" ahead of
// [INSTRUKCE] is then no end, and "[CAS]7" behind the real [KONEC] is ignored, so Cas stays 1.
// Matching is case-sensitive, and a second [ZADANI] stays in the assignment because the search for
// [ZADANI] stops at its first match.
TEST_F(LekceTest, MarkersAreFoundByFirstExactOccurrence) {
    struct Pripad {
        const char* popis;
        std::string obsah;
        const char* instrukce;
        const char* zadani;
    };
    const Pripad pripady[] = {
        {"bytes around the lesson", "smetí [KONEC]\r\n" + Lekce("i", "z", "1", "2") + "\r\n[CAS]7",
         "i", "z"},
        {"lower-case markers", Lekce("viz [zadani] a [cas]", "a[cas]b[konec]", "1", "2"),
         "viz [zadani] a [cas]", "a[cas]b[konec]"},
        {"empty texts", Lekce("", "", "1", "2"), "", ""},
        {"a second [ZADANI] belongs to the assignment", Lekce("i", "a[ZADANI]b", "1", "2"), "i",
         "a[ZADANI]b"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        Zapis("lekce1.les", p.obsah);
        ASSERT_TRUE(lekce.NactiLekci("lekce1.les"));
        EXPECT_STREQ(lekce.Instrukce.get(), p.instrukce);
        EXPECT_STREQ(lekce.Zadani.get(), p.zadani);
        EXPECT_EQ(lekce.Cas, 1);
        EXPECT_EQ(lekce.Chybovost, 2);
        EXPECT_TRUE(zpravy.empty());
    }
}

// A limit without a readable number keeps the value the object had: the previous
// lesson's, or -10 and 100 in a new object.
TEST_F(LekceTest, LimitsAreReadAsNumbersOrKeptWhenUnreadable) {
    // A case either gives the expected limits or has nullopt, which means the object keeps the
    // limit it had before.
    struct Pripad {
        const char* cas;
        const char* chybovost;
        std::optional<std::int32_t> ocekavanyCas, ocekavanaChybovost; // none: kept
    };
    const Pripad pripady[] = {
        {"90", "5", 90, 5},
        {" -10", " 0", -10, 0},
        {"\r\n\t+45 sekund\r\n", "\r\n12%\r\n", 45, 12},
        {"", "", std::nullopt, std::nullopt},
        {" \r\n ", "max 5", std::nullopt, std::nullopt},
        {"- 5", "-", std::nullopt, std::nullopt},
    };
    // The earlier lesson sets Cas to 60 and Chybovost to 7. These values must survive an
    // unreadable limit in the "after a lesson" pass.
    Zapis("lekce1.les", Lekce("i", "z", "60", "7"));
    for (bool predchozi : {false, true}) {
        for (const auto& p : pripady) {
            SCOPED_TRACE(std::string(predchozi ? "after a lesson: " : "new object: ") + p.cas +
                         " / " + p.chybovost);
            // Each case uses a new object, so limits left by one case cannot leak into the next.
            CLekce l;
            if (predchozi) {
                ASSERT_TRUE(l.NactiLekci("lekce1.les"));
            }
            // A leftover counter shows whether the load overwrites Citac.
            l.Citac = 33; // as a run left it
            Zapis("lekce2.les", Lekce("i", "z", p.cas, p.chybovost));
            ASSERT_TRUE(l.NactiLekci("lekce2.les"));
            // The reading behaves like a number parse that skips leading blanks, CR, LF and tabs,
            // accepts a "+" sign and ignores trailing text. "- 5", "-", "max 5" and blanks alone
            // give no number. For example, "\r\n\t+45 sekund\r\n" reads as 45.
            const std::int32_t cas = p.ocekavanyCas.value_or(predchozi ? 60 : -10);
            EXPECT_EQ(l.Cas, cas);
            // A Cas of -10 means no time limit, and then Citac is not reset. This happens even
            // when -10 is read from the file, as in the " -10" case. For example, with " -10"
            // Citac stays 33, while with "90" it becomes 90.
            EXPECT_EQ(l.Citac, cas == -10 ? 33 : cas); // no limit: the counter is left alone
            EXPECT_EQ(l.Chybovost, p.ocekavanaChybovost.value_or(predchozi ? 7 : 100));
        }
    }
    EXPECT_TRUE(zpravy.empty());
}

// An empty file counts as a format error and not as a size error. A file that is present but badly
// formed never falls back to lesson zero.
TEST_F(LekceTest, InvalidFileIsRefusedAndChangesNothing) {
    const std::string platna = Lekce("i", "z", "1", "2");
    const std::pair<const char*, std::string> pripady[] = {
        {"empty file", ""},
        {"no [KONEC]", "[INSTRUKCE]i[ZADANI]z[CAS]1[CHYBOVOST]2"},
        {"[KONEC] before [CHYBOVOST]", "[INSTRUKCE]i[ZADANI]z[CAS]1[KONEC][CHYBOVOST]2"},
        {"[ZADANI] before [INSTRUKCE]", "[ZADANI]z[INSTRUKCE]i[CAS]1[CHYBOVOST]2[KONEC]"},
        {"no [CAS]", "[INSTRUKCE]i[ZADANI]z[CHYBOVOST]2[KONEC]"},
        {"markers in lower case", "[instrukce]i[zadani]z[cas]1[chybovost]2[konec]"},
        {"[KONEC] behind a NUL", platna.substr(0, platna.size() - 7) + '\0' + "[KONEC]"},
    };
    Zapis("lekce4.les", Lekce("puvodni", "text", "60", "7"));
    ASSERT_TRUE(lekce.NactiLekci("lekce4.les"));
    // Set after the load so that the snapshot holds true. A refused file must leave it true,
    // unlike a successful load, which clears it.
    lekce.Probiha = true;
    const Stav pred = Snimek(lekce);
    for (const auto& [popis, obsah] : pripady) {
        SCOPED_TRACE(popis);
        Zapis("spatna5.les", obsah);
        EXPECT_FALSE(lekce.NactiLekci("spatna5.les"));
        OcekavejZpravu(ChybaFormatu);
        EXPECT_EQ(Snimek(lekce), pred);
    }
}

// Dalsi loads the lesson numbered Cislo + 1, with its limits, and Citac is set from its Cas (90).
TEST_F(LekceTest, DalsiLoadsTheNextNumber) {
    Zapis("lekce4.les", Lekce("ctyri", "4", "60", "7"));
    Zapis("lekce5.les", Lekce("pet", "5", "90", "3"));
    ASSERT_TRUE(lekce.NactiLekci("lekce4.les"));
    lekce.Probiha = true;
    EXPECT_TRUE(lekce.Dalsi());
    EXPECT_EQ(Snimek(lekce), (Stav{"5", "pet", 5, "lekce5.les", 90, 90, 3, false}));
    EXPECT_TRUE(zpravy.empty());
}

// A lesson opened by its path takes its number from its file name, whatever
// digits its folders hold, and the next lesson is looked up by its bare name
// in the current folder.
TEST_F(LekceTest, DalsiAfterAPathFollowsTheFilesOwnNumber) {
    std::filesystem::create_directories(koren / "trida2" / "les");
    Zapis("../trida2/les/lekce12.les", Lekce("jinde", "x", "1", "2"));
    Zapis("lekce13.les", Lekce("trinact", "13", "1", "2"));
    // lekce3.les is a decoy. If the number were taken from the "2" in "trida2", Dalsi would load
    // lesson 3 instead of 13.
    Zapis("lekce3.les", Lekce("tri", "3", "1", "2"));
    ASSERT_TRUE(lekce.NactiLekci("../trida2/les/lekce12.les"));
    EXPECT_EQ(lekce.Cislo, 12);
    EXPECT_STREQ(lekce.Soubor, "../trida2/les/lekce12.les");
    // The next lesson is looked up as the bare name lekce13.les, not in the folder of the lesson
    // loaded before.
    ASSERT_TRUE(lekce.Dalsi());
    EXPECT_STREQ(lekce.Soubor, "lekce13.les");
    EXPECT_STREQ(lekce.Instrukce.get(), "trinact");
    EXPECT_TRUE(zpravy.empty());
}

// A missing next file reports the size message and then loads lekce0.les, and the call still
// returns true.
TEST_F(LekceTest, MissingFileFallsBackToLessonZero) {
    Zapis("lekce0.les", Lekce("nula", "0", "-10", "10"));
    Zapis("lekce7.les", Lekce("posledni", "7", "60", "7"));
    // Citac is 60 and not -10: lesson zero has no time limit, so the counter keeps 60 from
    // lekce7.les.
    const Stav lekceNula{"0", "nula", 0, "lekce0.les", -10, 60, 10, false};

    ASSERT_TRUE(lekce.NactiLekci("lekce7.les"));
    lekce.Probiha = true;
    EXPECT_TRUE(lekce.Dalsi()); // past the last lesson the course starts again
    OcekavejZpravu(ChybaVelikosti);
    EXPECT_EQ(Snimek(lekce), lekceNula);

    ASSERT_TRUE(lekce.NactiLekci("lekce7.les"));
    // The missing file lies in another folder, yet the fallback loads lekce0.les from the current
    // one, as Soubor in lekceNula shows.
    EXPECT_TRUE(lekce.NactiLekci("../jinde/lekce3.les"));
    OcekavejZpravu(ChybaVelikosti);
    EXPECT_EQ(Snimek(lekce), lekceNula);

    // A folder with the lesson's name produces the same size message as a missing file.
    std::filesystem::create_directory("lekce8.les"); // a folder has no size either
    ASSERT_TRUE(lekce.NactiLekci("lekce7.les"));
    EXPECT_TRUE(lekce.Dalsi());
    OcekavejZpravu(ChybaVelikosti);
    EXPECT_EQ(Snimek(lekce), lekceNula);
}

// When lesson zero is missing too, each call reports a single size message and leaves the state as
// it was.
TEST_F(LekceTest, LessonZeroMissingTooEndsWithOneMessage) {
    const Stav nova = Snimek(lekce);
    // State of an object that has loaded nothing: no texts, Cislo 0, Soubor lekce0.les, no time
    // limit (-10), Citac 0 and Chybovost 100.
    EXPECT_EQ(nova, (Stav{std::nullopt, std::nullopt, 0, "lekce0.les", -10, 0, 100, false}));
    for (const char* jmeno : {"lekce0.les", "chybi.les", ""}) {
        SCOPED_TRACE(jmeno);
        EXPECT_FALSE(lekce.NactiLekci(jmeno));
        OcekavejZpravu(ChybaVelikosti);
        EXPECT_EQ(Snimek(lekce), nova);
    }

    Zapis("lekce2.les", Lekce("dve", "2", "60", "7"));
    ASSERT_TRUE(lekce.NactiLekci("lekce2.les"));
    const Stav pred = Snimek(lekce);
    // Neither lekce3.les nor lekce0.les exists, so Dalsi returns false and keeps lesson 2 loaded.
    EXPECT_FALSE(lekce.Dalsi());
    OcekavejZpravu(ChybaVelikosti);
    EXPECT_EQ(Snimek(lekce), pred);
    EXPECT_FALSE(lekce.NactiLekci("chybi.les"));
    OcekavejZpravu(ChybaVelikosti);
    EXPECT_EQ(Snimek(lekce), pred);
}

TEST_F(LekceTest, OpenFailureChangesNothing) {
    Zapis("lekce4.les", Lekce("ctyri", "4", "60", "7"));
    Zapis("lekce5.les", Lekce("pet", "5", "90", "3"));
    ASSERT_TRUE(lekce.NactiLekci("lekce4.les"));
    lekce.Probiha = true;
    lekce.Citac = 12;
    const Stav pred = Snimek(lekce);

    {
        // lekce5.les is there, with its size, but cannot be opened.
        BezVolnychDeskriptoru plno;
        // lekce5.les exists, so the size lookup succeeds and only the open step fails. The object
        // leaves this scope before the messages are checked, which frees the descriptors again.
        EXPECT_FALSE(lekce.Dalsi());
    }
    // An open failure reports its own message and does not fall back to lesson zero.
    OcekavejZpravu(ChybaOtevreni);
    EXPECT_EQ(Snimek(lekce), pred); // Soubor too names the lesson still loaded

    // This name of 1000 bytes is also expected to give the open message and not the size message,
    // with the state unchanged.
    const std::string dlouhe = std::string(996, 'x') + ".les"; // 1000 bytes
    EXPECT_FALSE(lekce.NactiLekci(dlouhe.c_str()));
    OcekavejZpravu(ChybaOtevreni);
    EXPECT_EQ(Snimek(lekce), pred);
}

TEST_F(LekceTest, FileNameAndNumber) {
    const std::pair<std::int32_t, const char*> jmena[] = {
        {0, "lekce0.les"}, {12, "lekce12.les"}, {-1, "lekce-1.les"}};
    for (const auto& [n, jmeno] : jmena) {
        // JmenoSouboru writes "lekce<n>.les" into Soubor, and CisloZeJmena reads the number back
        // from it. Negative numbers also make the round trip.
        lekce.JmenoSouboru(n);
        EXPECT_STREQ(lekce.Soubor, jmeno);
        // Cislo is preset to 77 so that a name without a number shows up as 77 left untouched.
        lekce.Cislo = 77;
        lekce.CisloZeJmena();
        EXPECT_EQ(lekce.Cislo, n) << jmeno;
    }

    // The folders do not count: only the file name after the last "/" or "\".
    const std::pair<const char*, std::int32_t> cesty[] = {
        {"/kurz2/les/lekce5.les", 5},
        {"/home/zak01/kurz/les/lekce12.les", 12},
        {"C:\\course2\\les\\lekce5.les", 5},
        {"..\\trida2/les\\lekce7.les", 7},
        {"C:lekce9.les", 9},
        {"/my-kurz/les/lekce5.les", 5},
        {"C:/a-1/lekce5.les", 5},
        {"/srv/trida2/les/moje-lekce.les", 77}, // a minus sign without a digit
        {"/srv/trida2/les/bez cisla.les", 77},
        {"/srv/trida2/les/", 77},
        {"bez cisla.les", 77},
        {"", 77},
    };
    // Only the part after the last "/" or "\" counts, and there a minus sign needs a digit after
    // it. For example, "moje-lekce.les" and "" keep 77, while "C:lekce9.les" gives 9.
    for (const auto& [cesta, cislo] : cesty) {
        // Soubor is a char array, and every path here is short enough for strcpy.
        std::strcpy(lekce.Soubor, cesta);
        lekce.Cislo = 77;
        lekce.CisloZeJmena();
        EXPECT_EQ(lekce.Cislo, cislo) << cesta;
    }
}

// A paragraph of the assignment longer than the main window shows without delay
// is refused, and nothing changes; carriage returns are not typed and do not
// count. The instructions have no such limit.
TEST_F(LekceTest, AnAssignmentParagraphBeyondItsLimitIsRefused) {
    // A paragraph of exactly the limit is accepted, while one byte more is refused.
    const std::string odstavec(NejdelsiOdstavecZadani, 'a');
    // Half the limit of letters, each followed by CR, and then the same letters again. This gives
    // 2 × (N/2) letters and N/2 carriage returns, which fits within N when only the letters are
    // counted.
    const std::string bezCR(NejdelsiOdstavecZadani / 2, 'a');
    const std::pair<const char*, std::string> prijate[] = {
        {"a paragraph of the longest length", odstavec},
        {"two of them", odstavec + "\r\n" + odstavec},
        {"carriage returns in it", odstavec.substr(1) + "\r\r\r"},
        {"carriage returns between its letters",
         [&] {
             std::string s;
             for (char c : bezCR)
                 s += std::string(1, c) + "\r";
             return s + bezCR;
         }()},
    };
    for (const auto& [popis, zadani] : prijate) {
        SCOPED_TRACE(popis);
        // The instructions hold twice the limit with no line break, so the limit applies to the
        // assignment only.
        Zapis("lekce1.les", Lekce(odstavec + odstavec, zadani, "1", "2"));
        EXPECT_TRUE(lekce.NactiLekci("lekce1.les"));
        EXPECT_TRUE(zpravy.empty());
    }

    const Stav pred = Snimek(lekce);
    // The second case puts the long paragraph between two short lines. The third shows that a bare
    // LF also separates paragraphs: its second paragraph has N + 1 letters and is refused.
    const std::string odmitnute[] = {odstavec + "a", "x\r\n" + odstavec + "a\r\nx",
                                     odstavec + "\n" + odstavec + "a"};
    for (const std::string& zadani : odmitnute) {
        Zapis("lekce2.les", Lekce("i", zadani, "1", "2"));
        EXPECT_FALSE(lekce.NactiLekci("lekce2.les"));
        // The message states the limit through std::to_string. The temporary string lives until
        // the end of the full expression, so c_str() stays valid during the call.
        OcekavejZpravu(("Zadání lekce má příliš dlouhý odstavec.\n"
                        "Jeden odstavec zadání smí mít nejvýš " +
                        std::to_string(NejdelsiOdstavecZadani) + " znaků.")
                           .c_str());
        EXPECT_EQ(Snimek(lekce), pred);
    }
}

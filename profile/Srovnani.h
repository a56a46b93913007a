// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's place in the assignment while an exercise runs: the typed text,
// key by key, compared with the assignment so that one slip is one error.
//
// The rule (the learners' help says the same in Czech):
// - A key that matches the character asked for is right, and the place moves on.
// - A key that does not is a slip, counted at once as one error, charged to the
//   character asked for there. It may be a wrong character (typed in its place),
//   a left-out one (the key is a character further on), or an extra one (the
//   learner is still before the character asked for; a doubled letter is one),
//   and is charged to that character in every case.
// - Which it was, the next keys tell. The program follows every reading with up
//   to kOkno characters left out or extra and takes the one with the fewest
//   errors once no other is as good and the last keys fit it: kPotvrzeni keys
//   for a reading of one error, one more for each further error. "kresli nese"
//   for "kreslil nese": the blank is the left-out "l"'s place, settled at "n",
//   one error; "kresslil" for "kreslil": the second "s" is extra, settled at "i".
// - Slips close together are read together, with as few errors as explain them:
//   "kresl nese" for "kreslil nese" is two letters left out, two errors; "krxxlil"
//   for "kreslil" two wrong letters; a left-out word one error for each of its
//   characters. An error that no reading can avoid any more is counted at the key
//   that makes it certain (with its error sound), and charged to its character
//   once the reading is settled.
// - A reading as good as any that reaches the end of the assignment ends the
//   exercise at once, as nothing more will come: a wrong last character is one
//   error, and "kresí" typed at the end for "kreslí" ends on the "í" with the "l"
//   left out.
// - After kNejvicCekajicich keys without a settled reading (a text that repeats
//   itself, so that two readings stay alike, or a long run of wrong keys), the one
//   that keeps the typing most in step with the assignment is taken; at the end
//   of an exercise the same happens to a slip still being read.
// While a slip is read, the place is that of the likeliest reading so far: the
// markers and the highlighted character follow it. Each key costs the same at
// any length of the text: only the characters around the slip are compared.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

// How a typed character came out, for its colour.
enum class DruhZnaku : std::uint8_t {
    Spravne,     // the character asked for
    Chybne,      // another one in its place, or one too many: red
    PoVynechani, // the character asked for, with one or more left out just before it
};

struct CBarvaZnaku {
    std::size_t Pozice; // in the typed text without carriage returns
    DruhZnaku Druh;
};

class CSrovnani {
public:
    static constexpr int kPotvrzeni = 2;         // keys that confirm a reading
    static constexpr int kOkno = 40;             // characters left out or extra in one reading
    static constexpr int kNejvicCekajicich = 64; // keys a slip is read over at most

    // Nothing typed, the place at the start of the assignment.
    void Zacni();
    // Takes the next typed character; zadani is the assignment without carriage
    // returns, the same at every call. Returns the errors it has made certain.
    // Nothing is taken once the place is at the assignment's end.
    int Pridej(char znak, std::string_view zadani);
    // The exercise has ended: a slip still being read takes its likeliest reading.
    void Uzavri(std::string_view zadani);

    // The learner's place: the index of the next character asked for.
    std::size_t Misto() const;
    // Characters taken.
    std::size_t Napsano() const { return Prijato; }
    // A slip is being read.
    bool Ceka() const { return PocetCekajicich > 0; }
    // The place has reached the end of the assignment.
    bool Dokonceno(std::string_view zadani) const { return !Ceka() && Zacatek == zadani.size(); }
    // The colour the character would have if it were typed now.
    DruhZnaku Odhad(char znak, std::string_view zadani) const;

    // Since the last ZapomenZmeny: the asked characters charged with an error,
    // once for each, and the typed characters whose colour is new or has changed.
    const std::vector<unsigned char>& Uctovano() const { return NoveUcty; }
    const std::vector<CBarvaZnaku>& Barvy() const { return NoveBarvy; }
    void ZapomenZmeny();
    void ZapomenUcty() { NoveUcty.clear(); }

    // The exercise as settled so far, for its record: by the code of each asked
    // character the times it was asked (a character left out included, and once
    // more for each extra character before it) and the errors charged to it; and
    // the wrong characters typed in place of asked ones, by (asked, typed).
    std::array<std::int32_t, 256> Zadano{};
    std::array<std::int32_t, 256> Chybne{};
    std::map<std::pair<unsigned char, unsigned char>, std::int32_t> Zameny;

private:
    static constexpr int kSirka = 2 * kOkno + 1;
    // One reading of the keys since the slip, as far as a number of them and a
    // number of the assignment's characters from the slip's place on.
    struct CBunka {
        std::int16_t Cena; // its errors
        std::int8_t Shoda; // the keys at its end that match
        std::int8_t Krok;  // how it was reached: see Srovnani.cpp
    };
    using CRadek = std::array<CBunka, kSirka>;

    void SpocitejRadek(const CRadek& predchozi, int i, char znak, std::string_view zbytek,
                       CRadek& radek) const;
    static int Nejmensi(const CRadek& radek);
    // The likeliest reading of the last row: its index in the row.
    int Nejlepsi() const;
    void Usad(int k, std::string_view zadani);
    void Prijmi(DruhZnaku druh);

    std::size_t Prijato = 0;  // characters taken
    std::size_t Zacatek = 0;  // the place before the slip being read, else the place
    std::size_t OdPozice = 0; // the typed position of the slip's first key
    int PocetCekajicich = 0;  // keys since the slip, the slip's own included
    std::array<char, kNejvicCekajicich> Cekajici{};
    std::array<CRadek, kNejvicCekajicich + 1> Radky{};
    int NejlepsiMisto = 0; // of the likeliest reading, from Zacatek
    std::vector<unsigned char> NoveUcty;
    std::vector<CBarvaZnaku> NoveBarvy;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the adaptive training: Czech words of the course's word list
// made only of the keys the learner has unlocked, and where too few of them
// exist, made-up words that sound Czech, built letter by letter from the
// sequences of letters the word list holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// The word list beside les/: Windows-1250 (or UTF-8), one word a line; lines
// starting with "#" are comments.
inline constexpr const char* kSouborSlov = "../slova.txt";
inline constexpr std::size_t NejdelsiSlovo = 40;
inline constexpr std::size_t NejvicSlov = 200000;

struct CSeznamSlov {
    std::vector<std::string> Slova; // Windows-1250, each once, in the file's order
    std::size_t Vynechano = 0;      // lines that hold no word (a blank, a digit, a sign)
    bool Useknuto = false;          // the file was longer than the reader takes
    // One warning for the file (Windows-1250), empty when all of it was read.
    std::string Varovani;
};

// Reads the list's bytes: a word is 1 to NejdelsiSlovo letters, with blanks
// around it; at most NejvicSlov words.
CSeznamSlov RozeberSlova(std::string_view obsah);
// Reads the list (a Windows-1250 path), at most NejvetsiSoubor bytes of it.
CSeznamSlov NactiSlova(const char* cesta = kSouborSlov);

// Numbers that are the same from the same seed on every machine.
class CNahoda {
public:
    explicit CNahoda(std::uint64_t seme) : Generator(seme) {}
    // 0 to n - 1; n must be above 0.
    std::uint64_t Pod(std::uint64_t n) {
        return static_cast<std::uint64_t>((static_cast<unsigned __int128>(Generator()) * n) >> 64);
    }
    // True with the chance of the fraction.
    bool Sance(std::uint64_t citatel, std::uint64_t jmenovatel) {
        return Pod(jmenovatel) < citatel;
    }

private:
    std::mt19937_64 Generator;
};

using CZnaky = std::array<bool, 256>;
// Characters as bits, one for each byte.
using CMaskaZnaku = std::array<std::uint64_t, 4>;

// How often each letter follows each two letters (or a word's start) in the
// words, small letters only.
class CModelPismen {
public:
    explicit CModelPismen(const std::vector<std::string>& slova);

    // A made-up word of 2 to 7 small letters, each of them allowed, holding the
    // letter nutne (0: any) and starting with the letter prvni (0: any; allowed
    // or not). Empty when no allowed letter is a letter of the model.
    std::string Slovo(const CZnaky& povolene, unsigned char nutne, unsigned char prvni,
                      CNahoda& nahoda) const;

private:
    std::size_t Dvojice(int b, int c) const {
        return std::size_t(b) * std::size_t(Pocet) + std::size_t(c);
    }
    std::size_t Trojice(int a, int b, int c) const {
        return Dvojice(a, b) * std::size_t(Pocet) + std::size_t(c);
    }
    std::string Pokus(const CZnaky& povolene, unsigned char nutne, unsigned char prvni,
                      CNahoda& nahoda) const;

    std::array<int, 256> Index{};       // a letter's index, 1 to Pocet - 1; 0 for none
    std::vector<unsigned char> Pismena; // by index; index 0 is a word's edge
    int Pocet = 1;
    std::vector<std::uint32_t> Trojic, Dvojic, Jednotlivych;
};

// What a text is made for.
struct CPozadavekTextu {
    CZnaky Odemceno{};                         // the keys the text may use
    unsigned char Fokus = ' ';                 // the key at least a third of its words hold
    std::int64_t Uhozu = 150;                  // its length in Czech keystrokes, about
    std::array<std::int8_t, 256> UhozyZnaku{}; // each character's keystrokes
};

// The word list, ready to make texts of.
class CSlovnik {
public:
    explicit CSlovnik(std::vector<std::string> slova);
    const std::vector<std::string>& Slova() const { return Seznam; }

    // Words separated by blanks until the keystrokes reach pozadavek.Uhozu;
    // only unlocked keys, and the focus in at least a third of the words (a
    // word with its signs: "kolo," "(les)" "12" "modro-bílý"). Names keep their
    // capital; other words take one at a sentence's start, now and then, and
    // in capitals only when a capital has no other word. The same seed gives
    // the same text.
    std::string Text(const CPozadavekTextu& pozadavek, std::uint64_t seme) const;

private:
    std::vector<std::string> Seznam;
    std::vector<CMaskaZnaku> Masky; // the characters each word holds
    CModelPismen Model;
};

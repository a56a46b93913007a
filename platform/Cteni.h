// SPDX-License-Identifier: GPL-3.0-or-later
// Reading text held in memory: numbers the way the C library's "%d" reads them
// (each call starts at pozice and moves it past what it has read), and lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Blank, tab, line feed, vertical tab, form feed, carriage return.
bool JeMezera(char znak);
void PreskocMezery(std::string_view text, std::size_t& pozice);

// Optional white space, an optional sign, decimal digits; what follows is left.
// A number beyond 32 bits stops at the type's limit and sets *oriznuto. False,
// with cislo unchanged, when no number stands there.
bool CtiCislo(std::string_view text, std::size_t& pozice, std::int32_t& cislo,
              bool* oriznuto = nullptr);

// The text without blanks and tabs at its ends.
std::string_view OrezMezery(std::string_view text);

// Calls co with each line of the text without its line end (CR LF or LF),
// empty lines too, and the last line also when no line end closes it.
template <typename F> void KazdyRadekTextu(std::string_view text, F co) {
    while (!text.empty()) {
        const auto konec = text.find('\n');
        std::string_view radek = text.substr(0, konec);
        text.remove_prefix(konec == std::string_view::npos ? text.size() : konec + 1);
        if (radek.ends_with('\r'))
            radek.remove_suffix(1);
        co(radek);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers out of text held in memory, the way the C library's "%d"
// reads them. Each call starts at pozice and moves it past what it has read.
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

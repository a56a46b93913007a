// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1250 <-> UTF-8, where the program's texts meet the file system or Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// False when the input cannot be converted (invalid UTF-8, or a character that
// Windows-1250 cannot hold); the output is then undefined.
bool Cp1250NaUtf8(std::string_view vstup, std::string& vystup);
bool Utf8NaCp1250(std::string_view vstup, std::string& vystup);
// Never fails: a byte that Windows-1250 leaves undefined (0x81, 0x83, 0x88,
// 0x90, 0x98) becomes U+FFFD, and so does DEL, which stands in the program's
// texts for a character that Windows-1250 cannot hold; every other byte
// becomes its own character.
std::string Cp1250NaUtf8SNahradou(std::string_view vstup);
// Never fails: a character that Windows-1250 cannot hold, and a byte that is
// not UTF-8, becomes DEL.
std::string Utf8NaCp1250SNahradou(std::string_view vstup);

// The length of the UTF-8 character at the start of text, with the character;
// 0 when none is there (a stray byte, a cut sequence, a long form, a surrogate,
// beyond U+10FFFF).
std::size_t ZnakUtf8(std::string_view text, char32_t& znak);

// The Unicode code point of a Windows-1250 byte; U+FFFD for the five bytes the
// code page leaves undefined and for DEL.
std::uint32_t KodZnaku(unsigned char znak);
// The Windows-1250 byte of a code point; false for a character the code page
// cannot hold.
bool ZnakCp1250(std::uint32_t kod, unsigned char& znak);

// Whether the text is valid UTF-8 (shortest forms, no surrogates, at most
// U+10FFFF); viceBajtove tells whether it holds a character of two bytes or more.
bool PlatneUtf8(std::string_view text, bool& viceBajtove);
// The text as valid UTF-8: each byte that is no part of a UTF-8 character
// becomes U+FFFD.
std::string Utf8SNahradou(std::string_view text);

// A file's text as the program holds it. Teachers' editors save UTF-8: a text
// with a byte-order mark, or valid UTF-8 with a character of two bytes or more,
// is turned into Windows-1250 (a character that Windows-1250 cannot hold into
// the program's unknown character); anything else is Windows-1250 already.
// Czech text in Windows-1250 is practically never valid UTF-8.
void TextSouboruDoCp1250(std::string& obsah);

// Letters of Windows-1250: whether the byte is one, and a letter's capital and
// small form (a letter without the other form, and any other byte, stays).
bool JePismeno(unsigned char znak);
unsigned char VelkePismeno(unsigned char znak);
unsigned char MalePismeno(unsigned char znak);

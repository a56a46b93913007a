// The file system as the program sees it. Every name is Windows-1250, relative
// to the current directory or absolute, with forward slashes; it is turned into
// UTF-8 only here, where it meets the operating system.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Makes the folder the current directory.
bool ZmenAdresar(const char* cesta);

// The size of an existing regular file, without reading it.
bool VelikostSouboru(const char* jmeno, std::uint64_t& velikost);

// The whole file as bytes, nothing converted.
bool NactiCelySoubor(const char* jmeno, std::string& obsah);

// fopen for a Windows-1250 name. A folder is refused, as on the original system.
std::FILE* OtevriSoubor(const char* jmeno, const char* rezim);

// The names of the profiles "../*.usr" (with the extension, no folder), sorted by
// name without regard to letter case. Names that Windows-1250 cannot hold are left out.
std::vector<std::string> SeznamProfilu();

// Writes the file so that a crash or a full disk leaves either the old file or
// the new one, whole: a temporary file beside it, flushed to disk, renamed over it.
bool UlozAtomicky(const char* jmeno, std::string_view obsah);

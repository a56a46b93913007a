// SPDX-License-Identifier: GPL-3.0-or-later
// The files of a folder, listed by the beginning and the end of their names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names of the regular files in the folder (Windows-1250, no folder) that
// begin with predpona and end with pripona, in no particular order. Names that
// Windows-1250 cannot hold are left out.
std::vector<std::string> SouboryVeSlozce(const char* slozka, std::string_view predpona,
                                         std::string_view pripona);

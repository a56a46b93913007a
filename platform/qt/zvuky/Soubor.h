// SPDX-License-Identifier: GPL-3.0-or-later
// A key sound's file, decoded for an output.
#pragma once

#include "platform/Prehravac.h"

#include <memory>
#include <string>

// Any sound file libsndfile reads (WAVE in all its sample formats, among
// others), as a sound for an output of frekvence samples per second; null when
// it cannot be read or holds nothing. The path is in the file system's encoding;
// a FIFO or a folder is refused, and a long file cut after ten seconds.
std::unique_ptr<CZvuk> NactiZvuk(const std::string& cesta, int frekvence);

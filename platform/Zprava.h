// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes of the program: a text, a caption and an icon, with only an OK
// button, owned by no window. The call returns when the box has been closed.
// Texts are Windows-1250, like every text of the program.
#pragma once

#include <functional>

enum class Ikona { Informace, Varovani, Chyba };

void Zprava(const char* text, const char* titulek, Ikona ikona);

// Who shows the messages: Qt's message box in the program, a recorder in tests.
// Returns the handler that was set before.
using ObsluhaZprav = std::function<void(const char* text, const char* titulek, Ikona ikona)>;
ObsluhaZprav NastavObsluhuZprav(ObsluhaZprav obsluha);

// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's services: opening a file with the program the desktop chooses,
// and the file dialog, which tests answer instead of a learner.
#pragma once

#include <QString>

#include <functional>

class QFileDialog;

// Hands the file to the desktop. False when the desktop has no way to open it.
bool OtevriNaPlose(const QString& cesta);

// Runs the dialog modally. True with the chosen file's absolute path; false
// when the learner cancels.
bool SpustDialogSouboru(QFileDialog& dialog, QString& soubor);

// Tests answer the dialog instead: the handler sees the dialog as it would be
// shown and returns the answer. Returns the handler that was set before.
using ObsluhaDialoguSouboru = std::function<bool(QFileDialog& dialog, QString& soubor)>;
ObsluhaDialoguSouboru NastavObsluhuDialoguSouboru(ObsluhaDialoguSouboru obsluha);

// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's Windows-1250 texts meet Qt's strings.
#pragma once

#include <QFont>
#include <QString>

#include <string>

QString Text(const char* cp1250);
QString Text(const std::string& cp1250);
// False when the text has a character that Windows-1250 cannot hold.
bool Cp1250(const QString& text, std::string& cp1250);
// The text in Windows-1250, one byte per character: a character that Windows-1250
// cannot hold becomes DEL, which no lesson asks for.
std::string Cp1250ZnakZaZnak(const QString& text);

// The forms' font at the given pixel height: Liberation Sans, the sans-serif whose
// widths match the design's, so that every caption fits its button.
QFont PismoFormulare(int pixely = 11, bool tucne = false);
// The text boxes' font, metric-compatible with Arial.
QFont PismoTextu(int pixely);

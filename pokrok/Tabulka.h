// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress windows share: their read-only tables, and the warning
// about a history that could not be read whole.
#pragma once

#include <QString>
#include <QTableWidgetItem>

#include <span>
#include <string>

class QBoxLayout;
class QDialog;
class QPushButton;
class QTableView;
class QTableWidget;
class QWidget;

// No row numbers, rows as high as the window's font needs, one whole row
// selected at a time, nothing to edit.
void PripravPohled(QTableView* tabulka);
// Columns headed by the program's texts, and the view as PripravPohled sets it.
void PripravTabulku(QTableWidget* tabulka, std::span<const char* const> sloupce);
// A cell that can be selected but not edited.
QTableWidgetItem* Bunka(const QString& text, Qt::Alignment zarovnani = Qt::AlignRight);

// For the window's show event: the first time it shows, the warning (Windows-1250)
// in a message box over it, once the window is up; nothing when it is empty.
void VarujPoUkazani(QWidget* okno, bool& ukazano, const std::string& varovani);

// The row of the button "Zavřít" at the bottom right of the window's layout.
QPushButton* TlacitkoZavrit(QDialog* okno, QBoxLayout* rozvrzeni);

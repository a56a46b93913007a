// SPDX-License-Identifier: GPL-3.0-or-later
// The help, "Jak psát": the course folder's own compiled help if it brings one
// and the desktop can open it, otherwise the HTML pages shipped with the course,
// in a window of the program's own.
#pragma once

#include <QDialog>

class QTextBrowser;

inline constexpr const char* SouborNapovedyChm = "../hlp.chm";
inline constexpr const char* SouborNapovedy = "../napoveda/index.html";

// Shows the help one way or another; a course folder without any help gets a message.
void UkazNapovedu();

// The help pages in a window that follows their links. One window for the program.
class TNapovedaForm : public QDialog {
    Q_OBJECT
public:
    explicit TNapovedaForm(QWidget* vlastnik = nullptr);
    ~TNapovedaForm() override;
    void Otevri(const QString& soubor);

    QTextBrowser* Prohlizec;
};

extern TNapovedaForm* NapovedaForm;

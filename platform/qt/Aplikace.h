// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of the program's services: message boxes, ending the program,
// the clipboard, the key sounds.
#pragma once

#include <QApplication>

#include <functional>

// The application object. An exception that reaches its event loop is shown in
// a message box, and the program goes on.
class TAplikace : public QApplication {
public:
    TAplikace(int& argc, char** argv);
    bool notify(QObject* prijemce, QEvent* udalost) override;
};

// The standard box for an exception that nothing else has handled.
void UkazVyjimku(const QString& popis);

// Shows the program's messages in Qt's message boxes.
void NastavZpravyQt();

// Asks the program to end once control is back in its event loop, without
// closing its windows; also works before the loop has started, which main()
// checks with UkonceniPozadano().
void UkonciAplikaci();
bool UkonceniPozadano();
// For tests: forget the request, and the quit it queued.
void ZrusUkonceni();

void VyprazdniSchranku();

// Runs the work once the first window of the program is on the screen and drawn
// (for things that first window does not need), unless the context is gone by then.
void PoPrvnimOkne(QObject* kontext, std::function<void()> prace);

// Shows the window and returns once it is on the screen and drawn (two seconds
// at most, for a display that never says so). Input waits until then.
void UkazNakreslene(QWidget* okno);

// The Qt side of the program's services: message boxes, ending the program,
// the clipboard, the key sounds.
#pragma once

// Shows the program's messages in Qt's message boxes.
void NastavZpravyQt();

// Asks the program to end once control is back in its event loop; also works
// before the loop has started, which main() checks with UkonceniPozadano().
void UkonciAplikaci();
bool UkonceniPozadano();
// For tests: forget the request, and the quit it queued.
void ZrusUkonceni();

void VyprazdniSchranku();

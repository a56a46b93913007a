// The About box: the program's name, version and the folder it works in.
#pragma once

#include <QDialog>

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* vlastnik = nullptr);
};

extern TAboutBox* AboutBox;

// The window with the table of the ten best games.
#pragma once

#include <QDialog>

class THiScoreForm : public QDialog {
    Q_OBJECT
public:
    explicit THiScoreForm(QWidget* vlastnik = nullptr);
};

extern THiScoreForm* HiScoreForm;

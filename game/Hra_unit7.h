// The letter game: one random letter at a time over eleven levels, with lives,
// a time limit per letter and a score.
#pragma once

#include <QDialog>

class THraForm : public QDialog {
    Q_OBJECT
public:
    explicit THraForm(QWidget* vlastnik = nullptr);
};

extern THraForm* HraForm;

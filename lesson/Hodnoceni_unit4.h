// The evaluation shown after every exercise.
#pragma once

#include <QDialog>

class THodnoceniForm : public QDialog {
    Q_OBJECT
public:
    explicit THodnoceniForm(QWidget* vlastnik = nullptr);
};

extern THodnoceniForm* HodnoceniForm;

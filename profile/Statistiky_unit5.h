// How often each character has been mistyped: a row per character with a bar.
#pragma once

#include <QDialog>

class TStatistikyForm : public QDialog {
    Q_OBJECT
public:
    explicit TStatistikyForm(QWidget* vlastnik = nullptr);
};

extern TStatistikyForm* StatistikyForm;

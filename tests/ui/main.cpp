// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests run with a real QApplication, on the offscreen platform unless told otherwise.
#include "platform/qt/Vzhled.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows' settings go to a folder of the run's own, never the user's.
    QTemporaryDir nastaveni;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(nastaveni.path()));
    QApplication aplikace(argc, argv);
    NastavVzhled(aplikace);          // the program's style, as TAplikace sets it
    std::setlocale(LC_NUMERIC, "C"); // as the program does: "3.85% chyb", whatever the language
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

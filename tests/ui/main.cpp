// Window tests run with a real QApplication, on the offscreen platform unless told otherwise.
#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // as the program does: "3.85% chyb", whatever the language
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

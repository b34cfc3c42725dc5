#ifdef SYDICARDO_TESTS_FENETRES
#include <QApplication>
#else
#include <QGuiApplication>
#endif
#include <QLocale>

#include <gtest/gtest.h>

// Options of the sanitizers in every test executable, read by their run-time when the
// process starts; the variables ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS still
// add to them. Leaks are looked for, except the few that lsan.supp explains.
extern "C" {
__attribute__((used, visibility("default"))) const char* __asan_default_options() { return "detect_leaks=1"; }
__attribute__((used, visibility("default"))) const char* __lsan_default_options()
{
    return "suppressions=" SYDICARDO_SUPPRESSIONS_LSAN ":print_suppressions=0";
}
__attribute__((used, visibility("default"))) const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}

// One application per test executable, offscreen and French: with the widgets for
// the suites of the windows, without for those of the cores.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
#ifdef SYDICARDO_TESTS_FENETRES
    QApplication app(argc, argv);
#else
    QGuiApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

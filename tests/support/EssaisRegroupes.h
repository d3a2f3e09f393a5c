#pragma once

// The tests of a folder make one program: each test's source registers its class here in
// place of the main() of Qt's test macros, and the program runs the test its first argument
// names (the source's name, "tst_choix") with the rest of its arguments, as the test's own
// program did. The build includes this header before every test source.

#include <QTest>

using LancementEssai = int (*)(int argc, char **argv);

// Registers the test of that source; always true.
bool EnregistrerEssai(const char *fichier, LancementEssai lancer);

// What Qt's QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN expand to: Qt's own main()
// made the registered launch.
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                                            \
    [[maybe_unused]] static const bool essaiEnregistre##TestObject =                                                   \
        EnregistrerEssai(__FILE__, [](int argc, char **argv) -> int {                                                  \
            TESTLIB_SELFCOVERAGE_START(#TestObject)                                                                    \
            QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                         \
            __VA_ARGS__                                                                                                \
            TestObject tc;                                                                                             \
            QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
            return QTest::qExec(&tc, argc, argv);                                                                      \
        });

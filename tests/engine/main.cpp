// The engine tests start as the program does: QApplication hands the environment's locale to
// the C library, so the tests do too. CTest runs them again under several real locales
// (LC_ALL); one that is not installed must fail the run, not quietly test "C" instead.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (std::setlocale(LC_ALL, "") == nullptr) {
        const char* wanted = std::getenv("LC_ALL");
        std::fprintf(stderr, "the locale %s is not installed on this machine\n",
                     wanted ? wanted : "of the environment");
        return 1;
    }
    return RUN_ALL_TESTS();
}

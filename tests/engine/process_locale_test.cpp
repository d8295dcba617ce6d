// The C library of this process writes numbers as the locale it runs under says. Without
// this, a run "under Czech" on a machine without the Czech locale would prove nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace drill {
namespace {

struct LocaleCase {
    const char* name;
    const char* decimalPoint;
};

const LocaleCase kLocales[] = {
    {"cs_CZ.UTF-8", ","},
    {"cs_CZ", ","},  // ISO 8859-2
    {"de_DE.UTF-8", ","},
    {"ar_EG.UTF-8", "."},
    {"C", "."},
};

TEST(ProcessLocale, CLibraryWritesTheLocalesDecimalPoint) {
    const char* wanted = std::getenv("LC_ALL");
    if (wanted == nullptr) GTEST_SKIP() << "runs under LC_ALL set by the CTest entry";
    const std::string active = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_EQ(active, wanted);
    for (const LocaleCase& c : kLocales) {
        if (active != c.name) continue;
        char written[16];
        std::snprintf(written, sizeof written, "%.1f", 0.5);
        EXPECT_EQ(std::string(written), std::string("0") + c.decimalPoint + "5");
        return;
    }
    ADD_FAILURE() << "no expected decimal point for " << active;
}

}  // namespace
}  // namespace drill

/*
 * Checks how option text is converted: each converter returns whether the text parsed and, by
 * these tables, writes its reference argument only then, so a starting value survives a refused
 * input.
 */
#include "shell/OptionText.h"

#include <gtest/gtest.h>

namespace {

struct BoolCase {
    const char* text;
    bool converts;
    bool value;
};

TEST(OptionText, BooleanTextTable)
{
    const BoolCase cases[] = {
        {"True", true, true},   {"FALSE", true, false}, {"tRuE", true, true}, {" False ", true, false},
        {"0", true, false},     {"1", true, true},      {"-1", true, true},   {"0.0", true, false},
        {"2.5", true, true},    {"", false, false},     {"yes", false, false}, {"Truth", false, false},
    };
    for (const auto& c : cases) {
        for (bool before : {false, true}) {
            bool v = before;
            EXPECT_EQ(shell::ConvertBool(c.text, v), c.converts) << c.text;
            EXPECT_EQ(v, c.converts ? c.value : before) << c.text;
        }
    }
}

TEST(OptionText, Int16RoundsHalfToEvenAndRefusesWhatDoesNotFit)
{
    struct Case {
        const char* text;
        bool converts;
        int value;
    };
    // Halves round to even (1.5 gives 2, 2.5 gives 2, -2.5 gives -2), and the range is checked
    // after rounding: 32767.4 becomes 32767 and fits, while 32767.5 would become 32768 and is
    // refused.
    const Case cases[] = {
        {"1", true, 1},         {"7", true, 7},           {"0.5", true, 0},   {"1.5", true, 2},   {"2.5", true, 2},
        {"-2.5", true, -2},     {"2.6", true, 3},         {"32767", true, 32767}, {"-32768", true, -32768},
        {"32768", false, 0},    {"-32769", false, 0},     {"", false, 0},     {"abc", false, 0},  {"1e3", true, 1000},
        {"32767.4", true, 32767}, {"32767.5", false, 0},
    };
    for (const auto& c : cases) {
        int16_t v = 42;
        EXPECT_EQ(shell::ConvertInt16(c.text, v), c.converts) << c.text;
        EXPECT_EQ(v, c.converts ? c.value : 42) << c.text;
    }
}

} // namespace

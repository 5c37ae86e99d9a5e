#include <gtest/gtest.h>

#include "platform/desktop/system/locale_numbers.h"

namespace quelmora {
namespace {

// Locales that group digits are not installed everywhere; these are.
TEST(LocaleNumbersTest, ALocaleWithoutGroupingGetsACommaAsAnUnknownOneDoes) {
    for (const char* name : {"C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8"})
        EXPECT_EQ(ThousandsSeparatorOf(name), ",") << name;
}

}  // namespace
}  // namespace quelmora

#include <gtest/gtest.h>

#include <climits>

#include "heroes/Toilet.h"

// A toilet's final price is its price, also where a float could not hold it (above 2^24) and at
// the int limit.
TEST(ToiletPrice, FinalPriceIsThePriceAtEverySize) {
    for (int price : {0, 1, 1250, 16'777'216, 16'777'217, 123'456'789, INT_MAX}) {
        Toilet toilet;
        toilet.Price = price;
        EXPECT_EQ(toilet.FinalPrice(), price) << price;
    }
}

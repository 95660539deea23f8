/*
 * Checks the limits of adding and spending coins: overflow, negative balances and negative
 * amounts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "profile/Coins.h"

namespace {

using Brivo::Kickline::Catalog::Earn;
using Brivo::Kickline::Catalog::Spend;

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

TEST(Coins, EarningSaturatesAndNeverStartsBelowZero) {
    struct Case {
        std::int32_t balance, amount, after;
    };
    // At kMost − 49 a gain of 50 would overflow by one, so it stops at kMost. A balance of −30
    // counts as 0.
    for (const Case c : {Case{0, 50, 50}, Case{kMost - 50, 50, kMost}, Case{kMost - 49, 50, kMost},
                         Case{kMost, 200, kMost}, Case{-30, 50, 50}, Case{100, -5, 100}})
        EXPECT_EQ(Earn(c.balance, c.amount), c.after) << c.balance << " + " << c.amount;
}

TEST(Coins, SpendingNeedsTheWholePrice) {
    struct Case {
        std::int32_t balance, price;
        bool paid;
        std::int32_t after;
    };
    for (Case c :
         {Case{4999, 5000, false, 4999}, Case{5000, 5000, true, 0},
          Case{kMost, 5000, true, kMost - 5000}, Case{-1, 0, false, -1}, Case{10, -5, false, 10}}) {
        // Spend changes the balance in place, so a copy is used; a refused payment must leave it
        // as it was.
        std::int32_t balance = c.balance;
        EXPECT_EQ(Spend(balance, c.price), c.paid) << c.balance << " - " << c.price;
        EXPECT_EQ(balance, c.after);
    }
}

}  // namespace

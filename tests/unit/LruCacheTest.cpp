/*
 * Checks that the cache evicts by last use to stay within its budget, and that a lone oversized
 * entry is kept.
 */
#include "platform/render/LruCache.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(LruCache, DropsLeastRecentlyUsedOverBudget) {
    LruCache<int> cache(10);
    cache.insert("a", 1, 4);
    cache.insert("b", 2, 4);
    ASSERT_NE(cache.find("a"), nullptr);  // a is now the most recent
    // The total would be 12 against a budget of 10, so "b" goes and 8 remains.
    cache.insert("c", 3, 4);
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    EXPECT_EQ(*cache.find("c"), 3);
    EXPECT_EQ(cache.used(), 8u);
}

TEST(LruCache, KeepsTheNewestEntryEvenOverBudgetAndReplacesByKey) {
    LruCache<int> cache(10);
    cache.insert("a", 1, 4);
    cache.insert("huge", 2, 25);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(*cache.find("huge"), 2);
    // Replacing drops the old cost of 25 and counts just 2.
    cache.insert("huge", 3, 2);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.used(), 2u);
    EXPECT_EQ(*cache.find("huge"), 3);
}

}  // namespace
}  // namespace sv

/*
 * Checks a list that stores pointers in slots, writes each member's slot number into the member
 * itself and may leave null holes when members go. The tests add, remove and move items, also
 * during a walk, and compare the result with a plain expected order through ExpectConsistent.
 */
#include "engine/core/OrderedSlotList.h"

#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Item {
    int id = 0;
    int32_t index = -1;
};

struct IndexOfItem {
    // Returns a reference, because the list writes the slot number through it as well as reading
    // it.
    int32_t& operator()(Item& item) const { return item.index; }
};

using List = OrderedSlotList<Item, IndexOfItem>;

std::vector<int> Walk(List& list) {
    std::vector<int> ids;
    list.ForEach([&](Item& item) { ids.push_back(item.id); });
    return ids;
}

// Every member's index names its own slot, and the members are in the order `expected` gives.
void ExpectConsistent(const List& list, const std::vector<Item*>& expected) {
    std::vector<Item*> members;
    for (size_t i = 0; i < list.slots().size(); ++i) {
        Item* item = list.slots()[i];
        // A null slot is a hole. It still counts in i, so an index is compared with the raw slot
        // and not with the rank among members.
        if (!item) continue;
        EXPECT_EQ(item->index, static_cast<int32_t>(i)) << "item " << item->id;
        members.push_back(item);
    }
    EXPECT_EQ(members, expected);
    EXPECT_EQ(list.size(), expected.size());
}

}  // namespace

TEST(OrderedSlotListTest, KeepsJoiningOrderAndTrueIndicesThroughRandomChurn) {
    std::vector<Item> items(400);
    for (int i = 0; i < 400; ++i) items[i].id = i;
    List list;
    std::vector<Item*> model;
    // The fixed seed makes a failing round repeatable. Each round toggles one item, and model
    // mirrors it with a plain erase or append, so an item that rejoins goes to the end.
    std::mt19937 random(7);
    for (int round = 0; round < 4000; ++round) {
        Item& item = items[random() % items.size()];
        if (list.Contains(item)) {
            list.Remove(item);
            std::erase(model, &item);
        } else {
            list.Add(item);
            model.push_back(&item);
        }
        // Holes never outgrow the members: a long list that lost most of them shrinks.
        ASSERT_LE(list.slots().size(), 2 * list.size() + 1) << "round " << round;
    }
    ExpectConsistent(list, model);
    list.Compact();
    EXPECT_EQ(list.slots().size(), list.size());
    ExpectConsistent(list, model);
}

TEST(OrderedSlotListTest, AWalkSkipsWhatLeavesAndDefersWhatJoins) {
    Item a{1}, b{2}, c{3}, late{4};
    List list;
    for (Item* item : {&a, &b, &c}) list.Add(*item);
    std::vector<int> seen;
    list.ForEach([&](Item& item) {
        seen.push_back(item.id);
        if (item.id == 1) {
            list.Remove(b);  // later in this walk: skipped
            list.Remove(a);  // itself
            list.Add(late);  // joins the next walk
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    EXPECT_EQ(Walk(list), (std::vector<int>{3, 4}));
    ExpectConsistent(list, {&c, &late});
}

TEST(OrderedSlotListTest, MovePlacesAMemberAmongTheOthersAndClamps) {
    Item a{1}, b{2}, c{3}, d{4};
    List list;
    for (Item* item : {&a, &b, &c, &d}) list.Add(*item);
    // With b gone, position 0 and the clamped 99 have to be counted among the three remaining
    // members, whatever holes the slots contain.
    list.Remove(b);
    list.Move(d, 0);
    ExpectConsistent(list, {&d, &a, &c});
    list.Move(d, 99);
    ExpectConsistent(list, {&a, &c, &d});
    list.Move(b, 0);  // not a member: nothing happens
    ExpectConsistent(list, {&a, &c, &d});
}

/*
 * Checks Option, a value that is either Some content or None, and the helpers that create options
 * from conditions, pointers, sequences and maps. The main rule is that None means no content at
 * all, while a Some may hold a null and is still a Some. Mapping and type narrowing pass None
 * through without calling anything, and Reduce is the step that leaves the option world with a
 * plain value. Call counters and a list of seen elements show when callbacks run.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "kit/core/Option.h"
#include "kit/core/OptionDictionaryExtensions.h"
#include "kit/core/OptionEnumerableExtensions.h"
#include "kit/core/OptionObjectExtensions.h"

using namespace TremoGameKit::Core;
using namespace TremoGameKit::Extensions;

namespace {

// The virtual destructor makes the type polymorphic, which a dynamic cast from Animal to Cat or
// Dog requires.
struct Animal {
    virtual ~Animal() = default;
};
struct Cat : Animal {};
struct Dog : Animal {};

// An Option<bool> has three states. None equals neither true nor false, so a comparison with false
// cannot stand in for IsNone.
TEST(OptionTest, NothingDiffersFromEveryValue) {
    Option<bool> unknown = None::Value;
    EXPECT_TRUE(unknown.IsNone());
    EXPECT_FALSE(unknown == true);
    EXPECT_FALSE(unknown == false);
    EXPECT_TRUE(unknown != false);
    // The value may stand on either side of the comparison.
    EXPECT_FALSE(true == unknown);

    Option<bool> no = false;
    EXPECT_FALSE(no.IsNone());
    EXPECT_TRUE(no == false);
    EXPECT_TRUE(false == no);
    EXPECT_TRUE(no != true);

    // A default-built option is None, not a Some holding false.
    Option<bool> byDefault;
    EXPECT_TRUE(byDefault.IsNone());
}

// Two options are equal when both are None or both hold equal content. The untyped None::Value
// equals None of each content type tried here.
TEST(OptionTest, EqualityBetweenOptions) {
    EXPECT_EQ(Option<int>(3), Some(3));
    EXPECT_NE(Option<int>(3), Some(4));
    EXPECT_NE(Option<int>(3), Option<int>(None::Value));
    EXPECT_NE(Option<int>(None::Value), Option<int>(3));
    EXPECT_EQ(Option<int>(None::Value), NoneOf<int>());
    EXPECT_TRUE(NoneOf<int>() == None::Value);
    EXPECT_TRUE(NoneOf<int>().Equals(None::Value));
    EXPECT_TRUE(None::Value.Equals(NoneOf<std::string>()));
    EXPECT_FALSE(None::Value.Equals(Option<int>(1)));
    EXPECT_TRUE(None::Value.Equals(None::Value));
    EXPECT_TRUE(Some(3) == 3);
    EXPECT_TRUE(Some(3).Equals(3));
}

// Null content prints as <null> and hashes to 0, the same hash as None, although the two are
// different values.
TEST(OptionTest, NoneContentMakesSomeThatPrintsNullAndHashesZero) {
    Some<const char*> nullText(nullptr);
    EXPECT_FALSE(nullText.IsNone());
    EXPECT_EQ(nullText.ContentToString(), "<null>");
    EXPECT_EQ(nullText.ToString(), "Some(<null>)");
    EXPECT_EQ(nullText.GetHashCode(), 0u);

    Some<std::optional<std::string>> empty(std::nullopt);
    EXPECT_EQ(empty.ToString(), "Some(<null>)");
    EXPECT_EQ(empty.GetHashCode(), 0u);

    // Converting a null pointer directly gives a Some; NoneIfNull is the helper that turns null
    // into None.
    Option<int*> fromNullPointer = static_cast<int*>(nullptr);
    EXPECT_FALSE(fromNullPointer.IsNone());
}

TEST(OptionTest, TextAndHash) {
    EXPECT_EQ(Some(std::string("abc")).ToString(), "Some(abc)");
    EXPECT_EQ(Some(42).ToString(), "Some(42)");
    EXPECT_EQ(Option<int>(None::Value).ToString(), "None");
    EXPECT_EQ(None::Value.ToString(), "None");
    EXPECT_EQ(None::Value.GetHashCode(), 0u);
    EXPECT_EQ(NoneOf<std::string>().GetHashCode(), 0u);
    // A Some hashes like its bare content.
    EXPECT_EQ(Some(std::string("abc")).GetHashCode(), std::hash<std::string>{}("abc"));

    // The repeated 1 is merged, and None takes a place of its own, which leaves two entries.
    std::unordered_set<Option<int>> set{Option<int>(1), Option<int>(None::Value), Option<int>(1)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(OptionTest, MapAndMapOptional) {
    int calls = 0;
    auto twice = [&calls](int v) {
        ++calls;
        return v * 2;
    };
    EXPECT_EQ(Some(4).Map(twice), Some(8));
    EXPECT_TRUE(NoneOf<int>().Map(twice).IsNone());
    // The one call came from Some(4); mapping None did not touch the function.
    EXPECT_EQ(calls, 1);

    // A map that yields a none value gives a Some holding it, not a None.
    Option<const char*> mapped = Some(1).Map([](int) -> const char* { return nullptr; });
    EXPECT_FALSE(mapped.IsNone());
    EXPECT_EQ(mapped.ToString(), "Some(<null>)");

    // Returns an option itself. MapOptional hands that back unwrapped: 8 gives Some(4), not a Some
    // within a Some, and the odd 7 gives None.
    auto half = [](int v) -> Option<int> {
        if (v % 2) return None::Value;
        return v / 2;
    };
    EXPECT_EQ(Some(8).MapOptional(half), Some(4));
    EXPECT_TRUE(Some(7).MapOptional(half).IsNone());
    EXPECT_TRUE(NoneOf<int>().MapOptional(half).IsNone());
}

// The fallback may be a function, which runs only when there is no content, or a plain value,
// which the caller has built either way.
TEST(OptionTest, ReduceCallsTheFallbackOnlyForNone) {
    int calls = 0;
    auto fallback = [&calls] {
        ++calls;
        return 9;
    };
    EXPECT_EQ(Some(1).Reduce(fallback), 1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(NoneOf<int>().Reduce(fallback), 9);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Some(1).Reduce(5), 1);
    EXPECT_EQ(NoneOf<int>().Reduce(5), 5);
    EXPECT_EQ(Option<bool>(None::Value).Reduce([] { return true; }), true);
}

// The target type decides between Some and None, while the object's dynamic type decides whether
// the pointer inside is null.
TEST(OptionTest, OfTypeNarrowsByDynamicType) {
    Cat cat;
    Option<Animal*> animal = static_cast<Animal*>(&cat);
    EXPECT_EQ(animal.OfType<Cat*>(), Some<Cat*>(&cat));
    Option<Dog*> dog = animal.OfType<Dog*>();
    EXPECT_FALSE(dog.IsNone());  // Some holding none: the type fits, the content does not
    EXPECT_EQ(*dog.TryGetContent(), nullptr);
    // An int can never come from an Animal pointer, so this is None and not a Some with empty
    // content.
    EXPECT_TRUE(animal.OfType<int>().IsNone());
    EXPECT_EQ(animal.OfType<Animal*>(), animal);
    EXPECT_TRUE(NoneOf<Animal*>().OfType<Cat*>().IsNone());

    // The same narrowing works for shared pointers; the object really is a Cat, so the inner
    // pointer is set.
    Option<std::shared_ptr<Animal>> shared = std::shared_ptr<Animal>(std::make_shared<Cat>());
    EXPECT_NE(*shared.OfType<std::shared_ptr<Cat>>().TryGetContent(), nullptr);
}

TEST(OptionTest, SomeConvertsToItsContent) {
    Some<std::string> name(std::string("melt"));
    // Binds through the conversion to the content type, so a Some can be passed where its content
    // is expected.
    const std::string& text = name;
    EXPECT_EQ(text, "melt");
    EXPECT_EQ(name.Content(), "melt");
    // The literal is not a std::string yet; the option accepts it and stores it as one.
    Option<std::string> fromLiteral = "paint";
    EXPECT_TRUE(fromLiteral == std::string("paint"));
}

// When keeps the value if the flag or the predicate is true, and gives None otherwise.
TEST(OptionHelpersTest, WhenAndNoneIfNull) {
    EXPECT_EQ(OptionObjectExtensions::When(5, true), Some(5));
    EXPECT_TRUE(OptionObjectExtensions::When(5, false).IsNone());
    EXPECT_EQ(OptionObjectExtensions::When(6, [](int v) { return v % 2 == 0; }), Some(6));
    EXPECT_TRUE(OptionObjectExtensions::When(7, [](int v) { return v % 2 == 0; }).IsNone());

    int value = 1;
    EXPECT_EQ(OptionObjectExtensions::NoneIfNull(&value), Some(&value));
    EXPECT_TRUE(OptionObjectExtensions::NoneIfNull(static_cast<int*>(nullptr)).IsNone());
    EXPECT_TRUE(OptionObjectExtensions::NoneIfNull(std::shared_ptr<int>()).IsNone());
    EXPECT_FALSE(OptionObjectExtensions::NoneIfNull(std::string()).IsNone());  // an empty string exists
}

// An empty sequence and a predicate without a match both give None, so callers need no check for
// emptiness.
TEST(OptionHelpersTest, FirstAndLastOrNone) {
    const std::vector<int> empty;
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_TRUE(OptionEnumerableExtensions::FirstOrNone(empty).IsNone());
    EXPECT_TRUE(OptionEnumerableExtensions::LastOrNone(empty).IsNone());
    EXPECT_EQ(OptionEnumerableExtensions::FirstOrNone(numbers), Some(1));
    EXPECT_EQ(OptionEnumerableExtensions::LastOrNone(numbers), Some(3));
    // Both 2 and 3 pass the test; the earlier one wins.
    EXPECT_EQ(OptionEnumerableExtensions::FirstOrNone(numbers, [](int v) { return v > 1; }), Some(2));
    EXPECT_TRUE(OptionEnumerableExtensions::FirstOrNone(numbers, [](int v) { return v > 3; }).IsNone());
    // A forward-only sequence is walked to its end.
    EXPECT_EQ(OptionEnumerableExtensions::LastOrNone(numbers | std::views::filter([](int v) { return v < 3; })),
              Some(2));
}

// Maps and filters in one step: elements mapped to None are dropped and the rest are unwrapped.
TEST(OptionHelpersTest, SelectOptionalIsLazyAndMapsEachElementOnce) {
    std::vector<int> numbers{1, 2, 3};
    std::vector<int> seen;
    // Records each element it is given, so the test can tell when and how often the mapping runs.
    // It refers to seen, which has to live as long as the lazy sequence.
    auto odd = OptionEnumerableExtensions::SelectOptional(numbers, [&seen](int v) -> Option<int> {
        seen.push_back(v);
        if (v % 2 == 0) return None::Value;
        return v;
    });
    // Building the sequence has mapped nothing yet; the work starts with the loop below.
    EXPECT_TRUE(seen.empty());
    std::vector<int> result;
    for (int v : odd) result.push_back(v);
    EXPECT_EQ(result, (std::vector<int>{1, 3}));
    // The dropped 2 is mapped too, and no element is mapped twice although the loop both tests and
    // reads it.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    // The vector is a temporary, so the sequence has to keep the elements itself to be walked in
    // the next statement. With each element dropped, the beginning already equals the end.
    auto nothing = OptionEnumerableExtensions::SelectOptional(std::vector<int>{2, 4},
                                                              [](int) -> Option<int> { return None::Value; });
    EXPECT_TRUE(nothing.begin() == nothing.end());
}

// A missing key gives None, so it cannot be confused with a stored 0.
TEST(OptionHelpersTest, TryGetValue) {
    std::map<std::string, int> prices{{"fuel", 10}};
    EXPECT_EQ(OptionDictionaryExtensions::TryGetValue(prices, std::string("fuel")), Some(10));
    EXPECT_TRUE(OptionDictionaryExtensions::TryGetValue(prices, std::string("size")).IsNone());
}

}  // namespace

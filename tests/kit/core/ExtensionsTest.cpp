/*
 * Checks the small helpers for sequences, vectors, colours, conditions and enums, mostly by
 * comparing returned values. The array and list versions get the same input, so both must follow
 * the same rules. Missing elements give a default value or the result of a fallback, and counters
 * show when that fallback runs. For the conditional helpers each callback appends a letter to a
 * log, so one string proves both the choice and the order.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/core/ArrayExtensions.h"
#include "kit/core/BooleanExtensions.h"
#include "kit/core/ColorExt.h"
#include "kit/core/EnumUtil.h"
#include "kit/core/ListExtensions.h"
#include "kit/core/ObjectExtensions.h"
#include "kit/core/VectorExt.h"

using namespace TremoGameKit::Extensions;

namespace {

// True when the IsEmpty call would compile for S. This lets a test assert that a call is rejected,
// which an ordinary test body could not contain.
template <class S>
concept CanAskIsEmpty = requires(S sequence) { ListExtensions::IsEmpty(sequence); };

const std::array<int, 3> kArray{10, 20, 30};
const std::vector<int> kList{10, 20, 30};

// An index outside the sequence is no error: Get returns the default value of the element type and
// GetOrElse asks the fallback.
TEST(SequenceExtensionsTest, GetInAndOutOfRange) {
    struct Case {
        int index;
        int expected;
        bool fallbackCalled;
    };
    // Index 3 is one past the end and -1 lies before the start; both count as missing, so Get
    // yields 0.
    const Case cases[] = {{0, 10, false}, {2, 30, false}, {3, 0, true}, {-1, 0, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(ArrayExtensions::Get(kArray, c.index), c.expected) << c.index;
        EXPECT_EQ(ListExtensions::Get(kList, c.index), c.expected) << c.index;
        int calls = 0;
        // Returns -7, which is neither an element nor the default, so its result cannot be
        // mistaken for that of Get.
        auto fallback = [&calls] {
            ++calls;
            return -7;
        };
        const int fromArray = ArrayExtensions::GetOrElse(kArray, c.index, fallback);
        const int fromList = ListExtensions::GetOrElse(kList, c.index, fallback);
        // One call from the array and one from the list make 2. For an index in range the fallback
        // must not run at all.
        EXPECT_EQ(calls, c.fallbackCalled ? 2 : 0) << c.index;
        EXPECT_EQ(fromArray, c.fallbackCalled ? -7 : c.expected) << c.index;
        EXPECT_EQ(fromList, fromArray) << c.index;
    }
    const std::vector<std::string> names{"fuel", "size"};
    // The list has two names, so index 2 is missing and gives an empty string.
    const std::string expected[] = {"fuel", "size", ""};
    for (int index = 0; index < 3; ++index) EXPECT_EQ(ListExtensions::Get(names, index), expected[index]);
}

// An empty sequence and a predicate that matches nothing are treated alike: both lead to the
// default or to the fallback.
TEST(SequenceExtensionsTest, FirstAndFirstOrElse) {
    auto big = [](int v) { return v > 15; };
    auto none = [](int v) { return v > 99; };
    EXPECT_EQ(ListExtensions::First(kList), 10);
    EXPECT_EQ(ListExtensions::First(kList, big), 20);
    EXPECT_EQ(ListExtensions::First(kList, none), 0);
    EXPECT_EQ(ArrayExtensions::First(kArray, big), 20);
    // The default value of a pointer element is null, so even an empty array has a defined result.
    EXPECT_EQ(ArrayExtensions::First(std::array<int*, 0>{}), nullptr);
    EXPECT_EQ(ListExtensions::First(std::vector<std::string>{}), "");

    int calls = 0;
    auto fallback = [&calls] {
        ++calls;
        return 5;
    };
    EXPECT_EQ(ListExtensions::FirstOrElse(kList, none, fallback), 5);
    EXPECT_EQ(ListExtensions::FirstOrElse(std::vector<int>{}, fallback), 5);
    EXPECT_EQ(ArrayExtensions::FirstOrElse(kArray, none, fallback), 5);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(ListExtensions::FirstOrElse(kList, big, fallback), 20);
    EXPECT_EQ(ArrayExtensions::FirstOrElse(kArray, fallback), 10);
    // Still 3: the two calls above found an element and left the fallback alone.
    EXPECT_EQ(calls, 3);
}

TEST(SequenceExtensionsTest, FilterMapFlatMapToList) {
    // Keeps 10 and 30, whose remainder by 20 is 10, and drops 20, whose remainder is 0.
    auto odd = [](int v) { return v % 20 != 0; };
    EXPECT_EQ(ListExtensions::Filter(kList, odd), (std::vector<int>{10, 30}));
    EXPECT_EQ(ArrayExtensions::Filter(kArray, odd), (std::vector<int>{10, 30}));
    EXPECT_EQ(ListExtensions::Map(kList, [](int v) { return v + 1; }), (std::vector<int>{11, 21, 31}));
    // Mapping an array gives an array of the same length, while filtering one gives a vector
    // because the number of matches is known only at run time.
    EXPECT_EQ(ArrayExtensions::Map(kArray, [](int v) { return v / 10; }), (std::array<int, 3>{1, 2, 3}));
    // Each element yields one value here, so the result has as many elements as the input, in the
    // same order and with the callback's type.
    EXPECT_EQ(ListExtensions::FlatMap(kList, [](int v) { return std::to_string(v); }),
              (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_EQ(ArrayExtensions::FlatMap(kArray, [](int v) { return v * 0.5f; }), (std::array<float, 3>{5, 10, 15}));
    EXPECT_EQ(ArrayExtensions::ToList(kArray), kList);

    std::vector<int> seen;
    ArrayExtensions::ForEach(kArray, [&seen](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, kList);
}

// Separates an empty sequence from a missing one. A null pointer or an empty optional counts as
// missing, and the null-aware checks treat missing and empty alike.
TEST(SequenceExtensionsTest, EmptinessAndMissingSequences) {
    const std::vector<int> empty;
    EXPECT_TRUE(ListExtensions::IsEmpty(empty));
    EXPECT_TRUE(ListExtensions::IsNotEmpty(kList));
    EXPECT_TRUE(ArrayExtensions::IsEmpty(std::array<int, 0>{}));
    EXPECT_TRUE(ArrayExtensions::IsNotEmpty(kArray));

    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(missing));
    EXPECT_FALSE(ListExtensions::IsNotNullAndNotEmpty(missing));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(&empty));
    EXPECT_TRUE(ListExtensions::IsNotNullAndNotEmpty(&kList));
    EXPECT_FALSE(ListExtensions::IsNotNullAndNotEmpty(std::optional<std::vector<int>>()));
    EXPECT_TRUE(ArrayExtensions::IsNotNullAndNotEmpty(std::optional(kArray)));
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(static_cast<const std::array<int, 3>*>(nullptr)));

    // A missing list cannot be asked IsEmpty: it does not compile.
    static_assert(CanAskIsEmpty<const std::vector<int>&>);
    // These are settled while compiling, so if IsEmpty began to accept a pointer or an optional,
    // the build would stop here.
    static_assert(!CanAskIsEmpty<const std::vector<int>*>);
    static_assert(!CanAskIsEmpty<std::optional<std::vector<int>>>);
}

// The second argument is either the new component or a function of the old one. The result is a
// new vector: v is const, and each line starts again from 1, 2, 3.
TEST(VectorExtTest, ReplaceMapAndAdd) {
    const glm::vec3 v{1, 2, 3};
    EXPECT_EQ(VectorExt::X(v, 9.0f), glm::vec3(9, 2, 3));
    EXPECT_EQ(VectorExt::Y(v, 9.0f), glm::vec3(1, 9, 3));
    EXPECT_EQ(VectorExt::Z(v, 9.0f), glm::vec3(1, 2, 9));
    EXPECT_EQ(VectorExt::X(v, [](float x) { return x * 10; }), glm::vec3(10, 2, 3));
    EXPECT_EQ(VectorExt::Y(v, [](float y) { return -y; }), glm::vec3(1, -2, 3));
    EXPECT_EQ(VectorExt::Z(v, [](float z) { return z + 1; }), glm::vec3(1, 2, 4));
    EXPECT_EQ(VectorExt::AddX(v, 1.0f), glm::vec3(2, 2, 3));
    EXPECT_EQ(VectorExt::AddY(v, 1.0f), glm::vec3(1, 3, 3));
    EXPECT_EQ(VectorExt::AddZ(v, 1.0f), glm::vec3(1, 2, 4));

    const glm::vec2 w{1, 2};
    EXPECT_EQ(VectorExt::X(w, 5.0f), glm::vec2(5, 2));
    EXPECT_EQ(VectorExt::Y(w, 5.0f), glm::vec2(1, 5));
    EXPECT_EQ(VectorExt::AddX(w, 0.5f), glm::vec2(1.5f, 2));
    EXPECT_EQ(VectorExt::AddY(w, -2.0f), glm::vec2(1, 0));
}

TEST(ColorExtTest, ReplacesOneChannel) {
    const Color c{0.1f, 0.2f, 0.3f, 0.4f};
    // Each result changes one channel to 1. The checks below read that channel and one neighbour,
    // which must keep its old value.
    const Color r = ColorExt::R(c, 1.0f), g = ColorExt::G(c, 1.0f), b = ColorExt::B(c, 1.0f), a = ColorExt::A(c, 1.0f);
    EXPECT_FLOAT_EQ(r.r, 1.0f);
    EXPECT_FLOAT_EQ(r.g, 0.2f);
    EXPECT_FLOAT_EQ(g.g, 1.0f);
    EXPECT_FLOAT_EQ(g.b, 0.3f);
    EXPECT_FLOAT_EQ(b.b, 1.0f);
    EXPECT_FLOAT_EQ(b.a, 0.4f);
    EXPECT_FLOAT_EQ(a.a, 1.0f);
    EXPECT_FLOAT_EQ(a.r, 0.1f);
}

// For true, If and IfOrElse add t, IfNot adds nothing and IfNotOrElse takes its second callback,
// giving ttf. For false, IfNot and IfOrElse add f and IfNotOrElse then adds t, giving fft.
TEST(ConditionalExtensionsTest, BooleanChoosesTheCallback) {
    std::string log;
    auto t = [&log] { log += "t"; };
    auto f = [&log] { log += "f"; };
    for (bool value : {true, false}) {
        BooleanExtensions::If(value, t);
        BooleanExtensions::IfNot(value, f);
        BooleanExtensions::IfOrElse(value, t, f);
        BooleanExtensions::IfNotOrElse(value, t, f);
        log += "|";
    }
    EXPECT_EQ(log, "ttf|fft|");
}

// The letter x marks callbacks that must not run, so its absence from the log matters as much as
// the letters that are there.
TEST(ConditionalExtensionsTest, ObjectPresenceChoosesTheCallback) {
    int value = 4;
    int* present = &value;
    int* absent = nullptr;
    std::string log;
    // This callback receives the pointer while the others take no argument; the helper accepts
    // both forms.
    ObjectExtensions::NotNull(present, [&log](int* p) { log += std::to_string(*p); });
    ObjectExtensions::NotNull(absent, [&log] { log += "x"; });
    ObjectExtensions::Null(absent, [&log] { log += "n"; });
    ObjectExtensions::Null(present, [&log] { log += "x"; });
    ObjectExtensions::NotNullOrElse(absent, [&log] { log += "x"; }, [&log] { log += "e"; });
    // An empty shared pointer counts as null, just like a raw one, and the optional holding 1
    // below counts as present.
    ObjectExtensions::NullOrElse(std::shared_ptr<int>(), [&log] { log += "s"; }, [&log] { log += "x"; });
    ObjectExtensions::NullOrElse(std::optional<int>(1), [&log] { log += "x"; }, [&log] { log += "o"; });
    EXPECT_EQ(log, "4neso");
}

// The numbers are out of order on purpose of the test below: sorted by value, Rain would come
// first.
enum class Weather { Sun = 3, Rain = 1, Snow = 7 };

}  // namespace

// A specialisation cannot be declared inside this file's unnamed namespace, so that namespace is
// closed before it and opened again afterwards.
template <>
struct EnumValues<Weather> {
    // GetValues returns the values in the order of this list, so it must follow the declaration
    // and include each new enumerator.
    static constexpr std::array values{Weather::Sun, Weather::Rain, Weather::Snow};
};

namespace {

TEST(EnumUtilTest, ValuesInDeclarationOrder) {
    EXPECT_EQ(EnumUtil::GetValues<Weather>(), (std::vector<Weather>{Weather::Sun, Weather::Rain, Weather::Snow}));
}

}  // namespace

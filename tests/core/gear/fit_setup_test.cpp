// The fit figures of a whole set-up with its chainstay and derailleur, the
// fit inputs' checks and their typed texts, against hand-worked figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/gear/fit/figures.h"
#include "core/gear/view/view.h"

namespace velra::gear {
namespace {

Setup Compact() {
    Setup setup;
    setup.chainrings = {50, 34};
    setup.sprockets = {11, 12, 13, 14, 15, 17, 19, 21, 24, 27, 30, 34};
    return setup;
}

Setup SingleSpeed(int ring, int sprocket) {
    Setup setup;
    setup.chainrings = {ring};
    setup.sprockets = {sprocket};
    return setup;
}

// The place in the catalogue of the one class of these speeds, use and
// cage, found by what it is rather than by a number.
int ClassOf(int speeds, DerailleurUse use, FrontRings rings, Cage cage) {
    const auto classes = DerailleurClasses();
    const auto found = std::find_if(classes.begin(), classes.end(), [&](const auto& c) {
        return c.speeds == IntRange{speeds, speeds} && c.use == use && c.frontRings == rings &&
               c.cage == cage;
    });
    EXPECT_NE(found, classes.end());
    return static_cast<int>(found - classes.begin());
}

TEST(FitOfSetup, CompactDoubleByHand) {
    // 50-34 with 11-34 on a 415 mm chainstay.
    // Wrap: pitch radii in pitches r = 1 ÷ (2 sin(180° ÷ N)): r50 = 7.9629,
    // r34 = 5.4189, offset 2.5440; centre 415 ÷ 12.7 = 32.6772 pitches;
    // β = asin(2.5440 ÷ 32.6772) = 0.077930 rad; spans 2 × √(32.6772² −
    // 2.5440²) = 2 × 32.5780 = 65.156; on the wheels 42 + 16β ÷ π = 42.397;
    // snug 107.553, + 2 = 109.553 → 110 links.
    // Formula: 2 × (2 × 415 ÷ 25.4 + 84 ÷ 4 + 1) = 2 × 54.677 = 109.354 →
    // 110 links.
    // Capacity: (50 − 34) + (34 − 11) = 16 + 23 = 39 T.
    FitInputs inputs;
    inputs.chainstayTenthMm = 4150;
    const FitFigures fit = FitFiguresOf(Compact(), inputs);
    ASSERT_TRUE(fit.wrap && fit.formula && fit.capacityNeeded);
    EXPECT_NEAR(fit.wrap->snugLinks, 107.553, 0.001);
    EXPECT_EQ(fit.wrap->links, 110);
    EXPECT_NEAR(fit.formula->exactLinks, 109.354, 0.001);
    EXPECT_EQ(fit.formula->links, 110);
    EXPECT_EQ(*fit.capacityNeeded, 39);
    EXPECT_EQ(ChainLinks(fit), 110);
    // No derailleur chosen: nothing is checked; not a single speed.
    EXPECT_FALSE(fit.derailleur);
    EXPECT_FALSE(fit.singleSpeed);
    EXPECT_FALSE(fit.skid);
}

TEST(FitOfSetup, DerailleurAgainstItsLimits) {
    // The compact needs 39 T of capacity and a 34 T sprocket.
    struct Case {
        const char* name;
        DerailleurChoice choice;
        int capacityLimit, capacityOver;
        int sprocketLimit, sprocketOver;
    };
    const Case cases[] = {
        // 11 speed road double, medium cage: 34 T, 39 T: both just fit.
        {"11s road medium",
         CatalogueDerailleur{ClassOf(11, DerailleurUse::Road, FrontRings::Two, Cage::Medium)}, 39,
         0, 34, 0},
        // 10 speed road double, medium cage: 32 T, 35 T: over by 4 and 2.
        {"10s road medium",
         CatalogueDerailleur{ClassOf(10, DerailleurUse::Road, FrontRings::Two, Cage::Medium)}, 35,
         4, 32, 2},
        // Typed 36 T sprocket, 41 T capacity: fits with room.
        {"typed", TypedDerailleur{36, 41}, 41, 0, 36, 0},
        // Typed 30 T sprocket, 38 T capacity: 39 − 38 = 1 and 34 − 30 = 4 over.
        {"typed short", TypedDerailleur{30, 38}, 38, 1, 30, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FitInputs inputs;
        inputs.derailleur = c.choice;
        ASSERT_FALSE(Validate(inputs));
        const FitFigures fit = FitFiguresOf(Compact(), inputs);
        ASSERT_TRUE(fit.derailleur);
        ASSERT_TRUE(fit.derailleur->capacity && fit.derailleur->largestSprocket);
        EXPECT_EQ(fit.derailleur->capacity->needed, 39);
        EXPECT_EQ(fit.derailleur->capacity->limit, c.capacityLimit);
        EXPECT_EQ(fit.derailleur->capacity->overBy, c.capacityOver);
        EXPECT_EQ(fit.derailleur->capacity->fits, c.capacityOver == 0);
        EXPECT_EQ(fit.derailleur->largestSprocket->needed, 34);
        EXPECT_EQ(fit.derailleur->largestSprocket->limit, c.sprocketLimit);
        EXPECT_EQ(fit.derailleur->largestSprocket->overBy, c.sprocketOver);
        // A typed derailleur gives no front limit.
        if (std::holds_alternative<TypedDerailleur>(c.choice)) {
            EXPECT_FALSE(fit.derailleur->frontDifference);
        }
    }
}

TEST(FitOfSetup, FixedGearHasSnugChainAndSkidPatches) {
    // 47 × 17: gcd 1, 17 patches; 47 odd, 34 with either foot forward.
    FitInputs inputs;
    inputs.chainstayTenthMm = 4050;
    const FitFigures fixed = FitFiguresOf(SingleSpeed(47, 17), inputs);
    ASSERT_TRUE(fixed.skid && fixed.singleSpeed);
    EXPECT_EQ(fixed.skid->single, 17);
    EXPECT_EQ(fixed.skid->ambidextrous, 34);
    EXPECT_FALSE(fixed.wrap);
    EXPECT_FALSE(fixed.formula);
    EXPECT_FALSE(fixed.capacityNeeded);

    // 48 × 16 on 405 mm: r48 = 7.6449, r16 = 2.5629 pitches, offset 5.0820;
    // centre 31.8898; β = asin(0.159361) = 0.160045; spans 2 × 31.4822 =
    // 62.9644; wheels 32 + 32β ÷ π = 33.6302; snug 96.595 → 98 links. The
    // axle goes back until the snug wrap is 98: about (98 − 96.595) ÷ 2
    // pitches = 8.9 mm, a little more as β grows; bisecting the same wrap
    // by hand-written steps gives 9.04 mm.
    const FitFigures chain = FitFiguresOf(SingleSpeed(48, 16), inputs);
    ASSERT_TRUE(chain.singleSpeed);
    EXPECT_NEAR(chain.singleSpeed->snugLinks, 96.595, 0.001);
    EXPECT_EQ(chain.singleSpeed->links, 98);
    EXPECT_EQ(chain.singleSpeed->axleMoveTenthMm, 90);
    EXPECT_EQ(ChainLinks(chain), 98);
    // 48 ÷ 16 = 3: one patch, two with either foot forward.
    ASSERT_TRUE(chain.skid);
    EXPECT_EQ(chain.skid->single, 1);
    EXPECT_EQ(chain.skid->ambidextrous, 2);
}

TEST(FitOfSetup, HubHasTheSnugChainButNoSkidPatchesAndNoDerailleurCheck) {
    gear::Setup hub = SingleSpeed(48, 16);
    hub.hubRatioMilli = {527, 644, 748, 851, 1000, 1223, 1419, 1615};
    FitInputs inputs;
    inputs.chainstayTenthMm = 4050;
    inputs.derailleur = TypedDerailleur{36, 41};
    const FitFigures fit = FitFiguresOf(hub, inputs);
    ASSERT_TRUE(fit.singleSpeed);
    EXPECT_EQ(fit.singleSpeed->links, 98);
    EXPECT_FALSE(fit.skid);
    EXPECT_FALSE(fit.derailleur);
}

TEST(FitInputsCheck, NamesTheFirstProblem) {
    const int classes = static_cast<int>(DerailleurClasses().size());
    struct Case {
        const char* name;
        FitInputs inputs;
        std::optional<FitField> field;
        IntRange valid;
    };
    const Case cases[] = {
        {"defaults", {}, std::nullopt, {}},
        {"shortest chainstay", {3000, {}}, std::nullopt, {}},
        {"longest chainstay", {6000, {}}, std::nullopt, {}},
        {"chainstay too short", {2999, {}}, FitField::Chainstay, {3000, 6000}},
        {"chainstay too long", {6001, TypedDerailleur{8, 200}}, FitField::Chainstay, {3000, 6000}},
        {"first class", {4150, CatalogueDerailleur{0}}, std::nullopt, {}},
        {"last class", {4150, CatalogueDerailleur{classes - 1}}, std::nullopt, {}},
        {"no such class",
         {4150, CatalogueDerailleur{classes}},
         FitField::DerailleurClass,
         {0, classes - 1}},
        {"negative class",
         {4150, CatalogueDerailleur{-1}},
         FitField::DerailleurClass,
         {0, classes - 1}},
        {"typed sprocket", {4150, TypedDerailleur{8, 200}}, FitField::LargestSprocketMax, {9, 60}},
        // Capacity up to (80 − 10) + (60 − 9) = 121 T.
        {"typed capacity", {4150, TypedDerailleur{60, 122}}, FitField::Capacity, {0, 121}},
        {"typed at the ends", {4150, TypedDerailleur{60, 121}}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = Validate(c.inputs);
        ASSERT_EQ(problem.has_value(), c.field.has_value());
        if (!problem) continue;
        EXPECT_EQ(problem->field, *c.field);
        EXPECT_EQ(problem->valid, c.valid);
        EXPECT_FALSE(problem->reading);
    }
}

TEST(FitInputsCheck, ReadsTypedTextsWithTheWindowsSeparator) {
    struct Case {
        FitField field;
        const char* text;
        char separator;
        int value;
        std::optional<NumberProblem> reading;
        bool outOfRange;
    };
    const Case cases[] = {
        {FitField::Chainstay, "415", ',', 4150, {}, false},
        {FitField::Chainstay, "415,5", ',', 4155, {}, false},
        {FitField::Chainstay, "415.5", ',', 4155, {}, false},
        {FitField::Chainstay, " 300 ", '.', 3000, {}, false},
        {FitField::Chainstay, "415,5", '.', 0, NumberProblem::NotANumber, false},
        {FitField::Chainstay, "415.55", '.', 0, NumberProblem::TooManyDecimals, false},
        {FitField::Chainstay, "", '.', 0, NumberProblem::Empty, false},
        {FitField::Chainstay, "299.9", '.', 0, {}, true},
        {FitField::Chainstay, "600.1", '.', 0, {}, true},
        {FitField::Chainstay, "9999999999999999999", '.', 0, {}, true},
        {FitField::LargestSprocketMax, "52", '.', 52, {}, false},
        {FitField::LargestSprocketMax, "52.5", '.', 0, NumberProblem::TooManyDecimals, false},
        {FitField::LargestSprocketMax, "61", '.', 0, {}, true},
        {FitField::Capacity, "0", '.', 0, {}, false},
        {FitField::Capacity, "-1", '.', 0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " with " + c.separator);
        const FitFieldValue read = ReadFitField(c.field, c.text, c.separator);
        const bool refused = c.reading || c.outOfRange;
        ASSERT_EQ(read.problem.has_value(), refused);
        if (!refused) {
            EXPECT_EQ(read.value, c.value);
            continue;
        }
        EXPECT_EQ(read.problem->field, c.field);
        EXPECT_EQ(read.problem->reading, c.reading);
        EXPECT_EQ(read.problem->valid, FitFieldRange(c.field));
    }
    EXPECT_EQ(FitValueText(FitField::Chainstay, 4155, ','), "415,5");
    EXPECT_EQ(FitValueText(FitField::Chainstay, 4150, ','), "415");
    EXPECT_EQ(FitValueText(FitField::Capacity, 39, '.'), "39");
}

TEST(FitInView, AForItselfAndBOnlyWhileCompared) {
    ViewInputs inputs;
    inputs.a = Compact();
    inputs.fitA.chainstayTenthMm = 4150;
    inputs.fitB.chainstayTenthMm = 4050;
    const View alone = ComputeView(inputs);
    ASSERT_TRUE(alone.fitA);
    EXPECT_EQ(ChainLinks(*alone.fitA), 110);
    EXPECT_FALSE(alone.fitB);

    inputs.b = SingleSpeed(48, 16);
    const View compared = ComputeView(inputs);
    ASSERT_TRUE(compared.fitA && compared.fitB);
    // B's own chainstay, 405 mm: the 48 × 16 above, 98 links.
    EXPECT_EQ(ChainLinks(*compared.fitB), 98);
    EXPECT_EQ(compared.fitA->capacityNeeded, 39);

    inputs.a.reset();
    EXPECT_FALSE(ComputeView(inputs).fitA);
}

}  // namespace
}  // namespace velra::gear

// The page's session as the page drives it: a start in a language with a
// decimal mark and maybe a link, rider actions, files in and out, and
// whatever a page or a hostile link might send instead.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "web/module/page.h"
#include "web/module/page_view.h"

namespace velra::web {
namespace {

using nlohmann::json;

// The link a session reports when it starts with no link and when it falls back after refusing
// one; the tests compare the fragment against it.
constexpr std::string_view kDefaultLink =
    "v1;a:r=50-34,s=11-12-13-14-15-17-19-21-24-28,c=2096,k=170,n=90,v=30,u=kmh";

// The language, decimal mark and fragment go to Start as one JSON object in text, and the view
// comes back as text to parse; the empty default fragment means no link, which gives the starting
// set-up.
json Start(PageSession& session, std::string_view language, std::string_view separator,
           std::string_view fragment = "") {
    return json::parse(session.Start(
        json{{"language", language}, {"separator", separator}, {"fragment", fragment}}.dump()));
}

json Act(PageSession& session, const json& request) {
    return json::parse(session.Act(request.dump()));
}

// When no field matches, this records a failure but returns the whole view, so the caller's
// comparison fails instead of reading past the list.
const json& Field(const json& view, std::size_t setup, std::string_view name) {
    for (const json& field : view["setups"][setup]["fields"])
        if (field["field"] == name) return field;
    ADD_FAILURE() << "no field " << name;
    return view;
}

// The mark "," is used for shown figures, so a ratio of 1.214 appears as "1,21".
TEST(PageSession, StartsInTheLanguageAndMarkGivenWithTheStartingSetUp) {
    PageSession session;
    const json view = Start(session, "en", ",");
    EXPECT_EQ(view["language"], "en");
    EXPECT_EQ(view["message"], nullptr);
    EXPECT_EQ(view["fragment"], kDefaultLink);
    EXPECT_EQ(view["comparing"], false);
    EXPECT_EQ(view["words"]["compare"], "Compare");
    ASSERT_EQ(view["tables"].size(), 1u);
    const json& table = view["tables"][0];
    EXPECT_EQ(table["columns"][0]["title"], "Chainring (T)");
    EXPECT_EQ(table["columns"][6]["title"], "Speed (km/h)");
    // Two chainrings times ten sprockets give 20 rows.
    ASSERT_EQ(table["rows"].size(), 20u);
    // The ladder starts at the lightest gear: 34 ÷ 28 = 1.214… → "1,21";
    // 34 × 2096 mm ÷ 28 = 2.545 m → "2,55".
    EXPECT_EQ(table["rows"][0]["name"], "34×28");
    EXPECT_EQ(table["rows"][0]["cells"][2], "1,21");
    EXPECT_EQ(table["rows"][0]["cells"][4], "2,55");
    EXPECT_EQ(Field(view, 0, "chainrings")["text"], "50-34");
    EXPECT_EQ(Field(view, 0, "speed")["label"], "Speed (km/h)");
}

// A refused text changes the field's shown text and problem, but it does not change the tables or
// the link.
TEST(PageSession, ARefusedTextStaysInItsFieldWithTheReasonAndTheFiguresStay) {
    PageSession session;
    const json before = Start(session, "en", ".");
    const json view = Act(
        session,
        {{"type", "editSetupText"}, {"side", "a"}, {"field", "chainrings"}, {"text", "50-34-x"}});
    EXPECT_EQ(Field(view, 0, "chainrings")["text"], "50-34-x");
    EXPECT_EQ(Field(view, 0, "chainrings")["problem"],
              "Enter 1 to 3 rings of 10 to 80 teeth each (e.g. 50-34)");
    // The tables still show the figures of the set-up before the edit.
    EXPECT_EQ(view["tables"], before["tables"]);
    EXPECT_EQ(view["fragment"], kDefaultLink);
    // The stale note is null while every field holds a value.
    EXPECT_EQ(before["setups"][0]["stale"], nullptr);
    // The note names the set-up the figures are for.
    EXPECT_EQ(view["setups"][0]["stale"],
              "A field is refused: the figures are those of the last valid set-up — A: chainrings "
              "50-34 / sprockets 11-12-13-14-15-17-19-21-24-28 / circumference 2096 mm / crank "
              "170.0 mm / 90 rpm / 30 km/h");
}

// The second part of the link, after ';', opens set-up B, and comparing turns on because B is
// present.
TEST(PageSession, ALinkOpensBothSetUpsComparedAndABadOneTheStartWithOneMessage) {
    const std::string both = std::string(kDefaultLink) +
                             ";b:r=40,s=11-13-15-17-19-21-24-28-32-36-42,c=2150,k=175,n=85,"
                             "v=25,u=kmh";
    PageSession session;
    json view = Start(session, "ja", ".", both);
    EXPECT_EQ(view["message"], nullptr);
    EXPECT_EQ(view["comparing"], true);
    EXPECT_EQ(view["fragment"], both);
    ASSERT_EQ(view["tables"].size(), 2u);
    EXPECT_EQ(view["tables"][1]["caption"], "B");
    // B has one ring and eleven sprockets, which gives 11 rows.
    EXPECT_EQ(view["tables"][1]["rows"].size(), 11u);

    // The same session is started again with a link of version 2, which is refused; the view falls
    // back to the default link and explains why in Japanese.
    view = Start(session, "ja", ".", "v2;a:r=50");
    EXPECT_EQ(view["message"],
              "リンクを開けないため、最初の設定で開きました: "
              "新しい版のリンクです（読めるのは版1まで）");
    EXPECT_EQ(view["fragment"], kDefaultLink);
    EXPECT_EQ(view["comparing"], false);
    // Said once: the next view has no message.
    view = Act(session, {{"type", "setComparing"}, {"comparing", true}});
    // The message is cleared after the one view that reported it.
    EXPECT_EQ(view["message"], nullptr);
}

// Every request here is either not JSON, not an object, without a type, for an unknown side,
// field, picker or axis, with a value of the wrong kind or out of range, missing a member, or with
// a duplicate key.
TEST(PageSession, WhatIsNoRequestChangesNothingAndSaysSo) {
    PageSession session;
    const json start = Start(session, "en", ".");
    // Two hundred characters of arrays nested a hundred deep.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    const std::string requests[] = {
        "not json",
        "",
        "[1, 2]",
        "{}",
        deep,
        R"({"type": "editSetupText", "side": "c", "field": "chainrings", "text": "50"})",
        R"({"type": "editSetupText", "side": "a", "field": "teeth", "text": "50"})",
        R"({"type": "editSetupText", "side": "a", "field": "chainrings", "text": 50})",
        R"({"type": "pick", "side": "a", "picker": "crankset", "value": 100000})",
        R"({"type": "pick", "side": "a", "picker": "crankset", "value": -1})",
        R"({"type": "pick", "side": "a", "picker": "crank", "value": "1700"})",
        R"({"type": "pick", "side": "a", "picker": "crank", "value": 99999999999999})",
        // 171 mm: within the range, off its 2.5 mm step.
        R"({"type": "pick", "side": "a", "picker": "crank", "value": 1710})",
        R"({"type": "pick", "side": "a", "picker": "tyre", "value": null})",
        R"({"type": "pick", "side": "a", "picker": "unit", "value": "knots"})",
        R"({"type": "setComparing", "comparing": "yes"})",
        R"({"type": "openFile"})",
        R"({"type": "launch"})",
        R"({"type": "swap", "type": "copyAToB"})",
        R"({"type": "pickChartAxis", "axis": "speed"})",
        R"({"type": "orderTable", "column": 11, "descending": false, "grouped": false})",
        R"({"type": "orderTable", "column": 2, "descending": 1, "grouped": false})",
    };
    // All requests go to one session, so each is checked against the starting view; a change made
    // by one would show up in every later check.
    for (const std::string& request : requests) {
        const json view = json::parse(session.Act(request));
        EXPECT_EQ(view["message"], "A request of the page could not be read; nothing was changed")
            << request.substr(0, 80);
        EXPECT_EQ(view["setups"], start["setups"]) << request.substr(0, 80);
        EXPECT_EQ(view["tables"], start["tables"]) << request.substr(0, 80);
    }
}

TEST(PageSession, AFileSavedOpensAsTheSameSetUpsAndABadFileIsNamedWithItsProblem) {
    PageSession session;
    Start(session, "en", ".");
    Act(session, {{"type", "setComparing"}, {"comparing", true}});
    Act(session,
        {{"type", "editSetupText"}, {"side", "b"}, {"field", "sprockets"}, {"text", "12-25"}});
    const json saved = json::parse(session.Save());
    ASSERT_TRUE(saved.contains("text"));

    PageSession other;
    Start(other, "en", ".");
    json view =
        Act(other, {{"type", "openFile"}, {"name", "mine.velragear"}, {"text", saved["text"]}});
    EXPECT_EQ(view["message"], nullptr);
    EXPECT_EQ(view["comparing"], true);
    EXPECT_EQ(view["tables"][1]["rows"].size(), 4u);  // 2 rings × 2 sprockets

    view = Act(other, {{"type", "openFile"}, {"name", "mine.velragear"}, {"text", "{"}});
    // A file that fails to read is named with its problem, and the set-ups opened before it stay
    // as they were.
    EXPECT_EQ(view["message"], "mine.velragear cannot be read.\nNot readable as JSON (byte 2)");
    EXPECT_EQ(view["tables"][1]["rows"].size(), 4u);

    // A field that holds no value keeps the set-ups from a file.
    Act(other, {{"type", "editSetupText"}, {"side", "a"}, {"field", "cadence"}, {"text", "fast"}});
    EXPECT_EQ(json::parse(other.Save()),
              json({{"refused", "Cannot save while a field is invalid"}}));
}

TEST(PageSession, TheChartHasADotPerGearNamedAsTheTableNamesItOnTheAxisChosen) {
    PageSession session;
    json view = Start(session, "en", ".");
    const json& chart = view["chart"];
    ASSERT_TRUE(chart.is_object());
    EXPECT_EQ(chart["axisTitle"], "Gear inches (in)");
    EXPECT_EQ(chart["speedTitle"], "Speed (km/h, 90 rpm)");
    // One lane for each chainring, and the first lane is the 50-tooth ring.
    ASSERT_EQ(chart["lanes"].size(), 2u);
    EXPECT_EQ(chart["lanes"][0]["label"], "50T");
    ASSERT_EQ(chart["dots"].size(), 20u);
    // Ten sprockets a ring, joined one after the other.
    EXPECT_EQ(chart["joins"].size(), 18u);
    // The dots are searched by table and row, so the test does not depend on the order of the
    // dots.
    const auto nameOf = [](const json& shown, int row) {
        for (const json& dot : shown["chart"]["dots"])
            if (dot["table"] == 0 && dot["row"] == row) return dot["name"].get<std::string>();
        return std::string("no dot");
    };
    // Row 0 is 34×28: 34 ÷ 28 × 2096 mm ÷ π ÷ 25.4 mm = 31.896 in; × 2.096 m = 2.545 m.
    EXPECT_EQ(nameOf(view, 0), "34×28 31.9 in");
    // Changing the axis renames every dot with its value on the new axis and marks that axis as
    // selected in the picker.
    view = Act(session, {{"type", "pickChartAxis"}, {"axis", "development"}});
    EXPECT_EQ(view["chart"]["axisTitle"], "Development (m)");
    EXPECT_EQ(nameOf(view, 0), "34×28 2.55 m");
    EXPECT_EQ(view["chart"]["axisPicker"]["selected"], "development");
}

TEST(PageSession, TheTablesComeInTheOrderChosen) {
    PageSession session;
    Start(session, "en", ".");
    Act(session,
        {{"type", "editSetupText"}, {"side", "a"}, {"field", "sprockets"}, {"text", "11-13-15"}});
    // The gear names of table 0 in the order the rows come.
    const auto gears = [](const json& view) {
        std::vector<std::string> names;
        for (const json& row : view["tables"][0]["rows"]) names.push_back(row["name"]);
        return names;
    };
    // 50÷11 4.55, 50÷13 3.85, 50÷15 3.33, 34÷11 3.09, 34÷13 2.62, 34÷15 2.27.
    json view = Act(
        session, {{"type", "orderTable"}, {"column", 2}, {"descending", true}, {"grouped", false}});
    EXPECT_EQ(gears(view),
              (std::vector<std::string>{"50×11", "50×13", "50×15", "34×11", "34×13", "34×15"}));
    // With grouping, the 34 rows come before the 50 rows, and column 1 orders the rows within each
    // ring.
    view = Act(session,
               {{"type", "orderTable"}, {"column", 1}, {"descending", false}, {"grouped", true}});
    EXPECT_EQ(gears(view),
              (std::vector<std::string>{"34×11", "34×13", "34×15", "50×11", "50×13", "50×15"}));
    // The view repeats the order it was given, so the page can show it.
    EXPECT_EQ(view["order"], json({{"column", 1}, {"descending", false}, {"grouped", true}}));
    // Equal sprockets keep the ladder's order, lightest first, either way.
    view = Act(session,
               {{"type", "orderTable"}, {"column", 1}, {"descending", true}, {"grouped", false}});
    EXPECT_EQ(gears(view),
              (std::vector<std::string>{"34×15", "50×15", "34×13", "50×13", "34×11", "50×11"}));
}

TEST(PageSession, ATyreTypedByItsNameTakesItsSizeOrListsTheSizesItMayBe) {
    PageSession session;
    Start(session, "en", ".");
    // The typed tyre name is turned into its size, and that size sets the circumference field.
    json view = Act(session, {{"type", "typeTyre"}, {"side", "a"}, {"text", "700x28C"}});
    // 28-622: round(π × (622 + 2 × 28)) = round(2130.04) = 2130 mm.
    EXPECT_EQ(Field(view, 0, "circumference")["text"], "2130");
    EXPECT_EQ(view["setups"][0]["tyreText"]["problem"], nullptr);
    // A name that matches two sizes keeps its text and lists the sizes as its problem, and the
    // circumference stays 2130 from the step before.
    view = Act(session, {{"type", "typeTyre"}, {"side", "a"}, {"text", "700x35C"}});
    EXPECT_EQ(view["setups"][0]["tyreText"]["text"], "700x35C");
    EXPECT_EQ(view["setups"][0]["tyreText"]["problem"],
              "This name stands for more than one size: 35-622, 37-622. Enter the width-BSD size");
    EXPECT_EQ(Field(view, 0, "circumference")["text"], "2130");
}

// PlainLabel removes a bracketed mnemonic such as "(&C)" together with its space, a lone '&' and a
// trailing colon, and turns "&&" into '&'.
TEST(PageSession, AWindowsWordLosesItsMnemonicAndColonOnThePage) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"チェーンリング(&C) (T):", "チェーンリング (T)"},
        {"&Chainrings (T):", "Chainrings (T)"},
        {"Co&mpare", "Compare"},
        {"保存(&S)", "保存"},
        {"Tom && Jerry", "Tom & Jerry"},
        {"カセット:", "カセット"},
    };
    for (const auto& [label, plain] : cases) EXPECT_EQ(PlainLabel(label), plain);
}

}  // namespace
}  // namespace velra::web

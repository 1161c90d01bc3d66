/*
 * Checks two text helpers against tables of cases: ErrorBoxText adds a final "." only when the
 * message's last byte, read unsigned, is above "."; ApplicationTitle takes a path's file name up
 * to its first ".".
 */
#include "core/common/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velra {
namespace {

// A "." or "!", or a trailing space, is at or below "." and gets no point.
TEST(ErrorBoxTextTest, AppendsAPointAfterBytesAboveIt) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"abc", "abc."},
        {"abc.", "abc."},
        {"abc!", "abc!"},
        {"", ""},
        // "/" is the byte just above "." and "-" the one just below.
        {"a/", "a/."},
        {"a-", "a-"},
        {"abc ", "abc "},
        // The last byte of a multi-byte character is above "." when read
        // unsigned.
        {"バリアントの型変換が不正です", "バリアントの型変換が不正です."},
        {"0 による浮動小数点数除算", "0 による浮動小数点数除算."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(ErrorBoxText(c.message), c.shown);
    }
}

// Only ASCII letters after the first character are lowered, so "AÖB" keeps its "Ö"; a leading "."
// or a trailing "/" gives "".
TEST(ApplicationTitleTest, FileNameBeforeItsFirstPointWithLaterLettersLowered) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/usr/bin/velra", "velra"},
        {"zoduvireziro.exe", "zoduvireziro"},
        {"/x/MyApp.tar.gz", "Myapp"},
        {"/x/VELRA", "Velra"},
        {"/x/vELRA", "velra"},
        {"/x/ÄBC", "Äbc"},
        {"/x/AÖB", "AÖb"},
        {"/x/.hidden", ""},
        {"/opt/v1.2/Velra_X-2", "Velra_x-2"},
        {"/x/dir/", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ApplicationTitle(c.path), c.title);
    }
}

}  // namespace
}  // namespace velra

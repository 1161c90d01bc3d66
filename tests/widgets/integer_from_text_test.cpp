// The core reads a field's whole number exactly as the toolkit does, so that
// the gear window takes the main window's texts as it did when it read them
// with the toolkit: every text of up to five characters from an alphabet of
// digits, signs, blanks and near-misses, read both ways.
#include "core/common/number_text.h"
#include "ui/common/utf8_text.h"

#include <gtest/gtest.h>

#include <QString>

namespace velra::test {
namespace {

TEST(IntegerFromText, ReadsEveryShortTextAsTheToolkitDoes) {
    const std::u16string alphabet = u"019 \t\n\v\f\r+-.,e\u00a0\u3000";
    constexpr std::size_t kLongest = 5;
    std::vector<std::size_t> letters;
    int compared = 0;
    while (letters.size() <= kLongest) {
        std::u16string text;
        for (const std::size_t i : letters) text += alphabet[i];
        const QString shown = QString::fromStdU16String(text);
        bool ok = false;
        const int number = shown.toInt(&ok);
        const std::optional<int> read = IntegerFromText(ui::ToUtf8(shown));
        ASSERT_EQ(read.has_value(), ok) << shown.toStdString();
        if (ok) {
            ASSERT_EQ(*read, number) << shown.toStdString();
        }
        ++compared;
        // The next text: count up in base alphabet.size(), growing by a letter.
        std::size_t place = 0;
        while (place < letters.size() && ++letters[place] == alphabet.size()) letters[place++] = 0;
        if (place == letters.size()) letters.push_back(0);
    }
    // 1 + 16 + 16² + ... + 16⁵ texts.
    EXPECT_EQ(compared, 1118481);
}

}  // namespace
}  // namespace velra::test

#pragma once
// The window font. The Japanese UI face the layout's pixel sizes were made
// for is not on Linux; IPA P Gothic, a proportional Japanese face, takes its
// place at the same character heights.
#include <QFont>

namespace velra::ui {

inline QFont JapaneseFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace velra::ui

// The fit panel's words, from the core's wording in the window's language: a
// file of their own beside texts.cpp, which is long enough.
#include "core/gear/wording/fit.h"
#include "core/gear/wording/problems.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

namespace velra::ui::gear {

// Each wrapper converts any Qt text argument to UTF-8 with ToUtf8, adds WindowLanguage, and
// converts the core's result back with ToQString; `separator` and the other figures pass through
// unchanged.
QString FitProblemText(const velra::gear::FitProblem& problem, char separator) {
    return ToQString(velra::gear::FitProblemText(problem, separator, WindowLanguage()));
}

// `valid` is converted to UTF-8 before the call; `reading` and `decimals` go to the core as given.
QString NumberProblemText(std::optional<NumberProblem> reading, int decimals,
                          const QString& valid) {
    return ToQString(
        velra::gear::NumberProblemText(reading, decimals, ToUtf8(valid), WindowLanguage()));
}

QString DerailleurClassCaption(const velra::gear::DerailleurClass& derailleur) {
    return ToQString(velra::gear::DerailleurClassCaption(derailleur, WindowLanguage()));
}

QString FitItemName(FitItem item) {
    return ToQString(velra::gear::FitItemName(item, WindowLanguage()));
}

QString FitVerdict(const velra::gear::LimitCheck& check) {
    return ToQString(velra::gear::FitVerdict(check, WindowLanguage()));
}

namespace {

// Converts each line in turn, so the list keeps the core's order and count; an empty vector gives
// an empty list.
QStringList Lines(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) texts << ToQString(line);
    return texts;
}

}  // namespace

QStringList FitFigureLines(const velra::gear::FitFigures& figures, char separator) {
    return Lines(velra::gear::FitFigureLines(figures, separator, WindowLanguage()));
}

// `name` reaches the core as UTF-8 and is worded there together with the figures.
QString FitLine(const QString& name, const velra::gear::FitFigures& figures, char separator) {
    return ToQString(velra::gear::FitLine(ToUtf8(name), figures, separator, WindowLanguage()));
}

// Unlike FitFigureLines and FitLine, the comparison takes no decimal separator.
QStringList FitComparisonLines(const velra::gear::FitFigures& a, const velra::gear::FitFigures& b) {
    return Lines(velra::gear::FitComparisonLines(a, b, WindowLanguage()));
}

}  // namespace velra::ui::gear

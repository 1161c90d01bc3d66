/*
 * Adapts the core's tooth-list checks to a Qt validator. validate maps the core's three list
 * states onto QValidator's states, and Parse reads a text with the same count limit and tooth
 * range fixed at construction.
 */
#include "ui/gear/teeth_list_validator.h"

#include "ui/common/utf8_text.h"

namespace velra::ui::gear {

TeethListValidator::TeethListValidator(int maxCount, velra::gear::IntRange teeth, QObject* parent)
    : QValidator(parent), maxCount_(maxCount), teeth_(teeth) {}

QValidator::State TeethListValidator::validate(QString& input, int& /*pos*/) const {
    switch (velra::gear::CheckTeethList(ToUtf8(input), maxCount_, teeth_)) {
        case velra::gear::ListState::Invalid:
            return Invalid;
        case velra::gear::ListState::Intermediate:
            return Intermediate;
        case velra::gear::ListState::Acceptable:
            return Acceptable;
    }
    // Reached only if the core returns a value outside the three listed states; the text is then
    // refused.
    return Invalid;
}

std::optional<std::vector<int>> TeethListValidator::Parse(const QString& text) const {
    return velra::gear::ParseTeethList(ToUtf8(text), maxCount_, teeth_);
}

QString TeethText(const std::vector<int>& teeth) {
    return ToQString(velra::gear::TeethText(teeth));
}

}  // namespace velra::ui::gear

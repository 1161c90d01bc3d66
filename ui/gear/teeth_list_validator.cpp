#include "ui/gear/teeth_list_validator.h"

#include <QRegularExpression>

namespace velra::ui::gear {

namespace {

const QRegularExpression& Separators() {
    static const QRegularExpression separators(QStringLiteral("[-, ]+"));
    return separators;
}

}  // namespace

TeethListValidator::TeethListValidator(int maxCount, velra::gear::IntRange teeth, QObject* parent)
    : QValidator(parent), maxCount_(maxCount), teeth_(teeth) {}

QValidator::State TeethListValidator::validate(QString& input, int& /*pos*/) const {
    for (const QChar c : input) {
        const bool digit = c >= u'0' && c <= u'9';
        if (!digit && c != u'-' && c != u',' && c != u' ') return Invalid;
    }
    const QStringList parts = input.split(Separators(), Qt::SkipEmptyParts);
    if (parts.size() > maxCount_) return Invalid;
    if (parts.isEmpty()) return Intermediate;
    for (const QString& part : parts) {
        // More digits than the largest count has can never become valid.
        if (part.size() > QString::number(teeth_.max).size()) return Invalid;
        if (!teeth_.contains(part.toInt())) return Intermediate;
    }
    return Acceptable;
}

std::optional<std::vector<int>> TeethListValidator::Parse(const QString& text) const {
    QString copy = text;
    int pos = 0;
    if (validate(copy, pos) != Acceptable) return std::nullopt;
    std::vector<int> teeth;
    for (const QString& part : text.split(Separators(), Qt::SkipEmptyParts))
        teeth.push_back(part.toInt());
    return teeth;
}

QString TeethText(const std::vector<int>& teeth) {
    QStringList parts;
    for (int t : teeth) parts << QString::number(t);
    return parts.join(QLatin1Char('-'));
}

}  // namespace velra::ui::gear

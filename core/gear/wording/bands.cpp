/*
 * Writes the band chart's axis title and coverage sentences: cadences as whole rpm, speeds to a
 * tenth, each through the language's phrase, with figures filled in by Format.
 */
#include "core/gear/wording/bands.h"

#include "core/common/decimal.h"
#include "core/gear/texts/words.h"
#include "core/gear/wording/problems.h"

namespace velra::gear {

namespace {

// The climbing panel takes whole cadences.
std::string RpmText(double rpm, char separator) {
    // Whole rpm, so 69.6 is written as 70.
    return DecimalText(RoundedDecimal(rpm, 0), separator);
}

std::string BandText(CadenceBand band, char separator, Language language) {
    return RpmText(band.lowRpm, separator) + RangeDash(language) + RpmText(band.highRpm, separator);
}

}  // namespace

std::string BandAxisTitle(SpeedUnit unit, CadenceBand band, Language language) {
    // The band is written with '.' whatever separator the window uses.
    return Format(Word("速度 (%1)、%2 rpm", language),
                  {UnitSymbol(unit), BandText(band, '.', language)});
}

std::vector<std::string> BandCoverageTexts(const ChartGeometry& chart, char separator,
                                           Language language) {
    std::vector<std::string> texts;
    // A dot chart has no band, so it gets no sentences.
    if (chart.mode != ChartMode::CadenceBands) return texts;
    const std::string unit = UnitSymbol(chart.speedUnit);
    const std::string band = BandText(chart.band, separator, language);
    for (const BandCoverage& coverage : chart.coverage) {
        std::vector<std::string> sentences;
        for (const SpeedSpan& gap : coverage.gaps) {
            const Decimal from = RoundedDecimal(gap.from, 1);
            const Decimal to = RoundedDecimal(gap.to, 1);
            // Ends that round to the same tenth, such as 23.14 and 23.16, name no gap.
            if (from == to) continue;
            sentences.push_back(
                Format(Word("%1 rpm では %2～%3 %4 を出せるギアがありません", language),
                       {band, DecimalText(from, separator), DecimalText(to, separator), unit}));
        }
        // Also reached when every gap was too narrow to name, so each charted set-up gets at least
        // one sentence.
        if (sentences.empty())
            sentences.push_back(
                Format(Word("%1 rpm では %2～%3 %4 のどの速度にもギアがあります", language),
                       {band, DecimalText(RoundedDecimal(coverage.covered.from, 1), separator),
                        DecimalText(RoundedDecimal(coverage.covered.to, 1), separator), unit}));
        for (std::string& sentence : sentences)
            texts.push_back(chart.coverage.size() < 2
                                ? std::move(sentence)
                                : Format(Word("%1: %2", language),
                                         {coverage.setupIndex == 0 ? "A" : "B", sentence}));
    }
    return texts;
}

}  // namespace velra::gear
